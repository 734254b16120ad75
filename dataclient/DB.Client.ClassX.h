#pragma once
// Modalities of the group classes.

#include "DB.Client.Engine.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Sys.DateTime.h"

#include <QString>
#include <memory>

class TDBClientClassX : public TDBClientT<TDBClientClassX> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> Delete(const TClassX* DBObject);
    TClassX* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TClassX>> GetAll();
    std::unique_ptr<TDBList<TClassX>> GetAllEnabled();
    std::unique_ptr<TDBList<TClassX>> GetByDescription(const QString& aDescription);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TClassX* DBObject);
    // Adds the product-to-class links of the modality on the server.
    std::unique_ptr<TSysResponseTest> InsertAllProdCla(qint32 aClassXId);
    // Deletes on the server every link between this modality's classes and products.
    std::unique_ptr<TSysResponseTest> DeleteAllProdCla(qint32 aClassXId);
};
