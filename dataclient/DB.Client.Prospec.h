#pragma once
// The data client of the server class TSMProspec: prospects.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientProspec : public TDBClientT<TDBClientProspec> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TProspec* Get(qint32 Id, bool aDetailed);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TProspec* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TProspec* DBObject);
    std::unique_ptr<TDBList<TProspec>> GetAllByGenericFilter(
        const QString& aProspecFilter, qint32 aSearchColumnForProspecId, qint32 aCompanyId, qint32 aClubId,
        qint32 aSalemanId, qint32 aProspectStatusId, qint32 aStageId, qint32 aStatusRIdS, qint32 aStatusRIdC,
        bool aDisabled, qint32 aNumberOfRecords, qint32 aPageIndex, const TDBList<TSortBy>& aSortByList,
        qint32 aProspectDate, TDateTime aStartDate, TDateTime aEndDate);
    qint32 GetCountAllByGenericFilter(const QString& aProspecFilter, qint32 aSearchColumnForProspecId,
                                      qint32 aCompanyId, qint32 aClubId, qint32 aSalemanId, qint32 aProspectStatusId,
                                      qint32 aStageId, qint32 aStatusRIdS, qint32 aStatusRIdC, bool aDisabled,
                                      qint32 aProspectDate, TDateTime aStartDate, TDateTime aEndDate);
    std::unique_ptr<TSysResponseTest> SetOpen(qint32 aProspecId);
    std::unique_ptr<TSysResponseTest> SetLost(qint32 aProspecId, qint32 aStatusRId);
    std::unique_ptr<TSysResponseTest> SetWin(qint32 aProspecId);
    std::unique_ptr<TSysResponseTest> SetSaleManOnProspec(const TDBList<TId>& aProspecIdList, qint32 aSaleManId);
    // The prospect id of a customer id.
    qint32 GetProspectId(qint32 aCustomId);
    std::unique_ptr<TSysResponseTest> ImportProspec(qint32 aClubId, qint32 aSaleManId, qint32 aStatusRId,
                                                    const TDBList<TProspecForImport>& aProspecForImportList);
    std::unique_ptr<TSysResponseTest> UpdateStatusAndStage(qint32 aStatusRIdC, qint32 aProspectStatusId,
                                                           qint32 aProspectStageId, const TDBList<TId>& aProspecIdList);
    std::unique_ptr<TSysResponseTest> SaveUpdateV2(const TProspec* DBObject);
};
