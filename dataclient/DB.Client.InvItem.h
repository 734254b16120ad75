#pragma once
// The lines of a sales document.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientInvItem : public TDBClientT<TDBClientInvItem> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    // Sets the salesman, trainer and nutritionist of every line of one document.
    std::unique_ptr<TSysResponseTest> UpdateEntities(qint32 aSaleManId, qint32 aTrainerId, qint32 aNutrioId, qint32 aInvoiceId);
};
