// The company's jobs and the clubs of the login that starts them: the
// SAF-T and the digital archive hold every club's documents, so a login
// denied one of the company's clubs neither makes nor reads them (and the
// manager, denied none, gets them whole); a direct-debit run of every club
// takes the quotas of the caller's clubs only, its file and message too,
// and a run that holds a denied club's quotas is no caller's to move on.

#include "CompanyJobsTestSupport.h"
#include "PermissionsTestSupport.h"

#include "Server.AreaKit.h"
#include "Server.BackgroundJob.h"
#include "Server.Store.h"

#include <QRegularExpression>
#include <QSet>

// A namespace of its own: the suite's files build as one unit.
namespace CompanyJobsScope {

using namespace ServerTest;
using namespace PermissionsTest;
using namespace CompanyJobsTest;
using ServerKit::Ref;

constexpr const char* kReception = "rececao@demo.vantor";  // a manager whose login denies club 2
constexpr const char* kManager = "gestor@demo.vantor";
const QString kSaftRefused = QStringLiteral("Acesso negado: o SAF-T da empresa inclui clubes a que o seu perfil não tem acesso.");
const QString kRunRefused = QStringLiteral("Acesso negado: o processamento inclui quotas de clubes a que o seu perfil não tem acesso.");

struct TClubs {
    qint64 Own = 0, Denied = 0, Company = 0;
};
TClubs DemoClubs() {
    TClubs c;
    c.Own = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\""));
    c.Denied = KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\" WHERE \"Id\" > ?"), {c.Own});
    c.Company = KeyOnServer(QStringLiteral("SELECT \"CompanyId\" FROM \"Club\" WHERE \"Id\" = ?"), {c.Own});
    return c;
}

// The company's sales documents of a record's period (its whole last day)
// issued in a club, by their references.
QStringList ClubDocumentsOfSaft(qint64 aSaft, qint64 aClub) {
    const qint64 start = KeyOnServer(QStringLiteral("SELECT \"StartDate\" FROM \"Saft\" WHERE \"Id\" = ?"), {aSaft});
    const qint64 end = TDateTime::FromMs(KeyOnServer(QStringLiteral("SELECT \"EndDate\" FROM \"Saft\" WHERE \"Id\" = ?"), {aSaft}))
                           .DatePart()
                           .AddMs(TDateTime::MsPerDay - 1)
                           .Ms();
    const QString numbers =
        ScalarOnServer(QStringLiteral("SELECT GROUP_CONCAT(d.\"DocumentNo\", '|') FROM \"Documen\" d JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\" "
                                      "JOIN \"DocSett\" s ON s.\"Id\" = d.\"DocSettId\" WHERE d.\"CompanyId\" = "
                                      "(SELECT \"CompanyId\" FROM \"Saft\" WHERE \"Id\" = ?) AND d.\"ClubId\" = ? AND d.\"DocumentNr\" > 0 "
                                      "AND d.\"DocumentDate\" >= ? AND d.\"DocumentDate\" <= ? AND s.\"TypeCode\" IN ('FT','FS','FR','ND','NC') "
                                      // the suppliers' invoices are no sales
                                      "AND d.\"DocSettId\" NOT IN (SELECT \"Id\" FROM \"InvSeSu\")"),
                       {aSaft, aClub, start, end})
            .toString();
    return numbers.split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// A finished monthly file of the company whose period holds documents of the club
// and whose archive was never asked.
qint64 SaftWithClubDocuments(const TClubs& c) {
    const QStringList ids = ScalarOnServer(QStringLiteral("SELECT GROUP_CONCAT(\"Id\") FROM (SELECT \"Id\" FROM \"Saft\" WHERE \"CompanyId\" = ? "
                                                          "AND \"SaftTypeId\" = 1 AND \"ExtractStateId\" = 2 AND \"SaftFileZip\" IS NOT NULL "
                                                          "AND \"ArchiveStateId\" = 0 ORDER BY \"EndDate\" DESC)"),
                                           {c.Company})
                                .toString()
                                .split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& id : ids)
        if (!ClubDocumentsOfSaft(id.toLongLong(), c.Denied).isEmpty()) return id.toLongLong();
    return 0;
}

