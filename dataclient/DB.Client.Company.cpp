#include "DB.Client.Company.h"

namespace CompanyOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"aCompanyId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}, {"aEagerLoadPhoto", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TCompany::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TCompany::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}, {"aUpdatePhoto", TDBArgKind::Boolean}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kGetCompany{.Name = "GetCompany", .Params = {{"aCompanyId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TCompany::StaticMeta};

}  // namespace CompanyOps

const TDBClientClass& TDBClientCompany::ClientClass() {
    static const TDBClientClass k{"TDBClientCompany", "TSMCompany",
                                 {&CompanyOps::kGet, &CompanyOps::kGetAll, &CompanyOps::kSaveUpdate, &CompanyOps::kGetCompany},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientCompany>()); }};
    return k;
}

TCompany* TDBClientCompany::Get(qint32 aCompanyId, bool aDetailed, bool aEagerLoadPhoto) {
    return CallObject<TCompany>(CompanyOps::kGet, {aCompanyId, aDetailed, aEagerLoadPhoto});
}

std::unique_ptr<TDBList<TCompany>> TDBClientCompany::GetAll() {
    return CallList<TCompany>(CompanyOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientCompany::SaveUpdate(const TCompany* DBObject, bool aUpdatePhoto) {
    return CallResponse(CompanyOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject), aUpdatePhoto});
}

TCompany* TDBClientCompany::GetCompany(qint32 aCompanyId) {
    return CallObject<TCompany>(CompanyOps::kGetCompany, {aCompanyId});
}
