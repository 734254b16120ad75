#pragma once
// The member workout-plan list ("Planos de treino"): one page of the club's
// member plans at a time, the filter drawer (club, trainer, one of three
// filter modes, member text, tags), the ticks with the "more" menu whose
// one action deletes a plan, and the export. Browse configuration: a row's
// link opens the member's training page; select configuration (inside the
// plan editor's import panel): it hands the plan over.

#include "Frame.FilterParams.h"
#include "Frame.h"
#include "ViewModel.WktPMbr.Search.h"
#include "iView.Refresh.h"

#include <functional>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TClubPicker;
class TDataGrid;
class TFilterDrawer;
class TFramePageNavigation;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TFrameTagNames;

class TFrameWktPMbrSearch : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(TDBObject*)>;

    // aObjFilter: a client-wallet row restricts the list to its member;
    // aParams (may be null): the opener's filters; aWorkoutAssignedId: the
    // first plan state (3 from the menu, 2 from the plan editor).
    TFrameWktPMbrSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut, TDBObject* aObjFilter,
                        const TFrameFilterParams* aParams, qint64 aWorkoutAssignedId, bool aConfigForSelect);
    ~TFrameWktPMbrSearch() override;

    // New filters from the opener, then a load.
    void RefreshFrame(const TFrameFilterParams& aParams);
    // A load with the filters shown (the refresh broadcast).
    void RefreshFrame2();
    void LoadData();
    // The query the next load sends.
    TViewModelWktPMbrSearch::TQuery CurrentQuery() const;
    TViewModelWktPMbrSearch* ViewModel() const { return FVMWktPMbrSearch; }

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    void AutoHideDialog() override;

    // The widgets a user and a test reach.
    QLabel* lblTitle = nullptr;
    QPushButton* btnFilter = nullptr;
    QPushButton* btnExport = nullptr;
    QPushButton* btnSelected = nullptr;
    QWidget* pppMore = nullptr;
    QPushButton* btnDeletePlan = nullptr;
    TDataGrid* grdData = nullptr;
    TFramePageNavigation* frmPageNavigation = nullptr;
    TFilterDrawer* mtvFilter = nullptr;
    TClubPicker* ffrmSmallSearchClub = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTrainer = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchWorkoutAssigned = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTags = nullptr;
    QRadioButton* rdbEndDate = nullptr;
    QRadioButton* rdbInsertDate = nullptr;
    QRadioButton* rdbState = nullptr;
    QDateEdit* dteEndBegin = nullptr;
    QDateEdit* dteEndEnd = nullptr;
    QDateEdit* dteInsertBegin = nullptr;
    QDateEdit* dteInsertEnd = nullptr;
    QLineEdit* edtMember = nullptr;
    TFrameTagNames* ffrmTagNames = nullptr;

private:
    void BuildFilter();
    void ApplyParams(const TFrameFilterParams& aParams);
    void SetMode(TViewModelWktPMbrSearch::TFilterMode aMode);
    TViewModelWktPMbrSearch::TFilterMode Mode() const;
    void ShowFilters();
    void ShowSelectedCount();
    void FinishLoad(bool aResetCounter);
    void DeleteClick();
    void DeleteWktPMbr();
    void LinkClick(int aSourceRow, const QString& aField, const QString& aHref);
    void ExportClick();

    TViewModelWktPMbrSearch* FVMWktPMbrSearch;
    TFrameShortcut FFrameShortcut;
    iDestroyFrame* FDestroyFrame;
    bool FConfigForSelect;
    bool FIsLoading = true;
    bool FHeaderTicked = false;
    TFrameSmallSearchForPopup* FTrainerList = nullptr;
    TFrameSmallSearchForPopup* FStateList = nullptr;
    TFrameSmallSearchForPopup* FTagModeList = nullptr;
};
