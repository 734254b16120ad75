/*
 * Forwards till reads, saves and deletes to the server class TSMAccCash and adds one operation
 * that is computed on the client. The five remote constants need just a description, while
 * kGetAccCashDescription has a Body that calls back into the typed method. That method in turn
 * uses the remote Get.
 */
#include "DB.Client.AccCash.h"

namespace AccCashOps {

const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TAccCash::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {{"aCompanyID", TDBArgKind::Int32}}, TDBResultKind::List, &TAccCash::StaticMeta};
const TDBClientOp kGetAccCash{"GetAccCash", {{"aCompanyId", TDBArgKind::Int32}, {"aUserXId", TDBArgKind::Int32}, {"aClubID", TDBArgKind::Int32}}, TDBResultKind::Object, &TAccCash::StaticMeta};

// The Body unpacks argument 0 as the Int32 Id, calls the typed method on the given client and
// wraps the text as a scalar result.
const TDBClientOp kGetAccCashDescription{.Name = "GetAccCashDescription", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Scalar,
                                         .Body = [](TDBClient& c, const std::vector<TDBClientValue>& a) { return DBResultOf(TDBClientValue(DBClientAs<TDBClientAccCash>(c).GetAccCashDescription(DBArg<qint32>(a, 0)))); }};

}  // namespace AccCashOps

const TDBClientClass& TDBClientAccCash::ClientClass() {
    // The operation with a Body goes into the separate last list, apart from the five that are
    // sent to the server.
    static const TDBClientClass cls{"TDBClientAccCash", "TSMAccCash",
                                    {&AccCashOps::kDelete, &AccCashOps::kSaveUpdate, &AccCashOps::kGet, &AccCashOps::kGetAll, &AccCashOps::kGetAccCash},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientAccCash>()); },
                                 {&AccCashOps::kGetAccCashDescription}};
    return cls;
}

std::unique_ptr<TSysResponseTest> TDBClientAccCash::Delete(const TAccCash* DBObject) {
    return CallResponse(AccCashOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientAccCash::SaveUpdate(const TAccCash* DBObject) {
    return CallResponse(AccCashOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

TAccCash* TDBClientAccCash::Get(qint32 Id, bool aDetailed) { return CallObject<TAccCash>(AccCashOps::kGet, {Id, aDetailed}); }

std::unique_ptr<TDBList<TAccCash>> TDBClientAccCash::GetAll(qint32 aCompanyID) {
    return CallList<TAccCash>(AccCashOps::kGetAll, {aCompanyID});
}

// Costs a full detailed Get for one text. A till that is not found gives an empty text, which
// looks the same as a till without a description.
QString TDBClientAccCash::GetAccCashDescription(qint32 Id) {
    // The till read in full stays with this client, as any Get result.
    const TAccCash* cash = Get(Id, true);
    return cash ? cash->Description() : QString();
}

// Three Int32 values in the order company, user, club; a mix-up would compile and ask for a
// different till.
TAccCash* TDBClientAccCash::GetAccCash(qint32 aCompanyId, qint32 aUserXId, qint32 aClubID) {
    return CallObject<TAccCash>(AccCashOps::kGetAccCash, {aCompanyId, aUserXId, aClubID});
}
