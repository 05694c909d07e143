// Fuzzes the settings file and the addresses in it: the reader never
// crashes, and every address it keeps is one the app may open or send to
// (an http(s) address with a host; the feedback address https, or http to
// this machine). The bytes are also tried as one address.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/services/AppSettings.h"
#include "engine/services/OpenUrl.h"
#include "engine/services/Url.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    return 0;
}

namespace {

void CheckKept(const std::string& url, bool secure) {
    if (url.empty()) return;
    auto parsed = engine::ParseWebUrl(url);
    if (!parsed) __builtin_trap();
    if (secure && parsed->scheme != "https" && !engine::IsLoopbackHost(parsed->host))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::AppSettings s = engine::AppSettings::Parse(text, "settings.json");
    CheckKept(s.websiteUrl, false);
    CheckKept(s.privacyPolicyUrl, false);
    CheckKept(s.feedbackUrl, true);
    CheckKept(s.ratingUrl, false);
    CheckKept(s.questionSetUrl, false);
    if (s.ratePromptLaunches < 0 || s.ratePromptDays < 0) __builtin_trap();

    // The bytes as one address.
    if (auto url = engine::ParseWebUrl(text)) {
        if (url->host.empty()) __builtin_trap();
        engine::UrlForLog(text);
    }
    engine::IsOpenableUrl(text);
    engine::UrlEncode(text);
    return 0;
}
