/*
 * Reads, saves, deletes, lists and counts TOthProd records. Each typed method packs its arguments
 * in the order of its constant's Params, and the result kind of that constant decides the helper:
 * CallObject, CallList, CallScalar or CallResponse. The generic filter comes as a pair, one
 * operation for a page and one for the count, and their first three parameters must stay alike.
 */
#include "DB.Client.OthProd.h"

namespace OthProdOps {

const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TOthProd::StaticMeta};
// The flag precedes the club here, while kGet puts its flag last. The order belongs to each
// operation, so do not carry it over from a neighbour.
const TDBClientOp kGetAll{"GetAll", {{"Detailed", TDBArgKind::Boolean}, {"aClubId", TDBArgKind::Int32}}, TDBResultKind::List, &TOthProd::StaticMeta};
// Yields a single Object, where the search by description yields a List. The code is looked up
// together with a club id, not alone.
const TDBClientOp kGetByCode{"GetByCode", {{"aCode", TDBArgKind::String, true}, {"Detailed", TDBArgKind::Boolean}, {"aClubId", TDBArgKind::Int32}}, TDBResultKind::Object, &TOthProd::StaticMeta};
const TDBClientOp kGetByDescription{"GetByDescription", {{"aDescription", TDBArgKind::String, true}, {"aClubId", TDBArgKind::Int32}}, TDBResultKind::List, &TOthProd::StaticMeta};
// Two Booleans stand side by side, aDetailed first. Exchanging them compiles and quietly changes
// the meaning of the call.
const TDBClientOp kGetAllOthProd{"GetAllOthProd", {{"aDetailed", TDBArgKind::Boolean}, {"aEnabled", TDBArgKind::Boolean}, {"aClubId", TDBArgKind::Int32}}, TDBResultKind::List, &TOthProd::StaticMeta};
// aEnabled is an Int32 here but a Boolean in kGetAllOthProd. A bool passed to the typed method
// converts silently, true becoming 1.
const TDBClientOp kGetAllByGenericFilter{"GetAllByGenericFilter", {{"aProductFilter", TDBArgKind::String, true}, {"aClubId", TDBArgKind::Int32}, {"aEnabled", TDBArgKind::Int32}, {"aNumberOfRecords", TDBArgKind::Int32}, {"aPageIndex", TDBArgKind::Int32}, {"aSortByList", TDBArgKind::List}}, TDBResultKind::List, &TOthProd::StaticMeta};
// Takes only the first three of the six parameters above: paging and sorting do not affect how
// many records match. The result is a plain number, so ResultClass is null.
const TDBClientOp kGetCountAllByGenericFilter{"GetCountAllByGenericFilter", {{"aProductFilter", TDBArgKind::String, true}, {"aClubId", TDBArgKind::Int32}, {"aEnabled", TDBArgKind::Int32}}, TDBResultKind::Scalar, nullptr};

}  // namespace OthProdOps

const TDBClientClass& TDBClientOthProd::ClientClass() {
    // The list names the constants by address, so each one must outlive this static; moving one
    // into a function as a local would leave a dangling pointer.
    static const TDBClientClass cls{"TDBClientOthProd", "TSMOthProd",
                                    {&OthProdOps::kSaveUpdate, &OthProdOps::kDelete, &OthProdOps::kGet, &OthProdOps::kGetAll, &OthProdOps::kGetByCode, &OthProdOps::kGetByDescription, &OthProdOps::kGetAllOthProd, &OthProdOps::kGetAllByGenericFilter, &OthProdOps::kGetCountAllByGenericFilter},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientOthProd>()); }};
    return cls;
}

std::unique_ptr<TSysResponseTest> TDBClientOthProd::SaveUpdate(const TOthProd* DBObject) {
    return CallResponse(OthProdOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientOthProd::Delete(const TOthProd* DBObject) {
    // Sends the whole record as a TDBObject, not just its id.
    return CallResponse(OthProdOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TOthProd* TDBClientOthProd::Get(qint32 Id, bool Detailed) {
    return CallObject<TOthProd>(OthProdOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TOthProd>> TDBClientOthProd::GetAll(bool Detailed, qint32 aClubId) {
    return CallList<TOthProd>(OthProdOps::kGetAll, {Detailed, aClubId});
}

TOthProd* TDBClientOthProd::GetByCode(const QString& aCode, bool Detailed, qint32 aClubId) {
    // The template class and the ResultClass of kGetByCode must both stay TOthProd, since nothing
    // at compile time links them.
    return CallObject<TOthProd>(OthProdOps::kGetByCode, {aCode, Detailed, aClubId});
}

std::unique_ptr<TDBList<TOthProd>> TDBClientOthProd::GetByDescription(const QString& aDescription, qint32 aClubId) {
    return CallList<TOthProd>(OthProdOps::kGetByDescription, {aDescription, aClubId});
}

std::unique_ptr<TDBList<TOthProd>> TDBClientOthProd::GetAllOthProd(bool aDetailed, bool aEnabled, qint32 aClubId) {
    return CallList<TOthProd>(OthProdOps::kGetAllOthProd, {aDetailed, aEnabled, aClubId});
}

std::unique_ptr<TDBList<TOthProd>> TDBClientOthProd::GetAllByGenericFilter(const QString& aProductFilter, qint32 aClubId, qint32 aEnabled, qint32 aNumberOfRecords, qint32 aPageIndex, const TDBList<TSortBy>& aSortByList) {
    // The sort list goes last and is passed by address as TDBListBase. It is a reference in the
    // signature, so a caller without a sort order passes an empty list, never null.
    return CallList<TOthProd>(OthProdOps::kGetAllByGenericFilter, {aProductFilter, aClubId, aEnabled, aNumberOfRecords, aPageIndex, static_cast<const TDBListBase*>(&aSortByList)});
}

qint32 TDBClientOthProd::GetCountAllByGenericFilter(const QString& aProductFilter, qint32 aClubId, qint32 aEnabled) {
    // Must be called with the same filter, club and aEnabled as the page it accompanies.
    return CallScalar<qint32>(OthProdOps::kGetCountAllByGenericFilter, {aProductFilter, aClubId, aEnabled});
}
