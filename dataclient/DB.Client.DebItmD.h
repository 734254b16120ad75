#pragma once
// The item details of a direct-debit run: one per quota that a transaction collects.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <memory>

class TDBClientDebItmD : public TDBClientT<TDBClientDebItmD> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TDBList<TDebItmD>> GetByDebitId(qint32 aDebitId, bool aDetailed);
    std::unique_ptr<TDBList<TDebItmDView>> GetByDebitIdV2(qint32 aDebitId);
    std::unique_ptr<TDBList<TDebItmD>> GetAcceptedByDebitId(qint32 aDebitId);
    std::unique_ptr<TDBList<TDebItmDView>> GetAcceptedByDebitIdV2(qint32 aDebitId);
    // The collection details of one quota.
    std::unique_ptr<TDBList<TDebItmD>> GetDebitState(qint32 aPerPayId);
    std::unique_ptr<TSysResponseTest> SetDebitPerpayUnlocked(qint32 aDebItmDId);
    std::unique_ptr<TDBList<TDebItmD>> GetRevokedByDebitId(qint32 aDebitId);
    std::unique_ptr<TDBList<TDebItmDView>> GetRevokedByDebitIdV2(qint32 aDebitId);
};
