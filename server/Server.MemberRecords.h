#pragma once
// What the areas of members' records (assessments, plans, nutrition
// records) share: a link's key, a member's rows of a class in date order,
// and the notice a member's app shows of a new record.

#include "Server.AreaKit.h"

#include "DB.Object.h"
#include "Sys.DateTime.h"

#include <QList>
#include <QString>

struct TClassMeta;
class TNotify;
class TServerStore;

namespace ServerKit {

// A link's key without reading the linked row; 0 when the class has no such link.
qint64 LinkKeyOf(TDBObject* aObject, const char* aField);
// A member's rows of a class, oldest first by a date column, then by key;
// aNewest > 0 keeps only the newest n (still oldest first).
QList<TDBObject*> MemberRowsOf(TServerStore& aStore, const TClassMeta& aClass, const char* aDateColumn, qint64 aMemberId,
                               TObjectArena& aArena, int aNewest = 0);
// MemberNotice with aNow as its version too, saved.
void SaveStampedNotice(TServerStore& aStore, TObjectArena& aArena, qint64 aMemberId, TDateTime aNow, const QString& aText);
// A notice for the member's app, made in aArena: dated aNow, the text cut
// to 140 characters, the member and the member's club. The caller saves it.
TNotify* MemberNotice(TServerStore& aStore, TObjectArena& aArena, qint64 aMemberId, TDateTime aNow, const QString& aText);

// The stored row of an edited record of aMember (none for a new record,
// aRecord->Id() <= 0), made in aArena; a refusal (aGone, aOther) when it is
// no longer there or is another member's, else empty.
template <typename T>
QByteArray StoredOfMember(TServerStore& aStore, TObjectArena& aArena, const T* aRecord, qint64 aMemberId, T*& aStored, const QString& aGone,
                          const QString& aOther) {
    aStored = nullptr;
    if (aRecord->Id() <= 0) return {};
    aStored = LoadAs<T>(aStore, aRecord->Id(), aArena);
    if (!aStored) return Refused(aGone, aRecord->Id());
    if (LinkKeyOf(aStored, "FMemberId") != aMemberId) return Refused(aOther, aRecord->Id());
    return {};
}

// A member's record saved (over the version it was read at), then, when
// asked, the member's notice aNotice stamped now; the record answer,
// inserted or updated.
template <typename T>
QByteArray SaveWithNotice(TServerStore& aStore, TObjectArena& aArena, T* aRecord, qint64 aMemberId, bool aNotify, const QString& aNotice) {
    const TDateTime now = NowOf(aStore);
    const bool inserted = aRecord->Id() == 0;
    const qint64 id = aStore.Save(aRecord);
    if (aNotify) SaveStampedNotice(aStore, aArena, aMemberId, now, aNotice);
    return ResponseRecord(true, inserted ? TSysCRUDOperation::PInserted : TSysCRUDOperation::PUpdated, id);
}

}  // namespace ServerKit
