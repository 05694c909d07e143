// crossword_constructor: builds every shipped crossword from the clue bank.
//
//   crossword_constructor BANK WORDS OUT_DIR [LAST_SECTION | --clues | --resume]
//   crossword_constructor BANK WORDS PUZZLE_DIR --sample COUNT SEED
//   crossword_constructor BANK WORDS PUZZLE_DIR --fingerprints
//
// writes OUT_DIR/sections.json and OUT_DIR/<section>/<section>_NN.txt for the
// sections of kPlan, in the puzzle file format (with LAST_SECTION, only the
// sections up to it, as a full run makes them). The same bank always gives the
// same files, byte for byte (the seeds are part of the plan). Every puzzle
// draws from its own seed (the section's and its number), so a puzzle depends
// only on the puzzles before it: --sample rebuilds COUNT puzzles drawn with
// SEED from each section after the minis, each from the committed puzzles
// before it, and compares them with the committed files in PUZZLE_DIR,
// writing nothing (a quick check of the slow sections; the minis are checked
// by making them with LAST_SECTION mini). --fingerprints prints "key<TAB>
// fingerprint" for every puzzle PUZZLE_DIR/sections.json lists: before new
// puzzles replace these, that list goes into earlier_puzzles.tsv, so that the
// game can tell which saves without a fingerprint were made on them.
//
// The grids: every white cell lies in an across and a down word of three or
// more letters (no unchecked cell), the white cells are connected, no 2 x 2
// square is all black, the block share stays under the section's cap, larger
// grids carry a few long entries, and grids of 6 x 6 and up have 180-degree
// rotational symmetry. No shape comes more than a few times in a section (up
// to rotation and mirroring; the plan says how often). Minis are too small for symmetric variety: each takes its own
// shape from every 5 x 5 shape that keeps those rules.
//
// The answers: none twice in a section, none in more than kMaxUses puzzles in
// all; the bank's own answers are tried before the wider word list, and the
// ones used least so far first. An answer used more than once needs three
// graded clues in the bank (the content test holds it to that). A section ramps its clues:
// its first third of puzzles takes each answer's plain definition, the middle
// third the wordplay clue and the last third the allusive one; where that clue
// was already shown, a not yet used clue of the answer is taken instead.
//
// The work is two searches: a block pattern is grown from an empty grid by
// repairing words that are too short or too long (keeping the symmetry), and
// is then filled by depth-first search that always fills the word with the
// fewest fitting answers next (bit sets per position and letter make that
// count cheap). A fill that runs past kNodeLimit steps gives the pattern up.
#include <algorithm>
#include <cstdlib>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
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
#include "games/crossword/rules/CrosswordProgress.h"
#include "games/crossword/rules/SectionList.h"

using namespace crossword;

namespace {

constexpr int kNodeLimit = 4000;  // fill steps before a pattern is abandoned
// No answer in more than 5 % of the puzzles: five of the hundred.
constexpr int kMaxUses = 5;

struct SectionPlan {
    const char* id;
    const char* displayName;
    int size, count;
    unsigned seed;
    int maxWord;
    double maxBlockShare;
    int minLongEntries;  // entries of kLongEntry letters or more
    int shapeLimit;      // puzzles of one shape (up to turns and mirrors) at most
};
constexpr int kLongEntry = 7;

// The sections in the order the sections screen lists them. The first four
// keep the ids and level counts players' saves refer to.
const SectionPlan kPlan[] = {
    {"mini", "Mini 5×5", 5, 15, 11, 5, 0.33, 0, 1},
    {"seven", "Small 7×7", 7, 15, 21, 7, 0.32, 0, 5},
    {"nine", "Medium 9×9", 9, 15, 13, 9, 0.20, 2, 5},
    {"eleven", "Large 11×11", 11, 15, 14, 9, 0.20, 2, 5},
    {"six", "Bonus 6×6", 6, 12, 15, 6, 0.34, 0, 6},
    {"nineplus", "Bonus 9×9", 9, 19, 16, 9, 0.20, 2, 9},
    {"eight", "Bonus 8×8", 8, 9, 17, 7, 0.25, 0, 3},
};

using Bits = std::vector<uint64_t>;

struct Lexicon {
    // words[L] = answers of length L; bits[L][pos*26+letter] = which of them
    // have that letter there.
    std::map<int, std::vector<std::string>> words;
    std::map<int, std::vector<Bits>> bits;
    std::map<int, std::vector<int>> uses;  // how often each was used in this run
    std::map<int, std::vector<int>> caps;  // how often each may be used in all
    std::map<int, std::vector<int>> rank;  // 0 the bank's own answers, 1 the wider list
    std::map<int, Bits> banned;            // used up, or already in this section

