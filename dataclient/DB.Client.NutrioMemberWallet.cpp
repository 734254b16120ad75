/*
 * Fetches a filtered page of the members a nutritionist follows, counts the matches, reads one
 * member's detail and assigns a nutritionist to a list of members. The page and the count share a
 * long filter that is written out in both constants and both methods, so a change to it has to be
 * made in all of these places. Arguments are matched to parameters by position. The four calls use
 * four result kinds, and each needs its own base-class helper.
 */
#include "DB.Client.NutrioMemberWallet.h"

namespace {

using K = TDBArgKind;

// Has 21 parameters: 19 filters plus aNumberOfRecords and aPageIndex, which stand before the three
// tag parameters. CallerList, unlike the List kind, goes with CallOwnedList and a list returned by
// value.
const TDBClientOp kGetNutrioMemberWallet{
    "GetNutrioMemberWallet",
    {{"aMemberFilter", K::String, true}, {"aSearchColumnForCustomId", K::Int32}, {"aMemberId", K::Int32},
     {"aNutPlanAssignedStatus", K::Int32}, {"aNutAsstAssignedStatus", K::Int32}, {"aNutPlanWillExpireInDays", K::Int32},
     {"aNutAsstWillExpireInDays", K::Int32}, {"aNutrioId", K::Int32}, {"aClubId", K::Int32}, {"aCompanyId", K::Int32},
     {"aBeginDateExpiredNutPlan", K::DateTime}, {"aEndDateExpiredNutPlan", K::DateTime},
     {"aBeginDateExpiredNutAsst", K::DateTime}, {"aEndDateExpiredNutAsst", K::DateTime}, {"aBirthdaysOnly", K::Boolean},
     {"aMemberStatusIdList", K::List}, {"aNumberOfRecords", K::Int32}, {"aPageIndex", K::Int32},
     {"aTagNames", K::String}, {"aTagOperator", K::Int32}, {"aTagExclude", K::Boolean}},
    TDBResultKind::CallerList, &TNutrioMemberWalletView::StaticMeta};
// The same filters in the same order, without the two paging parameters. The tags therefore move
// up: aTagNames is 19th in the page operation and 17th here. A filter added to only one of the two
// would make the count disagree with the pages. A Scalar result needs no ResultClass.
const TDBClientOp kGetCountNutrioMemberWallet{
    "GetCountNutrioMemberWallet",
    {{"aMemberFilter", K::String, true}, {"aSearchColumnForCustomId", K::Int32}, {"aMemberId", K::Int32},
     {"aNutPlanAssignedStatus", K::Int32}, {"aNutAsstAssignedStatus", K::Int32}, {"aNutPlanWillExpireInDays", K::Int32},
     {"aNutAsstWillExpireInDays", K::Int32}, {"aNutrioId", K::Int32}, {"aClubId", K::Int32}, {"aCompanyId", K::Int32},
     {"aBeginDateExpiredNutPlan", K::DateTime}, {"aEndDateExpiredNutPlan", K::DateTime},
     {"aBeginDateExpiredNutAsst", K::DateTime}, {"aEndDateExpiredNutAsst", K::DateTime}, {"aBirthdaysOnly", K::Boolean},
     {"aMemberStatusIdList", K::List}, {"aTagNames", K::String}, {"aTagOperator", K::Int32},
     {"aTagExclude", K::Boolean}},
    TDBResultKind::Scalar};
const TDBClientOp kGetMemberDetail{"GetMemberDetail", {{"aMemberId", K::Int32}}, TDBResultKind::Object,
                                   &TMemberDetailView::StaticMeta};
// The list of members comes first and the nutritionist second, so one call covers many members
// with a single aNutrioId.
const TDBClientOp kSetNutrioOnMember{"SetNutrioOnMember", {{"aMemberIdList", K::List}, {"aNutrioId", K::Int32}},
                                     TDBResultKind::Response};

}  // namespace

const TDBClientClass& TDBClientNutrioMemberWallet::ClientClass() {
    // Holds pointers to the constants above and is created on the first call, then shared by later
    // ones. An operation left out of this list can still be called through its method, but is
    // absent from the class description.
    static const TDBClientClass k{
        "TDBClientNutrioMemberWallet", "TSMNutrioMemberWallet",
        {&kGetNutrioMemberWallet, &kGetCountNutrioMemberWallet, &kGetMemberDetail, &kSetNutrioOnMember},
        [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientNutrioMemberWallet>()); }};
    return k;
}

