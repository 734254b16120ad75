// The SMS gateway client against a loopback fake of the gateway's SOAP
// service: the requests it sends, the credit text, the counter text, its
// failures, the club's login read from the application server (a second
// fake), and the SMS price list from a fake update server.

#include "DC6TestEnv.h"
#include "DB.Schema.Company.h"
#include "FakeUpdateServer.h"
#include "FakeUsenditServer.h"
#include "QEN.UpdateV2.h"
#include "SMS.Client.System.h"
#include "SMS.Sending.USendit.h"
#include "TestSupport.h"
#include "remoteusendit.h"

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

using namespace DC6Test;

namespace {

// Drives the SMS client at two levels. The first fixture gives TSMSSendingUSendit the fake
// gateway's address directly and checks the SOAP requests, the texts made from the answers and the
// failures. The second goes through TSMSClientSystem, which reads the club's login from the fake
// application server and finds the gateway and the update server through deployment settings.
// Credit failures at the gateway come back as a text, while counter, settings and price list
// failures are thrown.
const QString kUser = QStringLiteral("clube.norte");
const QString kPassword = QStringLiteral("Pa55-SMS-Norte");
// What GetCredits returns when no usable answer was had. A refusal by the gateway is different:
// its own message is returned, even when that is empty.
const QString kUnavailable = QStringLiteral("Serviço indisponível");

// Every message the program logs while it lives.
class TLogCapture {
public:
    // The handler is one for the whole process, so the previous one is kept and put back by the
    // destructor. Until then messages are stored and not passed on.
    TLogCapture() { FPrevious = qInstallMessageHandler(&TLogCapture::Handle); }
    ~TLogCapture() { qInstallMessageHandler(FPrevious); }
    // Returns a copy made under the lock, so the caller can walk it while other threads go on
    // logging.
    static QStringList Messages() {
        QMutexLocker lock(&Mutex());
        return Store();
    }

private:
    // Qt takes a plain function pointer with no object attached, so this is static and the lock
    // and the store are too. Messages may come from any thread, hence the lock.
    static void Handle(QtMsgType, const QMessageLogContext&, const QString& aMessage) {
        QMutexLocker lock(&Mutex());
        Store() << aMessage;
    }
    static QMutex& Mutex() {
        static QMutex m;
        return m;
    }
    static QStringList& Store() {
        static QStringList s;
        return s;
    }
    QtMessageHandler FPrevious = nullptr;
};

class SmsGatewayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // against a gateway that did not start.
        ASSERT_TRUE(Gateway.Start());
        Gateway.SetAccount(kUser, kPassword, QStringLiteral("1500.0000"));
    }
    // A new client for each call, so nothing is carried from one to the next. The defaults are the
    // login SetUp gave the fake's account.
    QString Credits(const QString& aUser = kUser, const QString& aPassword = kPassword) {
        return TSMSSendingUSendit(Gateway.Endpoint()).GetCredits(aUser, aPassword);
    }

    FakeUsenditServer Gateway;
};

