/*
 * Loads the quotas of one or several members, turns them into the texts, colours and order of a
 * planner, and sends changes back in batches. Load and MergePerPayList fill FPerPayList with raw
 * pointers, while FClients and FLists keep the records behind them alive, so these three are
 * cleared together. For a change, TPerPayValues copies a quota into plain values, Run passes a
 * list of TPerPayOp to a task, RunOp makes the server calls and ChangeOf works out what to
 * announce. Task bodies work on captured values; the members are touched in the callbacks that
 * follow.
 */
#include "ViewModel.PerPayV2.h"

#include "Record.Changes.h"
#include "Sys.FormatSettings.h"
#include "Sys.IdArgument.h"

#include "DB.Client.Ent_Pro.h"
#include "DB.Client.MBPay.h"
#include "DB.Client.Member.h"
#include "DB.Client.PerPay.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "PerPayDecor.h"
#include "SMS.Client.System.h"
#include "Sys.VarSettingsVantor.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace {

QString PerPayPlanDate(TDateTime aDate) { return aDate.Date().toString(QStringLiteral("dd-MM-yyyy")); }

// The locale is fixed, so month names are Portuguese whatever the system uses. Dots are removed
// because the locale's short names may end in one: "jan." becomes "JAN".
QString PerPayPlanMonth(const QDate& aDate, const QString& aFormat) {
    static const QLocale portuguese(QLocale::Portuguese, QLocale::Portugal);
    return portuguese.toString(aDate, aFormat).remove(QLatin1Char('.')).toUpper();
}

// A missing value counts as not cancelled, and every nonzero value as cancelled.
bool PerPayEntProCanceled(const TEnt_Pro& e) { return e.Canceled().ValueOrDefault() != 0; }

// Builds a record that carries only its id, enough to stand for a relation in a request. An id of
// 0 or less gives nullptr, so the relation stays unset and does not point at a record with id 0.
// The arena owns the result.
template <typename T>
T* PerPayStub(TObjectArena& aArena, qint64 aId) {
    if (aId <= 0) return nullptr;
    T* r = aArena.Make<T>();
    r->SetId(aId);
    return r;
}

TPerPayAnswer PerPayAnswerOf(const TSysResponseTest* aResponse) {
    // No response is a failure with an empty text; Run puts its general error message in place of
    // that.
    if (!aResponse) return {false, QString()};
    return {aResponse->Success(), aResponse->MessageX(), aResponse->Id()};
}

// Clients and Lists run in parallel: the list at an index was read by the client at the same
// index, and the two must stay together because the client keeps the decoded records.
struct TPerPayLoadResult {
    std::vector<std::shared_ptr<TDBClientPerPay>> Clients;
    std::vector<std::shared_ptr<TDBList<TPerPay>>> Lists;
    double Late = 0;
};

// What CheckAction tests for one action. Club asks for permission on the club, every role in Roles
// is required, Single asks for exactly one marked quota, and Paid is the refusal shown when a paid
// quota is marked. A null Paid means that paid quotas do not block the action.
struct TPerPayRule {
    bool Club;
    QList<quint16> Roles;
    bool Single;
    const char* Paid;
};

TPerPayRule PerPayRuleOf(PerPayPlan::TAction aAction) {
    using A = PerPayPlan::TAction;
    switch (aAction) {
    case A::ShowDetail: return {false, {}, true, nullptr};
    case A::Settle: return {true, {500}, false, "Não pode selecionar quotas liquidadas."};
    case A::PayLink: return {true, {500}, false, nullptr};
    case A::AuthorizeAdd: return {true, {51, 58}, false, "Não pode Adicionar/Remover Autorização de quotas liquidadas."};
    case A::AuthorizeRemove: return {true, {51, 59}, false, "Não pode Adicionar/Remover Autorização de quotas liquidadas."};
    case A::SuspendAdd: return {true, {51, 60}, false, "Não pode Adicionar/Remover Suspensão de quotas liquidadas."};
    case A::SuspendRemove: return {true, {51, 61}, false, "Não pode Adicionar/Remover Suspensão de quotas liquidadas."};
    case A::DiscountAdd:
    case A::DiscountRemove: return {true, {51}, false, "Não pode alterar descontos de quotas liquidadas."};
    case A::DirectDebit: return {true, {51}, true, nullptr};
    case A::SetEndDate: return {true, {51, 57}, true, nullptr};
    case A::AddMore: return {true, {51}, true, nullptr};
    case A::CancelPlan: return {true, {51, 62}, true, nullptr};
    }
    // Reached only by a value outside the listed actions: it needs the club permission and nothing
    // else.
    return {true, {}, false, nullptr};
}

}  // namespace

// ---------------------------------------------------------------- rules

