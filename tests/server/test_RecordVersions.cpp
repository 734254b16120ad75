// A save never overwrites what it did not see: every record that keeps a
// "RecVersion" is written only over the version it was read at. Two
// sessions read one member (a tag, a plan, a product): the first save is
// kept, the second, from the same read, is refused with 409 and the
// server's text, and writes nothing. A record saved with an owned record
// that another save changed is refused as a whole, whether the stale one is
// written before its owner's row or after it. A new record, and one sent
// without a version by a caller that never read one, are not held to it;
// the quota's own refusal keeps its words; two saves within one
// millisecond still stamp different versions. Writes of their own (a
// member handed to a trainer, a discount group) move the version as a save
// does, whatever statement makes them, once a transaction.

#include "MemberTestSupport.h"
#include "ServerTestEnv.h"

#include "DB.Client.Member.h"
#include "DB.Client.NutrioMemberWallet.h"
#include "DB.Client.SaleManMemberWallet.h"
#include "DB.Client.TrainerMemberWallet.h"
#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Server.Store.h"
#include "Sys.RecordVersion.h"
#include "Sys.Response.Test.h"
#include "TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace {

using namespace ServerTest;

qint64 VersionsKey(const QString& aSql, const QVariantList& aValues = {}) { return ScalarOnServer(aSql, aValues).toLongLong(); }

// A text field of a record, plain or nullable, by its field name.
QString VersionsText(const TDBObject* aObject, const char* aField) {
    const TFieldMeta* f = aObject->ClassMeta().FindField(QLatin1String(aField));
    EXPECT_NE(f, nullptr) << aField;
    if (!f) return {};
    auto* o = const_cast<TDBObject*>(aObject);
    return f->Kind == TFieldKind::NText ? f->NText(o).ValueOrDefault() : f->Text(o);
}

void VersionsSetText(TDBObject* aObject, const char* aField, const QString& aValue) {
    const TFieldMeta* f = aObject->ClassMeta().FindField(QLatin1String(aField));
    ASSERT_NE(f, nullptr) << aField;
    // An empty nullable text is none, as the record was read.
    if (f->Kind == TFieldKind::NText && aValue.isEmpty()) f->NText(aObject).Clear();
    else if (f->Kind == TFieldKind::NText) f->NText(aObject) = aValue;
    else f->Text(aObject) = aValue;
}

// One signed-in session of the manager, speaking as the client does: what
// it reads comes back decoded, what it saves goes as the client's
// serializer writes it.
class TVersionsSession {
public:
    TVersionsSession() : FHttp(Server().Port()) { EXPECT_TRUE(FHttp.SignIn(QStringLiteral("gestor@demo.vantor"), TModuleId::R7XVantor)); }
    TDBObject* Read(const QByteArray& aPath, const TClassMeta& aClass) {
        const THttpAnswer a = FHttp.Call("GET", aPath);
        EXPECT_EQ(a.Status, 200) << aPath.constData() << " " << a.Body.left(300).constData();
        TDBObject* o = a.Status == 200 ? FReader.FromJson(TJSONValue(a.Result()), aClass) : nullptr;
        EXPECT_NE(o, nullptr) << aPath.constData();
        return o;
    }
    // aMoreParams: the method's inputs after the record, as JSON ("false").
    THttpAnswer Save(const QByteArray& aPath, const TDBObject* aRecord, const QByteArray& aMoreParams = {}) {
        TDBJsonSerializer writer;
        const QByteArray json = writer.ToJson(aRecord).Text();
        return FHttp.Call("POST", aPath, aMoreParams.isEmpty() ? json : "{\"_parameters\":[" + json + "," + aMoreParams + "]}");
    }

private:
    TRawHttp FHttp;
    TDBJsonSerializer FReader{true};
};

