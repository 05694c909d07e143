// Playing Word Scramble from the main screen: a whole level traced by drags, the
// complete overlay, the main screen afterwards, and the progress after a rebuild.
#include "engine/core/Log.h"
#include "tests/games/wordscramble/WordScrambleFixture.h"

namespace Hexloom::WordGame::test {

TEST_F(WordScrambleFixture, FreshInstallOffersTheFirstLevel) {
    Load();
    EXPECT_EQ(Current(), "main");
    EXPECT_EQ(Text("continueBtnTopText"), "PLAY");
    EXPECT_EQ(Text("continueBtnBottomText"), "FRUIT LEVEL 1");
    EXPECT_EQ(Text("percentText"), "0%");
    EXPECT_EQ(Text("hintsText"), "HINTS: 3");
    EXPECT_EQ(gm().CurrentHints, gm().startingHints);
    EXPECT_TRUE(gm().IsDailyPuzzleOpen());
    EXPECT_GE(gm().categoryInfos.size(), 10u);
    for (const CategoryInfo& c : gm().categoryInfos) EXPECT_GE(c.levelInfos.size(), 20u) << c.name;
    EXPECT_GE(gm().dailyPuzzles.size(), 40u);
}

TEST_F(WordScrambleFixture, PlaysALevelByDragsToCompletion) {
    Load();
    Press("main/OnContinueButtonClicked");
    ASSERT_EQ(Current(), "game");
    EXPECT_EQ(Text("game/categoryText"), "FRUIT");
    EXPECT_EQ(Text("game/levelText"), "LEVEL 1");
    EXPECT_EQ(Text("hintBtnText"), "HINT (3)");

    auto paths = Solution();
    ASSERT_EQ(paths.size(), gm().ActiveBoardState()->words.size());
    const std::string first = gm().ActiveBoardState()->words[0];

    // While the finger is down, the selection shows above the board.
    engine::Vector2 a = TileCentre(paths[0][0]);
    h.Down(a.x, a.y);
    engine::Vector2 b = TileCentre(paths[0][1]);
    h.Move((a.x + b.x) / 2, (a.y + b.y) / 2);
    h.Move(b.x, b.y);
    EXPECT_EQ(Text("selectedWordText"), first.substr(0, 2));
    EXPECT_TRUE(Shown("lineEnd"));
    for (size_t i = 2; i < paths[0].size(); ++i) {
        engine::Vector2 c = TileCentre(paths[0][i]);
        h.Move(c.x, c.y);
    }
    engine::Vector2 last = TileCentre(paths[0].back());
    h.Up(last.x, last.y);
    EXPECT_EQ(Text("selectedWordText"), "");
    EXPECT_FALSE(Shown("lineEnd"));
    EXPECT_TRUE(gm().AnimatingWord);
    // The back button rests while the word flies.
    ASSERT_TRUE(Tap("game/OnBackClicked"));
    EXPECT_EQ(Current(), "game");
    h.StepSeconds(0.5);
    EXPECT_FALSE(gm().AnimatingWord);
    EXPECT_TRUE(gm().ActiveBoardState()->foundWords[0]);

    for (size_t w = 1; w < paths.size(); ++w) {
        Trace(paths[w]);
        h.StepSeconds(0.5);
    }
    // Completion waits for the last word's first letter to land, then the overlay slides in.
    h.StepSeconds(0.4);
    // The overlay is in; the next level is already behind it.
    EXPECT_TRUE(gm().IsLevelCompleted("Fruit", 0));
    EXPECT_EQ(Text("categoryNameText"), "Fruit");
    EXPECT_EQ(Text("categoryLevelText"), "Level 1");
    EXPECT_FALSE(Shown("plusOneHintText")) << "level 1 of 20 earns no hint";
    EXPECT_EQ(gm().ActiveLevelIndex, 1);
    // The overlay takes every press while it is up: the next board does not react.
    Trace(Solution()[0]);
    EXPECT_FALSE(gm().ActiveBoardState()->foundWords[0]);
    EXPECT_EQ(Text("selectedWordText"), "");
    h.StepSeconds(1.5);
    EXPECT_EQ(Current(), "game");
    EXPECT_EQ(Text("game/levelText"), "LEVEL 2");

    // Back out to the main screen: it offers to continue level 2.
    Press("game/OnBackClicked");
    EXPECT_EQ(Current(), "category_levels");
    Press("category_levels/OnBackClicked");
    Press("categories/OnBackClicked");
    EXPECT_EQ(Current(), "main");
    EXPECT_EQ(Text("continueBtnTopText"), "CONTINUE");
    EXPECT_EQ(Text("continueBtnBottomText"), "FRUIT LEVEL 2");
    EXPECT_EQ(Text("percentText"), "1%");

    // Everything is still there when the scene is built again from the saved file.
    ASSERT_TRUE(h.Load(kWordScrambleScene));
    h.Step(2);
    EXPECT_EQ(Text("continueBtnTopText"), "CONTINUE");
    EXPECT_EQ(Text("continueBtnBottomText"), "FRUIT LEVEL 2");
    EXPECT_EQ(Text("percentText"), "1%");
    EXPECT_TRUE(gm().IsLevelCompleted("Fruit", 0));
    EXPECT_EQ(gm().CurrentHints, 3);
}

TEST_F(WordScrambleFixture, CompletingACategoryEarnsOneHintOnce) {
    Load();
    // Nineteen levels of Fruit done already: the twentieth completes the category.
    for (int i = 0; i < 19; ++i) gm().CompletedLevels.push_back(FormatBoardId("Fruit", i));
    gm().Save();
    ASSERT_TRUE(h.Load(kWordScrambleScene));
    h.Step(2);
    Press("main/OnCategoryButtonClicked");
    EXPECT_EQ(Text("categoriesListContainer/CategoryFruit/infoText"),
              "SIZE: 3x3 - 6x6 - LEVELS: 19/20");
    Press("categoriesListContainer/CategoryFruit");
    ASSERT_EQ(Current(), "category_levels");
    EXPECT_FALSE(Shown("levelListContainer/Level19/lockedImage"));
    EXPECT_TRUE(Shown("levelListContainer/Level19/completedImage"));
    // Level 20 is below the fold: scroll the list up to it as a finger would.
    for (int i = 0; i < 3; ++i) h.Drag(540, 1700, 540, 500, 0.3);
    h.StepSeconds(0.5);
    Press("levelListContainer/Level20");
    ASSERT_EQ(Current(), "game");
    SolveBoard();
    EXPECT_TRUE(Shown("plusOneHintText"));
    EXPECT_EQ(gm().CurrentHints, 4);
    h.StepSeconds(1.5);
    // After a category's last level: the category list, with the category marked done.
    EXPECT_EQ(Current(), "categories");
    EXPECT_TRUE(Shown("categoriesListContainer/CategoryFruit/completedImage"));
    EXPECT_EQ(gm().ActiveCategory, "");

    // Replaying a level of a completed category earns nothing.
    Press("categoriesListContainer/CategoryFruit");
    Press("levelListContainer/Level3");
    SolveBoard();
    EXPECT_FALSE(Shown("plusOneHintText"));
    EXPECT_EQ(gm().CurrentHints, 4);
}

TEST_F(WordScrambleFixture, HintsRotateAndSurviveARestart) {
    Load();
    Press("main/OnContinueButtonClicked");
    BoardState& s = *gm().ActiveBoardState();
    size_t words = s.words.size();
    Press("DisplayNextHint");
    Press("DisplayNextHint");
    EXPECT_EQ(gm().CurrentHints, 1);
    EXPECT_EQ(Text("hintBtnText"), "HINT (1)");
    ASSERT_EQ(s.hintLettersShown.size(), 2u);
    EXPECT_EQ(s.hintLettersShown[0], (std::pair{0, 0}));
    EXPECT_EQ(s.hintLettersShown[1], (std::pair{words > 1 ? 1 : 0, words > 1 ? 0 : 1}));
    int shown = 0;
    for (LetterTile* t : engine::FindObjectsOfType<LetterTile>(false))
        if (t->gameObject()->name == "GridLetter" && t->gameObject()->activeInHierarchy()) ++shown;
    EXPECT_EQ(shown, 2) << "two hinted letters in the word grid";

    // Find the first word, restart: a question first (R asks too, Backspace
    // keeps playing), then the board is whole again and the hints stay.
    Trace(Solution()[0]);
    h.StepSeconds(0.5);
    h.Key(engine::KeyCode::R);
    ASSERT_TRUE(Shown("confirmPanel"));
    EXPECT_EQ(Text("confirmPanel/Card/Note"), "The word you found will be lost.");
    Press("DisplayNextHint");  // the board beneath takes no press
    EXPECT_EQ(gm().CurrentHints, 1);
    h.Key(engine::KeyCode::Backspace);
    EXPECT_FALSE(Shown("confirmPanel"));
    EXPECT_TRUE(gm().ActiveBoardState()->foundWords[0]);
    Press("RestartBoard");
    ASSERT_TRUE(Shown("confirmPanel"));
    h.Key(engine::KeyCode::Return);
    h.Step();
    EXPECT_FALSE(Shown("confirmPanel"));
    BoardState& after = *gm().ActiveBoardState();
    EXPECT_FALSE(after.foundWords[0]);
    EXPECT_EQ(after.hintLettersShown.size(), 2u);
    EXPECT_EQ(gm().CurrentHints, 1);
    for (size_t i = 0; i < after.tileStates.size(); ++i)
        if (after.tileStates[i] == TileState::UsedButNotFound) {
            EXPECT_TRUE(Shown("LetterTile" + std::to_string(i))) << i;
        }
    // The last hint, then none left: the button does nothing.
    h.Key(engine::KeyCode::H);
    h.Step();
    EXPECT_EQ(gm().CurrentHints, 0);
    Press("DisplayNextHint");
    EXPECT_EQ(after.hintLettersShown.size(), 3u);
}

TEST_F(WordScrambleFixture, BadTracesFindNothing) {
    Load();
    Press("main/OnContinueButtonClicked");
    auto paths = Solution();
    std::vector<int> word = paths[0];
    std::vector<int> backwards(word.rbegin(), word.rend());
    const BoardState before = *gm().ActiveBoardState();

    Trace(backwards);  // unless the word is a palindrome, nothing
    h.Step();
    std::string spelled;
    for (int c : backwards) spelled += before.tileLetters[c];
    bool palindrome = spelled == before.words[0];
    if (!palindrome) {
        EXPECT_EQ(*gm().ActiveBoardState(), before);
    }

    // A drag that leaves the board and lifts outside it.
    engine::Vector2 p = TileCentre(word[0]);
    h.Down(p.x, p.y);
    h.Move(p.x, 300);
    h.Move(10, 10);
    h.Up(10, 10);
    h.Step();
    EXPECT_EQ(Text("selectedWordText"), "");
    // A tap on one tile selects it and lets go.
    h.Tap(p.x, p.y);
    h.Step();
    EXPECT_EQ(Text("selectedWordText"), "");
    EXPECT_FALSE(Shown("lineEnd"));
    if (!palindrome) {
        EXPECT_EQ(*gm().ActiveBoardState(), before);
    }

    // A found word cannot be found again, even traced over its flown tiles.
    Trace(word);
    h.StepSeconds(0.5);
    const BoardState found = *gm().ActiveBoardState();
    Trace(word);
    h.StepSeconds(0.5);
    EXPECT_EQ(*gm().ActiveBoardState(), found);
}

// Escape leaves the game from its inner screens too: no screen keeps it as a step back.
TEST_F(WordScrambleFixture, EscapeReturnsToTheStartMenuFromTheInnerScreens) {
    for (const char* path : {"main/OnCategoryButtonClicked", "main/OnContinueButtonClicked"}) {
        Load();
        Press(path);
        h.Key(engine::KeyCode::Escape);
        h.Step(2);
        EXPECT_EQ(h.SceneName(), "CS_StartMenu") << path;
    }
}

}  // namespace Hexloom::WordGame::test

namespace Hexloom::WordGame::test {

TEST_F(WordScrambleFixture, EveryBoardsWordsFitTheWordGrid) {
    Load();
    Press("main/OnContinueButtonClicked");
    // The first level, and the levels with the most and the longest words, of every category.
    for (const CategoryInfo& c : gm().categoryInfos) {
        for (int level : {0, 12, 16, 19}) {
            gm().StartLevel(c.name, level);
            h.Step(2);
            ASSERT_TRUE(gm().ActiveBoardState());
            engine::Rect area = gm().wordGrid->gameObject()->transform()->WorldRect();
            for (auto& [word, tiles] : gm().wordGrid->allGridTiles) {
                for (GridTile& t : tiles) {
                    engine::Rect r = t.gridTileObject->transform()->WorldRect();
                    EXPECT_TRUE(r.x >= area.x - 0.5f && r.y >= area.y - 0.5f &&
                                r.x + r.width <= area.x + area.width + 0.5f &&
                                r.y + r.height <= area.y + area.height + 0.5f)
                        << c.name << " " << level << " " << word;
                }
            }
            EXPECT_GE(gm().wordGrid->currentTileSize, gm().wordGrid->minTileSize);
        }
    }
}

}  // namespace Hexloom::WordGame::test
