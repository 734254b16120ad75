/*
 * Declares the typed calls for enterprises, where TEnterpr is the entity that is loaded and saved
 * and TEnterprView is the row type of the list reads. A row can be deleted directly through
 * DeleteView, without loading its entity with Get first.
 */
#pragma once
// The data client of the server class TSMEnterpr.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientEnterpr : public TDBClientT<TDBClientEnterpr> {
public:
    using TDBClientT::TDBClientT;
    // The returned table is one shared constant, the same object on every call.
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> DeleteView(const TEnterprView* DBObject);
    TEnterpr* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TEnterpr>> GetAll(bool Detailed);
    std::unique_ptr<TDBList<TEnterprView>> GetAllView(bool aDisabled);
    std::unique_ptr<TSysResponseTest> Delete(const TEnterpr* DBObject);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TEnterpr* DBObject);
    std::unique_ptr<TDBList<TEnterprView>> GetByName(const QString& aName);
    TEnterpr* GetByCustomerCode(const QString& aCustomerCode, bool Detailed);
    std::unique_ptr<TDBList<TCustom>> GetAllCustomerAggregates(qint32 aCustomId, qint32 aCustomIdBi);
};
