#pragma once
// The items of a direct-debit run: one transaction per customer with its
// mandate and amount.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.DateTime.h"

#include <memory>

class TDBClientDebItem : public TDBClientT<TDBClientDebItem> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TDebItem* Get(qint32 aId, bool aDetailed);
    std::unique_ptr<TDBList<TDebItem>> GetAllBy(qint32 aDebitId, bool aDetailed);
    std::unique_ptr<TDBList<TDebItem>> GetAllDebitem(qint32 aDebitId, qint32 aItemStateID, bool aDetailed);
    std::unique_ptr<TDBList<TDebItemView>> GetAllDebitemV2(qint32 aDebitId, qint32 aItemStateID);
    std::unique_ptr<TDBList<TDebItem>> GetBetween(qint32 aCustomId, TDateTime aBeginProcessing, TDateTime aEndProcessing);
};
