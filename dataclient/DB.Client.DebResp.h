#pragma once
// The bank's return records of a direct-debit run.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <memory>

class TDBClientDebResp : public TDBClientT<TDBClientDebResp> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TDBList<TDebResp>> GetBy(qint32 aDebitId);
    TDebResp* Get(qint32 aId, bool aDetailed);
};
