// The copy the server keeps of every mail it sends names the person and the
// club the sender wrote it for, never a person guessed from the address
// (people share addresses); a kept mail of no one in particular is read only
// by a login denied no club that holds the message centre.

#include "PermissionsTestSupport.h"
#include "ServerTestEnv.h"

#include "DB.Client.Contrac.h"
#include "DB.Client.Email.h"
#include "DB.Client.MBPay.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <functional>

namespace {

using namespace ServerTest;

class ServerKeptMails : public TSignedInFixture {
protected:
    // The person and club of the newest kept mail (0 for none).
    static std::pair<qint64, qint64> NewestKept() {
        const qint64 id = Key(QStringLiteral("SELECT MAX(\"Id\") FROM \"Email\""));
        return {Key(QStringLiteral("SELECT COALESCE(\"EntityId\", 0) FROM \"Mailing\" WHERE \"Id\" = ?"), {id}),
                Key(QStringLiteral("SELECT COALESCE(\"ClubId\", 0) FROM \"Mailing\" WHERE \"Id\" = ?"), {id})};
    }
    static qint64 ClubOf(qint64 aPerson) { return Key(QStringLiteral("SELECT COALESCE(\"ClubId\", 0) FROM \"Entity\" WHERE \"Id\" = ?"), {aPerson}); }
};

// Each sender, for a member of club 2 whose address a prospect shares: the
// kept mail is the member's and its club's (a document's club where it has
// one); the support's mail is nobody's and no club's.
TEST_F(ServerKeptMails, EachSenderNamesItsPersonAndClub) {
    const qint64 first = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\""));
    const qint64 second = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\" WHERE \"Id\" > ?"), {first});
    // A member of club 2 with an e-mail and an open quota.
    const qint64 member = Key(QStringLiteral("SELECT MIN(m.\"Id\") FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                             "JOIN \"PerPay\" p ON COALESCE(p.\"MemberId\", p.\"EntityId\") = m.\"Id\" AND p.\"PPStateId\" = 0 "
                                             "WHERE e.\"ClubId\" = ? AND COALESCE(e.\"Email\", '') LIKE '%@%'"),
                              {second});
    const qint64 prospect = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Prospec\""));
    ASSERT_TRUE(member > 0 && prospect > 0);
    const QString shared = ScalarOnServer(QStringLiteral("SELECT \"Email\" FROM \"Entity\" WHERE \"Id\" = ?"), {member}).toString();
    const QString prospectEmail = ScalarOnServer(QStringLiteral("SELECT \"Email\" FROM \"Entity\" WHERE \"Id\" = ?"), {prospect}).toString();
    ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"Email\" = ? WHERE \"Id\" = ?"), {shared, prospect});
    struct TRestore {
        QString Email;
        qint64 Id;
        ~TRestore() { ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"Email\" = ? WHERE \"Id\" = ?"), {Email, Id}); }
    } restore{prospectEmail, prospect};
    const qint64 user = Key(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = 'gestor@demo.vantor'"));
    const qint64 attach = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Attach\""));
    const qint64 quota = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"PerPay\" WHERE COALESCE(\"MemberId\", \"EntityId\") = ? AND \"PPStateId\" = 0"),
                             {member});
    // A document of a customer with an e-mail, the customer moved to another club meanwhile.
    const qint64 document = Key(QStringLiteral("SELECT MIN(d.\"Id\") FROM \"Documen\" d JOIN \"Entity\" e ON e.\"Id\" = d.\"EntityId\" "
                                               "JOIN \"Member\" m ON m.\"Id\" = e.\"Id\" WHERE COALESCE(e.\"Email\", '') LIKE '%@%'"));
    const qint64 buyer = Key(QStringLiteral("SELECT \"EntityId\" FROM \"Documen\" WHERE \"Id\" = ?"), {document});
    const qint64 documentClub = Key(QStringLiteral("SELECT \"ClubId\" FROM \"Documen\" WHERE \"Id\" = ?"), {document});
    const QVariant buyerClub = ScalarOnServer(QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?"), {buyer});
    ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"ClubId\" = ? WHERE \"Id\" = ?"), {documentClub == first ? second : first, buyer});
    struct TRestoreClub {
        QVariant Club;
        qint64 Id;
        ~TRestoreClub() { ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"ClubId\" = ? WHERE \"Id\" = ?"), {Club, Id}); }
    } restoreClub{buyerClub, buyer};

    TObjectArena arena;
    auto* pdf = arena.Make<TReportResponse>();
    pdf->SetReportFile(QByteArrayLiteral("%PDF-1.4 teste"));
    struct TCase {
        const char* Sender;
        std::function<std::unique_ptr<TSysResponseTest>()> Send;
        qint64 Person, Club;
    };
    const std::vector<TCase> cases = {
        {"the digital contract",
         [&]() -> std::unique_ptr<TSysResponseTest> {
             auto saved = TDBClientContrac().SaveContrac(qint32(member), qint32(second), 0, int(TSystemDocType::sdtAdhesionContract), qint32(user));
             if (!saved || !saved->Success()) return saved;
             return TDBClientContrac().SendDigitalContract2(qint32(saved->Id()));
         },
         member, ClubOf(member)},
        {"Documento para aceitação", [&] { return TDBClientEmail().SendContractLinkEmail(qint32(member), qint32(user), qint32(attach)); }, member,
         ClubOf(member)},
        {"a member's document", [&] { return TDBClientEmail().ScheduleGenericEmail(qint32(member), qint32(user), -40, pdf, QStringLiteral("plano.pdf")); },
         member, ClubOf(member)},
        {"the payment link",
         [&] {
             TDBList<TId> ids;
             auto* id = arena.Make<TId>();
             id->SetId(qint32(quota));
             ids.Add(id);
             return TDBClientMBPay().SendPayLinkForPerPay(ids, qint32(second), TCommunicationChannels::ccEmail, QString());
         },
         member, ClubOf(member)},
        {"an invoice of another club", [&] { return TDBClientEmail().ScheduleInvoiceEmailForMember(qint32(buyer), qint32(document)); }, buyer,
         documentClub},
        {"a mail to support", [&] { return TDBClientEmail().ScheduleSuportEmail(QStringLiteral("Avaliação"), QStringLiteral("Texto")); }, 0, 0},
    };
    ASSERT_TRUE(attach > 0 && quota > 0 && document > 0 && buyer > 0) << attach << " " << quota << " " << document << " " << buyer;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Sender);
        const qint64 before = Key(QStringLiteral("SELECT COUNT(*) FROM \"Email\""));
        const auto sent = c.Send();
        ASSERT_TRUE(sent && sent->Success()) << (sent ? sent->MessageX().toStdString() : std::string());
        EXPECT_EQ(Key(QStringLiteral("SELECT COUNT(*) FROM \"Email\"")), before + 1);
        EXPECT_EQ(NewestKept(), std::make_pair(c.Person, c.Club));
    }
    EXPECT_GT(ClubOf(member), 0);
    EXPECT_NE(documentClub, ClubOf(buyer)) << "the document's club, not the customer's";
}

