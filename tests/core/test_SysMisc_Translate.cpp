// TSysMisc::Translate against a loopback fake of the translation service.

#include "FakeHttpServer.h"
#include "Sys.Deployment.h"
#include "SysMisc.h"
#include "TestSupport.h"

#include <QDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Each test gets its own loopback server and a deployment file that names it. The deployment
// object is shared by the whole process, so its file name is saved on the way in and put back on
// the way out; without that, later tests would read this fixture's temporary file.
class SysMiscTranslate : public ::testing::Test {
protected:
    void SetUp() override {
        FSavedDeployment = TSysDeployment::GetInstance().FileName();
        ASSERT_TRUE(FServer.Start());
        // The base address is asked for after Start has succeeded, since it has to name a
        // listening server.
        UseBaseUrl(FServer.BaseUrl());
    }
    void TearDown() override { TSysDeployment::GetInstance().SetFileName(FSavedDeployment); }

    void UseBaseUrl(const QString& aBaseUrl) {
        const QString dir = TestSupport::MakeTempDir(QStringLiteral("translate"));
        const QString file = QDir(dir).filePath(QStringLiteral("deployment.ini"));
        QByteArray content = "[Deployment]\nPasswordSalt=x\n";
        // A null address leaves the key out of the file, which is how a test gets a deployment
        // without a translation service.
        if (!aBaseUrl.isNull()) content += "TranslateBaseUrl=" + aBaseUrl.toUtf8() + "\n";
        TestSupport::WriteFileBytes(file, content);
        // Switching comes after the file is written, so the deployment object is never pointed at
        // a file that does not exist yet.
        TSysDeployment::GetInstance().SetFileName(file);
    }

    // Runs Translate and records what the callback got (nothing when not called).
    QString Run(const QString& aLang, const QString& aText) {
        // Cleared before each call, so a value from an earlier call cannot pass for this one's.
        FCallback.reset();
        return TSysMisc::Translate(aLang, aText, [this](const QString& s) { FCallback = s; });
    }

    FakeHttpServer FServer;
    QString FSavedDeployment;
    std::optional<QString> FCallback;
};

TEST_F(SysMiscTranslate, JoinsTheFragmentsAndDecodesThem) {
    // Four array items give one text: the first decodes to "Good morning", 42 and null add
    // nothing, and the last loses its closing quote and decodes to ", João".
    FServer.Enqueue(FakeHttpResponse::Text(200, R"(["Good%20morning", 42, null, "%2C%20Jo%C3%A3o\""])",
                                           "application/json"));
    const QString result = Run(QStringLiteral("EN"), QStringLiteral("Bom dia, João"));
    EXPECT_EQ(result, QStringLiteral("Good morning, João"));
    ASSERT_TRUE(FCallback.has_value());
    EXPECT_EQ(*FCallback, result);

    ASSERT_EQ(FServer.RequestCount(), 1);
    const FakeHttpRequest request = FServer.Requests().first();
    EXPECT_EQ(request.Method, "GET");
    // The text travels percent-encoded as UTF-8: space is %20, the comma %2C, and "ã" the two
    // bytes %C3%A3.
    EXPECT_EQ(request.Target, "/translate_a/t?client=dict-chrome-ex&sl=pt-PT&tl=EN&q=Bom%20dia%2C%20Jo%C3%A3o");
    EXPECT_TRUE(request.Body.isEmpty());
}

TEST_F(SysMiscTranslate, QuotesAroundFragmentsAreDropped) {
    // After JSON parsing the fragments still carry literal quotes around them. The space inside
    // the second one's quotes must survive, or the words would run together.
    FServer.Enqueue(FakeHttpResponse::Text(200, R"(["\"Hello\"", "\" there\""])", "application/json"));
    EXPECT_EQ(Run(QStringLiteral("EN"), QStringLiteral("Olá")), QStringLiteral("Hello there"));
}

TEST_F(SysMiscTranslate, TheLanguageCannotChangeTheQuery) {
    FServer.Enqueue(FakeHttpResponse::Text(200, R"(["x"])"));
    // Unencoded, "&q=other" would add a second q parameter and "#" would cut the real text off as
    // a URL fragment. Encoding turns the three characters into %26, %3D and %23.
    Run(QStringLiteral("EN&q=other#x"), QStringLiteral("texto"));
    ASSERT_EQ(FServer.RequestCount(), 1);
    EXPECT_EQ(FServer.Requests().first().Target,
              "/translate_a/t?client=dict-chrome-ex&sl=pt-PT&tl=EN%26q%3Dother%23x&q=texto");
}

