// The agenda's tasks on the stand-in server: the detailed lists (date kinds,
// states and the state shown, orders, recipients and their kinds, category
// lists), the save with its notes, the change of state and of responsible
// of many tasks, and the permission a save needs.

#include "ServerTestEnv.h"

#include "DB.Client.DashBoard.h"
#include "DB.Client.TaskX.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.Response.Test.h"

namespace {

using namespace ServerTest;

constexpr qint32 kAnyone = -9999999;
// The two values mean different things. kAnyone switches a filter off; kNobody does so for the
// kind of responsible, while in a reassignment it takes the responsible away. The filter for tasks
// without a responsible is 0.
constexpr qint32 kNobody = -9999997;

class ServerAgendaTasks : public TServerFixture {
protected:
    void SetUp() override {
        TServerFixture::SetUp();
        FModule = SignedIn();
        // Each test works in a year of its own, far from the demo's tasks.
        ScalarOnServer(QStringLiteral("DELETE FROM main.\"TaskItm\" WHERE \"TaskXId\" IN (SELECT \"Id\" FROM \"TaskX\" WHERE \"Deadline\" >= ?)"),
                       {Day(1).Ms()});
        ScalarOnServer(QStringLiteral("DELETE FROM main.\"TaskLog\" WHERE \"TaskXId\" IN (SELECT \"Id\" FROM \"TaskX\" WHERE \"Deadline\" >= ?)"),
                       {Day(1).Ms()});
        // Has to come last: the notes and log entries above are found through their tasks, so
        // deleting the tasks first would leave those rows behind.
        ScalarOnServer(QStringLiteral("DELETE FROM main.\"TaskX\" WHERE \"Deadline\" >= ?"), {Day(1).Ms()});
    }
    // Day(1) is 1 March 2031 at midnight and Day(25) is the 25th. The tests share this month,
    // which is why SetUp empties it each time.
    static TDateTime Day(int aDay) { return TDateTime::FromDate(2031, 3, 1).AddDays(aDay - 1); }
    static qint64 IdOf(const QString& aSql, const QVariantList& aValues = {}) { return ScalarOnServer(aSql, aValues).toLongLong(); }
    // Gives the first person of a kind by id, so repeated calls in a test name the same one. It is
    // 0 when the kind has nobody, and Save takes 0 as no responsible.
    static qint64 Staff(int aType) {
        return IdOf(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"EntityTypeId\" = ? ORDER BY \"Id\""), {aType});
    }
    static qint64 Member() { return IdOf(QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\"")); }
    static qint64 Prospect() { return IdOf(QStringLiteral("SELECT \"Id\" FROM \"Prospec\" ORDER BY \"Id\"")); }
    static qint64 Club() { return IdOf(QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\"")); }
    static qint64 TypeOfCategory(int aCategory) {
        return IdOf(QStringLiteral("SELECT \"Id\" FROM \"EventTp\" WHERE \"EventCategoryId\" = ? ORDER BY \"Id\""), {aCategory});
    }

    // A zero id leaves that reference unset in Save. The tests fill the fields by position, so
    // their order is part of how the struct is used.
    struct TNewTask {
        const char* Description;
        int Deadline;  // day of the test's month
        int State = 0;
        qint64 Responsible = 0;
        qint64 Regarding = 0;
        qint64 Type = 0;
        QStringList Notes = {};
    };
    // Creates the task through the same client call that later tests examine, so a fault in the
    // save shows up in each test that uses it.
    qint64 Save(const TNewTask& aTask) {
        TObjectArena arena;
        auto* t = arena.Make<TTaskX>();
        t->SetDescription(QString::fromUtf8(aTask.Description));
        t->SetDeadline(Day(aTask.Deadline).AddHours(10));
        // Keeps creation and deadline in different date ranges: a deadline on 3 March means
        // created on 26 February, and one on the 10th means created on the 5th. The filter by
        // creation date depends on this gap.
        t->SetCreated(Day(aTask.Deadline).AddDays(-5));
        t->SetTaskXStatusId(aTask.State);
        t->SetTaskXVersion(1);
        auto* club = arena.Make<TClub>();
        club->SetId(Club());
        t->SetClubId(club);
        auto person = [&](qint64 aId) {
            auto* e = arena.Make<TEntity>();
            e->SetId(aId);
            return e;
        };
        if (aTask.Responsible) t->SetEntityIdAT(person(aTask.Responsible));
        if (aTask.Regarding) t->SetEntityIdRB(person(aTask.Regarding));
        if (aTask.Type) {
            auto* tp = arena.Make<TEventTp>();
            tp->SetId(aTask.Type);
            tp->SetTitle(QStringLiteral("x"));
            t->SetEventTpId(tp);
        }
        for (const QString& text : aTask.Notes) {
            auto* n = arena.Make<TTaskItm>();
            // The note gets no id, which marks it as new to the server.
            n->SetComment(text);
            t->TaskItmList().AddObject(n);
        }
        const auto saved = Tasks.SaveUpdateV2(t);
        // A fatal assertion cannot be used in a function that returns a value, so a failed save is
        // reported here and the test goes on with the id from the answer, or 0 when there is none.
        EXPECT_TRUE(saved && saved->Success()) << (saved ? saved->MessageX().toStdString() : std::string());
        return saved ? saved->Id() : 0;
    }

    // The defaults let the whole month through, so a case names just the filter it is about.
    // Responsible and Recipient take the id of a person; with the prospects' list Recipient is a
    // kind instead.
    struct TFilter {
        int DateKind = 0;
        int From = 1;
        int To = 31;
        qint32 Responsible = kAnyone;
        qint32 ResponsibleKind = kNobody;
        qint32 State = kAnyone;
        qint32 Recipient = kAnyone;
        QList<qint64> Types = {};
        int Order = 0;
    };
    // The descriptions the list answers, in its order.
    QStringList List(const TFilter& f, bool aProspectKind = false, QList<int>* aShown = nullptr) {
        TDBList<TId> types;
        // Owns the id objects whose addresses go into types, so it has to live until the client
        // call below has returned.
        std::vector<std::unique_ptr<TId>> keep;
        for (qint64 id : f.Types) {
            keep.push_back(std::make_unique<TId>());
            keep.back()->SetId(qint32(id));
            types.AddObject(keep.back().get());
        }
        TDBClientDashBoard client;
        // Both calls take the same arguments. The upper bound is the last millisecond of the To
        // day: To = 7 becomes 8 March 00:00 less 1 ms, so a task due on the 7th at 10:00 is
        // included.
        const auto rows = aProspectKind
                              ? client.GetProspecDashboardTaskXByEntityTypeIdRB(0, 0, f.DateKind, Day(f.From), Day(f.To).AddDays(1).AddMs(-1),
                                                                                f.Responsible, f.ResponsibleKind, f.State, f.Recipient,
                                                                                types, f.Order)
                              : client.GetTaskXDashboardDetailed_V2(0, 0, f.DateKind, Day(f.From), Day(f.To).AddDays(1).AddMs(-1),
                                                                    f.Responsible, f.ResponsibleKind, f.State, f.Recipient, types, f.Order);
        QStringList out;
        // A missing list gives an empty result, so the comparison in the test fails instead of a
        // null pointer being read.
        if (!rows) return out;
        for (const TTaskXView* v : *rows) {
            out << v->Description().ValueOrDefault();
            if (aShown) aShown->append(v->TaskXSubstatusId());
        }
        return out;
    }

    std::unique_ptr<TRestConnection> FModule;
    TDBClientTaskX Tasks;
};

