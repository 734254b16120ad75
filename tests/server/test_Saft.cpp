// SAF-T files on the stand-in: the demo company's records, the date after
// which documents may be issued again, sending refused when no tax
// authority is configured, and the guard of the screen's permission.

#include "ServerTestEnv.h"

#include "DB.Client.Saft.h"
#include "DB.Schema.h"
#include "Server.Store.h"
#include "Sys.Response.Test.h"
#include "methods/Server.Methods.Saft.h"

namespace {

using namespace ServerTest;

// Each test starts with a fresh SignedIn() connection, held in FModule until the fixture goes. The
// tests never pass it on: they build TDBClientSaft without arguments, call ServerSaft inside the
// server, or sign in other users through TRawHttp.
class ServerSaftFiles : public TServerFixture {
protected:
    void SetUp() override {
        TServerFixture::SetUp();
        FModule = SignedIn();
    }
    // The lowest key stands for the demo company. On an empty table MIN gives NULL, which
    // toLongLong() turns into 0 instead of failing.
    static qint64 Company() { return ScalarOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Company\"")).toLongLong(); }
    std::unique_ptr<TRestConnection> FModule;
};

TEST_F(ServerSaftFiles, DemoCompanyHasTwoMonthlyFilesAndAnAuditFile) {
    TDBClientSaft client;
    const auto list = client.GetAllByDate(qint32(Company()), TDateTime::EncodeDateTime(2025, 1, 1), TDateTime::EncodeDateTime(2025, 12, 31), false);
    // ASSERT ends the test here; an EXPECT would go on and dereference the null list in the loop.
    ASSERT_NE(list, nullptr);
    int monthly = 0, audit = 0;
    // Whatever is not stGlobal counts as monthly, so totals of 2 and 1 also mean exactly three
    // entries. A further file type in the demo data would raise the monthly count.
    for (const TSaft* s : *list) {
        EXPECT_EQ(s->ExtractStateId(), int(TExtractState::esFinished));
        EXPECT_TRUE(s->SaftFileZip().isEmpty()) << "the list leaves the files on the server";
        (s->SaftTypeId() == int(TSaftType::stGlobal) ? audit : monthly) += 1;
    }
    EXPECT_EQ(monthly, 2);
    EXPECT_EQ(audit, 1);
    EXPECT_EQ(client.GetEndDateOfLastExport(qint32(Company())), TDateTime::EncodeDateTime(2025, 12, 31, 23, 59, 59));
    // A period that meets none.
    const auto none = client.GetAllByDate(qint32(Company()), TDateTime::EncodeDateTime(2024, 1, 1), TDateTime::EncodeDateTime(2024, 12, 31), false);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->IsEmpty());
    // The download carries the file.
    const TSaft* file = client.DownloadSAFTFile(qint32(list->At(0)->Id()));
    ASSERT_NE(file, nullptr);
    // These four bytes open a ZIP entry. An archive without entries starts with PK\x05\x06 and
    // would fail here.
    EXPECT_TRUE(file->SaftFileZip().startsWith("PK\x03\x04"));
}

// The block looks at the end of the last file, not at the periods covered: 1 March 2025 precedes
// every file and is still refused. The end itself is included, so 31-12-2025 23:59:59 is blocked
// and midnight one second later is free.
TEST_F(ServerSaftFiles, DocumentsUpToTheLastFileEndAreBlocked) {
    const struct {
        const char* Name;
        TDateTime Date;
        bool Blocked;
    } cases[] = {
        {"inside the last file", TDateTime::EncodeDateTime(2025, 12, 15, 10), true},
        {"its last evening", TDateTime::EncodeDateTime(2025, 12, 31, 23, 59, 59), true},
        {"before every file", TDateTime::EncodeDateTime(2025, 3, 1), true},
        {"the next day", TDateTime::EncodeDateTime(2026, 1, 1), false},
    };
    const qint64 company = Company();
    for (const auto& c : cases) {
        QString refusal;
        // The lambda fills a local by reference, so the check below relies on RunOnServer having
        // finished the call when it returns. An empty text means that the document may be issued.
        Server().RunOnServer([&](TVantorService& s) { refusal = ServerSaft::BillingBlock(s.Store(), company, c.Date); });
        EXPECT_EQ(!refusal.isEmpty(), c.Blocked) << c.Name;
        if (c.Blocked) {
            // The day in the text is the last file's end, not the date asked about, so all three
            // blocked cases expect the same sentence.
            EXPECT_EQ(refusal, QStringLiteral("Não é possível emitir documentos com data até 31-12-2025: o ficheiro SAF-T desse "
                "período já foi processado."))
                << c.Name;
        }
    }
    // Another company has no file.
    QString other;
    // cases[0] is 15 December 2025, which the demo company is refused, so only the different
    // company key can make this answer empty.
    Server().RunOnServer([&](TVantorService& s) { other = ServerSaft::BillingBlock(s.Store(), company + 1000, cases[0].Date); });
    EXPECT_TRUE(other.isEmpty());
}

