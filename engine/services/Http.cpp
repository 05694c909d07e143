/*
 * Starts HTTP requests without waiting and reports their results from Poll. Start checks the
 * address, sets up a Transfer with its own curl handle, adds it to the shared multi handle and
 * stores it in active; a request that can't start goes to refused instead. Poll advances the
 * transfers, turns the ended ones into responses through Finish, and runs the callbacks after the
 * bookkeeping is done. The two lists are shared without a lock, so calls on one client belong on
 * one thread.
 */
#include "engine/services/Http.h"

#include <exception>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/services/Curl.h"
#include "engine/services/HttpShared.h"
#include "engine/services/Url.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr double kDefaultTimeoutSeconds = 10.0;
constexpr const char* kUserAgent = "Tovani/0.1";

// Exceeding the size cap arrives in two ways: as FILESIZE_EXCEEDED from libcurl's own check, or as
// WRITE_ERROR when OnData stops the transfer. tooLarge tells the latter from a failed append,
// which becomes Other.
HttpError KindOf(CURLcode code, bool tooLarge) {
    switch (code) {
        case CURLE_OK:
            return HttpError::None;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpError::HostNotFound;
        case CURLE_COULDNT_CONNECT:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
            return HttpError::Connection;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpError::TooLarge;
        case CURLE_WRITE_ERROR:
            return tooLarge ? HttpError::TooLarge : HttpError::Other;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE:
            return HttpError::Tls;
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpError::Refused;
        default:
            return HttpError::Other;
    }
}

// libcurl holds raw pointers to this object and its errorText, so it must stay at one address, as
// the unique_ptr ensures, and its handle must leave the multi handle before the destructor cleans
// it up.
struct Transfer {
    Http::RequestId id = 0;
    CURL* easy = nullptr;
    HttpCallback done;
    std::string method;
    std::string logUrl;
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // Transfers exist only once libcurl is loaded.
    ~Transfer() {
        if (easy != nullptr) Curl()->easy_cleanup(easy);
    }
};

// With a cap of 10 and 8 bytes held, a chunk of 2 is kept and one of 3 aborts the transfer.
size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->body.size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // aborts the transfer with CURLE_WRITE_ERROR
    }
    // An exception must not pass through libcurl's C code; returning 0 ends the transfer instead.
    try {
        t->body.append(data, n);
    } catch (const std::exception&) {
        return 0;
    }
    return n;
}

}  // namespace

struct Http::Impl {
    // Made by the first request, so an app that never uses the network never
    // loads libcurl.
    CURLM* multi = nullptr;
    bool setUp = false;
    std::unordered_map<RequestId, std::unique_ptr<Transfer>> active;
    std::vector<std::pair<HttpCallback, HttpResponse>> refused;
    // Starts at 1 because 0 is what a refused request returns.
    RequestId nextId = 1;

    const CurlApi* SetUp() {
        const CurlApi* curl = Curl();
        if (curl == nullptr || setUp) return curl;
        // Set before the attempt, so a failed multi_init isn't repeated; multi stays null and
        // Start refuses each request.
        setUp = true;
        multi = curl->multi_init();
        if (multi == nullptr) Log::Error("[Http] Could not set up the HTTP client");
        return curl;
    }

