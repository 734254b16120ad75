// The e-mail-marketing client against a loopback fake of the service.

#include "BrevoAPI.h"
#include "FakeBrevoServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

namespace {

// Given to the fake as the key it accepts and to the clients that are meant to get through. Cases
// that want a refusal pass another text, such as "outra".
const QByteArray kKey = "xkeysib-123-abc";

// googletest builds a new fixture object for each test, so scripted answers, logged requests and
// contact rows do not carry over from one test to the next.
class BrevoApiTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs against a fake
    // that did not start.
    void SetUp() override { ASSERT_TRUE(Fake.Start()); }

    // Three members, the second not selected; a name with a double quote.
    TDBList<TEntityForMailing>& Contacts() {
        // The rows are added on the first call and reused afterwards. Tests call this more than
        // once, for the export and again for the expected payload; without the check the second
        // call would leave six rows instead of three.
        if (FContacts.Count() == 0) {
            FContacts.Add(Row(true, QStringLiteral("Ana \"Bia\""), QStringLiteral("ana@exemplo.pt")));
            FContacts.Add(Row(false, QStringLiteral("Rui Costa"), QStringLiteral("rui@exemplo.pt")));
            FContacts.Add(Row(true, QStringLiteral("Zé"), QStringLiteral("912345678")));
        }
        return FContacts;
    }
    // Text that does not parse as a JSON object gives an empty QJsonObject instead of an error, so
    // an emptiness check on the result doubles as a check that the body was valid JSON.
    static QJsonObject BodyOf(const FakeHttpRequest& r) { return QJsonDocument::fromJson(r.Body).object(); }

    FakeBrevoServer Fake{kKey};

private:
    TEntityForMailing* Row(bool aSelected, const QString& aName, const QString& aContact) {
        auto* row = FArena.Make<TEntityForMailing>();
        row->SetIsSelected(aSelected);
        row->SetMemberName(aName);
        row->SetContact(aContact);
        return row;
    }
    // Declared before FContacts on purpose or not, the order matters: members are destroyed in
    // reverse, so the list goes first, while the arena that made its rows still exists.
    TObjectArena FArena;
    TDBList<TEntityForMailing> FContacts;
};

