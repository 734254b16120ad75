#include "DB.Client.UserX.h"

namespace {

const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TUserX::StaticMeta};
const TDBClientOp kGetAllUserManagerAndStaff{"GetAllUserManagerAndStaff", {{"aDetailed", TDBArgKind::Boolean}, {"aDisabled", TDBArgKind::Boolean}}, TDBResultKind::List, &TUserX::StaticMeta};
const TDBClientOp kGetByEntity{"GetByEntity", {{"aEntityId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, TDBResultKind::List, &TUserX::StaticMeta};
const TDBClientOp kGetByUserEmail{"GetByUserEmail", {{"aUserEmail", TDBArgKind::String, true}, {"aDetailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TUserX::StaticMeta};
const TDBClientOp kGetBy{"GetBy", {{"aUserEmail", TDBArgKind::String, true}, {"aUserPassword", TDBArgKind::String, true}, {"aDetailed", TDBArgKind::Boolean}, {"aHash", TDBArgKind::Boolean}}, TDBResultKind::Object, &TUserX::StaticMeta};
const TDBClientOp kChangePassword{"ChangePassword", {{"aUserXId", TDBArgKind::Int32}, {"OldPassword", TDBArgKind::String, true}, {"NewPassword", TDBArgKind::String, true}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUserXTrainer{"SaveUserXTrainer", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSendEmailWhithPassword{"SendEmailWhithPassword", {{"aUserXId", TDBArgKind::Int32}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUserXManager{"SaveUserXManager", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUserXNutrio{"SaveUserXNutrio", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUserXStaff{"SaveUserXStaff", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUserXMember{"SaveUserXMember", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUserXSaleMan{"SaveUserXSaleMan", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kRecoverPassword{"RecoverPassword", {{"UserEmail", TDBArgKind::String, true}}, TDBResultKind::ResponseIntf, &TSysResponseTest::StaticMeta};
const TDBClientOp kCancelUserX{"CancelUserX", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSendValidationPIN{"SendValidationPIN", {{"aUserEmail", TDBArgKind::String, true}}, TDBResultKind::ResponseIntf, &TSysResponseTest::StaticMeta};
const TDBClientOp kCheckValidationPIN{"CheckValidationPIN", {{"aUserEmail", TDBArgKind::String}, {"aPIN", TDBArgKind::String}}, TDBResultKind::Scalar, nullptr};
const TDBClientOp kConfirmPasswordChange{"ConfirmPasswordChange", {{"aUserEmail", TDBArgKind::String, true}, {"aPIN", TDBArgKind::String, true}, {"aNewPassword", TDBArgKind::String, true}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kConfirmPasswordChangeMultipleDev{"ConfirmPasswordChangeMultipleDev", {{"aUserEmail", TDBArgKind::String, true}, {"aPIN", TDBArgKind::String, true}, {"aNewPassword", TDBArgKind::String, true}, {"aAllowMultipleDevAuth", TDBArgKind::Boolean}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kResetUserLoginInfo{"ResetUserLoginInfo", {{"aUserEmail", TDBArgKind::String, true}}, TDBResultKind::ResponseIntf, &TSysResponseTest::StaticMeta};

}  // namespace

const TDBClientClass& TDBClientUserX::ClientClass() {
    static const TDBClientClass cls{"TDBClientUserX", "TSMUserX",
                                    {&kGet, &kGetAllUserManagerAndStaff, &kGetByEntity, &kGetByUserEmail, &kGetBy, &kChangePassword, &kDelete, &kSaveUserXTrainer, &kSendEmailWhithPassword, &kSaveUserXManager, &kSaveUserXNutrio, &kSaveUserXStaff, &kSaveUserXMember, &kSaveUserXSaleMan, &kRecoverPassword, &kCancelUserX, &kSendValidationPIN, &kCheckValidationPIN, &kConfirmPasswordChange, &kConfirmPasswordChangeMultipleDev, &kResetUserLoginInfo},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientUserX>()); }};
    return cls;
}

TUserX* TDBClientUserX::Get(qint32 Id, bool Detailed) {
    return CallObject<TUserX>(kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TUserX>> TDBClientUserX::GetAllUserManagerAndStaff(bool aDetailed, bool aDisabled) {
    return CallList<TUserX>(kGetAllUserManagerAndStaff, {aDetailed, aDisabled});
}

std::unique_ptr<TDBList<TUserX>> TDBClientUserX::GetByEntity(qint32 aEntityId, bool aDetailed) {
    return CallList<TUserX>(kGetByEntity, {aEntityId, aDetailed});
}

TUserX* TDBClientUserX::GetByUserEmail(const QString& aUserEmail, bool aDetailed) {
    return CallObject<TUserX>(kGetByUserEmail, {aUserEmail, aDetailed});
}

TUserX* TDBClientUserX::GetBy(const QString& aUserEmail, const QString& aUserPassword, bool aDetailed, bool aHash) {
    return CallObject<TUserX>(kGetBy, {aUserEmail, aUserPassword, aDetailed, aHash});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::ChangePassword(qint32 aUserXId, const QString& OldPassword, const QString& NewPassword) {
    return CallResponse(kChangePassword, {aUserXId, OldPassword, NewPassword});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::Delete(const TUserX* DBObject) {
    return CallResponse(kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::SaveUserXTrainer(const TUserX* DBObject) {
    return CallResponse(kSaveUserXTrainer, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::SendEmailWhithPassword(qint32 aUserXId) {
    return CallResponse(kSendEmailWhithPassword, {aUserXId});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::SaveUserXManager(const TUserX* DBObject) {
    return CallResponse(kSaveUserXManager, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::SaveUserXNutrio(const TUserX* DBObject) {
    return CallResponse(kSaveUserXNutrio, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::SaveUserXStaff(const TUserX* DBObject) {
    return CallResponse(kSaveUserXStaff, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::SaveUserXMember(const TUserX* DBObject) {
    return CallResponse(kSaveUserXMember, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::SaveUserXSaleMan(const TUserX* DBObject) {
    return CallResponse(kSaveUserXSaleMan, {static_cast<const TDBObject*>(DBObject)});
}

std::shared_ptr<ISysResponseTest> TDBClientUserX::RecoverPassword(const QString& UserEmail) {
    return CallResponseIntf(kRecoverPassword, {UserEmail});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::CancelUserX(const TUserX* DBObject) {
    return CallResponse(kCancelUserX, {static_cast<const TDBObject*>(DBObject)});
}

std::shared_ptr<ISysResponseTest> TDBClientUserX::SendValidationPIN(const QString& aUserEmail) {
    return CallResponseIntf(kSendValidationPIN, {aUserEmail});
}

bool TDBClientUserX::CheckValidationPIN(const QString& aUserEmail, const QString& aPIN) {
    return CallScalar<bool>(kCheckValidationPIN, {aUserEmail, aPIN});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::ConfirmPasswordChange(const QString& aUserEmail, const QString& aPIN, const QString& aNewPassword) {
    return CallResponse(kConfirmPasswordChange, {aUserEmail, aPIN, aNewPassword});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::ConfirmPasswordChangeMultipleDev(const QString& aUserEmail, const QString& aPIN, const QString& aNewPassword, bool aAllowMultipleDevAuth) {
    return CallResponse(kConfirmPasswordChangeMultipleDev, {aUserEmail, aPIN, aNewPassword, aAllowMultipleDevAuth});
}

std::shared_ptr<ISysResponseTest> TDBClientUserX::ResetUserLoginInfo(const QString& aUserEmail) {
    return CallResponseIntf(kResetUserLoginInfo, {aUserEmail});
}
