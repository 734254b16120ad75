#include "DB.Client.Agreem.h"

namespace AgreemOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TAgreem::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {{"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TAgreem::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace AgreemOps

const TDBClientClass& TDBClientAgreem::ClientClass() {
    static const TDBClientClass k{"TDBClientAgreem", "TSMAgreem",
                                 {&AgreemOps::kGet, &AgreemOps::kGetAll, &AgreemOps::kSaveUpdate, &AgreemOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientAgreem>()); }};
    return k;
}

TAgreem* TDBClientAgreem::Get(qint32 Id, bool Detailed) {
    return CallObject<TAgreem>(AgreemOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TAgreem>> TDBClientAgreem::GetAll(bool Detailed) {
    return CallList<TAgreem>(AgreemOps::kGetAll, {Detailed});
}

std::unique_ptr<TSysResponseTest> TDBClientAgreem::SaveUpdate(const TAgreem* DBObject) {
    return CallResponse(AgreemOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientAgreem::Delete(const TAgreem* DBObject) {
    return CallResponse(AgreemOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
