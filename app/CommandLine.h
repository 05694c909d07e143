// The app's command line: what to open, where the data lives, and the
// automation and screenshot modes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tovani {

struct CommandLine {
    std::optional<std::string> dataDir;         // --data-dir DIR
    std::optional<std::string> config;          // --config FILE
    std::optional<std::string> contentDir;      // --content-dir DIR
    std::optional<std::string> scene;           // --scene NAME
    std::optional<uint64_t> seed;               // --seed N
    int windowWidth = 540, windowHeight = 960;  // --window WxH
    bool windowGiven = false;                   // --window was on the command line
    bool fullscreen = false;                    // --fullscreen
    bool headless = false;                      // --headless
    std::optional<std::string> script;          // --script FILE, "-" = standard input
    std::optional<std::string> screenshot;      // --screenshot FILE
    std::optional<long> frames;                 // --frames N
    bool bench = false;                         // --bench
    bool version = false;                       // --version
    bool help = false;                          // --help
};

// Parses the arguments after the program name. False with a message in
// `error` for an unknown option, a missing or malformed value.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);

std::string UsageText();

}  // namespace tovani
