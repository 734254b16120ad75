/*
 * Declares the client for TNutTMbr records, which are read by their own id or by member, saved and
 * deleted.
 */
#pragma once
// Members' nutrition recommendations.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientNutTMbr : public TDBClientT<TDBClientNutTMbr> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TNutTMbr* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TNutTMbr* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TNutTMbr* DBObject);
    // Takes a member's id, not the record id that Get takes. Both are qint32, so a mix-up
    // compiles.
    std::unique_ptr<TDBList<TNutTMbr>> GetBy(qint32 aMemberId);
};
