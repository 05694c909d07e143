// Builds the shipped Word Scramble content: every category's level boards, the
// daily-puzzle pool, and the two lists the game reads at scene start.
//
//   wordscramble_build_boards --dict /usr/share/dict/american-english
//       --words tools/wordscramble/words --out content [--seed 1]
//
// The word lists (words/<Category>.txt) are chosen by hand: common,
// family-friendly words of one theme. A word is kept only when the dictionary
// has it in lower case (which leaves out names and abbreviations) and it is
// 3 to kMaxWordLength letters of a-z. Each level takes words of the category
// whose lengths add up to n * n, preferring the words used least so far, and the
// board builder lays them out; a word set it cannot lay out without a dead end
// is replaced by another. The output depends only on the inputs and the seed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "games/wordscramble/rules/BoardBuilder.h"
#include "games/wordscramble/rules/WordBoard.h"

using namespace Hexloom::WordGame;
namespace fs = std::filesystem;

namespace {

// Longer words would not fit one row of the word grid at its tile size.
constexpr size_t kMaxWordLength = kMaxWordLetters;
// Random word sets drawn per level before the least-used ones are tried in order.
constexpr int kCandidateSets = 400;

struct Category {
    const char* file;
    const char* name;
    const char* displayName;
    const char* icon;
};

// Display order of the regular categories.
const Category kCategories[] = {
    {"Fruit", "Fruit", "Fruit", "fruit"},         {"Animals", "Animals", "Animals", "animals"},
    {"Colours", "Colours", "Colours", "colours"}, {"Kitchen", "Kitchen", "Kitchen", "kitchen"},
    {"Sports", "Sports", "Sports", "sports"},     {"Weather", "Weather", "Weather", "weather"},
    {"Music", "Music", "Music", "music"},         {"Clothes", "Clothes", "Clothes", "clothes"},
    {"Travel", "Travel", "Travel", "travel"},     {"Garden", "Garden", "Garden", "garden"},
    {"Ocean", "Ocean", "Ocean Life", "ocean"},    {"Body", "Body", "Body", "body"},
};

struct LevelPlan {
    int size;
    int words;
};

// 20 levels growing from 3 x 3 with 2 words to 6 x 6 with 6 words.
std::vector<LevelPlan> CategoryPlan() {
    std::vector<LevelPlan> plan;
    for (LevelPlan step : {LevelPlan{3, 2}, {4, 3}, {5, 4}, {5, 5}, {6, 6}})
        for (int i = 0; i < 4; ++i) plan.push_back(step);
    return plan;
}

constexpr int kDailyPuzzles = 120;
LevelPlan DailyPlan(int i) {
    return i % 2 ? LevelPlan{5, 4} : LevelPlan{4, 3};
}

std::set<std::string> ReadDictionary(const fs::path& path) {
    std::set<std::string> words;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) words.insert(line);
    return words;
}

std::vector<std::string> ReadWordList(const fs::path& path, const std::set<std::string>& dict) {
    std::vector<std::string> words;
    std::set<std::string> seen;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '#') continue;
        std::istringstream tokens(line);
        std::string w;
        while (tokens >> w) {
            bool letters =
                std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
            if (!letters || w.size() < 3 || w.size() > kMaxWordLength) {
                std::fprintf(stderr, "%s: skipped \"%s\" (length or characters)\n",
                             path.filename().c_str(), w.c_str());
                continue;
            }
            if (!dict.count(w)) {
                std::fprintf(stderr, "%s: skipped \"%s\" (not in the dictionary)\n",
                             path.filename().c_str(), w.c_str());
                continue;
            }
            std::string upper = w;
            for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
            if (seen.insert(upper).second) words.push_back(upper);
        }
    }
    return words;
}

class LevelMaker {
  public:
    LevelMaker(std::vector<std::string> pool, uint64_t seed)
        : pool_(std::move(pool)), builder_(seed) {}

