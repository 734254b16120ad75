#pragma once
// The quota rules the member's quota planner applies, for the other areas
// that act on quotas and member plans (the quotas dashboard's batches): the
// pending amount and the member's discount, the percentage discount of an
// unpaid quota, a new member plan with its first quotas, a cancelled plan.
// One rule each, kept in Server.Methods.PerPay.cpp.

#include "Sys.DateTime.h"

#include <QDate>
#include <functional>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QtGlobal>

class TServerStore;
struct TCallContext;

namespace ServerPerPay {

// A quota's figures as the rules read them.
struct TFigures {
    double Debit = 0, Credit = 0, DiscountPerPay = 0;
};

// The club check of every write on a member's records: the club must be one
// of the caller's company's clubs and not denied to the caller; 0 and
// unknown clubs are refused.
bool CallerMayActOnClub(TCallContext& c, qint64 aClubId);
inline const char* const kNoClubPermission = "Utilizador sem permissões (clube) para esta operação";

// The member's discount percentage on plans with customer discount.
double MemberDiscountPercent(TServerStore& aStore, qint64 aMember);
// What is still owed of a quota and the discount it carries (its own plus
// the member's part on a plan with customer discount), to cents.
struct TPending {
    double Pending = 0, Discount = 0;
};
TPending PendingOf(const TFigures& aQuota, double aMemberPercent, bool aCustomerDiscount);
// What each member owes, in cents: the pending amount (PendingOf) of every
// unpaid quota begun before aBegunBefore (ms), of the members aMembersIn
// names: the operand of an SQL "IN", a key list or a sub-query made by the
// caller (never outside text).
QHash<qint64, qint64> PendingCentsOfMembers(TServerStore& aStore, const QString& aMembersIn, qint64 aBegunBefore);

// The percentage discount of one quota (0 removes it); the refusal's text,
// empty when done.
QString DiscountPercentage(TCallContext& c, qint64 aQuotaId, double aPercent);

struct TOutcome {
    bool Success = false;
    qint64 Id = 0;
    QString Message;
};
// The check of every write that bills a quota to a day (a new quota, new
// dates, one billed again): ServerMemberState::BillingRefusal of each quota
// (its member, the day it would end), the first refused one's; named by
// its member when aNamed (a batch over several members). Empty when all may.
struct TBilled {
    qint64 Member = 0;
    TDateTime End;
};
QString BillingRefusal(TServerStore& aStore, const QList<TBilled>& aQuotas, bool aNamed = false);
// A refusal of a batch over several members, after the name of the member it is about.
QString NamedRefusal(TServerStore& aStore, qint64 aMember, const QString& aRefusal);
// A new member plan from aStart, launched with its quotas up to today.
TOutcome NewMemberPlan(TCallContext& c, qint64 aMember, qint64 aPlan, const QDate& aStart);

// What one quota of a plan bills: its period, in months or days, at the
// plan's price.
struct TPlanPeriod {
    int Months = 0;
    int Days = 0;
    double Price = 0;
    bool Valid() const;
    // The day the next quota begins.
    QDate Next(const QDate& aBegin) const;
    // "12 meses", "30 dias".
    QString Text() const;
};
TPlanPeriod PlanPeriodOf(TServerStore& aStore, qint64 aPlan);

// A member plan given from Start with one quota per period of its plan up
// to Until (at least the first): the operation behind a plan added on the
// member's plans tab, run in the caller's transaction. The demo gives its
// plans through it too, so its quotas are the program's.
struct TNewPlan {
    qint64 Member = 0;
    qint64 Plan = 0;
    QDate Start;
    QDate Until;
    int Excluded = 0;     // left out of direct debits
    qint64 UserXId = 0;   // who gave it (0: nobody)
    TDateTime Given;      // when
    QString Guid;         // empty: a new one
};
TOutcome LaunchMemberPlan(TServerStore& aStore, const TNewPlan& aPlan);
// The day a plan given on aGiven (0: now) to start on aStart starts: the day
// after the member's suspension it is given in or starts in; and why it may
// not be given (ServerMemberState::PlanStartRefusal of that day).
struct TPlanStart {
    QDate Start;
    bool Moved = false;
    QString Refusal;
};
TPlanStart PlanStartOf(TServerStore& aStore, qint64 aMember, const QDate& aStart, const TDateTime& aGiven);
// A member plan's quotas, in the order they begin.
QList<qint64> QuotasOfMemberPlan(TServerStore& aStore, qint64 aEntPro);
// Told of each quota about to go, while it is still stored as it was.
using TBeforeDrop = std::function<void(qint64 aQuotaId)>;
// Cancels a member plan; its unpaid quotas from aFrom go (all of them for a
// zero date). aUserXId: who cancels it (0: nobody).
TOutcome CancelMemberPlan(TServerStore& aStore, qint64 aUserXId, qint64 aEntPro, TDateTime aFrom, const TBeforeDrop& aBeforeDrop = {});
// The unpaid quotas of aOwner (a condition over the quota q, with its
// values) from a day on (those whose period reaches it; 0: every one, past
// ones too) go: deleted, or, where a record names them
// (QuotaIsPointedAt), kept cancelled with that record, their pack's open
// sessions cancelled. How many went.
int DropPendingQuotas(TServerStore& aStore, qint64 aUserXId, const QString& aOwner, const QVariantList& aOwnerValues, TDateTime aFrom,
                      const TBeforeDrop& aBeforeDrop = {});
// Whether a record links to the quota: a document's line, a direct debit's
// line, a payment link's item or a pack's session.
bool QuotaIsPointedAt(TServerStore& aStore, qint64 aQuotaId);

}  // namespace ServerPerPay
