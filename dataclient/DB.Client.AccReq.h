#pragma once
// The access log: one record per passage of a card at a device. Read and delete only.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientAccReq : public TDBClientT<TDBClientAccReq> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TAccReq* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TAccReq>> GetAll(bool Detailed);
    std::unique_ptr<TSysResponseTest> Delete(const TAccReq* DBObject);
    TAccReq* GetAccess(const QString& aCardNumber, const QString& aUniqueDeviceId, qint32 aForceAccess, qint32 aExpiresInSecs, qint32 aAccessesForNumberOfDays, qint32 aAlwaysCheckPerProdSchedule, qint32 aAdvanceAccessTimeToClass, qint32 aNewAccessVersion);
    TAccReq* SetFingerprintVerification(const QString& pCardNumber, const QString& pUniqueDeviceId, qint32 pFingerPrintFailed);
    bool CheckPayment(qint32 PEntityId, TDateTime PRefDate);
    std::unique_ptr<TDBList<TAccZone>> GetAccessZoneAllowed(TDateTime aRefDate, qint32 aEntityId);
    std::unique_ptr<TDBList<TSchedul>> GetScheduleAllowed(TDateTime aRefDate, qint32 aEntityId, qint32 aAccDevId);
    std::unique_ptr<TDBList<TAccReq>> GetAllBetweenDates(TDateTime StartDate, TDateTime EndDate);
    std::unique_ptr<TDBList<TAccReq>> GetAllBetweenDatesWithPhotos(TDateTime StartDate, TDateTime EndDate, const TDBList<TId>& aAccDevIdList, qint32 MaxRows);
    std::unique_ptr<TDBList<TAccReq>> GetAllForDashBoard(qint32 aClubId, qint32 aAccZoneId, qint32 aAccDevIdIn, qint32 aEntityId, TDateTime aStartDate, TDateTime aEndDate, qint32 aAccReqMoveFilterId, qint32 aEntityTypeId, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    std::unique_ptr<TDBList<TAccReq>> GetAccessEntityDates(qint32 pEntityId, TDateTime pStartDate, TDateTime pEndDate);
    std::unique_ptr<TDBList<TAccReq>> GetValidsOfDay(TDateTime PRefDate, qint32 PClubId, bool PDetailed);
    qint32 CountValidsOfDay(TDateTime PRefDate, qint32 PClubId);
    qint32 GetCountValidsOfDayByStaff(bool aJustCheckIn, TDateTime aRefDate, qint32 aStaffId, qint32 aClubId, qint32 aEntityTypeId);
    std::unique_ptr<TDBList<TAccReqView2>> GetValidsOfDayByStaff(bool aJustCheckIn, TDateTime aRefDate, qint32 aStaffId, qint32 aClubId, qint32 aEntityTypeId, qint32 aNumberOfRecords, qint32 aPageIndex);
    TDBOwned<TSearchResponseForMobile_TAccReqSearchForMobile> GetValidsOfDayByStaffForMobile(const QString& aMemberFilter, bool aJustCheckIn, TDateTime aRefDate, qint32 aStaffId, qint32 aClubId, qint32 aEntityTypeId, qint32 aNumberOfRecords, qint32 aPageIndex);
    std::unique_ptr<TDBList<TAccessEntriesPerDayView>> GetAccessEntriesPerDayView(qint32 aClubId, qint32 aAccZoneId, qint32 aDeviceInId, TDateTime aStartDate, TDateTime aEndDate, qint32 aAccReqMoveFilterId, qint32 aDashboardAccReqAccessesView, bool aDistincAccessByDay);
    std::unique_ptr<TDBList<TAccessCountByEntity>> GetAccessCountByEntity(qint32 aClubId, qint32 aCompanyId, TDateTime aStartDate, TDateTime aEndDate, qint32 aNumberOfRecords, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude, bool aDistincAccessByDay);
    std::unique_ptr<TDBList<TAccessWeekAverageByEntity>> GetAccessWeekAverageByEntity(qint32 aClubId, qint32 aCompanyId, TDateTime aStartDate, TDateTime aEndDate, qint32 aNumberOfRecords, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude, bool aDistincAccessByDay);
    TAccessAbsenceViewSummary* GetAccessAbsenceViewSummary(qint32 aClubId, qint32 aCompanyId);
    std::unique_ptr<TDBList<TAccessAbsencesView>> GetAccessAbsencesView(qint32 aEntityId, qint32 aClubId, qint32 aCompanyId, qint32 aMemberStatus, qint32 aNumberAbsenceDays);
    std::unique_ptr<TDBList<TAccessAbsencesView>> GetAccessAbsencesViewBetween(qint32 aEntityId, qint32 aClubId, qint32 aCompanyId, qint32 aMemberStatus, qint32 aNumberAbsenceDaysFrom, qint32 aNumberAbsenceDaysTo, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    std::unique_ptr<TDBList<TAccessAbsencesView>> GetAccessAbsencesViewSleepers(qint32 aEntityId, qint32 aClubId, qint32 aCompanyId, qint32 aMemberStatus);
    std::unique_ptr<TDBList<TAccessAbsencesView>> GetAccessAbsencesViewBetweenSleepers(qint32 aEntityId, qint32 aClubId, qint32 aCompanyId, qint32 aMemberStatus, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
};
