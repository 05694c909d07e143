/*
 * Shows the words of a board as rows of blank slots and swaps a slot for a letter tile when its
 * letter is revealed. Setup clears the old grid, picks a slot size, builds the rows and then
 * reveals the state's found words and hints. currentWords keeps the board's order, so word indexes
 * refer to it, while allGridTiles finds a word's slots by its text. Initialize must run before
 * Setup because it makes the slot pool, and letterTilePool must be set by then too, or saved
 * letters are not revealed.
 */
#include "games/wordscramble/scene/WordGrid.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "games/wordscramble/rules/Hints.h"
#include "uifw/Tween.h"

namespace Hexloom::WordGame {

using engine::GameObject;
using tovani::uifw::Tween;

namespace {
constexpr int kSlotsUpFront = 25;

void SetLayoutSize(GameObject* g, float w, float h) {
    auto* e = g->GetComponent<engine::LayoutElement>();
    // A pooled slot keeps the element from its earlier use, so one is added only when missing.
    if (!e) e = g->AddComponent<engine::LayoutElement>();
    e->preferredWidth = w;
    e->preferredHeight = h;
}
}  // namespace

void WordGrid::Initialize() {
    if (GameObject* prefab = tilePrefab.get())
        tilePool = std::make_unique<tovani::uifw::ObjectPool>(prefab, kSlotsUpFront, gameObject());
}

void WordGrid::Reset() {
    // Slots and letter tiles belong to pools and have to leave the rows before the rows are
    // destroyed. Spacers and letter holders are children of the rows and go with them, so holders_
    // only needs clearing.
    for (auto& [word, tiles] : allGridTiles) {
        for (GridTile& t : tiles) {
            if (GameObject* slot = t.gridTileObject.get()) {
                slot->SetActive(false);
                slot->transform()->SetParent(gameObject(), false);
            }
            if (LetterTile* letter = t.letterTileObject.get()) {
                letter->gameObject()->SetActive(false);
                letter->transform()->SetParent(gameObject(), false);
            }
        }
    }
    for (auto& row : rowObjects)
        if (GameObject* g = row.get()) engine::Destroy(g);
    rowObjects.clear();
    holders_.clear();
    allGridTiles.clear();
    currentWords.clear();
}

// Counts rows by the same packing as Setup, and the two must change together or the chosen size
// will not fit. With size 60, letter spacing 10, word spacing 40 and width 700, a five-letter word
// takes 340. A second one takes 340 + 40 + 20 = 400, and as 740 exceeds 700 it starts row two.
int WordGrid::RowsFor(const std::vector<std::string>& words, float size, float width) const {
    int rows = 1;
    float w = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        float length = static_cast<float>(words[i].size());
        float wordWidth = size * length + spaceBetweenLetters * (length - 1);
        // Between two words the row holds a spacer and the row's spacing around it.
        if (i > 0) wordWidth += spaceBetweenWords + 2 * spaceBetweenLetters;
        // The first word never opens a new row, however wide it is, because row one is still
        // empty.
        if (w + wordWidth > width && i > 0) {
            ++rows;
            w = 0;
        }
        w += wordWidth;
    }
    return rows;
}

GameObject* WordGrid::NewRow(GameObject* container) {
    GameObject* row = GameObject::CreateUI("tile_row", container);
    row->transform()->sizeDelta = {container->transform()->rect().width, currentTileSize};
    SetLayoutSize(row, container->transform()->rect().width, currentTileSize);
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->spacing = spaceBetweenLetters;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    rowObjects.emplace_back(row);
    return row;
}

void WordGrid::Setup(const BoardState& state) {
    Reset();
    GameObject* container = tileContainer.get();
    if (!container || !tilePool) {
        engine::Log::Error("[WordGrid] No tileContainer or slot template to set up the grid.");
        return;
    }
    if (auto* column = container->GetComponent<engine::VerticalLayoutGroup>())
        column->spacing = spaceBetweenRows;
    float containerWidth = container->transform()->rect().width;
    float containerHeight = container->transform()->rect().height;
    // Many long words take more rows than the grid has room for: smaller slots then.
    currentTileSize = tileSize;
    // Shrinks in steps of 2 until the rows fit. Once minTileSize is reached the loop ends whether
    // they fit or not.
    while (currentTileSize > minTileSize) {
        int rows = RowsFor(state.words, currentTileSize, containerWidth);
        // The last row has no spacing below it: three rows of 60 with 10 between them need 3 * 70
        // - 10 = 200.
        float height =
            static_cast<float>(rows) * (currentTileSize + spaceBetweenRows) - spaceBetweenRows;
        if (height <= containerHeight) break;
        currentTileSize -= 2;
    }
    const float size = currentTileSize;
    GameObject* row = NewRow(container);
    float w = 0;
    for (size_t i = 0; i < state.words.size(); ++i) {
        const std::string& word = state.words[i];
        float length = static_cast<float>(word.size());
        float wordWidth = size * length + spaceBetweenLetters * (length - 1);
        // Between two words the row holds a spacer and the row's spacing around it.
        if (i > 0) wordWidth += spaceBetweenWords + 2 * spaceBetweenLetters;
        if (w + wordWidth <= containerWidth) {
            if (i > 0) {
                GameObject* space = GameObject::CreateUI("word_space", row);
                space->transform()->sizeDelta = {spaceBetweenWords, size};
                SetLayoutSize(space, spaceBetweenWords, size);
            }
        } else if (i > 0) {
            row = NewRow(container);
            w = 0;
        } else {
            // Only the first word gets here. It is still laid out in the first row, wider than the
            // container.
            engine::Log::Warning(engine::fmt::Substitute(
                "The word \"{0}\" is to large to fit in the tileContainer using a size of {1}",
                {word, engine::fmt::Shortest(size)}));
        }
        std::vector<GridTile> tiles;
        for (char letter : word) {
            GameObject* slot = tilePool->GetObject();
            slot->transform()->SetParent(row, false);
            slot->transform()->SetLocalScale({1, 1, 1});
            slot->transform()->sizeDelta = {size, size};
            SetLayoutSize(slot, size, size);  // pooled slots may come from a larger grid
            slot->SetActive(true);
            GridTile t;
            t.gridTileObject = slot;
            t.letter = letter;
            tiles.push_back(t);
        }
        allGridTiles[word] = std::move(tiles);
        currentWords.push_back(word);
        w += wordWidth;
    }
    for (size_t i = 0; i < state.words.size(); ++i) {
        // foundWords may be shorter than words; a word without an entry counts as not found.
        if (i >= state.foundWords.size() || !state.foundWords[i]) continue;
        for (GridTile& t : allGridTiles[state.words[i]]) DisplayLetter(t);
    }
    // A hinted letter may belong to a word already revealed above; DisplayLetter skips slots that
    // are displayed, so no second tile is taken.
    for (auto [word, letter] : state.hintLettersShown) DisplayLetter(word, letter);
}

