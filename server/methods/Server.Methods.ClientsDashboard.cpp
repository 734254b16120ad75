// The clients dashboard: the member counts, the active members' breakdown,
// retention, debt, age and gender, and the month-by-month status history.
// Every figure is counted at the call from the stored members with the rule
// of its member-status filter (Server.MemberStatusFilter), the same rule the
// members-by-status lists keep their rows with, and at the same moment: the
// server's now, which a list asked up to the user's "now" reads as well.

#include "Server.AreaKit.h"
#include "Server.MemberStatusFilter.h"
#include "Server.MemberStatusMonths.h"
#include "Server.PerPayRules.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include "DB.Schema.Views.h"
#include "Enum.Translator.h"

#include <QHash>
#include <QSet>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

using namespace ServerKit;
namespace MSF = MemberStatusFilter;

namespace {

constexpr quint16 kClientsDashScreen = 910;
// The third argument of the month summary carries this when no comparison year is chosen.
constexpr qint64 kClientsDashNoYear = -9999997;
// A history of more months than this is refused.
constexpr int kClientsDashMaxMonths = 120;

// Company, club, salesman, trainer, nutritionist from aFirst on, then the tags (when aTags).
MSF::TMemberScope ClientsDashScope(TCallContext& c, int aFirst, bool aTags) {
    // The five ids and, if asked, the three tag values are read from consecutive positions, so the
    // caller must know that its arguments lie in this order without a gap. With aTags false the
    // tag fields keep their defaults.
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

// The one way the figures are counted: the filter's rule is looked up once and put to each member.
// The rule is called without a test, so aFilter must be one RuleOf knows; the list method, whose
// filter comes from the client, tests it first.
int ClientsDashCount(const QList<MSF::TMemberFacts>& aFacts, TMembersStatusFilter aFilter, const MSF::TQuestion& aQuestion) {
    const MSF::TRule rule = MSF::RuleOf(aFilter);
    int n = 0;
    for (const MSF::TMemberFacts& f : aFacts)
        if (rule(f, aQuestion)) ++n;
    return n;
}

MSF::TQuestion ClientsDashNow(TCallContext& c) {
    MSF::TQuestion q;
    // The moment is taken once per call and passed on to ReadFacts and the rules. Reading the
    // clock again for each figure could put a member in two groups, or in none, when a period ends
    // in between.
    q.Now = c.Store.Now();
    q.End = q.Now;
    return q;
}

// All the tiles are counted over one reading of the facts, so they agree with each other even if
// members change during the call. Most are asked at the present moment; the suspended and
// cancelled ones need a start date and get a copy of the question with their own.
QByteArray ClientsDashActive(TCallContext& c, bool aTags) {
    const MSF::TQuestion q = ClientsDashNow(c);
    const QList<MSF::TMemberFacts> facts = MSF::ReadFacts(c.Store, ClientsDashScope(c, 0, aTags), q.Now);
    using F = TMembersStatusFilter;
    auto count = [&](F aFilter) { return ClientsDashCount(facts, aFilter, q); };
    // The suspended and cancelled tiles count what their lists show: since
    // 1 January of the year twenty years back.
    MSF::TQuestion since = q;
    // Goes 240 months back and then to the first day of that year: at any day of 2025 the start is
    // 1 January 2005.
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

// The two forms of the call differ only in the tag arguments; the older one sends none, and
// reading them there would go past its arguments.
QByteArray ClientsDashActive1(TCallContext& c) { return ClientsDashActive(c, false); }
QByteArray ClientsDashActive2(TCallContext& c) { return ClientsDashActive(c, true); }

// Rounds to one decimal, halves away from zero: 30.83 becomes 30.8.
double ClientsDashRound1(double aValue) { return std::round(aValue * 10.0) / 10.0; }

// The facts are read once and the same question is put five times with another band. Each
// percentage is the band's share of all active members, rounded by itself, so the five need not
// add up to exactly 100.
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
        // With 37 of 120 active members in the band this is 30.8; with no active member it is 0
        // instead of a division by zero.
        r->SetTotalPercent(active > 0 ? ClientsDashRound1(n * 100.0 / active) : 0.0);
        r->SetRetentionGroupId(g);
        // The text takes its number of months from the rules' own RetentionMonths, so the label
        // follows the band the rule applies.
        r->SetRetentionGroupDescription(QStringLiteral("%1 meses").arg(MSF::RetentionMonths(g)));
        rows << r;
    }
    return JsonOfList(rows);
}

QByteArray ClientsDashDebt(TCallContext& c) {
    MSF::TQuestion q = ClientsDashNow(c);
    // The debt rule reads the members' quotas, which the retention, age and gender figures leave
    // unread, so they are asked for here as well.
    const QList<MSF::TMemberFacts> facts = MSF::ReadFacts(c.Store, ClientsDashScope(c, 0, true), q.Now, MSF::NeedHistory | MSF::NeedQuotas);
    TObjectArena arena;
    QList<TDBObject*> rows;
    for (int g = 1; g <= 4; ++g) {
        q.DebtGroupId = g;
        auto* r = arena.Make<TDebtDashboadView>();
        r->SetTotal(ClientsDashCount(facts, TMembersStatusFilter::msfDebtActiveMembers, q));
        r->SetDebtGroupId(g);
        // Only the first band needs the singular.
        r->SetDebtGroupDescription(g == 1 ? S("1 mês") : QStringLiteral("%1 meses").arg(g));
        rows << r;
    }
    return JsonOfList(rows);
}

// Indexed by band minus 1. The limits are written out again in ClientsDashAgeBand and have to be
// changed in both places.
const char* const kClientsDashAgeNames[] = {"0 - 17", "18 - 25", "26 - 45", "46 - 64", "65 +"};

// The age band (1 to 5) of a birthday at the moment; 0 without a birthday
// (or one still to come).
int ClientsDashAgeBand(const TDateTime& aBirthday, const TDateTime& aNow) {
    if (aBirthday.IsZero()) return 0;
    const QDate today = aNow.Date();
    const QDate born = aBirthday.Date();
    int age = today.year() - born.year();
    // Takes a year off while this year's birthday is still to come. Someone born on 20 June 2000
    // is 24 on 19 June 2025, which is band 2, and 25 the next day, still band 2. A birthday on 29
    // February is reached on 1 March in a common year.
    if (today.month() < born.month() || (today.month() == born.month() && today.day() < born.day())) --age;
    // A birthday in the future would otherwise fall into the youngest band.
    if (age < 0) return 0;
    return age <= 17 ? 1 : age <= 25 ? 2 : age <= 45 ? 3 : age <= 64 ? 4 : 5;
}

// Only members active now are counted, and those in band 0 are left out, so the five totals can
// add up to less than the active members. All five rows are sent, empty ones with a total of 0.
QByteArray ClientsDashAgeGroups(TCallContext& c) {
    const MSF::TQuestion q = ClientsDashNow(c);
    const QList<MSF::TMemberFacts> facts = MSF::ReadFacts(c.Store, ClientsDashScope(c, 0, true), q.Now, MSF::NeedHistory);
    int counts[5] = {};
    for (const MSF::TMemberFacts& f : facts) {
        if (f.State != MSF::kActive) continue;
        const int band = ClientsDashAgeBand(f.Birthday, q.Now);
        // Bands start at 1 and the array at 0; band 0 has no place in it, hence the test.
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
    // The range test guards the array as well: a member without a known gender, read as a negative
    // number, is counted in none of the three rows.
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
    // A change from nothing has no percentage, so any rise from 0 is given as 100 and 0 to 0 as no
    // change. Otherwise 8 to 10 gives 25.0, 12 to 9 gives -25.0 and 3 to 4 gives 33.3.
    if (aBefore == 0) return aNow > 0 ? 100.0 : 0.0;
    return ClientsDashRound1((aNow - aBefore) * 100.0 / aBefore);
}

// The months from the first day's month on, each with its variation on the
// month before (all counted in one walk of the members' periods).
QList<TMemberDashboardSummary*> ClientsDashYear(const QList<MSF::TMemberFacts>& aFacts, const QDate& aFirst, int aMonths,
                                                const TDateTime& aNow, TObjectArena& aArena) {
    // One month more is counted, starting a month early, so that the first month also has one to
    // be compared with. For January to March the counts are those of December to March: index 0 is
    // December, and month i of the answer is at i + 1.
    const QList<MSF::TMonthFigures> counts = MSF::CountMonths(aFacts, aFirst.addMonths(-1), aMonths + 1, aNow);
    QList<TMemberDashboardSummary*> out;
    for (int i = 0; i < aMonths; ++i) {
        const MSF::TMonthFigures& m = counts.at(i + 1);
        const MSF::TMonthFigures& before = counts.at(i);
        const QDate day = aFirst.addMonths(i);
        auto* r = aArena.Make<TMemberDashboardSummary>();
        r->SetStartDate(TDateTime::FromDate(day));
        // The end is the last millisecond of the month, taken from the first day of the next one,
        // so the length of the month does not matter.
        r->SetEndDate(TDateTime::FromDate(day.addMonths(1)).AddMs(-1));
        r->SetFirstRegistration(m[MSF::mfFirstRegistration]);
        r->SetFirstRegistrationVar(ClientsDashVariation(m[MSF::mfFirstRegistration], before[MSF::mfFirstRegistration]));
        r->SetRegistration(m[MSF::mfRegistration]);
        r->SetRegistrationVar(ClientsDashVariation(m[MSF::mfRegistration], before[MSF::mfRegistration]));
        r->SetStandBy(m[MSF::mfSuspendedAtEnd]);
        r->SetStandByVar(ClientsDashVariation(m[MSF::mfSuspendedAtEnd], before[MSF::mfSuspendedAtEnd]));
        // The suspensions that ended are sent as a plain number, without a variation.
        r->SetStandByRegistration(m[MSF::mfSuspensionEnded]);
        r->SetCanceled(m[MSF::mfCancelled]);
        r->SetCanceledVar(ClientsDashVariation(m[MSF::mfCancelled], before[MSF::mfCancelled]));
        r->SetActive(m[MSF::mfActiveAtEnd]);
        r->SetActiveVar(ClientsDashVariation(m[MSF::mfActiveAtEnd], before[MSF::mfActiveAtEnd]));
        out << r;
    }
    return out;
}

// Works in whole months: the days of the two dates only decide which months are touched. The
// members are read once, and both the chosen and the comparison months are counted from those
// facts.
QByteArray ClientsDashSummary(TCallContext& c) {
    const TDateTime start = c.Arg(0).Dt;
    const TDateTime end = c.Arg(1).Dt;
    const qint64 homolog = c.Arg(2).Int;
    // A missing date must be refused before the month arithmetic, which would turn it into a
    // meaningless number of months.
    if (start.IsZero() || end.IsZero() || end < start) throw BadRequest(QStringLiteral("Período inválido."));
    const QDate first(start.Year(), start.Month(), 1);
    // Both end months are counted. From 15 November 2023 to 3 February 2024 this is 12 + 2 - 11 +
    // 1 = 4: November, December, January and February.
    const int months = (end.Year() - first.year()) * 12 + end.Month() - first.month() + 1;
    // Each month becomes a row, and a comparison doubles them, so the limit is tested before any
    // member is read.
    if (months > kClientsDashMaxMonths) throw BadRequest(QStringLiteral("O período não pode ultrapassar %1 meses.").arg(kClientsDashMaxMonths));
    // Any other number outside 1 to 9999 also means no comparison; it is not an error.
    const bool compare = homolog != kClientsDashNoYear && homolog >= 1 && homolog <= 9999;
    const TDateTime now = c.Store.Now();
    const QList<MSF::TMemberFacts> facts = MSF::ReadFacts(c.Store, ClientsDashScope(c, 3, true), now, MSF::NeedHistory);
    TObjectArena arena;
    // Both lists hold pointers to rows in the arena, which therefore has to stay alive until the
    // JSON is built.
    const QList<TMemberDashboardSummary*> chosen = ClientsDashYear(facts, first, months, now, arena);
    QList<TDBObject*> rows;
    if (!compare) {
        for (auto* r : chosen) rows << r;
        return JsonOfList(rows);
    }
    // The chosen year's months interleaved with the same months of the comparison year, the chosen one first.
    const QList<TMemberDashboardSummary*> other =
        ClientsDashYear(facts, QDate(int(homolog), first.month(), 1), months, now, arena);
    // For January and February of 2024 against 2023 the order is January 2024, January 2023,
    // February 2024, February 2023. The homologous year is the year of the first month: a period
    // from November 2023 on, compared with 2022, starts in November 2022 and runs on into 2023.
    // Both lists have exactly the same number of months.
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
    // kAll, or any id that is not positive, leaves the reasons unfiltered.
    qint64 Reason = kAll;
    // Each flag saves work when false: a join, a further query or a calculation is left out and
    // the matching columns stay empty or zero.
    bool PerProd = false, Address = false, LifeTime = false, Debt = false, Cards = false;
    // These matter only to the retention and debt rules, which read them from the question.
    int RetentionGroupId = 0, DebtGroupId = 0;
    MSF::TMemberScope Scope;
};

// Borrowed pointers into the facts read for the call, valid as long as that list lives and is not
// changed. Period is null when no history period belongs to the row.
struct TClientsDashListPick {
    const MSF::TMemberFacts* Facts = nullptr;
    const MSF::TPeriod* Period = nullptr;
};

bool ClientsDashGiven(qint64 aId) { return aId > 0 && aId != kAll; }

// Builds text such as (12,15,40) for an IN clause. The ids are numbers, so nothing has to be
// quoted. An empty list gives an empty pair of brackets, which the callers avoid by testing first.
QString ClientsDashKeyList(const QList<qint64>& aIds) {
    QStringList keys;
    keys.reserve(aIds.size());
    for (qint64 id : aIds) keys << QString::number(id);
    return QLatin1Char('(') + keys.join(QLatin1Char(',')) + QLatin1Char(')');
}

// What is owed by each member: its unpaid quotas begun by now, each as the quota planner counts it, in cents.
QHash<qint64, qint64> ClientsDashDebts(TCallContext& c, const QList<qint64>& aMembers, const TDateTime& aNow) {
    // Without members there is nothing to ask, and the key list would be empty.
    if (aMembers.isEmpty()) return {};
    return ServerPerPay::PendingCentsOfMembers(c.Store, ClientsDashKeyList(aMembers), aNow.Ms() + 1);
}

// A member with several cards gets them in one text, in the order they were stored: cards 101 and
// 205 give "101, 205". Members without a card are missing from the answer, and the caller's lookup
// then gives an empty text.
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

using TClientsDashKeys = QSet<qint64>;

// The same text from a set; the order of the keys is not fixed, which an IN clause does not mind.
QString ClientsDashKeyList(const TClientsDashKeys& aIds) { return ClientsDashKeyList(QList<qint64>(aIds.cbegin(), aIds.cend())); }

// The text of each of the keys' rows (NULL read as empty), one query: aSelect reads key and text.
QHash<qint64, QString> ClientsDashNamesOf(TCallContext& c, const char* aSelect, const TClientsDashKeys& aKeys) {
    // With no keys the query is skipped, so a list whose members have no job, for instance, does
    // not touch that table. aSelect must end before its WHERE, since the condition is added here.
    if (aKeys.isEmpty()) return {};
    return NamesByKey(c.Store, QString::fromLatin1(aSelect) + QStringLiteral(" WHERE \"Id\" IN ") + ClientsDashKeyList(aKeys));
}

// An enumeration's texts, each translated once a call.
template <typename E>
struct TClientsDashNames {
    QHash<int, QString> Done;
    // The reference points into the hash and holds only until the next new value is added, so it
    // has to be used at once, as the setters do.
    const QString& Of(int aValue) {
        auto it = Done.find(aValue);
        if (it == Done.end()) it = Done.insert(aValue, TEnumTranslator::Translate(E(aValue)));
        return *it;
    }
};

// Works in steps: check the request, read the facts and keep the members the rule and the reason
// accept, read their own columns in one query, and last fill in the names looked up by key. The
// first row pass collects the keys and the second writes the names, so the order of the two cannot
// be changed.
QByteArray ClientsDashStatusMembers(TCallContext& c, const TClientsDashListAsk& aAsk) {
    const MSF::TRule rule = MSF::RuleOf(aAsk.Filter);
    // The filter is a number from the client, so an unknown one gives an empty rule, which must be
    // refused before it is called.
    if (!rule) throw BadRequest(QStringLiteral("Filtro de estado de cliente desconhecido: %1.").arg(aAsk.Filter));
    if (aAsk.Start.IsZero() || aAsk.End.IsZero() || aAsk.End < aAsk.Start) throw BadRequest(QStringLiteral("Período inválido."));
    MSF::TQuestion question;
    question.Now = c.Store.Now();
    question.Start = aAsk.Start;
    // The end asked for is set against the server's now, so that a list opened up to the present
    // reads the same moment as the figure it was opened from.
    question.End = MSF::AskedEnd(aAsk.End, question.Now);
    question.RetentionGroupId = aAsk.RetentionGroupId;
    question.DebtGroupId = aAsk.DebtGroupId;
    // The NPS answers feed the score column; quotas and entries only the rules that read them.
    using F = TMembersStatusFilter;
    const F filter = F(aAsk.Filter);
    // Facts that were not asked for are not read, so a filter whose rule looks at quotas or
    // entries must be named below; otherwise its rule would judge members without them. A new
    // filter of that kind has to be added here.
    int needs = MSF::NeedHistory | MSF::NeedNps;
    if (filter == F::msfPaidActiveMembers || filter == F::msfUnpaidActiveMembers || filter == F::msfActiveMembersWithoutAgreem ||
        filter == F::msfDebtActiveMembers)
        needs |= MSF::NeedQuotas;
    if (filter == F::msfSleepersActiveMembers || filter == F::msfLiveActiveMembers || filter == F::msfLowActiveMembers) needs |= MSF::NeedEntries;
    const QList<MSF::TMemberFacts> facts = MSF::ReadFacts(c.Store, aAsk.Scope, question.Now, needs);
    // Holds pointers into facts, which stays constant and alive to the end of the method. The ids
    // are kept beside it as a list because the later queries need them all.
    QHash<qint64, TClientsDashListPick> picked;
    QList<qint64> ids;
    for (const MSF::TMemberFacts& f : facts) {
        if (!rule(f, question)) continue;
        // The index of the history period that the row shows, or a negative number when the rule
        // finds none.
        const qsizetype at = MSF::RowPeriod(aAsk.Filter, f, question);
        const MSF::TPeriod* period = at >= 0 ? &f.History.at(at) : nullptr;
        // With a reason given, a member without a period is dropped too, since there is nothing to
        // compare the reason with.
        if (ClientsDashGiven(aAsk.Reason) && (!period || period->StatusRId != aAsk.Reason)) continue;
        picked.insert(f.Id, {&f, period});
        ids << f.Id;
    }
    TObjectArena arena;
    QList<TDBObject*> rows;
    // Returns before the lookups, so the key list below always has at least one id.
    if (ids.isEmpty()) return JsonOfList(rows);
    const QHash<qint64, qint64> debts = aAsk.Debt ? ClientsDashDebts(c, ids, question.Now) : QHash<qint64, qint64>();
    const QHash<qint64, QString> cards = aAsk.Cards ? ClientsDashCards(c, ids) : QHash<qint64, QString>();
    // One cache for each enumeration, living for this call alone, so a thousand active members
    // need a single translation.
    TClientsDashNames<TMemberStatus> statusNames;
    TClientsDashNames<TGender> genderNames;
    TClientsDashNames<TMemberRegistration> registrationNames;
    QHash<qint64, QString> reasons, users;
    {
        // All reasons and users are read, not just those needed, because their ids come from the
        // periods and are not gathered as keys.
        TServerStore::TQuery r(c.Store, QStringLiteral("SELECT \"Id\", \"Title\" FROM \"StatusR\""));
        while (r.Next()) reasons.insert(r.Int(0), r.Text(1));
        TServerStore::TQuery u(c.Store, QStringLiteral("SELECT \"Id\", \"UserName\" FROM \"UserX\""));
        while (u.Next()) users.insert(u.Int(0), u.Text(1));
    }
    // One pass over the members' own rows; the names of the few clubs,
    // staff, plans and the like are read once each into hashes below, not
    // joined again for every member.
    const QString sql =
        QStringLiteral(
            "SELECT m.\"Id\", COALESCE(cu.\"CustomCod\", ''), e.\"Name\", COALESCE(e.\"Phone\", ''), COALESCE(e.\"Phone2\", ''), "
            "COALESCE(e.\"CellPhone\", ''), COALESCE(e.\"Email\", ''), COALESCE(ed.\"TaxPayerNumber\", ''), COALESCE(ed.\"IBAN\", ''), "
            "COALESCE(m.\"IdentityCard\", ''), ed.\"CountryId\", m.\"JobId\", e.\"ClubId\", cu.\"SaleManId\", m.\"TrainerId\", "
            "m.\"NutrioId\", ed.\"PayMechId\", COALESCE(e.\"TagNames\", ''), COALESCE(e.\"LastCheckIn\", 0), "
            "COALESCE(e.\"MarketingPromotionsAuth\", 0), ") +
        (aAsk.PerProd ? QStringLiteral("e.\"PerProdIdA\", ") : QStringLiteral("NULL, ")) +
        (aAsk.Address ? QStringLiteral("COALESCE(ad.\"AddressDetail\", ''), COALESCE(ad.\"PostalCode\", ''), COALESCE(ad.\"City\", '') ")
                      : QStringLiteral("'', '', '' ")) +
        QStringLiteral("FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" LEFT JOIN \"Custom\" cu ON cu.\"Id\" = m.\"Id\" "
                       "LEFT JOIN \"EntDoc\" ed ON ed.\"Id\" = m.\"Id\" ") +
        (aAsk.Address ? QStringLiteral("LEFT JOIN \"Address\" ad ON ad.\"Id\" = e.\"AddressIdBi\" ") : QString());
    // The keys a row's names are found by (null: no such row, as a left join finds none).
    struct TLinks {
        // The row lies in the arena and is already in the answer's list; the second pass completes
        // it through this pointer.
        TMemberStatusRegistrationView* Row;
        // An empty value means that the column was NULL, which is kept apart from a key that is
        // present but finds no name.
        std::optional<qint64> Country, Job, Club, Saleman, Trainer, Nutrio, PayMech, Product;
    };
    std::vector<TLinks> links;
    links.reserve(size_t(ids.size()));
    // Salesman, trainer and nutritionist share one set because all three names come from Entity;
    // somebody with two of these roles is read once.
    TClientsDashKeys countries, jobs, clubs, staff, payMechs, products;
    // Only the members kept (read in the scope with the facts), bound as one
    // JSON array: the other members' rows are never joined, and the
    // statement stays the same whatever their number.
    QString kept = ClientsDashKeyList(ids);
    // The key list (12,15,40) becomes the JSON array [12,15,40] by changing its first and last
    // characters.
    kept.front() = QLatin1Char('[');
    kept.back() = QLatin1Char(']');
    TServerStore::TQuery q(c.Store, sql + QStringLiteral("WHERE m.\"Id\" IN (SELECT \"value\" FROM json_each(?)) ORDER BY m.\"Id\""), {kept});
    // Reads a nullable key and notes it in the set of its table in one step, so a key cannot be
    // used in a row without its name being fetched later.
    auto key = [&q](int aColumn, TClientsDashKeys& aKeys) -> std::optional<qint64> {
        if (q.IsNull(aColumn)) return std::nullopt;
        const qint64 k = q.Int(aColumn);
        aKeys.insert(k);
        return k;
    };
    while (q.Next()) {
        const auto found = picked.constFind(q.Int(0));
        // A row that was not picked has no facts to fill it with.
        if (found == picked.cend()) continue;
        const MSF::TMemberFacts& f = *found->Facts;
        const MSF::TPeriod* p = found->Period;
        auto* v = arena.Make<TMemberStatusRegistrationView>();
        v->SetMemberId(qint32(f.Id));
        v->SetCustomCod(q.Text(1));
        v->SetName(q.Text(2));
        v->SetPhone(q.Text(3));
        v->SetPhone2(q.Text(4));
        v->SetCellPhone(q.Text(5));
        v->SetEmail(q.Text(6));
        v->SetTaxPayerNumber(q.Text(7));
        v->SetIBAN(q.Text(8));
        v->SetIdentityCard(q.Text(9));
        // The column numbers follow the SELECT above. Product and address have their places there
        // even when not asked for, as NULL or empty texts, so the numbers stay the same in every
        // form of the query. A NULL product adds no key, and the query for the plans is then
        // skipped.
        TLinks l{v, key(10, countries), key(11, jobs), key(12, clubs), key(13, staff), key(14, staff), key(15, staff), key(16, payMechs), key(20, products)};
        // In the answer a missing club or member of staff is 0, while the link keeps the
        // difference for the name.
        v->SetClubId(qint32(l.Club.value_or(0)));
        v->SetSalemanId(qint32(l.Saleman.value_or(0)));
        v->SetTrainerId(qint32(l.Trainer.value_or(0)));
        v->SetNutrioId(qint32(l.Nutrio.value_or(0)));
        links.push_back(l);
        v->SetTagNames(q.Text(17));
        v->SetLastCheckIn(TDateTime::FromMs(q.Int(18)));
        v->SetMarketingPromotionsAuth(qint32(q.Int(19)));
        v->SetAddress(q.Text(21));
        v->SetPostalCode(q.Text(22));
        v->SetCity(q.Text(23));
        // The state's number is sent as it is; a name is looked up only for a state above 0.
        v->SetMemberStatusId(f.State);
        if (f.State > 0) v->SetMemberStatusName(statusNames.Of(f.State));
        v->SetBirthday(f.Birthday);
        if (f.Gender >= 0) {
            v->SetGenderId(f.Gender);
            v->SetGenderName(genderNames.Of(f.Gender));
        } else {
            // An unknown gender is sent as -1 without a name, as 0 is a gender of its own.
            v->SetGenderId(-1);
        }
        const int band = ClientsDashAgeBand(f.Birthday, question.Now);
        // Uses the same band and the same moment as the age figures; band 0, without a usable
        // birthday, gets no description.
        v->SetAgeGroupId(band);
        if (band > 0) v->SetAgeGroupDescription(QString::fromLatin1(kClientsDashAgeNames[band - 1]));
        // Without a period the start, end, reason, user and kind of registration stay at their
        // defaults.
        if (p) {
            v->SetStartStatus(p->Start);
            v->SetEndStatus(p->End);
            v->SetStatusReason(reasons.value(p->StatusRId));
            v->SetUserXName(users.value(p->UserXId));
            v->SetMemberRegistrationId(p->Registration);
            v->SetMemberRegistrationName(registrationNames.Of(p->Registration));
        }
        v->SetSurveyLastScore(f.LastScore);
        v->SetSurveyLastScoreLevel(MSF::NpsLevel(f.LastScore));
        if (aAsk.LifeTime) {
            const TDateTime since = f.RegistrationSince(question.Now);
            // Counts calendar days between the two dates, whatever the hours: registered on 1
            // March and asked on 31 March gives 30. Without a registration it is 0.
            v->SetLifeTime(since.IsZero() ? 0 : qint32(since.Date().daysTo(question.Now.Date())));
        }
        // The debts are in cents and the answer in whole units: 1250 becomes 12.50. A member who
        // is not in the hash owes 0.
        if (aAsk.Debt) v->SetLatePaymentTotal(double(debts.value(f.Id)) / 100.0);
        if (aAsk.Cards) v->SetCardsNumbers(cards.value(f.Id));
        rows << v;
    }
    // The names can be asked for only now, after the pass over the rows has completed the key
    // sets.
    const QHash<qint64, QString> countryCodes = ClientsDashNamesOf(c, "SELECT \"Id\", \"CountryCode\" FROM \"Country\"", countries);
    const QHash<qint64, QString> jobNames = ClientsDashNamesOf(c, "SELECT \"Id\", \"Description\" FROM \"Job\"", jobs);
    const QHash<qint64, QString> clubNames = ClientsDashNamesOf(c, "SELECT \"Id\", \"Name\" FROM \"Club\"", clubs);
    const QHash<qint64, QString> staffNames = ClientsDashNamesOf(c, "SELECT \"Id\", \"Name\" FROM \"Entity\"", staff);
    const QHash<qint64, QString> payMechNames = ClientsDashNamesOf(c, "SELECT \"Id\", \"Description\" FROM \"PayMech\"", payMechs);
    // A plan with its family and sub-family.
    QHash<qint64, std::array<QString, 3>> plans;
    // Plans have three texts each, which NamesByKey does not carry, so they get a query of their
    // own. The left joins keep a plan that has no family or sub-family, with empty texts in their
    // place.
    if (!products.isEmpty()) {
        TServerStore::TQuery pq(c.Store, QStringLiteral("SELECT pr.\"Id\", COALESCE(pr.\"Description\", ''), COALESCE(pg.\"Description\", ''), "
                                                       "COALESCE(gt.\"Description\", '') FROM \"Product\" pr "
                                                       "LEFT JOIN \"ProdGrp\" pg ON pg.\"Id\" = pr.\"ProdGrpId\" "
                                                       "LEFT JOIN \"ProdGT\" gt ON gt.\"Id\" = pg.\"ProdGTId\" WHERE pr.\"Id\" IN ") +
                                            ClientsDashKeyList(products));
        while (pq.Next()) plans.insert(pq.Int(0), {pq.Text(1), pq.Text(2), pq.Text(3)});
    }
    // Gives an empty text both when the row had no key and when the key has no stored name.
    auto name = [](const QHash<qint64, QString>& aNames, const std::optional<qint64>& aKey) {
        return aKey ? aNames.value(*aKey) : QString();
    };
    for (const TLinks& l : links) {
        l.Row->SetCountryCode(name(countryCodes, l.Country));
        l.Row->SetJobDescription(name(jobNames, l.Job));
        l.Row->SetClubName(name(clubNames, l.Club));
        l.Row->SetSalemanName(name(staffNames, l.Saleman));
        l.Row->SetTrainerName(name(staffNames, l.Trainer));
        l.Row->SetNutrioName(name(staffNames, l.Nutrio));
        l.Row->SetPayMechDescription(name(payMechNames, l.PayMech));
        if (l.Product) {
            const auto plan = plans.constFind(*l.Product);
            // A plan id that is no longer stored leaves the three descriptions as they were,
            // empty.
            if (plan != plans.cend()) {
                l.Row->SetProductDescription(plan->at(0));
                l.Row->SetProdGrpDescription(plan->at(1));
                l.Row->SetProdGTDescription(plan->at(2));
            }
        }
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
    // Reads only the five ids, at 3 to 7. In this call the tags do not follow them but come at 11
    // to 13, after the filter and two flags, so they are filled in separately below; with aTags
    // true the filter at 8 would be taken for the tag names.
    a.Scope = ClientsDashScope(c, 3, false);
    a.Filter = c.Arg(8).Int;
    a.PerProd = c.Arg(9).Bool;
    a.Address = c.Arg(10).Bool;
    a.Scope.TagNames = c.Arg(11).Text;
    a.Scope.TagOperator = c.Arg(12).Int;
    a.Scope.TagExclude = c.Arg(13).Bool;
    a.Reason = c.Arg(14).Int;
    // Sent on unchecked for all filters; only the retention and debt rules look at the bands.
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
    // All the calls are registered as reads under the same screen, so a user who may open the
    // dashboard may also open the lists behind its figures.
    aMethods.Read("TSMDashBoard.DashboardActiveMember", A::Screen(kClientsDashScreen), &ClientsDashActive1);
    aMethods.Read("TSMDashBoard.DashboardActiveMember2", A::Screen(kClientsDashScreen), &ClientsDashActive2);
    aMethods.Read("TSMDashBoard.GetMemberRetentionDashboard", A::Screen(kClientsDashScreen), &ClientsDashRetention);
    aMethods.Read("TSMDashBoard.GetMemberDebtDashboard", A::Screen(kClientsDashScreen), &ClientsDashDebt);
    aMethods.Read("TSMDashBoard.GetMemberAgeGroupDashboard", A::Screen(kClientsDashScreen), &ClientsDashAgeGroups);
    aMethods.Read("TSMDashBoard.GetMemberGenderDashboard", A::Screen(kClientsDashScreen), &ClientsDashGender);
    aMethods.Read("TSMDashBoard.GetMembersDashboardSummary", A::Screen(kClientsDashScreen), &ClientsDashSummary);
    aMethods.Read("TSMDashBoard.GetStatusMembersView2", A::Screen(kClientsDashScreen), &ClientsDashStatusMembers2);
}
