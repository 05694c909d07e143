// The HTTP client against a server the test runs on 127.0.0.1: form posts,
// downloads, limits, refusals, and that Poll() never holds up a frame.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/services/Http.h"
#include "tests/services/EnvVar.h"
#include "tests/services/TestServer.h"

using engine::Http;
using engine::HttpError;
using engine::HttpOptions;
using engine::HttpResponse;
using engine::LogCapture;
using engine::LogLevel;
using services_test::Request;
using services_test::TestServer;
using Clock = std::chrono::steady_clock;

namespace {

// The tests here drive one client from the test's own thread: Get() or PostForm() queues a
// request, repeated Poll() calls move it along, and the callback stores the reply in a local the
// test then checks. A loopback server answers through Handle(), which picks a behaviour from the
// request path: plain replies, oversized bodies, a stalled body or redirects. The fixture times
// each Poll() it makes while waiting, and the longest is held against this limit, so a transfer
// that blocks the caller fails even when its result is right.
constexpr auto kFrameBudget = std::chrono::milliseconds(50);

// Sleeps in 5 ms steps and rereads the flag each time, so a stalled handler leaves soon after the
// server begins to stop instead of sitting out the whole of `most`.
void WaitUntilStopping(const std::atomic<bool>& stopping, std::chrono::seconds most) {
    auto until = Clock::now() + most;
    while (!stopping && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// Runs while the test is polling, and a path it doesn't know gets a 500, so a mistyped address in
// a test fails instead of looking like a success.
void Handle(int fd, const Request& req, const std::atomic<bool>& stopping) {
    const std::string& p = req.path;
    if (p == "/ok" || p == "/form") {
        TestServer::Respond(fd, 200, p == "/ok" ? "<data-set></data-set>" : "thanks");
    } else if (p == "/missing") {
        TestServer::Respond(fd, 404, "not here");
    } else if (p == "/big-declared" || p == "/big-unsized") {
        // 5 MiB lies above the client's default limit; 2 MiB is enough for the unsized case, whose
        // test lowers the limit to 64 KiB.
        const size_t total = p == "/big-declared" ? (5u << 20) : (2u << 20);
        std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
        // Without this header only the closing of the connection ends the body, so the client
        // can't know the size beforehand and has to count the bytes as they arrive.
        if (p == "/big-declared") head += "Content-Length: " + std::to_string(total) + "\r\n";
        TestServer::Send(fd, head + "\r\n");
        const std::string chunk(64 * 1024, 'x');
        for (size_t sent = 0; sent < total && !stopping; sent += chunk.size()) {
            // A client that gives up on the body closes its end, which makes a send fail; stopping
            // there avoids pushing the rest of up to 80 chunks.
            if (!TestServer::Send(fd, chunk)) break;
        }
    } else if (p == "/slow") {
        // Promises 100 bytes and sends 10, so the client keeps waiting for the other 90 until its
        // own time limit ends the transfer.
        TestServer::Send(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789");
        WaitUntilStopping(stopping, std::chrono::seconds(5));
    } else if (p == "/redirect-ftp") {
        TestServer::Respond(fd, 302, "", "Location: ftp://127.0.0.1/x\r\n");
    } else if (p == "/redirect-file") {
        TestServer::Respond(fd, 302, "", "Location: file:///etc/passwd\r\n");
    } else if (p == "/redirect-ok") {
        // A relative target, which the client has to resolve against the address it asked for.
        TestServer::Respond(fd, 302, "", "Location: /ok\r\n");
    } else {
        TestServer::Respond(fd, 500, "unknown path");
    }
}

// A proxy from the environment must not stand between the client and the
// test's own server.
struct NoProxy {
    services_test::EnvVar vars[6] = {{"http_proxy", nullptr},  {"HTTP_PROXY", nullptr},
                                     {"https_proxy", nullptr}, {"HTTPS_PROXY", nullptr},
                                     {"all_proxy", nullptr},   {"ALL_PROXY", nullptr}};
};

class HttpTest : public ::testing::Test {
  protected:
    // Declared first so that it is constructed before the client and destroyed after it.
    NoProxy noProxy;
    // Polls like the main loop until the client has nothing pending; returns
    // the longest single Poll().
    Clock::duration PollUntilIdle(std::chrono::seconds limit = std::chrono::seconds(10)) {
        Clock::duration longest{};
        auto until = Clock::now() + limit;
        // The deadline turns a stuck transfer into a failed expectation below instead of a test
        // that never ends.
        while (http.Pending() > 0 && Clock::now() < until) {
            auto start = Clock::now();
            http.Poll();
            // Only the Poll() call is measured; the 1 ms sleep comes after the reading and doesn't
            // count.
            longest = std::max(longest, Clock::now() - start);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(http.Pending(), 0u) << "requests still pending";
        return longest;
    }

    // Works as a blocking call made of Get() and PollUntilIdle(). The result stays empty if no
    // callback ran, which is why callers assert has_value() before they look inside.
    std::optional<HttpResponse> Download(const std::string& url, HttpOptions options = {}) {
        std::optional<HttpResponse> got;
        http.Get(
            url, [&](const HttpResponse& r) { got = r; }, options);
        auto longest = PollUntilIdle();
        EXPECT_LT(longest, kFrameBudget) << "a Poll() blocked";
        return got;
    }

    // Members are destroyed in reverse order, so the client goes away while the server it may be
    // connected to still exists.
    TestServer server{Handle};
    Http http;
};

}  // namespace

TEST_F(HttpTest, FormPostArrivesWithFieldsInOrder) {
    LogCapture cap;
    std::optional<HttpResponse> reply;
    Http::RequestId id = http.PostForm(server.Url("/form"),
                                       {{"entry.1479644366", "Ann Lee"},
                                        {"entry.1840115437", "ann+1@mail.example"},
                                        {"entry.1891078045", "Device: ANDROID: 555 & co=1"}},
                                       [&](const HttpResponse& r) { reply = r; });
    // Zero is the id of a request that was refused at once.
    EXPECT_NE(id, 0u);
    // Fire and forget: a post without a callback is sent all the same.
    http.PostForm(server.Url("/form"), {{"zeta", "1"}, {"alpha", ""}, {"mid", "é"}});
    PollUntilIdle();

    ASSERT_TRUE(reply.has_value());
    EXPECT_TRUE(reply->ok);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, "thanks");
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The two posts may arrive in either order. Sorting by body, descending, puts "zeta=..." at
    // index 0 and "entry..." at index 1.
    std::sort(requests.begin(), requests.end(),
              [](const Request& a, const Request& b) { return a.body > b.body; });
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].headers["content-type"], "application/x-www-form-urlencoded");
    // Fields keep the order given, not the alphabetical one, an empty value keeps its "=", and é
    // becomes its two UTF-8 bytes, C3 and A9, each escaped.
    EXPECT_EQ(requests[0].body, "zeta=1&alpha=&mid=%C3%A9");
    // A literal + must become %2B, since form decoding reads a bare + as a space; & and = inside a
    // value are escaped so that they can't start another field.
    EXPECT_EQ(requests[1].body,
              "entry.1479644366=Ann%20Lee&entry.1840115437=ann%2B1%40mail.example&"
              "entry.1891078045=Device%3A%20ANDROID%3A%20555%20%26%20co%3D1");
    // What the player typed is private: none of the field values may turn up in a log line, at
    // whatever level it was captured.
    for (const auto& line : cap.Lines()) {
        EXPECT_EQ(line.text.find("Ann"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("mail.example"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("555"), std::string::npos) << line.text;
    }
}

TEST_F(HttpTest, DownloadReturnsBodyAndStatus) {
    auto r = Download(server.Url("/ok"));
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->ok);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, "<data-set></data-set>");
    EXPECT_EQ(r->errorKind, HttpError::None);
    // The status and body seen by the caller are those of the final page, not of the 302.
    auto redirected = Download(server.Url("/redirect-ok"));
    ASSERT_TRUE(redirected.has_value());
    EXPECT_TRUE(redirected->ok);
    EXPECT_EQ(redirected->body, "<data-set></data-set>");
}

TEST_F(HttpTest, NotFoundIsAnError) {
    auto r = Download(server.Url("/missing"));
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->ok);
    EXPECT_EQ(r->status, 404);
    // The server did answer, so the status is kept and the kind tells this apart from a failure of
    // the transfer.
    EXPECT_EQ(r->errorKind, HttpError::HttpStatus);
    EXPECT_NE(r->error.find("404"), std::string::npos);
}

