#pragma once
// The stock of each product in each warehouse.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <memory>

class TDBClientProd_Wh : public TDBClientT<TDBClientProd_Wh> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TProd_Wh* Get(qint32 Id);
    std::unique_ptr<TDBList<TProd_Wh>> GetAll();
    TProd_Wh* GetByProductWhouse(qint32 aProductId, qint32 aWhouseId);
    std::unique_ptr<TDBList<TProd_Wh>> GetAllByProduct(qint32 aProductId);
    std::unique_ptr<TDBList<TProd_Wh>> GetAllByWhouse(qint32 aWhouseId);
    // Products of a warehouse and club whose stock fell below the given level.
    std::unique_ptr<TDBList<TProd_Wh>> GetStockOuts(qint32 aWhouseId, qint32 aClubId, double aStock);
};
