/*
 * Parses, checks and encodes web addresses. Split cuts an address into parts with the browser's
 * parser in a web build and with libcurl elsewhere. ParseWebUrl and UrlForLog work on those parts
 * and need not know which parser ran. Where libcurl cannot be loaded, Split fails for every
 * address, so ParseWebUrl accepts none, while UrlEncode falls back to its own encoder.
 */
#include "engine/services/Url.h"

#include <arpa/inet.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
// The browser's own URL parser: "scheme\nhost\nport\npath", malloc'ed, or
// null for a malformed address. An empty port means none was given.
// clang-format off
EM_JS(char*, tovani_url_split, (const char* text), {
    let u;
    try { u = new URL(UTF8ToString(text)); } catch (e) { return 0; }
    const out = [u.protocol.slice(0, -1), u.hostname, u.port, u.pathname].join("\n");
    const len = lengthBytesUTF8(out) + 1;
    const p = _malloc(len);
    stringToUTF8(out, p, len);
    return p;
});
// clang-format on
#else
#include "engine/services/Curl.h"
#endif

namespace engine {
namespace {

// The bytes are read as unsigned so that UTF-8 bytes from 0x80 up pass; as negative signed values
// they would count as below 0x20.
bool HasBlankOrControl(std::string_view s) {
    for (unsigned char c : s) {
        if (c <= 0x20 || c == 0x7f) return true;
    }
    return false;
}

std::string ToLower(std::string_view s) {
    std::string out(s);
    // Changes ASCII letters only, so the result does not depend on the locale.
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// The parts of an address that the checks and the log use.
struct UrlParts {
    std::optional<std::string> scheme, host, port, path;
};

#ifdef __EMSCRIPTEN__

std::optional<UrlParts> Split(std::string_view url) {
    if (url.empty() || HasBlankOrControl(url)) return std::nullopt;
    std::string text(url);
    char* raw = tovani_url_split(text.c_str());
    if (raw == nullptr) return std::nullopt;
    std::string joined(raw);
    std::free(raw);
    std::vector<std::string> fields;
    size_t at = 0;
    // Empty fields are kept, because position gives a field its meaning:
    // "https\nexample.com\n\n/a" yields four fields, the third being the empty port.
    for (size_t nl; (nl = joined.find('\n', at)) != std::string::npos; at = nl + 1)
        fields.push_back(joined.substr(at, nl - at));
    fields.push_back(joined.substr(at));
    if (fields.size() != 4) return std::nullopt;
    UrlParts parts;
    parts.scheme = fields[0];
    // An empty host or port becomes nullopt, so UrlForLog leaves out its "//" or ":" as well.
    if (!fields[1].empty()) parts.host = fields[1];
    if (!fields[2].empty()) parts.port = fields[2];
    parts.path = fields[3];
    return parts;
}
#else
// Handles and strings exist only once libcurl is loaded.
struct UrlHandleDeleter {
    void operator()(CURLU* h) const { Curl()->url_cleanup(h); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlHandleDeleter>;

struct CurlStringDeleter {
    void operator()(char* s) const { Curl()->free(s); }
};
using CurlString = std::unique_ptr<char, CurlStringDeleter>;

std::optional<std::string> GetPart(CURLU* h, CURLUPart part) {
    char* raw = nullptr;
    // A part the address does not have is reported as an error code, so a missing port ends up as
    // nullopt just like a real failure.
    if (Curl()->url_get(h, part, &raw, 0) != CURLUE_OK || raw == nullptr) return std::nullopt;
    CurlString owned(raw);
    return std::string(owned.get());
}

// nullptr for a malformed address, and for every address when libcurl is
// missing: nothing is then opened or sent.
UrlHandle Parse(std::string_view url) {
    if (url.empty() || HasBlankOrControl(url)) return nullptr;
    const CurlApi* curl = Curl();
    if (curl == nullptr) return nullptr;
    UrlHandle h(curl->url());
    if (!h) return nullptr;
    std::string text(url);
    // The flag lets schemes that libcurl does not handle parse too. Limiting the scheme to http
    // and https is left to ParseWebUrl, and UrlForLog can still name the address that was refused.
    if (curl->url_set(h.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return nullptr;
    }
    return h;
}

std::optional<UrlParts> Split(std::string_view url) {
    UrlHandle h = Parse(url);
    if (!h) return std::nullopt;
    return UrlParts{GetPart(h.get(), CURLUPART_SCHEME), GetPart(h.get(), CURLUPART_HOST),
                    GetPart(h.get(), CURLUPART_PORT), GetPart(h.get(), CURLUPART_PATH)};
}
#endif

// The same encoding as curl_easy_escape, for when libcurl is missing.
std::string PercentEncode(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High four bits first, then the low four: a space, 0x20, becomes "%20". The byte must
            // be unsigned here, or the shift could give a negative index.
            out += kHex[c >> 4];
            out += kHex[c & 0x0f];
        }
    }
    return out;
}

}  // namespace

std::optional<WebUrl> ParseWebUrl(std::string_view url) {
    auto parts = Split(url);
    if (!parts) return std::nullopt;
    const auto& scheme = parts->scheme;
    const auto& host = parts->host;
    if (!scheme || !host || host->empty()) return std::nullopt;
    std::string lower = ToLower(*scheme);
    if (lower != "http" && lower != "https") return std::nullopt;
    // curl accepts "http:host" style shorthands; insist on the "//" form.
    std::string_view rest = url.substr(scheme->size());
    if (rest.substr(0, 3) != "://") return std::nullopt;
    return WebUrl{lower, *host};
}

bool IsLoopbackHost(std::string_view host) {
    if (ToLower(host) == "localhost") return true;
    std::string h(host);
    // WebUrl keeps the brackets of an IPv6 host, but inet_pton takes the bare address, so "[::1]"
    // is tested as "::1".
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    in_addr v4{};
    if (inet_pton(AF_INET, h.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, h.c_str(), &v6) == 1) {
        return std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
    }
    return false;
}

std::string UrlEncode(std::string_view text) {
#ifdef __EMSCRIPTEN__
    return PercentEncode(text);
#else
    // libcurl keeps exactly the unreserved bytes; it takes an int length, so
    // a very long text goes in pieces (the encoding is per byte).
    const CurlApi* curl = Curl();
    if (curl == nullptr) return PercentEncode(text);
    constexpr size_t kPiece = 1 << 20;
    std::string out;
    out.reserve(text.size() * 3);
    // An empty text never enters the loop. That matters because curl_easy_escape takes a length of
    // 0 to mean "measure with strlen", and a string_view need not end in a NUL.
    for (size_t at = 0; at < text.size(); at += kPiece) {
        std::string_view piece = text.substr(at, kPiece);
        CurlString encoded(curl->easy_escape(nullptr, piece.data(), static_cast<int>(piece.size())));
        // Pieces already encoded are dropped too, so the caller gets an empty string and not a
        // text cut short.
        if (!encoded) return {};  // out of memory
        out += encoded.get();
    }
    return out;
#endif
}

std::string UrlForLog(std::string_view url) {
#ifndef __EMSCRIPTEN__
    // Without libcurl Split fails for good addresses too, so calling them malformed would mislead.
    if (Curl() == nullptr) return "(address not shown)";
#endif
    auto parts = Split(url);
    if (!parts) return "(malformed address)";
    const auto& [scheme, host, port, path] = *parts;
    if (!scheme) return "(malformed address)";
    std::string out = ToLower(*scheme) + ":";
    if (host) out += "//" + *host;
    if (port) out += ":" + *port;
    if (path) out += *path;
    return out;
}

}  // namespace engine
