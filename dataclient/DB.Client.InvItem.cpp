#include "DB.Client.InvItem.h"

namespace InvItemOps {

const TDBClientOp kUpdateEntities{"UpdateEntities", {{"aSaleManId", TDBArgKind::Int32}, {"aTrainerId", TDBArgKind::Int32}, {"aNutrioId", TDBArgKind::Int32}, {"aInvoiceId", TDBArgKind::Int32}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};

}  // namespace InvItemOps

const TDBClientClass& TDBClientInvItem::ClientClass() {
    static const TDBClientClass cls{"TDBClientInvItem", "TSMInvItem",
                                    {&InvItemOps::kUpdateEntities},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientInvItem>()); }};
    return cls;
}

std::unique_ptr<TSysResponseTest> TDBClientInvItem::UpdateEntities(qint32 aSaleManId, qint32 aTrainerId, qint32 aNutrioId, qint32 aInvoiceId) {
    return CallResponse(InvItemOps::kUpdateEntities, {aSaleManId, aTrainerId, aNutrioId, aInvoiceId});
}
