/*
 * Declares the frame that shows a period's class bookings as tiles, with one of two occupancy
 * summaries. The constructor takes four callbacks that each receive a filter record, so clicks can
 * open other analyses without this class knowing their frames. Picked filter values come back
 * through the iSearchObject overrides, and RefreshFrame and LoadData are the two public ways to
 * load. The view model supplies the picker kinds and their binding names, and FilterRecord hands
 * out the frame's current filter record.
 */
#pragma once
// The dashboard centre's "Aulas / Reservas" tab: the period bar, six tiles
// of the period's bookings, and the average occupancy per modality or per
// trainer (one summary shown at a time). The tiles open the bookings
// analysis or the member notes; "..." opens the schedule analysis with the
// pickers as they stand; a summary's row opens the per-class analysis.

#include "Frame.DashboardList.h"
#include "Frame.FilterParams.h"
#include "Frame.h"
#include "ViewModel.DashboardCenter.GroupClasses.h"

#include <QList>

#include <functional>

// Only pointers to these classes appear below, so forward declarations are enough. TPicker is
// nested in the view model and TDashboardPickers is held by value, so both need their full
// headers.
class QDateEdit;
class QPushButton;
class QTimeEdit;
class QToolButton;
class TFilterDrawer;
class TFrameGroupClassesHeaderResumeDashboard;
class TFrameGroupClassesModalitySummaryDashboard;
class TFrameGroupClassesTrainersSummaryDashboard;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;

using TGroupClassesTabOpen = std::function<void(const TFrameFilterParams&)>;

class TFrameDashboardCenterGroupClasses : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    using TPicker = TViewModelDashboardCenterGroupClasses::TPicker;

    // The four callbacks share one type, so two swapped arguments still compile and the wrong
    // screen opens; the order of the parameters is the only thing that tells them apart.
    TFrameDashboardCenterGroupClasses(QWidget* aOwner, TGroupClassesTabOpen aShowFrameGroupClassesScheduleSummaryDashboard,
                                      TGroupClassesTabOpen aShowFrameGrouClassesaDailyClassesDashBoard,
                                      TGroupClassesTabOpen aShowFrameGroupClassesDailyClassesPresencesDashBoard,
                                      TGroupClassesTabOpen aShowFrameNotifyDashboard);
    ~TFrameDashboardCenterGroupClasses() override;

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;

    TViewModelDashboardCenterGroupClasses* ViewModel() const { return FVMDashboardCenterGroupClasses; }
    // Returns a reference to the member, not a snapshot: it shows later changes to the record and
    // must not outlive the frame.
    const TFrameFilterParams& FilterRecord() const { return FFrameFilterParamsGlobal; }
    const QList<TFrameGroupClassesHeaderResumeDashboard*>& Tiles() const { return FTiles; }
    // The tile of a kind (TFramesResumeHeaderGroupClasses).
    TFrameGroupClassesHeaderResumeDashboard* Tile(int aKind) const;
    TFrameGroupClassesModalitySummaryDashboard* ModalitySummary() const { return frmGroupClassesModalitySummaryDashboard; }
    TFrameGroupClassesTrainersSummaryDashboard* TrainersSummary() const { return frmGroupClassesTrainersSummaryDashboard; }
    QPushButton* btnRefresh() const { return FRefresh; }
    QToolButton* btnSchedules() const { return FSchedules; }
    TFilterDrawer* Drawer() const { return FDrawer; }
    QDateEdit* StartDate() const { return FStart; }
    QDateEdit* EndDate() const { return FEnd; }
    QTimeEdit* StartTime() const { return FStartTime; }
    QTimeEdit* EndTime() const { return FEndTime; }
    // Finds the button by the binding name of the picker kind, so a picker has to be registered in
    // FPickers under that same name.
    TFrameSearchWithButtonAndPopup* PickerButton(TPicker aPicker) const { return FPickers.Button(TViewModelDashboardCenterGroupClasses::BindingName(aPicker)); }
    bool IsLoading() const { return FLoading; }

    // "Atualizar" and "Ver resultados": the dates with the class-time window.
    void RefreshFrame();
    void LoadData(const TDateTime& aStartDate, const TDateTime& aEndDate);

private:
    TFrameSearchWithButtonAndPopup* MakePicker(TPicker aPicker, QWidget* aParent, const char* aName, const QString& aClassName,
                                               const QString& aColumn, const QString& aAllText, bool aEnum, qint64 aSearchParam);
    void ShowSummary(bool aRefresh);
    void SchedulesClick();

    TGroupClassesTabOpen FShowFrameGroupClassesScheduleSummaryDashboard, FShowFrameGrouClassesaDailyClassesDashBoard,
        FShowFrameGroupClassesDailyClassesPresencesDashBoard, FShowFrameNotifyDashboard;
    // Has no default initialiser, unlike the widget pointers below, so the constructor has to set
    // it before anything reads it.
    TViewModelDashboardCenterGroupClasses* FVMDashboardCenterGroupClasses;
    TFrameFilterParams FFrameFilterParamsGlobal;
    QList<TFrameGroupClassesHeaderResumeDashboard*> FTiles;
    TFrameGroupClassesModalitySummaryDashboard* frmGroupClassesModalitySummaryDashboard = nullptr;
    TFrameGroupClassesTrainersSummaryDashboard* frmGroupClassesTrainersSummaryDashboard = nullptr;
    TDashboardPickers FPickers;
    QDateEdit* FStart = nullptr;
    QDateEdit* FEnd = nullptr;
    QTimeEdit* FStartTime = nullptr;
    QTimeEdit* FEndTime = nullptr;
    QPushButton* FRefresh = nullptr;
    QToolButton* FSchedules = nullptr;
    TFilterDrawer* FDrawer = nullptr;
    bool FLoading = false;
};
