// The clients dashboard: the member counts, the active members' breakdown,
// retention, debt, age and gender, and the month-by-month status history.
// Every figure is counted at the call from the stored members with the rule
// of its member-status filter (Server.MemberStatusFilter), the same rule the
// members-by-status lists keep their rows with.

#include "Server.AreaKit.h"
#include "Server.MemberStatusFilter.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include "DB.Schema.Views.h"
#include "Enum.Translator.h"

#include <cmath>

using namespace ServerKit;
namespace MSF = MemberStatusFilter;

namespace {

constexpr quint16 kClientsDashScreen = 910;
constexpr qint64 kClientsDashNoYear = -9999997;
// A history of more months than this is refused.
constexpr int kClientsDashMaxMonths = 120;

// Company, club, salesman, trainer, nutritionist from aFirst on, then the tags (when aTags).
MSF::TMemberScope ClientsDashScope(TCallContext& c, int aFirst, bool aTags) {
    MSF::TMemberScope s;
    s.Company = c.Arg(aFirst).Int;
    s.Club = c.Arg(aFirst + 1).Int;
    s.Saleman = c.Arg(aFirst + 2).Int;
    s.Trainer = c.Arg(aFirst + 3).Int;
    s.Nutrio = c.Arg(aFirst + 4).Int;
    if (aTags) {
        s.TagNames = c.Arg(aFirst + 5).Text;
        s.TagOperator = c.Arg(aFirst + 6).Int;
        s.TagExclude = c.Arg(aFirst + 7).Bool;
    }
    return s;
}

int ClientsDashCount(const QList<MSF::TMemberFacts>& aFacts, TMembersStatusFilter aFilter, const MSF::TQuestion& aQuestion) {
    const MSF::TRule rule = MSF::RuleOf(aFilter);
    int n = 0;
    for (const MSF::TMemberFacts& f : aFacts)
        if (rule(f, aQuestion)) ++n;
    return n;
}

MSF::TQuestion ClientsDashNow(TCallContext& c) {
    MSF::TQuestion q;
    q.Now = c.Store.Now();
    q.End = q.Now;
    return q;
}

QByteArray ClientsDashActive(TCallContext& c, bool aTags) {
    const MSF::TQuestion q = ClientsDashNow(c);
    const QList<MSF::TMemberFacts> facts = MSF::ReadFacts(c.Store, ClientsDashScope(c, 0, aTags), q.Now);
    using F = TMembersStatusFilter;
    auto count = [&](F aFilter) { return ClientsDashCount(facts, aFilter, q); };
    // The suspended and cancelled tiles count what their lists show: since
    // 1 January of the year twenty years back.
    MSF::TQuestion since = q;
    since.Start = TDateTime::FromDate(QDate(MSF::AddMonths(q.Now, -240).Year(), 1, 1));
    const int suspended = ClientsDashCount(facts, F::msfAllStandbyMembers, since);
    const int cancelled = ClientsDashCount(facts, F::msfAllCanceledMembersSince, since);
    TActiveMemberDashboard r;
    r.SetTotalActiveMembers(count(F::msfTotalActiveMembers));
    r.SetPaidActiveMembers(count(F::msfPaidActiveMembers));
    r.SetUnpaidActiveMembers(count(F::msfUnpaidActiveMembers));
    r.SetActiveMembersWithouthAgreem(count(F::msfActiveMembersWithoutAgreem));
    r.SetLiveActiveMembers(count(F::msfLiveActiveMembers));
    r.SetSleepersActiveMembers(count(F::msfSleepersActiveMembers));
    r.SetLowActiveMembers(count(F::msfLowActiveMembers));
    r.SetNPSNone(count(F::msfNPSActiveMembersNone));
    r.SetNPSDetractors(count(F::msfNPSActiveMembersDetractors));
    r.SetNPSPassives(count(F::msfNPSActiveMembersPassives));
    r.SetNPSPromoters(count(F::msfNPSActiveMembersPromoters));
    r.SetStandByMembers(suspended);
    r.SetCanceledMembers(cancelled);
    return JsonOf(&r);
}

QByteArray ClientsDashActive1(TCallContext& c) { return ClientsDashActive(c, false); }
QByteArray ClientsDashActive2(TCallContext& c) { return ClientsDashActive(c, true); }

double ClientsDashRound1(double aValue) { return std::round(aValue * 10.0) / 10.0; }

QByteArray ClientsDashRetention(TCallContext& c) {
    MSF::TQuestion q = ClientsDashNow(c);
    const QList<MSF::TMemberFacts> facts = MSF::ReadFacts(c.Store, ClientsDashScope(c, 0, true), q.Now, MSF::NeedHistory);
    const int active = ClientsDashCount(facts, TMembersStatusFilter::msfTotalActiveMembers, q);
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (int g = 1; g <= 5; ++g) {
        q.RetentionGroupId = g;
        auto* r = arena.Make<TRetentionDashboadView>();
        const int n = ClientsDashCount(facts, TMembersStatusFilter::msfRetentionActiveMembers, q);
        r->SetTotal(n);
        r->SetTotalPercent(active > 0 ? ClientsDashRound1(n * 100.0 / active) : 0.0);
        r->SetRetentionGroupId(g);
        r->SetRetentionGroupDescription(QStringLiteral("%1 meses").arg(MSF::RetentionMonths(g)));
        rows << r;
    }
    return JsonOfList(rows);
}

QByteArray ClientsDashDebt(TCallContext& c) {
    MSF::TQuestion q = ClientsDashNow(c);
    const QList<MSF::TMemberFacts> facts = MSF::ReadFacts(c.Store, ClientsDashScope(c, 0, true), q.Now, MSF::NeedHistory | MSF::NeedQuotas);
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (int g = 1; g <= 4; ++g) {
        q.DebtGroupId = g;
        auto* r = arena.Make<TDebtDashboadView>();
        r->SetTotal(ClientsDashCount(facts, TMembersStatusFilter::msfDebtActiveMembers, q));
        r->SetDebtGroupId(g);
        r->SetDebtGroupDescription(g == 1 ? S("1 mês") : QStringLiteral("%1 meses").arg(g));
        rows << r;
    }
    return JsonOfList(rows);
}

QByteArray ClientsDashAgeGroups(TCallContext& c) {
    const MSF::TQuestion q = ClientsDashNow(c);
    const QList<MSF::TMemberFacts> facts = MSF::ReadFacts(c.Store, ClientsDashScope(c, 0, true), q.Now, MSF::NeedHistory);
    static const char* const names[] = {"0 - 17", "18 - 25", "26 - 45", "46 - 64", "65 +"};
    int counts[5] = {};
    const QDate today = q.Now.Date();
    for (const MSF::TMemberFacts& f : facts) {
        if (f.State != MSF::kActive || f.Birthday.IsZero()) continue;
        const QDate born = f.Birthday.Date();
        int age = today.year() - born.year();
        if (today.month() < born.month() || (today.month() == born.month() && today.day() < born.day())) --age;
        if (age < 0) continue;
        ++counts[age <= 17 ? 0 : age <= 25 ? 1 : age <= 45 ? 2 : age <= 64 ? 3 : 4];
    }
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (int g = 0; g < 5; ++g) {
        auto* r = arena.Make<TAgeGroupDashboadView>();
        r->SetTotal(counts[g]);
        r->SetAgeGroupId(g + 1);
        r->SetAgeGroupDescription(QString::fromLatin1(names[g]));
        rows << r;
    }
    return JsonOfList(rows);
}

QByteArray ClientsDashGender(TCallContext& c) {
    const MSF::TQuestion q = ClientsDashNow(c);
    const QList<MSF::TMemberFacts> facts = MSF::ReadFacts(c.Store, ClientsDashScope(c, 0, true), q.Now, MSF::NeedHistory);
    int counts[3] = {};
    for (const MSF::TMemberFacts& f : facts)
        if (f.State == MSF::kActive && f.Gender >= 0 && f.Gender <= 2) ++counts[f.Gender];
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (int g = 0; g < 3; ++g) {
        auto* r = arena.Make<TGenderDashboadView>();
        r->SetTotal(counts[g]);
        r->SetGenderId(g);
        r->SetGenderDescription(TEnumTranslator::Translate(TGender(g)));
        rows << r;
    }
    return JsonOfList(rows);
}

// One month's six figures.
struct TClientsDashMonth {
    TDateTime Start, End;
    int Figures[6] = {};
};
// In the order of the figures above: first registrations, re-registrations,
// suspended at the end, ends of suspension, cancellations, active at the end.
constexpr TMembersStatusFilter kClientsDashFigures[6] = {
    TMembersStatusFilter::msfFirstRegistration, TMembersStatusFilter::msfRegistration,       TMembersStatusFilter::msfAllStandbyMembers,
    TMembersStatusFilter::msfStandByRegistration, TMembersStatusFilter::msfAllCanceledMembers, TMembersStatusFilter::msfAllActiveMembers,
};

TClientsDashMonth ClientsDashMonthOf(const QList<MSF::TMemberFacts>& aFacts, const QDate& aFirstDay, const TDateTime& aNow) {
    TClientsDashMonth m;
    m.Start = TDateTime::FromDate(aFirstDay);
    m.End = TDateTime::FromDate(aFirstDay.addMonths(1)).AddMs(-1);
    MSF::TQuestion q;
    q.Now = aNow;
    q.Start = m.Start;
    q.End = m.End;
    for (int i = 0; i < 6; ++i) m.Figures[i] = ClientsDashCount(aFacts, kClientsDashFigures[i], q);
    return m;
}

// The signed change on the month before, in per cent, to one decimal.
double ClientsDashVariation(int aNow, int aBefore) {
    if (aBefore == 0) return aNow > 0 ? 100.0 : 0.0;
    return ClientsDashRound1((aNow - aBefore) * 100.0 / aBefore);
}

// The months from the first day's month to the last's, each with its variation on the month before.
QList<TMemberDashboardSummary*> ClientsDashYear(const QList<MSF::TMemberFacts>& aFacts, const QDate& aFirst, int aMonths,
                                                const TDateTime& aNow, TObjectArena& aArena) {
    QList<TMemberDashboardSummary*> out;
    TClientsDashMonth before = ClientsDashMonthOf(aFacts, aFirst.addMonths(-1), aNow);
    for (int i = 0; i < aMonths; ++i) {
        const TClientsDashMonth m = ClientsDashMonthOf(aFacts, aFirst.addMonths(i), aNow);
        auto* r = aArena.Make<TMemberDashboardSummary>();
        r->SetStartDate(m.Start);
        r->SetEndDate(m.End);
        r->SetFirstRegistration(m.Figures[0]);
        r->SetFirstRegistrationVar(ClientsDashVariation(m.Figures[0], before.Figures[0]));
        r->SetRegistration(m.Figures[1]);
        r->SetRegistrationVar(ClientsDashVariation(m.Figures[1], before.Figures[1]));
        r->SetStandBy(m.Figures[2]);
        r->SetStandByVar(ClientsDashVariation(m.Figures[2], before.Figures[2]));
        r->SetStandByRegistration(m.Figures[3]);
        r->SetCanceled(m.Figures[4]);
        r->SetCanceledVar(ClientsDashVariation(m.Figures[4], before.Figures[4]));
        r->SetActive(m.Figures[5]);
        r->SetActiveVar(ClientsDashVariation(m.Figures[5], before.Figures[5]));
        out << r;
        before = m;
    }
    return out;
}

QByteArray ClientsDashSummary(TCallContext& c) {
    const TDateTime start = c.Arg(0).Dt;
    const TDateTime end = c.Arg(1).Dt;
    const qint64 homolog = c.Arg(2).Int;
    if (start.IsZero() || end.IsZero() || end < start) throw BadRequest(QStringLiteral("Período inválido."));
    const QDate first(start.Year(), start.Month(), 1);
    const int months = (end.Year() - first.year()) * 12 + end.Month() - first.month() + 1;
    if (months > kClientsDashMaxMonths) throw BadRequest(QStringLiteral("O período não pode ultrapassar %1 meses.").arg(kClientsDashMaxMonths));
    const bool compare = homolog != kClientsDashNoYear && homolog >= 1 && homolog <= 9999;
    const TDateTime now = c.Store.Now();
    const QList<MSF::TMemberFacts> facts = MSF::ReadFacts(c.Store, ClientsDashScope(c, 3, true), now, MSF::NeedHistory);
    TObjectArena arena;
    const QList<TMemberDashboardSummary*> chosen = ClientsDashYear(facts, first, months, now, arena);
    QList<TDBObject*> rows;
    if (!compare) {
        for (auto* r : chosen) rows << r;
        return JsonOfList(rows);
    }
    // The chosen year's months interleaved with the same months of the comparison year, the chosen one first.
    const QList<TMemberDashboardSummary*> other =
        ClientsDashYear(facts, QDate(int(homolog), first.month(), 1), months, now, arena);
    for (int i = 0; i < months; ++i) rows << chosen.at(i) << other.at(i);
    return JsonOfList(rows);
}

}  // namespace

VANTOR_SERVER_METHODS(ClientsDashboard) {
    using A = TAccessRule;
    aMethods.Read("TSMDashBoard.DashboardActiveMember", A::Screen(kClientsDashScreen), &ClientsDashActive1);
    aMethods.Read("TSMDashBoard.DashboardActiveMember2", A::Screen(kClientsDashScreen), &ClientsDashActive2);
    aMethods.Read("TSMDashBoard.GetMemberRetentionDashboard", A::Screen(kClientsDashScreen), &ClientsDashRetention);
    aMethods.Read("TSMDashBoard.GetMemberDebtDashboard", A::Screen(kClientsDashScreen), &ClientsDashDebt);
    aMethods.Read("TSMDashBoard.GetMemberAgeGroupDashboard", A::Screen(kClientsDashScreen), &ClientsDashAgeGroups);
    aMethods.Read("TSMDashBoard.GetMemberGenderDashboard", A::Screen(kClientsDashScreen), &ClientsDashGender);
    aMethods.Read("TSMDashBoard.GetMembersDashboardSummary", A::Screen(kClientsDashScreen), &ClientsDashSummary);
}
