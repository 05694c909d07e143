/*
 * Reads the arguments in one pass from left to right, filling a CommandLine and stopping at the
 * first one it cannot accept. Each argument is split at its "=" first, so "--seed=5" and "--seed
 * 5" run through the same branch. Two local helpers then fetch the value or refuse one, and
 * numbers must parse as a whole string. A repeated option overwrites the earlier one. On failure
 * `out` keeps whatever was set before the bad argument.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace tovani {
namespace {

// At the 1/60 s a frame given in the usage text, this is about 46 hours of simulated time.
constexpr long kMaxFrames = 10'000'000;
constexpr int kMaxWindowSide = 16384;

// The whole string must be the number: "12x" stops at the x, so p is not the end and the result is
// false, though `out` already holds 12. Leading spaces and a plus sign fail, and so does a value
// too large for T.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// "540x960" splits at index 3 into 540 and 960, while "540x" fails on its empty second half. A
// size that is out of range is refused after w and h have been written.
bool ParseWindow(const std::string& s, int& w, int& h) {
    size_t x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    if (!ParseNumber(s.substr(0, x), w) || !ParseNumber(s.substr(x + 1), h)) return false;
    return w >= 1 && h >= 1 && w <= kMaxWindowSide && h <= kMaxWindowSide;
}

}  // namespace

// The --bench default of 600 is set in RunApp, so change both together.
std::string UsageText() {
    return "Usage: tovani [options]\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR      private data folder (default $XDG_DATA_HOME/tovani)\n"
           "  --config FILE       settings file (default $XDG_CONFIG_HOME/tovani/settings.json)\n"
           "  --content-dir DIR   folder of the shipped content\n"
           "  --scene NAME        open this scene instead of the start menu\n"
           "  --seed N            seed the random number generator (repeatable runs)\n"
           "  --window WxH        window size in screen points (default: fit the screen)\n"
           "  --fullscreen        start in full screen (F11 toggles it)\n"
           "  --headless          no window and no sound\n"
           "  --script FILE|-     run an automation script (\"-\": standard input)\n"
           "  --screenshot FILE   write a PNG of the canvas (1080x1920) and exit\n"
           "  --frames N          frames to run (1/60 s each) before the screenshot or exit\n"
           "  --bench             play every scene headlessly (--frames each, default 600)\n"
           "                      with scripted taps and print the cost per frame\n"
           "  --version           print the version and exit\n"
           "  --help              print this help and exit\n";
}

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        if (arg.rfind("--", 0) == 0) {
            // The first "=" splits, so "--config=a=b" keeps "a=b" as its value.
            if (size_t eq = arg.find('='); eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                inlineValue = true;
            }
        }
        auto take = [&](std::string& v) {
            if (inlineValue) {
                v = value;
                return true;
            }
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            // Moving the loop's own index keeps the value from being read as the next option. It
            // is taken whatever it looks like, which lets "--script -" through.
            v = args[++i];
            return true;
        };
        // Without this check "--headless=no" would turn headless on.
        auto flag = [&]() {
            if (inlineValue) {
                error = arg + " takes no value";
                return false;
            }
            return true;
        };
        std::string v;
        if (arg == "--data-dir" || arg == "--config" || arg == "--content-dir" ||
            arg == "--scene" || arg == "--script" || arg == "--screenshot") {
            if (!take(v)) return false;
            // Catches "--scene=", which take accepts as an empty inline value.
            if (v.empty()) {
                error = arg + " needs a value";
                return false;
            }
            if (arg == "--data-dir")
                out.dataDir = v;
            else if (arg == "--config")
                out.config = v;
            else if (arg == "--content-dir")
                out.contentDir = v;
            else if (arg == "--scene")
                out.scene = v;
            else if (arg == "--script")
                out.script = v;
            else
                out.screenshot = v;
        } else if (arg == "--seed") {
            if (!take(v)) return false;
            // An unsigned type makes ParseNumber refuse "-1".
            uint64_t seed = 0;
            if (!ParseNumber(v, seed)) {
                error = "--seed needs a whole number, not '" + v + "'";
                return false;
            }
            out.seed = seed;
        } else if (arg == "--frames") {
            if (!take(v)) return false;
            long frames = 0;
            if (!ParseNumber(v, frames) || frames < 0 || frames > kMaxFrames) {
                error = "--frames needs a whole number from 0 to " + std::to_string(kMaxFrames) +
                        ", not '" + v + "'";
                return false;
            }
            out.frames = frames;
        } else if (arg == "--window") {
            if (!take(v)) return false;
            if (!ParseWindow(v, out.windowWidth, out.windowHeight)) {
                error = "--window needs WIDTHxHEIGHT (1 to " + std::to_string(kMaxWindowSide) +
                        "), not '" + v + "'";
                return false;
            }
            // The size alone cannot tell a default 540x960 from one that was asked for; RunApp
            // restores the last window place only when this is false.
            out.windowGiven = true;
        } else if (arg == "--fullscreen") {
            if (!flag()) return false;
            out.fullscreen = true;
        } else if (arg == "--headless") {
            if (!flag()) return false;
            out.headless = true;
        } else if (arg == "--bench") {
            if (!flag()) return false;
            out.bench = true;
            // RunApp hands RunBench its headless backend, and that pointer is set only when
            // headless is true.
            out.headless = true;
        } else if (arg == "--version") {
            if (!flag()) return false;
            out.version = true;
        } else if (arg == "--help" || arg == "-h") {
            if (!flag()) return false;
            out.help = true;
        } else {
            // Quotes args[i], not arg, so the message shows any "=value" that was cut off.
            error = "unknown option '" + args[i] + "'";
            return false;
        }
    }
    return true;
}

}  // namespace tovani
