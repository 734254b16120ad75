// The demo's SMS gateway stand-in on loopback, asked as the program and the
// stand-in server ask it: the balance and the count of a text through the
// program's own SOAP client, the sending (credits debited by parts and
// destination, a send above the balance refused whole, a malformed number
// alone), the state of what it delivered, and a state file that keeps
// accounts and deliveries across a restart without the password in clear.

#include "SMS.Sending.USendit.h"
#include "SMS.StandIn.h"
#include "SmsStandInThread.h"
#include "Sys.Http.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Tests a loopback SMS gateway at three depths. The counting rules are called as plain functions;
// the fixture's tests go over HTTP to a gateway running in a thread, then look inside the same
// gateway object for balance and deliveries; the state and parsing tests call it directly with no
// socket. The fixture opens one account with 10 credits for each test, so the balances asserted
// there are absolute figures worked out from 10.
const QString kGatewayUser = QStringLiteral("demo-sms");
const QString kGatewayPassword = QStringLiteral("demo-sms-pass");

// Total is the room in the parts used, not the length of the text. A single GSM 7-bit part holds
// 160 characters, but parts of a longer text hold 153: 161 characters need 2 × 153 = 306, and 307
// need 3 × 153 = 459. UCS-2 drops to 70 alone and 67 when split, so 71 characters give 134. An
// empty text still counts as one part.
TEST(SmsStandInRules, PartsAndCreditsOfAMessage) {
    const struct {
        QString Text;
        int Characters, Total, Parts;
        bool Gsm7;
    } texts[] = {
        {QString(160, u'a'), 160, 160, 1, true},
        {QString(161, u'a'), 161, 306, 2, true},
        {QString(306, u'a'), 306, 306, 2, true},
        {QString(307, u'a'), 307, 459, 3, true},
        // The extension characters count twice.
        {QString(79, u'a') + QStringLiteral("{}"), 83, 160, 1, true},
        {QString(159, u'a') + QStringLiteral("€"), 161, 306, 2, true},
        // One character outside GSM 7-bit makes the whole text UCS-2.
        {QString(69, u'a') + QStringLiteral("ç"), 70, 70, 1, false},
        {QString(70, u'a') + QStringLiteral("ã"), 71, 134, 2, false},
        {QString(), 0, 160, 1, true},
    };
    // The size printed on failure is the plain length of the text, before extension characters are
    // doubled: the row with the two braces prints 81, while its expected count is 79 + 2 × 2 = 83.
    for (const auto& t : texts) {
        const TSmsParts p = TSmsStandIn::Count(t.Text);
        EXPECT_EQ(p.Characters, t.Characters) << t.Text.size();
        EXPECT_EQ(p.TotalCharacters, t.Total) << t.Text.size();
        EXPECT_EQ(p.Parts, t.Parts) << t.Text.size();
        EXPECT_EQ(p.Gsm7, t.Gsm7) << t.Text.size();
    }
    // The price of one part depends on the destination alone: 1 for a national number with or
    // without its prefix, 4 for a foreign one, and 0 for text that is not one valid number. Spaces
    // are ignored, but two numbers joined by a comma are refused, as are thirteen digits with no
    // plus sign.
    const struct {
        const char* Number;
        int Credits;
    } numbers[] = {
        {"912345678", 1},      {"+351912345678", 1}, {"912 345 678", 1}, {"+447700900123", 4},
        {"+33612345678", 4},   {"12345", 0},         {"", 0},            {"912345678,913456789", 0},
        {"9123456789012", 0},  {"abc", 0},
    };
    for (const auto& n : numbers) EXPECT_EQ(TSmsStandIn::CreditsPerPart(QString::fromLatin1(n.Number)), n.Credits) << n.Number;
}