namespace PerPayPlan {

// The shorter the period, the less is written. From 25 January to 10 February is 16 days, so the
// text is "25 a 10"; 15 January to 14 February is 30 days and gives "15 JAN a 14 FEV". The year
// appears only when a period of 28 days or more crosses into another year.
QString BarTitle(TDateTime aBegin, TDateTime aEnd, bool aForSales) {
    const QDate b = aBegin.Date(), e = aEnd.Date();
    // The leading blanks indent the text within the bar, by 3 for sales and 6 otherwise; BarText
    // does the same with 3 and 7.
    const QString lead(aForSales ? 3 : 6, QLatin1Char(' '));
    const qint64 days = b.daysTo(e);
    QString text;
    if (b == e) text = QString::number(b.day());
    else if (days < 28) text = QStringLiteral("%1 a %2").arg(b.day()).arg(e.day());
    else if (b.year() != e.year())
        text = PerPayPlanMonth(b, QStringLiteral("d MMM yyyy")) + QStringLiteral(" a ") + PerPayPlanMonth(e, QStringLiteral("d MMM yyyy"));
    else if (b.month() != e.month())
        text = PerPayPlanMonth(b, QStringLiteral("d MMM")) + QStringLiteral(" a ") + PerPayPlanMonth(e, QStringLiteral("d MMM"));
    else text = QStringLiteral("%1 a %2").arg(b.day()).arg(e.day());
    return lead + text;
}

// Gives the span the bar covers, with aStop exclusive. A quota from the 1st to the 10th stops at
// the 11th. Shorter ones are widened to a week: the 1st to the 3rd stops at the 8th, so the bar
// can be wider than the quota's real dates.
void BarExtent(TDateTime aBegin, TDateTime aEnd, TDateTime& aStart, TDateTime& aStop) {
    aStart = aBegin.DatePart();
    if (aBegin.Date().daysTo(aEnd.Date()) >= 7) aStop = aEnd.DatePart().AddDays(1);
    else aStop = aStart.AddDays(7);
}

// A paid quota shows what was charged, so its credit is not subtracted; an open one shows what is
// still owed. With a debit of 50, discounts of 5 and 3 and a credit of 20, paid gives 42 and open
// gives 22. Plans whose CustomerDiscount is 1 leave the open sum to TPerPayDecor, which also
// supplies the member's part of the discount.
double BarAmount(const TPerPay& p) {
    if (p.PPStateId() == int(TPPState::ppsPaid)) return p.Debit() - p.DiscountPerPay() - p.Discount();
    const TPerProd* plan = p.PerProdId();
    if (plan && plan->CustomerDiscount() == 1) return TPerPayDecor::OpenAmount(p) - TPerPayDecor::MemberDiscountPart(p);
    return p.Debit() - p.DiscountPerPay() - p.Credit() - p.Discount();
}

// The result is rich text, which is why the currency code is escaped. A paid amount is struck
// through.
QString BarText(double aAmount, const QString& aCurrencyCode, bool aForSales, bool aPaid) {
    const QString text = (aForSales ? QStringLiteral("   ") : QStringLiteral("       ")) + TFormatSettings::FixedText(aAmount) + QLatin1Char(' ') + aCurrencyCode.toHtmlEscaped();
    return aPaid ? QStringLiteral("<S>%1</S>").arg(text) : text;
}

TBarColour BarColour(int aPPStateId, TDateTime aBegin, TDateTime aToday) {
    switch (aPPStateId) {
    case int(TPPState::ppsPaid): return TBarColour::Paid;
    case int(TPPState::ppsStandby): return TBarColour::Standby;
    case int(TPPState::ppsAuthorized): return TBarColour::Authorized;
    case int(TPPState::ppsCancel): return TBarColour::Cancel;
    // Every other state is coloured by date alone: a quota that begins today or earlier is Unpaid,
    // one that begins tomorrow is OutOfRange.
    default: return aToday.DatePart() >= aBegin.DatePart() ? TBarColour::Unpaid : TBarColour::OutOfRange;
    }
}

// Gives the name of the setting that BarColourValue reads for the same colour. A new TBarColour
// needs a case in both functions, or it falls through to an empty string.
QString BarColourSetting(TBarColour aColour) {
    switch (aColour) {
    case TBarColour::Unpaid: return QStringLiteral("PPSUnpaidColor");
    case TBarColour::OutOfRange: return QStringLiteral("PPSSOutOfRangeColor");
    case TBarColour::Paid: return QStringLiteral("PPSPaidColor");
    case TBarColour::Standby: return QStringLiteral("PPSSuspendedColor");
    case TBarColour::Authorized: return QStringLiteral("PPSAuthorizedColor");
    case TBarColour::Cancel: return QStringLiteral("PPSSCancelColor");
    }
    return QString();
}

QString BarColourValue(TBarColour aColour) {
    const auto& s = TSysVarSettingsVantor::GetInstance();
    switch (aColour) {
    case TBarColour::Unpaid: return s.PPSUnpaidColor();
    case TBarColour::OutOfRange: return s.PPSSOutOfRangeColor();
    case TBarColour::Paid: return s.PPSPaidColor();
    case TBarColour::Standby: return s.PPSSuspendedColor();
    case TBarColour::Authorized: return s.PPSAuthorizedColor();
    case TBarColour::Cancel: return s.PPSSCancelColor();
    }
    return QString();
}

// Each overlapping bar gets 18 pixels, but a row never goes below 48: two bars need 36 and still
// get 48, three get 54.
int RowHeight(int aMaxOverlap) { return aMaxOverlap <= 1 ? 48 : std::max(48, 18 * aMaxOverlap); }

// Only the sign of the wheel delta counts, and each size stops on its own. The limits are tested
// before the step, so a row height of 1000 still grows to 1050 and then stays. Going down, 150
// becomes 100 and stops there; a column stops at 48.
TZoom Zoom(TZoom aNow, int aWheelDelta) {
    if (aWheelDelta > 0) {
        if (aNow.RowHeight <= 1000) aNow.RowHeight += 50;
        if (aNow.ColumnWidth <= 960) aNow.ColumnWidth += 48;
    } else if (aWheelDelta < 0) {
        if (aNow.RowHeight > 100) aNow.RowHeight -= 50;
        if (aNow.ColumnWidth > 48) aNow.ColumnWidth -= 48;
    }
    return aNow;
}

// Quotas with the same plan, member and Ent_Pro share a key. A missing relation counts as 0, so a
// quota of plan 12 and member 345 without an Ent_Pro gives "12_345_0".
QString RowKey(const TPerPay& p) {
    const qint64 plan = p.PerProdId() ? p.PerProdId()->Id() : 0;
    const qint64 member = p.MemberId() ? p.MemberId()->Id() : 0;
    const qint64 entPro = p.Ent_ProId() ? p.Ent_ProId()->Id() : 0;
    return QStringLiteral("%1_%2_%3").arg(plan).arg(member).arg(entPro);
}

// The cases are tested in order of weight: a cancellation hides the renewal text, and a plan
// without an agreement shows only its start. The result is markup, since an image tag for the
// direct debit state may be put in front, so RowCaption inserts it unescaped.
QString PlanLine(const TPerPay& p, bool aPayByDirectDebit, bool aForSales) {
    const TEnt_Pro* e = p.Ent_ProId();
    if (!e) return QString();
    QString line;
    const TPerProd* plan = p.PerProdId();
    const TAgreem* agreement = plan ? plan->AgreemId() : nullptr;
    if (PerPayEntProCanceled(*e))
        line = QStringLiteral("Cancelado (") + (e->CanceledIn().HasValue() ? PerPayPlanDate(e->CanceledIn().Value()) : QString()) +
               QStringLiteral(")");
    else if (!agreement) line = QStringLiteral("Início: ") + PerPayPlanDate(e->StartOfAgreement());
    else if (agreement->Renewable() == 1)
        line = QStringLiteral("Início: ") + PerPayPlanDate(e->StartOfAgreement()) + QStringLiteral(" | Com renovação.");
    else line = QStringLiteral("Sem renovação.");
    if (aPayByDirectDebit && !aForSales)
        line = (e->ExcludedDirectDebit() == 1 ? QStringLiteral("<IMG src=\"ddRed\"> ") : QStringLiteral("<IMG src=\"ddBlue\"> ")) + line;
    return line;
}

// Description and code are escaped because they go into markup. The arguments are passed in one
// arg() call, which fills all the places in a single pass, so a "%1" inside a description stays as
// it is.
QString RowCaption(const TPerPay& p, bool aMultiMember, const QString& aPlanLine) {
    const QString description = p.PerProdId() ? p.PerProdId()->Description().toHtmlEscaped() : QString();
    const bool canceled = p.Ent_ProId() && PerPayEntProCanceled(*p.Ent_ProId());
    const QString dark = QStringLiteral("#232B31"), grey = QStringLiteral("#D3D4D9");
    if (!aMultiMember)
        return QStringLiteral("<b><font color=\"%1\">%2</font></b><br><font color=\"%3\">%4</font>")
            .arg(canceled ? grey : dark, description, canceled ? grey : dark, aPlanLine);
    const QString code = p.MemberId() ? p.MemberId()->CustomCod().toHtmlEscaped() : QString();
    // With several members the plan line is grey in every case; only the first line still shows by
    // its colour whether the plan is cancelled.
    return QStringLiteral("<b><font color=\"%1\">(%2) %3</font></b><br><font color=\"%4\">%5</font>")
        .arg(canceled ? grey : dark, code, description, grey, aPlanLine);
}

// Counts calendar months from b to a and ignores the days: a on 1 January 2025 and b on 30
// November 2024 gives 12 - 10 = 2. When a lies before b the result is 0, not a negative number.
int MonthsBetween(TDateTime a, TDateTime b) {
    const QDate da = a.Date(), db = b.Date();
    const int n = (da.year() - db.year()) * 12 + (da.month() - db.month());
    return std::max(0, n);
}

QList<TDateTime> MonthAxis(TDateTime aToday, int aBack, int aAhead) {
    // Counting starts from the first of the month, because adding months to a day such as the 31st
    // would be cut to the length of shorter months. The list holds aBack + aAhead + 1 months,
    // today's included.
    const QDate first(aToday.Date().year(), aToday.Date().month(), 1);
    QList<TDateTime> months;
    for (int i = -aBack; i <= aAhead; ++i) months << TDateTime::FromDate(first.addMonths(i));
    return months;
}

QString MonthHeader(TDateTime aMonth) { return PerPayPlanMonth(aMonth.Date(), QStringLiteral("MMM yy")); }

// Order of the planner's rows: plans not cancelled first, then member code, plan description,
// begin date and id. The id settles the last ties, so the order does not depend on which list was
// loaded first. Missing relations compare as empty text.
bool SortLess(const TPerPay* a, const TPerPay* b) {
    auto canceled = [](const TPerPay* p) -> int {
        // The Ent_Pro decides when there is one; the quota's own state is used only without it. A
        // cancelled quota of a running plan therefore stays among the running ones.
        if (const TEnt_Pro* e = p->Ent_ProId()) return e->Canceled().ValueOrDefault();
        return p->PPStateId() == int(TPPState::ppsCancel) ? 1 : 0;
    };
    const int ca = canceled(a), cb = canceled(b);
    if (ca != cb) return ca < cb;
    const QString codeA = a->MemberId() ? a->MemberId()->CustomCod() : QString();
    const QString codeB = b->MemberId() ? b->MemberId()->CustomCod() : QString();
    if (const int c = codeA.compare(codeB); c != 0) return c < 0;
    const QString planA = a->PerProdId() ? a->PerProdId()->Description() : QString();
    const QString planB = b->PerProdId() ? b->PerProdId()->Description() : QString();
    if (const int c = planA.compare(planB); c != 0) return c < 0;
    if (a->BeginDate() != b->BeginDate()) return a->BeginDate() < b->BeginDate();
    return a->Id() < b->Id();
}

QString LateAmountText(double aAmount, const QString& aCurrencyCode) {
    // Written as a negated comparison so that NaN also gives an empty text, along with zero and
    // negative amounts.
    if (!(aAmount > 0)) return QString();
    return QStringLiteral("Total em dívida: ") + TFormatSettings::FixedText(aAmount) + QLatin1Char(' ') + aCurrencyCode;
}

// Turns a nine-character setting that starts with "$" into an HTML colour by dropping the "$" and
// the two characters after it: "$00C70039" becomes "#C70039". Other text is kept, trimmed and
// escaped, as it ends up inside a markup attribute.
QString HtmlColour(const QString& aSetting) {
    const QString t = aSetting.trimmed();
    if (t.startsWith(QLatin1Char('$')) && t.size() == 9) return QStringLiteral("#") + t.mid(3);
    return t.toHtmlEscaped();
}

QString MarkedCountText(int aCount) { return QStringLiteral("(%1) Selecionados").arg(aCount); }

// Returns the first refusal that applies, or an empty string when the action may go on. The order
// decides which message the user sees: club, role, number of marked quotas, paid quotas. For
// actions that are not Single, an empty selection passes here.
QString CheckAction(TAction aAction, bool aPermissionOnClub, const std::function<bool(quint16)>& aHasRole, const QList<int>& aMarkedStates) {
    const TPerPayRule rule = PerPayRuleOf(aAction);
    if (rule.Club && !aPermissionOnClub) return ClubRefusal;
    for (quint16 role : rule.Roles)
        if (!aHasRole || !aHasRole(role)) return RoleRefusal;
    if (rule.Single && aMarkedStates.size() != 1) return SingleRefusal;
    if (rule.Paid && aMarkedStates.contains(int(TPPState::ppsPaid))) return QString::fromUtf8(rule.Paid);
    return QString();
}

// The last value is the opposite of the current state: 0 for a plan now excluded, 1 for one now
// included.
TDirectDebitQuestion DirectDebitQuestion(bool aExcluded) {
    if (aExcluded) return {QStringLiteral("Pretende <B>incluir </B> este plano no envio para débito direto?"), QStringLiteral("Sim, incluir"), 0};
    return {QStringLiteral("Pretende <B>excluir </B> este plano do envio para débito direto?"), QStringLiteral("Sim, excluir"), 1};
}

QString AddPlanRefusal(int aMemberStatus) {
    constexpr int kCancelled = 4;
    return aMemberStatus == kCancelled ? CancelledRefusal : QString();
}

// Returns the day of a cancellation still to come, or a null date when there is none. With today
// at 10 March and a latest status 4 starting on 20 March, the answer is 20 March; from 20 March on
// it is null, since the cancellation is then in force.
QDate ScheduledCancellation(const TMember* aMember, const QDate& aToday) {
    if (!aMember) return {};
    const TMbrStat* last = nullptr;
    for (const TMbrStat* s : aMember->MbrStatList())
        if (!last || !(s->StartStatus() < last->StartStatus())) last = s;
    constexpr int kCancelled = 4;
    if (!last || last->MemberStatusId() != kCancelled || last->StartStatus().Date() <= aToday) return {};
    return last->StartStatus().Date();
}

QString ScheduledCancellationNotice(const QDate& aDay) {
    return QStringLiteral("O cliente tem um cancelamento agendado para %1: os planos que lhe adicionar terminam nessa data e têm de começar antes dela.")
        .arg(aDay.toString(QStringLiteral("dd-MM-yyyy")));
}

QString ScheduledCancellationRefusal(const QDate& aDay) {
    return QStringLiteral("O cliente tem um cancelamento agendado para %1. Para lhe adicionar planos que comecem nessa data ou depois, "
                          "anule o agendamento do cancelamento.")
        .arg(aDay.toString(QStringLiteral("dd-MM-yyyy")));
}

// More quotas begin the day after the last one ends: an end on 31 January proposes 1 February.
TDateTime AddMoreProposal(TDateTime aQuotaEnd) { return aQuotaEnd.DatePart().AddDays(1); }

// An empty result means that quotas can be added. Both relations are needed, the customer's
// Ent_Pro and a plan with an agreement, and each has its own message.
QString AddMoreRefusal(const TPerPay& aPerPay) {
    if (!aPerPay.Ent_ProId())
        return QStringLiteral("Esta quota não pertence a um plano do cliente: não é possível criar mais quotas a partir dela.");
    if (!aPerPay.PerProdId() || !aPerPay.PerProdId()->AgreemId())
        return QStringLiteral("O plano desta quota não tem fidelização definida: não é possível criar mais quotas a partir dela.");
    return QString();
}

// Whole calendar days with a sign: the same date gives 0 and an earlier new date a negative
// number.
int ShiftDays(TDateTime aStart, TDateTime aNewDate) { return int(aStart.Date().daysTo(aNewDate.Date())); }

// The smallest period that covers all the marked quotas: 1 to 31 January and 15 January to 14
// February give 1 January to 14 February. A zero date stands for "not set yet", so an empty
// selection returns both ends zero.
TPeriod MarkedPeriod(const QList<TPerPay*>& aMarked) {
    TPeriod out;
    for (const TPerPay* p : aMarked) {
        if (!p) continue;
        if (out.Begin.IsZero() || p->BeginDate() < out.Begin) out.Begin = p->BeginDate();
        if (out.End.IsZero() || out.End < p->EndDate()) out.End = p->EndDate();
    }
    return out;
}

}  // namespace PerPayPlan

