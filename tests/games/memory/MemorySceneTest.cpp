/*
 * Plays the Memory scene with taps and keys on the headless harness and checks the labels, the
 * stored values and the state of the round behind the cards. Tests that need a match or a mismatch
 * look the cards up on the running board through Pairs(), so they do not depend on how the deal
 * fell. They step the harness to let dealing, turning and removal finish, and read a state
 * straight after a tap to see a card in mid-turn. Stored values and content files are put in place
 * before the scene loads, because it takes them up while opening.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/services/Resources.h"
#include "kit/SoundManagerMS.h"
#include "tests/games/memory/MemoryFixture.h"

namespace memory::test {
namespace {

using engine::LogLevel;
using engine::Prefs;

TEST_F(MemoryFixture, AFreshInstallShowsNoBestTimesAndDealsTheEasyGrid) {
    Load();
    for (const char* name : {"EasyBestTime", "MediumBestTime", "HardBestTime", "ExpertBestTime"})
        EXPECT_EQ(Text(name), "Best: 0.0") << name;
    EXPECT_EQ(game().x * game().y, 12);
    EXPECT_EQ(Text("pairsLeftLabel"), "6");
    EXPECT_EQ(Text("timerLabel"), "0.0");
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(Shown(Card(i))) << i;
    // Names count from 0, so twelve cards end at Card11 and Card12 would be a thirteenth.
    EXPECT_FALSE(h.Find(Card(12)));
    EXPECT_FALSE(Shown("PopUPSolvedMemory"));
    EXPECT_FALSE(Shown("PopUpRestartBG"));
}

TEST_F(MemoryFixture, AWholeGameWonRecordsItsTimeAndAFasterOneOnly) {
    Load();
    // The pause comes before each of the six pairs, which alone puts 3 seconds on the clock;
    // turning the cards adds more.
    PlayAll(0.5);
    ASSERT_TRUE(Shown("PopUPSolvedMemory"));
    EXPECT_TRUE(Shown("PopUpRestartBG"));
    EXPECT_FALSE(Shown("PopUPRestartMemory"));
    EXPECT_EQ(game().pairsLeft(), 0);
    EXPECT_EQ(Text("pairsLeftLabel"), "0");
    const float time = game().time();
    EXPECT_GT(time, 6 * 0.5f);
    ASSERT_TRUE(h.prefs().HasKey("BestTimeMemoryEasy"));
    EXPECT_FLOAT_EQ(h.prefs().GetFloat("BestTimeMemoryEasy"), time);
    // Labels carry one decimal while the stored time keeps its full value, so the expected text is
    // made by the same rounding.
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.1f", time);
    EXPECT_EQ(Text("EasyBestTime"), std::string("Best: ") + shown);
    EXPECT_EQ(Text("solvedTime"), shown);
    EXPECT_EQ(Text("solvedBest"), shown);
    EXPECT_EQ(Text("timerLabel"), shown);
    // The clock stopped with the win.
    h.StepSeconds(3);
    EXPECT_FLOAT_EQ(game().time(), time);

    // A slower game on the same level leaves the best alone.
    ASSERT_TRUE(TapIn("PopUPSolvedMemory", "newGame"));
    h.StepSeconds(2);
    // Six pauses of 1.5 seconds make 9 seconds against 3 in the first game, so this one is sure to
    // be slower.
    PlayAll(1.5);
    ASSERT_TRUE(Shown("PopUPSolvedMemory"));
    EXPECT_GT(game().time(), time);
    EXPECT_FLOAT_EQ(h.prefs().GetFloat("BestTimeMemoryEasy"), time);
    EXPECT_EQ(Text("solvedBest"), shown);
    // A win on the easy level must not create a best time for another level.
    EXPECT_FALSE(h.prefs().HasKey("BestTimeMemoryMedium"));
}

TEST_F(MemoryFixture, AMismatchTurnsBothBackAndTheyCanBeTurnedAgainAtOnce) {
    Load();
    auto pairs = Pairs();
    // One card from each of two different pairs, so turning both is certain to be a mismatch.
    const int a = pairs[0][0], b = pairs[1][0];
    Turn(a);
    // Tapping a card that is already face up does nothing.
    ASSERT_TRUE(h.TapObject(Card(a)));
    EXPECT_EQ(game().round().state(a), CardState::FaceUp);
    Turn(b);
    // Turn() waits just past kRevealSeconds, and by then the mismatch must already be settled:
    // both cards are face down with no further delay.
    EXPECT_EQ(game().round().state(a), CardState::FaceDown);
    EXPECT_EQ(game().round().state(b), CardState::FaceDown);
    EXPECT_EQ(game().pairsLeft(), 6);
    ASSERT_TRUE(h.TapObject(Card(a)));
    // Read before any time is stepped, so a waiting time after a mismatch that swallowed the tap
    // would show up here.
    EXPECT_EQ(game().round().state(a), CardState::Turning);
    h.StepSeconds(0.5);
    EXPECT_TRUE(
        h.Find(Card(a))->FindChild("Face")->activeSelf());  // the picture shows while it turns
}

TEST_F(MemoryFixture, ThreeQuickTapsPairTheFirstTwoRevealsAndTheThirdWaits) {
    Load();
    auto pairs = Pairs();
    const int a = pairs[0][0], b = pairs[1][0], a2 = pairs[0][1];
    ASSERT_TRUE(h.TapObject(Card(a)));
    ASSERT_TRUE(h.TapObject(Card(b)));
    // This card is the partner of the first one, which makes the order visible: if the game
    // compared the first and third cards, it would find a match.
    ASSERT_TRUE(h.TapObject(Card(a2)));  // a third while two are open
    h.StepSeconds(1);
    EXPECT_EQ(game().round().state(a), CardState::FaceDown);  // a and b mismatched
    EXPECT_EQ(game().round().state(b), CardState::FaceDown);
    EXPECT_EQ(game().round().state(a2), CardState::FaceUp);  // waits for a partner
    // The third card is still waiting face up, so turning its partner again completes the pair and
    // takes the count from 6 to 5.
    Turn(a);
    EXPECT_EQ(game().pairsLeft(), 5);
    h.StepSeconds(1.1);
    EXPECT_FALSE(h.Find(Card(a)));  // matched cards leave the grid
    EXPECT_FALSE(h.Find(Card(a2)));
    EXPECT_TRUE(h.Find(Card(b)));
}

TEST_F(MemoryFixture, TheLevelPanelPausesTheClockAndTheRestartPanelStopsIt) {
    Load();
    Turn(0);  // card 0 waits face up for its partner; the clock runs
    h.StepSeconds(1);
    ASSERT_TRUE(h.TapObject("openLevelUI"));
    // A time scale of 0 holds the game clock, while the harness itself goes on stepping frames.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    const float paused = game().time();
    h.StepSeconds(2);
    EXPECT_FLOAT_EQ(game().time(), paused);
    // Cards under the panel do not react, even to a press that got through.
    h.Find(Card(5))->GetComponent<MemoryTile>()->flip();
    h.Key(engine::KeyCode::Space);
    EXPECT_EQ(game().round().state(5), CardState::FaceDown);
    ASSERT_TRUE(h.TapObject("startLevel"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    h.StepSeconds(1);
    // One second was stepped; the bound of 0.9 leaves a little room for how the time divides into
    // frames.
    EXPECT_GT(game().time(), paused + 0.9f);

    ASSERT_TRUE(h.TapObject("RestartPopMenuMatch"));
    EXPECT_TRUE(Shown("PopUPRestartMemory"));
    EXPECT_TRUE(Shown("PopUpRestartBG"));
    const float stopped = game().time();
    h.StepSeconds(2);
    EXPECT_FLOAT_EQ(game().time(), stopped);
    ASSERT_TRUE(h.TapObject("CloseRestartPopMenuMatch"));
    EXPECT_FALSE(Shown("PopUpRestartBG"));
    h.StepSeconds(1);
    EXPECT_GT(game().time(), stopped + 0.9f);
}

TEST_F(MemoryFixture, LevelButtonsStoreTheLevelAndDealItsGrid) {
    struct Case {
        const char* button;
        int level;
        int cards;
    };
    // The easy level comes last on purpose of the check: the list then also covers going from the
    // largest grid, 36 cards, back down to 12.
    const Case cases[] = {{"newGameMedium", 1, 16},
                          {"newGameHard", 2, 24},
                          {"newGameExpert", 3, 36},
                          {"newGame", 0, 12}};
    Load();
    for (const Case& c : cases) {
        ASSERT_TRUE(h.TapObject("openLevelUI"));
        // The button is looked up inside its panel because the solved pop-up has a "newGame"
        // button too.
        ASSERT_TRUE(TapIn("startLevelUI", c.button)) << c.button;
        h.StepSeconds(2);
        EXPECT_EQ(h.prefs().GetInt(keys::kLevel), c.level);
        EXPECT_EQ(h.prefs().GetInt(keys::kLevelTypeScore), c.level);
        // Opening the level panel set the time scale to 0, so starting a new game from it has to
        // set it back to 1.
        EXPECT_EQ(engine::Time::timeScale(), 1) << c.button;
        EXPECT_EQ(game().round().cardCount(), c.cards) << c.button;
        EXPECT_TRUE(h.Find(Card(c.cards - 1)));
    }
}

TEST_F(MemoryFixture, DamagedStoredValuesAreClamped) {
    struct Case {
        int level, type;
        int cards;
        const char* label;
    };
    // Level and type are limited separately, each to its own nearest valid value. The level picks
    // the grid and the type picks the label: 9 becomes the 36-card grid and -3 the 12-card one,
    // while {2, 99} keeps the 24 cards of level 2 under the label "EXPERT".
    const Case cases[] = {{9, 7, 36, "EXPERT"}, {-3, -1, 12, "EASY"}, {2, 99, 24, "EXPERT"}};
    for (const Case& c : cases) {
        h.prefs().SetInt(keys::kLevel, c.level);
        h.prefs().SetInt(keys::kLevelTypeScore, c.type);
        h.prefs().SetFloat("BestTimeMemoryEasy", -5);
        Load();
        EXPECT_EQ(game().round().cardCount(), c.cards) << c.level;
        // rfind() with position 0 can match only at the start, so this asks whether the label
        // begins with the level name, whatever follows it.
        EXPECT_EQ(Text("levelLabel").rfind(c.label, 0), 0u) << Text("levelLabel");
        // A negative time could never be beaten, so it has to read as no best time.
        EXPECT_EQ(Text("EasyBestTime"), "Best: 0.0");
    }
}

TEST_F(MemoryFixture, KeyboardTurnsTheCardUnderTheRing) {
    Load();
    h.Key(engine::KeyCode::RightArrow);  // shows the ring on card 0
    h.Key(engine::KeyCode::RightArrow);
    h.Key(engine::KeyCode::DownArrow);
    // The first arrow key only brings up the ring. The second moves it from 0 to 1, and Down adds
    // one full row, which is x places.
    EXPECT_EQ(game().cursor(), 1 + game().x);
    h.Key(engine::KeyCode::Space);
    EXPECT_EQ(game().round().state(1 + game().x), CardState::Turning);
    for (int i = 0; i < 10; ++i) h.Key(engine::KeyCode::LeftArrow);  // stops at the edge
    // The first Left reaches column 0 of the second row. The other nine must leave the ring there
    // and not wrap to the end of the row above.
    EXPECT_EQ(game().cursor(), game().x);
}

TEST_F(MemoryFixture, TheFirstLaunchHelpTakesTapsAndKeysOffTheCards) {
    Load(false);
    ASSERT_TRUE(Shown("Memorytutorial"));
    h.TapObject(Card(0));
    // Without the panel, this key would put the ring on card 0 and Space would turn it, so the
    // state checked below covers the keys as well as the tap.
    h.Key(engine::KeyCode::RightArrow);
    h.Key(engine::KeyCode::Space);
    EXPECT_EQ(game().round().state(0), CardState::FaceDown);
    ASSERT_TRUE(h.TapObject("CloseMemorytutorial"));
    Turn(0);
    EXPECT_NE(game().round().state(0), CardState::FaceDown);
}

// A content folder of our own for the picture list.
class MemoryContent : public MemoryFixture {
  protected:
    // The folder lies under the harness's data directory. The harness belongs to the base class,
    // so it is already built when this member is set up.
    std::filesystem::path dir = h.dataDir() / "content";
    void SetUp() override {
        MemoryFixture::SetUp();
        std::filesystem::create_directories(dir / "Memory");
        // The pictures are copied before SetContentDir() below, because ContentDir() is still
        // needed as the source; after the switch it would name the new folder.
        std::filesystem::copy_file(engine::Resources::ContentDir() / "Memory" / "heart.png",
                                   dir / "Memory" / "heart.png");
        std::filesystem::copy_file(engine::Resources::ContentDir() / "Memory" / "star.png",
                                   dir / "Memory" / "star.png");
        std::ofstream(dir / "Memory" / "broken.png") << "not a picture";
        engine::Resources::SetContentDir(dir);
    }
    // The content folder is set through a static call and so outlasts the fixture; later tests in
    // the same process must not be left with this one.
    void TearDown() override { engine::Resources::SetContentDir(""); }
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before the list is read.
    void WriteList(const std::string& text) { std::ofstream(dir / "Memory" / "cards.txt") << text; }
};

TEST_F(MemoryContent, BadEntriesAreLoggedAndSkipped) {
    WriteList(
        "# "
        "cards\n\nMemory/heart\nMemory/heart\n../secret\n/etc/passwd\nMemory/missing\nMemory/"
        "broken\nMemory/star\n");
    const auto pictures = LoadCardPictures();
    EXPECT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(h.log().Contains("line 4"));  // the doubled name
    EXPECT_TRUE(h.log().Contains("line 5"));
    EXPECT_TRUE(h.log().Contains("line 6"));
    EXPECT_TRUE(h.log().Contains("Memory/missing is missing"));
    EXPECT_TRUE(h.log().Contains("Memory/broken does not load"));
}

TEST_F(MemoryContent, TooFewPicturesDealNothingAndSayWhy) {
    // The easy grid has 12 cards and needs six different pictures, so two are too few.
    WriteList("Memory/heart\nMemory/star\n");
    Load();
    EXPECT_TRUE(h.log().Has(LogLevel::Error, "Not enough images"));
    EXPECT_FALSE(h.Find(Card(0)));
    // Nothing breaks: the chrome still works and Escape still leaves.
    ASSERT_TRUE(h.TapObject("RestartPopMenuMatch"));
    EXPECT_TRUE(Shown("PopUPRestartMemory"));
    // Escape is pressed with the restart panel still open, and must leave for the start menu all
    // the same.
    h.Key(engine::KeyCode::Escape);
    h.Step(2);
    EXPECT_EQ(h.SceneName(), "CS_StartMenu");
}

TEST_F(MemoryContent, AMissingListIsLogged) {
    // No list was written, although the folder does hold pictures: they are not picked up without
    // one.
    Load();
    EXPECT_TRUE(h.log().Contains("card list Memory/cards.txt is missing"));
    EXPECT_TRUE(h.log().Has(LogLevel::Error, "Not enough images"));
}

}  // namespace
}  // namespace memory::test

namespace memory::test {
namespace {

// A scene laid out by hand (no levels) with an odd grid: the error is
// logged, only the cards that were made are dealt, and the game can be won.
TEST_F(MemoryFixture, AnOddGridDealsOnlyTheCardsMadeAndCanBeWon) {
    // The normal scene is built first, since there is no MemoryGame to find before that. Its
    // fields are then changed inside the same builder, and the pictures are borrowed from the
    // first level because the levels are switched off.
    h.Register("OddMemory", [](engine::Scene& s) {
        BuildMemoryScene(s);
        MemoryGame* g = engine::FindObjectOfType<MemoryGame>(true);
        g->useLevels = false;
        g->x = 3;
        g->y = 3;
        g->images = g->levels[0].images;
    });
    // The fixture's Load() usually marks the help as seen, but it opens the standard scene, so
    // this test has to set the flag itself.
    h.prefs().SetInt(tovani::tutorials::kMemory.key, 1);
    ASSERT_TRUE(h.Load("OddMemory"));
    h.StepSeconds(2);
    EXPECT_TRUE(h.log().Has(LogLevel::Error, "Odd number of tiles"));
    // Three by three gives nine places, which hold four whole pairs: eight cards, named Card0 to
    // Card7.
    EXPECT_EQ(game().round().cardCount(), 8);
    EXPECT_TRUE(h.Find(Card(7)));
    EXPECT_FALSE(h.Find(Card(8)));  // the ninth place stays empty
    // Pairs() goes by cardCount(), so the empty ninth place is never tapped and four pairs finish
    // the game.
    PlayAll();
    EXPECT_TRUE(Shown("PopUPSolvedMemory"));
}

}  // namespace
}  // namespace memory::test
