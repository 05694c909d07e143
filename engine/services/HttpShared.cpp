/*
 * Keeps the pointer to the current client and handles what surrounds a transfer: form bodies,
 * refusals and callback delivery. The pointer is borrowed, so a client being destroyed must pass
 * through ForgetCurrent.
 */
#include "engine/services/HttpShared.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/services/Url.h"

namespace engine {
namespace {
Http* g_current = nullptr;
}  // namespace

namespace http_detail {

std::string FormBody(const HttpFields& fields) {
    std::string data;
    for (const auto& [key, value] : fields) {
        // Even an empty key and value leave an equals sign, so just the first field goes without
        // the separator.
        if (!data.empty()) data += '&';
        data += UrlEncode(key);
        data += '=';
        data += UrlEncode(value);
    }
    return data;
}

HttpResponse Refusal(std::string error) {
    HttpResponse r;
    r.errorKind = HttpError::Refused;
    r.error = std::move(error);
    return r;
}

void ForgetCurrent(const Http* http) {
    if (g_current == http) g_current = nullptr;
}

void RunCallbacks(std::vector<std::pair<HttpCallback, HttpResponse>>& finished) {
    for (auto& [done, response] : finished) {
        // PostForm allows an empty callback, and calling one would throw.
        if (!done) continue;
        try {
            done(response);
        } catch (const std::exception& e) {
            Log::Error(std::string("[Http] A request callback failed: ") + e.what());
        }
    }
}

}  // namespace http_detail

Http& Http::Current() {
    if (g_current != nullptr) return *g_current;
    static Http fallback;
    return fallback;
}

void Http::SetCurrent(Http* http) {
    g_current = http;
}

}  // namespace engine
