/*
 * Vets a link, logs it in a reduced form and passes it to a replaceable opener, or to SDL when
 * none is set. OpenUrl applies IsOpenableUrl first, so neither handler sees a refused text.
 */
#include "engine/services/OpenUrl.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/services/Url.h"

namespace engine {
namespace {

constexpr std::string_view kMailto = "mailto:";

// A function-local static exists from its first use, whatever the start-up order. An empty
// function stands for the system's handler.
UrlOpener& Opener() {
    static UrlOpener opener;
    return opener;
}

// Refuses the space too. An empty text passes and is left to the scheme checks.
bool IsPrintableAscii(std::string_view s) {
    for (unsigned char c : s) {
        if (c <= 0x20 || c >= 0x7f) return false;
    }
    return true;
}

// Ignores letter case, so "MAILTO:x" matches.
bool IsMailto(std::string_view url) {
    if (url.size() < kMailto.size()) return false;
    for (size_t i = 0; i < kMailto.size(); ++i) {
        char c = url[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kMailto[i]) return false;
    }
    return true;
}

// Mail bodies can be long and personal: the log gets the address part only.
std::string ForLog(std::string_view url) {
    // "mailto:x?body=hi" is logged as "mailto:x"; without a '?' the whole link is kept.
    if (IsMailto(url)) return std::string(url.substr(0, url.find('?')));
    return UrlForLog(url);
}

// A refused text is shown as given, but only printable and not too long.
std::string Sanitized(std::string_view text) {
    constexpr size_t kMax = 100;
    std::string out;
    for (unsigned char c : text.substr(0, kMax)) out += (c < 0x20 || c >= 0x7f) ? '?' : char(c);
    if (text.size() > kMax) out += "...";
    return out;
}

bool SystemOpen(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error(std::string("[OpenUrl] The system could not open the link: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    if (!IsPrintableAscii(url)) return false;
    // A bare "mailto:" with nothing after it is refused.
    if (IsMailto(url)) return url.size() > kMailto.size();
    return ParseWebUrl(url).has_value();
}

bool OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Error("[OpenUrl] Refused to open \"" + Sanitized(url) +
                   "\": only http, https and mailto links are opened");
        return false;
    }
    Log::Info("[OpenUrl] Opening " + ForLog(url));
    std::string text(url);
    const UrlOpener& opener = Opener();
    return opener ? opener(text) : SystemOpen(text);
}

void SetUrlOpener(UrlOpener opener) {
    Opener() = std::move(opener);
}

}  // namespace engine
