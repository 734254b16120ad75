#pragma once
// Permission tokens and the fixed deny lists of the staff roles. A deny list is
// a run of tokens "#<id>;" without separators; an id is denied exactly when its
// token occurs in the list, so #5; never matches inside #50;.

#include <QString>

class TSysVarPermissions {
public:
    // Deny lists applied when the server sends none for the signed-in user.
    static QString DeniedRoleUITrainer();
    static QString DeniedRoleUITrainerManager();
    static QString DeniedRoleUINutrio();
    static QString DeniedRoleUISaleman();
    static QString DeniedRoleUIManager();

    // "#<id>;" with the id in decimal.
    static QString MakeToken(qint64 aId);
    // True when the id's token occurs in the list; a blank list denies nothing.
    static bool IsDenied(const QString& aDenyList, qint64 aId);
};
