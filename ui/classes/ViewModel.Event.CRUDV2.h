#pragma once
// The appointment editor's model: one agenda event held as its server view,
// the display fields computed from it (pure functions, so a table test reads
// them without a server), the picks the editor's lookups hand over, and the
// writes (save, delete, confirm the linked PT session, read the task the
// appointment came from). Repetitions are the server's: an event is written
// with its frequency and the last day of its repetition.

#include "DB.Object.h"
#include "Nullable.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <QColor>
#include <QTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TClub;
class TEntityView;
class TEnumForBinding;
class TEventTp;
class TEventView;
class TSessioX;
class TStudio;
class TTaskX;

namespace EventRules {

// Categories the editor tells apart.
enum : int {
    kCatNone = 0,
    kCatPTSession = 9,
    kCatFollowUpProspect = 11,
    kCatAbsentDays = 12,
    kCatBusy = 15,
    kCatAvailable = 16,
    kCatGroupClass = 17,
};
// The scope of a write to a repeating event.
enum class TScope : int { None = 0, OnlyThis = 1, ThisAndNext = 2 };

inline constexpr const char* kRepeatMarker = "Calendário: Mostra opção para seleção.";
// The server names whose agenda after "na agenda de " (a name says no
// gender); "na agenda do " is the older form, still recognised.
inline constexpr const char* kOverlapMarker = "Existem marcações para esse horário na agenda do ";
inline constexpr const char* kOverlapMarkerNeutral = "Existem marcações para esse horário na agenda de ";
inline constexpr const char* kMemberStateMarker = ": não pode ser inscrito em ";
inline constexpr const char* kNoPermission = "Utilizador sem permissões para esta operação.";

// 31-12-2099 00:00: the repetition never stops.
TDateTime NeverEnd();
bool IsNeverEndDate(TDateTime aEnd);
// The end of the repetition after a pick of the frequency: an event that
// did not repeat and now does repeats for ever (31-12-2099, the end's time
// kept); any other pick leaves the end as it is.
TDateTime EndAfterFrequencyPick(int aOldFrequency, int aNewFrequency, TDateTime aEnd);
// The end once the start's date moved from aOldStart to aNewStart: as many
// days as the start moved, its time kept, so an appointment moved to another
// day still ends after it starts; a repetition without end stays open.
TDateTime EndAfterStartMove(TDateTime aOldStart, TDateTime aNewStart, TDateTime aEnd);
// To the nearest whole hour, halves to even.
TDateTime RoundedHour(TDateTime aValue);
// A new appointment's default period at aNow: the rounded hour and one hour
// later, on the start's date (so from 23:00 on the end is still after the start).
std::pair<TDateTime, TDateTime> DefaultPeriod(TDateTime aNow);
// Minutes from the begin to the end hour of one appointment; an end before
// the begin is on the next day (23:00 to 00:00 is an hour), an equal one is 0.
int DurationMinutes(QTime aBegin, QTime aEnd);
// The refusal of a save whose end hour is not after its begin hour (an end
// at 00:00 is the end of the day); none when the times are in order.
std::optional<QString> EndBeforeStartRefusal(QTime aBegin, QTime aEnd);
// The refusal of a save whose studio is still to be chosen: a new
// appointment of a category (not an availability) with no studio picked;
// "Sem espaço" is a choice, and a stored appointment without studio shows it.
std::optional<QString> StudioRefusal(const TEventView& aEvent);
// An appointment of a PT session lasts the session: its end's time becomes
// the start's plus aMinutes, on the end's own date (the repetition's last
// day); the open end 31-12-2099 00:00 stays. None for a length of 0 or less.
std::optional<TDateTime> SessionEnd(TDateTime aStart, TDateTime aEnd, int aMinutes);

// The category number of an event (0 without category).
int CategoryOf(const TEventView& aEvent);
// The alpha-colour text of a colour ("#AARRGGBB", upper case).
QString ColorText(const QColor& aColor);
// A colour text parsed; none when it is no colour.
std::optional<QColor> ParseColor(const QString& aText);

QString FrequencyDesc(int aFrequency);
QString StatusDesc(int aStatus);
QString AdvanceNotifyDesc(int aMinutes);

// Every display field of the held event.
struct TEventCalc {
    QString EventFrequencyIdDesc, EventStatusIdDesc, RepeatTitle, EventStopRepeatDesc;
    bool RepeatVisible = false;
    int EventStopRepeatID = 0;
    bool EndEventVisible = false;
    QString EntityIdOwDesc;
    QColor EventTpIdColor, EventColor;
    QString StudioDescriptionCalc, EventTpTitleCalc;
    bool StartEventEnable = true;
    QString UserXCreated;
    bool IsReadOnlyEntityRB = false;
    QColor EntityRBFontColor;
    Qt::CursorShape EntityRBCursor = Qt::IBeamCursor;
    bool CanFocusEntityRB = true;
    QString EntityRBStyle;
    QString EntityIdRBDesc;
    bool EventTpIdEnabled = true;
    QString SessioXDesc;
    bool EntityOwEnabled = true;
    bool SessioXEnabled = true;
    int NoSessioXIndex = 1;
    bool EntityRBEnabled = true;
    QString InfoClassX;
    QString EventAdvanceNotifyDesc;
};
TEventCalc Calculate(const TEventView& aEvent, bool aLockEntityRB);

// Which participants a category admits.
enum class TParticipantMode { Unchanged, None, MemberOnly, ProspectOnly, MemberOrProspect };
struct TCategoryLayout {
    TParticipantMode Participant = TParticipantMode::MemberOrProspect;
    // The more-options menu's extra entry; none: hidden.
    std::optional<QString> ExtraOption;
    bool ShowPTSession = false;
    bool Availability = false;  // title "DISPONIBILIDADE", no history tab
    bool ReadOnly = false;      // group class: detail disabled, no repetition or history tab
    bool FieldsEnabled = true;  // studio, description and participant
};
// Categories 13 and 18 or more take category 0's layout.
TCategoryLayout LayoutFor(int aCategory);

// What a refused save asks for, by the server's message.
// AskBooking: the member's state refuses it and the user may force the
// booking ("Confirmar marcação?", then saved again without the warning).
enum class TSaveRefusal { AskScope, AskOverlap, OverlapNotAllowed, AskBooking, Inform };
TSaveRefusal ClassifySaveRefusal(const QString& aMessage, bool aMayOverlap, bool aMayForceBooking = false);
// Whether a refusal reports bookings at that time in someone's agenda.
bool IsOverlapMessage(const QString& aMessage);
// The text the user reads for a refused save or delete.
QString RefusalText(TSaveRefusal aRefusal, const QString& aMessage);
// What a refused delete asks for.
enum class TDeleteRefusal { AskScope, Inform };
TDeleteRefusal ClassifyDeleteRefusal(const QString& aMessage);

// "Alterar estado": categories 1-6 and 9 need the state permission.
bool MayChangeStatus(int aCategory, bool aHasStatusPermission);

// The extra entry of the more-options menu.
enum class TExtraAction { NoSession, ConfirmSession, NoPermission, StartConsultation };
TExtraAction ExtraActionFor(int aCategory, bool aHasSession, bool aHasConfirmPermission);

// The PT-session search button.
enum class TPTSearch { Nothing, Load, NoSessions, NoData };
TPTSearch PTSearchFor(const TEventView& aEvent);

// A participant kept by a category (categories 1-9 and 12 keep members only;
// 15, 16 and 17 keep none).
bool KeepsParticipant(int aCategory, int aParticipantType);

}  // namespace EventRules

