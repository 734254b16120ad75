/*
 * Queries the members a trainer follows, counts them, reads one member's detail and assigns a
 * trainer to a list of members. The list and count queries share their filters, so a caller can
 * fetch one page and still learn the total. Unlike a plain List or Object result, the list and the
 * detail use the CallerList and CallerObject kinds, paired with CallOwnedList and CallOwned. A
 * filter added to one query belongs in the other too, or the total stops matching the rows.
 */
#include "DB.Client.TrainerMemberWallet.h"

namespace {

using K = TDBArgKind;

// Twenty-two parameters, matched to values by position. Entries 2 to 11 are all Int32 and 12 to 15
// all DateTime, so two swapped neighbours still compile and simply filter on the wrong thing.
// Change this list, the signature and the argument list together.
const TDBClientOp kGetTrainerMemberWallet{
    "GetTrainerMemberWallet",
    {{"aMemberFilter", K::String, true}, {"aSearchColumnForCustomId", K::Int32}, {"aMemberId", K::Int32},
     {"aWorkoutAssignedStatus", K::Int32}, {"aAssessmentAssignedStatus", K::Int32}, {"aSessioXAssigned", K::Int32},
     {"aWktWillExpireInDays", K::Int32}, {"aFAsstWillExpireInDays", K::Int32}, {"aTrainerId", K::Int32},
     {"aClubId", K::Int32}, {"aCompanyId", K::Int32}, {"aBeginDateExpiredWkt", K::DateTime},
     {"aEndDateExpiredWkt", K::DateTime}, {"aBeginDateExpiredFAsst", K::DateTime},
     {"aEndDateExpiredFAsst", K::DateTime}, {"aBirthdaysOnly", K::Boolean}, {"aMemberStatusIdList", K::List},
     {"aNumberOfRecords", K::Int32}, {"aPageIndex", K::Int32}, {"aTagNames", K::String}, {"aTagOperator", K::Int32},
     {"aTagExclude", K::Boolean}},
    TDBResultKind::CallerList, &TTrainerMemberWalletView::StaticMeta};
// The same filters without aNumberOfRecords and aPageIndex, which leaves twenty. The tag
// parameters therefore move up two places: aTagNames is 18th here and 20th in the list query, so
// an argument list cannot be copied from one to the other.
const TDBClientOp kGetCountTrainerMemberWallet{
    "GetCountTrainerMemberWallet",
    {{"aMemberFilter", K::String, true}, {"aSearchColumnForCustomId", K::Int32}, {"aMemberId", K::Int32},
     {"aWorkoutAssignedStatus", K::Int32}, {"aAssessmentAssignedStatus", K::Int32}, {"aSessioXAssigned", K::Int32},
     {"aWktWillExpireInDays", K::Int32}, {"aFAsstWillExpireInDays", K::Int32}, {"aTrainerId", K::Int32},
     {"aClubId", K::Int32}, {"aCompanyId", K::Int32}, {"aBeginDateExpiredWkt", K::DateTime},
     {"aEndDateExpiredWkt", K::DateTime}, {"aBeginDateExpiredFAsst", K::DateTime},
     {"aEndDateExpiredFAsst", K::DateTime}, {"aBirthdaysOnly", K::Boolean}, {"aMemberStatusIdList", K::List},
     {"aTagNames", K::String}, {"aTagOperator", K::Int32}, {"aTagExclude", K::Boolean}},
    TDBResultKind::Scalar};
// CallerObject goes with the TDBOwned result of GetMemberDetail; change the kind and the helper
// together.
const TDBClientOp kGetMemberDetail{"GetMemberDetail", {{"aMemberId", K::Int32}}, TDBResultKind::CallerObject,
                                   &TMemberDetailView::StaticMeta};
// The members come first and the trainer second, and a single response covers the whole list.
const TDBClientOp kSetTrainerOnMember{"SetTrainerOnMember", {{"aMemberIdList", K::List}, {"aTrainerId", K::Int32}},
                                      TDBResultKind::Response};

}  // namespace