    RequestId Start(const std::string& method, std::string_view url, const std::string* postData,
                    std::size_t fieldCount, HttpCallback done, const HttpOptions& options) {
        const CurlApi* curl = SetUp();
        std::string logUrl = UrlForLog(url);
        // Moves done away, so it may be called once and just before returning. The answer waits
        // for the next Poll, and no callback runs inside Get or PostForm.
        auto refuse = [&](const std::string& why) -> RequestId {
            Log::Error("[Http] Refused " + method + " " + logUrl + ": " + why);
            refused.emplace_back(std::move(done), http_detail::Refusal(why));
            return 0;
        };
        if (curl == nullptr || multi == nullptr) {
            return refuse("the HTTP client could not be set up");
        }
        auto parsed = ParseWebUrl(url);
        if (!parsed) return refuse("only http and https addresses are allowed");
        if (options.requireHttps && parsed->scheme != "https" && !IsLoopbackHost(parsed->host)) {
            return refuse("this address must use https");
        }

        // From here the callback belongs to the transfer, so later failures queue t->done rather
        // than call refuse.
        auto t = std::make_unique<Transfer>();
        t->id = nextId++;
        t->done = std::move(done);
        t->method = method;
        t->logUrl = logUrl;
        t->maxBytes = options.maxBytes;
        t->easy = curl->easy_init();
        if (t->easy == nullptr) {
            refused.emplace_back(std::move(t->done), http_detail::Refusal("out of memory"));
            return 0;
        }
        double timeout =
            options.timeoutSeconds > 0 ? options.timeoutSeconds : kDefaultTimeoutSeconds;
        auto timeoutMs = static_cast<long>(timeout * 1000.0);
        // libcurl takes 0 as no limit: 0.0004 seconds would be cut to 0 and never time out, so it
        // becomes 1 ms.
        if (timeoutMs < 1) timeoutMs = 1;

        CURL* e = t->easy;
        std::string urlText(url);
        curl->easy_setopt(e, CURLOPT_URL, urlText.c_str());
        curl->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR,
                          options.requireHttps ? "https" : "http,https");
        curl->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl->easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl->easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
        curl->easy_setopt(e, CURLOPT_USERAGENT, kUserAgent);
        curl->easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        curl->easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnData);
        curl->easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        // Catches a response whose announced length is over the cap; OnData catches one that
        // announces none. With maxBytes 0 libcurl skips this check, and OnData aborts at the first
        // byte.
        curl->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
        curl->easy_setopt(e, CURLOPT_PRIVATE, t.get());
        if (postData != nullptr) {
            // The size must come before COPYPOSTFIELDS, which copies that many bytes at once; the
            // copy is needed because PostForm's string dies before the transfer runs.
            curl->easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                              static_cast<curl_off_t>(postData->size()));
            curl->easy_setopt(e, CURLOPT_COPYPOSTFIELDS, postData->c_str());
        }
        if (curl->multi_add_handle(multi, e) != CURLM_OK) {
            refused.emplace_back(std::move(t->done),
                                 http_detail::Refusal("could not start the transfer"));
            return 0;
        }
        if (postData != nullptr) {
            Log::Info("[Http] POST " + logUrl + " (" + std::to_string(fieldCount) + " fields)");
        } else {
            Log::Info("[Http] GET " + logUrl);
        }
        RequestId id = t->id;
        active.emplace(id, std::move(t));
        return id;
    }

    // Needs t.easy still alive, so Poll erases the transfer afterwards. The status is kept on
    // failures too: a timeout halfway through a 200 answer gives status 200 with ok false.
    HttpResponse Finish(Transfer& t, CURLcode code) {
        const CurlApi* curl = Curl();
        HttpResponse r;
        curl->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
        r.body = std::move(t.body);
        if (code == CURLE_OK) {
            if (r.status >= 200 && r.status < 300) {
                r.ok = true;
                return r;
            }
            r.errorKind = HttpError::HttpStatus;
            r.error = "HTTP " + std::to_string(r.status);
        } else {
            r.errorKind = KindOf(code, t.tooLarge);
            if (r.errorKind == HttpError::TooLarge) {
                r.error = "Response larger than " + std::to_string(t.maxBytes) + " bytes";
            } else {
                r.error = t.errorText[0] != '\0' ? t.errorText : curl->easy_strerror(code);
            }
        }
        Log::Warning("[Http] " + t.method + " " + t.logUrl + " failed: " + r.error);
        return r;
    }
};

Http::Http() : impl_(std::make_unique<Impl>()) {}

Http::~Http() {
    http_detail::ForgetCurrent(this);
    if (impl_->multi == nullptr) return;  // never used, or libcurl is missing
    const CurlApi* curl = Curl();
    // Handles leave multi first, then clear() cleans them up, then multi itself goes; queued
    // refusals are dropped without a callback.
    for (auto& [id, t] : impl_->active) curl->multi_remove_handle(impl_->multi, t->easy);
    impl_->active.clear();
    curl->multi_cleanup(impl_->multi);
}

Http::RequestId Http::Get(std::string_view url, HttpCallback done, HttpOptions options) {
    return impl_->Start("GET", url, nullptr, 0, std::move(done), options);
}

Http::RequestId Http::PostForm(std::string_view url, const HttpFields& fields, HttpCallback done,
                               HttpOptions options) {
    const std::string data = http_detail::FormBody(fields);
    return impl_->Start("POST", url, &data, fields.size(), std::move(done), options);
}

void Http::Poll() {
    std::vector<std::pair<HttpCallback, HttpResponse>> finished;
    // Refusals made by callbacks later in this call land in the emptied list and wait for the next
    // Poll.
    finished.swap(impl_->refused);
    if (impl_->multi != nullptr && !impl_->active.empty()) {
        const CurlApi* curl = Curl();
        int running = 0;
        curl->multi_perform(impl_->multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl->multi_info_read(impl_->multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl->easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            // Copied out now, because removing the handle invalidates msg.
            CURLcode code = msg->data.result;
            curl->multi_remove_handle(impl_->multi, msg->easy_handle);
            if (t == nullptr) continue;
            finished.emplace_back(std::move(t->done), impl_->Finish(*t, code));
            impl_->active.erase(t->id);
        }
    }
    // Callbacks run last: they may start new requests.
    http_detail::RunCallbacks(finished);
}

// A refused request counts until the next Poll. Poll takes results off both lists before running
// callbacks, so a callback doesn't see its own request counted.
std::size_t Http::Pending() const {
    return impl_->active.size() + impl_->refused.size();
}

}  // namespace engine
