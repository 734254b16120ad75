// The AI chat client against a loopback fake of the service: the request as
// sent, the error statuses as the user's texts, the reply's text, the
// refusals before any request, the cancel, and nothing logged.

#include "AI.ChatClient.h"
#include "FakeAIChatServer.h"
#include "Sys.Http.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace {

// The message holds an accented letter, quotes and a CRLF, so one request covers both the encoding
// and the escaping of text.
TAIChatRequest AIChatWorkoutRequest() {
    TAIChatRequest r;
    r.Model = QStringLiteral("gpt-4.1");
    r.Temperature = 0.8;
    r.Stream = false;
    r.Messages = {{QStringLiteral("user"), QStringLiteral("Objetivo: Perda de Gordura \"já\"\r\n- Supino")}};
    return r;
}

class AIChatClient : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FServer.Start()); }
    // Makes a new key for every call, because Send wipes the key it is given; a shared one would
    // be blank the second time.
    QString Send(const TAIChatRequest& aRequest, TAIReplyCheck aCheck = TAIReplyCheck::Lenient) {
        TAIClubKey key(QStringLiteral("sk-test-123"));
        return TAIChatClient(FServer.Url()).Send(aRequest, key, nullptr, aCheck);
    }
    // Turns a failed call into its message. A call that succeeds gives a marker text instead, so a
    // missing error fails the comparison rather than passing unnoticed. Exceptions of other types
    // go through to the test.
    QString ErrorOf(const TAIChatRequest& aRequest, TAIReplyCheck aCheck = TAIReplyCheck::Lenient) {
        try {
            Send(aRequest, aCheck);
        } catch (const ESysError& e) {
            return e.Message();
        }
        return QStringLiteral("<no error>");
    }
    FakeAIChatServer FServer;
};

TEST_F(AIChatClient, RequestGoesOutWithHeadersAndBodyInOrder) {
    FServer.EnqueueReply(QStringLiteral("{\"ok\":1}"));
    EXPECT_EQ(Send(AIChatWorkoutRequest()), QStringLiteral("{\"ok\":1}"));
    ASSERT_EQ(FServer.RequestCount(), 1);
    const FakeHttpRequest r = FServer.Requests().first();
    EXPECT_EQ(r.Method, "POST");
    EXPECT_EQ(r.Target, FakeAIChatServer::kPath);
    EXPECT_EQ(r.Header("Authorization"), "Bearer sk-test-123");
    EXPECT_EQ(r.Header("Content-Type"), "application/json");
    // UTF-8 as is; quotes and line breaks escaped.
    EXPECT_EQ(r.Body, QByteArray("{\"model\":\"gpt-4.1\",\"temperature\":0.8,\"stream\":false,\"messages\":[{\"role\":\"user\","
                                 "\"content\":\"Objetivo: Perda de Gordura \\\"j\xc3\xa1\\\"\\r\\n- Supino\"}]}"));

    // The meal-plan form: no "stream", a system message first.
    TAIChatRequest meal;
    // Stream is left unset here, unlike in the first request where it is false: unset omits the
    // field, false writes it.
    meal.Model = QStringLiteral("gemini-2.0-flash");
    meal.Temperature = 0.7;
    meal.Messages = {{QStringLiteral("system"), QStringLiteral("Instruções")}, {QStringLiteral("user"), QStringLiteral("Plano")}};
    FServer.EnqueueReply(QStringLiteral("x"));
    Send(meal);
    // The literal is split after \xb5 because "e" is a hexadecimal digit and would otherwise be
    // taken into the escape.
    EXPECT_EQ(FServer.Requests().last().Body,
              QByteArray("{\"model\":\"gemini-2.0-flash\",\"temperature\":0.7,\"messages\":[{\"role\":\"system\",\"content\":"
                         "\"Instru\xc3\xa7\xc3\xb5""es\"},{\"role\":\"user\",\"content\":\"Plano\"}]}"));
}

