/*
 * Declares reading, saving and deleting of TDrinkMc records; lists and responses belong to the
 * caller, while Get returns a raw pointer not to be deleted.
 */
#pragma once
// Drink machines.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientDrinkMc : public TDBClientT<TDBClientDrinkMc> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TDrinkMc* Get(qint32 Id);
    std::unique_ptr<TDBList<TDrinkMc>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TDrinkMc* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TDrinkMc* DBObject);
};
