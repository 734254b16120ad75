/*
 * Opens libcurl with dlopen on first use and forwards the program's curl calls through function
 * pointers looked up in it. Each wrapper asks calls() for the pointer table, which makes the
 * program's one TCurlLoader load the library if that has not been tried yet. The outcome, good or
 * bad, is kept for the rest of the process. Without a table a wrapper returns a failure value of
 * the kind its caller already checks for, or does nothing when it has no result.
 */
#include "Sys.Curl.h"

#include <QStringList>

#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <mutex>
#include <type_traits>

#ifdef VANTOR_CURL_AT_START
// Keeps the sanitizer builds' link to libcurl (see core/CMakeLists.txt).
[[maybe_unused]] __attribute__((used)) static auto* const gCurlLinkedAtStart = &curl_version;
#endif

namespace {

// Every call of libcurl the program makes.
struct TCurlCalls {
    // These types must match libcurl's declarations, since the looked-up addresses are cast to
    // them unchecked. A further call needs a field here, a get line in Load, a wrapper, and a
    // declaration and macro in the header.
    CURLcode (*GlobalInit)(long);
    CURL* (*EasyInit)();
    void (*EasyCleanup)(CURL*);
    void (*EasyReset)(CURL*);
    CURLcode (*EasyPerform)(CURL*);
    // Declared variadic like the real function: calling a variadic function through a
    // fixed-argument pointer type is undefined behaviour.
    CURLcode (*EasySetopt)(CURL*, CURLoption, ...);
    CURLcode (*EasyGetinfo)(CURL*, CURLINFO, ...);
    const char* (*EasyStrerror)(CURLcode);
    curl_slist* (*SlistAppend)(curl_slist*, const char*);
    void (*SlistFreeAll)(curl_slist*);
    CURLM* (*MultiInit)();
    CURLMcode (*MultiAddHandle)(CURLM*, CURL*);
    CURLMcode (*MultiRemoveHandle)(CURLM*, CURL*);
    CURLMcode (*MultiPerform)(CURLM*, int*);
    CURLMcode (*MultiPoll)(CURLM*, curl_waitfd[], unsigned, int, int*);
    CURLMsg* (*MultiInfoRead)(CURLM*, int*);
    CURLMcode (*MultiCleanup)(CURLM*);
};

}  // namespace

// The result of one load. It is written only inside call_once, so once Load has returned, other
// threads can read it without a lock. The header knows the type by name only, which is why the
// constructor and destructor are defined after it here: unique_ptr needs the complete type to
// delete it.
struct TCurlLoader::TState {
    std::once_flag Once;
    void* Handle = nullptr;
    TCurlCalls Calls{};
    bool Loaded = false;
    QString Error;
    QByteArray ErrorText;  // what curl_easy_strerror hands out while libcurl is missing
};

TCurlLoader::TCurlLoader(QByteArray aFileName) : FFileName(std::move(aFileName)), FState(std::make_unique<TState>()) {}

// The library stays loaded until the process ends: handles may outlive any owner.
TCurlLoader::~TCurlLoader() = default;

