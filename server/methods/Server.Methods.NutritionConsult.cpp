// What the nutritionist's record of a member reads of its own: the member
// card, the same as the trainer's page reads.

#include "Server.AreaKit.h"
#include "Server.MemberCard.h"
#include "Server.Methods.h"

namespace {

QByteArray NutritionConsultMemberDetail(TCallContext& c) { return ServerMemberCard::MemberCardJson(c.Store, c.Arg(0).Int); }

}  // namespace

VANTOR_SERVER_METHODS(NutritionConsult) {
    using A = TAccessRule;
    aMethods.Read("TSMNutrioMemberWallet.GetMemberDetail", A::BackOffice(), &NutritionConsultMemberDetail);
}