// The answer of a save the server took: a response record that says yes.
void ExpectSaved(const THttpAnswer& aAnswer) {
    ASSERT_EQ(aAnswer.Status, 200) << aAnswer.Body.left(300).constData();
    TDBJsonSerializer reader(true);
    const auto* r = reader.FromJson<TSysResponseTest>(TJSONValue(aAnswer.Result()));
    ASSERT_NE(r, nullptr) << aAnswer.Result().left(300).constData();
    EXPECT_TRUE(r->Success()) << r->MessageX().toStdString();
}

// The refusal of a save read at a version that moved on.
void ExpectStale(const THttpAnswer& aAnswer) {
    EXPECT_EQ(aAnswer.Status, 409) << aAnswer.Body.left(300).constData();
    EXPECT_EQ(QJsonDocument::fromJson(aAnswer.Body).object().value(QLatin1String("error")).toString(), RecordVersion::StaleText);
}

class ServerRecordVersions : public TSignedInFixture {
protected:
    // A member of the first club of the test's own, through the new-member
    // call, with an address of hers; its key.
    static qint64 NewMember(const QString& aName) {
        TObjectArena arena;
        TMember* m = TestSupport::NewMemberRecord(arena, aName, VersionsKey(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\"")),
                                                  [](const QString& aSql) { return VersionsKey(aSql); });
        m->SetCellPhone(QStringLiteral("910000000"));
        m->SetPhone(QStringLiteral("210000000"));
        auto* address = arena.Make<TAddress>();
        address->SetAddressDetail(QStringLiteral("Rua das Versões, 1"));
        address->SetCity(QStringLiteral("Lisboa"));
        address->SetPostalCode(QStringLiteral("1000-001"));
        address->SetCountryId(m->CountryId());
        m->SetAddressIdBi(address);
        return TestSupport::SubscribeToday(m);
    }
};

// ---------------------------------------------------------------- two sessions, one read

