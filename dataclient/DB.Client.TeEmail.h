#pragma once
// The data client of the server class TSMTeEmail: the e-mail templates.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <memory>

class TDBClientTeEmail : public TDBClientT<TDBClientTeEmail> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TTeEmail* Get(qint32 aId, bool aDetail);
    std::unique_ptr<TDBList<TTeEmail>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TTeEmail* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TTeEmail* DBObject);
};
