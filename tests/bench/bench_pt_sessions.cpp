// The PT sessions against the stand-in server (in process, on loopback),
// over 100,000 sessions of 40 trainers in a year and 100,000 members.
// Prints its figures and fails when one misses its goal; run by hand, not a
// CTest suite:
//   bench/pt-tab-bench.sh [build-dir] [runs]       (the tab's figures, the penetration rate)
//   bench/pt-sessions-bench.sh [build-dir] [runs]  (the list of a month of 10,000)
// - the year's summary and the penetration rate, asked to answered (goal
//   500 ms on one core);
// - the list of five weeks' sessions (about 10,000): a cold open (a new
//   frame, the server just started) and a reload, flat, asked to answered
//   (goal 500 ms) and answered to the first rows painted (goal 200 ms); a
//   reload grouped by trainer (40 trainers), the same goals, its groups as
//   its rows make them; every session listed; the GUI thread's longest hold
//   (goal 50 ms).

#include "DashboardBench.h"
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
#include <QSet>
#include <QSqlQuery>

namespace {

constexpr int kPTBenchSessions = 100000;
constexpr int kPTBenchTrainers = 40;
constexpr int kPTBenchMembers = 100000;

qint64 PTBenchKeys(TServerStore& st, const char* aSequence, int aCount) {
    QSqlQuery& keys = st.Run(QStringLiteral("UPDATE main.\"Sequences\" SET \"Value\" = \"Value\" + ? WHERE \"Name\" = ? RETURNING \"Value\""),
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
            BenchSeed::Copy(st, {QStringLiteral("Entity"), QStringLiteral("EntDoc"), QStringLiteral("Custom"), QStringLiteral("Member")}, member,
                            {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(firstMember)},
                             {QStringLiteral("Entity.Name"), QStringLiteral("'Bench ' || n.i")},
                             {QStringLiteral("Entity.Guid"), QStringLiteral("NULL")},
                             {QStringLiteral("EntDoc.TaxPayerNumber"), QStringLiteral("NULL")},
                             {QStringLiteral("Custom.CustomCod"), QStringLiteral("'B' || n.i")},
                             {QStringLiteral("Member.TrainerId"), trainerOf},
                             {QStringLiteral("Member.MemberStatusId"), QStringLiteral("1")},
                             {QStringLiteral("Member.IdentityCard"), QStringLiteral("NULL")}},
                            kPTBenchMembers);
            const TDateTime jan = TDateTime::FromDate(QDate(2027, 1, 1));
            const qint64 firstPlan = PTBenchKeys(st, "Id_Ent_Pro", kPTBenchMembers);
            st.Run(numbers + QStringLiteral("INSERT INTO main.\"Ent_Pro\" (\"Id\", \"StartOfAgreement\", \"RecVersion\", \"ExcludedDirectDebit\", \"EntityId\", "
                                            "\"ProductId\", \"PerProdId\", \"MemberId\") SELECT %1 + n.i, %2 + (n.i % 365) * 86400000, %2, 0, %3 + n.i, %4, %4, %3 + n.i FROM n")
                                 .arg(firstPlan).arg(jan.Ms()).arg(firstMember).arg(plan),
                   {})
                .finish();
            const qint64 firstQuota = PTBenchKeys(st, "Id_PerPay", kPTBenchMembers);
            st.Run(numbers + QStringLiteral("INSERT INTO main.\"PerPay\" (\"Id\", \"BeginDate\", \"EndDate\", \"PPStateId\", \"Debit\", \"Credit\", \"Discount\", "
                                            "\"DiscountPerPay\", \"RecVersion\", \"EndOfAgreement\", \"ExcludedDirectDebit\", \"Ent_ProId\", \"EntityId\", "
                                            "\"ProductId\", \"PerProdId\", \"MemberId\") SELECT %1 + n.i, %2 + (n.i % 365) * 86400000, %2 + (n.i % 365) * 86400000, "
                                            "n.i % 2, 250, 0, 0, 0, %2, 0, 0, %3 + n.i, %4 + n.i, %5, %5, %4 + n.i FROM n")
                                 .arg(firstQuota).arg(jan.Ms()).arg(firstPlan).arg(firstMember).arg(plan),
                   {})
                .finish();
            const qint64 firstSession = PTBenchKeys(st, "Id_SessioX", kPTBenchSessions);
            st.Run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) "
                                  "INSERT INTO main.\"SessioX\" (\"Id\", \"Created\", \"Scheduling\", \"SessionTime\", \"SessioXStatusId\", \"DoneDate\", \"RecVersion\", "
                                  "\"MemberId\", \"PerPayId\", \"EntityIdOw\") SELECT %2 + n.i, %3, %3 + (n.i % 365) * 86400000, 60, n.i % 3, "
                                  "CASE WHEN n.i % 3 = 1 THEN %3 + (n.i % 365) * 86400000 ELSE NULL END, %3, %4 + (n.i % %5), %6 + (n.i % %5), "
                                  "(SELECT \"TrainerId\" FROM \"Member\" WHERE \"Id\" = %4 + (n.i % %5)) FROM n")
                       .arg(kPTBenchSessions).arg(firstSession).arg(jan.Ms()).arg(firstMember).arg(kPTBenchMembers).arg(firstQuota),
                   {})
                .finish();
            st.Commit();
        });
        FSeedMs = seed.elapsed();
    }
    QList<qint64> FTrainers;
    qint64 FSeedMs = 0;
};

