// The log of sign-in attempts, as the staff read it: the attempts of whole
// days, narrowed by login, person, result, application and client version.

#include "DB.Schema.Classes.h"
#include "DB.SchemaEnum.h"
#include "Server.Methods.h"
#include "Server.Store.h"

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

    TObjectArena arena;
    const TClassMeta& meta = Meta("TULogin");
    QList<TDBObject*> rows = c.Store.LoadAll(meta, arena, where.join(QStringLiteral(" AND ")), values);
    // The e-mail: any part of it, whatever the case.
    const QString needle = c.Arg(2).Text.trimmed().toCaseFolded();
    const TFieldMeta& email = *meta.FindField("FUserEmail");
    if (!needle.isEmpty())
        rows.removeIf([&](TDBObject* o) { return !email.NText(o).ValueOrDefault().toCaseFolded().contains(needle); });
    const TFieldMeta& time = *meta.FindField("FRecVersion");
    const TFieldMeta& key = *meta.KeyField();
    std::stable_sort(rows.begin(), rows.end(), [&](TDBObject* a, TDBObject* b) {
        const qint64 ta = time.DateTime(a).Ms(), tb = time.DateTime(b).Ms();
        return ta != tb ? ta < tb : key.Int64(a) < key.Int64(b);
    });
    return JsonOfList(rows);
}

}  // namespace

VANTOR_SERVER_METHODS(SignInLog) {
    using A = TAccessRule;
    aMethods.Read("TSMULogin.GetAllULogin", A::BackOffice(), &SignInLog);
}
