/*
 * Holds the calendar event being edited, with the rules that decide what its editor shows and
 * allows. The functions in EventRules work on the values passed to them and keep no state; the
 * view model owns the current event and its linked views through FArena. Most setters change the
 * event and end in Changed, which recalculates FCalc with Calculate, emits EventChanged and tells
 * the observer. SaveUpdate and Delete send a snapshot with its own arena, so the event can be
 * edited while the call runs.
 */
#include "ViewModel.Event.CRUDV2.h"

#include "Sys.WidgetLogic.h"

#include "DB.Client.CalendarEvent.h"
#include "DB.Client.SessioX.h"
#include "DB.Client.TaskX.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.IdArgument.h"
#include "Sys.Response.Test.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <cmath>
#include <limits>

namespace EventRules {

// This date stands for "no end" in a repeating event. The value itself is midnight, which matters
// where it is compared as a whole, as in SessionEnd.
TDateTime NeverEnd() { return TDateTime::FromDate(2099, 12, 31); }

// Only the date counts, because an endless event may carry a real end time: 31 December 2099 at
// 10:30 is still "never".
bool IsNeverEndDate(TDateTime aEnd) { return aEnd.Date() == QDate(2099, 12, 31); }

TDateTime EndAfterFrequencyPick(int aOldFrequency, int aNewFrequency, TDateTime aEnd) {
    // Only the step from not repeating (0) to repeating makes the end open. Going from 0 to 2 with
    // an end of 12 May 10:30 gives 31 December 2099 10:30; going from 1 to 2 keeps the end.
    if (aOldFrequency != 0 || aNewFrequency == 0) return aEnd;
    return TDateTime::FromDateTime(NeverEnd().Date(), aEnd.Time());
}

// Moves the end by whole calendar days and keeps its time. A start moved from 3 May 23:00 to 4 May
// 01:00 counts as one day, though only two hours passed. An open end, or an old start that was
// never set, leaves the end alone.
TDateTime EndAfterStartMove(TDateTime aOldStart, TDateTime aNewStart, TDateTime aEnd) {
    if (IsNeverEndDate(aEnd) || aOldStart.IsZero()) return aEnd;
    return aEnd.AddDays(int(aOldStart.Date().daysTo(aNewStart.Date())));
}

// Works on hours counted from the start of the time scale, so the date follows by itself: 10:20
// becomes 10:00, 10:40 becomes 11:00, and 23:40 becomes midnight of the next day.
TDateTime RoundedHour(TDateTime aValue) {
    const double hours = aValue.ToDays() * 24.0;
    return TDateTime::FromDays(std::nearbyint(hours) / 24.0);  // the default rounding mode: halves to even
}

std::pair<TDateTime, TDateTime> DefaultPeriod(TDateTime aNow) {
    const TDateTime start = RoundedHour(aNow);
    return {start, start.AddSeconds(3600)};
}

int DurationMinutes(QTime aBegin, QTime aEnd) {
    int secs = aBegin.secsTo(aEnd);
    // An end earlier than the begin is taken as the next day: 23:30 to 00:15 is -83,700 seconds,
    // plus 86,400 gives 2,700, so 45 minutes. Equal times give 0, not a full day.
    if (secs < 0) secs += 24 * 3600;
    return secs / 60;
}

std::optional<QString> EndBeforeStartRefusal(QTime aBegin, QTime aEnd) {
    const int begin = aBegin.msecsSinceStartOfDay() / 60000;
    int end = aEnd.msecsSinceStartOfDay() / 60000;
    // Midnight as an end means the end of the day, so 23:00 to 00:00 compares 1,380 with 1,440 and
    // passes. With a begin of 00:00 it stays 0 and is refused. Both times are cut to whole minutes
    // first, so two times within the same minute are refused as well.
    if (end == 0 && begin > 0) end = 24 * 60;
    if (end > begin) return std::nullopt;
    return QStringLiteral("A hora de fim (%1) tem de ser posterior à hora de início (%2).")
        .arg(aEnd.toString(QStringLiteral("HH:mm")), aBegin.toString(QStringLiteral("HH:mm")));
}

std::optional<QString> StudioRefusal(const TEventView& aEvent) {
    // Asks for a studio only on a new event that has a type and is not an availability. Just the
    // pointer is tested, so a studio view with id 0, the explicit choice of none, passes.
    if (aEvent.StudioId() || aEvent.Id() != 0 || !aEvent.EventTpId() || CategoryOf(aEvent) == kCatAvailable) return std::nullopt;
    return QStringLiteral("Preencha o campo \"Espaço\".");
}

std::optional<TDateTime> SessionEnd(TDateTime aStart, TDateTime aEnd, int aMinutes) {
    if (aMinutes <= 0) return std::nullopt;
    // The end keeps its own date and takes its time from start plus minutes: 18:00 and 45 minutes
    // give 18:45 on the end's date. An end exactly equal to NeverEnd() is returned unchanged,
    // while one on that date with another time gets the new time.
    return aEnd == NeverEnd() ? aEnd : aEnd.DatePart().AddMs(aStart.AddMinutes(aMinutes).MsOfDay());
}

int CategoryOf(const TEventView& aEvent) {
    const TEventTpView* tp = aEvent.EventTpId();
    // An event without a type and a type without a category both give 0, which LayoutFor handles
    // in its default branch.
    return tp ? tp->EventCategoryId().ValueOr(0) : 0;
}

QString ColorText(const QColor& aColor) { return TColorText::ArgbText(aColor.rgba()); }

std::optional<QColor> ParseColor(const QString& aText) {
    const QColor c = QColor::fromString(aText.trimmed());
    // Unreadable text gives no value, not a default colour, so that Calculate can keep the colour
    // it already has.
    if (!c.isValid()) return std::nullopt;
    return c;
}

QString FrequencyDesc(int aFrequency) {
    // The range is checked before the cast, so a number outside 0 to 4 gives an empty text and
    // never reaches the translator.
    if (aFrequency < 0 || aFrequency > 4) return QString();
    return TEnumTranslator::Translate(TEventFrequency(aFrequency));
}

QString StatusDesc(int aStatus) {
    if (aStatus < 0 || aStatus > 5) return QString();
    return TEnumTranslator::Translate(TEventStatus(aStatus));
}

QString AdvanceNotifyDesc(int aMinutes) {
    if (aMinutes < 0 || aMinutes > std::numeric_limits<quint16>::max()) return QString();
    return TEnumTranslator::Translate(TEventAdvanceNotify(aMinutes));
}

namespace {

// The name is filled in last or in the same arg call as the code, so a percent sign inside a name
// is not taken for a placeholder. A view of type 0 that is not a TMemberView shows an empty code.
QString ParticipantDesc(const TEntityView& aEntity) {
    const QString name = TSysMisc::GetFirstLastName(aEntity.Name());
    if (aEntity.EntityTypeId() != 0) return QStringLiteral("PRS%1 - %2").arg(aEntity.Id()).arg(name);
    const auto* member = dynamic_cast<const TMemberView*>(&aEntity);
    return QStringLiteral("%1 - %2").arg(member ? member->CustomCod() : QString(), name);
}

}  // namespace

// Derives the whole display state from the event without changing it. Refresh runs it again after
// a change, so a new rule belongs here and not in a single setter.
TEventCalc Calculate(const TEventView& e, bool aLockEntityRB) {
    TEventCalc c;
    const int frequency = e.EventFrequencyId();
    const int category = CategoryOf(e);
    c.EventFrequencyIdDesc = FrequencyDesc(frequency);
    c.EventStatusIdDesc = StatusDesc(e.EventStatusId());
    c.RepeatVisible = frequency != 0;
    c.RepeatTitle = frequency != 0 ? QStringLiteral("Repetição (1)") : QStringLiteral("Repetição");
    const bool never = IsNeverEndDate(e.EndEvent());
    // These are the ids SetEventStopRepeat takes: 0 for never, anything else for a specific date.
    c.EventStopRepeatID = never ? 0 : 1;
    c.EventStopRepeatDesc = never ? QStringLiteral("Nunca") : QStringLiteral("Data específica");
    c.EndEventVisible = frequency != 0 && c.EventStopRepeatID == 1;

    const TEntityView* ow = e.EntityIdOw();
    if (!ow || ow->Id() == 0) {
        c.EntityIdOwDesc = QStringLiteral("Sem responsável");
    } else {
        const QString kind = TEnumTranslator::Translate(TEntityType(ow->EntityTypeId()));
        c.EntityIdOwDesc = QStringLiteral("%1 - %2").arg(kind.left(1).toUpper(), ow->Name());
    }

    // The colour falls back in steps: this default, then the type's colour, then the event's own.
    // An empty or unreadable text at one step is skipped and the colour from the step before
    // remains.
    c.EventTpIdColor = QColor::fromRgba(0xFFC6C4C4);
    if (const TEventTpView* tp = e.EventTpId(); tp && !tp->EventColor().isEmpty())
        if (auto parsed = ParseColor(tp->EventColor())) c.EventTpIdColor = *parsed;
    c.EventColor = c.EventTpIdColor;
    if (e.EventColor().HasValue() && !e.EventColor().Value().isEmpty())
        if (auto parsed = ParseColor(e.EventColor().Value())) c.EventColor = *parsed;

    // Without a studio, a saved event says so, while a new one stays blank because nothing has
    // been chosen yet.
    if (const TStudioView* studio = e.StudioId())
        c.StudioDescriptionCalc = studio->Description();
    else
        c.StudioDescriptionCalc = e.Id() != 0 ? QStringLiteral("Sem espaço") : QString();
    c.EventTpTitleCalc = e.EventTpId() ? e.EventTpId()->Title() : QString();
    c.StartEventEnable = true;

    // Who made it: its user (a new event's is the signed-in one), "Sistema"
    // without one; when: its creation, "..." until it is saved.
    const TUserXView* user = e.UserXId();
    const QString who = user && !user->UserName().isEmpty() ? user->UserName() : QStringLiteral("Sistema");
    const QString when =
        e.Created().HasValue() ? e.Created().Value().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm")) : QStringLiteral("...");
    c.UserXCreated = QStringLiteral("Criado por: %1 @ %2").arg(who, when);

    const TEntityView* rb = e.EntityIdRB();
    // A view with id 0 is a placeholder that only carries the participant type, as SetEventTp and
    // SetEntityTypeFilter create it. It counts as no participant, so the field stays open for
    // typing.
    const bool hasParticipant = rb && rb->Id() != 0;
    c.IsReadOnlyEntityRB = hasParticipant;
    c.EntityRBFontColor = QColor::fromRgba(hasParticipant ? 0xFF266BA6 : 0xFF232B31);
    c.EntityRBCursor = hasParticipant ? Qt::PointingHandCursor : Qt::IBeamCursor;
    c.CanFocusEntityRB = !hasParticipant;
    c.EntityRBStyle = hasParticipant ? QStringLiteral("MyEditBoldStyle") : QStringLiteral("MyEditStyle");
    c.EntityIdRBDesc = hasParticipant ? ParticipantDesc(*rb) : QString();

    c.EventTpIdEnabled = true;
    // A saved event that has a participant view is judged by that view alone: a real participant
    // locks the type. The category is looked at only for a new event or one without the view.
    if (e.Id() != 0 && rb) {
        if (rb->Id() != 0) c.EventTpIdEnabled = false;
    } else if (category == kCatPTSession || category == kCatAvailable) {
        c.EventTpIdEnabled = false;
    }

    const TSessioXViewAur* session = e.SessioXId();
    c.SessioXDesc = session ? QStringLiteral("(SPT%1) %2min").arg(session->Id()).arg(session->SessionTime()) : QString();
    c.EntityOwEnabled = session == nullptr;
    // A session can still be changed on a new event, but not once the event is saved with it. The
    // owner and the participant are locked by a session in both cases.
    if (e.Id() != 0 && session) {
        c.SessioXEnabled = false;
        c.NoSessioXIndex = 0;
    } else {
        c.SessioXEnabled = true;
        c.NoSessioXIndex = 1;
    }
    c.EntityRBEnabled = !(aLockEntityRB || session);
    if (category == kCatGroupClass)
        c.InfoClassX = QStringLiteral(
            "A edição desta categoria encontra-se bloqueada.\r\nPara editar/adicionar aulas/horários aceda a:\r\n"
            "Configurações > Aulas/Horários > Mapa de Aulas/Horários");
    c.EventAdvanceNotifyDesc = AdvanceNotifyDesc(e.AdvanceNotify());
    return c;
}

// Starts from the defaults of TCategoryLayout and sets only what differs, so a field not named in
// a branch keeps its default.
TCategoryLayout LayoutFor(int aCategory) {
    TCategoryLayout l;
    switch (aCategory) {
        case 1:
        case 2:
            l.Participant = TParticipantMode::MemberOnly;
            l.ExtraOption = QStringLiteral("Iniciar avaliação");
            break;
        case 3:
            l.Participant = TParticipantMode::MemberOnly;
            l.ExtraOption = QStringLiteral("Iniciar plano");
            break;
        case 4:
        case 5:
        case 6:
            l.Participant = TParticipantMode::MemberOnly;
            l.ExtraOption = QStringLiteral("Iniciar consulta");
            break;
        case 7:
        case 8:
        case kCatAbsentDays:
            l.Participant = TParticipantMode::MemberOnly;
            break;
        case kCatPTSession:
            l.Participant = TParticipantMode::MemberOnly;
            l.ExtraOption = QStringLiteral("Marcar sessão como dada");
            l.ShowPTSession = true;
            break;
        case kCatFollowUpProspect:
            l.Participant = TParticipantMode::ProspectOnly;
            break;
        case kCatBusy:
            l.Participant = TParticipantMode::None;
            break;
        case kCatAvailable:
            l.Participant = TParticipantMode::None;
            l.Availability = true;
            l.FieldsEnabled = false;
            break;
        case kCatGroupClass:
            l.Participant = TParticipantMode::None;
            l.ReadOnly = true;
            break;
        // A category that no other branch names gets the widest participant choice and no extra
        // option.
        default:  // 0, 10, 14, and the reserved ones
            l.Participant = TParticipantMode::MemberOrProspect;
            break;
    }
    return l;
}

// The first matching marker decides, so the order matters when a message holds several. With both
// the member state and an overlap in it, a user who may not force a booking gets Inform, and the
// overlap question is not reached.
TSaveRefusal ClassifySaveRefusal(const QString& aMessage, bool aMayOverlap, bool aMayForceBooking) {
    if (aMessage.contains(QString::fromUtf8(kRepeatMarker))) return TSaveRefusal::AskScope;
    // The member's state comes first: its question holds every reason of the answer.
    if (aMessage.contains(QString::fromUtf8(kMemberStateMarker))) return aMayForceBooking ? TSaveRefusal::AskBooking : TSaveRefusal::Inform;
    if (IsOverlapMessage(aMessage)) return aMayOverlap ? TSaveRefusal::AskOverlap : TSaveRefusal::OverlapNotAllowed;
    return TSaveRefusal::Inform;
}

bool IsOverlapMessage(const QString& aMessage) {
    return aMessage.contains(QString::fromUtf8(kOverlapMarker)) || aMessage.contains(QString::fromUtf8(kOverlapMarkerNeutral));
}

QString RefusalText(TSaveRefusal aRefusal, const QString& aMessage) {
    switch (aRefusal) {
        case TSaveRefusal::AskOverlap:
            return aMessage + QStringLiteral("\nTem a certeza que pretende adicionar a marcação?");
        case TSaveRefusal::OverlapNotAllowed:
            return aMessage + QLatin1Char('\n') + QString::fromUtf8(kNoPermission);
        case TSaveRefusal::AskBooking:
            return aMessage + QStringLiteral("\nTem a certeza que pretende confirmar a marcação?");
        // These two add no question of their own and share the return below, which also replaces a
        // blank message with the general text.
        case TSaveRefusal::AskScope:
        case TSaveRefusal::Inform:
            break;
    }
    return aMessage.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : aMessage;
}

TDeleteRefusal ClassifyDeleteRefusal(const QString& aMessage) {
    return aMessage.contains(QString::fromUtf8(kRepeatMarker)) ? TDeleteRefusal::AskScope : TDeleteRefusal::Inform;
}

// Categories 1 to 6 and PT sessions need the permission; in the others the status is free to
// change.
bool MayChangeStatus(int aCategory, bool aHasStatusPermission) {
    const bool guarded = (aCategory >= 1 && aCategory <= 6) || aCategory == kCatPTSession;
    return !guarded || aHasStatusPermission;
}

TExtraAction ExtraActionFor(int aCategory, bool aHasSession, bool aHasConfirmPermission) {
    if (aCategory != kCatPTSession) return TExtraAction::StartConsultation;
    // The missing session is reported before the missing permission, so a user who lacks both
    // hears about the session.
    if (!aHasSession) return TExtraAction::NoSession;
    return aHasConfirmPermission ? TExtraAction::ConfirmSession : TExtraAction::NoPermission;
}

TPTSearch PTSearchFor(const TEventView& aEvent) {
    const TEntityView* ow = aEvent.EntityIdOw();
    const TEntityView* rb = aEvent.EntityIdRB();
    // NoData means that a type, owner or participant view is absent. NoSessions means that the
    // views exist but are not a trainer with a member, which includes placeholders with id 0.
    // Nothing means that the category has no sessions to search.
    if (!aEvent.EventTpId() || !ow || !rb) return TPTSearch::NoData;
    if (CategoryOf(aEvent) != kCatPTSession) return TPTSearch::Nothing;
    const bool trainer = ow->Id() != 0 && ow->EntityTypeId() == int(TEntityType::etTrainer);
    const bool member = rb->Id() != 0 && rb->EntityTypeId() == int(TEntityType::etMember);
    return trainer && member ? TPTSearch::Load : TPTSearch::NoSessions;
}

// Tells whether the participant survives a change of category. For 1 to 9 and absent days only
// type 0 does, so a participant of type 1 is dropped when category 3 is picked; busy, available
// and group class keep none.
bool KeepsParticipant(int aCategory, int aParticipantType) {
    if ((aCategory >= 1 && aCategory <= 9) || aCategory == kCatAbsentDays) return aParticipantType == 0;
    if (aCategory == kCatBusy || aCategory == kCatAvailable || aCategory == kCatGroupClass) return false;
    return true;
}

}  // namespace EventRules

