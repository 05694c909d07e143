// OrbCategoryGrid: the categories as a grid of buttons. The first
// `startingCategories` are open; each later one opens once the one before it
// has been won ("<name>Completed"). Choosing one hands its questions to the
// quiz controller and starts the game.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Orbet {

class Category;
class OrbGameController;

class OrbCategoryGrid : public engine::Component {
  public:
    engine::Ref<engine::GameObject> categoryGridObject;
    engine::Ref<engine::GameObject> categoryObject;  // the entry template
    engine::Ref<OrbGameController> gameController;
    int startingCategories = 3;
    std::string lockedMessage = "Must complete previous category";
    engine::Color lockedColor = engine::Color::gray();
    std::vector<engine::Ref<Category>> categories;
    int currentCategory = 0;
    int index = 0;
    int categoryIndex = 0;

    void SetCategory(int i);
    bool IsOpen(int i) const;
    void Start() override;
    void OnEnable() override;

  private:
    bool started_ = false;
};

// Gives the controller a loader like the category's (address type, address,
// wait and error panel) when the category has one. True if it did.
bool HandLoaderToController(Category& category, OrbGameController& controller);

}  // namespace Orbet
