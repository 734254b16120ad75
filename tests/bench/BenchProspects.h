#pragma once
// Copies of the demo's first prospect added straight to the stand-in's
// database, each with its own id, name and contacts ("Prospect <n>",
// p<n>@bench.pt, a mobile of its own): the big lists of the benchmarks.

#include "BenchSeed.h"
#include "Server.Service.h"
#include "Server.Store.h"

#include <QSqlQuery>

// aCount copies of the demo's first prospect, keys from the highest entity's
// plus 1,000; a copy of index i is "Prospect i" of status i % 3 and stage
// i % 7. Gives every prospect stored (the demo's and the copies).
inline qint64 AddProspects(TVantorService& aService, int aCount) {
    TServerStore& store = aService.Store();
    auto key = [&store](const QString& aSql) {
        QSqlQuery& q = store.Run(aSql, {});
        const qint64 k = q.next() ? q.value(0).toLongLong() : 0;
        q.finish();
        return k;
    };
    const qint64 model = key(QStringLiteral("SELECT min(\"Id\") FROM \"Prospec\""));
    const qint64 base = key(QStringLiteral("SELECT max(\"Id\") FROM \"Entity\"")) + 1000;
    store.Begin();
    BenchSeed::Copy(store, {QStringLiteral("Entity"), QStringLiteral("Prospec")}, model,
                    {{QStringLiteral("Id"), QStringLiteral("%1 + n.i").arg(base)},
                     {QStringLiteral("Entity.Name"), QStringLiteral("'Prospect ' || n.i")},
                     {QStringLiteral("Entity.Email"), QStringLiteral("'p' || n.i || '@bench.pt'")},
                     {QStringLiteral("Entity.CellPhone"), QStringLiteral("'9' || (10000000 + n.i)")},
                     {QStringLiteral("Entity.Guid"), QStringLiteral("NULL")},
                     {QStringLiteral("Prospec.ProspectStatusId"), QStringLiteral("n.i % 3")},
                     {QStringLiteral("Prospec.ProspectStageId"), QStringLiteral("n.i % 7")},
                     {QStringLiteral("Prospec.CustomId"), QStringLiteral("NULL")}},
                    aCount);
    store.Commit();
    return key(QStringLiteral("SELECT COUNT(*) FROM \"Prospec\""));
}
