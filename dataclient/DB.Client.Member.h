/*
 * Declares the typed interface through which callers run member operations. Every method
 * corresponds to one descriptor, and its return type shows how the result is held: a unique_ptr
 * for responses and lists, a raw pointer or a TDBOwned for single objects, and a plain qint32 for
 * counts. The class adds no data members, so connection and call handling come from its base.
 */
#pragma once
// The data client of the server class TSMMember.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

// Passes itself as the template argument, so the base can know the concrete client type at compile
// time. The class declares no constructor of its own and thereby keeps the implicit default one,
// which the factory in ClientClass needs for make_unique without arguments.
class TDBClientMember : public TDBClientT<TDBClientMember> {
public:
    using TDBClientT::TDBClientT;
    // Static, so the description and factory can be reached before any client exists. It returns a
    // reference to one shared object, which callers must not delete.
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> Cancel(qint32 aMemberId, TDateTime aCancellation, qint32 aStatusRId);
    std::unique_ptr<TSysResponseTest> RevertCancel(qint32 aMemberId);
    std::unique_ptr<TSysResponseTest> Enable(qint32 aMemberId, TDateTime aEnable, qint32 aStatusRId);
    // Raw pointer results, here and below, say nothing in their type about who frees the object;
    // unique_ptr and TDBOwned results do.
    TMember* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TMember>> GetAll(bool Detailed);
    std::unique_ptr<TDBList<TMemberView>> GetAllView(bool aDisabled);
    TMember* GetByCustomerCode(const QString& aCustomerCode, bool Detailed);
    std::unique_ptr<TDBList<TMemberView>> GetByName(const QString& aName);
    TPhoto* GetMemberPhoto(qint32 Id);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TMember* DBObject, bool aUpdatePhoto);
    // Dates are taken by value, lists by const reference and objects by const pointer. Const means
    // the method promises not to modify the caller's object through that pointer.
    std::unique_ptr<TSysResponseTest> Subscribe(const TMember* DBObject, TDateTime aSubscribe, const TDBList<TEnt_Pro>& aEntProList, qint32 aStatusRId, qint32 aProspecId);
    std::unique_ptr<TSysResponseTest> UpdatePhoto(qint32 PEntityId, const TPhoto* PPhoto);
    std::unique_ptr<TSysResponseTest> UpdateAnonymousState(qint32 PEntityId, bool PAnonymous);
    std::unique_ptr<TDBList<TMemberView>> GetAllByGenericFilter(const QString& aMemberFilter, qint32 aSearchColumnForCustomId, qint32 aClubId, bool aIncludeDisabled, qint32 aNumberOfRecords, qint32 aPageIndex, const TDBList<TSortBy>& aSortByList);
    qint32 GetCountAllByGenericFilter(const QString& aMemberFilter, qint32 aSearchColumnForCustomId, qint32 aClubId, bool aIncludeDisabled);
    std::unique_ptr<TDBList<TMbrStat>> GetBirthdayMember(TDateTime aStartDate, TDateTime aEndDate, qint32 aCompanyId, qint32 aClubId, qint32 aMemberStatusId);
    std::unique_ptr<TSysResponseTest> StandBy(qint32 aMemberId, TDateTime aBeginStandBy, TDateTime aEndStandBy, qint32 aStatusRId);
    std::unique_ptr<TSysResponseTest> RemoveStandBy(qint32 aMemberId);
    TMemberDashboardView* GetVantorMemberDashBoard(qint32 aMemberId, TDateTime aBeginDate, TDateTime aEndDate);
    // The one dashboard method that returns TDBOwned; the other three return raw
    // TMemberDashboardView pointers.
    TDBOwned<TMemberDashboardView> GetTrainerMemberDashBoard(qint32 aMemberId, TDateTime aBeginDate, TDateTime aEndDate);
    std::unique_ptr<TDBList<TMemberView>> GetDiscounDashboard(qint32 aClubId, qint32 aDiscounId);
    std::unique_ptr<TDBList<TMbrStat>> GetAggregatesDashboard(qint32 aClubId);
    TMemberDashboardView* GetMemberDashBoardViewForWallet(qint32 aMemberId, TDateTime aBeginDate, TDateTime aEndDate);
    std::unique_ptr<TDBList<TEntityView2>> GetAssocEntity(qint32 aMemberId);
    TMemberFavoritePerProdView* GetMemberFavoritePerProd(qint32 aMemberId);
    TMemberDashboardView* GetMemberWalletView(qint32 aMemberId, TDateTime aBeginDate, TDateTime aEndDate);
    std::unique_ptr<TSysResponseTest> ImportMember(qint32 aClubId, const TDBList<TMemberForImport>& aMemberForImportList);
    std::unique_ptr<TSysResponseTest> BatchCancel(const TDBList<TId>& aMemberIdList, TDateTime aCancellation, qint32 aStatusRId);
    std::unique_ptr<TSysResponseTest> ClearPhotoTN(qint32 PEntityId);
    std::unique_ptr<TSysResponseTest> BatchAddTag(const TDBList<TId>& aMemberIdList, qint32 aTagId);
    std::unique_ptr<TSysResponseTest> BatchRemoveTag(const TDBList<TId>& aMemberIdList, qint32 aTagId);
    // Club precedes company here, the reverse of GetBirthdayMember. Check both positions when
    // moving arguments between the two calls.
    TDBOwned<TSearchResponseForMobile_TMemberSearchForMobile> GetAllMemberSearchForMobile(qint32 aMemberStatusId, const QString& aMemberFilter, qint32 aStaffId, qint32 aStaffTypeId, qint32 aWorkoutAssignedStatus, qint32 aAssessmentAssignedStatus, qint32 aNutPlanAssignedStatus, qint32 aNutAsstAssignedStatus, qint32 aSessioXAssigned, qint32 aWillExpireInDays, qint32 aClubId, qint32 aCompanyId, bool aBirthdaysOnly, qint32 aAbsenceStatus, qint32 aIsNewMemberStatus, qint32 aNumberOfRecords, qint32 aPageIndex);
    TDBOwned<TMemberDetailView> GetMemberDetail(qint32 aMemberId);
    std::unique_ptr<TDBList<TMember>> GetByDiscountGroup(qint32 aDiscGrpId, qint32 aClubId);
    std::unique_ptr<TSysResponseTest> BatchUpdateDiscountGroup(const TDBList<TId>& aMemberIdList, const TDiscGrp* aDiscGrp, qint32 aClubId);
    qint32 GetCountMembersByDiscGrp(qint32 aDiscGrpId);
};
