// The agenda of the demo company: coloured event types of the categories
// the agenda treats apart (PT session, busy, availability, group classes)
// and a disabled one; in the seed's week and the next, appointments of
// several staff and studios (overlapping pairs, an own colour, a weekly
// series with a last day, an open one with an excluded date, PT with and
// without a session, availability, a busy slot, without responsible, without
// studio, for a prospect); open tasks; photos of two staff members.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

using namespace ServerKit;

namespace {

QByteArray AgendaSeedPng(const QColor& aGround, const QString& aInitials) {
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(aGround);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(38);
    f.setBold(true);
    p.setFont(f);
    p.drawText(image.rect(), Qt::AlignCenter, aInitials);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "PNG").write(image);
    return bytes;
}

qint64 AgendaSeedKey(TServerStore& aStore, const char* aSql, const QVariantList& aValues = {}) {
    return FirstKey(aStore, QString::fromUtf8(aSql), aValues);
}

}  // namespace

VANTOR_SERVER_SEED(StaffAgenda) {
    TObjectArena arena;
    const TDateTime now = aStore.Now();
    const TDateTime monday = now.DatePart().AddDays(1 - now.Date().dayOfWeek());
    const TDateTime stamp = NowOf(aStore);
    auto byName = [&](const char* aName) { return LoadAs<TEntity>(aStore, AgendaSeedKey(aStore, "SELECT \"Id\" FROM \"Entity\" WHERE \"Name\" = ?", {S(aName)}), arena); };
    TEntity* bruno = byName("Bruno Treinador");
    TEntity* isabel = byName("Isabel Renovação");
    TEntity* diana = byName("Diana Nutricionista");
    TEntity* eduardo = byName("Eduardo Comercial");
    TEntity* helena = byName("Helena Gestora");
    if (!bruno || !helena) return;
    auto* club = LoadAs<TClub>(aStore, AgendaSeedKey(aStore, "SELECT \"ClubId\" FROM \"Entity\" WHERE \"Id\" = ?", {bruno->Id()}), arena);
    auto studio = [&](const char* aName) { return LoadAs<TStudio>(aStore, AgendaSeedKey(aStore, "SELECT \"Id\" FROM \"Studio\" WHERE \"Description\" = ?", {S(aName)}), arena); };
    TStudio* studio1 = studio("Estúdio 1");
    TStudio* cycling = studio("Sala de Cycling");
    TStudio* multi = studio("Sala Polivalente");
    QList<TMember*> members;
    // S00004 is the activity tab's member (Tracking): its tasks stay as they are.
    for (const char* code : {"S00001", "S00002", "S00003", "S00005", "S00006"})
        if (auto* m = LoadAs<TMember>(aStore, AgendaSeedKey(aStore, "SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?", {S(code)}), arena))
            members << m;
    if (members.size() < 3) return;
    // A small demo company: the first members serve twice.
    for (int i = 0; members.size() < 5; ++i) members << members[i];
    auto* prospect = LoadAs<TProspec>(aStore, AgendaSeedKey(aStore, "SELECT \"Id\" FROM \"Prospec\" ORDER BY \"Id\""), arena);
    auto* followUp = LoadAs<TEventTp>(aStore, AgendaSeedKey(aStore, "SELECT \"Id\" FROM \"EventTp\" WHERE \"EventCategoryId\" = 11 ORDER BY \"Id\""), arena);
    auto* assessment = LoadAs<TEventTp>(aStore, AgendaSeedKey(aStore, "SELECT \"Id\" FROM \"EventTp\" WHERE \"Title\" = ?", {S("Avaliação física")}), arena);
    auto* nutrition = LoadAs<TEventTp>(aStore, AgendaSeedKey(aStore, "SELECT \"Id\" FROM \"EventTp\" WHERE \"Title\" = ?", {S("Consulta de nutrição")}), arena);
    auto* workoutPlan = LoadAs<TEventTp>(aStore, AgendaSeedKey(aStore, "SELECT \"Id\" FROM \"EventTp\" WHERE \"EventCategoryId\" = 3 ORDER BY \"Id\""), arena);

    // The event types of the categories the agenda treats apart.
    auto type = [&](const char* aTitle, int aCategory, const char* aColor, int aEnabled) {
        auto* t = arena.Make<TEventTp>();
        t->SetTitle(S(aTitle));
        if (aCategory >= 0) t->SetEventCategoryId(aCategory);
        t->SetEventColor(S(aColor));
        t->SetEnabled(aEnabled);
        t->SetRecVersion(stamp);
        return Saved(aStore, t);
    };
    TEventTp* pt = type("Sessão PT", 9, "#FFE53935", 1);
    TEventTp* busy = type("Ocupado", 15, "#FF757575", 1);
    TEventTp* available = type("Disponibilidade", 16, "#FF64B5F6", 1);
    type("Aulas de Grupo", 17, "#FF26A69A", 1);
    type("Massagem (antiga)", -1, "#FFBDBDBD", 0);
    if (!assessment) assessment = pt;
    if (!nutrition) nutrition = assessment;

    // A PT session to tie one appointment to.
    auto* session = arena.Make<TSessioX>();
    session->SetCreated(stamp);
    session->SetScheduling(monday.AddDays(4).AddHours(10));
    session->SetSessionTime(60);
    session->SetSessioXStatusId(0);
    session->SetRecVersion(stamp);
    session->SetMemberId(members[2]);
    session->SetEntityIdOw(bruno);
    Saved(aStore, session);

    struct TSeedEvent {
        int Day;  // from the seed's Monday
        int Hour;
        int Minute;
        int Minutes;
        TEventTp* Type;
        TEntity* Owner;
        TEntity* Recipient;
        TStudio* Studio;
        const char* Title;
        int Frequency = 0;
        int LastDay = 0;  // from the Monday; 0: single; -1: open (31-12-2099)
        const char* Color = nullptr;
        TSessioX* Session = nullptr;
        int Kind = 0;
    };
    const QList<TSeedEvent> events = {
        // Monday: a PT session without its session record beside an assessment (an overlap).
        {0, 10, 0, 60, pt, bruno, members[0], studio1, "Sessão PT", 0, 0, nullptr, nullptr, 4},
        {0, 10, 30, 60, assessment, bruno, members[1], studio1, "Avaliação física"},
        {0, 11, 0, 45, nutrition, diana, members[2], multi, "Consulta de nutrição"},
        {0, 14, 0, 30, assessment, isabel, members[3], cycling, "Reavaliação"},
        // Tuesday: Bruno's weekly availability, open-ended; an unassigned appointment.
        {1, 9, 0, 180, available, bruno, nullptr, nullptr, "Disponibilidade", 2, -1, nullptr, nullptr, 8},
        {1, 12, 30, 60, assessment, nullptr, members[4 % members.size()], cycling, "Avaliação sem responsável"},
        {1, 16, 0, 60, pt, isabel, members[1], studio1, "Sessão PT", 0, 0, nullptr, nullptr, 4},
        // Wednesday: a prospect's follow-up with its own colour; an overlapping pair; the open weekly PT.
        {2, 11, 0, 30, followUp ? followUp : assessment, eduardo, prospect, nullptr, "Follow-up prospect", 0, 0, "#FFFFC107"},
        {2, 16, 0, 60, assessment, isabel, members[0], cycling, "Avaliação física"},
        {2, 16, 30, 45, nutrition, isabel, members[2], cycling, "Acompanhamento"},
        {2, 18, 0, 60, pt, isabel, members[3], studio1, "Treino funcional", 2, -1, nullptr, nullptr, 4},
        // Thursday: Diana's weekly consultation with a last day; Isabel's availability.
        {3, 15, 0, 60, nutrition, diana, members[1], multi, "Consulta semanal", 2, 10},
        {3, 14, 0, 240, available, isabel, nullptr, nullptr, "Disponibilidade", 0, 0, nullptr, nullptr, 8},
        // Friday: a busy slot; a PT session with its session, without studio.
        {4, 12, 0, 60, busy, helena, nullptr, nullptr, "Reunião de equipa", 0, 0, nullptr, nullptr, 6},
        {4, 10, 0, 60, pt, bruno, members[2], nullptr, "Sessão PT", 0, 0, nullptr, session, 4},
        // The next week.
        {7, 10, 0, 60, pt, bruno, members[0], studio1, "Sessão PT", 0, 0, nullptr, nullptr, 4},
        {8, 15, 0, 45, assessment, isabel, members[1], cycling, "Avaliação física"},
        {9, 9, 30, 30, followUp ? followUp : assessment, eduardo, prospect, nullptr, "Follow-up prospect"},
        {10, 11, 0, 60, busy, helena, nullptr, multi, "Formação interna", 0, 0, nullptr, nullptr, 6},
    };
    QHash<int, TEvent*> openSeries;
    for (int i = 0; i < events.size(); ++i) {
        const TSeedEvent& s = events[i];
        const TDateTime start = monday.AddDays(s.Day).AddHours(s.Hour).AddMinutes(s.Minute);
        auto* e = arena.Make<TEvent>();
        e->SetTitle(S(s.Title));
        e->SetStartEvent(start);
        e->SetDuration(s.Minutes);
        e->SetEventFrequencyId(s.Frequency);
        const TDateTime end = start.AddMinutes(s.Minutes);
        if (s.Frequency == 0) e->SetEndEvent(end);
        else if (s.LastDay < 0) e->SetEndEvent(TDateTime::FromDate(2099, 12, 31).AddMs(end.MsOfDay()));
        else e->SetEndEvent(monday.AddDays(s.LastDay).AddMs(end.MsOfDay()));
        e->SetEventTypeId(s.Kind);
        e->SetEventStatusId(0);
        e->SetEventVersion(1);
        e->SetAdvanceNotify(0);
        e->SetCreated(stamp);
        e->SetRecVersion(stamp);
        if (s.Color) e->SetEventColor(S(s.Color));
        e->SetEventTpId(s.Type);
        e->SetClubId(club);
        e->SetEntityIdOw(s.Owner);
        e->SetStudioId(s.Studio);
        e->SetSessioXId(s.Session);
        if (s.Recipient) {
            e->SetEntityIdRB(s.Recipient);
            if (auto* m = dynamic_cast<TMember*>(s.Recipient)) e->SetMemberId(m);
        }
        Saved(aStore, e);
        if (s.Frequency != 0 && s.LastDay < 0 && s.Kind == 4) openSeries.insert(i, e);
    }
    // The open weekly PT skips the next week's Wednesday.
    for (TEvent* series : openSeries) {
        auto* ex = arena.Make<TEventEx>();
        ex->SetExceptionDate(monday.AddDays(9));
        ex->SetRecVersion(stamp);
        ex->SetEventId(series);
        Saved(aStore, ex);
    }
    if (session) {
        session->SetEventId(LoadAs<TEvent>(aStore, AgendaSeedKey(aStore, "SELECT \"Id\" FROM \"Event\" WHERE \"SessioXId\" = ?", {session->Id()}), arena));
        Saved(aStore, session);
    }

    // Open tasks: a Monday with more than two, one overdue, one unassigned.
    TEventTp* taskType = followUp ? followUp : assessment;
    struct TSeedTask {
        int Day;
        int Hour;
        const char* Description;
        TEntity* Assignee;
        TEventTp* Type;
        TEntity* Recipient;
    };
    const QList<TSeedTask> tasks = {
        {0, 10, "Ligar para marcar avaliação", bruno, taskType, members[0]},
        {0, 12, "Enviar plano de treino", bruno, workoutPlan ? workoutPlan : taskType, members[1]},
        {0, 15, "Confirmar sessão PT", isabel, taskType, members[2]},
        {0, 17, "Rever objetivos do cliente", diana, taskType, members[3]},
        {-3, 11, "Contactar prospect (em atraso)", eduardo, taskType, prospect},
        {1, 11, "Preparar avaliação", nullptr, taskType, members[1]},
        {3, 9, "Follow-up de renovação", eduardo, taskType, prospect},
        {3, 10, "Marcar consulta de nutrição", diana, taskType, members[2]},
        {3, 16, "Atualizar ficha", helena, taskType, nullptr},
        {8, 10, "Ligar ao cliente", bruno, taskType, members[0]},
    };
    for (const TSeedTask& t : tasks) {
        auto* task = arena.Make<TTaskX>();
        task->SetDescription(S(t.Description));
        task->SetCreated(stamp.AddDays(-7));
        task->SetDeadline(monday.AddDays(t.Day).AddHours(t.Hour));
        task->SetTaskStatusId(0);
        task->SetTaskXStatusId(0);
        task->SetSystemTask(0);
        task->SetTaskTypeId(0);
        task->SetRecVersion(stamp);
        task->SetEntityIdAT(t.Assignee);
        task->SetEntityIdOw(helena);
        task->SetEntityIdRB(t.Recipient);
        task->SetClubId(club);
        task->SetEventTpId(t.Type);
        Saved(aStore, task);
    }

    // Photos of two staff members.
    for (const auto& [who, color, initials] : {std::tuple{bruno, QColor(0x4F, 0x86, 0xC6), "BT"}, std::tuple{isabel, QColor(0xD3, 0x54, 0x54), "IR"}}) {
        if (!who) continue;
        auto* photo = arena.Make<TPhoto>();
        photo->SetPhoto(AgendaSeedPng(color, S(initials)));
        photo->SetRecVersion(stamp);
        Saved(aStore, photo);
        aStore.Run(QStringLiteral("UPDATE main.\"Entity\" SET \"EntityPhotoId\" = ? WHERE \"Id\" = ?"), {photo->Id(), who->Id()}).finish();
    }
}
