#pragma once
// Salesmen, their lists and dashboard.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientSaleMan : public TDBClientT<TDBClientSaleMan> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TSaleMan* Get(qint32 Id, bool aDetailed);
    std::unique_ptr<TDBList<TSaleMan>> GetAll();
    std::unique_ptr<TDBList<TSaleManView>> GetAllView(bool aDisabled);
    std::unique_ptr<TDBList<TSaleManView>> GetAllViewByStatus(qint32 aDisabled);
    std::unique_ptr<TDBList<TSaleManView>> GetByName(const QString& aName);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TSaleMan* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TSaleMan* DBObject);
    // Deletes the row the view record shows, through a new TSaleMan carrying its Id.
    std::unique_ptr<TSysResponseTest> DeleteView(const TSaleManView* DBObject);
    // The server takes company, club, salesman.
    TSaleManDashboardView* GetSaleManDashBoardView_V2(qint32 aSaleManId, qint32 aClubId, qint32 aCompanyId);
    std::unique_ptr<TSysResponseTest> UpdatePhoto(qint32 PEntityId, const TPhoto* PPhoto);
};
