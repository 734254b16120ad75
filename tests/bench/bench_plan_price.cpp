// A plan's new price carried to 100,000 quotas: the quotas are written
// straight into the stand-in's file, then the plan editor's view model runs
// the batch update as the price popup does, a new price each run (five at
// least), timed from the call to the answer; meanwhile the GUI thread's
// longest hold is measured. Goals: the batch within 5 s on the median, the
// GUI thread never held 50 ms; every pending quota must carry the new price
// and the others keep theirs, or the bench exits non-zero.
//   bench_plan_price [quotas=100000] [runs=5]

#include "Bench.h"
#include "DB.Schema.h"
#include "Rest.Connection.h"
#include "Server.Http.h"
#include "Server.Service.h"
#include "Sys.Connection.h"
#include "Sys.InitApp.h"
#include "Sys.SignIn.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "SysVarRestConnection.h"
#include "ViewModel.PerProdCRUD.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <cstdio>

namespace {

// The plan's quotas, written in one transaction: pending ones, with every
// tenth paid, discounted or partly paid (those keep their price); the first
// one's key in aFirst.
bool PlanPriceKept(int aCopy) { return aCopy % 10 == 1 || aCopy % 10 == 2 || aCopy % 10 == 3; }

// Returns the plan's key, or 0 when the file can't be opened, the LIVRE-1 product isn't found or
// the insert fails. aFirst is written before the insert, so it means something only when the
// result isn't 0. The connection named "bench" stays registered afterwards, because PlanPriceAt
// reads through it.
qint64 PlanPriceQuotas(const QString& aFile, int aCount, qint64& aFirst) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
    db.setDatabaseName(aFile);
    if (!db.open()) return 0;
    QSqlQuery q(db);
    // The running server uses the same file, so a locked database is waited for, up to 30 s,
    // instead of failing at once.
    q.exec(QStringLiteral("PRAGMA busy_timeout = 30000"));
    if (!q.exec(QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'LIVRE-1'")) || !q.next()) return 0;
    const qint64 plan = q.value(0).toLongLong();
    q.exec(QStringLiteral("SELECT COALESCE(max(\"Id\"), 0) FROM \"PerPay\""));
    q.next();
    // Starting past the highest key lets PlanPriceAt pick out the new rows by "Id" >= aFirst. An
    // empty table gives 0 through COALESCE, so the first key is then 1.
    const qint64 first = q.value(0).toLongLong() + 1;
    aFirst = first;
    db.transaction();
    const qint64 day = 86400000LL;
    const qint64 start = TDateTime::FromDate(2020, 1, 1).Ms();
    // The recursion yields i from 0 to aCount - 1. The three CASE tests on i % 10 must match
    // PlanPriceKept, or the expected counts in main go wrong. Example: i = 3002 begins 2 days
    // after 1 January 2020, on 3 January, ends 30 days later on 2 February, and has a credit of 5
    // because 3002 % 10 = 2.
    q.prepare(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
        "INSERT INTO main.\"PerPay\" (\"Id\", \"BeginDate\", \"EndDate\", \"PPStateId\", \"Debit\", \"Credit\", \"Discount\", \"DiscountPerPay\", "
        "\"RecVersion\", \"EndOfAgreement\", \"ExcludedDirectDebit\", \"PerProdId\", \"ProductId\") "
        "SELECT ? + i, ? + (i % 3000) * ?, ? + (i % 3000 + 30) * ?, CASE WHEN i % 10 = 1 THEN 1 ELSE 0 END, 39.9, "
        "CASE WHEN i % 10 = 2 THEN 5 ELSE 0 END, 0, CASE WHEN i % 10 = 3 THEN 4 ELSE 0 END, ?, 0, 0, ?, ? FROM n"));
    // The values bind by position, so this list follows the order of the question marks above. The
    // third start fills "RecVersion", and the two plans fill "PerProdId" and "ProductId".
    for (const QVariant& v : QVariantList{aCount, first, start, day, start, day, start, plan, plan}) q.addBindValue(v);
    // A failed insert rolls back, so no partial set of quotas is left behind.
    if (!q.exec()) {
        std::fprintf(stderr, "quotas not written: %s\n", qPrintable(q.lastError().text()));
        db.rollback();
        return 0;
    }
    db.commit();
    return plan;
}

// The bench's quotas (from aFirst) whose debit is aPrice.
qint64 PlanPriceAt(qint64 aFirst, double aPrice) {
    // Needs the connection PlanPriceQuotas opened. The 0.001 tolerance absorbs floating-point
    // rounding yet keeps 39.9 apart from 40.0. A failed query gives -1, which can't equal an
    // expected count.
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("bench")));
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"Id\" >= ? AND abs(\"Debit\" - ?) < 0.001"));
    q.addBindValue(aFirst);
    q.addBindValue(aPrice);
    return q.exec() && q.next() ? q.value(0).toLongLong() : -1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Text that isn't a number reads as 0 and is raised to 1, so there is at least one quota.
    const int quotas = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    // The second argument can raise the number of runs but can't take it below Bench::Runs().
    const int runs = std::max(Bench::Runs(), argc > 2 ? atoi(argv[2]) : 0);

    // Declared before the server, so it is destroyed after it: the directory with the database
    // outlives the thread that uses it.
    QTemporaryDir dir;
    TServerOptions o;
    o.Port = 0;
    o.Account = QStringLiteral("1234");
    o.Database = dir.filePath(QStringLiteral("demo.db"));
    o.Report = false;
    TVantorServerThread server(o);
    QString error;
    if (!server.StartAndWait(&error)) {
        std::fprintf(stderr, "the stand-in did not start: %s\n", qPrintable(error));
        return 1;
    }
    qint64 first = 0;
    // Comes after the server's start because the seeding looks up a product that must already be
    // in the file.
    const qint64 plan = PlanPriceQuotas(o.Database, quotas, first);
    if (plan <= 0) return 1;
    TSysInitApp::GetInstance().SetAppInfo(TModuleId::R7XVantor, 4, 1, 161, QString());
    auto& rest = TSysVarRestConnection::GetInstance();
    rest.SetHost(QStringLiteral("127.0.0.1"));
    rest.SetPort(server.Port());
    rest.SetProtocol(QStringLiteral("http"));
    rest.SetUserNameGymId(QStringLiteral("1234"));
    rest.SetConnectedCloud(false);
    auto& session = TSysConnection::GetInstance();
    TSysSignIn::GetInstance().Install();
    session.SetLogin(QStringLiteral("gestor@demo.vantor"));
    session.SetPassword(TVantorService::DemoPassword());
    { const std::unique_ptr<TRestConnection> first = session.RestInitialize(); }
    if (!session.IsLogged()) {
        std::fprintf(stderr, "sign-in failed\n");
        return 1;
    }
    TSysVarSettingsVantor::GetInstance().SetClubId(1);
    TSysVarSettingsVantor::GetInstance().SetCompanyId(1);

    int pending = 0;
    // Counts with the same rule as the insert: 100,000 quotas give 70,000 pending and 30,000 that
    // keep their price.
    for (int i = 0; i < quotas; ++i) pending += PlanPriceKept(i) ? 0 : 1;
    Bench::TReport report(QStringLiteral("a plan's new price carried to %1 quotas of it, %2 runs").arg(quotas).arg(runs));
    const QString batch = QStringLiteral("batch update of the quotas, asked to answered");
    const QString held = QStringLiteral("batch update: GUI thread's longest hold");
    report.Goal(batch, 5000);
    // Judged on the worst run, so one long hold misses the goal even when the other runs are
    // smooth.
    report.Goal(held, 50, Bench::TOn::Worst);
    QString answer;
    for (int r = 0; r < runs; ++r) {
        TViewModelPerProdCRUD vm;
        bool loaded = false;
        vm.GetPerProd(plan, [&] { loaded = true; }, [&](const QString& aText) { std::fprintf(stderr, "%s\n", qPrintable(aText)); });
        // The error callback prints its text but leaves loaded false, so a plan that didn't load
        // ends the runs here.
        if (!report.Check(BenchWaitUntil([&] { return loaded; }), QStringLiteral("the plan loaded"))) break;
        // Runs use 40, 41, 42 and so on. A price not used before means the count below can't be
        // met by rows an earlier run updated, and none of these prices equals the initial 39.9.
        const double price = 40.0 + r;
        vm.PerProd()->SetSalePrice(price);
        TBenchGuiHold hold;
        hold.Start();
        bool done = false;
        bool ok = false;
        QElapsedTimer t;
        t.start();
        // The start date lies before the earliest quota (1 January 2020), so it leaves none out by
        // date. Both callbacks set done, which ends the wait below, but just the first can set ok;
        // after an error ok stays false and the text is reported as a refusal.
        vm.SaveUpdateBatchUpdatePerPay(
            TDateTime::FromDate(2019, 1, 1),
            [&](bool aOk, const QString& aText, bool) {
                done = true;
                ok = aOk;
                answer = aText;
            },
            [&](const QString& aText) {
                done = true;
                answer = aText;
            });
        if (!report.Check(BenchWaitUntil([&] { return done; }), QStringLiteral("the batch update answered"))) break;
        report.Add(batch, Bench::Ms(t));
        report.Add(held, hold.Stop());
        if (!report.Check(ok, QStringLiteral("the batch update refused: %1").arg(answer))) break;
        // Counted straight from the database file, not from the view model, so it shows what the
        // server really stored.
        report.Count(QStringLiteral("pending quotas at the new price"), pending, PlanPriceAt(first, price));
        // Guards the other side: an update that also touched the kept quotas would lower this
        // count, even with the pending ones right.
        report.Count(QStringLiteral("paid, discounted or partly paid quotas at the first price"), quotas - pending, PlanPriceAt(first, 39.9));
    }
    report.Note(QStringLiteral("  last answer: %1").arg(answer));
    return report.Finish() ? 0 : 1;
}
