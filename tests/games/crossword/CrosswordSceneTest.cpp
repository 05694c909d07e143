#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/services/Resources.h"
#include "games/crossword/rules/CrosswordFile.h"
#include "games/crossword/rules/CrosswordUtilities.h"
#include "games/crossword/scene/CrosswordPalette.h"
#include "games/crossword/scene/PuzzleCache.h"
#include "tests/games/crossword/CrosswordFixture.h"

namespace crossword::test {
namespace {

using engine::KeyCode;

TEST_F(CrosswordFixture, AMiniSolvedOnTheScreenKeysIsTimedCountedUnlocksAndSurvivesARebuild) {
    Load();
    EXPECT_FALSE(Shown("OnContinueButtonClicked"));
    EXPECT_EQ(Text("percentText"), "0%");
    OpenLevel(0, 1);
    EXPECT_TRUE(Shown("OnContinueButtonClicked"));  // on the main screen, behind
    // Leaves the last cell empty and the keyboard open on the last word, so the single key tapped
    // below is the one that completes the puzzle.
    SolveWithOnScreenKeys(1);
    EXPECT_FALSE(Shown("completedPopup"));
    // The last letter: the popup, with the time the player took.
    const std::string last(1, static_cast<char>(AcrossWords().back().second.back() - 'a' + 'A'));
    Tap("Key" + last);
    ASSERT_TRUE(Shown("completedPopup"));
    // Progress keys count levels from 0, so the button Level1 belongs to "mini_0".
    const float best = ctl().progress().BestTime("mini_0");
    EXPECT_GT(best, 1.f);
    EXPECT_EQ(Text("completedTimeText"), FormateCompleteTime(best));
    EXPECT_EQ(Text(Section(0) + "/completedText"), "1 / 15");
    // 1 of 60 is 1.67 percent; the fraction is dropped, not rounded.
    EXPECT_EQ(Text("percentText"), "1%");  // 1 of 60
    // A solved puzzle leaves the saved ones, so the rebuilt scene below has nothing to continue.
    EXPECT_FALSE(ctl().progress().savedCrosswords.count("mini_0"));
    // The keys behind the popup do nothing.
    EXPECT_FALSE(ctl().session().selectedCellPos());
    EXPECT_FALSE(Shown("keyboard"));

    // Back on the sections screen: level 1 shows its time and level 7 is open.
    Tap("CrosswordCanvas/completedPopup/Card/OnGameScreenBackButtonClicked");
    h.Step(30);
    EXPECT_TRUE(Shown(Page(0) + "Level1/completeTimeContainer"));
    EXPECT_EQ(Text(Page(0) + "Level1/completeTimeContainer/completeTimeText"),
              FormateCompleteTime(best));
    Tap(Section(0) + "/OnArrowClickedRight");
    h.Step(40);
    // Asserted first because Shown is also false for an object that does not exist, which would
    // let the next check pass without a button.
    ASSERT_TRUE(h.Find(Page(0) + "Level7"));
    // One solved level opens one more: 7 is open now and 8 is still locked.
    EXPECT_FALSE(Shown(Page(0) + "Level7/lockedIndicator"));
    EXPECT_TRUE(Shown(Page(0) + "Level8/lockedIndicator"));

    // A new scene reads it all back from the save.
    Load();
    EXPECT_EQ(Text(Section(0) + "/completedText"), "1 / 15");
    EXPECT_EQ(Text(Page(0) + "Level1/completeTimeContainer/completeTimeText"),
              FormateCompleteTime(best));
    EXPECT_EQ(Text("percentText"), "1%");
    EXPECT_FALSE(Shown("OnContinueButtonClicked"));
}

TEST_F(CrosswordFixture, HardwareKeysSolveALargerPuzzleAndALockedLevelStaysShut) {
    Load();
    Tap("SectionsButton");
    h.Step(30);
    // Level 7 of a fresh section is locked: its button does nothing.
    Tap(Section(1) + "/OnArrowClickedRight");
    h.Step(40);
    EXPECT_TRUE(Shown(Page(1) + "Level7/lockedIndicator"));
    // Uses the harness directly, because the fixture's Tap would fail the test if the locked
    // button did not take the tap.
    h.TapObject(Page(1) + "Level7");
    h.Step(30);
    EXPECT_EQ(ctl().activeCrossword(), nullptr);
    Tap(Section(1) + "/OnArrowClickedLeft");
    h.Step(40);
    Tap(Page(1) + "Level2");
    h.Step(30);
    ASSERT_NE(ctl().activeCrossword(), nullptr);
    EXPECT_EQ(ctl().activeCrossword()->size, 7);
    // Keys that are not letters change nothing.
    SelectAcross(AcrossWords().front().first);
    // The comma puts both calls in the loop body, so each key gets a frame of its own.
    for (KeyCode k : {KeyCode::Alpha1, KeyCode::Space, KeyCode::Tab}) h.Key(k), h.Step(1);
    EXPECT_EQ(ctl().activeCrossword()->at(AcrossWords().front().first).setCharacter, 0);
    // A tap on a block selects nothing.
    ctl().DeselectSelectedCell();
    // The selection had to be cleared before this loop, or the cell selected for the key check
    // would still be selected.
    for (const auto& row : ctl().activeCrossword()->cells)
        for (const CrosswordCell& cell : row)
            if (cell.isBlock) {
                h.TapObject(CellName(cell.thisPos));
                h.Step(1);
                EXPECT_FALSE(ctl().session().selectedCellPos());
            }
    SolveWithHardwareKeys();
    ASSERT_TRUE(Shown("completedPopup"));
    EXPECT_EQ(Text(Section(1) + "/completedText"), "1 / 15");
    Load();
    EXPECT_EQ(Text(Section(1) + "/completedText"), "1 / 15");
}

TEST_F(CrosswordFixture, CtrlZTakesBackLettersAndTypesNoZ) {
    Load();
    OpenLevel(0, 2);
    const Pos start = AcrossWords().front().first;
    SelectAcross(start);
    h.Key(KeyCode::A);
    h.Key(KeyCode::B);
    const Pos second{start.rowIndex, start.colIndex + 1};
    ASSERT_EQ(ctl().activeCrossword()->at(second).setCharacter, u'b');
    h.Chord(KeyCode::Z, engine::kModCtrl);
    EXPECT_EQ(ctl().activeCrossword()->at(second).setCharacter, 0);
    EXPECT_EQ(ctl().activeCrossword()->at(start).setCharacter, u'a');
    EXPECT_EQ(*ctl().session().selectedCellPos(), second) << "back where the B was typed";
    h.Chord(KeyCode::Z, engine::kModCtrl);
    EXPECT_EQ(ctl().activeCrossword()->at(start).setCharacter, 0);
    h.Chord(KeyCode::Y, engine::kModCtrl);
    EXPECT_EQ(ctl().activeCrossword()->at(start).setCharacter, u'a');
    // U and R are letters in a crossword.
    h.Key(KeyCode::U);
    EXPECT_EQ(ctl().activeCrossword()->at(second).setCharacter, u'u');
}

TEST_F(CrosswordFixture, LettersLeftBehindComeBackFromContinueTheLevelButtonAndNext) {
    Load();
    OpenLevel(0, 2);
    // A copy of the position and the word, so it stays valid after the scene and its puzzle are
    // rebuilt below.
    const auto second = AcrossWords().front();
    SelectAcross(second.first);
    // Words are in lower case and the keys are named in upper case: 'c' - 'a' + 'A' is 'C', which
    // taps KeyC.
    Tap(std::string("Key") + static_cast<char>(second.second[0] - 'a' + 'A'));
    Tap("OnGameScreenBackButtonClicked");
    h.Step(30);

    // Continue (after a rebuild) opens it with the letter.
    Load();
    ASSERT_TRUE(Shown("OnContinueButtonClicked"));
    Tap("OnContinueButtonClicked");
    h.Step(30);
    ASSERT_NE(ctl().activeCrossword(), nullptr);
    EXPECT_EQ(ctl().activeCrossword()->levelIndex, 1);
    EXPECT_EQ(CellText(second.first), std::string(1, second.second[0] - 'a' + 'A'));
    // Back leads to the sections screen even for a level opened with Continue, so Level1 can be
    // tapped without going through SectionsButton.
    Tap("OnGameScreenBackButtonClicked");
    h.Step(30);

    // Solve level 1 and press Next: level 2 comes back as it was left.
    Tap(Page(0) + "Level1");
    h.Step(30);
    SolveWithOnScreenKeys();
    ASSERT_TRUE(Shown("completedPopup"));
    Tap("OnCompletedNextButtonClicked");
    h.Step(30);
    ASSERT_NE(ctl().activeCrossword(), nullptr);
    EXPECT_EQ(ctl().activeCrossword()->levelIndex, 1);
    EXPECT_FALSE(Shown("completedPopup"));
    EXPECT_EQ(CellText(second.first), std::string(1, second.second[0] - 'a' + 'A'));
    // Compares pointers: Next opens the very object held among the saved crosswords, not a copy,
    // so further letters go straight into what is saved.
    EXPECT_EQ(ctl().activeCrossword(), ctl().progress().savedCrosswords.at("mini_1").get());
}

TEST_F(CrosswordFixture, ADamagedSaveIsMovedAsideAndTheGameStartsFresh) {
    // The text ends inside its first entry and cannot be parsed. The stream is a temporary that
    // closes at the end of its statement, so everything is on disk before Load reads it.
    std::filesystem::path save = h.dataDir() / "save_data.json";
    { std::ofstream(save) << "{\"savedCrosswords\":[{\"key\":"; }
    Load();
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "save_data.json.damaged-1"));
    EXPECT_TRUE(h.log().Contains("the save file is damaged"));
    EXPECT_EQ(Text(Section(0) + "/completedText"), "0 / 15");
    // Leaving writes a new save; the damaged one is still there.
    h.Load("CS_StartMenu");
    EXPECT_TRUE(std::filesystem::exists(save));
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "save_data.json.damaged-1"));
}