TEST_F(ServerRecordVersions, TheSecondSaveFromTheSameReadIsRefusedAndTheFirstChangeKept) {
    const qint64 member = NewMember(QStringLiteral("Vera Versões"));
    ASSERT_GT(member, 0);
    const qint64 plan = VersionsKey(QStringLiteral("SELECT MIN(\"Id\") FROM \"PerProd\""));
    const qint64 product = VersionsKey(QStringLiteral("SELECT MIN(p.\"Id\") FROM \"OthProd\" p"));
    ASSERT_GT(plan, 0);
    ASSERT_GT(product, 0);
    // A tag of the test's own (saved new: not held to any version).
    qint64 tag = 0;
    {
        TVersionsSession s;
        TObjectArena arena;
        auto* t = arena.Make<TTag>();
        t->SetTagName(QStringLiteral("VERSOES"));
        t->SetDisplayColor(QStringLiteral("#000000"));
        const THttpAnswer a = s.Save("TSMTag/%22SaveUpdate%22/", t);
        ExpectSaved(a);
        tag = VersionsKey(QStringLiteral("SELECT \"Id\" FROM \"Tag\" WHERE \"TagName\" = 'VERSOES'"));
        ASSERT_GT(tag, 0);
    }
    struct TCase {
        const char* What;
        const TClassMeta& Class;
        QByteArray Get, Save, MoreParams;
        const char* FirstField;  // the first session's change
        QString FirstValue;
        const char* SecondField;  // the second session's, from the same read
        QString SecondValue;
    };
    const TCase cases[] = {
        {"a member", TMember::StaticMeta, "TSMMember/Get/" + PathKey(member) + "/True/", "TSMMember/%22SaveUpdate%22/", "false",
         "FCellPhone", QStringLiteral("919999999"), "FPhone", QStringLiteral("219999999")},
        {"a tag", TTag::StaticMeta, "TSMTag/Get/" + PathKey(tag) + "/", "TSMTag/%22SaveUpdate%22/", {}, "FDisplayColor",
         QStringLiteral("#112233"), "FTagName", QStringLiteral("VERSOES2")},
        {"a plan", TPerProd::StaticMeta, "TSMPerProd/Get/" + PathKey(plan) + "/True/", "TSMPerProd/%22SaveUpdate%22/", "false",
         "FDescription2", QStringLiteral("Alterado na primeira sessão"), "FDisplayColor", QStringLiteral("#445566")},
        {"a product", TOthProd::StaticMeta, "TSMOthProd/Get/" + PathKey(product) + "/True/", "TSMOthProd/%22SaveUpdate%22/", {},
         "FDescription2", QStringLiteral("Alterado na primeira sessão"), "FDisplayColor", QStringLiteral("#778899")},
    };
    TVersionsSession first, second;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TDBObject* mine = first.Read(c.Get, c.Class);
        TDBObject* theirs = second.Read(c.Get, c.Class);
        ASSERT_TRUE(mine && theirs);
        const QString firstBefore = VersionsText(theirs, c.FirstField);
        const QString secondBefore = VersionsText(theirs, c.SecondField);
        ASSERT_NE(secondBefore, c.SecondValue);

        VersionsSetText(mine, c.FirstField, c.FirstValue);
        ExpectSaved(first.Save(c.Save, mine, c.MoreParams));
        const QByteArray stored = ServerDigest();

        VersionsSetText(theirs, c.SecondField, c.SecondValue);
        ExpectStale(second.Save(c.Save, theirs, c.MoreParams));
        EXPECT_EQ(ServerDigest(), stored) << "a refused save writes nothing";

        const TDBObject* now = first.Read(c.Get, c.Class);
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(VersionsText(now, c.FirstField), c.FirstValue) << "the first change is kept";
        EXPECT_EQ(VersionsText(now, c.SecondField), secondBefore);
        // Read again, the second session's change goes through.
        TDBObject* again = second.Read(c.Get, c.Class);
        ASSERT_NE(again, nullptr);
        VersionsSetText(again, c.SecondField, c.SecondValue);
        ExpectSaved(second.Save(c.Save, again, c.MoreParams));
        TDBObject* both = first.Read(c.Get, c.Class);
        ASSERT_NE(both, nullptr);
        EXPECT_EQ(VersionsText(both, c.SecondField), c.SecondValue);
        EXPECT_EQ(VersionsText(both, c.FirstField), c.FirstValue);
        // The demo's records back as they were.
        VersionsSetText(both, c.FirstField, firstBefore);
        VersionsSetText(both, c.SecondField, secondBefore);
        ExpectSaved(first.Save(c.Save, both, c.MoreParams));
    }
}