// Each test gets its own gateway and thread, so no balance or delivery carries over from one test
// to the next.
class SmsStandIn : public ::testing::Test {
protected:
    // The account exists before the thread starts, so the first request already finds it. A failed
    // assertion here keeps the test body from running against a half-built gateway.
    void SetUp() override {
        ASSERT_TRUE(FGateway.AddAccount(kGatewayUser, kGatewayPassword, 10));
        ASSERT_TRUE(FThread.Start());
    }
    // The stand-in server's sending, as it posts it.
    THttpResponse Send(const QJsonArray& aMessages, const QString& aUser = kGatewayUser, const QString& aPassword = kGatewayPassword) const {
        const QJsonObject body{{QStringLiteral("kind"), QStringLiteral("sms")},
                               {QStringLiteral("username"), aUser},
                               {QStringLiteral("password"), aPassword},
                               {QStringLiteral("messages"), aMessages}};
        return Post(FThread.SendUrl(), QJsonDocument(body).toJson(QJsonDocument::Compact));
    }
    // Takes raw bytes rather than a JSON object, so that a test can also post a body that does not
    // parse.
    static THttpResponse Post(const QString& aUrl, const QByteArray& aBody) {
        THttpRequest r;
        r.Verb = THttpRequest::TVerb::Post;
        r.Url = aUrl.toUtf8();
        r.Headers << QByteArrayLiteral("Content-Type: application/json");
        r.Body = aBody;
        return HttpPerform(r);
    }
    static THttpResponse Get(const QString& aUrl) {
        THttpRequest r;
        r.Url = aUrl.toUtf8();
        return HttpPerform(r);
    }
    static QJsonObject Message(qint64 aId, const QString& aTo, const QString& aText) {
        return {{QStringLiteral("id"), aId}, {QStringLiteral("to"), aTo}, {QStringLiteral("text"), aText}};
    }
    // A body that is not a JSON object becomes an empty object. Its values then read as 0 or an
    // empty string, and the caller's comparison fails instead of the test crashing.
    static QJsonObject Json(const THttpResponse& aAnswer) { return QJsonDocument::fromJson(aAnswer.Body).object(); }
    QString Endpoint() const { return FThread.BaseUrl() + QString::fromLatin1(TSmsStandIn::kSoapPath); }

    // The gateway must stay declared before the thread that serves it: members are built in this
    // order and destroyed in reverse, so the thread is gone before the gateway is.
    TSmsStandIn FGateway;
    TSmsStandInThread FThread{FGateway};
};

// The client returns the balance as text, and a refused login comes back through the same return
// value. A wrong password and an unknown user give the same words, so the answer does not tell
// which of the two was wrong.
TEST_F(SmsStandIn, TheProgramsClientReadsTheBalanceAndTheCount) {
    TSMSSendingUSendit client(Endpoint());
    EXPECT_EQ(client.GetCredits(kGatewayUser, kGatewayPassword), QStringLiteral("10"));
    EXPECT_EQ(client.GetCredits(kGatewayUser, QStringLiteral("outra")), TSmsStandIn::UnknownUserText());
    EXPECT_EQ(client.GetCredits(QStringLiteral("ninguem"), kGatewayPassword), TSmsStandIn::UnknownUserText());
    // The three counts are output arguments that each call overwrites, so the check on parts after
    // the second call sees the result for 200 characters: two parts, with room for 306.
    qint32 chars = 0, total = 0, parts = 0;
    EXPECT_EQ(client.SmsCharCounter(QString(45, u'x'), chars, total, parts), QStringLiteral("Número de Caracteres = 45 / 160 = 1 SMS"));
    EXPECT_EQ(client.SmsCharCounter(QString(200, u'x'), chars, total, parts), QStringLiteral("Número de Caracteres = 200 / 306 = 2 SMS"));
    EXPECT_EQ(parts, 2);
    // A request the SOAP service does not know: a fault, which the client raises.
    THttpRequest wrong;
    // Built by hand because Post would label the body as JSON. SOAP 1.1 sends its faults with HTTP
    // status 500, hence the status expected below.
    wrong.Verb = THttpRequest::TVerb::Post;
    wrong.Url = Endpoint().toUtf8();
    wrong.Headers << QByteArrayLiteral("Content-Type: text/xml; charset=utf-8") << QByteArrayLiteral("SOAPAction: \"x\"");
    wrong.Body = "<nada/>";
    const THttpResponse fault = HttpPerform(wrong);
    EXPECT_EQ(fault.Status, 500);
    EXPECT_TRUE(fault.Body.contains("Fault"));
}

