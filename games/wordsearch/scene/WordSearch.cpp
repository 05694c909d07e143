/*
 * Runs a word-search scene from the stored choice to the done panel. Start either shows the
 * category list or calls startLevel, which picks the words, measures the grid and hands generation
 * to the LevelEntrance coroutine; once that succeeds, the letters are built and the overlay fades.
 * Lines then arrive through drewNewLine, which updates the word list, and done ends the level when
 * nothing is left to find. The methods share the cell geometry set by SizeGrid and the category
 * and level indices, both -1 while no level is chosen. Moving on reloads the scene, so only the
 * stored preferences carry over.
 */
#include "games/wordsearch/scene/WordSearch.h"

#include <algorithm>
#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "kit/KeyCursor.h"
#include "kit/PrefsStore.h"
#include "kit/Sound.h"
#include "kit/SoundManagerMS.h"

namespace wordsearch {

using engine::GameObject;
using engine::Text;
using engine::WaitForSeconds;
using tovani::SoundManagerMS;
namespace kit = tovani::kit;
namespace base = tovani::base;

namespace {

// "category" and the level keys: where the player is, kept with the preferences.
base::Store& Store() {
    return kit::StatsStore();
}

// Does nothing for an unset reference, so a scene may leave a panel out.
void SetShown(const engine::Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

// Gives null when the object, its first child or the Text on that child is absent; callers test
// the result before using it.
Text* FirstText(GameObject* g) {
    GameObject* first = g ? g->GetChild(0) : nullptr;
    return first ? first->GetComponent<Text>() : nullptr;
}

// The checkmark of a word label: the first child of its second child.
GameObject* Checkmark(GameObject* label) {
    GameObject* holder = label ? label->GetChild(1) : nullptr;
    return holder ? holder->GetChild(0) : nullptr;
}

// The row comes first in the name: x = 2, y = 1 gives "Cell1_2".
std::string CellName(int x, int y) {
    return "Cell" + std::to_string(y) + "_" + std::to_string(x);
}

}  // namespace

// ---------------------------------------------------------------- scene start

void WordSearch::Start() {
    gate_.Cover(tutorial);
    // The engine's random source seeds rng_, which draws the words and later the seed for the grid
    // generator.
    rng_.Seed(static_cast<std::uint32_t>(engine::Random::Range(0, INT_MAX)));
    checkUserWord = 0;
    SetShown(wordEffectLabel ? engine::Ref<GameObject>(wordEffectLabel->gameObject())
                             : engine::Ref<GameObject>(),
             false);
    SetShown(LowerPanelCntrl, false);
    SetShown(endPanelForDone, false);
    SetShown(startLevelUI, false);

    const int stored = Store().GetInt(keys::kCategory, 0);
    const int start = CategoryToStart(stored, static_cast<int>(categories.size()));
    if (stored != 0 && start < 0) {
        // With 5 categories a stored 9 names none of them. The key is put back to 0 so that the
        // next start opens the list without this warning.
        engine::Log::Warning("WordSearch: the stored category " + std::to_string(stored) +
                             " names no category; showing the list");
        Store().SetInt(keys::kCategory, 0);
    }
    if (start >= 0) {
        startLevel(start);
    } else {
        ShowCategoryList();
    }
}

// Serves both the scene start and the return from a failed level, so it also clears the level
// texts that startLevel may have set.
void WordSearch::ShowCategoryList() {
    SetShown(categoryPanel, true);
    SetShown(LowerPanelCntrl, false);
    SetShown(boardPanel, false);
    if (levelLabel) levelLabel->text.clear();
    if (progressLabel) progressLabel->text.clear();
    if (categories.empty()) {
        engine::Log::Error("WordSearch: no category to play");
        return;
    }
    // An entrance still running would go on adding its own buttons to the same list beside those
    // of the new one.
    if (categoryRoutine_) StopCoroutine(categoryRoutine_);
    categoryRoutine_ = StartCoroutine(CategoryEntrance());
}

engine::Routine WordSearch::CategoryEntrance() {
    if (!categoryButton || !categoryList) co_return;
    // Shown again after a puzzle could not be made: the buttons are made afresh.
    for (int i = categoryList->childCount() - 1; i >= 0; --i)
        engine::Destroy(categoryList->GetChild(i));
    const int count = static_cast<int>(categories.size());
    for (int i = 0; i < count; ++i) {
        GameObject* button = engine::Instantiate(categoryButton.get(), categoryList.get());
        if (!button) co_return;
        // The name carries the category index in decimal; the click handler turns it back into a
        // number.
        button->name = std::to_string(i);
        if (Text* name = FirstText(button)) {
            name->text = categories[static_cast<size_t>(i)].name;
            // Colours repeat when there are more categories than colours: with 12 colours, button
            // 12 takes colour 0 again.
            if (!categoryColors.empty())
                name->color = categoryColors[static_cast<size_t>(i) % categoryColors.size()];
        }
        // The second child tells how far the player is in the category.
        if (GameObject* second = button->GetChild(1)) {
            if (auto* progress = second->GetComponent<Text>()) {
                const int puzzles =
                    static_cast<int>(categories[static_cast<size_t>(i)].wordPuzzles.size());
                // The stored index counts from 0 and the text from 1, so a stored 2 of 14 reads
                // "PUZZLE 3 OF 14". A category without puzzles clamps to -1 and reads "PUZZLE 0 OF
                // 0".
                const int next = ClampLevel(Store().GetInt(keys::LevelKey(i), 0), puzzles);
                progress->text =
                    "PUZZLE " + std::to_string(next + 1) + " OF " + std::to_string(puzzles);
            }
        }
        if (auto* b = button->GetComponent<engine::Button>()) {
            engine::Ref<WordSearch> ref = this;
            // The handler owns a copy of the name and a checked reference to the controller, so it
            // needs neither this coroutine's locals nor a raw pointer. A click is ignored once a
            // category is set, which stops a second button from starting another level over the
            // first.
            b->onClick.AddListener([ref, name = button->name] {
                WordSearch* self = ref.get();
                if (!self || self->category >= 0) return;
                kit::Play(&SoundManagerMS::MakeClickSound);
                self->startLevel(std::stoi(name));
            });
        }
        button->SetActive(true);
        co_await WaitForSeconds{effectTime / static_cast<float>(count)};
    }
}

// ---------------------------------------------------------------- starting a level

void WordSearch::startLevel(int categoryIndex) {
    // A bad index, a category without puzzles and a shortage of words all leave through FailLevel,
    // which restores the list.
    if (categoryIndex < 0 || categoryIndex >= static_cast<int>(categories.size())) {
        FailLevel("there is no category " + std::to_string(categoryIndex));
        return;
    }
    // The player can click before the last button has appeared; the entrance must not go on
    // filling the hidden list.
    if (categoryRoutine_) StopCoroutine(categoryRoutine_);
    categoryRoutine_ = {};
    SetShown(categoryPanel, false);
    SetShown(LowerPanelCntrl, true);
    SetShown(boardPanel, true);
    category = categoryIndex;
    const wordsearch::category& c = categories[static_cast<size_t>(category)];
    const int puzzles = static_cast<int>(c.wordPuzzles.size());
    const int stored = Store().GetInt(keys::LevelKey(category), 0);
    // The result is -1 only for a category without puzzles, so after the check below it is a valid
    // index into wordPuzzles.
    level = ClampLevel(stored, puzzles);
    if (level < 0) {
        FailLevel("the category " + c.name + " has no puzzle");
        return;
    }
    if (level != stored) {
        engine::Log::Warning("WordSearch: the stored level " + std::to_string(stored) + " of " +
                             c.name + " is out of range; playing puzzle " +
                             std::to_string(level + 1));
        Store().SetInt(keys::LevelKey(category), level);
    }
    const wordPuzzle& p = c.wordPuzzles[static_cast<size_t>(level)];
    size = p.size;

    if (textFileWords) {
        // DrawWords removes words from the list it is given, but takes it by value, so the
        // category keeps its full list.
        auto drawn = DrawWords(c.words, p.numberOfWords, size, includeWordsWithSameLength, rng_);
        if (!drawn) {
            FailLevel("the category " + c.name + " has too few words for puzzle " +
                      std::to_string(level + 1));
            return;
        }
        words = std::move(*drawn);
    } else {
        words = p.words;
    }
    // Longest first: long words are the hardest to fit, so they go in while the grid is empty.
    std::stable_sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
        // The sort is stable, so words of equal length keep their order. The labels and the
        // generator both receive this order, and RefreshCheckmarks relies on label i belonging to
        // word i.
        return a.size() > b.size();
    });

