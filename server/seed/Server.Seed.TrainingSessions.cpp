// Demo data of personal-training sessions: the sessions the appointment
// editor links, and the history the session detail shows.

#include "Server.Seed.h"
#include "Server.AreaKit.h"
#include "Server.Store.h"

#include "DB.Schema.h"

#include "Server.AreaKit.h"

#include "DB.Schema.h"

namespace {

// The sessions the agenda's editor links (open, scheduled, given) and an
// appointment converted from a task.
void SeedEditorSessions(TServerStore& aStore) {
    using namespace ServerKit;
    TObjectArena arena;
    auto* member = LoadAs<TMember>(aStore, FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00003'")), arena);
    auto* trainer = LoadAs<TTrainer>(aStore, FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?"), {S("Bruno Treinador")}), arena);
    // Must come before the lookups below, which read the keys of both objects. Club, login and
    // quota have no such check and may be null.
    if (!member || !trainer) return;
    auto* club = LoadAs<TClub>(aStore, FirstKey(aStore, QStringLiteral("SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?"), {member->Id()}), arena);
    auto* user = LoadAs<TUserX>(aStore, FirstKey(aStore, QStringLiteral("SELECT MIN(\"Id\") FROM \"UserX\" WHERE \"EntityId\" = ?"), {trainer->Id()}), arena);
    // The member's quota with the lowest key. Without one, the sessions get no quota link and
    // their scheduling falls back to the day of creation.
    auto* quota = LoadAs<TPerPay>(aStore, FirstKey(aStore, QStringLiteral("SELECT MIN(\"Id\") FROM \"PerPay\" WHERE \"MemberId\" = ?"), {member->Id()}), arena);
    const TDateTime now = aStore.Now();
    const TDateTime day = now.DatePart();

    // The PT category: another area's when it has one.
    auto* ptType = LoadAs<TEventTp>(aStore, FirstKey(aStore, QStringLiteral("SELECT MIN(\"Id\") FROM \"EventTp\" WHERE \"EventCategoryId\" = 9 AND \"Enabled\" = 1")), arena);
    // Made only when no enabled type of category 9 exists, and saved here so that the appointment
    // below can link to it.
    if (!ptType) {
        ptType = arena.Make<TEventTp>();
        ptType->SetTitle(S("Sessão PT"));
        ptType->SetEventColor(QStringLiteral("#FF4350AF"));
        ptType->SetEventCategoryId(9);
        ptType->SetEnabled(1);
        aStore.Save(ptType);
    }

    // Builds a session with the links common to this function and returns it unsaved, so the
    // caller can still change it; a session that isn't passed to Save is not stored. For example,
    // session(60, 1, 30) is a 60-minute session of status 1, created 30 days ago at 10:00.
    auto session = [&](int aMinutes, int aStatus, int aCreatedDaysAgo) {
        auto* s = arena.Make<TSessioX>();
        s->SetCreated(day.AddDays(-aCreatedDaysAgo).AddHours(10));
        // Scheduling is the start of the session's quota.
        s->SetScheduling(quota ? quota->BeginDate() : day.AddDays(-aCreatedDaysAgo));
        s->SetSessionTime(aMinutes);
        s->SetSessioXStatusId(aStatus);
        s->SetMemberId(member);
        s->SetPerPayId(quota);
        s->SetEntityIdOw(trainer);
        s->SetRecVersion(now);
        return s;
    };
    // Open and not yet booked: three with the trainer, one of nobody's.
    for (int minutes : {60, 60, 45}) aStore.Save(session(minutes, 0, 20));
    {
        auto* free = session(30, 0, 20);
        // Clears the trainer that the lambda has set; this has to happen before the save.
        free->SetEntityIdOw(nullptr);
        aStore.Save(free);
    }
    // Given last week.
    {
        auto* given = session(60, 1, 30);
        // Done at 19:00 seven days ago, 23 days after its creation, so the dates stay in order.
        given->SetDoneDate(day.AddDays(-7).AddHours(19));
        given->SetUserXId(user);
        aStore.Save(given);
    }
    // Booked on the seed's day at 11:00.
    auto* booked = session(60, 0, 20);
    // Session and appointment point at each other, so it takes three saves: the session first,
    // then the appointment that links to it, then the session again with its link back.
    aStore.Save(booked);
    auto* ptEvent = arena.Make<TEvent>();
    ptEvent->SetTitle(S("Sessão PT"));
    ptEvent->SetStartEvent(day.AddHours(11));
    ptEvent->SetEndEvent(day.AddHours(12));
    // Start, end and duration are set separately and must agree: 11:00 to 12:00 is 60 minutes.
    ptEvent->SetDuration(60);
    ptEvent->SetEventVersion(1);
    ptEvent->SetClubId(club);
    ptEvent->SetMemberId(member);
    ptEvent->SetEntityIdRB(member);
    ptEvent->SetEntityIdOw(trainer);
    ptEvent->SetEventTpId(ptType);
    ptEvent->SetSessioXId(booked);
    ptEvent->SetUserXId(user);
    ptEvent->SetCreated(now);
    aStore.Save(ptEvent);
    booked->SetEventId(ptEvent);
    // Without this second save the link back to the appointment would exist in memory only.
    aStore.Save(booked);

    // A task with its notes, converted into an appointment on the next day.
    auto* task = arena.Make<TTaskX>();
    task->SetDescription(S("Marcar revisão do plano com o cliente"));
    task->SetCreated(day.AddDays(-3).AddHours(9));
    task->SetDeadline(day.AddDays(1));
    task->SetTaskStatusId(1);
    task->SetEntityIdRB(member);
    task->SetEntityIdOw(trainer);
    task->SetClubId(club);
    // The same moment as the start of the converted appointment below, the next day at 15:00;
    // change both together.
    task->SetScheduled(day.AddDays(1).AddHours(15));
    // Saved ahead of its notes and the appointment, which both link to it.
    aStore.Save(task);
    int minute = 0;
    for (const char* comment : {"Cliente pediu para rever o plano de treino.", "Ligámos: prefere terça à tarde."}) {
        auto* note = arena.Make<TTaskItm>();
        note->SetComment(S(comment));
        // The minute is raised before it is used, so the notes fall at 9:20 and 9:40, after the
        // task's own creation at 9:00.
        note->SetCreated(day.AddDays(-3).AddHours(9).AddMinutes(minute += 20));
        note->SetTaskXId(task);
        note->SetUserXId(user);
        aStore.Save(note);
    }
    auto* converted = arena.Make<TEvent>();
    converted->SetTitle(S("Revisão do plano"));
    converted->SetStartEvent(day.AddDays(1).AddHours(15));
    converted->SetEndEvent(day.AddDays(1).AddHours(16));
    converted->SetDuration(60);
    converted->SetEventVersion(1);
    converted->SetClubId(club);
    converted->SetMemberId(member);
    converted->SetEntityIdRB(member);
    converted->SetEntityIdOw(trainer);
    // The link that ties the appointment to its task. The task holds no link back, so unlike the
    // booked session it needs no second save.
    converted->SetTaskXId(task);
    converted->SetUserXId(user);
    converted->SetCreated(now);
    aStore.Save(converted);
}

// One PT session of the history; a key of 0 leaves its link empty.
struct TSessionHistoryRow {
    // A TSessioXStatus value, cast to an integer in the table that fills these rows.
    qint64 Status;
    TDateTime Done;  // zero: not confirmed
    qint64 User;
    qint64 Quota;
    qint64 Trainer;
    // Null leaves the remarks unset.
    const char* Remarks;
};

// Sessions of another member in every state the session detail shows:
// given by a login, given at the kiosk (no login), cancelled, without quota
// and without trainer.
void SeedSessionHistory(TServerStore& aStore) {
    using namespace ServerKit;
    // OFFSET 2 takes the third member in key order. With fewer than three members there is no such
    // row, and the history is skipped.
    const qint64 member = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1 OFFSET 2"));
    if (member == 0) return;
    // The join on Trainer accepts the name only when that entity is also a trainer.
    const qint64 trainer = FirstKey(aStore, QStringLiteral("SELECT t.\"Id\" FROM \"Trainer\" t JOIN \"Entity\" e ON e.\"Id\" = t.\"Id\" "
                                                           "WHERE e.\"Name\" = ?"),
                                    {QStringLiteral("Bruno Treinador")});
    const qint64 login = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"EntityId\" = ?"), {trainer});
    // The latest quota by start date; among equal dates the lowest key wins, which keeps the
    // choice stable.
    const qint64 quota = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE \"MemberId\" = ? ORDER BY \"BeginDate\" DESC, \"Id\""),
                                  {member});
    // A done date goes only with the two done rows. The second of them has no login, and the last
    // two rows each lack one link: first the quota, then the trainer.
    const TSessionHistoryRow rows[] = {
        {qint64(TSessioXStatus::ssDone), SeedDate(aStore, 2026, 1, 2, 18, 30), login, quota, trainer, "Treino de força"},
        {qint64(TSessioXStatus::ssDone), SeedDate(aStore, 2026, 1, 3, 10, 5), 0, quota, trainer, nullptr},
        {qint64(TSessioXStatus::ssCanceled), TDateTime(), 0, quota, trainer, "Cliente doente"},
        {qint64(TSessioXStatus::ssOpen), TDateTime(), 0, 0, trainer, nullptr},
        {qint64(TSessioXStatus::ssOpen), TDateTime(), 0, quota, 0, nullptr},
    };
    TObjectArena arena;
    // Given as a calendar date, not counted back from the current day as in the editor's sessions,
    // and earlier than both done dates in the table.
    const TDateTime created = SeedDate(aStore, 2025, 12, 15, 9, 0);
    for (const TSessionHistoryRow& r : rows) {
        auto* s = arena.Make<TSessioX>();
        s->SetId(0);
        s->SetCreated(created);
        // Here scheduling is simply the creation time, even for rows that have a quota.
        s->SetScheduling(created);
        s->SetSessionTime(60);
        s->SetSessioXStatusId(r.Status);
        // A default TDateTime has zero milliseconds and stands for no date; setting it anyway
        // would store a done date on cancelled and open sessions.
        if (r.Done.Ms() != 0) s->SetDoneDate(r.Done);
        if (r.Remarks) s->SetRemarks(QString::fromUtf8(r.Remarks));
        s->SetRecVersion(aStore.Now());
        // The links are made from bare keys, so none of the linked rows has to be loaded.
        s->SetMemberId(Ref<TMember>(arena, member));
        s->SetPerPayId(Ref<TPerPay>(arena, r.Quota));
        s->SetUserXId(Ref<TUserX>(arena, r.User));
        s->SetEntityIdOw(Ref<TEntity>(arena, r.Trainer));
        aStore.Save(s);
    }
}

}  // namespace

// The two parts share no data. An early return in the first, say for a missing trainer, ends that
// part only, and the history is still attempted.
VANTOR_SERVER_SEED(TrainingSessions) {
    SeedEditorSessions(aStore);
    SeedSessionHistory(aStore);
}
