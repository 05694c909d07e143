// Times our sudoku generator and solver against Debian's qqwing in one run and prints the
// figures side by side:
//   - generation per puzzle at several "max clues" targets (median, 99th percentile, worst),
//     against `qqwing --generate N --difficulty any`;
//   - puzzles solved per second on one shared puzzle file, against `qqwing --solve`;
//   - with --range, how generation time grows near the bottom of the slider's range (rounds
//     uncapped), which is how kMinMaxClues was chosen.
// qqwing is started directly (posix_spawn, fixed argument list, no shell) with its input and
// output redirected to files in a private temporary folder.
//
// Usage: bench_sudoku [--puzzles N] [--qqwing PATH] [--range]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "games/sudoku/rules/SudokuGenerator.h"

// The work runs from main through one growing list of puzzles. Our generator fills it first, then
// qqwing's own output is parsed and added, and the whole list is written to a file that both
// solvers take as input. Every child process goes through Run, which gives back only success and
// wall time, so its answers are read afterwards from the output file. TimeGeneration and Summarize
// turn raw samples into the rows PrintGenRow prints. Without qqwing our own figures are still
// produced, and only the comparisons drop out.
extern char** environ;

namespace {

using sudoku::clueGenerator;
using sudoku::Digits;
using Clock = std::chrono::steady_clock;

// The double-based duration keeps the fraction, so 250 microseconds gives 0.25 and not 0.
double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// All four are in milliseconds here, and stay 0 when there were no samples.
struct Stats {
    double median = 0, p99 = 0, worst = 0, mean = 0;
};

// Takes its own copy of the samples because it has to sort them, which leaves the caller's order
// alone.
Stats Summarize(std::vector<double> v) {
    Stats s;
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    // Nearest rank: q * n rounded up, then made a 0-based index. With 200 samples, 0.99 gives 198,
    // so v[197]; 0.5 gives 100, so v[99], the lower of the two middle values and not their
    // average. Adding slightly less than 1 keeps an exact product from moving up a rank, and the
    // clamp keeps the index inside the vector.
    auto rank = [&](double q) {
        size_t k = static_cast<size_t>(q * static_cast<double>(v.size()) + 0.999999);
        return v[std::clamp<size_t>(k, 1, v.size()) - 1];
    };
    s.median = rank(0.5);
    s.p99 = rank(0.99);
    s.worst = v.back();
    for (double x : v) s.mean += x;
    s.mean /= static_cast<double>(v.size());
    return s;
}

// A 0 marks an empty cell, so this counts the filled ones. The solving part also uses it to tell a
// complete grid from a partial one.
int Clues(const Digits& d) {
    return static_cast<int>(std::count_if(d.begin(), d.end(), [](auto x) { return x != 0; }));
}

// --- qqwing as a child process ---

std::optional<std::string> FindQqwing(const char* given) {
    // posix_spawn is given a full path and does no searching, so the search and the execute
    // permission check happen here.
    auto runnable = [](const std::string& p) { return access(p.c_str(), X_OK) == 0; };
    // A path named by the user is final: if it can't be run the answer is nullopt, with no
    // fallback to PATH, so that another qqwing is never measured in its place.
    if (given != nullptr) {
        if (runnable(given)) return std::string(given);
        return std::nullopt;
    }
    if (const char* path = std::getenv("PATH")) {
        std::stringstream dirs(path);
        std::string dir;
        while (std::getline(dirs, dir, ':')) {
            // Empty PATH entries, which a shell would read as the current folder, are passed over.
            if (!dir.empty() && runnable(dir + "/qqwing")) return dir + "/qqwing";
        }
    }
    if (runnable("/usr/games/qqwing")) return std::string("/usr/games/qqwing");
    return std::nullopt;
}

// `ms` is wall time, including the child's start-up and exit. It stays 0 if the child could not be
// started or waited for, but is filled in when the child ran and exited with an error, so check
// `ok` before using it.
struct RunResult {
    bool ok = false;
    double ms = 0;
};

// Runs `exe` with `args` (argv[1..]), stdin from `in` (or /dev/null), stdout into `out`.
RunResult Run(const std::string& exe, const std::vector<std::string>& args, const std::string& in,
              const std::string& out) {
    // The argv pointers point into these strings, so `all` must be complete before the first
    // pointer is taken and must outlive the spawn. By convention argv[0] is the program itself,
    // and the list has to end in a null pointer.
    std::vector<std::string> all{exe};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    // The actions are carried out in the child, on descriptors 0, 1 and 2. Each run truncates its
    // output file, so results of an earlier run can't be read by mistake, and error output is
    // dropped.
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, in.empty() ? "/dev/null" : in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    RunResult r;
    pid_t pid = 0;
    const auto start = Clock::now();
    const int err = posix_spawn(&pid, exe.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (err != 0) return r;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return r;
    r.ms = Ms(Clock::now() - start);
    // A child ended by a signal counts as a failure, just like a nonzero exit code.
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

// A file that can't be opened gives an empty list and no error; callers notice it by finding no
// puzzles or answers.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream f(path);
    std::string line;
    while (std::getline(f, line)) lines.push_back(line);
    return lines;
}

// "Time: 9.474 milliseconds" (qqwing --timer) in milliseconds; nullopt for other lines.
std::optional<double> TimerLine(const std::string& line) {
    double value = 0;
    char unit[32] = {};
    // The width 31 leaves room for the terminating zero in `unit`. Both the number and the unit
    // must be present, otherwise the line is not a timer line.
    if (std::sscanf(line.c_str(), "Time: %lf %31s", &value, unit) != 2) return std::nullopt;
    const std::string u(unit);
    // Units are compared by their beginning, so singular and plural both match: "Time: 850
    // microseconds" gives 0.85 and "Time: 2 seconds" gives 2000.
    if (u.rfind("micro", 0) == 0) return value / 1000.0;
    if (u.rfind("milli", 0) == 0) return value;
    if (u.rfind("second", 0) == 0) return value * 1000.0;
    return std::nullopt;
}

// --- our generator ---

struct GenRun {
    // One entry per puzzle went into this, in milliseconds, with the checking left out.
    Stats time;
    double meanClues = 0;
    int missed = 0;  // ended above the target (round cap)
    int faulty = 0;  // not exactly one solution, or more clues than allowed
    std::vector<Digits> puzzles;
};

// `count` must be at least 1, since the mean clue count divides by it; main clamps its option to
// that.
GenRun TimeGeneration(clueGenerator type, int maxClues, int count, int maxRounds) {
    GenRun run;
    std::vector<double> times;
    sudoku::SudokuSolver check;
    double clues = 0;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        // The seed depends only on the index, so each target and generator type starts from the
        // same series of seeds and a rerun repeats them. Building the generator is part of the
        // measured time.
        sudoku::SudokuGenerator gen(sudoku::SeededSource(0x5D0C0000u + static_cast<unsigned>(i)),
                                    type, maxClues);
        gen.SetMaxRounds(maxRounds);
        gen.generate();
        gen.getClues();
        times.push_back(Ms(Clock::now() - start));
        const Digits puzzle = gen.Puzzle();
        if (!gen.ReachedTarget()) ++run.missed;
        // Counting stops mattering at 2, which is enough to tell a unique solution from several.
        // Ending above the target counts as missed and not faulty, so the clue limit is checked
        // only where the generator says it reached the target. This runs after the clock was read.
        if (check.CountSolutions(puzzle, 2) != 1 ||
            (gen.ReachedTarget() && gen.clues() > maxClues)) {
            ++run.faulty;
        }
        clues += gen.clues();
        run.puzzles.push_back(puzzle);
    }
    run.time = Summarize(times);
    run.meanClues = clues / count;
    return run;
}

const char* Name(clueGenerator t) {
    switch (t) {
        case clueGenerator::simple:
            return "simple";
        case clueGenerator::efficient:
            return "efficient";
        default:
            return "automatic";
    }
}

// The column widths match the header lines main prints, so change them together. The two remarks
// at the end appear only when their counts are not 0.
void PrintGenRow(const char* who, int target, const GenRun& r) {
    std::printf("  %-22s %4d   %8.3f  %8.3f  %8.3f  %8.3f   %5.1f", who, target, r.time.median,
                r.time.p99, r.time.worst, r.time.mean, r.meanClues);
    if (r.missed) std::printf("  (%d above target)", r.missed);
    if (r.faulty) std::printf("  FAULTY: %d", r.faulty);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    int count = 200;
    const char* qqwingArg = nullptr;
    bool range = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--puzzles" && i + 1 < argc) {
            // Text that is no number reads as 0 and becomes 1, which keeps the later divisions by
            // `count` valid. An option missing its value fails the `i + 1 < argc` test and ends in
            // the usage message.
            count = std::clamp(std::atoi(argv[++i]), 1, 100000);
        } else if (a == "--qqwing" && i + 1 < argc) {
            qqwingArg = argv[++i];
        } else if (a == "--range") {
            range = true;
        } else {
            std::fprintf(stderr, "usage: %s [--puzzles N] [--qqwing PATH] [--range]\n", argv[0]);
            return 2;
        }
    }

    const std::optional<std::string> qqwing = FindQqwing(qqwingArg);
    std::string tmpl = (std::filesystem::temp_directory_path() / "sudoku-bench-XXXXXX").string();
    // mkdtemp replaces the X's in `tmpl` itself, so `dir` can be made from it only after this
    // call.
    if (mkdtemp(tmpl.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path dir(tmpl);

    std::printf("Sudoku generation, %d puzzles each (ms per puzzle)\n", count);
    std::printf("  %-22s %4s   %8s  %8s  %8s  %8s   %5s\n", "generator", "max", "median", "p99",
                "worst", "mean", "clues");
    std::vector<Digits> solveSet;
    double ours30 = 0, ours30Median = 0;
    for (int target : {50, 30, 25, sudoku::kMinMaxClues}) {
        const GenRun r =
            TimeGeneration(clueGenerator::automatic, target, count, sudoku::kMaxRounds);
        // The label is worked out here from the threshold and not asked of the generator, so it is
        // right only while `automatic` switches at this same constant.
        const std::string who =
            std::string("ours (") +
            Name(target < sudoku::kDefaultSimpleClueGeneratorMinClues ? clueGenerator::efficient
                                                                      : clueGenerator::simple) +
            ")";
        PrintGenRow(who.c_str(), target, r);
        // The row for 30 is kept for the speed ratios against qqwing further down.
        if (target == 30) {
            ours30 = r.time.mean;
            ours30Median = r.time.median;
        }
        // Puzzles made at the lowest target are timed but kept out of the shared solving set.
        if (target != sudoku::kMinMaxClues) {
            solveSet.insert(solveSet.end(), r.puzzles.begin(), r.puzzles.end());
        }
    }

    double qqwingGenMean = 0;
    if (qqwing) {
        const std::string out = (dir / "generated.txt").string();
        const RunResult run = Run(
            *qqwing,
            {"--generate", std::to_string(count), "--difficulty", "any", "--one-line", "--timer"},
            "", out);
        std::vector<double> times;
        double clues = 0;
        int puzzles = 0;
        // Timer lines and puzzles arrive mixed in one output, so each line is tried as a time
        // first and then as a puzzle, and anything else is ignored.
        for (const std::string& line : ReadLines(out)) {
            Digits d{};
            if (const auto t = TimerLine(line)) {
                times.push_back(*t);
            } else if (sudoku::FromLine(line, d)) {
                solveSet.push_back(d);
                clues += Clues(d);
                ++puzzles;
            }
        }
        if (!run.ok || puzzles == 0) {
            std::printf("  qqwing --generate failed\n");
        } else {
            const Stats s = Summarize(times);
            // Start-up is spread over the puzzles here, while the times in `s` come from qqwing's
            // own timer.
            qqwingGenMean = run.ms / puzzles;
            std::printf(
                "  %-22s %4s   %8.3f  %8.3f  %8.3f  %8.3f   %5.1f   (own timer; wall "
                "%.3f ms per puzzle)\n",
                "qqwing --generate", "any", s.median, s.p99, s.worst, s.mean, clues / puzzles,
                qqwingGenMean);
            // qqwing's time is divided by ours, so 9 ms against 3 ms prints 3.0x and a figure
            // below 1 means ours is slower.
            std::printf(
                "  generation at 30: ours %.1fx faster per puzzle (median against qqwing's "
                "timer), %.1fx (mean against its wall time)\n",
                s.median / ours30Median, qqwingGenMean / ours30);
        }
    } else {
        std::printf("  qqwing not found (PATH, /usr/games); pass --qqwing PATH\n");
    }

    // One shared puzzle file, repeated so that qqwing's start-up is lost in the total.
    const int repeats = std::max(1, static_cast<int>(20000 / std::max<size_t>(1, solveSet.size())));
    const std::string puzzleFile = (dir / "puzzles.txt").string();
    {
        // The stream lives in its own block so that it is flushed and closed before the file is
        // read back below and handed to qqwing.
        std::ofstream f(puzzleFile);
        for (int r = 0; r < repeats; ++r) {
            for (const Digits& d : solveSet) f << sudoku::ToLine(d) << '\n';
        }
    }
    const size_t total = solveSet.size() * static_cast<size_t>(repeats);
    std::printf("\nSolving %zu puzzles (%zu distinct, mean %.1f clues)\n", total, solveSet.size(),
                [&] {
                    double c = 0;
                    for (const Digits& d : solveSet) c += Clues(d);
                    return c / static_cast<double>(solveSet.size());
                }());

    std::vector<Digits> parsed;
    // Reading the file back gives our solver the same puzzles in the same order as qqwing, so
    // solutions can be compared by position. This parsing is outside our timing, whereas qqwing's
    // wall time includes its start-up, reading and writing.
    for (const std::string& line : ReadLines(puzzleFile)) {
        Digits d{};
        if (sudoku::FromLine(line, d)) parsed.push_back(d);
    }
    sudoku::SudokuSolver solver;
    // Sized beforehand so the timed loop doesn't grow the vector.
    std::vector<Digits> solutions(parsed.size());
    int unsolved = 0;
    auto start = Clock::now();
    for (size_t i = 0; i < parsed.size(); ++i)
        unsolved += solver.Solve(parsed[i], solutions[i]) ? 0 : 1;
    const double solveMs = Ms(Clock::now() - start);
    int notUnique = 0;
    start = Clock::now();
    for (const Digits& d : parsed) notUnique += solver.CountSolutions(d, 2) == 1 ? 0 : 1;
    const double countMs = Ms(Clock::now() - start);
    // 20,000 puzzles in 100 ms give 200,000 per second, or 5 us each.
    const double oursPerSecond = 1000.0 * static_cast<double>(parsed.size()) / solveMs;
    std::printf("  %-34s %10.0f puzzles/s  (%.2f us each)%s\n", "ours: solve", oursPerSecond,
                1000.0 * solveMs / static_cast<double>(parsed.size()),
                unsolved ? "  SOME UNSOLVED" : "");
    std::printf("  %-34s %10.0f puzzles/s  (%.2f us each)%s\n", "ours: count to 2 (uniqueness)",
                1000.0 * static_cast<double>(parsed.size()) / countMs,
                1000.0 * countMs / static_cast<double>(parsed.size()),
                notUnique ? "  SOME NOT UNIQUE" : "");
    if (qqwing) {
        const std::string out = (dir / "solved.txt").string();
        const RunResult run = Run(*qqwing, {"--solve", "--one-line"}, puzzleFile, out);
        size_t agree = 0, answered = 0;
        for (const std::string& line : ReadLines(out)) {
            Digits d{};
            // Only completely filled grids count as answers; other output lines are skipped
            // without advancing `answered`.
            if (!sudoku::FromLine(line, d) || Clues(d) != sudoku::kCells) continue;
            // The nth full grid is set against our nth solution, which relies on qqwing answering
            // each puzzle in file order.
            if (answered < solutions.size() && d == solutions[answered]) ++agree;
            ++answered;
        }
        // Only the time of this run is used; its output is not read.
        const RunResult counted = Run(*qqwing, {"--solve", "--count-solutions", "--one-line"},
                                      puzzleFile, (dir / "counted.txt").string());
        if (run.ok && answered > 0) {
            const double qqPerSecond = 1000.0 * static_cast<double>(total) / run.ms;
            std::printf(
                "  %-34s %10.0f puzzles/s  (%.2f us each, wall; %zu of %zu solutions "
                "equal ours)\n",
                "qqwing --solve", qqPerSecond, 1000.0 * run.ms / static_cast<double>(total), agree,
                answered);
            if (counted.ok) {
                std::printf("  %-34s %10.0f puzzles/s\n", "qqwing --solve --count-solutions",
                            1000.0 * static_cast<double>(total) / counted.ms);
            }
            std::printf("  solving: ours %.1fx faster\n", oursPerSecond / qqPerSecond);
        } else {
            std::printf("  qqwing --solve failed\n");
        }
    }

    if (range) {
        std::printf("\nNear the bottom of the range, rounds uncapped (ms per puzzle, %d each)\n",
                    count);
        std::printf("  %-22s %4s   %8s  %8s  %8s  %8s   %5s\n", "generator", "max", "median", "p99",
                    "worst", "mean", "clues");
        for (clueGenerator type : {clueGenerator::efficient, clueGenerator::simple}) {
            // Runs from two above the minimum to one below it, lowest last, to show how the time
            // climbs past the end of the range. The type is named explicitly so both generators
            // are measured at the same targets.
            for (int target = sudoku::kMinMaxClues + 2; target >= sudoku::kMinMaxClues - 1;
                 --target) {
                PrintGenRow(Name(type), target, TimeGeneration(type, target, count, 1 << 30));
            }
        }
    }

    // With an error_code a failed cleanup doesn't throw, and it doesn't change the exit code.
    // Faulty puzzles or a failed qqwing run also show only in the printed text.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
