// The automations on the stand-in: plans matched to the minute, each
// trigger on and off its day (a desktop registration greeted once), each
// action kind to whom its template names, one message per member and day
// however many runs, owned and referenced templates on save and on removal,
// keys offered nowhere refused, and the screen permission of the writes.

#include "PermissionsTestSupport.h"
#include "ServerTestEnv.h"

#include "DB.Client.Cron.h"
#include "DB.Client.Member.h"
#include "DB.Client.TriggerX.h"
#include "DB.Schema.h"
#include "Server.Automation.h"
#include "Server.Messaging.h"
#include "Server.Seed.h"
#include "Sys.Exceptions.h"

#include <QDir>

#include <functional>
#include <memory>

namespace {

using namespace ServerTest;

// Each plan has seven blank-separated fields: second, minute, hour, day, month, weekday and year.
// The row for 5 January 2026 shows the order, since changing only its last field to 2027 stops the
// match. Six or eight fields do not read, so they match nothing.
TEST(AutomationPlanMatch, FieldsStepsRangesAndLists) {
    // The two moments differ in hour, minute and weekday, so one table can show a field matching
    // at one and failing at the other. The weekday matters: 1-5 must take the Monday and leave the
    // Sunday, while both 0 and 7 must take the Sunday.
    const TDateTime mon0900 = TDateTime::EncodeDateTime(2026, 1, 5, 9, 0);   // a Monday
    const TDateTime sun2315 = TDateTime::EncodeDateTime(2026, 1, 11, 23, 15);  // a Sunday
    // The minute field 10-20/5 stands for 10, 15 and 20, so it takes 23:15. A seconds field of
    // 30/10 still matches 09:00:00, because the match is by the minute and the seconds do not
    // decide it. A question mark counts as a star, and a step of zero makes the whole plan
    // unreadable.
    const struct {
        const char* Plan;
        TDateTime At;
        bool Matches;
    } cases[] = {
        {"0 0 9 * * * *", mon0900, true},
        {"0 0 9 * * * *", mon0900.AddMinutes(1), false},
        {"0 0 10 * * * *", mon0900, false},
        {"0 */15 * * * * *", sun2315, true},
        {"0 */15 * * * * *", sun2315.AddMinutes(1), false},
        {"0 10-20/5 23 * * * *", sun2315, true},
        {"0 0 9 * * 1-5 *", mon0900, true},
        {"0 15 23 * * 1-5 *", sun2315, false},
        {"0 15 23 * * 0 *", sun2315, true},
        {"0 15 23 * * 7 *", sun2315, true},
        {"0 0 9 5 1 * 2026", mon0900, true},
        {"0 0 9 5 1 * 2027", mon0900, false},
        {"0 0 9 1,5,9 * * *", mon0900, true},
        {"? 0 9 ? * ? *", mon0900, true},
        {"30/10 0 9 * * * *", mon0900, true},
        // Plans that do not read match nothing.
        {"", mon0900, false},
        {"0 0 9 * * *", mon0900, false},
        {"0 0 25 * * * *", mon0900, false},
        {"0 0 9-x * * * *", mon0900, false},
        {"0 0 9 * * * * *", mon0900, false},
        {"0 */0 9 * * * *", mon0900, false},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the plan and
    // moment are printed because the rows have no names of their own.
    for (const auto& c : cases)
        EXPECT_EQ(AutomationPlan::MatchesMinute(QString::fromLatin1(c.Plan), c.At), c.Matches) << c.Plan << " at " << c.At.ToQDateTime().toString().toStdString();
}

// Fixture of the automation tests. Its helpers make automations by SQL but add actions and start
// runs through the client classes, so saving and running go through the server's own checks. Rows
// outlive the test that wrote them, which is why most checks compare a count before and after a
// run, or look only at ids above an earlier maximum.
class ServerAutomation : public TSignedInFixture {
protected:
    // Lifts the denial that WritesNeedTheAutomationScreen puts on the manager's login. Being done
    // here, it happens after a failed assertion too; otherwise the tests that follow would save
    // and run without the right. It comes before the base TearDown, while the signed-in fixture is
    // still up.
    void TearDown() override {
        ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '' WHERE \"UserEmail\" = 'gestor@demo.vantor'"));
        TSignedInFixture::TearDown();
    }
    // The seed places its sample members relative to its own time, so tests about them take their
    // reference day from here and not from today.
    static TDateTime SeedDay() { return DemoSeedTime().DatePart(); }
    // The same read as Key, one integer from one row; the second name only tells counts from ids
    // at the call.
    static qint64 Count(const QString& aSql, const QVariantList& aValues = {}) { return Key(aSql, aValues); }
    // A new automation of a trigger, by SQL (no actions yet), so that no run of another test counts.
    static qint64 NewCron(TTriggerXId aTrigger, const QString& aTitle) {
        // The id is chosen here because the insert names it: one above the highest, or 1 when the
        // table is empty, as COALESCE turns the missing maximum into 0.
        const qint64 id = Key(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) + 1 FROM \"Cron\""));
        // Only trigger and title vary. The stored plan is nine o'clock every day, and
        // OwnedAndReferencedTemplatesOnSaveAndRemoval compares against that exact text. Tests that
        // go through Pass set Enabled to ceOnDataTrigger afterwards.
        ScalarOnServer(QStringLiteral("INSERT INTO main.\"Cron\" (\"Id\", \"TriggerXId\", \"Title\", \"Description\", \"EventPlan\", \"EditableByUser\", "
                                      "\"Enabled\", \"NrOfDays\", \"Recversion\") VALUES (?, ?, ?, 'teste', '0 0 9 * * * *', 1, 1, 0, 0)"),
                       {id, int(aTrigger), aTitle});
        return id;
    }
    // Adds one action by the road an editor takes: read the automation with its actions, append,
    // save the whole. The list sent is the list kept, so the earlier actions must be loaded first
    // or the save would remove them. Returns the server's answer, which may be a refusal, or null
    // when the automation cannot be read; callers therefore test the pointer before Success.
    static std::unique_ptr<TSysResponseTest> AddAction(qint64 aCron, TCronAction aKind, TTemplat* aTemplat) {
        TDBClientCron c;
        TCron* cron = c.Get(qint32(aCron), true);
        EXPECT_NE(cron, nullptr);
        if (!cron) return nullptr;
        auto act = std::make_unique<TCronAct>();
        // Id 0 marks the action as new. The template follows the same rule: id 0 has it created
        // with the action, any other id refers to a stored one.
        act->SetId(0);
        act->SetCronActionId(int(aKind));
        act->SetEnabled(1);
        act->SetTemplatId(aTemplat);
        cron->CronActList().Add(act.get());
        auto r = TDBClientCron().SaveUpdate(cron);
        // The list holds a bare pointer while the unique_ptr owns the action, so the entry is
        // taken out before the action is destroyed at the end of the function.
        cron->CronActList().Remove(act.get());
        return r;
    }
    // Runs one automation as if on the given day, whatever its plan says. The day is also what
    // repeated runs are measured against, so a time of day in it makes no difference to who has
    // already been served.
    static bool Run(qint64 aCron, TDateTime aDay) { return TDBClientTriggerX().ExecuteWithRefDate(qint32(aCron), aDay); }
    // An SMS shares its id with a Mailing row, and the person is on the Mailing. This counts
    // messages received by that person, which is not the same as messages about them when a
    // template names the salesman or trainer.
    static qint64 SmsOf(qint64 aMember) {
        return Count(QStringLiteral("SELECT COUNT(*) FROM \"Mailing\" m JOIN \"Sms\" s ON s.\"Id\" = m.\"Id\" WHERE m.\"EntityId\" = ?"), {aMember});
    }
    // EntityIdRB is the member a task is about, not who has to do it; the tests read the latter
    // from EntityIdAT or EntityIdOw.
    static qint64 TasksOf(qint64 aMember) { return Count(QStringLiteral("SELECT COUNT(*) FROM \"TaskX\" WHERE \"EntityIdRB\" = ?"), {aMember}); }
    // Only rows marked for push count, so a notification merely stored for the member does not.
    static qint64 PushesOf(qint64 aMember) { return Count(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" WHERE \"EntityId\" = ? AND \"Push\" = 1"), {aMember}); }
    // A schedule's pass at the given moment of the store's clock.
    static void Pass(const TDateTime& aAt) {
        // The clock is replaced, the pass run and the clock given back inside one call on the
        // server. Without the last step the requests that follow in the test would still see the
        // pretended moment. The lambda copies aAt, so it does not depend on the caller's variable.
        Server().RunOnServer([&](TVantorService& s) {
            s.Store().SetClock([aAt] { return aAt; });
            TAutomationRunner::RunPass(s.Store(), s.Options());
            s.Store().SetClock(nullptr);
        });
    }
    // A member registered from the desktop today in the club, with a mobile; its key.
    static qint64 Registered(const QString& aName, qint64 aClub, const QString& aMobile) {
        // The member keeps bare pointers to its payment term, country, club and so on. Making them
        // all in one arena that lasts for the whole function keeps those pointers valid until
        // Subscribe has returned.
        TObjectArena arena;
        auto* m = arena.Make<TMember>();
        m->SetName(aName);
        m->SetEntityTypeId(int(TEntityType::etMember));
        m->SetCellPhone(aMobile);
        // Points a reference at the lowest id of its table, as any existing row will do here. The
        // table name is put into the SQL text because a placeholder can stand for a value but not
        // for a table.
        auto ref = [&](auto* aObject, const char* aTable) {
            aObject->SetId(Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"%1\"").arg(QLatin1String(aTable))));
            return aObject;
        };
        m->SetPayTermId(ref(arena.Make<TPayTerm>(), "PayTerm"));
        m->SetPayMechId(ref(arena.Make<TPayMech>(), "PayMech"));
        m->SetCountryId(ref(arena.Make<TCountry>(), "Country"));
        auto* club = arena.Make<TClub>();
        club->SetId(aClub);
        m->SetClubId(club);
        // Today() has no time of day, so the registration starts at midnight although the record
        // is made now. The two greeting tests rest on that difference.
        const auto subscribed = TDBClientMember().Subscribe(m, TDateTime::Today(), TDBList<TEnt_Pro>(), 0, 0);
        // A refusal is reported with the server's message, and the function then returns 0, which
        // callers check for before they use the key.
        EXPECT_TRUE(subscribed && subscribed->Success()) << (subscribed ? subscribed->MessageX().toStdString() : "");
        return subscribed && subscribed->Success() ? subscribed->Id() : 0;
    }
    // Builds an SMS template that will belong to its action: id 0 and marked as used by a trigger.
    // The holder owns it and the returned pointer is only a view, so the holder must live until
    // the action has been saved.
    static TTeSms* SmsTemplat(std::unique_ptr<TTeSms>& aHolder, const QString& aText) {
        aHolder = std::make_unique<TTeSms>();
        aHolder->SetId(0);
        aHolder->SetTitle(QStringLiteral("."));
        aHolder->SetSmsMessage(aText);
        aHolder->SetUsedByTrigger(1);
        return aHolder.get();
    }
};