TEST_F(HttpTest, TooLargeBodiesAreCutOff) {
    auto declared = Download(server.Url("/big-declared"));  // beyond the 4 MiB default
    ASSERT_TRUE(declared.has_value());
    EXPECT_FALSE(declared->ok);
    EXPECT_EQ(declared->errorKind, HttpError::TooLarge);

    HttpOptions small;
    small.maxBytes = 64 * 1024;
    auto unsized = Download(server.Url("/big-unsized"), small);
    ASSERT_TRUE(unsized.has_value());
    EXPECT_FALSE(unsized->ok);
    EXPECT_EQ(unsized->errorKind, HttpError::TooLarge);
    // Whatever part of the body is kept may not exceed the limit, even though data arrives in
    // pieces that can straddle it.
    EXPECT_LE(unsized->body.size(), small.maxBytes);
}

TEST_F(HttpTest, SlowServerRunsIntoTheTimeLimitWithoutBlocking) {
    HttpOptions quick;
    quick.timeoutSeconds = 0.3;
    auto start = Clock::now();
    auto r = Download(server.Url("/slow"), quick);
    auto took = Clock::now() - start;
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->ok);
    EXPECT_EQ(r->errorKind, HttpError::Timeout);
    // The lower bound leaves 50 ms of slack under the 0.3 s limit. The upper one stays below the 5
    // s for which the server stalls, so the end must come from the client's timeout.
    EXPECT_GE(took, std::chrono::milliseconds(250));
    EXPECT_LT(took, std::chrono::seconds(3));
}

