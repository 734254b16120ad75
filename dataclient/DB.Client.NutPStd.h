#pragma once
// Standard meal plans.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientNutPStd : public TDBClientT<TDBClientNutPStd> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TNutPStd* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TNutPStd* DBObject);
    TNutPStd* Get(qint32 Id, bool aDetailed);
    std::unique_ptr<TDBList<TNutPStd>> GetByDescription(const QString& aDescription, qint32 aNutrioId);
    std::unique_ptr<TDBList<TNutPStd>> GetAllByNutrio(qint32 aNutrioId, bool aDetailed);
};
