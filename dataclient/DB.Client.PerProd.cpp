#include "DB.Client.PerProd.h"

namespace PerProdOps {

const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}, {"aForceUpdateSalePrice", TDBArgKind::Boolean}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TPerProd::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {{"Detailed", TDBArgKind::Boolean}}, TDBResultKind::List, &TPerProd::StaticMeta};
const TDBClientOp kGetByCode{"GetByCode", {{"aCode", TDBArgKind::String, true}, {"Detailed", TDBArgKind::Boolean}, {"aClubId", TDBArgKind::Int32}}, TDBResultKind::Object, &TPerProd::StaticMeta};
const TDBClientOp kGetByDescription{"GetByDescription", {{"aDescription", TDBArgKind::String, true}, {"aClubId", TDBArgKind::Int32}}, TDBResultKind::List, &TPerProd::StaticMeta};
const TDBClientOp kGetAllWithAgreem{"GetAllWithAgreem", {{"Detailed", TDBArgKind::Boolean}, {"aClubId", TDBArgKind::Int32}}, TDBResultKind::List, &TPerProd::StaticMeta};
const TDBClientOp kGetAllWithOutAgreem{"GetAllWithOutAgreem", {{"Detailed", TDBArgKind::Boolean}, {"aClubId", TDBArgKind::Int32}}, TDBResultKind::List, &TPerProd::StaticMeta};
const TDBClientOp kSaveUpdateBatchUpdatePerPay{"SaveUpdateBatchUpdatePerPay", {{"DBObject", TDBArgKind::Object}, {"aStartUpdatePerPay", TDBArgKind::DateTime}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGetAllByClub{"GetAllByClub", {{"Detailed", TDBArgKind::Boolean}, {"aClubId", TDBArgKind::Int32}}, TDBResultKind::List, &TPerProd::StaticMeta};
const TDBClientOp kGetAllByGenericFilter{"GetAllByGenericFilter", {{"aProductFilter", TDBArgKind::String, true}, {"aClubId", TDBArgKind::Int32}, {"aEnabled", TDBArgKind::Int32}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}, {"aSortByList", TDBArgKind::List}}, TDBResultKind::List, &TPerProd::StaticMeta};
const TDBClientOp kGetCountAllByGenericFilter{"GetCountAllByGenericFilter", {{"aProductFilter", TDBArgKind::String, true}, {"aClubId", TDBArgKind::Int32}, {"aEnabled", TDBArgKind::Int32}}, TDBResultKind::Scalar, nullptr};
const TDBClientOp kGetAllEnabled{"GetAllEnabled", {{"Detailed", TDBArgKind::Boolean}}, TDBResultKind::List, &TPerProd::StaticMeta};
const TDBClientOp kGetAllPerProdWithClubs{"GetAllPerProdWithClubs", {}, TDBResultKind::List, &TPerProd::StaticMeta};
const TDBClientOp kSetPaymentTolerance{"SetPaymentTolerance", {{"aPerProdIdList", TDBArgKind::List}, {"aNewTolerance", TDBArgKind::Int32}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};

}  // namespace PerProdOps

const TDBClientClass& TDBClientPerProd::ClientClass() {
    static const TDBClientClass cls{"TDBClientPerProd", "TSMPerProd",
                                    {&PerProdOps::kSaveUpdate, &PerProdOps::kDelete, &PerProdOps::kGet, &PerProdOps::kGetAll, &PerProdOps::kGetByCode, &PerProdOps::kGetByDescription, &PerProdOps::kGetAllWithAgreem, &PerProdOps::kGetAllWithOutAgreem, &PerProdOps::kSaveUpdateBatchUpdatePerPay, &PerProdOps::kGetAllByClub, &PerProdOps::kGetAllByGenericFilter, &PerProdOps::kGetCountAllByGenericFilter, &PerProdOps::kGetAllEnabled, &PerProdOps::kGetAllPerProdWithClubs, &PerProdOps::kSetPaymentTolerance},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientPerProd>()); }};
    return cls;
}