// A member handed to a professional or a discount group by a method of
// its own while another desk's editor holds it open: the editor's save is
// refused as any stale save, and what the method wrote is kept.
TEST_F(ServerRecordVersions, WritesOfTheirOwnMoveTheVersionSoAStaleSaveIsRefused) {
    const qint64 trainer = VersionsKey(QStringLiteral("SELECT MIN(\"Id\") FROM \"Trainer\""));
    const qint64 nutrio = VersionsKey(QStringLiteral("SELECT MIN(\"Id\") FROM \"Nutrio\""));
    const qint64 saleman = VersionsKey(QStringLiteral("SELECT MIN(\"Id\") FROM \"SaleMan\""));
    // A discount group of the test's own.
    const qint64 discount = VersionsKey(QStringLiteral("SELECT MIN(\"Id\") FROM \"Discoun\""));
    ASSERT_NE(discount, 0);
    qint64 group = 0;
    Server().RunOnServer([&](TVantorService& s) {
        TObjectArena arena;
        auto* g = arena.Make<TDiscGrp>();
        auto* d = arena.Make<TDiscoun>();
        d->SetId(discount);
        g->SetDiscounId(d);
        s.Store().Begin();
        group = s.Store().Save(g);
        s.Store().Commit();
    });
    for (const qint64 k : {trainer, nutrio, saleman, group}) ASSERT_GT(k, 0);
    struct TCase {
        const char* What;
        const char* Table;
        const char* Column;
        qint64 Value;
        // The write of the member alone, as the lists send their choice.
        std::function<std::unique_ptr<TSysResponseTest>(const TDBList<TId>&, TObjectArena&)> Write;
    };
    const TCase cases[] = {
        {"a trainer", "Member", "TrainerId", trainer,
         [&](const TDBList<TId>& aIds, TObjectArena&) { return TDBClientTrainerMemberWallet().SetTrainerOnMember(aIds, qint32(trainer)); }},
        {"a nutritionist", "Member", "NutrioId", nutrio,
         [&](const TDBList<TId>& aIds, TObjectArena&) { return TDBClientNutrioMemberWallet().SetNutrioOnMember(aIds, qint32(nutrio)); }},
        {"a salesman", "Custom", "SaleManId", saleman,
         [&](const TDBList<TId>& aIds, TObjectArena&) { return TDBClientSaleManMemberWallet().SetSaleManOnMember(aIds, qint32(saleman)); }},
        {"a discount group", "EntDoc", "DiscGrpId", group,
         [&](const TDBList<TId>& aIds, TObjectArena& aArena) {
             auto* g = aArena.Make<TDiscGrp>();
             g->SetId(group);
             return TDBClientMember().BatchUpdateDiscountGroup(aIds, g, 0);
         }},
    };
    const QString version = QStringLiteral("SELECT \"RecVersion\" FROM \"Entity\" WHERE \"Id\" = ?");
    TVersionsSession desk;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const qint64 member = NewMember(QStringLiteral("Vera %1").arg(QLatin1String(c.Table)));
        ASSERT_GT(member, 0);
        const QByteArray get = "TSMMember/Get/" + PathKey(member) + "/True/";
        TDBObject* open = desk.Read(get, TMember::StaticMeta);
        ASSERT_NE(open, nullptr);
        const qint64 before = VersionsKey(version, {member});
        TObjectArena arena;
        TDBList<TId> chosen;
        auto* id = arena.Make<TId>();
        id->SetId(member);
        chosen.AddObject(id);
        const auto answer = c.Write(chosen, arena);
        ASSERT_TRUE(answer && answer->Success()) << (answer ? answer->MessageX().toStdString() : std::string());
        const QString stored = QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"Id\" = ?").arg(QLatin1String(c.Column), QLatin1String(c.Table));
        ASSERT_EQ(VersionsKey(stored, {member}), c.Value);
        EXPECT_GT(VersionsKey(version, {member}), before) << "the write moved the version";

        VersionsSetText(open, "FCellPhone", QStringLiteral("918888888"));
        ExpectStale(desk.Save("TSMMember/%22SaveUpdate%22/", open, "false"));
        EXPECT_EQ(VersionsKey(stored, {member}), c.Value) << "the stale save put nothing back";
        // Read again, the save goes through, keeps what the method wrote and
        // stamps the version that a read then gives.
        TDBObject* again = desk.Read(get, TMember::StaticMeta);
        ASSERT_NE(again, nullptr);
        VersionsSetText(again, "FCellPhone", QStringLiteral("918888888"));
        ExpectSaved(desk.Save("TSMMember/%22SaveUpdate%22/", again, "false"));
        EXPECT_EQ(VersionsKey(stored, {member}), c.Value);
        TDBObject* saved = desk.Read(get, TMember::StaticMeta);
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(TMember::StaticMeta.FindField("FRecVersion")->DateTime(saved).Ms(), VersionsKey(version, {member}));
        VersionsSetText(saved, "FPhone", QStringLiteral("218888888"));
        ExpectSaved(desk.Save("TSMMember/%22SaveUpdate%22/", saved, "false"));
    }
}

// ---------------------------------------------------------------- records saved with others

// The first meal of a food diary (the one of the smallest key).
TNutHItm* FirstMeal(TDBObject* aDiary) {
    auto* d = dynamic_cast<TNutHabi*>(aDiary);
    TNutHItm* first = nullptr;
    if (d)
        for (TNutHItm* i : d->NutHItmList())
            if (!first || i->Id() < first->Id()) first = i;
    EXPECT_NE(first, nullptr) << "a diary with its meals";
    return first;
}