// The status-change choice and the participant type the screen shows.
struct TEventChoice {
    int Id = 0;
    QString Description;
};

class TViewModelEventCRUDV2 : public TViewModelBase {
    Q_OBJECT
public:
    TViewModelEventCRUDV2(iObserver* aObserver, QObject* aParent = nullptr);
    ~TViewModelEventCRUDV2() override;

    // The held record; null before the first opening.
    TEventView* EventView() const { return FEventView; }
    const EventRules::TEventCalc& Calc() const { return FCalc; }
    bool LockEntityRB() const { return FLockEntityRB; }
    void SetLockEntityRB(bool aValue) { FLockEntityRB = aValue; }
    // The staff kinds the responsible lookup lists.
    QList<int> EntityTypeForsearchList() const { return {4, 5, 6, 7}; }
    const TEventChoice& EntityTypeFilter() const { return FEntityTypeFilter; }
    const TEventChoice& EventStatusChange() const { return FEventStatusChange; }

    // A new record from the agenda's template (never null).
    TEventView* NewEvent(const TEventView& aTemplate);
    // A copy of an existing event.
    TEventView* GetEventView(const TEventView& aSource);
    // Holds the record and shows it.
    void SetEventView(TEventView* aEventView);

    // Picks; each notifies Modified. Null does nothing.
    void SetEntityIdOw(const TEntityView* aEntity);
    void SetClub(const TClub* aClub);
    void SetStudio(const TStudio* aStudio);
    // "Sem responsável" / "Sem espaço": the empty choice.
    void ClearEntityIdOw();
    void ClearStudio();
    void SetEventTp(const TEventTp* aEventTp);
    // The user's pick of the frequency, with its end-date rule.
    void SetEventFrequency(int aId);
    void SetEventStatus(int aId);
    void SetEventStopRepeat(int aId);
    void SetEventAdvanceNotify(int aId);
    void SetTitle(const QString& aTitle);
    void SetStart(TDateTime aStart);
    void SetEnd(TDateTime aEnd);
    void SetEventColorText(const TNullable<QString>& aColor);

