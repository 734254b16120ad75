/*
 * Maps typed identifier calls to operations of the server class TSMIdent. Constants describe the
 * operations, ClientClass publishes them with a factory, and the methods choose the engine helper
 * by result: an object, a list or a scalar. Several lookups return one TIdent and differ only in
 * their key, such as card number, custom code or entity id.
 */
#include "DB.Client.Ident.h"

namespace IdentOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TIdent::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {{"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TIdent::StaticMeta};
// The one operation here whose server method has a different name: it is GetEntity on the client
// and GetIdentifier in ServerMethod. Dropping that field would lose the link between the two.
const TDBClientOp kGetEntity{.Name = "GetEntity", .Params = {{"CardNumber", TDBArgKind::String, true}}, .Result = TDBResultKind::Object, .ResultClass = &TIdent::StaticMeta, .ServerMethod = "GetIdentifier"};
const TDBClientOp kGetByEntity{.Name = "GetByEntity", .Params = {{"EntityId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TIdent::StaticMeta};
const TDBClientOp kGetIdentAndSetBeginExpire{.Name = "GetIdentAndSetBeginExpire", .Params = {{"aEntityId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TIdent::StaticMeta};
const TDBClientOp kGetIdentifierByCustomCod{.Name = "GetIdentifierByCustomCod", .Params = {{"CustomCod", TDBArgKind::String, true}}, .Result = TDBResultKind::Object, .ResultClass = &TIdent::StaticMeta};
const TDBClientOp kGetIdentifierByEntityId{.Name = "GetIdentifierByEntityId", .Params = {{"vEntityId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TIdent::StaticMeta};
// Without parameters, the list stays empty and the method passes empty braces to match.
const TDBClientOp kIsEnabledCheckFingerprint{.Name = "IsEnabledCheckFingerprint", .Params = {}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr};

}  // namespace IdentOps

const TDBClientClass& TDBClientIdent::ClientClass() {
    // The function-local static is initialised on first use, even if several threads arrive
    // together, and the same object is returned each time.
    static const TDBClientClass k{"TDBClientIdent", "TSMIdent",
                                 {&IdentOps::kGet, &IdentOps::kGetAll, &IdentOps::kGetEntity, &IdentOps::kGetByEntity, &IdentOps::kGetIdentAndSetBeginExpire, &IdentOps::kGetIdentifierByCustomCod, &IdentOps::kGetIdentifierByEntityId, &IdentOps::kIsEnabledCheckFingerprint},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientIdent>()); }};
    return k;
}

TIdent* TDBClientIdent::Get(qint32 Id, bool Detailed) {
    return CallObject<TIdent>(IdentOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TIdent>> TDBClientIdent::GetAll(bool Detailed) {
    return CallList<TIdent>(IdentOps::kGetAll, {Detailed});
}

// Despite its name it returns a TIdent, found by card number, and not an entity.
TIdent* TDBClientIdent::GetEntity(const QString& CardNumber) {
    return CallObject<TIdent>(IdentOps::kGetEntity, {CardNumber});
}

// Returns a list for an entity id, whereas GetIdentifierByEntityId takes the same kind of id and
// returns a single object.
std::unique_ptr<TDBList<TIdent>> TDBClientIdent::GetByEntity(qint32 EntityId) {
    return CallList<TIdent>(IdentOps::kGetByEntity, {EntityId});
}

TIdent* TDBClientIdent::GetIdentAndSetBeginExpire(qint32 aEntityId) {
    return CallObject<TIdent>(IdentOps::kGetIdentAndSetBeginExpire, {aEntityId});
}

TIdent* TDBClientIdent::GetIdentifierByCustomCod(const QString& CustomCod) {
    return CallObject<TIdent>(IdentOps::kGetIdentifierByCustomCod, {CustomCod});
}

TIdent* TDBClientIdent::GetIdentifierByEntityId(qint32 vEntityId) {
    return CallObject<TIdent>(IdentOps::kGetIdentifierByEntityId, {vEntityId});
}

bool TDBClientIdent::IsEnabledCheckFingerprint() {
    // The template argument fixes how the scalar is read; the constant only says that it is a
    // scalar, so the bool is stated here alone.
    return CallScalar<bool>(IdentOps::kIsEnabledCheckFingerprint, {});
}
