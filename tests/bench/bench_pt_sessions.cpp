// The PT sessions against the stand-in server (in process, on loopback),
// over 100,000 sessions of 40 trainers in a year and 100,000 members.
// Prints figures; run by hand, not a CTest suite:
//   bench/pt-tab-bench.sh [build-dir] [runs]       (the tab's figures, the penetration rate)
//   bench/pt-sessions-bench.sh [build-dir] [runs]  (the list of a month of 10,000)
// Goals: the year's summary and the penetration rate answered within 500 ms
// on one core; a month of 10,000 sessions answered within 500 ms, its rows
// built and first painted within 200 ms of the answer, grouped within 300 ms.

#include "../ui/framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"

#include "DB.Client.DashBoard.h"
#include "DB.Client.SessioX.h"
#include "DB.Schema.h"
#include "Frame.DashboardCenter.PTSessions.DetailsV2.h"
#include "Grid.View.h"
#include "Server.AreaKit.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DashboardCenter.PTSessions.DetailsV2.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPTBenchSessions = 100000;
constexpr int kPTBenchTrainers = 40;
constexpr int kPTBenchMembers = 100000;

double PTBenchMedian(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void PTBenchPrint(const char* aWhat, const std::vector<double>& aMs, double aGoal) {
    const double worst = aMs.empty() ? 0 : *std::max_element(aMs.begin(), aMs.end());
    std::printf("%-52s median %7.1f ms  worst %7.1f ms  (goal %.0f ms, %zu runs)\n", aWhat, PTBenchMedian(aMs), worst, aGoal, aMs.size());
}

qint64 PTBenchKeys(TServerStore& st, const char* aSequence, int aCount) {
    QSqlQuery& keys = st.Run(QStringLiteral("UPDATE \"Sequences\" SET \"Value\" = \"Value\" + ? WHERE \"Name\" = ? RETURNING \"Value\""),
                             {aCount, QString::fromLatin1(aSequence)});
    const qint64 last = keys.next() ? keys.value(0).toLongLong() : 0;
    keys.finish();
    return last - aCount + 1;
}

class PTSessionsBench : public DCTest::TStandInFixture {
protected:
    // 2027: 40 trainers (cloned), 100,000 members (cloned) of the club, a
    // PT plan each, one quota each, and 100,000 sessions over the year.
    void Seed() {
        QElapsedTimer seed;
        seed.start();
        RunOnServer([&](TVantorService& s) {
            using namespace ServerKit;
            TServerStore& st = s.Store();
            st.Begin();
            const qint64 club = TSysVarSettingsVantor::GetInstance().ClubId();
            const qint64 trainer = FirstKey(st, QStringLiteral("SELECT MIN(\"Id\") FROM \"Trainer\""));
            const qint64 member = FirstKey(st, QStringLiteral("SELECT MIN(m.\"Id\") FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" WHERE e.\"ClubId\" = ?"), {club});
            const qint64 plan = FirstKey(st, QStringLiteral("SELECT MIN(\"Id\") FROM \"PerProd\" WHERE \"PackSessionNr\" > 0"));
            ASSERT_GT(trainer, 0);
            ASSERT_GT(member, 0);
            ASSERT_GT(plan, 0);
            for (int i = 0; i < kPTBenchTrainers; ++i) {
                const qint64 id = st.NextKey(TEntity::StaticMeta);
                CloneRow(st, QStringLiteral("Entity"), trainer, id, {{QStringLiteral("Name"), QStringLiteral("Bench Trainer %1").arg(i)}, {QStringLiteral("Guid"), QVariant()}});
                CloneRow(st, QStringLiteral("Trainer"), trainer, id, {});
                FTrainers << id;
            }
            const qint64 firstMember = PTBenchKeys(st, "Id_Entity", kPTBenchMembers);
            QString trainerOf = QStringLiteral("CASE n.i % %1").arg(kPTBenchTrainers);
            for (int i = 0; i < kPTBenchTrainers; ++i) trainerOf += QStringLiteral(" WHEN %1 THEN %2").arg(i).arg(FTrainers[i]);
            trainerOf += QStringLiteral(" END");
            const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) ").arg(kPTBenchMembers);
            auto cloneAll = [&](const QString& aTable, const QHash<QString, QString>& aValues) {
                QStringList columns, select;
                QSqlQuery q(st.Database());
                q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(aTable));
                while (q.next()) columns << q.value(1).toString();
                for (const QString& c : columns)
                    select << (c == QLatin1String("Id") ? QStringLiteral("%1 + n.i").arg(firstMember)
                                                        : aValues.value(c, QStringLiteral("t.\"%1\"").arg(c)));
                st.Run(numbers + QStringLiteral("INSERT INTO \"%1\" (\"%2\") SELECT %3 FROM n, \"%1\" t WHERE t.\"Id\" = %4")
                                     .arg(aTable, columns.join(QStringLiteral("\",\"")), select.join(u','))
                                     .arg(member),
                       {})
                    .finish();
            };
            cloneAll(QStringLiteral("Entity"), {{QStringLiteral("Name"), QStringLiteral("'Bench ' || n.i")}, {QStringLiteral("Guid"), QStringLiteral("NULL")}});
            cloneAll(QStringLiteral("EntDoc"), {{QStringLiteral("TaxPayerNumber"), QStringLiteral("NULL")}});
            cloneAll(QStringLiteral("Custom"), {{QStringLiteral("CustomCod"), QStringLiteral("'B' || n.i")}});
            cloneAll(QStringLiteral("Member"), {{QStringLiteral("TrainerId"), trainerOf}, {QStringLiteral("MemberStatusId"), QStringLiteral("1")},
                                                {QStringLiteral("IdentityCard"), QStringLiteral("NULL")}});
            const TDateTime jan = TDateTime::FromDate(QDate(2027, 1, 1));
            const qint64 firstPlan = PTBenchKeys(st, "Id_Ent_Pro", kPTBenchMembers);
            st.Run(numbers + QStringLiteral("INSERT INTO \"Ent_Pro\" (\"Id\", \"StartOfAgreement\", \"RecVersion\", \"ExcludedDirectDebit\", \"EntityId\", "
                                            "\"ProductId\", \"PerProdId\", \"MemberId\") SELECT %1 + n.i, %2 + (n.i % 365) * 86400000, %2, 0, %3 + n.i, %4, %4, %3 + n.i FROM n")
                                 .arg(firstPlan).arg(jan.Ms()).arg(firstMember).arg(plan),
                   {})
                .finish();
            const qint64 firstQuota = PTBenchKeys(st, "Id_PerPay", kPTBenchMembers);
            st.Run(numbers + QStringLiteral("INSERT INTO \"PerPay\" (\"Id\", \"BeginDate\", \"EndDate\", \"PPStateId\", \"Debit\", \"Credit\", \"Discount\", "
                                            "\"DiscountPerPay\", \"RecVersion\", \"EndOfAgreement\", \"ExcludedDirectDebit\", \"Ent_ProId\", \"EntityId\", "
                                            "\"ProductId\", \"PerProdId\", \"MemberId\") SELECT %1 + n.i, %2 + (n.i % 365) * 86400000, %2 + (n.i % 365) * 86400000, "
                                            "n.i % 2, 250, 0, 0, 0, %2, 0, 0, %3 + n.i, %4 + n.i, %5, %5, %4 + n.i FROM n")
                                 .arg(firstQuota).arg(jan.Ms()).arg(firstPlan).arg(firstMember).arg(plan),
                   {})
                .finish();
            const qint64 firstSession = PTBenchKeys(st, "Id_SessioX", kPTBenchSessions);
            st.Run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) "
                                  "INSERT INTO \"SessioX\" (\"Id\", \"Created\", \"Scheduling\", \"SessionTime\", \"SessioXStatusId\", \"DoneDate\", \"RecVersion\", "
                                  "\"MemberId\", \"PerPayId\", \"EntityIdOw\") SELECT %2 + n.i, %3, %3 + (n.i % 365) * 86400000, 60, n.i % 3, "
                                  "CASE WHEN n.i % 3 = 1 THEN %3 + (n.i % 365) * 86400000 ELSE NULL END, %3, %4 + (n.i % %5), %6 + (n.i % %5), "
                                  "(SELECT \"TrainerId\" FROM \"Member\" WHERE \"Id\" = %4 + (n.i % %5)) FROM n")
                       .arg(kPTBenchSessions).arg(firstSession).arg(jan.Ms()).arg(firstMember).arg(kPTBenchMembers).arg(firstQuota),
                   {})
                .finish();
            st.Commit();
        });
        std::printf("seed: %d sessions of %d trainers, %d members in %.0f ms\n", kPTBenchSessions, kPTBenchTrainers, kPTBenchMembers,
                    double(seed.elapsed()));
    }
    QList<qint64> FTrainers;
};