TEST_F(AIChatClient, ErrorStatusesBecomeTheUsersTexts) {
    const QString credits = QStringLiteral("Créditos da API esgotados. Recarregue a sua conta para continuar.");
    const QString tooMany = QStringLiteral("Demasiados pedidos seguidos. Aguarde um momento e tente novamente.");
    const QString unexpected = QStringLiteral("Ocorreu um erro inesperado. Tente novamente.");
    // Status 429 has two meanings, told apart by its detail: "quota" or "billing" in it means the
    // credits ran out, anything else that requests came too fast. When the message is empty the
    // whole body serves as the detail, so "billing" in "note" counts. The 400 case shows that the
    // same word has no effect under another status, and the 503 case that 500's text does not
    // cover every server error.
    struct TCase {
        int Status;
        QByteArray Body;
        QString Text;
    } cases[] = {
        {401, R"({"error":{"message":"Incorrect API key"}})", QStringLiteral("Chave API inválida. Verifique a configuração.")},
        {429, R"({"error":{"message":"You exceeded your current quota"}})", credits},
        {429, R"({"error":{"message":"check your billing details"}})", credits},
        {429, R"({"error":{"message":"Rate limit reached"}})", tooMany},
        // Case matters: "Quota" is not "quota".
        {429, R"({"error":{"message":"Quota per minute"}})", tooMany},
        // A body that is not JSON is the detail as a whole.
        {429, "plain text: quota exceeded", credits},
        {429, R"({"error":{"message":""},"note":"billing"})", credits},
        {500, R"({"error":{"message":"boom"}})", QStringLiteral("Erro no serviço de IA. Tente novamente mais tarde.")},
        {503, "", unexpected},
        {400, R"({"error":{"message":"quota"}})", unexpected},
    };
    for (const TCase& c : cases) {
        FServer.EnqueueAnswer(c.Status, c.Body);
        EXPECT_EQ(ErrorOf(AIChatWorkoutRequest()), c.Text) << c.Status << " " << c.Body.constData();
    }
}

TEST_F(AIChatClient, ReplyTextWithoutFencesAndStrictChecks) {
    // The fence, its "json" tag and the blanks around it are removed, while the space inside the
    // object stays.
    FServer.EnqueueReply(QStringLiteral("```json\n{\"a\": 1}\n```  "));
    EXPECT_EQ(Send(AIChatWorkoutRequest()), QStringLiteral("{\"a\": 1}"));
    // A fence with no tag and no line breaks is removed as well.
    FServer.EnqueueReply(QStringLiteral("  ```{\"b\": 2}```\n"));
    EXPECT_EQ(Send(AIChatWorkoutRequest(), TAIReplyCheck::Strict), QStringLiteral("{\"b\": 2}"));

    // The bodies go one level deeper each time: blank, unparsable, wrong top-level type, then
    // "choices", its first item, the message and its content. Each passes the checks of the rows
    // above it, so its text names the first thing wrong.
    struct TCase {
        QByteArray Body;
        const char* Strict;
    } cases[] = {
        {"   ", "Empty response"},
        {"{not json", "Invalid JSON"},
        {"[1,2]", "Response is not a JSON object"},
        {R"({"choices":{}})", "Invalid structure"},
        {R"({"choices":[]})", "No choices available"},
        {R"({"choices":[3]})", "Invalid choice"},
        {R"({"choices":[{"text":"x"}]})", "Message field not found"},
        {R"({"choices":[{"message":{"role":"assistant"}}]})", "Message content not found"},
    };
    for (const TCase& c : cases) {
        // One answer is queued per call, hence the same body twice: the lenient call turns it into
        // an empty text, the strict one into an error.
        FServer.EnqueueAnswer(200, c.Body);
        EXPECT_EQ(Send(AIChatWorkoutRequest()), QString()) << c.Body.constData();
        FServer.EnqueueAnswer(200, c.Body);
        EXPECT_EQ(ErrorOf(AIChatWorkoutRequest(), TAIReplyCheck::Strict), QLatin1String(c.Strict)) << c.Body.constData();
    }
}

