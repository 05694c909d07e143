// A small HTTP client on libcurl's multi interface. Nothing here waits: the
// main loop calls Poll() once per frame, which moves every transfer along and
// runs the callbacks of those that ended. libcurl is loaded by the first
// request; without it every request is refused with "the HTTP client could
// not be set up".
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class HttpError {
    None,
    Refused,       // not an http(s) address, or plain http where https is required
    HostNotFound,  // the name could not be resolved
    Connection,    // could not connect, or the connection broke
    Timeout,       // the time limit ran out
    TooLarge,      // the body exceeded the size cap
    Tls,           // certificate or TLS failure
    HttpStatus,    // the server answered with a status outside 200-299
    Other,
};

struct HttpResponse {
    bool ok = false;   // a 2xx answer arrived whole
    long status = 0;   // HTTP status, 0 if none arrived
    std::string body;  // the body received (kept for error statuses too)
    HttpError errorKind = HttpError::None;
    std::string error;  // empty when ok, e.g. "HTTP 404" or "Timeout was reached"
};

struct HttpOptions {
    double timeoutSeconds = 10.0;
    std::size_t maxBytes = 4u << 20;
    // Refuse plain http except to loopback addresses (127.0.0.0/8, ::1,
    // localhost); redirects are then limited to https as well.
    bool requireHttps = false;
};

using HttpCallback = std::function<void(const HttpResponse&)>;
using HttpFields = std::vector<std::pair<std::string, std::string>>;

class Http {
  public:
    using RequestId = std::uint64_t;

    Http();
    ~Http();  // abandons transfers still running, without calling back
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Downloads a text. The callback runs from a later Poll().
    RequestId Get(std::string_view url, HttpCallback done, HttpOptions options = {});

    // Posts the fields URL-encoded in the given order as
    // application/x-www-form-urlencoded. Field values never reach the log.
    // The callback is optional (fire and forget).
    RequestId PostForm(std::string_view url, const HttpFields& fields, HttpCallback done = {},
                       HttpOptions options = {});

    // Moves transfers along without waiting and runs callbacks of finished
    // ones. A refused address returns request id 0 at once, logs an error, and
    // its callback gets the error on the next Poll().
    void Poll();

    // Transfers started and not yet reported.
    std::size_t Pending() const;

    // The client game code uses; the main loop calls Current().Poll() once per
    // frame. Made on first use unless the app or a test set its own.
    static Http& Current();
    static void SetCurrent(Http* http);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
