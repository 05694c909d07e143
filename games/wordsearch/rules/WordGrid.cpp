/*
 * Lays a list of words into a square letter grid one word at a time and starts again from an empty
 * grid when a word will not go in. Step, StepWord and RunFor all drive PlaceNextWord, whose
 * progress lives in nextWord_, characters_ and resetCount_, so an attempt begun by one can be
 * carried on by another. A word is tried first across letters already laid, then from random
 * starts, and both ways end in validDirection, which writes letters as it tests them and takes
 * them back when a direction fails. Letters and word positions are final only once Succeeded() is
 * true.
 */
#include "games/wordsearch/rules/WordGrid.h"

#include <algorithm>
#include <utility>

namespace wordsearch {

// Adding the step to a cell index moves one cell in that direction: on a grid 10 wide, UpRight is
// 1 - 10 = -9, so cell 45 (row 4, column 5) leads to 36 (row 3, column 6). The sum knows nothing
// of the grid's edges; canAddCharacter catches steps that wrap.
int DirectionStep(int direction, int size) {
    switch (direction) {
        case Up:
            return -size;
        case UpRight:
            return 1 - size;
        case Right:
            return 1;
        case DownRight:
            return size + 1;
        case Down:
            return size;
        case DownLeft:
            return size - 1;
        case Left:
            return -1;
        case UpLeft:
            return -size - 1;
        default:
            return 0;
    }
}

WordGrid::WordGrid(int size, std::vector<std::string> words, Directions enabledDirections,
                   int triesBeforeResetting, tovani::base::RandomRange random)
    : size_(std::max(1, size)),
      words_(std::move(words)),
      enabledDirections_(enabledDirections),
      triesBeforeResetting_(std::max(1, triesBeforeResetting)),
      random_(std::move(random)) {
    // allWordData_ runs parallel to words_, so a word's index serves both.
    allWordData_.resize(words_.size());
    for (size_t i = 0; i < words_.size(); ++i) allWordData_[i].word = words_[i];
    resetCharacters();
    // An empty word, or none enabled direction, can never be laid: say so at once instead of
    // spending every reset on it.
    const bool anyDirection = std::find(enabledDirections_.begin(), enabledDirections_.end(),
                                        true) != enabledDirections_.end();
    const bool emptyWord =
        std::any_of(words_.begin(), words_.end(), [](const std::string& w) { return w.empty(); });
    if (!anyDirection || emptyWord) finished_ = true;
}

void WordGrid::resetCharacters() {
    characters_.assign(static_cast<size_t>(size_) * static_cast<size_t>(size_), '\0');
}

bool WordGrid::placedCharacters() {
    for (;;) {
        switch (PlaceNextWord()) {
            case Placement::AllPlaced:
                return true;
            case Placement::Reset:
                return false;
            case Placement::Placed:
                break;
        }
    }
}

WordGrid::Placement WordGrid::PlaceNextWord() {
    // Reached only with an empty word list, since the last word's placement sets nextWord_ back to
    // 0 below. Such a grid succeeds at once with nothing but random letters.
    if (nextWord_ >= words_.size()) {
        nextWord_ = 0;
        loadGrid();
        return Placement::AllPlaced;
    }
    const std::string& word = words_[nextWord_];
    const int index = static_cast<int>(nextWord_);
    // Crossing is tried before any random start and does not count as a try. On an empty grid it
    // finds no letter to cross, so the first word is laid by a random start.
    bool placed = addedWordUsingCorrespondingCharacter(word, index);
    while (!placed && tries_ < triesBeforeResetting_) {
        ++tries_;
        placed = addedWordRandomly(word, index);
    }
    tries_ = 0;
    if (!placed) {
        // Word positions from the failed attempt stay in allWordData_; the next attempt overwrites
        // each one as it lays that word again.
        resetCharacters();
        ++resetCount_;
        nextWord_ = 0;
        return Placement::Reset;
    }
    ++nextWord_;
    if (nextWord_ >= words_.size()) {
        nextWord_ = 0;
        loadGrid();
        return Placement::AllPlaced;
    }
    return Placement::Placed;
}

// Goes through the word's letters in order and, for each, through the grid from the top row,
// taking the first crossing that fits. Only the direction is random here, so a grid with no
// matching letter costs no random draw.
bool WordGrid::addedWordUsingCorrespondingCharacter(const std::string& word, int wordIndex) {
    const int cells = size_ * size_;
    for (int k = 0; k < static_cast<int>(word.size()); ++k) {
        for (int cell = 0; cell < cells; ++cell) {
            if (characters_[static_cast<size_t>(cell)] != word[static_cast<size_t>(k)]) continue;
            if (validDirection(word, wordIndex, cell, k)) return true;
        }
    }
    return false;
}

bool WordGrid::addedWordRandomly(const std::string& word, int wordIndex) {
    const int start = random_.Range(0, size_ * size_);
    return validDirection(word, wordIndex, start, 0);
}

// Takes its list by value because it empties it: each pick moves one direction over, so none comes
// twice and each order is possible.
std::vector<int> WordGrid::shuffledDirections(std::vector<int> directions) {
    std::vector<int> shuffled;
    shuffled.reserve(directions.size());
    while (!directions.empty()) {
        const int pick = random_.Range(0, static_cast<int>(directions.size()));
        shuffled.push_back(directions[static_cast<size_t>(pick)]);
        directions.erase(directions.begin() + pick);
    }
    return shuffled;
}

bool WordGrid::validDirection(const std::string& word, int wordIndex, int anchor, int letterIndex) {
    std::vector<int> enabled;
    for (int d = 0; d < kDirectionCount; ++d) {
        if (enabledDirections_[static_cast<size_t>(d)]) enabled.push_back(d);
    }
    const int length = static_cast<int>(word.size());
    for (int d : shuffledDirections(std::move(enabled))) {
        const int step = DirectionStep(d, size_);
        // Counts back from the anchor to the first letter: with letter 2 on cell 45 going Right,
        // the word starts at 43, and five letters end at 47. The start may fall off the grid or in
        // another row; canAddCharacter refuses it there or at a later letter.
        const int start = anchor - letterIndex * step;
        written_.clear();
        bool fits = true;
        for (int k = 0; k < length; ++k) {
            const int position = start + k * step;
            if (!canAddCharacter(word[static_cast<size_t>(k)], d, position, position - step, start,
                                 k)) {
                fits = false;
                break;
            }
        }
        if (fits) {
            wordData& data = allWordData_[static_cast<size_t>(wordIndex)];
            data.startPosition = start;
            data.endPosition = start + (length - 1) * step;
            return true;
        }
        // Puts back what each cell held, not just a free cell: a letter shared with an earlier
        // word is in written_ too and must survive the undo.
        for (auto it = written_.rbegin(); it != written_.rend(); ++it) {
            characters_[static_cast<size_t>(it->first)] = it->second;
        }
    }
    return false;
}

bool WordGrid::canAddCharacter(char character, int direction, int characterPosition,
                               int previousCharacterPosition,
                               [[maybe_unused]] int wordStartPosition, int indexInWord) {
    // Must come first, because the position is used as an index on the next line.
    if (!OnGrid(characterPosition)) return false;
    const char held = characters_[static_cast<size_t>(characterPosition)];
    if (held != '\0' && held != character) return false;
    if (indexInWord > 0) {
        // A step that wraps around an edge lands in the wrong row.
        const int row = characterPosition / size_;
        // The previous letter was accepted, so its position is on the grid and its row is real. On
        // a grid 5 wide, Right from 4 gives 5, which is in row 1 instead of row 0; DownRight from
        // 4 gives 10, two rows down instead of one. Up and Down cannot wrap, so the range check is
        // enough for them.
        const int previousRow = previousCharacterPosition / size_;
        switch (direction) {
            case UpRight:
            case DownLeft:
                if (row == previousRow) return false;
                break;
            case Right:
            case Left:
                if (row != previousRow) return false;
                break;
            case DownRight:
                if (row != previousRow + 1) return false;
                break;
            case UpLeft:
                if (row != previousRow - 1) return false;
                break;
            default:
                break;
        }
    }
    written_.emplace_back(characterPosition, held);
    characters_[static_cast<size_t>(characterPosition)] = character;
    return true;
}

// Runs only after the last word is laid: from then on a filler letter cannot be told from a word's
// letter, and crossings would match both.
void WordGrid::loadGrid() {
    for (char& c : characters_) {
        if (c == '\0') c = static_cast<char>('A' + random_.Range(0, 26));
    }
}

bool WordGrid::Step() {
    if (finished_) return true;
    if (placedCharacters()) {
        finished_ = succeeded_ = true;
    } else if (resetCount_ >= kMaxResets) {
        finished_ = true;
    }
    return finished_;
}

bool WordGrid::StepWord() {
    if (finished_) return true;
    switch (PlaceNextWord()) {
        case Placement::AllPlaced:
            finished_ = succeeded_ = true;
            break;
        case Placement::Reset:
            // A reset below the limit is not the end; the next call starts a new attempt with the
            // first word.
            finished_ = resetCount_ >= kMaxResets;
            break;
        case Placement::Placed:
            break;
    }
    return finished_;
}

bool WordGrid::RunFor(std::chrono::microseconds budget) {
    const auto until = std::chrono::steady_clock::now() + budget;
    // The clock is read after the work, so even a zero budget lays one word and repeated calls
    // always get on.
    do {
        if (StepWord()) return true;
    } while (std::chrono::steady_clock::now() < until);
    return finished_;
}

}  // namespace wordsearch