std::unique_ptr<TSysResponseTest> TDBClientPerProd::SaveUpdate(const TPerProd* DBObject, bool aForceUpdateSalePrice) {
    return CallResponse(PerProdOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject), aForceUpdateSalePrice});
}

std::unique_ptr<TSysResponseTest> TDBClientPerProd::Delete(const TPerProd* DBObject) {
    return CallResponse(PerProdOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TPerProd* TDBClientPerProd::Get(qint32 Id, bool Detailed) {
    return CallObject<TPerProd>(PerProdOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TPerProd>> TDBClientPerProd::GetAll(bool Detailed) {
    return CallList<TPerProd>(PerProdOps::kGetAll, {Detailed});
}

TPerProd* TDBClientPerProd::GetByCode(const QString& aCode, bool Detailed, qint32 aClubId) {
    return CallObject<TPerProd>(PerProdOps::kGetByCode, {aCode, Detailed, aClubId});
}

std::unique_ptr<TDBList<TPerProd>> TDBClientPerProd::GetByDescription(const QString& aDescription, qint32 aClubId) {
    return CallList<TPerProd>(PerProdOps::kGetByDescription, {aDescription, aClubId});
}

std::unique_ptr<TDBList<TPerProd>> TDBClientPerProd::GetAllWithAgreem(bool Detailed, qint32 aClubId) {
    return CallList<TPerProd>(PerProdOps::kGetAllWithAgreem, {Detailed, aClubId});
}

std::unique_ptr<TDBList<TPerProd>> TDBClientPerProd::GetAllWithOutAgreem(bool Detailed, qint32 aClubId) {
    return CallList<TPerProd>(PerProdOps::kGetAllWithOutAgreem, {Detailed, aClubId});
}

std::unique_ptr<TSysResponseTest> TDBClientPerProd::SaveUpdateBatchUpdatePerPay(const TPerProd* DBObject, TDateTime aStartUpdatePerPay) {
    return CallResponse(PerProdOps::kSaveUpdateBatchUpdatePerPay, {static_cast<const TDBObject*>(DBObject), aStartUpdatePerPay});
}

std::unique_ptr<TDBList<TPerProd>> TDBClientPerProd::GetAllByClub(bool Detailed, qint32 aClubId) {
    return CallList<TPerProd>(PerProdOps::kGetAllByClub, {Detailed, aClubId});
}

std::unique_ptr<TDBList<TPerProd>> TDBClientPerProd::GetAllByGenericFilter(const QString& aProductFilter, qint32 aClubId, qint32 aEnabled, qint32 aNumberOfRecords, qint32 aPageIndex, const TDBList<TSortBy>& aSortByList) {
    return CallList<TPerProd>(PerProdOps::kGetAllByGenericFilter, {aProductFilter, aClubId, aEnabled, aNumberOfRecords, aPageIndex, static_cast<const TDBListBase*>(&aSortByList)});
}

qint32 TDBClientPerProd::GetCountAllByGenericFilter(const QString& aProductFilter, qint32 aClubId, qint32 aEnabled) {
    return CallScalar<qint32>(PerProdOps::kGetCountAllByGenericFilter, {aProductFilter, aClubId, aEnabled});
}

std::unique_ptr<TDBList<TPerProd>> TDBClientPerProd::GetAllEnabled(bool Detailed) {
    return CallList<TPerProd>(PerProdOps::kGetAllEnabled, {Detailed});
}

std::unique_ptr<TDBList<TPerProd>> TDBClientPerProd::GetAllPerProdWithClubs() {
    return CallList<TPerProd>(PerProdOps::kGetAllPerProdWithClubs, {});
}

std::unique_ptr<TSysResponseTest> TDBClientPerProd::SetPaymentTolerance(const TDBList<TId>& aPerProdIdList, qint32 aNewTolerance) {
    return CallResponse(PerProdOps::kSetPaymentTolerance, {static_cast<const TDBListBase*>(&aPerProdIdList), aNewTolerance});
}