// A login's own mail (a recovery PIN) is the login's person's; a mail to
// no one in particular is read only by a login denied no club: the
// receptionist (club 2 denied) reads neither it nor club 2's member's mail,
// by any read (the generic ones, the history).
TEST_F(ServerKeptMails, AMailOfNoOneIsReadByWhoIsDeniedNoClub) {
    const qint64 person = Key(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = 'rececao@demo.vantor'"));
    ASSERT_GT(person, 0);
    TRawHttp anyone(Server().Port());
    const THttpAnswer pin = anyone.Call("GET", "TSMUserX/SendValidationPIN/rececao%40demo.vantor/");
    ASSERT_EQ(pin.Status, 200) << pin.Body.left(300).constData();
    EXPECT_EQ(NewestKept(), std::make_pair(person, ClubOf(person)));

    const auto support = TDBClientEmail().ScheduleSuportEmail(QStringLiteral("Sem ninguém 7731"), QStringLiteral("Texto do pedido 7731"));
    ASSERT_TRUE(support && support->Success());
    const qint64 kept = Key(QStringLiteral("SELECT MAX(\"Id\") FROM \"Email\""));
    ASSERT_EQ(NewestKept(), std::make_pair(qint64(0), qint64(0)));
    const qint64 second = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\" WHERE \"Id\" > (SELECT MIN(\"Id\") FROM \"Club\")"));
    const qint64 theirs = Key(QStringLiteral("SELECT MAX(m.\"Id\") FROM \"Mailing\" m JOIN \"Email\" e ON e.\"Id\" = m.\"Id\" WHERE m.\"ClubId\" = ?"), {second});
    const QByteArray day = TDateTime::Now().ToQDateTime().date().toString(Qt::ISODate).toLatin1();
    const QByteArray reads[] = {"TSMEmail/GetAll/", "TSMEmail/Get/" + PathKey(kept) + "/true/",
                                "TSMEmail/GetAllEmail/" + day + "/" + day + "/-9999999/-9999999/-9999999/true/"};
    // The cleaner is denied no club but holds no screen: neither the
    // company's mail (the message centre's) nor a member's (she reads no
    // member) is hers to read.
    const struct {
        const char* Login;
        bool CompanyMail, ClubTwoMail;
    } logins[] = {{"gestor@demo.vantor", true, true},
                  {"rececao@demo.vantor", false, false},
                  {"limpeza@demo.vantor", false, false}};
    ASSERT_GT(theirs, 0);
    for (const auto& l : logins) {
        SCOPED_TRACE(l.Login);
        const auto session = PermissionsTest::Session(l.Login);
        for (const QByteArray& path : reads) {
            const THttpAnswer a = session->Call("GET", path);
            // (The cleaner holds no screen of the history.)
            if (a.Status == 200) {
                EXPECT_EQ(a.Body.contains("7731"), l.CompanyMail) << path.constData() << " " << a.Body.left(200).constData();
            } else {
                EXPECT_EQ(a.Status, 403) << path.constData();
            }
            if (l.ClubTwoMail) {
                EXPECT_EQ(a.Status, 200) << path.constData();
            }
        }
        EXPECT_EQ(session->Call("GET", "TSMEmail/Get/" + PathKey(theirs) + "/true/").Body.contains("\"FSubject\""), l.ClubTwoMail)
            << "club 2's member's mail";
    }
}

}  // namespace
