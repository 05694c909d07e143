// OrbCategorySelector: the category wheel. It plays a sequence of categories
// one after another: the wheel turns to the next one, the start button plays
// it, and after `categoriesToVictory` quizzes the selector's own victory
// panel ends the sequence. Without a wheel it lays the categories out as a
// grid of buttons instead.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Orbet {

class Category;
class OrbGameController;

class OrbCategorySelector : public engine::Component {
  public:
    engine::Ref<engine::GameObject> categoryWheelObject;
    engine::Ref<engine::GameObject> categoryGridObject;
    engine::Ref<engine::GameObject> wheelPointer;
    engine::Ref<engine::GameObject> categoryObject;  // the entry template
    engine::Ref<OrbGameController> gameController;
    std::vector<engine::Ref<Category>> categories;
    int currentCategory = 0;
    engine::Ref<engine::GameObject> currentCategoryObject;
    float sliceSize = 0;
    float sliceAngle = 0;
    int categoriesToVictory = 3;
    engine::Ref<engine::GameObject> victoryCanvas;
    engine::AudioClipPtr soundVictory;
    bool randomize = true;
    int index = 0;
    // Seconds the wheel takes to turn to the next category.
    float spinTime = 1.2f;

    void SetCategory(int i);
    void StartGame();
    std::vector<engine::Ref<Category>> ShuffleCategories(std::vector<engine::Ref<Category>> list);
    // The wheel's angle now (it eases towards the chosen category).
    float WheelAngle() const;

    void Start() override;
    void OnEnable() override;
    void Update() override;

  private:
    engine::Ref<engine::GameObject> wheel_;
    bool started_ = false;
    float spinFrom_ = 0, spinTo_ = 0, spinClock_ = -1;
};

}  // namespace Orbet