// Runs both account calls over the same answer, because their verdicts can differ: a 200 whose
// body is not JSON makes the account text "Serviço indisponível" but still counts as a valid key,
// while a 503 fails both.
TEST_F(BrevoApiTest, AccountTextsAndKeyTest) {
    struct TCase {
        const char* Name;
        QByteArray Key;
        int Status;  // 0: the fake's own answer; -1: nobody listening
        QByteArray Body;
        QString Account;
        bool KeyValid;
    };
    const TCase cases[] = {
        {"account read", kKey, 0, {}, QStringLiteral("Ver detalhe"), true},
        {"wrong key", "outra", 0, {}, QStringLiteral("Dados da conta inválidos."), false},
        {"refusal told with status 200", kKey, 200, R"({"code":"unauthorized","message":"x"})",
         QStringLiteral("Dados da conta inválidos."), false},
        {"answer not JSON", kKey, 200, "<html>ok</html>", QStringLiteral("Serviço indisponível"), true},
        {"service error", kKey, 503, R"({"code":"internal"})", QStringLiteral("Serviço indisponível"), false},
        {"service down", kKey, -1, {}, QStringLiteral("Serviço indisponível"), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets its own server instead of the fixture's Fake, so the request count starts
        // at zero and stopping the server in the last case affects nothing else.
        FakeBrevoServer fake(kKey);
        ASSERT_TRUE(fake.Start());
        // Taken while the server is still listening; in the "service down" case the client is then
        // pointed at an address that has just been closed.
        const QString base = fake.BaseUrl();
        if (c.Status > 0) fake.SetAnswer("GET", "/v3/account", c.Status, c.Body);
        if (c.Status < 0) fake.Stop();
        TBrevoAPI api(QString::fromUtf8(c.Key), base);
        EXPECT_EQ(api.BrevoAccount(), c.Account);
        EXPECT_EQ(api.TestBrevoApiKey(), c.KeyValid);
        if (c.Status >= 0) {
            // BrevoAccount and TestBrevoApiKey each ask the service once, 1 + 1 = 2, so neither
            // reuses the other's answer. The stopped server is left out because no request can
            // reach it.
            EXPECT_EQ(fake.RequestsTo("GET", "/v3/account").size(), 2);
        }
    }
}

// The three calls cover two GETs and one POST, which shows that the JSON headers are sent on
// requests without a body too.
TEST_F(BrevoApiTest, EveryRequestCarriesTheKeyAndJsonHeaders) {
    TBrevoAPI api(QString::fromUtf8(kKey), Fake.BaseUrl());
    api.TestBrevoApiKey();
    api.GetContactList();
    api.RemoveAllContactsInList(7);
    const auto requests = Fake.Requests();
    // Has to be fatal: with an empty request log the loop below would check nothing and the test
    // would pass.
    ASSERT_EQ(requests.size(), 3);
    for (const FakeHttpRequest& r : requests) {
        EXPECT_EQ(r.Header("api-key"), kKey) << r.RequestLine.constData();
        EXPECT_EQ(r.Header("accept"), "application/json");
        EXPECT_EQ(r.Header("content-type"), "application/json");
    }
}

TEST_F(BrevoApiTest, ContactListsAreReadFromTheFirstPage) {
    // The second entry has an id and nothing else, and count is larger than the number of entries,
    // so defaults and the total can be checked from one answer.
    Fake.SetListsJson(R"({"lists":[{"id":7,"name":"Clientes","folderId":2,"uniqueSubscribers":120,)"
                      R"("totalBlacklisted":2,"totalSubscribers":118},{"id":9}],"count":75})");
    TBrevoAPI api(QString::fromUtf8(kKey), Fake.BaseUrl());
    const std::unique_ptr<TContactListObj> lists = api.GetContactList();
    ASSERT_TRUE(lists);
    // Count() is the total the service reports, 75, while Lists() holds the 2 entries that came on
    // the page. Count() must therefore not be used as a bound when walking Lists().
    EXPECT_EQ(lists->Count(), 75);
    ASSERT_EQ(lists->Lists().size(), 2u);
    const TContactListInfo& first = lists->Lists()[0];
    EXPECT_EQ(first.ID, 7);
    EXPECT_EQ(first.Name, QStringLiteral("Clientes"));
    EXPECT_EQ(first.FolderID, 2);
    EXPECT_EQ(first.UniqueSubscribers, 120);
    EXPECT_EQ(first.TotalBlacklisted, 2);
    EXPECT_EQ(first.TotalSubscribers, 118);
    // Missing members read as zero and empty.
    EXPECT_EQ(lists->Lists()[1].ID, 9);
    EXPECT_TRUE(lists->Lists()[1].Name.isEmpty());
    EXPECT_EQ(lists->Lists()[1].UniqueSubscribers, 0);
    // One page of 50, newest first; no further page asked for.
    ASSERT_EQ(Fake.Requests().size(), 1);
    EXPECT_EQ(Fake.Requests()[0].Target, "/v3/contacts/lists?limit=50&offset=0&sort=desc");

    // An answer without "count" is read as empty as a whole: the list with id 1 is present in the
    // JSON, yet Lists() comes back with no entries.
    Fake.SetListsJson(R"({"lists":[{"id":1,"name":"x"}]})");
    const auto noCount = api.GetContactList();
    ASSERT_TRUE(noCount);
    EXPECT_EQ(noCount->Count(), 0);
    EXPECT_TRUE(noCount->Lists().empty());
}

// Callers have three outcomes to tell apart: a refused key gives an object with no lists, a 500
// gives a null pointer, and a failed connection raises EBrevoError. The blocks share one server,
// so the one that stops it has to come last.
TEST_F(BrevoApiTest, ContactListRefusalsAndFailures) {
    {
        TBrevoAPI wrongKey(QStringLiteral("outra"), Fake.BaseUrl());
        const auto lists = wrongKey.GetContactList();
        ASSERT_TRUE(lists) << "a refused key gives an empty object";
        EXPECT_EQ(lists->Count(), 0);
        EXPECT_TRUE(lists->Lists().empty());
    }
    {
        // Scripted without a query, although the client asks for this path with limit, offset and
        // sort; the scripted answer still applies to that request.
        Fake.SetAnswer("GET", "/v3/contacts/lists", 500, R"({"code":"internal"})");
        TBrevoAPI api(QString::fromUtf8(kKey), Fake.BaseUrl());
        EXPECT_EQ(api.GetContactList(), nullptr);
    }
    {
        Fake.Stop();
        TBrevoAPI api(QString::fromUtf8(kKey), Fake.BaseUrl());
        try {
            api.GetContactList();
            FAIL() << "no exception";
        } catch (const EBrevoError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro ao obter a lista de contatos: "))) << e.what();
            // The text may end up in front of a user or in a log, so the key must not be part of
            // it.
            EXPECT_FALSE(e.Message().contains(QString::fromUtf8(kKey)));
        }
    }
}

// The name is split at its blank: Ana "Bia" gives NOME Ana and SOBRENOME "Bia" with its quotes,
// while the single word Zé fills both fields. The row that is not selected is left out, so two of
// the three rows appear.
TEST_F(BrevoApiTest, ContactPayloadLayouts) {
    struct TCase {
        const char* Name;
        qint32 Type;
        QByteArray Json;
    };
    const TCase cases[] = {
        {"e-mail", TBrevoAPI::ContactTypeEmail,
         R"([{"EMAIL":"ana@exemplo.pt","attributes":{"EMAIL":"ana@exemplo.pt","NOME":"Ana","SOBRENOME":"\"Bia\"","SMS":""}},)"
         R"({"EMAIL":"912345678","attributes":{"EMAIL":"912345678","NOME":"Z\u00E9","SOBRENOME":"Z\u00E9","SMS":""}}])"},
        {"mobile", TBrevoAPI::ContactTypeMobile,
         R"([{"attributes":{"SMS":"ana@exemplo.pt","NOME":"Ana","SOBRENOME":"\"Bia\""}},)"
         R"({"attributes":{"SMS":"912345678","NOME":"Z\u00E9","SOBRENOME":"Z\u00E9"}}])"},
    };
    for (const TCase& c : cases) {
        const QByteArray json = TBrevoAPI::ContactPayload(&Contacts(), c.Type);
        EXPECT_EQ(json, c.Json) << c.Name;
        EXPECT_TRUE(QJsonDocument::fromJson(json).isArray()) << c.Name;
    }
    // A null list is accepted and gives the same empty array as a list without rows, so callers
    // need no check of their own before building the payload.
    EXPECT_EQ(TBrevoAPI::ContactPayload(nullptr, 0), "[]");
    TDBList<TEntityForMailing> empty;
    EXPECT_EQ(TBrevoAPI::ContactPayload(&empty, 1), "[]");
}

