/*
 * Turns each user operation into a call to the server, driven by a table of descriptors. A
 * constant in UserXOps gives an operation's name, its parameters in order, the kind of result and
 * the class that describes the result; ClientClass() gathers the constants into one description of
 * the client. The methods below add no logic: each passes its descriptor and its argument values
 * to the Call helper that fits the result kind. The values carry no names, so they must stand in
 * the same order as the descriptor's parameters.
 */
#include "DB.Client.UserX.h"

namespace UserXOps {

// The kinds mirror the C++ signature: Int32 for the qint32 Id, Boolean for the bool Detailed.
// Change a parameter's type or place in the descriptor and in the method together, since the
// compiler does not compare the two.
const TDBClientOp kGet{"Get", {{"Id", TDBArgKind::Int32}, {"Detailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TUserX::StaticMeta};
const TDBClientOp kGetAllUserManagerAndStaff{"GetAllUserManagerAndStaff", {{"aDetailed", TDBArgKind::Boolean}, {"aDisabled", TDBArgKind::Boolean}}, TDBResultKind::List, &TUserX::StaticMeta};
const TDBClientOp kGetByEntity{"GetByEntity", {{"aEntityId", TDBArgKind::Int32}, {"aDetailed", TDBArgKind::Boolean}}, TDBResultKind::List, &TUserX::StaticMeta};
const TDBClientOp kGetByUserEmail{"GetByUserEmail", {{"aUserEmail", TDBArgKind::String, true}, {"aDetailed", TDBArgKind::Boolean}}, TDBResultKind::Object, &TUserX::StaticMeta};
// aHash travels to the server as an ordinary fourth argument; nothing on this side acts on it.
const TDBClientOp kGetBy{"GetBy", {{"aUserEmail", TDBArgKind::String, true}, {"aUserPassword", TDBArgKind::String, true}, {"aDetailed", TDBArgKind::Boolean}, {"aHash", TDBArgKind::Boolean}}, TDBResultKind::Object, &TUserX::StaticMeta};
const TDBClientOp kChangePassword{"ChangePassword", {{"aUserXId", TDBArgKind::Int32}, {"OldPassword", TDBArgKind::String, true}, {"NewPassword", TDBArgKind::String, true}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kDelete{"Delete", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
// The six SaveUserX descriptors have the same parameter and result and differ only in their name,
// so the name alone tells the server which kind of user is being saved.
const TDBClientOp kSaveUserXTrainer{"SaveUserXTrainer", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSendEmailWhithPassword{"SendEmailWhithPassword", {{"aUserXId", TDBArgKind::Int32}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUserXManager{"SaveUserXManager", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUserXNutrio{"SaveUserXNutrio", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUserXStaff{"SaveUserXStaff", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUserXMember{"SaveUserXMember", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSaveUserXSaleMan{"SaveUserXSaleMan", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
// ResponseIntf goes with CallResponseIntf and yields a shared_ptr to the interface, whereas
// Response goes with CallResponse and yields a unique_ptr to the class. The kind and the helper
// have to be changed as a pair.
const TDBClientOp kRecoverPassword{"RecoverPassword", {{"UserEmail", TDBArgKind::String, true}}, TDBResultKind::ResponseIntf, &TSysResponseTest::StaticMeta};
const TDBClientOp kCancelUserX{"CancelUserX", {{"DBObject", TDBArgKind::Object}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kSendValidationPIN{"SendValidationPIN", {{"aUserEmail", TDBArgKind::String, true}}, TDBResultKind::ResponseIntf, &TSysResponseTest::StaticMeta};
// A scalar has no class to describe it, hence the nullptr; the type comes from CallScalar<bool> in
// the method. The two strings leave out the third initialiser, so they take that field's default,
// unlike the other strings in this table.
const TDBClientOp kCheckValidationPIN{"CheckValidationPIN", {{"aUserEmail", TDBArgKind::String}, {"aPIN", TDBArgKind::String}}, TDBResultKind::Scalar, nullptr};
const TDBClientOp kConfirmPasswordChange{"ConfirmPasswordChange", {{"aUserEmail", TDBArgKind::String, true}, {"aPIN", TDBArgKind::String, true}, {"aNewPassword", TDBArgKind::String, true}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
// The first three parameters repeat ConfirmPasswordChange in the same order and the flag is added
// last.
const TDBClientOp kConfirmPasswordChangeMultipleDev{"ConfirmPasswordChangeMultipleDev", {{"aUserEmail", TDBArgKind::String, true}, {"aPIN", TDBArgKind::String, true}, {"aNewPassword", TDBArgKind::String, true}, {"aAllowMultipleDevAuth", TDBArgKind::Boolean}}, TDBResultKind::Response, &TSysResponseTest::StaticMeta};
const TDBClientOp kResetUserLoginInfo{"ResetUserLoginInfo", {{"aUserEmail", TDBArgKind::String, true}}, TDBResultKind::ResponseIntf, &TSysResponseTest::StaticMeta};

}  // namespace UserXOps

// The description is built on the first call and shared by all later ones; C++ guarantees a single
// construction even if several threads arrive at once. It holds pointers to the constants above,
// which have static storage and so remain valid for callers that keep the reference.
const TDBClientClass& TDBClientUserX::ClientClass() {
    // A new operation needs an entry in this list as well as its constant. The methods name their
    // descriptors directly, so a forgotten entry still compiles and leaves the operation out of
    // the table only.
    static const TDBClientClass cls{"TDBClientUserX", "TSMUserX",
                                    {&UserXOps::kGet, &UserXOps::kGetAllUserManagerAndStaff, &UserXOps::kGetByEntity, &UserXOps::kGetByUserEmail, &UserXOps::kGetBy, &UserXOps::kChangePassword, &UserXOps::kDelete, &UserXOps::kSaveUserXTrainer, &UserXOps::kSendEmailWhithPassword, &UserXOps::kSaveUserXManager, &UserXOps::kSaveUserXNutrio, &UserXOps::kSaveUserXStaff, &UserXOps::kSaveUserXMember, &UserXOps::kSaveUserXSaleMan, &UserXOps::kRecoverPassword, &UserXOps::kCancelUserX, &UserXOps::kSendValidationPIN, &UserXOps::kCheckValidationPIN, &UserXOps::kConfirmPasswordChange, &UserXOps::kConfirmPasswordChangeMultipleDev, &UserXOps::kResetUserLoginInfo},
                                    [] { return std::unique_ptr<TDBClient>(std::make_unique<TDBClientUserX>()); }};
    return cls;
}

// The result is a raw pointer, so the signature hands over no ownership, unlike the list methods,
// which return a unique_ptr. Do not delete it or wrap it in a smart pointer on the strength of
// this signature.
TUserX* TDBClientUserX::Get(qint32 Id, bool Detailed) {
    return CallObject<TUserX>(UserXOps::kGet, {Id, Detailed});
}

std::unique_ptr<TDBList<TUserX>> TDBClientUserX::GetAllUserManagerAndStaff(bool aDetailed, bool aDisabled) {
    return CallList<TUserX>(UserXOps::kGetAllUserManagerAndStaff, {aDetailed, aDisabled});
}

std::unique_ptr<TDBList<TUserX>> TDBClientUserX::GetByEntity(qint32 aEntityId, bool aDetailed) {
    return CallList<TUserX>(UserXOps::kGetByEntity, {aEntityId, aDetailed});
}

TUserX* TDBClientUserX::GetByUserEmail(const QString& aUserEmail, bool aDetailed) {
    return CallObject<TUserX>(UserXOps::kGetByUserEmail, {aUserEmail, aDetailed});
}

TUserX* TDBClientUserX::GetBy(const QString& aUserEmail, const QString& aUserPassword, bool aDetailed, bool aHash) {
    return CallObject<TUserX>(UserXOps::kGetBy, {aUserEmail, aUserPassword, aDetailed, aHash});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::ChangePassword(qint32 aUserXId, const QString& OldPassword, const QString& NewPassword) {
    return CallResponse(UserXOps::kChangePassword, {aUserXId, OldPassword, NewPassword});
}

// The cast passes the user on as its TDBObject base, the common type for object arguments; a null
// pointer stays null through it.
std::unique_ptr<TSysResponseTest> TDBClientUserX::Delete(const TUserX* DBObject) {
    return CallResponse(UserXOps::kDelete, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::SaveUserXTrainer(const TUserX* DBObject) {
    return CallResponse(UserXOps::kSaveUserXTrainer, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::SendEmailWhithPassword(qint32 aUserXId) {
    return CallResponse(UserXOps::kSendEmailWhithPassword, {aUserXId});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::SaveUserXManager(const TUserX* DBObject) {
    return CallResponse(UserXOps::kSaveUserXManager, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::SaveUserXNutrio(const TUserX* DBObject) {
    return CallResponse(UserXOps::kSaveUserXNutrio, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::SaveUserXStaff(const TUserX* DBObject) {
    return CallResponse(UserXOps::kSaveUserXStaff, {static_cast<const TDBObject*>(DBObject)});
}

// All the save methods share one signature, so passing a neighbour's descriptor by mistake would
// compile and send the user under the wrong operation name.
std::unique_ptr<TSysResponseTest> TDBClientUserX::SaveUserXMember(const TUserX* DBObject) {
    return CallResponse(UserXOps::kSaveUserXMember, {static_cast<const TDBObject*>(DBObject)});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::SaveUserXSaleMan(const TUserX* DBObject) {
    return CallResponse(UserXOps::kSaveUserXSaleMan, {static_cast<const TDBObject*>(DBObject)});
}

std::shared_ptr<ISysResponseTest> TDBClientUserX::RecoverPassword(const QString& UserEmail) {
    return CallResponseIntf(UserXOps::kRecoverPassword, {UserEmail});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::CancelUserX(const TUserX* DBObject) {
    return CallResponse(UserXOps::kCancelUserX, {static_cast<const TDBObject*>(DBObject)});
}

std::shared_ptr<ISysResponseTest> TDBClientUserX::SendValidationPIN(const QString& aUserEmail) {
    return CallResponseIntf(UserXOps::kSendValidationPIN, {aUserEmail});
}

// The answer is a bare bool, so a refusal carries no message, in contrast to the response objects
// the neighbouring PIN methods return.
bool TDBClientUserX::CheckValidationPIN(const QString& aUserEmail, const QString& aPIN) {
    return CallScalar<bool>(UserXOps::kCheckValidationPIN, {aUserEmail, aPIN});
}

// The PIN is sent again together with the new password, because CheckValidationPIN records nothing
// in this class that a later call could rely on.
std::unique_ptr<TSysResponseTest> TDBClientUserX::ConfirmPasswordChange(const QString& aUserEmail, const QString& aPIN, const QString& aNewPassword) {
    return CallResponse(UserXOps::kConfirmPasswordChange, {aUserEmail, aPIN, aNewPassword});
}

std::unique_ptr<TSysResponseTest> TDBClientUserX::ConfirmPasswordChangeMultipleDev(const QString& aUserEmail, const QString& aPIN, const QString& aNewPassword, bool aAllowMultipleDevAuth) {
    return CallResponse(UserXOps::kConfirmPasswordChangeMultipleDev, {aUserEmail, aPIN, aNewPassword, aAllowMultipleDevAuth});
}

std::shared_ptr<ISysResponseTest> TDBClientUserX::ResetUserLoginInfo(const QString& aUserEmail) {
    return CallResponseIntf(UserXOps::kResetUserLoginInfo, {aUserEmail});
}