TEST_F(SmsGatewayTest, EachOperationIsOneSoapPostInTheServiceNamespace) {
    const struct {
        const char* Operation;
        std::function<void(TSMSSendingUSendit&)> Call;
        // A list and not a map: the comparison below covers the order of the parameters as well as
        // their values.
        QList<QPair<QString, QString>> Params;
    } cases[] = {
        {"GetCredits", [](TSMSSendingUSendit& s) { s.GetCredits(kUser, kPassword); },
         {{"username", kUser}, {"password", kPassword}}},
        {"SmsCharCounter",
         [](TSMSSendingUSendit& s) {
             qint32 a = 0, b = 0, c = 0;
             // Holds what XML must escape: angle brackets, an ampersand and quotes. An XML reader
             // turns a bare CR LF into LF, so the CR has to travel as a character reference to
             // come back unchanged.
             s.SmsCharCounter(QStringLiteral("Olá <João> & \"amigos\"\r\nAté já"), a, b, c);
         },
         {{"messageText", QStringLiteral("Olá <João> & \"amigos\"\r\nAté já")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Operation);
        // The fake keeps its requests, so they are cleared for the count of one to cover this
        // operation alone.
        Gateway.ClearRequests();
        TSMSSendingUSendit sending(Gateway.Endpoint());
        c.Call(sending);
        const QList<FakeHttpRequest> requests = Gateway.Requests();
        ASSERT_EQ(requests.size(), 1);
        const FakeHttpRequest& r = requests[0];
        EXPECT_EQ(r.Method, "POST");
        EXPECT_EQ(r.Target, "/v2/remoteusendit.asmx");
        EXPECT_EQ(r.Header("Content-Type"), "text/xml; charset=utf-8");
        // The double quotes belong to the header's value, as SOAP 1.1 writes it.
        EXPECT_EQ(r.Header("SOAPAction"), "\"https://api.usendit.pt/v2/" + QByteArray(c.Operation) + '"');
        EXPECT_TRUE(r.Body.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << r.Body.left(60).toStdString();
        const FakeUsenditServer::TSoapCall call = FakeUsenditServer::ReadCall(r.Body);
        EXPECT_EQ(call.Operation, QString::fromLatin1(c.Operation));
        EXPECT_EQ(call.Namespace, QStringLiteral("https://api.usendit.pt/v2/"));
        EXPECT_EQ(call.Params, c.Params);
    }
}

TEST_F(SmsGatewayTest, CreditText) {
    // The balance comes as a decimal text and is shown as whole credits: "1500.0000" gives "1500",
    // and "0.5000" gives "0", not "1". In the refusal rows the expected text is the message, never
    // the balance.
    const struct {
        const char* Name;
        QByteArray Answer;  // empty: the fake's account answers
        QString Credits;    // the account's balance
        QString User;
        QString Expected;
    } cases[] = {
        {"decimal balance", {}, "1500.0000", kUser, "1500"},
        {"whole balance", {}, "1500", kUser, "1500"},
        {"less than one credit", {}, "0.5000", kUser, "0"},
        {"unknown user: the gateway's own message", {}, "1500", "outro", FakeUsenditServer::UnknownUserMessage()},
        {"another refusal with its message",
         FakeUsenditServer::CreditsAnswer("OPERATION_INCOMPATIBLE_WITH_BILLING_TYPE", "Conta pós-paga.", "0"), {}, kUser,
         "Conta pós-paga."},
        {"a refusal with an empty message", FakeUsenditServer::CreditsAnswer("GENERIC_ERROR", "", "0"), {}, kUser, ""},
        {"a refusal without a message", FakeUsenditServer::CreditsAnswer("USER_UNKNOWN", QString(), "0"), {}, kUser,
         ""},
    };
    for (const auto& c : cases) {
        // A raw answer goes before the fake's account. Left over from one row it would answer the
        // next, so it is cleared first and set again only where the row has one.
        Gateway.ClearRawAnswers();
        if (!c.Answer.isEmpty()) Gateway.SetRawAnswer("GetCredits", 200, c.Answer);
        Gateway.SetAccount(kUser, kPassword, c.Credits);
        EXPECT_EQ(Credits(c.User), c.Expected) << c.Name;
    }
}

TEST_F(SmsGatewayTest, EmptyLoginIsStillSentAndTheGatewayDecides) {
    // The client makes no check of its own: an empty user name goes out and is refused like an
    // unknown one.
    EXPECT_EQ(Credits(QString(), QString()), FakeUsenditServer::UnknownUserMessage());
    const QList<FakeUsenditServer::TSoapCall> calls = Gateway.Calls();
    ASSERT_EQ(calls.size(), 1);
    // The extra parentheses keep the commas of the template arguments and braces from being read
    // as separate macro arguments.
    EXPECT_EQ(calls[0].Params, (QList<QPair<QString, QString>>{{"username", ""}, {"password", ""}}));
}

TEST_F(SmsGatewayTest, AnyFailureOfTheCreditCallIsServiceUnavailableAndLogsNoLogin) {
    // The answers fail at different depths: by HTTP status, by not being XML, by a status word the
    // client does not know, and by lacking a result. The unknown status comes with a balance of
    // 1500.0000, which must not be shown. The last body is a fault with its elements renamed, so
    // it is neither a fault nor a result.
    const struct {
        const char* Name;
        int Status;
        QByteArray Body;
    } answers[] = {
        {"SOAP fault", 500, FakeUsenditServer::Fault("Erro interno.")},
        {"error page", 503, "<html>Service Unavailable</html>"},
        {"not XML", 200, "Credits=1500"},
        {"unknown status", 200, FakeUsenditServer::CreditsAnswer("MAYBE", "", "1500.0000")},
        {"no result element", 200, FakeUsenditServer::Fault("x").replace("Fault", "Other")},
    };
    // Has to exist before the first failing call, so that what all the failures below log is
    // searched for the password.
    TLogCapture log;
    for (const auto& a : answers) {
        Gateway.SetRawAnswer("GetCredits", a.Status, a.Body);
        EXPECT_EQ(Credits(), kUnavailable) << a.Name;
    }
    // Taken here because the answers above have already added their requests.
    const int before = Gateway.Http().RequestCount();
    EXPECT_EQ(TSMSSendingUSendit(QStringLiteral("http://gateway.example.pt/v2/remoteusendit.asmx"))
                  .GetCredits(kUser, kPassword),
              kUnavailable)
        << "plain http away from this machine";
    EXPECT_EQ(Gateway.Http().RequestCount(), before) << "the login never went out in clear";
    // Comes after the calls that need a running gateway, since it is not started again in this
    // test.
    Gateway.Stop();
    EXPECT_EQ(Credits(), kUnavailable) << "gateway unreachable";
    for (const QString& m : TLogCapture::Messages()) EXPECT_FALSE(m.contains(kPassword)) << m.toStdString();
}

TEST_F(SmsGatewayTest, CounterText) {
    // One GSM message holds 160 characters; a longer text is split into parts of 153, so 200
    // characters need two and the room is 2 x 153 = 306. The euro sign takes two places: "Preco:
    // 5€" is 8 + 2 = 10. A letter such as ã is not in the GSM alphabet, which moves the whole text
    // to UCS-2 with 70 to a message. An empty text still counts as one SMS.
    const struct {
        const char* Name;
        QString Text;
        const char* Expected;
        qint32 Characters, Total, Segments;
    } cases[] = {
        {"one GSM segment", QString(45, u'a'), "Número de Caracteres = 45 / 160 = 1 SMS", 45, 160, 1},
        {"two GSM segments", QString(200, u'b'), "Número de Caracteres = 200 / 306 = 2 SMS", 200, 306, 2},
        {"extension characters count twice", QStringLiteral("Preco: 5€"), "Número de Caracteres = 10 / 160 = 1 SMS",
         10, 160, 1},
        {"UCS-2 text", QStringLiteral("Olá, João"), "Número de Caracteres = 9 / 70 = 1 SMS", 9, 70, 1},
        {"empty text", QString(), "Número de Caracteres = 0 / 160 = 1 SMS", 0, 160, 1},
    };
    for (const auto& c : cases) {
        // Starts at -1, a value no row expects, so an out parameter that was not written shows up.
        qint32 characters = -1, total = -1, segments = -1;
        EXPECT_EQ(TSMSSendingUSendit(Gateway.Endpoint()).SmsCharCounter(c.Text, characters, total, segments),
                  QString::fromUtf8(c.Expected))
            << c.Name;
        EXPECT_EQ(characters, c.Characters) << c.Name;
        EXPECT_EQ(total, c.Total) << c.Name;
        EXPECT_EQ(segments, c.Segments) << c.Name;
    }
}

TEST_F(SmsGatewayTest, CounterFailuresReachTheCaller) {
    qint32 a = 0, b = 0, c = 0;
    Gateway.SetRawAnswer("SmsCharCounter", 500, FakeUsenditServer::Fault("Texto inválido."));
    // Written out instead of EXPECT_THROW because the exception's message is checked too; the line
    // after the call reports a failure if nothing was thrown.
    try {
        TSMSSendingUSendit(Gateway.Endpoint()).SmsCharCounter(QStringLiteral("x"), a, b, c);
        ADD_FAILURE() << "no exception";
    } catch (const ESmsGatewayError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Texto inválido.")) << "the fault's own text";
    }
    // Status 200 with XML that breaks off must throw as well: a good status alone does not make an
    // answer.
    Gateway.SetRawAnswer("SmsCharCounter", 200, "<soap:Envelope");
    EXPECT_THROW(TSMSSendingUSendit(Gateway.Endpoint()).SmsCharCounter(QStringLiteral("x"), a, b, c), ESmsGatewayError);
    Gateway.Stop();
    EXPECT_THROW(TSMSSendingUSendit(Gateway.Endpoint()).SmsCharCounter(QStringLiteral("x"), a, b, c), ESmsGatewayError);
}

// The facade: the club's gateway login from the application server, the
// gateway's address and the update server from the deployment settings.
class SmsClientSystemTest : public TDataClientFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, then the gateway, and the deployment settings last,
        // because they are built from the addresses of servers that must already have one.
        TDataClientFixture::SetUp();
        ASSERT_TRUE(Gateway.Start());
        Gateway.SetAccount(kUser, kPassword, QStringLiteral("230.0000"));
        FDeployment.emplace(QList<QPair<QByteArray, QByteArray>>{{"SmsGatewayUrl", Gateway.BaseUrl().toUtf8()},
                                                                   {"UpdateServerUrl", Updates.BaseUrl().toUtf8()}});
    }
    void TearDown() override {
        // Undone in reverse order: the settings that point at the fakes are taken back before the
        // base fixture is torn down.
        FDeployment.reset();
        TDataClientFixture::TearDown();
    }
    // The club's settings as the server answers them: none (nullopt), or a
    // login whose null parts are left unset.
    void ScriptSettings(std::optional<std::pair<QString, QString>> aLogin) {
        if (!aLogin) {
            Fake.Script(QStringLiteral("GetClubSet"), "null");
            return;
        }
        TObjectArena arena;
        auto* settings = arena.Make<TClubSet>();
        settings->SetId(9);
        // Null and empty are told apart here: QString() leaves the field unset, while "" would be
        // written as an empty text.
        if (!aLogin->first.isNull()) settings->SetSMSUserName(aLogin->first);
        if (!aLogin->second.isNull()) settings->SetSMSPassword(aLogin->second);
        Fake.Script(QStringLiteral("GetClubSet"), JsonOf(settings));
    }

    FakeUsenditServer Gateway;
    FakeUpdateServer Updates;

private:
    // Optional because the scope can be built only in SetUp, once the addresses are known, and
    // must end in TearDown, before this object is destroyed.
    std::optional<TestSupport::TDeploymentScope> FDeployment;
};

TEST_F(SmsClientSystemTest, CreditsWithTheClubsLogin) {
    ScriptSettings(std::pair{kUser, kPassword});
    // The balance "230.0000" set for the account is shown as "230". The 7 is the club's id and
    // must be the one sent to the application server; the settings row has its own id, 9.
    EXPECT_EQ(TSMSClientSystem().GetCredits(7), QStringLiteral("230"));
    const QList<TCall> calls = ServerCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].ServerClass, QStringLiteral("TSMClub"));
    EXPECT_EQ(calls[0].Method, QStringLiteral("GetClubSet"));
    EXPECT_EQ(calls[0].Sent, (QStringList{"7", "False"}));
    const QList<FakeUsenditServer::TSoapCall> sent = Gateway.Calls();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].Params, (QList<QPair<QString, QString>>{{"username", kUser}, {"password", kPassword}}));
}

