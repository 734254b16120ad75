/*
 * Typed calls to read, search by description, save and delete class groups; the caller owns
 * returned lists and responses, while Get hands back a plain pointer.
 */
#pragma once
// Class groups.

#include "DB.Client.Engine.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Sys.DateTime.h"

#include <QString>
#include <memory>

class TDBClientClassDt : public TDBClientT<TDBClientClassDt> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> Delete(const TClassDt* DBObject);
    TClassDt* Get(qint32 Id);
    std::unique_ptr<TDBList<TClassDt>> GetAll();
    std::unique_ptr<TDBList<TClassDt>> GetByDescription(const QString& aDescription);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TClassDt* DBObject);
};
