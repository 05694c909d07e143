// The settings file: defaults, overrides, and bad files or values.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/services/AppSettings.h"
#include "tests/services/EnvVar.h"
#include "tests/services/TempDir.h"

using engine::AppSettings;
using engine::LogCapture;
using engine::LogLevel;

namespace {

class AppSettingsTest : public ::testing::Test {
  protected:
    AppSettings LoadText(const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
        return AppSettings::Load(file);
    }
    services_test::TempDir dir;
    std::filesystem::path file = dir / "settings.json";
    const AppSettings defaults;
};

}  // namespace

TEST_F(AppSettingsTest, MissingFileGivesDefaultsQuietly) {
    LogCapture cap;
    AppSettings s = AppSettings::Load(file);
    // No address unless the file names one: nothing is opened or sent on a guess.
    EXPECT_EQ(s.websiteUrl, "");
    EXPECT_EQ(s.privacyPolicyUrl, "");
    EXPECT_EQ(s.feedbackUrl, "");
    EXPECT_EQ(s.ratingUrl, "");
    EXPECT_EQ(cap.Count(LogLevel::Error), 0);
}

TEST_F(AppSettingsTest, KeysInTheFileOverrideAndMissingOnesKeepDefaults) {
    AppSettings s = LoadText(R"({
        // comments are allowed in the hand-edited file
        "websiteUrl": "https://games.example/",
        "feedbackUrl": "http://127.0.0.1:8080/form",
        "questionSetUrl": "",
        "ratePromptLaunches": 9
    })");
    EXPECT_EQ(s.websiteUrl, "https://games.example/");
    EXPECT_EQ(s.feedbackUrl, "http://127.0.0.1:8080/form");
    EXPECT_EQ(s.questionSetUrl, "");  // switched off on purpose
    EXPECT_EQ(s.ratePromptLaunches, 9);
    EXPECT_EQ(s.privacyPolicyUrl, defaults.privacyPolicyUrl);
    EXPECT_EQ(s.ratingUrl, defaults.ratingUrl);
    EXPECT_EQ(s.ratePromptDays, defaults.ratePromptDays);
}

TEST_F(AppSettingsTest, UnreadableOrMalformedFileGivesDefaultsWithAnError) {
    for (const char* text : {"{\"websiteUrl\": ", "[1,2]", "\"just text\"", "", "\xff\xfe{}"}) {
        SCOPED_TRACE(text);
        LogCapture cap;
        AppSettings s = LoadText(text);
        EXPECT_EQ(s.websiteUrl, defaults.websiteUrl);
        EXPECT_EQ(s.ratePromptLaunches, defaults.ratePromptLaunches);
        EXPECT_GE(cap.Count(LogLevel::Error), 1);
    }
    std::filesystem::create_directory(dir / "folder.json");
    LogCapture cap;
    EXPECT_EQ(AppSettings::Load(dir / "folder.json").feedbackUrl, defaults.feedbackUrl);
    EXPECT_GE(cap.Count(LogLevel::Error), 1);
}

TEST_F(AppSettingsTest, MalformedAddressesAreSwitchedOffWithAnError) {
    LogCapture cap;
    AppSettings s = LoadText(R"json({
        "websiteUrl": "javascript:alert(1)",
        "privacyPolicyUrl": "tovani.example/privacy",
        "feedbackUrl": "http://collector.example/form",
        "ratingUrl": 42,
        "ratePromptDays": -1,
        "ratePromptLaunches": "five"
})json");
    EXPECT_EQ(s.websiteUrl, "");
    EXPECT_EQ(s.privacyPolicyUrl, "");
    EXPECT_EQ(s.feedbackUrl, "");  // plain http to a remote host is refused
    EXPECT_EQ(s.ratingUrl, defaults.ratingUrl);
    EXPECT_EQ(s.ratePromptDays, defaults.ratePromptDays);
    EXPECT_EQ(s.ratePromptLaunches, defaults.ratePromptLaunches);
    EXPECT_EQ(cap.Count(LogLevel::Error), 6);
}

TEST_F(AppSettingsTest, DefaultFileFollowsXdgThenHome) {
    {
        services_test::EnvVar xdg("XDG_CONFIG_HOME", "/cfg");
        EXPECT_EQ(AppSettings::DefaultFile(), "/cfg/tovani/settings.json");
    }
    services_test::EnvVar xdg("XDG_CONFIG_HOME", nullptr);
    services_test::EnvVar home("HOME", "/home/player");
    EXPECT_EQ(AppSettings::DefaultFile(), "/home/player/.config/tovani/settings.json");
}