TEST_F(PTSessionsBench, TheYearsFiguresAndTheMonthsList) {
    const int runs = Bench::Runs("PT_BENCH_RUNS");
    const QString part = qEnvironmentVariable("PT_BENCH_PART");
    FrameworkTest::UseDemoCompanyAndClub();
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    const qint32 club = qint32(settings.ClubId()), company = qint32(settings.CompanyId());
    // Five weeks of the year's sessions: about 100,000 / 10.
    const QDate from(2027, 3, 1), to(2027, 4, 6);
    auto open = [&] {
        TFrameFilterParams p;
        p.StartDate = TDateTime::FromDate(from);
        p.EndDate = TDateTime::FromDate(to);
        p.ClubId = club;
        p.TrainerId = p.MemberId = p.SessioXAdhesionsFilter = -9999999;
        p.SessioXStateFilter = 0;
        return std::unique_ptr<TDashboardListFrame>(new TFrameDashboardCenterPTSessionsDetailsV2(nullptr, p, 0, {}, {}, {}));
    };
    const int before = part.isEmpty() || part == QLatin1String("list") ? DashBench::RowsNow(open, {}).Rows : 0;
    Seed();
    ASSERT_FALSE(HasFatalFailure());
    Bench::TReport report(QStringLiteral("PT sessions: a year of 100,000 sessions, %1 runs").arg(runs));
    report.Note(QStringLiteral("seed: %1 sessions of %2 trainers, %3 members in %4 ms").arg(kPTBenchSessions).arg(kPTBenchTrainers).arg(kPTBenchMembers).arg(FSeedMs));
    if (part.isEmpty() || part == QLatin1String("tab")) {
        const QString summary = QStringLiteral("tab: the year's summary, asked to answered"), rate = QStringLiteral("tab: the penetration rate, asked to answered");
        report.Goal(summary, 500);
        report.Goal(rate, 500);
        for (int run = 0; run < runs; ++run) {
            const auto rows = report.Time(summary, [&] {
                return TDBClientDashBoard().GetSessioXDashboardSummary(0, TDateTime::FromDate(QDate(2027, 1, 1)), TDateTime::FromDate(QDate(2027, 12, 31)),
                                                                       club, company);
            });
            report.Check(rows && rows->Count() >= kPTBenchTrainers, QStringLiteral("tab: a summary row of every trainer"));
            const auto rates = report.Time(rate, [&] { return TDBClientDashBoard().GetSessioXPenetrationRate(company, club); });
            report.Check(rates && rates->Count() >= kPTBenchTrainers, QStringLiteral("tab: a rate of every trainer"));
        }
    }
    if (part.isEmpty() || part == QLatin1String("list")) {
        // Session i is on day i % 365 of 2027.
        const int firstDay = QDate(2027, 1, 1).daysTo(from), lastDay = QDate(2027, 1, 1).daysTo(to);
        qint64 seeded = 0;
        for (int day = firstDay; day <= lastDay; ++day) seeded += (kPTBenchSessions - 1 - day) / 365 + 1;
        DashBench::TList list;
        list.Name = QStringLiteral("sessions of five weeks");
        list.Open = open;
        list.Filter = [](TDashboardListFrame&) {};
        list.Rows = before + seeded;
        list.GroupedFirst = false;
        list.GroupedBy = QStringLiteral("Professor");
        list.Grouping = [](TDashboardListFrame& aFrame, bool aGrouped) {
            aFrame.ListViewModel()->SetBinding(TViewModelDashboardCenterPTSessionsDetailsV2::GroupBy, aGrouped ? 1 : 0,
                                               aGrouped ? QStringLiteral("Professor") : QStringLiteral("Não Agrupar"), QStringLiteral("TSessioXGroupColumns"));
        };
        list.GroupsOf = [](TDashboardListFrame& aFrame) {
            QSet<QString> trainers;
            for (const TDBObject* r : aFrame.ListViewModel()->Rows()->RowList())
                trainers.insert(TViewModelDashboardCenterPTSessionsDetailsV2::GroupText(static_cast<const TPTSessionDetailRow&>(*r), 1));
            return qint64(trainers.size());
        };
        DashBench::Measure(report, list, runs, [] { RestartServer(); });
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