// The member's own address (saved before the member's rows) and the last
// meal of a food diary (saved after the diary's row and its first meal)
// changed by another save since the record was read: the whole save is
// refused and nothing of it is written.
TEST_F(ServerRecordVersions, ARecordSavedWithAStaleOwnedRecordIsRefusedAsAWhole) {
    const qint64 member = NewMember(QStringLiteral("Olga Versões"));
    ASSERT_GT(member, 0);
    const qint64 diary = VersionsKey(QStringLiteral("SELECT \"NutHabiId\" FROM \"NutHItm\" GROUP BY \"NutHabiId\" HAVING COUNT(*) > 1 "
                                                    "ORDER BY \"NutHabiId\" LIMIT 1"));
    ASSERT_GT(diary, 0) << "a demo food diary of two meals or more";
    struct TCase {
        const char* What;
        const TClassMeta& Class;
        QByteArray Get, Save, MoreParams;
        std::function<void(TDBObject*)> Change;  // what the save changes
        std::function<QString(TDBObject*)> Look;  // where it shows
        QString StaleSql;  // another save's mark on the owned record: its version moved on
        qint64 Owner;
    };
    const TCase cases[] = {
        {"a member with its address", TMember::StaticMeta, "TSMMember/Get/" + PathKey(member) + "/True/", "TSMMember/%22SaveUpdate%22/",
         "false", [](TDBObject* o) { VersionsSetText(o, "FCellPhone", QStringLiteral("918888888")); },
         [](TDBObject* o) { return VersionsText(o, "FCellPhone"); },
         QStringLiteral("UPDATE main.\"Address\" SET \"RecVersion\" = \"RecVersion\" + 1000 WHERE \"Id\" = "
                        "(SELECT \"AddressIdBi\" FROM \"Entity\" WHERE \"Id\" = ?)"),
         member},
        {"a food diary with its meals", TNutHabi::StaticMeta, "TSMNutHabi/Get/" + PathKey(diary) + "/True/", "TSMNutHabi/%22SaveUpdate%22/",
         {},
         [](TDBObject* o) {
             if (TNutHItm* m = FirstMeal(o)) m->SetFoodDescription(QStringLiteral("Sopa e fruta"));
         },
         [](TDBObject* o) {
             TNutHItm* m = FirstMeal(o);
             return m ? m->FoodDescription().ValueOrDefault() : QString();
         },
         QStringLiteral("UPDATE main.\"NutHItm\" SET \"RecVersion\" = \"RecVersion\" + 1000 WHERE \"Id\" = "
                        "(SELECT MAX(\"Id\") FROM \"NutHItm\" WHERE \"NutHabiId\" = ?)"),
         diary},
    };
    TVersionsSession session;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TDBObject* read = session.Read(c.Get, c.Class);
        ASSERT_NE(read, nullptr);
        const QString before = c.Look(read);
        ScalarOnServer(c.StaleSql, {c.Owner});
        const QByteArray stored = ServerDigest();
        c.Change(read);
        ASSERT_NE(c.Look(read), before);
        ExpectStale(session.Save(c.Save, read, c.MoreParams));
        EXPECT_EQ(ServerDigest(), stored) << "nothing of the save is written";
        EXPECT_EQ(c.Look(session.Read(c.Get, c.Class)), before);
    }
}

// ---------------------------------------------------------------- what the rule leaves alone