TEST_F(SmsClientSystemTest, ClubWithoutSettingsIsServiceUnavailableWithoutAskingTheGateway) {
    // The server answers with a JSON null and a good status: the request worked, but there is no
    // login, so the gateway must not be asked.
    ScriptSettings(std::nullopt);
    EXPECT_EQ(TSMSClientSystem().GetCredits(7), kUnavailable);
    EXPECT_EQ(Gateway.Http().RequestCount(), 0);
}

TEST_F(SmsClientSystemTest, NullLoginPartsGoOutEmpty) {
    ScriptSettings(std::pair{QString(), QString()});
    // The settings exist but hold no login. Null parts are sent as empty texts and the gateway's
    // refusal is shown, unlike a club with no settings at all.
    EXPECT_EQ(TSMSClientSystem().GetCredits(7), FakeUsenditServer::UnknownUserMessage());
    const QList<FakeUsenditServer::TSoapCall> sent = Gateway.Calls();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].Params, (QList<QPair<QString, QString>>{{"username", ""}, {"password", ""}}));
}

TEST_F(SmsClientSystemTest, AFailedSettingsRequestReachesTheCaller) {
    // The body is the same null as for a club without settings, but status 500 makes it an error.
    // It is thrown and not turned into the unavailable text.
    Fake.Script(QStringLiteral("GetClubSet"), "null", 500);
    EXPECT_THROW(TSMSClientSystem().GetCredits(7), ESysError);
    EXPECT_EQ(Gateway.Http().RequestCount(), 0);
}

