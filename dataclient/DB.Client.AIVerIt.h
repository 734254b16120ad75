/*
 * Declares a client that finds an item by its own id or by version and prompt type. Single items
 * stay with the client, while lists and responses are the caller's.
 */
#pragma once
// Prompt items of an AI version (aAIPromptType: 0 workout, 1 nutrition).

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientAIVerIt : public TDBClientT<TDBClientAIVerIt> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TAIVerIt* Get(qint32 Id);
    std::unique_ptr<TDBList<TAIVerIt>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TAIVerIt* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TAIVerIt* DBObject);
    TAIVerIt* GetByAIVerAndType(qint32 aAIVerId, qint32 aAIPromptType);
};