// What every SAF-T record is now: a refused call leaves it as it was.
QString SaftRows() {
    return ScalarOnServer(QStringLiteral("SELECT GROUP_CONCAT(\"Id\" || ':' || \"ExtractStateId\" || ':' || COALESCE(\"ArchiveStateId\", 0) || ':' || "
                                         "COALESCE(\"RecVersion\", 0), ',') FROM (SELECT * FROM \"Saft\" ORDER BY \"Id\")"))
        .toString();
}

class ServerCompanyJobs : public TServerFixture {};

// Every call that makes or reads the company's SAF-T or its archive is
// refused to the receptionist, whatever record or period it names, and
// makes nothing; the manager downloads and generates the same period whole,
// club 2's documents in it.
TEST_F(ServerCompanyJobs, TheSaftIsOnlyForALoginDeniedNoneOfTheCompanysClubs) {
    const TClubs clubs = DemoClubs();
    const qint64 saft = SaftWithClubDocuments(clubs);
    ASSERT_GT(saft, 0) << "a monthly file of the demo holds club 2's documents";
    const QStringList theirs = ClubDocumentsOfSaft(saft, clubs.Denied);
    const qint64 start = KeyOnServer(QStringLiteral("SELECT \"StartDate\" FROM \"Saft\" WHERE \"Id\" = ?"), {saft});
    const qint64 end = KeyOnServer(QStringLiteral("SELECT \"EndDate\" FROM \"Saft\" WHERE \"Id\" = ?"), {saft});
    QByteArray asked;
    {
        TObjectArena arena;
        auto* s = arena.Make<TSaft>();
        s->SetCompanyId(Ref<TCompany>(arena, clubs.Company));
        s->SetStartDate(TDateTime::FromMs(start));
        s->SetEndDate(TDateTime::FromMs(end));
        s->SetSaftTypeId(1);
        asked = TDBJsonSerializer(true).ToJson(s).Text();
    }
    // The removal of a record (which frees the dates its file blocks), by its key.
    const auto removal = [](qint64 aSaft) {
        TObjectArena arena;
        auto* s = arena.Make<TSaft>();
        s->SetId(aSaft);
        return TDBJsonSerializer(true).ToJson(s).Text();
    };
    const QByteArray id = PathKey(saft), company = PathKey(clubs.Company);
    const struct {
        const char* Verb;
        QByteArray Path, Body;
    } calls[] = {
        {"POST", "TSMSaft/GenerateSAFTFileV2/", asked},
        {"GET", "TSMSaft/DownloadSAFTFile/" + id + "/", {}},
        {"GET", "TSMSaft/Get/" + id + "/", {}},
        {"GET", "TSMSaft/GetAllByDate/" + company + "/2000-01-01/2100-12-31/true/", {}},
        {"GET", "TSMSaft/SendSAFTFile/" + id + "/509999990/segredo/0/", {}},
        {"GET", "TSMSaft/GetAllArchivesByState/" + company + "/-9999999/true/", {}},
        {"GET", "TSMSaft/ExtratArchive/" + id + "/", {}},
        {"POST", "TSMSaft/Delete/", removal(saft)},
    };
    const QString before = SaftRows();
    std::unique_ptr<TRawHttp> reception = Session(kReception), manager = Session(kManager);
    for (const auto& c : calls) {
        SCOPED_TRACE(c.Path.constData());
        const THttpAnswer a = reception->Call(c.Verb, c.Path, c.Body);
        EXPECT_EQ(a.Status, 403) << a.Body.left(200).constData();
        EXPECT_EQ(ErrorOf(a), kSaftRefused);
        for (const QString& no : theirs) EXPECT_FALSE(a.Body.contains(no.toUtf8())) << no.toStdString();
    }
    EXPECT_EQ(SaftRows(), before) << "a refused call made or changed a record";
    EXPECT_FALSE(ServerJobs::Running(DatabaseFile(), ServerJobs::TJobKind::Saft));
    EXPECT_FALSE(ServerJobs::Running(DatabaseFile(), ServerJobs::TJobKind::DigitalArchive));

    // The manager: the stored file and one made again, each with every club's documents.
    TDBJsonSerializer reader(true);
    const TSaft* stored = Decoded<TSaft>(manager->Call("GET", "TSMSaft/DownloadSAFTFile/" + id + "/"), reader);
    ASSERT_NE(stored, nullptr);
    const THttpAnswer made = manager->Call("POST", "TSMSaft/GenerateSAFTFileV2/", asked);
    const TSysResponseTest* answer = Decoded<TSysResponseTest>(made, reader);
    ASSERT_NE(answer, nullptr) << made.Body.left(300).constData();
    const qint64 newId = answer->Id();
    struct TDropNew {
        qint64 Id;
        ~TDropNew() {
            if (Id > 0) ScalarOnServer(QStringLiteral("DELETE FROM main.\"Saft\" WHERE \"Id\" = ?"), {Id});
        }
    } drop{answer->Success() ? newId : 0};
    ASSERT_TRUE(answer->Success()) << answer->MessageX().toStdString();
    const TSaft* again = Decoded<TSaft>(manager->Call("GET", "TSMSaft/DownloadSAFTFile/" + PathKey(newId) + "/"), reader);
    ASSERT_NE(again, nullptr);
    for (const TSaft* file : {stored, again}) {
        const QByteArray xml = FirstEntry(file->SaftFileZip());
        for (const QString& no : theirs)
            EXPECT_TRUE(xml.contains("<InvoiceNo>" + no.toUtf8() + "</InvoiceNo>")) << "file " << file->Id() << " lacks " << no.toStdString();
        EXPECT_EQ(SchemaErrors(SaftSchema(), xml), QString()) << "file " << file->Id();
    }
    // And removes the record it made.
    const TSysResponseTest* removed = Decoded<TSysResponseTest>(manager->Call("POST", "TSMSaft/Delete/", removal(newId)), reader);
    ASSERT_NE(removed, nullptr);
    EXPECT_TRUE(removed->Success()) << removed->MessageX().toStdString();
    EXPECT_EQ(KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Saft\" WHERE \"Id\" = ?"), {newId}), 0);
}

