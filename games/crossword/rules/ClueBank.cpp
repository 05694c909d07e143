/*
 * Turns the text of a clue bank into checked entries, with one message for each line it refuses.
 * ParseClueBank goes through the text once, splits each line at its tabs and tries the checks in a
 * fixed order, so a bad line is reported for its first failure and reading goes on.
 * ClueGivesAwayAnswer is one of those checks and also works alone. The answers accepted so far are
 * remembered across lines to catch repeats.
 */
#include "games/crossword/rules/ClueBank.h"

#include <algorithm>
#include <set>

namespace crossword {

namespace {

// Changes A to Z only and leaves all other bytes alone, so the result doesn't depend on the
// locale.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

bool ClueGivesAwayAnswer(std::string_view answer, std::string_view clue) {
    const std::string a = Lower(answer);
    std::vector<std::string> forms{a};
    for (std::string_view suffix : {"s", "es", "ed", "ing", "er", "y", "e"}) {
        // A stem must keep at least three letters, or short scraps would match far too many words.
        // BAKING gives "bak", so "baked" in a clue is caught, while RED is too short to lose "ed".
        // Each ending is cut from the full answer, never from another stem.
        if (a.size() >= suffix.size() + 3 && a.ends_with(suffix))
            forms.push_back(a.substr(0, a.size() - suffix.size()));
    }
    const std::string text = Lower(clue);
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && !(text[i] >= 'a' && text[i] <= 'z')) ++i;
        // A word is an unbroken run of letters, so a hyphen or apostrophe ends it and no match
        // spans two words. After the last word the run is empty and is skipped below.
        size_t j = i;
        while (j < text.size() && text[j] >= 'a' && text[j] <= 'z') ++j;
        const std::string_view word(text.data() + i, j - i);
        for (const std::string& f : forms)
            if (!word.empty() && word.find(f) != std::string_view::npos) return true;
        i = j;
    }
    return false;
}

ClueBank ParseClueBank(std::string_view text) {
    ClueBank bank;
    std::set<std::string> seen;
    size_t start = 0;
    int lineNo = 0;
    // Equality is allowed so that the empty piece after a final line feed is still a legal substr.
    // After the last line start is size + 1, which ends the loop even after a continue.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') {
            if (end == text.size()) break;
            continue;
        }
        const std::string where = "clue bank line " + std::to_string(lineNo) + ": ";
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            bank.problems.push_back(where + "no tab");
            continue;
        }
        // The entry is built before it is checked and moved into the bank only if everything
        // passes.
        ClueEntry e{std::string(line.substr(0, tab)), {}};
        std::string_view rest = line.substr(tab + 1);
        while (true) {
            const size_t next = rest.find('\t');
            // When no tab is left, next is npos and substr takes the whole rest. A trailing tab
            // therefore adds an empty clue, and the line is refused for it.
            e.clues.emplace_back(rest.substr(0, next));
            if (next == std::string_view::npos) break;
            rest.remove_prefix(next + 1);
        }
        bool letters = e.answer.size() >= kMinAnswerLength && e.answer.size() <= kMaxAnswerLength;
        for (char c : e.answer) letters = letters && c >= 'A' && c <= 'Z';
        const bool emptyClue =
            std::any_of(e.clues.begin(), e.clues.end(), [](const auto& c) { return c.empty(); });
        const std::set<std::string> distinct(e.clues.begin(), e.clues.end());
        const auto givesAway = std::find_if(e.clues.begin(), e.clues.end(), [&](const auto& c) {
            return ClueGivesAwayAnswer(e.answer, c);
        });
        // The order matters for more than the message. The answer enters seen only after all other
        // checks pass, so a refused line doesn't block a later, correct entry for the same answer.
        if (!letters) {
            bank.problems.push_back(where + "answer must be 3 to 13 capital letters");
        } else if (emptyClue) {
            bank.problems.push_back(where + "empty clue");
        } else if (e.clues.size() != 1 && e.clues.size() != kClueTiers) {
            bank.problems.push_back(where + e.answer + " needs one clue or " +
                                    std::to_string(kClueTiers));
        } else if (distinct.size() != e.clues.size()) {
            bank.problems.push_back(where + e.answer + " has the same clue twice");
        } else if (givesAway != e.clues.end()) {
            bank.problems.push_back(where + "clue gives away " + e.answer);
        } else if (!seen.insert(e.answer).second) {
            bank.problems.push_back(where + e.answer + " appears twice");
        } else {
            bank.entries.push_back(std::move(e));
        }
        if (end == text.size()) break;
    }
    return bank;
}

}  // namespace crossword