TEST_F(ServerRecordVersions, ANewRecordAndOneSentWithoutAVersionAreNotHeldToIt) {
    TVersionsSession session;
    TObjectArena arena;
    // A new record carrying a version of its own (a copy of another record's) is saved.
    auto* t = arena.Make<TTag>();
    t->SetTagName(QStringLiteral("SEMVERSAO"));
    t->SetDisplayColor(QStringLiteral("#000000"));
    t->SetRecVersion(TDateTime::EncodeDateTime(2020, 1, 1, 12, 0));
    ExpectSaved(session.Save("TSMTag/%22SaveUpdate%22/", t));
    const qint64 tag = VersionsKey(QStringLiteral("SELECT \"Id\" FROM \"Tag\" WHERE \"TagName\" = 'SEMVERSAO'"));
    ASSERT_GT(tag, 0);
    const QByteArray get = "TSMTag/Get/" + PathKey(tag) + "/";

    // A copy read, then the record saved again elsewhere: the copy's version is stale...
    TDBObject* copy = session.Read(get, TTag::StaticMeta);
    ASSERT_NE(copy, nullptr);
    TDBObject* other = session.Read(get, TTag::StaticMeta);
    VersionsSetText(other, "FDisplayColor", QStringLiteral("#111111"));
    ExpectSaved(session.Save("TSMTag/%22SaveUpdate%22/", other));
    const qint64 version = VersionsKey(QStringLiteral("SELECT \"RecVersion\" FROM \"Tag\" WHERE \"Id\" = ?"), {tag});
    // ...but sent without one, as by a caller that never read one, it is saved, with a version after the stored one.
    auto* unread = dynamic_cast<TTag*>(copy);
    ASSERT_NE(unread, nullptr);
    unread->SetRecVersion(TDateTime());
    unread->SetDisplayColor(QStringLiteral("#222222"));
    ExpectSaved(session.Save("TSMTag/%22SaveUpdate%22/", unread));
    EXPECT_EQ(VersionsText(session.Read(get, TTag::StaticMeta), "FDisplayColor"), QStringLiteral("#222222"));
    EXPECT_GT(VersionsKey(QStringLiteral("SELECT \"RecVersion\" FROM \"Tag\" WHERE \"Id\" = ?"), {tag}), version);
}

// The quota planner's save keeps its own check and its own words.
TEST_F(ServerRecordVersions, AStaleQuotaKeepsItsOwnRefusal) {
    const qint64 quota = VersionsKey(QStringLiteral("SELECT MIN(\"Id\") FROM \"PerPay\" WHERE \"PPStateId\" = 0 AND \"Ent_ProId\" IS NOT NULL"));
    ASSERT_GT(quota, 0);
    const QByteArray get = "TSMPerPay/Get/" + PathKey(quota) + "/True/";
    TVersionsSession first, second;
    auto* mine = dynamic_cast<TPerPay*>(first.Read(get, TPerPay::StaticMeta));
    auto* theirs = dynamic_cast<TPerPay*>(second.Read(get, TPerPay::StaticMeta));
    ASSERT_TRUE(mine && theirs);
    mine->SetPPStateId(int(TPPState::ppsStandby));
    ExpectSaved(first.Save("TSMPerPay/%22SaveUpdate%22/", mine));
    theirs->SetRemarks(QStringLiteral("Outra sessão"));
    const THttpAnswer refused = second.Save("TSMPerPay/%22SaveUpdate%22/", theirs);
    ASSERT_EQ(refused.Status, 200) << refused.Body.left(300).constData();
    TDBJsonSerializer reader(true);
    const auto* answer = reader.FromJson<TSysResponseTest>(TJSONValue(refused.Result()));
    ASSERT_NE(answer, nullptr);
    EXPECT_FALSE(answer->Success());
    EXPECT_EQ(answer->MessageX(), QStringLiteral("A quota foi alterada por outro utilizador. Atualize a lista."));
    // Back as it was, from a fresh read.
    auto* fresh = dynamic_cast<TPerPay*>(first.Read(get, TPerPay::StaticMeta));
    ASSERT_NE(fresh, nullptr);
    fresh->SetPPStateId(int(TPPState::ppsUnpaid));
    ExpectSaved(first.Save("TSMPerPay/%22SaveUpdate%22/", fresh));
}

// ---------------------------------------------------------------- the store's stamp

