#pragma once
// A member's nutrition questionnaires, as a tab of the member's nutrition
// record: the history strip, the nutritionist, and in two columns the
// motivations, the personal and social history, the clinical history and
// the food history. The host (iObserver) hears every edit state and owns
// save and cancel (SaveNutQues, CancelChanges).

#include "Frame.MemberRecords.h"
#include "ViewModel.NutQues.CRUD.h"
#include "iView.Refresh.h"

#include <map>

class QPlainTextEdit;
class QTimeEdit;
class TFrameSearchWithButtonAndPopup;
class TMember;

class TFrameNutQuesCRUD : public TFrameMemberRecords {
    Q_OBJECT
public:
    TFrameNutQuesCRUD(QWidget* aOwner, iObserver* aObserver);
    ~TFrameNutQuesCRUD() override;

    void SaveNutQues();

    TViewModelNutQuesCRUD* ViewModel() const;

protected:
    void ShowRecord() override;
    TEntityView* PickedStaff(TDBObject* aObject) const override;
    void EntryPicked(const TEnumForBinding& aEntry) override;

private:
    using TAnswer = TViewModelNutQuesCRUD::TAnswer;
    using TText = TViewModelNutQuesCRUD::TText;
    using TTime = TViewModelNutQuesCRUD::TTime;

    QPlainTextEdit* MakeMemo(QWidget* aParent, const char* aName, TText aField);
    QTimeEdit* MakeTime(QWidget* aParent, const char* aName, TTime aField);

    std::map<TAnswer, TFrameSearchWithButtonAndPopup*> FAnswerPickers;
    std::map<TText, QPlainTextEdit*> FMemos;
    std::map<TTime, QTimeEdit*> FTimes;
};
