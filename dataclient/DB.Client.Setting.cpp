#include "DB.Client.Setting.h"

namespace {

const TDBClientOp kGet{"Get", {{"pKeySection", TDBArgKind::String, true}, {"pKeyField", TDBArgKind::String, true}}, TDBResultKind::Object, &TSetting::StaticMeta};
const TDBClientOp kGetAccessSysGlobalConst{"GetAccessSysGlobalConst", {}, TDBResultKind::List, &TSetting::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {{"pKeySection", TDBArgKind::String, true}}, TDBResultKind::List, &TSetting::StaticMeta};
const TDBClientOp kGetEditableSetting{"GetEditableSetting", {{"aModuleName", TDBArgKind::Int32}}, TDBResultKind::List, &TSetting::StaticMeta};
const TDBClientOp kGetAllSetting{"GetAllSetting", {{"aModuleName", TDBArgKind::Int32}}, TDBResultKind::List, &TSetting::StaticMeta};
const TDBClientOp kGetMaxRecVersion{"GetMaxRecVersion", {{"aModuleName", TDBArgKind::Int32}}, TDBResultKind::Scalar, nullptr};
const TDBClientOp kGetSystemSetting{"GetSystemSetting", {{"aModuleName", TDBArgKind::Int32}}, TDBResultKind::List, &TSetting::StaticMeta};
const TDBClientOp kSaveAuthorizedUserQuiv{"SaveAuthorizedUserQuiv", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};

}  // namespace

const TDBClientClass& TDBClientSetting::ClientClass() {
    static const TDBClientClass cls{"TDBClientSetting", "TSMSetting",
                                    {&kGet, &kGetAccessSysGlobalConst, &kGetAll, &kGetEditableSetting, &kGetAllSetting, &kGetMaxRecVersion, &kGetSystemSetting, &kSaveAuthorizedUserQuiv, &kSaveUpdate},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientSetting>()); }};
    return cls;
}

TSetting* TDBClientSetting::Get(const QString& pKeySection, const QString& pKeyField) {
    return CallObject<TSetting>(kGet, {pKeySection, pKeyField});
}

std::unique_ptr<TDBList<TSetting>> TDBClientSetting::GetAccessSysGlobalConst() {
    return CallList<TSetting>(kGetAccessSysGlobalConst, {});
}

std::unique_ptr<TDBList<TSetting>> TDBClientSetting::GetAll(const QString& pKeySection) {
    return CallList<TSetting>(kGetAll, {pKeySection});
}

std::unique_ptr<TDBList<TSetting>> TDBClientSetting::GetEditableSetting(TModuleId aModuleName) {
    return CallList<TSetting>(kGetEditableSetting, {static_cast<qint32>(aModuleName)});
}

std::unique_ptr<TDBList<TSetting>> TDBClientSetting::GetAllSetting(TModuleId aModuleName) {
    return CallList<TSetting>(kGetAllSetting, {static_cast<qint32>(aModuleName)});
}

TDateTime TDBClientSetting::GetMaxRecVersion(TModuleId aModuleName) {
    return CallScalar<TDateTime>(kGetMaxRecVersion, {static_cast<qint32>(aModuleName)});
}

std::unique_ptr<TDBList<TSetting>> TDBClientSetting::GetSystemSetting(TModuleId aModuleName) {
    return CallList<TSetting>(kGetSystemSetting, {static_cast<qint32>(aModuleName)});
}

std::unique_ptr<TSysResponseTest> TDBClientSetting::SaveAuthorizedUserQuiv(const TSetting* DBObject) {
    return CallResponse(kSaveAuthorizedUserQuiv, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientSetting::SaveUpdate(const TSetting* DBObject) {
    return CallResponse(kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}
