#pragma once
// The appointment editor the agenda lays over itself: category and colour,
// state, club and studio, responsible, participant, date and hours, the PT
// session, reminder and description; the repetition tab and the history of
// the task the appointment came from. It saves, deletes and changes the
// state, asking which occurrences of a series and whether to book over
// another booking when the server says so. It never closes itself: its host
// does, on CloseRequested and after its saves.

#include "Frame.EventColorGrid.h"
#include "Frame.h"
#include "iView.Refresh.h"
#include "ViewModel.Event.CRUDV2.h"

#include <QAbstractButton>
#include <QColor>
#include <QList>

#include <functional>

class QButtonGroup;
class QDateEdit;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimeEdit;
class QToolButton;
class TBindSource;
class TEventCRUDDecor;
class TEventView;
class TFramePTSessionsSearch;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TOverlayPopup;

class TFrameEventCRUDV2 : public TfrFrame, public iObserver, public iSearchObject {
    Q_OBJECT
public:
    explicit TFrameEventCRUDV2(QWidget* aParent);
    ~TFrameEventCRUDV2() override;

    TViewModelEventCRUDV2* ViewModel() const { return FVMEventCRUD; }

    // Opens an event: a new one from the template when its id is 0.
    void RefreshFrame(const TEventView& aEventView, bool aLockEntityRB);
    // The host's member or prospect search answers: a chosen one, or none.
    void SetEntityRBOnEvent(const TEntityView* aEntity);
    void ClearEntityRBOnEvent(bool aClearEntity);

    // The host's own layer for the PT-session picker: the picker moves into
    // aHolder and aShow shows or hides that layer.
    void SetSessionPickerHost(QWidget* aHolder, std::function<void(bool)> aShow);

    // iObserver: change tracking.
    void Update(TStateObj aStateObj) override;
    // iSearchObject: every lookup's choice.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    void AutoHideDialog() override;

    // The flows (the buttons call them).
    void Save(bool aScheduledWarning, EventRules::TScope aScope);
    void Delete(EventRules::TScope aScope);
    void ConfirmSessioX(qint64 aSessioXId);

    // The parts, for the host and tests.
    QWidget* rcHeaderColor = nullptr;
    QLabel* lblTitle = nullptr;
    QToolButton* btnClose = nullptr;
    QToolButton* btnMoreOptions = nullptr;
    QTabWidget* tbcDetail = nullptr;
    QWidget* tbiDetail1 = nullptr;
    QWidget* tbiDetail2 = nullptr;
    QWidget* tbiDetail3 = nullptr;
    QLabel* lblUserXCreated = nullptr;
    QPushButton* btnSave = nullptr;
    TEventColorGrid* clpEventColor = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchEntityIdOw = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchClub = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchEventFrequency = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchEventStatus = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchStudio = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchEventStopRepeat = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchEventType = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchEntityType = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchEventAdvanceNotify = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmEventStatusChange = nullptr;
    QWidget* lytEntityIdOw = nullptr;
    QWidget* lytEventTp = nullptr;
    QWidget* lytEventStatusId = nullptr;
    QWidget* gplMemberEvent = nullptr;
    QLabel* lblEntity = nullptr;
    QLineEdit* edtMemberEvent = nullptr;
    QToolButton* sebSearchMemberEvent = nullptr;
    QToolButton* cebClearMemberEvent = nullptr;
    QDateEdit* deStartEventDate = nullptr;
    QTimeEdit* tmBeginHour = nullptr;
    QTimeEdit* tmEndHour = nullptr;
    QWidget* lytSessioX = nullptr;
    QLineEdit* edtSessioX = nullptr;
    QToolButton* sebSearchSessioX2 = nullptr;
    QToolButton* cebClearSessioX2 = nullptr;
    QLabel* glyNoSessioX = nullptr;
    QToolButton* btnInfoEventAdvancedNotify = nullptr;
    QLineEdit* edTitle = nullptr;
    QLabel* lblInfoClassX = nullptr;
    QWidget* lytStudio = nullptr;
    QWidget* lytEndEvent = nullptr;
    QWidget* lytStopRepeat = nullptr;
    QDateEdit* deEndEvent = nullptr;
    QLabel* lblEventFrequencyPTTitle = nullptr;
    QLabel* lblEventFrequencyPTInfo = nullptr;
    QListWidget* lbTaskItm = nullptr;
    // The recurring question, the state change, the more-options menu.
    TOverlayPopup* gplUpdateEventFrequency = nullptr;
    QLabel* lblHeaderUpdateEventFrequency = nullptr;
    QLabel* lblUpdateEventFrequencyTitle = nullptr;
    QRadioButton* rdbChangeOnlyThisEvent = nullptr;
    QRadioButton* rdbChangeThisAndNext = nullptr;
    QPushButton* btnConfirmUpdateEventFrequency = nullptr;
    QPushButton* btnCancelUpdateEventFrequency = nullptr;
    QToolButton* btnCloseUpdateEventFrequency = nullptr;
    TOverlayPopup* gplEventStatusChange = nullptr;
    QPushButton* btnConfirmChangeStatus = nullptr;
    QToolButton* btnCloseChangeStatus = nullptr;
    QFrame* pppMoreMenu = nullptr;
    QPushButton* lbiExtraOption = nullptr;
    QPushButton* lbiDone = nullptr;
    QPushButton* lbiRemove = nullptr;
    // The PT-session picker and its layer.
    TOverlayPopup* PTSessionsSearchContainer = nullptr;
    TFramePTSessionsSearch* ffrmPTSessionsSearch = nullptr;

