#pragma once
// The login users as the sign-in and the login-user methods read them:
// one row of "UserX" with its digest and recovery data, and the checks on
// digests.

#include "Server.Call.h"

#include <QString>
#include <QVariant>

struct TUserRow {
    bool Found = false;
    qint64 Id = 0;
    QString Email, Digest, Recovery;
    TDateTime RecoveryAt;
    bool Disabled = false;
    qint64 EntityId = 0;
};

TUserRow UserRow(TServerStore& aStore, const QString& aWhere, const QVariant& aValue);
TUserRow UserRowByEmail(TServerStore& aStore, const QString& aEmail);
TUserRow UserRowById(TServerStore& aStore, qint64 aId);

// Two digests compared whole (the time taken says nothing about how much
// matched), without regard to case; an empty digest matches nothing.
bool SameDigest(const QString& a, const QString& b);
