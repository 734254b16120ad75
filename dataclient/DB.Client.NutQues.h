/*
 * Declares a data client that reads, saves and deletes TNutQues records and lists them by member
 * id.
 */
#pragma once
// Nutrition questionnaires.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientNutQues : public TDBClientT<TDBClientNutQues> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    // Returned raw, unlike the lists and responses, so the type passes no ownership to the caller.
    TNutQues* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TNutQues* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TNutQues* DBObject);
    std::unique_ptr<TDBList<TNutQues>> GetBy(qint32 aMemberId);
};
