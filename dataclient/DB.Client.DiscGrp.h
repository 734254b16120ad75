/*
 * Declares a client that saves a group, answering with a response the caller owns, and fetches one
 * by id.
 */
#pragma once
// Discount groups.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientDiscGrp : public TDBClientT<TDBClientDiscGrp> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TDiscGrp* DBObject);
    TDiscGrp* Get(qint32 Id);
};
