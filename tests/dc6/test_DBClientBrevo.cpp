// The e-mail-marketing data client: the club's key read from the application
// server (a loopback fake), the marketing service a second loopback fake
// named by the deployment setting.

#include "BrevoAPI.h"
#include "DC6TestEnv.h"
#include "DB.Client.Brevo.h"
#include "FakeBrevoServer.h"
#include "Sys.Deployment.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace DC6Test;

namespace {

// Accepted by the marketing fake and stored in the scripted club, so by default the key read from
// the club gets through; a test changes the club's key to provoke a refusal.
const QByteArray kBrevoKey = "xkeysib-club-1";
const QString kNotConfigured = QStringLiteral(
    "Ainda não configurou a sua integração de Email Marketing com a Brevo.\r\n\r\n"
    "Aceda à QEN Academy, Módulo 14, para visualizar como o pode fazer.");

// Two servers are in play: the inherited Fake answers for the application server and Brevo for the
// marketing service. An operation reads the club from the first, takes the key from its settings
// and calls the second at the address in the deployment file.
class DBClientBrevoTest : public TDataClientFixture {
protected:
    void SetUp() override {
        // Comes first because ScriptClub, at the end of this method, scripts the inherited Fake.
        TDataClientFixture::SetUp();
        ASSERT_TRUE(Brevo.Start());
        // The deployment file of the test run plus the service address.
        FOldDeployment = TSysDeployment::GetInstance().FileName();
        QByteArray content;
        QFile old(FOldDeployment);
        // A file that cannot be opened leaves the content empty. The next step then supplies the
        // section header, so the result is still a usable file: the header followed by the
        // BrevoApiUrl line.
        if (old.open(QIODevice::ReadOnly)) content = old.readAll();
        if (!content.contains("[Deployment]")) content.prepend("[Deployment]\n");
        content += "\nBrevoApiUrl=" + Brevo.BaseUrl().toUtf8() + "\n";
        const QString file = FDir.path() + QStringLiteral("/deployment.ini");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        // QFile buffers its writes; closing puts the text on disk before the deployment object is
        // told to use the file.
        f.close();
        TSysDeployment::GetInstance().SetFileName(file);
        // Stops the test here if the setting did not take effect, as the clients would otherwise
        // call some other address than the fake.
        ASSERT_EQ(TBrevoAPI::DefaultBaseUrl(), Brevo.BaseUrl());
        ScriptClub(kBrevoKey);
    }
    void TearDown() override {
        // The deployment instance outlives this fixture, while FDir deletes its directory on
        // destruction. Without this step later tests would be left with the name of a file that is
        // gone.
        TSysDeployment::GetInstance().SetFileName(FOldDeployment);
        TDataClientFixture::TearDown();
    }

    // The club as the server answers it: no settings record (nullopt), or
    // settings whose key is null (empty QByteArray) or the text given.
    void ScriptClub(std::optional<QByteArray> aKey) {
        // Local to the call: the club and its settings are needed just until JsonOf has turned
        // them into text on the last line.
        TObjectArena arena;
        auto* club = arena.Make<TClub>();
        club->SetId(1);
        club->SetName(QStringLiteral("Clube 1"));
        if (aKey) {
            auto* settings = arena.Make<TClubSet>();
            settings->SetId(9);
            // A null QByteArray leaves the key unset, whereas QByteArray("") is empty but not null
            // and so sets an empty text. That difference gives the tests two separate shapes of a
            // missing key.
            if (!aKey->isNull()) settings->SetBrevoAPIKey(QString::fromUtf8(*aKey));
            club->SetClubSetId(settings);
        }
        // Scripting again replaces the answer, so a test may change the club's key between two
        // operations.
        Fake.Script(QStringLiteral("Get"), JsonOf(club));
    }

    TDBList<TEntityForMailing>& Contacts() {
        if (FContacts.Count() == 0)
            for (const auto& [name, contact] : {std::pair{"Ana Sousa", "ana@x.pt"}, std::pair{"Rui Sá", "rui@x.pt"}}) {
                auto* row = FArena.Make<TEntityForMailing>();
                row->SetIsSelected(true);
                row->SetMemberName(QString::fromUtf8(name));
                row->SetContact(QString::fromUtf8(contact));
                FContacts.Add(row);
            }
        return FContacts;
    }