// Reads the seeded automations through the client, first as lists and then one in detail. Nothing
// is written.
TEST_F(ServerAutomation, SeededAutomationsListWithTheirActions) {
    TDBClientCron c;
    const auto all = c.GetAll();
    ASSERT_TRUE(all);
    const auto editable = c.GetAllBy(1);
    const auto others = c.GetAllBy(0);
    ASSERT_TRUE(editable && others);
    // The reads by 1 and by 0 must split the full list without loss or overlap, so their counts
    // add up to it.
    EXPECT_EQ(editable->Count() + others->Count(), all->Count());
    // Both flags start false and are set only when the title turns up, so a missing automation
    // fails the test just as one with the wrong number of actions does.
    bool stopped = false, running = false;
    for (const TCron* cron : *editable) {
        EXPECT_EQ(cron->EditableByUser(), 1);
        if (cron->Title() == QStringLiteral("Ausência de 28 dias")) stopped = cron->CronActList().IsEmpty();
        if (cron->Title() == QStringLiteral("Parabéns por SMS")) running = cron->CronActList().Count() == 1;
    }
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(running);
    bool notEditable = false;
    for (const TCron* cron : *others) notEditable = notEditable || cron->Title() == QStringLiteral("Risco de cancelamento");
    EXPECT_TRUE(notEditable);

    // The detailed read carries the templates, a task's with its category.
    const qint64 absence = Key(QStringLiteral("SELECT \"Id\" FROM \"Cron\" WHERE \"Title\" = ?"), {QStringLiteral("Ausência de 14 dias")});
    TCron* detailed = c.Get(qint32(absence), true);
    ASSERT_NE(detailed, nullptr);
    ASSERT_EQ(detailed->CronActList().Count(), 1);
    // TemplatId is declared as the general template type. The cast gives null unless the detailed
    // read built a task template, so the assertion below checks the kind as well as the presence.
    const auto* task = dynamic_cast<const TTeTaskX*>(detailed->CronActList().At(0)->TemplatId());
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->TypeStaffId(), int(TTypeStaff::ttsTrainer));
    ASSERT_NE(task->EventTpId(), nullptr);
    EXPECT_FALSE(task->EventTpId()->Title().isEmpty());
}

