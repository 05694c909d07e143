/*
 * Converts between puzzle file text and grids, in both directions. ParseCrosswordText splits the
 * text into lines, reads all cells, checks their words in a second pass and then reads the two
 * clue lists with one shared line position; the first failure ends it with a message.
 * WriteCrosswordText works from rows of letters and takes its numbers from NumberGrid and its
 * answers from GridWords, so cell lines and clue lists agree. CanonicalShape stands apart and
 * looks only at the block pattern.
 */
#include "games/crossword/rules/CrosswordFile.h"

#include <charconv>
#include <utility>

#include "base/Text.h"

namespace crossword {

using tovani::base::Split;

namespace {

// The whole field must be a number apart from spaces around it: " 12 " is read, while "12x", "+5"
// and a value too large for int are refused. Negative numbers pass, so callers check the range.
// After a failure out may already have been changed.
bool ParseInt(std::string_view s, int& out) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

char16_t Lower(char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<char16_t>(c - 'A' + 'a');
    // Going through unsigned char keeps a byte above 127 in the range 128 to 255; a signed char
    // would be widened to a large wrong value.
    return static_cast<char16_t>(static_cast<unsigned char>(c));
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

ParseResult Fail(std::string why) {
    return ParseResult{std::nullopt, std::move(why)};
}

std::string Where(int line) {
    return "line " + std::to_string(line + 1) + ": ";
}

// A word of a white cell: inside the grid, over white cells only, and through
// the cell itself.
bool RunIsSound(const Crossword& c, Pos cell, Pos start, int length, bool across) {
    if (length < 1) return false;
    // The end is inclusive: a word that starts in column 2 with length 3 ends in column 4.
    Pos end = across ? Pos{start.rowIndex, start.colIndex + length - 1}
                     : Pos{start.rowIndex + length - 1, start.colIndex};
    // This has to come before the loop below, because at() doesn't check its indexes. With both
    // ends inside the grid, every cell between them is inside too.
    if (!c.Inside(start) || !c.Inside(end)) return false;
    if (across ? (cell.rowIndex != start.rowIndex || cell.colIndex < start.colIndex ||
                  cell.colIndex > end.colIndex)
               : (cell.colIndex != start.colIndex || cell.rowIndex < start.rowIndex ||
                  cell.rowIndex > end.rowIndex))
        return false;
    for (int i = 0; i < length; ++i) {
        Pos p = across ? Pos{start.rowIndex, start.colIndex + i}
                       : Pos{start.rowIndex + i, start.colIndex};
        if (c.at(p).isBlock) return false;
    }
    return true;
}

// On entry at is the index of the count line; on success it is the line after the last clue, which
// lets a second call carry on with the next list.
bool ParseClues(const std::vector<std::string_view>& lines, size_t& at,
                std::vector<CrosswordClue>& out, std::string& error, const char* which) {
    int count = 0;
    // The first test keeps the subtraction from wrapping below zero. Limiting the count to the
    // lines left also keeps a damaged number from reserving huge memory: with 10 lines and at = 7,
    // a count of 2 fits and 3 is refused.
    if (at >= lines.size() || !ParseInt(lines[at], count) || count < 0 ||
        static_cast<size_t>(count) > lines.size() - at - 1) {
        error = Where(static_cast<int>(at)) + "missing or bad " + which + " clue count";
        return false;
    }
    ++at;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i, ++at) {
        auto fields = Split(lines[at], '\t');
        CrosswordClue clue;
        // The second field is skipped unread and fields after the third are ignored. The clue text
        // itself may be empty.
        if (fields.size() < 3 || !ParseInt(fields[0], clue.number)) {
            error = Where(static_cast<int>(at)) + "bad " + which + " clue line";
            return false;
        }
        clue.clue = std::string(fields[2]);
        out.push_back(std::move(clue));
    }
    return true;
}

}  // namespace

ParseResult ParseCrosswordText(std::string_view raw, const std::string& sectionUniqueId,
                               int levelIndex) {
    std::string text;
    text.reserve(raw.size());
    for (char ch : raw)
        if (ch != '\r') text.push_back(ch);
    const std::vector<std::string_view> lines = Split(text, '\n');

    Crossword c;
    c.sectionUniqueId = sectionUniqueId;
    c.levelIndex = levelIndex;
    c.name = std::string(lines[0]);
    if (lines.size() < 2 || !ParseInt(lines[1], c.size))
        return Fail(Where(1) + "missing or bad grid size");
    // Checked before n * n is computed, so the product is at most 64 * 64 = 4096 and can't
    // overflow.
    if (c.size < 1 || c.size > kMaxCrosswordSize)
        return Fail(Where(1) + "grid size " + std::to_string(c.size) + " out of range");
    const int n = c.size;
    // Makes every lines[line] below valid. For N = 5 the cells take indexes 2 to 26, so at least
    // 27 lines are needed.
    if (lines.size() < static_cast<size_t>(2 + n * n))
        return Fail("file ends inside the cell lines");

    c.cells.assign(n, std::vector<CrosswordCell>(n));
    struct Runs {
        int across[3], down[3];
    };
    // Holds the lengths as read for the second pass, since a cell stores only where its words
    // start and end.
    std::vector<Runs> runs(static_cast<size_t>(n * n));
    for (int r = 0; r < n; ++r) {
        for (int col = 0; col < n; ++col) {
            const int line = 2 + r * n + col;
            auto f = Split(lines[line], '\t');
            if (f.size() < 12) return Fail(Where(line) + "fewer than 12 fields");
            CrosswordCell& cell = c.cells[r][col];
            cell.thisPos = {r, col};
            // Only the exact text "1" sets a flag; anything else, an empty field included, counts
            // as no.
            cell.isBlock = f[0] == "1";
            cell.isNumbered = f[1] == "1";
            // The number field is read only for a numbered cell, so its content doesn't matter
            // elsewhere.
            if (cell.isNumbered && (!ParseInt(f[2], cell.number) || cell.number < 1))
                return Fail(Where(line) + "bad clue number");
            if (!cell.isNumbered) cell.number = 0;
            if (!cell.isBlock && (f[3].empty() || !IsLetter(f[3][0])))
                return Fail(Where(line) + "a white cell needs a letter");
            // For a block this stores whatever character the field holds, such as the "-" that
            // WriteCrosswordText puts there, so test isBlock before using the letter.
            if (!f[3].empty()) cell.correctCharacter = Lower(f[3][0]);
            Runs& run = runs[static_cast<size_t>(r * n + col)];
            // Fields 7 and 8 are passed over. Blocks need all six numbers as well, although their
            // words are never checked.
            const int idx[6] = {4, 5, 6, 9, 10, 11};
            int* dst[6] = {&run.across[0], &run.across[1], &run.across[2],
                           &run.down[0],   &run.down[1],   &run.down[2]};
            for (int k = 0; k < 6; ++k)
                if (!ParseInt(f[idx[k]], *dst[k]))
                    return Fail(Where(line) + "field " + std::to_string(idx[k]) +
                                " is not a number");
            cell.acrossStartPos = {run.across[0], run.across[1]};
            cell.acrossEndPos = {run.across[0], run.across[1] + run.across[2] - 1};
            cell.downStartPos = {run.down[0], run.down[1]};
            cell.downEndPos = {run.down[0] + run.down[2] - 1, run.down[1]};
        }
    }
    // The words need every block known, so they are checked once all cells are read.
    for (int r = 0; r < n; ++r) {
        for (int col = 0; col < n; ++col) {
            const CrosswordCell& cell = c.cells[r][col];
            // A block belongs to no word, so its positions may point anywhere; don't index the
            // grid with them.
            if (cell.isBlock) continue;
            const Runs& run = runs[static_cast<size_t>(r * n + col)];
            const int line = 2 + r * n + col;
            if (!RunIsSound(c, cell.thisPos, cell.acrossStartPos, run.across[2], true))
                return Fail(Where(line) + "across word outside the grid or not through the cell");
            if (!RunIsSound(c, cell.thisPos, cell.downStartPos, run.down[2], false))
                return Fail(Where(line) + "down word outside the grid or not through the cell");
        }
    }

    // The first line after the cells, index 27 for N = 5, where the across count is expected.
    size_t at = static_cast<size_t>(2 + n * n);
    std::string error;
    if (!ParseClues(lines, at, c.acrossClues, error, "across")) return Fail(error);
    if (!ParseClues(lines, at, c.downClues, error, "down")) return Fail(error);
    // Lines after the down clues are not looked at, so a final line feed does no harm.
    return ParseResult{std::move(c), {}};
}

std::vector<int> NumberGrid(const std::vector<std::string>& rows) {
    const int n = static_cast<int>(rows.size());
    std::vector<int> numbers(static_cast<size_t>(n * n), 0);
    // Positions outside the grid count as blocks, which makes a word at the edge start and end
    // without special cases. A row that is too short is treated as if blocks filled it up.
    auto white = [&](int r, int c) {
        return r >= 0 && c >= 0 && r < n && c < static_cast<int>(rows[r].size()) &&
               rows[r][c] != '#';
    };
    int next = 1;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            if (!white(r, c)) continue;
            // A word starts where the cell before is not white and the next one is. In the rows
            // CAT, #R#, #T# the C starts an across word and gets 1, the A starts a down word and
            // gets 2, and no other cell is numbered.
            bool across = !white(r, c - 1) && white(r, c + 1);
            bool down = !white(r - 1, c) && white(r + 1, c);
            // A cell that starts words both ways gets one number, shared by the two.
            if (across || down) numbers[static_cast<size_t>(r * n + c)] = next++;
        }
    return numbers;
}

