/*
 * Declares the client that lists, fetches, saves and deletes these reasons.
 */
#pragma once
// Status reasons (aMemberStatusReasonId: 0 lead source, 1 cancellation, 2 stand-by).

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientStatusR : public TDBClientT<TDBClientStatusR> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TStatusR* Get(qint32 Id);
    // The kind of reason is a plain qint32, so the compiler does not hold it to the three values
    // above.
    std::unique_ptr<TDBList<TStatusR>> GetAll(qint32 aMemberStatusReasonId, bool aEnabled);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TStatusR* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TStatusR* DBObject);
};
