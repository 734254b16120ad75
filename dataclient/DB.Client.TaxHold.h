/*
 * Typed access to TTaxHold records: one by Id, the whole list, or a save or delete whose outcome
 * comes back as a response object.
 */
#pragma once
// Withholding taxes.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientTaxHold : public TDBClientT<TDBClientTaxHold> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TTaxHold* Get(qint32 Id);
    std::unique_ptr<TDBList<TTaxHold>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TTaxHold* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TTaxHold* DBObject);
};
