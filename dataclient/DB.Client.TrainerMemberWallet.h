/*
 * Declares the calls for a trainer's members, where list and detail results belong to the caller
 * and the count is a plain number. The two long signatures must keep the parameter order of their
 * operation constants.
 */
#pragma once
// The data client of the server class TSMTrainerMemberWallet: the members a
// trainer follows.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientTrainerMemberWallet : public TDBClientT<TDBClientTrainerMemberWallet> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    // Returns one page of rows, chosen by aNumberOfRecords and aPageIndex, in an owning wrapper.
    TDBOwnedList<TTrainerMemberWalletView> GetTrainerMemberWallet(
        const QString& aMemberFilter, qint32 aSearchColumnForCustomId, qint32 aMemberId, qint32 aWorkoutAssignedStatus,
        qint32 aAssessmentAssignedStatus, qint32 aSessioXAssigned, qint32 aWktWillExpireInDays,
        qint32 aFAsstWillExpireInDays, qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId,
        TDateTime aBeginDateExpiredWkt, TDateTime aEndDateExpiredWkt, TDateTime aBeginDateExpiredFAsst,
        TDateTime aEndDateExpiredFAsst, bool aBirthdaysOnly, const TDBList<TId>& aMemberStatusIdList,
        qint32 aNumberOfRecords, qint32 aPageIndex, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    // Takes the filters of GetTrainerMemberWallet without the paging pair. Pass the same values to
    // both, or the count describes a different set of members from the page on screen.
    qint32 GetCountTrainerMemberWallet(
        const QString& aMemberFilter, qint32 aSearchColumnForCustomId, qint32 aMemberId, qint32 aWorkoutAssignedStatus,
        qint32 aAssessmentAssignedStatus, qint32 aSessioXAssigned, qint32 aWktWillExpireInDays,
        qint32 aFAsstWillExpireInDays, qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId,
        TDateTime aBeginDateExpiredWkt, TDateTime aEndDateExpiredWkt, TDateTime aBeginDateExpiredFAsst,
        TDateTime aEndDateExpiredFAsst, bool aBirthdaysOnly, const TDBList<TId>& aMemberStatusIdList,
        const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    // The caller's, unlike the same operation of the other wallets.
    TDBOwned<TMemberDetailView> GetMemberDetail(qint32 aMemberId);
    // Changes the trainer of several members in one call; the outcome is in the response.
    std::unique_ptr<TSysResponseTest> SetTrainerOnMember(const TDBList<TId>& aMemberIdList, qint32 aTrainerId);
};
