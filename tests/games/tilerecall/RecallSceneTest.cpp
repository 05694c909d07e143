/*
 * Plays the tile recall scene through taps and keys in stepped game time, then checks what is on
 * screen, the game's state, the score and the stored preferences. A run goes from the start screen
 * to a flash of the target tiles, then to taps, and from there to the next level or the result
 * screen. Several waits are sums of the scene's delays plus a small margin, so changing a delay in
 * the game moves these checks. Preferences a test starts from are written before Load(), while
 * score and sound are read through the Kestrel singletons.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/games/tilerecall/RecallFixture.h"

namespace tilerecall::test {
namespace {

using engine::KeyCode;

TEST_F(RecallFixture, TheStartScreenThenTheFlashAndTapsOfTheFirstLevels) {
    Load();
    EXPECT_TRUE(Shown("title"));
    EXPECT_TRUE(Shown("StartGame"));
    EXPECT_FALSE(Shown("gamePlay"));
    ASSERT_TRUE(h.TapObject("StartGame"));
    h.Step(1);
    EXPECT_TRUE(Shown("gamePlay"));
    EXPECT_FALSE(Shown("title"));
    EXPECT_EQ(hit().pics.size(), 9u);
    // The flash comes 0.8 s after the start, so 0.85 s lands just inside it. The later wait of 0.9
    // s brings the total to 1.75 s, past the 0.8 + 0.9 = 1.7 s at which taps begin to count.
    h.StepSeconds(0.85);
    // Level 1: 3 of 9 tiles flash open, and taps wait until they close.
    const std::vector<int> targets = hit().level().targets();
    ASSERT_EQ(targets.size(), 3u);
    for (int t : targets) EXPECT_TRUE(Open(t)) << t;
    EXPECT_EQ(Text("countText"), "3");
    TapTile(targets[0]);
    EXPECT_EQ(hit().count, 0) << "a tap during the flash does nothing";
    h.StepSeconds(0.9);
    for (int t : targets) EXPECT_FALSE(Open(t)) << "closed again: " << t;

    TapTile(targets[0]);
    TapTile(targets[0]);  // the same found tile again scores once
    h.StepSeconds(0.3);
    EXPECT_EQ(Kestrel::ScoreManager::Instance().Score(), 1);
    EXPECT_EQ(Text("score"), "1");
    EXPECT_EQ(Text("countText"), "2");
    TapTile(targets[1]);
    TapTile(targets[2]);
    // The sum ends with the same 0.8 + 0.9 s that level 1 needed before its taps opened, plus 0.1
    // s of margin, so level 2 is past its flash when WinLevel() plays it.
    h.StepSeconds(0.4 + 0.8 + 0.8 + 0.9 + 0.1);
    // Level 2: 4 of 9; level 3 on a 4 x 4 grid with 4 targets.
    EXPECT_EQ(hit().numberOfWinning, 1);
    EXPECT_EQ(hit().level().numberOfHit(), 4);
    EXPECT_EQ(hit().pics.size(), 9u);
    WinLevel();
    EXPECT_EQ(hit().pics.size(), 16u);
    EXPECT_EQ(hit().level().numberOfHit(), 4);
    for (int t : hit().level().targets()) EXPECT_LT(t, 16);
    // Level 1 gave 3 points and level 2 gave 4. Level 3 is laid out by now, but none of its tiles
    // has been tapped.
    EXPECT_EQ(Kestrel::ScoreManager::Instance().Score(), 7);
    EXPECT_EQ(h.prefs().GetInt(keys::kHighScore), 7) << "the best is stored as it is passed";
    // Plays of a sound are released again, so the limit of 7 never silences it.
    ASSERT_TRUE(Kestrel::SoundManager::IsInstance());
    EXPECT_EQ(Kestrel::SoundManager::Instance()->correct.simultaneousPlayCount, 0);
}

TEST_F(RecallFixture, AfterFiveLevelsTheGridIsFiveByFiveAndEveryTileFitsIt) {
    Load();
    StartAndWaitForTaps();
    for (int level = 0; level < 5; ++level) WinLevel();
    EXPECT_EQ(hit().numberOfWinning, 5);
    ASSERT_EQ(hit().pics.size(), 25u);
    EXPECT_EQ(hit().level().numberOfHit(), 5);
    const engine::Rect grid = h.Find("GameTiles")->transform()->WorldRect();
    // Larger than any edge on the grid, so the first tile replaces it and the loop ends with the
    // leftmost edge of all 25.
    float left = 1e9f;
    for (int k = 0; k < 25; ++k) {
        const engine::Rect r = h.Find("Tile" + std::to_string(k))->transform()->WorldRect();
        EXPECT_GE(r.xMin(), grid.xMin()) << k;
        EXPECT_LE(r.xMax(), grid.xMax()) << k;
        EXPECT_GE(r.yMin(), grid.yMin()) << k;
        EXPECT_LE(r.yMax(), grid.yMax()) << k;
        left = std::min(left, r.xMin());
    }
    // The bounds in the loop would also hold for tiny tiles huddled in the middle; the small gap
    // at the left edge rules that out.
    EXPECT_LT(left - grid.xMin(), 40.f) << "the tiles fill the grid";
    // One point for each target found: 3 and 4 on the 3 x 3 grid, then 4, 5 and 6 on the 4 x 4
    // grid, 22 in all.
    EXPECT_EQ(Kestrel::ScoreManager::Instance().Score(), 3 + 4 + 4 + 5 + 6);
}

// From the first frame of each level, before its tiles flash, the count
// reads that level's number of tiles, then falls with each one found.
TEST_F(RecallFixture, TheCountToFindIsTheComingLevelsFromItsStart) {
    Load();
    ASSERT_TRUE(h.TapObject("StartGame"));
    h.Step(1);
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        std::set<std::string> before;  // the count read while it is shown, up to the taps
        bool sawIt = false;
        // Stops on the frame taps open, or after 300 frames so that a level that never opens fails
        // the assertion below instead of hanging.
        for (int frame = 0; frame < 5 * 60 && !hit().canClick; ++frame) {
            if (Shown("countText")) {
                before.insert(Text("countText"));
                sawIt = true;
            }
            h.Step(1);
        }
        ASSERT_TRUE(hit().canClick);
        EXPECT_TRUE(sawIt);
        const std::vector<int> targets = hit().level().targets();
        // The set keeps each distinct text once, so equality with a single entry proves the count
        // never showed another number on the way, such as what was left over from the level
        // before.
        EXPECT_EQ(before, std::set<std::string>{std::to_string(targets.size())});
        for (int t : targets) TapTile(t);
        // canClick has to be false again by the end of this wait. Otherwise the next pass would
        // skip its frame loop and fail on sawIt.
        h.StepSeconds(0.3);
    }
}

TEST_F(RecallFixture, AWrongTileEndsTheGameWithTheRingAndANewBest) {
    // A best of 1 lets two correct taps pass it, so the same run covers both the loss and the new
    // record.
    h.prefs().SetInt(keys::kHighScore, 1);
    Load();
    StartAndWaitForTaps();
    const std::vector<int> targets = hit().level().targets();
    TapTile(targets[0]);
    TapTile(targets[1]);
    const int wrong = NonTarget();
    TapTile(wrong);
    // This tile is a real target, so the tap would raise the score to 3 if the level still took
    // taps; the score of 2 checked further down shows it did not.
    TapTile(targets[2]);  // after a wrong tile nothing counts
    h.StepSeconds(0.35);
    EXPECT_EQ(TileImage(wrong)->color, gm().wrongSelectionColor);
    // The missed target is revealed, in a look of its own: found, missed,
    // wrong and closed tiles all read apart.
    const engine::Color found = TileImage(targets[0])->color;
    const engine::Color missed = TileImage(targets[2])->color;
    EXPECT_TRUE(Open(targets[0]) && Open(targets[1]));
    const engine::Color looks[] = {found, missed, gm().wrongSelectionColor,
                                   gm().defaultSpriteColor};
    // Starting b at a + 1 compares each of the six pairs once and never a look with itself.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) EXPECT_NE(looks[a], looks[b]) << a << " " << b;
    // isHit is true here although the tap on this tile did not count, so the flag can't be read as
    // a sign that the player found the tile.
    EXPECT_TRUE(hit().pics[static_cast<size_t>(targets[2])]->isHit);
    EXPECT_EQ(gm().gameState(), GameState::Playing);
    // The loss is not immediate: 0.35 s after the last tap the state is still Playing, and at 0.35
    // + 0.85 = 1.2 s it is GameOver. The result screen is checked another 1.05 s later.
    h.StepSeconds(0.85);
    EXPECT_EQ(gm().gameState(), GameState::GameOver);
    EXPECT_EQ(Kestrel::ScoreManager::Instance().Score(), 2)
        << "the points of the correct taps stay";
    h.StepSeconds(1.05);
    ASSERT_TRUE(Shown("scoreCirlces"));
    EXPECT_FALSE(Shown("gamePlay"));
    // The ring is full at 100 points, so a score of 2 fills 0.02. The best ring starts at its
    // final value while the score ring is still counting up towards the same one.
    EXPECT_NEAR(ui().scoreBestCircleImage->fillAmount, 0.02f, 1e-4) << "the best ring at once";
    EXPECT_LT(ui().scoreCircleImage->fillAmount, 0.02f);
    h.StepSeconds(1.1);
    EXPECT_NEAR(ui().scoreCircleImage->fillAmount, 0.02f, 1e-4);
    EXPECT_EQ(Text("scoreTextWhenGameOver"), "2");
    EXPECT_EQ(Text("gameOverText"), "NEW BEST!");
    EXPECT_TRUE(Shown("RestartGame"));
    EXPECT_EQ(Text("bestScoreText"), "2");
    EXPECT_EQ(h.prefs().GetInt(keys::kHighScore), 2);
}

TEST_F(RecallFixture, ALowerScoreReadsGameOverOverTheStoredBest) {
    h.prefs().SetInt(keys::kHighScore, 80);
    Load();
    StartAndWaitForTaps();
    TapTile(NonTarget());
    // The first tap is already wrong, so the score stays 0. The terms follow the losing sequence
    // up to the result screen, with 0.05 s of margin, and the stored 80 then fills 80 / 100 = 0.8
    // of the best ring.
    h.StepSeconds(0.2 + 0.1 + 0.8 + 1.0 + 0.05);
    EXPECT_FLOAT_EQ(ui().scoreBestCircleImage->fillAmount, 0.8f);
    h.StepSeconds(1.1);
    EXPECT_EQ(Text("gameOverText"), "GAME OVER");
    EXPECT_EQ(Text("scoreTextWhenGameOver"), "0");
    EXPECT_EQ(h.prefs().GetInt(keys::kHighScore), 80);
}

TEST_F(RecallFixture, RestartReloadsStraightIntoPlayAndTheMenuShowsTheStartAgain) {
    Load();
    StartAndWaitForTaps();
    TapTile(NonTarget());
    // Just past the 2.15 + 1.1 = 3.25 s after which the test above reads the final text, so the
    // restart button is up.
    h.StepSeconds(3.3);
    ASSERT_TRUE(Shown("RestartGame"));
    ASSERT_TRUE(h.TapObject("RestartGame"));
    h.StepSeconds(0.4);
    EXPECT_EQ(gm().gameState(), GameState::Playing);
    EXPECT_FALSE(Shown("title"));
    EXPECT_TRUE(Shown("gamePlay"));
    EXPECT_EQ(Kestrel::ScoreManager::Instance().Score(), 0);
    h.StepSeconds(1.0);
    EXPECT_EQ(hit().level().numberOfHit(), 3);
    // Back to the menu and in again: the start screen.
    h.Key(KeyCode::Escape);
    h.Step(2);
    EXPECT_EQ(h.SceneName(), "CS_StartMenu");
    // A fresh load from the menu must land in Prepare. If the restart's jump into play outlived
    // the restart, this load would skip the start screen too.
    ASSERT_TRUE(h.Load(kTileRecallScene));
    h.Step(2);
    EXPECT_EQ(gm().gameState(), GameState::Prepare);
    EXPECT_TRUE(Shown("StartGame"));
}

TEST_F(RecallFixture, TheKeyboardPlaysALevelAndTheCountCanBeHidden) {
    Load();
    // Set after Load(), because gm() belongs to the loaded scene, and before play starts, so the
    // first level already runs without the count.
    gm().showRemainedTilesCount = false;
    h.Key(KeyCode::Space);
    h.Step(1);
    ASSERT_EQ(gm().gameState(), GameState::Playing);
    h.StepSeconds(0.8 + 0.9 + 0.05);
    EXPECT_FALSE(Shown("countText"));
    const int target = hit().level().targets()[0];
    // Tiles are numbered row by row: index 5 is row 5 / 3 = 1, column 5 % 3 = 2. The loops below
    // move down but never up, so they rely on the cursor starting no lower than the target's row.
    const int columns = 3;
    while (hit().cursorIndex() / columns < target / columns) h.Key(KeyCode::DownArrow), h.Step();
    while (hit().cursorIndex() % columns < target % columns) h.Key(KeyCode::RightArrow), h.Step();
    while (hit().cursorIndex() % columns > target % columns) h.Key(KeyCode::LeftArrow), h.Step();
    h.Key(KeyCode::Return);
    h.Step(2);
    EXPECT_EQ(hit().count, 1);
    EXPECT_FALSE(Shown("countText"));
}

TEST_F(RecallFixture, SoundSwitchesKeepTheSharedSettingAndHelpHoldsTheGame) {
    // Only the shared setting is written here. The game's own mute preference has to follow it
    // during Load().
    h.prefs().SetInt(tovani::keys::kTovaniSound, tovani::keys::kSoundOff);
    Load(/*helpSeen=*/false);
    EXPECT_EQ(h.prefs().GetInt(keys::kMutePreference), 1) << "the shared setting wins at start";
    ASSERT_TRUE(Shown("BrainTraintutorial"));
    // The result is not asserted, because the help lies over the button; what matters is that the
    // state is still Prepare two frames later.
    h.TapObject("StartGame");
    h.Step(2);
    EXPECT_EQ(gm().gameState(), GameState::Prepare) << "the help covers the start button";
    ASSERT_TRUE(h.TapObject("CloseBrainTraintutorial"));
    h.Step(2);

    EXPECT_TRUE(Shown("SoundButtonOFFFooterMenu"));
    ASSERT_TRUE(h.TapObject("SoundButtonOFFFooterMenu"));
    h.Step(2);
    EXPECT_EQ(h.prefs().GetInt(keys::kMutePreference), 0);
    EXPECT_EQ(h.prefs().GetInt(tovani::keys::kTovaniSound), tovani::keys::kSoundOn);
    EXPECT_TRUE(Shown("SoundButtonONFooterMenu"));
    ASSERT_TRUE(h.TapObject("ShowSettingsUI"));
    h.Step(2);
    EXPECT_TRUE(Shown("soundOnBtn"));
    ASSERT_TRUE(h.TapObject("musicOnBtn"));
    h.Step(2);
    // The two preferences run in opposite directions: 1 in kMutePreference means silence, while 0
    // in kMusicPreference means the music is off.
    EXPECT_EQ(h.prefs().GetInt(keys::kMusicPreference), 0);
    EXPECT_TRUE(Shown("musicOffBtn"));
    ASSERT_TRUE(h.TapObject("HideSettingsUI"));
    h.Step(2);
    EXPECT_FALSE(Shown("settingsUI"));
}