// A save made on an older first mini: one that names the old puzzle by its
// fingerprint, and one from before fingerprints that the list of earlier
// puzzles places on the old one.
TEST_F(CrosswordFixture, LettersSavedOnAnOlderPuzzleAreSetAsideAndTheNewOneStartsFresh) {
    for (bool named : {true, false}) {
        SCOPED_TRACE(named ? "fingerprint in the save" : "save from before fingerprints");
        const std::filesystem::path save = h.dataDir() / "save_data.json";
        const std::filesystem::path content = h.dataDir() / "content";
        std::filesystem::remove_all(content);
        std::filesystem::create_directories(content);
        std::filesystem::copy(std::filesystem::path(TOVANI_SOURCE_DIR) / "content" / "Crossword",
                              content / "Crossword", std::filesystem::copy_options::recursive);
        std::ofstream(content / "Crossword" / "earlier_puzzles.tsv") << "mini_0\t00000000deadbeef\n";
        engine::Resources::SetContentDir(content);
        // Every white cell filled, so the letters fit the grid's pattern.
        std::ifstream puzzleIn(content / "Crossword" / "mini" / "mini_01.txt");
        const std::string puzzleText((std::istreambuf_iterator<char>(puzzleIn)),
                                     std::istreambuf_iterator<char>());
        const ParseResult puzzle = ParseCrosswordText(puzzleText, "mini", 0);
        ASSERT_TRUE(puzzle.crossword);
        std::string letters;
        for (const auto& row : puzzle.crossword->cells)
            for (const CrosswordCell& cell : row)
                if (!cell.isBlock)
                    letters += std::to_string(cell.thisPos.rowIndex) + "," +
                               std::to_string(cell.thisPos.colIndex) + ",q,";
        letters.pop_back();
        {
            std::ofstream(save) << "{\"savedCrosswords\":[{\"key\":\"mini_0\",\"timer\":95.0,"
                                   "\"sectionUniqueId\":\"mini\",\"levelIndex\":0,\"setCharacters\":\""
                                << letters << "\""
                                << (named ? ",\"puzzle\":\"00000000deadbeef\"" : "")
                                << "}],\"savedActiveCrosswordKey\":\"mini_0\"}";
        }
        h.log().Clear();
        Load();
        EXPECT_TRUE(h.log().Contains("mini_0 was saved on a puzzle that has changed since"));
        EXPECT_FALSE(Shown("OnContinueButtonClicked"));
        OpenLevel(0, 1);
        for (const auto& row : ctl().activeCrossword()->cells)
            for (const CrosswordCell& cell : row) EXPECT_EQ(cell.setCharacter, 0);
        EXPECT_LT(ctl().activeCrossword()->timer, 5);  // the clock starts again, not from 95 s
        // Leaving saves: the new puzzle under its own fingerprint, the old
        // letters still in the file.
        h.Load("CS_StartMenu");
        std::ifstream in(save);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("\"setAsideCrosswords\":[{"), std::string::npos) << text;
        EXPECT_NE(text.find(letters), std::string::npos);
        EXPECT_NE(text.find("\"puzzle\":\""), std::string::npos);
        engine::Resources::SetContentDir({});
    }
}

