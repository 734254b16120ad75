/*
 * Declares the client for TNotAcc records; queries return lists the caller owns, and both changing
 * operations return an owned response object.
 */
#pragma once
// The data client of the server class TSMNotAcc.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientNotAcc : public TDBClientT<TDBClientNotAcc> {
public:
    using TDBClientT::TDBClientT;
    // Shared description of this client, available without an instance.
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TDBList<TNotAcc>> GetBy(qint32 aEntityId, TDateTime aRefDate, qint32 aStatusNotify);
    std::unique_ptr<TDBList<TNotAcc>> GetAllBy(qint32 aEntityId, qint32 aStatusNotify);
    std::unique_ptr<TSysResponseTest> SetRead(qint32 Id);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TNotAcc* DBObject);
};
