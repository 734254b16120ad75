/*
 * Shared steps for a member's dated records: one helper reads a link's key through the class
 * metadata, one loads a member's rows of a class in date order, and two make the notice of a new
 * record. SaveStampedNotice builds on MemberNotice and adds the version and the save. The objects
 * are made in the caller's arena, which has to outlive the rows and notices returned.
 */
#include "Server.MemberRecords.h"

#include "Server.AreaKit.h"
#include "Server.Store.h"

#include "DB.Schema.h"

namespace ServerKit {

qint64 LinkKeyOf(TDBObject* aObject, const char* aField) {
    const TFieldMeta* f = aObject ? aObject->ClassMeta().FindField(QLatin1StringView(aField)) : nullptr;
    return f && f->Kind == TFieldKind::Link ? TServerStore::LinkKey(f->Link(aObject)) : 0;
}

QList<TDBObject*> MemberRowsOf(TServerStore& aStore, const TClassMeta& aClass, const char* aDateColumn, qint64 aMemberId,
                               TObjectArena& aArena, int aNewest) {
    const QString table = TServerStore::Table(aClass);
    const QString date = QStringLiteral("\"%1\"").arg(QLatin1StringView(aDateColumn));
    // Newest first, so that LIMIT cuts the oldest; prepending then turns the order round. With
    // keys 1, 2, 3 and aNewest 2, the query gives 3, 2 and the list is 2, 3.
    QString sql = QStringLiteral("SELECT \"Id\" FROM %1 WHERE \"MemberId\" = ? ORDER BY %2 DESC, \"Id\" DESC").arg(table, date);
    if (aNewest > 0) sql += QStringLiteral(" LIMIT %1").arg(aNewest);
    QList<qint64> ids;
    {
        QSqlQuery& q = aStore.Run(sql, {aMemberId});
        while (q.next()) ids.prepend(q.value(0).toLongLong());
        q.finish();
    }
    QList<TDBObject*> rows;
    for (qint64 id : ids)
        if (TDBObject* o = aStore.Load(aClass, id, aArena)) rows << o;
    return rows;
}

TNotify* MemberNotice(TServerStore& aStore, TObjectArena& aArena, qint64 aMemberId, TDateTime aNow, const QString& aText) {
    auto* n = aArena.Make<TNotify>();
    n->SetNotifyDate(aNow);
    n->SetCreated(aNow);
    n->SetDescription(aText.left(140));
    n->SetEntityId(Ref<TEntity>(aArena, aMemberId));
    const qint64 club = FirstKey(aStore, QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?"), {aMemberId});
    n->SetClubId(Ref<TClub>(aArena, club));
    return n;
}

void SaveStampedNotice(TServerStore& aStore, TObjectArena& aArena, qint64 aMemberId, TDateTime aNow, const QString& aText) {
    TNotify* n = MemberNotice(aStore, aArena, aMemberId, aNow, aText);
    n->SetRecVersion(aNow);
    aStore.Save(n);
}

}  // namespace ServerKit