TEST_F(CrosswordFixture, AMalformedPuzzleFileIsLoggedAndItsLevelStaysLocked) {
    // A copy of the shipped content with the third mini cut short.
    const std::filesystem::path dir = h.dataDir() / "content";
    // The file is cut short in a copy under the test's data folder, so the shipped content stays
    // whole for the other tests.
    std::filesystem::create_directories(dir);
    std::filesystem::copy(std::filesystem::path(TOVANI_SOURCE_DIR) / "content" / "Crossword",
                          dir / "Crossword", std::filesystem::copy_options::recursive);
    std::filesystem::resize_file(dir / "Crossword" / "mini" / "mini_03.txt", 200);
    // Set before Load, because the scene reads its puzzles from this folder while it is built.
    engine::Resources::SetContentDir(dir);
    Load();
    Tap("SectionsButton");
    h.Step(30);
    // Level 3 is normally open in a fresh section, so the lock here comes from the broken file;
    // level 2 shows that its neighbours are unaffected.
    EXPECT_TRUE(Shown(Page(0) + "Level3/lockedIndicator"));
    EXPECT_FALSE(Shown(Page(0) + "Level2/lockedIndicator"));
    EXPECT_TRUE(h.log().Contains("mini_03.txt is malformed"));
    h.TapObject(Page(0) + "Level3");
    h.Step(30);
    EXPECT_EQ(ctl().activeCrossword(), nullptr);
    // The folder is a static setting and would otherwise carry over to later tests in the same
    // process.
    engine::Resources::SetContentDir({});
}

