// MainScript: the energy-link play scene "Game". It builds the chosen level
// from the node and line templates, hands node touches to the rules
// (LinkBoard) and paints what they return, runs the two-minute countdown,
// scores a win (stars, unlocking, best score), and spends and refills tips.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "games/energylink/rules/LinkBoard.h"
#include "kit/FirstLaunchTutorial.h"
#include "kit/InputGate.h"

namespace energylink {

class VoltNode;
class TipPanel;
class WinPanel;
class ScreenFade;

// Level units to canvas units on the board (kLevelUnitScale world units per
// level unit, 100 canvas units per world unit).
inline constexpr float kCanvasPerWorldUnit = 100.f;

// What lies on top of the play scene, from the highest: only the layer on
// top takes keys and taps.
enum class InputLayer { Help, TimeOut, Win, Tip, Board };

// A tip label as shown: at most two step numbers a line.
std::string TipLines(const std::string& label);

class MainScript : public engine::Component {
  public:
    int timeCount = 120;
    const Level* level = nullptr;  // the level being played, as read and checked
    std::vector<std::string> lvAnswerData;
    engine::Vector2 containerStart;
    float minx = 0, miny = 0, maxx = 0, maxy = 0;
    std::vector<engine::Ref<engine::GameObject>> nodes;  // every node and line of the level

    engine::Ref<engine::GameObject> chessboard;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> nodeOri;
    engine::Ref<engine::GameObject> linkLine;
    engine::Ref<engine::Text> timeTxt;
    engine::Ref<engine::Text> lb_level;
    engine::Ref<engine::GameObject> lb_ins;
    engine::Ref<engine::Button> btnTip;
    engine::Ref<engine::Text> tipCount;  // the label inside "btnTip"
    engine::Ref<engine::Button> btnRetryB;
    engine::Ref<engine::GameObject> gameOverPanel;
    engine::Ref<TipPanel> tipPanel;
    engine::Ref<WinPanel> winPanel;
    engine::Ref<ScreenFade> fade;
    engine::Ref<tovani::FirstLaunchTutorial> tutorial;  // the clock rests while its panel is up

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void initData();
    void initLevelData();
    void refreshView();
    void clearGame();
    void OnRetryClick();
    void OnRetryClickGameOver();
    void gameWin();
    engine::Routine waitAsecond();
    // "btnMain" fades to the title, "btnMenu" to the level menu.
    void buttonHandler(const std::string& control);
    void fadeIn(const std::string& sceneName);
    void fadeOut();
    // Numbers the nodes in path order and spends a tip.
    void showTip();
    // The refill test: grants a tip when the wait is over. Returns the
    // seconds still to wait (0 when a tip came back or tips are left).
    int CheckTipRefill();

    // A node touch from VoltNode::touchNode.
    void OnNodeTouched(VoltNode* node);

    // The one input gate: every key and every button of the scene asks it.
    InputLayer TopLayer() const;
    bool Accepts(InputLayer layer) const { return TopLayer() == layer; }

    const LinkBoard& board() const { return board_; }
    bool TimedOut() const { return timedOut_; }
    bool TipUsed() const { return tipUsed_; }
    engine::GameObject* NodeObject(int number) const;
    engine::GameObject* LinkObject(int a, int b) const;

  private:
    void PaintLink(int linkIndex, int state);
    void PaintNode(int number, int state);
    // Keys: the arrows move a ring to the nearest node that way, Return
    // touches the node under it.
    void ReadNodeKeys();
    void PlaceNodeRing();
    engine::Ref<VoltNode> keyNode_;
    engine::Ref<engine::GameObject> nodeRing_;
    void StartTimer();
    void MarkRetry(bool on);
    LinkBoard board_;
    engine::Color retryFace_ = engine::Color::white();
    engine::RoutineHandle timer_;
    bool timedOut_ = false;
    bool tipUsed_ = false;
    // Closed while the first-launch help is up: the top layer, and the clock rests.
    tovani::kit::InputGate helpGate_;
};

}  // namespace energylink