TEST_F(AIChatClient, RefusalsComeBeforeAnyRequestAndTheKeyIsWiped) {
    // Spaces alone count as no key at all.
    TAIClubKey blank(QStringLiteral("   "));
    try {
        TAIChatClient(FServer.Url()).Send(AIChatWorkoutRequest(), blank);
        // Reached only when Send returns, so a missing refusal is reported.
        ADD_FAILURE() << "a blank key was sent";
    } catch (const EAIChatError& e) {
        EXPECT_EQ(e.Message(), TAIChatClient::NoKey);
    }
    // An empty endpoint has its own text, apart from those for unacceptable addresses. The ftp row
    // uses the loopback host, so there the scheme is what gets it refused; the http row names a
    // remote host.
    struct TCase {
        QString Endpoint;
        QString Text;
    } cases[] = {
        {QString(), TAIChatClient::NotConfigured},
        {QStringLiteral("http://ai.example.com/v1/chat/completions"), TAIChatClient::BadEndpoint},
        {QStringLiteral("ftp://127.0.0.1/x"), TAIChatClient::BadEndpoint},
    };
    for (const TCase& c : cases) {
        // Created inside the loop, since each refused call wipes its key.
        TAIClubKey key(QStringLiteral("sk-live"));
        try {
            TAIChatClient(c.Endpoint).Send(AIChatWorkoutRequest(), key);
            ADD_FAILURE() << c.Endpoint.toStdString();
        } catch (const EAIChatError& e) {
            EXPECT_EQ(e.Message(), c.Text);
        }
        EXPECT_TRUE(key.Text().isEmpty()) << "the key outlived a refused call";
    }
    // None of the refusals above may have reached the server; the calls that do send come after
    // this check.
    EXPECT_EQ(FServer.RequestCount(), 0);

    TAIClubKey key(QStringLiteral("sk-live"));
    FServer.EnqueueError(401, QStringLiteral("bad key"));
    EXPECT_THROW(TAIChatClient(FServer.Url()).Send(AIChatWorkoutRequest(), key), EAIChatError);
    EXPECT_TRUE(key.Text().isEmpty());
    TAIClubKey ok(QStringLiteral("sk-live"));
    // The key is wiped after a successful call too, not just after the refusals and the 401.
    TAIChatClient(FServer.Url()).Send(AIChatWorkoutRequest(), ok);
    EXPECT_TRUE(ok.Text().isEmpty());
}

TEST_F(AIChatClient, EndpointFromTheDeploymentPerAIVersion) {
    {
        // The surrounding block ends this scope before the next deployment is set up, so the two
        // settings do not overlap.
        TestSupport::TDeploymentScope none(QList<QPair<QByteArray, QByteArray>>{{"AIChatCompletionsUrl", QByteArray()}});
        EXPECT_TRUE(TAIChatClient::ConfiguredEndpoint(1).isEmpty());
        try {
            TAIChatClient::ForVersion(1);
            ADD_FAILURE() << "no endpoint set";
        } catch (const EAIChatError& e) {
            EXPECT_EQ(e.Message(), TAIChatClient::NotConfigured);
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Serviço de IA não configurado. ")));
            EXPECT_TRUE(e.Message().contains(QStringLiteral("\"AIChatCompletionsUrl\""))) << "names the setting to fill";
        }
    }
    // Version 2 has a key of its own with the suffix ".2"; version 1 has none and falls back to
    // the plain key.
    TestSupport::TDeploymentScope scope({{"AIChatCompletionsUrl", "https://ai.example.com/v1/chat/completions"},
                                         {"AIChatCompletionsUrl.2", FServer.Url().toUtf8()}});
    EXPECT_EQ(TAIChatClient::ForVersion(1).Endpoint(), QStringLiteral("https://ai.example.com/v1/chat/completions"));
    EXPECT_EQ(TAIChatClient::ForVersion(2).Endpoint(), FServer.Url());
    FServer.EnqueueReply(QStringLiteral("via version 2"));
    TAIClubKey key(QStringLiteral("sk"));
    // Sending for real shows that the chosen endpoint is the one used, not merely the one
    // reported.
    EXPECT_EQ(TAIChatClient::ForVersion(2).Send(AIChatWorkoutRequest(), key), QStringLiteral("via version 2"));
}

