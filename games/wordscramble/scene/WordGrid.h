// The word grid above the letter board: one empty slot per letter of every
// target word, words packed into centred rows. Found words and hinted letters
// show letter tiles in their slots; a found word's tiles fly in from the board.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "games/wordscramble/rules/BoardState.h"
#include "games/wordscramble/scene/LetterTile.h"
#include "uifw/ObjectPool.h"

namespace Hexloom::WordGame {

struct GridTile {
    engine::Ref<engine::GameObject> gridTileObject;  // the slot
    engine::Ref<LetterTile> letterTileObject;        // the letter shown in the slot, if any
    bool displayed = false;
    char letter = '\0';
};

class WordGrid : public engine::Component {
  public:
    // Design time.
    engine::Ref<engine::GameObject> tilePrefab;
    engine::Ref<engine::GameObject> tileContainer;  // holds a VerticalLayoutGroup of rows
    engine::Ref<engine::GameObject> animationContainer;
    float tileSize = 72;     // the largest slot size; a board whose rows would not fit shrinks
    float minTileSize = 44;  // ... down to this
    float spaceBetweenLetters = 6;
    float spaceBetweenWords = 40;
    float spaceBetweenRows = 14;
    // Milliseconds of a letter's flight from the board into its slot.
    float flightDuration = 400;

    // Runtime.
    float currentTileSize = 72;  // the slot size of the board shown
    std::unique_ptr<tovani::uifw::ObjectPool> tilePool;
    std::vector<std::string> currentWords;
    std::map<std::string, std::vector<GridTile>> allGridTiles;
    std::vector<engine::Ref<engine::GameObject>> rowObjects;
    tovani::uifw::ObjectPool* letterTilePool = nullptr;  // the controller's, shared with the board

    void Initialize();
    void Setup(const BoardState& state);
    void Reset();
    void DisplayLetter(GridTile& gridTile);
    // Reveals the next hinted letter; false when every letter is shown.
    bool DisplayNextHint(int& nextHintIndex, int& wordIndex, int& letterIndex);
    // Displays a letter given by word and letter index (out-of-range pairs are ignored).
    void DisplayLetter(int wordIndex, int letterIndex);
    // Flies a letter tile from where it is to the target's place and size; `callback` runs
    // when it lands.
    void TransitionAnimateOver(LetterTile* letterTile, engine::GameObject* target,
                               std::function<void()> callback);

    bool HasWord(const std::string& word) const { return allGridTiles.count(word) > 0; }
    std::vector<GridTile>* TilesOf(const std::string& word);

    // How many rows the words take at a slot size, packed as Setup packs them.
    int RowsFor(const std::vector<std::string>& words, float size, float width) const;

  private:
    engine::GameObject* NewRow(engine::GameObject* container);
    std::vector<engine::Ref<engine::GameObject>> holders_;  // "letter_tile_container"s
};

}  // namespace Hexloom::WordGame