    if (levelLabel) levelLabel->text = c.name;
    if (progressLabel)
        progressLabel->text =
            "PUZZLE " + std::to_string(level + 1) + " OF " + std::to_string(puzzles);
    // Must run before loadGrid, which derives the letter size from the cell width found here.
    SizeGrid();

    const Directions directions = enabledDirections;
    generator_ = std::make_unique<WordGrid>(
        size, words, directions, triesBeforeResetting,
        base::RandomRange(static_cast<std::uint32_t>(rng_.Range(0, INT_MAX))));
    // The overlay goes back to full opacity because an earlier fade may have left its alpha at 0.
    if (startLevelUI) {
        startLevelUI->SetActive(true);
        if (auto* group = startLevelUI->GetComponent<engine::CanvasGroup>()) group->alpha = 1;
    }
    // Started last, because the coroutine reads the words and the generator prepared above.
    levelRoutine_ = StartCoroutine(LevelEntrance());
}

void WordSearch::SizeGrid() {
    if (!grid || size <= 0) return;
    auto* layout = grid->GetComponent<engine::GridLayoutGroup>();
    if (!layout) return;
    const engine::Rect r = grid->transform()->rect();
    const float n = static_cast<float>(size);
    // The cells share what the gaps and the side padding leave. For a width of 400, 10 columns,
    // gaps of 4 and no padding, side is 40 - 3.6 = 36.4, and 10 cells plus 9 gaps fill 400 again.
    const float side = r.width / n - (n - 1) * layout->spacing.x / n -
                       static_cast<float>(layout->padding.left + layout->padding.right) / n;
    layout->cellSize = {side, side};
    // A row breaks after `size` cells, which matches the index = y * size + x numbering used by
    // loadGrid and the geometry methods.
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = size;
    if (center) {
        layout->padding.top =
            static_cast<int>(r.height * 0.5f - n * (side + layout->spacing.y) * 0.5f);
    }
    width = side;
    // The distance between neighbouring centres. It serves rows as well as columns, so the
    // geometry expects the layout's vertical and horizontal spacing to be equal.
    pitch_ = side + layout->spacing.x;
    gridLeft_ = r.x + static_cast<float>(layout->padding.left);
    // Read after centring has set the top padding, whose whole-number value is the one the layout
    // uses. The y axis points up, so the top edge is the rect's origin plus its height.
    gridTop_ = r.y + r.height - static_cast<float>(layout->padding.top);
}

