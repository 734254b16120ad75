#pragma once
// Professions.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientJob : public TDBClientT<TDBClientJob> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TJob* Get(qint32 Id);
    std::unique_ptr<TDBList<TJob>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TJob* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TJob* DBObject);
};