// Threads arriving during the first load wait in call_once until it ends. A failed load returns
// normally from the lambda, so it counts as done and is not tried again.
bool TCurlLoader::Load() {
    std::call_once(FState->Once, [this] {
        TState& s = *FState;
        // RTLD_NOW resolves the undefined functions at once, so an unusable library fails here and
        // not in the middle of a request. RTLD_LOCAL keeps its symbols out of the lookup for
        // libraries loaded later.
        s.Handle = dlopen(FFileName.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!s.Handle) {
            // dlerror describes the latest failure, clears it as it is read and may return null,
            // so it is read once, straight after dlopen.
            const char* why = dlerror();
            s.Error = QStringLiteral("Não foi possível carregar a biblioteca HTTP (%1): %2")
                          .arg(QString::fromLocal8Bit(FFileName), QString::fromLocal8Bit(why ? why : "erro desconhecido"));
        } else {
            QStringList missing;
            // The field passed in decides the type of the cast. A missing name is noted and the
            // search goes on, so the error text lists them all.
            auto get = [&](auto& aCall, const char* aName) {
                aCall = reinterpret_cast<std::remove_reference_t<decltype(aCall)>>(dlsym(s.Handle, aName));
                if (!aCall) missing << QString::fromLatin1(aName);
            };
            TCurlCalls& c = s.Calls;
            get(c.GlobalInit, "curl_global_init");
            get(c.EasyInit, "curl_easy_init");
            get(c.EasyCleanup, "curl_easy_cleanup");
            get(c.EasyReset, "curl_easy_reset");
            get(c.EasyPerform, "curl_easy_perform");
            get(c.EasySetopt, "curl_easy_setopt");
            get(c.EasyGetinfo, "curl_easy_getinfo");
            get(c.EasyStrerror, "curl_easy_strerror");
            get(c.SlistAppend, "curl_slist_append");
            get(c.SlistFreeAll, "curl_slist_free_all");
            get(c.MultiInit, "curl_multi_init");
            get(c.MultiAddHandle, "curl_multi_add_handle");
            get(c.MultiRemoveHandle, "curl_multi_remove_handle");
            get(c.MultiPerform, "curl_multi_perform");
            get(c.MultiPoll, "curl_multi_poll");
            get(c.MultiInfoRead, "curl_multi_info_read");
            get(c.MultiCleanup, "curl_multi_cleanup");
            // All or nothing: one missing function leaves Loaded false and Calls() null, even
            // though the other pointers are filled in.
            if (missing.isEmpty()) {
                s.Loaded = true;
            } else {
                s.Error = QStringLiteral("A biblioteca HTTP (%1) não tem: %2")
                              .arg(QString::fromLocal8Bit(FFileName), missing.join(QStringLiteral(", ")));
            }
        }
        if (!s.Loaded) {
            // Kept as a member because ErrorText() hands out a pointer into these bytes. Being
            // inside call_once, the message is printed once per loader.
            s.ErrorText = s.Error.toUtf8();
            std::fprintf(stderr, "%s\n", s.ErrorText.constData());
        }
    });
    return FState->Loaded;
}

// Loads first, so an empty text means success and not merely that nothing was tried.
QString TCurlLoader::Error() {
    Load();
    return FState->Error;
}

const char* TCurlLoader::ErrorText() {
    Load();
    return FState->ErrorText.constData();
}

// Passed as a plain pointer because TCurlCalls is private to this source file; calls() casts it
// back.
const void* TCurlLoader::Calls() { return Load() ? &FState->Calls : nullptr; }

TCurlLoader& TCurlLoader::Program() {
    // libcurl's run-time name (its soname): the development link is not needed.
    static TCurlLoader loader(QByteArrayLiteral("libcurl.so.4"));
    return loader;
}

namespace {
const TCurlCalls* calls() { return static_cast<const TCurlCalls*>(TCurlLoader::Program().Calls()); }
}  // namespace

// Often the first curl call of a program, and then the one that pays for loading the library.
CURLcode vantor_curl_global_init(long aFlags) {
    const TCurlCalls* c = calls();
    return c ? c->GlobalInit(aFlags) : CURLE_FAILED_INIT;
}

CURL* vantor_curl_easy_init() {
    const TCurlCalls* c = calls();
    return c ? c->EasyInit() : nullptr;
}

// Without the library no handle was ever given out, so there is nothing to release.
void vantor_curl_easy_cleanup(CURL* aHandle) {
    if (const TCurlCalls* c = calls()) c->EasyCleanup(aHandle);
}

void vantor_curl_easy_reset(CURL* aHandle) {
    if (const TCurlCalls* c = calls()) c->EasyReset(aHandle);
}

CURLcode vantor_curl_easy_perform(CURL* aHandle) {
    const TCurlCalls* c = calls();
    return c ? c->EasyPerform(aHandle) : CURLE_FAILED_INIT;
}