engine::Routine WordSearch::LevelEntrance() {
    // The word list comes in one label at a time while the generator works in slices.
    const auto* list = wordLabelList.get();
    // Eight words at an effectTime of 1 second come 0.125 seconds apart; the test avoids dividing
    // by zero words.
    const float pause = words.empty() ? 0 : effectTime / static_cast<float>(words.size());
    size_t shown = 0;
    float untilNext = 0;
    wordLabels_.clear();
    // Runs until both jobs are over: a quick generator still waits for the remaining labels, and a
    // slow one keeps the overlay up after the last label.
    while (shown < words.size() || !generator_->Finished()) {
        if (!generator_->Finished()) generator_->RunFor(kGenerationSlice);
        untilNext -= engine::Time::deltaTime();
        // untilNext starts at 0, so the first label comes on the first pass. At most one label is
        // added per frame, so a pause shorter than a frame makes the list take longer than
        // effectTime.
        if (shown < words.size() && untilNext <= 0 && wordLabel && list) {
            GameObject* label = engine::Instantiate(wordLabel.get(), wordLabelList.get());
            label->name = "wordLabel" + std::to_string(shown);
            if (Text* t = FirstText(label)) t->text = words[shown];
            if (GameObject* tick = Checkmark(label)) tick->SetActive(false);
            label->SetActive(true);
            wordLabels_.push_back(label);
            ++shown;
            untilNext = pause;
        } else if (!wordLabel || !list) {
            // Without a template or a parent no label can be made; counting them all as shown
            // leaves the loop waiting for the generator alone.
            shown = words.size();
        }
        co_await engine::NextFrame{};
    }
    if (!generator_->Succeeded()) {
        levelRoutine_ = {};  // this routine ends here; FailLevel must not stop it
        FailLevel("puzzle " + std::to_string(level + 1) + " of " +
                  categories[static_cast<size_t>(category)].name + " could not be made after " +
                  std::to_string(generator_->resetCount()) + " restarts");
        co_return;
    }
    wordList_ = WordList(generator_->allWordData());
    loadGrid();
    // Update fades the overlay from here on, and AcceptsLines refuses lines until it has finished.
    fade = true;
}