std::vector<GridWord> GridWords(const std::vector<std::string>& rows) {
    const int n = static_cast<int>(rows.size());
    const std::vector<int> numbers = NumberGrid(rows);
    // Column limits come from n here, so each row must be n characters long.
    auto white = [&](int r, int c) {
        return r >= 0 && c >= 0 && r < n && c < n && rows[r][c] != '#';
    };
    std::vector<GridWord> words;
    // Across words all come before down words, each group in reading order, so numbers rise within
    // a group.
    for (int pass = 0; pass < 2; ++pass) {
        const bool across = pass == 0;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                const int num = numbers[static_cast<size_t>(r * n + c)];
                if (!num) continue;
                // A number alone doesn't tell the direction, so the start is tested again for this
                // pass. In the rows CAT, #R#, #T#, number 1 gives only "cat" across and number 2
                // only "art" down.
                if (across ? (white(r, c - 1) || !white(r, c + 1))
                           : (white(r - 1, c) || !white(r + 1, c)))
                    continue;
                GridWord w{num, across ? Direction::Across : Direction::Down, {r, c}, {}};
                // One loop serves both directions and stops at a block or at the edge, since white
                // is false for both.
                for (int i = 0; white(across ? r : r + i, across ? c + i : c); ++i) {
                    char ch = rows[across ? r : r + i][across ? c + i : c];
                    w.answer.push_back(static_cast<char>(Lower(ch)));
                }
                words.push_back(std::move(w));
            }
    }
    return words;
}