// The top bar's icon and the SETTINGS switch govern one setting: whichever
// changed it last, both show the real state, and a press of either turns
// the sound the way its picture says.
TEST_F(RecallFixture, BothSoundControlsShowAndChangeTheRealState) {
    // One tap and the mute state expected after it. An ON button is the one visible while sound
    // plays, so tapping it mutes, and an OFF button unmutes.
    struct Press {
        const char* button;  // tapped; inside SETTINGS when `inSettings`
        bool inSettings;
        bool mutedAfter;
    };
    struct Case {
        const char* name;
        bool startMuted;
        std::vector<Press> presses;
    };
    const Case cases[] = {
        {"muted in SETTINGS, unmuted from the top bar",
         false,
         {{"soundOnBtn", true, true}, {"SoundButtonOFFFooterMenu", false, false}}},
        {"muted from the top bar, unmuted in SETTINGS",
         false,
         {{"SoundButtonONFooterMenu", false, true}, {"soundOffBtn", true, false}}},
        {"started muted, SETTINGS twice, then the top bar",
         true,
         {{"soundOffBtn", true, false},
          {"soundOnBtn", true, true},
          {"SoundButtonOFFFooterMenu", false, false},
          {"SoundButtonONFooterMenu", false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written before each Load() so that a case starts from its own state and not from the one
        // the previous case ended in.
        h.prefs().SetInt(tovani::keys::kTovaniSound,
                         c.startMuted ? tovani::keys::kSoundOff : tovani::keys::kSoundOn);
        Load();
        // Compares four places that must agree: the sound manager, the shared preference, the top
        // bar's pair of buttons and the pair in SETTINGS. In each pair exactly one button may be
        // active.
        const auto expectShown = [&](bool muted) {
            EXPECT_EQ(Kestrel::SoundManager::Instance()->IsMuted(), muted);
            EXPECT_EQ(h.prefs().GetInt(tovani::keys::kTovaniSound),
                      muted ? tovani::keys::kSoundOff : tovani::keys::kSoundOn);
            EXPECT_EQ(Shown("SoundButtonONFooterMenu"), !muted);
            EXPECT_EQ(Shown("SoundButtonOFFFooterMenu"), muted);
            // The switch as SETTINGS will show it (the panel itself is closed).
            const auto on = [&](const char* name) { return h.Find(name)->activeSelf(); };
            EXPECT_EQ(on("soundOnBtn"), !muted);
            EXPECT_EQ(on("soundOffBtn"), muted);
        };
        expectShown(c.startMuted);
        for (const Press& p : c.presses) {
            SCOPED_TRACE(p.button);
            // The panel is opened only for its own buttons and closed again before the check, so
            // expectShown() always sees the top bar with SETTINGS closed.
            if (p.inSettings) {
                ASSERT_TRUE(h.TapObject("ShowSettingsUI"));
                h.Step(2);
            }
            ASSERT_TRUE(h.TapObject(p.button));
            h.Step(2);
            if (p.inSettings) {
                ASSERT_TRUE(h.TapObject("HideSettingsUI"));
                h.Step(2);
            }
            expectShown(p.mutedAfter);
        }
    }
}

}  // namespace
}  // namespace tilerecall::test