namespace {

// The type id decides the class of the copy: 0 gives a TMemberView, anything else a TProspecView.
// ParticipantDesc casts to TMemberView to find the code, so a plain TEntityView would lose it.
TEntityView* CopyEventParticipant(const TEntityView& aFrom, TObjectArena& aArena) {
    TEntityView* to = nullptr;
    if (aFrom.EntityTypeId() != 0) {
        to = aArena.Make<TProspecView>();
    } else {
        auto* m = aArena.Make<TMemberView>();
        if (const auto* from = dynamic_cast<const TMemberView*>(&aFrom)) m->SetCustomCod(from->CustomCod());
        to = m;
    }
    to->SetId(aFrom.Id());
    to->SetName(aFrom.Name());
    to->SetEntityTypeId(aFrom.EntityTypeId());
    return to;
}

// A copy of an event whose linked views live in aArena. aWhole also copies
// what the editor leaves at its default (type, versions), for a write.
TEventView* CloneEventForEditor(const TEventView& s, TObjectArena& aArena, bool aWhole) {
    // The event and its linked views share one arena, so the result is valid only as long as
    // aArena. A link that is null in the source is left at its default in the copy.
    auto* e = aArena.Make<TEventView>();
    e->SetId(s.Id());
    e->SetTitle(s.Title());
    e->SetAdvanceNotify(s.AdvanceNotify());
    if (const TUserXView* from = s.UserXId()) {
        auto* user = aArena.Make<TUserXView>();
        user->SetId(from->Id());
        user->SetUserName(from->UserName());
        e->SetUserXId(user);
    }
    if (const TClubView* from = s.ClubId()) {
        auto* club = aArena.Make<TClubView>();
        club->SetId(from->Id());
        club->SetName(from->Name());
        e->SetClubId(club);
    }
    e->SetStartEvent(s.StartEvent());
    e->SetEndEvent(s.EndEvent());
    e->SetDuration(s.Duration());
    e->SetEventFrequencyId(s.EventFrequencyId());
    e->SetOriginalEvent(s.OriginalEvent());
    e->SetEventStatusId(s.EventStatusId());
    e->SetCreated(s.Created());
    e->SetEventColor(s.EventColor());
    if (aWhole) {
        e->SetEventTypeId(s.EventTypeId());
        e->SetEventVersion(s.EventVersion());
        e->SetRecVersion(s.RecVersion());
    }
    if (const TEventTpView* tp = s.EventTpId()) {
        auto* copy = aArena.Make<TEventTpView>();
        copy->SetId(tp->Id());
        copy->SetTitle(tp->Title());
        copy->SetEventColor(tp->EventColor());
        copy->SetEventCategoryId(tp->EventCategoryId());
        e->SetEventTpId(copy);
    }
    if (const TEntityView* rb = s.EntityIdRB()) e->SetEntityIdRB(CopyEventParticipant(*rb, aArena));
    if (const TEntityView* from = s.EntityIdOw()) {
        auto* ow = aArena.Make<TEntityView>();
        ow->SetId(from->Id());
        ow->SetName(from->Name());
        ow->SetEntityTypeId(from->EntityTypeId());
        e->SetEntityIdOw(ow);
    }
    if (const TStudioView* from = s.StudioId()) {
        auto* studio = aArena.Make<TStudioView>();
        studio->SetId(from->Id());
        studio->SetDescription(from->Description());
        e->SetStudioId(studio);
    }
    if (const TTaskXView* from = s.TaskXId()) {
        auto* task = aArena.Make<TTaskXView>();
        // Only the id of the task is carried over; its notes are read separately by GetTaskX.
        task->SetId(from->Id());
        e->SetTaskXId(task);
    }
    if (const TSessioXViewAur* from = s.SessioXId()) {
        auto* session = aArena.Make<TSessioXViewAur>();
        session->SetId(from->Id());
        session->SetSessionTime(from->SessionTime());
        e->SetSessioXId(session);
    }
    return e;
}

}  // namespace