// ---------------------------------------------------------------- values

TPerPayValues TPerPayValues::Of(const TPerPay& p) {
    TPerPayValues v;
    v.Id = p.Id();
    v.BeginDate = p.BeginDate();
    v.EndDate = p.EndDate();
    v.PPStateId = p.PPStateId();
    v.Debit = p.Debit();
    v.Credit = p.Credit();
    v.Discount = p.Discount();
    v.DiscountPerPay = p.DiscountPerPay();
    // The flag keeps missing remarks apart from empty ones; Make sets the remarks only when they
    // were there.
    v.HasRemarks = p.Remarks().HasValue();
    v.Remarks = p.Remarks().ValueOrDefault();
    v.RecVersion = p.RecVersion();
    v.EndOfAgreement = p.EndOfAgreement();
    v.ExcludedDirectDebit = p.ExcludedDirectDebit();
    v.Ent_ProId = p.Ent_ProId() ? p.Ent_ProId()->Id() : 0;
    v.EntityId = p.EntityId() ? p.EntityId()->Id() : 0;
    v.ProductId = p.ProductId() ? p.ProductId()->Id() : 0;
    v.PerProdId = p.PerProdId() ? p.PerProdId()->Id() : 0;
    v.MemberId = p.MemberId() ? p.MemberId()->Id() : 0;
    v.UserXId = p.UserXId() ? p.UserXId()->Id() : 0;
    v.TrainerId = p.TrainerId() ? p.TrainerId()->Id() : 0;
    // Run puts this text before a refusal, so that the user can tell which quota of a batch it
    // concerns.
    v.Caption = QStringLiteral("%1 a %2").arg(PerPayPlanDate(p.BeginDate()), PerPayPlanDate(p.EndDate()));
    if (p.PerProdId() && !p.PerProdId()->Description().isEmpty()) v.Caption = p.PerProdId()->Description() + QStringLiteral(" ") + v.Caption;
    return v;
}

