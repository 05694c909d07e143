// crossword_constructor: builds American-style puzzles from the clue bank.
//
//   crossword_constructor BANK OUT_DIR SECTION SIZE COUNT SEED [MAX_WORD [MAX_BLOCKS]]
//
// writes OUT_DIR/SECTION_01.txt ... in the puzzle file format. Every grid has
// 180-degree rotational symmetry, every white cell lies in an across and a
// down word of three or more letters (so no cell is unchecked), the white
// cells are connected, and no word is longer than MAX_WORD (default SIZE).
// Every answer comes from the bank, none twice in one puzzle; answers used in
// earlier puzzles of the run are tried last, so a section repeats itself
// little. MAX_BLOCKS (default 0.3) caps the share of block cells. The same arguments always give
// the same files.
//
// The work is two searches: a block pattern is grown from an empty grid by
// repairing words that are too short or too long (keeping the symmetry), and
// is then filled by depth-first search that always fills the word with the
// fewest fitting answers next (bit sets per position and letter make that
// count cheap). A fill that runs past kNodeLimit steps gives the pattern up.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "games/crossword/rules/ClueBank.h"
#include "games/crossword/rules/CrosswordFile.h"

using namespace crossword;

namespace {

constexpr int kNodeLimit = 40000;  // fill steps before a pattern is abandoned
constexpr int kRepairSteps = 400;  // pattern repairs before starting over
// A puzzle sharing more than this share of its answers with an earlier one of
// the run is too close to it (a near-copy with one word changed) and is dropped.
constexpr double kMaxSharedAnswers = 0.4;

using Bits = std::vector<uint64_t>;

struct Lexicon {
    // words[L] = answers of length L; bits[L][pos*26+letter] = which of them
    // have that letter there.
    std::map<int, std::vector<std::string>> words;
    std::map<int, std::vector<Bits>> bits;
    std::map<int, std::vector<int>> uses;  // how often each was used in this run

    void Build() {
        for (auto& [len, list] : words) {
            const size_t blocks = (list.size() + 63) / 64;
            auto& b = bits[len];
            b.assign(static_cast<size_t>(len * 26), Bits(blocks, 0));
            for (size_t i = 0; i < list.size(); ++i)
                for (int p = 0; p < len; ++p)
                    b[static_cast<size_t>(p * 26 + (list[i][p] - 'A'))][i / 64] |= 1ull << (i % 64);
            uses[len].assign(list.size(), 0);
        }
    }
};

struct Slot {
    std::vector<int> cells;  // row-major indices
    int word = -1;           // index into the lexicon list of its length; -1 = empty
};

class Pattern {
  public:
    Pattern(int n, int maxWord, double maxBlockShare, std::mt19937& rng)
        : n_(n), maxWord_(maxWord), maxBlockShare_(maxBlockShare), rng_(rng) {}

    // A valid block pattern ('#' block, '.' white), or empty after giving up.
    std::vector<std::string> Make() {
        for (int attempt = 0; attempt < 2000; ++attempt) {
            grid_.assign(n_, std::string(n_, '.'));
            // A few random blocks to start from, so the patterns vary.
            const int seeds = std::uniform_int_distribution<int>(1, std::max(1, n_ * n_ / 8))(rng_);
            for (int k = 0; k < seeds; ++k)
                Set(std::uniform_int_distribution<int>(0, n_ - 1)(rng_),
                    std::uniform_int_distribution<int>(0, n_ - 1)(rng_), '#');
            for (int step = 0; step < kRepairSteps; ++step) {
                if (!RepairOne()) {
                    if (Connected() && BlockShare() <= maxBlockShare_) return grid_;
                    break;
                }
            }
        }
        return {};
    }

  private:
    void Set(int r, int c, char v) {
        grid_[r][c] = v;
        grid_[n_ - 1 - r][n_ - 1 - c] = v;
    }
    bool White(int r, int c) const {
        return r >= 0 && c >= 0 && r < n_ && c < n_ && grid_[r][c] == '.';
    }
    double BlockShare() const {
        int blocks = 0;
        for (auto& row : grid_) blocks += static_cast<int>(std::count(row.begin(), row.end(), '#'));
        return static_cast<double>(blocks) / (n_ * n_);
    }
    bool Connected() const {
        std::vector<char> seen(static_cast<size_t>(n_ * n_), 0);
        std::vector<int> stack;
        int whites = 0;
        for (int i = 0; i < n_ * n_; ++i)
            if (grid_[i / n_][i % n_] == '.') {
                ++whites;
                if (stack.empty() && !seen[static_cast<size_t>(i)]) {
                    stack.push_back(i);
                    seen[static_cast<size_t>(i)] = 1;
                }
            }
        int reached = 0;
        while (!stack.empty()) {
            int i = stack.back();
            stack.pop_back();
            ++reached;
            const int r = i / n_, c = i % n_;
            const int dr[4] = {1, -1, 0, 0}, dc[4] = {0, 0, 1, -1};
            for (int k = 0; k < 4; ++k) {
                int rr = r + dr[k], cc = c + dc[k];
                if (White(rr, cc) && !seen[static_cast<size_t>(rr * n_ + cc)]) {
                    seen[static_cast<size_t>(rr * n_ + cc)] = 1;
                    stack.push_back(rr * n_ + cc);
                }
            }
        }
        return whites > 0 && reached == whites;
    }

