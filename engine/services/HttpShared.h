// What the two HTTP clients (libcurl on the desktop, fetch in the browser)
// share: the current client, the answer to a refused request, and running
// the callbacks of finished requests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/services/Http.h"

namespace engine::http_detail {

// The answer to a request that was never sent.
HttpResponse Refusal(std::string error);
// A client being destroyed stops being the current one.
void ForgetCurrent(const Http* http);
// Runs each callback once (callbacks may start new requests); one that
// throws is logged and the others still run.
void RunCallbacks(std::vector<std::pair<HttpCallback, HttpResponse>>& finished);

// The body of a form post: the fields URL-encoded as key=value, joined by '&'.
std::string FormBody(const HttpFields& fields);

}  // namespace engine::http_detail
