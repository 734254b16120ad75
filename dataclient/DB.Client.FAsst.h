/*
 * Declares typed calls that read, search, save, delete and import assessments through the shared
 * client engine. A single record comes back as a raw pointer, lists and responses as unique_ptr,
 * and the mobile search as TDBOwned. The paged search, its count and its mobile form share one set
 * of filters, so a filter added to one belongs in the other two as well.
 */
#pragma once
// Members' physical assessments.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientFAsst : public TDBClientT<TDBClientFAsst> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TFAsst* DBObject, bool aSendNotify);
    std::unique_ptr<TSysResponseTest> Delete(const TFAsst* DBObject);
    TFAsst* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TFAsst>> GetLastAssessment(qint32 aMemberId, qint32 aLastAssesment, bool aDetailed);
    std::unique_ptr<TDBList<TFAsst>> GetBy(qint32 aMemberId, bool aDetailed);
    // The four ids in a row are all qint32, so swapping member and trainer still compiles and
    // simply filters on the wrong column.
    std::unique_ptr<TDBList<TFAsstView>> GetAllFAsst(const QString& aMemberFilter, qint32 aMemberId, qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, qint32 aFilterFAsstDate, qint32 aAssessmentAssigned, qint32 aNumberOfRecords, qint32 aPageIndex, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    // Takes the filters of GetAllFAsst in the same order, without aNumberOfRecords and aPageIndex,
    // because a total does not depend on the page.
    qint32 GetCountAllFAsst(const QString& aMemberFilter, qint32 aMemberId, qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, qint32 aFilterFAsstDate, qint32 aAssessmentAssigned, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
    std::unique_ptr<TDBList<TFAsst>> GetMeasuresBetweenDates(qint32 aMemberId, TDateTime aStartDate, TDateTime aEndDate);
    std::unique_ptr<TSysResponseTest> ImportFAsst(const TDBList<TFAsstForImport>& aMemberForImportList);
    TDBOwned<TSearchResponseForMobile_TFAsstView> GetAllFAsstForMobile(const QString& aMemberFilter, qint32 aMemberId, qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate, qint32 aFilterFAsstDate, qint32 aAssessmentAssigned, qint32 aNumberOfRecords, qint32 aPageIndex, const QString& aTagNames, qint32 aTagOperator, bool aTagExclude);
};
