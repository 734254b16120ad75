// The contract templates and the club's cloud account on the stand-in: the
// seeded templates of both clubs, the rules of a template's save, and the
// refresh token read out to staff sessions only.

#include "ServerTestEnv.h"

#include "DB.Client.Attach.h"
#include "DB.Client.Club.h"
#include "DB.Schema.h"
#include "Sys.Response.Test.h"

namespace {

using namespace ServerTest;

// Checks contract templates and the club's cloud token from both ends: calls go in through the
// client proxies or raw HTTP, and stored rows are read back by SQL. Clubs are found by key order,
// not by fixed ids, so the tests depend on the seed holding at least two clubs. This constant must
// equal the token seeded for the first club: one test compares it with the database, another looks
// for it in HTTP answers.
constexpr const char* kDemoCloudToken = "demo-cloud-refresh-0000";

class ServerContractTemplates : public TServerFixture {
protected:
    // SQL NULL, such as MIN over no rows, turns into 0 here, so callers treat only values above 0
    // as found.
    static qint64 Id(const QString& aSql, const QVariantList& aValues = {}) { return ScalarOnServer(aSql, aValues).toLongLong(); }
    static qint64 FirstClub() { return Id(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\"")); }
    // Takes the lowest key above the first, so keys may have gaps: with clubs 3 and 7 it gives 7.
    static qint64 SecondClub() { return Id(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\" WHERE \"Id\" > ?"), {FirstClub()}); }
    // Just a header and an end marker, without pages; the saves below expect this to pass as a
    // PDF.
    static QByteArray Pdf() { return QByteArrayLiteral("%PDF-1.4\n%%EOF\n"); }
};

TEST_F(ServerContractTemplates, BothClubsHaveActiveInactiveAndOnlineTemplates) {
    for (const qint64 club : {FirstClub(), SecondClub()}) {
        ASSERT_GT(club, 0);
        EXPECT_GT(Id(QStringLiteral("SELECT COUNT(*) FROM \"Attach\" WHERE \"ClubId\" = ? AND \"Enabled\" = 1"), {club}), 0);
        EXPECT_GT(Id(QStringLiteral("SELECT COUNT(*) FROM \"Attach\" WHERE \"ClubId\" = ? AND \"Enabled\" = 0"), {club}), 0);
        EXPECT_GT(Id(QStringLiteral("SELECT COUNT(*) FROM \"Attach\" WHERE \"ClubId\" = ? AND \"Online\" = 1"), {club}), 0);
    }
    // The token sits on the settings row, which the club reaches through ClubSetId, hence the
    // join.
    const QString token = QStringLiteral("SELECT s.\"DropBoxRefreshToken\" FROM \"ClubSet\" s JOIN \"Club\" c ON c.\"ClubSetId\" = s.\"Id\" WHERE c.\"Id\" = ?");
    EXPECT_EQ(ScalarOnServer(token, {FirstClub()}).toString(), QLatin1String(kDemoCloudToken));
    EXPECT_TRUE(ScalarOnServer(token, {SecondClub()}).toString().isEmpty());
}

