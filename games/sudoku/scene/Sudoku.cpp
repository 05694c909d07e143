/*
 * Runs one sudoku puzzle from scene start to win or reveal. Start settles the counters and either
 * asks about a saved puzzle or goes straight to generate, whose routine builds the board while the
 * generator works in short slices. New and continued puzzles both end in ShowSession, which opens
 * play and leaves Update to fade the covers and bring in the palette. Entries go to session_
 * first, and the labels and the resume file follow from it. Checks and the reveal also judge by
 * session_ and paint over many frames; boardReady_ and the revealed state decide whether input is
 * accepted.
 */
#include "games/sudoku/scene/Sudoku.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "kit/HistoryKeys.h"
#include "kit/PrefsStore.h"
#include "kit/ResumeFile.h"
#include "kit/Sound.h"
#include "kit/SoundManagerMS.h"
#include "kit/Stored.h"

namespace sudoku {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::WaitForSeconds;

namespace {

// Generation work done per frame while the board builds or the "loading" text shows; the
// rest of the frame is left for drawing, so the window never stalls.
constexpr auto kGenerationSlice = std::chrono::microseconds(6000);
// The verdict of a check is taken this long after it starts.
constexpr float kVerdictDelay = 6.f;
// Seconds a cell keeps its check colour before the pass moves on.
constexpr float kRightFlash = 0.05f;
constexpr float kWrongFlash = 0.25f;
constexpr float kBuildPause = 0.2f;
constexpr float kHintDelay = 0.5f;
constexpr float kDimmedButton = 0.3f;
// Children of a cell object: the digit label, the cover, the drop outline.
constexpr int kCoverChild = 1;
// Children are fetched by position, so the cell template has to keep the order label 0, cover 1,
// outline 2.
constexpr int kOutlineChild = 2;
// Children of the palette: 0 appears last; 1..10 are the tiles.
constexpr int kLastTile = 10;

// The game's options and its win rate live beside its counters in the app's store.
tovani::base::Store& Store() {
    return tovani::kit::StatsStore();
}

// An unset reference is skipped, so a scene may leave a panel out.
void SetShown(const engine::Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

}  // namespace

// ---------------------------------------------------------------- scene start

void Sudoku::Start() {
    tovani::base::Store& prefs = Store();
    // TakesKeys asks this gate, so the panels registered here hold back the keyboard. SudokuScores
    // is not one of them.
    for (const auto* panel : {&NewGamePanel, &SolutionGamePanel, &newGameWinPanel, &helpPanel})
        gate_.Cover(*panel);
    gate_.Cover(confirmPanel);

    // The key holds the opposite of the toggle: Toggle_CheckCorrectLabelsON stores 1 for off. The
    // silent setter keeps that handler from clicking and writing the key again during start-up.
    if (prefs.GetInt(keys::kCheckLabelOn, 0) == 1 && IsCheckCorrectLabelsONToggle) {
        IsCheckCorrectLabelsONToggle->SetIsOnWithoutNotify(!IsCheckCorrectLabelsONToggle->isOn());
    }
    if (IsCheckCorrectLabelsONToggle) IsCorrectLabelon = IsCheckCorrectLabelsONToggle->isOn();

    // Every scene start is an attempt, also one the player leaves without playing; a puzzle
    // continued from its resume file was counted when it began. The counters are clamped as
    // they are read: attempts never below 0, wins within 0..attempts.
    const bool resumable = LoadResume();
    tovani::kit::StoredCounter attempted(keys::kAttemptScore);
    const int attempts = resumable ? attempted.Read() : attempted.Add();
    const int wins = tovani::kit::StoredCounter(keys::kWinScore).ReadAtMost(attempts);
    StorePercent(attempts, wins);
    ShowCounters(attempts, wins);

    SetShown(numbers, false);
    SetShown(NewGamePanel, false);
    SetShown(SudokuScores, false);
    SetShown(SolutionGamePanel, false);
    SetShown(newGameWinPanel, false);
    GameisOver = true;
    // The dimming is also a lock: restart refuses while this alpha is below 1, until Update raises
    // it.
    SetNewButtonAlpha(kDimmedButton);

    // Sizes the 3 x 3 boxes. It has to come before generate, because Generation copies this
    // cellSize to each box it makes.
    if (board) SizeGrid(board.get());

    maxClues = ClampMaxClues(prefs.GetInt(keys::kMaxClues, 0));
    // Set silently, so loading the option does not run updateMaxClues and store it again.
    if (maxCluesSlider) maxCluesSlider->SetValueWithoutNotify(static_cast<float>(maxClues));
    if (maxCluesText) maxCluesText->text = std::to_string(maxClues);
    SetHandleColour(static_cast<float>(maxClues));

    // resumed_ now holds the saved puzzle, and generation waits for the player's answer. Without a
    // confirm panel the code falls through to generate, which continues the saved puzzle unasked.
    if (resumable) {
        // The answer comes at some later time, so the callbacks hold a Ref and test it before use.
        engine::Ref<Sudoku> self = this;
        if (tovani::kit::ConfirmPanel* ask = confirmPanel.get()) {
            ask->Ask(
                "Continue?", "Your last puzzle is still here.", "CONTINUE", "NEW GAME",
                [self] {
                    // resumed_ is still set here, which makes Generation restore the puzzle
                    // instead of making one.
                    if (self) self->generate();
                },
                [self] {
                    if (!self) return;
                    // Has to be emptied before generate, or Generation would bring the declined
                    // puzzle back.
                    self->resumed_.reset();
                    tovani::kit::ClearResume(tovani::kit::resume::kSudoku);
                    // A new puzzle is a new attempt.
                    const int tries = tovani::kit::StoredCounter(keys::kAttemptScore).Add();
                    const int won = tovani::kit::StoredCounter(keys::kWinScore).ReadAtMost(tries);
                    self->StorePercent(tries, won);
                    self->ShowCounters(tries, won);
                    self->generate();
                });
            return;
        }
    }
    generate();
}

void Sudoku::SizeGrid(GameObject* grid) const {
    auto* layout = grid->GetComponent<engine::GridLayoutGroup>();
    if (!layout) return;
    const float width = grid->transform()->rect().width;
    // Solves 3 x side + 2 x spacing + padding = width for three columns. With width 900, spacing 6
    // and padding 3 + 3 the side is 300 - 4 - 2 = 294, and 882 + 12 + 6 gives 900 again. Width
    // sets both sides, so the cells are square.
    const float side = width / 3 - 2 * layout->spacing.x / 3 -
                       static_cast<float>(layout->padding.left + layout->padding.right) / 3;
    layout->cellSize = {side, side};
}

// ---------------------------------------------------------------- generation

void Sudoku::generate() {
    // A generation still under way is stopped first, so two routines do not fill cells and the
    // board together. Clearing boardReady_ makes Playing false, which refuses entries, keys and
    // checks until ShowSession sets it again.
    if (generation_) StopCoroutine(generation_);
    boardReady_ = false;
    generation_ = StartCoroutine(Generation());
}

// Also true before generate has run, for example while the continue question is open.
bool Sudoku::Generating() const {
    return !boardReady_;
}

// Does nothing for a continued puzzle, which has no generator, or once the generator has finished,
// so callers need not check either case.
void Sudoku::GenerationSlice() {
    if (generator_ && !generator_->Finished()) generator_->RunFor(kGenerationSlice);
}

// Builds the 81 cell objects with a short wait after each, then either restores resumed_ or
// finishes the clue selection. Each co_await hands the frame back for drawing, so other methods
// can run while the board is half built; they have to cope with cells that have no label yet.
engine::Routine Sudoku::Generation() {
    // The generator draws from a source of its own, seeded once from the engine's, so the
    // puzzle depends on that seed only and not on how its rounds fall into frames.
    const auto seed = (static_cast<std::uint64_t>(engine::Random::Range(0, INT_MAX)) << 31) ^
                      static_cast<std::uint64_t>(engine::Random::Range(0, INT_MAX));
    // A continued puzzle is not made again.
    if (!resumed_)
        generator_ = std::make_unique<SudokuGenerator>(SeededSource(seed), clueGeneratorType,
                                                       maxClues, simpleClueGeneratorMinClues);
    // The full grid is made by the first generation slice, on the frame after the one that
    // opens the scene: that frame only builds the screen. The cells learn their digits when
    // the puzzle is shown.
    cells.assign(kCells, sudoku::cell{});
    for (int i = 0; i < kCells; ++i) {
        // Stands in until ShowSession writes the real flag.
        cells[i].clue = true;
        cells[i].gridIndex = BoxOf(i);
    }

    // The board builds cell by cell under opaque covers; clue selection runs in the gaps.
    const engine::Vector2 boxSize = board && board->GetComponent<engine::GridLayoutGroup>()
                                        ? board->GetComponent<engine::GridLayoutGroup>()->cellSize
                                        : engine::Vector2{300, 300};
    for (int b = 0; b < 9; ++b) {
        GameObject* box = engine::Instantiate(cellGrid.get(), board.get());
        if (!box) break;
        box->name = "box" + std::to_string(b);
        box->transform()->sizeDelta = boxSize;
        box->SetActive(true);
        SizeGrid(box);
        // The box's own colour draws the thin lines between its cells: it shows once the
        // nine cells are in, so a box being built is not a grey square.
        auto* lines = box->GetComponent<Image>();
        if (lines) lines->SetEnabled(false);
        for (int p = 0; p < 9; ++p) {
            // Cells are numbered box by box, not row by row: square 3 of box 1 is 9 x 1 + 3 = 12.
            // Code that thinks in rows and columns converts with RowOf, ColumnOf and CellAt.
            const int i = 9 * b + p;
            GameObject* obj = engine::Instantiate(cell.get(), box);
            obj->name = std::to_string(i);
            obj->SetActive(true);
            if (GameObject* first = obj->GetChild(0))
                cells[i].label = first->GetComponent<engine::Text>();
            // Cell 0 gets no slice, which keeps the opening frame for the screen. The other 80
            // cells give the generator up to about 80 x 6 ms = 480 ms during the build.
            if (i > 0) GenerationSlice();
            co_await WaitForSeconds{effectTime / kCells};
        }
        if (lines) lines->SetEnabled(true);
    }
    co_await WaitForSeconds{kBuildPause};

    // The saved puzzle is moved out and resumed_ emptied, so a later generate makes a new one.
    // ShowSession blanks the cells that are not clues and fills notClues, so the player's digits
    // have to be written after it.
    if (resumed_) {
        session_ = std::move(*resumed_);
        resumed_.reset();
        solutionCount = 1;
        ShowSession();
        for (int i : notClues) ShowEntry(i);
        co_return;
    }
    // What is left of clue selection, a slice per frame while "loading" shows.
    for (;;) {
        // Working before testing means a generator that finished during the build shows its puzzle
        // without waiting another frame.
        GenerationSlice();
        if (generator_->Finished()) break;
        co_await engine::NextFrame{};
    }
    ShowPuzzle();
}

void Sudoku::ShowPuzzle() {
    const Digits& solution = generator_->solution();
    const ClueMask& clues = generator_->clueMask();
    clueAttempts = generator_->clueAttempts();
    solutionCount = generator_->checkSolutions();
    // A count other than 1 is only logged; the puzzle is still shown.
    if (solutionCount != 1) {
        engine::Log::Error("Sudoku: the generated puzzle has " + std::to_string(solutionCount) +
                           " solutions");
    }
    if (!generator_->ReachedTarget()) {
        engine::Log::Info("Sudoku: settled for " + std::to_string(generator_->clues()) +
                          " clues after " + std::to_string(generator_->Rounds()) +
                          " rounds (max clues " + std::to_string(maxClues) + ")");
    }

    // Replaces the whole session, so the state of an earlier puzzle does not carry over.
    session_ = PuzzleSession(solution, clues);
    ShowSession();
}

// Copies the session's puzzle to the cells and labels, for new and continued puzzles alike. It
// draws clues and blanks but no entries; those are ShowEntry's part.
void Sudoku::ShowSession() {
    const Digits& solution = session_.SolutionDigits();
    const ClueMask& clues = session_.Clues();
    notClues = session_.notClues();
    for (int i = 0; i < kCells; ++i) {
        cells[i].solution = solution[i];
        cells[i].clue = clues[i];
        engine::Text* label = cells[i].label.get();
        Image* background = Background(i);
        if (!label || !background) continue;
        if (clues[i]) {
            label->text = std::to_string(solution[i]);
            label->color = clueLabelColor;
            label->bold = true;
            background->color = clueColor;
            background->sprite = nullptr;
        } else {
            label->text.clear();
            label->color = labelColor;
            label->bold = false;
            background->color = emptyColor;
            background->sprite = cellBackground;
        }
    }
    // Set after the labels are written, so play opens on a complete board. fade hands over to
    // Update, which lifts the covers and the lock on the new-game button.
    boardReady_ = true;
    fade = true;
}

// ---------------------------------------------------------------- cover fade and palette

void Sudoku::Update() {
    // Runs before the fade test because keys are read in every frame, also while the covers are
    // still fading.
    ReadKeys();
    if (!fade) return;
    SetNewButtonAlpha(1);
    if (loadingText) loadingText->color.a = 0;
    // fade stays true for many frames; this flag lets the palette routine start once.
    if (!paletteShown_) {
        paletteShown_ = true;
        StartCoroutine(PaletteEntrance());
    }
    // All covers lose the same step, so the first one speaks for the rest. From alpha 1 at a
    // fadeSpeed of 1.6 the fade takes 1 / 1.6 = 0.625 s.
    Image* first = Cover(0);
    if (first && first->color.a > 0) {
        const float step = fadeSpeed * engine::Time::deltaTime();
        for (int i = 0; i < kCells; ++i) {
            if (Image* cover = Cover(i)) cover->color.a = std::max(0.f, cover->color.a - step);
        }
        return;
    }
    // Reached when the first cover is fully transparent, or absent. The covers are then switched
    // off and later frames return early.
    fade = false;
    for (int i = 0; i < kCells; ++i) {
        if (Image* cover = Cover(i)) cover->gameObject()->SetActive(false);
    }
}

engine::Routine Sudoku::PaletteEntrance() {
    GameObject* palette = numbers.get();
    if (!palette) co_return;
    // The tiles are hidden before the palette itself is shown, otherwise they would all appear at
    // once.
    for (const auto& child : palette->children()) child->SetActive(false);
    palette->SetActive(true);
    // A palette with fewer children ends the loop early: 8 children give a last index of 7. With
    // effectTime 1.2 each tile waits 1.2 / 15 = 0.08 s, so ten take 0.8 s and child 0 follows half
    // a second later.
    const int last = std::min(kLastTile, palette->childCount() - 1);
    for (int k = 1; k <= last; ++k) {
        if (GameObject* tile = palette->GetChild(k)) tile->SetActive(true);
        co_await WaitForSeconds{effectTime / 15};
    }
    co_await WaitForSeconds{kHintDelay};
    if (GameObject* hint = palette->GetChild(0)) hint->SetActive(true);
}

// ---------------------------------------------------------------- entering digits

GameObject* Sudoku::CellObject(int index) const {
    // The cell object is found as the parent of its label. That gives null for -1, for an index
    // out of range and for a cell the board routine has not reached, and Background, Cover and
    // Outline rely on it.
    if (index < 0 || index >= static_cast<int>(cells.size())) return nullptr;
    engine::Text* label = cells[index].label.get();
    return label ? label->gameObject()->parent() : nullptr;
}

Image* Sudoku::Background(int index) const {
    GameObject* obj = CellObject(index);
    return obj ? obj->GetComponent<Image>() : nullptr;
}

Image* Sudoku::Cover(int index) const {
    GameObject* obj = CellObject(index);
    GameObject* cover = obj ? obj->GetChild(kCoverChild) : nullptr;
    return cover ? cover->GetComponent<Image>() : nullptr;
}

void Sudoku::SetBackground(int index, Color color) {
    if (Image* background = Background(index)) background->color = color;
}

bool Sudoku::AcceptsDrop(int index) const {
    // The order matters: the range is tested before the session is asked, so -1 for no cell is a
    // valid argument.
    return Playing() && index >= 0 && index < kCells && !session_.IsClue(index);
}

// The session decides first; when it refuses the entry, neither the screen nor the resume file is
// touched. Each accepted entry is saved at once, so leaving the scene loses nothing.
bool Sudoku::WriteDigit(int index, int digit) {
    if (!AcceptsDrop(index) || digit < 0 || digit > 9) return false;
    if (!session_.SetEntry(index, digit)) return false;
    ShowEntry(index);
    SaveResume();
    return true;
}

// Reads the digit back from the session instead of taking it as an argument, so writing, undo,
// redo and a continued puzzle all draw the same way. Entry 0 gives an empty label.
void Sudoku::ShowEntry(int index) {
    const int digit = session_.Entry(index);
    if (engine::Text* label = cells[index].label.get())
        label->text = digit ? std::string(1, static_cast<char>('0' + digit)) : std::string();
    // A changed cell no longer carries the colour of an earlier check.
    SetBackground(index, emptyColor);
}

void Sudoku::StepHistory(bool redo) {
    if (!Playing()) return;
    // The session returns the cell it changed, or nothing when there is no step to take. Selecting
    // that cell shows the player where the change happened.
    const std::optional<int> cell = redo ? session_.Redo() : session_.Undo();
    if (!cell) return;
    ShowEntry(*cell);
    Select(*cell);
    tovani::kit::Play(&tovani::SoundManagerMS::MakeClickSound);
    SaveResume();
}

void Sudoku::UndoEntry() {
    StepHistory(false);
}

void Sudoku::RedoEntry() {
    StepHistory(true);
}

namespace {
// LoadResume accepts exactly this number, so raising it when the saved fields change puts older
// files aside instead of misreading them.
constexpr int kResumeVersion = 1;
}

void Sudoku::SaveResume() const {
    // A won or revealed puzzle must not be continued. Cells can still be edited after a win, and
    // each such edit comes here and clears the file again instead of writing it.
    if (!Playing() || session_.won()) {
        tovani::kit::ClearResume(tovani::kit::resume::kSudoku);
        return;
    }
    engine::Json solution = engine::Json::array(), clues = engine::Json::array(),
                 entries = engine::Json::array();
    // The three lists run in cell index order, box by box. Clues are saved as 0 or 1 and an empty
    // entry as 0; the undo history is not saved.
    for (int i = 0; i < kCells; ++i) {
        solution.push_back(session_.SolutionDigits()[i]);
        clues.push_back(session_.Clues()[i] ? 1 : 0);
        entries.push_back(session_.Entries()[i]);
    }
    tovani::kit::WriteResume(tovani::kit::resume::kSudoku, engine::Json{{"version", kResumeVersion},
                                                                        {"solution", solution},
                                                                        {"clues", clues},
                                                                        {"entries", entries}});
}

bool Sudoku::LoadResume() {
    auto saved = tovani::kit::ReadResume(tovani::kit::resume::kSudoku);
    if (!saved) return false;
    int version = 0;
    std::vector<int> solution, clues, entries;
    // The same value as lower and upper bound demands an exact version. The ranges also make the
    // casts below lossless, since no number above 9 gets through.
    if (!tovani::kit::ReadInt(*saved, "version", kResumeVersion, kResumeVersion, version) ||
        !tovani::kit::ReadInts(*saved, "solution", kCells, 1, 9, solution) ||
        !tovani::kit::ReadInts(*saved, "clues", kCells, 0, 1, clues) ||
        !tovani::kit::ReadInts(*saved, "entries", kCells, 0, 9, entries)) {
        tovani::kit::SetResumeAside(tovani::kit::resume::kSudoku,
                                    "a field is missing or out of range");
        return false;
    }
    Digits s{}, e{};
    ClueMask c{};
    for (int i = 0; i < kCells; ++i) {
        s[i] = static_cast<std::uint8_t>(solution[static_cast<size_t>(i)]);
        c[i] = clues[static_cast<size_t>(i)] == 1;
        e[i] = static_cast<std::uint8_t>(entries[static_cast<size_t>(i)]);
    }
    // Numbers within range may still not form a playable puzzle, so Restore has the last word. A
    // good one stays in resumed_ until Generation takes it or the player declines it.
    resumed_ = PuzzleSession::Restore(s, c, e);
    if (!resumed_) {
        tovani::kit::SetResumeAside(tovani::kit::resume::kSudoku,
                                    "not a puzzle that can be played");
        return false;
    }
    return true;
}

void Sudoku::Outline(int index) {
    // Repeated calls for the same cell cost nothing. Passing -1 hides the old outline and shows
    // none, because CellObject gives null for it.
    if (index == outlined_) return;
    auto show = [this](int i, bool on) {
        GameObject* obj = CellObject(i);
        if (GameObject* outline = obj ? obj->GetChild(kOutlineChild) : nullptr)
            outline->SetActive(on);
    };
    show(outlined_, false);
    show(index, true);
    outlined_ = index;
}

// ---------------------------------------------------------------- selection and keys

void Sudoku::Select(int index) {
    // A refused selection clears the current one instead of keeping it.
    if (!Playing() || index < 0 || index >= kCells) index = -1;
    selected_ = index;
    // Moves the key cursor along, so the next arrow key starts from the square just clicked.
    if (index >= 0) cursor_.MoveTo({RowOf(index), ColumnOf(index)}, true);
    ShowSelection();
}

bool Sudoku::WriteSelected(int digit) {
    // The click sounds only when the digit was really written; a clue or an empty selection stays
    // silent.
    if (selected_ < 0 || !WriteDigit(selected_, digit)) return false;
    tovani::kit::Play(&tovani::SoundManagerMS::MakeClickSound);
    return true;
}

bool Sudoku::TakesKeys() const {
    return Playing() && gate_.Open() && tovani::kit::KeysFreeForGame();
}

void Sudoku::ReadKeys() {
    if (!TakesKeys()) {
        // Once the answer is shown there is nothing left to select.
        if (selected_ >= 0 && !Playing()) Select(-1);
        return;
    }
    // The cursor works in rows and columns, so its position is turned back into a box-by-box
    // index.
    if (cursor_.ReadArrows()) {
        const tovani::base::GridCell c = cursor_.cell();
        Select(CellAt(c.row, c.col));
    }
    // DigitPressed gives 0 for no digit, so clearing needs a branch of its own.
    if (const int digit = tovani::kit::DigitPressed()) {
        WriteSelected(digit);
    } else if (tovani::kit::ClearPressed()) {
        WriteSelected(0);
    }
    tovani::kit::RouteHistoryKeys([this] { UndoEntry(); }, [this] { RedoEntry(); });
    // The NEW GAME panel asks already (START or CANCEL).
    if (tovani::kit::NewGamePressed()) showNewGamePanel();
    // Goes through the button, so Return does whatever a click on it does.
    if (engine::Input::GetKeyDown(engine::KeyCode::Return) && checkButton) checkButton->Press();
}

void Sudoku::ShowSelection() {
    GameObject* frame = selection.get();
    if (!frame) return;
    GameObject* target = CellObject(selected_);
    if (!target) {
        frame->SetActive(false);
        return;
    }
    // One frame object serves the whole board: it is moved under the selected cell and stretched
    // to fit it.
    frame->transform()->SetParent(target->transform(), false);
    frame->transform()->Stretch();
    frame->SetActive(true);
}

// ---------------------------------------------------------------- check and reveal

void Sudoku::showSolution() {
    if (!boardReady_) return;
    // Assumes success; ColourPass sets it to false at the first wrong cell.
    GameisOver = true;
    SetShown(NewGamePanel, false);
    SetShown(SudokuScores, false);
    // A new check restarts the colours; an earlier check keeps its own verdict.
    if (colourPass_) StopCoroutine(colourPass_);
    colourPass_ = StartCoroutine(ColourPass());
    // Right at the check means right before any reveal.
    StartCoroutine(Verdict(session_.AllRight() && !session_.revealed()));
}

engine::Routine Sudoku::ColourPass() {
    // 1 = right cells lose their highlight after the flash, as wrong cells always do.
    const bool flashOnly = Store().GetInt(keys::kCheckLabelOn, 0) == 1;
    // A copy, because the routine pauses inside the loop and notClues may be refilled meanwhile.
    const std::vector<int> order = notClues;
    for (int i : order) {
        // Each cell is judged when the pass reaches it, so a digit changed during the pass counts
        // as it stands then. With effectTime 1.2 a right cell takes about 0.065 s and a wrong one
        // about 0.265 s: 50 right cells need about 3.2 s, 50 wrong ones about 13 s.
        if (session_.IsRight(i)) {
            SetBackground(i, correctColor);
            co_await WaitForSeconds{kRightFlash};
            if (flashOnly) SetBackground(i, emptyColor);
        } else {
            SetBackground(i, wrongColor);
            GameisOver = false;
            co_await WaitForSeconds{kWrongFlash};
            SetBackground(i, emptyColor);
        }
        co_await WaitForSeconds{effectTime / kCells};
    }
}

// Several verdicts may be waiting after repeated checks. Each carries the result of its own check,
// and RecordCheckedWin lets one of them count.
engine::Routine Sudoku::Verdict(bool rightAtCheck) {
    co_await WaitForSeconds{kVerdictDelay};
    // Right when checked (before any reveal) and still right now, not yet counted. A reveal
    // after a right check keeps the win the player had already made.
    if (!rightAtCheck || !session_.RecordCheckedWin()) co_return;
    tovani::kit::ClearResume(tovani::kit::resume::kSudoku);
    tovani::kit::Play(&tovani::SoundManagerMS::MakeGameClearSound);
    const int attempts = tovani::kit::StoredCounter(keys::kAttemptScore).Read();
    tovani::kit::StoredCounter won(keys::kWinScore);
    // Keeps wins within attempts: 5 wins in 5 attempts stay at 5. With a stored attempt count of 0
    // the upper bound is 1, so the first win still shows.
    const int wins = std::min(won.ReadAtMost(attempts) + 1, std::max(attempts, 1));
    won.Write(wins);
    StorePercent(attempts, wins);
    ShowCounters(attempts, wins);
    SetShown(newGameWinPanel, true);
    SetShown(SudokuScores, true);
}

void Sudoku::showSolutionAnswers() {
    if (!boardReady_) return;
    tovani::kit::Play(&tovani::SoundManagerMS::MakeClickSound);
    SetShown(SolutionGamePanel, true);
    SetShown(newGameWinPanel, false);
    SetShown(NewGamePanel, false);
    // A second press just brings the panel back; the reveal itself runs once per puzzle.
    if (session_.revealed()) return;
    tovani::kit::ClearResume(tovani::kit::resume::kSudoku);
    // A colour pass still running would paint over the colours of the reveal.
    if (colourPass_) StopCoroutine(colourPass_);
    Outline(-1);
    StartCoroutine(RevealPass());
}

engine::Routine Sudoku::RevealPass() {
    // Reveal returns the verdict on every cell of the pass up front. The colours therefore show
    // how the player's entries stood, although the labels are overwritten with the solution as the
    // loop goes on.
    const std::vector<CellCheck> pass = session_.Reveal();
    for (const CellCheck& c : pass) {
        SetBackground(c.cell, c.right ? correctColor : wrongColor);
        if (engine::Text* label = cells[c.cell].label.get())
            label->text = std::to_string(cells[c.cell].solution);
        tovani::kit::Play(&tovani::SoundManagerMS::MakeGameOverSound);
        co_await WaitForSeconds{effectTime / kCells};
    }
}

// ---------------------------------------------------------------- panels and options

void Sudoku::showNewGamePanel() {
    tovani::kit::Play(&tovani::SoundManagerMS::MakeClickSound);
    SetShown(NewGamePanel, true);
    SetShown(SudokuScores, true);
}

void Sudoku::CloseNewGamePanel() {
    tovani::kit::Play(&tovani::SoundManagerMS::MakeClickSound);
    SetShown(NewGamePanel, false);
    SetShown(SudokuScores, false);
}

void Sudoku::restart() {
    tovani::kit::Play(&tovani::SoundManagerMS::MakeClickSound);
    // Refused while the puzzle is still being made.
    if (NewButtonAlpha() >= 1) {
        // Has to come before the reload: Start runs again in the new scene and would otherwise
        // offer to continue the puzzle just given up.
        tovani::kit::ClearResume(tovani::kit::resume::kSudoku);
        engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
    }
    SetShown(newGameWinPanel, false);
    SetShown(SudokuScores, false);
}

void Sudoku::updateMaxClues() {
    if (!maxCluesSlider) return;
    // The slider gives a float, rounded before the clamp: 49.6 becomes 50. Storing the value
    // matters because restart reloads the scene and Start reads the option from the store.
    const int value = ClampMaxClues(static_cast<int>(std::lround(maxCluesSlider->value())));
    Store().SetInt(keys::kMaxClues, value);
    maxClues = value;  // for the next puzzle
    if (maxCluesText) maxCluesText->text = std::to_string(value);
    SetHandleColour(static_cast<float>(value));
}

void Sudoku::Toggle_CheckCorrectLabelsON(bool on) {
    tovani::kit::Play(&tovani::SoundManagerMS::MakeClickSound);
    // Stored inverted, so a missing key, read as 0, means that right cells keep their colour.
    // ColourPass reads the key as it begins, so a change takes effect at the next check.
    Store().SetInt(keys::kCheckLabelOn, on ? 0 : 1);
    IsCorrectLabelon = on;
}

// ---------------------------------------------------------------- counters and looks

void Sudoku::ShowCounters(int attempts, int wins) {
    if (SudokuAttemptScore) SudokuAttemptScore->text = std::to_string(attempts);
    if (SudokuWinScore) SudokuWinScore->text = std::to_string(wins);
    if (SudokuPercentScore)
        SudokuPercentScore->text = std::to_string(PercentScore(wins, attempts)) + "%";
}

void Sudoku::StorePercent(int attempts, int wins) {
    // PercentScore takes wins first, the reverse of this method's own order.
    Store().SetFloat(keys::kPercentScore, static_cast<float>(PercentScore(wins, attempts)));
}

void Sudoku::SetHandleColour(float v) {
    // Shifts from red towards green as the clue limit rises: 50 gives red 0.5 and green 50 / 130,
    // about 0.38.
    if (maxCluesHandle) maxCluesHandle->color = Color((100 - v) / 100, v / 130, 0.2f, 1);
}

void Sudoku::SetNewButtonAlpha(float alpha) {
    if (!newButton) return;
    auto* group = newButton->GetComponent<engine::CanvasGroup>();
    // The group is added on first use, so the button needs no special set-up in the scene.
    if (!group) group = newButton->gameObject()->AddComponent<engine::CanvasGroup>();
    group->alpha = alpha;
}

float Sudoku::NewButtonAlpha() const {
    // No button or no group counts as fully lit, so restart is not blocked in a scene without
    // them.
    if (!newButton) return 1;
    auto* group = newButton->GetComponent<engine::CanvasGroup>();
    return group ? group->alpha : 1;
}

}  // namespace sudoku