TEST_F(CrosswordFixture, APageSlideTakesNoSecondArrowUntilItEnds) {
    Load();
    Tap("SectionsButton");
    h.Step(30);
    // Tap steps one frame only, so the second tap arrives while the page is still moving.
    Tap(Section(1) + "/OnArrowClickedRight");
    Tap(Section(1) + "/OnArrowClickedRight");  // during the slide: ignored
    EXPECT_TRUE(ctl().IsSliding());
    h.Step(40);
    EXPECT_FALSE(ctl().IsSliding());
    // An offset of 1 shows that the second tap was dropped and not queued; otherwise the panel
    // would be at 2 by now.
    EXPECT_EQ(ctl().SectionPanels()[1]->IndexOffset, 1);
    Tap(Section(1) + "/OnArrowClickedRight");
    h.Step(40);
    EXPECT_EQ(ctl().SectionPanels()[1]->IndexOffset, 2);
    EXPECT_TRUE(h.Find(Page(1) + "Level13"));
    EXPECT_FALSE(h.Find(Page(1) + "Level16"));
    Tap(Section(1) + "/OnArrowClickedRight");  // the last page: nothing
    // Checked right after the tap, when a slide would already have started.
    EXPECT_FALSE(ctl().IsSliding());
    EXPECT_EQ(ctl().SectionPanels()[1]->IndexOffset, 2);
}

