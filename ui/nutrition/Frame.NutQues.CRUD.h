#pragma once
// A member's nutrition questionnaires, as a tab of the member's nutrition
// record: the history strip, the nutritionist, and in two columns the
// motivations, the personal and social history, the clinical history and
// the food history. The host (iObserver) hears every edit state and owns
// save and cancel (SaveNutQues, CancelChanges).

#include "Frame.h"
#include "iView.Refresh.h"
#include "ViewModel.NutQues.CRUD.h"

#include <map>
#include <vector>

class QDateEdit;
class QAbstractButton;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;
class TAnchoredPopup;
class TFrameHistoryStrip;
class TFrameSearchWithButtonAndPopup;
class TMember;
class TOverlayPopup;

class TFrameNutQuesCRUD : public TfrFrame, public iObserver, public iSearchObject {
    Q_OBJECT
public:
    TFrameNutQuesCRUD(QWidget* aOwner, iObserver* aObserver);
    ~TFrameNutQuesCRUD() override;

    void RefreshFrame(const TMember* aMember);
    bool HasMemberSet() const;
    void SaveNutQues();
    void CancelChanges();

    TViewModelNutQuesCRUD* ViewModel() const { return FVMNutQues; }
    TStateObj StateObj() const { return FStateObj; }

    void Update(TStateObj aStateObj) override;
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    void AutoHideDialog() override;

private:
    using TAnswer = TViewModelNutQuesCRUD::TAnswer;
    using TText = TViewModelNutQuesCRUD::TText;
    using TTime = TViewModelNutQuesCRUD::TTime;

    TFrameSearchWithButtonAndPopup* MakePicker(QWidget* aParent, const QString& aName, const QString& aClassName);
    QPlainTextEdit* MakeMemo(QWidget* aParent, const char* aName, TText aField);
    QTimeEdit* MakeTime(QWidget* aParent, const char* aName, TTime aField);
    void ShowRecord();
    void RefreshListState();
    void DeleteNutQues();
    void Busy(bool aBusy);

    TViewModelNutQuesCRUD* FVMNutQues;
    iObserver* FiObserverParent;
    TStateObj FStateObj = TStateObj::Unchanged;
    bool FShowing = false;
    std::map<TAnswer, TFrameSearchWithButtonAndPopup*> FAnswerPickers;
    std::map<TText, QPlainTextEdit*> FMemos;
    std::map<TTime, QTimeEdit*> FTimes;

    QWidget* rcBackground = nullptr;
    TFrameHistoryStrip* lbNutQues = nullptr;
    QAbstractButton* btnNewNutQues = nullptr;
    QAbstractButton* btnNutQuesOptions = nullptr;
    QPushButton* lbiDeleteNutQues = nullptr;
    TAnchoredPopup* pppNutQuesOptions = nullptr;
    QWidget* gplNutQuesDetail = nullptr;
    QWidget* gplNutrio = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchNutrio = nullptr;
    TOverlayPopup* gplNutDateEdit = nullptr;
    QDateEdit* deNutDate = nullptr;
};