    struct Run {
        int r, c, len;
        bool across;
    };

    // Fixes one word that is too short or too long; false when none is left.
    bool RepairOne() {
        std::vector<Run> bad;
        for (int pass = 0; pass < 2; ++pass) {
            const bool across = pass == 0;
            for (int a = 0; a < n_; ++a) {
                int b = 0;
                while (b < n_) {
                    int r = across ? a : b, c = across ? b : a;
                    if (!White(r, c)) {
                        ++b;
                        continue;
                    }
                    int len = 0;
                    while (White(across ? a : b + len, across ? b + len : a)) ++len;
                    if (len < 3 || len > maxWord_) bad.push_back({r, c, len, across});
                    b += len;
                }
            }
        }
        if (bad.empty()) return false;
        const Run run = bad[std::uniform_int_distribution<size_t>(0, bad.size() - 1)(rng_)];
        auto cell = [&](int i) {
            return run.across ? std::pair{run.r, run.c + i} : std::pair{run.r + i, run.c};
        };
        if (run.len > maxWord_) {
            // A block that leaves words of three or more on both sides, if there is one.
            std::vector<int> cuts;
            for (int i = 3; i + 3 < run.len; ++i) cuts.push_back(i);
            if (cuts.empty())
                for (int i = 0; i < run.len; ++i) cuts.push_back(i);
            int i = cuts[std::uniform_int_distribution<size_t>(0, cuts.size() - 1)(rng_)];
            auto [r, c] = cell(i);
            Set(r, c, '#');
        } else if (std::uniform_int_distribution<int>(0, 2)(rng_) > 0) {
            for (int i = 0; i < run.len; ++i) {
                auto [r, c] = cell(i);
                Set(r, c, '#');
            }
        } else {
            // Lengthen the word over the block at one of its ends.
            auto [r0, c0] = cell(-1);
            auto [r1, c1] = cell(run.len);
            bool first = std::uniform_int_distribution<int>(0, 1)(rng_) == 0;
            int r = first ? r0 : r1, c = first ? c0 : c1;
            if (r >= 0 && c >= 0 && r < n_ && c < n_)
                Set(r, c, '.');
            else {
                auto [rr, cc] = cell(0);
                Set(rr, cc, '#');
            }
        }
        return true;
    }

    int n_, maxWord_;
    double maxBlockShare_;
    std::mt19937& rng_;
    std::vector<std::string> grid_;
};

class Filler {
  public:
    Filler(Lexicon& lex, std::mt19937& rng) : lex_(lex), rng_(rng) {}

    bool Fill(std::vector<std::string>& grid) {
        n_ = static_cast<int>(grid.size());
        letters_.assign(static_cast<size_t>(n_ * n_), 0);
        slots_.clear();
        for (const GridWord& w : GridWords(grid)) {
            Slot s;
            for (int i = 0; i < static_cast<int>(w.answer.size()); ++i)
                s.cells.push_back(w.direction == Direction::Across
                                      ? w.start.rowIndex * n_ + w.start.colIndex + i
                                      : (w.start.rowIndex + i) * n_ + w.start.colIndex);
            if (!lex_.words.count(static_cast<int>(s.cells.size()))) return false;
            slots_.push_back(std::move(s));
        }
        used_.clear();
        for (auto& [len, list] : lex_.words) used_[len].assign((list.size() + 63) / 64, 0);
        nodes_ = 0;
        if (!Search()) return false;
        for (int i = 0; i < n_ * n_; ++i)
            if (grid[i / n_][i % n_] != '#')
                grid[i / n_][i % n_] = letters_[static_cast<size_t>(i)];
        for (Slot& s : slots_)
            lex_.uses[static_cast<int>(s.cells.size())][static_cast<size_t>(s.word)]++;
        return true;
    }

  private:
    Bits Candidates(const Slot& s) const {
        const int len = static_cast<int>(s.cells.size());
        Bits b(used_.at(len).size(), ~0ull);
        const size_t count = lex_.words.at(len).size();
        if (count % 64) b.back() = (1ull << (count % 64)) - 1;
        for (size_t k = 0; k < b.size(); ++k) b[k] &= ~used_.at(len)[k];
        const auto& table = lex_.bits.at(len);
        for (int p = 0; p < len; ++p) {
            char ch = letters_[static_cast<size_t>(s.cells[p])];
            if (!ch) continue;
            const Bits& m = table[static_cast<size_t>(p * 26 + (ch - 'A'))];
            for (size_t k = 0; k < b.size(); ++k) b[k] &= m[k];
        }
        return b;
    }

    static int Count(const Bits& b) {
        int n = 0;
        for (uint64_t w : b) n += std::popcount(w);
        return n;
    }