TEST_F(CrosswordFixture, TheDeveloperCommandsOpenEveryLevelAndCompleteThePuzzle) {
    Load();
    OpenLevel(0, 3);
    // Checked before any key is tapped, so that the line found below must come from KeyQ. The
    // letter need not be the right one for the cell.
    EXPECT_FALSE(h.log().Contains("[Keyboard] Key pressed"));
    SelectAcross(AcrossWords().front().first);
    Tap("KeyQ");
    EXPECT_TRUE(h.log().Contains("[Keyboard] Key pressed: Character, Q"));
    // Takes the same way out as a solved grid: the popup appears and the level is counted.
    ctl().OnDebugCompleteActivePuzzle();
    h.Step(1);
    EXPECT_TRUE(Shown("completedPopup"));
    EXPECT_EQ(ctl().progress().GetNumCompletedLevels("mini"), 1);
    ctl().OnDebugUnlockAllLevels();
    EXPECT_EQ(Text(Section(2) + "/completedText"), "15 / 15");
    EXPECT_EQ(Text("percentText"), "100%");  // every count set to its number of files
}

TEST_F(CrosswordFixture, TheClueBarSlidesInWithASelectionAndTheClueRowLightsUp) {
    Load();
    OpenLevel(0, 1);
    engine::GameObject* bar = h.Find("selectedClueContainer");
    ASSERT_NE(bar, nullptr);
    // The hidden bar rests exactly its own height below its place, at -height, and slides up to 0.
    const float height = bar->transform()->rect().height;
    EXPECT_FLOAT_EQ(bar->transform()->anchoredPosition.y, -height);
    const auto first = AcrossWords().front();
    SelectAcross(first.first);
    h.Step(3);
    // After a few frames the bar must be strictly between both ends, which shows that it slides
    // and does not jump. The 0.6 seconds that follow outlast the slide.
    const float midway = bar->transform()->anchoredPosition.y;
    EXPECT_GT(midway, -height);
    EXPECT_LT(midway, 0.f);
    h.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(bar->transform()->anchoredPosition.y, 0.f);
    const Crossword& c = *ctl().activeCrossword();
    // The number in the word's first cell links the grid to its clue and to the clue row, which is
    // named "Across" plus that number.
    const int number = c.at(first.first).number;
    std::string clue;
    for (const CrosswordClue& k : c.acrossClues)
        if (k.number == number) clue = k.clue;
    EXPECT_EQ(Text("selectedClueText"), clue);
    engine::GameObject* row = h.Find("Across" + std::to_string(number));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetComponent<engine::Image>()->color, palette::kRowSelected);
    // Closing the keyboard also drops the selection, so the bar, the row colour and the clue text
    // all go back.
    Tap("KeyClose");
    h.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(bar->transform()->anchoredPosition.y, -height);
    EXPECT_EQ(row->GetComponent<engine::Image>()->color, palette::kRowNormal);
    EXPECT_EQ(Text("selectedClueText"), "");
}

// From the main screen the contract suite checks it; here from the
// sections and game screens.
TEST_F(CrosswordFixture, EscapeLeavesForTheStartMenuFromEveryScreen) {
    for (int screen = 1; screen < 3; ++screen) {
        Load();
        Tap("SectionsButton");
        h.Step(30);
        if (screen == 2) {
            Tap(Page(0) + "Level1");
            h.Step(30);
        }
        h.Key(KeyCode::Escape);
        h.Step(2);
        EXPECT_EQ(h.SceneName(), "CS_StartMenu") << screen;
    }
}

}  // namespace
}  // namespace crossword::test

