#pragma once
// Suppliers.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientSupplie : public TDBClientT<TDBClientSupplie> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TSupplie* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TSupplie>> GetAll(bool Detailed);
    std::unique_ptr<TSysResponseTest> Delete(const TSupplie* DBObject);
    // Deletes the supplier that the view row shows.
    std::unique_ptr<TSysResponseTest> DeleteView(const TSupplieView* DBObject);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TSupplie* DBObject);
    // Every "%" of the name is sent as a blank.
    std::unique_ptr<TDBList<TSupplieView>> GetByName(const QString& aName);
    std::unique_ptr<TDBList<TSupplieView>> GetAllView(bool aDisabled);
    std::unique_ptr<TDBList<TSupplieView>> GetAllViewByStatus(qint32 aDisabled);
};
