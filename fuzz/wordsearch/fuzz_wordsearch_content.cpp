// Feeds any text to the word-search content reader: the input up to its first NUL is the
// category list and the rest is every word file. It must never crash, and what it keeps must
// be playable: words of capitals that fit the grid sizes kept, puzzles with enough of them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "games/wordsearch/rules/WordSearchContent.h"
#include "games/wordsearch/rules/WordSearchRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto nul = input.find('\0');
    const std::string list = input.substr(0, nul);
    const std::string words = nul == std::string::npos ? "" : input.substr(nul + 1);
    const auto read = wordsearch::ReadCategories(
        list, [&words](const std::string&) { return std::optional<std::string>(words); }, false);
    for (const wordsearch::category& c : read.categories) {
        if (c.name.empty() || c.wordPuzzles.empty()) std::abort();
        for (const std::string& w : c.words) {
            if (w.size() < static_cast<size_t>(wordsearch::kMinWordLength) ||
                w.size() > static_cast<size_t>(wordsearch::kMaxGridSize))
                std::abort();
            for (char ch : w)
                if (ch < 'A' || ch > 'Z') std::abort();
        }
        for (const wordsearch::wordPuzzle& p : c.wordPuzzles) {
            if (p.size < wordsearch::kMinGridSize || p.size > wordsearch::kMaxGridSize)
                std::abort();
            int fit = 0;
            for (const std::string& w : c.words)
                fit += wordsearch::FitsGrid(w, p.size, false) ? 1 : 0;
            if (p.numberOfWords < 1 || fit < p.numberOfWords) std::abort();
        }
    }
    return 0;
}