// Undoes whatever startLevel and LevelEntrance got done and returns to the list. It may be called
// before any level coroutine exists, or from the coroutine itself once that has cleared its
// handle.
void WordSearch::FailLevel(const std::string& why) {
    engine::Log::Error("WordSearch: " + why + "; back to the category list");
    if (levelRoutine_) StopCoroutine(levelRoutine_);
    levelRoutine_ = {};
    // The category buttons ignore clicks while this is 0 or more, so it must be reset for the
    // player to choose again.
    category = -1;
    level = -1;
    characters.clear();
    for (auto& label : wordLabels_)
        if (label) engine::Destroy(label.get());
    wordLabels_.clear();
    SetShown(startLevelUI, false);
    fade = false;
    // Otherwise the next scene start would go straight back into the category that just failed.
    Store().SetInt(keys::kCategory, 0);
    ShowCategoryList();
}

void WordSearch::loadGrid() {
    SetShown(endPanelForDone, false);
    characters.clear();
    if (!grid || !characterCell || !generator_) return;
    const std::vector<char>& letters = generator_->characters();
    for (int i = 0; i < size * size; ++i) {
        GameObject* cell = engine::Instantiate(characterCell.get(), grid.get());
        // Letters are stored row by row: in a grid of 10, index 23 is column 3 of row 2, named
        // "Cell2_3".
        const int x = i % size, y = i / size;
        cell->name = CellName(x, y);
        cell->SetActive(true);
        wordsearch::characterCell c;
        c.x = x;
        c.y = y;
        c.label = FirstText(cell);
        const char letter = letters[static_cast<size_t>(i)];
        // Lower-case ASCII letters become capitals by subtracting 32 ('a' is 97, 'A' is 65); other
        // characters stay as they are.
        c.character = std::string(
            1, letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 32) : letter);
        if (Text* t = c.label.get()) {
            t->text = c.character;
            t->fontSize = static_cast<int>(width * 0.62f);
        }
        characters.push_back(std::move(c));
    }
}

// ---------------------------------------------------------------- geometry

engine::GameObject* WordSearch::CellObject(int index) const {
    // The stored label sits on the cell's first child, so its parent is the cell. Gives null for
    // an index outside the grid or a cell without a label.
    if (index < 0 || index >= static_cast<int>(characters.size())) return nullptr;
    const auto& c = characters[static_cast<size_t>(index)];
    return c.label ? c.label->gameObject()->parent() : nullptr;
}

engine::Vector2 WordSearch::CellCentre(int index) const {
    if (!grid || size <= 0) return {0, 0};
    const int x = index % size, y = index / size;
    // Worked out from the measurements, not read from the cell objects. With gridLeft_ -200,
    // pitch_ 40.4 and width 36.4, column 3 is centred at -200 + 121.2 + 18.2 = -60.6. Rows count
    // downwards while y points up, hence the subtraction.
    const engine::Vector2 local{gridLeft_ + static_cast<float>(x) * pitch_ + width / 2,
                                gridTop_ - static_cast<float>(y) * pitch_ - width / 2};
    return grid->transform()->TransformPoint(local);
}

int WordSearch::ClosestCell(engine::Vector2 point, float reach) const {
    if (characters.empty() || pitch_ <= 0) return -1;
    // The nearest centre is found from the cell grid itself, not by measuring every cell.
    const engine::Vector2 local = grid->transform()->InverseTransformPoint(point);
    // Each cell is widened by half a gap on either side, so a point between two cells falls to the
    // nearer one. A point just left of the board gives -1, and the search of the neighbours below
    // can still reach column 0.
    const int x =
        static_cast<int>(std::floor((local.x - gridLeft_ + (pitch_ - width) / 2) / pitch_));
    const int y =
        static_cast<int>(std::floor((gridTop_ - local.y + (pitch_ - width) / 2) / pitch_));
    int best = -1;
    // Starting at reach rules out anything farther away. The distances are measured in world
    // units, so reach must be given in them too.
    float bestDistance = reach;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int cx = x + dx, cy = y + dy;
            if (cx < 0 || cy < 0 || cx >= size || cy >= size) continue;
            const int index = cy * size + cx;
            const float d = (CellCentre(index) - point).magnitude();
            if (d <= bestDistance) {
                bestDistance = d;
                best = index;
            }
        }
    }
    return best;
}

