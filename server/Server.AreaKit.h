#pragma once
// What the method and seed areas share. One copy here: the areas build in
// unity batches, where a file-local copy in each area would clash.

#include "Server.Call.h"
#include "Server.Store.h"

#include "DB.JsonSerializer.h"
#include "DB.Object.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

namespace ServerKit {

// Rights the areas check.
constexpr quint16 kEditMembers = 51;
constexpr quint16 kEditProspects = 151;
// Member states.
constexpr int kStateActive = 1;
constexpr int kStateCancelled = 4;
// The "every one" value of an id filter.
constexpr qint64 kAll = -9999999;

inline QString S(const char* aText) { return QString::fromUtf8(aText); }

// Who a login is, as a reader reads it (the issuer of a document, the
// author of an appointment): the person of the login (joined as u), its
// login name only when the login names nobody.
inline const QString& LoginPersonNameColumn() {
    static const QString column = QStringLiteral("COALESCE(NULLIF(ue.\"Name\", ''), u.\"UserName\")");
    return column;
}
inline const QString& LoginPersonJoin() {
    static const QString join = QStringLiteral(" LEFT JOIN \"Entity\" ue ON ue.\"Id\" = u.\"EntityId\" ");
    return join;
}

// A refused write: the record answer with the message and no operation done.
inline QByteArray Refused(const QString& aMessage, qint64 aId = 0) {
    return ResponseRecord(false, TSysCRUDOperation::PNone, aId, aMessage);
}

// The ids of a list of TId sent as JSON, in list order (none for null).
inline QList<qint64> ArgIds(const TArg& aArg) {
    QList<qint64> out;
    if (aArg.Null) return out;
    TDBJsonSerializer reader(true);
    const auto ids = reader.FromJsonList<TId>(TJSONValue(aArg.Json));
    if (ids)
        for (const TId* id : *ids) out << id->Id();
    return out;
}

// The same ids, each once, in their first place.
inline QList<qint64> ArgDistinctIds(const TArg& aArg) {
    QList<qint64> out;
    for (qint64 id : ArgIds(aArg))
        if (!out.contains(id)) out << id;
    return out;
}

// A Portuguese IBAN of the demo data: a bank code and an account number,
// check digits by ISO 13616 (mod 97).
inline QString DemoIban(const QString& aBank, int aAccount) {
    const QString bban = aBank + QStringLiteral("0000") + QString::number(aAccount).rightJustified(11, QLatin1Char('0')) + QStringLiteral("00");
    const QString digits = bban + QStringLiteral("252900");
    int rest = 0;
    for (QChar ch : digits) rest = (rest * 10 + ch.digitValue()) % 97;
    return QStringLiteral("PT%1").arg(98 - rest, 2, 10, QLatin1Char('0')) + bban;
}

// Copies a row of a table under a new key, some columns given (the demo
// data and the benchmarks make many parties this way).
inline void CloneRow(TServerStore& aStore, const QString& aTable, qint64 aFrom, qint64 aTo, const QHash<QString, QVariant>& aValues) {
    QStringList columns;
    {
        QSqlQuery q(aStore.Database());
        q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(aTable));
        while (q.next()) columns << q.value(1).toString();
    }
    QStringList select;
    QVariantList values;
    for (const QString& c : columns) {
        if (c == QLatin1String("Id") || aValues.contains(c)) {
            select << QStringLiteral("?");
            values << (c == QLatin1String("Id") ? QVariant(aTo) : aValues.value(c));
        } else {
            select << QStringLiteral("\"%1\"").arg(c);
        }
    }
    values << aFrom;
    aStore.Run(QStringLiteral("INSERT INTO main.\"%1\" (\"%2\") SELECT %3 FROM \"%1\" WHERE \"Id\" = ?")
                   .arg(aTable, columns.join(QStringLiteral("\",\"")), select.join(QLatin1Char(','))),
               values)
        .finish();
}

// The first column of the first row, or 0.
inline qint64 FirstKey(TServerStore& aStore, const QString& aSql, const QVariantList& aValues = {}) {
    QSqlQuery& q = aStore.Run(aSql, aValues);
    const qint64 id = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return id;
}

