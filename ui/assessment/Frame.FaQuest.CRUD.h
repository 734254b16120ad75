#pragma once
// A member's health questionnaires, as a tab of the member's training
// page: the history strip, the anamnesis and the seven PAR-Q questions,
// the trainer and private remarks. The host (iObserver) hears every edit
// state and owns save and cancel (SaveFaQuest, CancelChanges). Without
// permission 707 the questionnaire is read only.

#include "Frame.MemberRecords.h"
#include "iView.Refresh.h"

#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class TFrameSearchWithButtonAndPopup;
class TMember;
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

class TFrameFaQuestCRUD : public TFrameMemberRecords {
    Q_OBJECT
public:
    // The seven PAR-Q questions, as the screen asks them.
    static const QStringList& ParQQuestions();

    TFrameFaQuestCRUD(QWidget* aOwner, iObserver* aObserver);
    ~TFrameFaQuestCRUD() override;

    void SaveFaQuest();

    TViewModelFaQuestCRUD* ViewModel() const;

protected:
    void ShowRecord() override;
    void RefreshListState() override;
    bool Editable() const override;
    TEntityView* PickedStaff(TDBObject* aObject) const override;
    void EntryPicked(const TEnumForBinding& aEntry) override;

private:
    std::vector<std::unique_ptr<TBooleanSearch>> FBooleanSearches;
    std::vector<TFrameSearchWithButtonAndPopup*> FYesNo;

    QWidget* gplFaQuestExtra = nullptr;
    QSpinBox* nmbCigarrettesPerDay = nullptr;
    std::vector<QLineEdit*> FEdits;
    QPlainTextEdit* mmRemarks = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchFitnessLevelId = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTargetGoals = nullptr;
};
