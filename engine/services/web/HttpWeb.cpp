// The HTTP client of the web page: the browser's fetch. A request is started
// in JavaScript and its outcome kept there until Poll() collects it, so no
// callback into the program runs outside a frame. The same checks as the
// desktop client come first (http/https only, https where required); the
// browser adds its own (mixed content, CORS), which fail as Connection.
#include <emscripten.h>

#include <cstdlib>
#include <exception>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/services/Http.h"
#include "engine/services/HttpShared.h"
#include "engine/services/Url.h"

// clang-format off
EM_JS(void, tovani_fetch_start, (int id, const char* method, const char* url, const char* body,
                                  int timeoutMs, double maxBytes), {
    const jobs = Module.tovaniFetches || (Module.tovaniFetches = {});
    const job = { done: false, status: 0, kind: 0, error: "", body: null };
    jobs[id] = job;
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), timeoutMs);
    const init = { method: UTF8ToString(method), signal: abort.signal, redirect: "follow",
                   credentials: "omit", cache: "no-store" };
    if (body) {
        // Copies the text into a JavaScript string before this function returns, so the caller's
        // buffers need not outlive the call. The method and the address are copied in the same
        // way.
        init.body = UTF8ToString(body);
        init.headers = { "Content-Type": "application/x-www-form-urlencoded" };
    }
    const finish = () => {
        clearTimeout(timer);
        job.done = true;
        if (Module.tovaniWake) Module.tovaniWake();
    };
    fetch(UTF8ToString(url), init)
        .then(async (r) => {
            job.status = r.status;
            const bytes = new Uint8Array(await r.arrayBuffer());
            if (bytes.length > maxBytes) {
                // The length is compared after the whole body has arrived. A body of exactly
                // maxBytes is accepted; a longer one is dropped here, job.body stays null, and
                // tovani_fetch_take then hands over zero bytes.
                job.kind = 1;
            } else {
                job.body = bytes;
            }
            finish();
        })
        .catch((e) => {
            job.kind = abort.signal.aborted ? 2 : 3;
            job.error = String(e && e.message ? e.message : e);
            finish();
        });
});

// 0 while running; else 1 and the outcome written to the pointers (the body
// and the error text are malloc'ed, for the caller to free).
EM_JS(int, tovani_fetch_take, (int id, int* status, int* kind, char** body, int* bodyLength,
                               char** error), {
    const jobs = Module.tovaniFetches || {};
    const job = jobs[id];
    if (!job) return 1;
    if (!job.done) return 0;
    delete jobs[id];
    HEAP32[status >> 2] = job.status;
    HEAP32[kind >> 2] = job.kind;
    const n = job.body ? job.body.length : 0;
    const p = _malloc(n + 1);
    if (n) HEAPU8.set(job.body, p);
    HEAPU8[p + n] = 0;
    HEAP32[body >> 2] = p;
    HEAP32[bodyLength >> 2] = n;
    const len = lengthBytesUTF8(job.error) + 1;
    const e = _malloc(len);
    stringToUTF8(job.error, e, len);
    HEAP32[error >> 2] = e;
    return 1;
});

// Removes only the table entry. The fetch handlers hold their own reference to the job, so one
// that ends later still has an object to write to, but its outcome is not collected.
EM_JS(void, tovani_fetch_forget, (int id), {
    if (Module.tovaniFetches) delete Module.tovaniFetches[id];
});
// clang-format on

namespace engine {
namespace {

// Used when the options give a timeout of zero or less.
constexpr double kDefaultTimeoutSeconds = 10.0;

// What Poll() needs to report a request; its progress and result stay on the JavaScript side under
// the same id. maxBytes serves only the error text here, as the limit itself is applied in
// tovani_fetch_start.
struct Transfer {
    HttpCallback done;
    std::string method;
    std::string logUrl;
    std::size_t maxBytes = 0;
};

}  // namespace

// Start puts each request in one of two places: active once the browser has it, or refused when a
// check failed. Poll() empties both, so either way the callback gets its answer there.
struct Http::Impl {
    std::unordered_map<RequestId, Transfer> active;
    // Refusals wait here for the next Poll(), so a callback never runs inside Get or PostForm,
    // before the caller has the returned id.
    std::vector<std::pair<HttpCallback, HttpResponse>> refused;
    // Ids start at 1 because Start returns 0 for a refused request.
    RequestId nextId = 1;

