#pragma once
// How the benches fill the stand-in's store with a club's worth of data:
// many copies of a template row made by one statement a table (the columns
// that tell rows apart given as SQL over n.i, the copy's number), spreads of
// copies over keys (even, or skewed as a club's are: a few members with many
// records, most with a few), people's names as a club's members have them,
// and thousands of members of the company's clubs.

#include "DB.Meta.h"
#include "Server.AreaKit.h"
#include "Server.Store.h"

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace BenchSeed {

// The keys of the benches' copies start far above the demo's.
constexpr qint64 kFirstId = 60000000;

// aCount copies of a template row of each table; aVaried gives a column's
// value as SQL over n.i ("Column", or "Table.Column" for one table only),
// every other column is the template's; aWhere (SQL over n.i), when given,
// keeps only the copies it holds for.
inline void Copy(TServerStore& aStore, const QStringList& aTables, qint64 aTemplate, const QHash<QString, QString>& aVaried, int aCount,
                 const QString& aWhere = QString()) {
    const QString numbers =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) ").arg(aCount);
    for (const QString& table : aTables) {
        QStringList columns, values;
        QSqlQuery& info = aStore.Run(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table), {});
        while (info.next()) {
            const QString c = info.value(1).toString();
            columns << QStringLiteral("\"%1\"").arg(c);
            values << aVaried.value(table + QLatin1Char('.') + c, aVaried.value(c, QStringLiteral("t.\"%1\"").arg(c)));
        }
        info.finish();
        if (columns.isEmpty()) throw std::runtime_error("no table " + table.toStdString());
        aStore.Run(QStringLiteral("INSERT INTO main.\"%1\" (%2) %3 SELECT %4 FROM n, \"%1\" t WHERE t.\"Id\" = ?%5")
                       .arg(table, columns.join(QLatin1Char(',')), numbers, values.join(QLatin1Char(',')),
                            aWhere.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(aWhere)),
                   {aTemplate})
            .finish();
    }
}

// aCount copies of a stored record of aClass: the table of the class and of
// each of its bases, the root first (a subclass row's key must find its base
// row at once; only the links between records wait for the commit).
inline void CopyRecord(TServerStore& aStore, QStringView aClass, qint64 aTemplate, const QHash<QString, QString>& aVaried, int aCount,
                       const QString& aWhere = QString()) {
    QStringList tables;
    for (const TClassMeta* c = TServerStore::FindEntityClass(aClass); c; c = c->Base) tables.prepend(QString::fromLatin1(c->Table));
    if (tables.isEmpty()) throw std::runtime_error("no stored class " + aClass.toString().toStdString());
    Copy(aStore, tables, aTemplate, aVaried, aCount, aWhere);
}

// "CASE aOf % n WHEN 0 THEN id0 ...": copies in turn over aIds.
inline QString Case(const QString& aOf, const QList<qint64>& aIds) {
    QString c = QStringLiteral("CASE (%1) % %2").arg(aOf).arg(aIds.size());
    for (int i = 0; i < aIds.size(); ++i) c += QStringLiteral(" WHEN %1 THEN %2").arg(i).arg(aIds[i]);
    return c + QStringLiteral(" END");
}

// An index from 0 to aCount - 1 for copy aOf, even over the range but not
// in the copies' order.
inline QString Spread(const QString& aOf, qint64 aCount) { return QStringLiteral("((%1) * 7919 % %2)").arg(aOf).arg(aCount); }

// The day (0 to aDays - 1) of copy aOf of aCount: records are made day by
// day, so their keys follow their dates as the program's do.
inline QString DayOf(const QString& aOf, qint64 aCount, int aDays) { return QStringLiteral("((%1) * %2 / %3)").arg(aOf).arg(aDays).arg(aCount); }