TEST_F(SmsClientSystemTest, CounterGoesToTheConfiguredGateway) {
    qint32 characters = 0, total = 0, segments = 0;
    // One character over a single message: 161 no longer fits in 160, so two parts of 153 are
    // needed and the room becomes 306.
    EXPECT_EQ(TSMSClientSystem().SmsCharCounter(QString(161, u'c'), characters, total, segments),
              QStringLiteral("Número de Caracteres = 161 / 306 = 2 SMS"));
    EXPECT_EQ(Gateway.Http().RequestCount(), 1);
    EXPECT_TRUE(ServerCalls().isEmpty()) << "the counter needs no login";
}

TEST_F(SmsClientSystemTest, PriceListFromTheUpdateServer) {
    const struct {
        const char* Name;
        // The byte-order mark is written as a literal of its own. Joined to the text, its last hex
        // escape would also take in the digits of 100.
        QByteArray Body;
        QStringList Lines;
    } cases[] = {
        {"CR LF lines", "1000;0,045;45,00\r\n5000;0.040;200.00\r\n", {"1000;0,045;45,00", "5000;0.040;200.00"}},
        {"LF lines, no last break", "1000;0,045;45,00\n5000;0,04;200", {"1000;0,045;45,00", "5000;0,04;200"}},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" "100;0,05;5,00 €\n", {QStringLiteral("100;0,05;5,00 €")}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        Updates.SetFile("/smspricelist2.txt", c.Body);
        // Lines come back as they stand, with decimal commas and points left alone. The mark at
        // the start is dropped and a final line break opens no further line.
        EXPECT_EQ(TSMSClientSystem().GetPriceList(), c.Lines) << c.Name;
    }
    ASSERT_FALSE(Updates.Requests().isEmpty());
    EXPECT_EQ(Updates.Requests().last().Method, "GET");
    EXPECT_EQ(Updates.Requests().last().Path, "/smspricelist2.txt");
}