TEST_F(SmsStandIn, ASendIsDebitedByPartsAndDestinationAndKept) {
    // 1 part national, 2 parts national, 1 part international (4), a malformed number.
    const THttpResponse r = Send({Message(11, QStringLiteral("912345678"), QStringLiteral("Ola Ana")),
                                  Message(12, QStringLiteral("+351913456789"), QString(161, u'a')),
                                  Message(13, QStringLiteral("+447700900123"), QStringLiteral("Hello")),
                                  Message(14, QStringLiteral("12345"), QStringLiteral("Ola"))});
    ASSERT_EQ(r.Status, 200) << r.Body.constData();
    const QJsonObject answer = Json(r);
    // The credits in the answer are what remains, not what was spent: 1 + 2 + 4 = 7 are debited
    // from 10. The malformed number costs nothing and does not turn the whole answer into an
    // error.
    EXPECT_EQ(answer.value(QStringLiteral("credits")).toInt(), 10 - 1 - 2 - 4);
    // The balance is optional. The fallback of -1 can equal no expected balance, so a missing
    // account shows up as a plain mismatch.
    EXPECT_EQ(FGateway.Balance(kGatewayUser).value_or(-1), 3);
    ASSERT_EQ(answer.value(QStringLiteral("accepted")).toArray().size(), 3);
    const QJsonArray refused = answer.value(QStringLiteral("refused")).toArray();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused.at(0).toObject().value(QStringLiteral("id")).toInt(), 14);
    EXPECT_EQ(refused.at(0).toObject().value(QStringLiteral("reason")).toString(), TSmsStandIn::BadNumberText(QStringLiteral("12345")));
    // Only accepted messages are kept, in the order they were sent, so positions 0 to 2 are the
    // messages with ids 11 to 13.
    const QList<TSmsDelivery> kept = FGateway.Deliveries();
    ASSERT_EQ(kept.size(), 3);
    EXPECT_EQ(kept.at(0).Text, QStringLiteral("Ola Ana"));
    EXPECT_EQ(kept.at(1).Parts, 2);
    EXPECT_EQ(kept.at(2).Credits, 4);

    // The state of a delivery, and of one the gateway does not know.
    const QString gatewayId = answer.value(QStringLiteral("accepted")).toArray().at(0).toObject().value(QStringLiteral("gatewayId")).toString();
    // Two ids are in play: the state is asked for by the id the gateway gave out, and the answer
    // carries back the sender's own id, 11 for the first message.
    const THttpResponse status = Get(FThread.BaseUrl() + QString::fromLatin1(TSmsStandIn::kStatusPath) + QStringLiteral("?id=") + gatewayId);
    ASSERT_EQ(status.Status, 200);
    EXPECT_EQ(Json(status).value(QStringLiteral("status")).toString(), QStringLiteral("DELIVERED"));
    EXPECT_EQ(Json(status).value(QStringLiteral("id")).toInt(), 11);
    EXPECT_EQ(Get(FThread.BaseUrl() + QString::fromLatin1(TSmsStandIn::kStatusPath) + QStringLiteral("?id=U999")).Status, 404);
    const THttpResponse all = Get(FThread.BaseUrl() + QString::fromLatin1(TSmsStandIn::kDeliveriesPath));
    EXPECT_EQ(Json(all).value(QStringLiteral("deliveries")).toArray().size(), 3);
    // The listing of deliveries must not carry the password of the account that sent them.
    EXPECT_FALSE(all.Body.contains(kGatewayPassword.toUtf8()));
}