// Nine qint32 parameters stand in a row, from aSearchColumnForCustomId to aCompanyId, followed by
// four dates. Swapping neighbours of one type still compiles, so check call sites by name.
TDBOwnedList<TNutrioMemberWalletView> TDBClientNutrioMemberWallet::GetNutrioMemberWallet(
    const QString& aMemberFilter, qint32 aSearchColumnForCustomId, qint32 aMemberId, qint32 aNutPlanAssignedStatus,
    qint32 aNutAsstAssignedStatus, qint32 aNutPlanWillExpireInDays, qint32 aNutAsstWillExpireInDays, qint32 aNutrioId,
    qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDateExpiredNutPlan, TDateTime aEndDateExpiredNutPlan,
    TDateTime aBeginDateExpiredNutAsst, TDateTime aEndDateExpiredNutAsst, bool aBirthdaysOnly,
    const TDBList<TId>& aMemberStatusIdList, qint32 aNumberOfRecords, qint32 aPageIndex, const QString& aTagNames,
    qint32 aTagOperator, bool aTagExclude) {
    // The values follow Params slot by slot. No Sends order is declared for this operation, unlike
    // the nutritionist dashboard. The status list is passed by address as its TDBListBase base, so
    // an empty list is still a valid pointer and not a null.
    return CallOwnedList<TNutrioMemberWalletView>(
        kGetNutrioMemberWallet,
        {aMemberFilter, aSearchColumnForCustomId, aMemberId, aNutPlanAssignedStatus, aNutAsstAssignedStatus,
         aNutPlanWillExpireInDays, aNutAsstWillExpireInDays, aNutrioId, aClubId, aCompanyId, aBeginDateExpiredNutPlan,
         aEndDateExpiredNutPlan, aBeginDateExpiredNutAsst, aEndDateExpiredNutAsst, aBirthdaysOnly,
         static_cast<const TDBListBase*>(&aMemberStatusIdList), aNumberOfRecords, aPageIndex, aTagNames, aTagOperator,
         aTagExclude});
}

// Pass the same filter values as to GetNutrioMemberWallet, or the number will not describe the
// list shown beside it.
qint32 TDBClientNutrioMemberWallet::GetCountNutrioMemberWallet(
    const QString& aMemberFilter, qint32 aSearchColumnForCustomId, qint32 aMemberId, qint32 aNutPlanAssignedStatus,
    qint32 aNutAsstAssignedStatus, qint32 aNutPlanWillExpireInDays, qint32 aNutAsstWillExpireInDays, qint32 aNutrioId,
    qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDateExpiredNutPlan, TDateTime aEndDateExpiredNutPlan,
    TDateTime aBeginDateExpiredNutAsst, TDateTime aEndDateExpiredNutAsst, bool aBirthdaysOnly,
    const TDBList<TId>& aMemberStatusIdList, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    // The template argument sets the C++ type of the scalar, because the operation itself names
    // only the kind. After the status list come the tags directly, with no paging values between
    // them.
    return CallScalar<qint32>(
        kGetCountNutrioMemberWallet,
        {aMemberFilter, aSearchColumnForCustomId, aMemberId, aNutPlanAssignedStatus, aNutAsstAssignedStatus,
         aNutPlanWillExpireInDays, aNutAsstWillExpireInDays, aNutrioId, aClubId, aCompanyId, aBeginDateExpiredNutPlan,
         aEndDateExpiredNutPlan, aBeginDateExpiredNutAsst, aEndDateExpiredNutAsst, aBirthdaysOnly,
         static_cast<const TDBListBase*>(&aMemberStatusIdList), aTagNames, aTagOperator, aTagExclude});
}

TMemberDetailView* TDBClientNutrioMemberWallet::GetMemberDetail(qint32 aMemberId) {
    // Yields TMemberDetailView, a different class from the TNutrioMemberWalletView rows of the
    // list, so the two cannot stand in for each other.
    return CallObject<TMemberDetailView>(kGetMemberDetail, {aMemberId});
}

std::unique_ptr<TSysResponseTest> TDBClientNutrioMemberWallet::SetNutrioOnMember(const TDBList<TId>& aMemberIdList,
                                                                                 qint32 aNutrioId) {
    // The cast goes to TDBListBase and not to TDBObject, since the parameter is of kind List. The
    // caller's list is only borrowed by address here.
    return CallResponse(kSetNutrioOnMember, {static_cast<const TDBListBase*>(&aMemberIdList), aNutrioId});
}
