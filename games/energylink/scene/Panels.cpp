/*
 * Slides the tip and win panels in and out and decides when their buttons answer. Both panels use
 * one slide and two flags: canShow is false while a slide runs, and isShowed changes only when the
 * slide ends. Button handlers first ask whether their panel lies on top, then start a slide; what
 * must wait for the panel to be gone, such as unlocking the board or reloading the scene, sits in
 * the completion callback. GameData carries the state shared with the play scene.
 */
#include "games/energylink/scene/Panels.h"

#include <cmath>

#include "engine/anim/ValueTween.h"
#include "engine/core/Engine.h"
#include "games/energylink/rules/Progress.h"
#include "games/energylink/scene/Datas.h"
#include "games/energylink/scene/EnergyKeys.h"
#include "games/energylink/scene/GameData.h"
#include "games/energylink/scene/Localization.h"
#include "games/energylink/scene/MainScript.h"
#include "kit/PrefsStore.h"
#include "kit/Sound.h"
#include "kit/SoundManagerMS.h"

namespace energylink {

using namespace engine;
using tovani::SoundManagerMS;
namespace kit = tovani::kit;

namespace {
// A panel's buttons answer only while the panel is what lies on top.
bool OnTop(InputLayer layer) {
    // Without a play scene there is no layer that could cover the panel, so the answer is yes.
    MainScript* m = GameData::getInstance().main.get();
    return !m || m->Accepts(layer);
}
}  // namespace

// The formula alone never reaches 1: at t = 1 it gives 1 - 1/1024, so the end is pinned. Half the
// time covers 1 - 1/32, about 97% of the way.
float ExpoOut(float t) {
    return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
}

void SlidingPanel::SlideTo(float y, std::function<void()> done) {
    StopCoroutine(slide_);
    Transform* t = transform();
    const float from = t->anchoredPosition.y;
    // The callbacks hold a Ref and look it up on each step, so a panel destroyed during the slide
    // is skipped. The caller's `done` runs even then, which is why the callers test their own Ref
    // too.
    Ref<GameObject> self = gameObject();
    TweenOptions o;
    o.onComplete = [self, y, done = std::move(done)] {
        if (GameObject* g = self.get()) g->transform()->anchoredPosition.y = y;
        if (done) done();
    };
    slide_ = TweenValue(
        *this, 0, 1, kPanelSlideSeconds,
        [self, from, y](float p) {
            if (GameObject* g = self.get())
                g->transform()->anchoredPosition.y = from + (y - from) * ExpoOut(p);
        },
        o);
}

// ---------------------------------------------------------------- tips

void TipPanel::Start() {
    canTick = true;
    if (tipTitle) tipTitle->text = Localization::Get("askTip");
}

void TipPanel::showTipPanel() {
    showOrHideTipPanel();
}
void TipPanel::noHandler() {
    if (!OnTop(InputLayer::Tip)) return;
    kit::Play(&SoundManagerMS::MakeClickSound);
    showOrHideTipPanel();
}

// One routine serves both directions, with isShowed choosing between them. On the way out, the
// lock and the retry button are released only once the panel is out of sight, and after a win the
// retry button stays off. On the way in, a won game returns before any flag changes.
void TipPanel::showOrHideTipPanel() {
    if (!canShow) return;
    GameData& d = GameData::getInstance();
    d.tickStartTime = tovani::kit::StatsStore().GetString(keys::kTipStart, "0");
    Ref<TipPanel> self = this;
    if (isShowed) {
        canShow = false;
        SlideTo(kPanelHiddenY, [self] {
            TipPanel* p = self.get();
            if (!p) return;
            p->isShowed = false;
            p->canShow = true;
            GameData& gd = GameData::getInstance();
            gd.isLock = false;
            if (MainScript* m = gd.main.get())
                if (m->btnRetryB && !gd.isWin) m->btnRetryB->SetInteractable(true);
        });
    } else {
        if (d.isWin) return;
        gameObject()->SetActive(true);
        SlideTo(kPanelShownY, [self] {
            if (TipPanel* p = self.get()) {
                p->isShowed = true;
                p->canShow = true;
            }
        });
        canShow = false;
        // The lock has to be set before checkUI, which turns the retry button off only while
        // isLock is true.
        d.isLock = true;
        checkUI();
        // Restarts the frame count, so the first look at the wait comes 21 frames after opening.
        n = 0;
    }
}

void TipPanel::checkUI() {
    GameData& d = GameData::getInstance();
    const bool tips = d.tipRemain > 0;
    if (btnYes) btnYes->SetInteractable(tips);
    if (lb_notip) lb_notip->gameObject()->SetActive(!tips);
    if (d.isLock)
        if (MainScript* m = d.main.get())
            if (m->btnRetryB) m->btnRetryB->SetInteractable(false);
}

void TipPanel::yesHandler() {
    if (!isShowed || !OnTop(InputLayer::Tip)) return;
    GameData& d = GameData::getInstance();
    if (d.tipRemain <= 0) return;
    kit::Play(&SoundManagerMS::MakeClickSound);
    // The slide out starts first and the tip is shown at once, without waiting for the panel to
    // leave.
    showOrHideTipPanel();
    if (MainScript* m = d.main.get()) m->showTip();
}

void TipPanel::Update() {
    if (++n % kTipCheckFrames != 0) return;
    GameData& d = GameData::getInstance();
    if (!canTick || d.tipRemain > 0) return;
    MainScript* m = d.main.get();
    const int wait = m ? m->CheckTipRefill() : 0;
    // The text changes once a second; it is rebuilt only then.
    if (wait == shownWait_) return;
    // It starts at -1, a value no wait has, so the first check always writes the text, even for a
    // wait of 0.
    shownWait_ = wait;
    if (lb_notip)
        lb_notip->text = Localization::Get("nextTip") + " " + std::to_string(std::max(0, wait)) +
                         " " + Localization::Get("seconds");
}

// ---------------------------------------------------------------- win

void WinPanel::Start() {
    if (GameObject* b = gameObject()->FindChild("Card/btnRetry"))
        if (Text* t = b->GetComponentInChildren<Text>()) t->text = Localization::Get("btnRetry");
    if (GameObject* b = gameObject()->FindChild("Card/btnConti"))
        if (Text* t = b->GetComponentInChildren<Text>()) t->text = Localization::Get("continue");
}

void WinPanel::showHidePanel(int stars, int secondsLeft) {
    if (!canShow) return;
    Ref<WinPanel> self = this;
    if (!isShowed) {
        gameObject()->SetActive(true);
        SlideTo(kPanelShownY, [self] {
            if (WinPanel* p = self.get()) {
                p->isShowed = true;
                p->canShow = true;
            }
        });
        if (MainScript* m = GameData::getInstance().main.get())
            if (m->btnRetryB) m->btnRetryB->SetInteractable(false);
        canShow = false;
        // The clamp guarantees that exactly one k in the loop below matches. With 2 stars, "star2"
        // is shown and the others are hidden: the objects are alternatives, not a row that fills
        // up.
        stars_ = std::clamp(stars, 0, kMaxStars);
        for (int k = 0; k <= kMaxStars; ++k)
            if (GameObject* s = gameObject()->FindChild("Card/star" + std::to_string(k)))
                s->SetActive(k == stars_);
        if (timeLeft)
            timeLeft->text =
                Localization::Get("timeLeft") + " " + std::to_string(secondsLeft) + " s";
    } else {
        canShow = false;
        SlideTo(kPanelHiddenY, [self] {
            WinPanel* p = self.get();
            if (!p) return;
            p->isShowed = false;
            p->canShow = true;
            // Retry and continue both end here. The scene is loaded again only after the slide,
            // and cLevel, set beforehand, is all that tells the two apart.
            if (GameData::getInstance().isWin) SceneManager::LoadScene("Game");
        });
    }
}

void WinPanel::OnContinueEventHandler() {
    // isShowed stays true until the slide out ends, so canShow is tested as well; without it a
    // second press would move cLevel on again.
    if (!isShowed || !canShow || !OnTop(InputLayer::Win)) return;
    kit::Play(&SoundManagerMS::MakeClickSound);
    GameData& d = GameData::getInstance();
    d.cLevel = NextPlayable(d.PlayLevel());
    showHidePanel(0);
}

void WinPanel::OnRetryEventHandler() {
    if (!isShowed || !canShow || !OnTop(InputLayer::Win)) return;
    kit::Play(&SoundManagerMS::MakeClickSound);
    // The 0 is not read on the way out, so the stars stay as they were while the panel leaves.
    showHidePanel(0);
}

}  // namespace energylink
