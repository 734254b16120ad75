// The quota planner measured on the GUI thread after the answer has
// arrived: 40 plans with ten years of monthly quotas (rows, bars and the
// first paint), a period step of three months merged and drawn again, and
// 300 members in multi-member mode, each the median and worst of seven runs
// (five at least); goals 300, 100 and 500 ms on the medians. Every plan or
// member must have its row and every quota its bar, or the bench exits
// non-zero. Run by hand:
//   bench/quota-planner [build-dir]

#include "Bench.h"
#include "DB.Client.PerPay.h"
#include "DB.Schema.h"
#include "Frame.PerpayV2.h"
#include "Planner.Model.h"
#include "Planner.View.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.PerPayV2.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace {

struct TQuotaBenchData {
    TObjectArena Arena;
    std::shared_ptr<TDBList<TPerPay>> List = std::make_shared<TDBList<TPerPay>>();
    qint64 NextId = 1;
};

// aMembers members with aPlans plans each, monthly quotas from aFirst for aMonths.
void QuotaBenchFill(TQuotaBenchData& d, int aMembers, int aPlans, QDate aFirst, int aMonths) {
    auto* agreement = d.Arena.Make<TAgreem>();
    agreement->SetRenewable(1);
    std::vector<TPerProd*> plans;
    for (int p = 0; p < aPlans; ++p) {
        auto* plan = d.Arena.Make<TPerProd>();
        plan->SetId(1000 + p);
        plan->SetDescription(QStringLiteral("Plano %1").arg(p));
        plan->SetAgreemId(agreement);
        plans.push_back(plan);
    }
    const QDate today = QDate::currentDate();
    for (int m = 0; m < aMembers; ++m) {
        auto* member = d.Arena.Make<TMember>();
        member->SetId(50000 + m);
        member->SetCustomCod(QStringLiteral("S%1").arg(m, 5, 10, QLatin1Char('0')));
        for (int p = 0; p < aPlans; ++p) {
            auto* e = d.Arena.Make<TEnt_Pro>();
            e->SetId(qint64(m) * 100 + p + 1);
            e->SetStartOfAgreement(TDateTime::FromDate(aFirst));
            e->SetPerProdId(plans[size_t(p)]);
            for (int i = 0; i < aMonths; ++i) {
                auto* q = d.Arena.Make<TPerPay>();
                const QDate b = aFirst.addMonths(i);
                q->SetId(d.NextId++);
                q->SetBeginDate(TDateTime::FromDate(b));
                q->SetEndDate(TDateTime::FromDate(b.addMonths(1).addDays(-1)));
                q->SetPPStateId(b < today ? int(TPPState::ppsPaid) : int(TPPState::ppsUnpaid));
                q->SetDebit(30 + p);
                q->SetPerProdId(plans[size_t(p)]);
                q->SetMemberId(member);
                q->SetEnt_ProId(e);
                d.List->Add(q);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TSysVarSettingsVantor::GetInstance().SetCurrencyCode(QStringLiteral("EUR"));
    const QDate today = QDate::currentDate();
    const QDate first(today.year() - 5, today.month(), 1);
    const int runs = std::max(7, Bench::Runs());
    Bench::TReport report(QStringLiteral("quota planner, %1 runs").arg(runs));
    const QString paint = QStringLiteral("40 plans x 10 years: rows, bars, first paint");
    const QString step = QStringLiteral("period step of 3 months merged and drawn");
    const QString multi = QStringLiteral("300 members, multi-member: rows, bars, paint");
    report.Goal(paint, 300);
    report.Goal(step, 100);
    report.Goal(multi, 500);
    for (int r = 0; r < runs; ++r) {
        TQuotaBenchData d;
        QuotaBenchFill(d, 1, 40, first, 120);
        TFramePerpayV2 f(nullptr);
        f.InitFrame(nullptr, {}, {}, false);
        f.resize(1366, 700);
        f.show();
        app.processEvents();
        report.Time(paint, [&] {
            f.ViewModel()->MergePerPayList(nullptr, d.List, true);
            f.LoadPlanner({});
            f.plnPerpay()->viewport()->repaint();
        });
        report.Count(QStringLiteral("rows, one a plan"), 40, f.PlannerModel()->PositionCount());
        report.Count(QStringLiteral("bars, one a quota"), 40 * 120, f.PlannerModel()->ItemCount());

        // Three more months merged (the list grows by 120 quotas) and drawn.
        TQuotaBenchData more;
        more.NextId = 10'000'000;
        QuotaBenchFill(more, 1, 40, first.addMonths(120), 3);
        report.Time(step, [&] {
            f.ViewModel()->MergePerPayList(nullptr, more.List, false);
            f.LoadPlanner({});
            f.plnPerpay()->viewport()->repaint();
        });
        report.Count(QStringLiteral("bars after the step, one a quota"), 40 * 123, f.PlannerModel()->ItemCount());

        TQuotaBenchData group;
        QuotaBenchFill(group, 300, 1, today.addMonths(-2), 13);
        TFramePerpayV2 g(nullptr, nullptr, {}, {});
        g.resize(1366, 700);
        g.show();
        app.processEvents();
        QList<int> ids;
        for (int m = 0; m < 300; ++m) ids << 50000 + m;
        report.Time(multi, [&] {
            g.ViewModel()->MergePerPayList(nullptr, group.List, true);
            g.ShowMembers(ids);
            g.plnPerpay()->viewport()->repaint();
        });
        report.Count(QStringLiteral("multi-member rows, one a member"), 300, g.PlannerModel()->PositionCount());
        report.Count(QStringLiteral("multi-member bars, one a quota"), 300 * 13, g.PlannerModel()->ItemCount());
    }
    return report.Finish() ? 0 : 1;
}
