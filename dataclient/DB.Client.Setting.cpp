/*
 * Describes the server operations on settings as constant records and wraps them in typed methods.
 * A method picks its record and passes the arguments in a braced list, and a Call helper of the
 * base runs the request and gives back an object, a list, a scalar or a response. ClientClass ties
 * the records to the server class TSMSetting and to a factory for the client.
 */
#include "DB.Client.Setting.h"

namespace SettingOps {

// Arguments are matched to these parameters by position, so the section comes first and the field
// second, here and in Get.
const TDBClientOp kGet{"Get", {{"pKeySection", TDBArgKind::String, true}, {"pKeyField", TDBArgKind::String, true}}, TDBResultKind::Object, &TSetting::StaticMeta};
const TDBClientOp kGetAccessSysGlobalConst{"GetAccessSysGlobalConst", {}, TDBResultKind::List, &TSetting::StaticMeta};
const TDBClientOp kGetAll{"GetAll", {{"pKeySection", TDBArgKind::String, true}}, TDBResultKind::List, &TSetting::StaticMeta};
const TDBClientOp kGetEditableSetting{"GetEditableSetting", {{"aModuleName", TDBArgKind::Int32}}, TDBResultKind::List, &TSetting::StaticMeta};
const TDBClientOp kGetAllSetting{"GetAllSetting", {{"aModuleName", TDBArgKind::Int32}}, TDBResultKind::List, &TSetting::StaticMeta};
// A scalar has no result class, hence the nullptr; the value type comes from the template argument
// of CallScalar in GetMaxRecVersion.
const TDBClientOp kGetMaxRecVersion{"GetMaxRecVersion", {{"aModuleName", TDBArgKind::Int32}}, TDBResultKind::Scalar, nullptr};
const TDBClientOp kGetSystemSetting{"GetSystemSetting", {{"aModuleName", TDBArgKind::Int32}}, TDBResultKind::List, &TSetting::StaticMeta};
const TDBClientOp kSaveAuthorizedUserQuiv{"SaveAuthorizedUserQuiv", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUpdate{"SaveUpdate", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};

}  // namespace SettingOps

// The function-local static is built once, on the first call, and later calls return the same
// object. A new operation must also be added to this list to be part of the description.
const TDBClientClass& TDBClientSetting::ClientClass() {
    static const TDBClientClass cls{"TDBClientSetting", "TSMSetting",
                                    {&SettingOps::kGet, &SettingOps::kGetAccessSysGlobalConst, &SettingOps::kGetAll, &SettingOps::kGetEditableSetting, &SettingOps::kGetAllSetting, &SettingOps::kGetMaxRecVersion, &SettingOps::kGetSystemSetting, &SettingOps::kSaveAuthorizedUserQuiv, &SettingOps::kSaveUpdate},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientSetting>()); }};
    return cls;
}

TSetting* TDBClientSetting::Get(const QString& pKeySection, const QString& pKeyField) {
    return CallObject<TSetting>(SettingOps::kGet, {pKeySection, pKeyField});
}

std::unique_ptr<TDBList<TSetting>> TDBClientSetting::GetAccessSysGlobalConst() {
    return CallList<TSetting>(SettingOps::kGetAccessSysGlobalConst, {});
}

std::unique_ptr<TDBList<TSetting>> TDBClientSetting::GetAll(const QString& pKeySection) {
    return CallList<TSetting>(SettingOps::kGetAll, {pKeySection});
}

std::unique_ptr<TDBList<TSetting>> TDBClientSetting::GetEditableSetting(TModuleId aModuleName) {
    // The parameter is declared as Int32, so the enum is cast to its number first. Reordering the
    // values of TModuleId would therefore change which module the server is asked about.
    return CallList<TSetting>(SettingOps::kGetEditableSetting, {static_cast<qint32>(aModuleName)});
}

std::unique_ptr<TDBList<TSetting>> TDBClientSetting::GetAllSetting(TModuleId aModuleName) {
    return CallList<TSetting>(SettingOps::kGetAllSetting, {static_cast<qint32>(aModuleName)});
}

TDateTime TDBClientSetting::GetMaxRecVersion(TModuleId aModuleName) {
    return CallScalar<TDateTime>(SettingOps::kGetMaxRecVersion, {static_cast<qint32>(aModuleName)});
}

std::unique_ptr<TDBList<TSetting>> TDBClientSetting::GetSystemSetting(TModuleId aModuleName) {
    return CallList<TSetting>(SettingOps::kGetSystemSetting, {static_cast<qint32>(aModuleName)});
}

std::unique_ptr<TSysResponseTest> TDBClientSetting::SaveAuthorizedUserQuiv(const TSetting* DBObject) {
    // The record is passed as a pointer to its TDBObject base, which fits the Object kind of the
    // parameter.
    return CallResponse(SettingOps::kSaveAuthorizedUserQuiv, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientSetting::SaveUpdate(const TSetting* DBObject) {
    return CallResponse(SettingOps::kSaveUpdate, {static_cast<const TDBObject*>(DBObject)});
}
