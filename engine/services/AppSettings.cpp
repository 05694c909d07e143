/*
 * Loads the settings from JSON and holds the set in force for the whole process. Load reads the
 * file and hands its text to Parse, which starts from the defaults and lets ReadAddress and
 * ReadCount overwrite one field at a time, so a bad value costs only its own setting. Neither
 * changes the settings in force; that takes a call to SetCurrent, after which Current returns
 * them.
 */
#include "engine/services/AppSettings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/DataDir.h"
#include "engine/services/Url.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr int kMaxPromptCount = 100000;

AppSettings& Stored() {
    static AppSettings settings;
    return settings;
}

// A missing key or a value that is not a string leaves the field at its default, while an empty or
// unacceptable address clears it.
void ReadAddress(const nlohmann::json& root, const char* key, bool secure, std::string& field) {
    auto it = root.find(key);
    if (it == root.end()) return;
    if (!it->is_string()) {
        Log::Error(std::string("[Settings] \"") + key + "\" must be a text; using the default");
        return;
    }
    std::string value = it->get<std::string>();
    if (value.empty()) {
        field.clear();
        return;
    }
    auto url = ParseWebUrl(value);
    bool ok = url && (!secure || url->scheme == "https" || IsLoopbackHost(url->host));
    if (!ok) {
        Log::Error(std::string("[Settings] \"") + key + "\" is not a valid " +
                   (secure ? "https" : "http(s)") + " address; it is switched off");
        field.clear();
        return;
    }
    field = value;
}

void ReadCount(const nlohmann::json& root, const char* key, int& field) {
    auto it = root.find(key);
    if (it == root.end()) return;
    // The type test comes first because get would throw on a string. The range is tested as long
    // long, before the narrowing to int, so a value such as 4294967297 is rejected and cannot wrap
    // to 1.
    if (!it->is_number_integer() || it->get<long long>() < 0 ||
        it->get<long long>() > kMaxPromptCount) {
        Log::Error(std::string("[Settings] \"") + key + "\" must be a whole number from 0 to " +
                   std::to_string(kMaxPromptCount) + "; using the default");
        return;
    }
    field = it->get<int>();
}

}  // namespace

// A handful of addresses and numbers, edited by hand: a file this large is
// not a settings file.
constexpr std::size_t kMaxSettingsBytes = 256 * 1024;

AppSettings AppSettings::Load(const fs::path& file) {
    AppSettings s;
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be checked is treated like a
    // missing file.
    if (!fs::exists(file, ec)) {
        Log::Info("[Settings] No settings file at " + file.string() + "; using the defaults");
        return s;
    }
    auto text = ReadWholeFile(file, kMaxSettingsBytes);
    if (!text) {
        Log::Error("[Settings] Could not read " + file.string() + "; using the defaults");
        return s;
    }
    return Parse(*text, file.string());
}

AppSettings AppSettings::Parse(std::string_view text, const std::string& where) {
    AppSettings s;
    nlohmann::json root;
    try {
        // Comments are accepted because people edit this file by hand; standard JSON has none.
        root = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const std::exception& e) {
        Log::Error("[Settings] " + where + " is not valid JSON (" + e.what() +
                   "); using the defaults");
        return s;
    }
    if (!root.is_object()) {
        Log::Error("[Settings] " + where + " must hold a JSON object; using the defaults");
        return s;
    }
    ReadAddress(root, "websiteUrl", false, s.websiteUrl);
    ReadAddress(root, "privacyPolicyUrl", false, s.privacyPolicyUrl);
    ReadAddress(root, "feedbackUrl", true, s.feedbackUrl);
    ReadAddress(root, "ratingUrl", false, s.ratingUrl);
    ReadAddress(root, "questionSetUrl", false, s.questionSetUrl);
    ReadCount(root, "ratePromptLaunches", s.ratePromptLaunches);
    ReadCount(root, "ratePromptDays", s.ratePromptDays);
    for (const auto& [key, value] : root.items()) {
        // Keep this list in step with the reads above: a setting missing here would still be
        // applied, yet be logged as ignored.
        static const char* const kKnown[] = {
            "websiteUrl",     "privacyPolicyUrl",   "feedbackUrl",   "ratingUrl",
            "questionSetUrl", "ratePromptLaunches", "ratePromptDays"};
        bool known = false;
        for (const char* k : kKnown) known = known || key == k;
        if (!known) Log::Warning("[Settings] Unknown setting \"" + key + "\" ignored");
    }
    return s;
}

fs::path AppSettings::DefaultFile() {
    // Only an absolute path counts, here and for HOME; a relative one would make the location
    // depend on the working directory. Without a usable HOME, the user's entry in the password
    // database supplies the folder.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') {
        return fs::path(xdg) / "tovani" / "settings.json";
    }
    fs::path home;
    if (const char* h = std::getenv("HOME"); h != nullptr && h[0] == '/') {
        home = h;
    } else if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) {
        home = pw->pw_dir;
    }
    return home / ".config" / "tovani" / "settings.json";
}

std::string AppSettings::NotSetUpMessage(const std::string& what, const std::string& key) {
    return "This copy of Tovani has no address for " + what +
           ", so nothing was opened or sent. It can be named as \"" + key +
           "\" in the settings file (~/.config/tovani/settings.json).";
}

const AppSettings& AppSettings::Current() {
    return Stored();
}

void AppSettings::SetCurrent(const AppSettings& settings) {
    // Assigns into the one stored object, so references obtained earlier from Current see the new
    // values.
    Stored() = settings;
}

}  // namespace engine