TEST_F(ServerAgendaTasks, TheListFiltersByDateKindResponsibleStateRecipientAndCategory) {
    const qint64 trainer = Staff(int(TEntityType::etTrainer));
    const qint64 sales = Staff(int(TEntityType::etSaleman));
    const qint64 member = Member();
    const qint64 typePt = TypeOfCategory(9);
    ASSERT_GT(trainer, 0);
    ASSERT_GT(sales, 0);
    ASSERT_GT(typePt, 0);
    // The three tasks differ in each filtered field: "a" is open and has a responsible, a
    // recipient and a type; "b" is done and has a responsible; "c" is cancelled and has just a
    // recipient.
    Save({"a", 3, 0, trainer, member, typePt});
    Save({"b", 10, 1, sales, 0, 0});
    Save({"c", 20, 2, 0, member, 0});
    // "b" was done on the 25th.
    ScalarOnServer(QStringLiteral("UPDATE main.\"TaskX\" SET \"Done\" = ? WHERE \"Description\" = 'b'"), {Day(25).AddHours(9).Ms()});

    struct TCase {
        const char* Name;
        TFilter Filter;
        QStringList Expected;
    };
    // The first number of a filter picks the date: 0 deadline, 1 creation, 2 done. By creation the
    // tasks fall on 26 February, 5 March and 15 March, so the first week holds "b" alone. State
    // 200 takes what is neither done nor cancelled and 201 what is done. State 101 is done late:
    // "b" was due on the 10th and done on the 25th.
    const TCase cases[] = {
        {"deadline in the first week", {0, 1, 7}, {"a"}},
        {"created in the first week (5 days before each deadline)", {1, 1, 7}, {"b"}},
        {"done in the last week", {2, 22, 31}, {"b"}},
        {"everything by deadline", {}, {"a", "b", "c"}},
        {"one responsible", {.Responsible = qint32(trainer)}, {"a"}},
        {"no responsible", {.Responsible = 0}, {"c"}},
        {"responsible of a kind", {.ResponsibleKind = int(TEntityType::etSaleman)}, {"b"}},
        {"cancelled", {.State = 2}, {"c"}},
        {"not done (open or scheduled)", {.State = 200}, {"a"}},
        {"done", {.State = 201}, {"b"}},
        {"done after its day", {.State = 101}, {"b"}},
        {"one recipient", {.Recipient = qint32(member)}, {"a", "c"}},
        {"one category type", {.Types = {typePt}}, {"a"}},
        {"an empty type list is every type", {.Types = {}}, {"a", "b", "c"}},
    };
    // Compares whole lists, so a row too many, a missing one or a wrong order by deadline fails
    // the case. The name tells which case it was.
    for (const TCase& c : cases) EXPECT_EQ(List(c.Filter), c.Expected) << c.Name;
}