using namespace EventRules;

TViewModelEventCRUDV2::TViewModelEventCRUDV2(iObserver* aObserver, QObject* aParent)
    : TViewModelBase(aParent), FObserver(aObserver) {}

TViewModelEventCRUDV2::~TViewModelEventCRUDV2() = default;

TEntityView* TViewModelEventCRUDV2::CopyParticipant(const TEntityView& aFrom) { return CopyEventParticipant(aFrom, FArena); }

// Builds an unsaved event from a template: id 0, empty title, and the author from the signed-in
// session and not from the template. The frequency, creation time and original event of the
// template are not copied and keep their defaults.
TEventView* TViewModelEventCRUDV2::NewEvent(const TEventView& t) {
    auto* e = Make<TEventView>();
    e->SetId(0);
    e->SetTitle(QString());
    e->SetAdvanceNotify(t.AdvanceNotify());
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    auto* club = Make<TClubView>();
    // The club of the settings is the starting value; it is overwritten further down when the
    // template names a club with an id other than 0.
    club->SetId(settings.ClubId());
    club->SetName(settings.ClubName());
    e->SetClubId(club);
    const auto& session = TSysConnection::GetInstance();
    auto* user = Make<TUserXView>();
    user->SetId(session.UserXId());
    // Its author as the agenda names one: the person, else the login.
    user->SetUserName(session.Name().isEmpty() ? session.UserXName() : session.Name());
    e->SetUserXId(user);
    if (t.StartEvent().IsZero()) {
        const auto [start, end] = DefaultPeriod(TDateTime::Now());
        e->SetStartEvent(start);
        // Without a start in the template the event is open-ended but has a real end time: at
        // 10:40 it starts today at 11:00 and ends on 31 December 2099 at 12:00.
        e->SetEndEvent(TDateTime::FromDateTime(QDate(2099, 12, 31), end.Time()));
    } else {
        e->SetStartEvent(t.StartEvent());
        e->SetEndEvent(t.EndEvent());
    }
    e->SetDuration(t.Duration());
    e->SetEventStatusId(t.EventStatusId());
    e->SetEventVersion(1);
    e->SetEventColor(t.EventColor());
    if (const TEventTpView* tp = t.EventTpId()) {
        auto* copy = Make<TEventTpView>();
        copy->SetId(tp->Id());
        copy->SetTitle(tp->Title());
        copy->SetEventColor(tp->EventColor());
        copy->SetEventCategoryId(tp->EventCategoryId());
        e->SetEventTpId(copy);
    }
    if (const TEntityView* rb = t.EntityIdRB()) e->SetEntityIdRB(CopyParticipant(*rb));
    auto* ow = Make<TEntityView>();
    if (const TEntityView* from = t.EntityIdOw()) {
        ow->SetId(from->Id());
        ow->SetName(from->Name());
        ow->SetEntityTypeId(from->EntityTypeId());
    } else {
        // Without an owner in the template the signed-in person becomes the owner.
        ow->SetId(session.EntityId());
        ow->SetName(session.Name());
        ow->SetEntityTypeId(session.EntityTypeId());
    }
    e->SetEntityIdOw(ow);
    if (const TClubView* from = t.ClubId(); from && from->Id() != 0) {
        club->SetId(from->Id());
        club->SetName(from->Name());
    }
    if (const TStudioView* from = t.StudioId()) {
        auto* studio = Make<TStudioView>();
        studio->SetId(from->Id());
        studio->SetDescription(from->Description());
        e->SetStudioId(studio);
    }
    if (const TTaskXView* from = t.TaskXId()) {
        auto* task = Make<TTaskXView>();
        task->SetId(from->Id());
        e->SetTaskXId(task);
    }
    if (const TSessioXViewAur* from = t.SessioXId()) {
        auto* s = Make<TSessioXViewAur>();
        s->SetId(from->Id());
        s->SetSessionTime(from->SessionTime());
        e->SetSessioXId(s);
        // This has to follow the start, end and session, because the new end is worked out from
        // all three.
        FitToSession(*e);
    }
    return e;
}