std::vector<GridTile>* WordGrid::TilesOf(const std::string& word) {
    auto it = allGridTiles.find(word);
    return it == allGridTiles.end() ? nullptr : &it->second;
}

void WordGrid::DisplayLetter(int wordIndex, int letterIndex) {
    // Indexes outside the board or the word are ignored, which covers saved hints that do not
    // match the current words.
    if (wordIndex < 0 || wordIndex >= static_cast<int>(currentWords.size())) return;
    std::vector<GridTile>* tiles = TilesOf(currentWords[wordIndex]);
    if (!tiles || letterIndex < 0 || letterIndex >= static_cast<int>(tiles->size())) return;
    DisplayLetter((*tiles)[letterIndex]);
}

void WordGrid::DisplayLetter(GridTile& gridTile) {
    if (gridTile.displayed || !letterTilePool) return;
    GameObject* slot = gridTile.gridTileObject.get();
    if (!slot) return;
    GameObject* g = letterTilePool->GetObject();
    auto* tile = g->GetComponent<LetterTile>();
    // The pool is shared with the letter board, so a tile may still carry a letter, selection or
    // cell index from there.
    tile->SetLetter(gridTile.letter);
    tile->SetSelected(false);
    tile->Found = false;
    tile->TileIndex = -1;
    g->name = "GridLetter";
    g->SetActive(true);
    gridTile.letterTileObject = tile;
    gridTile.displayed = true;

    GameObject* row = slot->parent();
    GameObject* holder = GameObject::CreateUI("letter_tile_container", row);
    const float size = currentTileSize;
    holder->transform()->sizeDelta = {size, size};
    SetLayoutSize(holder, size, size);
    // The new holder is moved to the slot's place in the row and has the slot's size, so the word
    // keeps its letter order and width once the slot is hidden.
    holder->transform()->SetSiblingIndex(slot->transform()->GetSiblingIndex());
    holders_.emplace_back(holder);
    slot->SetActive(false);
    // The tile keeps its own size and is only scaled: a 120 wide tile in a 60 slot gets 0.5.
    float scale = size / g->transform()->sizeDelta.x;
    g->transform()->SetParent(holder, false);
    g->transform()->Anchor({0.5f, 0.5f}, {0, 0}, g->transform()->sizeDelta);
    g->transform()->SetLocalScale({scale, scale, 1});
    g->transform()->SetLocalRotation(0);
}

bool WordGrid::DisplayNextHint(int& nextHintIndex, int& wordIndex, int& letterIndex) {
    std::vector<std::vector<bool>> shown;
    // Built in currentWords order, so the pair NextHint returns can be passed straight to
    // DisplayLetter. When there is no hint left, wordIndex and letterIndex stay untouched.
    for (const std::string& word : currentWords) {
        std::vector<bool> flags;
        for (const GridTile& t : allGridTiles[word]) flags.push_back(t.displayed);
        shown.push_back(std::move(flags));
    }
    auto hint = NextHint(shown, nextHintIndex);
    if (!hint) return false;
    wordIndex = hint->first;
    letterIndex = hint->second;
    DisplayLetter(wordIndex, letterIndex);
    return true;
}

void WordGrid::TransitionAnimateOver(LetterTile* letterTile, GameObject* target,
                                     std::function<void()> callback) {
    if (!letterTile || !target) {
        // With nothing to fly the callback runs at once, so a caller waiting for it still carries
        // on.
        if (callback) callback();
        return;
    }
    GameObject* g = letterTile->gameObject();
    if (GameObject* over = animationContainer.get()) g->transform()->SetParent(over, true);
    // Read after the change of parent, since a local scale is relative to the parent.
    engine::Vector3 scale = g->transform()->localScale();
    engine::Vector3 from = g->transform()->position();
    engine::Vector3 to = target->transform()->position();
    float width = g->transform()->sizeDelta.x, height = g->transform()->sizeDelta.y;
    auto style = Tween::TweenStyle::EaseOut;
    Tween::ScaleX(g, style, scale.x, currentTileSize / width, flightDuration);
    Tween::ScaleY(g, style, scale.y, currentTileSize / height, flightDuration);
    Tween::PositionX(g, style, from.x, to.x, flightDuration);
    Tween* last = Tween::PositionY(g, style, from.y, to.y, flightDuration);
    // The four tweens share one duration, and the callback hangs on just one of them so that it
    // runs once per flight.
    if (callback)
        last->SetFinishCallback(
            [cb = std::move(callback)](GameObject*, const Tween::Objects&) { cb(); });
}

}  // namespace Hexloom::WordGame