int WordSearch::SnappedEnd(int start, engine::Vector2 point) const {
    if (start < 0 || pitch_ <= 0) return -1;
    const engine::Vector2 local = grid->transform()->InverseTransformPoint(point);
    // Subtracting half a cell puts the centres on whole numbers, as SnapLineEnd expects: a local x
    // of -60.6 in the CellCentre example gives 121.2 / 40.4 = 3.
    const float column = (local.x - gridLeft_ - width / 2) / pitch_;
    const float row = (gridTop_ - local.y - width / 2) / pitch_;
    return SnapLineEnd(size, start, column, row);
}

bool WordSearch::AcceptsLines() const {
    // Empty characters cover the time of generation, fade the overlay's last moments, and
    // levelDone the delay before the done panel appears.
    if (characters.empty() || levelDone || fade) return false;
    if (endPanelForDone && endPanelForDone->activeInHierarchy()) return false;
    return gate_.Open();
}

// ---------------------------------------------------------------- lines and words

void WordSearch::drewNewLine(int startPosition, int endPosition, bool removeLine,
                             engine::Vector2 /*position*/) {
    // Once the level has ended its progress is stored, so a late undo must not take a word back.
    if (levelDone) return;
    if (!removeLine) {
        // A second line over a word already found would only draw over the first.
        bool fresh = false;
        for (const wordData& w : wordList_.words()) {
            // A word counts whichever end the player started from.
            const bool ends = (w.startPosition == startPosition && w.endPosition == endPosition) ||
                              (w.startPosition == endPosition && w.endPosition == startPosition);
            if (ends && !w.found) fresh = true;
        }
        if (!fresh) return;
    }
    const std::vector<int> joined = wordList_.drewNewLine(startPosition, endPosition, removeLine);
    if (joined.empty()) return;
    checkUserWord = 1;
    if (!removeLine && wordEffects && wordEffectLabel) {
        // The older effect would otherwise hide the label in the middle of showing the new word.
        if (wordEffect_) StopCoroutine(wordEffect_);
        wordEffectLabel->gameObject()->SetActive(false);
        engine::Color color = lastColor;
        // All zeros is the initial value of lastColor, meaning no line colour has been set; the
        // label then keeps its own.
        const bool clearBlack = color.r == 0 && color.g == 0 && color.b == 0 && color.a == 0;
        if (!clearBlack) {
            color.a = 1;  // the line is see-through, the word must not be
            wordEffectLabel->color = color;
        }
        wordEffectLabel->text = wordList_.words()[static_cast<size_t>(joined[0])].word;
        wordEffectLabel->gameObject()->SetActive(true);
        kit::Play(&SoundManagerMS::MakeBingoSound);
        wordEffect_ = StartCoroutine(WordEffect());
    }
    // Runs for removed lines too, so that an undone word loses its checkmark.
    done();
}

engine::Routine WordSearch::WordEffect() {
    engine::Transform* t = wordEffectLabel->transform();
    constexpr float kPop = 0.18f;
    for (float e = 0; e < kPop; e += engine::Time::deltaTime()) {
        // The scale starts at 0.6, peaks at 1.1 about 0.12 seconds in and ends near 0.97, from
        // where the step to exactly 1 is hardly seen.
        const float s = 0.6f + 0.5f * std::sin(e / kPop * 2.3f);
        t->SetLocalScale({s, s, 1});
        co_await engine::NextFrame{};
    }
    t->SetLocalScale({1, 1, 1});
    co_await WaitForSeconds{newWordEffectTime};
    wordEffectLabel->gameObject()->SetActive(false);
}

void WordSearch::RefreshCheckmarks() {
    const auto& list = wordList_.words();
    // Each label is set from its word's found flag, so the same pass ticks new words and restores
    // undone ones. The double bound covers a scene that made fewer labels than words.
    for (size_t i = 0; i < wordLabels_.size() && i < list.size(); ++i) {
        GameObject* label = wordLabels_[i].get();
        if (GameObject* tick = Checkmark(label)) tick->SetActive(list[i].found);
        if (Text* t = FirstText(label)) t->color.a = list[i].found ? 0.45f : 1.f;
    }
}

