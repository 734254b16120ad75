#include "DB.Client.Period.h"

namespace PeriodOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TPeriod::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TPeriod::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = nullptr};

}  // namespace PeriodOps

const TDBClientClass& TDBClientPeriod::ClientClass() {
    static const TDBClientClass k{"TDBClientPeriod", "TSMPeriod",
                                 {&PeriodOps::kGet, &PeriodOps::kGetAll, &PeriodOps::kSaveUpdate, &PeriodOps::kDelete},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientPeriod>()); }};
    return k;
}

TPeriod* TDBClientPeriod::Get(qint32 Id) {
    return CallObject<TPeriod>(PeriodOps::kGet, {Id});
}

std::unique_ptr<TDBList<TPeriod>> TDBClientPeriod::GetAll() {
    return CallList<TPeriod>(PeriodOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientPeriod::SaveUpdate(const TPeriod* DBObject) {
    return CallResponse(PeriodOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientPeriod::Delete(const TPeriod* DBObject) {
    return CallResponse(PeriodOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}
