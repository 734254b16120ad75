// Demo data of the sales pipeline: acquisition sources and reasons for a
// loss, the follow-up event type, a second salesman, prospects in every
// state and stage (open with and without a follow-up, won, won and made a
// member, lost with a reason) with notes, and the satisfaction-survey
// answers of two members. Rows another area already made (the same status
// reason or event type) are found, not made twice.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <QSqlQuery>

#include <algorithm>

using namespace ServerKit;

namespace {

// The first row of a class matching a condition on its own table, or null.
template <typename T>
T* FindRow(TServerStore& aStore, TObjectArena& aArena, const QString& aWhere, const QVariantList& aValues) {
    // Asks for one key at most, then loads that row into the caller's arena. The dynamic_cast
    // gives null when the loaded object is of another class, so callers see the same null for "no
    // row" and "wrong class".
    const QList<qint64> keys = aStore.Keys(T::StaticMeta, aWhere, aValues, 1);
    return keys.isEmpty() ? nullptr : dynamic_cast<T*>(aStore.Load(T::StaticMeta, keys.first(), aArena));
}

// The code is searched in TCustom's table, which holds "CustomCod", and the key found is then
// loaded as a TMember. This relies on a member and its customer row sharing one Id. Null comes
// back when the code is unknown or the row does not load as a member.
TMember* MemberWithCode(TServerStore& aStore, TObjectArena& aArena, const QString& aCode) {
    const QList<qint64> keys = aStore.Keys(TCustom::StaticMeta, QStringLiteral("\"CustomCod\" = ?"), {aCode}, 1);
    return keys.isEmpty() ? nullptr : dynamic_cast<TMember*>(aStore.Load(TMember::StaticMeta, keys.first(), aArena));
}

// SeedReason supplies the key of the reason with this title and kind; the object loaded from it
// lives in aArena, so it must not be used after the arena is gone.
TStatusR* StatusReason(TServerStore& aStore, TObjectArena& aArena, const QString& aTitle, TMemberStatusReason aKind) {
    return LoadAs<TStatusR>(aStore, SeedReason(aStore, aTitle, int(aKind)), aArena);
}

// Sets the fields that the second salesman and the prospects have in common. It does not save: the
// caller adds its own fields and then saves.
void FillPerson(TEntity* e, const QString& aName, TEntityType aType, TClub* aClub, TDateTime aCreated) {
    e->SetName(aName);
    e->SetEntityTypeId(int(aType));
    e->SetEntityCreatedDate(aCreated);
    e->SetClubId(aClub);
}

// One prospect of the table below. An empty Name is the mark of the prospect that became a member,
// whose name and contacts are then taken from that member instead of from the row.
struct TProspecRow {
    const char* Name;
    const char* CellPhone;  // "" for none known yet
    const char* Email;
    TProspectStatus Status;
    TProspectStage Stage;
    THotLead HotLead;
    int DaysAgo;       // created that many days before the seed's day
    int Source;        // index into the sources, -1 none
    int Loss;          // index into the reasons for a loss, -1 none
    bool WithSalesman;
    // 0 is a real value here, a follow-up due on the seed's day; only a negative number means
    // none.
    int FollowUpDays;  // an open follow-up that many days ahead, -1 none
    const char* Note;  // a comment in the prospect's notes, "" none
};

}  // namespace