    void Build() {
        for (auto& [len, list] : words) {
            const size_t blocks = (list.size() + 63) / 64;
            auto& b = bits[len];
            b.assign(static_cast<size_t>(len * 26), Bits(blocks, 0));
            for (size_t i = 0; i < list.size(); ++i)
                for (int p = 0; p < len; ++p)
                    b[static_cast<size_t>(p * 26 + (list[i][p] - 'A'))][i / 64] |= 1ull << (i % 64);
            uses[len].assign(list.size(), 0);
            banned[len].assign(blocks, 0);
        }
    }

    void Ban(int len, size_t i) { banned[len][i / 64] |= 1ull << (i % 64); }

    // Counts an answer of a grid that was made before as used, as its fill did.
    void MarkUsed(const std::string& w) {
        const int len = static_cast<int>(w.size());
        auto& list = words[len];
        const auto it = std::lower_bound(list.begin(), list.end(), w);
        if (it == list.end() || *it != w) return;
        const size_t i = static_cast<size_t>(it - list.begin());
        ++uses[len][i];
        Ban(len, i);
    }

    // A new section: every answer not yet used up is free again.
    void StartSection() {
        for (auto& [len, list] : words)
            for (size_t i = 0; i < list.size(); ++i) {
                const bool usedUp = uses[len][i] >= caps[len][i];
                banned[len][i / 64] = (banned[len][i / 64] & ~(1ull << (i % 64))) |
                                      (static_cast<uint64_t>(usedUp) << (i % 64));
            }
    }
};

struct Slot {
    std::vector<int> cells;  // row-major indices
    int word = -1;           // index into the lexicon list of its length; -1 = empty
};

// True when some 2 x 2 square of the grid is all blocks.
bool HasBlackSquare(const std::vector<std::string>& g) {
    for (size_t r = 0; r + 1 < g.size(); ++r)
        for (size_t c = 0; c + 1 < g.size(); ++c)
            if (g[r][c] == '#' && g[r + 1][c] == '#' && g[r][c + 1] == '#' &&
                g[r + 1][c + 1] == '#')
                return true;
    return false;
}

// The lengths of every across and down run of white cells.
std::vector<int> RunLengths(const std::vector<std::string>& g) {
    std::vector<int> out;
    const int n = static_cast<int>(g.size());
    for (int pass = 0; pass < 2; ++pass)
        for (int a = 0; a < n; ++a) {
            int len = 0;
            for (int b = 0; b <= n; ++b) {
                const bool white = b < n && (pass == 0 ? g[a][b] : g[b][a]) != '#';
                if (white) {
                    ++len;
                } else {
                    if (len) out.push_back(len);
                    len = 0;
                }
            }
        }
    return out;
}

int LongEntries(const std::vector<std::string>& g) {
    int n = 0;
    for (int len : RunLengths(g)) n += len >= kLongEntry;
    return n;
}

// Every 5 x 5 block pattern with words of three or more, connected white
// cells, no all-black 2 x 2 square and at most `maxBlocks` blocks, one per
// shape (the first in enumeration order), fewest blocks first.
std::vector<std::vector<std::string>> MiniShapes(int maxBlocks) {
    constexpr int n = 5;
    std::vector<std::vector<std::string>> shapes;
    std::set<std::string> seen;
    for (int blocks = 0; blocks <= maxBlocks; ++blocks) {
        std::vector<int> pick(static_cast<size_t>(blocks));
        for (int i = 0; i < blocks; ++i) pick[static_cast<size_t>(i)] = i;
        while (true) {
            std::vector<std::string> g(n, std::string(n, '.'));
            for (int i : pick) g[static_cast<size_t>(i / n)][static_cast<size_t>(i % n)] = '#';
            bool ok = !HasBlackSquare(g);
            for (int len : RunLengths(g)) ok = ok && len >= 3;
            // Connected white cells.
            if (ok) {
                std::vector<int> stack, seenCell(n * n, 0);
                int whites = 0, reached = 0;
                for (int i = 0; i < n * n; ++i)
                    if (g[i / n][i % n] == '.') {
                        ++whites;
                        if (stack.empty() && !reached) stack.push_back(i), seenCell[i] = 1;
                    }
                while (!stack.empty()) {
                    const int i = stack.back();
                    stack.pop_back();
                    ++reached;
                    const int r = i / n, c = i % n;
                    const int nb[4][2] = {{r + 1, c}, {r - 1, c}, {r, c + 1}, {r, c - 1}};
                    for (auto& q : nb)
                        if (q[0] >= 0 && q[1] >= 0 && q[0] < n && q[1] < n &&
                            g[q[0]][q[1]] == '.' && !seenCell[q[0] * n + q[1]])
                            seenCell[q[0] * n + q[1]] = 1, stack.push_back(q[0] * n + q[1]);
                }
                ok = reached == whites && whites > 0;
            }
            if (ok && seen.insert(CanonicalShape(g)).second) shapes.push_back(g);
            // Next combination of `blocks` cells out of n * n.
            int k = blocks - 1;
            while (k >= 0 && pick[static_cast<size_t>(k)] == n * n - blocks + k) --k;
            if (k < 0) break;
            ++pick[static_cast<size_t>(k)];
            for (int j = k + 1; j < blocks; ++j)
                pick[static_cast<size_t>(j)] = pick[static_cast<size_t>(j - 1)] + 1;
        }
    }
    return shapes;
}

class Pattern {
  public:
    Pattern(int n, int maxWord, double maxBlockShare, int minLong, std::mt19937& rng)
        : n_(n), maxWord_(maxWord), maxBlockShare_(maxBlockShare), minLong_(minLong), rng_(rng) {}