TEST_F(SysMiscTranslate, PortugueseOrBlankTextMakesNoRequest) {
    // Text that needs no translation comes back unchanged, spaces included, and the callback
    // receives it as it would a translation.
    EXPECT_EQ(Run(QStringLiteral("PT"), QStringLiteral("Olá")), QStringLiteral("Olá"));
    EXPECT_EQ(FCallback.value_or(QStringLiteral("<none>")), QStringLiteral("Olá"));
    EXPECT_EQ(Run(QStringLiteral("EN"), QStringLiteral("  ")), QStringLiteral("  "));
    EXPECT_EQ(FCallback.value_or(QStringLiteral("<none>")), QStringLiteral("  "));
    // Qt compares a null and an empty QString as equal, so this accepts either.
    EXPECT_EQ(Run(QStringLiteral("EN"), QString()), QString());
    EXPECT_TRUE(FCallback.has_value());
    EXPECT_EQ(FServer.RequestCount(), 0);
    // Without a callback it still answers.
    EXPECT_EQ(TSysMisc::Translate(QStringLiteral("PT"), QStringLiteral("a")), QStringLiteral("a"));
}

TEST_F(SysMiscTranslate, FailuresGiveAnEmptyTextAndNoCallback) {
    // The first three bodies are valid answers, so the status alone must cause the refusal; the
    // last three come with status 200, so there the body must.
    const struct {
        FakeHttpResponse Response;
        const char* What;
    } cases[] = {
        {FakeHttpResponse::Text(500, R"(["x"])"), "server error"},
        {FakeHttpResponse::Text(404, R"(["x"])"), "not found"},
        {FakeHttpResponse::Text(302, R"(["x"])"), "redirect"},
        {FakeHttpResponse::Text(200, "not json"), "not JSON"},
        {FakeHttpResponse::Text(200, R"({"a":"b"})"), "not an array"},
        {FakeHttpResponse::Text(200, R"(["unterminated)"), "cut JSON"},
    };
    for (const auto& c : cases) {
        FServer.Enqueue(c.Response);
        EXPECT_EQ(Run(QStringLiteral("EN"), QStringLiteral("texto")), QString()) << c.What;
        EXPECT_FALSE(FCallback.has_value()) << c.What;
    }
    FakeHttpResponse dropped;
    // A dropped connection has neither status nor body, and must end like a refused answer.
    dropped.CloseWithoutAnswer = true;
    FServer.Enqueue(dropped);
    EXPECT_EQ(Run(QStringLiteral("EN"), QStringLiteral("texto")), QString());
    EXPECT_FALSE(FCallback.has_value());
}

TEST_F(SysMiscTranslate, NoServiceConfiguredOrReachable) {
    // The server is still running here, so the request count of zero shows that no call was
    // attempted.
    UseBaseUrl(QString());
    EXPECT_EQ(Run(QStringLiteral("EN"), QStringLiteral("texto")), QString());
    EXPECT_FALSE(FCallback.has_value());
    EXPECT_EQ(FServer.RequestCount(), 0);

    // A base address without the final slash still works.
    UseBaseUrl(FServer.BaseUrl().chopped(1));
    FServer.Enqueue(FakeHttpResponse::Text(200, R"(["ok"])"));
    EXPECT_EQ(Run(QStringLiteral("EN"), QStringLiteral("texto")), QStringLiteral("ok"));
    ASSERT_EQ(FServer.RequestCount(), 1);
    EXPECT_TRUE(FServer.Requests().first().Target.startsWith("/translate_a/t?"));

    // Nobody listening.
    const QString base = FServer.BaseUrl();
    // The address is copied while the server runs, then used once nothing listens there.
    FServer.Stop();
    UseBaseUrl(base);
    EXPECT_EQ(Run(QStringLiteral("EN"), QStringLiteral("texto")), QString());
    EXPECT_FALSE(FCallback.has_value());
}

}  // namespace
