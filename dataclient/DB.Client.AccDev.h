#pragma once
// Access devices.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientAccDev : public TDBClientT<TDBClientAccDev> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TAccDev* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TAccDev>> GetAll(bool Detailed);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TAccDev* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TAccDev* DBObject);
    std::unique_ptr<TDBList<TAccDev>> GetAllEnabled();
    std::unique_ptr<TDBList<TAccDev>> GetByClub(qint32 aClubId, qint32 aEnabled, bool aDetailed);
    TAccDev* GetByDeviceName(const QString& pDeviceName);
};
