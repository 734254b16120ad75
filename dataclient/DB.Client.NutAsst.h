#pragma once
// Nutrition assessments.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientNutAsst : public TDBClientT<TDBClientNutAsst> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TNutAsst* Get(qint32 Id, bool aDetailed);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TNutAsst* DBObject, bool aSendNotify);
    std::unique_ptr<TSysResponseTest> Delete(const TNutAsst* DBObject);
    std::unique_ptr<TDBList<TNutAsst>> GetNutritionMeasure(qint32 aMemberId);
    std::unique_ptr<TDBList<TNutAsst>> GetAllByMember(qint32 aMemberId);
    std::unique_ptr<TDBList<TNutAsst>> GetExpired(qint32 aClubId, qint32 aMaxDay, qint32 aNutrioId);
    std::unique_ptr<TDBList<TNutAsst>> GetCreated(qint32 aClubId, qint32 aMaxDay, qint32 aNutrioId);
    std::unique_ptr<TDBList<TNutAsst>> GetMeasuresBetweenDates(qint32 aMemberId, TDateTime aStartDate, TDateTime aEndDate);
    std::unique_ptr<TDBList<TNutAsstView>> GetAllNutAsst(const QString& aMemberFilter, qint32 aMemberId, qint32 aNutrioId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, qint32 aFilterNutAsstDate, qint32 aNutAsstAssignedStatus, qint32 aNumberOfRecords, qint32 aPageIndex, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    qint32 GetCountAllNutAsst(const QString& aMemberFilter, qint32 aMemberId, qint32 aNutrioId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, qint32 aFilterNutAsstDate, qint32 aNutAsstAssignedStatus, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    std::unique_ptr<TDBList<TNutAsst>> GetLastAssessment(qint32 aMemberId, qint32 aLastAssesment, bool aDetailed);
    std::unique_ptr<TDBList<TNutAsst>> GetBy(qint32 aMemberId, bool aDetailed);
};