bool WordSearch::done() {
    RefreshCheckmarks();
    const bool all = wordList_.done();
    // The levelDone test keeps endLevel from running twice, which would advance the stored level
    // again.
    if (all && !levelDone) endLevel();
    return all;
}

void WordSearch::endLevel() {
    const wordsearch::category& c = categories[static_cast<size_t>(category)];
    const LevelEnd end = EndLevel(level, static_cast<int>(c.wordPuzzles.size()));
    backToMenu = end.backToMenu;
    // Stored as soon as the last word is found, so quitting before the panel appears loses no
    // progress. Of 14 puzzles, finishing index 3 stores 4, while finishing index 13 leaves the key
    // alone and sets backToMenu.
    if (!backToMenu) Store().SetInt(keys::LevelKey(category), end.nextLevel);
    kit::Play(&SoundManagerMS::MakeGameClearSound);
    levelDone = true;
    if (endPanelNote) {
        endPanelNote->text = backToMenu ? "You finished every puzzle of " + c.name + "!"
                                        : "All " + std::to_string(words.size()) + " words found.";
    }
    if (endPanelNextLabel) endPanelNextLabel->text = backToMenu ? "CATEGORIES" : "NEXT PUZZLE";
    ShowSecondEndButton(!backToMenu);
    engine::Ref<GameObject> panel = endPanelForDone;
    // The delayed call holds its own reference to the panel, and SetShown tests it when the time
    // comes.
    Invoke([panel] { SetShown(panel, true); }, endPanelDelay);
}

void WordSearch::ShowSecondEndButton(bool shown) {
    GameObject* second = endPanelCategories.get();
    // Leaving when nothing changes also keeps the card from being resized twice for the same
    // state.
    if (!second || second->activeSelf() == shown) return;
    GameObject* first =
        endPanelNextLabel ? endPanelNextLabel->transform()->parent()->gameObject() : nullptr;
    second->SetActive(shown);
    // The card ends below its last button: it grows or shrinks by one step.
    if (first && second->transform()->parent())
        if (GameObject* card = second->transform()->parent()->gameObject()) {
            // The step is the distance between the two buttons: with the first at y -20 and the
            // second at -90 it is 70, taken off the card's height on hiding and added back on
            // showing.
            const float step =
                first->transform()->anchoredPosition.y - second->transform()->anchoredPosition.y;
            card->transform()->sizeDelta.y += shown ? step : -step;
        }
}

void WordSearch::newGame(bool useCategories) {
    // Stores one more than the index because 0 stands for the list: category 2 is kept as 3, and
    // Start turns it back into 2. This must be written before the scene reloads and reads it.
    Store().SetInt(keys::kCategory, useCategories || backToMenu || category < 0 ? 0 : category + 1);
    kit::Play(&SoundManagerMS::MakeClickSound);
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void WordSearch::quit() {
    engine::Engine::Get().Quit();
}

// ---------------------------------------------------------------- every frame

void WordSearch::Update() {
    if (fade && startLevelUI) {
        auto* group = startLevelUI->GetComponent<engine::CanvasGroup>();
        float alpha = group ? group->alpha : 0;
        // At a fadespeed of 2.5 the overlay is gone after 0.4 seconds. Without a CanvasGroup alpha
        // starts at 0, so it is hidden on the first frame.
        alpha -= fadespeed * engine::Time::deltaTime();
        if (group) group->alpha = std::max(0.f, alpha);
        if (alpha <= 0) {
            startLevelUI->SetActive(false);
            fade = false;
        }
    } else if (fade) {
        // With no overlay to fade the flag must still be cleared, or AcceptsLines would refuse
        // lines for good.
        fade = false;
    }
    // Return and Space act as the next-puzzle button, but only while the panel is showing, so they
    // do nothing during its delay or under the help panel. A press already taken elsewhere this
    // frame is skipped.
    if (levelDone && gate_.Open() && endPanelForDone && endPanelForDone->activeInHierarchy() &&
        (engine::Input::GetKeyDown(engine::KeyCode::Return) ||
         engine::Input::GetKeyDown(engine::KeyCode::Space)) &&
        !tovani::kit::KeyTakenThisFrame()) {
        newGame(false);
    }
}

}  // namespace wordsearch
