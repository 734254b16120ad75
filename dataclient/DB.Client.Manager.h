#pragma once
// Managers, their lists and dashboard.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientManager : public TDBClientT<TDBClientManager> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    // Deletes the row the view record shows, through a new TManager carrying its Id.
    std::unique_ptr<TSysResponseTest> DeleteView(const TManagerView* DBObject);
    TManager* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TManager>> GetAll();
    std::unique_ptr<TDBList<TManagerView>> GetAllView(bool aDisabled);
    std::unique_ptr<TSysResponseTest> Delete(const TManager* DBObject);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TManager* DBObject);
    std::unique_ptr<TDBList<TManagerView>> GetByName(const QString& aName);
    // The server takes company, club, manager.
    TManagerDashboardView* GetManagerDashBoardView_V2(qint32 aManagerId, qint32 aClubId, qint32 aCompanyId);
    std::unique_ptr<TSysResponseTest> UpdatePhoto(qint32 PEntityId, const TPhoto* PPhoto);
};
