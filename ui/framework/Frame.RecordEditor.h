#pragma once
// The record editor: the cycle every small record editor shares. A record
// header, a step bar over the tabs (collapsed while the record has one tab),
// the tabs, and the option bar at the foot; the record's load and save run
// as jobs on the view model's task runner ("load" and "save" channels); the
// edit state that the wrappers and the controls report drives "Guardar" and
// HasUserChanges; a save announces itself to the open lists (Add for a new
// record, Update for an existing one); a save refused because another save
// changed the record meanwhile shows the server's text and reads the stored
// record again; closing cancels both jobs before the
// opener is asked to destroy the editor, so no result reaches a closed one.
//
// A derived editor adds its tabs (AddTab), binds its controls, then calls
// Start(given) at the end of its constructor. It answers Record(),
// NewRecord(), LoadRecord(id) and SaveRecord(); the last two run their job
// on the view model and call LoadFinished / SaveFinished from its steps.
// Permissions, checks and a question before the save are optional hooks.

#include "Frame.h"
#include "Record.RefusedSave.h"
#include "Sys.WidgetLogic.h"
#include "iView.Refresh.h"

#include "Enum.Helper.Client.h"
#include "Sys.Validation.State.h"

#include <QString>

#include <functional>

class QTabWidget;
class QWidget;
class QVBoxLayout;
class TDBObject;
class TFrameHeader;
class TFrameMenuOptions;
class TFrameNavigation;
class TTaskRunner;
enum class TPhotoKind;
enum class TPhotoShape;

struct TRecordEditorSetup {
    // The record's class ("TClassX"): the header's class and the broadcast's table.
    QString ClassName;
    // The kind of list the broadcast addresses.
    TSearchType SearchType = TSearchType::Schedul;
    // The table the broadcast names; empty: ClassName.
    QString TableName;
    // The object name of the tabs ("tcClassX").
    QString TabsName = QStringLiteral("tcRecord");
    // The header's title while the record is new.
    QString NewTitle;
    // A refused save shows the server's text in the information popup or in
    // the error popup; a blank text shows SaveError.
    enum class TRefusal { Info, Error };
    TRefusal Refusal = TRefusal::Info;
    // A save that failed (no answer, an error of the call) shows its text in
    // the error popup or in the information popup.
    TRefusal SaveFailure = TRefusal::Error;
    // The header picks another record by its name: the editor answers the
    // pick (it sets the header's FSearchObject).
    bool HeaderSearch = false;
    // The tabs in the record editors' own paint; false: the style's.
    bool PaintTabs = true;
    // The option bar's height (0: its own) and whether it hides the buttons
    // it disables.
    int MenuHeight = 42;
    bool HideDisabledOptions = false;
};

