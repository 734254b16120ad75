#pragma once
// Payment settings of suppliers.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientPaySeSu : public TDBClientT<TDBClientPaySeSu> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TPaySeSu* Get(qint32 Id);
    std::unique_ptr<TDBList<TPaySeSu>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TPaySeSu* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TPaySeSu* DBObject);
};
