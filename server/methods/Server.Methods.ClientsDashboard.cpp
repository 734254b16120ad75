// The clients dashboard: the member counts, the active members' breakdown,
// retention, debt, age and gender, and the month-by-month status history.
// Every figure is counted at the call from the stored members with the rule
// of its member-status filter (Server.MemberStatusFilter), the same rule the
// members-by-status lists keep their rows with.

#include "Server.AreaKit.h"
#include "Server.MemberStatusFilter.h"
#include "Server.MemberStatusMonths.h"
#include "Server.PerPayRules.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include "DB.Schema.Views.h"
#include "Enum.Translator.h"

#include <QHash>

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
    // The cancelled members' list opens from 1 January 2000: the tile counts from there too.
    MSF::TQuestion cancelledSince = q;
    cancelledSince.Start = TDateTime::FromDate(2000, 1, 1);
    const int cancelled = ClientsDashCount(facts, F::msfAllCanceledMembersSince, cancelledSince);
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

const char* const kClientsDashAgeNames[] = {"0 - 17", "18 - 25", "26 - 45", "46 - 64", "65 +"};

// The age band (1 to 5) of a birthday at the moment; 0 without a birthday
// (or one still to come).
int ClientsDashAgeBand(const TDateTime& aBirthday, const TDateTime& aNow) {
    if (aBirthday.IsZero()) return 0;
    const QDate today = aNow.Date();
    const QDate born = aBirthday.Date();
    int age = today.year() - born.year();
    if (today.month() < born.month() || (today.month() == born.month() && today.day() < born.day())) --age;
    if (age < 0) return 0;
    return age <= 17 ? 1 : age <= 25 ? 2 : age <= 45 ? 3 : age <= 64 ? 4 : 5;
}

