// Holds the layers to their direction: base includes nothing of ours, and a
// game's rules include only base, their own rules folder and a library their
// CMakeLists.txt declares in RULES_DEPS. Linking alone would not catch a rule
// that includes a header-only piece of the engine or the kit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = TOVANI_SOURCE_DIR;

struct Include {
    std::string name;
    bool quoted = false;
    int line = 0;
};

std::vector<Include> IncludesOf(const fs::path& file) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> out;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch m;
        if (std::regex_search(text, m, kInclude)) out.push_back({m[2], m[1] == "\"", line});
    }
    return out;
}

std::vector<fs::path> SourcesIn(const fs::path& dir) {
    std::vector<fs::path> out;
    if (!fs::is_directory(dir)) return out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const auto ext = e.path().extension();
        if (e.is_regular_file() && (ext == ".h" || ext == ".cpp")) out.push_back(e.path());
    }
    return out;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A standard header has no folder and no extension (<vector>, <cmath>).
bool IsStandard(const std::string& name) {
    return name.find('/') == std::string::npos && name.find('.') == std::string::npos;
}

// The outside libraries a rule may use, each by the word its game's
// CMakeLists.txt must name in RULES_DEPS.
struct Library {
    const char* headerPrefix;
    const char* declaredAs;
};
constexpr Library kRuleLibraries[] = {{"pugixml.hpp", "PUGIXML"},
                                      {"nlohmann/", "nlohmann_json"}};

std::string Where(const fs::path& file, int line) {
    return fs::relative(file, kRoot).string() + ":" + std::to_string(line);
}

TEST(Layering, BaseIncludesOnlyBaseAndTheStandardLibrary) {
    const auto files = SourcesIn(kRoot / "base");
    ASSERT_FALSE(files.empty());
    for (const fs::path& f : files)
        for (const Include& inc : IncludesOf(f))
            EXPECT_TRUE(inc.quoted ? inc.name.rfind("base/", 0) == 0 : IsStandard(inc.name))
                << Where(f, inc.line) << " includes " << inc.name;
}

TEST(Layering, RulesIncludeOnlyBaseTheirOwnRulesAndDeclaredLibraries) {
    int games = 0;
    for (const auto& game : fs::directory_iterator(kRoot / "games")) {
        const fs::path rules = game.path() / "rules";
        if (!fs::is_directory(rules)) continue;
        ++games;
        const std::string own = "games/" + game.path().filename().string() + "/rules/";
        const std::string cmake = ReadAll(game.path() / "CMakeLists.txt");
        const size_t depsAt = cmake.find("RULES_DEPS");
        const std::string declared = depsAt == std::string::npos ? "" : cmake.substr(depsAt);
        for (const fs::path& f : SourcesIn(rules)) {
            for (const Include& inc : IncludesOf(f)) {
                bool ok = false;
                if (inc.quoted) {
                    ok = inc.name.rfind("base/", 0) == 0 || inc.name.rfind(own, 0) == 0;
                } else if (IsStandard(inc.name)) {
                    ok = true;
                } else {
                    for (const Library& lib : kRuleLibraries)
                        if (inc.name.rfind(lib.headerPrefix, 0) == 0)
                            ok = declared.find(lib.declaredAs) != std::string::npos;
                }
                EXPECT_TRUE(ok) << Where(f, inc.line) << " includes " << inc.name;
            }
        }
    }
    EXPECT_GE(games, 15);
}

}  // namespace