TEST_F(ServerAgendaTasks, TheStateShownAddsOneHundredOnceTheDeadlinesDayIsOver) {
    // Deadlines in the past (2020) and in the test's future month.
    const qint64 late = Save({"late", 1});
    const qint64 doneLate = Save({"done late", 2, 1});
    const qint64 doneInTime = Save({"done in time", 3, 1});
    const qint64 future = Save({"future", 4, 3});
    const qint64 cancelledLate = Save({"cancelled late", 5, 2});
    // Writes deadline and done together, and an empty QVariant stores null for a task that was not
    // done. The tasks are saved with dates in 2031 and moved into the past afterwards.
    const auto move = [](qint64 aId, TDateTime aDeadline, QVariant aDone) {
        ScalarOnServer(QStringLiteral("UPDATE main.\"TaskX\" SET \"Deadline\" = ?, \"Done\" = ? WHERE \"Id\" = ?"), {aDeadline.Ms(), aDone, aId});
    };
    const TDateTime past = TDateTime::FromDate(2020, 5, 10).AddHours(10);
    move(late, past, QVariant());
    move(doneLate, past, TDateTime::FromDate(2020, 5, 11).AddHours(8).Ms());
    // Done at 23:00 on the day of a 10:00 deadline. The hour has passed but the day has not ended,
    // so the task counts as in time and shows 1, while the one done at 08:00 the next day shows
    // 101.
    move(doneInTime, past, TDateTime::FromDate(2020, 5, 10).AddHours(23).Ms());
    move(cancelledLate, past, QVariant());
    Q_UNUSED(future);
    TDBClientDashBoard client;
    TDBList<TId> noTypes;
    // The range runs from 1 May 2020 to 31 March 2031, so the moved tasks and the future one come
    // in a single list.
    const auto rows = client.GetTaskXDashboardDetailed_V2(0, 0, 0, TDateTime::FromDate(2020, 5, 1), Day(31), kAnyone, kNobody, kAnyone,
                                                          kAnyone, noTypes, 0);
    ASSERT_TRUE(rows);
    QMap<QString, int> shown;
    // Keyed by description, because such a wide range can also hold other tasks. A description
    // that is missing reads as 0 below, which none of the expectations accept.
    for (const TTaskXView* v : *rows) shown[v->Description().ValueOrDefault()] = v->TaskXSubstatusId();
    // The shown state is the stored one plus 100 when late: 0 gives 100, 1 gives 101 and 2 gives
    // 102. The future task keeps its 3.
    EXPECT_EQ(shown.value(QStringLiteral("late")), 100);
    EXPECT_EQ(shown.value(QStringLiteral("done late")), 101);
    EXPECT_EQ(shown.value(QStringLiteral("done in time")), 1);
    EXPECT_EQ(shown.value(QStringLiteral("future")), 3);
    EXPECT_EQ(shown.value(QStringLiteral("cancelled late")), 102);
}

