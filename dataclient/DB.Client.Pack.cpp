/*
 * Reads, saves and deletes TPack records. The constants describe the remote operations, the
 * methods supply typed arguments in the same order, and base-class helpers make the calls.
 * ClientClass collects the constants and a factory, and is the place where a new operation must
 * also be listed.
 */
#include "DB.Client.Pack.h"

namespace PackOps {

const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGet{"Get", {{"aId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TPack::StaticMeta};
// The only parameter is the online flag; unlike kGet, there is no choice of detail.
const TDBClientOp kGetAll{"GetAll", {{"aOnline", TDBArgKind::Boolean}}, TDBResultKind::List, &TPack::StaticMeta};
const TDBClientOp kGetByDescription{"GetByDescription", {{"aDescription", TDBArgKind::String, true}}, TDBResultKind::List, &TPack::StaticMeta};

}  // namespace PackOps

const TDBClientClass& TDBClientPack::ClientClass() {
    // The captureless lambda returns the new client as its TDBClient base, so code that holds this
    // description can create one without knowing the concrete class.
    static const TDBClientClass cls{"TDBClientPack", "TSMPack",
                                    {&PackOps::kSaveUpdate, &PackOps::kDelete, &PackOps::kGet, &PackOps::kGetAll, &PackOps::kGetByDescription},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientPack>()); }};
    return cls;
}

std::unique_ptr<TSysResponseTest> TDBClientPack::SaveUpdate(const TPack* DBObject) {
    return CallResponse(PackOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientPack::Delete(const TPack* DBObject) {
    return CallResponse(PackOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TPack* TDBClientPack::Get(qint32 aId, bool aDetailed) {
    return CallObject<TPack>(PackOps::kGet, {aId, aDetailed});
}

std::unique_ptr<TDBList<TPack>> TDBClientPack::GetAll(bool aOnline) {
    // A caller that wants both kinds of pack makes two calls, one with true and one with false.
    return CallList<TPack>(PackOps::kGetAll, {aOnline});
}

std::unique_ptr<TDBList<TPack>> TDBClientPack::GetByDescription(const QString& aDescription) {
    // The text is the whole filter, so results are not limited to online or club packs by an
    // argument.
    return CallList<TPack>(PackOps::kGetByDescription, {aDescription});
}
