// The app's command line: every option, both spellings of values, and
// clear errors for what does not parse.
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/WindowPlace.h"

using tovani::CommandLine;
using tovani::ParseCommandLine;

namespace {

// Feeds argument lists to ParseCommandLine and saved-window text to ParseWindowPlace, then checks
// the returned bool, the filled struct and the message string. Both parsers take the result and
// the message as out-parameters. The refusals are tables of rows, and each row starts with a fresh
// result and message so that nothing carries over from the row before. A place is also sent
// through WriteWindowPlace and read back.
TEST(CommandLineTest, ReadsEveryOption) {
    CommandLine cl;
    std::string error;
    ASSERT_TRUE(
        ParseCommandLine({"--data-dir", "/d", "--config=/c.json", "--content-dir", "/cc", "--scene",
                          "MSGame", "--seed", "42", "--window", "720x1280", "--fullscreen",
                          "--headless", "--script", "-", "--screenshot", "s.png", "--frames", "30"},
                         cl, error))
        << error;
    EXPECT_EQ(cl.dataDir, "/d");
    EXPECT_EQ(cl.config, "/c.json");
    EXPECT_EQ(cl.contentDir, "/cc");
    EXPECT_EQ(cl.scene, "MSGame");
    EXPECT_EQ(cl.seed, 42u);
    EXPECT_EQ(cl.windowWidth, 720);
    EXPECT_EQ(cl.windowHeight, 1280);
    EXPECT_TRUE(cl.fullscreen);
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.script, "-");
    EXPECT_EQ(cl.screenshot, "s.png");
    EXPECT_EQ(cl.frames, 30);

    // A fresh struct, since cl already holds parsed values. An empty argument list is valid and
    // leaves the defaults standing.
    CommandLine defaults;
    ASSERT_TRUE(ParseCommandLine({}, defaults, error));
    EXPECT_EQ(defaults.windowWidth, 540);
    EXPECT_EQ(defaults.windowHeight, 960);
    EXPECT_FALSE(defaults.seed || defaults.script || defaults.frames);
}

TEST(CommandLineTest, RefusesWhatDoesNotParse) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // A refused value is still taken as the value: "-3" after --seed is reported as a bad number,
    // not as an unknown option. "--scene=" with nothing after the sign counts as no value at all.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"extra"}, "unknown option 'extra'"},
        {{"--scene"}, "--scene needs a value"},
        {{"--scene="}, "--scene needs a value"},
        {{"--seed", "x1"}, "--seed needs a whole number, not 'x1'"},
        {{"--seed", "-3"}, "--seed needs a whole number, not '-3'"},
        {{"--frames", "-1"}, "--frames needs a whole number"},
        {{"--frames", "2.5"}, "--frames needs a whole number"},
        {{"--window", "0x960"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "540"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "540x"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "99999x10"}, "--window needs WIDTHxHEIGHT"},
        {{"--headless=yes"}, "--headless takes no value"},
    };
    for (const Case& c : cases) {
        CommandLine cl;
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, cl, error)) << c.args[0];
        // Looks for a part of the message, so a row may leave out words that surround it.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace

// The window's place at the last quit: only a whole, sane place is taken.
TEST(WindowPlaceTest, OnlyASanePlaceIsRead) {
    struct Case {
        const char* text;
        bool read;
        const char* problem;
    };
    // Three outcomes: read, refused with a message, and refused with an empty one. The width
    // 4294967296 is 2^32, which cut to 32 bits would be 0 and fall under the silent refusal of a
    // zero width; its expected message shows that the range is checked on the full number.
    const Case cases[] = {
        {R"({"x": 10, "y": -20, "width": 540, "height": 960})", true, ""},
        {R"({"x": 10.0, "y": 0, "width": 540, "height": 960.4})", true, ""},
        {R"({"x": 548888888888888888888888888888888960, "y": 0, "width": 5, "height": 5})", false,
         "is not a window place"},
        {R"({"x": 1e300, "y": 0, "width": 5, "height": 5})", false, "is not a window place"},
        {R"({"x": 0, "y": 0, "width": 4294967296, "height": 5})", false, "is not a window place"},
        {R"({"x": "0", "y": 0, "width": 5, "height": 5})", false, "is not a window place"},
        {R"({"x": 0, "y": 0, "width": 0, "height": 5})", false, ""},
        {R"({"x": 0, "y": 0, "width": 99999, "height": 5})", false, ""},
        {R"({"x": 0, "y": 0})", false, "is not a window place"},
        {"[1, 2, 3, 4]", false, ""},
        {"not json", false, ""},
    };
    for (const Case& c : cases) {
        tovani::WindowPlace p;
        std::string problem;
        EXPECT_EQ(tovani::ParseWindowPlace(c.text, p, problem), c.read) << c.text;
        // An exact comparison, so an empty problem in the table means that nothing was reported.
        EXPECT_EQ(problem, c.problem) << c.text;
    }
    tovani::WindowPlace p;
    std::string problem;
    // The negative x must survive the round trip, as a window may stand left of the screen's
    // origin.
    ASSERT_TRUE(tovani::ParseWindowPlace(tovani::WriteWindowPlace({-5, 7, 300, 400}), p, problem));
    EXPECT_EQ(p.x, -5);
    EXPECT_EQ(p.y, 7);
    EXPECT_EQ(p.width, 300);
    EXPECT_EQ(p.height, 400);
}
