#pragma once
// The data client of the server class TSMMbrStat: the status history of a member.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <memory>

class TDBClientMbrStat : public TDBClientT<TDBClientMbrStat> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TDBList<TMbrStat>> GetAllStatus(qint32 aMemberId, bool aDetailed);
};
