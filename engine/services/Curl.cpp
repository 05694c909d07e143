/*
 * Opens libcurl at run time and fills a table of function pointers from it. Curl does this once
 * for the whole process through LoadCurlApi, then runs curl's global initialisation, and hands out
 * the table only if both steps worked. LoadCurlApi can also be called alone with a table of the
 * caller's own.
 */
#include "engine/services/Curl.h"

#include <dlfcn.h>

#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

const char* g_library = "libcurl.so.4";
std::once_flag g_once;
CurlApi g_api{};
bool g_loaded = false;

// Fn is deduced from the slot, so the symbol is cast to the type declared in CurlApi. Only the
// first missing name is kept in error; later ones do not overwrite it.
template <typename Fn>
bool Bind(void* lib, const char* name, Fn& slot, std::string& error) {
    dlerror();
    void* p = dlsym(lib, name);
    if (p == nullptr) {
        if (error.empty()) error = std::string("it has no ") + name;
        return false;
    }
    slot = reinterpret_cast<Fn>(p);
    return true;
}

}  // namespace

bool LoadCurlApi(const char* library, CurlApi& api, std::string& error) {
    error.clear();
    // RTLD_LOCAL: curl's own dependencies stay out of the global namespace.
    void* lib = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) {
        const char* why = dlerror();
        error = why != nullptr ? why : "it could not be opened";
        return false;
    }
    // Filled locally so that a failure leaves the caller's table untouched; dlclose would make any
    // pointers already copied there dangle.
    CurlApi a{};
    bool ok = true;
    ok &= Bind(lib, "curl_global_init", a.global_init, error);
    ok &= Bind(lib, "curl_version_info", a.version_info, error);
    ok &= Bind(lib, "curl_easy_strerror", a.easy_strerror, error);
    ok &= Bind(lib, "curl_easy_escape", a.easy_escape, error);
    ok &= Bind(lib, "curl_free", a.free, error);
    ok &= Bind(lib, "curl_easy_init", a.easy_init, error);
    ok &= Bind(lib, "curl_easy_setopt", a.easy_setopt, error);
    ok &= Bind(lib, "curl_easy_getinfo", a.easy_getinfo, error);
    ok &= Bind(lib, "curl_easy_cleanup", a.easy_cleanup, error);
    ok &= Bind(lib, "curl_multi_init", a.multi_init, error);
    ok &= Bind(lib, "curl_multi_add_handle", a.multi_add_handle, error);
    ok &= Bind(lib, "curl_multi_remove_handle", a.multi_remove_handle, error);
    ok &= Bind(lib, "curl_multi_perform", a.multi_perform, error);
    ok &= Bind(lib, "curl_multi_info_read", a.multi_info_read, error);
    ok &= Bind(lib, "curl_multi_cleanup", a.multi_cleanup, error);
    ok &= Bind(lib, "curl_url", a.url, error);
    ok &= Bind(lib, "curl_url_cleanup", a.url_cleanup, error);
    ok &= Bind(lib, "curl_url_set", a.url_set, error);
    ok &= Bind(lib, "curl_url_get", a.url_get, error);
    if (ok) {
        const curl_version_info_data* v = a.version_info(CURLVERSION_NOW);
        // version_num packs one byte per part: 7.85.0 is 0x075500, as 85 is 0x55. Version 7.84.0
        // gives 0x075400, which is smaller and is refused.
        if (v == nullptr || v->version_num < kCurlMinVersion) {
            error = std::string("version ") + (v != nullptr && v->version ? v->version : "?") +
                    " is older than 7.85.0";
            ok = false;
        }
    }
    if (!ok) {
        dlclose(lib);
        return false;
    }
    // The library stays loaded for the life of the process.
    api = a;
    return true;
}

// An early return inside the lambda still completes call_once, so a failed load is not tried
// again. Other threads calling meanwhile wait until the attempt ends.
const CurlApi* Curl() {
    std::call_once(g_once, [] {
        std::string error;
        if (!LoadCurlApi(g_library, g_api, error)) {
            Log::Error(std::string("[Http] Network features are off: ") + g_library +
                       " could not be loaded (" + error + ")");
            return;
        }
        if (CURLcode code = g_api.global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
            Log::Error(std::string("[Http] Network features are off: libcurl could not start (") +
                       g_api.easy_strerror(code) + ")");
            return;
        }
        // Set last, so a library that loaded but failed to initialise still yields nullptr.
        g_loaded = true;
    });
    return g_loaded ? &g_api : nullptr;
}

// Stores the pointer, not a copy of the text, so the string must stay alive until the first Curl()
// call has used it.
void SetCurlLibrary(const char* library) {
    g_library = library;
}

}  // namespace engine