void TViewModelEventCRUDV2::FitToSession(TEventView& aEvent) {
    const TSessioXViewAur* s = aEvent.SessioXId();
    if (!s) return;
    // End and duration change together or not at all: a session of 0 minutes or less leaves both
    // as they were.
    if (const auto end = EventRules::SessionEnd(aEvent.StartEvent(), aEvent.EndEvent(), s->SessionTime())) {
        aEvent.SetEndEvent(*end);
        aEvent.SetDuration(s->SessionTime());
    }
}

TEventView* TViewModelEventCRUDV2::GetEventView(const TEventView& aSource) {
    // The type and version fields are left at their defaults in this copy; the snapshot for a
    // write passes true to include them.
    return CloneEventForEditor(aSource, FArena, false);
}

// Keeps the pointer without copying, so the event has to live as long as it is shown, as those
// from NewEvent and GetEventView do in FArena. The type filter follows the participant, with 0
// when there is none.
void TViewModelEventCRUDV2::SetEventView(TEventView* aEventView) {
    FEventView = aEventView;
    const TEntityView* rb = aEventView ? aEventView->EntityIdRB() : nullptr;
    const int type = rb ? rb->EntityTypeId() : 0;
    FEntityTypeFilter = {type, TEnumTranslator::Translate(TEntityType(type))};
    Refresh();
}

