/*
 * Turns typed C++ calls into remote calls on the server class TSMEnt_Pro. A constant descriptor
 * for each operation gives its name, its parameters in order, and the kind and class of its
 * result. The matching method hands that descriptor and its arguments to a call helper from the
 * base class, whose template type has to agree with the descriptor's ResultClass. ClientClass
 * gathers the descriptors in one table together with a factory for the client. A changed signature
 * therefore has to be changed in the descriptor, the method and the header together.
 */
#include "DB.Client.Ent_Pro.h"

namespace Ent_ProOps {

// The entries in Params stand in the same order as the values in the method's braces. The method
// passes no names, so two swapped values of the same kind would still compile.
const TDBClientOp kCancel{.Name = "Cancel", .Params = {{"DBObject", TDBArgKind::Object}, {"aCancelDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::Object, .ResultClass = &TEnt_Pro::StaticMeta};
const TDBClientOp kGetAll{.Name = "GetAll", .Params = {{"Detailed", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TEnt_Pro::StaticMeta};
// The client name and the server name differ here: ServerMethod directs the call to
// GetWithPerProd, while Name stays GetValidWithPerProd. The other descriptors in this namespace
// leave ServerMethod unset.
const TDBClientOp kGetValidWithPerProd{.Name = "GetValidWithPerProd", .Params = {{"vEntityId", TDBArgKind::Int32}, {"aWithCanceled", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TEnt_Pro::StaticMeta, .ServerMethod = "GetWithPerProd"};
const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
// The last three parameters are all Int32, the flag included, so the compiler cannot catch a
// member id passed in place of an Ent_Pro id.
const TDBClientOp kSetExcludedDirectDebit{.Name = "SetExcludedDirectDebit", .Params = {{"aEnt_ProDesc", TDBArgKind::String}, {"aMemberId", TDBArgKind::Int32}, {"aEnt_ProId", TDBArgKind::Int32}, {"aExcludedDirectDebit", TDBArgKind::Int32}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
const TDBClientOp kGetByEntityAndProduct{.Name = "GetByEntityAndProduct", .Params = {{"vEntityId", TDBArgKind::Int32}, {"vProductId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TEnt_Pro::StaticMeta};
const TDBClientOp kGetWithUserXCreator{.Name = "GetWithUserXCreator", .Params = {{"aEntityId", TDBArgKind::Int32}}, .Result = TDBResultKind::List, .ResultClass = &TEnt_Pro::StaticMeta};
const TDBClientOp kBatchCancel{.Name = "BatchCancel", .Params = {{"aEntProIdList", TDBArgKind::List}, {"aBeginCancelIn", TDBArgKind::DateTime}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
const TDBClientOp kBatchSaveUpdate{.Name = "BatchSaveUpdate", .Params = {{"aMemberIdList", TDBArgKind::List}, {"aPerProdId", TDBArgKind::Int32}, {"aStartDate", TDBArgKind::DateTime}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};

}  // namespace Ent_ProOps

const TDBClientClass& TDBClientEnt_Pro::ClientClass() {
    // Built on the first call and kept until the program ends; the language runs this
    // initialization once even when threads race for it. The table holds addresses, which stay
    // valid because the descriptors are namespace-scope constants. A new operation needs an entry
    // here besides its descriptor and method.
    static const TDBClientClass k{"TDBClientEnt_Pro", "TSMEnt_Pro",
                                 {&Ent_ProOps::kCancel, &Ent_ProOps::kGet, &Ent_ProOps::kGetAll, &Ent_ProOps::kGetValidWithPerProd, &Ent_ProOps::kSaveUpdate, &Ent_ProOps::kSetExcludedDirectDebit, &Ent_ProOps::kGetByEntityAndProduct, &Ent_ProOps::kGetWithUserXCreator, &Ent_ProOps::kBatchCancel, &Ent_ProOps::kBatchSaveUpdate},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientEnt_Pro>()); }};
    return k;
}

// The cast passes the entity as its base pointer, to go with the Object kind of the parameter. A
// null entity stays null through the cast and is not checked here.
std::unique_ptr<TSysResponseTest> TDBClientEnt_Pro::Cancel(const TEnt_Pro* DBObject, TDateTime aCancelDate) {
    return CallResponse(Ent_ProOps::kCancel, {static_cast<const TDBObject*>(DBObject), aCancelDate});
}

// The entity comes back as a plain pointer, unlike the lists and responses, which the caller owns
// through unique_ptr.
TEnt_Pro* TDBClientEnt_Pro::Get(qint32 Id, bool Detailed) {
    return CallObject<TEnt_Pro>(Ent_ProOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TEnt_Pro>> TDBClientEnt_Pro::GetAll(bool Detailed) {
    return CallList<TEnt_Pro>(Ent_ProOps::kGetAll, {Detailed});
}

std::unique_ptr<TDBList<TEnt_Pro>> TDBClientEnt_Pro::GetValidWithPerProd(qint32 vEntityId, bool aWithCanceled) {
    return CallList<TEnt_Pro>(Ent_ProOps::kGetValidWithPerProd, {vEntityId, aWithCanceled});
}

std::unique_ptr<TSysResponseTest> TDBClientEnt_Pro::SaveUpdate(const TEnt_Pro* DBObject) {
    return CallResponse(Ent_ProOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientEnt_Pro::SetExcludedDirectDebit(const QString& aEnt_ProDesc, qint32 aMemberId, qint32 aEnt_ProId, qint32 aExcludedDirectDebit) {
    return CallResponse(Ent_ProOps::kSetExcludedDirectDebit, {aEnt_ProDesc, aMemberId, aEnt_ProId, aExcludedDirectDebit});
}

std::unique_ptr<TDBList<TEnt_Pro>> TDBClientEnt_Pro::GetByEntityAndProduct(qint32 vEntityId, qint32 vProductId) {
    return CallList<TEnt_Pro>(Ent_ProOps::kGetByEntityAndProduct, {vEntityId, vProductId});
}

std::unique_ptr<TDBList<TEnt_Pro>> TDBClientEnt_Pro::GetWithUserXCreator(qint32 aEntityId) {
    return CallList<TEnt_Pro>(Ent_ProOps::kGetWithUserXCreator, {aEntityId});
}

// The ids travel as a pointer to the caller's own list, taken from a reference, so an empty list
// is still passed as a list and not as null.
std::unique_ptr<TSysResponseTest> TDBClientEnt_Pro::BatchCancel(const TDBList<TId>& aEntProIdList, TDateTime aBeginCancelIn) {
    return CallResponse(Ent_ProOps::kBatchCancel, {static_cast<const TDBListBase*>(&aEntProIdList), aBeginCancelIn});
}

std::unique_ptr<TSysResponseTest> TDBClientEnt_Pro::BatchSaveUpdate(const TDBList<TId>& aMemberIdList, qint32 aPerProdId, TDateTime aStartDate) {
    return CallResponse(Ent_ProOps::kBatchSaveUpdate, {static_cast<const TDBListBase*>(&aMemberIdList), aPerProdId, aStartDate});
}