// The reverse of Of: relations come back as records with just an id, or as nullptr for id 0. The
// arena owns the quota and its stubs, so it must outlive the request built from them.
TPerPay* TPerPayValues::Make(TObjectArena& aArena) const {
    auto* p = aArena.Make<TPerPay>();
    p->SetId(Id);
    p->SetBeginDate(BeginDate);
    p->SetEndDate(EndDate);
    p->SetPPStateId(PPStateId);
    p->SetDebit(Debit);
    p->SetCredit(Credit);
    p->SetDiscount(Discount);
    p->SetDiscountPerPay(DiscountPerPay);
    if (HasRemarks) p->SetRemarks(Remarks);
    p->SetRecVersion(RecVersion);
    p->SetEndOfAgreement(EndOfAgreement);
    p->SetExcludedDirectDebit(ExcludedDirectDebit);
    p->SetEnt_ProId(PerPayStub<TEnt_Pro>(aArena, Ent_ProId));
    p->SetEntityId(PerPayStub<TEntity>(aArena, EntityId));
    p->SetProductId(PerPayStub<TProduct>(aArena, ProductId));
    p->SetPerProdId(PerPayStub<TPerProd>(aArena, PerProdId));
    p->SetMemberId(PerPayStub<TMember>(aArena, MemberId));
    p->SetUserXId(PerPayStub<TUserX>(aArena, UserXId));
    p->SetTrainerId(PerPayStub<TTrainer>(aArena, TrainerId));
    return p;
}

// ---------------------------------------------------------------- plan history

namespace {
// Value receives a column index and compares it with these names, so their order must match the
// list in EntProLogFields. A column inserted in one place only would shift every value after it.
enum TEntProLogField { efPerProdDesc, efExcludedDirectDebitDesc, efStartOfAgreement, efCancelationDate, efCreatedBy, efCanceledBy, efId, efCanceled };

QList<TGridField> EntProLogFields() {
    return {
        TGridField(QStringLiteral("PerProdDesc"), QStringLiteral("Plano"), 268, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html),
        TGridField(QStringLiteral("ExcludedDirectDebitDesc"), QStringLiteral("Débito Direto"), 90, Qt::AlignLeft | Qt::AlignVCenter,
                   TGridFieldKind::Html),
        TGridField(QStringLiteral("StartOfAgreement"), QStringLiteral("Início"), 105),
        TGridField(QStringLiteral("CancelationDate"), QStringLiteral("Cancelamento"), 114),
        TGridField(QStringLiteral("CreatedBy"), QStringLiteral("Criado por"), 195),
        TGridField(QStringLiteral("CanceledBy"), QStringLiteral("Cancelado por"), 195),
        TGridField(QStringLiteral("Id"), QString(), 60, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer, false),
        TGridField(QStringLiteral("Canceled"), QString(), 60, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer, false),
    };
}
}  // namespace