    FakeBrevoServer Brevo{kBrevoKey};

private:
    QTemporaryDir FDir;
    QString FOldDeployment;
    TObjectArena FArena;
    TDBList<TEntityForMailing> FContacts;
};

TEST_F(DBClientBrevoTest, ClubWithoutAKeyIsNotConfigured) {
    // No settings record, settings with the key unset, and settings with an empty key: the client
    // must treat the three alike.
    const std::optional<QByteArray> shapes[] = {std::nullopt, QByteArray(), QByteArray("")};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape ? (shape->isNull() ? "null key" : "empty key") : "no settings");
        ScriptClub(shape);
        TDBClientBrevo client;
        QString message;
        const std::function<void()> operations[] = {
            [&] { client.GetAllContactList(1); },
            [&] { client.LoadBrevoIfoAccount(1); },
            [&] { client.SendEmailListToBrevo(1, 7, QString(), Contacts(), message); },
        };
        for (const auto& op : operations) {
            try {
                op();
                // ADD_FAILURE does not leave the test, so the other operations and shapes are
                // still checked after one of them fails to raise.
                ADD_FAILURE() << "no exception";
            } catch (const ESysError& e) {
                EXPECT_EQ(e.Message(), kNotConfigured);
            }
        }
    }
    EXPECT_TRUE(Brevo.Requests().isEmpty()) << "nothing reaches the marketing service";
}

TEST_F(DBClientBrevoTest, ListsAreDescribedWithTheirSubscribersAndBelongToTheCaller) {
    // Declared outside the block so that the client is destroyed before the list is read; the
    // items must not depend on the client that produced them.
    TDBOwnedList<TBrevoListItem> lists;
    {
        TDBClientBrevo client;
        lists = client.GetAllContactList(1);
    }
    ASSERT_TRUE(lists);
    ASSERT_EQ(lists->Count(), 2);
    EXPECT_EQ(lists->At(0)->Id(), 7);
    EXPECT_EQ(lists->At(0)->Description(), QStringLiteral("Clientes (120 contactos)"));
    EXPECT_EQ(lists->At(1)->Description(), QStringLiteral("Antigos (4 contactos)"));

    // The club was read once, detailed, with its own connection time-out.
    const QList<TCall> calls = ServerCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].ServerClass, QStringLiteral("TSMClub"));
    EXPECT_EQ(calls[0].Method, QStringLiteral("Get"));
    EXPECT_EQ(calls[0].Sent, (QStringList{"1", "True"}));
    // One entry in the list goes with the single server call checked above.
    EXPECT_EQ(Timeouts(), std::vector<int>{240000});
    ASSERT_EQ(Brevo.Requests().size(), 1);
    EXPECT_EQ(Brevo.Requests()[0].Header("api-key"), kBrevoKey);
}