TEST_F(SmsStandIn, RefusalsSendNothingAndDebitNothing) {
    // Send is a function so that each request goes out when the loop reaches its case, not while
    // the table is being built. The balance and delivery checks can then be tied to one case.
    struct TCase {
        const char* Name;
        std::function<THttpResponse()> Send;
        int Status;
        QString Error;
    };
    // In the first case 800 characters need six parts, since 5 × 153 = 765 is too few. Two such
    // messages cost 12 against a balance of 10, and the first is not sent either, although its 6
    // credits would have been covered.
    const TCase cases[] = {
        {"above the balance",
         [this] {
             // Six parts each.
             return Send({Message(1, QStringLiteral("912345678"), QString(800, u'a')), Message(2, QStringLiteral("912345679"), QString(800, u'b'))});
         },
         402, TSmsStandIn::NoCreditsText(12, 10)},
        {"a wrong password", [this] { return Send({Message(1, QStringLiteral("912345678"), QStringLiteral("x"))}, kGatewayUser, QStringLiteral("outra")); },
         401, TSmsStandIn::UnknownUserText()},
        {"no login", [this] { return Send({Message(1, QStringLiteral("912345678"), QStringLiteral("x"))}, QString(), QString()); }, 401,
         TSmsStandIn::UnknownUserText()},
        {"not JSON", [this] { return Post(FThread.SendUrl(), "{\"kind\":"); }, 400, QStringLiteral("O pedido não é JSON válido.")},
        {"a push", [this] { return Post(FThread.SendUrl(), R"({"kind":"push","messages":[]})"); }, 400, QStringLiteral("Este serviço só envia SMS.")},
        {"a message without a number",
         [this] { return Send({QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("text"), QStringLiteral("x")}}}); }, 400,
         QStringLiteral("Uma mensagem do pedido não traz id, número e texto.")},
    };
    for (const TCase& c : cases) {
        const THttpResponse r = c.Send();
        EXPECT_EQ(r.Status, c.Status) << c.Name;
        EXPECT_EQ(Json(r).value(QStringLiteral("error")).toString(), c.Error) << c.Name;
        // The cases share one gateway with no reset between them, so an untouched 10 after each
        // also shows that no earlier refusal left a debit behind.
        EXPECT_EQ(FGateway.Balance(kGatewayUser).value_or(-1), 10) << c.Name;
        EXPECT_TRUE(FGateway.Deliveries().isEmpty()) << c.Name;
    }
    // Exactly the balance is enough.
    const THttpResponse all = Send({Message(1, QStringLiteral("912345678"), QString(1530, u'a'))});
    EXPECT_EQ(all.Status, 200) << all.Body.constData();
    EXPECT_EQ(FGateway.Balance(kGatewayUser).value_or(-1), 0);
}

