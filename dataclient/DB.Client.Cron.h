#pragma once
// Automation rules. GetAll waits less than the other queries: the automation screens
// would rather fail than hang.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientCron : public TDBClientT<TDBClientCron> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TCron* Get(qint32 aId, bool aDetailed);
    std::unique_ptr<TDBList<TCron>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TCron* DBObject);
    std::unique_ptr<TDBList<TCron>> GetBy(qint32 aTriggerXId);
    std::unique_ptr<TDBList<TCron>> GetAllBy(qint32 aEditableByUser);
};