TEST_F(AIChatClient, CancelEndsASlowTransferLongBeforeItsAnswer) {
    // The answer is held back for 60 seconds and the cancel comes after 0.3, so finishing within
    // the 30 seconds checked below cannot be due to the answer arriving.
    FServer.EnqueueReply(QStringLiteral("late"), 60000);
    std::atomic_bool cancel{false};
    // The thread holds a reference to the flag, so it has to be joined before the flag goes out of
    // scope. Destroying a thread that is still joinable would also end the process.
    std::thread canceller([&cancel] {
        QThread::msleep(300);
        cancel = true;
    });
    QElapsedTimer timer;
    timer.start();
    TAIClubKey key(QStringLiteral("sk"));
    EXPECT_THROW(TAIChatClient(FServer.Url()).Send(AIChatWorkoutRequest(), key, &cancel), EHttpCancelled);
    canceller.join();
    // Cancelled (not answered), and long before the answer would come: the
    // flag is looked at every 100 ms, the rest is a loaded machine's margin.
    EXPECT_LT(timer.elapsed(), 30000);
    // A cancelled call wipes its key like any other.
    EXPECT_TRUE(key.Text().isEmpty());

    // Already cancelled: nothing is sent.
    FServer.ClearRequests();
    // The flag is still true from the first half, so this call must stop before it connects.
    TAIClubKey again(QStringLiteral("sk"));
    EXPECT_THROW(TAIChatClient(FServer.Url()).Send(AIChatWorkoutRequest(), again, &cancel), EHttpCancelled);
    EXPECT_EQ(FServer.RequestCount(), 0);
}

TEST_F(AIChatClient, AnswerOverOneMegabyteIsRefused) {
    // The text alone is kMaxAnswer characters of one byte each, and the JSON around it takes the
    // body past that length.
    FServer.EnqueueReply(QString(TAIChatClient::kMaxAnswer, u'x'));
    // An oversized answer is an error, not a shortened text.
    EXPECT_THROW(Send(AIChatWorkoutRequest()), EHttpError);
}

// Everything the process logs while a call runs.
QStringList* gAILog = nullptr;
// Qt takes a plain function as message handler, with no room for an object, so the list is reached
// through the global pointer. With no list set, messages are dropped.
void CaptureAILog(QtMsgType, const QMessageLogContext&, const QString& aText) {
    if (gAILog) gAILog->append(aText);
}

TEST_F(AIChatClient, NeitherKeyPromptNorAnswerIsLogged) {
    QStringList log;
    gAILog = &log;
    // The handler applies to the whole process, so the previous one is kept and put back. That
    // happens before the pointer is cleared and the local list goes away.
    const QtMessageHandler previous = qInstallMessageHandler(&CaptureAILog);
    FServer.EnqueueReply(QStringLiteral("ANSWER-SECRET-PLAN"));
    EXPECT_EQ(Send(AIChatWorkoutRequest()), QStringLiteral("ANSWER-SECRET-PLAN"));
    // The service's own error text quotes the key, so passing that text on to the user would
    // reveal it.
    FServer.EnqueueError(429, QStringLiteral("quota for sk-test-123"));
    EXPECT_FALSE(ErrorOf(AIChatWorkoutRequest()).contains(QStringLiteral("sk-test")));
    qInstallMessageHandler(previous);
    gAILog = nullptr;
    // Looks for the three parts that must stay out of the log, after both a successful and a
    // failed call: the key, a phrase of the prompt and the start of the answer.
    for (const QString& line : log) {
        EXPECT_FALSE(line.contains(QStringLiteral("sk-test-123"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("Perda de Gordura"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("ANSWER-SECRET"))) << line.toStdString();
    }
}

}  // namespace