// Asks the runner directly for its recipients, without running any action, so nothing is sent or
// logged and the same day can be asked about repeatedly.
TEST_F(ServerAutomation, EachTriggerFindsItsMembersOnItsDayOnly) {
    const TDateTime day = SeedDay();
    const struct {
        TTriggerXId Trigger;
        const char* Member;
    } cases[] = {
        {TTriggerXId::tiBirthday, "AUT001"},
        {TTriggerXId::tiAbsent14Days, "AUT002"},
        {TTriggerXId::tiAbsent7Days, "AUT004"},
        {TTriggerXId::tiAbsent56Days, "AUT005"},
    };
    // The off query moves the day and both moments forward by one. A member absent 14 days on the
    // seed's day is at 15 on the next and must be gone from the list, so the absence triggers mean
    // that very day and not that day or later.
    for (const auto& c : cases) {
        const qint64 member = Member(c.Member);
        ASSERT_GT(member, 0) << c.Member;
        QList<qint64> on, off;
        Server().RunOnServer([&](TVantorService& s) {
            on = TAutomationRunner::Recipients(s.Store(), int(c.Trigger), day, day, day.AddHours(9));
            off = TAutomationRunner::Recipients(s.Store(), int(c.Trigger), day.AddDays(1), day.AddDays(1), day.AddDays(1).AddHours(9));
        });
        // Membership is checked rather than the whole list, because other seeded members may meet
        // the same trigger on that day.
        EXPECT_TRUE(on.contains(member)) << c.Member;
        EXPECT_FALSE(off.contains(member)) << c.Member;
    }
    // New members: joined after the given moment only.
    const qint64 fresh = Member("AUT003");
    // The fourth argument is the moment to count from and the fifth the present one. Counted from
    // the day's start, AUT003 is found; counted from the seed's time to that same time, the window
    // holds nobody new.
    QList<qint64> since, after;
    Server().RunOnServer([&](TVantorService& s) {
        since = TAutomationRunner::Recipients(s.Store(), int(TTriggerXId::tiMemberSubscribe), day, day, DemoSeedTime());
        after = TAutomationRunner::Recipients(s.Store(), int(TTriggerXId::tiMemberSubscribe), day, DemoSeedTime(), DemoSeedTime());
    });
    EXPECT_TRUE(since.contains(fresh));
    EXPECT_FALSE(after.contains(fresh));
    // Unpaid quotas: each one found has a due quota left open; before any quota nobody.
    QList<qint64> unpaid, early;
    Server().RunOnServer([&](TVantorService& s) {
        unpaid = TAutomationRunner::Recipients(s.Store(), int(TTriggerXId::tiMembersUnpaidPerPay), day, day, DemoSeedTime());
        const TDateTime before = TDateTime::EncodeDateTime(2000, 1, 3);
        early = TAutomationRunner::Recipients(s.Store(), int(TTriggerXId::tiMembersUnpaidPerPay), before, before, before.AddHours(9));
    });
    // An empty list would let the loop below pass without checking anybody, so it ends the test
    // here.
    ASSERT_FALSE(unpaid.isEmpty());
    EXPECT_TRUE(early.isEmpty());
    // Each member costs a query, so at most the first 20 are checked; mid simply returns fewer
    // when the list is shorter. The quota is matched on MemberId, or on EntityId where MemberId is
    // null, and dates are compared as stored, in milliseconds.
    for (qint64 m : unpaid.mid(0, 20))
        EXPECT_GT(Count(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" p WHERE COALESCE(p.\"MemberId\", p.\"EntityId\") = ? "
                                       "AND p.\"PPStateId\" = 0 AND p.\"BeginDate\" <= ?"),
                        {m, DemoSeedTime().Ms()}),
                  0)
            << m;
    // Triggers the stand-in does not select for.
    Server().RunOnServer([&](TVantorService& s) {
        EXPECT_TRUE(TAutomationRunner::Recipients(s.Store(), int(TTriggerXId::tiUpdateCancellationRisk), day, day, day).isEmpty());
        EXPECT_TRUE(TAutomationRunner::Recipients(s.Store(), int(TTriggerXId::tiFollowUp), day, day, day).isEmpty());
    });
}