// An index from 0 to aCount - 1 for copy aOf, the low ones far more often
// (the product of two even spreads): as a club's records fall on its
// members, a few with dozens, most with a handful, some with none.
inline QString Skewed(const QString& aOf, qint64 aCount) {
    return QStringLiteral("(((%1) * 7919 % %2) * ((%1) * 104729 % %2) / %2)").arg(aOf).arg(aCount);
}

// A member's name for copy aOf: a first name and two surnames of the
// commonest, so that some members share a name (8,000 names in all).
inline QString PersonName(const QString& aOf) {
    static const char* const first[] = {"Ana",   "João",  "Maria", "Pedro", "Rita",  "Tiago",  "Sofia", "Rui",   "Inês",   "Miguel",
                                        "Beatriz", "Nuno", "Catarina", "André", "Joana", "Luís", "Marta", "Diogo", "Carla", "Hugo"};
    static const char* const last[] = {"Silva", "Santos", "Ferreira", "Pereira", "Oliveira", "Costa",   "Rodrigues", "Martins", "Jesus", "Sousa",
                                       "Fernandes", "Gonçalves", "Gomes", "Lopes", "Marques", "Alves", "Almeida", "Ribeiro", "Pinto", "Carvalho"};
    auto pick = [](const QString& aIndex, const char* const* aNames) {
        QString c = QStringLiteral("CASE %1").arg(aIndex);
        for (int i = 0; i < 20; ++i) c += QStringLiteral(" WHEN %1 THEN '%2'").arg(i).arg(QString::fromUtf8(aNames[i]));
        return c + QStringLiteral(" END");
    };
    const QString k = QStringLiteral("((%1) * 7919 % 8000)").arg(aOf);
    return pick(k + QStringLiteral(" % 20"), first) + QStringLiteral(" || ' ' || ") + pick(QStringLiteral("(%1 / 20) % 20").arg(k), last) +
           QStringLiteral(" || ' ' || ") + pick(QStringLiteral("(%1 / 400) % 20").arg(k), last);
}

// Members made for a bench: keys First to First + Count - 1, spread over
// the company's clubs; what a member of index k is, as SQL over k (the
// copies of other tables name their member by index and carry its name,
// code and club as the program writes them).
struct TMembers {
    qint64 First = 0;
    int Count = 0;
    QList<qint64> Clubs, PayMechs;
    QString KeyOf(const QString& aIndex) const { return QStringLiteral("(%1 + (%2))").arg(First).arg(aIndex); }
    QString NameOf(const QString& aIndex) const { return PersonName(aIndex); }
    QString CodeOf(const QString& aIndex) const { return QStringLiteral("('S' || (100000 + (%1)))").arg(aIndex); }
    // Two in three of the first club, the rest of the others in turn.
    QString ClubOf(const QString& aIndex) const {
        QString club = QStringLiteral("CASE WHEN (%1) % 3 < 2 THEN %2").arg(aIndex).arg(Clubs.first());
        if (Clubs.size() > 1) club += QStringLiteral(" ELSE ") + Case(QStringLiteral("(%1) / 3").arg(aIndex), Clubs.mid(1));
        return club + QStringLiteral(" END");
    }
    // Most active; one in ten suspended (4), one in twenty cancelled (3), a few inactive (0).
    static QString StatusOf(const QString& aIndex) {
        return QStringLiteral("CASE WHEN (%1) % 10 = 3 THEN 4 WHEN (%1) % 20 = 7 THEN 3 WHEN (%1) % 50 = 11 THEN 0 ELSE 1 END").arg(aIndex);
    }
};