const TDBClientClass& TDBClientTrainerMemberWallet::ClientClass() {
    // These constants sit in an unnamed namespace, so other code reaches them through this table.
    static const TDBClientClass k{
        "TDBClientTrainerMemberWallet", "TSMTrainerMemberWallet",
        {&kGetTrainerMemberWallet, &kGetCountTrainerMemberWallet, &kGetMemberDetail, &kSetTrainerOnMember},
        [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientTrainerMemberWallet>()); }};
    return k;
}

TDBOwnedList<TTrainerMemberWalletView> TDBClientTrainerMemberWallet::GetTrainerMemberWallet(
    const QString& aMemberFilter, qint32 aSearchColumnForCustomId, qint32 aMemberId, qint32 aWorkoutAssignedStatus,
    qint32 aAssessmentAssignedStatus, qint32 aSessioXAssigned, qint32 aWktWillExpireInDays,
    qint32 aFAsstWillExpireInDays, qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDateExpiredWkt,
    TDateTime aEndDateExpiredWkt, TDateTime aBeginDateExpiredFAsst, TDateTime aEndDateExpiredFAsst, bool aBirthdaysOnly,
    const TDBList<TId>& aMemberStatusIdList, qint32 aNumberOfRecords, qint32 aPageIndex, const QString& aTagNames,
    qint32 aTagOperator, bool aTagExclude) {
    // The status list is passed as a base pointer to the caller's own object. It comes from a
    // reference, so an empty list arrives as a list with no entries and not as a null pointer.
    return CallOwnedList<TTrainerMemberWalletView>(
        kGetTrainerMemberWallet,
        {aMemberFilter, aSearchColumnForCustomId, aMemberId, aWorkoutAssignedStatus, aAssessmentAssignedStatus,
         aSessioXAssigned, aWktWillExpireInDays, aFAsstWillExpireInDays, aTrainerId, aClubId, aCompanyId,
         aBeginDateExpiredWkt, aEndDateExpiredWkt, aBeginDateExpiredFAsst, aEndDateExpiredFAsst, aBirthdaysOnly,
         static_cast<const TDBListBase*>(&aMemberStatusIdList), aNumberOfRecords, aPageIndex, aTagNames, aTagOperator,
         aTagExclude});
}

qint32 TDBClientTrainerMemberWallet::GetCountTrainerMemberWallet(
    const QString& aMemberFilter, qint32 aSearchColumnForCustomId, qint32 aMemberId, qint32 aWorkoutAssignedStatus,
    qint32 aAssessmentAssignedStatus, qint32 aSessioXAssigned, qint32 aWktWillExpireInDays,
    qint32 aFAsstWillExpireInDays, qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDateExpiredWkt,
    TDateTime aEndDateExpiredWkt, TDateTime aBeginDateExpiredFAsst, TDateTime aEndDateExpiredFAsst, bool aBirthdaysOnly,
    const TDBList<TId>& aMemberStatusIdList, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude) {
    // The template argument sets the type the scalar is read as and has to agree with the qint32
    // this method returns.
    return CallScalar<qint32>(
        kGetCountTrainerMemberWallet,
        {aMemberFilter, aSearchColumnForCustomId, aMemberId, aWorkoutAssignedStatus, aAssessmentAssignedStatus,
         aSessioXAssigned, aWktWillExpireInDays, aFAsstWillExpireInDays, aTrainerId, aClubId, aCompanyId,
         aBeginDateExpiredWkt, aEndDateExpiredWkt, aBeginDateExpiredFAsst, aEndDateExpiredFAsst, aBirthdaysOnly,
         static_cast<const TDBListBase*>(&aMemberStatusIdList), aTagNames, aTagOperator, aTagExclude});
}

TDBOwned<TMemberDetailView> TDBClientTrainerMemberWallet::GetMemberDetail(qint32 aMemberId) {
    return CallOwned<TMemberDetailView>(kGetMemberDetail, {aMemberId});
}

std::unique_ptr<TSysResponseTest> TDBClientTrainerMemberWallet::SetTrainerOnMember(const TDBList<TId>& aMemberIdList,
                                                                                   qint32 aTrainerId) {
    // Takes the address of the caller's list, which must stay alive and unchanged until the call
    // returns.
    return CallResponse(kSetTrainerOnMember, {static_cast<const TDBListBase*>(&aMemberIdList), aTrainerId});
}
