// Builds a game's first-launch help panel so a game writes only its help
// text: a dimmed full-screen layer on its own canvas above the game (it
// takes every press, so the board beneath does not react), a card with the
// title and the current page of help, page arrows and dots when there is
// more than one page, and a close button named after the tutorial's close
// handler. The panel object is named after the tutorial's panel field and
// stored in it. Works with the time scale at 0 (nothing in it is timed).
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Controls.h"
#include "kit/FirstLaunchTutorial.h"
#include "kit/Palette.h"

namespace tovani {

struct HelpContent {
    std::string title = "HOW TO PLAY";
    std::vector<std::string> pages;  // one text per page
    std::string icon = "lightbulb";  // drawn above the title; empty for none
    engine::Color accent = palette::kAccent;
    std::string closeLabel = "GOT IT!";
};

// Shows one page of help at a time. Opening the panel starts at page 1.
class HelpPages : public engine::Component {
  public:
    std::vector<std::string> pages;
    engine::Ref<engine::Text> body;
    engine::Ref<engine::Text> pageLabel;  // "1 / 3"
    engine::Ref<engine::GameObject> previousButton;
    engine::Ref<engine::GameObject> nextButton;
    std::vector<engine::Ref<engine::Image>> dots;
    engine::Color dotOn = palette::kAccent;
    engine::Color dotOff = palette::kPageDot;

    int page() const { return page_; }
    void ShowPage(int index);
    void NextPage() { ShowPage(page_ + 1); }
    void PreviousPage() { ShowPage(page_ - 1); }

    void OnEnable() override { ShowPage(0); }
    // Left and Right turn the pages while the panel has the keys.
    void Update() override;

  private:
    int page_ = 0;
};

// The canvas the panels are drawn on sits above every game canvas.
inline constexpr int kTutorialSortingOrder = 500;

// Builds the panel on a canvas of its own (parent null) or under `parent`,
// stores it in the tutorial's panel field and returns it. Call it in the
// scene builder; the tutorial shows or hides the panel when the scene is
// created. Objects: <panelField> / Card / {Title, Body, PreviousPage,
// NextPage, Page, <closeHandler>}.
engine::GameObject* BuildTutorialPanel(FirstLaunchTutorial* tutorial, const HelpContent& content,
                                       engine::GameObject* parent = nullptr);

// A round "?" button named after the tutorial's open handler, which opens
// the panel again.
engine::Button* BuildTutorialOpenButton(FirstLaunchTutorial* tutorial, engine::GameObject* parent,
                                        engine::Vector2 anchor, engine::Vector2 pos,
                                        float diameter = 110,
                                        engine::Color face = palette::kSurfaceHigh,
                                        engine::Color iconColor = palette::kText);

}  // namespace tovani
