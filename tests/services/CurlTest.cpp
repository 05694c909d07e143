// libcurl is opened by the first web request, not linked: a start that never
// uses the network never loads it, and a machine without it still runs,
// with every request refused and the encodings still right.
//
// Which library the process opened is process-wide state, so the cases that
// depend on it run in a fresh copy of this test binary (a "threadsafe" death
// test re-executes it) and report through their exit code.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/services/Curl.h"
#include "engine/services/Http.h"
#include "engine/services/Url.h"
#include "tests/services/TestServer.h"

using engine::Http;
using engine::HttpError;
using engine::HttpResponse;
using engine::LogCapture;
using engine::LogLevel;
using services_test::Request;
using services_test::TestServer;
using namespace std::string_literals;

namespace {

bool CurlIsMapped() {
    void* h = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (h != nullptr) dlclose(h);
    return h != nullptr;
}

// Collects what went wrong in the child; the parent sees it on standard error.
struct Checks {
    bool ok = true;
    void Expect(bool cond, const std::string& what) {
        if (!cond) {
            std::cerr << "FAILED: " << what << "\n";
            ok = false;
        }
    }
    [[noreturn]] void Exit() { std::exit(ok ? 0 : 1); }
};

void PollUntilIdle(Http& http) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (http.Pending() > 0 && std::chrono::steady_clock::now() < until) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void Answer(int fd, const Request&, const std::atomic<bool>&) {
    TestServer::Respond(fd, 200, "thanks");
}

void LoadsOnlyForTheFirstRequest() {
    Checks c;
    engine::Log::SetEcho(false);
    c.Expect(!CurlIsMapped(), "libcurl is loaded before anything used it (linked?)");
    {
        Http http;  // the app makes its client at start
        http.Poll();
        c.Expect(!CurlIsMapped(), "making and polling an idle client loaded libcurl");
        TestServer server{Answer};
        std::optional<HttpResponse> got;
        http.PostForm(server.Url("/form"), {{"name", "Ann Lee"}},
                      [&](const HttpResponse& r) { got = r; });
        c.Expect(CurlIsMapped(), "a request did not load libcurl");
        PollUntilIdle(http);
        c.Expect(got && got->ok && got->body == "thanks", "the post did not arrive");
        auto reqs = server.Requests();
        c.Expect(reqs.size() == 1 && reqs[0].body == "name=Ann%20Lee", "the form body differs");
    }
    c.Exit();
}

void RunsWithoutLibcurl() {
    Checks c;
    engine::Log::SetEcho(false);
    engine::SetCurlLibrary("libtovani-no-such-curl.so.4");
    LogCapture cap;

    // Form posts and mailto bodies are still encoded exactly as curl does.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b&c=d+e/f?g#h%", "a%20b%26c%3Dd%2Be%2Ff%3Fg%23h%25"},
        {"\u738B", "%E7%8E%8B"},
        {"x\0y"s, "x%00y"},
        {"\xff\n", "%FF%0A"},
    };
    for (const Case& k : cases) {
        std::string got = engine::UrlEncode(k.in);
        c.Expect(got == k.out, "UrlEncode gave '" + got + "', expected '" + k.out + "'");
    }
    // No address passes, so nothing is opened or sent, and none is logged.
    c.Expect(!engine::ParseWebUrl("https://example.org/"), "an address passed without libcurl");
    c.Expect(engine::UrlForLog("https://u:secret@example.org/?q=1") == "(address not shown)",
             "UrlForLog without libcurl");

    Http http;
    std::optional<HttpResponse> got;
    Http::RequestId id = http.PostForm("https://127.0.0.1:9/form", {{"name", "Ann"}},
                                       [&](const HttpResponse& r) { got = r; });
    http.Get("https://127.0.0.1:9/set.xml", {});
    c.Expect(id == 0, "a request was started without libcurl");
    c.Expect(http.Pending() == 2, "the refusals are not pending");
    http.Poll();
    c.Expect(http.Pending() == 0, "the refusals were not reported");
    c.Expect(got.has_value() && !got->ok && got->errorKind == HttpError::Refused &&
                 got->error == "the HTTP client could not be set up",
             "the post's callback did not get the set-up error");

    int loadLines = 0;
    for (const auto& line : cap.Lines()) {
        if (line.level == LogLevel::Error && line.text.find("could not be loaded") != std::string::npos)
            ++loadLines;
    }
    c.Expect(loadLines == 1, "expected one log line about libcurl, got " + std::to_string(loadLines));
    c.Expect(cap.Contains("libtovani-no-such-curl.so.4"), "the log line does not name the library");
    c.Exit();
}

}  // namespace

TEST(CurlLoaderTest, LoadsTheSystemLibrary) {
    engine::CurlApi api{};
    std::string error;
    ASSERT_TRUE(engine::LoadCurlApi("libcurl.so.4", api, error)) << error;
    EXPECT_TRUE(error.empty());
    const curl_version_info_data* v = api.version_info(CURLVERSION_NOW);
    ASSERT_NE(v, nullptr);
    EXPECT_GE(v->version_num, engine::kCurlMinVersion);
    char* escaped = api.easy_escape(nullptr, "a b", 3);
    ASSERT_NE(escaped, nullptr);
    EXPECT_STREQ(escaped, "a%20b");
    api.free(escaped);
}

TEST(CurlLoaderTest, ReportsAMissingLibraryOrFunction) {
    struct Case {
        const char* library;
        const char* error;
    } cases[] = {
        {"libtovani-no-such-curl.so.4", "libtovani-no-such-curl.so.4"},
        {"libc.so.6", "it has no curl_global_init"},  // opens, but is not libcurl
    };
    for (const Case& k : cases) {
        engine::CurlApi api{};
        std::string error;
        EXPECT_FALSE(engine::LoadCurlApi(k.library, api, error)) << k.library;
        EXPECT_NE(error.find(k.error), std::string::npos) << k.library << ": " << error;
        EXPECT_EQ(api.easy_init, nullptr) << "the table was filled in part";
    }
}

TEST(CurlLoaderTest, LoadsOnlyForTheFirstRequest) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(LoadsOnlyForTheFirstRequest(), ::testing::ExitedWithCode(0), "");
}

TEST(CurlLoaderTest, WithoutLibcurlRequestsAreRefusedAndEncodingStillWorks) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunsWithoutLibcurl(), ::testing::ExitedWithCode(0), "");
}
