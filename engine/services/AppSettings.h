// The user-editable settings file: the addresses the app opens or talks to,
// and when the rating prompt may appear. Missing keys take the defaults.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Every address is empty unless the settings file names one: this copy of the
// app has no web page, policy page, store page or feedback service of its own
// to point at, and nothing may be sent or opened on a guess. Each feature
// whose address is empty says that it is not set up.
struct AppSettings {
    std::string websiteUrl;
    std::string privacyPolicyUrl;
    std::string feedbackUrl;
    std::string ratingUrl;
    std::string questionSetUrl;  // the trivia quiz's online question set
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

    // What a feature without its address tells the player: what is missing
    // ("a web page") and the setting that would name it.
    static constexpr const char* kNotSetUpTitle = "NOT SET UP";
    static std::string NotSetUpMessage(const std::string& what, const std::string& key);

    // The settings in force; the app loads them from --config at start.
    static const AppSettings& Current();
    static void SetCurrent(const AppSettings& settings);
};

}  // namespace engine
