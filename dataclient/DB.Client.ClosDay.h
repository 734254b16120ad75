#pragma once
// Closing days of the clubs.

#include "DB.Client.Engine.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Sys.DateTime.h"

#include <QString>
#include <memory>

class TDBClientClosDay : public TDBClientT<TDBClientClosDay> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> Delete(const TClosDay* DBObject);
    TClosDay* Get(qint32 Id);
    std::unique_ptr<TDBList<TClosDay>> GetAll();
    std::unique_ptr<TDBList<TClosDay>> GetByDescription(const QString& aDescription);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TClosDay* DBObject);
};
