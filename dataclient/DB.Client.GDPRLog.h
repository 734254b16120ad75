/*
 * Declares a client with a single query, which takes an entity id and returns a caller-owned list.
 */
#pragma once
// The data-protection log of an entity.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientGDPRLog : public TDBClientT<TDBClientGDPRLog> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TDBList<TGDPRLog>> GetByEntity(qint32 aId);
};
