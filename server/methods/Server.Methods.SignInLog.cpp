// The log of sign-in attempts, as the staff read it: the attempts of whole
// days, narrowed by login, person, result, application and client version.

#include "DB.Schema.Classes.h"
#include "DB.SchemaEnum.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace {

constexpr qint64 kSignInLogAll = -9999999;
constexpr qint64 kSignInLogDayMs = 86400000;

qint64 SignInLogDayStart(TDateTime aDate) {
    const qint64 ms = aDate.Ms();
    return ms >= 0 ? ms / kSignInLogDayMs * kSignInLogDayMs : -((-ms + kSignInLogDayMs - 1) / kSignInLogDayMs) * kSignInLogDayMs;
}

// The modules that run on the server side (their moves are not clients' sign-ins).
QString ServerModuleList() {
    QStringList ids;
    for (int m = 0; m <= int(TModuleId::SrcQuiv); ++m)
        if (EnumName(TModuleId(m)).startsWith(QLatin1String("Src"))) ids << QString::number(m);
    return ids.join(QLatin1Char(','));
}

// A column into its field; whole numbers straight from the row.
void SignInLogSet(const TServerStore::TQuery& q, int aColumn, const TFieldMeta& f, TDBObject* o) {
    switch (f.Kind) {
    case TFieldKind::Int32: f.Int32(o) = qint32(q.Int(aColumn)); return;
    case TFieldKind::Int64: f.Int64(o) = q.Int(aColumn); return;
    case TFieldKind::DateTime: f.DateTime(o) = TDateTime::FromMs(q.Int(aColumn)); return;
    case TFieldKind::NInt32:
        if (q.IsNull(aColumn))
            f.NInt32(o).Clear();
        else
            f.NInt32(o) = qint32(q.Int(aColumn));
        return;
    default: TServerStore::SetScalar(f, o, q.Value(aColumn));
    }
}

QByteArray SignInLog(TCallContext& c) {
    QStringList where;
    QVariantList values;
    // The period's whole days: from the first day's start to the last day's end.
    where << QStringLiteral("\"RecVersion\" >= ? AND \"RecVersion\" < ?");
    values << SignInLogDayStart(c.Arg(0).Dt) << SignInLogDayStart(c.Arg(1).Dt) + kSignInLogDayMs;
    auto equal = [&](const char* aColumn, int aArg) {
        if (c.Arg(aArg).Int == kSignInLogAll) return;
        where << QStringLiteral("\"%1\" = ?").arg(QLatin1String(aColumn));
        values << c.Arg(aArg).Int;
    };
    if (c.Arg(3).Int != kSignInLogAll) {
        where << QStringLiteral("\"UserXId\" IN (SELECT \"Id\" FROM \"UserX\" WHERE \"EntityId\" = ?)");
        values << c.Arg(3).Int;
    }
    equal("UserXId", 4);
    equal("MessageKind", 5);
    equal("ModuleId", 6);
    equal("OSPlatform", 7);
    equal("OSArchitecture", 8);
    equal("Major", 9);
    equal("Minor", 10);
    equal("ReleaseX", 11);
    if (c.Arg(12).Bool) where << QStringLiteral("(\"ModuleId\" IS NULL OR \"ModuleId\" NOT IN (%1))").arg(ServerModuleList());

    // One query, in the answer's order (time, then key), instead of a read
    // per attempt.
    TObjectArena arena;
    const TClassMeta& meta = Meta("TULogin");
    QList<const TFieldMeta*> fields;
    QStringList columns;
    for (int f = 0; f < meta.FieldCount; ++f) {
        const TFieldMeta& field = meta.Fields[f];
        // Secrets never leave the server (an attempt keeps no password anyway).
        if (field.Kind == TFieldKind::List || field.IsSecret()) continue;
        fields << &field;
        columns << QStringLiteral("\"%1\"").arg(field.ColumnName());
    }
    const QString needle = c.Arg(2).Text.trimmed().toCaseFolded();
    const TFieldMeta& email = *meta.FindField("FUserEmail");
    const TFieldMeta& login = *meta.FindField("FUserXId");
    QList<TDBObject*> rows;
    // The logins the attempts point at, one object each, read as a list read
    // reads a link (its own links left as references).
    QHash<qint64, QList<TDBObject*>> byLogin;
    {
        TServerStore::TQuery q(c.Store,
                               QStringLiteral("SELECT %1 FROM \"ULogin\" WHERE %2 ORDER BY \"RecVersion\", \"Id\"")
                                   .arg(columns.join(QLatin1String(", ")), where.join(QStringLiteral(" AND "))),
                               values);
        while (q.Next()) {
            TDBObject* o = arena.Adopt(meta.Create());
            qint64 loginKey = 0;
            for (int col = 0; col < fields.size(); ++col) {
                const TFieldMeta& f = *fields[col];
                if (f.Kind == TFieldKind::Link) {
                    if (!q.IsNull(col)) loginKey = q.Int(col);
                    continue;
                }
                SignInLogSet(q, col, f, o);
            }
            // The e-mail: any part of it, whatever the case.
            if (!needle.isEmpty() && !email.NText(o).ValueOrDefault().toCaseFolded().contains(needle)) continue;
            if (loginKey) byLogin[loginKey] << o;
            rows << o;
        }
    }
    if (!byLogin.isEmpty()) {
        // One attempt of each login read the usual way gives the login's object.
        QStringList firsts;
        for (auto it = byLogin.cbegin(); it != byLogin.cend(); ++it)
            firsts << QString::number(meta.KeyField()->Int64(it.value().first()));
        const QList<TDBObject*> read =
            c.Store.LoadAll(meta, arena, QStringLiteral("\"Id\" IN (%1)").arg(firsts.join(QLatin1Char(','))));
        for (TDBObject* r : read) {
            const TDBLinkBase& link = login.Link(r);
            for (TDBObject* o : byLogin.value(TServerStore::LinkKey(link))) {
                TDBLinkBase& target = login.Link(o);
                if (link.Peek())
                    target.SetObject(link.Peek());
                else if (link.Descriptor())
                    target.SetDescriptor(*link.Descriptor());
            }
        }
    }
    return JsonOfList(rows);
}

}  // namespace

VANTOR_SERVER_METHODS(SignInLog) {
    using A = TAccessRule;
    aMethods.Read("TSMULogin.GetAllULogin", A::BackOffice(), &SignInLog);
}