// Takes one automation per action kind through a run and then looks at the rows it left. Each uses
// a different trigger, and so a different seeded member, which keeps the SMS, task, push and
// e-mail counts apart.
TEST_F(ServerAutomation, ActionsPerKindAndOneMessagePerMemberAndDay) {
    const TDateTime day = SeedDay();
    const qint64 birthdayMember = Member("AUT001");
    const qint64 absentMember = Member("AUT002");
    // Read from the store, so the check on the task holds whichever trainer the seed gave this
    // member.
    const qint64 trainer = Key(QStringLiteral("SELECT \"TrainerId\" FROM \"Member\" WHERE \"Id\" = ?"), {absentMember});

    // SMS: the text merged, the day's window from the template.
    const qint64 birthday = NewCron(TTriggerXId::tiBirthday, QStringLiteral("Teste SMS"));
    std::unique_ptr<TTeSms> sms;
    auto saved = AddAction(birthday, TCronAction::cacSms, SmsTemplat(sms, QStringLiteral("Parabens {{Entity.FirstName}}")));
    ASSERT_TRUE(saved && saved->Success()) << (saved ? saved->MessageX().toStdString() : "");
    // Counted after the save and before the run: the member may already have messages, and only
    // the difference belongs to this run.
    const qint64 before = SmsOf(birthdayMember);
    EXPECT_TRUE(Run(birthday, day));
    EXPECT_EQ(SmsOf(birthdayMember), before + 1);
    // Ids grow, so the highest one is the message just made. The key must have become the first
    // name alone, giving "Parabens Alice".
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT s.\"SmsMessage2\" FROM \"Sms\" s JOIN \"Mailing\" m ON m.\"Id\" = s.\"Id\" WHERE m.\"EntityId\" = ? "
                                            "ORDER BY s.\"Id\" DESC LIMIT 1"),
                             {birthdayMember})
                  .toString(),
              QStringLiteral("Parabens Alice"));
    // The same day again: nothing more, however many runs.
    EXPECT_TRUE(Run(birthday, day));
    // Fifteen hours into the same day is still the same day, so a second run at another time adds
    // nothing either.
    EXPECT_TRUE(Run(birthday, day.AddHours(15)));
    EXPECT_EQ(SmsOf(birthdayMember), before + 1);
    // Three runs leave one log row for this automation and member, in step with the single
    // message.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"CronLog\" WHERE \"CronId\" = ? AND \"EntityId\" = ?"), {birthday, birthdayMember}), 1);

    // Task: for the member's trainer, with the category, due in the template's hours.
    const qint64 absence = NewCron(TTriggerXId::tiAbsent14Days, QStringLiteral("Teste tarefa"));
    auto task = std::make_unique<TTeTaskX>();
    task->SetId(0);
    task->SetDeadLineTime(120);
    task->SetTypeStaffId(int(TTypeStaff::ttsTrainer));
    // The template refers to the category by bare pointer, so the category stays alive through the
    // save; its id is also needed again to check the task.
    auto category = std::make_unique<TEventTp>();
    category->SetId(Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"EventTp\" WHERE \"Id\" > 0")));
    task->SetEventTpId(category.get());
    saved = AddAction(absence, TCronAction::cacTask, task.get());
    ASSERT_TRUE(saved && saved->Success()) << (saved ? saved->MessageX().toStdString() : "");
    const qint64 tasks = TasksOf(absentMember);
    EXPECT_TRUE(Run(absence, day));
    // An ASSERT, because the next query takes the highest id as the new task, which is only right
    // when one was really added.
    ASSERT_EQ(TasksOf(absentMember), tasks + 1);
    const qint64 made = Key(QStringLiteral("SELECT MAX(\"Id\") FROM \"TaskX\" WHERE \"EntityIdRB\" = ?"), {absentMember});
    EXPECT_EQ(Key(QStringLiteral("SELECT \"EntityIdAT\" FROM \"TaskX\" WHERE \"Id\" = ?"), {made}), trainer);
    EXPECT_EQ(Key(QStringLiteral("SELECT \"EventTpId\" FROM \"TaskX\" WHERE \"Id\" = ?"), {made}), category->Id());
    const qint64 created = Key(QStringLiteral("SELECT \"Created\" FROM \"TaskX\" WHERE \"Id\" = ?"), {made});
    // The deadline counts from the task's creation, not from the run's reference day: 120 hours
    // are 432,000,000 ms, or five days, after Created.
    EXPECT_EQ(Key(QStringLiteral("SELECT \"Deadline\" FROM \"TaskX\" WHERE \"Id\" = ?"), {made}) - created, qint64(120) * 3600 * 1000);
    // An untitled template names the task after its automation.
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"Description\" FROM \"TaskX\" WHERE \"Id\" = ?"), {made}).toString(), QStringLiteral("Teste tarefa"));

    // Push notification to a new member.
    const qint64 welcome = NewCron(TTriggerXId::tiMemberSubscribe, QStringLiteral("Teste push"));
    // No staff type is set, so the notification goes to the member, and PushesOf can look under
    // the member's own key.
    auto notif = std::make_unique<TTeNotif>();
    notif->SetId(0);
    notif->SetNotifyMessage(QStringLiteral("Bem-vindo {{Entity.FirstName}}"));
    saved = AddAction(welcome, TCronAction::cacNotify, notif.get());
    ASSERT_TRUE(saved && saved->Success()) << (saved ? saved->MessageX().toStdString() : "");
    const qint64 fresh = Member("AUT003");
    const qint64 pushes = PushesOf(fresh);
    EXPECT_TRUE(Run(welcome, day));
    EXPECT_EQ(PushesOf(fresh), pushes + 1);

    // E-mail: written to the outbox and kept as a sent e-mail.
    const qint64 missing = NewCron(TTriggerXId::tiAbsent7Days, QStringLiteral("Teste email"));
    auto mail = std::make_unique<TTeEmail>();
    mail->SetId(0);
    mail->SetTitle(QStringLiteral("Falta"));
    mail->SetSubject(QStringLiteral("Sentimos a sua falta, {{Entity.FirstName}}"));
    saved = AddAction(missing, TCronAction::cacEmail, mail.get());
    ASSERT_TRUE(saved && saved->Success()) << (saved ? saved->MessageX().toStdString() : "");
    // The e-mail is recognised by its merged subject. Duarte is the first name of the seeded
    // member absent seven days, so a key left unmerged would not be counted.
    const qint64 mails = Count(QStringLiteral("SELECT COUNT(*) FROM \"Email\" WHERE \"Subject\" = ?"), {QStringLiteral("Sentimos a sua falta, Duarte")});
    EXPECT_TRUE(Run(missing, day));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"Email\" WHERE \"Subject\" = ?"), {QStringLiteral("Sentimos a sua falta, Duarte")}), mails + 1);
}

