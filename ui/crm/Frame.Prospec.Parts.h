#pragma once
// What the prospect editor embeds of screens other areas build: the
// personal-data block of a person, the notes tab, the task editor (for a new
// follow-up) and the message-sending panel. The editor asks for each through
// a factory of TProspecEditorParts; the main window fills the factories with
// the real screens. A factory left empty gets the small version here: a
// personal-data block and a read-only notes list that work against the
// server, a follow-up editor that saves the task, and a sending panel that
// says it is not available yet and lists its recipient.
//
// A factory returns the part as an object whose Widget() the editor places;
// the widget belongs to the owner it was given.

#include "Enum.Helper.Client.h"
#include "Frame.h"
#include "Screen.Unbuilt.h"
#include "Sys.TaskRunner.h"

#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TBindSource;
class TProspec;
struct TNewFollowUp;

// One recipient of the sending panel.
struct TSendRecipient {
    qint64 Id = 0;
    QString Code;
    QString Name;
    QString Contact;
    bool MarketingPromotionsAuth = false;
    bool ContactIsCellphone = true;
    bool ConsentVerified = false;
};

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

class iProspecNotesTab {
public:
    virtual ~iProspecNotesTab() = default;
    virtual QWidget* Widget() = 0;
    virtual void RefreshFrame(qint64 aEntityId, bool aCallLoadList) = 0;
    virtual bool IsLoaded() const = 0;
};

class iProspecTaskEditor {
public:
    virtual ~iProspecTaskEditor() = default;
    virtual QWidget* Widget() = 0;
    virtual void RefreshFrame(std::shared_ptr<TNewFollowUp> aTaskX, bool aLockEntityRB, bool aOpenFromProspectCRUD) = 0;
};

class iProspecSendPanel {
public:
    virtual ~iProspecSendPanel() = default;
    virtual QWidget* Widget() = 0;
    // 1: SMS, 3: app notification.
    virtual void ConfigFrame(int aMailingType) = 0;
    virtual void ResetEntityContactList(bool aCheckMarketingPromotionsAuth) = 0;
    // Skipped without marketing consent while the list checks it.
    virtual void AddEntityContactToList(const TSendRecipient& aRecipient) = 0;
};

struct TProspecEditorParts {
    std::function<iProspecPersonalData*(QWidget* aOwner, iObserver* aObserver)> PersonalData;
    // aCountText: the notes' count for the tab's caption (empty: none).
    std::function<iProspecNotesTab*(QWidget* aOwner, std::function<void(const QString&)> aCountText)> NotesTab;
    // aAfterSave: the task was saved; aClose: its close button.
    std::function<iProspecTaskEditor*(QWidget* aOwner, std::function<void()> aAfterSave, std::function<void()> aClose)>
        TaskEditor;
    // aAfterSend: a sending was made; aClose: its close button; aCredits: open the SMS credits.
    std::function<iProspecSendPanel*(QWidget* aOwner, std::function<void()> aAfterSend, std::function<void()> aClose,
                                     std::function<void(int)> aCredits)>
        SendPanel;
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

// The notes of a person, newest first, read only.
class TCrmNotesList : public TfrFrame, public iProspecNotesTab {
    Q_OBJECT
public:
    TCrmNotesList(QWidget* aOwner, std::function<void(const QString&)> aCountText);
    QWidget* Widget() override { return this; }
    void RefreshFrame(qint64 aEntityId, bool aCallLoadList) override;
    bool IsLoaded() const override { return FIsLoaded; }
    QStringList Lines() const;

    QListWidget* const lstNotes;

private:
    std::function<void(const QString&)> FCountText;
    TTaskRunner* FTasks;
    qint64 FEntityId = 0;
    bool FIsLoaded = false;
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

// Where the message-sending panel will open: it names itself, lists the
// recipient it was given and says that sending is not available yet.
class TCrmSendPanel : public TfrFrame, public iProspecSendPanel {
    Q_OBJECT
public:
    TCrmSendPanel(QWidget* aOwner, std::function<void()> aClose);
    QWidget* Widget() override { return this; }
    void ConfigFrame(int aMailingType) override;
    void ResetEntityContactList(bool aCheckMarketingPromotionsAuth) override;
    void AddEntityContactToList(const TSendRecipient& aRecipient) override;
    const QList<TSendRecipient>& Recipients() const { return FRecipients; }
    int MailingType() const { return FMailingType; }

    QLabel* const lblTitle;
    QLabel* const lblRecipients;
    QPushButton* const btnSendMailingClose;

private:
    void ShowRecipients();
    QList<TSendRecipient> FRecipients;
    bool FCheckConsent = false;
    int FMailingType = 0;
};
