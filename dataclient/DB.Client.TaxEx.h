/*
 * Fetches, saves and deletes TTaxEx records through typed calls; lists and responses arrive in a
 * unique_ptr the caller owns, Get's record as a bare pointer.
 */
#pragma once
// Tax exemption reasons.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientTaxEx : public TDBClientT<TDBClientTaxEx> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TTaxEx* Get(qint32 Id);
    std::unique_ptr<TDBList<TTaxEx>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TTaxEx* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TTaxEx* DBObject);
};