TEST_F(BrevoApiTest, ExportIntoAnExistingListEmptiesItFirst) {
    TBrevoAPI api(QString::fromUtf8(kKey), Fake.BaseUrl());
    // Starts with a text of its own so that the comparison after the call proves the message is
    // replaced and not appended to.
    QString message = QStringLiteral("antes");
    ASSERT_TRUE(api.SendContactList(7, QStringLiteral("ignorado"), &Contacts(), message, TBrevoAPI::ContactTypeEmail));
    EXPECT_EQ(message, QStringLiteral("Dados enviados com sucesso.\r\nAceda à sua conta Brevo para prosseguir o envio "
                                      "da sua campanha."));
    const auto requests = Fake.Requests();
    // The order of the two requests is the point: an emptying sent after the import would remove
    // the contacts that had just been sent.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].RequestLine, "POST /v3/contacts/lists/7/contacts/remove HTTP/1.1");
    EXPECT_EQ(requests[0].Body, R"({"all":true})");
    EXPECT_EQ(requests[1].RequestLine, "POST /v3/contacts/import HTTP/1.1");
    const QByteArray body = requests[1].Body;
    // Compares the bytes, so member order counts as well. The id 7 goes out as listIds, and the
    // name "ignorado" given to the call appears nowhere, since the list already exists.
    EXPECT_EQ(body, "{\"jsonBody\":" + TBrevoAPI::ContactPayload(&Contacts(), 0) +
                        R"(,"listIds":[7],"emailBlacklist":false,"disableNotification":false,"smsBlacklist":false,)"
                        R"("updateExistingContacts":true,"emptyContactsAttributes":true})");
}