    std::optional<WordBoard> Make(const std::string& id, LevelPlan plan) {
        int cells = plan.size * plan.size;
        // Random sets of the right total length, least used first.
        std::vector<std::pair<int, std::vector<std::string>>> sets;
        std::set<std::vector<std::string>> seen;
        for (int k = 0; k < kCandidateSets * 20 && static_cast<int>(sets.size()) < kCandidateSets;
             ++k) {
            std::vector<std::string> set;
            std::set<size_t> picked;
            int total = 0;
            for (int w = 0; w < plan.words; ++w) {
                size_t i = builder_.Next(pool_.size());
                if (!picked.insert(i).second) break;
                set.push_back(pool_[i]);
                total += static_cast<int>(pool_[i].size());
            }
            if (static_cast<int>(set.size()) != plan.words || total != cells) continue;
            if (HasPrefixPair(set)) continue;
            std::vector<std::string> key = set;
            std::sort(key.begin(), key.end());
            if (!seen.insert(key).second) continue;
            int usage = 0;
            for (const std::string& w : set) usage += used_[w] * used_[w];
            sets.emplace_back(usage, set);
        }
        std::stable_sort(sets.begin(), sets.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [usage, set] : sets) {
            auto board = builder_.Build(id, plan.size, set);
            if (!board) continue;
            for (const std::string& w : set) ++used_[w];
            return board;
        }
        return std::nullopt;
    }

  private:
    // A word that starts another ("PEAR", "PEARS") makes the longer one easy to trace
    // by mistake; such sets are left out.
    static bool HasPrefixPair(const std::vector<std::string>& set) {
        for (const std::string& a : set)
            for (const std::string& b : set)
                if (&a != &b && b.size() > a.size() && b.compare(0, a.size(), a) == 0) return true;
        return false;
    }

    std::vector<std::string> pool_;
    BoardBuilder builder_;
    std::map<std::string, int> used_;
};

bool WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    fs::path dictPath = "/usr/share/dict/american-english", wordsDir, outDir;
    uint64_t seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--dict")
            dictPath = argv[i + 1];
        else if (a == "--words")
            wordsDir = argv[i + 1];
        else if (a == "--out")
            outDir = argv[i + 1];
        else if (a == "--seed")
            seed = std::stoull(argv[i + 1]);
    }
    if (wordsDir.empty() || outDir.empty()) {
        std::fprintf(stderr, "usage: %s [--dict FILE] --words DIR --out CONTENT_DIR [--seed N]\n",
                     argv[0]);
        return 2;
    }
    auto started = std::chrono::steady_clock::now();
    std::set<std::string> dict = ReadDictionary(dictPath);
    if (dict.empty()) {
        std::fprintf(stderr, "no dictionary at %s (install wamerican)\n", dictPath.c_str());
        return 1;
    }
    fs::path boards = outDir / "WordGameBoardFiles";
    fs::path lists = outDir / "WordScramble";
    fs::create_directories(boards);
    fs::create_directories(lists);

    std::vector<LevelPlan> plan = CategoryPlan();
    std::string categoriesJson = "[\n";
    int made = 0;
    uint64_t categorySeed = seed;
    for (const Category& c : kCategories) {
        std::vector<std::string> pool =
            ReadWordList(wordsDir / (std::string(c.file) + ".txt"), dict);
        LevelMaker maker(pool, categorySeed++);
        for (size_t level = 0; level < plan.size(); ++level) {
            std::string id = FormatBoardId(c.name, static_cast<int>(level));
            auto board = maker.Make(id, plan[level]);
            if (!board) {
                std::fprintf(stderr, "%s: no board for level %zu\n", c.name, level);
                return 1;
            }
            WriteFile(boards / (id + ".txt"), WriteWordBoard(*board) + "\n");
            ++made;
        }
        if (categoriesJson.size() > 2) categoriesJson += ",\n";
        categoriesJson += std::string("  {\"name\":\"") + c.name + "\",\"displayName\":\"" +
                          c.displayName + "\",\"description\":\"3x3 - 6x6\",\"icon\":\"" + c.icon +
                          "\",\"levelCount\":" + std::to_string(plan.size()) + "}";
    }
    categoriesJson += "\n]\n";
    WriteFile(lists / "categories.json", categoriesJson);

    std::vector<std::string> dailyPool = ReadWordList(wordsDir / "Daily.txt", dict);
    LevelMaker daily(dailyPool, seed + 1000);
    for (int i = 0; i < kDailyPuzzles; ++i) {
        std::string id = FormatBoardId("DailyPuzzle", i);
        auto board = daily.Make(id, DailyPlan(i));
        if (!board) {
            std::fprintf(stderr, "no daily puzzle %d\n", i);
            return 1;
        }
        WriteFile(boards / (id + ".txt"), WriteWordBoard(*board) + "\n");
        ++made;
    }
    WriteFile(lists / "daily.json",
              "{\"displayName\":\"Daily Puzzle\",\"description\":\"4x4 - 5x5\",\"icon\":\"daily\","
              "\"levelCount\":" +
                  std::to_string(kDailyPuzzles) + "}\n");

    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%d boards in %.2f s\n", made, seconds);
    return 0;
}
