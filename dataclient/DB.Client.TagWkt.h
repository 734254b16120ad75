#pragma once
// Workout tags.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientTagWkt : public TDBClientT<TDBClientTagWkt> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TTagWkt* Get(qint32 Id);
    std::unique_ptr<TDBList<TTagWkt>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TTagWkt* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TTagWkt* DBObject);
};