TEST_F(ServerContractTemplates, SaveKeepsToTheClubRefusesSystemRowsAndChecksTheFile) {
    auto module = SignedIn();
    TDBClientClub clubs;
    TClub* club = clubs.Get(qint32(FirstClub()), false);
    TClub* other = clubs.Get(qint32(SecondClub()), false);
    ASSERT_TRUE(club && other);
    TDBClientAttach attach;
    // An id of 0 adds a template, and any other id addresses an existing one. The club object is
    // shared between calls, so it is detached before the local record goes out of scope.
    const auto save = [&](qint64 aId, const QString& aTitle, const QString& aFile, const QByteArray& aBytes, TClub* aClub) {
        TAttach a;
        a.SetId(aId);
        a.SetDescription(aTitle);
        a.SetFileName(aFile);
        a.SetFileAttach(aBytes);
        a.SetEnabled(1);
        a.SetOnline(0);
        a.SetClubId(aClub);
        auto answer = attach.SaveUpdate(&a);
        a.SetClubId(nullptr);
        return answer;
    };
    auto added = save(0, QStringLiteral("Novo contrato"), QStringLiteral("novo.pdf"), Pdf(), club);
    // The message is read only if there is an answer, because a null answer fails this assertion
    // too.
    ASSERT_TRUE(added && added->Success()) << (added ? added->MessageX().toStdString() : "");
    const qint64 id = added->Id();
    struct TRefusal {
        qint64 Id;
        QString Title;
        QString File;
        QByteArray Bytes;
        TClub* Club;
        QString Message;
    };
    // Each row breaks one rule and keeps the rest valid, so the message shows which rule answered.
    // The file name has 47 + 4 = 51 characters against a limit of 50; the title has 31 against 30.
    // A title of blanks counts as empty, and another club's template is reported as not found.
    const TRefusal refusals[] = {
        {-1, QStringLiteral("Ficha"), QStringLiteral("f.pdf"), Pdf(), club, QStringLiteral("Este é um contrato de sistema.\r\nNão pode ser modificado.")},
        {-2, QStringLiteral("SEPA"), QStringLiteral("f.pdf"), Pdf(), club, QStringLiteral("Este é um contrato de sistema.\r\nNão pode ser modificado.")},
        {0, QStringLiteral("Texto"), QStringLiteral("t.pdf"), QByteArrayLiteral("not a pdf"), club, QStringLiteral("O ficheiro do contrato tem de ser um PDF.")},
        {0, QStringLiteral("   "), QStringLiteral("t.pdf"), Pdf(), club, QStringLiteral("Preencha o \"Título do contrato\"")},
        {0, QString(31, u'a'), QStringLiteral("t.pdf"), Pdf(), club, QStringLiteral("O título do contrato não pode ultrapassar 30 carateres.")},
        {0, QStringLiteral("Nome"), QString(47, u'n') + QStringLiteral(".pdf"), Pdf(), club, QStringLiteral("Nome do ficheiro não pode ultrapassar 50 carateres.")},
        {id, QStringLiteral("Outro clube"), QStringLiteral("novo.pdf"), Pdf(), other, QStringLiteral("Contrato não encontrado.")},
        {0, QStringLiteral("Sem clube"), QStringLiteral("novo.pdf"), Pdf(), nullptr, QStringLiteral("O contrato tem de pertencer a um clube.")},
    };
    for (const TRefusal& r : refusals) {
        auto answer = save(r.Id, r.Title, r.File, r.Bytes, r.Club);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->Success()) << r.Message.toStdString();
        EXPECT_EQ(answer->MessageX(), r.Message);
    }
    // 50 characters is the limit, not over it.
    auto fifty = save(0, QStringLiteral("Nome"), QString(46, u'n') + QStringLiteral(".pdf"), Pdf(), club);
    // 46 letters plus the 4 of ".pdf" make exactly 50.
    EXPECT_TRUE(fifty && fifty->Success());
    // The refused save for the other club carried this id, so the row must still belong to the
    // first.
    EXPECT_EQ(Id(QStringLiteral("SELECT \"ClubId\" FROM \"Attach\" WHERE \"Id\" = ?"), {id}), FirstClub());
}

TEST_F(ServerContractTemplates, RefreshTokenReachesStaffOnly) {
    const qint64 club = FirstClub();
    TRawHttp member(Server().Port());
    ASSERT_TRUE(member.SignIn(QStringLiteral("socio@demo.vantor"), TModuleId::TovuMember));
    const THttpAnswer answer = member.Call("GET", "TSMClub/Get/" + QByteArray::number(club) + "/true/");
    EXPECT_NE(answer.Status, 0);
    // The raw body is searched, so the token would be noticed in whatever field it appeared.
    EXPECT_FALSE(answer.Body.contains(kDemoCloudToken));
    TRawHttp manager(Server().Port());
    ASSERT_TRUE(manager.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    // The same request as the member's, with only the sign-in changed. Finding the token here
    // shows that its absence above comes from who asked, not from the call.
    const THttpAnswer staff = manager.Call("GET", "TSMClub/Get/" + QByteArray::number(club) + "/true/");
    EXPECT_TRUE(staff.Body.contains(kDemoCloudToken)) << staff.Body.left(300).constData();
}

}  // namespace
