// Checks and encodings for web addresses, shared by the HTTP client, the
// link opener and the settings reader.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct WebUrl {
    std::string scheme;  // "http" or "https", lower case
    std::string host;    // as parsed, IPv6 addresses in brackets
};

// Parses an absolute http or https address with a host. Anything else
// (other schemes, no host, blanks or control characters) yields nullopt.
std::optional<WebUrl> ParseWebUrl(std::string_view url);

// "localhost", 127.0.0.0/8 and ::1.
bool IsLoopbackHost(std::string_view host);

// Percent-encodes every byte except the unreserved ones (A-Z a-z 0-9 - . _ ~),
// as form posts and mailto bodies need.
std::string UrlEncode(std::string_view text);

// Scheme, host, port and path only: no user name, password or query, so the
// result is safe to write to the log.
std::string UrlForLog(std::string_view url);

}  // namespace engine