QByteArray ClientsDashAgeGroups(TCallContext& c) {
    const MSF::TQuestion q = ClientsDashNow(c);
    const QList<MSF::TMemberFacts> facts = MSF::ReadFacts(c.Store, ClientsDashScope(c, 0, true), q.Now, MSF::NeedHistory);
    int counts[5] = {};
    for (const MSF::TMemberFacts& f : facts) {
        if (f.State != MSF::kActive) continue;
        const int band = ClientsDashAgeBand(f.Birthday, q.Now);
        if (band > 0) ++counts[band - 1];
    }
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (int g = 0; g < 5; ++g) {
        auto* r = arena.Make<TAgeGroupDashboadView>();
        r->SetTotal(counts[g]);
        r->SetAgeGroupId(g + 1);
        r->SetAgeGroupDescription(QString::fromLatin1(kClientsDashAgeNames[g]));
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

// The signed change on the month before, in per cent, to one decimal.
double ClientsDashVariation(int aNow, int aBefore) {
    if (aBefore == 0) return aNow > 0 ? 100.0 : 0.0;
    return ClientsDashRound1((aNow - aBefore) * 100.0 / aBefore);
}

// The months from the first day's month on, each with its variation on the
// month before (all counted in one walk of the members' periods).
QList<TMemberDashboardSummary*> ClientsDashYear(const QList<MSF::TMemberFacts>& aFacts, const QDate& aFirst, int aMonths,
                                                const TDateTime& aNow, TObjectArena& aArena) {
    const QList<MSF::TMonthFigures> counts = MSF::CountMonths(aFacts, aFirst.addMonths(-1), aMonths + 1, aNow);
    QList<TMemberDashboardSummary*> out;
    for (int i = 0; i < aMonths; ++i) {
        const MSF::TMonthFigures& m = counts.at(i + 1);
        const MSF::TMonthFigures& before = counts.at(i);
        const QDate day = aFirst.addMonths(i);
        auto* r = aArena.Make<TMemberDashboardSummary>();
        r->SetStartDate(TDateTime::FromDate(day));
        r->SetEndDate(TDateTime::FromDate(day.addMonths(1)).AddMs(-1));
        r->SetFirstRegistration(m[MSF::mfFirstRegistration]);
        r->SetFirstRegistrationVar(ClientsDashVariation(m[MSF::mfFirstRegistration], before[MSF::mfFirstRegistration]));
        r->SetRegistration(m[MSF::mfRegistration]);
        r->SetRegistrationVar(ClientsDashVariation(m[MSF::mfRegistration], before[MSF::mfRegistration]));
        r->SetStandBy(m[MSF::mfSuspendedAtEnd]);
        r->SetStandByVar(ClientsDashVariation(m[MSF::mfSuspendedAtEnd], before[MSF::mfSuspendedAtEnd]));
        r->SetStandByRegistration(m[MSF::mfSuspensionEnded]);
        r->SetCanceled(m[MSF::mfCancelled]);
        r->SetCanceledVar(ClientsDashVariation(m[MSF::mfCancelled], before[MSF::mfCancelled]));
        r->SetActive(m[MSF::mfActiveAtEnd]);
        r->SetActiveVar(ClientsDashVariation(m[MSF::mfActiveAtEnd], before[MSF::mfActiveAtEnd]));
        out << r;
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


// ---------------------------------------------------------------- members by status

// The members a member-status figure counts, one row each, with the history
// period the rule found (its start, end, reason and who recorded it). The
// selection is the figures' own (the same rules over the same facts), so a
// figure and its list cannot differ; the member status sent only says which
// kind of reason the reason filter names. Addresses, the preferred plan,
// the lifetime, the debt and the cards are read only when asked.
struct TClientsDashListAsk {
    TDateTime Start, End;
    qint64 Filter = 0;
    qint64 Reason = kAll;
    bool PerProd = false, Address = false, LifeTime = false, Debt = false, Cards = false;
    int RetentionGroupId = 0, DebtGroupId = 0;
    MSF::TMemberScope Scope;
};

struct TClientsDashListPick {
    const MSF::TMemberFacts* Facts = nullptr;
    const MSF::TPeriod* Period = nullptr;
};

bool ClientsDashGiven(qint64 aId) { return aId > 0 && aId != kAll; }

QString ClientsDashKeyList(const QList<qint64>& aIds) {
    QStringList keys;
    keys.reserve(aIds.size());
    for (qint64 id : aIds) keys << QString::number(id);
    return QLatin1Char('(') + keys.join(QLatin1Char(',')) + QLatin1Char(')');
}

// What is owed by each member: its unpaid quotas begun by now, each as the quota planner counts it, in cents.
QHash<qint64, qint64> ClientsDashDebts(TCallContext& c, const QList<qint64>& aMembers, const TDateTime& aNow) {
    if (aMembers.isEmpty()) return {};
    return ServerPerPay::PendingCentsOfMembers(c.Store, ClientsDashKeyList(aMembers), aNow.Ms() + 1);
}

QHash<qint64, QString> ClientsDashCards(TCallContext& c, const QList<qint64>& aMembers) {
    QHash<qint64, QStringList> cards;
    if (!aMembers.isEmpty()) {
        TServerStore::TQuery q(c.Store, QStringLiteral("SELECT \"EntityId\", \"CardNumber\" FROM \"Ident\" WHERE \"EntityId\" IN ") +
                                            ClientsDashKeyList(aMembers) + QStringLiteral(" ORDER BY \"EntityId\", \"Id\""));
        while (q.Next()) cards[q.Int(0)] << q.Value(1).toString();
    }
    QHash<qint64, QString> out;
    for (auto it = cards.cbegin(); it != cards.cend(); ++it) out.insert(it.key(), it.value().join(QStringLiteral(", ")));
    return out;
}

QByteArray ClientsDashStatusMembers(TCallContext& c, const TClientsDashListAsk& aAsk) {
    const MSF::TRule rule = MSF::RuleOf(aAsk.Filter);
    if (!rule) throw BadRequest(QStringLiteral("Filtro de estado de cliente desconhecido: %1.").arg(aAsk.Filter));
    if (aAsk.Start.IsZero() || aAsk.End.IsZero() || aAsk.End < aAsk.Start) throw BadRequest(QStringLiteral("Período inválido."));
    MSF::TQuestion question;
    question.Now = c.Store.Now();
    question.Start = aAsk.Start;
    question.End = aAsk.End;
    question.RetentionGroupId = aAsk.RetentionGroupId;
    question.DebtGroupId = aAsk.DebtGroupId;
    // The NPS answers feed the score column; quotas and entries only the rules that read them.
    using F = TMembersStatusFilter;
    const F filter = F(aAsk.Filter);
    int needs = MSF::NeedHistory | MSF::NeedNps;
    if (filter == F::msfPaidActiveMembers || filter == F::msfUnpaidActiveMembers || filter == F::msfActiveMembersWithoutAgreem ||
        filter == F::msfDebtActiveMembers)
        needs |= MSF::NeedQuotas;
    if (filter == F::msfSleepersActiveMembers || filter == F::msfLiveActiveMembers || filter == F::msfLowActiveMembers) needs |= MSF::NeedEntries;
    const QList<MSF::TMemberFacts> facts = MSF::ReadFacts(c.Store, aAsk.Scope, question.Now, needs);
    QHash<qint64, TClientsDashListPick> picked;
    QList<qint64> ids;
    for (const MSF::TMemberFacts& f : facts) {
        if (!rule(f, question)) continue;
        const qsizetype at = MSF::RowPeriod(aAsk.Filter, f, question);
        const MSF::TPeriod* period = at >= 0 ? &f.History.at(at) : nullptr;
        if (ClientsDashGiven(aAsk.Reason) && (!period || period->StatusRId != aAsk.Reason)) continue;
        picked.insert(f.Id, {&f, period});
        ids << f.Id;
    }
    TObjectArena arena;
    QList<TDBObject*> rows;
    if (ids.isEmpty()) return JsonOfList(rows);
    const QHash<qint64, qint64> debts = aAsk.Debt ? ClientsDashDebts(c, ids, question.Now) : QHash<qint64, qint64>();
    const QHash<qint64, QString> cards = aAsk.Cards ? ClientsDashCards(c, ids) : QHash<qint64, QString>();
    QHash<qint64, QString> reasons, users;
    {
        TServerStore::TQuery r(c.Store, QStringLiteral("SELECT \"Id\", \"Title\" FROM \"StatusR\""));
        while (r.Next()) reasons.insert(r.Int(0), r.Value(1).toString());
        TServerStore::TQuery u(c.Store, QStringLiteral("SELECT \"Id\", \"UserName\" FROM \"UserX\""));
        while (u.Next()) users.insert(u.Int(0), u.Value(1).toString());
    }
    const QString sql =
        QStringLiteral(
            "SELECT m.\"Id\", COALESCE(cu.\"CustomCod\", ''), e.\"Name\", COALESCE(e.\"Phone\", ''), COALESCE(e.\"Phone2\", ''), "
            "COALESCE(e.\"CellPhone\", ''), COALESCE(e.\"Email\", ''), COALESCE(ed.\"TaxPayerNumber\", ''), COALESCE(ed.\"IBAN\", ''), "
            "COALESCE(m.\"IdentityCard\", ''), COALESCE(co.\"CountryCode\", ''), COALESCE(jb.\"Description\", ''), COALESCE(e.\"ClubId\", 0), "
            "COALESCE(cl.\"Name\", ''), COALESCE(cu.\"SaleManId\", 0), COALESCE(sm.\"Name\", ''), COALESCE(m.\"TrainerId\", 0), "
            "COALESCE(tr.\"Name\", ''), COALESCE(m.\"NutrioId\", 0), COALESCE(nu.\"Name\", ''), COALESCE(pm.\"Description\", ''), "
            "COALESCE(e.\"TagNames\", ''), COALESCE(e.\"LastCheckIn\", 0), COALESCE(e.\"MarketingPromotionsAuth\", 0), "
            "COALESCE(pr.\"Description\", ''), COALESCE(pg.\"Description\", ''), COALESCE(gt.\"Description\", ''), "
            "COALESCE(ad.\"AddressDetail\", ''), COALESCE(ad.\"PostalCode\", ''), COALESCE(ad.\"City\", '') "
            "FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = m.\"Id\" "
            "LEFT JOIN \"EntDoc\" ed ON ed.\"Id\" = m.\"Id\" LEFT JOIN \"Country\" co ON co.\"Id\" = ed.\"CountryId\" "
            "LEFT JOIN \"Job\" jb ON jb.\"Id\" = m.\"JobId\" LEFT JOIN \"Club\" cl ON cl.\"Id\" = e.\"ClubId\" "
            "LEFT JOIN \"Entity\" sm ON sm.\"Id\" = cu.\"SaleManId\" LEFT JOIN \"Entity\" tr ON tr.\"Id\" = m.\"TrainerId\" "
            "LEFT JOIN \"Entity\" nu ON nu.\"Id\" = m.\"NutrioId\" LEFT JOIN \"PayMech\" pm ON pm.\"Id\" = ed.\"PayMechId\" ") +
        (aAsk.PerProd ? QStringLiteral("LEFT JOIN \"Product\" pr ON pr.\"Id\" = e.\"PerProdIdA\" LEFT JOIN \"ProdGrp\" pg ON pg.\"Id\" = pr.\"ProdGrpId\" "
                                       "LEFT JOIN \"ProdGT\" gt ON gt.\"Id\" = pg.\"ProdGTId\" ")
                      : QStringLiteral("LEFT JOIN \"Product\" pr ON 0 LEFT JOIN \"ProdGrp\" pg ON 0 LEFT JOIN \"ProdGT\" gt ON 0 ")) +
        (aAsk.Address ? QStringLiteral("LEFT JOIN \"Address\" ad ON ad.\"Id\" = e.\"AddressIdBi\" ") : QStringLiteral("LEFT JOIN \"Address\" ad ON 0 "));
    // The members in scope, as the facts were read; those not kept are skipped.
    QVariantList scopeValues;
    const QString scope = MSF::ScopeCondition(aAsk.Scope, scopeValues);
    TServerStore::TQuery q(c.Store, sql + (scope.isEmpty() ? QString() : QStringLiteral("WHERE ") + scope) + QStringLiteral(" ORDER BY m.\"Id\""),
                           scopeValues);
    while (q.Next()) {
        const auto found = picked.constFind(q.Int(0));
        if (found == picked.cend()) continue;
        const MSF::TMemberFacts& f = *found->Facts;
        const MSF::TPeriod* p = found->Period;
        auto* v = arena.Make<TMemberStatusRegistrationView>();
        v->SetMemberId(qint32(f.Id));
        v->SetCustomCod(q.Value(1).toString());
        v->SetName(q.Value(2).toString());
        v->SetPhone(q.Value(3).toString());
        v->SetPhone2(q.Value(4).toString());
        v->SetCellPhone(q.Value(5).toString());
        v->SetEmail(q.Value(6).toString());
        v->SetTaxPayerNumber(q.Value(7).toString());
        v->SetIBAN(q.Value(8).toString());
        v->SetIdentityCard(q.Value(9).toString());
        v->SetCountryCode(q.Value(10).toString());
        v->SetJobDescription(q.Value(11).toString());
        v->SetClubId(qint32(q.Int(12)));
        v->SetClubName(q.Value(13).toString());
        v->SetSalemanId(qint32(q.Int(14)));
        v->SetSalemanName(q.Value(15).toString());
        v->SetTrainerId(qint32(q.Int(16)));
        v->SetTrainerName(q.Value(17).toString());
        v->SetNutrioId(qint32(q.Int(18)));
        v->SetNutrioName(q.Value(19).toString());
        v->SetPayMechDescription(q.Value(20).toString());
        v->SetTagNames(q.Value(21).toString());
        v->SetLastCheckIn(TDateTime::FromMs(q.Int(22)));
        v->SetMarketingPromotionsAuth(qint32(q.Int(23)));
        v->SetProductDescription(q.Value(24).toString());
        v->SetProdGrpDescription(q.Value(25).toString());
        v->SetProdGTDescription(q.Value(26).toString());
        v->SetAddress(q.Value(27).toString());
        v->SetPostalCode(q.Value(28).toString());
        v->SetCity(q.Value(29).toString());
        v->SetMemberStatusId(f.State);
        if (f.State > 0) v->SetMemberStatusName(TEnumTranslator::Translate(TMemberStatus(f.State)));
        v->SetBirthday(f.Birthday);
        if (f.Gender >= 0) {
            v->SetGenderId(f.Gender);
            v->SetGenderName(TEnumTranslator::Translate(TGender(f.Gender)));
        } else {
            v->SetGenderId(-1);
        }
        const int band = ClientsDashAgeBand(f.Birthday, question.Now);
        v->SetAgeGroupId(band);
        if (band > 0) v->SetAgeGroupDescription(QString::fromLatin1(kClientsDashAgeNames[band - 1]));
        if (p) {
            v->SetStartStatus(p->Start);
            v->SetEndStatus(p->End);
            v->SetStatusReason(reasons.value(p->StatusRId));
            v->SetUserXName(users.value(p->UserXId));
            v->SetMemberRegistrationId(p->Registration);
            v->SetMemberRegistrationName(TEnumTranslator::Translate(TMemberRegistration(p->Registration)));
        }
        v->SetSurveyLastScore(f.LastScore);
        v->SetSurveyLastScoreLevel(MSF::NpsLevel(f.LastScore));
        if (aAsk.LifeTime) {
            const TDateTime since = f.RegistrationSince(question.Now);
            v->SetLifeTime(since.IsZero() ? 0 : qint32(since.Date().daysTo(question.Now.Date())));
        }
        if (aAsk.Debt) v->SetLatePaymentTotal(double(debts.value(f.Id)) / 100.0);
        if (aAsk.Cards) v->SetCardsNumbers(cards.value(f.Id));
        rows << v;
    }
    return JsonOfList(rows);
}

// GetStatusMembersView2(start, end, member status, company, club, salesman,
// trainer, nutritionist, filter, product data, addresses, tags, tag operator,
// tag exclusion, reason, retention band, debt band, lifetime, debt, cards).
QByteArray ClientsDashStatusMembers2(TCallContext& c) {
    TClientsDashListAsk a;
    a.Start = c.Arg(0).Dt;
    a.End = c.Arg(1).Dt;
    a.Scope = ClientsDashScope(c, 3, false);
    a.Filter = c.Arg(8).Int;
    a.PerProd = c.Arg(9).Bool;
    a.Address = c.Arg(10).Bool;
    a.Scope.TagNames = c.Arg(11).Text;
    a.Scope.TagOperator = c.Arg(12).Int;
    a.Scope.TagExclude = c.Arg(13).Bool;
    a.Reason = c.Arg(14).Int;
    a.RetentionGroupId = int(c.Arg(15).Int);
    a.DebtGroupId = int(c.Arg(16).Int);
    a.LifeTime = c.Arg(17).Bool;
    a.Debt = c.Arg(18).Bool;
    a.Cards = c.Arg(19).Bool;
    return ClientsDashStatusMembers(c, a);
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
    aMethods.Read("TSMDashBoard.GetStatusMembersView2", A::Screen(kClientsDashScreen), &ClientsDashStatusMembers2);
}