TEST_F(PTSessionsBench, TheYearsFiguresAndTheMonthsList) {
    const int runs = qMax(1, qEnvironmentVariableIntValue("PT_BENCH_RUNS"));
    const QString part = qEnvironmentVariable("PT_BENCH_PART");
    FrameworkTest::UseDemoCompanyAndClub();
    Seed();
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    const qint32 club = qint32(settings.ClubId()), company = qint32(settings.CompanyId());
    if (part.isEmpty() || part == QLatin1String("tab")) {
        std::vector<double> summary, rate;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer t;
            t.start();
            const auto rows = TDBClientDashBoard().GetSessioXDashboardSummary(0, TDateTime::FromDate(QDate(2027, 1, 1)), TDateTime::FromDate(QDate(2027, 12, 31)),
                                                                              club, company);
            summary.push_back(double(t.nsecsElapsed()) / 1e6);
            EXPECT_TRUE(rows && rows->Count() >= kPTBenchTrainers);
            t.restart();
            const auto rates = TDBClientDashBoard().GetSessioXPenetrationRate(company, club);
            rate.push_back(double(t.nsecsElapsed()) / 1e6);
            EXPECT_TRUE(rates && rates->Count() >= kPTBenchTrainers);
        }
        PTBenchPrint("the year's summary, asked to answered", summary, 500);
        PTBenchPrint("the penetration rate, asked to answered", rate, 500);
    }
    if (part.isEmpty() || part == QLatin1String("list")) {
        // A month of the year's sessions: about 100,000 / 12.
        std::vector<double> asked, built, grouped;
        TFrameFilterParams p;
        p.StartDate = TDateTime::FromDate(QDate(2027, 3, 1));
        p.EndDate = TDateTime::FromDate(QDate(2027, 4, 6));
        p.ClubId = club;
        p.TrainerId = p.MemberId = p.SessioXAdhesionsFilter = -9999999;
        p.SessioXStateFilter = 0;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer t;
            t.start();
            TDBClientSessioX client;  // holds the sessions the list points to
            const auto list = client.GetAllSessioX(0, p.StartDate, p.EndDate, -9999999, -9999999, -9999999, -9999999, club, company, 0);
            asked.push_back(double(t.nsecsElapsed()) / 1e6);
            ASSERT_TRUE(list);
            std::printf("  month: %lld sessions\n", qlonglong(list->Count()));
            t.restart();
            TViewModelDashboardCenterPTSessionsDetailsV2 vm;
            std::vector<std::unique_ptr<TPTSessionDetailRow>> rows;
            QList<TDBObject*> shown;
            for (const TSessioX* s : *list) {
                rows.push_back(TViewModelDashboardCenterPTSessionsDetailsV2::BuildRow(*s));
                shown << rows.back().get();
            }
            vm.Rows()->SetRows(shown);
            TDataGrid grid;
            grid.SetGridModel(vm.Rows());
            grid.resize(1300, 700);
            grid.show();
            grid.grab();
            built.push_back(double(t.nsecsElapsed()) / 1e6);
            t.restart();
            vm.ConfigGroup(1);
            TViewModelDashboardCenterPTSessionsDetailsV2::SortByColumn(shown, QStringLiteral("EntityNameOw"));
            vm.Rows()->SetRows(shown);
            TGridGroupOptions g;
            g.CountFormat = QStringLiteral("Nr. Registos: %g");
            grid.SetGrouping(g);
            grid.grab();
            grouped.push_back(double(t.nsecsElapsed()) / 1e6);
            vm.Rows()->SetRows({});
        }
        PTBenchPrint("a month's list, asked to answered", asked, 500);
        PTBenchPrint("rows built and first painted after the answer", built, 200);
        PTBenchPrint("grouped by trainer and painted", grouped, 300);
    }
}

}  // namespace
