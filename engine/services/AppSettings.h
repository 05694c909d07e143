// The user-editable settings file: the addresses the app opens or talks to,
// and when the rating prompt may appear. Missing keys take the defaults.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct AppSettings {
    std::string websiteUrl = "https://tovani.example/games";
    std::string privacyPolicyUrl = "https://tovani.example/privacy";
    std::string feedbackUrl = "https://tovani.example/feedback";
    std::string ratingUrl = "https://tovani.example/rate";
    // The trivia quiz's online question set: none unless the settings file names one.
    std::string questionSetUrl;
    int ratePromptLaunches = 5;  // launches before the rating prompt may appear
    int ratePromptDays = 3;      // days since the first launch before it may appear

    // Reads the JSON file. A missing file gives the defaults silently; an
    // unreadable or malformed one logs an error and gives the defaults. An
    // address that is not a valid http(s) address (the feedback address must
    // be https, or http to a loopback address) logs an error and is left
    // empty, so nothing is opened or sent there. An empty address in the file
    // switches that feature off.
    static AppSettings Load(const std::filesystem::path& file);
    // The same from the file's text; `where` names it in the log.
    static AppSettings Parse(std::string_view text, const std::string& where);

    // $XDG_CONFIG_HOME/tovani/settings.json, else ~/.config/tovani/settings.json.
    static std::filesystem::path DefaultFile();

    // The settings in force; the app loads them from --config at start.
    static const AppSettings& Current();
    static void SetCurrent(const AppSettings& settings);
};

}  // namespace engine