void TViewModelEventCRUDV2::Refresh() {
    // Without an event FCalc keeps its last values, though EventChanged is still emitted, so a
    // listener has to check for the event itself.
    if (FEventView) FCalc = Calculate(*FEventView, FLockEntityRB);
    emit EventChanged();
}

// For changes the user makes. Refresh alone redraws without reporting the event as modified, which
// is why SetEventView uses that instead.
void TViewModelEventCRUDV2::Changed() {
    Refresh();
    if (FObserver) FObserver->Update(TStateObj::Modified);
}

void TViewModelEventCRUDV2::SetEntityIdOw(const TEntityView* aEntity) {
    if (!aEntity || !FEventView) return;
    // The existing owner view is rewritten in place and a new one is made only when none is
    // linked. The values are copied, so aEntity may go away after the call.
    TEntityView* ow = FEventView->EntityIdOw();
    if (!ow) {
        ow = Make<TEntityView>();
        FEventView->SetEntityIdOw(ow);
    }
    ow->SetId(aEntity->Id());
    ow->SetName(aEntity->Name());
    ow->SetEntityTypeId(aEntity->EntityTypeId());
    Changed();
}

void TViewModelEventCRUDV2::ClearEntityIdOw() {
    if (!FEventView) return;
    FEventView->SetEntityIdOw(nullptr);
    Changed();
}

