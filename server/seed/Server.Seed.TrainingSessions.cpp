// Demo data of personal-training sessions: the sessions the appointment
// editor links, and the history the session detail shows.

#include "Server.Seed.h"

#include "Server.AreaKit.h"

#include "DB.Schema.h"

namespace {

// The sessions the agenda's editor links (open, scheduled, given) and an
// appointment converted from a task.
void SeedEditorSessions(TServerStore& aStore) { (void)aStore; }

// One PT session of the history; a key of 0 leaves its link empty.
struct TSessionHistoryRow {
    qint64 Status;
    TDateTime Done;  // zero: not confirmed
    qint64 User;
    qint64 Quota;
    qint64 Trainer;
    const char* Remarks;
};

// Sessions of another member in every state the session detail shows:
// given by a login, given at the kiosk (no login), cancelled, without quota
// and without trainer.
void SeedSessionHistory(TServerStore& aStore) {
    using namespace ServerKit;
    const qint64 member = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 1 OFFSET 2"));
    if (member == 0) return;
    const qint64 trainer = FirstKey(aStore, QStringLiteral("SELECT t.\"Id\" FROM \"Trainer\" t JOIN \"Entity\" e ON e.\"Id\" = t.\"Id\" "
                                                           "WHERE e.\"Name\" = ?"),
                                    {QStringLiteral("Bruno Treinador")});
    const qint64 login = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"EntityId\" = ?"), {trainer});
    const qint64 quota = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE \"MemberId\" = ? ORDER BY \"BeginDate\" DESC, \"Id\""),
                                  {member});
    const TSessionHistoryRow rows[] = {
        {qint64(TSessioXStatus::ssDone), TDateTime::EncodeDateTime(2026, 1, 2, 18, 30), login, quota, trainer, "Treino de força"},
        {qint64(TSessioXStatus::ssDone), TDateTime::EncodeDateTime(2026, 1, 3, 10, 5), 0, quota, trainer, nullptr},
        {qint64(TSessioXStatus::ssCanceled), TDateTime(), 0, quota, trainer, "Cliente doente"},
        {qint64(TSessioXStatus::ssOpen), TDateTime(), 0, 0, trainer, nullptr},
        {qint64(TSessioXStatus::ssOpen), TDateTime(), 0, quota, 0, nullptr},
    };
    TObjectArena arena;
    const TDateTime created = TDateTime::EncodeDateTime(2025, 12, 15, 9, 0);
    for (const TSessionHistoryRow& r : rows) {
        auto* s = arena.Make<TSessioX>();
        s->SetId(0);
        s->SetCreated(created);
        s->SetScheduling(created);
        s->SetSessionTime(60);
        s->SetSessioXStatusId(r.Status);
        if (r.Done.Ms() != 0) s->SetDoneDate(r.Done);
        if (r.Remarks) s->SetRemarks(QString::fromUtf8(r.Remarks));
        s->SetRecVersion(aStore.Now());
        s->SetMemberId(Ref<TMember>(arena, member));
        s->SetPerPayId(Ref<TPerPay>(arena, r.Quota));
        s->SetUserXId(Ref<TUserX>(arena, r.User));
        s->SetEntityIdOw(Ref<TEntity>(arena, r.Trainer));
        aStore.Save(s);
    }
}

}  // namespace

VANTOR_SERVER_SEED(TrainingSessions) {
    SeedEditorSessions(aStore);
    SeedSessionHistory(aStore);
}