TEST_F(ServerAgendaTasks, OrdersFollowTheGroupingThenTheDeadline) {
    const qint64 trainer = Staff(int(TEntityType::etTrainer));
    const qint64 sales = Staff(int(TEntityType::etSaleman));
    // The order by name depends on what the two people are called in the demo data, so the
    // expected list is worked out from their names and not written down.
    const QString trainerName = ScalarOnServer(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {trainer}).toString();
    const QString salesName = ScalarOnServer(QStringLiteral("SELECT \"Name\" FROM \"Entity\" WHERE \"Id\" = ?"), {sales}).toString();
    Save({"t1", 5, 1, trainer});
    Save({"s1", 6, 0, sales});
    Save({"t2", 2, 0, trainer});
    Save({"n1", 4, 3, 0});
    EXPECT_EQ(List({.Order = 0}), (QStringList{"t2", "n1", "t1", "s1"}));
    // Order 1 groups by state and then sorts by deadline: "t2" (2nd) and "s1" (6th) are in state
    // 0, "t1" is in 1 and "n1" in 3. Order 0 above uses the deadline alone: 2nd, 4th, 5th and 6th.
    EXPECT_EQ(List({.Order = 1}), (QStringList{"t2", "s1", "t1", "n1"}));
    // By responsible name: nobody first, then the names in order.
    const QStringList byName = trainerName.compare(salesName, Qt::CaseInsensitive) < 0 ? QStringList{"n1", "t2", "t1", "s1"}
                                                                                       : QStringList{"n1", "s1", "t2", "t1"};
    // Within one responsible the deadline decides, so "t2" (2nd) comes before "t1" (5th) whichever
    // name is first.
    EXPECT_EQ(List({.Order = 3}), byName);
}

TEST_F(ServerAgendaTasks, TheProspectsListTakesAKindOfRecipient) {
    Save({"member's", 3, 0, 0, Member()});
    Save({"prospect's", 4, 0, 0, Prospect()});
    Save({"nobody's", 5});
    // In this list Recipient carries a kind of person, where the other list takes the id of one.
    // The last check leaves it at kAnyone, which also lets through the task without a recipient.
    EXPECT_EQ(List({.Recipient = int(TEntityType::etProspec)}, true), (QStringList{"prospect's"}));
    EXPECT_EQ(List({.Recipient = int(TEntityType::etMember)}, true), (QStringList{"member's"}));
    EXPECT_EQ(List({}, true), (QStringList{"member's", "prospect's", "nobody's"}));
}