void TViewModelEventCRUDV2::SetClub(const TClub* aClub) {
    if (!aClub || !FEventView) return;
    TClubView* club = FEventView->ClubId();
    if (!club) {
        club = Make<TClubView>();
        FEventView->SetClubId(club);
    }
    club->SetId(aClub->Id());
    club->SetName(aClub->Name());
    Changed();
}

void TViewModelEventCRUDV2::SetStudio(const TStudio* aStudio) {
    if (!aStudio || !FEventView) return;
    TStudioView* studio = FEventView->StudioId();
    if (!studio) {
        studio = Make<TStudioView>();
        FEventView->SetStudioId(studio);
    }
    studio->SetId(aStudio->Id());
    studio->SetDescription(aStudio->Description());
    Changed();
}

void TViewModelEventCRUDV2::ClearStudio() {
    if (!FEventView) return;
    // "Sem espaço" is a choice: an empty studio the save accepts.
    auto* studio = Make<TStudioView>();
    // StudioRefusal tests only the pointer, so this view with id 0 passes where a null studio on a
    // new event would be refused.
    studio->SetId(0);
    studio->SetDescription(QStringLiteral("Sem espaço"));
    FEventView->SetStudioId(studio);
    Changed();
}

void TViewModelEventCRUDV2::SetEventTp(const TEventTp* aEventTp) {
    if (!aEventTp || !FEventView) return;
    TEventTpView* tp = FEventView->EventTpId();
    if (!tp) {
        tp = Make<TEventTpView>();
        FEventView->SetEventTpId(tp);
    }
    tp->SetId(aEventTp->Id());
    tp->SetTitle(aEventTp->Title());
    tp->SetEventColor(aEventTp->EventColor());
    tp->SetEventCategoryId(aEventTp->EventCategoryId());
    const TEntityView* rb = FEventView->EntityIdRB();
    // The category read here is the one just stored above, so the check has to come after the type
    // is filled in. A participant that does not fit is replaced by an empty member, not by null.
    if (rb && !KeepsParticipant(CategoryOf(*FEventView), rb->EntityTypeId())) {
        auto* empty = Make<TMemberView>();
        empty->SetId(0);
        empty->SetEntityTypeId(0);
        FEventView->SetEntityIdRB(empty);
    }
    Changed();
}

