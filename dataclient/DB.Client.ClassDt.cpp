/*
 * Reads, searches, saves and deletes class groups on the TSMClassDt server class. The constants
 * describe the operations, and the methods supply arguments in the declared order and pick the
 * Call function that fits the result kind.
 */
#include "DB.Client.ClassDt.h"

namespace ClassDtOps {

const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response};
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TClassDt::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {}, .Result = TDBResultKind::List, .ResultClass = &TClassDt::StaticMeta};
// The third value in the parameter sets an option that the other parameters in this group leave at
// its default. The result is a list, so a description may match several records or none.
const TDBClientOp kGetByDescription{.Name = "GetByDescription", .Params = {{"aDescription", TDBArgKind::String, true}}, .Result = TDBResultKind::List, .ResultClass = &TClassDt::StaticMeta};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response};

}  // namespace ClassDtOps

const TDBClientClass& TDBClientClassDt::ClientClass() {
    // The order of entries here need not follow the header, but an operation left out is missing
    // from the class description.
    static const TDBClientClass k{"TDBClientClassDt", "TSMClassDt",
                                 {&ClassDtOps::kDelete, &ClassDtOps::kGet, &ClassDtOps::kGetAll, &ClassDtOps::kGetByDescription, &ClassDtOps::kSaveUpdate},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientClassDt>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientClassDt::Delete(const TClassDt* DBObject) {
    return CallResponse(ClassDtOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TClassDt* TDBClientClassDt::Get(qint32 Id) {
    return CallObject<TClassDt>(ClassDtOps::kGet, {Id});
}

std::unique_ptr<TDBList<TClassDt>> TDBClientClassDt::GetAll() {
    return CallList<TClassDt>(ClassDtOps::kGetAll, {});
}

// Takes the same CallList path as GetAll, with the description as the single argument, passed on
// unchanged.
std::unique_ptr<TDBList<TClassDt>> TDBClientClassDt::GetByDescription(const QString& aDescription) {
    return CallList<TClassDt>(ClassDtOps::kGetByDescription, {aDescription});
}

std::unique_ptr<TSysResponseTest> TDBClientClassDt::SaveUpdate(const TClassDt* DBObject) {
    return CallResponse(ClassDtOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}