VANTOR_SERVER_SEED(Prospects) {
    const TDateTime now = aStore.Now();
    // Midnight of the seed's day. The dates below are counted from it and get their hour added, so
    // they fall at fixed times whatever the hour the seed runs.
    const TDateTime today = now.DatePart();
    TObjectArena arena;

    TClub* club = FindRow<TClub>(aStore, arena, QStringLiteral("\"Name\" = ?"), {QStringLiteral("Clube Centro")});
    // Leaves before the first save, so without this club no reason, salesman or prospect is made.
    if (!club) return;
    // Stays null when no entity has this name; the tasks and notes below then get a null owner.
    TEntity* manager = FindRow<TEntity>(aStore, arena, QStringLiteral("\"Name\" = ?"), {QStringLiteral("Helena Gestora")});

    // TProspecRow::Source is a position in this list: 0 is the website, 2 a member's
    // recommendation. Add new sources at the end, or the rows below change their source.
    const QList<TStatusR*> sources = {
        StatusReason(aStore, arena, QStringLiteral("Website"), TMemberStatusReason::msrLeadingSource),
        StatusReason(aStore, arena, QStringLiteral("Redes sociais"), TMemberStatusReason::msrLeadingSource),
        StatusReason(aStore, arena, QStringLiteral("Recomendação de sócio"), TMemberStatusReason::msrLeadingSource),
        StatusReason(aStore, arena, QStringLiteral("Passagem pelo clube"), TMemberStatusReason::msrLeadingSource),
    };
    // TProspecRow::Loss is a position in this list in the same way; the one lost prospect has 0,
    // the price, which agrees with its note.
    const QList<TStatusR*> losses = {
        StatusReason(aStore, arena, QStringLiteral("Preço"), TMemberStatusReason::msrCancelationReason),
        StatusReason(aStore, arena, QStringLiteral("Localização"), TMemberStatusReason::msrCancelationReason),
        StatusReason(aStore, arena, QStringLiteral("Horário"), TMemberStatusReason::msrCancelationReason),
        StatusReason(aStore, arena, QStringLiteral("Escolheu outro ginásio"), TMemberStatusReason::msrCancelationReason),
    };

    // Only an enabled type counts. If the category has nothing but disabled types, a new one is
    // made below.
    TEventTp* followUpType = FindRow<TEventTp>(aStore, arena, QStringLiteral("\"EventCategoryId\" = ? AND \"Enabled\" = 1"),
                                               {int(TEventCategory::ecFollowUpProspect)});
    if (!followUpType) {
        followUpType = arena.Make<TEventTp>();
        followUpType->SetTitle(QStringLiteral("Contacto comercial"));
        followUpType->SetEventCategoryId(int(TEventCategory::ecFollowUpProspect));
        followUpType->SetEventColor(QStringLiteral("#2E86C1"));
        followUpType->SetEnabled(1);
        Saved(aStore, followUpType);
    }

    // The condition holds for every row, so this takes whichever salesman the store gives first.
    // It must run before the second salesman is saved, or it could find that one. It is null when
    // there are no salesmen yet.
    TSaleMan* salesman = FindRow<TSaleMan>(aStore, arena, QStringLiteral("1 = 1"), {});
    auto* second = arena.Make<TSaleMan>();
    // 400 days back puts the salesman before the oldest prospect, which is 90 days old.
    FillPerson(second, QStringLiteral("Marta Vendas"), TEntityType::etSaleman, club, today.AddDays(-400));
    Saved(aStore, second);

    // The member a won prospect became.
    TMember* member = MemberWithCode(aStore, arena, QStringLiteral("S00004"));

    // The open rows each have a different stage, so every one of those stages has an example. The
    // won and lost rows all stay at the negotiating stage.
    const TProspecRow rows[] = {
        {"Rita Fernandes", "912345671", "rita.fernandes@exemplo.pt", TProspectStatus::psOpen, TProspectStage::psgFollowup,
         THotLead::hlHot, 12, 0, -1, true, 2, "Pediu informação sobre as aulas de grupo."},
        {"Tiago Moreira", "913456782", "tiago.moreira@exemplo.pt", TProspectStatus::psOpen, TProspectStage::psgNegotiating,
         THotLead::hlVeryHot, 20, 2, -1, true, 0, ""},
        {"Inês Carvalho", "Não tem", "ines.carvalho@exemplo.pt", TProspectStatus::psOpen, TProspectStage::psgNew,
         THotLead::hlNone, 1, 3, -1, false, -1, ""},
        {"Carla Nogueira", "914567893", "Não tem", TProspectStatus::psOpen, TProspectStage::psgScheduled, THotLead::hlCool, 9, 1,
         -1, true, 5, ""},
        {"Miguel Pinto", "915678904", "miguel.pinto@exemplo.pt", TProspectStatus::psOpen, TProspectStage::psgSleeper,
         THotLead::hlNone, 90, 0, -1, false, -1, ""},
        {"Beatriz Lopes", "916789015", "beatriz.lopes@exemplo.pt", TProspectStatus::psOpen, TProspectStage::psgPending,
         THotLead::hlCool, 15, 1, -1, true, -1, ""},
        {"André Sousa", "917890126", "andre.sousa@exemplo.pt", TProspectStatus::psOpen, TProspectStage::psgQueuing,
         THotLead::hlHot, 30, 3, -1, false, -1, ""},
        {"Pedro Almeida", "918901237", "pedro.almeida@exemplo.pt", TProspectStatus::psWin, TProspectStage::psgNegotiating,
         THotLead::hlVeryHot, 25, 2, -1, true, -1, "Aceitou a proposta da mensalidade livre."},
        {"Luís Oliveira", "919012348", "luis.oliveira@exemplo.pt", TProspectStatus::psLost, TProspectStage::psgNegotiating,
         THotLead::hlCool, 40, 0, 0, true, -1, "Achou a mensalidade cara."},
        // Made a member: its name and contacts are the member's.
        {"", "", "", TProspectStatus::psWin, TProspectStage::psgNegotiating, THotLead::hlHot, 60, 1, -1, true, -1, ""},
    };
    for (const TProspecRow& r : rows) {
        // True when the first character of Name is the terminator, that is, for the empty name.
        const bool converted = !*r.Name;
        // Without the member there is nothing to copy the name and contacts from, so this one row
        // is left out and the others are still made.
        if (converted && !member) continue;
        auto* p = arena.Make<TProspec>();
        FillPerson(p, converted ? member->Name() : QString::fromUtf8(r.Name), TEntityType::etProspec, club,
                   today.AddDays(-r.DaysAgo).AddHours(10));
        // The prospect points to the member here; the link the other way is written after the
        // save, when the prospect has its key.
        if (converted) {
            p->SetCellPhone(member->CellPhone());
            p->SetEmail(member->Email());
            p->SetCustomId(member);
        } else {
            p->SetCellPhone(QString::fromUtf8(r.CellPhone));
            p->SetEmail(QString::fromUtf8(r.Email));
        }
        p->SetProspectStatusId(int(r.Status));
        p->SetProspectStageId(int(r.Stage));
        p->SetHotLeadId(int(r.HotLead));
        // A third of the age, in whole days: a prospect 12 days old was last active 4 days ago at
        // 16:00. For one of 1 day, 1 / 3 is 0, which gives today at 16:00; std::min keeps that
        // from lying in the future when the seed runs earlier in the day.
        p->SetLastActivity(std::min(today.AddDays(-(r.DaysAgo / 3)).AddHours(16), now));
        p->SetDataProcessingAuth(1);
        p->SetMarketingPromotionsAuth(r.HotLead == THotLead::hlNone ? 0 : 1);
        // The test for -1 must stay before the index, since -1 is no position in the list.
        if (r.Source >= 0) p->SetStatusRIdS(sources[r.Source]);
        if (r.Loss >= 0) p->SetStatusRIdC(losses[r.Loss]);
        // The very hot leads go to the second salesman and the others to the first, so both have
        // prospects. Rows without a salesman leave the field unset.
        if (r.WithSalesman) p->SetSalemanId(r.HotLead == THotLead::hlVeryHot ? second : salesman);
        // The same day as the deadline of the task made below; change both together.
        if (r.FollowUpDays >= 0) p->SetNextAction(today.AddDays(r.FollowUpDays));
        Saved(aStore, p);
        if (converted) {
            // Needs p->Id(), so it has to follow the save. The statement writes this one column
            // and leaves the rest of the member's row as it is.
            aStore.Run(QStringLiteral("UPDATE main.\"Member\" SET \"ProspecId\" = ? WHERE \"Id\" = ?"), {p->Id(), member->Id()}).finish();
        }
        if (r.FollowUpDays >= 0) {
            auto* t = arena.Make<TTaskX>();
            t->SetCreated(now);
            t->SetDeadline(today.AddDays(r.FollowUpDays));
            t->SetDescription(QStringLiteral("Ligar para marcar a visita ao clube"));
            t->SetTaskStatusId(int(TTaskXStatus::tstOpen));
            t->SetTaskXVersion(1);
            t->SetClubId(club);
            t->SetEntityIdRB(p);
            // The task goes to the prospect's own salesman. The rows with a follow-up all have
            // WithSalesman set; a new row should keep to that, or its task has nobody assigned.
            t->SetEntityIdAT(p->SalemanId());
            t->SetEntityIdOw(manager);
            t->SetEventTpId(followUpType);
            Saved(aStore, t);
        }
        if (*r.Note) {
            auto* n = arena.Make<TNotAcc>();
            n->SetNotifTpId(6);
            n->SetStNotifId(int(TStNotif::stnRead));
            // Half the age in whole days, so the note falls between the prospect's creation and
            // today: 25 days gives 12 days ago at 11:00.
            n->SetNotifyDate(today.AddDays(-(r.DaysAgo / 2)).AddHours(11));
            n->SetCreated(n->NotifyDate());
            n->SetDescription(QString::fromUtf8(r.Note));
            n->SetEntityId(p);
            n->SetEntityIdOw(manager);
            n->SetClubId(club);
            Saved(aStore, n);
        }
    }

    // The satisfaction survey and the answers of two members: every band, two
    // answers of one day, one without a score and one not yet submitted.
    auto* question = arena.Make<TSurQues>();
    question->SetQuestion(QStringLiteral("De 0 a 10, qual a probabilidade de recomendar o clube a um amigo?"));
    question->SetPromotersFeedback(QStringLiteral("Obrigado! O que mais gosta no clube?"));
    question->SetPassivesFeedback(QStringLiteral("Obrigado! O que podemos melhorar?"));
    question->SetDetractorsFeedback(QStringLiteral("Lamentamos. O que correu mal?"));
    // A year back, before the oldest answer, which was created 202 days ago.
    question->SetCreated(today.AddDays(-365));
    question->SetUpdated(today.AddDays(-365));
    Saved(aStore, question);
    struct TAnswer {
        const char* Member;
        int DaysAgo;  // -1: not submitted
        int Score;    // -1: none
        const char* Feedback;
    };
    // 9 and 10 are promoters, 7 and 8 passives, and 6 a detractor. The row with 10 and -1 was
    // submitted without a score; the one with -1 twice is still waiting for its answer.
    const TAnswer answers[] = {
        {"S00004", 200, 9, "Excelente ambiente e ótimos professores."},
        {"S00004", 120, 6, "Os balneários estão muitas vezes cheios."},
        {"S00004", 60, 7, "Bom, mas faltam aulas ao fim de semana."},
        {"S00004", 60, 8, "Gosto muito das aulas de grupo."},
        {"S00004", 10, -1, ""},
        {"S00004", -1, -1, ""},
        {"S00001", 30, 10, "Recomendo a toda a gente!"},
    };
    for (const TAnswer& a : answers) {
        TMember* m = MemberWithCode(aStore, arena, QString::fromUtf8(a.Member));
        if (!m) continue;
        auto* s = arena.Make<TSurResp>();
        // An answer is created two days before it is submitted, so 200 gives 202 days ago. One not
        // submitted was created 3 days ago.
        s->SetCreated(today.AddDays(-(a.DaysAgo < 0 ? 3 : a.DaysAgo + 2)));
        if (a.DaysAgo >= 0) s->SetSubmitted(today.AddDays(-a.DaysAgo).AddHours(19));
        // 0 is a valid score, so a missing one is left unset and not stored as 0.
        if (a.Score >= 0) s->SetScore(a.Score);
        if (*a.Feedback) s->SetFeedback(QString::fromUtf8(a.Feedback));
        s->SetSurQuesId(question);
        s->SetMemberId(m);
        Saved(aStore, s);
    }
}
