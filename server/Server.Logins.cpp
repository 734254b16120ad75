#include "Server.Logins.h"

#include "Server.Store.h"

#include <QSqlQuery>

TUserRow UserRow(TServerStore& aStore, const QString& aWhere, const QVariant& aValue) {
    TUserRow r;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\", \"UserEmail\", \"UserPassword\", \"RecoveryPass\", \"RecoveryDateTime\", "
                                             "\"Disabled\", \"EntityId\" FROM \"UserX\" WHERE ") + aWhere,
                              {aValue});
    if (q.next()) {
        r.Found = true;
        r.Id = q.value(0).toLongLong();
        r.Email = q.value(1).toString();
        r.Digest = q.value(2).toString();
        r.Recovery = q.value(3).toString();
        r.RecoveryAt = TDateTime::FromMs(q.value(4).toLongLong());
        r.Disabled = q.value(5).toInt() != 0;
        r.EntityId = q.value(6).toLongLong();
    }
    q.finish();
    return r;
}

TUserRow UserRowByEmail(TServerStore& aStore, const QString& aEmail) {
    return UserRow(aStore, QStringLiteral("lower(\"UserEmail\") = lower(?)"), aEmail.trimmed());
}

TUserRow UserRowById(TServerStore& aStore, qint64 aId) { return UserRow(aStore, QStringLiteral("\"Id\" = ?"), aId); }

bool SameDigest(const QString& a, const QString& b) {
    const QByteArray x = a.toUpper().toLatin1(), y = b.toUpper().toLatin1();
    if (x.size() != y.size() || x.isEmpty()) return false;
    int diff = 0;
    for (qsizetype i = 0; i < x.size(); ++i) diff |= x[i] ^ y[i];
    return diff == 0;
}
