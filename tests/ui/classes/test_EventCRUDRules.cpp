// The appointment editor's rules without a server: display fields per
// category and state, the participant rule of a category change, the stop
// repeat, the default period, the layouts, and the answers to refused writes.

#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "ViewModel.Event.CRUDV2.h"

#include <gtest/gtest.h>

namespace {

using namespace EventRules;

// Builds in-memory event records for the tests. Each setter makes one linked view in the arena,
// hangs it on Event and returns the record, so calls can be chained, as in Category(9).Owner(31,
// 5).Member(40). A link whose setter is not called is left as the new event has it, and several
// tests rely on telling that apart from a linked view with id 0. The views live in the arena, so
// Event must not be used after its record is gone.
class TEventRecord {
    TObjectArena FArena;  // first: the record below lives in it

public:
    TEventView* Event;
    // Id 0, the default, stands for a new event and any other id for a stored one; many
    // expectations turn on this. The initialiser already uses FArena, which works because members
    // are constructed in declaration order.
    explicit TEventRecord(qint64 aId = 0) : Event(FArena.Make<TEventView>()) { Event->SetId(aId); }
    // The type's own id is kept apart from its category: category 9 gets type id 109. A rule that
    // reads the wrong one of the two therefore misses its expected result. A second call replaces
    // the type on the same event.
    TEventRecord& Category(int aCategory, const QString& aColor = QStringLiteral("#FF00BAAD")) {
        auto* tp = FArena.Make<TEventTpView>();
        tp->SetId(100 + aCategory);
        tp->SetTitle(QStringLiteral("Categoria %1").arg(aCategory));
        tp->SetEventCategoryId(aCategory);
        tp->SetEventColor(aColor);
        Event->SetEventTpId(tp);
        return *this;
    }
    // Entity type 0 marks a member, 2 a prospect. Member and Prospect fill the same participant
    // link, so the later call wins.
    TEventRecord& Member(qint64 aId, const QString& aName = QStringLiteral("Ana Maria Silva"), const QString& aCode = QStringLiteral("S00004")) {
        auto* m = FArena.Make<TMemberView>();
        m->SetId(aId);
        m->SetName(aName);
        m->SetCustomCod(aCode);
        m->SetEntityTypeId(0);
        Event->SetEntityIdRB(m);
        return *this;
    }
    TEventRecord& Prospect(qint64 aId, const QString& aName = QStringLiteral("Rui Pedro Costa")) {
        auto* p = FArena.Make<TProspecView>();
        p->SetId(aId);
        p->SetName(aName);
        p->SetEntityTypeId(2);
        Event->SetEntityIdRB(p);
        return *this;
    }
    // The entity type decides how the responsible is shown and what they may do: 5 is the trainer
    // in these tests and gives the prefix "P - ", 4 gives "C - ".
    TEventRecord& Owner(qint64 aId, int aType, const QString& aName = QStringLiteral("Bruno Treinador")) {
        auto* o = FArena.Make<TEntityView>();
        o->SetId(aId);
        o->SetName(aName);
        o->SetEntityTypeId(aType);
        Event->SetEntityIdOw(o);
        return *this;
    }
    // Studio(0, ...) is not the same as leaving the call out: the first links a studio with id 0,
    // the second leaves the event without one.
    TEventRecord& Studio(qint64 aId, const QString& aName) {
        auto* s = FArena.Make<TStudioView>();
        s->SetId(aId);
        s->SetDescription(aName);
        Event->SetStudioId(s);
        return *this;
    }
    TEventRecord& Session(qint64 aId, int aMinutes) {
        auto* s = FArena.Make<TSessioXViewAur>();
        s->SetId(aId);
        s->SetSessionTime(aMinutes);
        Event->SetSessioXId(s);
        return *this;
    }
};

TEST(EventCRUDRules, RepetitionFieldsFollowFrequencyAndEndDate) {
    struct TCase {
        int Frequency;
        TDateTime End;
        QString FrequencyDesc, RepeatTitle, StopDesc;
        int StopId;
        bool EndVisible;
    };
    // The hour differs from a plain end of day on purpose: any time on 31-12-2099 has to count as
    // no end, not just the exact value NeverEnd() returns.
    const TDateTime lateOn2099 = TDateTime::EncodeDateTime(2099, 12, 31, 18, 30);
    const TDateTime june = TDateTime::EncodeDateTime(2026, 6, 30, 10, 0);
    // The stop text and id follow the end date alone, while showing the end date also needs a
    // frequency. With frequency 0 and an end in June the stop is "Data específica" with id 1, yet
    // the end date stays hidden; with frequency 1 and the same date it is visible.
    for (const TCase& c : {TCase{0, NeverEnd(), "Nunca", "Repetição", "Nunca", 0, false},
                           TCase{2, lateOn2099, "Semanal", "Repetição (1)", "Nunca", 0, false},
                           TCase{3, june, "Mensal", "Repetição (1)", "Data específica", 1, true},
                           TCase{0, june, "Nunca", "Repetição", "Data específica", 1, false},
                           TCase{1, june, "Diário", "Repetição (1)", "Data específica", 1, true},
                           TCase{4, june, "Anual", "Repetição (1)", "Data específica", 1, true}}) {
        TEventRecord r(5);
        r.Event->SetEventFrequencyId(c.Frequency);
        r.Event->SetEndEvent(c.End);
        const TEventCalc calc = Calculate(*r.Event, false);
        SCOPED_TRACE(c.Frequency);
        EXPECT_EQ(calc.EventFrequencyIdDesc, c.FrequencyDesc);
        EXPECT_EQ(calc.RepeatTitle, c.RepeatTitle);
        EXPECT_EQ(calc.RepeatVisible, c.Frequency != 0);
        EXPECT_EQ(calc.EventStopRepeatDesc, c.StopDesc);
        EXPECT_EQ(calc.EventStopRepeatID, c.StopId);
        EXPECT_EQ(calc.EndEventVisible, c.EndVisible);
    }
}

TEST(EventCRUDRules, StatusAndReminderTexts) {
    // The position in the list is the status id, so the order matters: 0 is "Novo" and 5 is
    // "Falta".
    const QStringList status{"Novo", "Concluído", "Em curso", "Reagendado", "Desmarcado", "Falta"};
    for (int i = 0; i < status.size(); ++i) EXPECT_EQ(StatusDesc(i), status.at(i));
    // The key is the notice in minutes, and the text changes unit as it grows: 30 stays in
    // minutes, 60 becomes an hour and 1440 (24 × 60) a day. 0 means that no reminder is sent.
    const std::pair<int, const char*> reminders[] = {{0, "Não enviar"},         {5, "5 minutos antes"}, {15, "15 minutos antes"},
                                                     {30, "30 minutos antes"}, {60, "1 hora antes"},   {120, "2 hora antes"},
                                                     {1440, "1 dia antes"}};
    for (const auto& [minutes, text] : reminders) EXPECT_EQ(AdvanceNotifyDesc(minutes), QString::fromUtf8(text)) << minutes;
}

TEST(EventCRUDRules, ResponsibleParticipantAndSessionTexts) {
    TEventRecord none(0);
    EXPECT_EQ(Calculate(*none.Event, false).EntityIdOwDesc, "Sem responsável");
    // A linked responsible with id 0 counts as none, even though the builder still gives it a
    // name; the id decides, not the text.
    TEventRecord zero(0);
    zero.Owner(0, 5);
    EXPECT_EQ(Calculate(*zero.Event, false).EntityIdOwDesc, "Sem responsável");

    // A stored PT event with everything filled in: responsible, participant and session are all
    // expected to be locked. The participant text is the member's code plus first and last name,
    // so "Ana Maria Silva" becomes "Ana Silva".
    TEventRecord pt(7);
    pt.Category(9).Owner(31, 5).Member(40).Session(12, 60);
    const TEventCalc c = Calculate(*pt.Event, false);
    EXPECT_EQ(c.EntityIdOwDesc, "P - Bruno Treinador");
    EXPECT_EQ(c.EntityIdRBDesc, "S00004 - Ana Silva");
    EXPECT_EQ(c.SessioXDesc, "(SPT12) 60min");
    EXPECT_FALSE(c.EntityOwEnabled);
    EXPECT_FALSE(c.EntityRBEnabled);
    EXPECT_FALSE(c.SessioXEnabled);
    // The index is 0 when a session is linked and 1 when there is none, as the prospect case below
    // shows.
    EXPECT_EQ(c.NoSessioXIndex, 0);
    EXPECT_TRUE(c.IsReadOnlyEntityRB);
    EXPECT_EQ(c.EntityRBStyle, "MyEditBoldStyle");
    EXPECT_EQ(c.EntityRBCursor, Qt::PointingHandCursor);

    TEventRecord prospect(0);
    prospect.Prospect(77).Owner(3, 4, QStringLiteral("Carla Comercial"));
    // The second argument locks the participant from outside: the event is new, yet its
    // participant field must be disabled while the session stays open. A prospect has no code of
    // its own here, so the text is built from the id: 77 gives "PRS77".
    const TEventCalc p = Calculate(*prospect.Event, true);
    EXPECT_EQ(p.EntityIdRBDesc, "PRS77 - Rui Costa");
    EXPECT_EQ(p.EntityIdOwDesc, "C - Carla Comercial");
    EXPECT_FALSE(p.EntityRBEnabled) << "a locked participant";
    EXPECT_TRUE(p.SessioXEnabled);
    EXPECT_EQ(p.NoSessioXIndex, 1);

    TEventRecord empty(0);
    // A member object with id 0 and no texts is an empty choice: nothing is shown, and the field
    // must accept focus and typing again, in the plain style instead of the bold one.
    empty.Member(0, QString(), QString());
    const TEventCalc e = Calculate(*empty.Event, false);
    EXPECT_TRUE(e.EntityIdRBDesc.isEmpty());
    EXPECT_FALSE(e.IsReadOnlyEntityRB);
    EXPECT_TRUE(e.CanFocusEntityRB);
    EXPECT_EQ(e.EntityRBStyle, "MyEditStyle");
}

TEST(EventCRUDRules, CategoryMayChangeOnlyWithoutAChosenParticipant) {
    struct TCase {
        const char* Name;
        qint64 Id;
        int Category;
        int Participant;  // -1: none, 0: empty member, else a member id
        bool Enabled;
    };
    // An empty member and a missing one are not equal. For the stored event 5 in category 9, a
    // member with id 0 leaves the category open to change, while no participant object at all
    // locks it. For new events the category matters too: with the same member 40, category 9 is
    // locked and category 10 is not.
    for (const TCase& c : {TCase{"existing with participant", 5, 3, 40, false},
                           TCase{"existing with empty participant", 5, 9, 0, true},
                           TCase{"existing PT without participant object", 5, 9, -1, false},
                           TCase{"new PT", 0, 9, 40, false},
                           TCase{"new available", 0, 16, -1, false},
                           TCase{"new follow-up with participant", 0, 10, 40, true}}) {
        TEventRecord r(c.Id);
        r.Category(c.Category);
        // -1 skips the call and leaves the participant link unset; 0 does link a member, whose id
        // alone marks it as empty because the default name is still filled in.
        if (c.Participant >= 0) r.Member(c.Participant);
        EXPECT_EQ(Calculate(*r.Event, false).EventTpIdEnabled, c.Enabled) << c.Name;
    }
}

TEST(EventCRUDRules, ColoursStudioCreatorAndGroupClassNotice) {
    TEventRecord r(3);
    // The text cannot be read as a colour, so the default grey must survive. The event has no
    // colour of its own yet and therefore takes over the category's.
    r.Category(17, QStringLiteral("not a colour"));
    TEventCalc c = Calculate(*r.Event, false);
    EXPECT_EQ(c.EventTpIdColor, QColor::fromRgba(0xFFC6C4C4)) << "an unreadable category colour keeps the default";
    EXPECT_EQ(c.EventColor, c.EventTpIdColor);
    EXPECT_EQ(c.StudioDescriptionCalc, "Sem espaço");
    // Without a creation date the text ends in "..." in place of the date and time.
    EXPECT_EQ(c.UserXCreated, "Criado por: Sistema @ ...");
    // Only the first line of the notice is pinned, so the rest of the text may change without
    // breaking this test.
    EXPECT_TRUE(c.InfoClassX.startsWith("A edição desta categoria encontra-se bloqueada.\r\n"));

    // The same record is reused with a new category and its own colour. The calculated fields are
    // a snapshot, so Calculate has to run again before they are checked.
    r.Category(3, QStringLiteral("#FF00BAAD"));
    r.Event->SetEventColor(QStringLiteral("#FFC70039"));
    r.Event->SetCreated(TDateTime::EncodeDateTime(2026, 1, 5, 9, 7));
    c = Calculate(*r.Event, false);
    EXPECT_EQ(c.EventTpIdColor, QColor::fromRgba(0xFF00BAAD));
    EXPECT_EQ(c.EventColor, QColor::fromRgba(0xFFC70039));
    EXPECT_EQ(c.UserXCreated, "Criado por: Sistema @ 05-01-2026 09:07");
    EXPECT_TRUE(c.InfoClassX.isEmpty());

    // A stored event without a studio shows "Sem espaço", but a new one shows nothing, so that a
    // missing choice does not look like a made one.
    TEventRecord fresh(0);
    EXPECT_TRUE(Calculate(*fresh.Event, false).StudioDescriptionCalc.isEmpty()) << "a new event must choose its studio";

    // The creator: the event's user, "Sistema" without one (or without a name).
    TUserXView named, unnamed;
    // Only this user gets a name; the other keeps its default and must be shown as "Sistema", just
    // like no user at all.
    named.SetUserName(QStringLiteral("gestor"));
    const struct {
        const char* Name;
        TUserXView* User;
        bool Created;
        const char* Text;
    } creators[] = {
        {"a new event of the signed-in user", &named, false, "Criado por: gestor @ ..."},
        {"a saved one of a user", &named, true, "Criado por: gestor @ 05-01-2026 09:07"},
        {"a user without a name", &unnamed, true, "Criado por: Sistema @ 05-01-2026 09:07"},
        {"no user", nullptr, false, "Criado por: Sistema @ ..."},
    };
    for (const auto& k : creators) {
        TEventRecord e(k.Created ? 4 : 0);
        e.Event->SetUserXId(k.User);
        if (k.Created) e.Event->SetCreated(TDateTime::EncodeDateTime(2026, 1, 5, 9, 7));
        EXPECT_EQ(Calculate(*e.Event, false).UserXCreated, QString::fromUtf8(k.Text)) << k.Name;
        // The users live on the test's stack and are shared between rows, not owned by the
        // record's arena, so the link is cleared before the record goes away.
        e.Event->SetUserXId(nullptr);
    }
    // The alpha byte comes first in the text, in the same order as in the stored colours.
    EXPECT_EQ(ColorText(QColor::fromRgba(0xFFC6C4C4)), "#FFC6C4C4");
}

// A new appointment of a category asks for its studio until one is picked;
// "Sem espaço" is a pick (saved as no studio).
TEST(EventCRUDRules, TheStudioIsAskedForUntilOneOrSemEspacoIsPicked) {
    // StudioRefusal returns the text to show, or nullopt when nothing stands in the way of saving.
    const QString asked = QStringLiteral("Preencha o campo \"Espaço\".");
    TEventRecord none;
    none.Category(2);
    EXPECT_EQ(StudioRefusal(*none.Event), asked);
    TEventRecord semEspaco;
    semEspaco.Category(2).Studio(0, QStringLiteral("Sem espaço"));
    EXPECT_EQ(StudioRefusal(*semEspaco.Event), std::nullopt);
    TEventRecord studio;
    studio.Category(9).Studio(7, QStringLiteral("Estúdio 1"));
    EXPECT_EQ(StudioRefusal(*studio.Event), std::nullopt);
    // The same category 2 is refused above for a new event; only the id differs. Stored events
    // without a studio must remain savable.
    TEventRecord stored(41);
    stored.Category(2);
    EXPECT_EQ(StudioRefusal(*stored.Event), std::nullopt) << "a stored one without studio shows \"Sem espaço\"";
    // New and without a studio, but category 16 does not ask for one; neither does an event whose
    // category has not been chosen yet, as below.
    TEventRecord availability;
    availability.Category(16);
    EXPECT_EQ(StudioRefusal(*availability.Event), std::nullopt);
    TEventRecord uncategorised;
    EXPECT_EQ(StudioRefusal(*uncategorised.Event), std::nullopt);
}

TEST(EventCRUDRules, DefaultPeriodRoundsToTheHourAndStaysOnItsDay) {
    struct TCase {
        TDateTime Now, Start, End;
    };
    auto at = [](int h, int m) { return TDateTime::EncodeDateTime(2026, 1, 5, h, m); };
    // The start is the nearest full hour and the end one hour later, each with its full date.
    // 23:20 gives 23:00 to 00:00 on the 6th; 23:40 rounds up, so the whole period moves to the
    // 6th, 00:00 to 01:00.
    for (const TCase& c : {TCase{at(10, 15), at(10, 0), at(11, 0)}, TCase{at(10, 45), at(11, 0), at(12, 0)},
                           TCase{at(23, 20), at(23, 0), TDateTime::EncodeDateTime(2026, 1, 6, 0, 0)},
                           TCase{at(23, 40), TDateTime::EncodeDateTime(2026, 1, 6, 0, 0), TDateTime::EncodeDateTime(2026, 1, 6, 1, 0)}}) {
        const auto [start, end] = DefaultPeriod(c.Now);
        EXPECT_EQ(start, c.Start) << c.Now.ToQDateTime().toString().toStdString();
        EXPECT_EQ(end, c.End) << c.Now.ToQDateTime().toString().toStdString();
        EXPECT_GT(end, start);
    }
    // Halves go to the even hour.
    EXPECT_EQ(RoundedHour(at(10, 30)), at(10, 0));
    // Together with the line above this rules out both plain rounding down and plain rounding up:
    // 10:30 goes back to 10:00, 11:30 goes on to 12:00.
    EXPECT_EQ(RoundedHour(at(11, 30)), at(12, 0));
}

// Only times of day are passed, so an end before the begin is taken to lie on the next day: 23:30
// to 00:15 is 15 - 1410 = -1395 minutes, plus 1440 gives 45. Equal times give 0, not a full day.
TEST(EventCRUDRules, DurationCrossesMidnightForward) {
    const struct {
        QTime Begin, End;
        int Minutes;
    } cases[] = {
        {QTime(10, 0), QTime(10, 45), 45},
        {QTime(23, 0), QTime(0, 0), 60},    // the default period from 22:30 on
        {QTime(23, 30), QTime(0, 15), 45},
        {QTime(9, 0), QTime(9, 0), 0},      // still refused as not positive
    };
    for (const auto& c : cases) EXPECT_EQ(DurationMinutes(c.Begin, c.End), c.Minutes) << c.Begin.toString().toStdString();
}

// The end goes with the start to its new day: as many days, its time kept;
// a repetition without end stays open.
TEST(EventCRUDRules, TheEndMovesWithTheStartsDay) {
    // The year is fixed to 2026, so dates in other years are written out in the table.
    auto at = [](int m, int d, int h) { return TDateTime::EncodeDateTime(2026, m, d, h, 0); };
    const struct {
        const char* What;
        TDateTime OldStart, NewStart, End, Moved;
    } cases[] = {
        {"a day later", at(12, 30, 10), at(12, 31, 10), at(12, 30, 11), at(12, 31, 11)},
        {"into the next year", at(12, 31, 10), TDateTime::EncodeDateTime(2027, 1, 2, 10, 0), at(12, 31, 11),
         TDateTime::EncodeDateTime(2027, 1, 2, 11, 0)},
        {"two days back", at(3, 4, 9), at(3, 2, 9), at(3, 4, 10), at(3, 2, 10)},
        {"a series' last day", at(3, 2, 9), at(3, 9, 9), at(6, 29, 10), at(7, 6, 10)},
        {"the same day, another hour", at(3, 2, 9), at(3, 2, 15), at(3, 2, 10), at(3, 2, 10)},
        {"repeating for ever", at(3, 2, 9), at(3, 5, 9), TDateTime::EncodeDateTime(2099, 12, 31, 10, 0), TDateTime::EncodeDateTime(2099, 12, 31, 10, 0)},
    };
    // Only the difference in days is carried over. A series moved from 2 to 9 March shifts by 7
    // days, so its end goes from 29 June to 6 July, still at 10:00. A start that only changes its
    // hour leaves the end untouched, and an end on 31-12-2099 does not move at all.
    for (const auto& c : cases) EXPECT_EQ(EndAfterStartMove(c.OldStart, c.NewStart, c.End), c.Moved) << c.What;
}

TEST(EventCRUDRules, LayoutPerCategory) {
    struct TCase {
        int Category;
        TParticipantMode Mode;
        const char* Extra;
        bool PT, Availability, ReadOnly;
    };
    using M = TParticipantMode;
    // A null Extra means that the layout offers no extra entry. Categories 15, 16 and 17 all take
    // no participant but differ in their flags: 16 is an availability, 17 is read-only and 15 is
    // neither. Categories 0, 13 and 19 accept both kinds of participant.
    for (const TCase& c : {TCase{1, M::MemberOnly, "Iniciar avaliação", false, false, false},
                           TCase{3, M::MemberOnly, "Iniciar plano", false, false, false},
                           TCase{5, M::MemberOnly, "Iniciar consulta", false, false, false},
                           TCase{8, M::MemberOnly, nullptr, false, false, false},
                           TCase{9, M::MemberOnly, "Marcar sessão como dada", true, false, false},
                           TCase{11, M::ProspectOnly, nullptr, false, false, false},
                           TCase{15, M::None, nullptr, false, false, false},
                           TCase{16, M::None, nullptr, false, true, false},
                           TCase{17, M::None, nullptr, false, false, true},
                           TCase{0, M::MemberOrProspect, nullptr, false, false, false},
                           TCase{13, M::MemberOrProspect, nullptr, false, false, false},
                           TCase{19, M::MemberOrProspect, nullptr, false, false, false}}) {
        const TCategoryLayout l = LayoutFor(c.Category);
        SCOPED_TRACE(c.Category);
        EXPECT_EQ(l.Participant, c.Mode);
        EXPECT_EQ(l.ExtraOption.has_value(), c.Extra != nullptr);
        if (c.Extra) {
            EXPECT_EQ(*l.ExtraOption, QString::fromUtf8(c.Extra));
        }
        EXPECT_EQ(l.ShowPTSession, c.PT);
        EXPECT_EQ(l.Availability, c.Availability);
        EXPECT_EQ(l.ReadOnly, c.ReadOnly);
    }
}

TEST(EventCRUDRules, AnswersToRefusedWrites) {
    // The refusal is recognised by the wording of the message, so these texts are part of the
    // contract: if the server's wording changes, the classification must change with it.
    const QString repeat = QStringLiteral("Calendário: Mostra opção para seleção.");
    const QString overlap = QStringLiteral("Existem marcações para esse horário na agenda do Bruno Treinador");
    EXPECT_EQ(ClassifySaveRefusal(repeat, false), TSaveRefusal::AskScope);
    EXPECT_EQ(ClassifySaveRefusal(overlap, true), TSaveRefusal::AskOverlap);
    EXPECT_EQ(ClassifySaveRefusal(overlap, false), TSaveRefusal::OverlapNotAllowed);
    // The server's own form says no gender; both are an overlap.
    const QString neutral = QStringLiteral("Existem marcações para esse horário na agenda de Helena Gestora");
    EXPECT_EQ(ClassifySaveRefusal(neutral, true), TSaveRefusal::AskOverlap);
    EXPECT_EQ(ClassifySaveRefusal(neutral, false), TSaveRefusal::OverlapNotAllowed);
    // An unknown message is only shown, even to a user who may overlap bookings.
    EXPECT_EQ(ClassifySaveRefusal(QStringLiteral("Outro erro"), true), TSaveRefusal::Inform);
    // The server's message stays on the first line and the explanation or question is added below
    // it. A message of blanks only is replaced by a general text, so the user never sees an empty
    // box.
    EXPECT_EQ(RefusalText(TSaveRefusal::OverlapNotAllowed, overlap), overlap + "\nUtilizador sem permissões para esta operação.");
    EXPECT_EQ(RefusalText(TSaveRefusal::AskOverlap, overlap), overlap + "\nTem a certeza que pretende adicionar a marcação?");
    EXPECT_EQ(RefusalText(TSaveRefusal::Inform, QStringLiteral("  ")), "Ocorreu um erro na gravação!");
    EXPECT_EQ(ClassifyDeleteRefusal(repeat), TDeleteRefusal::AskScope);
    // An empty message on delete is still a refusal and is reported, not taken as success.
    EXPECT_EQ(ClassifyDeleteRefusal(QString()), TDeleteRefusal::Inform);

    // The member's state: asked of staff who may force a booking, told to the rest; its question holds the overlap too.
    const QString state = QStringLiteral("O cliente está suspenso: não pode ser inscrito em marcações da agenda.");
    struct TCase {
        QString Message;
        bool MayOverlap, MayForce;
        TSaveRefusal Refusal;
    };
    // The member's state outranks the overlap when a message holds both. With both rights the user
    // gets one booking question instead of two; with neither the result is Inform, not
    // OverlapNotAllowed. The right to overlap does not help with the state: without MayForce it is
    // only reported.
    const TCase cases[] = {{state, true, true, TSaveRefusal::AskBooking},
                           {state, true, false, TSaveRefusal::Inform},
                           {state + "\n" + overlap, true, true, TSaveRefusal::AskBooking},
                           {state + "\n" + overlap, false, false, TSaveRefusal::Inform},
                           {overlap, true, true, TSaveRefusal::AskOverlap}};
    for (const TCase& c : cases)
        EXPECT_EQ(ClassifySaveRefusal(c.Message, c.MayOverlap, c.MayForce), c.Refusal) << c.Message.toStdString() << c.MayOverlap << c.MayForce;
    EXPECT_EQ(RefusalText(TSaveRefusal::AskBooking, state), state + "\nTem a certeza que pretende confirmar a marcação?");
}

TEST(EventCRUDRules, PermissionsOfStatusAndExtraEntry) {
    // In these categories the status needs the permission passed as second argument; the ones in
    // the loop further down can be changed without it.
    for (int category : {1, 2, 3, 4, 5, 6, 9}) {
        EXPECT_FALSE(MayChangeStatus(category, false)) << category;
        EXPECT_TRUE(MayChangeStatus(category, true)) << category;
    }
    for (int category : {0, 7, 10, 15, 16}) EXPECT_TRUE(MayChangeStatus(category, false)) << category;

    // For category 9 both flags must hold before the session can be confirmed: the first false one
    // gives NoSession, the second NoPermission. Category 1 starts its consultation with both flags
    // false.
    EXPECT_EQ(ExtraActionFor(9, false, true), TExtraAction::NoSession);
    EXPECT_EQ(ExtraActionFor(9, true, false), TExtraAction::NoPermission);
    EXPECT_EQ(ExtraActionFor(9, true, true), TExtraAction::ConfirmSession);
    EXPECT_EQ(ExtraActionFor(1, false, false), TExtraAction::StartConsultation);
}

TEST(EventCRUDRules, PTSessionSearchNeedsATrainerAndAMember) {
    struct TCase {
        const char* Name;
        int Category, OwnerType;
        bool Prospect, WithOwner;
        TPTSearch Expected;
    };
    // The outcomes differ in what is missing. Another category has nothing to search for, a
    // missing responsible gives NoData, and a responsible who is not of type 5 or a participant
    // who is a prospect gives NoSessions. Only type 5 together with a member loads the list.
    for (const TCase& c : {TCase{"trainer and member", 9, 5, false, true, TPTSearch::Load},
                           TCase{"prospect", 9, 5, true, true, TPTSearch::NoSessions},
                           TCase{"not a trainer", 9, 7, false, true, TPTSearch::NoSessions},
                           TCase{"other category", 3, 5, false, true, TPTSearch::Nothing},
                           TCase{"no responsible", 9, 5, false, false, TPTSearch::NoData}}) {
        TEventRecord r(0);
        r.Category(c.Category);
        // Without this call the event has no responsible object at all, which is the NoData case.
        if (c.WithOwner) r.Owner(31, c.OwnerType);
        if (c.Prospect)
            r.Prospect(77);
        else
            r.Member(40);
        EXPECT_EQ(PTSearchFor(*r.Event), c.Expected) << c.Name;
    }
}

TEST(EventCRUDRules, ParticipantsACategoryKeeps) {
    struct TCase {
        int Category, Type;
        bool Keeps;
    };
    // Type 0 is a member and 2 a prospect, as in the builder. Changing to category 9 drops a
    // prospect but keeps a member, 15 and 16 drop even a member, and 10 and 11 keep a prospect.
    // This has to stay in step with the participant modes in LayoutPerCategory, for instance 11 as
    // ProspectOnly.
    for (const TCase& c : {TCase{9, 2, false}, TCase{9, 0, true}, TCase{12, 2, false}, TCase{1, 0, true}, TCase{15, 0, false},
                           TCase{16, 0, false}, TCase{17, 2, false}, TCase{10, 2, true}, TCase{11, 2, true}, TCase{0, 0, true}})
        EXPECT_EQ(KeepsParticipant(c.Category, c.Type), c.Keeps) << c.Category << "/" << c.Type;
}

}  // namespace
