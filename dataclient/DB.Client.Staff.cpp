/*
 * Reads, saves and deletes staff records through the server class TSMStaff. Full records travel as
 * TStaff, while GetByName and GetAllView return TStaffView rows. A view row can be deleted too,
 * but that request is turned into an ordinary Delete, so the server operation is the same on both
 * paths.
 */
#include "DB.Client.Staff.h"

namespace StaffOps {

const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TStaff::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {}, TDBResultKind::List, &TStaff::StaticMeta};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGetByName{"GetByName", {{"aName", TDBArgKind::String, true}}, TDBResultKind::List, &TStaffView::StaticMeta};
const TDBClientOp kGetAllView{"GetAllView", {{"aDisabled", TDBArgKind::Boolean}}, TDBResultKind::List, &TStaffView::StaticMeta};

// Carries a Body instead of relying on a server method of this name: the lambda casts the client
// to TDBClientStaff, takes argument 0 as the view record and calls the C++ method DeleteView.
const TDBClientOp kDeleteView{.Name = "DeleteView", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response,
                              .Body = [](TDBClient& c, const std::vector<TDBClientValue>& a) { return DBResultOf(DBClientAs<TDBClientStaff>(c).DeleteView(DBArg<const TStaffView*>(a, 0))); }};

}  // namespace StaffOps

const TDBClientClass& TDBClientStaff::ClientClass() {
    // DeleteView goes in the separate last list, apart from the operations that are sent to the
    // server under their own names.
    static const TDBClientClass cls{"TDBClientStaff", "TSMStaff",
                                    {&StaffOps::kGet, &StaffOps::kGetAll, &StaffOps::kDelete, &StaffOps::kSaveUpdate, &StaffOps::kGetByName, &StaffOps::kGetAllView},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientStaff>()); },
                                 {&StaffOps::kDeleteView}};
    return cls;
}

// Uses kDelete, not kDeleteView; the Body of kDeleteView calls this method, so using it here would
// lead back to itself.
std::unique_ptr<TSysResponseTest> TDBClientStaff::DeleteView(const TStaffView* DBObject) {
    return DeleteViewAs<TStaff>(DBObject, StaffOps::kDelete);
}

TStaff* TDBClientStaff::Get(qint32 Id, bool Detailed) {
    // The braced values follow the order of kGet's parameters, Id and then Detailed.
    return CallObject<TStaff>(StaffOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TStaff>> TDBClientStaff::GetAll() {
    return CallList<TStaff>(StaffOps::kGetAll, {});
}

std::unique_ptr<TSysResponseTest> TDBClientStaff::Delete(const TStaff* DBObject) {
    return CallResponse(StaffOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientStaff::SaveUpdate(const TStaff* DBObject) {
    return CallResponse(StaffOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TStaffView>> TDBClientStaff::GetByName(const QString& aName) {
    return CallList<TStaffView>(StaffOps::kGetByName, {aName});
}

std::unique_ptr<TDBList<TStaffView>> TDBClientStaff::GetAllView(bool aDisabled) {
    return CallList<TStaffView>(StaffOps::kGetAllView, {aDisabled});
}
