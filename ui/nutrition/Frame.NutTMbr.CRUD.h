#pragma once
// The "Recomendações" tab of a member's nutrition record: the title chips
// of the member's recommendations, the nutritionist and the text of the
// chosen one, new ones from scratch or copied from standard ones (one, or
// several saved at once by a nutritionist), renaming, deleting, printing
// and e-mailing. The host loads it (RefreshFrame), saves and cancels it
// from its own buttons, and is told every edit state.

#include "Frame.h"
#include "iView.Refresh.h"

#include "Frame.RecordPicker.h"

#include <QList>

#include <functional>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QToolButton;
class TDBObject;
class TFrameNutTStdSearch;
class TMember;
class TPrintedFile;
class TViewModelNutTMbrCRUD;
namespace NutritionTips {
class TSearchSink;
}

class TFrameNutTMbrCRUD : public TfrFrame, public iObserver {
    Q_OBJECT
public:
    using TReportPreview = std::function<void(std::shared_ptr<TPrintedFile>)>;
    static constexpr int ChipWidth = 140;

    TFrameNutTMbrCRUD(QWidget* aOwner, iObserver* aObserver, TReportPreview aReportPreview);
    ~TFrameNutTMbrCRUD() override;

    // Loads the member's recommendations (a member without an id: nothing).
    void RefreshFrame(const TMember* aMember);
    bool HasMemberSet() const;
    void SaveNutTMbr();
    void CancelChanges();
    TStateObj StateObj() const { return FStateObj; }
    TViewModelNutTMbrCRUD* ViewModel() const { return FVMNutTMbr; }
    // The picker, once opened.
    TFrameNutTStdSearch* NutTStdSearch() const { return ffrmNutTStdSearch; }

    // iObserver: disables the list while unsaved, tells the host.
    void Update(TStateObj aStateObj) override;

    QListWidget* lbNutTMbr = nullptr;
    QToolButton* btnNewNutTMbr = nullptr;
    QToolButton* btnNutTMbrOptions = nullptr;
    QMenu* pppNutTMbrOptions = nullptr;
    QAction* lbiEditNutTMbrTitle = nullptr;
    QAction* lbiDeleteNutTMbr = nullptr;
    QWidget* gplNutrio = nullptr;
    RecordPicker::TPicker ffrmSmallSearchNutrio;
    QPushButton* btnOptPrint = nullptr;
    QPushButton* btnOptEmail = nullptr;
    QWidget* gplNutTMbrDetail = nullptr;
    QTextEdit* mmDescription = nullptr;
    QMenu* pppNewNutTMbrOrNutTStd = nullptr;
    QAction* lbiNewNutTMbr = nullptr;
    QAction* lbiNewNutTStd = nullptr;
    QAction* lbiNewMultiNutTStd = nullptr;
    QFrame* gplNutTMbrTitleEdit = nullptr;
    QLineEdit* edNutTMbrTitle = nullptr;
    QPushButton* btnNutTMbrTitleConfirm = nullptr;
    QToolButton* btnNutTMbrTitleCancel = nullptr;
    QFrame* gplSelectNutTStd = nullptr;
    QToolButton* btnCloseNutTStdSelect = nullptr;
    QFrame* pppPrintOptions = nullptr;
    QRadioButton* rdbA4 = nullptr;
    QRadioButton* rdbA5 = nullptr;
    QPushButton* btnPrintConfirm = nullptr;
    QToolButton* btnPrintCancel = nullptr;

signals:
    // A background operation (load, save, copy, delete, cancel, print) ended.
    void OperationFinished();

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    QFrame* MakePanel(const QString& aName, const QString& aHeader, QToolButton*& aClose);
    void PlacePanel(QFrame* aPanel, const QSize& aSize);
    void ShowList();
    void ShowCurrent();
    void RefreshListState();
    void SetBusy(bool aBusy);
    void OpenTitlePanel(bool aNew);
    void ConfirmTitle();
    void OpenNutTStdSearchForCopy(bool aMultiple);
    void CopyNutTStd(TDBObject* aObject);
    void CopyNutTStdList(const QList<TDBObject*>& aObjects);
    void NutrioPicked(TDBObject* aObject);
    void AskDelete();
    void DeleteNutTMbr();
    void AskEmail();
    void Print(bool aSendByEmail);
    void Finished();

    TViewModelNutTMbrCRUD* FVMNutTMbr;
    iObserver* FiObserverParent;
    TReportPreview FReportPreview;
    TStateObj FStateObj = TStateObj::Unchanged;
    TFrameNutTStdSearch* ffrmNutTStdSearch = nullptr;
    QWidget* FNutTStdHost = nullptr;
    std::unique_ptr<NutritionTips::TSearchSink> FNutrioSink;
    bool FShowing = false;  // the list is being shown: edits are not the user's
};
