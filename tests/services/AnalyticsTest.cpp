// Analytics events: one JSON line each in the data folder, the latest kept
// in memory.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "engine/services/Analytics.h"
#include "engine/services/DataDir.h"
#include "engine/services/Json.h"
#include "tests/services/TempDir.h"

using engine::Analytics;
using engine::DataDir;

namespace {

class AnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DataDir::SetRoot(dir.Path());
        Analytics::ClearRecent();
    }
    void TearDown() override { DataDir::SetRoot({}); }

    std::vector<std::string> FileLines() {
        std::vector<std::string> lines;
        auto text = DataDir::ReadText(Analytics::kFileName);
        if (!text) return lines;
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    services_test::TempDir dir;
};

}  // namespace

TEST_F(AnalyticsTest, EachEventIsOneJsonLine) {
    Analytics::Log("rate_box");
    Analytics::Log("CS_Game");
    Analytics::Log("odd \"name\"\nwith a line feed");
    EXPECT_EQ(Analytics::Recent(),
              (std::vector<std::string>{"rate_box", "CS_Game", "odd \"name\"\nwith a line feed"}));
    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    const std::regex iso(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)");
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].rfind("{\"time\":", 0), 0u) << lines[i];
        auto event = engine::ParseJson(lines[i]);
        ASSERT_TRUE(event) << event.Error();
        EXPECT_TRUE(std::regex_match(engine::JsonString(*event, "time"), iso));
        EXPECT_EQ(engine::JsonString(*event, "event"), Analytics::Recent()[i]);
    }
}

TEST_F(AnalyticsTest, MemoryKeepsOnlyTheLatestEvents) {
    for (size_t i = 0; i < Analytics::kRecentCount + 10; ++i)
        Analytics::Log("e" + std::to_string(i));
    auto recent = Analytics::Recent();
    ASSERT_EQ(recent.size(), Analytics::kRecentCount);
    EXPECT_EQ(recent.front(), "e10");
    EXPECT_EQ(recent.back(), "e" + std::to_string(Analytics::kRecentCount + 9));
    EXPECT_EQ(FileLines().size(), Analytics::kRecentCount + 10);
}

TEST_F(AnalyticsTest, LargeFileIsStartedAfresh) {
    ASSERT_TRUE(
        DataDir::WriteText(Analytics::kFileName, std::string(Analytics::kMaxFileBytes, 'x')));
    Analytics::Log("after_rotation");
    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("after_rotation"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / (std::string(Analytics::kFileName) + ".1")));
}
