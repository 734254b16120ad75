#pragma once
// The editor of a record that is entered in a wizard (a company, a
// supplier): a header row with the record's header, a step bar that takes
// the header's place while the record is new, the tabs and the option bar.
// A new record walks the tabs but the last as steps, the tabs' bar hidden
// and the last tab out of sight; once saved the editor shows the header and
// every tab. Saving is the derived editor's; "Guardar" follows the edits
// outside the wizard.
//
// A derived editor builds, in this order: BuildHeaderRow() and its header
// in HeaderLayout(), BuildSteps(tabs' name), its tabs on Tabs(), then
// FinishBuild(). It answers NewRecord() (a new record, shown),
// ReadRecord(id) and RefreshFrame(), and calls StartNew(), ReadFinished(),
// ShowSavedRecord() and AnswerRefusedSave() from its load and save.

#include "Frame.h"
#include "iView.Refresh.h"

#include <QString>

#include <functional>

class QTabWidget;
class QVBoxLayout;
class TFrameMenuOptions;
class TFrameNavigation;

class TFrameWizardEditor : public TfrFrame, public iNavigation, public iDestroyFrame, public iObserver, public iMenuOptions {
    Q_OBJECT
public:
    using TFrameSetTitle = std::function<void(const QString&)>;
    static constexpr int HeaderHeight = 84;

    ~TFrameWizardEditor() override;

    void SetFrameSetTitle(TFrameSetTitle aProc) { FFrameSetTitle = std::move(aProc); }
    // The last caption the tab was given.
    QString LastTitle() const { return FLastTitle; }
    bool IsWizard() const;
    // The record in the fields, the header and the option bar.
    virtual void RefreshFrame() = 0;

    // iNavigation: a step's tab.
    void NavigationClick(int aIndex) override;
    // iObserver: outside the wizard "Guardar" follows the edits.
    void Update(TStateObj aStateObj) override;
    // iMenuOptions: a new record in the wizard, its steps, the edit mode.
    void NewOption() override;
    void NextOption() override;
    void BackOption() override;
    void EditOption() override;
    void CancelNewOption() override {}
    void CancelEditOption() override {}
    void CancelDeleteOption() override {}
    void DeleteOption() override {}
    void CloseOption() override {}

    TFrameNavigation* frmNavigation() const { return FNavigation; }
    TFrameMenuOptions* frmMenuOptions() const { return FMenu; }
    QWidget* HeaderRow() const { return FHeader; }
    QWidget* NavigationRow() const { return FNavRow; }

protected:
    // aPaint: the frame's look, applied before anything is built.
    TFrameWizardEditor(QWidget* aParent, iDestroyFrame* aDestroyFrame, TFrameSetTitle aFrameSetTitle,
                       const std::function<void(QWidget*)>& aPaint);

    // The view model's jobs drive the wait indicator; its record's changes
    // show (RefreshFrame).
    template <typename TViewModel, typename TSignal>
    void WatchRecord(TViewModel* aViewModel, TSignal aChanged) {
        WatchTasks(&aViewModel->Tasks());
        connect(aViewModel, aChanged, this, [this] { RefreshFrame(); });
    }
    // The background ("gplBackground", disabled until a record shows) and
    // the header row ("gplHeader"); the header goes on HeaderLayout().
    QWidget* BuildHeaderRow();
    QVBoxLayout* HeaderLayout() const { return FHeaderLayout; }
    // The step bar and the tabs (aTabsName); the pages go on Tabs().
    QTabWidget* BuildSteps(const QString& aTabsName);
    // The option bar under the tabs.
    void FinishBuild();

    // The record's id (0 while new).
    virtual qint32 RecordId() const = 0;
    // A new record, shown.
    virtual void NewRecord() = 0;

    // A new record in the wizard, the edits marked, the editor usable.
    void StartNew();
    // Reads the stored record aId and shows it (ReadFinished when it ends),
    // the editor disabled meanwhile.
    virtual void ReadRecord(qint32 aId) = 0;
    // A read ended: the editor usable; a failure in the error popup; true
    // when the record shows.
    bool ReadFinished(bool aOk, const QString& aMessage);
    // The wizard's one move: the tab, the step bar and the option bar of
    // that step together (outside the wizard only the tab).
    void GoToStep(int aTab);
    // The derived editor's checks of the fields of step aTab before the
    // wizard leaves it forward: true when refused (the editor said why and
    // is on that step). None by default.
    virtual bool StepRefused(int aTab) {
        Q_UNUSED(aTab);
        return false;
    }
    // A refused save (Record.RefusedSave.h): its text by aShow; a copy that
    // another save made outdated gives way to the stored record (ReadRecord).
    void AnswerRefusedSave(const QString& aRefusal, const std::function<void(const QString&)>& aShow);
    // The mode of the record shown: the wizard while it is new.
    void ShowRecordMode();
    // A saved record: the header and every tab back, the record shown unchanged.
    void ShowSavedRecord();
    // The open lists of aViewClass are told of the saved record.
    void BroadcastSaved(const QString& aViewClass, bool aWasNew);
    // The tab's caption (kept for LastTitle).
    void SetTitle(const QString& aText);

    iDestroyFrame* FDestroyFrame = nullptr;
    QWidget* FBackground = nullptr;
    QTabWidget* FTabs = nullptr;
    TFrameMenuOptions* FMenu = nullptr;

private:
    TFrameSetTitle FFrameSetTitle;
    QString FLastTitle;
    QVBoxLayout* FLayout = nullptr;
    QWidget* FHeader = nullptr;
    QVBoxLayout* FHeaderLayout = nullptr;
    QWidget* FNavRow = nullptr;
    TFrameNavigation* FNavigation = nullptr;
};
