#pragma once
// Members' meal plans.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientNutPMbr : public TDBClientT<TDBClientNutPMbr> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TNutPMbr* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TNutPMbr* DBObject);
    std::unique_ptr<TSysResponseTest> SaveUpdateAndSendNotify(const TNutPMbr* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TNutPMbr* DBObject);
    std::unique_ptr<TDBList<TNutPMbr>> GetAllByMember(qint32 aMemberId, bool aDetailed);
    std::unique_ptr<TDBList<TNutPMbr>> GetValid(qint32 aMemberId, bool aDetailed);
    std::unique_ptr<TDBList<TNutPMbr>> GetExpired(qint32 aClubId, qint32 aMaxDay, qint32 aNutrioId);
    std::unique_ptr<TDBList<TNutPMbr>> GetCreated(qint32 aClubId, qint32 aMaxDay, qint32 aNutrioId);
    std::unique_ptr<TDBList<TNutPMbrView>> GetAllNutPMbr(const QString& aMemberFilter, qint32 aMemberId, qint32 aNutrioId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, qint32 aFilterNutPMbrDate, qint32 aNutPlanAssignedStatus, qint32 aNumberOfRecords, qint32 aPageIndex, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    qint32 GetCountAllNutPMbr(const QString& aMemberFilter, qint32 aMemberId, qint32 aNutrioId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, qint32 aFilterNutPMbrDate, qint32 aNutPlanAssignedStatus, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
};