TEST(SmsStandInState, AccountsAndDeliveriesOutliveARestartWithoutThePassword) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("sms.json"));
    {
        // The inner block destroys this gateway before the file is read again, which is what
        // stands for the restart.
        TSmsStandIn gateway(file);
        EXPECT_TRUE(gateway.Error().isEmpty());
        ASSERT_TRUE(gateway.AddAccount(kGatewayUser, kGatewayPassword, 50));
        TStandInRequest send;
        send.Method = "POST";
        send.Target = TSmsStandIn::kSendPath;
        send.Body = R"({"kind":"sms","username":"demo-sms","password":"demo-sms-pass","messages":[{"id":5,"to":"912345678","text":"Ola"}]})";
        EXPECT_EQ(gateway.Answer(send).Status, 200);
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains(kGatewayPassword.toUtf8())) << "the password is kept as its digest";
    EXPECT_EQ(f.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
    TSmsStandIn again(file);
    // Adding a user that exists returns false and changes neither password nor balance. That is
    // why 49 remains, 50 less the one part sent, and why the SOAP request below still gets in with
    // the first password.
    EXPECT_FALSE(again.AddAccount(kGatewayUser, QStringLiteral("outra"), 1000)) << "the account stays as it was";
    EXPECT_EQ(again.Balance(kGatewayUser).value_or(-1), 49);
    ASSERT_EQ(again.Deliveries().size(), 1);
    EXPECT_EQ(again.Deliveries().first().Id, 5);
    TStandInRequest credits;
    credits.Method = "POST";
    credits.Target = TSmsStandIn::kSoapPath;
    credits.Headers = {{"content-type", "text/xml; charset=utf-8"}, {"soapaction", "\"https://api.usendit.pt/v2/GetCredits\""}};
    credits.Body = "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                   "<GetCredits xmlns=\"https://api.usendit.pt/v2/\"><username>demo-sms</username><password>demo-sms-pass</password>"
                   "</GetCredits></soap:Body></soap:Envelope>";
    const TStandInReply reply = again.Answer(credits);
    EXPECT_EQ(reply.Status, 200);
    // The SOAP answer writes the balance with four decimals, even for a whole number.
    EXPECT_TRUE(reply.Body.contains("<Credits>49.0000</Credits>")) << reply.Body.constData();
    // A file that is not its state is not overwritten.
    QFile other(dir.filePath(QStringLiteral("outro.json")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("isto nao e json");
    other.close();
    TSmsStandIn refused(other.fileName());
    EXPECT_FALSE(refused.Error().isEmpty());
    // The result is left unread on purpose: the call only gives the gateway a reason to save, and
    // the file must still hold its own text afterwards.
    refused.AddAccount(kGatewayUser, kGatewayPassword, 1);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("isto nao e json"));
}

TEST(SmsStandInRequests, HeadsBodiesAndTheirLimits) {
    // The head stops before the blank line that ends it, so each case decides whether to close it.
    // The declared length of 4 makes "abcd" a complete body and "ab" an incomplete one.
    const QByteArray head = "POST /v2/sms/send HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 4\r\n";
    // Too large is decided as early as possible: from the declared length before any body has
    // come, and for 70 KiB with no end of head in sight, where waiting for more would never settle
    // the matter.
    const struct {
        QByteArray Bytes;
        TStandInParse Parse;
    } cases[] = {
        {head + "\r\nabcd", TStandInParse::Complete},
        {head + "\r\nab", TStandInParse::Incomplete},
        {head, TStandInParse::Incomplete},
        {"GET /\r\n\r\n", TStandInParse::Bad},
        {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", TStandInParse::Bad},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", TStandInParse::Bad},
        {"POST / HTTP/1.1\r\nno colon\r\n\r\n", TStandInParse::Bad},
        {"POST / HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n", TStandInParse::TooLarge},
        {QByteArray(70 * 1024, 'a'), TStandInParse::TooLarge},
    };
    for (const auto& c : cases) {
        TStandInRequest r;
        EXPECT_EQ(ParseStandInRequest(c.Bytes, TSmsStandIn::kMaxRequest, r), c.Parse) << c.Bytes.left(60).constData();
    }
    TStandInRequest r;
    // The body has not arrived, yet the request already carries its parsed head. A server needs
    // that to answer a client that waits for 100 Continue before it sends the body.
    ASSERT_EQ(ParseStandInRequest(head + "Expect: 100-continue\r\nSOAPAction: \"a\"\r\n\r\n", TSmsStandIn::kMaxRequest, r), TStandInParse::Incomplete);
    EXPECT_TRUE(r.ExpectContinue);
    // Header names match in any letter case, values keep their quotes, and a header that was not
    // sent reads as empty.
    EXPECT_EQ(r.Header("SOAPAction"), QByteArray("\"a\""));
    EXPECT_EQ(r.Header("content-type"), QByteArray("application/json"));
    EXPECT_EQ(r.Header("X-Nada"), QByteArray());
    EXPECT_EQ(r.Target, QByteArray("/v2/sms/send"));
}

}  // namespace
