#pragma once
// The balance of an entity's current account.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientCurAcct : public TDBClientT<TDBClientCurAcct> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    double GetEntityBalance(qint32 aEntityId);
};
