#pragma once
// What the prospect editor embeds of screens other areas build: the
// personal-data block of a person, the notes tab, the task editor (for a new
// follow-up) and the message-sending panel. The editor asks for each through
// a factory of TProspecEditorParts; the main window fills the factories with
// the real screens. A factory left empty gets the small version here: a
// personal-data block that works against the server and a follow-up editor that saves the task; the sending panel is
// the program's (Frame.SendMailing.h). The notes tab has no small version:
// without its maker the tab is a placeholder page.
//
// A factory returns the part as an object whose Widget() the editor places;
// the widget belongs to the owner it was given.

#include "Enum.Helper.Client.h"
#include "Frame.SendMailing.h"
#include "Frame.h"
#include "Screen.Unbuilt.h"
#include "Sys.TaskRunner.h"
#include "iNotesTab.h"

#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TBindSource;
class TProspec;
struct TNewFollowUp;

class iProspecPersonalData {
public:
    virtual ~iProspecPersonalData() = default;
    virtual QWidget* Widget() = 0;
    virtual void RefreshFrame(TProspec* aProspec) = 0;
    // The prospect's required fields; false with the text to show.
    virtual bool ValidateFrame(QString& aErrorInfo) = 0;
    // A prospect that became a member is not edited here any more.
    virtual void SetReadOnly(bool aReadOnly) = 0;
};

class iProspecTaskEditor {
public:
    virtual ~iProspecTaskEditor() = default;
    virtual QWidget* Widget() = 0;
    virtual void RefreshFrame(std::shared_ptr<TNewFollowUp> aTaskX, bool aLockEntityRB, bool aOpenFromProspectCRUD) = 0;
};

struct TProspecEditorParts {
    std::function<iProspecPersonalData*(QWidget* aOwner, iObserver* aObserver)> PersonalData;
    // The notes tab (comments only), the one every host shows (iNotesTab.h);
    // unset: a placeholder page naming it.
    ::NotesTab::TMaker NotesTab;
    // aAfterSave: the task was saved; aClose: its close button.
    std::function<iProspecTaskEditor*(QWidget* aOwner, std::function<void()> aAfterSave, std::function<void()> aClose)>
        TaskEditor;
    // The sending panel (unset: the program's, see Frame.SendMailing.h).
    TSendMailingPanelMaker SendPanel;
    // The refresh broadcast to every open screen that lists records.
    std::function<void(TSearchType aSearchType, qint64 aId, const QString& aTableName, TSearchUpdateType aUpdateType)>
        RefreshGenericSearch;
};

// The parts the running program gives every prospect editor it opens. Each
// area that builds one installs its factory here from its screens files at
// start; the editor's registration hands a copy to each editor.
TProspecEditorParts& ProgramProspecEditorParts();
// Each part whose factory is unset (the editor then shows its small
// version), with where a user meets it.
QList<TUnbuiltPlace> UnbuiltProspecEditorParts(const TProspecEditorParts& aParts);

// ---------------------------------------------------------------- the small versions

class TProspecPersonDecor;

// Name, e-mail and cell phone (each with its "Não tem" switch), two phones
// and the additional information.
class TCrmPersonalData : public TfrFrame, public iProspecPersonalData {
    Q_OBJECT
public:
    TCrmPersonalData(QWidget* aOwner, iObserver* aObserver);
    ~TCrmPersonalData() override;
    QWidget* Widget() override { return this; }
    void RefreshFrame(TProspec* aProspec) override;
    bool ValidateFrame(QString& aErrorInfo) override;
    void SetReadOnly(bool aReadOnly) override;

    QLineEdit* const edName;
    QLineEdit* const edEmail;
    QCheckBox* const chkNoEmail;
    QLineEdit* const edCellPhone;
    QCheckBox* const chkNoCellPhone;
    QLineEdit* const edPhone;
    QLineEdit* const edPhone2;
    QPlainTextEdit* const mmNote;

private:
    void SwitchNone(QLineEdit* aEdit, QCheckBox* aSwitch, const char* aProperty);
    void ShowSwitches();
    iObserver* FObserver;
    TBindSource* FBind;
    std::unique_ptr<TProspecPersonDecor> FDecor;
    QWidget* FForm;
};

// A new follow-up: its kind, who it is about and for, the day and what to
// do; saved as a task.
class TCrmFollowUpEditor : public TfrFrame, public iProspecTaskEditor {
    Q_OBJECT
public:
    TCrmFollowUpEditor(QWidget* aOwner, std::function<void()> aAfterSave, std::function<void()> aClose);
    QWidget* Widget() override { return this; }
    void RefreshFrame(std::shared_ptr<TNewFollowUp> aTaskX, bool aLockEntityRB, bool aOpenFromProspectCRUD) override;
    void Save();

    QLabel* const lblTitle;
    QLabel* const lblRegarding;
    QLabel* const lblKind;
    QLabel* const lblAssignee;
    QDateEdit* const edDeadline;
    QLineEdit* const edDescription;
    QPushButton* const btnSave;
    QPushButton* const btnClose;

private:
    std::function<void()> FAfterSave;
    TTaskRunner* FTasks;
    std::shared_ptr<TNewFollowUp> FTask;
};