    bool Search() {
        if (++nodes_ > kNodeLimit) return false;
        int best = -1, bestCount = 1 << 30;
        Bits bestBits;
        for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
            if (slots_[i].word >= 0) continue;
            Bits b = Candidates(slots_[i]);
            int c = Count(b);
            if (c < bestCount) {
                best = i, bestCount = c, bestBits = std::move(b);
                if (c == 0) return false;
            }
        }
        if (best < 0) return true;
        Slot& slot = slots_[best];
        const int len = static_cast<int>(slot.cells.size());
        std::vector<int> order;
        for (size_t k = 0; k < bestBits.size(); ++k)
            for (uint64_t w = bestBits[k]; w; w &= w - 1)
                order.push_back(static_cast<int>(k * 64 + std::countr_zero(w)));
        std::shuffle(order.begin(), order.end(), rng_);
        const auto& uses = lex_.uses.at(len);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return std::min(uses[a], 3) < std::min(uses[b], 3); });
        const std::string before = Snapshot(slot);
        for (int w : order) {
            const std::string& word = lex_.words.at(len)[static_cast<size_t>(w)];
            for (int p = 0; p < len; ++p) letters_[static_cast<size_t>(slot.cells[p])] = word[p];
            slot.word = w;
            used_[len][static_cast<size_t>(w / 64)] |= 1ull << (w % 64);
            if (Search()) return true;
            used_[len][static_cast<size_t>(w / 64)] &= ~(1ull << (w % 64));
            slot.word = -1;
            for (int p = 0; p < len; ++p) letters_[static_cast<size_t>(slot.cells[p])] = before[p];
            if (nodes_ > kNodeLimit) return false;
        }
        return false;
    }

    std::string Snapshot(const Slot& s) const {
        std::string out;
        for (int c : s.cells) out.push_back(letters_[static_cast<size_t>(c)]);
        return out;
    }

    Lexicon& lex_;
    std::mt19937& rng_;
    int n_ = 0;
    std::vector<char> letters_;
    std::vector<Slot> slots_;
    std::map<int, Bits> used_;
    int nodes_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::cerr << "usage: crossword_constructor BANK OUT_DIR SECTION SIZE COUNT SEED [MAX_WORD "
                     "[MAX_BLOCKS]]\n";
        return 2;
    }
    const std::string bankPath = argv[1], outDir = argv[2], section = argv[3];
    const int size = std::atoi(argv[4]), count = std::atoi(argv[5]);
    const unsigned seed = static_cast<unsigned>(std::atoi(argv[6]));
    const int maxWord = argc > 7 ? std::atoi(argv[7]) : size;
    // More blocks than this share of the grid reads as a sparse puzzle.
    const double maxBlockShare = argc > 8 ? std::atof(argv[8]) : 0.3;
    if (size < 3 || size > kMaxCrosswordSize || count < 1 || maxWord < 3) {
        std::cerr << "crossword_constructor: bad size, count or word length\n";
        return 2;
    }
    std::ifstream in(bankPath);
    std::stringstream text;
    text << in.rdbuf();
    const ClueBank bank = ParseClueBank(text.str());
    for (const std::string& p : bank.problems) std::cerr << p << "\n";
    if (bank.entries.empty()) {
        std::cerr << "crossword_constructor: no clues in " << bankPath << "\n";
        return 1;
    }
    std::map<std::string, std::string> clueOf;
    Lexicon lex;
    for (const ClueEntry& e : bank.entries) {
        clueOf[e.answer] = e.clue;
        lex.words[static_cast<int>(e.answer.size())].push_back(e.answer);
    }
    lex.Build();

    std::mt19937 rng(seed);
    Pattern patterns(size, maxWord, maxBlockShare, rng);
    Filler filler(lex, rng);
    std::vector<std::set<std::string>> madeAnswers;
    for (int made = 0; made < count;) {
        std::vector<std::string> grid = patterns.Make();
        if (grid.empty()) {
            std::cerr << "crossword_constructor: no pattern for size " << size << "\n";
            return 1;
        }
        if (!filler.Fill(grid)) continue;
        std::set<std::string> answers;
        for (const GridWord& w : GridWords(grid)) answers.insert(w.answer);
        bool tooClose = false;
        for (const auto& earlier : madeAnswers) {
            size_t shared = 0;
            for (const std::string& a : answers) shared += earlier.count(a);
            tooClose = tooClose || shared > kMaxSharedAnswers * static_cast<double>(answers.size());
        }
        if (tooClose) continue;
        madeAnswers.push_back(answers);
        FilledGrid filled;
        char name[64];
        std::snprintf(name, sizeof name, "%s_%02d", section.c_str(), made + 1);
        filled.name = name;
        filled.rows = grid;
        for (const GridWord& w : GridWords(grid)) {
            std::string upper = w.answer;
            for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
            (w.direction == Direction::Across ? filled.acrossClues : filled.downClues)[w.number] =
                clueOf[upper];
        }
        const std::string path = outDir + "/" + name + ".txt";
        std::ofstream out(path, std::ios::binary);
        out << WriteCrosswordText(filled);
        if (!out) {
            std::cerr << "crossword_constructor: cannot write " << path << "\n";
            return 1;
        }
        std::cout << path << "\n";
        for (auto& row : grid) std::cout << "  " << row << "\n";
        ++made;
    }
    return 0;
}