// libcurl reads an option's one argument by the option's type, which its
// number tells; it is passed on read the same way.
CURLcode vantor_curl_easy_setopt(CURL* aHandle, int aOption, ...) {
    const TCurlCalls* c = calls();
    // Returning before va_start means no va_end is owed.
    if (!c) return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, aOption);
    CURLcode result;
    const int option = aOption;
    const auto code = CURLoption(aOption);
    // An option's number is its type's base plus an index, with the bases 10000 apart, so the
    // tests must run in ascending order. CURLOPT_TIMEOUT (13) is read as a long, CURLOPT_URL
    // (10002) as a pointer and CURLOPT_WRITEFUNCTION (20011) as a function.
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        // Callers must really pass a long, such as 1L; reading an int argument as long is
        // undefined.
        result = c->EasySetopt(aHandle, code, va_arg(args, long));
    } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
        result = c->EasySetopt(aHandle, code, va_arg(args, void*));
    } else if (option < CURLOPTTYPE_OFF_T) {
        using TAnyFunction = void (*)();
        result = c->EasySetopt(aHandle, code, va_arg(args, TAnyFunction));
    } else if (option < CURLOPTTYPE_BLOB) {
        // curl_off_t has 64 bits even where long has 32, so it needs its own branch.
        result = c->EasySetopt(aHandle, code, va_arg(args, curl_off_t));
    } else {
        result = c->EasySetopt(aHandle, code, va_arg(args, void*));
    }
    va_end(args);
    return result;
}

// Every kind of information is written through a pointer.
CURLcode vantor_curl_easy_getinfo(CURL* aHandle, int aInfo, ...) {
    const TCurlCalls* c = calls();
    if (!c) return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, aInfo);
    void* target = va_arg(args, void*);
    va_end(args);
    // The target's type is lost here, so the caller must supply the one libcurl writes for this
    // code, such as a long for CURLINFO_RESPONSE_CODE.
    return c->EasyGetinfo(aHandle, CURLINFO(aInfo), target);
}

const char* vantor_curl_easy_strerror(CURLcode aCode) {
    const TCurlCalls* c = calls();
    // Without libcurl the code is ignored and the load error returned. That text belongs to the
    // loader, so callers must not free it.
    return c ? c->EasyStrerror(aCode) : TCurlLoader::Program().ErrorText();
}

curl_slist* vantor_curl_slist_append(curl_slist* aList, const char* aText) {
    const TCurlCalls* c = calls();
    // Null means failure and leaves aList as it was, still to be freed by the caller. Assigning
    // the result straight over the only pointer to the list would lose it.
    return c ? c->SlistAppend(aList, aText) : nullptr;
}

void vantor_curl_slist_free_all(curl_slist* aList) {
    if (const TCurlCalls* c = calls()) c->SlistFreeAll(aList);
}

CURLM* vantor_curl_multi_init() {
    const TCurlCalls* c = calls();
    return c ? c->MultiInit() : nullptr;
}

CURLMcode vantor_curl_multi_add_handle(CURLM* aMulti, CURL* aHandle) {
    const TCurlCalls* c = calls();
    // The multi calls have their own result type, which has no counterpart to CURLE_FAILED_INIT.
    return c ? c->MultiAddHandle(aMulti, aHandle) : CURLM_INTERNAL_ERROR;
}

CURLMcode vantor_curl_multi_remove_handle(CURLM* aMulti, CURL* aHandle) {
    const TCurlCalls* c = calls();
    return c ? c->MultiRemoveHandle(aMulti, aHandle) : CURLM_INTERNAL_ERROR;
}

CURLMcode vantor_curl_multi_perform(CURLM* aMulti, int* aRunning) {
    const TCurlCalls* c = calls();
    // On the failure path aRunning is not written, so the result has to be checked before the
    // count is used.
    return c ? c->MultiPerform(aMulti, aRunning) : CURLM_INTERNAL_ERROR;
}

CURLMcode vantor_curl_multi_poll(CURLM* aMulti, curl_waitfd aExtra[], unsigned aExtraCount, int aTimeoutMs, int* aReady) {
    const TCurlCalls* c = calls();
    // Without the library this returns at once instead of waiting aTimeoutMs; a loop that ignored
    // the result would spin.
    return c ? c->MultiPoll(aMulti, aExtra, aExtraCount, aTimeoutMs, aReady) : CURLM_INTERNAL_ERROR;
}

CURLMsg* vantor_curl_multi_info_read(CURLM* aMulti, int* aLeft) {
    const TCurlCalls* c = calls();
    if (!c) {
        // Zeroed so that a caller draining messages sees none left along with the null result.
        if (aLeft) *aLeft = 0;
        return nullptr;
    }
    return c->MultiInfoRead(aMulti, aLeft);
}

CURLMcode vantor_curl_multi_cleanup(CURLM* aMulti) {
    const TCurlCalls* c = calls();
    return c ? c->MultiCleanup(aMulti) : CURLM_INTERNAL_ERROR;
}
