// Web address checks and encodings.
#include <gtest/gtest.h>

#include <string>

#include "engine/services/Url.h"

namespace {

using namespace std::string_literals;

TEST(UrlEncodeTest, KeepsOnlyUnreservedBytes) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b&c=d+e/f?g#h%", "a%20b%26c%3Dd%2Be%2Ff%3Fg%23h%25"},
        {"\u738B\u5C0F\u660E", "%E7%8E%8B%E5%B0%8F%E6%98%8E"},  // UTF-8 bytes, upper-case hex
        {"x\0y"s, "x%00y"},                                     // an embedded NUL is kept
        {"\xff\n", "%FF%0A"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::UrlEncode(c.in), c.out) << c.in;
}

TEST(UrlEncodeTest, ALongTextEncodesWhole) {
    std::string text(3u << 20, ' ');
    text.back() = 'z';
    std::string out = engine::UrlEncode(text);
    ASSERT_EQ(out.size(), text.size() * 3 - 2);
    EXPECT_EQ(out.substr(0, 6), "%20%20");
    EXPECT_EQ(out.back(), 'z');
}

TEST(ParseWebUrlTest, AcceptsOnlyAbsoluteWebAddresses) {
    struct Case {
        const char* url;
        bool ok;
        const char* scheme;
        const char* host;
    } cases[] = {
        {"https://example.org/a?b=c", true, "https", "example.org"},
        {"HTTP://Example.org:8080/", true, "http", "Example.org"},  // host as written
        {"http://[::1]:9/x", true, "http", "[::1]"},
        {"ftp://example.org/", false, "", ""},
        {"http:example.org", false, "", ""},
        {"https://exa mple.org/", false, "", ""},
        {"https://example.org/\n", false, "", ""},
        {"", false, "", ""},
        {"https://", false, "", ""},
        {"javascript:alert(1)", false, "", ""},
    };
    for (const Case& c : cases) {
        auto parsed = engine::ParseWebUrl(c.url);
        ASSERT_EQ(parsed.has_value(), c.ok) << c.url;
        if (!parsed) continue;
        EXPECT_EQ(parsed->scheme, c.scheme) << c.url;
        EXPECT_EQ(parsed->host, c.host) << c.url;
    }
}

TEST(UrlForLogTest, DropsCredentialsAndQuery) {
    EXPECT_EQ(engine::UrlForLog("https://user:secret@example.org:8443/p/q?token=abc#f"),
              "https://example.org:8443/p/q");
    EXPECT_EQ(engine::UrlForLog("not a url"), "(malformed address)");
}

}  // namespace
