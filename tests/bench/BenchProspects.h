#pragma once
// Copies of the demo's first prospect added straight to the stand-in's
// database, each with its own id, name and contacts ("Prospect <n>",
// p<n>@bench.pt, a mobile of its own): the big lists of the benchmarks.

#include "Server.Service.h"
#include "Server.Store.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <cstdio>

inline QStringList Columns(QSqlDatabase& aDb, const QString& aTable) {
    QStringList out;
    QSqlQuery q(aDb);
    q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(aTable));
    while (q.next()) out << q.value(1).toString();
    return out;
}

// Copies of a demo prospect, each with its own id, name and contacts.
inline void AddProspects(TVantorService& aService, int aCount) {
    QSqlDatabase db = aService.Store().Database();
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT min(\"Id\") FROM \"Prospec\""));
    q.next();
    const qint64 model = q.value(0).toLongLong();
    q.exec(QStringLiteral("SELECT max(\"Id\") FROM \"Entity\""));
    q.next();
    const qint64 base = q.value(0).toLongLong() + 1000;
    auto copy = [&](const QString& aTable, const QHash<QString, QString>& aValues) {
        const QStringList cols = Columns(db, aTable);
        QStringList values;
        for (const QString& c : cols) values << aValues.value(c, QStringLiteral("t.\"%1\"").arg(c));
        QStringList quoted;
        for (const QString& c : cols) quoted << QStringLiteral("\"%1\"").arg(c);
        const QString sql = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                           "INSERT INTO \"%2\" (%3) SELECT %4 FROM n, \"%2\" t WHERE t.\"Id\" = %5")
                                .arg(aCount - 1)
                                .arg(aTable, quoted.join(QLatin1Char(',')), values.join(QLatin1Char(',')))
                                .arg(model);
        QSqlQuery ins(db);
        if (!ins.exec(sql)) std::fprintf(stderr, "%s: %s\n", qPrintable(aTable), qPrintable(ins.lastError().text()));
    };
    db.transaction();
    const QString id = QStringLiteral("%1 + n.i").arg(base);
    copy(QStringLiteral("Entity"), {{QStringLiteral("Id"), id},
                                    {QStringLiteral("Name"), QStringLiteral("'Prospect ' || n.i")},
                                    {QStringLiteral("Email"), QStringLiteral("'p' || n.i || '@bench.pt'")},
                                    {QStringLiteral("CellPhone"), QStringLiteral("'9' || (10000000 + n.i)")},
                                    {QStringLiteral("Guid"), QStringLiteral("NULL")}});
    copy(QStringLiteral("Prospec"), {{QStringLiteral("Id"), id},
                                     {QStringLiteral("ProspectStatusId"), QStringLiteral("n.i % 3")},
                                     {QStringLiteral("ProspectStageId"), QStringLiteral("n.i % 7")},
                                     {QStringLiteral("CustomId"), QStringLiteral("NULL")}});
    db.commit();
}
