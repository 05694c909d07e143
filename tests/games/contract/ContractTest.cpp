// What every registered game promises, checked for each GameInfo in the
// registry: it opens from its start-menu card and Escape brings the start
// menu back; its first-launch help shows once; the sound switch silences
// it; its statistics outlive a visit and clear-scores removes them; a
// steady frame allocates nothing. A game is checked the day
// it registers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ContractHooks.h"
#include "app/SceneTable.h"
#include "engine/core/Time.h"
#include "engine/services/Alert.h"
#include "engine/services/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/testing/alloc/AllocCounter.h"
#include "engine/ui/EventSystem.h"
#include "games/2048falling/scene/GameManager2048.h"
#include "games/2048falling/scene/UIManager2048.h"
#include "games/energylink/scene/GameData.h"
#include "games/energylink/scene/MainScript.h"
#include "kit/GameRegistry.h"
#include "kit/PrefKeys.h"
#include "uifw/Utilities.h"

using engine::KeyCode;
using engine::testing::Harness;

namespace tovani {
namespace {

// A stored value of each policy that a game shows as it is.
void WriteSample(engine::Prefs& prefs, const StatInfo& s) {
    switch (s.policy) {
        case StatPolicy::BestHigh:
            prefs.SetInt(s.key, 512);
            break;
        case StatPolicy::BestLow:
            prefs.SetInt(s.key, 7);
            break;
        case StatPolicy::BestTime:
            prefs.SetFloat(s.key, 42.5f);
            break;
        case StatPolicy::BestScore:
            prefs.SetFloat(s.key, 512.5f);
            break;
        case StatPolicy::Counter:
            prefs.SetInt(s.key, 3);
            break;
    }
}

bool HasSample(const engine::Prefs& prefs, const StatInfo& s) {
    switch (s.policy) {
        case StatPolicy::BestHigh:
            return prefs.GetInt(s.key) >= 512;
        case StatPolicy::BestLow:
            return prefs.GetInt(s.key) == 7;
        case StatPolicy::BestTime:
            return prefs.GetFloat(s.key) == 42.5f;
        case StatPolicy::BestScore:
            return prefs.GetFloat(s.key) >= 512.5f;
        case StatPolicy::Counter:
            return prefs.GetInt(s.key) >= 3;
    }
    return false;
}

// The most voices heard at once over the next `frames` frames.
int Heard(Harness& h, int frames) {
    int most = 0;
    for (int i = 0; i < frames; ++i) {
        h.Step();
        most = std::max(most, h.audio().mixer().AudibleVoiceCount());
    }
    return most;
}

// Tab until the focus is on `name`: the menu scrolls a focused card into
// view, as it does for a finger that scrolls to it.
bool FocusOn(Harness& h, const std::string& name) {
    for (int i = 0; i < 60; ++i) {
        engine::GameObject* g = engine::EventSystem::current()->currentSelectedGameObject();
        if (g && g->name == name && engine::EventSystem::current()->focusRingShown()) return true;
        h.Key(KeyCode::Tab);
    }
    return false;
}

class ContractTest : public ::testing::TestWithParam<const GameInfo*> {
  protected:
    void SetUp() override {
        engine::Resources::SetContentDir(std::filesystem::path(TOVANI_SOURCE_DIR) / "content");
        // The games' design-time statics, as a fresh start of the app has them.
        _2048FALLING::GameManager2048::isRestart = false;
        _2048FALLING::UIManager2048::wasShowStartUI = false;
        energylink::GameManager2::inited = false;
        energylink::GameManager2::init();
        energylink::GameData::getInstance().cLevel = 0;
        Fresh();
    }
    // A new run of the app: empty store, every scene registered.
    void Fresh() {
        harness_.reset();
        harness_ = std::make_unique<Harness>(3);
        RegisterAllScenes(harness_->engine());
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        engine::Alert::Clear();
        engine::Resources::SetContentDir({});
    }
    const GameInfo& game() const { return *GetParam(); }
    std::string FirstScene() const { return game().scenes().front().name; }
    // Opens the game's scene directly with its help already seen.
    void OpenPastHelp() {
        if (game().help) h().prefs().SetInt(game().help->key, 1);
        h().prefs().SetInt(keys::kTovaniConsent, 1);
        ASSERT_TRUE(h().Load(FirstScene()));
        h().Step(30);
    }