// The archive's file is served on the receptionist's session no more than
// the archive is asked: the manager's, the same address, has every club's
// invoices in it.
TEST_F(ServerCompanyJobs, TheArchivesFileIsOnlyForALoginDeniedNoneOfTheCompanysClubs) {
    const TClubs clubs = DemoClubs();
    const qint64 saft = SaftWithClubDocuments(clubs);
    ASSERT_GT(saft, 0);
    struct TArchiveBack {
        qint64 Id;
        ~TArchiveBack() {
            EXPECT_TRUE(WaitFor([this] { return !ServerJobs::Running(DatabaseFile(), ServerJobs::TJobKind::DigitalArchive, Id); }));
            ScalarOnServer(QStringLiteral("UPDATE main.\"Saft\" SET \"ArchiveStateId\" = 0, \"ArchiveLink\" = NULL WHERE \"Id\" = ?"), {Id});
        }
    } back{saft};
    std::unique_ptr<TRawHttp> reception = Session(kReception), manager = Session(kManager);
    const THttpAnswer asked = manager->Call("GET", "TSMSaft/ExtratArchive/" + PathKey(saft) + "/");
    ASSERT_EQ(asked.Status, 200) << asked.Body.constData();
    ASSERT_TRUE(WaitFor([saft] { return ScalarOnServer(QStringLiteral("SELECT \"ArchiveStateId\" FROM \"Saft\" WHERE \"Id\" = ?"), {saft}).toInt() != 1; }));
    const QString link = ScalarOnServer(QStringLiteral("SELECT \"ArchiveLink\" FROM \"Saft\" WHERE \"Id\" = ?"), {saft}).toString();
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("/arquivo/[0-9a-f]{32}\\.zip$")).match(link);
    ASSERT_TRUE(m.hasMatch()) << link.toStdString();
    const QByteArray path = m.captured(0).toLatin1();
    const auto download = [&path](const QByteArray& aSession) {
        TRawHttp http(Server().ReportPort());
        return http.Send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: " + BasicAuthorization() + "\r\nPragma: " + aSession +
                             "\r\n\r\n",
                         30000);
    };
    const THttpAnswer refused = download(reception->Session());
    EXPECT_EQ(refused.Status, 403);
    EXPECT_EQ(ErrorOf(refused), kSaftRefused);
    EXPECT_FALSE(refused.Body.startsWith("PK")) << "no byte of the archive";
    const THttpAnswer whole = download(manager->Session());
    ASSERT_EQ(whole.Status, 200) << whole.Body.left(200).constData();
    // One PDF a document: club 2's are there by their references.
    for (const QString& no : ClubDocumentsOfSaft(saft, clubs.Denied))
        EXPECT_TRUE(whole.Body.contains((QString(no).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".pdf")).toUtf8())) << no.toStdString();
}