// Any statement that changes a versioned row moves its version, once a
// transaction, strictly after the stored one: a column of the class's own
// table or of a base's, one row or many. A statement that writes what is
// stored, a change of a column only the server writes (which every save
// keeps: a state, a last entry), a row inserted in the same transaction and a save (which stamps
// its own) are not moved again, so a save's answer carries the version the
// row has; the sign-in log's moment is no version and stays.
TEST(ServerStoreVersions, EveryStatementThatChangesAVersionedRowMovesItOnce) {
    Server().RunOnServer([](TVantorService& s) {
        TServerStore& store = s.Store();
        const auto key = [&](const QString& aSql, const QVariantList& aValues = {}) {
            QSqlQuery& q = store.Run(aSql, aValues);
            const qint64 v = q.next() ? q.value(0).toLongLong() : 0;
            q.finish();
            return v;
        };
        const TDateTime clock = TDateTime::EncodeDateTime(2026, 1, 5, 9, 0);
        const auto restore = store.Clock();
        store.SetClock([clock] { return clock; });
        store.Begin();
        const qint64 member = key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Member\""));
        const qint64 other = key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Member\" WHERE \"Id\" > ?"), {member});
        const QString version = QStringLiteral("SELECT \"RecVersion\" FROM main.\"Entity\" WHERE \"Id\" = ?");
        const qint64 was = key(version, {member}), otherWas = key(version, {other});
        const qint64 moved = qMax(clock.Ms(), was + 1);
        // The same value written again: nothing changed.
        store.Run(QStringLiteral("UPDATE main.\"Member\" SET \"TrainerId\" = \"TrainerId\" WHERE \"Id\" = ?"), {member}).finish();
        EXPECT_EQ(key(version, {member}), was);
        // Nor does a column only the server writes (every save keeps it): the
        // member's state, the last entry at the door.
        for (const char* change : {"+ 10", "- 10"})
            store.Run(QStringLiteral("UPDATE main.\"Member\" SET \"MemberStatusId\" = \"MemberStatusId\" %1 WHERE \"Id\" = ?").arg(QLatin1String(change)),
                      {member})
                .finish();
        const QVariant entered = [&] {
            QSqlQuery& q = store.Run(QStringLiteral("SELECT \"LastCheckIn\" FROM main.\"Entity\" WHERE \"Id\" = ?"), {member});
            const QVariant v = q.next() ? q.value(0) : QVariant();
            q.finish();
            return v;
        }();
        store.Run(QStringLiteral("UPDATE main.\"Entity\" SET \"LastCheckIn\" = ? WHERE \"Id\" = ?"), {clock.Ms(), member}).finish();
        store.Run(QStringLiteral("UPDATE main.\"Entity\" SET \"LastCheckIn\" = ? WHERE \"Id\" = ?"), {entered, member}).finish();
        EXPECT_EQ(key(version, {member}), was);
        // A column of the member's own table, two rows in one statement.
        store.Run(QStringLiteral("UPDATE main.\"Member\" SET \"SurveyUpdate\" = 1 WHERE \"Id\" IN (?, ?)"), {member, other}).finish();
        EXPECT_EQ(key(version, {member}), moved);
        EXPECT_EQ(key(version, {other}), qMax(clock.Ms(), otherWas + 1));
        // A base's column in the same transaction: moved once already.
        store.Run(QStringLiteral("UPDATE main.\"Entity\" SET \"Name2\" = 'Outro nome' WHERE \"Id\" = ?"), {member}).finish();
        EXPECT_EQ(key(version, {member}), moved);
        // A save stamps its own, and what the object carries is what is stored.
        TObjectArena arena;
        TDBObject* loaded = store.Load(TMember::StaticMeta, member, arena);
        EXPECT_NE(loaded, nullptr);
        if (loaded) store.Save(loaded);
        const qint64 saved = loaded ? TMember::StaticMeta.FindField("FRecVersion")->DateTime(loaded).Ms() : 0;
        EXPECT_EQ(saved, moved + 1);
        EXPECT_EQ(key(version, {member}), saved);
        store.Commit();
        // The next transaction moves it again, from a table between the two.
        const QString between = QStringLiteral("UPDATE main.\"Custom\" SET \"CustomCod\" = \"CustomCod\" || 'v' WHERE \"Id\" = ?");
        store.Begin();
        store.Run(between, {member}).finish();
        EXPECT_EQ(key(version, {member}), saved + 1);
        // A tag made and then changed in one transaction keeps the version it was made with.
        auto* tag = arena.Make<TTag>();
        tag->SetTagName(QStringLiteral("MOVIDA"));
        tag->SetDisplayColor(QStringLiteral("#000000"));
        const qint64 id = store.Save(tag);
        store.Run(QStringLiteral("UPDATE main.\"Tag\" SET \"DisplayColor\" = '#FFFFFF' WHERE \"Id\" = ?"), {id}).finish();
        EXPECT_EQ(key(QStringLiteral("SELECT \"RecVersion\" FROM main.\"Tag\" WHERE \"Id\" = ?"), {id}), tag->RecVersion().Ms());
        // The sign-in log's moment.
        const qint64 logged = key(QStringLiteral("SELECT MIN(\"Id\") FROM \"ULogin\""));
        const qint64 at = key(QStringLiteral("SELECT \"RecVersion\" FROM main.\"ULogin\" WHERE \"Id\" = ?"), {logged});
        store.Run(QStringLiteral("UPDATE main.\"ULogin\" SET \"MessageKind\" = \"MessageKind\" + 1 WHERE \"Id\" = ?"), {logged}).finish();
        EXPECT_EQ(key(QStringLiteral("SELECT \"RecVersion\" FROM main.\"ULogin\" WHERE \"Id\" = ?"), {logged}), at);
        // Whatever a rollback undoes, the next transaction moves again.
        store.Rollback();
        store.Begin();
        store.Run(between, {member}).finish();
        EXPECT_EQ(key(version, {member}), saved + 1) << "what the rollback undid is moved again";
        store.Rollback();
        store.SetClock(restore);
    });
}