TEntProLogModel::TEntProLogModel(QObject* aParent) : TGridModel(EntProLogFields(), aParent) {}

// The model keeps raw pointers and does not own the rows. Whoever holds the list must empty the
// model before letting the list go, as LoadEntProLog and the destructor do. Rows, flag and label
// are set before Reload, so that the reload works with the new values.
void TEntProLogModel::SetRows(std::vector<TEnt_Pro*> aRows, bool aPayByDirectDebit) {
    FRows = std::move(aRows);
    FPayByDirectDebit = aPayByDirectDebit;
    SetFieldLabel(QStringLiteral("ExcludedDirectDebitDesc"), aPayByDirectDebit ? QStringLiteral("Débito Direto") : QStringLiteral(" "));
    Reload();
}

// A plan name shown as a link whose target is the plan's id, or 0 without a plan. The id goes in
// with its own arg() call; colour and description follow together, so a percent sign in the
// description is not taken for a place to fill.
QString TEntProLogModel::PerProdDesc(const TEnt_Pro& e) {
    const TPerProd* plan = e.PerProdId();
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3  </font></a>")
        .arg(plan ? plan->Id() : 0)
        .arg(PerPayPlan::HtmlColour(TSysVarSettingsVantor::GetInstance().GridLinkColor()), plan ? plan->Description().toHtmlEscaped() : QString());
}

QString TEntProLogModel::ExcludedDirectDebitDesc(const TEnt_Pro& e, bool aPayByDirectDebit) {
    // Empty for a member who does not pay by direct debit, matching the blank column title that
    // SetRows gives then.
    if (!aPayByDirectDebit) return QString();
    return e.ExcludedDirectDebit() == 1 ? QStringLiteral("<font color=\"#C70039\">Excluído </font>") : QStringLiteral("Incluído ");
}

QString TEntProLogModel::CancelationDate(const TEnt_Pro& e) {
    // The dash stands for both a plan still running and a cancelled one without a usable date.
    if (!PerPayEntProCanceled(e) || !e.CanceledIn().HasValue() || e.CanceledIn().Value().IsZero()) return QStringLiteral("-");
    return PerPayPlanDate(e.CanceledIn().Value());
}

QString TEntProLogModel::CreatedBy(const TEnt_Pro& e) {
    const TUserX* user = e.UserXIdCr();
    if (!user || user->UserName().isEmpty()) return QString();
    const TDateTime when = e.CreatedIn().ValueOrDefault();
    return user->UserName() + QStringLiteral(" @ ") + when.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy HH:mm"));
}

// Works as CreatedBy does, but with UserXIdCa and CanceledIn2, while the date column uses
// CanceledIn.
QString TEntProLogModel::CanceledBy(const TEnt_Pro& e) {
    const TUserX* user = e.UserXIdCa();
    if (!user || user->UserName().isEmpty()) return QString();
    const TDateTime when = e.CanceledIn2().ValueOrDefault();
    return user->UserName() + QStringLiteral(" @ ") + when.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy HH:mm"));
}

QVariant TEntProLogModel::Value(int aRow, int aField) const {
    const TEnt_Pro* e = Row(aRow);
    // A row without a record gives an invalid QVariant and does not reach the functions below,
    // which take a reference.
    if (!e) return {};
    switch (aField) {
    case efPerProdDesc: return PerProdDesc(*e);
    case efExcludedDirectDebitDesc: return ExcludedDirectDebitDesc(*e, FPayByDirectDebit);
    case efStartOfAgreement: return PerPayPlanDate(e->StartOfAgreement());
    case efCancelationDate: return CancelationDate(*e);
    case efCreatedBy: return CreatedBy(*e);
    case efCanceledBy: return CanceledBy(*e);
    case efId: return e->Id();
    case efCanceled: return e->Canceled().ValueOrDefault();
    default: return {};
    }
}

// ---------------------------------------------------------------- view model

TViewModelPerPayV2::TViewModelPerPayV2(QObject* aParent) : TViewModelBase(aParent), FData(new TEntProLogModel(this)) {
    // Applies the blank direct debit title from the start, before any history has been loaded.
    FData->SetRows({}, false);
}

// FData is a child object and is deleted by the QObject base, after this class's own members are
// gone. Emptying it here keeps it from holding pointers into a list already destroyed.
TViewModelPerPayV2::~TViewModelPerPayV2() { FData->SetRows({}, false); }

void TViewModelPerPayV2::ClearEntity() {
    // The load is called off before the lists are emptied, since its callback would merge quotas
    // into them again.
    CancelLoad();
    FEntityID = PerPayPlan::NoEntity;
    FMultiMember = false;
    FEntityIds.clear();
    // The raw pointers go first, then the lists, then the clients that keep the records. Pointers
    // handed out by FindPerPay are no longer valid after this.
    FPerPayList.clear();
    FLists.clear();
    FClients.clear();
}

// The pointer belongs to the loaded lists and lasts only until ClearEntity or a clean load.
TPerPay* TViewModelPerPayV2::FindPerPay(qint64 aId) const {
    for (TPerPay* p : FPerPayList)
        if (p->Id() == aId) return p;
    return nullptr;
}