// Follows two templates on one automation, one referring to a stored template and one made with
// its action, through saving, removal and two refused saves.
TEST_F(ServerAutomation, OwnedAndReferencedTemplatesOnSaveAndRemoval) {
    const qint64 cronId = NewCron(TTriggerXId::tiBirthday, QStringLiteral("Teste modelos"));
    // A stored template, referenced: sent with its id and a display text as title.
    const qint64 stored = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"TeSms\" WHERE \"UsedByTrigger\" = 0"));
    ASSERT_GT(stored, 0);
    const QString storedTitle = ScalarOnServer(QStringLiteral("SELECT \"Title\" FROM \"TeSms\" WHERE \"Id\" = ?"), {stored}).toString();
    auto reference = std::make_unique<TTeSms>();
    reference->SetId(stored);
    // The title sent differs from the stored one on purpose. If the save wrote the reference back,
    // the prefix would show up in the stored title compared below.
    reference->SetTitle(QStringLiteral("(SMS) ") + storedTitle);
    auto saved = AddAction(cronId, TCronAction::cacSms, reference.get());
    ASSERT_TRUE(saved && saved->Success()) << (saved ? saved->MessageX().toStdString() : "");
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"Title\" FROM \"TeSms\" WHERE \"Id\" = ?"), {stored}).toString(), storedTitle)
        << "a referenced template is never rewritten";
    // An owned one, made with its action.
    std::unique_ptr<TTeSms> own;
    // Counted before the save, so that the rise by one proves a template row was created for this
    // action. The same could not be said of the reference above.
    const qint64 templats = Count(QStringLiteral("SELECT COUNT(*) FROM \"Templat\""));
    saved = AddAction(cronId, TCronAction::cacSms, SmsTemplat(own, QStringLiteral("So desta acao")));
    ASSERT_TRUE(saved && saved->Success());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"Templat\"")), templats + 1);
    // The automation now has two templates, and the one just created has the higher id, so the
    // maximum picks it and not the referenced one.
    const qint64 owned = Key(QStringLiteral("SELECT MAX(\"TemplatId\") FROM \"CronAct\" WHERE \"CronId\" = ?"), {cronId});

    // Title, trigger and plan stay as stored, whatever is sent.
    TDBClientCron c;
    TCron* cron = c.Get(qint32(cronId), true);
    ASSERT_NE(cron, nullptr);
    // Two actions show that the second save kept the first, as AddAction sends the loaded list
    // back whole.
    ASSERT_EQ(cron->CronActList().Count(), 2);
    cron->SetTitle(QStringLiteral("Outro"));
    cron->SetEventPlan(QStringLiteral("0 0 1 * * * *"));
    // Removing both actions: the owned template goes, the referenced stays.
    cron->CronActList().Clear();
    // The save carries an empty list together with the changed title and plan: the first must take
    // effect and the other two must not.
    saved = TDBClientCron().SaveUpdate(cron);
    ASSERT_TRUE(saved && saved->Success());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"CronAct\" WHERE \"CronId\" = ?"), {cronId}), 0);
    // The owned template goes with its only action, while the stored one must survive because
    // others may use it. Templat has a row for each under the same id that the specific table
    // uses.
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"Templat\" WHERE \"Id\" = ?"), {owned}), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"Templat\" WHERE \"Id\" = ?"), {stored}), 1);
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"Title\" FROM \"Cron\" WHERE \"Id\" = ?"), {cronId}).toString(), QStringLiteral("Teste modelos"));
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"EventPlan\" FROM \"Cron\" WHERE \"Id\" = ?"), {cronId}).toString(), QStringLiteral("0 0 9 * * * *"));

    // Refusals: missing content, a template of another kind, an action of another automation.
    std::unique_ptr<TTeSms> blank;
    // Three spaces rather than an empty text: blanks alone also count as missing.
    saved = AddAction(cronId, TCronAction::cacSms, SmsTemplat(blank, QStringLiteral("   ")));
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->Success());
    EXPECT_EQ(saved->MessageX(), QStringLiteral("Preencha o texto da SMS."));
    // An existing SMS template is offered to a task action. The id is real, so what is refused is
    // the mismatch between the action's kind and the template's.
    auto wrongKind = std::make_unique<TTeSms>();
    wrongKind->SetId(stored);
    saved = AddAction(cronId, TCronAction::cacTask, wrongKind.get());
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->Success());
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"CronAct\" WHERE \"CronId\" = ?"), {cronId}), 0) << "a refused save writes nothing";
}

// A member registered from the desktop (the registration starting at
// midnight) is greeted by the new-member automation at the next pass, and
// only then: the passes keep members by when the record was made.
TEST_F(ServerAutomation, ADesktopRegistrationIsGreetedOnceOverTwoPasses) {
    // The automation is switched to ceOnDataTrigger below so that the passes take it up; as
    // NewCron leaves it, its plan would speak only for nine o'clock.
    const qint64 cron = NewCron(TTriggerXId::tiMemberSubscribe, QStringLiteral("Boas-vindas (teste)"));
    ScalarOnServer(QStringLiteral("UPDATE main.\"Cron\" SET \"Enabled\" = ? WHERE \"Id\" = ?"), {int(TCronEnabled::ceOnDataTrigger), cron});
    std::unique_ptr<TTeSms> sms;
    auto saved = AddAction(cron, TCronAction::cacSms, SmsTemplat(sms, QStringLiteral("Bem-vindo {{Entity.FirstName}} ao {{Club.Name}}")));
    ASSERT_TRUE(saved && saved->Success()) << (saved ? saved->MessageX().toStdString() : "");
    // A pass before the registration: the automation has run since midnight.
    Pass(TDateTime::Now());

    // Registered after the first pass, so the record is newer than that pass while its start date
    // is older.
    const qint64 member = Registered(QStringLiteral("Rita Balcao Nova"), Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\"")),
                                     QStringLiteral("912000111"));
    ASSERT_GT(member, 0);
    // States the condition the test depends on. Choosing new members by StartStatus would miss
    // this one, since midnight lies before the pass already made.
    EXPECT_EQ(Key(QStringLiteral("SELECT \"StartStatus\" FROM \"MbrStat\" WHERE \"MemberId\" = ?"), {member}), TDateTime::Today().Ms())
        << "the registration starts at midnight, before the last pass";

    // The clock is moved on by the schedule's own interval instead of waiting. The first of these
    // passes has to find the member, and the second must not find it again.
    const TDateTime next = TDateTime::Now().AddSeconds(TMessageSender::PassSeconds);
    Pass(next);
    Pass(next.AddSeconds(TMessageSender::PassSeconds));
    // The member was made in this test, so the exact number can be asserted without a count taken
    // before.
    ASSERT_EQ(SmsOf(member), 1) << "greeted once";
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT s.\"SmsMessage2\" FROM \"Sms\" s JOIN \"Mailing\" m ON m.\"Id\" = s.\"Id\" WHERE m.\"EntityId\" = ?"),
                             {member})
                  .toString(),
              QStringLiteral("Bem-vindo Rita ao ") +
                  ScalarOnServer(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = (SELECT MIN(\"Id\") FROM \"Club\")")).toString());
    // Stopped, for the passes of the tests after this one.
    ScalarOnServer(QStringLiteral("UPDATE main.\"Cron\" SET \"Enabled\" = 0 WHERE \"Id\" = ?"), {cron});
}