// A temporary table aName (k, Id) of the keys aSql lists, k from 0 in their
// order, so that copies can pick "(SELECT Id FROM aName WHERE k = ...)" by
// an index of their own (the active members, say). Its row count.
inline int PickTable(TServerStore& aStore, const QString& aName, const QString& aSql, const QVariantList& aValues = {}) {
    aStore.Run(QStringLiteral("DROP TABLE IF EXISTS temp.\"%1\"").arg(aName), {}).finish();
    aStore.Run(QStringLiteral("CREATE TEMP TABLE \"%1\" (k INTEGER PRIMARY KEY, \"Id\" INTEGER NOT NULL)").arg(aName), {}).finish();
    aStore.Run(QStringLiteral("INSERT INTO temp.\"%1\" (k, \"Id\") SELECT ROW_NUMBER() OVER () - 1, x.\"Id\" FROM (%2) x").arg(aName, aSql),
               aValues)
        .finish();
    return int(ServerKit::FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM temp.\"%1\"").arg(aName)));
}
inline QString Picked(const QString& aTable, const QString& aIndex) {
    return QStringLiteral("(SELECT \"Id\" FROM temp.\"%1\" WHERE k = (%2))").arg(aTable, aIndex);
}

// aCount members, copies of the demo's first member, keys from aFirst:
// each with a name, a code, a mobile and an e-mail of its own, of the clubs
// and states of TMembers, paying by the demo's mechanisms in turn (the
// first of them for half), a last entry in the month before aNowMs.
inline TMembers Members(TServerStore& aStore, int aCount, qint64 aFirst, qint64 aNowMs) {
    TMembers m;
    m.First = aFirst;
    m.Count = aCount;
    m.Clubs = ServerKit::AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\""));
    m.PayMechs = ServerKit::AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"PayMech\" ORDER BY \"Id\""));
    const qint64 model = ServerKit::FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1"));
    if (model <= 0 || m.Clubs.isEmpty()) throw std::runtime_error("the demo has no member or no club to copy");
    const QString k = QStringLiteral("n.i");
    CopyRecord(aStore, u"TMember", model,
               {{QStringLiteral("Id"), m.KeyOf(k)},
                {QStringLiteral("Entity.Name"), m.NameOf(k)},
                {QStringLiteral("Entity.Guid"), QStringLiteral("'bench-member-' || n.i")},
                {QStringLiteral("Entity.CellPhone"), QStringLiteral("'9' || (12000000 + n.i)")},
                {QStringLiteral("Entity.Email"), QStringLiteral("'socio' || n.i || '@exemplo.pt'")},
                {QStringLiteral("Entity.ClubId"), m.ClubOf(k)},
                {QStringLiteral("Entity.AddressIdBi"), QStringLiteral("NULL")},
                {QStringLiteral("Entity.AddressIdST"), QStringLiteral("NULL")},
                {QStringLiteral("Entity.EntityPhotoId"), QStringLiteral("NULL")},
                {QStringLiteral("Entity.EntityPhotoIdTN"), QStringLiteral("NULL")},
                {QStringLiteral("Entity.Disabled"), QStringLiteral("0")},
                {QStringLiteral("Entity.MarketingPromotionsAuth"), QStringLiteral("n.i % 4 <> 0")},
                {QStringLiteral("Entity.LastCheckIn"), QStringLiteral("%1 - (n.i % 30) * 86400000 - (n.i % 600) * 60000").arg(aNowMs)},
                {QStringLiteral("Custom.CustomCod"), m.CodeOf(k)},
                {QStringLiteral("EntDoc.PayMechId"), m.PayMechs.isEmpty() ? QStringLiteral("t.\"PayMechId\"")
                                                                           : QStringLiteral("CASE WHEN n.i % 2 = 0 THEN %1 ELSE %2 END")
                                                                                 .arg(m.PayMechs.first())
                                                                                 .arg(Case(QStringLiteral("n.i / 2"), m.PayMechs))},
                {QStringLiteral("Member.MemberStatusId"), TMembers::StatusOf(k)},
                {QStringLiteral("Member.PhotoId"), QStringLiteral("NULL")},
                {QStringLiteral("Member.PhotoIdTN"), QStringLiteral("NULL")},
                {QStringLiteral("Member.CustomIdBi"), QStringLiteral("NULL")}},
               aCount);
    return m;
}

}  // namespace BenchSeed