void TViewModelEventCRUDV2::SetEventFrequency(int aId) {
    if (!FEventView) return;
    // The old frequency is read here and overwritten on the next line. In the other order both
    // values would be equal and the end would never be opened.
    FEventView->SetEndEvent(EventRules::EndAfterFrequencyPick(FEventView->EventFrequencyId(), aId, FEventView->EndEvent()));
    FEventView->SetEventFrequencyId(aId);
    Changed();
}

void TViewModelEventCRUDV2::SetEventStatus(int aId) {
    if (!FEventView) return;
    FEventView->SetEventStatusId(aId);
    Changed();
}

void TViewModelEventCRUDV2::SetEventStopRepeat(int aId) {
    if (!FEventView) return;
    // A specific date starts out as the event's own start, which the user can then move through
    // SetEnd.
    FEventView->SetEndEvent(aId == 0 ? NeverEnd() : FEventView->StartEvent());
    Changed();
}

void TViewModelEventCRUDV2::SetEventAdvanceNotify(int aId) {
    if (!FEventView) return;
    FEventView->SetAdvanceNotify(aId);
    Changed();
}

void TViewModelEventCRUDV2::SetTitle(const QString& aTitle) {
    if (!FEventView) return;
    FEventView->SetTitle(aTitle.left(60));
    Changed();
}

void TViewModelEventCRUDV2::SetStart(TDateTime aStart) {
    if (!FEventView) return;
    // Only the start is stored; the end and the duration stay as they are.
    FEventView->SetStartEvent(aStart);
    Changed();
}

void TViewModelEventCRUDV2::SetEnd(TDateTime aEnd) {
    if (!FEventView) return;
    FEventView->SetEndEvent(aEnd);
    Changed();
}

void TViewModelEventCRUDV2::SetEventColorText(const TNullable<QString>& aColor) {
    if (!FEventView) return;
    FEventView->SetEventColor(aColor);
    Changed();
}

void TViewModelEventCRUDV2::SetEntityRBId(const TEntityView* aEntity) {
    if (!FEventView) return;
    // The participant is copied into FArena with the class that fits its type; null removes the
    // link.
    FEventView->SetEntityIdRB(aEntity ? CopyParticipant(*aEntity) : nullptr);
    Changed();
}

void TViewModelEventCRUDV2::SetSessioXId(const TSessioX* aSessioX) {
    if (!FEventView) return;
    if (!aSessioX) {
        // Removing the session leaves the end and duration it had set; only linking one fits them
        // again.
        FEventView->SetSessioXId(nullptr);
    } else {
        TSessioXViewAur* s = FEventView->SessioXId();
        if (!s) {
            s = Make<TSessioXViewAur>();
            FEventView->SetSessioXId(s);
        }
        s->SetId(aSessioX->Id());
        s->SetSessionTime(aSessioX->SessionTime());
        FitToSession(*FEventView);
    }
    Changed();
}

void TViewModelEventCRUDV2::SetEntityTypeFilter(int aId, const QString& aDescription) {
    // Compared before the filter is overwritten, because the result decides at the end whether the
    // observer hears of a modification or the view is just redrawn.
    const bool changed = FEntityTypeFilter.Id != aId;
    FEntityTypeFilter = {aId, aDescription};
    if (!FEventView) return;
    const TEntityView* rb = FEventView->EntityIdRB();
    // A participant of another type cannot stay under the new filter, so an empty view of the
    // chosen type takes its place. The cast below is needed because the two branches of the
    // conditional have unrelated pointer types.
    if (!rb || rb->EntityTypeId() != aId) {
        TEntityView* empty = aId != 0 ? static_cast<TEntityView*>(Make<TProspecView>()) : Make<TMemberView>();
        empty->SetId(0);
        empty->SetEntityTypeId(aId);
        FEventView->SetEntityIdRB(empty);
    }
    if (changed)
        Changed();
    else
        Refresh();
}

void TViewModelEventCRUDV2::SetEventStatusChange(int aId, const QString& aDescription) {
    FEventStatusChange = {aId, aDescription};
}

int TViewModelEventCRUDV2::GetEventClubId() const {
    // The event's own club comes first; the club of the settings serves when there is no event or
    // it has no club.
    if (FEventView && FEventView->ClubId()) return int(FEventView->ClubId()->Id());
    return TSysVarSettingsVantor::GetInstance().ClubId();
}