    // A valid block pattern ('#' block, '.' white), or empty after giving up.
    // Blocks go in symmetric pairs into runs that are too long, then into
    // long runs at random until the grid has its drawn share of blocks; a
    // block is placed only where every word stays three letters or more and
    // no 2 x 2 square turns black.
    std::vector<std::string> Make() {
        for (int attempt = 0; attempt < 20000; ++attempt) {
            grid_.assign(n_, std::string(n_, '.'));
            const double share =
                std::uniform_real_distribution<double>(maxBlockShare_ * 0.85, maxBlockShare_)(rng_);
            const int target = static_cast<int>(share * n_ * n_);
            bool stuck = false;
            while (true) {
                std::vector<Run> runs = Runs(maxWord_ + 1);
                if (runs.empty()) {
                    if (Blocks() >= target) break;
                    runs = Runs(6);
                    if (runs.empty()) break;
                }
                const Run run = runs[std::uniform_int_distribution<size_t>(0, runs.size() - 1)(rng_)];
                std::vector<std::pair<int, int>> cuts;
                for (int i = 0; i < run.len; ++i) {
                    const int r = run.across ? run.r : run.r + i, c = run.across ? run.c + i : run.c;
                    if (CanBlock(r, c)) cuts.emplace_back(r, c);
                }
                if (cuts.empty()) {
                    if (run.len > maxWord_) stuck = true;
                    break;
                }
                auto [r, c] = cuts[std::uniform_int_distribution<size_t>(0, cuts.size() - 1)(rng_)];
                Set(r, c, '#');
            }
            if (stuck) continue;
            if (Connected() && BlockShare() <= maxBlockShare_ && LongEntries(grid_) >= minLong_)
                return grid_;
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

    // Every across and down run of at least `minLen` white cells.
    std::vector<Run> Runs(int minLen) const {
        std::vector<Run> out;
        for (int pass = 0; pass < 2; ++pass) {
            const bool across = pass == 0;
            for (int a = 0; a < n_; ++a) {
                int b = 0;
                while (b < n_) {
                    const int r = across ? a : b, c = across ? b : a;
                    if (!White(r, c)) {
                        ++b;
                        continue;
                    }
                    int len = 0;
                    while (White(across ? a : b + len, across ? b + len : a)) ++len;
                    if (len >= minLen) out.push_back({r, c, len, across});
                    b += len;
                }
            }
        }
        return out;
    }

    int Blocks() const {
        int blocks = 0;
        for (auto& row : grid_) blocks += static_cast<int>(std::count(row.begin(), row.end(), '#'));
        return blocks;
    }

    // True when a block pair at (r, c) keeps every word three letters or more
    // and no 2 x 2 square all black.
    bool CanBlock(int r, int c) {
        if (!White(r, c)) return false;
        const std::vector<std::string> saved = grid_;
        Set(r, c, '#');
        bool ok = !HasBlackSquare(grid_);
        for (int len : RunLengths(grid_)) ok = ok && len >= 3;
        grid_ = saved;
        return ok;
    }

    int n_, maxWord_;
    double maxBlockShare_;
    int minLong_;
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
        for (Slot& s : slots_) {
            const int len = static_cast<int>(s.cells.size());
            lex_.uses[len][static_cast<size_t>(s.word)]++;
            lex_.Ban(len, static_cast<size_t>(s.word));  // not again in this section
        }
        return true;
    }

  private:
    Bits Candidates(const Slot& s) const {
        const int len = static_cast<int>(s.cells.size());
        Bits b(used_.at(len).size(), ~0ull);
        const size_t count = lex_.words.at(len).size();
        if (count % 64) b.back() = (1ull << (count % 64)) - 1;
        for (size_t k = 0; k < b.size(); ++k) b[k] &= ~used_.at(len)[k] & ~lex_.banned.at(len)[k];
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
        // The bank's own answers before the wider list, and the ones used least
        // so far first: an answer used twice ranks with a fresh one of the list.
        const auto& uses = lex_.uses.at(len);
        const auto& rank = lex_.rank.at(len);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return rank[a] * 2 + uses[a] < rank[b] * 2 + uses[b];
        });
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

// The clue an answer gets in a puzzle of the given tier (0 easiest): its clue
// of that tier unless that one was shown before, then the nearest unshown one.
std::string ChooseClue(const ClueEntry& e, int tier, std::set<std::string>& shown) {
    if (e.clues.size() == 1) return e.clues[0];
    const int tiers = static_cast<int>(e.clues.size());
    for (int d = 0; d < tiers; ++d)
        for (int t : {tier + d, tier - d}) {
            if (t < 0 || t >= tiers) continue;
            if (shown.insert(e.answer + "\t" + e.clues[static_cast<size_t>(t)]).second)
                return e.clues[static_cast<size_t>(t)];
        }
    return e.clues[static_cast<size_t>(tier)];
}

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[4]) == "--fingerprints") {
        const std::filesystem::path dir = argv[3];
        std::ifstream listIn(dir / "sections.json", std::ios::binary);
        std::stringstream listText;
        listText << listIn.rdbuf();
        const SectionList list = ParseSectionList(listText.str());
        for (const std::string& p : list.problems) std::cerr << p << "\n";
        for (const SectionInfo& section : list.sections)
            for (size_t i = 0; i < section.crosswordFiles.size(); ++i) {
                std::ifstream puzzleIn(dir.parent_path() / section.crosswordFiles[i],
                                       std::ios::binary);
                std::stringstream puzzleText;
                puzzleText << puzzleIn.rdbuf();
                const ParseResult parsed =
                    ParseCrosswordText(puzzleText.str(), section.uniqueId, static_cast<int>(i));
                if (!parsed.crossword) {
                    std::cerr << section.crosswordFiles[i] << ": " << parsed.error << "\n";
                    return 1;
                }
                std::cout << CrosswordKey(*parsed.crossword) << "\t"
                          << PuzzleFingerprint(*parsed.crossword) << "\n";
            }
        return 0;
    }
    const bool sample = argc == 7 && std::string(argv[4]) == "--sample";
    if (argc != 4 && argc != 5 && !sample) {
        std::cerr << "usage: crossword_constructor BANK WORDS OUT_DIR "
                     "[LAST_SECTION | --clues | --resume | --sample COUNT SEED | --fingerprints]\n";
        return 2;
    }
    // The puzzles --sample rebuilds: section id and puzzle index.
    std::set<std::pair<std::string, int>> sampled;
    if (sample) {
        const int count = std::atoi(argv[5]);
        std::mt19937 pick(static_cast<unsigned>(std::strtoul(argv[6], nullptr, 10)));
        for (const SectionPlan& plan : kPlan) {
            if (plan.size == 5) continue;
            std::vector<int> order(static_cast<size_t>(plan.count));
            for (int i = 0; i < plan.count; ++i) order[static_cast<size_t>(i)] = i;
            std::shuffle(order.begin(), order.end(), pick);
            for (int i = 0; i < count && i < plan.count; ++i)
                sampled.insert({plan.id, order[static_cast<size_t>(i)]});
        }
    }
    int samplesDiffering = 0;
    // --clues keeps the grids already in OUT_DIR and only writes their clues
    // again, as a full run would choose them: the grids do not depend on the
    // clues, so a full run with the same bank gives the same files. It saves
    // the long fill after clues were added or reworded.
    const bool cluesOnly = argc == 5 && std::string(argv[4]) == "--clues";
    // --resume keeps every section whose files are all in OUT_DIR (counting
    // their answers as used, as their fill did) and makes the others: each
    // section fills with its own seed, so this too gives what a full run gives.
    const bool resume = argc == 5 && std::string(argv[4]) == "--resume";
    const std::string bankPath = argv[1], wordsPath = argv[2], outDir = argv[3];
    // With a section id, the sections up to and including it are made, exactly
    // as a full run makes them (a quick check of the first sections), and no
    // section list is written.
    const std::string last = argc == 5 && !cluesOnly && !resume ? argv[4] : "";
    // The last section --sample needs to look at.
    std::string lastSampled;
    for (const SectionPlan& plan : kPlan)
        for (const auto& s : sampled)
            if (s.first == plan.id) lastSampled = plan.id;
    bool reachedLast = false;
    std::ifstream in(bankPath);
    std::stringstream text;
    text << in.rdbuf();
    const ClueBank bank = ParseClueBank(text.str());
    for (const std::string& p : bank.problems) std::cerr << p << "\n";
    if (bank.entries.empty()) {
        std::cerr << "crossword_constructor: no clues in " << bankPath << "\n";
        return 1;
    }
    std::map<std::string, const ClueEntry*> entryOf;
    for (const ClueEntry& e : bank.entries) entryOf[e.answer] = &e;
    // The answers a grid may use: the bank's, and where they run short the
    // words of the wider list, which get their clue written into the bank once
    // a grid takes them (a run that takes a word without one lists it and
    // fails). Which answers there are and how they rank does not depend on
    // which have clues yet, so writing the clues leaves the grids as they are.
    std::set<std::string> wider;
    std::ifstream wordsIn(wordsPath);
    for (std::string w; std::getline(wordsIn, w);) {
        const bool letters =
            std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        if (!w.empty() && letters && w.size() >= kMinAnswerLength && w.size() <= kMaxAnswerLength)
            wider.insert(w);
    }
    std::set<std::string> all(wider);
    for (const ClueEntry& e : bank.entries) all.insert(e.answer);
    Lexicon lex;
    for (const std::string& w : all) lex.words[static_cast<int>(w.size())].push_back(w);
    lex.Build();
    for (auto& [len, list] : lex.words)
        for (const std::string& w : list) {
            lex.caps[len].push_back(kMaxUses);
            lex.rank[len].push_back(wider.count(w) ? 1 : 0);
        }
    std::set<std::string> unclued;

    std::set<std::string> shownClues;
    std::string sectionsJson = "{\n \"sections\": [\n";
    bool firstSection = true;
    for (const SectionPlan& plan : kPlan) {
        if (reachedLast) break;
        reachedLast = plan.id == last || (sample && plan.id == lastSampled);
        if (!sample) std::filesystem::create_directories(outDir + "/" + plan.id);
        lex.StartSection();
        std::mt19937 rng(plan.seed);
        int seededFor = -1;
        Pattern patterns(plan.size, plan.maxWord, plan.maxBlockShare, plan.minLongEntries, rng);
        Filler filler(lex, rng);
        std::vector<std::vector<std::string>> minis;
        if (plan.size == 5) minis = MiniShapes(static_cast<int>(plan.maxBlockShare * 25));
        size_t nextMini = 0;
        std::vector<std::string> files;
        // How often each shape was used in the section.
        std::map<std::string, int> shapes;
        const int shapeLimit = plan.shapeLimit;
        int sameShape = 0;
        bool keep = cluesOnly || sample;
        if (resume) {
            keep = true;
            for (int i = 1; i <= plan.count; ++i) {
                char stem[64];
                std::snprintf(stem, sizeof stem, "%s_%02d.txt", plan.id, i);
                keep = keep && std::filesystem::exists(outDir + "/" + plan.id + "/" + stem);
            }
        }
        for (int made = 0; made < plan.count;) {
            if (seededFor != made && plan.size != 5) {
                rng.seed(plan.seed * 1000u + static_cast<unsigned>(made));
                seededFor = made;
            }
            // --sample makes the drawn puzzles and reads the others.
            const bool keepThis = sample ? !sampled.count({plan.id, made}) : keep;
            std::vector<std::string> grid;
            if (keepThis) {
                char stem[64];
                std::snprintf(stem, sizeof stem, "%s_%02d", plan.id, made + 1);
                std::ifstream old(outDir + "/" + plan.id + "/" + stem + ".txt", std::ios::binary);
                std::stringstream oldText;
                oldText << old.rdbuf();
                const ParseResult parsed = ParseCrosswordText(oldText.str(), plan.id, made);
                if (!parsed.crossword) {
                    std::cerr << "crossword_constructor: " << stem << ": " << parsed.error << "\n";
                    return 1;
                }
                for (const auto& row : parsed.crossword->cells) {
                    std::string line;
                    for (const CrosswordCell& cell : row)
                        line.push_back(cell.isBlock ? '#'
                                                    : static_cast<char>(cell.correctCharacter - 'a' + 'A'));
                    grid.push_back(line);
                }
                for (const GridWord& w : GridWords(grid)) {
                    std::string upper = w.answer;
                    for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
                    lex.MarkUsed(upper);
                }
            } else if (plan.size == 5) {
                if (nextMini >= minis.size()) {
                    std::cerr << "crossword_constructor: too few mini shapes\n";
                    return 1;
                }
                grid = minis[nextMini++];
            } else {
                grid = patterns.Make();
            }
            if (grid.empty() || sameShape > 100000) {
                std::cerr << "crossword_constructor: no new pattern for size " << plan.size << "\n";
                return 1;
            }
            if (!keepThis && shapes[CanonicalShape(grid)] >= shapeLimit) {
                ++sameShape;
                continue;
            }
            bool filled = keepThis || filler.Fill(grid);
            // A mini shape gets a few tries before the next shape is taken.
            for (int retry = 0; !filled && plan.size == 5 && retry < 60; ++retry)
                filled = filler.Fill(grid);
            if (!filled) continue;
            ++shapes[CanonicalShape(grid)];
            const int tier = made * kClueTiers / plan.count;
            FilledGrid out;
            char name[64];
            std::snprintf(name, sizeof name, "%s_%02d", plan.id, made + 1);
            out.name = name;
            out.rows = grid;
            for (const GridWord& w : GridWords(grid)) {
                std::string upper = w.answer;
                for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
                const auto found = entryOf.find(upper);
                const ClueEntry* e = found == entryOf.end() ? nullptr : found->second;
                if (!e) unclued.insert(upper);
                (w.direction == Direction::Across ? out.acrossClues : out.downClues)[w.number] =
                    e ? ChooseClue(*e, tier, shownClues) : "?";
            }
            const std::string file = std::string("Crossword/") + plan.id + "/" + name + ".txt";
            if (sample) {
                if (!keepThis) {
                    std::ifstream committed(outDir + "/" + plan.id + "/" + name + ".txt",
                                            std::ios::binary);
                    std::stringstream committedText;
                    committedText << committed.rdbuf();
                    const bool same = committedText.str() == WriteCrosswordText(out);
                    samplesDiffering += !same;
                    std::cout << file << (same ? ": as committed" : ": differs from the committed file")
                              << std::endl;
                }
                ++made;
                continue;
            }
            if (!WriteText(outDir + "/" + plan.id + "/" + name + ".txt", WriteCrosswordText(out))) {
                std::cerr << "crossword_constructor: cannot write " << file << "\n";
                return 1;
            }
            files.push_back(file);
            std::cout << file << std::endl;
            for (auto& row : grid) std::cout << "  " << row << "\n";
            ++made;
        }
        std::cerr << plan.id << ": " << sameShape << " patterns refused as shapes seen before\n";
        if (!firstSection) sectionsJson += ",\n";
        firstSection = false;
        sectionsJson += std::string("  {\n   \"displayName\": \"") + plan.displayName +
                        "\",\n   \"uniqueId\": \"" + plan.id + "\",\n   \"crosswordFiles\": [\n";
        for (size_t i = 0; i < files.size(); ++i)
            sectionsJson += "    \"" + files[i] + "\"" + (i + 1 < files.size() ? ",\n" : "\n");
        sectionsJson += "   ]\n  }";
    }
    sectionsJson += "\n ]\n}\n";
    if (sample) return samplesDiffering ? 1 : 0;
    if (last.empty() && !WriteText(outDir + "/sections.json", sectionsJson)) {
        std::cerr << "crossword_constructor: cannot write sections.json\n";
        return 1;
    }
    if (!unclued.empty()) {
        std::cerr << "crossword_constructor: these answers need a clue in the bank:\n";
        for (const std::string& w : unclued) std::cerr << w << "\n";
        return 1;
    }
    return 0;
}
