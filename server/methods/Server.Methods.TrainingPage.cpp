// What the trainer's page of a member reads: the member card and the club
// entries and group-class participations of a period (the figures of
// Server.MemberFigures, which the member editor reads too).

#include "Server.AreaKit.h"
#include "Server.MemberCard.h"
#include "Server.MemberFigures.h"
#include "Server.Methods.h"

#include "DB.Schema.Views.h"

using namespace ServerKit;

namespace {

QByteArray TrainingPageMemberDetail(TCallContext& c) { return ServerMemberCard::MemberCardJson(c.Store, c.Arg(0).Int); }

// The period's counters, as the member editor's activity tab reads them.
QByteArray TrainingPageWalletView(TCallContext& c) {
    TObjectArena arena;
    auto* v = arena.Make<TMemberDashboardView>();
    MemberFigures::FillActivity(c.Store, c.Arg(0).Int, c.Arg(1).Dt, c.Arg(2).Dt, *v);
    return JsonOf(v);
}

}  // namespace

VANTOR_SERVER_METHODS(TrainingPage) {
    using A = TAccessRule;
    aMethods.Read("TSMTrainerMemberWallet.GetMemberDetail", A::BackOffice(), &TrainingPageMemberDetail);
    aMethods.Read("TSMMember.GetMemberWalletView", A::BackOffice(), &TrainingPageWalletView);
}
