#pragma once
// What the method and seed areas share. One copy here: the areas build in
// unity batches, where a file-local copy in each area would clash.

#include "Server.Call.h"
#include "Server.Store.h"

#include "DB.Object.h"

#include <QSqlQuery>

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

// A refused write: the record answer with the message and no operation done.
inline QByteArray Refused(const QString& aMessage, qint64 aId = 0) {
    return ResponseRecord(false, TSysCRUDOperation::PNone, aId, aMessage);
}

// The first column of the first row, or 0.
inline qint64 FirstKey(TServerStore& aStore, const QString& aSql, const QVariantList& aValues = {}) {
    QSqlQuery& q = aStore.Run(aSql, aValues);
    const qint64 id = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return id;
}

// The first column of every row.
inline QList<qint64> AllKeys(TServerStore& aStore, const QString& aSql, const QVariantList& aValues = {}) {
    QList<qint64> keys;
    QSqlQuery& q = aStore.Run(aSql, aValues);
    while (q.next()) keys << q.value(0).toLongLong();
    q.finish();
    return keys;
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
