// libcurl, opened on first use instead of linked. Linking it makes the
// dynamic loader map some thirty libraries (TLS, Kerberos, LDAP, SSH...) and
// run their constructors before main, on every start of the app, although
// only the feedback form and the question-set download talk to the network.
// curl's headers still give the types and constants; the functions come
// from the table below.
#pragma once

#include <curl/curl.h>

#include <string>

namespace engine {

// The libcurl functions the HTTP client and the address helpers call.
struct CurlApi {
    CURLcode (*global_init)(long flags);
    curl_version_info_data* (*version_info)(CURLversion age);
    const char* (*easy_strerror)(CURLcode code);
    char* (*easy_escape)(CURL* handle, const char* text, int length);
    void (*free)(void* p);

    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL* handle, CURLoption option, ...);
    CURLcode (*easy_getinfo)(CURL* handle, CURLINFO info, ...);
    void (*easy_cleanup)(CURL* handle);

    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM* multi, CURL* handle);
    CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* handle);
    CURLMcode (*multi_perform)(CURLM* multi, int* running);
    CURLMsg* (*multi_info_read)(CURLM* multi, int* left);
    CURLMcode (*multi_cleanup)(CURLM* multi);

    CURLU* (*url)();
    void (*url_cleanup)(CURLU* handle);
    CURLUcode (*url_set)(CURLU* handle, CURLUPart part, const char* text, unsigned int flags);
    CURLUcode (*url_get)(const CURLU* handle, CURLUPart part, char** text, unsigned int flags);
};

// The oldest libcurl whose options the client relies on (CURLOPT_PROTOCOLS_STR
// came with 7.85.0; an older library would silently ignore it).
inline constexpr unsigned kCurlMinVersion = 0x075500;

// Opens the named library and fills `api` from it, without touching the
// process-wide table. False, with `error` set, if the library cannot be
// opened, lacks a function or is too old; the library is then closed again.
bool LoadCurlApi(const char* library, CurlApi& api, std::string& error);

// The process-wide table: loaded and curl_global_init'ed on the first call
// (from any thread, once), nullptr from then on if that failed, which is
// logged once as an error.
const CurlApi* Curl();

// The library file Curl() opens, "libcurl.so.4" unless changed. Only a call
// made before the first Curl() has an effect; tests use it to run as on a
// machine without libcurl.
void SetCurlLibrary(const char* library);

}  // namespace engine
