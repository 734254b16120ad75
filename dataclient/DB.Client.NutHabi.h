#pragma once
// Food diaries.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientNutHabi : public TDBClientT<TDBClientNutHabi> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TNutHabi* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TNutHabi* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TNutHabi* DBObject);
    std::unique_ptr<TDBList<TNutHabi>> GetAllByMember(qint32 aMemberId);
};
