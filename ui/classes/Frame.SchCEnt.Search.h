#pragma once
// The member's class enrolments ("Turmas" of the member editor): the
// weekly schedules on offer with their free places, enrolment with one
// click, and the member's enrolments by season, each of which can be
// cancelled.

#include "Frame.h"
#include "ViewModel.SchCEnt.Search.h"
#include "iView.Refresh.h"

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class TDataGrid;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;

class TFrameSchCEntSearch : public TfrFrame, public iSearchObject, public iObserver {
    Q_OBJECT
public:
    explicit TFrameSchCEntSearch(QWidget* aOwner);
    ~TFrameSchCEntSearch() override;

    void InitFrame();
    void SetEntityId(qint64 aEntityId) { FEntityId = aEntityId; }
    qint64 EntityId() const { return FEntityId; }
    void SetPermissionOnClub(bool aValue) { FPermissionOnClub = aValue; }
    void RefreshFrame();
    TViewModelSchCEntSearch* ViewModel() const { return FVMSchCEntSearch; }

    // iSearchObject: a pick of one of the eight filter lists.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    // iObserver: any change reloads.
    void Update(TStateObj) override { RefreshFrame(); }
    void AutoHideDialog() override;

    // Enrols the member in the class of a grid row ("Inscrever").
    void grdDataCellAnchorClick(int aRow, const QString& aField);
    // Asks, then cancels the enrolment of a row of the list.
    void CancelEnrolmentClick(int aListRow);
    // The enrolment list's row of the n-th enrolment (group headers skipped).
    int ListRowOf(int aEnrolment) const;

    QLabel* lblTitle = nullptr;
    QPushButton* btnFilter = nullptr;
    TDataGrid* grdData = nullptr;
    QListWidget* lbSchCEnt = nullptr;
    QFrame* mtvFilter = nullptr;
    QPushButton* btnCloseFilter = nullptr;
    QCheckBox* chkActive = nullptr;
    QPushButton* btnPresential = nullptr;
    QPushButton* btnOnline = nullptr;
    QPushButton* btnSearch = nullptr;
    TFrameSearchWithButtonAndPopup* FPickers[TViewModelSchCEntSearch::FilterCount] = {};

private:
    void FillEnrolments();
    void Finish();
    bool MayChange();
    void Cancel(qint64 aSchClasId);

    TViewModelSchCEntSearch* FVMSchCEntSearch = nullptr;
    TFrameSmallSearchForPopup* FLists[TViewModelSchCEntSearch::FilterCount] = {};
    qint64 FEntityId = 0;
    bool FPermissionOnClub = false;
    QWidget* FMain = nullptr;
};