// Payers of the test's own month by direct debit, two in each club, and
// the runs the test makes: all taken away after it.
class ServerCompanyDebitRuns : public TServerFixture {
protected:
    void SetUp() override {
        TServerFixture::SetUp();
        FClubs = DemoClubs();
        FRunsFrom = KeyOnServer(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"Debit\""));
        Server().RunOnServer([this](TVantorService& s) {
            using ServerKit::CloneRow;
            using ServerKit::DemoIban;
            using ServerKit::FirstKey;
            TServerStore& store = s.Store();
            store.Begin();
            try {
            FAccount = FirstKey(store, QStringLiteral("SELECT b.\"Id\" FROM \"AccBank\" b JOIN \"Account\" a ON a.\"Id\" = b.\"Id\" "
                                                      "WHERE COALESCE(a.\"ClubId\", ?) = ? ORDER BY b.\"Id\" LIMIT 1"),
                               {FClubs.Own, FClubs.Own});
            {
                QSqlQuery& q = store.Run(QStringLiteral("SELECT \"CreditorEntity\" FROM \"AccBank\" WHERE \"Id\" = ?"), {FAccount});
                if (q.next()) FCreditor = q.value(0);
                q.finish();
            }
            store.Run(QStringLiteral("UPDATE main.\"AccBank\" SET \"CreditorEntity\" = 'PT02ZZZ104752' WHERE \"Id\" = ?"), {FAccount}).finish();
            const qint64 dd = FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE \"PayMcTyId\" = ? ORDER BY \"Id\""), {int(TPayMcTy::pmtDD)});
            const qint64 plan = FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"PerProd\" ORDER BY \"Id\" LIMIT 1"));
            TObjectArena arena;
            for (int i = 0; i < 4; ++i) {
                const qint64 club = i < 2 ? FClubs.Own : FClubs.Denied;
                const qint64 model = FirstKey(store, QStringLiteral("SELECT MIN(m.\"Id\") FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                                                    "WHERE e.\"ClubId\" = ?"),
                                              {club});
                const qint64 id = 930000001 + i;
                const QString name = QStringLiteral("Pagadora %1 Clube%2").arg(QChar(u'A' + i)).arg(club);
                // No address of the model's: the payer's removal would take it along.
                CloneRow(store, QStringLiteral("Entity"), model, id,
                         {{"Name", name}, {"Guid", QVariant()}, {"ClubId", club}, {"AddressIdBi", QVariant()}, {"AddressIdST", QVariant()}});
                CloneRow(store, QStringLiteral("EntDoc"), model, id, {});
                CloneRow(store, QStringLiteral("Custom"), model, id, {{"CustomCod", QStringLiteral("Q%1").arg(id)}});
                CloneRow(store, QStringLiteral("Member"), model, id, {{"CustomIdBi", QVariant()}});
                const QString iban = DemoIban(QStringLiteral("0035"), 770001 + i);
                store.Run(QStringLiteral("UPDATE main.\"EntDoc\" SET \"PayMechId\" = ?, \"IBAN\" = ?, \"BICSWIFT\" = 'CGDIPTPL', \"MandateIdentification\" = ?, "
                                         "\"StartDirectTranfer\" = ? WHERE \"Id\" = ?"),
                          {dd, iban, QStringLiteral("MNDQ%1").arg(id), TDateTime::FromDate(QDate(2024, 3, 1)).Ms(), id})
                    .finish();
                auto* q = arena.Make<TPerPay>();
                q->SetBeginDate(TDateTime::FromDate(kMonth));
                q->SetEndDate(TDateTime::FromDate(kMonth.addMonths(1).addDays(-1)));
                q->SetPPStateId(int(TPPState::ppsUnpaid));
                q->SetDebit(39.9);
                q->SetRecVersion(store.Now());
                q->SetEntityId(Ref<TEntity>(arena, id));
                q->SetMemberId(Ref<TMember>(arena, id));
                q->SetProductId(Ref<TProduct>(arena, plan));
                q->SetPerProdId(Ref<TPerProd>(arena, plan));
                store.Save(q);
                FPayers << TPayer{id, club, name, iban};
            }
            store.Commit();
            } catch (const std::exception& e) {
                store.Rollback();
                ADD_FAILURE() << "setup: " << e.what();
            }
        });
        ASSERT_GT(FAccount, 0);
    }
    void TearDown() override {
        EXPECT_TRUE(WaitFor([] { return !ServerJobs::Running(DatabaseFile(), ServerJobs::TJobKind::DirectDebit); }));
        Server().RunOnServer([this](TVantorService& s) {
            TServerStore& store = s.Store();
            store.Begin();
            try {
            DropRunsAfter(store, FRunsFrom);
            for (const TPayer& p : FPayers) {
                store.Run(QStringLiteral("DELETE FROM main.\"PerPay\" WHERE \"MemberId\" = ?"), {p.Id}).finish();
                for (const char* table : {"Member", "Custom", "EntDoc", "Entity"})
                    store.Run(QStringLiteral("DELETE FROM main.\"%1\" WHERE \"Id\" = ?").arg(QLatin1String(table)), {p.Id}).finish();
            }
            store.Run(QStringLiteral("UPDATE main.\"AccBank\" SET \"CreditorEntity\" = ? WHERE \"Id\" = ?"), {FCreditor, FAccount}).finish();
            store.Commit();
            } catch (const std::exception& e) {
                store.Rollback();
                ADD_FAILURE() << "teardown: " << e.what();
            }
        });
        TServerFixture::TearDown();
    }

    static inline const QDate kMonth{2033, 3, 1};
    struct TPayer {
        qint64 Id, Club;
        QString Name, Iban;
    };

    // A run of the month through the account; aClub 0: every club.
    QByteArray MonthRun(qint64 aClub) const { return RunBody(FAccount, aClub, kMonth, kMonth.addMonths(1).addDays(-1)); }
    // The payers of a run's lines.
    static QSet<qint64> PayersOfRun(qint64 aRun) {
        QSet<qint64> out;
        for (const QString& v : ScalarOnServer(QStringLiteral("SELECT GROUP_CONCAT(\"CustomIdBi\") FROM \"DebItmD\" WHERE \"DebitId\" = ?"), {aRun})
                                    .toString()
                                    .split(QLatin1Char(','), Qt::SkipEmptyParts))
            out << v.toLongLong();
        return out;
    }
    QSet<qint64> PayersOfClub(qint64 aClub) const {
        QSet<qint64> out;
        for (const TPayer& p : FPayers)
            if (p.Club == aClub) out << p.Id;
        return out;
    }
    static QString RunState(qint64 aRun) {
        return ScalarOnServer(QStringLiteral("SELECT \"DebitStateId\" || ':' || COALESCE(\"NumberOfPerPays\", 0) || ':' || COALESCE(\"RecVersion\", 0) "
                                             "FROM \"Debit\" WHERE \"Id\" = ?"),
                              {aRun})
            .toString();
    }
    TClubs FClubs;
    qint64 FAccount = 0, FRunsFrom = 0;
    QVariant FCreditor;
    QList<TPayer> FPayers;
};

