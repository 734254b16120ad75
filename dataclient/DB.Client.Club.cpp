#include "DB.Client.Club.h"

namespace ClubOps {

const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TClub::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {{"aDetailed", TDBArgKind::Boolean}}, TDBResultKind::List, &TClub::StaticMeta};
const TDBClientOp kGetAllEnabled{"GetAllEnabled", {{"aDetailed", TDBArgKind::Boolean}}, TDBResultKind::List, &TClub::StaticMeta};
const TDBClientOp kGetAllClubByCompany{"GetAllClubByCompany", {{"aCompany", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, TDBResultKind::List, &TClub::StaticMeta};
const TDBClientOp kGetByDescription{"GetByDescription", {{"aDescription", TDBArgKind::String, true}}, TDBResultKind::List, &TClub::StaticMeta};
const TDBClientOp kGetByEnabledDescription{"GetByEnabledDescription", {{"aDescription", TDBArgKind::String, true}}, TDBResultKind::List, &TClub::StaticMeta};
const TDBClientOp kGetMaxRecVersion{"GetMaxRecVersion", {}, TDBResultKind::Scalar, nullptr};
const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}, {"aUpdatePhoto", TDBArgKind::Boolean}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGetAccessAllowed{"GetAccessAllowed", {{"aMemberId", TDBArgKind::Int32}}, TDBResultKind::List, &TClub::StaticMeta};
const TDBClientOp kGetClubSet{"GetClubSet", {{"aId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TClubSet::StaticMeta};
const TDBClientOp kSetEasyPayCallback{"SetEasyPayCallback", {{"aAccountId", TDBArgKind::String}, {"aApiKey", TDBArgKind::String}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kGetAcountConfig{.Name = "GetAcountConfig", .Params = {{"aAccountId", TDBArgKind::String}, {"aApiKey", TDBArgKind::String}}, .Result = TDBResultKind::Response, .ResultClass = &TSysResponseTest::StaticMeta, .ServerMethod = "GetAccountConfig"};

}  // namespace ClubOps

const TDBClientClass& TDBClientClub::ClientClass() {
    static const TDBClientClass cls{"TDBClientClub", "TSMClub",
                                    {&ClubOps::kDelete, &ClubOps::kGet, &ClubOps::kGetAll, &ClubOps::kGetAllEnabled, &ClubOps::kGetAllClubByCompany, &ClubOps::kGetByDescription, &ClubOps::kGetByEnabledDescription, &ClubOps::kGetMaxRecVersion, &ClubOps::kSaveUpdate, &ClubOps::kGetAccessAllowed, &ClubOps::kGetClubSet, &ClubOps::kSetEasyPayCallback, &ClubOps::kGetAcountConfig},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientClub>()); }};
    return cls;
}

std::unique_ptr<TSysResponseTest> TDBClientClub::Delete(const TClub* DBObject) {
    return CallResponse(ClubOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

TClub* TDBClientClub::Get(qint32 Id, bool aDetailed) {
    return CallObject<TClub>(ClubOps::kGet, {Id, aDetailed});
}

std::unique_ptr<TDBList<TClub>> TDBClientClub::GetAll(bool aDetailed) {
    return CallList<TClub>(ClubOps::kGetAll, {aDetailed});
}

std::unique_ptr<TDBList<TClub>> TDBClientClub::GetAllEnabled(bool aDetailed) {
    return CallList<TClub>(ClubOps::kGetAllEnabled, {aDetailed});
}

std::unique_ptr<TDBList<TClub>> TDBClientClub::GetAllClubByCompany(qint32 aCompany, bool aDetailed) {
    return CallList<TClub>(ClubOps::kGetAllClubByCompany, {aCompany, aDetailed});
}

std::unique_ptr<TDBList<TClub>> TDBClientClub::GetByDescription(const QString& aDescription) {
    return CallList<TClub>(ClubOps::kGetByDescription, {aDescription});
}

std::unique_ptr<TDBList<TClub>> TDBClientClub::GetByEnabledDescription(const QString& aDescription) {
    return CallList<TClub>(ClubOps::kGetByEnabledDescription, {aDescription});
}

TDateTime TDBClientClub::GetMaxRecVersion() {
    return CallScalar<TDateTime>(ClubOps::kGetMaxRecVersion, {});
}

std::unique_ptr<TSysResponseTest> TDBClientClub::SaveUpdate(const TClub* DBObject, bool aUpdatePhoto) {
    return CallResponse(ClubOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject), aUpdatePhoto});
}

std::unique_ptr<TDBList<TClub>> TDBClientClub::GetAccessAllowed(qint32 aMemberId) {
    return CallList<TClub>(ClubOps::kGetAccessAllowed, {aMemberId});
}

TClubSet* TDBClientClub::GetClubSet(qint32 aId, bool aDetailed) {
    return CallObject<TClubSet>(ClubOps::kGetClubSet, {aId, aDetailed});
}

std::unique_ptr<TSysResponseTest> TDBClientClub::SetEasyPayCallback(const QString& aAccountId, const QString& aApiKey) {
    return CallResponse(ClubOps::kSetEasyPayCallback, {aAccountId, aApiKey});
}

std::unique_ptr<TSysResponseTest> TDBClientClub::GetAcountConfig(const QString& aAccountId, const QString& aApiKey) {
    return CallResponse(ClubOps::kGetAcountConfig, {aAccountId, aApiKey});
}