class TFrameRecordEditor : public TfrFrame,
                           public iObserver,
                           public iMenuOptions,
                           public iNavigation,
                           public iDestroyFrame {
    Q_OBJECT
public:
    static inline const QString SaveError = RefusedSave::SaveError;
    static inline const QString NoPermission = QStringLiteral("Utilizador sem permissões para esta operação.");
    static inline const QString LoadChannel = QStringLiteral("load");
    static inline const QString SaveChannel = QStringLiteral("save");

    ~TFrameRecordEditor() override;

    // The record shown (nullptr: none); its id (0 while new).
    virtual TDBObject* Record() const = 0;
    qint64 RecordId() const;
    QString ClassName() const { return FSetup.ClassName; }
    TStateObj StateObj() const { return FStateObj; }
    // The close was asked: results still on their way are dropped.
    bool IsClosing() const { return FClosing; }

    // Shows the record: header, tabs enabled, option bar state.
    virtual void RefreshFrame();

    // The id as a 32-bit argument of a server call; an id outside that
    // range throws (it is never cut to its low bits).
    static qint32 IdArgument(qint64 aId);

    // iObserver: Unchanged clears HasUserChanges, New, Modified and Deleted
    // set it; in mode Normal "Guardar" follows it.
    void Update(TStateObj aStateObj) override;
    // iMenuOptions.
    void NewOption() override;
    void NextOption() override;
    void BackOption() override;
    void CancelNewOption() override;
    void CancelEditOption() override;
    void CancelDeleteOption() override {}
    void EditOption() override;
    void SaveOption() override;
    void DeleteOption() override {}
    void CloseOption() override {}
    // iNavigation: a step's tab.
    void NavigationClick(int aIndex) override;
    // iDestroyFrame: cancels the jobs, then asks the opener.
    void DestroyFrame(QWidget* aContainer) override;

    QWidget* rcBackground = nullptr;
    TFrameHeader* frmHeader = nullptr;
    TFrameNavigation* frmNavigation = nullptr;
    QTabWidget* tcTabs = nullptr;
    TFrameMenuOptions* frmMenuOptions = nullptr;

signals:
    // A save succeeded; the editor shows the stored record.
    void RecordSaved(qint64 aId, bool aWasNew);
    // A load ended (aOk false: it failed and the error popup shows why).
    void RecordLoaded(bool aOk);

protected:
    const TDBObject* ChangesRecord() const override { return Record(); }
    TFrameRecordEditor(QWidget* aOwner, TRecordEditorSetup aSetup, iDestroyFrame* aDestroyFrame, TPhotoKind aPhotoKind,
                       TPhotoShape aPhotoShape);

    // The view model's runner: its jobs drive the wait indicator and are
    // cancelled on close. Call once, in the derived constructor.
    void SetEditorTasks(TTaskRunner& aTasks);
    TTaskRunner* EditorTasks() const { return FTasks; }

    // A tab of the record (a page with a vertical layout, returned).
    QWidget* AddTab(const QString& aObjectName, const QString& aCaption);
    // A tab of a page the editor built.
    void AddTab(QWidget* aPage, const QString& aCaption);
    // Builds the option bar and loads: a record of the editor's class with
    // id 0 is new, another is read again by its id, anything else loads
    // nothing.
    void Start(const TDBObject* aGiven);

    // The derived editor's part.
    virtual void NewRecord() = 0;
    virtual void LoadRecord(qint64 aId) = 0;
    virtual void SaveRecord() = 0;
    // Called by the derived editor's job steps.
    void LoadFinished(bool aOk, const QString& aErrorText);
    void SaveFinished(bool aSuccess, const QString& aMessage);
    // The running save is of a new record.
    bool SaveIsOfNewRecord() const { return FSaveWasNew; }
    void SaveFailed(const QString& aErrorText);

    // Hooks. A save needs the permission (false: aRefusal is shown, nothing
    // is sent); then the check of the record (false: its text in the
    // information popup); then the question, whose answer calls aGo.
    virtual bool CanSave(QString& aRefusal);
    virtual bool ValidateFrame(QString& aErrorInfo);
    virtual void ConfirmSave(std::function<void()> aGo) { aGo(); }
    // After the edit state changed (the save button is set already).
    virtual void EditStateChanged() {}
    // The control that takes the focus in a new record.
    virtual QWidget* FirstEdit() const { return nullptr; }
    // How a refused save is shown (the setup's popup by default).
    virtual void ShowSaveRefusal(const QString& aMessage);
    // How a failed load is shown: by default the editor stays as it was made
    // (no record, nothing to save) and the error popup says why.
    virtual void ShowLoadFailure(const QString& aErrorText);

    const TRecordEditorSetup& Setup() const { return FSetup; }

private:
    void StartSave();
    void Broadcast(bool aWasNew);
    // A refused save shown by aShow; when another save changed the record
    // since it was read, the stored record is read again.
    void AnswerRefusal(const QString& aRefusal, const std::function<void(const QString&)>& aShow);
    TRecordEditorSetup FSetup;
    iDestroyFrame* FDestroyFrame;
    TTaskRunner* FTasks = nullptr;
    QVBoxLayout* FLayout = nullptr;
    TStateObj FStateObj = TStateObj::Unchanged;
    bool FClosing = false;
    bool FSaveWasNew = false;
};
