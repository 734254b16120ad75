#pragma once
// Logins of staff and members: the users themselves, password change,
// recovery through a validation PIN and the reset of a user's sign-in data.
// The password operations send what they are given; the server's answer
// says whether the change, the PIN or the recovery succeeded.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientUserX : public TDBClientT<TDBClientUserX> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TUserX* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TUserX>> GetAllUserManagerAndStaff(bool aDetailed, bool aDisabled);
    std::unique_ptr<TDBList<TUserX>> GetByEntity(qint32 aEntityId, bool aDetailed);
    TUserX* GetByUserEmail(const QString& aUserEmail, bool aDetailed);
    TUserX* GetBy(const QString& aUserEmail, const QString& aUserPassword, bool aDetailed, bool aHash);
    std::unique_ptr<TSysResponseTest> ChangePassword(qint32 aUserXId, const QString& OldPassword, const QString& NewPassword);
    std::unique_ptr<TSysResponseTest> Delete(const TUserX* DBObject);
    std::unique_ptr<TSysResponseTest> SaveUserXTrainer(const TUserX* DBObject);
    std::unique_ptr<TSysResponseTest> SendEmailWhithPassword(qint32 aUserXId);
    std::unique_ptr<TSysResponseTest> SaveUserXManager(const TUserX* DBObject);
    std::unique_ptr<TSysResponseTest> SaveUserXNutrio(const TUserX* DBObject);
    std::unique_ptr<TSysResponseTest> SaveUserXStaff(const TUserX* DBObject);
    std::unique_ptr<TSysResponseTest> SaveUserXMember(const TUserX* DBObject);
    std::unique_ptr<TSysResponseTest> SaveUserXSaleMan(const TUserX* DBObject);
    std::shared_ptr<ISysResponseTest> RecoverPassword(const QString& UserEmail);
    std::unique_ptr<TSysResponseTest> CancelUserX(const TUserX* DBObject);
    std::shared_ptr<ISysResponseTest> SendValidationPIN(const QString& aUserEmail);
    bool CheckValidationPIN(const QString& aUserEmail, const QString& aPIN);
    std::unique_ptr<TSysResponseTest> ConfirmPasswordChange(const QString& aUserEmail, const QString& aPIN, const QString& aNewPassword);
    std::unique_ptr<TSysResponseTest> ConfirmPasswordChangeMultipleDev(const QString& aUserEmail, const QString& aPIN, const QString& aNewPassword, bool aAllowMultipleDevAuth);
    std::shared_ptr<ISysResponseTest> ResetUserLoginInfo(const QString& aUserEmail);
};
