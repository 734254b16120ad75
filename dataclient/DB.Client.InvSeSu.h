#pragma once
// Invoice settings of suppliers.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientInvSeSu : public TDBClientT<TDBClientInvSeSu> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TInvSeSu* Get(qint32 Id);
    std::unique_ptr<TDBList<TInvSeSu>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TInvSeSu* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TInvSeSu* DBObject);
    std::unique_ptr<TDBList<TInvSeSu>> GetAllEnable();
};