namespace {

// What a worker sends: a copy of the held record with its own views, so the
// editor may go on while the call runs.
struct TEventSnapshot {
    // Owns Event and its linked views, so the raw pointer below is valid for as long as the
    // snapshot is.
    TObjectArena Arena;
    TEventView* Event = nullptr;
};

std::shared_ptr<TEventSnapshot> SnapshotOfEvent(const TEventView& aEvent) {
    auto s = std::make_shared<TEventSnapshot>();
    // The whole copy is taken, since the type and version fields are part of what a write sends.
    s->Event = CloneEventForEditor(aEvent, s->Arena, true);
    return s;
}

TViewModelEventCRUDV2::TWriteAnswer AnswerOfWrite(const std::unique_ptr<TSysResponseTest>& aResponse) {
    TViewModelEventCRUDV2::TWriteAnswer a;
    // No response gives an answer with its default values and no exception, so it reaches the
    // caller through aDone and not through aFailed.
    if (!aResponse) return a;
    a.Success = aResponse->Success();
    a.Message = aResponse->MessageX();
    a.Id = aResponse->Id();
    return a;
}

}  // namespace

void TViewModelEventCRUDV2::SaveUpdate(bool aScheduledWarning, TScope aScope, TAnswered aDone, TFailed aFailed) {
    if (!FEventView) return;
    // Set on the held event before the snapshot is taken, so the sent copy carries it too.
    FEventView->SetEventVersion(1);
    auto sent = SnapshotOfEvent(*FEventView);
    Tasks().Run(
        QStringLiteral("save"),
        [sent, aScheduledWarning, aScope] {
            TDBClientCalendarEvent client;
            return AnswerOfWrite(client.SaveUpdate2_V2(sent->Event, aScheduledWarning, qint32(aScope)));
        },
        [aDone](TWriteAnswer&& aAnswer) {
            if (aDone) aDone(aAnswer);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

void TViewModelEventCRUDV2::Delete(TScope aScope, TAnswered aDone, TFailed aFailed) {
    if (!FEventView) return;
    // Changes made in the editor after this point do not affect the event that is sent for
    // deletion.
    auto sent = SnapshotOfEvent(*FEventView);
    Tasks().Run(
        QStringLiteral("save"),
        [sent, aScope] {
            TDBClientCalendarEvent client;
            return AnswerOfWrite(client.Delete2_V2(sent->Event, qint32(aScope)));
        },
        [aDone](TWriteAnswer&& aAnswer) {
            if (aDone) aDone(aAnswer);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

// Works from the session id alone, so it needs no held event and changes none.
void TViewModelEventCRUDV2::ConfirmSessioX(qint64 aSessioXId, TAnswered aDone, TFailed aFailed) {
    Tasks().Run(
        QStringLiteral("save"),
        [aSessioXId] {
            const qint32 id = IdArgument32(aSessioXId);
            TDBClientSessioX client;
            return AnswerOfWrite(client.Confirm(id));
        },
        [aDone](TWriteAnswer&& aAnswer) {
            if (aDone) aDone(aAnswer);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

QString TViewModelEventCRUDV2::NoteUserDesc(const QString& aUserName, TDateTime aCreated) {
    const QString when = aCreated.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm"));
    // The two-argument form fills both places in one pass, so a percent sign in the user name
    // stays as it is.
    return QStringLiteral("%1 @ %2").arg(aUserName.isEmpty() ? QStringLiteral("Desconhecido") : aUserName, when);
}

void TViewModelEventCRUDV2::GetTaskX(qint64 aId, std::function<void(const QList<TTaskNote>&)> aDone, TFailed aFailed) {
    if (aId == 0) {
        // Id 0 means that the event has no task: aDone gets an empty list before this method
        // returns, and no task is queued.
        if (aDone) aDone({});
        return;
    }
    Tasks().Run(
        QStringLiteral("task"),
        [aId] {
            QList<TTaskNote> notes;
            const qint32 id = IdArgument32(aId);
            TDBClientTaskX client;
            if (const TTaskX* task = client.Get(id, true)) {
                for (const TTaskItm* note : task->TaskItmList()) {
                    if (!note) continue;
                    const TUserX* user = note->UserXId();
                    // Comment and author are turned into plain values here because client ends
                    // with this lambda. A note without a user passes an empty name, which
                    // NoteUserDesc shows as "Desconhecido".
                    notes.append({note->Comment(), NoteUserDesc(user ? user->UserName() : QString(), note->Created())});
                }
            }
            return notes;
        },
        [aDone](QList<TTaskNote>&& aNotes) {
            if (aDone) aDone(aNotes);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

std::optional<TViewModelEventCRUDV2::TOpenTarget> TViewModelEventCRUDV2::GetObjForOpen(int aCategory) const {
    const TEntityView* rb = FEventView ? FEventView->EntityIdRB() : nullptr;
    // Only a participant of type 0 has something to open; a prospect, or no participant, gives no
    // target whatever the category.
    if (!rb || rb->EntityTypeId() != 0) return std::nullopt;
    // The category comes from the caller and is not read from the held event. Each target pairs a
    // class name with the participant's id, not the event's.
    switch (aCategory) {
        case 1:
        case 2: return TOpenTarget{QStringLiteral("TFAsst"), rb->Id()};
        case 3: return TOpenTarget{QStringLiteral("TWktPMbr"), rb->Id()};
        case 4:
        case 5: return TOpenTarget{QStringLiteral("TNutAsstView"), rb->Id()};
        case 6: return TOpenTarget{QStringLiteral("TNutPMbrView"), rb->Id()};
        default: return std::nullopt;
    }
}