// The receptionist's run of every club takes her club's quotas only: its
// lines, its message, and the bank's file with their payers' names and
// IBANs and none of club 2's; the manager's run of every club then takes
// club 2's, and its file carries them.
TEST_F(ServerCompanyDebitRuns, ARunOfEveryClubCoversTheCallersClubsOnly) {
    std::unique_ptr<TRawHttp> reception = Session(kReception), manager = Session(kManager);
    QString message;
    const qint64 own = RunMade(*reception, MonthRun(0), &message);
    ASSERT_GT(own, 0);
    EXPECT_EQ(PayersOfRun(own), PayersOfClub(FClubs.Own));
    EXPECT_EQ(message, QStringLiteral("Foram incluídas 2 quotas de 2 clientes."));
    const QByteArray ownFile = RunFile(*reception, own);
    ASSERT_FALSE(ownFile.isEmpty());
    EXPECT_EQ(SchemaErrors(SepaSchema(), ownFile), QString());
    for (const TPayer& p : FPayers) {
        const bool hers = p.Club == FClubs.Own;
        EXPECT_EQ(ownFile.contains(p.Iban.toUtf8()), hers) << p.Name.toStdString();
        EXPECT_EQ(ownFile.contains(p.Name.toUtf8()), hers) << p.Name.toStdString();
    }
    EXPECT_TRUE(ownFile.contains("<NbOfTxs>2</NbOfTxs>")) << ownFile.left(800).constData();

    const qint64 whole = RunMade(*manager, MonthRun(0), &message);
    ASSERT_GT(whole, 0);
    EXPECT_EQ(PayersOfRun(whole), PayersOfClub(FClubs.Denied)) << "club 1's quotas are held by the receptionist's run";
    EXPECT_EQ(message, QStringLiteral("Foram incluídas 2 quotas de 2 clientes."));
    const QByteArray wholeFile = RunFile(*manager, whole);
    EXPECT_EQ(SchemaErrors(SepaSchema(), wholeFile), QString());
    for (const TPayer& p : FPayers) EXPECT_EQ(wholeFile.contains(p.Iban.toUtf8()), p.Club == FClubs.Denied) << p.Name.toStdString();
}

