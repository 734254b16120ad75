// What the trainer's page of a member reads: the member card and the club
// entries and group-class participations of a period.

#include "Server.AreaKit.h"
#include "Server.MemberCard.h"
#include "Server.Methods.h"

#include "DB.Schema.Views.h"

using namespace ServerKit;

namespace {

qint32 trainingPageCount(TServerStore& aStore, const QString& aSql, const QVariantList& aValues) {
    return qint32(FirstKey(aStore, aSql, aValues));
}

QByteArray TrainingPageMemberDetail(TCallContext& c) { return ServerMemberCard::MemberCardJson(c.Store, c.Arg(0).Int); }

// Entries and participations between the two dates, both ends included, with
// the latest of each ever made.
QByteArray TrainingPageWalletView(TCallContext& c) {
    const qint64 member = c.Arg(0).Int;
    const QVariantList period{member, c.Arg(1).Dt.Ms(), c.Arg(2).Dt.Ms()};
    TObjectArena arena;
    auto* v = arena.Make<TMemberDashboardView>();
    v->SetAccReqCount(trainingPageCount(c.Store, QStringLiteral("SELECT COUNT(*) FROM \"AccReq\" WHERE \"EntityId\" = ? AND \"CheckIn\" BETWEEN ? AND ?"),
                                        period));
    v->SetDaiClaPCount(trainingPageCount(
        c.Store, QStringLiteral("SELECT COUNT(*) FROM \"DaiClaP\" WHERE \"EntityId\" = ? AND \"TicketDate\" BETWEEN ? AND ?"), period));
    v->SetLastAccReq(TDateTime::FromMs(FirstKey(c.Store, QStringLiteral("SELECT MAX(\"CheckIn\") FROM \"AccReq\" WHERE \"EntityId\" = ?"), {member})));
    v->SetLastDaiClaP(
        TDateTime::FromMs(FirstKey(c.Store, QStringLiteral("SELECT MAX(\"TicketDate\") FROM \"DaiClaP\" WHERE \"EntityId\" = ?"), {member})));
    v->SetPaymentOk(ServerMemberCard::PaymentOk(c.Store, member));
    return JsonOf(v);
}

}  // namespace

VANTOR_SERVER_METHODS(TrainingPage) {
    using A = TAccessRule;
    aMethods.Read("TSMTrainerMemberWallet.GetMemberDetail", A::BackOffice(), &TrainingPageMemberDetail);
    aMethods.Read("TSMMember.GetMemberWalletView", A::BackOffice(), &TrainingPageWalletView);
}
