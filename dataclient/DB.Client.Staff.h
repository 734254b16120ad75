#pragma once
// Other staff of the club.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientStaff : public TDBClientT<TDBClientStaff> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    // Deletes the row the view record shows, through a new TStaff carrying its Id.
    std::unique_ptr<TSysResponseTest> DeleteView(const TStaffView* DBObject);
    TStaff* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TStaff>> GetAll();
    std::unique_ptr<TSysResponseTest> Delete(const TStaff* DBObject);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TStaff* DBObject);
    std::unique_ptr<TDBList<TStaffView>> GetByName(const QString& aName);
    std::unique_ptr<TDBList<TStaffView>> GetAllView(bool aDisabled);
};
