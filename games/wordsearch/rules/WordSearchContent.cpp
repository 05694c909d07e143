/*
 * Turns the category list and its word files into categories with playable puzzles, collecting a
 * message for each entry it refuses instead of failing as a whole. ReadCategories takes one line
 * at a time: it splits the fields, loads the words through ReadWordList, then checks each puzzle
 * against those words. The words must be read before the puzzles, since a puzzle is kept only if
 * enough of them fit its grid.
 */
#include "games/wordsearch/rules/WordSearchContent.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "base/Text.h"
#include "games/wordsearch/rules/WordSearchRules.h"

namespace wordsearch {

using tovani::base::ContentLines;
using tovani::base::Trimmed;

namespace {

// A separator at the very end adds no empty field: "Animals | animals.txt |" gives two fields, so
// ReadCategories refuses the line as malformed.
std::vector<std::string> SplitFields(const std::string& line, char sep) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, sep)) fields.push_back(Trimmed(field));
    return fields;
}

// "12x10" -> {12, 10}; nothing unless both are plain numbers.
std::optional<std::pair<int, int>> ParsePuzzle(const std::string& token) {
    const auto x = token.find('x');
    // Each side must have one to three characters, which also keeps std::stoi below from
    // overflowing or throwing on an empty string. "8x" fails here; "8x6x2" passes, but its second
    // part "6x2" fails the digit test.
    if (x == std::string::npos || x == 0 || x + 1 >= token.size() || x > 3 ||
        token.size() - x - 1 > 3) {
        return std::nullopt;
    }
    auto digits = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    const std::string a = token.substr(0, x), b = token.substr(x + 1);
    if (!digits(a) || !digits(b)) return std::nullopt;
    return std::make_pair(std::stoi(a), std::stoi(b));
}

}  // namespace

std::vector<std::string> ReadWordList(const std::string& text, const std::string& fileName,
                                      std::vector<std::string>& problems) {
    std::vector<std::string> words;
    std::set<std::string> seen;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        std::string upper;
        bool letters = true;
        for (unsigned char c : token) {
            // The character is unsigned because std::isalpha is undefined for negative values.
            // Bytes from 0x80 up are refused whatever the locale says, so an accented letter in
            // UTF-8 rejects its word.
            if (!std::isalpha(c) || c >= 0x80) letters = false;
            upper.push_back(static_cast<char>(std::toupper(c)));
        }
        const int length = static_cast<int>(upper.size());
        if (!letters || length < kMinWordLength || length > kMaxGridSize) {
            problems.push_back(fileName + ": skipped the word \"" + token +
                               "\" (letters A to Z only, " + std::to_string(kMinWordLength) +
                               " to " + std::to_string(kMaxGridSize) + " of them)");
            continue;
        }
        // Compared after upper-casing, so "Cat" and "CAT" are one word. The first one keeps its
        // place in the order, and a repeat is dropped without a problem line.
        if (seen.insert(upper).second) words.push_back(std::move(upper));
    }
    return words;
}

ContentRead ReadCategories(
    const std::string& listText,
    const std::function<std::optional<std::string>(const std::string&)>& loadWordFile,
    bool includeWordsWithSameLength) {
    ContentRead read;
    ContentLines lines(listText);
    for (std::string_view view; lines.Next(view);) {
        const int lineNumber = lines.number();
        const std::string trimmed(view);
        const std::string where = "categories line " + std::to_string(lineNumber);
        const auto fields = SplitFields(trimmed, '|');
        if (fields.size() != 3 || fields[0].empty() || fields[1].empty()) {
            read.problems.push_back(where + ": expected \"name | word file | puzzles\"");
            continue;
        }
        // Loaded afresh for each line, so two categories may name the same word file.
        const auto text = loadWordFile(fields[1]);
        if (!text) {
            read.problems.push_back(where + ": cannot read the word file \"" + fields[1] + "\"");
            continue;
        }
        category c;
        c.name = fields[0];
        c.words = ReadWordList(*text, fields[1], read.problems);
        std::istringstream puzzles(fields[2]);
        std::string token;
        while (puzzles >> token) {
            const auto p = ParsePuzzle(token);
            if (!p || p->first < kMinGridSize || p->first > kMaxGridSize || p->second < 1) {
                read.problems.push_back(where + ": skipped the puzzle \"" + token +
                                        "\" (SIZExWORDS, size " + std::to_string(kMinGridSize) +
                                        " to " + std::to_string(kMaxGridSize) + ")");
                continue;
            }
            // Counts with the same FitsGrid test that DrawWords uses. A puzzle that passes can
            // therefore be drawn in full from this list, as long as both get the same
            // includeWordsWithSameLength. For size 8 without that option, only words of up to 7
            // letters count.
            const int eligible = static_cast<int>(
                std::count_if(c.words.begin(), c.words.end(), [&](const std::string& w) {
                    return FitsGrid(w, p->first, includeWordsWithSameLength);
                }));
            if (eligible < p->second) {
                read.problems.push_back(where + ": skipped the puzzle \"" + token + "\" (only " +
                                        std::to_string(eligible) + " words fit its grid)");
                continue;
            }
            // The puzzle's own word list stays empty here; only its size and word count come from
            // the file.
            wordPuzzle puzzle;
            puzzle.size = p->first;
            puzzle.numberOfWords = p->second;
            c.wordPuzzles.push_back(std::move(puzzle));
        }
        // Also catches a line whose puzzle field is empty. A skipped category leaves no gap, so a
        // category's index counts the kept ones, not the lines of the file.
        if (c.wordPuzzles.empty()) {
            read.problems.push_back(where + ": skipped the category \"" + c.name +
                                    "\" (no puzzle left)");
            continue;
        }
        read.categories.push_back(std::move(c));
    }
    return read;
}

}  // namespace wordsearch