// A list id of 0 asks for a new list: the body carries newList with the name and folder 1 in place
// of listIds, and no emptying request comes before it.
TEST_F(BrevoApiTest, ExportIntoANewListMakesItInFolderOne) {
    TBrevoAPI api(QString::fromUtf8(kKey), Fake.BaseUrl());
    QString message;
    ASSERT_TRUE(api.SendContactList(0, QStringLiteral("Maio \"VIP\""), &Contacts(), message,
                                    TBrevoAPI::ContactTypeMobile));
    ASSERT_EQ(Fake.Requests().size(), 1) << "nothing to empty";
    const QJsonObject body = BodyOf(Fake.Requests()[0]);
    ASSERT_FALSE(body.isEmpty()) << "valid JSON despite the quotes";
    EXPECT_FALSE(body.contains(QStringLiteral("listIds")));
    const QJsonObject newList = body.value(QStringLiteral("newList")).toObject();
    EXPECT_EQ(newList.value(QStringLiteral("listName")).toString(), QStringLiteral("Maio \"VIP\""));
    EXPECT_EQ(newList.value(QStringLiteral("folderId")).toInt(), 1);
    // Two of the three contacts are selected, and those are the ones exported.
    EXPECT_EQ(body.value(QStringLiteral("jsonBody")).toArray().size(), 2);
}

// A refusal body is an error even under 200 or 201, just as under 400, so a 2xx status alone must
// not be taken as success.
TEST_F(BrevoApiTest, OnlyAcceptedImportsSucceed) {
    const QByteArray refusal = R"({"code":"invalid_parameter","message":"listIds inválido"})";
    for (const int status : {200, 201, 400}) {
        SCOPED_TRACE(status);
        Fake.SetAnswer("POST", "/v3/contacts/import", status, refusal);
        TBrevoAPI api(QString::fromUtf8(kKey), Fake.BaseUrl());
        QString message = QStringLiteral("antes");
        try {
            api.SendContactList(0, QStringLiteral("Nova"), &Contacts(), message, 0);
            // FAIL() records the failure and returns from the test without throwing, so the catch
            // below does not see it and the remaining statuses are not tried.
            FAIL() << "accepted";
        } catch (const EBrevoError& e) {
            // The text is exactly the service's answer. With list id 0 nothing was emptied, so no
            // warning is added to it.
            EXPECT_EQ(e.Message(), QString::fromUtf8(refusal));
        }
        // On failure the caller's message keeps what it held before the call; the explanation
        // travels in the exception alone.
        EXPECT_EQ(message, QStringLiteral("antes"));
    }
}

// Here the emptying succeeds and the import is refused, so list 7 has lost its old contacts and
// gained none. The error starts with the service's answer and then adds the warning about the
// list.
TEST_F(BrevoApiTest, FailedImportAfterEmptyingSaysTheListMayBeEmpty) {
    Fake.SetAnswer("POST", "/v3/contacts/import", 400, R"({"message":"erro"})");
    TBrevoAPI api(QString::fromUtf8(kKey), Fake.BaseUrl());
    QString message;
    try {
        api.SendContactList(7, QString(), &Contacts(), message, 0);
        FAIL() << "accepted";
    } catch (const EBrevoError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral(R"({"message":"erro"})"))) << e.what();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("pode ter ficado vazia"))) << e.what();
    }
    EXPECT_EQ(Fake.RequestsTo("POST", "/v3/contacts/lists/7/contacts/remove").size(), 1);
}

TEST_F(BrevoApiTest, FailedEmptyingIsReportedAndDoesNotStopTheImport) {
    Fake.SetAnswer("POST", "/v3/contacts/lists/7/contacts/remove", 404, R"({"code":"document_not_found"})");
    TBrevoAPI api(QString::fromUtf8(kKey), Fake.BaseUrl());
    QString message;
    // Called directly, a refused emptying is reported by the return value and not by an exception.
    EXPECT_FALSE(api.RemoveAllContactsInList(7));
    // The export tries the emptying again, meets the same 404 and goes on with the import. It
    // returns true, and the failed step shows up as an addition to the success message.
    ASSERT_TRUE(api.SendContactList(7, QString(), &Contacts(), message, 0));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Dados enviados com sucesso.")));
    EXPECT_TRUE(message.contains(QStringLiteral("não foi possível remover os contactos"))) << message.toStdString();
    EXPECT_EQ(Fake.RequestsTo("POST", "/v3/contacts/import").size(), 1);
}

TEST_F(BrevoApiTest, NetworkFailuresOfTheImportRaise) {
    Fake.Stop();
    TBrevoAPI api(QString::fromUtf8(kKey), Fake.BaseUrl());
    QString message;
    EXPECT_THROW(api.SendContactList(0, QStringLiteral("Nova"), &Contacts(), message, 0), EBrevoError);
    try {
        // With an existing list both requests fail, so the exception also has to mention that the
        // old contacts could not be removed.
        api.SendContactList(7, QString(), &Contacts(), message, 0);
        FAIL() << "no exception";
    } catch (const EBrevoError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("não foi possível remover"))) << e.what();
    }
}

