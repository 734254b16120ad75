/*
 * Reads, saves and deletes records through the server class TSMSupplie. Get and the plain GetAll
 * return TSupplie, while the name and view queries return TSupplieView rows. Deleting from a view
 * row ends in the same Delete operation as deleting a full record.
 */
#include "DB.Client.Supplie.h"

namespace SupplieOps {

const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TSupplie::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {{"Detailed", TDBArgKind::Boolean}}, TDBResultKind::List, &TSupplie::StaticMeta};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGetByName{"GetByName", {{"aName", TDBArgKind::String, true}}, TDBResultKind::List, &TSupplieView::StaticMeta};
const TDBClientOp kGetAllView{"GetAllView", {{"aDisabled", TDBArgKind::Boolean}}, TDBResultKind::List, &TSupplieView::StaticMeta};
// The parameter is called aDisabled as in GetAllView, but it is an Int32 here, so it can carry
// more than two values.
const TDBClientOp kGetAllViewByStatus{"GetAllViewByStatus", {{"aDisabled", TDBArgKind::Int32}}, TDBResultKind::List, &TSupplieView::StaticMeta};

// The Body runs the C++ method DeleteView on the client it is given, with argument 0 as the view
// record; the request then goes out through kDelete.
const TDBClientOp kDeleteView{.Name = "DeleteView", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response,
                              .Body = [](TDBClient& c, const std::vector<TDBClientValue>& a) { return DBResultOf(DBClientAs<TDBClientSupplie>(c).DeleteView(DBArg<const TSupplieView*>(a, 0))); }};

}  // namespace SupplieOps

const TDBClientClass& TDBClientSupplie::ClientClass() {
    // Operations with a Body are listed after the factory, apart from those that the server runs
    // by name.
    static const TDBClientClass cls{"TDBClientSupplie", "TSMSupplie",
                                    {&SupplieOps::kGet, &SupplieOps::kGetAll, &SupplieOps::kDelete, &SupplieOps::kSaveUpdate, &SupplieOps::kGetByName, &SupplieOps::kGetAllView, &SupplieOps::kGetAllViewByStatus},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientSupplie>()); },
                                 {&SupplieOps::kDeleteView}};
    return cls;
}

TSupplie* TDBClientSupplie::Get(qint32 Id, bool Detailed) { return CallObject<TSupplie>(SupplieOps::kGet, {Id, Detailed}); }

std::unique_ptr<TDBList<TSupplie>> TDBClientSupplie::GetAll(bool Detailed) { return CallList<TSupplie>(SupplieOps::kGetAll, {Detailed}); }

std::unique_ptr<TSysResponseTest> TDBClientSupplie::Delete(const TSupplie* DBObject) {
    return CallResponse(SupplieOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

// The template argument names the full record type that kDelete expects in place of the view.
std::unique_ptr<TSysResponseTest> TDBClientSupplie::DeleteView(const TSupplieView* DBObject) {
    return DeleteViewAs<TSupplie>(DBObject, SupplieOps::kDelete);
}

std::unique_ptr<TSysResponseTest> TDBClientSupplie::SaveUpdate(const TSupplie* DBObject) {
    return CallResponse(SupplieOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TSupplieView>> TDBClientSupplie::GetByName(const QString& aName) {
    return CallList<TSupplieView>(SupplieOps::kGetByName, {aName});
}

std::unique_ptr<TDBList<TSupplieView>> TDBClientSupplie::GetAllView(bool aDisabled) {
    return CallList<TSupplieView>(SupplieOps::kGetAllView, {aDisabled});
}

// A bool passed here would convert silently to 0 or 1, so take care not to confuse this method
// with GetAllView.
std::unique_ptr<TDBList<TSupplieView>> TDBClientSupplie::GetAllViewByStatus(qint32 aDisabled) {
    return CallList<TSupplieView>(SupplieOps::kGetAllViewByStatus, {aDisabled});
}