TEST_F(ServerSaftFiles, SendingIsRefusedWithoutATaxAuthority) {
    const qint64 id = ScalarOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Saft\"")).toLongLong();
    const auto answer = TDBClientSaft().SendSAFTFile(qint32(id), QStringLiteral("509999990/1"), QStringLiteral("segredo"),
                                                     TSAFTPTOperation::opValidate);
    // The refusal arrives as an ordinary answer object with Success() false and a message, not as
    // a null result.
    ASSERT_NE(answer, nullptr);
    EXPECT_FALSE(answer->Success());
    EXPECT_EQ(answer->MessageX(), QStringLiteral("O envio à AT não está configurado neste servidor."));
    // A refused sending must not leave a run marked as in progress.
    EXPECT_FALSE(TDBClientSaft().IsSaftRunning());
}

TEST_F(ServerSaftFiles, NeedsTheScreensPermission) {
    TRawHttp staff(Server().Port());
    ASSERT_TRUE(staff.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor));
    // This 200 is the baseline: the same session and request are repeated after the role is
    // denied, so the later 403 comes from that change alone and shows that it applies without a
    // new sign-in.
    EXPECT_EQ(staff.Call("GET", "TSMSaft/IsSAFTInProgress/").Status, 200);
    // Read before the update so that the user's own value can be put back.
    const QString denied = ScalarOnServer(QStringLiteral("SELECT \"DeniedRolesUI\" FROM \"UserX\" WHERE \"UserEmail\" = 'gestor@demo.vantor'")).toString();
    Server().RunOnServer([](TVantorService& s) {
        s.Store().Run(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#512;' WHERE \"UserEmail\" = 'gestor@demo.vantor'")).finish();
    });
    // The status is only stored here and is compared once the user's roles are restored.
    const int refused = staff.Call("GET", "TSMSaft/IsSAFTInProgress/").Status;
    // toString() turns a NULL column into an empty string, so an empty value is written back as
    // NULL.
    Server().RunOnServer([denied](TVantorService& s) {
        s.Store().Run(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = ? WHERE \"UserEmail\" = 'gestor@demo.vantor'"),
                      {denied.isEmpty() ? QVariant() : QVariant(denied)}).finish();
    });
    EXPECT_EQ(refused, 403);
}

// The digital archive has a permission of its own: the salesman, who has
// the SAF-T files' (512) but not the archive's (1040), lists the files and
// neither lists nor asks for archives.
TEST_F(ServerSaftFiles, TheDigitalArchiveNeedsItsOwnPermission) {
    TRawHttp salesman(Server().Port());
    ASSERT_TRUE(salesman.SignIn(QStringLiteral("comercial@demo.vantor"), TModuleId::R7XVantor));
    const QByteArray company = PathKey(Company());
    const qint64 saft = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Saft\" WHERE \"ArchiveStateId\" = 0"));
    ASSERT_GT(saft, 0);
    // The first call must succeed: it proves that the session works and holds the files'
    // permission, so the two 403s are down to the archive's.
    const struct {
        const char* Call;
        int Status;
    } calls[] = {
        {"TSMSaft/IsSAFTInProgress/", 200},
        {"TSMSaft/GetAllArchivesByState/%1/-9999999/False/", 403},
        {"TSMSaft/ExtratArchive/%2/", 403},
    };
    for (const auto& c : calls) {
        const QByteArray path = QString::fromLatin1(c.Call).arg(QString::fromLatin1(company)).arg(saft).toLatin1();
        const THttpAnswer a = salesman.Call("GET", path);
        EXPECT_EQ(a.Status, c.Status) << path.constData() << " " << a.Body.constData();
    }
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"ArchiveStateId\" FROM \"Saft\" WHERE \"Id\" = ?"), {saft}).toInt(), 0)
        << "a refused request asked for the archive";
}

}  // namespace