// The PDF variant turns double quotes into single ones in subject and HTML, O "plano" becoming O
// 'plano', and returns the service's answer as text. The plain variant keeps the quotes of the
// subject, escaped as JSON, and has no attachment member.
TEST_F(BrevoApiTest, TransactionalMail) {
    TBrevoAPI api(QString::fromUtf8(kKey), Fake.BaseUrl());
    EXPECT_EQ(api.sendMailWithPDF(QStringLiteral("clube@x.pt"), QStringLiteral("Clube"), QStringLiteral("ana@x.pt"),
                                  QStringLiteral("Ana"), QStringLiteral("O \"plano\""),
                                  QStringLiteral("<p class=\"a\">Olá</p>"), QStringLiteral("JVBERi0xLjQ=")),
              QStringLiteral(R"({"messageId":"<1@fake.smtp>"})"));
    ASSERT_EQ(Fake.Requests().size(), 1);
    EXPECT_EQ(Fake.Requests()[0].RequestLine, "POST /v3/smtp/email HTTP/1.1");
    EXPECT_EQ(Fake.Requests()[0].Body,
              R"({"sender":{"name":"Clube","email":"clube@x.pt"},"to":[{"email":"ana@x.pt","name":"Ana"}],)"
              R"("subject":"O 'plano'","htmlContent":"<p class='a'>Ol\u00E1</p>",)"
              R"("attachment":[{"content":"JVBERi0xLjQ=","name":"attachment-1.pdf"}]})");
    // Empties the log so that the count and index below refer to the second mail alone.
    Fake.ClearRequests();
    api.sendMail(QStringLiteral("a@x.pt"), QStringLiteral("A"), QStringLiteral("b@x.pt"), QStringLiteral("B"),
                 QStringLiteral("S \"q\""), QStringLiteral("h"));
    ASSERT_EQ(Fake.Requests().size(), 1);
    const QJsonObject body = BodyOf(Fake.Requests()[0]);
    EXPECT_EQ(body.value(QStringLiteral("subject")).toString(), QStringLiteral("S \"q\""));
    EXPECT_FALSE(body.contains(QStringLiteral("attachment")));
}

// For a plain http address outside the loopback the three calls report what they report for an
// unreachable service: false, the unavailable text and an EBrevoError.
TEST_F(BrevoApiTest, KeyNeverTravelsInClearToAnotherHost) {
    TBrevoAPI api(QString::fromUtf8(kKey), QStringLiteral("http://marketing.example.invalid"));
    EXPECT_FALSE(api.TestBrevoApiKey());
    EXPECT_EQ(api.BrevoAccount(), QStringLiteral("Serviço indisponível"));
    EXPECT_THROW(api.GetContactList(), EBrevoError);
}

// Uses TEST and not the fixture, because the parsing is a static function that needs no server.
TEST(BrevoAccountObject, ReadsPlanAndRelay) {
    const TAccountObject a = TBrevoAPI::CreateAccountObjectFromJSON(QStringLiteral(
        R"({"plan":[{"type":"free","credits":300,"creditsType":"sendLimit"}],)"
        R"("relay":{"enabled":true,"data":{"userName":"u@x.pt","relay":"smtp.x.pt","port":587}}})"));
    ASSERT_EQ(a.Plan.size(), 1u);
    EXPECT_EQ(a.Plan[0].Type, QStringLiteral("free"));
    EXPECT_EQ(a.Plan[0].Credits, 300);
    EXPECT_EQ(a.Plan[0].CreditsType, QStringLiteral("sendLimit"));
    EXPECT_TRUE(a.Relay.Enabled);
    EXPECT_EQ(a.Relay.Data.Relay, QStringLiteral("smtp.x.pt"));
    EXPECT_EQ(a.Relay.Data.Port, 587);
    // Members of the wrong shape are skipped.
    const TAccountObject b = TBrevoAPI::CreateAccountObjectFromJSON(QStringLiteral(R"({"plan":{},"relay":[]})"));
    // In this input the shapes are swapped, an object for plan and an array for relay. The call
    // still returns normally, with no plan entries and the relay not enabled.
    EXPECT_TRUE(b.Plan.empty());
    EXPECT_FALSE(b.Relay.Enabled);
}

}  // namespace