TEST_F(ServerAgendaTasks, ASaveAddsNewNotesWithTheLoginAndKeepsTheStoredOnes) {
    const qint64 id = Save({"with notes", 3, 0, 0, 0, 0, {QStringLiteral("primeira"), QStringLiteral("   ")}});
    ASSERT_GT(id, 0);
    const TTaskX* stored = Tasks.Get(qint32(id), true);
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->TaskItmList().Count(), 1) << "a blank note is not stored";
    // The stored note's id is needed to send it back altered; without an id it would count as a
    // new note.
    const qint64 firstNote = (*stored->TaskItmList().begin())->Id();
    // Save sets no user on a note, so a value here was filled in by the server.
    EXPECT_GT(IdOf(QStringLiteral("SELECT \"UserXId\" FROM \"TaskItm\" WHERE \"Id\" = ?"), {firstNote}), 0);

    // Saved again with one new note and the stored one altered and another
    // one missing: the stored note stays as it was.
    TObjectArena arena;
    auto* again = arena.Make<TTaskX>();
    // The id makes this an update of the stored task, although the object is built afresh and not
    // loaded.
    again->SetId(id);
    again->SetDescription(QStringLiteral("with notes"));
    again->SetDeadline(Day(3));
    again->SetCreated(Day(1));
    again->SetTaskXStatusId(0);
    auto* altered = arena.Make<TTaskItm>();
    altered->SetId(firstNote);
    altered->SetComment(QStringLiteral("reescrita"));
    again->TaskItmList().AddObject(altered);
    auto* second = arena.Make<TTaskItm>();
    second->SetComment(QStringLiteral("segunda"));
    again->TaskItmList().AddObject(second);
    const auto saved = Tasks.SaveUpdateV2(again);
    ASSERT_TRUE(saved && saved->Success());
    EXPECT_EQ(saved->Id(), id);
    // Joins the notes in id order, so one comparison shows three things: the first note kept its
    // text despite the rewritten copy, the new one was added, and there are no others.
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT group_concat(\"Comment\", '|') FROM (SELECT \"Comment\" FROM \"TaskItm\" "
                                            "WHERE \"TaskXId\" = ? ORDER BY \"Id\")"),
                             {id})
                  .toString(),
              QStringLiteral("primeira|segunda"));

    // Without its id the save of a task that is gone is refused.
    again->SetId(id + 100000);
    // The id now lies far beyond the stored task, so there is nothing to update. The save must
    // answer a failure and not create a task under that id.
    const auto gone = Tasks.SaveUpdateV2(again);
    ASSERT_TRUE(gone);
    EXPECT_FALSE(gone->Success());
}

TEST_F(ServerAgendaTasks, StateChangesStampDoneAndLogEachTask) {
    const qint64 a = Save({"a", 3});
    const qint64 b = Save({"b", 4});
    TId ia;
    ia.SetId(qint32(a));
    TId ib;
    ib.SetId(qint32(b));
    TDBList<TId> both;
    // The list is given the addresses of local objects, so they have to outlive the calls that use
    // it.
    both.AddObject(&ia);
    both.AddObject(&ib);
    auto done = Tasks.SetTaskStatusV2(both, 1);
    ASSERT_TRUE(done && done->Success()) << (done ? done->MessageX().toStdString() : std::string());
    for (qint64 id : {a, b}) {
        EXPECT_EQ(IdOf(QStringLiteral("SELECT \"TaskXStatusId\" FROM \"TaskX\" WHERE \"Id\" = ?"), {id}), 1);
        EXPECT_FALSE(ScalarOnServer(QStringLiteral("SELECT \"Done\" FROM \"TaskX\" WHERE \"Id\" = ?"), {id}).isNull());
        // One entry for each task and not one for the whole call.
        EXPECT_EQ(IdOf(QStringLiteral("SELECT COUNT(*) FROM \"TaskLog\" WHERE \"TaskXId\" = ?"), {id}), 1);
    }
    // Reopens just the first task. Its log then has two entries, one for each change, so reopening
    // adds to the history and does not replace it.
    TDBList<TId> one;
    one.AddObject(&ia);
    auto reopened = Tasks.SetTaskStatusV2(one, 0);
    ASSERT_TRUE(reopened && reopened->Success());
    EXPECT_TRUE(ScalarOnServer(QStringLiteral("SELECT \"Done\" FROM \"TaskX\" WHERE \"Id\" = ?"), {a}).isNull()) << "leaving done clears it";
    EXPECT_EQ(IdOf(QStringLiteral("SELECT COUNT(*) FROM \"TaskLog\" WHERE \"TaskXId\" = ?"), {a}), 2);

    // 7 is not a state a task can have; the call has to answer a failure.
    const auto invalid = Tasks.SetTaskStatusV2(one, 7);
    ASSERT_TRUE(invalid);
    EXPECT_FALSE(invalid->Success());
}

