#pragma once
// The member workout plan editor: the member's plan history, the plan
// chosen in it (trainer, validity, title, trainings provided), its
// structure (trainings, exercises of the selected training, sets of the
// selected exercise, the done marks), import from a template or another
// member's plan, print and e-mail, and the AI form. It lives in a tab of
// the member's training page, which builds it, hands it the member and asks
// it to save or cancel; every change of editing state goes to that host.

#include "Frame.h"
#include "ViewModel.WktPMbr.CRUD.h"
#include "iView.Refresh.h"

#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>

class QAbstractButton;
class QDateEdit;
class TFrameHistoryStrip;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTextEdit;
class TFrameGenericSearchV2;
class TFrameWktPlanStructure;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TFrameWktPMbrAI;
class TFrameWktPMbrSearch;
class TPrintedFile;

class TFrameWktPMbrCRUD : public TfrFrame, public iObserver, public iSearchObject {
    Q_OBJECT
public:
    using TReportPreview = std::function<void(std::shared_ptr<TPrintedFile>)>;

    // aObserver: the host page (told of every editing state); aReportPreview:
    // the host's preview of a printed plan.
    TFrameWktPMbrCRUD(QWidget* aParent, iObserver* aObserver, TReportPreview aReportPreview);
    ~TFrameWktPMbrCRUD() override;

    // The member's plans (the member stays the host's).
    void RefreshFrame(TMember* aMember);
    // Saves the edited plan; the host asked whether the member is told.
    void SaveWktPMbr(bool aSendNotify);
    // Before the host asks whether to notify: the permission and the required
    // fields; a missing one is named and its box takes the focus (false).
    bool CheckBeforeSave();
    void CancelChanges();
    bool HasMemberSet() const;
    // The member's plan of that id becomes the one shown (at once, or once
    // the plans are read); an edit under way is left as it is.
    void OpenPlan(qint64 aPlanId);
    // Shows a plan this view model holds (bound at once, state unchanged).
    void ShowWktPMbr(TWktPMbr* aPlan, bool aIsCopy);
    TStateObj StateObj() const { return FStateObj; }
    TViewModelWktPMbrCRUD* ViewModel() const { return FVMWktPMbrCRUD; }

    void Update(TStateObj aStateObj) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    void AutoHideDialog() override;

    // Actions a user starts (the buttons call them).
    void NewPlanClick();
    void ReorderTrainingsClick();
    void ConfirmReorder();
    void ShowDoneMarks();
    void DeletePlanClick();
    void ImportTemplateClick();
    void ImportMemberPlanClick();
    void OpenAIForm();
    void ChangeStartDateClick();
    void GenerateAI();
    void CloseAIForm();
    void PrintClick();
    void EmailClick();
    // A chosen plan of the import pickers.
    void ImportChosen(TDBObject* aObject, bool aTemplate);

    // The widgets a user and a test reach.
    TFrameHistoryStrip* frmHistory = nullptr;
    QAbstractButton* btnNewPlan = nullptr;
    QAbstractButton* btnHistoryOptions = nullptr;
    QMenu* mnuHistory = nullptr;
    QWidget* pnlPlan = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTrainer = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnEmail = nullptr;
    QDateEdit* dteEndValidity = nullptr;
    QLabel* lblWorkoutDate = nullptr;
    QLineEdit* edtTitle = nullptr;
    QSpinBox* spnTrainingProvided = nullptr;
    TFrameWktPlanStructure* frmStructure = nullptr;
    QTextEdit* memNotes = nullptr;
    QLabel* lblAdherence = nullptr;
    QPushButton* btnDoneMarks = nullptr;
    QWidget* pnlDoneMarks = nullptr;
    QListWidget* lstDoneMarks = nullptr;
    QWidget* pnlReorder = nullptr;
    QListWidget* lstReorder = nullptr;
    QPushButton* btnReorderUp = nullptr;
    QPushButton* btnReorderDown = nullptr;
    QPushButton* btnConfirmReorder = nullptr;
    QWidget* pppPrint = nullptr;
    QCheckBox* chkWithPhoto = nullptr;
    QRadioButton* rdbA4 = nullptr;
    QRadioButton* rdbA5 = nullptr;
    QCheckBox* chkHidePrivate = nullptr;
    QPushButton* btnConfirmPrint = nullptr;
    QWidget* pnlImport = nullptr;
    QLabel* lblImportTitle = nullptr;
    TFrameWktPMbrAI* frmAI = nullptr;
    QWidget* pnlStartDate = nullptr;
    QDateEdit* dteStartValidity = nullptr;
    QPushButton* btnConfirmStartDate = nullptr;

private:
    void BuildLayout();
    void BindPlan();
    void ShowHistory();
    void ShowStructure();
    void ShowNotes();
    void SetPlanAreasEnabled();
    void LoadFirstPlan(TViewModelWktPMbrCRUD::TPlansRead aRead);
    void OpenHistoryPlan(int aIndex);
    // The index of the plan OpenPlan asked for (-1: none, or not read).
    int WantedPlanIndex() const;
    void SetBusy(bool aBusy);
    void RunPrint(bool aSendByEMail);
    void ShowImportPicker(bool aTemplate);
    void CloseImportPicker();
    bool AskBeforeImport(std::function<void()> aGo);

    TViewModelWktPMbrCRUD* FVMWktPMbrCRUD;
    iObserver* FiObserverParent;
    TReportPreview FReportPreview;
    TStateObj FStateObj = TStateObj::Unchanged;
    bool FLoading = false;
    bool FNavigating = false;
    bool FBinding = false;
    int FHistoryIndex = 0;
    qint64 FWantedPlanId = 0;
    std::shared_ptr<std::atomic_bool> FCancelRequested;
    TFrameSmallSearchForPopup* FTrainerList = nullptr;
    TFrameGenericSearchV2* ffrmGenericSearchWktPStd = nullptr;
    TFrameWktPMbrSearch* ffrmWktPMbrSearch = nullptr;
};
