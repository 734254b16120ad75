#pragma once
// A member's nutrition assessments, as a tab of the member's nutrition
// record: the history strip, the nutritionist with print and e-mail, one
// scrolling form with every measure of the chosen assessment (body
// composition, skinfolds, blood pressure and lipids, perimeters) with its
// level chips, the next date, the weight goal and two notes. The host
// (iObserver) hears every edit state and owns save and cancel (SaveNutAsst,
// CancelChanges). Rules are the view model's (ViewModel.NutAsst.CRUD.h).

#include "Frame.AsstForm.h"
#include "Frame.h"
#include "iView.Refresh.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QDateEdit;
class QDoubleSpinBox;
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
class TLevelChip;
class TMember;
class TOverlayPopup;
class TPrintedFile;
class TViewModelNutAsstCRUD;

class TFrameNutAsstCRUD : public TfrFrame, public iObserver, public iSearchObject {
    Q_OBJECT
public:
    // The host's preview of a printed file (the file goes when let go).
    using TReportPreview = std::function<void(std::shared_ptr<TPrintedFile>)>;

    static inline const QString& NoEmail = AsstForm::NoEmail;
    static inline const QString& NotInterested = AsstForm::NotInterested;

    TFrameNutAsstCRUD(QWidget* aOwner, TReportPreview aReportPreview, std::function<void()> aParentRefresh,
                      QWidget* aParentForSearch, iObserver* aObserver);
    ~TFrameNutAsstCRUD() override;

    // Loads the member's assessments (the member is the host's; one whose
    // id is 0 is not loaded).
    void RefreshFrame(const TMember* aMember);
    bool HasMemberSet() const;
    void SaveNutAsst(bool aSendNotify);
    void CancelChanges();
    // The current assessment's date (zero without one).
    TDateTime GetSelectedAsstDate() const;

    TViewModelNutAsstCRUD* ViewModel() const { return FVMNutAsst; }
    TStateObj StateObj() const { return FStateObj; }

    // iObserver: the edit state locks the strip and goes on to the host.
    void Update(TStateObj aStateObj) override;
    // iSearchObject: a nutritionist or a method was picked.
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
    };
    void BuildLayout();
    void BuildPopups();
    QDoubleSpinBox* AddBox(QWidget* aParent, const char* aName, double aMax, bool aWhole);
    TFrameSearchWithButtonAndPopup* MakePicker(QWidget* aParent, const QString& aName, const QString& aClassName,
                                               bool aByMethod);
    void BoxEdited(const TBox& aBox);
    void ShowRecord();
    void ShowCalc();
    void ShowComposition();
    void EnableCompositionBoxes();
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

    TViewModelNutAsstCRUD* FVMNutAsst;
    TReportPreview FReportPreview;
    std::function<void()> FParentRefresh;
    iObserver* FiObserverParent;
    TStateObj FStateObj = TStateObj::Unchanged;
    bool FShowing = false;
    std::vector<TBox> FBoxes;

    QWidget* rcBackground = nullptr;
    TFrameHistoryStrip* lbNutAsst = nullptr;
    QAbstractButton* btnNewNutAsst = nullptr;
    QAbstractButton* btnNutAsstOptions = nullptr;
    QScrollArea* sbNutAsst = nullptr;
    QWidget* gplNutAsstDetail = nullptr;
    QWidget* gplFAsstExtra = nullptr;
    QWidget* gplNutrio = nullptr;
    TLevelChip* rcBMIDesc = nullptr;
    TLevelChip* rcBlPrSIdDesc = nullptr;
    TLevelChip* rcBlPrDIdDesc = nullptr;
    TLevelChip* rcWHRIdDesc = nullptr;
    QDoubleSpinBox* nmbWeight = nullptr;
    QDateEdit* deNextNutAsstDate = nullptr;
    QPlainTextEdit* mmRemark = nullptr;
    QPlainTextEdit* mmMemberRemarks = nullptr;
    QPushButton* btnOptPrint = nullptr;
    QPushButton* btnOptEmail = nullptr;
    TFrameBodyComposition* FComposition = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchNutrio = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchFBMMethId = nullptr;
    TAnchoredPopup* pppNewNutAsstOrNutAsstImport = nullptr;
    TAnchoredPopup* pppNutAsstOptions = nullptr;
    TAnchoredPopup* pppPrintOptions = nullptr;
    QPushButton* lbiDeleteNutAsst = nullptr;
    QRadioButton* rbA5 = nullptr;
    TOverlayPopup* gplNutDateEdit = nullptr;
    QDateEdit* deNutDate = nullptr;
    TFrameEarlierAsstPicker* FPicker = nullptr;
};
