/*
 * Declares a client whose lists and responses belong to the caller, while the object returned by
 * Get stays with the client and must not be deleted.
 */
#pragma once
// Versions of the AI service.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientAIVer : public TDBClientT<TDBClientAIVer> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TAIVer* Get(qint32 Id);
    std::unique_ptr<TDBList<TAIVer>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TAIVer* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TAIVer* DBObject);
};