// Reads the quotas of each entity in a task and merges them when all have arrived. The members
// describing the request are set at once, before the answer. In multi-member mode FEntityID,
// FClubID and FPayByDirectDebit keep their earlier values.
void TViewModelPerPayV2::Load(const TLoad& aLoad, std::function<void(double)> aDone, std::function<void(const QString&)> aFailed,
                              std::function<void()> aFinally) {
    FMultiMember = aLoad.MultiMember;
    if (aLoad.MultiMember) {
        FEntityIds = aLoad.EntityIds;
    } else {
        FEntityID = aLoad.EntityId;
        FClubID = aLoad.ClubId;
        FPayByDirectDebit = aLoad.PayByDirectDebit;
    }
    QList<int> ids = aLoad.MultiMember ? aLoad.EntityIds : QList<int>{aLoad.EntityId};
    // 0 and NoEntity mean that no member is chosen, so nothing is asked for them. If no id is
    // left, the task still runs and a clean load leaves the planner empty.
    ids.removeIf([](int id) { return id == 0 || id == PerPayPlan::NoEntity; });
    const TLoad request = aLoad;
    // The late amount can cover other entities than the quotas shown; without ids of its own it
    // uses the same ones.
    QList<int> lateIds = aLoad.LateIds.isEmpty() ? ids : aLoad.LateIds;
    lateIds.removeIf([](int id) { return id == 0 || id == PerPayPlan::NoEntity; });
    Tasks().Run(
        LoadChannel,
        [request, ids, lateIds] {
            TPerPayLoadResult r;
            for (int id : ids) {
                // Each entity gets its own client, kept with its list, because the records read
                // live as long as that client.
                auto client = std::make_shared<TDBClientPerPay>();
                std::shared_ptr<TDBList<TPerPay>> list(
                    client->GetBetween(id, request.Begin, request.End, true, true, request.WithCanceled).release());
                r.Clients.push_back(client);
                r.Lists.push_back(list);
            }
            if (request.WithLateAmount && !lateIds.isEmpty()) {
                TDBList<TId> idList;
                // idList takes plain pointers, so these holders own the ids and have to live until
                // the amount has been read.
                std::vector<std::unique_ptr<TId>> holders;
                for (int id : lateIds) {
                    holders.push_back(std::make_unique<TId>(id));
                    idList.Add(holders.back().get());
                }
                r.Late = TDBClientPerPay().GetLatePaymentAmount(idList);
            }
            return r;
        },
        [this, request, aDone](TPerPayLoadResult&& r) {
            // Clearing waits until the new quotas are here, so a failed load leaves the old ones
            // in place. It happens once, before the loop: cleaning in each merge would drop the
            // entities merged just before.
            if (request.Clean) {
                FPerPayList.clear();
                FLists.clear();
                FClients.clear();
            }
            for (size_t i = 0; i < r.Lists.size(); ++i) MergePerPayList(r.Clients[i], r.Lists[i], false);
            if (aDone) aDone(r.Late);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        },
        [aFinally] {
            if (aFinally) aFinally();
        });
}

// Adds the quotas not yet held and sorts the whole list again. A quota whose id is already present
// is skipped, so the copy loaded first stays; only a clean load replaces it. A null list ends the
// work, but after the cleaning.
void TViewModelPerPayV2::MergePerPayList(std::shared_ptr<TDBClientPerPay> aClient, std::shared_ptr<TDBList<TPerPay>> aList, bool aClean) {
    if (aClean) {
        FPerPayList.clear();
        FLists.clear();
        FClients.clear();
    }
    if (!aList) return;
    QSet<qint64> known;
    known.reserve(qsizetype(FPerPayList.size()));
    for (const TPerPay* p : FPerPayList) known.insert(p->Id());
    for (TPerPay* p : *aList) {
        if (known.contains(p->Id())) continue;
        // Adding the id at once also catches a quota that appears twice in the same list.
        known.insert(p->Id());
        // An Ent_Pro that came without its plan takes the plan of its quota, so code that starts
        // from the Ent_Pro finds it. A plan already set is left alone.
        if (TEnt_Pro* e = p->Ent_ProId(); e && !e->PerProdId() && p->PerProdId()) {
            e->SetPerProdId(p->PerProdId());
            e->SetProductId(p->PerProdId());
        }
        FPerPayList.push_back(p);
    }
    // Kept even if every quota was skipped. Client and list are stored as a pair, for the pointers
    // just added to FPerPayList depend on them.
    FClients.push_back(std::move(aClient));
    FLists.push_back(std::move(aList));
    std::stable_sort(FPerPayList.begin(), FPerPayList.end(), &PerPayPlan::SortLess);
}

// Leaves FFavorite pointing at a view in each outcome: without a member, after an error or when
// nothing is found it is an empty one. aDone therefore gets no error and readers need no null test
// for it.
void TViewModelPerPayV2::LoadFavorite(int aMemberId, std::function<void()> aDone) {
    if (aMemberId == 0 || aMemberId == PerPayPlan::NoEntity) {
        FFavorite = std::make_shared<TMemberFavoritePerProdView>();
        if (aDone) aDone();
        return;
    }
    struct TFav {
        std::shared_ptr<TDBClientMember> Client;
        TMemberFavoritePerProdView* View = nullptr;
    };
    Tasks().Run(
        QStringLiteral("favorite"),
        [aMemberId] {
            TFav f;
            f.Client = std::make_shared<TDBClientMember>();
            try {
                f.View = f.Client->GetMemberFavoritePerProd(aMemberId);
            } catch (const std::exception&) {
                f.View = nullptr;
            }
            return f;
        },
        [this, aDone](TFav&& f) {
            FFavoriteHolder = f.Client;
            // This shared_ptr points at the view but shares ownership of the client, which keeps
            // the view alive for as long as anyone holds the favourite.
            if (f.View) FFavorite = std::shared_ptr<TMemberFavoritePerProdView>(f.Client, f.View);
            else FFavorite = std::make_shared<TMemberFavoritePerProdView>();
            if (aDone) aDone();
        },
        [this, aDone](const QString&) {
            FFavorite = std::make_shared<TMemberFavoritePerProdView>();
            if (aDone) aDone();
        });
}

// Fills the plan history. A failed read shows an empty history and still calls aDone. The direct
// debit column follows FPayByDirectDebit as it stands when the answer arrives, a value set by a
// single-member Load.
void TViewModelPerPayV2::LoadEntProLog(int aMemberId, std::function<void()> aDone) {
    struct TLog {
        std::shared_ptr<TDBClientEnt_Pro> Client;
        std::shared_ptr<TDBList<TEnt_Pro>> List;
    };
    Tasks().Run(
        QStringLiteral("history"),
        [aMemberId] {
            TLog l;
            l.Client = std::make_shared<TDBClientEnt_Pro>();
            try {
                l.List = std::shared_ptr<TDBList<TEnt_Pro>>(l.Client->GetWithUserXCreator(aMemberId).release());
            } catch (const std::exception&) {
                l.List.reset();
            }
            return l;
        },
        [this, aDone](TLog&& l) {
            // The model still points into the old list, so it is emptied before FEntProHolder and
            // FEntProList are replaced.
            FData->SetRows({}, FPayByDirectDebit);
            FEntProHolder = l.Client;
            FEntProList = l.List;
            std::vector<TEnt_Pro*> rows;
            if (FEntProList)
                for (TEnt_Pro* e : *FEntProList) rows.push_back(e);
            FData->SetRows(std::move(rows), FPayByDirectDebit);
            if (aDone) aDone();
        },
        [this, aDone](const QString&) {
            FData->SetRows({}, FPayByDirectDebit);
            if (aDone) aDone();
        });
}

