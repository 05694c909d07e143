// LevelMenu: the energy-link level menu "LevelMenu": 26 pages of 10 level
// buttons that glide sideways, page dots, the total score and "continue".
// SwipeHandler drags and flicks the pages with the finger.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"

namespace energylink {

class ScreenFade;

class LevelMenu : public engine::Component {
  public:
    int perpage = 10;
    int pages = 1;
    int page = 0;
    bool canmove = true;
    bool isMoving = false;
    std::vector<engine::Ref<engine::GameObject>> gContainer;
    std::vector<engine::Ref<engine::GameObject>> groups;
    std::vector<engine::Ref<engine::GameObject>> pageDots;
    engine::Ref<engine::GameObject> levelButton;
    engine::Ref<engine::GameObject> dot;
    engine::Ref<engine::GameObject> mainContainer;
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::Text> txtScore;
    engine::Ref<engine::Text> confirmLabel;  // the label inside "confirm"
    engine::Ref<ScreenFade> fade;

    void Start() override;
    void Update() override;

    void initView();
    void setpageDot();
    void clickLevel(engine::GameObject* button);
    // A press on a locked level: its lock wiggles.
    void NudgeLock(engine::GameObject* lock);
    void continueLevel();
    void backMain();
    void GoRight();
    void GoLeft();
    void clickDot(engine::GameObject* dot);
    void returnPage();
    void move(float distance);
    void swipePage(float force);

  private:
    void Glide();
    void dotclicked();
    void FadeTo(const std::string& scene);
    engine::RoutineHandle glide_;
    engine::RoutineHandle swiped_;
};

class SwipeHandler : public engine::Component {
  public:
    bool handleSwipes = true;
    float maxForce = 15;
    float startTime = 0;
    engine::Vector2 startpos, oldpos, endpos, finalPosition;
    float length = 0;
    bool SW = false;
    engine::Ref<LevelMenu> menu;

    void Update() override;
};

}  // namespace energylink