// Under a clock that stands still every save of a row still stamps a
// version after the stored one, so a copy read before any of them is told apart.
TEST(ServerStoreVersions, SavesWithinOneMillisecondStampVersionsApart) {
    TServerStore store(TestSupport::MakeTempDir(QStringLiteral("versions-db")) + QStringLiteral("/new.db"));
    const TDateTime clock = TDateTime::EncodeDateTime(2026, 1, 5, 9, 0);
    store.SetClock([clock] { return clock; });
    TObjectArena arena;
    store.Begin();
    auto* tag = arena.Make<TTag>();
    tag->SetTagName(QStringLiteral("RELOGIO"));
    tag->SetDisplayColor(QStringLiteral("#000000"));
    const qint64 id = store.Save(tag);
    store.Commit();
    EXPECT_EQ(tag->RecVersion(), clock);

    auto load = [&] { return dynamic_cast<TTag*>(store.Load(TTag::StaticMeta, id, arena)); };
    TTag* mine = load();
    TTag* theirs = load();
    ASSERT_TRUE(mine && theirs);
    for (int i = 1; i <= 3; ++i) {
        store.Begin();
        mine->SetDisplayColor(QStringLiteral("#00000%1").arg(i));
        store.Save(mine);
        store.Commit();
        EXPECT_EQ(mine->RecVersion(), clock.AddMs(i)) << "save " << i;
        EXPECT_EQ(load()->RecVersion(), clock.AddMs(i));
    }
    store.Begin();
    theirs->SetDisplayColor(QStringLiteral("#FFFFFF"));
    EXPECT_THROW(store.Save(theirs), EStoreVersionError);
    store.Rollback();
    EXPECT_EQ(load()->DisplayColor(), QStringLiteral("#000003"));
}

}  // namespace
