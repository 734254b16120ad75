// The quota planner measured on the GUI thread after the answer has
// arrived: 40 plans with ten years of monthly quotas (rows, bars and the
// first paint), a period step of three months merged and drawn again, and
// 300 members in multi-member mode. Prints milliseconds (median and worst of
// several runs); the goals are 300, 100 and 500 ms. Run by hand:
//   bench/quota-planner [build-dir]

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
#include <cstdio>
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

double QuotaBenchMedian(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void QuotaBenchPrint(const char* aWhat, const std::vector<double>& aRuns, double aGoal) {
    std::printf("%-44s median %7.1f ms  worst %7.1f ms  goal %5.0f ms\n", aWhat, QuotaBenchMedian(aRuns),
                *std::max_element(aRuns.begin(), aRuns.end()), aGoal);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TSysVarSettingsVantor::GetInstance().SetCurrencyCode(QStringLiteral("EUR"));
    const QDate today = QDate::currentDate();
    const QDate first(today.year() - 5, today.month(), 1);
    const int runs = 7;
    std::vector<double> paint, step, multi;
    for (int r = 0; r < runs; ++r) {
        TQuotaBenchData d;
        QuotaBenchFill(d, 1, 40, first, 120);
        TFramePerpayV2 f(nullptr);
        f.InitFrame(nullptr, {}, {}, false);
        f.resize(1366, 700);
        f.show();
        app.processEvents();
        QElapsedTimer t;
        t.start();
        f.ViewModel()->MergePerPayList(nullptr, d.List, true);
        f.LoadPlanner({});
        f.plnPerpay()->viewport()->repaint();
        paint.push_back(t.nsecsElapsed() / 1e6);

        // Three more months merged (the list grows by 120 quotas) and drawn.
        TQuotaBenchData more;
        more.NextId = 10'000'000;
        QuotaBenchFill(more, 1, 40, first.addMonths(120), 3);
        t.restart();
        f.ViewModel()->MergePerPayList(nullptr, more.List, false);
        f.LoadPlanner({});
        f.plnPerpay()->viewport()->repaint();
        step.push_back(t.nsecsElapsed() / 1e6);

        TQuotaBenchData group;
        QuotaBenchFill(group, 300, 1, today.addMonths(-2), 13);
        TFramePerpayV2 g(nullptr, nullptr, {}, {});
        g.resize(1366, 700);
        g.show();
        app.processEvents();
        QList<int> ids;
        for (int m = 0; m < 300; ++m) ids << 50000 + m;
        t.restart();
        g.ViewModel()->MergePerPayList(nullptr, group.List, true);
        g.ShowMembers(ids);
        g.plnPerpay()->viewport()->repaint();
        multi.push_back(t.nsecsElapsed() / 1e6);
        if (r == 0)
            std::printf("rows %d, bars %d; multi-member rows %d, bars %d\n", f.PlannerModel()->PositionCount(), f.PlannerModel()->ItemCount(),
                        g.PlannerModel()->PositionCount(), g.PlannerModel()->ItemCount());
    }
    QuotaBenchPrint("40 plans x 10 years: rows, bars, first paint", paint, 300);
    QuotaBenchPrint("period step of 3 months merged and drawn", step, 100);
    QuotaBenchPrint("300 members, multi-member: rows, bars, paint", multi, 500);
    return 0;
}
