/*
 * Declares the client for TNotSchC records; both operations hand the caller a response object that
 * it owns through a unique_ptr.
 */
#pragma once
// The data client of the server class TSMNotSchC.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientNotSchC : public TDBClientT<TDBClientNotSchC> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TNotSchC* DBObject);
    std::unique_ptr<TSysResponseTest> AddNotSchCToMemberList(const TDBList<TId>& aMemberIdList);
};
