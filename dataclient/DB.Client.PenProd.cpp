#include "DB.Client.PenProd.h"

namespace PenProdOps {

const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGet{"Get", {{"aId", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TPenProd::StaticMeta};
const TDBClientOp kGetBy{"GetBy", {{"aMemberId", TDBArgKind::Int32}, {"aPenProdStatusId", TDBArgKind::Int32}}, TDBResultKind::List, &TPenProd::StaticMeta};
const TDBClientOp kGetCountBy{"GetCountBy", {{"aMemberId", TDBArgKind::Int32}, {"aPenProdStatusId", TDBArgKind::Int32}}, TDBResultKind::Scalar, nullptr};
const TDBClientOp kGetAllPending{"GetAllPending", {{"aProductId", TDBArgKind::Int32}, {"aClubId", TDBArgKind::Int32}, {"aCompanyId", TDBArgKind::Int32}, {"aBeginDate", TDBArgKind::DateTime}, {"aEndDate", TDBArgKind::DateTime}}, TDBResultKind::List, &TPenProd::StaticMeta};

}  // namespace PenProdOps

const TDBClientClass& TDBClientPenProd::ClientClass() {
    static const TDBClientClass cls{"TDBClientPenProd", "TSMPenProd",
                                    {&PenProdOps::kSaveUpdate, &PenProdOps::kDelete, &PenProdOps::kGet, &PenProdOps::kGetBy, &PenProdOps::kGetCountBy, &PenProdOps::kGetAllPending},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientPenProd>()); }};
    return cls;
}

std::unique_ptr<TSysResponseTest> TDBClientPenProd::SaveUpdate(const TPenProd* DBObject) {
    return CallResponse(PenProdOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientPenProd::Delete(const TPenProd* DBObject) {
    return CallResponse(PenProdOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TPenProd* TDBClientPenProd::Get(qint32 aId, bool Detailed) {
    return CallObject<TPenProd>(PenProdOps::kGet, {aId, Detailed});
}

std::unique_ptr<TDBList<TPenProd>> TDBClientPenProd::GetBy(qint32 aMemberId, qint32 aPenProdStatusId) {
    return CallList<TPenProd>(PenProdOps::kGetBy, {aMemberId, aPenProdStatusId});
}

qint32 TDBClientPenProd::GetCountBy(qint32 aMemberId, qint32 aPenProdStatusId) {
    return CallScalar<qint32>(PenProdOps::kGetCountBy, {aMemberId, aPenProdStatusId});
}

std::unique_ptr<TDBList<TPenProd>> TDBClientPenProd::GetAllPending(qint32 aProductId, qint32 aClubId, qint32 aCompanyId, TDateTime aBeginDate, TDateTime aEndDate) {
    return CallList<TPenProd>(PenProdOps::kGetAllPending, {aProductId, aClubId, aCompanyId, aBeginDate, aEndDate});
}