// A run now by a login denied a club covers its own clubs only, so the
// schedule's mark stays where it was: the next pass, a day later, greets the
// denied club's new member, and not again the one the run did. The
// manager's run now covers every club and moves the mark.
TEST_F(ServerAutomation, ARunNowOfSomeClubsLeavesTheScheduleItsMark) {
    const qint64 own = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\""));
    // The next club id after the lowest; the receptionist is denied this one and the manager is
    // not.
    const qint64 denied = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\" WHERE \"Id\" > ?"), {own});
    ASSERT_GT(denied, 0);
    const struct {
        const char* Login;
        bool EveryClub;
    } ways[] = {{"rececao@demo.vantor", false}, {"gestor@demo.vantor", true}};
    // Makes titles, names and mobiles differ between the rounds, for example 912000221 and then
    // 912000222 for the caller's own club.
    int n = 0;
    for (const auto& w : ways) {
        SCOPED_TRACE(w.Login);
        ++n;
        const qint64 cron = NewCron(TTriggerXId::tiMemberSubscribe, QStringLiteral("Boas-vindas clube %1").arg(n));
        ScalarOnServer(QStringLiteral("UPDATE main.\"Cron\" SET \"Enabled\" = ? WHERE \"Id\" = ?"), {int(TCronEnabled::ceOnDataTrigger), cron});
        // Switches the automation off at the end of each round, also when an ASSERT leaves the
        // test early, so that later passes do not pick it up.
        struct TStop {
            qint64 Cron;
            ~TStop() { ScalarOnServer(QStringLiteral("UPDATE main.\"Cron\" SET \"Enabled\" = 0 WHERE \"Id\" = ?"), {Cron}); }
        } stop{cron};
        std::unique_ptr<TTeSms> sms;
        auto saved = AddAction(cron, TCronAction::cacSms, SmsTemplat(sms, QStringLiteral("Bem-vindo {{Entity.FirstName}}")));
        ASSERT_TRUE(saved && saved->Success()) << (saved ? saved->MessageX().toStdString() : "");
        // Reads the moment the schedule last ran this automation, which is where its next pass
        // starts counting new members from.
        const auto mark = [cron] { return Key(QStringLiteral("SELECT \"LastRun\" FROM \"CronRun\" WHERE \"CronId\" = ?"), {cron}); };
        // The schedule ran a minute ago; the two members were registered since.
        Pass(TDateTime::Now().AddSeconds(-60));
        const qint64 before = mark();
        // The pass must have left a mark, or the comparisons further down would compare nothing.
        ASSERT_GT(before, 0);
        const qint64 ours = Registered(QStringLiteral("Rui Clube Proprio %1").arg(n), own, QStringLiteral("91200022%1").arg(n));
        const qint64 theirs = Registered(QStringLiteral("Sara Clube Vedado %1").arg(n), denied, QStringLiteral("91200033%1").arg(n));
        ASSERT_GT(ours, 0);
        ASSERT_GT(theirs, 0);
        // Half a minute ago: the store's clock counts whole seconds, a run in the registration's own second would not see it yet.
        ScalarOnServer(QStringLiteral("UPDATE main.\"MbrStat\" SET \"Created\" = ? WHERE \"MemberId\" IN (?, ?)"),
                       {TDateTime::Now().AddSeconds(-30).Ms(), ours, theirs});

        // Sent over HTTP in the named login's own session, because the clubs covered depend on who
        // is calling; Run would use the fixture's login instead.
        const ServerTest::THttpAnswer run = PermissionsTest::Session(w.Login)->Call("GET", "TSMTriggerX/Execute/" + PathKey(cron) + "/");
        ASSERT_EQ(run.Status, 200) << run.Body.left(300).constData();
        EXPECT_EQ(run.Result(), QByteArray("true"));
        EXPECT_EQ(SmsOf(ours), 1);
        EXPECT_EQ(SmsOf(theirs), w.EveryClub ? 1 : 0) << "the run covers the caller's clubs";
        // Moving the mark after a partial run would hide the denied club's member from the
        // schedule for good, as the record would then be older than the mark.
        if (w.EveryClub)
            EXPECT_GT(mark(), before) << "a run of every club is the schedule's";
        else
            EXPECT_EQ(mark(), before) << "a run of some clubs leaves the schedule's mark";

        // In the receptionist's round the mark has not moved, so both members are newer than it
        // and this is also another day. The own club's member must still stay at one message, so
        // neither the mark nor the day can be what prevents a second greeting.
        Pass(TDateTime::Now().AddDays(1));
        EXPECT_EQ(SmsOf(ours), 1) << "greeted once";
        EXPECT_EQ(SmsOf(theirs), 1) << "greeted once, by the run or the next pass";
    }
}

