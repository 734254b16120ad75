#include "DB.Client.Attach.h"

namespace AttachOps {

const TDBClientOp kSaveUpdate{.Name = "SaveUpdate", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
const TDBClientOp kGet{.Name = "Get", .Params = {{"Id", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TAttach::StaticMeta};
const TDBClientOp kDelete{.Name = "Delete", .Params = {{"DBObject", TDBArgKind::Object}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta};
const TDBClientOp kGetAllByClub{.Name = "GetAllByClub", .Params = {{"aClubId", TDBArgKind::Int32}, {"aEnabled", TDBArgKind::Boolean}}, .Result = TDBResultKind::List, .ResultClass = &TAttach::StaticMeta};
const TDBClientOp kGetTermsAndConditions{.Name = "GetTermsAndConditions", .Params = {{"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TAttach::StaticMeta};
const TDBClientOp kGetTermsAndConditionsAsImage{.Name = "GetTermsAndConditionsAsImage", .Params = {{"aClubId", TDBArgKind::Int32}}, .Result = TDBResultKind::Object, .ResultClass = &TAttach::StaticMeta};

}  // namespace AttachOps

const TDBClientClass& TDBClientAttach::ClientClass() {
    static const TDBClientClass k{"TDBClientAttach", "TSMAttach",
                                 {&AttachOps::kSaveUpdate, &AttachOps::kGet, &AttachOps::kDelete, &AttachOps::kGetAllByClub, &AttachOps::kGetTermsAndConditions, &AttachOps::kGetTermsAndConditionsAsImage},
                                 [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientAttach>()); }};
    return k;
}

std::unique_ptr<TSysResponseTest> TDBClientAttach::SaveUpdate(const TAttach* DBObject) {
    return CallResponse(AttachOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}

TAttach* TDBClientAttach::Get(qint32 Id) {
    return CallObject<TAttach>(AttachOps::kGet, {Id});
}

std::unique_ptr<TSysResponseTest> TDBClientAttach::Delete(const TAttach* DBObject) {
    return CallResponse(AttachOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TDBList<TAttach>> TDBClientAttach::GetAllByClub(qint32 aClubId, bool aEnabled) {
    return CallList<TAttach>(AttachOps::kGetAllByClub, {aClubId, aEnabled});
}

TAttach* TDBClientAttach::GetTermsAndConditions(qint32 aClubId) {
    return CallObject<TAttach>(AttachOps::kGetTermsAndConditions, {aClubId});
}

TAttach* TDBClientAttach::GetTermsAndConditionsAsImage(qint32 aClubId) {
    return CallObject<TAttach>(AttachOps::kGetTermsAndConditionsAsImage, {aClubId});
}