    RequestId Start(const std::string& method, std::string_view url, const std::string* postData,
                    std::size_t fieldCount, HttpCallback done, const HttpOptions& options) {
        std::string logUrl = UrlForLog(url);
        auto refuse = [&](const std::string& why) -> RequestId {
            Log::Error("[Http] Refused " + method + " " + logUrl + ": " + why);
            // This moves the callback away, so refuse may run once per Start; each use returns at
            // once.
            refused.emplace_back(std::move(done), http_detail::Refusal(why));
            return 0;
        };
        auto parsed = ParseWebUrl(url);
        if (!parsed) return refuse("only http and https addresses are allowed");
        if (options.requireHttps && parsed->scheme != "https" && !IsLoopbackHost(parsed->host)) {
            return refuse("this address must use https");
        }
        double timeout =
            options.timeoutSeconds > 0 ? options.timeoutSeconds : kDefaultTimeoutSeconds;
        int timeoutMs = static_cast<int>(timeout * 1000.0);
        // The conversion cuts off fractions: 2.5 s gives 2500, but 0.0004 s gives 0 and is raised
        // to 1 ms.
        if (timeoutMs < 1) timeoutMs = 1;
        RequestId id = nextId++;
        std::string urlText(url);
        tovani_fetch_start(static_cast<int>(id), method.c_str(), urlText.c_str(),
                           postData ? postData->c_str() : nullptr, timeoutMs,
                           static_cast<double>(options.maxBytes));
        // Only the number of fields is logged, never their names or values.
        if (postData != nullptr) {
            Log::Info("[Http] POST " + logUrl + " (" + std::to_string(fieldCount) + " fields)");
        } else {
            Log::Info("[Http] GET " + logUrl);
        }
        active.emplace(id, Transfer{std::move(done), method, logUrl, options.maxBytes});
        return id;
    }

    // Turns the codes from tovani_fetch_start into a response: 0 means an answer arrived, 1 it was
    // too large, 2 the timer aborted it, and the rest are connection failures. Each failure is
    // logged once, here.
    HttpResponse Finish(const Transfer& t, int status, int kind, std::string body,
                        const std::string& error) {
        HttpResponse r;
        r.status = status;
        r.body = std::move(body);
        if (kind == 0) {
            // An answer outside 200 to 299 is a failure but keeps its status and body, so a caller
            // can still read the text sent with a 404.
            if (r.status >= 200 && r.status < 300) {
                r.ok = true;
                return r;
            }
            r.errorKind = HttpError::HttpStatus;
            r.error = "HTTP " + std::to_string(r.status);
        } else if (kind == 1) {
            r.errorKind = HttpError::TooLarge;
            r.error = "Response larger than " + std::to_string(t.maxBytes) + " bytes";
        } else if (kind == 2) {
            r.errorKind = HttpError::Timeout;
            r.error = "Timeout was reached";
        } else {
            r.errorKind = HttpError::Connection;
            r.error = error.empty() ? "the request failed" : error;
        }
        Log::Warning("[Http] " + t.method + " " + t.logUrl + " failed: " + r.error);
        return r;
    }
};

Http::Http() : impl_(std::make_unique<Impl>()) {}

Http::~Http() {
    http_detail::ForgetCurrent(this);
    // Requests still active are dropped without calling their callbacks. Their JavaScript entries
    // are removed because no later Poll() of this object will collect them.
    for (auto& [id, t] : impl_->active) tovani_fetch_forget(static_cast<int>(id));
}

Http::RequestId Http::Get(std::string_view url, HttpCallback done, HttpOptions options) {
    return impl_->Start("GET", url, nullptr, 0, std::move(done), options);
}

Http::RequestId Http::PostForm(std::string_view url, const HttpFields& fields, HttpCallback done,
                               HttpOptions options) {
    const std::string data = http_detail::FormBody(fields);
    return impl_->Start("POST", url, &data, fields.size(), std::move(done), options);
}

// Collects all outcomes first and runs the callbacks last. A callback may start another request,
// and inserting into active during the loop could rehash the map and invalidate the iterator.
// Taking refused by swap also leaves it empty, so a refusal made by a callback waits for the next
// Poll(). Refusals are placed ahead of finished transfers.
void Http::Poll() {
    std::vector<std::pair<HttpCallback, HttpResponse>> finished;
    finished.swap(impl_->refused);
    for (auto it = impl_->active.begin(); it != impl_->active.end();) {
        // These starting values count: for an id with no job, tovani_fetch_take returns 1 and
        // writes nothing. Finish then sees kind 0 with status 0 and reports "HTTP 0".
        int status = 0, kind = 0, length = 0;
        char* body = nullptr;
        char* error = nullptr;
        if (!tovani_fetch_take(static_cast<int>(it->first), &status, &kind, &body, &length,
                               &error)) {
            ++it;
            continue;
        }
        // Built with the length, since a body may contain zero bytes that would end a C string
        // early.
        std::string bodyText = body ? std::string(body, static_cast<size_t>(length)) : "";
        std::string errorText = error ? error : "";
        std::free(body);
        std::free(error);
        // std::move here is only a cast, and Finish does not touch the callback, so the entry is
        // still intact while Finish reads it. It must not be used after this, and is erased next.
        finished.emplace_back(
            std::move(it->second.done),
            impl_->Finish(it->second, status, kind, std::move(bodyText), errorText));
        it = impl_->active.erase(it);
    }
    http_detail::RunCallbacks(finished);
}

std::size_t Http::Pending() const {
    // Refused requests count as pending until Poll() has taken them.
    return impl_->active.size() + impl_->refused.size();
}

}  // namespace engine