// What an automation makes goes to whom its template names: the member,
// or the member's salesman or trainer; the keys speak of the member.
TEST_F(ServerAutomation, ATemplateReachesWhomItNames) {
    const qint64 member = Member("AUT001");  // the birthday of the seed's day
    const qint64 salesman = Key(QStringLiteral("SELECT \"EntityId\" FROM \"UserX\" WHERE \"UserEmail\" = 'comercial@demo.vantor'"));
    const qint64 trainer = Key(QStringLiteral("SELECT \"TrainerId\" FROM \"Member\" WHERE \"Id\" = ?"), {member});
    ASSERT_GT(member, 0);
    ASSERT_GT(salesman, 0);
    ASSERT_GT(trainer, 0);
    // The contacts are kept as QVariant so that a null in the store is written back as null and
    // not as an empty text.
    struct TPerson {
        qint64 Id;
        QVariant Mobile, Email;
    };
    auto contacts = [](qint64 aId) {
        return TPerson{aId, ScalarOnServer(QStringLiteral("SELECT \"CellPhone\" FROM \"Entity\" WHERE \"Id\" = ?"), {aId}),
                       ScalarOnServer(QStringLiteral("SELECT \"Email\" FROM \"Entity\" WHERE \"Id\" = ?"), {aId})};
    };
    auto setContacts = [](const TPerson& p) {
        ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"CellPhone\" = ?, \"Email\" = ? WHERE \"Id\" = ?"), {p.Mobile, p.Email, p.Id});
    };
    // The member's salesman and the staff's contacts as they were, after the test whatever ends it.
    struct TRestore {
        std::function<void()> Run;
        ~TRestore() { Run(); }
    };
    const QVariant oldSalesman = ScalarOnServer(QStringLiteral("SELECT \"SaleManId\" FROM \"Custom\" WHERE \"Id\" = ?"), {member});
    // Read before any update below, as these are the values to put back. The guard refers to them
    // by reference and is declared after them, so it is destroyed first and they still exist when
    // it runs.
    const TPerson stored[] = {contacts(salesman), contacts(trainer)};
    const TRestore restore{[&] {
        ScalarOnServer(QStringLiteral("UPDATE main.\"Custom\" SET \"SaleManId\" = ? WHERE \"Id\" = ?"), {oldSalesman, member});
        for (const TPerson& p : stored) setContacts(p);
    }};
    // Gives the member a known salesman, then gives salesman and trainer different mobiles and
    // addresses, so a message sent to the wrong one of them can be told by its number.
    ScalarOnServer(QStringLiteral("UPDATE main.\"Custom\" SET \"SaleManId\" = ? WHERE \"Id\" = ?"), {salesman, member});
    setContacts({salesman, QStringLiteral("913000111"), QStringLiteral("vendas@demo.pt")});
    setContacts({trainer, QStringLiteral("913000222"), QStringLiteral("treinos@demo.pt")});
    const struct {
        TTypeStaff Kind;
        qint64 To;
        const char* Notif;  // the seed's automatic notification for that recipient
    } cases[] = {
        {TTypeStaff::ttsNone, member, "Plano a terminar"},
        {TTypeStaff::ttsSaleMan, salesman, "Cliente ausente"},
        {TTypeStaff::ttsTrainer, trainer, "Avaliação vencida"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Kind));
        const qint64 cron = NewCron(TTriggerXId::tiBirthday, QStringLiteral("Destinatario %1").arg(int(c.Kind)));
        std::unique_ptr<TTeSms> sms;
        // The staff type is set through the returned pointer before the action is saved; the
        // holder is then passed on with the template complete.
        SmsTemplat(sms, QStringLiteral("Aniversario de {{Entity.FirstLastName}}"))->SetTypeStaffId(int(c.Kind));
        ASSERT_TRUE(AddAction(cron, TCronAction::cacSms, sms.get())->Success());
        auto notif = std::make_unique<TTeNotif>();
        // Refers to a seeded notification by id, so the recipient comes from the stored template
        // and not from anything set here. This covers the referenced case next to the owned SMS
        // and e-mail.
        notif->SetId(Key(QStringLiteral("SELECT \"Id\" FROM \"TeNotif\" WHERE \"Title\" = ?"), {QString::fromUtf8(c.Notif)}));
        ASSERT_GT(notif->Id(), 0);
        ASSERT_TRUE(AddAction(cron, TCronAction::cacNotify, notif.get())->Success());
        auto mail = std::make_unique<TTeEmail>();
        mail->SetId(0);
        mail->SetTitle(QStringLiteral("Aniversario"));
        mail->SetSubject(QStringLiteral("Parabens a {{Entity.FirstName}}"));
        mail->SetTypeStaffId(int(c.Kind));
        ASSERT_TRUE(AddAction(cron, TCronAction::cacEmail, mail.get())->Success());
        // The highest ids before the run, or 0 for an empty table. Whatever has a greater id
        // afterwards was made by this run, which separates the three rounds although their texts
        // are the same.
        const qint64 sms0 = Key(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"Sms\""));
        const qint64 push0 = Key(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"Notify\""));
        const qint64 mail0 = Key(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"Email\""));
        EXPECT_TRUE(Run(cron, SeedDay()));
        // Other members may have their birthday that day: what is about this member (its name, its subject).
        const QString text = QStringLiteral("Aniversario de Alice Aniversariante"), subject = QStringLiteral("Parabens a Alice");
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"Sms\" WHERE \"Id\" > ? AND \"SmsMessage2\" = ?"), {sms0, text}), 1);
        // The text names the member but the Mailing row names the receiver. In the salesman's
        // round the SMS speaks of Alice and belongs to the salesman.
        EXPECT_EQ(Key(QStringLiteral("SELECT m.\"EntityId\" FROM \"Sms\" s JOIN \"Mailing\" m ON m.\"Id\" = s.\"Id\" WHERE s.\"Id\" > ? AND s.\"SmsMessage2\" = ?"),
                      {sms0, text}),
                  c.To);
        // The number on the SMS must be the receiver's as stored now: 913000111 for the salesman,
        // 913000222 for the trainer.
        EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT \"CellPhone2\" FROM \"Sms\" WHERE \"Id\" > ? AND \"SmsMessage2\" = ?"), {sms0, text}).toString(),
                  ScalarOnServer(QStringLiteral("SELECT \"CellPhone\" FROM \"Entity\" WHERE \"Id\" = ?"), {c.To}).toString());
        // A notification to the member is found under EntityId alone. One to staff has the
        // receiver in EntityId and the member it concerns in EntityIdOw. The values below must
        // follow the order of the placeholders, with the id limit first.
        const QString about = c.To == member ? QStringLiteral("\"EntityId\" = ?") : QStringLiteral("\"EntityIdOw\" = ? AND \"EntityId\" = ?");
        const QVariantList aboutValues = c.To == member ? QVariantList{push0, member} : QVariantList{push0, member, c.To};
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" WHERE \"Id\" > ? AND ") + about, aboutValues), 1);
        // Checked only for the staff rounds: a copy to the member would slip past the count above,
        // which looks at the staff receiver.
        if (c.To != member) {
            EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"Notify\" WHERE \"Id\" > ? AND \"EntityId\" = ?"), {push0, member}), 0)
                << "nothing pushed to the member";
        }
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"Email\" WHERE \"Id\" > ? AND \"Subject\" = ?"), {mail0, subject}), 1);
        // As with the SMS, the subject speaks of the member while the Mailing row gives the
        // receiver.
        EXPECT_EQ(Key(QStringLiteral("SELECT m.\"EntityId\" FROM \"Email\" e JOIN \"Mailing\" m ON m.\"Id\" = e.\"Id\" WHERE e.\"Id\" > ? AND e.\"Subject\" = ?"),
                      {mail0, subject}),
                  c.To);
    }
}