// Looks only in the history rows, so LoadEntProLog has to have finished. A plan not found there
// gives false, the same answer as an included one.
bool TViewModelPerPayV2::GetExcludedDirectDebit(qint64 aEntProId) const {
    for (int r = 0; r < FData->RowCount(); ++r)
        if (const TEnt_Pro* e = FData->Row(r); e && e->Id() == aEntProId) return e->ExcludedDirectDebit() == 1;
    return false;
}

// Returns a reference to the stored function, so a caller can put another in its place. RunOp
// calls it inside a task, so a replacement must be able to run there.
std::function<QString(int)>& TViewModelPerPayV2::SmsCredits() {
    static std::function<QString(int)> credits = [](int aClubId) { return TSMSClientSystem().GetCredits(aClubId); };
    return credits;
}

// Carries out one operation and turns the server's response into plain values. The arena owns the
// records built for the request and frees them on return. Each response is read while the
// temporary holding it still exists, so no pointer into either leaves this function.
TPerPayAnswer TViewModelPerPayV2::RunOp(const TPerPayOp& aOp) {
    using K = TPerPayOpKind;
    TObjectArena arena;
    switch (aOp.Kind) {
    case K::SaveState: {
        TPerPay* p = aOp.PerPay.Make(arena);
        // Set after Make on purpose: the new remarks and state replace those copied from the
        // quota, while the other fields go back as they were read.
        p->SetRemarks(aOp.Text);
        p->SetPPStateId(aOp.State);
        return PerPayAnswerOf(TDBClientPerPay().SaveUpdate(p).get());
    }
    case K::Authorize: return PerPayAnswerOf(TDBClientPerPay().SetAuthorize(qint32(aOp.PerPay.Id), aOp.Text).get());
    case K::Delete: return PerPayAnswerOf(TDBClientPerPay().Delete(aOp.PerPay.Make(arena)).get());
    case K::DiscountProRata: return PerPayAnswerOf(TDBClientPerPay().DiscountProRata(aOp.PerPay.Make(arena), aOp.Date).get());
    case K::DiscountPercentage: return PerPayAnswerOf(TDBClientPerPay().DiscountPercentage(aOp.PerPay.Make(arena), aOp.Value).get());
    case K::DiscountValue: return PerPayAnswerOf(TDBClientPerPay().DiscountValue(aOp.PerPay.Make(arena), aOp.Value).get());
    case K::SetEndDate: return PerPayAnswerOf(TDBClientPerPay().SetEndDate(qint32(aOp.PerPay.Id), aOp.Date).get());
    case K::ShiftPerPay: return PerPayAnswerOf(TDBClientPerPay().ShiftRightPerPay(qint32(aOp.PerPay.Id)).get());
    case K::RenewEntPro: return PerPayAnswerOf(TDBClientPerPay().BatchSaveUpdateRenew(qint32(aOp.EntProId)).get());
    case K::CancelEntPro: {
        auto* e = arena.Make<TEnt_Pro>();
        // Only the id is filled in; the cancellation date goes as a separate argument.
        e->SetId(aOp.EntProId);
        return PerPayAnswerOf(TDBClientEnt_Pro().Cancel(e, aOp.Date).get());
    }
    case K::ExcludedDirectDebit:
        return PerPayAnswerOf(
            TDBClientEnt_Pro().SetExcludedDirectDebit(aOp.Text, qint32(aOp.MemberId), qint32(aOp.EntProId), aOp.Flag).get());
    case K::AddEntPro:
    case K::AddMoreEntPro: {
        auto* e = arena.Make<TEnt_Pro>();
        // Id 0 makes a new Ent_Pro, while AddMoreEntPro names the existing one. The same MemberId
        // serves as member and entity, and the same PlanId as plan and product.
        e->SetId(aOp.Kind == K::AddMoreEntPro ? aOp.EntProId : 0);
        e->SetMemberId(PerPayStub<TMember>(arena, aOp.MemberId));
        e->SetEntityId(PerPayStub<TEntity>(arena, aOp.MemberId));
        e->SetPerProdId(PerPayStub<TPerProd>(arena, aOp.PlanId));
        e->SetProductId(PerPayStub<TProduct>(arena, aOp.PlanId));
        e->SetStartOfAgreement(aOp.Date);
        // One month after the start by the calendar, cut to the month's length: a start on 31
        // January 2025 ends on 28 February.
        e->SetEndOfAgreement(TDateTime::FromDate(aOp.Date.Date().addMonths(1)));
        e->SetExcludedDirectDebit(aOp.Flag);
        return PerPayAnswerOf(TDBClientEnt_Pro().SaveUpdate(e).get());
    }
    case K::CheckPayLink:
    case K::SendPayLink: {
        QString credits;
        // Only SMS needs the credits, so other channels send an empty text. An exception here is
        // answered as a missing SMS service, and this comes before the test for empty ids, so it
        // is the message shown if both apply.
        if (aOp.Channel == int(TCommunicationChannels::ccSMS)) {
            try {
                credits = SmsCredits()(TSysVarSettingsVantor::GetInstance().ClubId());
            } catch (const std::exception&) {
                return {false, NoSmsService};
            }
        }
        if (aOp.Ids.isEmpty()) return {false, NoQuotaForLink};
        TDBList<TId> ids;
        for (int id : aOp.Ids) {
            auto* i = arena.Make<TId>();
            i->SetId(id);
            ids.Add(i);
        }
        const auto channel = TCommunicationChannels(aOp.Channel);
        TDBClientMBPay client;
        return PerPayAnswerOf((aOp.Kind == K::CheckPayLink ? client.CheckPayLinkForPerPay(ids, aOp.ClubId, channel, credits)
                                                           : client.SendPayLinkForPerPay(ids, aOp.ClubId, channel, credits))
                                  .get());
    }
    }
    return {false, QString()};
}

