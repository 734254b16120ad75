#pragma once
// A member's health questionnaires, as a tab of the member's training
// page: the history strip, the anamnesis and the seven PAR-Q questions,
// the trainer and private remarks. The host (iObserver) hears every edit
// state and owns save and cancel (SaveFaQuest, CancelChanges). Without
// permission 707 the questionnaire is read only.

#include "Frame.h"
#include "iView.Refresh.h"

#include <functional>
#include <memory>
#include <vector>

class QDateEdit;
class QLabel;
class QLineEdit;
class QAbstractButton;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TAnchoredPopup;
class TFrameHistoryStrip;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TMember;
class TOverlayPopup;
class TViewModelFaQuestCRUD;

// Lets several pickers of one enumeration report to different setters.
class TBooleanSearch : public iSearchObject {
public:
    using TSearch = std::function<void(TSearchedObject&)>;
    explicit TBooleanSearch(TSearch aSearch) : FSearch(std::move(aSearch)) {}
    void SearchObject(TSearchedObject& aObject) override {
        if (FSearch) FSearch(aObject);
    }
    void CancelSearchObject() override {}
    void SetSearch(TSearch aSearch) { FSearch = std::move(aSearch); }

private:
    TSearch FSearch;
};

class TFrameFaQuestCRUD : public TfrFrame, public iObserver, public iSearchObject {
    Q_OBJECT
public:
    // The seven PAR-Q questions, as the screen asks them.
    static const QStringList& ParQQuestions();

    TFrameFaQuestCRUD(QWidget* aOwner, iObserver* aObserver);
    ~TFrameFaQuestCRUD() override;

    void RefreshFrame(TMember* aMember);
    bool HasMemberSet() const;
    void SaveFaQuest();
    void CancelChanges();

    TViewModelFaQuestCRUD* ViewModel() const { return FVMFaQuest; }
    TStateObj StateObj() const { return FStateObj; }

    void Update(TStateObj aStateObj) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    void AutoHideDialog() override;

private:
    TFrameSearchWithButtonAndPopup* MakePicker(QWidget* aParent, const QString& aName, const QString& aClassName,
                                               iSearchObject* aTarget);
    void ShowRecord();
    void RefreshListState();
    void DeleteFaQuest();
    void Busy(bool aBusy);
    void ApplyReadOnly();

    TViewModelFaQuestCRUD* FVMFaQuest;
    iObserver* FiObserverParent;
    TStateObj FStateObj = TStateObj::Unchanged;
    bool FShowing = false;
    std::vector<std::unique_ptr<TBooleanSearch>> FBooleanSearches;
    std::vector<TFrameSearchWithButtonAndPopup*> FYesNo;

    QWidget* rcBackground = nullptr;
    TFrameHistoryStrip* lbFaQuest = nullptr;
    QAbstractButton* btnNewFaQuest = nullptr;
    QAbstractButton* btnFaQuestOptions = nullptr;
    QPushButton* lbiDeleteFaQuest = nullptr;
    TAnchoredPopup* pppOptions = nullptr;
    QWidget* gplFaQuestDetail = nullptr;
    QWidget* gplTrainer = nullptr;
    QWidget* gplFaQuestExtra = nullptr;
    QSpinBox* nmbCigarrettesPerDay = nullptr;
    std::vector<QLineEdit*> FEdits;
    QPlainTextEdit* mmRemarks = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTrainer = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchFitnessLevelId = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTargetGoals = nullptr;
    TOverlayPopup* gplDateEdit = nullptr;
    QDateEdit* deCreated = nullptr;
};
