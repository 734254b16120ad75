#pragma once
// libcurl, loaded the first time a request is made. Its own libraries (TLS,
// Kerberos, LDAP, SSH, ...) cost a start a third of its time when the program
// links them, and the login layer paints before its first request, which runs
// on a worker. Include this header instead of <curl/curl.h>: the curl_* calls
// below then go through the library loaded on first use, with the same
// arguments and results. When libcurl cannot be loaded every call fails the
// way libcurl reports failure (no handle, CURLE_FAILED_INIT), and
// curl_easy_strerror says why.

#include <curl/curl.h>

#include <QByteArray>
#include <QString>

#include <memory>

// One library file, loaded once from any thread and kept until the end.
class TCurlLoader {
public:
    explicit TCurlLoader(QByteArray aFileName);
    ~TCurlLoader();
    TCurlLoader(const TCurlLoader&) = delete;
    TCurlLoader& operator=(const TCurlLoader&) = delete;

    // False when the file is missing or lacks one of the calls below.
    bool Load();
    // Why Load failed (Portuguese); empty when it succeeded.
    QString Error();
    // The loaded calls (for the forwarding functions), null when Load failed.
    const void* Calls();
    // What curl_easy_strerror says while the library is missing.
    const char* ErrorText();

    // The program's libcurl.
    static TCurlLoader& Program();

private:
    struct TState;
    QByteArray FFileName;
    std::unique_ptr<TState> FState;
};

CURLcode vantor_curl_global_init(long aFlags);
CURL* vantor_curl_easy_init();
void vantor_curl_easy_cleanup(CURL* aHandle);
void vantor_curl_easy_reset(CURL* aHandle);
CURLcode vantor_curl_easy_perform(CURL* aHandle);
// The option and information codes are taken as int: va_start needs an unpromoted type.
CURLcode vantor_curl_easy_setopt(CURL* aHandle, int aOption, ...);
CURLcode vantor_curl_easy_getinfo(CURL* aHandle, int aInfo, ...);
const char* vantor_curl_easy_strerror(CURLcode aCode);
curl_slist* vantor_curl_slist_append(curl_slist* aList, const char* aText);
void vantor_curl_slist_free_all(curl_slist* aList);
CURLM* vantor_curl_multi_init();
CURLMcode vantor_curl_multi_add_handle(CURLM* aMulti, CURL* aHandle);
CURLMcode vantor_curl_multi_remove_handle(CURLM* aMulti, CURL* aHandle);
CURLMcode vantor_curl_multi_perform(CURLM* aMulti, int* aRunning);
CURLMcode vantor_curl_multi_poll(CURLM* aMulti, curl_waitfd aExtra[], unsigned aExtraCount, int aTimeoutMs, int* aReady);
CURLMsg* vantor_curl_multi_info_read(CURLM* aMulti, int* aLeft);
CURLMcode vantor_curl_multi_cleanup(CURLM* aMulti);

// <curl/curl.h> wraps the two variadic calls in macros of their own names.
#undef curl_easy_setopt
#undef curl_easy_getinfo
#define curl_global_init vantor_curl_global_init
#define curl_easy_init vantor_curl_easy_init
#define curl_easy_cleanup vantor_curl_easy_cleanup
#define curl_easy_reset vantor_curl_easy_reset
#define curl_easy_perform vantor_curl_easy_perform
#define curl_easy_setopt vantor_curl_easy_setopt
#define curl_easy_getinfo vantor_curl_easy_getinfo
#define curl_easy_strerror vantor_curl_easy_strerror
#define curl_slist_append vantor_curl_slist_append
#define curl_slist_free_all vantor_curl_slist_free_all
#define curl_multi_init vantor_curl_multi_init
#define curl_multi_add_handle vantor_curl_multi_add_handle
#define curl_multi_remove_handle vantor_curl_multi_remove_handle
#define curl_multi_perform vantor_curl_multi_perform
#define curl_multi_poll vantor_curl_multi_poll
#define curl_multi_info_read vantor_curl_multi_info_read
#define curl_multi_cleanup vantor_curl_multi_cleanup
