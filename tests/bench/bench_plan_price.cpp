// A plan's new price carried to 100,000 quotas (prints figures; not a test):
// the quotas are written straight into the stand-in's file, then the plan
// editor's view model runs the batch update as the price popup does, timed
// from the call to the answer; meanwhile a 1 ms timer records the longest
// time the GUI thread was held. Goals: the batch within 5 s, the GUI thread
// never waiting for it (50 ms).
//   bench_plan_price [quotas=100000] [runs=3]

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
#include <vector>

namespace {

bool PlanPriceWait(const std::function<bool()>& aDone, int aLimitMs = 120000) {
    QElapsedTimer t;
    t.start();
    while (!aDone()) {
        if (t.elapsed() > aLimitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The plan's quotas, written in one transaction: pending ones, with every
// tenth paid, discounted or partly paid (those keep their price).
qint64 PlanPriceQuotas(const QString& aFile, int aCount) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
    db.setDatabaseName(aFile);
    if (!db.open()) return 0;
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA busy_timeout = 30000"));
    if (!q.exec(QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'LIVRE-1'")) || !q.next()) return 0;
    const qint64 plan = q.value(0).toLongLong();
    q.exec(QStringLiteral("SELECT COALESCE(max(\"Id\"), 0) FROM \"PerPay\""));
    q.next();
    const qint64 first = q.value(0).toLongLong() + 1;
    db.transaction();
    const qint64 day = 86400000LL;
    const qint64 start = TDateTime::FromDate(2020, 1, 1).Ms();
    q.prepare(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
        "INSERT INTO \"PerPay\" (\"Id\", \"BeginDate\", \"EndDate\", \"PPStateId\", \"Debit\", \"Credit\", \"Discount\", \"DiscountPerPay\", "
        "\"RecVersion\", \"EndOfAgreement\", \"ExcludedDirectDebit\", \"PerProdId\", \"ProductId\") "
        "SELECT ? + i, ? + (i % 3000) * ?, ? + (i % 3000 + 30) * ?, CASE WHEN i % 10 = 1 THEN 1 ELSE 0 END, 39.9, "
        "CASE WHEN i % 10 = 2 THEN 5 ELSE 0 END, 0, CASE WHEN i % 10 = 3 THEN 4 ELSE 0 END, ?, 0, 0, ?, ? FROM n"));
    for (const QVariant& v : QVariantList{aCount, first, start, day, start, day, start, plan, plan}) q.addBindValue(v);
    if (!q.exec()) {
        std::fprintf(stderr, "quotas not written: %s\n", qPrintable(q.lastError().text()));
        db.rollback();
        return 0;
    }
    db.commit();
    return plan;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int quotas = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;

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
    const qint64 plan = PlanPriceQuotas(o.Database, quotas);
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

    std::vector<double> batch, held;
    QString answer;
    for (int r = 0; r < runs; ++r) {
        TViewModelPerProdCRUD vm;
        bool loaded = false;
        vm.GetPerProd(plan, [&] { loaded = true; }, [&](const QString& aText) { std::fprintf(stderr, "%s\n", qPrintable(aText)); });
        if (!PlanPriceWait([&] { return loaded; })) return 1;
        vm.PerProd()->SetSalePrice(40.0 + r);
        QElapsedTimer tick;
        tick.start();
        double longest = 0;
        QTimer beat;
        beat.setInterval(1);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            longest = std::max(longest, double(tick.nsecsElapsed()) / 1e6);
            tick.restart();
        });
        beat.start();
        bool done = false;
        bool ok = false;
        QElapsedTimer t;
        t.start();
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
        if (!PlanPriceWait([&] { return done; })) return 1;
        batch.push_back(double(t.nsecsElapsed()) / 1e6);
        beat.stop();
        held.push_back(longest);
        if (!ok) {
            std::fprintf(stderr, "refused: %s\n", qPrintable(answer));
            return 1;
        }
    }
    std::printf("%d quotas of one plan; last answer: %s\n", quotas, qPrintable(answer));
    for (std::size_t i = 0; i < batch.size(); ++i)
        std::printf("run %zu: batch update %8.1f ms (goal 5000 ms)  GUI thread held at most %6.2f ms (goal 50 ms)\n", i + 1, batch[i],
                    held[i]);
    return 0;
}