namespace crossword::test {
namespace {

// The puzzles read ahead serve the sections screen: a level button of a puzzle not played yet
// shows the kept thumbnail, whose pixels are the file's thumbnail. The grid's cell pool is
// filled in the frames after the one that opens the scene, up to its 225 cells.
TEST_F(CrosswordFixture, PuzzlesReadAheadServeTheButtonsAndTheCellPoolFillsAfterTheFirstFrame) {
    // The cache is static and may already hold work from an earlier test, so it is emptied before
    // checking that the first ReadAhead starts and the second does not.
    PuzzleCache::Clear();
    ASSERT_TRUE(PuzzleCache::ReadAhead());
    EXPECT_FALSE(PuzzleCache::ReadAhead());  // once per run
    // Reading ahead may still be running after the call returns; Find could miss the puzzle
    // without this wait.
    PuzzleCache::WaitForReadAhead();
    const PuzzleCache::Key first{engine::Resources::ContentDir(), "Crossword/mini/mini_01.txt",
                                 "mini", 0};
    std::shared_ptr<const Crossword> puzzle = PuzzleCache::Find(first);
    ASSERT_NE(puzzle, nullptr);
    std::shared_ptr<engine::Texture> kept = PuzzleCache::FindThumbnail(first, {});
    ASSERT_NE(kept, nullptr);
    CrosswordIconSettings other;
    other.preferredSize = 64;
    EXPECT_EQ(PuzzleCache::FindThumbnail(first, other), nullptr);  // drawn with other settings
    PuzzleCache::Key elsewhere = first;
    elsewhere.contentDir = h.dataDir();
    EXPECT_EQ(PuzzleCache::Find(elsewhere), nullptr);  // another content folder reads its own

    // Loads through the harness and not the fixture's Load, which steps three frames: the pool
    // must be seen empty before it starts to fill.
    ASSERT_TRUE(h.Load(kCrosswordScene));
    engine::GameObject* cells = h.Find("CrosswordController/pool_container/object_pool");
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->transform()->childCount(), 0);
    h.Step(20);
    EXPECT_EQ(cells->transform()->childCount(), 225);

    Tap("SectionsButton");
    h.Step(30);
    engine::GameObject* thumb = h.Find(Page(0) + "Level1/thumbnail");
    ASSERT_NE(thumb, nullptr);
    const engine::Image* image = thumb->GetComponent<engine::Image>();
    ASSERT_TRUE(image && image->sprite);
    // Compares pointers, so the button must show the kept texture itself and not an equal one
    // drawn again.
    EXPECT_EQ(image->sprite->texture, kept);
    // Draws the icon afresh from the puzzle with default settings, as a reference for the kept
    // pixels.
    const CrosswordIcon drawn = CreateCrosswordIcon(*puzzle, {});
    EXPECT_EQ(kept->width, drawn.side);
    EXPECT_EQ(kept->pixels, drawn.pixels);

    // A puzzle opened from the pool still lays out every cell.
    Tap(Page(0) + "Level1");
    h.Step(30);
    ASSERT_NE(ctl().activeCrossword(), nullptr);
    const size_t side = ctl().activeCrossword()->cells.size();
    // Blocks take a cell too, so the count is the full square of the side.
    EXPECT_EQ(h.Find("gridCellParent")->transform()->childCount(), static_cast<int>(side * side));
}

}  // namespace
}  // namespace crossword::test

namespace crossword::test {
namespace {

// The on-screen keyboard: the key that closes it sits on its own strip,
// clear of every letter's row and named in words, and backspace wears the
// backspace key cap and erases the letter before the cursor.
TEST_F(CrosswordFixture, TheKeyboardsCloseKeyStandsApartAndBackspaceLooksLikeOne) {
    Load();
    OpenLevel(0, 1);
    const auto words = AcrossWords();
    SelectAcross(words.front().first);
    ASSERT_TRUE(Shown("keyboard"));
    engine::GameObject* close = h.Find("KeyClose");
    ASSERT_NE(close, nullptr);
    const engine::Rect c = close->transform()->WorldRect();
    for (char ch = 'A'; ch <= 'Z'; ++ch) {
        const engine::Rect k = h.Find(std::string("Key") + ch)->transform()->WorldRect();
        const bool sameRow = c.yMin() < k.yMax() && k.yMin() < c.yMax();
        EXPECT_FALSE(sameRow) << "the close key shares a row with " << ch;
    }
    EXPECT_EQ(h.TextOf("KeyClose"), "DONE");
    engine::GameObject* back = h.Find("KeyBackspace");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->FindChild("Icon")->GetComponent<engine::Image>()->sprite->icon, "backspace");

    const std::string word = words.front().second;
    Tap(std::string("Key") + static_cast<char>(word[0] - 'a' + 'A'));
    EXPECT_EQ(CellText(words.front().first),
              std::string(1, static_cast<char>(word[0] - 'a' + 'A')));
    Tap("KeyBackspace");
    EXPECT_EQ(CellText(words.front().first), "");
    Tap("KeyClose");
    h.StepSeconds(0.6);
    EXPECT_FALSE(ctl().session().selectedCellPos());
}

}  // namespace
}  // namespace crossword::test
