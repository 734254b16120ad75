/*
 * Declares a client whose main call returns a filtered page of members, with a matching count, a
 * detail lookup and a bulk assignment of a nutritionist.
 */
#pragma once
// The data client of the server class TSMNutrioMemberWallet: the members a
// nutritionist follows.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientNutrioMemberWallet : public TDBClientT<TDBClientNutrioMemberWallet> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    // The list comes back by value as a TDBOwnedList, so it belongs to the caller, unlike the
    // detail record below. aNumberOfRecords and aPageIndex choose the page; the other arguments
    // are filters.
    TDBOwnedList<TNutrioMemberWalletView> GetNutrioMemberWallet(
        const QString& aMemberFilter, qint32 aSearchColumnForCustomId, qint32 aMemberId, qint32 aNutPlanAssignedStatus,
        qint32 aNutAsstAssignedStatus, qint32 aNutPlanWillExpireInDays, qint32 aNutAsstWillExpireInDays, qint32 aNutrioId,
        qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDateExpiredNutPlan, TDateTime aEndDateExpiredNutPlan,
        TDateTime aBeginDateExpiredNutAsst, TDateTime aEndDateExpiredNutAsst, bool aBirthdaysOnly,
        const TDBList<TId>& aMemberStatusIdList, qint32 aNumberOfRecords, qint32 aPageIndex, const QString& aTagNames,
        qint32 aTagOperator, bool aTagExclude);
    // Same signature without the two paging arguments, so the result does not depend on the page
    // being shown. Keep both declarations in step when a filter changes.
    qint32 GetCountNutrioMemberWallet(
        const QString& aMemberFilter, qint32 aSearchColumnForCustomId, qint32 aMemberId, qint32 aNutPlanAssignedStatus,
        qint32 aNutAsstAssignedStatus, qint32 aNutPlanWillExpireInDays, qint32 aNutAsstWillExpireInDays, qint32 aNutrioId,
        qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDateExpiredNutPlan, TDateTime aEndDateExpiredNutPlan,
        TDateTime aBeginDateExpiredNutAsst, TDateTime aEndDateExpiredNutAsst, bool aBirthdaysOnly,
        const TDBList<TId>& aMemberStatusIdList, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    // Lives with the data client.
    TMemberDetailView* GetMemberDetail(qint32 aMemberId);
    // Changes many members in one call and gives a single response for the whole list. Both
    // parameters are ids, but the list holds members and the number is the nutritionist.
    std::unique_ptr<TSysResponseTest> SetNutrioOnMember(const TDBList<TId>& aMemberIdList, qint32 aNutrioId);
};