    std::unique_ptr<Harness> harness_;
    Harness& h() { return *harness_; }
    uifw::ScopedClock frames_{uifw::Utilities::EngineFrameClock()};
};

TEST_P(ContractTest, OpensFromItsCardAndEscapeReturnsToTheStartMenu) {
    ASSERT_FALSE(game().scenes().empty());
    if (game().help) h().prefs().SetInt(game().help->key, 1);  // Escape would close it first
    ASSERT_TRUE(h().Load(kStartMenuScene));
    h().Step(10);
    ASSERT_TRUE(h().TapObject("AlertPositive"));  // the privacy notice
    h().Step(30);
    std::vector<GameCard> cards;
    for (const GameCard& c : game().cards)
        if (!c.scene.empty()) cards.push_back(c);
    if (!game().listed) {
        EXPECT_EQ(h().Find(std::string(cards.at(0).id) + "Card"), nullptr) << "kept off the menu";
        ASSERT_TRUE(h().Load(FirstScene()));
        h().Step(30);
    }
    for (const GameCard& c : cards) {
        if (!game().listed) break;
        SCOPED_TRACE(c.id);
        if (!c.group.empty()) {
            ASSERT_TRUE(FocusOn(h(), "MoreTwoOFourEightGames"));
            h().Key(KeyCode::Return);
            h().Step(30);
        }
        ASSERT_TRUE(FocusOn(h(), std::string(c.id) + "Card"));
        h().Key(KeyCode::Return);
        h().StepSeconds(1.5);
        ASSERT_EQ(h().SceneName(), c.scene);
        h().Step(30);
        h().Key(KeyCode::Escape);
        h().StepSeconds(1.5);
        ASSERT_EQ(h().SceneName(), kStartMenuScene);
        h().Step(30);
    }
    h().Key(KeyCode::Escape);
    h().StepSeconds(1.5);
    EXPECT_EQ(h().SceneName(), kStartMenuScene);
}

TEST_P(ContractTest, FirstLaunchHelpShowsOnce) {
    if (!game().help) GTEST_SKIP() << game().name << " keeps its own help flag";
    const TutorialInfo& help = *game().help;
    const std::string scene =
        game().helpScene.empty() ? FirstScene() : std::string(game().helpScene);
    h().prefs().SetInt(keys::kTovaniConsent, 1);
    ASSERT_TRUE(h().Load(scene));
    h().Step(30);
    if (!h().Find(std::string(help.panelField)))
        GTEST_SKIP() << game().name << " shows its help in a later scene";
    ASSERT_TRUE(h().IsActive(std::string(help.panelField))) << "shown on the first visit";
    ASSERT_TRUE(h().TapObject(std::string(help.closeHandler)));
    h().Step(20);
    EXPECT_FALSE(h().IsActive(std::string(help.panelField)));
    EXPECT_EQ(h().prefs().GetInt(help.key), 1);
    ASSERT_TRUE(h().Load(kStartMenuScene));
    h().Step(10);
    ASSERT_TRUE(h().Load(scene));
    h().Step(30);
    EXPECT_FALSE(h().IsActive(std::string(help.panelField))) << "not again on the next visit";
}

TEST_P(ContractTest, TheSoundSwitchSilencesIt) {
    // The help's close button and a few keys make sounds in most games with
    // sound on; with the switch off nothing is heard (volume 0 or muted).
    auto play = [&](bool on) {
        Fresh();
        h().prefs().SetInt(keys::kTovaniConsent, 1);
        h().prefs().SetInt(keys::kTovaniSound, on ? keys::kSoundOn : keys::kSoundOff);
        EXPECT_TRUE(h().Load(FirstScene()));
        int heard = Heard(h(), 30);
        if (game().help) h().TapObject(std::string(game().help->closeHandler));
        heard = std::max(heard, Heard(h(), 20));
        for (KeyCode k : {KeyCode::Return, KeyCode::RightArrow, KeyCode::Return, KeyCode::Space,
                          KeyCode::LeftArrow, KeyCode::UpArrow, KeyCode::DownArrow}) {
            h().Key(k);
            heard = std::max(heard, Heard(h(), 15));
        }
        for (KeyCode k : game().soundKeys) {
            h().Key(k);
            heard = std::max(heard, Heard(h(), 15));
        }
        for (std::string_view tap : game().soundTaps) {
            EXPECT_TRUE(h().TapObject(std::string(tap))) << tap;
            heard = std::max(heard, Heard(h(), 30));
        }
        if (const contract::Hooks* k = contract::HooksFor(game().name); k && k->makeSound) {
            k->makeSound(h());
            heard = std::max(heard, Heard(h(), 30));
        }
        engine::Time::SetTimeScale(1);
        engine::Alert::Clear();
        return heard;
    };
    const int on = play(true);
    const int off = play(false);
    if (on == 0) GTEST_SKIP() << game().name << " made no sound from these inputs";
    EXPECT_EQ(off, 0) << "with sound on " << on << " voices were heard";
}

TEST_P(ContractTest, StatisticsOutliveAVisitAndClearScoresRemovesThem) {
    if (game().stats.empty()) GTEST_SKIP() << game().name << " lists no statistics yet";
    for (const StatInfo& s : game().stats) WriteSample(h().prefs(), s);
    OpenPastHelp();
    h().Step(60);
    h().Key(KeyCode::Escape);
    h().StepSeconds(1.5);
    ASSERT_EQ(h().SceneName(), kStartMenuScene);
    for (const StatInfo& s : game().stats) EXPECT_TRUE(HasSample(h().prefs(), s)) << s.key;

    h().Step(30);
    ASSERT_TRUE(h().TapObject("SettingsMenuTovani"));
    h().Step(30);
    ASSERT_TRUE(h().TapObject("DeleteAllScores"));
    h().Step(5);
    ASSERT_TRUE(h().TapObject("AlertPositive"));
    h().Step(5);
    for (const StatInfo& s : game().stats) EXPECT_FALSE(h().prefs().HasKey(s.key)) << s.key;
}

TEST_P(ContractTest, ASteadyFrameAllocatesNothing) {
    if (!engine::testing::Counting()) GTEST_SKIP() << "allocations are not counted in this build";
    OpenPastHelp();
    h().StepSeconds(5);  // work spread over the first frames (a puzzle made) is done
    engine::testing::HeapCountScope steady;
    h().Step(60);
    EXPECT_EQ(steady.allocations(), 0) << "on " << h().SceneName();
}

std::string Name(const ::testing::TestParamInfo<const GameInfo*>& info) {
    std::string n;
    for (char c : info.param->name)
        if (std::isalnum(static_cast<unsigned char>(c))) n += c;
    return n;
}

INSTANTIATE_TEST_SUITE_P(EveryGame, ContractTest,
                         ::testing::ValuesIn(Games().begin(), Games().end()), Name);

}  // namespace
}  // namespace tovani
