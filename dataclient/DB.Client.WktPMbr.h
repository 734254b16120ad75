#pragma once
// The members' workout plans.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientWktPMbr : public TDBClientT<TDBClientWktPMbr> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TWktPMbr* DBObject);
    std::unique_ptr<TSysResponseTest> SaveUpdateAndSendNotify(const TWktPMbr* DBObject);
    std::unique_ptr<TSysResponseTest> AdjustWeight(qint32 aWorkoutSetId, double aWeight);
    std::unique_ptr<TSysResponseTest> Delete(const TWktPMbr* DBObject);
    std::unique_ptr<TDBList<TWktPMbr>> GetBy(qint32 EntityId, bool WithoutExpired, bool Detailed);
    QString GetValidWktPMbrDatePeriod(qint32 PEntityId);
    std::unique_ptr<TDBList<TWktPMbr>> GetByTrainer(qint32 pClubId, qint32 pMaxDay, qint32 pEntityId, TDateTime pRefDate, bool pWillExpire);
    qint32 CountByTrainerWillExpire(qint32 pClubId, qint32 pEntityId, TDateTime pRefDate);
    std::unique_ptr<TDBList<TWktPMbr>> GetWorkoutPlanDone(qint32 aEntityId);
    TWktPMbr* Get(qint32 aId, bool aDetailed);
    TWktPMbr* GetWithPhotos(qint32 aId, bool aDetailed);
    std::unique_ptr<TDBList<TWktPMbr>> GetByMemberForDashboard(qint32 EntityId, bool WithoutExpired, bool Detailed);
    std::unique_ptr<TDBList<TWktPMbrView>> GetAllWktPMbr(const QString& aMemberFilter, qint32 aMemberId, qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, qint32 aFilterWorkoutDate, qint32 aWorkoutAssigned, qint32 aNumberOfRecords, qint32 aPageIndex, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    qint32 GetCountAllWktPMbr(const QString& aMemberFilter, qint32 aMemberId, qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, qint32 aFilterWorkoutDate, qint32 aWorkoutAssigned, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    TWktPMbr* Get2(qint32 aId);
    std::unique_ptr<TSysResponseTest> ImportWktPMbr(qint32 aClubId, const TDBList<TWktForImport>& aWktPlanForImportList);
    TDBOwned<TSearchResponseForMobile_TWktPMbrView> GetAllWktPMbrForMobile(const QString& aMemberFilter, qint32 aMemberId, qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, qint32 aFilterWorkoutDate, qint32 aWorkoutAssigned, qint32 aNumberOfRecords, qint32 aPageIndex, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);

    std::unique_ptr<TSysResponseTest> SetWktPnDtMemberRemarks(qint32 aWktPnDtId, const QString& aMemberRemarks);
    // The remarks as UTF-8 with every byte outside "!".."~" and every '"', '#',
    // '%', '\'', '<', '>' written as "%XX" (upper-case hex); a blank is "%20".
    static QString PercentEncodeRemarks(const QString& aText);
};