// Errors split into two groups. A 500 and a refused key end as an empty list, while an unreadable
// answer and a stopped service raise "Serviço indisponível", so an empty result does not prove
// that the account has no lists.
TEST_F(DBClientBrevoTest, ListOutcomes) {
    struct TCase {
        const char* Name;
        int Status;  // 0: the lists given; -1: service down
        QByteArray Body;
        qsizetype Items;  // -1: "Serviço indisponível"
    };
    // The first case announces 120 lists and sends 2; the client returns the 2 it received. The
    // stopped service has to stay last, as the loop does not start the server again.
    const TCase cases[] = {
        {"more lists on the account than on the page", 0,
         R"({"lists":[{"id":1,"name":"A","uniqueSubscribers":1},{"id":2,"name":"B"}],"count":120})", 2},
        {"no lists", 0, R"({"lists":[],"count":0})", 0},
        {"service error: no list object", 500, R"({"code":"internal"})", 0},
        {"refused key: empty object", 401, R"({"code":"unauthorized"})", 0},
        {"unreadable answer", 200, "no json", -1},
        {"service down", -1, {}, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one server, so an answer scripted for the previous case would otherwise
        // still be in force.
        Brevo.ClearAnswers();
        if (c.Status == 0) Brevo.SetListsJson(c.Body);
        if (c.Status > 0) Brevo.SetAnswer("GET", "/v3/contacts/lists", c.Status, c.Body);
        if (c.Status < 0) Brevo.Stop();
        TDBClientBrevo client;
        if (c.Items < 0) {
            try {
                client.GetAllContactList(1);
                ADD_FAILURE() << "no exception";
            } catch (const ESysError& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Serviço indisponível"));
            }
        } else {
            const TDBOwnedList<TBrevoListItem> lists = client.GetAllContactList(1);
            // Holds for the 500 case too, where GetContactList gives a null pointer: the data
            // client hands its caller a list object all the same.
            ASSERT_TRUE(lists);
            EXPECT_EQ(lists->Count(), c.Items);
        }
    }
}

// The same client object is used twice and the second result follows the new key, so the club's
// key is read per operation and not kept in the client.
TEST_F(DBClientBrevoTest, AccountText) {
    TDBClientBrevo client;
    EXPECT_EQ(client.LoadBrevoIfoAccount(1), QStringLiteral("Ver detalhe"));
    ScriptClub("chave-errada");
    EXPECT_EQ(client.LoadBrevoIfoAccount(1), QStringLiteral("Dados da conta inválidos."));
}

TEST_F(DBClientBrevoTest, EmailAndWhatsAppExportsDifferOnlyInTheContactLayout) {
    TDBClientBrevo client;
    QString message = QStringLiteral("antes");
    ASSERT_TRUE(client.SendEmailListToBrevo(1, 0, QStringLiteral("Maio"), Contacts(), message));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Dados enviados com sucesso.")));
    // Reset so that the second check cannot pass on the text left by the first export.
    message = QStringLiteral("antes");
    ASSERT_TRUE(client.SendWhatsAppListToBrevo(1, 0, QStringLiteral("Maio"), Contacts(), message));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Dados enviados com sucesso.")));

    const auto imports = Brevo.RequestsTo("POST", "/v3/contacts/import");
    ASSERT_EQ(imports.size(), 2);
    QJsonObject email = QJsonDocument::fromJson(imports[0].Body).object();
    QJsonObject mobile = QJsonDocument::fromJson(imports[1].Body).object();
    EXPECT_EQ(email.value(QStringLiteral("jsonBody")).toArray().at(0).toObject().value(QStringLiteral("EMAIL")).toString(),
              QStringLiteral("ana@x.pt"));
    const QJsonObject attributes =
        mobile.value(QStringLiteral("jsonBody")).toArray().at(0).toObject().value(QStringLiteral("attributes")).toObject();
    // The layout decides the field, not the content: the same address that is under EMAIL in the
    // first export is under SMS here.
    EXPECT_EQ(attributes.value(QStringLiteral("SMS")).toString(), QStringLiteral("ana@x.pt"));
    EXPECT_FALSE(mobile.value(QStringLiteral("jsonBody")).toArray().at(0).toObject().contains(QStringLiteral("EMAIL")));
    // With the contacts taken out, what remains is the target list and the flags, and those must
    // be equal. QJsonObject compares by member, so their order plays no part.
    email.remove(QStringLiteral("jsonBody"));
    mobile.remove(QStringLiteral("jsonBody"));
    EXPECT_EQ(email, mobile);
}

TEST_F(DBClientBrevoTest, RefusedImportPassesThroughWithTheServiceAnswer) {
    Brevo.SetAnswer("POST", "/v3/contacts/import", 400, R"({"message":"lista inválida"})");
    TDBClientBrevo client;
    QString message = QStringLiteral("antes");
    try {
        client.SendEmailListToBrevo(1, 0, QStringLiteral("Nova"), Contacts(), message);
        FAIL() << "no exception";
    } catch (const ESysError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral(R"({"message":"lista inválida"})"));
    }
    // Differs from TBrevoAPI::SendContactList, which leaves the caller's message alone on failure:
    // this client empties it beforehand, so "antes" is gone.
    EXPECT_TRUE(message.isEmpty()) << "cleared before the export";
}

// Blank and null keys are judged invalid before any request is made. The other two keys are sent,
// which gives the 2 requests counted below, and no club is read because the key comes from the
// caller.
TEST_F(DBClientBrevoTest, KeyTestNeedsNoClub) {
    const QString valid = QStringLiteral("Parabéns! A sua APIKey é válida!");
    const QString invalid = QStringLiteral("Desculpe... A sua APIKey não é válida...");
    EXPECT_EQ(TDBClientBrevo::TestBrevoApiKey(QStringLiteral("   ")), invalid);
    EXPECT_EQ(TDBClientBrevo::TestBrevoApiKey(QString()), invalid);
    EXPECT_TRUE(Brevo.Requests().isEmpty()) << "a blank key is not sent";
    EXPECT_EQ(TDBClientBrevo::TestBrevoApiKey(QString::fromUtf8(kBrevoKey)), valid);
    EXPECT_EQ(TDBClientBrevo::TestBrevoApiKey(QStringLiteral("outra")), invalid);
    EXPECT_EQ(Brevo.Requests().size(), 2);
    EXPECT_TRUE(ServerCalls().isEmpty()) << "no server call";
}

}  // namespace
