// Word-search generation as the scene runs it: 14 x 14 puzzles from every shipped category,
// made in slices of kFrameSlice (one slice per frame). The figure that matters is the longest
// slice: a frame also has to draw, so a slice must stay far below 16 ms. Also timed: a whole
// 14 x 14 puzzle, and a word list that can never fit, which runs all kMaxResets attempts.
//
//   build/bench/bench_wordsearch --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "games/wordsearch/rules/WordGrid.h"
#include "games/wordsearch/rules/WordSearchContent.h"
#include "games/wordsearch/rules/WordSearchRules.h"

namespace {

using namespace wordsearch;
using Clock = std::chrono::steady_clock;

constexpr double kFrameBudgetMs = 16.0;

std::optional<std::string> Load(const std::string& name) {
    std::ifstream in(std::filesystem::path(TOVANI_SOURCE_DIR) / "content" / "WordSearch" / name);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::vector<category>& Categories() {
    static const std::vector<category> categories = [] {
        const auto list = Load("categories.txt");
        return list ? ReadCategories(*list, Load, false).categories : std::vector<category>{};
    }();
    return categories;
}

// The largest puzzle of each category: its word lists, drawn as the scene draws them.
std::vector<std::vector<std::string>> LargestPuzzleWords(int perCategory) {
    std::vector<std::vector<std::string>> lists;
    std::uint32_t seed = 1;
    for (const category& c : Categories()) {
        const auto largest = std::max_element(c.wordPuzzles.begin(), c.wordPuzzles.end(),
                                              [](const wordPuzzle& a, const wordPuzzle& b) {
                                                  return a.numberOfWords < b.numberOfWords;
                                              });
        if (largest == c.wordPuzzles.end() || largest->size != 14) continue;
        for (int i = 0; i < perCategory; ++i) {
            tovani::base::RandomRange random(seed++);
            auto words = DrawWords(c.words, largest->numberOfWords, 14, false, random);
            if (!words) continue;
            std::stable_sort(
                words->begin(), words->end(),
                [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
            lists.push_back(std::move(*words));
        }
    }
    return lists;
}

// Runs a generation in frame slices; returns the longest slice in milliseconds.
double LongestSlice(WordGrid& grid, int& slices) {
    double worst = 0;
    slices = 0;
    for (;;) {
        const auto start = Clock::now();
        const bool finished = grid.RunFor(kFrameSlice);
        worst = std::max(worst,
                         std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        ++slices;
        if (finished) return worst;
    }
}

void BM_Slices14x14(benchmark::State& state) {
    const auto lists = LargestPuzzleWords(40);
    if (lists.empty()) {
        state.SkipWithError("no 14 x 14 puzzle in the shipped content");
        return;
    }
    double worst = 0;
    int maxSlices = 0, failures = 0;
    std::uint32_t seed = 1000;
    for (auto _ : state) {
        for (const auto& words : lists) {
            WordGrid grid(14, words, kAllDirections, kDefaultTriesBeforeResetting,
                          tovani::base::RandomRange(seed++));
            int slices = 0;
            worst = std::max(worst, LongestSlice(grid, slices));
            maxSlices = std::max(maxSlices, slices);
            failures += grid.Succeeded() ? 0 : 1;
        }
    }
    state.counters["puzzles"] = static_cast<double>(lists.size());
    state.counters["worst_slice_ms"] = worst;
    state.counters["most_frames"] = maxSlices;
    state.counters["failed"] = failures;
    if (worst > kFrameBudgetMs) state.SkipWithError("a generation slice took longer than a frame");
}
BENCHMARK(BM_Slices14x14)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WholePuzzle14x14(benchmark::State& state) {
    const auto lists = LargestPuzzleWords(10);
    if (lists.empty()) {
        state.SkipWithError("no 14 x 14 puzzle in the shipped content");
        return;
    }
    std::uint32_t seed = 1;
    size_t i = 0;
    for (auto _ : state) {
        WordGrid grid(14, lists[i++ % lists.size()], kAllDirections, kDefaultTriesBeforeResetting,
                      tovani::base::RandomRange(seed++));
        while (!grid.Step()) {
        }
        benchmark::DoNotOptimize(grid.characters().data());
    }
}
BENCHMARK(BM_WholePuzzle14x14)->Unit(benchmark::kMicrosecond);

// The worst case for a frame: long words over two letters crowd the grid, so every attempt
// tries thousands of crossings before it fails, until the generator gives up or succeeds.
void BM_CrowdedList14x14(benchmark::State& state) {
    std::vector<std::string> words;
    tovani::base::RandomRange letters(3);
    for (int w = 0; w < 40; ++w) {
        std::string word;
        for (int k = 0; k < 13; ++k) word.push_back(letters.Range(0, 2) ? 'A' : 'B');
        words.push_back(word);
    }
    double worst = 0;
    int slices = 0, resets = 0;
    bool placed = false;
    for (auto _ : state) {
        WordGrid grid(14, words, kAllDirections, kDefaultTriesBeforeResetting,
                      tovani::base::RandomRange(7));
        worst = std::max(worst, LongestSlice(grid, slices));
        resets = grid.resetCount();
        placed = grid.Succeeded();
    }
    state.counters["worst_slice_ms"] = worst;
    state.counters["frames"] = slices;
    state.counters["resets"] = resets;
    state.counters["placed"] = placed ? 1 : 0;
    if (worst > kFrameBudgetMs) state.SkipWithError("a generation slice took longer than a frame");
}
BENCHMARK(BM_CrowdedList14x14)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