// The key is checked when the action is saved, not when a message is merged, so a mistyped name is
// reported to whoever edits the template. Entity exists and Nome does not, and the answer quotes
// the key as written.
TEST_F(ServerAutomation, AKeyOfferedNowhereIsRefusedWithTheAction) {
    const qint64 cron = NewCron(TTriggerXId::tiBirthday, QStringLiteral("Chave desconhecida"));
    std::unique_ptr<TTeSms> sms;
    const auto saved = AddAction(cron, TCronAction::cacSms, SmsTemplat(sms, QStringLiteral("Ola {{Entity.Nome}}")));
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->Success());
    EXPECT_EQ(saved->MessageX(), QStringLiteral("Campo desconhecido: {{Entity.Nome}}"));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"CronAct\" WHERE \"CronId\" = ?"), {cron}), 0);
}

TEST_F(ServerAutomation, WritesNeedTheAutomationScreen) {
    // Made by SQL and before the denial, so the setup itself does not need the right under test.
    const qint64 cronId = NewCron(TTriggerXId::tiBirthday, QStringLiteral("Teste direitos"));
    // Written to the row of the login the fixture uses, which already has its session, so the
    // right must be looked up at each request. TearDown clears it again.
    ScalarOnServer(QStringLiteral("UPDATE main.\"UserX\" SET \"DeniedRolesUI\" = '#1050;' WHERE \"UserEmail\" = 'gestor@demo.vantor'"));
    std::unique_ptr<TTeSms> sms;
    // A missing right arrives as an exception, unlike refused content, which comes back as an
    // answer without success. Running the automation needs the same right as saving it.
    EXPECT_THROW(AddAction(cronId, TCronAction::cacSms, SmsTemplat(sms, QStringLiteral("Ola"))), ESysError);
    EXPECT_THROW(Run(cronId, SeedDay()), ESysError);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"CronAct\" WHERE \"CronId\" = ?"), {cronId}), 0);
}

// The seeded "Aniversários" (its SMS to the club's manager, its task to
// the member's salesman) run now by the receptionist (club 2 denied) greets
// the members of her clubs born that day as the other automations do, even
// when the member's salesman works in club 2, and nobody of club 2; the
// manager's run then greets club 2's member too.
TEST_F(ServerAutomation, BirthdaysRunNowForTheCallersClubs) {
    // The seeded automation is used as it stands, with its own actions, so the test also covers
    // how the seed has set them up.
    const qint64 cron = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Cron\" WHERE \"Title\" = 'Aniversários'"));
    ASSERT_GT(cron, 0);
    const qint64 own = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\""));
    const qint64 denied = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"Club\" WHERE \"Id\" > ?"), {own});
    const qint64 salesman = Key(QStringLiteral("SELECT MIN(\"Id\") FROM \"SaleMan\""));
    ASSERT_TRUE(denied > 0 && salesman > 0);
    // Kept before the salesman is moved to the denied club. The move sets the case apart: the
    // member is in the caller's club, but the one who gets the task is not.
    const QVariant salesmanClub = ScalarOnServer(QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?"), {salesman});
    ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"ClubId\" = ? WHERE \"Id\" = ?"), {denied, salesman});
    // Holds copies of the old club and the salesman's key, and puts the club back however the test
    // ends.
    struct TRestore {
        QVariant Club;
        qint64 Salesman;
        ~TRestore() { ScalarOnServer(QStringLiteral("UPDATE main.\"Entity\" SET \"ClubId\" = ? WHERE \"Id\" = ?"), {Club, Salesman}); }
    } restore{salesmanClub, salesman};
    // Born on the day: one member of each club, both followed by that salesman.
    const auto bornOn = [&](qint64 aClub, const char* aName, const char* aMobile) {
        // Registers the member and then sets by SQL what Registered does not: the birthday and the
        // salesman. If registering fails the key is 0, which the assertion after both calls
        // catches.
        const qint64 id = Registered(QString::fromUtf8(aName), aClub, QString::fromLatin1(aMobile));
        // Born on 17 March 1990 and run for 17 March 2026: only day and month have to agree.
        ScalarOnServer(QStringLiteral("UPDATE main.\"Member\" SET \"Birthday\" = ? WHERE \"Id\" = ?"), {TDateTime::EncodeDateTime(1990, 3, 17).Ms(), id});
        ScalarOnServer(QStringLiteral("UPDATE main.\"Custom\" SET \"SaleManId\" = ? WHERE \"Id\" = ?"), {salesman, id});
        return id;
    };
    const qint64 ours = bornOn(own, "Rita Anos Proprio", "912000441"), theirs = bornOn(denied, "Tiago Anos Vedado", "912000442");
    ASSERT_TRUE(ours > 0 && theirs > 0);
    // Gives the salesman named on the member's task, or 0 when there is no task, so a missing task
    // cannot pass for the right salesman.
    const auto taskTo = [](qint64 aMember) {
        return Count(QStringLiteral("SELECT COALESCE(MAX(\"EntityIdOw\"), 0) FROM \"TaskX\" WHERE \"EntityIdRB\" = ?"), {aMember});
    };
    // Both logins ask for exactly the same automation and day, so a difference in the result can
    // only come from who is calling.
    const QByteArray path = "TSMTriggerX/ExecuteWithRefDate/" + PathKey(cron) + "/2026-03-17/";
    const ServerTest::THttpAnswer run = PermissionsTest::Session("rececao@demo.vantor")->Call("GET", path);
    ASSERT_EQ(run.Status, 200) << run.Body.left(400).constData();
    EXPECT_EQ(run.Result(), QByteArray("true"));
    // Both members are new in this test, so their tasks can be counted outright.
    EXPECT_EQ(TasksOf(ours), 1) << "her club's birthday is greeted";
    EXPECT_EQ(taskTo(ours), salesman) << "the task goes to the member's salesman, whatever his club";
    EXPECT_EQ(TasksOf(theirs), 0) << "club 2 is not hers";
    // The second run falls on a day already served for one club. It must fill in the club left out
    // before without repeating the first, so the record of who was greeted is per member and not
    // per run.
    const ServerTest::THttpAnswer all = PermissionsTest::Session("gestor@demo.vantor")->Call("GET", path);
    ASSERT_EQ(all.Status, 200) << all.Body.left(400).constData();
    EXPECT_EQ(TasksOf(ours), 1) << "greeted once on the day";
    EXPECT_EQ(TasksOf(theirs), 1) << "the manager's run covers every club";
    EXPECT_EQ(taskTo(theirs), salesman);
}

}  // namespace