// The rows of a product's clubs (ProdClu) that name a club the caller may
// not see: it reads them without their club, so its save of the list keeps
// them as they are stored (neither rewritten nor deleted).
inline QSet<qint64> HiddenClubRows(TCallContext& c, qint64 aProductId) {
    QSet<qint64> rows;
    if (aProductId <= 0 || !c.DeniesSomeClub()) return rows;
    QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"Id\", COALESCE(\"ClubId\", 0) FROM \"ProdClu\" WHERE \"ProductId\" = ?"), {aProductId});
    QList<std::pair<qint64, qint64>> read;
    while (q.next()) read.append({q.value(0).toLongLong(), q.value(1).toLongLong()});
    q.finish();
    for (const auto& [row, club] : read)
        if (c.ClubDenied(club)) rows.insert(row);
    return rows;
}

// The second column of every row by the first (a key): the names of a
// small table, read once instead of joined on every row of a long list.
inline QHash<qint64, QString> NamesByKey(TServerStore& aStore, const QString& aSql) {
    QHash<qint64, QString> out;
    TServerStore::TQuery q(aStore, aSql);
    while (q.Next()) out.insert(q.Int(0), q.Text(1));
    return out;
}

// The first column of every row.
inline QList<qint64> AllKeys(TServerStore& aStore, const QString& aSql, const QVariantList& aValues = {}) {
    QList<qint64> keys;
    QSqlQuery& q = aStore.Run(aSql, aValues);
    while (q.next()) keys << q.value(0).toLongLong();
    q.finish();
    return keys;
}

// The header columns of a document list, in this order from the first
// column of a query over "Documen" d: key, number, its parts, date, state,
// sign and the four totals.
inline const QString& DocumentHeaderColumns() {
    static const QString columns = QStringLiteral(
        "d.\"Id\", d.\"DocumentNo\", d.\"DocumentNr\", d.\"DocumentYear\", d.\"DocumentDate\", d.\"StatusId\", d.\"MultiplierFlag\","
        " d.\"DiscountTotal\", d.\"NetTotal\", d.\"TaxAmount\", d.\"GrossTotal\"");
    return columns;
}
inline void ReadDocumentHeader(TDocumen& aDocument, const QSqlQuery& aQuery) {
    aDocument.SetId(aQuery.value(0).toLongLong());
    aDocument.SetDocumentNo(aQuery.value(1).toString());
    aDocument.SetDocumentNr(aQuery.value(2).toInt());
    aDocument.SetDocumentYear(aQuery.value(3).toInt());
    aDocument.SetDocumentDate(TDateTime::FromMs(aQuery.value(4).toLongLong()));
    aDocument.SetStatusId(aQuery.value(5).toInt());
    aDocument.SetMultiplierFlag(aQuery.value(6).toInt());
    aDocument.SetDiscountTotal(aQuery.value(7).toDouble());
    aDocument.SetNetTotal(aQuery.value(8).toDouble());
    aDocument.SetTaxAmount(aQuery.value(9).toDouble());
    aDocument.SetGrossTotal(aQuery.value(10).toDouble());
}

// The store's clock to the whole second, as the server's dates are kept.
inline TDateTime NowOf(TServerStore& aStore) { return TDateTime::FromMs(aStore.Now().Ms() / 1000 * 1000); }

// A stored row of a class; none for a key <= 0 or a row of another class.
template <typename T>
T* LoadAs(TServerStore& aStore, qint64 aId, TObjectArena& aArena) {
    if (aId <= 0) return nullptr;
    return dynamic_cast<T*>(aStore.Load(T::StaticMeta, aId, aArena));
}

// A link to a row that exists, by key only; none for a key <= 0.
template <typename T>
T* Ref(TObjectArena& aArena, qint64 aId) {
    if (aId <= 0) return nullptr;
    T* r = aArena.Make<T>();
    r->SetId(aId);
    return r;
}

// The same for rows that may have negative keys of their own (the till's
// payment mechanisms, the standard document types): only 0 is no row.
template <typename T>
T* RefAny(TObjectArena& aArena, qint64 aId) {
    if (aId == 0) return nullptr;
    T* r = aArena.Make<T>();
    r->SetId(aId);
    return r;
}

template <typename T>
T* Saved(TServerStore& aStore, T* aObject) {
    aStore.Save(aObject);
    return aObject;
}

}  // namespace ServerKit