TEST_F(ServerAgendaTasks, ReassignmentToSomeoneAndToNobody) {
    const qint64 trainer = Staff(int(TEntityType::etTrainer));
    const qint64 a = Save({"a", 3, 0, trainer});
    const qint64 b = Save({"b", 4});
    TId ia;
    ia.SetId(qint32(a));
    TId ib;
    ib.SetId(qint32(b));
    TDBList<TId> both;
    both.AddObject(&ia);
    both.AddObject(&ib);
    const qint64 sales = Staff(int(TEntityType::etSaleman));
    auto to = Tasks.SetEntityAssignedToV2(both, qint32(sales));
    ASSERT_TRUE(to && to->Success());
    EXPECT_EQ(IdOf(QStringLiteral("SELECT COUNT(*) FROM \"TaskX\" WHERE \"EntityIdAT\" = ? AND \"Id\" IN (?, ?)"), {sales, a, b}), 2);
    // Both values stand for nobody. After the first round the tasks are already free, so the
    // second shows that 0 is accepted and stored as null, not as a zero key.
    for (qint32 nobody : {kNobody, 0}) {
        auto none = Tasks.SetEntityAssignedToV2(both, nobody);
        ASSERT_TRUE(none && none->Success());
        EXPECT_EQ(IdOf(QStringLiteral("SELECT COUNT(*) FROM \"TaskX\" WHERE \"EntityIdAT\" IS NULL AND \"Id\" IN (?, ?)"), {a, b}), 2);
    }
    // An id without a person behind it is refused, unlike the two values for nobody above.
    auto unknown = Tasks.SetEntityAssignedToV2(both, 987654321);
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(unknown->Success());
}

TEST_F(ServerAgendaTasks, ASaveNeedsTheTaskPermission) {
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#600;' WHERE \"UserEmail\" = 'gestor@demo.vantor'"));
    // Signs in again after the denial is written, so the save runs in a session that began with
    // it.
    FModule = SignedIn();
    TObjectArena arena;
    auto* t = arena.Make<TTaskX>();
    t->SetDescription(QStringLiteral("refused"));
    t->SetDeadline(Day(3));
    t->SetCreated(Day(1));
    bool refused = false;
    try {
        const auto saved = Tasks.SaveUpdateV2(t);
        // Accepts a refusal in either form, as an answer without success or as an exception,
        // because what matters here is that nothing is saved.
        refused = !saved || !saved->Success();
    } catch (const std::exception&) {
        refused = true;
    }
    // Lifted before the checks, since this class has no TearDown that would do it and the tests
    // sign in as this same user.
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = NULL WHERE \"UserEmail\" = 'gestor@demo.vantor'"));
    EXPECT_TRUE(refused);
    // No other test here uses this description, so a count of 0 shows that the refused save left
    // no row.
    EXPECT_EQ(IdOf(QStringLiteral("SELECT COUNT(*) FROM \"TaskX\" WHERE \"Description\" = 'refused'")), 0);
}

}  // namespace
