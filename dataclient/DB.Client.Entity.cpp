/*
 * Sends typed calls for entities to the server class TSMEntity and decodes the answers in three
 * shapes: a single TEntity, a list of entities or view rows, and a plain string. Each method
 * passes its own descriptor with the arguments in the descriptor's order, and ClientClass
 * publishes those descriptors with a factory. The view reads differ mainly in how they narrow the
 * result: by a list of entity types, or by one type and a club. No operation here saves or
 * deletes.
 */
#include "DB.Client.Entity.h"

namespace EntityOps {

const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TEntity::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {{"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TEntity::StaticMeta};
// The Boolean comes before the list, and the method's braces must follow that order. The two
// Calendar variants below take the type list alone and have no aDisabled parameter.
const TDBClientOp kGetAllEntityViewByEntityType{.Name = "GetAllEntityViewByEntityType", .Params = {{"aDisabled", TDBArgKind::Boolean}, {"aEntityTypeIdList", TDBArgKind::List}}, .Result = TDBResultKind::List, .ResultClass = &TEntityView::StaticMeta};
const TDBClientOp kGetAllEntityViewByEntityTypeCalendar{.Name = "GetAllEntityViewByEntityTypeCalendar", .Params = {{"aEntityTypeIdList", TDBArgKind::List}}, .Result = TDBResultKind::List, .ResultClass = &TEntityView::StaticMeta};
const TDBClientOp kGetAllEntityViewByEntityTypeCalendarWithPhotos{.Name = "GetAllEntityViewByEntityTypeCalendarWithPhotos", .Params = {{"aEntityTypeIdList", TDBArgKind::List}}, .Result = TDBResultKind::List, .ResultClass = &TEntityView::StaticMeta};
// A Scalar result is a bare value and not an object, so there is no class to name and ResultClass
// is null. The type is fixed in the method instead, by CallScalar<QString>.
const TDBClientOp kGetEntityByCellPhone{.Name = "GetEntityByCellPhone", .Params = {{"aCellPhone", TDBArgKind::String, true}}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr};
// The two Int32 ids stand at opposite ends with the two strings between them: entity id, phone,
// email, prospect id. Phone and email are both strings, so swapping them would compile.
const TDBClientOp kGetEntityByCellPhoneAndEmail{.Name = "GetEntityByCellPhoneAndEmail", .Params = {{"aEntityId", TDBArgKind::Int32}, {"aCellPhone", TDBArgKind::String, true}, {"aEmail", TDBArgKind::String, true}, {"aProspecId", TDBArgKind::Int32}}, .Result = TDBResultKind::Scalar, .ResultClass = nullptr};
// Takes a single type id where GetAllEntityViewByEntityType takes a list of them, and adds the
// club as a third value.
const TDBClientOp kGetAllEntityViewByEntityTypeAndClub{.Name = "GetAllEntityViewByEntityTypeAndClub", .Params = {{"aDisabled", TDBArgKind::Boolean}, {"aEntityTypeId", TDBArgKind::Int32}, {"aCLubId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TEntityView::StaticMeta};

}  // namespace EntityOps

const TDBClientClass& TDBClientEntity::ClientClass() {
    // Eight descriptors are listed for the eight public calls. An operation left out here would
    // still work through its typed method but would be absent from the table.
    static const TDBClientClass k{"TDBClientEntity", "TSMEntity",
                                 {&EntityOps::kGet, &EntityOps::kGetAll, &EntityOps::kGetAllEntityViewByEntityType, &EntityOps::kGetAllEntityViewByEntityTypeCalendar, &EntityOps::kGetAllEntityViewByEntityTypeCalendarWithPhotos, &EntityOps::kGetEntityByCellPhone, &EntityOps::kGetEntityByCellPhoneAndEmail, &EntityOps::kGetAllEntityViewByEntityTypeAndClub},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientEntity>()); }};
    return k;
}

TEntity* TDBClientEntity::Get(qint32 Id, bool Detailed) {
    return CallObject<TEntity>(EntityOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TEntity>> TDBClientEntity::GetAll(bool Detailed) {
    return CallList<TEntity>(EntityOps::kGetAll, {Detailed});
}

// The list is passed by address as its untyped base, to match the List kind. It remains the
// caller's and has to live until the call returns, which a reference argument ensures for a
// blocking call.
std::unique_ptr<TDBList<TEntityView>> TDBClientEntity::GetAllEntityViewByEntityType(bool aDisabled, const TDBList<TId>& aEntityTypeIdList) {
    return CallList<TEntityView>(EntityOps::kGetAllEntityViewByEntityType, {aDisabled, static_cast<const TDBListBase*>(&aEntityTypeIdList)});
}

std::unique_ptr<TDBList<TEntityView>> TDBClientEntity::GetAllEntityViewByEntityTypeCalendar(const TDBList<TId>& aEntityTypeIdList) {
    return CallList<TEntityView>(EntityOps::kGetAllEntityViewByEntityTypeCalendar, {static_cast<const TDBListBase*>(&aEntityTypeIdList)});
}

std::unique_ptr<TDBList<TEntityView>> TDBClientEntity::GetAllEntityViewByEntityTypeCalendarWithPhotos(const TDBList<TId>& aEntityTypeIdList) {
    return CallList<TEntityView>(EntityOps::kGetAllEntityViewByEntityTypeCalendarWithPhotos, {static_cast<const TDBListBase*>(&aEntityTypeIdList)});
}

// Despite the name, the result is a QString and not a TEntity; a caller that needs the entity
// itself has to load it with Get.
QString TDBClientEntity::GetEntityByCellPhone(const QString& aCellPhone) {
    return CallScalar<QString>(EntityOps::kGetEntityByCellPhone, {aCellPhone});
}

QString TDBClientEntity::GetEntityByCellPhoneAndEmail(qint32 aEntityId, const QString& aCellPhone, const QString& aEmail, qint32 aProspecId) {
    return CallScalar<QString>(EntityOps::kGetEntityByCellPhoneAndEmail, {aEntityId, aCellPhone, aEmail, aProspecId});
}

std::unique_ptr<TDBList<TEntityView>> TDBClientEntity::GetAllEntityViewByEntityTypeAndClub(bool aDisabled, qint32 aEntityTypeId, qint32 aCLubId) {
    return CallList<TEntityView>(EntityOps::kGetAllEntityViewByEntityTypeAndClub, {aDisabled, aEntityTypeId, aCLubId});
}
