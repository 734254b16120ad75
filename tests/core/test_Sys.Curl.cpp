// libcurl loaded on first use: a library that cannot be loaded fails with its
// reason, and every kind of argument reaches the loaded one unchanged.

#include "FakeHttpServer.h"
#include "Sys.Curl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// The failure has to show in every accessor: Load is false, the call table is null, and the reason
// names the library that was asked for. ErrorText is that same reason as UTF-8 bytes.
TEST(SysCurl, ALibraryThatCannotBeLoadedSaysWhyAndHasNoCalls) {
    TCurlLoader loader(QByteArrayLiteral("libvantor-no-such-curl.so.4"));
    EXPECT_FALSE(loader.Load());
    EXPECT_EQ(loader.Calls(), nullptr);
    EXPECT_TRUE(loader.Error().contains(QStringLiteral("libvantor-no-such-curl.so.4"))) << loader.Error().toStdString();
    EXPECT_EQ(QString::fromUtf8(loader.ErrorText()), loader.Error());
    EXPECT_FALSE(loader.Load()) << "a second try gives the same answer";
}

// Load comes first, since the two lines after it look at the state it leaves behind. The test
// needs a libcurl that the system can load.
TEST(SysCurl, TheProgramsLibraryLoads) {
    EXPECT_TRUE(TCurlLoader::Program().Load()) << TCurlLoader::Program().Error().toStdString();
    EXPECT_TRUE(TCurlLoader::Program().Error().isEmpty());
    EXPECT_NE(TCurlLoader::Program().Calls(), nullptr);
}

// Deleter for unique_ptr, so that the handle is released even when an ASSERT leaves the test
// early.
struct TCleanup {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

// Write callback: libcurl may deliver the answer in several pieces, so each is appended to the
// QByteArray set as CURLOPT_WRITEDATA. Returning a count other than the bytes received would make
// the transfer fail with a write error.
size_t collect(char* aData, size_t aSize, size_t aCount, void* aTarget) {
    static_cast<QByteArray*>(aTarget)->append(aData, qsizetype(aSize * aCount));
    return aSize * aCount;
}

// One option of each argument kind (long, text, pointer, function, 64-bit
// size) and each kind of information read back (long, text, pointer, size).
TEST(SysCurl, EveryKindOfOptionAndInformationPassesThrough) {
    FakeHttpServer server;
    ASSERT_TRUE(server.Start());
    server.Enqueue(FakeHttpResponse::Text(201, "made"));
    std::unique_ptr<CURL, TCleanup> handle(curl_easy_init());
    ASSERT_TRUE(handle);
    CURL* h = handle.get();
    // BaseUrl ends in a slash, so the path is added without one.
    const QByteArray url = server.BaseUrl().toUtf8() + "items";
    // Six bytes with a NUL inside: only the size option tells the length.
    const char body[] = "ab\0cd!";
    QByteArray answer;
    // Only the address matters: it goes in through CURLOPT_PRIVATE and has to come back as the
    // same pointer.
    int mark = 0;
    EXPECT_EQ(curl_easy_setopt(h, CURLOPT_URL, url.constData()), CURLE_OK);
    EXPECT_EQ(curl_easy_setopt(h, CURLOPT_POST, 1L), CURLE_OK);
    // libcurl keeps this pointer and copies nothing, so the array has to live until the transfer
    // ends.
    EXPECT_EQ(curl_easy_setopt(h, CURLOPT_POSTFIELDS, body), CURLE_OK);
    // Without a size libcurl would measure the text up to the NUL and send 2 bytes instead of 6.
    EXPECT_EQ(curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(6)), CURLE_OK);
    EXPECT_EQ(curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &collect), CURLE_OK);
    EXPECT_EQ(curl_easy_setopt(h, CURLOPT_WRITEDATA, &answer), CURLE_OK);
    EXPECT_EQ(curl_easy_setopt(h, CURLOPT_PRIVATE, &mark), CURLE_OK);
    curl_slist* headers = curl_slist_append(nullptr, "X-Mark: 7");
    ASSERT_NE(headers, nullptr);
    EXPECT_EQ(curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers), CURLE_OK);
    EXPECT_EQ(curl_easy_setopt(h, CURLoption(CURLOPTTYPE_LONG + 9999), 0L), CURLE_UNKNOWN_OPTION)
        << "libcurl's own answer comes back";

    ASSERT_EQ(curl_easy_perform(h), CURLE_OK);
    // Freed only after the transfer, because libcurl reads the header list from the caller's
    // memory while it runs.
    curl_slist_free_all(headers);

    long status = 0;
    EXPECT_EQ(curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status), CURLE_OK);
    EXPECT_EQ(status, 201);
    // The text read back belongs to the handle, so it is compared while the handle lives and is
    // not freed here.
    char* effective = nullptr;
    EXPECT_EQ(curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &effective), CURLE_OK);
    EXPECT_STREQ(effective, url.constData());
    int* back = nullptr;
    EXPECT_EQ(curl_easy_getinfo(h, CURLINFO_PRIVATE, &back), CURLE_OK);
    EXPECT_EQ(back, &mark);
    curl_off_t sent = 0;
    EXPECT_EQ(curl_easy_getinfo(h, CURLINFO_SIZE_UPLOAD_T, &sent), CURLE_OK);
    EXPECT_EQ(sent, 6);
    EXPECT_EQ(answer, "made");
    ASSERT_EQ(server.RequestCount(), 1);
    const FakeHttpRequest r = server.Requests()[0];
    // The length is given again so that the NUL and the bytes behind it are compared too.
    EXPECT_EQ(r.Body, QByteArray(body, 6));
    EXPECT_EQ(r.Header("X-Mark"), "7");
    EXPECT_STREQ(curl_easy_strerror(CURLE_OK), "No error");
}

}  // namespace
