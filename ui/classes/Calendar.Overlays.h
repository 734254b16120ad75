#pragma once
// The overlays of the agenda: sub-frames it builds on first use and shows in
// panels of its own over the screen (one overlay host, TFrameCalendarV2::
// Overlays()). Frames of other issues or areas reach the agenda only through
// these interfaces and the host callbacks they are built with; until a maker
// is installed the agenda shows a placeholder overlay naming the frame.
#include "Sys.DateTime.h"

#include <QString>
#include <functional>

class QAbstractButton;
class QWidget;
class TDBObject;
class TEventView;
class TTaskX;
class TfrFrame;

// The agenda's overlay panels, each with its own holder (the object names
// are the panels': "gplEventCRUD", ...).
enum class TCalendarOverlay {
    EventCRUD,                     // appointment editor
    TaskXCRUD,                     // task editor
    SelectClient,                  // member search, "SELECIONE UM CLIENTE"
    SelectProspec,                 // prospect search, "SELECIONE UM PROSPECT"
    SelectSessioX,                 // PT-session picker of the appointment editor, "SELECIONE UMA SESSÃO"
    MemberDetail,                  // member or prospect card
    SendMailing,                   // bulk sending
    SearchTaskX,                   // task list popup, "LISTA DE TAREFAS"
    ConfirmLostChanges,            // "Cancelar alterações?"
    ConfirmEventAlreadyScheduled,  // "Adicionar marcação?"
};
constexpr int CalendarOverlayCount = int(TCalendarOverlay::ConfirmEventAlreadyScheduled) + 1;

// What an editor tells the agenda. Every callback runs on the GUI thread;
// the agenda may be gone by then only if the editor outlives it, which it
// never does (the editor is the agenda's child).
struct TCalendarEditorHost {
    // Saved (a value other than 0): the agenda hides the editor and, in
    // normal mode, shows "Marcação registada"/"Tarefa registada". 0: nothing.
    std::function<void(int aResult)> Saved;
    // After a save: the opener refreshes (special modes) or the agenda reloads.
    std::function<void()> ReloadAfterSave;
    // The editor's close button: the agenda asks about unsaved changes.
    std::function<void()> CloseRequested;
    std::function<void(TDBObject* aEntity)> StartConsultation;
    std::function<void(const QString& aText, int aSearchColumn)> OpenMemberSearch;
    std::function<void(const QString& aText, int aSearchColumn)> OpenProspecSearch;
    std::function<void(qint64 aMemberId)> OpenMemberDetail;
    std::function<void(qint64 aProspecId)> OpenProspecDetail;
    // Task editor only: a new appointment made from the task.
    std::function<void(TTaskX* aTask)> ConvertToEvent;
    // Appointment editor only: the panel and holder of the PT-session picker
    // ("SELECIONE UMA SESSÃO") and how to show or hide it.
    QWidget* SessionPickerHolder = nullptr;
    std::function<void(bool aVisible)> ShowSessionPicker;
};

// Both editors: what the agenda asks of them.
class iCalendarEditor {
public:
    virtual ~iCalendarEditor() = default;
    virtual TfrFrame* EditorFrame() = 0;
    // Unsaved edits: closing asks "Cancelar alterações?".
    virtual bool EditorHasChanges() const = 0;
    // Its close button, which Escape presses while its panel shows.
    virtual QAbstractButton* EditorCloseButton() { return nullptr; }
    virtual void StopEditorBusy() = 0;
    // A member (TMemberView) or prospect (TProspec/TProspecView) chosen in
    // the agenda's searches while the editor is shown.
    virtual void SetEntityRB(TDBObject* aEntity) = 0;
    // The search was closed without a choice.
    virtual void ClearEntityRB(bool aClear) = 0;
};

// The appointment editor (TFrameEventCRUDV2).
class iCalendarEventEditor : public iCalendarEditor {
public:
    // Shows an appointment: a new one (Id 0) prefilled by the agenda, or an
    // existing one (its Id; the editor reads the rest). aEvent is the
    // agenda's; the editor copies what it keeps.
    virtual void RefreshEvent(TEventView* aEvent) = 0;
    // The appointment as the last save sent it (its responsible, club, day),
    // while the editor holds it; none before a save.
    virtual const TEventView* SavedEvent() const { return nullptr; }
};

// The task editor (TFrameTaskXCRUDV2).
class iCalendarTaskEditor : public iCalendarEditor {
public:
    // aTask: a new task prefilled by the agenda, or one holding only its Id.
    virtual void RefreshTask(TTaskX* aTask, bool aLockRecipient, bool aFromProspecEditor) = 0;
};

// The task list popup (TFrameTaskXSearch): opens a task by id through the
// host's OpenTask.
struct TCalendarTaskSearchHost {
    std::function<void(qint64 aTaskId)> OpenTask;
    std::function<void(qint64 aMemberId)> OpenMemberDetail;
    std::function<void(qint64 aProspecId)> OpenProspecDetail;
    std::function<void()> CloseRequested;
};
class iCalendarTaskSearch {
public:
    virtual ~iCalendarTaskSearch() = default;
    virtual TfrFrame* SearchFrame() = 0;
    // The open tasks of one day, or of one responsible (aEntityIdAT, kind).
    virtual void RefreshDay(TDateTime aDay, qint32 aClubId, qint32 aEntityIdAT, qint32 aEntityTypeIdAT) = 0;
};

// The two list views (appointments, tasks) are tabs of the agenda filled by
// makers; the agenda asks the visible one to load.
enum class TCalendarList { Events, Tasks };
class iCalendarListView {
public:
    virtual ~iCalendarListView() = default;
    virtual TfrFrame* ListFrame() = 0;
    // Loads with the agenda's filters now (the agenda's LoadData on this tab).
    virtual void LoadList() = 0;
};
