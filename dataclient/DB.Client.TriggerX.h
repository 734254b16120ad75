#pragma once
// The server trigger that runs an automation rule.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientTriggerX : public TDBClientT<TDBClientTriggerX> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    bool ExecuteWithRefDate(qint32 aCronId, TDateTime aRefDate);

    // Runs the rule; true whenever the call comes back, whatever the server answered.
    bool Execute(qint32 aCronId);
};
