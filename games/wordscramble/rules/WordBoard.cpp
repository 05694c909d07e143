/*
 * Converts boards between their one-line text and a WordBoard, and builds the ids that name them.
 * ParseWordBoard splits the text and checks size, words and cells in that order, stopping at the
 * first fault with the reason passed through Fail. WriteWordBoard joins the same fields again.
 */
#include "games/wordscramble/rules/WordBoard.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "base/Text.h"

namespace Hexloom::WordGame {

using tovani::base::Split;

namespace {

// The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass the
// comparison.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

}  // namespace

std::string FormatBoardId(std::string_view category, int index) {
    std::string id(category);
    id += '_';
    id += std::to_string(index);
    // The replacement runs over the joined id, and both starting a level and marking it completed
    // build their ids here, so the two agree.
    std::replace(id.begin(), id.end(), ' ', '_');
    return id;
}

std::optional<WordBoard> ParseWordBoard(std::string_view text, std::string* error) {
    std::vector<std::string_view> fields = Split(text, ',');
    if (fields.size() < 4) {
        Fail(error, "expected 4 fields, found " + std::to_string(fields.size()));
        return std::nullopt;
    }
    WordBoard board;
    board.id = std::string(fields[0]);

    std::string_view sizeText = fields[1];
    int n = 0;
    auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), n);
    // from_chars accepts "3x" and stops at the x, so the end pointer is compared as well; a number
    // too large for int comes back as an error in ec.
    if (ec != std::errc() || end != sizeText.data() + sizeText.size() || n < 1 ||
        n > kMaxBoardSize) {
        Fail(error, "bad board size \"" + std::string(sizeText) + "\"");
        return std::nullopt;
    }
    board.size = n;

    std::set<std::string_view> seen;
    for (std::string_view word : Split(fields[2], '_')) {
        if (word.empty()) {
            Fail(error, "empty word in the word list");
            return std::nullopt;
        }
        if (!IsAscii(word)) {
            Fail(error, "the word \"" + std::string(word) +
                            "\" holds a letter outside ASCII; a tile holds one byte");
            return std::nullopt;
        }
        // The set holds views into the caller's text, which stays alive for the whole call, so no
        // word is copied for the duplicate test.
        if (!seen.insert(word).second) {
            Fail(error, "the word \"" + std::string(word) + "\" is listed twice");
            return std::nullopt;
        }
        board.words.emplace_back(word);
    }

    // A trailing carriage return or newline after the last field is not a cell.
    std::string_view cells = fields[3];
    while (!cells.empty() && (cells.back() == '\n' || cells.back() == '\r')) cells.remove_suffix(1);
    // Whole cells are counted, so 27 characters give 9 and fit a board of size 3, while 24 give 8
    // and are refused.
    size_t count = cells.size() / 3;
    if (count != static_cast<size_t>(n) * static_cast<size_t>(n)) {
        Fail(error,
             "found " + std::to_string(count) + " cells for a board of size " + std::to_string(n));
        return std::nullopt;
    }
    board.wordTiles.resize(count);
    for (size_t i = 0; i < count; ++i) {
        WordTile& tile = board.wordTiles[i];
        tile.used = cells[3 * i] == '1';
        tile.hasLetter = cells[3 * i + 1] == '1';
        tile.letter = tile.hasLetter ? cells[3 * i + 2] : '\0';
        unsigned char c = static_cast<unsigned char>(tile.letter);
        // Besides blanks and control bytes, two printable letters are refused: "_" separates the
        // words in the board text, and a double quote would end a string in the save file, which
        // has no escaping.
        if (tile.hasLetter && (c <= ' ' || c == '"' || c == '_' || c == 127)) {
            Fail(error, "cell " + std::to_string(i) + " has no printable letter");
            return std::nullopt;
        }
        // A byte of a longer UTF-8 letter ("É") would be drawn as a broken
        // character and could never be traced.
        if (tile.hasLetter && c >= 0x80) {
            Fail(error, "cell " + std::to_string(i) + " holds a letter outside ASCII");
            return std::nullopt;
        }
    }
    return board;
}

std::string WriteWordBoard(const WordBoard& board) {
    std::string out = board.id + "," + std::to_string(board.size) + ",";
    for (size_t i = 0; i < board.words.size(); ++i) {
        if (i) out += '_';
        out += board.words[i];
    }
    out += ',';
    for (const WordTile& t : board.wordTiles) {
        out += t.used ? '1' : '0';
        out += t.hasLetter ? '1' : '0';
        // A cell without a letter still gets a third character, because the reader finds cell i at
        // offset 3 * i; it ignores the placeholder.
        out += t.hasLetter ? t.letter : '0';
    }
    return out;
}

}  // namespace Hexloom::WordGame
