#pragma once
// The shell of the editors of document series and types: record header,
// step bar (a new record of several tabs is a wizard), tabs, option bar; the
// load and save jobs of the record's view model; the checks before a save
// in the order the editor's traits give; the refusal and exception popups;
// the refresh broadcast after a save. An editor adds its pages and blocks
// and starts it; what differs between editors is TDocEditorTraits.

#include "Frame.h"
#include "Sys.BindSource.h"
#include "ViewModel.DocSett.CRUD.h"
#include "iView.Refresh.h"

#include <QString>

#include <functional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTabWidget;
class QVBoxLayout;
class TDBObject;
class TFrameHeader;
class TFrameMenuOptions;
class TFrameNavigation;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;

// The parts the blocks are built of.
namespace DocEditorParts {

struct TDocPicker {
    TFrameSearchWithButtonAndPopup* Button = nullptr;
    TFrameSmallSearchForPopup* List = nullptr;
};
// An enumeration's lookup (its long texts).
TDocPicker MakeEnumPicker(QWidget* aParent, iSearchObject* aOwner, const QString& aName, const QString& aEnumName);
// A lookup of server records; aEmptyRow: a first empty row that stands for none.
TDocPicker MakeRecordPicker(QWidget* aParent, iSearchObject* aOwner, const QString& aName, const QString& aClassName,
                            const QString& aColumn, bool aEmptyRow = false);
// A click on the button opens the list (an enumeration, or records with the
// search id read at the click).
void OpenEnumOnClick(QObject* aContext, const TDocPicker& aPicker);
void OpenRecordOnClick(QObject* aContext, const TDocPicker& aPicker, std::function<qint64()> aSearchId);
// A caption; a required one is drawn bold.
QLabel* DocCaption(const QString& aText, QWidget* aParent, bool aRequired = false);
QLineEdit* DocEdit(const QString& aName, int aMaxLength, const QString& aPrompt, QWidget* aParent);
QCheckBox* DocCheck(const QString& aName, const QString& aText, QWidget* aParent);
// The picker's button shows the bound text.
TBindSource::TCustomBinding DocButtonText(QAbstractButton* aButton);
void EndSearchOf(TFrameSearchWithButtonAndPopup* aPicker);

}  // namespace DocEditorParts

// A block of an editor's tab: shows the record and checks it.
class iDocEditorBlock {
public:
    virtual ~iDocEditorBlock() = default;
    // The name the editor's checks know it by ("DocSett", "InvSett" ...).
    virtual QString BlockName() const = 0;
    virtual void RefreshBlock(TDBObject* aRecord) = 0;
    virtual bool ValidateFrame(QString& aErrorInfo) = 0;
};

class TDocEditorSkeleton : public TfrFrame,
                           public iObserver,
                           public iMenuOptions,
                           public iNavigation,
                           public iDestroyFrame {
    Q_OBJECT
public:
    ~TDocEditorSkeleton() override;

    const TDocEditorTraits& Traits() const { return FTraits; }
    TViewModelDocRecordCRUD* RecordViewModel() const { return FRecordVM; }
    qint64 RecordId() const;
    TStateObj StateObj() const { return FStateObj; }
    bool IsWizard() const { return FWizard; }

    // Shows the record of the view model (header, blocks, mode).
    void RefreshFrame();
    // The editor's own check: the required fields of the record.
    bool ValidateFrame(QString& aErrorInfo);
    // The checks before a save, in the traits' order; false with the text
    // of the first that fails.
    bool RunChecks(QString& aErrorInfo);

    void Update(TStateObj aStateObj) override;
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
    void NavigationClick(int aIndex) override;
    // Cancels a running load; while a save runs the editor stays open.
    void DestroyFrame(QWidget* aContainer) override;
    // A save runs: the tab does not close.
    bool IsLoadingData() const override;

    QWidget* gplBackground = nullptr;
    TFrameHeader* frmHeader = nullptr;
    TFrameNavigation* frmNavigation = nullptr;
    QTabWidget* tcTabs = nullptr;
    TFrameMenuOptions* frmMenuOptions = nullptr;

signals:
    // A save succeeded (after the screen shows the stored record).
    void Saved(qint64 aId);

protected:
    TDocEditorSkeleton(QWidget* aOwner, const TDocEditorTraits& aTraits, TViewModelDocRecordCRUD* aRecordVM,
                       iDestroyFrame* aDestroyFrame);
    // The first tab: a scroll page whose blocks stack from the top.
    QWidget* DetailPage() const { return FDetailPage; }
    void AddToDetail(QWidget* aBlock);
    void AddPage(const QString& aObjectName, QWidget* aPage);
    void AddBlock(iDocEditorBlock* aBlock);
    // Builds the step bar and option bar, then loads the given record (of
    // the editor's class and with an id) or makes a new one.
    void Start(const TDBObject* aGiven);

private:
    void LoadRecord(qint64 aId);
    void TabsOnTop();
    void ShowLoadFailed(const QString& aText);
    const TDocEditorTraits& FTraits;
    TViewModelDocRecordCRUD* FRecordVM;
    iDestroyFrame* FDestroyFrame;
    QVBoxLayout* FLayout = nullptr;
    QScrollArea* FDetailScroll = nullptr;
    QWidget* FDetailPage = nullptr;
    QVBoxLayout* FDetailLayout = nullptr;
    std::vector<iDocEditorBlock*> FBlocks;
    TStateObj FStateObj = TStateObj::Unchanged;
    bool FWizard = false;
    bool FClosing = false;
};