    // Which write asked the recurring question.
    enum class TRecurringMode { Save = 0, Delete = 1 };
    TRecurringMode RecurringMode() const { return FRecurringMode; }
    // The recurring question of a save or a delete (aResetChoice: "Este evento" checked).
    void ShowRecurring(TRecurringMode aMode, bool aResetChoice);

signals:
    // After a save or a session marked as given: the event's id; then
    // ReloadRequested (also after a delete).
    void EventSaved(qint64 aEventId);
    void ReloadRequested();
    void CloseRequested();
    // The extra entry of categories 1-6: what the agenda opens.
    void StartConsultation(const TViewModelEventCRUDV2::TOpenTarget& aTarget);
    void MemberSearchRequested(const QString& aText);
    void ProspectSearchRequested(const QString& aText);
    void MemberDetailRequested(qint64 aId);
    void ProspectDetailRequested(qint64 aId);

private:
    void BuildDetailTab();
    void BuildRepeatTab();
    void BuildHistoryTab();
    void BuildOverlays();
    void BuildMoreMenu();
    TFrameSearchWithButtonAndPopup* MakeLookup(QWidget* aParent, const QString& aName, const QString& aClassName,
                                               const QString& aColumn, int aPopupHeight, bool aClearRow,
                                               const QString& aClearText, const std::function<void(TFrameSmallSearchForPopup*)>& aOpen);
    void ShowEvent();
    void ConfigureForCategory(int aCategory);
    void SetParticipantMode(EventRules::TParticipantMode aMode);
    void SetStatusChoice(int aId, const QString& aText);
    void HideOverlay(QWidget* aOverlay);
    void ShowOverlay(QWidget* aOverlay);
    void SetBackgroundEnabled(bool aEnabled);
    void OpenPTSessionSearch();
    void LoadTask();
    void HandleSaveAnswer(const TViewModelEventCRUDV2::TWriteAnswer& aAnswer);
    void btnSaveClick();
    void lbiRemoveClick();
    void lbiDoneClick();
    void lbiExtraOptionClick();
    void btnConfirmUpdateEventFrequencyClick();
    void btnConfirmChangeStatusClick();
    void sebSearchMemberEventClick();
    void edtMemberEventClick();
    void TimesEdited();
    void StartDateEdited();
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    // The appointment as shown: closing asks only when it differs from it.
    const TDBObject* ChangesRecord() const override;

    TViewModelEventCRUDV2* FVMEventCRUD;
    TEventCRUDDecor* FDecor;
    TBindSource* FBind;
    QWidget* FBackground = nullptr;
    QWidget* FDetailArea = nullptr;
    QList<TFrameSmallSearchForPopup*> FLists;
    TFrameSmallSearchForPopup* FStatusChangeList = nullptr;
    // The lookup whose list is open: its choice is for it.
    TFrameSearchWithButtonAndPopup* FActiveLookup = nullptr;
    TRecurringMode FRecurringMode = TRecurringMode::Save;
    // The scope the user last chose in the recurring question.
    EventRules::TScope FLastScope = EventRules::TScope::None;
    bool FShowing = false;
    bool FDetailEnabled = true;
    std::function<void(bool)> FShowSessionPicker;
};
