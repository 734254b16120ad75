#pragma once
// Bands of the occupation levels of classes. They are never deleted.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientOccupat : public TDBClientT<TDBClientOccupat> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TOccupat* Get(qint32 Id);
    std::unique_ptr<TDBList<TOccupat>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TOccupat* DBObject);
};