TEST_F(HttpTest, OnlyHttpAddressesAreFetched) {
    for (const char* url :
         {"ftp://127.0.0.1/x", "file:///etc/passwd", "javascript:alert(1)", "http://",
          "not an address", "", "http:127.0.0.1/x", "gopher://127.0.0.1:70/"}) {
        SCOPED_TRACE(url);
        LogCapture cap;
        std::optional<HttpResponse> got;
        // A refused address returns 0 yet still reports through the callback, and not from inside
        // Get(): the caller gets it at the next Poll(), as with other results.
        EXPECT_EQ(http.Get(url, [&](const HttpResponse& r) { got = r; }), 0u);
        EXPECT_FALSE(got.has_value()) << "callbacks run from Poll() only";
        EXPECT_GE(cap.Count(LogLevel::Error), 1);
        http.Poll();
        ASSERT_TRUE(got.has_value());
        EXPECT_FALSE(got->ok);
        EXPECT_EQ(got->errorKind, HttpError::Refused);
    }
    // These begin as permitted http addresses, so the check has to be applied again to the
    // redirect's target.
    for (const char* path : {"/redirect-ftp", "/redirect-file"}) {
        SCOPED_TRACE(path);
        auto r = Download(server.Url(path));
        ASSERT_TRUE(r.has_value());
        EXPECT_FALSE(r->ok);
        EXPECT_EQ(r->body.find("root:"), std::string::npos);
    }
}

TEST_F(HttpTest, RequireHttpsAllowsPlainHttpOnlyToLoopback) {
    HttpOptions secure;
    secure.requireHttps = true;
    std::optional<HttpResponse> refused;
    http.PostForm(
        "http://feedback.example/form", {{"a", "b"}}, [&](const HttpResponse& r) { refused = r; },
        secure);
    // One Poll() is enough because a refusal waits for no network traffic.
    http.Poll();
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->errorKind, HttpError::Refused);

    std::optional<HttpResponse> local;
    http.PostForm(
        server.Url("/form"), {{"a", "b"}}, [&](const HttpResponse& r) { local = r; }, secure);
    PollUntilIdle();
    ASSERT_TRUE(local.has_value());
    EXPECT_TRUE(local->ok);
    // Just the loopback post reached the server.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(HttpTest, ManyTransfersAtOnceKeepEachPollShort) {
    int done = 0;
    HttpOptions quick;
    quick.timeoutSeconds = 0.5;
    // The stalled requests go first and count whatever their outcome, the others only when ok: 4 +
    // 8 gives the 12 expected below.
    for (int i = 0; i < 4; ++i)
        http.Get(
            server.Url("/slow"), [&](const HttpResponse&) { ++done; }, quick);
    for (int i = 0; i < 8; ++i)
        http.Get(server.Url("/ok"), [&](const HttpResponse& r) { done += r.ok; });
    auto longest = PollUntilIdle();
    EXPECT_EQ(done, 12);
    EXPECT_LT(longest, kFrameBudget);
}

TEST(HttpClient, DestroyingWithTransfersRunningDoesNotCallBack) {
    NoProxy noProxy;
    TestServer server{Handle};
    bool called = false;
    {
        // The inner block ends the client's life while `called` and the server still exist, so a
        // callback made during destruction would be recorded.
        Http http;
        http.Get(server.Url("/slow"), [&](const HttpResponse&) { called = true; });
        for (int i = 0; i < 5; ++i) http.Poll();
    }
    EXPECT_FALSE(called);
}
