/*
 * Declares the client for TNutTStd records, with lookups by id, by description and by aNutrioId.
 */
#pragma once
// Standard nutrition recommendations.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientNutTStd : public TDBClientT<TDBClientNutTStd> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TNutTStd* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TNutTStd* DBObject);
    TNutTStd* Get(qint32 Id, bool aDetailed);
    std::unique_ptr<TDBList<TNutTStd>> GetAll();
    std::unique_ptr<TDBList<TNutTStd>> GetByDescription(const QString& aDescription, qint32 aNutrioId);
    // Unlike GetAll, this lets the caller choose aDetailed. The id comes first, as in Get, but it
    // is not a record id.
    std::unique_ptr<TDBList<TNutTStd>> GetAllByNutrio(qint32 aNutrioId, bool aDetailed);
};