std::string WriteCrosswordText(const FilledGrid& grid) {
    const std::vector<std::string>& rows = grid.rows;
    const int n = static_cast<int>(rows.size());
    const std::vector<int> numbers = NumberGrid(rows);
    auto white = [&](int r, int c) {
        return r >= 0 && c >= 0 && r < n && c < n && rows[r][c] != '#';
    };
    std::string out = grid.name + "\n" + std::to_string(n) + "\n";
    auto field = [&out](const std::string& s) {
        out += s;
        out += '\t';
    };
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const bool block = !white(r, c);
            const int num = numbers[static_cast<size_t>(r * n + c)];
            // These values stand for a block: a run of length 1 at its own position. They fill the
            // number fields, which the reader requires of blocks too.
            int ac = c, al = 1, dr = r, dl = 1;
            if (!block) {
                while (white(r, ac - 1)) --ac;
                // The lengths restart at 0 because the walk counts from the first cell of the
                // word. For the A in the top row of CAT, ac goes back to 0 and al ends at 3.
                al = 0;
                while (white(r, ac + al)) ++al;
                while (white(dr - 1, c)) --dr;
                dl = 0;
                while (white(dr + dl, c)) ++dl;
            }
            field(block ? "1" : "0");
            field(num ? "1" : "0");
            field(std::to_string(num));
            // Letters of either case are written as capitals.
            field(block ? "-" : std::string(1, static_cast<char>(Lower(rows[r][c]) - 'a' + 'A')));
            field(std::to_string(r));
            field(std::to_string(ac));
            field(std::to_string(al));
            // Fields 7 and 8 are free: the across and down numbers of the cell's words.
            field(std::to_string(block ? 0 : numbers[static_cast<size_t>(r * n + ac)]));
            field(std::to_string(block ? 0 : numbers[static_cast<size_t>(dr * n + c)]));
            field(std::to_string(dr));
            field(std::to_string(c));
            // The last field takes no tab after it, so a line has exactly 12 fields.
            out += std::to_string(dl);
            out += '\n';
        }
    }
    const std::vector<GridWord> words = GridWords(rows);
    for (int pass = 0; pass < 2; ++pass) {
        const bool across = pass == 0;
        const auto& clues = across ? grid.acrossClues : grid.downClues;
        // Holds pointers into words, which must not change while the list is in use.
        std::vector<const GridWord*> list;
        for (const GridWord& w : words)
            if ((w.direction == Direction::Across) == across) list.push_back(&w);
        out += std::to_string(list.size()) + "\n";
        for (const GridWord* w : list) {
            // An answer without a clue gets an empty text. The line keeps its three fields, so the
            // reader still accepts it.
            auto it = clues.find(w->number);
            out += std::to_string(w->number) + "\t" + w->answer + "\t" +
                   (it != clues.end() ? it->second : std::string()) + "\n";
        }
    }
    return out;
}

std::string CanonicalShape(const std::vector<std::string>& rows) {
    const int n = static_cast<int>(rows.size());
    std::string best;
    // The three bits of t switch a transpose and two flips on or off, which gives all eight turns
    // and mirrors of a square. With t = 3, for example, the grid is transposed and then flipped, a
    // quarter turn.
    for (int t = 0; t < 8; ++t) {
        std::string s;
        s.reserve(static_cast<size_t>(n * n));
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                int x = r, y = c;
                if (t & 1) std::swap(x, y);
                if (t & 2) x = n - 1 - x;
                if (t & 4) y = n - 1 - y;
                // Letters are dropped, so grids with different answers but the same blocks compare
                // equal.
                s += rows[static_cast<size_t>(x)][static_cast<size_t>(y)] == '#' ? '#' : '.';
            }
        // '#' sorts before '.', so the copy with its blocks earliest wins. A 2 by 2 grid with one
        // corner block gives "#..." whichever corner it is. An empty grid gives an empty text.
        if (best.empty() || s < best) best = s;
    }
    return best;
}

}  // namespace crossword
