/*
 * Declares typed calls to fetch, save, delete and list questionnaires; Get yields a raw pointer,
 * while lists and responses arrive in a unique_ptr that the caller owns.
 */
#pragma once
// Fitness questionnaires of members.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientFaQuest : public TDBClientT<TDBClientFaQuest> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TFaQuest* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TFaQuest* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TFaQuest* DBObject);
    std::unique_ptr<TDBList<TFaQuest>> GetAllByMember(qint32 aMemberId);
};
