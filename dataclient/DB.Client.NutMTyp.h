#pragma once
// Meal types.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientNutMTyp : public TDBClientT<TDBClientNutMTyp> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TNutMTyp* Get(qint32 Id);
    std::unique_ptr<TDBList<TNutMTyp>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TNutMTyp* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TNutMTyp* DBObject);
    std::unique_ptr<TDBList<TNutMTyp>> GetByDescription(const QString& aDescription);
};
