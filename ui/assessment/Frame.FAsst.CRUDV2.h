#pragma once
// A member's physical assessments, as a tab of the member's training page:
// the history strip, one scrolling form with every measure of the chosen
// assessment and its live results and level chips, the method and trainer
// pickers, the next date, the weight goal, two notes, print and e-mail. The
// host (iObserver) hears every edit state and owns save and cancel
// (SaveFAsst, CancelChanges). Rules are the view model's
// (ViewModel.FAsst.CRUDV2.h).

#include "Frame.h"
#include "iView.Refresh.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class TAnchoredPopup;
class TDBObject;
class TFrameBodyComposition;
class TFrameEarlierAsstPicker;
class TFrameHistoryStrip;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TFrameTimeEdit;
class TLevelChip;
class TMember;
class TOverlayPopup;
class TPrintedFile;
class TViewModelFAsstCRUDV2;

class TFrameFAsstCRUDV2 : public TfrFrame, public iObserver, public iSearchObject {
    Q_OBJECT
public:
    // The host's preview of a printed file (the file goes when let go).
    using TReportPreview = std::function<void(std::shared_ptr<TPrintedFile>)>;

    TFrameFAsstCRUDV2(QWidget* aOwner, TReportPreview aReportPreview, std::function<void()> aParentRefresh,
                      QWidget* aParentForSearch, iObserver* aObserver);
    ~TFrameFAsstCRUDV2() override;

    // Loads the member's assessments (the member is the host's).
    void RefreshFrame(TMember* aMember);
    bool HasMemberSet() const;
    void SaveFAsst(bool aSendNotify);
    void CancelChanges();
    // The current assessment's date, or now without one.
    TDateTime GetSelectedAsstDate() const;

    TViewModelFAsstCRUDV2* ViewModel() const { return FVMFAsst; }
    TStateObj StateObj() const { return FStateObj; }

    // iObserver: the edit state locks the strip and goes on to the host.
    void Update(TStateObj aStateObj) override;
    // iSearchObject: a trainer or a method was picked.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    void AutoHideDialog() override;

    // For hosts and tests.
    TFrameEarlierAsstPicker* EarlierPicker() const { return FPicker; }
    TFrameBodyComposition* Composition() const { return FComposition; }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    struct TBox {
        QDoubleSpinBox* Box;
        QString Field;
        bool Test;
    };
    void BuildLayout();
    QDoubleSpinBox* AddBox(QWidget* aParent, const char* aName, const char* aField, double aMin, double aMax, bool aWhole,
                           bool aTest = false);
    TFrameSearchWithButtonAndPopup* MakePicker(QWidget* aParent, const QString& aName, const QString& aClassName,
                                               TSmallSearchType aType, int aPopupHeight);
    void BoxEdited(const TBox& aBox);
    void ShowRecord();
    void ShowCalc();
    void ShowComposition();
    void EnableCompositionBoxes();
    void ShowVO2Inputs();
    void CalcSkinfoldComposition();
    void RefreshListState();
    void RefreshChips();
    void NewClick();
    void NewAsst();
    void LoadLastAsstData();
    void EarlierChosen(TDBObject* aAsst);
    void AfterNew();
    void Print(bool aSendEmail);
    void EmailClick();
    void DeleteAsst();
    void Busy(bool aBusy);

    TViewModelFAsstCRUDV2* FVMFAsst;
    TReportPreview FReportPreview;
    std::function<void()> FParentRefresh;
    iObserver* FiObserverParent;
    TStateObj FStateObj = TStateObj::Unchanged;
    bool FShowing = false;
    std::vector<TBox> FBoxes;
    std::vector<std::pair<TFrameSearchWithButtonAndPopup*, TFrameSmallSearchForPopup*>> FPickers;

    QWidget* rcBackground = nullptr;
    TFrameHistoryStrip* lbFAsst = nullptr;
    QAbstractButton* btnNewFAsst = nullptr;
    QAbstractButton* btnFAsstOptions = nullptr;
    QScrollArea* sbFAsst = nullptr;
    QWidget* gplFAsstDetail = nullptr;
    QWidget* gplFAsstExtra = nullptr;
    QWidget* gplTrainer = nullptr;
    TLevelChip* rcBMIDesc = nullptr;
    TLevelChip* rcBlPrSIdDesc = nullptr;
    TLevelChip* rcBlPrDIdDesc = nullptr;
    TLevelChip* rcWHRIdDesc = nullptr;
    TLevelChip* rcVO2MaxDesc = nullptr;
    TLevelChip* rcFlexDesc = nullptr;
    TLevelChip* rcEndAbdominalDesc = nullptr;
    TLevelChip* rcEndPUDesc = nullptr;
    QLabel* lblMaxHeartRate = nullptr;
    QDoubleSpinBox* nmbWeight = nullptr;
    QDoubleSpinBox* nmbVO2Distance = nullptr;
    QDoubleSpinBox* nmbVO2HeartRate = nullptr;
    QDoubleSpinBox* nmbVO2Speed = nullptr;
    TFrameTimeEdit* ffrmTimEditVO2TimeSpent = nullptr;
    QDateEdit* deNextFitAsstDate = nullptr;
    QPlainTextEdit* mmComment = nullptr;
    QPlainTextEdit* mmMemberRemarks = nullptr;
    QPushButton* btnOptPrint = nullptr;
    QPushButton* btnOptEmail = nullptr;
    TFrameBodyComposition* FComposition = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTrainer = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchFBMMethId = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchMHRMethId = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchVO2MethId = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchFlexMethId = nullptr;
    TAnchoredPopup* pppNewAsstOrAsstImport = nullptr;
    TAnchoredPopup* pppAsstOptions = nullptr;
    TAnchoredPopup* pppPrintOptions = nullptr;
    QPushButton* lbiDeleteAsst = nullptr;
    QRadioButton* rbA5 = nullptr;
    TOverlayPopup* gplFAsstDateEdit = nullptr;
    QDateEdit* deFitAssDate = nullptr;
    TFrameEarlierAsstPicker* FPicker = nullptr;
};