// Merges a batch into one change, or none if no operation succeeded or all were checks. Answers
// are matched to operations by position, so both lists must be in the same order. The kind comes
// from the first success, and Plan then takes over: a discount followed by a renewal is announced
// as Plan.
std::optional<TRecordChange> TViewModelPerPayV2::ChangeOf(const QList<TPerPayOp>& aOps, const TPerPayBatch& aBatch,
                                                          const QList<int>& aShownEntities) {
    using K = TPerPayOpKind;
    std::optional<TRecordChange> change;
    for (int i = 0; i < aOps.size() && i < aBatch.Answers.size(); ++i) {
        if (!aBatch.Answers[i].Success) continue;
        const TPerPayOp& op = aOps[i];
        std::optional<TRecordChangeKind> kind;
        switch (op.Kind) {
        case K::RenewEntPro:
        case K::CancelEntPro:
        case K::AddEntPro:
        case K::AddMoreEntPro:
        case K::SetEndDate:
        case K::ExcludedDirectDebit: kind = TRecordChangeKind::Plan; break;
        case K::SaveState:
        case K::Authorize:
        case K::Delete:
        case K::DiscountProRata:
        case K::DiscountPercentage:
        case K::DiscountValue:
        case K::ShiftPerPay: kind = TRecordChangeKind::Quota; break;
        // A link sent is a payment request the online payments list shows; a check writes nothing.
        case K::SendPayLink: kind = TRecordChangeKind::PayLink; break;
        case K::CheckPayLink: break;
        }
        if (!kind) continue;
        if (!change) {
            change.emplace();
            change->Kind = *kind;
            // The entities on screen are added once, when the first success creates the change;
            // each success then adds its own member and entity ids.
            for (int id : aShownEntities) change->EntityIds << id;
        }
        // A plan's change counts for more than a quota's.
        if (*kind == TRecordChangeKind::Plan) change->Kind = *kind;
        change->EntityIds << op.MemberId << op.PerPay.EntityId << op.PerPay.MemberId;
    }
    if (change) change->EntityIds.removeAll(qint64(PerPayPlan::NoEntity));
    return change;
}

QString TViewModelPerPayV2::QuotasMadeText(int aCount) {
    // Only 1 takes the singular; 0 gives "Foram geradas 0 quotas."
    return aCount == 1 ? QStringLiteral("Foi gerada 1 quota.") : QStringLiteral("Foram geradas %1 quotas.").arg(aCount);
}

int TViewModelPerPayV2::QuotasOfPlans(qint64 aMemberId, const QList<qint64>& aEntProIds, const TDateTime& aFrom) {
    if (aEntProIds.isEmpty()) return 0;
    // A new plan's quotas run from its start to today at most (or its one
    // first quota): a year past either end holds them all.
    const TDateTime from = aFrom.DatePart();
    // For a start on 10 March 2025 with today at 1 March, the later day is the start, and the
    // window ends on 11 March 2026.
    const TDateTime until = std::max(from, TDateTime::Today()).AddDays(366);
    // The client keeps what it decoded: it lives while the quotas are read.
    TDBClientPerPay client;
    const std::unique_ptr<TDBList<TPerPay>> quotas = client.GetBetween(IdArgument32(aMemberId), from, until, false, false, true);
    int count = 0;
    // The window may also hold quotas of the member's other plans, so only those whose Ent_Pro is
    // in the given list are counted.
    if (quotas)
        for (const TPerPay* q : *quotas)
            if (q && q->Ent_ProId() && aEntProIds.contains(q->Ent_ProId()->Id())) ++count;
    return count;
}

// Builds the lines shown after plans were added: refusals first, then the total and any further
// notes. A negative QuotasMade means there is no count, and then the last answer's own text is
// shown if it succeeded.
QStringList TViewModelPerPayV2::AddedPlansLines(const TPerPayBatch& aBatch) {
    QStringList lines = aBatch.Refusals;
    if (aBatch.QuotasMade >= 0) {
        lines << QuotasMadeText(aBatch.QuotasMade);
        // What a plan's answer says past its own count (it starts after the
        // member's suspension), once.
        static const QRegularExpression count(QStringLiteral("^(Foi gerada 1 quota\\.|Foram geradas \\d+ quotas\\.)\\s*"));
        for (const TPerPayAnswer& a : aBatch.Answers) {
            if (!a.Success) continue;
            // The total above already covers the plan's own count, so that is cut off: "Foram
            // geradas 3 quotas. Nota" leaves "Nota". A note shared by several plans is listed
            // once.
            const QString note = QString(a.Message).remove(count).trimmed();
            if (!note.isEmpty() && !lines.contains(note)) lines << note;
        }
    } else if (!aBatch.Answers.isEmpty() && aBatch.Answers.last().Success && !aBatch.Answers.last().Message.trimmed().isEmpty())
        lines << aBatch.Answers.last().Message;
    return lines;
}

// Sends the operations one after another in a single task. A refusal does not stop those that
// follow; it is collected in Refusals, and aDone receives the whole batch, so a batch with
// refusals still ends there and not in aFailed.
void TViewModelPerPayV2::Run(QList<TPerPayOp> aOps, std::function<void(const TPerPayBatch&)> aDone,
                             std::function<void(const QString&)> aFailed) {
    // Taken now, because by the time the answer arrives the screen may show other members.
    QList<int> shown = ShownEntities();
    // The task takes aOps by move below, so the copy that ChangeOf needs afterwards has to be made
    // first.
    auto sent = std::make_shared<const QList<TPerPayOp>>(aOps);
    Tasks().Run(
        QString(),
        [ops = std::move(aOps)] {
            TPerPayBatch b;
            QList<qint64> added;
            qint64 member = 0;
            TDateTime from;
            for (const TPerPayOp& op : ops) {
                const TPerPayAnswer a = RunOp(op);
                b.Answers << a;
                if (!a.Success) {
                    const QString text = a.Message.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : a.Message;
                    b.Refusals << (op.PerPay.Caption.isEmpty() ? text : op.PerPay.Caption + QStringLiteral(": ") + text);
                } else if (op.Kind == TPerPayOpKind::AddEntPro && a.Id > 0) {
                    added << a.Id;
                    // The count is asked for one member, the last one added here, so the plans
                    // added in one batch must belong to the same member. The earliest start among
                    // them opens the period.
                    member = op.MemberId;
                    if (from.IsZero() || op.Date < from) from = op.Date;
                }
            }
            // The quotas the new plans have now, as the planner reads them:
            // one count for a pack, whatever each plan's answer said. The
            // plans are added by then: a failed count leaves the answers' text.
            if (!added.isEmpty()) {
                try {
                    b.QuotasMade = QuotasOfPlans(member, added, from.IsZero() ? TDateTime::Today() : from);
                } catch (const std::exception&) {
                    b.QuotasMade = -1;
                }
            }
            return b;
        },
        [this, aDone, sent, shown](TPerPayBatch&& b) {
            // The member's plans and quotas as the batch left them, wherever they show.
            if (std::optional<TRecordChange> change = ChangeOf(*sent, b, shown)) {
                // Names this view model as the origin, so that a receiver can tell its own change
                // from another's. The announcement goes out before aDone is called.
                change->Source = this;
                TRecordChanges::GetInstance().Announce(std::move(*change));
            }
            if (aDone) aDone(b);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}
