// Opens web addresses and "mailto:" links with the system's handler.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// True for an http(s) address with a host, or a "mailto:" link; both must be
// printable ASCII without blanks (encode anything else).
bool IsOpenableUrl(std::string_view url);

// Hands the address to the system's handler (SDL_OpenURL, which starts
// xdg-open directly, never through a shell) and logs the call. Anything else
// is refused with an error in the log. Returns whether it was handed over.
bool OpenUrl(std::string_view url);

// Replaces the handler, so tests can see what would be opened; an empty
// function restores the system's handler. The opener returns success.
using UrlOpener = std::function<bool(const std::string& url)>;
void SetUrlOpener(UrlOpener opener);

}  // namespace engine