TEST_F(SmsClientSystemTest, PriceListFailuresReachTheCaller) {
    Updates.SetAnswer("/smspricelist2.txt", 404, "<html>Not Found</html>");
    EXPECT_THROW(TSMSClientSystem().GetPriceList(), ESmsGatewayError) << "an error page is no price list";
    // Replaces the fixture's update server address until the end of the test, with a port where no
    // server is expected. An answer with an error status throws ESmsGatewayError, a server that
    // cannot be reached EUpdateServerError.
    const TestSupport::TDeploymentScope unreachable(QList<QPair<QByteArray, QByteArray>>{{"UpdateServerUrl", "http://127.0.0.1:1"}});
    EXPECT_THROW(TSMSClientSystem().GetPriceList(), EUpdateServerError);
}

TEST(SmsPriceListLines, LineBreaksOfAnyKind) {
    const struct {
        QByteArray Body;
        QStringList Lines;
    } cases[] = {
        {"a\r\nb", {"a", "b"}}, {"a\rb\r", {"a", "b"}}, {"a\n\nb\n", {"a", "", "b"}}, {"\n", {""}}, {"", {}},
    };
    // Needs no server, as the function is static. CR LF is one break and a lone CR or LF is one
    // too. A break ends a line, so "\n" gives one empty line and an empty body gives none; in
    // "a\n\nb\n" the middle line is kept as empty.
    for (const auto& c : cases) EXPECT_EQ(TSMSClientSystem::PriceListLines(c.Body), c.Lines) << c.Body.toStdString();
}

}  // namespace