// A run that holds a quota of club 2 is not the receptionist's to move on:
// each step is refused whole and leaves the run as it was, while the
// manager's steps go on; a run of club 2 alone is refused before anything.
TEST_F(ServerCompanyDebitRuns, ARunWithADeniedClubsQuotasIsNoStepOfTheCaller) {
    std::unique_ptr<TRawHttp> reception = Session(kReception), manager = Session(kManager);
    const qint64 run = RunMade(*manager, MonthRun(0));
    ASSERT_GT(run, 0);
    ASSERT_EQ(PayersOfRun(run).size(), 4);
    const QByteArray key = PathKey(run);
    // A line of her own club's.
    QByteArray lines;
    {
        TObjectArena arena;
        TDBList<TId> ids;
        auto* line = arena.Make<TId>();
        line->SetId(qint32(KeyOnServer(QStringLiteral("SELECT MIN(\"Id\") FROM \"DebItmD\" WHERE \"DebitId\" = ? AND \"CustomIdBi\" IN (?, ?)"),
                                       {run, FPayers[0].Id, FPayers[1].Id})));
        ids.Add(line);
        lines = TDBJsonSerializer(true).ToJson(ids).Text();
    }
    const QByteArray collection = QDate::currentDate().addDays(10).toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
    const struct {
        const char* Verb;
        QByteArray Path, Body;
    } steps[] = {
        {"GET", "TSMDirectDebit/PrepareV2/" + key + "/", {}},
        {"GET", "TSMDirectDebit/ExportRequestFileV2/" + key + "/" + collection + "/", {}},
        {"POST", "TSMDirectDebit/SetStatusDoNotChargeV2/" + key + "/", lines},
        {"GET", "TSMDirectDebit/Cancel/" + key + "/", {}},
    };
    const QString before = RunState(run);
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Path.constData());
        const THttpAnswer a = reception->Call(s.Verb, s.Path, s.Body);
        EXPECT_EQ(a.Status, 403) << a.Body.left(300).constData();
        EXPECT_EQ(ErrorOf(a), kRunRefused);
        EXPECT_EQ(RunState(run), before);
    }
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"DebItmD\" WHERE \"DebitId\" = ? AND \"DebItmDStatusId\" = 1"), {run}).toInt(), 4);
    const QByteArray file = RunFile(*manager, run);
    EXPECT_EQ(SchemaErrors(SepaSchema(), file), QString());
    for (const TPayer& p : FPayers) EXPECT_TRUE(file.contains(p.Iban.toUtf8())) << p.Name.toStdString();

    const qint64 runs = KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Debit\""));
    const THttpAnswer theirs = reception->Call("POST", "TSMDirectDebit/PrePrepareV2/", MonthRun(FClubs.Denied));
    EXPECT_EQ(theirs.Status, 403) << theirs.Body.constData();
    EXPECT_TRUE(ErrorOf(theirs).contains(QStringLiteral("acesso ao clube"))) << theirs.Body.constData();
    EXPECT_EQ(KeyOnServer(QStringLiteral("SELECT COUNT(*) FROM \"Debit\"")), runs);
}

}  // namespace CompanyJobsScope
