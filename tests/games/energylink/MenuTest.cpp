// The level menu (pages, dots, locks, stars, swipes, continue), the title's
// toggles, the text table, and progress read afresh after a clear.
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "games/energylink/scene/LevelMenu.h"
#include "games/energylink/scene/Localization.h"
#include "tests/games/energylink/EnergyFixture.h"

namespace energylink::test {
namespace {

class MenuTest : public EnergyFixture {
  protected:
    LevelMenu& menu() { return *engine::FindObjectOfType<LevelMenu>(true); }
    void OpenMenu() {
        ASSERT_TRUE(h.Load("LevelMenu"));
        h.StepSeconds(1.1);
    }
    // A content folder whose level file has a damaged line 3 and a short tail
    // (200 lines).
    void UseDamagedLevelFile() {
        const std::filesystem::path dir = h.dataDir() / "content";
        std::filesystem::create_directories(dir / "datas" / "lang");
        std::filesystem::copy(
            std::filesystem::path(TOVANI_SOURCE_DIR) / "content" / "datas" / "lang",
            dir / "datas" / "lang");
        std::ifstream in(std::filesystem::path(TOVANI_SOURCE_DIR) / "content" / "datas" / "datas");
        std::ofstream out(dir / "datas" / "datas");
        std::string line;
        for (int i = 0; i < 200 && std::getline(in, line); ++i)
            out << (i == 2 ? "[[[1,0,0]],[[0,1]],[0]]" : line) << "\n";
        out.close();
        engine::Resources::SetContentDir(dir);
    }
    // A touch moved across the screen: `seconds` long, ending where it ends.
    void Swipe(float x1, float x2, double seconds) {
        h.Drag(x1, 960, x2, 960, seconds);
        h.StepSeconds(0.5);
    }
};

TEST_F(MenuTest, PagesDotsLocksAndStars) {
    h.prefs().SetInt("levelPassed", 12);
    h.prefs().SetInt("levelStar_0", 3);
    h.prefs().SetInt("levelScore_0", 100);
    h.prefs().SetInt("levelStar_259", 2);
    h.prefs().SetInt("levelScore_259", 50);
    OpenMenu();
    // The highest page index, not the count: 260 levels at ten a page make 26 pages, 0 to 25,
    // hence 26 dots and 26 containers.
    EXPECT_EQ(menu().pages, 25);
    ASSERT_EQ(menu().pageDots.size(), 26u);
    EXPECT_NE(h.Find("dot_0"), nullptr);
    EXPECT_NE(h.Find("dot_25"), nullptr);
    EXPECT_EQ(h.Find("dot_26"), nullptr);
    EXPECT_EQ(menu().gContainer.size(), 26u);
    // Levels 1 to 13 are open (levelPassed 12), 14 on locked.
    for (int n : {1, 2, 13}) {
        EXPECT_TRUE(Shown("level" + std::to_string(n))) << n;
        EXPECT_FALSE(Shown("level" + std::to_string(n) + "/lock")) << n;
    }
    // A locked level still has its button in the page, but not under the name "level14", so a null
    // result here means locked. Tests that need a locked button go through gContainer.
    EXPECT_EQ(h.Find("level14"), nullptr);
    EXPECT_TRUE(Shown("level1/star3"));
    EXPECT_FALSE(Shown("level2/star1"));
    // The last page holds levels 251 to 260; the last level shows its stars, locked or not.
    engine::GameObject* last = menu().gContainer[25].get();
    // Ten children, so child 9 is the tenth level, 260. The first page differs: its child 0 is the
    // template, which shifts its levels up by one.
    ASSERT_EQ(last->childCount(), 10);
    engine::GameObject* b260 = last->GetChild(9);
    EXPECT_EQ(b260->FindChild("lb")->GetComponent<engine::Text>()->text, "260");
    // Each rating has its own object: a rating of 2 turns on star2 alone, not star1 to star3 in
    // steps.
    EXPECT_TRUE(b260->FindChild("star2")->activeSelf());
    EXPECT_FALSE(b260->FindChild("star3")->activeSelf());
    EXPECT_TRUE(b260->FindChild("lock")->activeSelf());
    // The sum of the stored scores, 100 + 50, counting level 260 although it is locked.
    EXPECT_EQ(h.TextOf("txtScore"), "Total score: 150");
    EXPECT_EQ(h.TextOf("confirm"), "Continue");
}

// With nothing stored, levelPassed is 0, which opens index 0 only. The tap must therefore leave
// cLevel at 0 for level 1.
TEST_F(MenuTest, LevelOneIsOpenWithNoProgressAndOpensTheGame) {
    OpenMenu();
    EXPECT_TRUE(Shown("level1"));
    EXPECT_EQ(h.Find("level2"), nullptr);
    ASSERT_TRUE(h.TapObject("level1"));
    h.StepSeconds(1.2);
    EXPECT_EQ(h.SceneName(), "Game");
    EXPECT_EQ(GameData::getInstance().cLevel, 0);
}

TEST_F(MenuTest, ContinueOpensTheHighestUnlockedLevel) {
    // levelPassed is a count of levels and also the index of the next one: 77 passed means index
    // 77, labelled "Level 78".
    h.prefs().SetInt("levelPassed", 77);
    OpenMenu();
    ASSERT_TRUE(h.TapObject("confirm"));
    h.StepSeconds(1.2);
    h.Step(2);
    EXPECT_EQ(h.SceneName(), "Game");
    EXPECT_EQ(h.TextOf("lb_level"), "Level 78");
}

TEST_F(MenuTest, ArrowsDotsAndSwipesTurnPages) {
    OpenMenu();
    ASSERT_TRUE(h.TapObject("GoRight"));
    h.StepSeconds(0.5);
    EXPECT_EQ(menu().page, 1);
    // canmove is true again once the turn has ended, and the page in view rests at x 540.
    EXPECT_TRUE(menu().canmove);
    EXPECT_NEAR(menu().gContainer[1]->transform()->position().x, 540, 1);
    ASSERT_TRUE(h.TapObject("GoLeft"));
    h.StepSeconds(0.5);
    EXPECT_EQ(menu().page, 0);
    // A dot jumps straight to its page.
    const engine::Vector2 dot = h.CenterOf(Get("dot_25/btn"));
    h.Tap(dot.x, dot.y);
    h.StepSeconds(0.5);
    EXPECT_EQ(menu().page, 25);
    // The current page's dot is opaque and the one left behind is at half strength, so a jump has
    // to update both.
    EXPECT_EQ(h.Find("dot_25")->GetComponent<engine::Image>()->color.a, 1.f);
    EXPECT_EQ(h.Find("dot_0")->GetComponent<engine::Image>()->color.a, 0.5f);
    // A fast flick left on the last page glides back to it.
    Swipe(900, 300, 0.1);
    EXPECT_EQ(menu().page, 25);
    EXPECT_NEAR(menu().gContainer[25]->transform()->position().x, 540, 1);
    // A fast flick right goes back a page; a slow short drag stays.
    Swipe(300, 900, 0.1);
    EXPECT_EQ(menu().page, 24);
    Swipe(500, 560, 2.0);
    EXPECT_EQ(menu().page, 24);
    EXPECT_NEAR(menu().gContainer[24]->transform()->position().x, 540, 1);
    // The keyboard turns pages too.
    h.Key(engine::KeyCode::LeftArrow);
    h.StepSeconds(0.5);
    EXPECT_EQ(menu().page, 23);
}

TEST_F(MenuTest, ADragEndingOnALevelDoesNotOpenIt) {
    OpenMenu();
    const engine::Vector2 b = h.CenterOf(h.Find("level1"));
    // level1 is open, so a plain tap here would start the game. The press begins 200 units away,
    // and only the release lands on the button.
    h.Drag(b.x + 200, b.y, b.x, b.y, 1.0);
    h.StepSeconds(1.5);
    EXPECT_EQ(h.SceneName(), "LevelMenu");
}

TEST_F(MenuTest, ProgressIsReadAgainAfterAClear) {
    h.prefs().SetInt("levelPassed", 5);
    h.prefs().SetInt("levelScore_2", 90);
    OpenMenu();
    EXPECT_TRUE(Shown("level6"));
    EXPECT_EQ(GameData::getInstance().bestScore, 90);
    // GameManager2::inited was reset in SetUp only, before the first OpenMenu, so the second one
    // has to read the prefs again by itself; otherwise level 6 and the 90 points would linger.
    h.prefs().DeleteAll();  // the start menu's clear
    OpenMenu();
    EXPECT_EQ(h.Find("level2"), nullptr);
    EXPECT_EQ(GameData::getInstance().levelPassed, 0);
    EXPECT_EQ(GameData::getInstance().bestScore, 0);
}

TEST_F(MenuTest, StoredValuesOutOfRangeAreClamped) {
    h.prefs().SetInt("levelPassed", 5000);
    h.prefs().SetInt("levelStar_3", 99);
    h.prefs().SetInt("levelScore_3", -40);
    h.prefs().SetInt("levelScore_4", 1000000);
    h.prefs().SetInt("tipRemain", -3);
    OpenMenu();
    GameData& d = GameData::getInstance();
    // The last index, which leaves level 260 open and nothing beyond it.
    EXPECT_EQ(d.levelPassed, 259);
    EXPECT_EQ(d.lvStar[3], 3);
    // Scores are held to 0 to 120, the seconds on a full clock, before they are summed: -40 gives
    // 0 and 1000000 gives 120.
    EXPECT_EQ(d.bestScore, 120);
    EXPECT_EQ(d.tipRemain, 0);
    EXPECT_TRUE(Shown("level260"));
}

TEST_F(MenuTest, DamagedLevelsStayLockedWithALogLine) {
    UseDamagedLevelFile();
    h.prefs().SetInt("levelPassed", 250);
    OpenMenu();
    EXPECT_TRUE(Shown("level2"));
    EXPECT_EQ(h.Find("level3"), nullptr);
    EXPECT_TRUE(Shown("level4"));
    EXPECT_EQ(h.Find("level201"), nullptr) << "missing lines read as damaged";
    EXPECT_TRUE(h.log().Contains("Level 3 is damaged"));
    EXPECT_TRUE(h.log().Contains("holds 200 lines"));
    // Asked for anyway (a stale cLevel), the play scene builds nothing and says so.
    PlayLevel(2);
    EXPECT_EQ(main().level, nullptr);
    EXPECT_TRUE(main().nodes.empty());
    EXPECT_NE(h.TextOf("lb_ins").find("could not be read"), std::string::npos);
}

// Winning the level before a damaged one unlocks and plays the next readable
// level; the damaged one stays locked.
TEST_F(MenuTest, ADamagedLevelIsPassedOverByProgress) {
    UseDamagedLevelFile();
    h.prefs().SetInt("levelPassed", 1);
    PlayLevel(1);
    Trace(level().path);
    h.StepSeconds(1.2);
    EXPECT_EQ(h.prefs().GetInt("levelPassed"), 3);
    ASSERT_TRUE(h.TapObject("btnConti"));
    h.StepSeconds(1.3);
    h.Step(2);
    EXPECT_EQ(h.TextOf("lb_level"), "Level 4");
    ASSERT_NE(main().level, nullptr);
    // Won again: the level after it opens as usual.
    Trace(level().path);
    h.StepSeconds(1.2);
    EXPECT_EQ(h.prefs().GetInt("levelPassed"), 4);
    OpenMenu();
    EXPECT_EQ(h.Find("level3"), nullptr);
    EXPECT_TRUE(Shown("level4"));
    EXPECT_TRUE(Shown("level5"));
}

TEST_F(MenuTest, MissingLevelFileLocksEveryLevel) {
    // The data folder has no level file or text table, so even level 1, open without any progress,
    // must be locked.
    engine::Resources::SetContentDir(h.dataDir());
    OpenMenu();
    EXPECT_EQ(h.Find("level1"), nullptr);
    EXPECT_TRUE(h.log().Contains("level file"));
    // Texts fall back to their keys.
    EXPECT_EQ(h.TextOf("confirm"), "continue");
}

// The title's toggles show what is heard and change it: Effects is the app's
// sound setting (the play scene's sound button agrees), Music the scenes'
// music loop.
TEST_F(MenuTest, TitleTogglesShowAndSwitchWhatIsHeard) {
    auto music = [&] { return h.Find("ToggleMusic")->GetComponent<engine::Toggle>(); };
    auto sfx = [&] { return h.Find("ToggleSfx")->GetComponent<engine::Toggle>(); };
    auto loop = [&] { return h.Find("Music")->GetComponent<engine::AudioSource>(); };
    auto effects = [&] { return h.Find("SoundManagerMS")->GetComponent<engine::AudioSource>(); };
    ASSERT_TRUE(h.Load("MainMenu"));
    h.StepSeconds(1.1);
    EXPECT_EQ(GameData::getInstance().cLevel, -1);
    // A fresh install: effects are heard, no music plays.
    EXPECT_TRUE(sfx()->isOn());
    EXPECT_FLOAT_EQ(effects()->volume, 1);
    EXPECT_FALSE(music()->isOn());
    EXPECT_FALSE(loop()->isPlaying());

    ASSERT_TRUE(h.TapObject("ToggleMusic"));
    ASSERT_TRUE(h.TapObject("ToggleSfx"));
    h.Step(2);
    EXPECT_TRUE(loop()->isPlaying());
    EXPECT_EQ(h.prefs().GetInt("sound", -1), 1);
    EXPECT_EQ(h.prefs().GetInt("TovaniSound", -1), 1);
    EXPECT_EQ(h.prefs().GetInt("sfx", -1), 0);
    EXPECT_FLOAT_EQ(effects()->volume, 0);
    EXPECT_EQ(h.TextOf("btnStart"), "Play");
    EXPECT_EQ(h.TextOf("ToggleSfx"), "Effects");

    // The play scene's sound button shows the same setting and switches it back.
    PlayLevel(0);
    EXPECT_TRUE(loop()->isPlaying());
    EXPECT_FLOAT_EQ(effects()->volume, 0);
    ASSERT_TRUE(Shown("MSSoundOnButtonGame"));  // the button that turns sound on
    ASSERT_TRUE(h.TapObject("MSSoundOnButtonGame"));
    h.Step(2);
    EXPECT_EQ(h.prefs().GetInt("TovaniSound", -1), 0);
    ASSERT_TRUE(h.Load("MainMenu"));
    h.StepSeconds(1.1);
    EXPECT_TRUE(sfx()->isOn());
    EXPECT_TRUE(music()->isOn());
    ASSERT_TRUE(h.TapObject("ToggleMusic"));
    h.Step(2);
    EXPECT_FALSE(loop()->isPlaying());
}

TEST_F(MenuTest, TheDeviceLanguageComesFirst) {
    // SetUp has already chosen English, so the scene load has to pick this up. The next test's
    // SetUp sets English again.
    setenv("LANG", "fr_FR.UTF-8", 1);
    OpenMenu();
    EXPECT_EQ(h.TextOf("confirm"), "Continuer");
    EXPECT_EQ(h.TextOf("txtScore"), "Score total : 0");
}

TEST_F(MenuTest, ALockedLevelAnswersAPressButDoesNotOpen) {
    OpenMenu();
    engine::GameObject* second = menu().gContainer[0]->GetChild(2);  // the template is child 0
    ASSERT_EQ(second->FindChild("lb")->GetComponent<engine::Text>()->text, "2");
    const engine::Vector2 c = h.CenterOf(second);
    h.Tap(c.x, c.y);
    h.Step(5);
    // Five frames catch the lock in mid-wiggle; after the longer wait below it must be back near
    // zero, with no scene change.
    EXPECT_NE(second->FindChild("lock")->transform()->localRotation(), 0.f) << "the lock wiggles";
    h.StepSeconds(1.5);
    EXPECT_EQ(h.SceneName(), "LevelMenu");
    EXPECT_NEAR(second->FindChild("lock")->transform()->localRotation(), 0.f, 0.5f);
}

TEST_F(MenuTest, TextTableLanguagesAndMissingKeys) {
    PlayLevel(0);
    Localization* l = Localization::Instance();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->GetString("level"), "Level");
    EXPECT_EQ(l->GetString("no such key"), "no such key");
    EXPECT_EQ(h.TextOf("btnMenu"), "Levels");
    // A change of language refreshes every localized label at once.
    l->SetLanguage(1);
    EXPECT_EQ(l->GetString("level"), "Niveau");
    EXPECT_EQ(h.TextOf("btnMenu"), "Niveaux");
    EXPECT_EQ(h.TextOf("btnYes"), "Voir");
    EXPECT_EQ(Localization::Get("btnRetry"), "Rejouer");
    l->SetLanguage(7);  // beyond the languages: ignored
    EXPECT_EQ(l->GetString("btnRetry"), "Rejouer");
    // A label that appears later shows the active language.
    h.Find("PanelWin")->SetActive(true);
    h.Step(1);
    EXPECT_EQ(h.TextOf("winTitle"), "Niveau réussi !");
}

}  // namespace
}  // namespace energylink::test