    // The participant and the PT session: these also report Modified (a
    // changed participant is a change the user may lose).
    void SetEntityRBId(const TEntityView* aEntity);
    void SetSessioXId(const TSessioX* aSessioX);
    void SetEntityTypeFilter(int aId, const QString& aDescription);
    int GetEntityTypeFilter() const { return FEntityTypeFilter.Id; }
    void SetEventStatusChange(int aId, const QString& aDescription);
    int GetEventStatusChange() const { return FEventStatusChange.Id; }
    // The event's club, or the program's when it has none.
    int GetEventClubId() const;

    // The server's answer to a write.
    struct TWriteAnswer {
        bool Success = false;
        QString Message;
        qint64 Id = 0;
    };
    using TAnswered = std::function<void(const TWriteAnswer&)>;
    using TFailed = std::function<void(const QString&)>;
    // Writes the held record (EventVersion 1) with the two switches.
    void SaveUpdate(bool aScheduledWarning, EventRules::TScope aScope, TAnswered aDone, TFailed aFailed);
    void Delete(EventRules::TScope aScope, TAnswered aDone, TFailed aFailed);
    void ConfirmSessioX(qint64 aSessioXId, TAnswered aDone, TFailed aFailed);
    // The task the event came from, with its notes; aDone gets them (or none).
    struct TTaskNote {
        QString Comment;
        QString UserXIdDesc;
    };
    void GetTaskX(qint64 aId, std::function<void(const QList<TTaskNote>&)> aDone, TFailed aFailed);
    static QString NoteUserDesc(const QString& aUserName, TDateTime aCreated);

    // What the agenda opens for the extra entry of categories 1-6: the
    // participant's id for a member, none for a prospect or another category.
    struct TOpenTarget {
        QString ClassName;  // "TFAsst", "TWktPMbr", "TNutAsstView", "TNutPMbrView"
        qint64 MemberId = 0;
    };
    std::optional<TOpenTarget> GetObjForOpen(int aCategory) const;

    // Recomputes the display fields and tells the screen.
    void Refresh();

signals:
    // The display fields changed.
    void EventChanged();

private:
    template <typename T>
    T* Make() {
        return FArena.Make<T>();
    }
    TEntityView* CopyParticipant(const TEntityView& aFrom);
    void Changed();
    // The period of an event with a PT session follows the session's length.
    static void FitToSession(TEventView& aEvent);

    iObserver* FObserver;
    TObjectArena FArena;
    TEventView* FEventView = nullptr;
    EventRules::TEventCalc FCalc;
    TEventChoice FEntityTypeFilter{0, QStringLiteral("Cliente")};
    TEventChoice FEventStatusChange{0, QStringLiteral("Novo")};
    bool FLockEntityRB = false;
};

Q_DECLARE_METATYPE(TViewModelEventCRUDV2::TOpenTarget)
