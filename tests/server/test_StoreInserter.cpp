// The store's inserter of many new rows writes what a save writes (every
// column, the owned record first, "RecVersion" stamped), takes its keys from
// the class's sequence so later saves never collide, and refuses what a
// save refuses, with the same words.

#include "Server.Store.h"

#include "DB.Schema.h"
#include "TestSupport.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

// A link by key only.
template <typename T>
T* StoreInserterRef(TObjectArena& aArena, qint64 aId) {
    T* r = aArena.Make<T>();
    r->SetId(aId);
    return r;
}

// An assessment with its measurements, every value set apart from the key
// (its Guid is its own).
TFAsst* StoreInserterAssessment(TObjectArena& aArena, double aWeight) {
    auto* m = aArena.Make<TFaMeasu>();
    m->SetWeight(aWeight);
    m->SetHeight(1.75);
    m->SetSkinTricep(12);
    auto* a = aArena.Make<TFAsst>();
    a->SetFitAsstDate(TDateTime::FromDate(2025, 3, 4));
    a->SetNextFitAsstDate(TDateTime::FromDate(2025, 6, 4));
    a->SetFBMMethId(1);
    a->SetComments(QStringLiteral("Peso: 80,5\nNota"));
    static int guids = 0;  // unique in the table
    a->SetGuid(QStringLiteral("{%1}").arg(++guids));
    a->SetMemberRemarks(QStringLiteral("Olá"));
    a->SetMemberId(StoreInserterRef<TMember>(aArena, 77));
    a->SetTrainerId(StoreInserterRef<TTrainer>(aArena, 88));
    a->SetFaQuestId(StoreInserterRef<TFaQuest>(aArena, 99));
    a->SetFaMeasuId(m);
    return a;
}

// A row's columns by name, without the ones named.
QVariantMap StoreInserterRow(TServerStore& aStore, const QString& aTable, qint64 aId, const QStringList& aLeaveOut) {
    QSqlQuery q(aStore.Database());
    q.prepare(QStringLiteral("SELECT * FROM \"%1\" WHERE \"Id\" = ?").arg(aTable));
    q.addBindValue(aId);
    EXPECT_TRUE(q.exec());
    QVariantMap row;
    if (!q.next()) return row;
    for (int i = 0; i < q.record().count(); ++i)
        if (!aLeaveOut.contains(q.record().fieldName(i))) row.insert(q.record().fieldName(i), q.value(i));
    return row;
}

TEST(ServerStoreInserter, WritesWhatASaveWritesWithKeysFromTheSequence) {
    TServerStore store(TestSupport::MakeTempDir(QStringLiteral("inserter-db")) + QStringLiteral("/new.db"));
    const TDateTime clock = TDateTime::EncodeDateTime(2026, 1, 5, 9, 0);
    store.SetClock([clock] { return clock; });
    store.Begin();  // the links point at no stored row: checked only at a commit
    TObjectArena arena;
    TFAsst* saved = StoreInserterAssessment(arena, 80.5);
    store.Save(saved);

    TServerStore::TInserter measures(store, TFaMeasu::StaticMeta);
    TServerStore::TInserter assessments(store, TFAsst::StaticMeta);
    measures.Reserve(3);
    assessments.Reserve(3);
    QList<TFAsst*> inserted;
    for (int i = 0; i < 3; ++i) {
        TFAsst* a = StoreInserterAssessment(arena, 80.5);
        measures.Insert(a->FaMeasuId());
        // Apart: the order a call's arguments are worked out in is the compiler's.
        const qint64 key = assessments.Insert(a);
        EXPECT_EQ(key, a->Id());
        inserted << a;
    }
    // Keys follow the save's, one each, and a later save goes on from them.
    EXPECT_EQ(inserted[0]->Id(), saved->Id() + 1);
    EXPECT_EQ(inserted[2]->Id(), saved->Id() + 3);
    TFAsst* after = StoreInserterAssessment(arena, 60);
    store.Save(after);
    EXPECT_EQ(after->Id(), saved->Id() + 4);
    EXPECT_EQ(after->FaMeasuId()->Id(), saved->FaMeasuId()->Id() + 4);

    const QStringList keys{QStringLiteral("Id"), QStringLiteral("FaMeasuId"), QStringLiteral("Guid")};
    const QVariantMap expected = StoreInserterRow(store, QStringLiteral("FAsst"), saved->Id(), keys);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(expected.value(QStringLiteral("RecVersion")).toLongLong(), clock.Ms());
    for (const TFAsst* a : inserted) {
        EXPECT_EQ(StoreInserterRow(store, QStringLiteral("FAsst"), a->Id(), keys), expected);
        EXPECT_EQ(StoreInserterRow(store, QStringLiteral("FaMeasu"), a->FaMeasuId()->Id(), {QStringLiteral("Id")}),
                  StoreInserterRow(store, QStringLiteral("FaMeasu"), saved->FaMeasuId()->Id(), {QStringLiteral("Id")}));
        EXPECT_EQ(StoreInserterRow(store, QStringLiteral("FAsst"), a->Id(), {}).value(QStringLiteral("FaMeasuId")).toLongLong(),
                  a->FaMeasuId()->Id());
    }
    store.Rollback();
}

TEST(ServerStoreInserter, RefusesWhatASaveRefuses) {
    TServerStore store(TestSupport::MakeTempDir(QStringLiteral("inserter-refusals-db")) + QStringLiteral("/new.db"));
    store.Begin();
    TObjectArena arena;
    TServerStore::TInserter measures(store, TFaMeasu::StaticMeta);
    TServerStore::TInserter assessments(store, TFAsst::StaticMeta);
    auto message = [&](TFAsst* a, bool aSave) -> QString {
        try {
            if (aSave) store.Save(a);
            else assessments.Insert(a);
        } catch (const EStoreError& e) {
            return e.Message();
        }
        return QString();
    };

    // A text longer than its column: the save's words.
    TFAsst* tooLong = StoreInserterAssessment(arena, 70);
    tooLong->SetComments(QString(257, u'x'));
    measures.Insert(tooLong->FaMeasuId());
    TFAsst* tooLongToo = StoreInserterAssessment(arena, 70);
    tooLongToo->SetComments(QString(257, u'x'));
    const QString saveText = message(tooLongToo, true);
    EXPECT_TRUE(saveText.startsWith(QStringLiteral("Texto demasiado longo"))) << saveText.toStdString();
    EXPECT_EQ(message(tooLong, false), saveText);

    // The owned measurements not written yet.
    TFAsst* unsaved = StoreInserterAssessment(arena, 70);
    EXPECT_TRUE(message(unsaved, false).contains(QStringLiteral("ainda não gravado"))) << message(unsaved, false).toStdString();

    // A row with a key is no new row; another class is not this inserter's.
    TFAsst* keyed = StoreInserterAssessment(arena, 70);
    measures.Insert(keyed->FaMeasuId());
    keyed->SetId(5);
    EXPECT_FALSE(message(keyed, false).isEmpty());
    EXPECT_THROW(measures.Insert(StoreInserterAssessment(arena, 70)), EStoreError);
    QSqlQuery count(store.Database());
    ASSERT_TRUE(count.exec(QStringLiteral("SELECT COUNT(*) FROM \"FAsst\"")) && count.next());
    EXPECT_EQ(count.value(0).toInt(), 0);
    store.Rollback();
}

}  // namespace
