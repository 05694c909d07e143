/*
 * Runs one attempt at an energy-link level, from building its nodes and lines to the win or the
 * time-out. initData picks the level and resets the shared flags, initLevelData builds the rules
 * board and its scene objects, and refreshView then updates labels and buttons; a restart runs
 * clearGame first. A node touch goes to the rules board, whose answer is copied into GameData and
 * painted on objects found by name. A coroutine counts the seconds, and TopLayer tells which
 * panel, or the board, is on top.
 */
#include "games/energylink/scene/MainScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Focus.h"
#include "games/energylink/rules/Progress.h"
#include "games/energylink/scene/Datas.h"
#include "games/energylink/scene/EnergyKeys.h"
#include "games/energylink/scene/EnergyPalette.h"
#include "games/energylink/scene/GameData.h"
#include "games/energylink/scene/Localization.h"
#include "games/energylink/scene/Panels.h"
#include "games/energylink/scene/ScreenFade.h"
#include "games/energylink/scene/VoltPieces.h"
#include "base/Stats.h"
#include "kit/KeyCursor.h"
#include "kit/PrefsStore.h"
#include "kit/Sound.h"
#include "kit/SoundManagerMS.h"

namespace energylink {

using namespace engine;
using tovani::SoundManagerMS;
namespace kit = tovani::kit;

namespace {

// Nodes and lines are placed with this one factor, so the line ends meet the node centres.
constexpr float kToCanvas = kLevelUnitScale * kCanvasPerWorldUnit;

void SetActive(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->SetActive(on);
}

}  // namespace

// The container's position and the retry button's colour are saved first, because later steps
// change both and a restart needs the originals. The stored progress must be read before initData,
// which takes the level from it.
void MainScript::Start() {
    helpGate_.Cover(tutorial);
    if (container) containerStart = container->transform()->anchoredPosition;
    if (btnRetryB)
        if (Graphic* face = btnRetryB->targetGraphic.get()) retryFace_ = face->color;
    GameManager2::init();
    initData();
    refreshView();
    StartTimer();
    fadeOut();
}

void MainScript::OnDestroy() {
    GameData& d = GameData::getInstance();
    // Cleared only while it still points here, so a script that registered itself in the meantime
    // keeps its place.
    if (d.main.get() == this) d.main = nullptr;
}

void MainScript::StartTimer() {
    // The old coroutine is stopped first; two running together would take two seconds off the
    // clock each second.
    StopCoroutine(timer_);
    timedOut_ = false;
    timer_ = StartCoroutine(waitAsecond());
}

// The first match is the answer, so the order is the rule: when the clock runs out with the tip
// panel open, the result is TimeOut and not Tip, which is the layer OnRetryClickGameOver asks for.
InputLayer MainScript::TopLayer() const {
    const GameData& d = GameData::getInstance();
    if (!helpGate_.Open()) return InputLayer::Help;
    if (timedOut_) return InputLayer::TimeOut;
    if (d.isWin) return InputLayer::Win;
    // Sliding in or out counts as shown: the board waits until it is gone.
    if (d.isLock || (tipPanel && (tipPanel->isShowed || !tipPanel->canShow)))
        return InputLayer::Tip;
    return InputLayer::Board;
}

Routine MainScript::waitAsecond() {
    co_await WaitForSeconds{1};
    for (;;) {
        // The first-launch help stops the clock while the player reads it.
        if (!helpGate_.Open()) {
            co_await WaitWhile{[this] { return !helpGate_.Open(); }};
            // Once the help is closed the player gets a full second before the next tick.
            co_await WaitForSeconds{1};
            continue;
        }
        // A win in the last second stands: it is checked before the time-out.
        if (GameData::getInstance().isWin) co_return;
        // Zero stays on show for a second before the time-out. Started at 120, the label reads 0
        // after 120 seconds and the panel opens one second later.
        if (timeCount <= 0) {
            timedOut_ = true;
            if (gameOverPanel) gameOverPanel->SetActive(true);
            kit::Play(&SoundManagerMS::MakeGameOverSound);
            co_return;
        }
        --timeCount;
        if (timeTxt) timeTxt->text = std::to_string(timeCount);
        co_await WaitForSeconds{1};
    }
}

void MainScript::initData() {
    GameData& d = GameData::getInstance();
    d.resetData();
    d.main = this;
    // The clamped index is written back, so the -1 left by the title becomes level 0 for the
    // label, the score and the lookup below.
    d.cLevel = d.PlayLevel();
    tipUsed_ = false;
    Datas* datas = Datas::Instance();
    level = datas ? datas->level(d.cLevel) : nullptr;
    // Undoes the centring of the last level, even when the new one cannot be built.
    if (container) container->transform()->anchoredPosition = containerStart;
    if (!level) {
        Log::Warning("[MainScript] Level " + std::to_string(d.cLevel + 1) + " cannot be built.");
        board_ = LinkBoard();
        d.nLink = 0;
        return;
    }
    initLevelData();
}

// Fills the rules board before checking the scene objects, so the rules work even if nothing can
// be drawn. The copies get names made from their numbers, and those names are how NodeObject and
// LinkObject find them later.
void MainScript::initLevelData() {
    GameData& d = GameData::getInstance();
    lvAnswerData.clear();
    for (int k : level->path) lvAnswerData.push_back(std::to_string(k));
    board_ = LinkBoard(*level);
    d.nLink = board_.LinksLeft();
    if (!container || !nodeOri || !linkLine) return;

    for (std::size_t i = 0; i < level->nodes.size(); ++i) {
        const LevelNode& n = level->nodes[i];
        const float x = n.x * kToCanvas, y = n.y * kToCanvas;
        GameObject* copy = Instantiate(nodeOri.get(), container.get());
        copy->name = "node_" + std::to_string(i + 1);
        copy->transform()->anchoredPosition = {x, y};
        copy->SetActive(true);
        nodes.push_back(copy);
        // The first node sets the bounds afresh; otherwise a restart would mix in the extents of
        // the level before.
        if (i == 0) {
            minx = maxx = x;
            miny = maxy = y;
        } else {
            minx = std::min(minx, x);
            maxx = std::max(maxx, x);
            miny = std::min(miny, y);
            maxy = std::max(maxy, y);
        }
    }
    for (const LevelLink& l : level->links) {
        // Links name their nodes counting from 1, while the vector counts from 0.
        const LevelNode& a = level->nodes[l.a - 1];
        const LevelNode& b = level->nodes[l.b - 1];
        const Vector2 pa{a.x * kToCanvas, a.y * kToCanvas}, pb{b.x * kToCanvas, b.y * kToCanvas};
        GameObject* copy = Instantiate(linkLine.get(), container.get());
        // The lower number goes first, so a link from 5 to 2 is named "linkLine_2_5", as
        // LinkObject expects whichever end it is given first.
        copy->name = "linkLine_" + std::to_string(l.Low()) + "_" + std::to_string(l.High());
        copy->transform()->anchoredPosition = {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2};
        if (GameObject* mc = copy->FindChild("mc")) {
            // The piece sits at the midpoint, is stretched to the distance and turned to the
            // slope. For ends at (0,0) and (30,40) that is a centre of (15,20), a length of 50 and
            // about -127 degrees, which lies along the same line as 53.
            const float dist = std::hypot(pa.x - pb.x, pa.y - pb.y);
            mc->transform()->sizeDelta.x = dist;
            mc->transform()->SetLocalRotation(std::atan2(pa.y - pb.y, pa.x - pb.x) * 57.29578f);
        }
        // Moved to the front of the sibling list so the lines are drawn beneath the nodes.
        copy->transform()->SetAsFirstSibling();
        copy->SetActive(true);
        nodes.push_back(copy);
    }
    // Centre the level on the board.
    if (chessboard) {
        const Vector2 size = chessboard->transform()->size();
        // Half the board minus half the level, less the offset of its lowest node. With a board
        // 600 wide and nodes from -100 to 300 the shift is 300 - 200 + 100 = 200, so they span 100
        // to 500 with 100 free on both sides.
        container->transform()->anchoredPosition = {size.x * 0.5f - (maxx - minx) * 0.5f - minx,
                                                    size.y * 0.5f - (maxy - miny) * 0.5f - miny};
    }
}

void MainScript::refreshView() {
    GameData& d = GameData::getInstance();
    if (tipCount) tipCount->text = std::to_string(d.tipRemain);
    if (lb_level) lb_level->text = Localization::Get("level") + " " + std::to_string(d.cLevel + 1);
    if (lb_ins) {
        // The instruction shows on the first level, the note on a level that cannot be played.
        lb_ins->SetActive(d.cLevel == 0 || !level);
        if (lb_ins->activeSelf())
            if (Text* t = lb_ins->GetComponent<Text>())
                t->text = level ? Localization::Get("lb_ins") : Localization::Get("levelDamaged");
    }
    if (timeTxt) timeTxt->text = std::to_string(timeCount);
    if (btnRetryB)
        if (Text* t = btnRetryB->gameObject()->GetComponentInChildren<Text>())
            t->text = Localization::Get("btnRetry");
    // Has the last word on the tip button: clearGame switches it on, and this turns it off again
    // when the level is missing.
    if (btnTip) btnTip->SetInteractable(level && !tipUsed_ && !d.isWin);
}

// Removes the scene objects and the marks of the old attempt, but not the flags in GameData or the
// clock. initData must follow to reset the flags and build the level again.
void MainScript::clearGame() {
    for (Ref<GameObject>& g : nodes) {
        if (GameObject* o = g.get()) {
            // Renamed and hidden at once: the new level's objects take the names this frame.
            o->name = "removed";
            o->SetActive(false);
            Destroy(o);
        }
    }
    nodes.clear();
    VoltNode::currentNode = nullptr;
    tipUsed_ = false;
    MarkRetry(false);
    if (btnTip) btnTip->SetInteractable(true);
    if (btnRetryB) btnRetryB->SetInteractable(true);
}

// Restarts the board only: timeCount and the running coroutine are left alone, so the new attempt
// goes on with the seconds that remain.
void MainScript::OnRetryClick() {
    if (!Accepts(InputLayer::Board)) return;
    kit::Play(&SoundManagerMS::MakeClickSound);
    clearGame();
    initData();
    refreshView();
}

void MainScript::OnRetryClickGameOver() {
    if (!Accepts(InputLayer::TimeOut)) return;
    kit::Play(&SoundManagerMS::MakeClickSound);
    SetActive(gameOverPanel, false);
    clearGame();
    // Set before refreshView, which prints it, and before StartTimer, which counts down from it.
    timeCount = 120;
    initData();
    refreshView();
    StartTimer();
    // The clock ran out with the tip panel open: the new attempt starts on
    // the board, not under the panel.
    if (tipPanel && tipPanel->isShowed) tipPanel->showTipPanel();
}

void MainScript::OnNodeTouched(VoltNode* node) {
    GameData& d = GameData::getInstance();
    if (!node || timedOut_ || !helpGate_.Open()) return;
    // The lock is kept in GameData, so the board's own copy is brought up to date before each
    // touch.
    board_.SetLocked(d.isLock);
    const TouchResult r = board_.Touch(node->Number());
    d.FailLink = board_.FailLink();
    d.nLink = board_.LinksLeft();
    switch (r.outcome) {
        case TouchOutcome::Ignored:
            return;
        case TouchOutcome::Started:
            node->changeState(kNodeVisited);
            VoltNode::currentNode = node->GetComponent<Image>();
            return;
        case TouchOutcome::NoLine:
            return;
        case TouchOutcome::Failed:
            // The line is painted but the node and the head stay as they were, since the path did
            // not move on.
            PaintLink(r.link, kLinkTwice);
            d.isfail = true;
            MarkRetry(true);
            kit::Play(&SoundManagerMS::MakeGameOverSound);
            return;
        case TouchOutcome::Lit:
        case TouchOutcome::Won:
            PaintLink(r.link, kLinkLit);
            kit::Play(&SoundManagerMS::MakeBingoSound);
            node->changeState(kNodeHead);
            PaintNode(r.oldHead, kNodeVisited);
            VoltNode::currentNode = node->GetComponent<Image>();
            // Comes after the painting, so the last line and node are already lit when the win
            // panel appears.
            if (r.outcome == TouchOutcome::Won) gameWin();
            return;
    }
}

// After a failure the retry button takes the lose colour: the way on.
void MainScript::MarkRetry(bool on) {
    if (btnRetryB)
        if (Graphic* face = btnRetryB->targetGraphic.get())
            face->color = on ? palette::kTheme.lose : retryFace_;
}

// Turns the board's link index, counted from 0, into the pair of node numbers that names the
// object. An index outside the list is ignored.
void MainScript::PaintLink(int linkIndex, int state) {
    if (!level || linkIndex < 0 || linkIndex >= static_cast<int>(level->links.size())) return;
    const LevelLink& l = level->links[linkIndex];
    if (GameObject* g = LinkObject(l.a, l.b))
        if (GameObject* mc = g->FindChild("mc"))
            if (VoltLink* v = mc->GetComponent<VoltLink>()) v->changeState(state);
}

void MainScript::PaintNode(int number, int state) {
    if (GameObject* g = NodeObject(number))
        if (VoltNode* v = g->GetComponentInChildren<VoltNode>(true)) v->changeState(state);
}

GameObject* MainScript::NodeObject(int number) const {
    const std::string name = "node_" + std::to_string(number);
    for (const Ref<GameObject>& g : nodes)
        if (GameObject* o = g.get(); o && o->name == name) return o;
    return nullptr;
}

GameObject* MainScript::LinkObject(int a, int b) const {
    const std::string name =
        "linkLine_" + std::to_string(std::min(a, b)) + "_" + std::to_string(std::max(a, b));
    for (const Ref<GameObject>& g : nodes)
        if (GameObject* o = g.get(); o && o->name == name) return o;
    return nullptr;
}

void MainScript::gameWin() {
    GameData& d = GameData::getInstance();
    kit::Play(&SoundManagerMS::MakeGameClearSound);
    d.isWin = true;
    tovani::base::Store& store = kit::StatsStore();
    // This local index hides the member of the same name, so the loaded level is reached through
    // this->level below.
    const int level = d.PlayLevel();
    // A damaged (negative) best reads as none.
    const int stored = tovani::base::Best(store, keys::LevelScore(level),
                                          tovani::base::Best::Direction::HigherIsBetter)
                           .Read();
    // Judged against the old unlock and the old best, so it has to run before the writes below
    // replace them. The seconds left are the score.
    const WinOutcome w = ScoreWin(level, static_cast<int>(this->level->links.size()), timeCount,
                                  d.levelPassed, stored, NextPlayable(level));
    if (winPanel) winPanel->showHidePanel(w.stars, timeCount);
    if (btnTip) btnTip->SetInteractable(false);
    if (w.unlocked) {
        store.SetInt(keys::kLevelPassed, w.levelPassed);
        d.levelPassed = w.levelPassed;
    }
    if (w.newBest) {
        store.SetInt(keys::LevelScore(level), timeCount);
        store.SetInt(keys::LevelStar(level), w.stars);
        if (level < static_cast<int>(d.lvStar.size())) d.lvStar[level] = w.stars;
        // Summed again from the store after the new score is written, so the old one is not
        // counted twice: a best going from 40 to 65 adds 25.
        d.bestScore = GameData::SumOfScores();
    }
}

void MainScript::buttonHandler(const std::string& control) {
    kit::Play(&SoundManagerMS::MakeClickSound);
    if (control == "btnMain")
        fadeIn("MainMenu");
    else if (control == "btnMenu")
        fadeIn("LevelMenu");
}

void MainScript::fadeIn(const std::string& sceneName) {
    if (fade)
        fade->fadeIn(sceneName);
    else
        SceneManager::LoadScene(sceneName);
}

void MainScript::fadeOut() {
    if (fade) fade->fadeOut();
}

// A node left three or four times ("3,12,19,26") reads on two short lines
// inside the node: a line break after every second number.
std::string TipLines(const std::string& label) {
    std::string out;
    int commas = 0;
    for (char c : label) {
        // Commas are counted only when met, and every second one becomes the break: "3,12,19,26"
        // turns into "3,12" above "19,26".
        if (c == ',' && ++commas % 2 == 0) {
            out += '\n';
            continue;
        }
        out += c;
    }
    return out;
}

void MainScript::showTip() {
    GameData& d = GameData::getInstance();
    if (!level) return;
    const std::vector<std::string> labels =
        TipLabels(level->path, static_cast<int>(level->nodes.size()));
    // Labels are indexed by node number, so slot 0 is passed over; an empty label leaves its node
    // without a tip.
    for (int k = 1; k < static_cast<int>(labels.size()); ++k) {
        if (labels[k].empty()) continue;
        if (GameObject* n = NodeObject(k))
            if (GameObject* tip = n->FindChild("Canvas/lb_tip")) {
                tip->SetActive(true);
                if (Text* t = tip->GetComponent<Text>()) t->text = TipLines(labels[k]);
            }
    }
    if (d.tipRemain > 0) {
        --d.tipRemain;
        kit::StatsStore().SetInt(keys::kTipRemain, d.tipRemain);
        // A wait already under way is not restarted. Spending a second tip keeps the start set by
        // the first, so part of the wait may be over when the supply reaches zero.
        if (kit::StatsStore().GetString(keys::kTipStart, "0") == "0") {
            d.tickStartTime = std::to_string(RefillClockNow());
            kit::StatsStore().SetString(keys::kTipStart, d.tickStartTime);
        }
    }
    tipUsed_ = true;
    refreshView();
}

// Returns the wait still to go, or 0 when there is a tip to use. When the wait is over it grants a
// single tip, not the full supply, and sets the start back to "0" so that the next tip spent
// begins a new wait.
int MainScript::CheckTipRefill() {
    GameData& d = GameData::getInstance();
    if (d.tipRemain > 0) return 0;
    const std::int64_t now = RefillClockNow();
    std::optional<std::int64_t> start = ReadRefillStart(d.tickStartTime);
    if (!start) {
        // No tips and no wait under way (the stored start is missing or
        // damaged): the wait starts now rather than never.
        d.tickStartTime = std::to_string(now);
        kit::StatsStore().SetString(keys::kTipStart, d.tickStartTime);
        start = now;
    }
    const int wait = RefillWait(now, *start);
    if (wait > 0) return wait;
    d.tipRemain = 1;
    d.tickStartTime = "0";
    kit::StatsStore().SetInt(keys::kTipRemain, 1);
    kit::StatsStore().SetString(keys::kTipStart, "0");
    refreshView();
    if (tipPanel) tipPanel->checkUI();
    return 0;
}

void MainScript::Update() {
    // The board's keys, for the board only: not under a panel or a popup.
    if (!Accepts(InputLayer::Board)) return;
    if (Input::GetKeyDown(KeyCode::R) && btnRetryB && btnRetryB->IsInteractable()) OnRetryClick();
    if (Input::GetKeyDown(KeyCode::T) && btnTip && btnTip->IsInteractable() && tipPanel)
        tipPanel->showTipPanel();
    if (!timedOut_ && tovani::kit::KeysFreeForGame()) ReadNodeKeys();
}

// Arrows move a ring from node to node, and Return or Space touches the ringed one. The first key
// only shows the ring, so nothing is touched before the player sees where it is.
void MainScript::ReadNodeKeys() {
    Vector2 dir{0, 0};
    if (Input::GetKeyDown(KeyCode::LeftArrow)) dir = {-1, 0};
    if (Input::GetKeyDown(KeyCode::RightArrow)) dir = {1, 0};
    if (Input::GetKeyDown(KeyCode::UpArrow)) dir = {0, 1};
    if (Input::GetKeyDown(KeyCode::DownArrow)) dir = {0, -1};
    const bool touch = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space);
    if (dir.x == 0 && dir.y == 0 && !touch) return;
    std::vector<VoltNode*> nodes;
    for (VoltNode* n : FindObjectsOfType<VoltNode>())
        if (n->gameObject()->activeInHierarchy()) nodes.push_back(n);
    if (nodes.empty()) return;
    VoltNode* cur = keyNode_.get();
    if (!cur || !cur->gameObject()->activeInHierarchy()) {
        // The first key shows the ring on the head of the path, or the first node.
        cur = nodes.front();
        for (VoltNode* n : nodes)
            if (VoltNode::currentNode && n->gameObject() == VoltNode::currentNode->gameObject())
                cur = n;
        keyNode_ = cur;
        PlaceNodeRing();
        return;
    }
    if (touch) {
        OnNodeTouched(cur);
        PlaceNodeRing();
        return;
    }
    const Vector2 from = cur->transform()->WorldRect().center();
    VoltNode* best = nullptr;
    float bestScore = 0;
    for (VoltNode* n : nodes) {
        if (n == cur) continue;
        const Vector2 v = n->transform()->WorldRect().center() - from;
        const float along = v.x * dir.x + v.y * dir.y;
        // Nodes behind, or less than one unit ahead in the pressed direction, are no candidates.
        if (along < 1) continue;
        // Sideways distance costs double, which favours nodes straight ahead. For the right arrow,
        // a node at (100,0) scores 100 and beats one at (60,30), which scores 60 + 60 = 120.
        const float score = along + 2 * std::abs(v.x * dir.y - v.y * dir.x);
        if (!best || score < bestScore) {
            best = n;
            bestScore = score;
        }
    }
    // With no node that way the ring stays where it is.
    if (best) keyNode_ = best;
    PlaceNodeRing();
}

void MainScript::PlaceNodeRing() {
    VoltNode* node = keyNode_.get();
    GameObject* ring = nodeRing_.get();
    if (!node) {
        if (ring) ring->SetActive(false);
        return;
    }
    if (!ring) {
        ring = GameObject::CreateUI("keyNodeRing", node->gameObject()->parent());
        auto* img = ring->AddComponent<Image>();
        img->sprite = Sprite::MakeRing(0.16f);
        img->color = engine::focus::kRingLight;
        // The ring lies over the node, so it must not catch the touches meant for it.
        img->raycastTarget = false;
        nodeRing_ = ring;
    }
    // Drawn over the node's own picture, a little larger.
    ring->transform()->SetParent(node->gameObject()->parent(), false);
    ring->transform()->SetAsLastSibling();
    const Rect r = node->transform()->WorldRect();
    // The longer side sets both dimensions, so the ring stays round: a node of 80 by 60 gets a
    // ring of 116 by 116.
    const float side = std::max(r.width, r.height) * 1.45f;
    ring->transform()->sizeDelta = {side, side};
    ring->transform()->SetPosition({r.center().x, r.center().y, 0});
    ring->SetActive(true);
}

}  // namespace energylink
