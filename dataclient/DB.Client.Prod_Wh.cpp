#include "DB.Client.Prod_Wh.h"

namespace Prod_WhOps {

const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}}, TDBResultKind::Object, &TProd_Wh::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {}, TDBResultKind::List, &TProd_Wh::StaticMeta};
const TDBClientOp kGetByProductWhouse{"GetByProductWhouse", {{"aProductId", TDBArgKind::Int32}, {"aWhouseId", TDBArgKind::Int32}}, TDBResultKind::Object, &TProd_Wh::StaticMeta};
const TDBClientOp kGetAllByProduct{"GetAllByProduct", {{"aProductId", TDBArgKind::Int32}}, TDBResultKind::List, &TProd_Wh::StaticMeta};
const TDBClientOp kGetAllByWhouse{"GetAllByWhouse", {{"aWhouseId", TDBArgKind::Int32}}, TDBResultKind::List, &TProd_Wh::StaticMeta};
const TDBClientOp kGetStockOuts{"GetStockOuts", {{"aWhouseId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aStock", TDBArgKind::Double}}, TDBResultKind::List, &TProd_Wh::StaticMeta};

}  // namespace Prod_WhOps

const TDBClientClass& TDBClientProd_Wh::ClientClass() {
    static const TDBClientClass cls{"TDBClientProd_Wh", "TSMProd_Wh",
                                    {&Prod_WhOps::kGet, &Prod_WhOps::kGetAll, &Prod_WhOps::kGetByProductWhouse, &Prod_WhOps::kGetAllByProduct, &Prod_WhOps::kGetAllByWhouse, &Prod_WhOps::kGetStockOuts},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientProd_Wh>()); }};
    return cls;
}

TProd_Wh* TDBClientProd_Wh::Get(qint32 Id) { return CallObject<TProd_Wh>(Prod_WhOps::kGet, {Id}); }

std::unique_ptr<TDBList<TProd_Wh>> TDBClientProd_Wh::GetAll() { return CallList<TProd_Wh>(Prod_WhOps::kGetAll, {}); }

TProd_Wh* TDBClientProd_Wh::GetByProductWhouse(qint32 aProductId, qint32 aWhouseId) {
    return CallObject<TProd_Wh>(Prod_WhOps::kGetByProductWhouse, {aProductId, aWhouseId});
}

std::unique_ptr<TDBList<TProd_Wh>> TDBClientProd_Wh::GetAllByProduct(qint32 aProductId) {
    return CallList<TProd_Wh>(Prod_WhOps::kGetAllByProduct, {aProductId});
}

std::unique_ptr<TDBList<TProd_Wh>> TDBClientProd_Wh::GetAllByWhouse(qint32 aWhouseId) {
    return CallList<TProd_Wh>(Prod_WhOps::kGetAllByWhouse, {aWhouseId});
}

std::unique_ptr<TDBList<TProd_Wh>> TDBClientProd_Wh::GetStockOuts(qint32 aWhouseId, qint32 aClubId, double aStock) {
    return CallList<TProd_Wh>(Prod_WhOps::kGetStockOuts, {aWhouseId, aClubId, aStock});
}
