/*
 * Typed calls to read, save and delete civil states; lists and responses are owned by the caller,
 * a single record is a plain pointer.
 */
#pragma once
// Civil states.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientCivilSt : public TDBClientT<TDBClientCivilSt> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TCivilSt* Get(qint32 Id);
    std::unique_ptr<TDBList<TCivilSt>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TCivilSt* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TCivilSt* DBObject);
};
