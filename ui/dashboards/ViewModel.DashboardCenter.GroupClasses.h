#pragma once
// The dashboard centre's "Aulas / Reservas" tab: its pickers (club,
// modality, trainer, weekday, class type, the chart's view), the record of
// its last load, and the load of the period's booking counts. A newer load
// replaces a running one; each keeps its own counts.

#include "Frame.FilterParams.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"
#include "ViewModel.DashboardList.h"

#include <functional>

// The counts of a period's bookings, as the tiles show them.
struct TGroupClassesCounts {
    int GuestTickets = 0, ValidTickets = 0, ConfirmedTickets = 0, NotConfirmedTickets = 0, NotValidTickets = 0;
    // A tile's number by its kind (TFramesResumeHeaderGroupClasses); -1 for the block tile.
    int OfKind(int aKind) const;
};

class TViewModelDashboardCenterGroupClasses : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr int AllId = -9999999;
    enum TPicker { pkClub, pkClassX, pkClassTp, pkTrainer, pkDayOfWeek, pkSelectView };
    // A picker's binding.
    static QString BindingName(TPicker aPicker);

    explicit TViewModelDashboardCenterGroupClasses(QObject* aParent = nullptr);

    TDashboardBindings& Bindings() { return FBindings; }
    const TEnumForBinding& Binding(TPicker aPicker) const { return *FBindings.Find(BindingName(aPicker)); }
    void SetBinding(TPicker aPicker, int aId, const QString& aDescription) { FBindings.Set(BindingName(aPicker), aId, aDescription); }
    // 0 per modality, 1 per trainer.
    int SelectView() const { return Binding(pkSelectView).Id(); }

    // The first load's period: six days before today at 00:00 to the end of today.
    static std::pair<TDateTime, TDateTime> DefaultPeriod(const TDateTime& aNow);
    // The record of a load from its start and end (dates with their times of day).
    TFrameFilterParams LoadRecord(const TFrameFilterParams& aLast, const TDateTime& aStart, const TDateTime& aEnd) const;
    // "...": the last load's record with the pickers' values, applied or not.
    TFrameFilterParams ScheduleRecord(const TFrameFilterParams& aLast) const;

    // Worker: the counts of a record.
    static TGroupClassesCounts GetClassesDashboardLight(const TFrameFilterParams& aRecord);
    void LoadCounts(const TFrameFilterParams& aRecord, std::function<void(const TGroupClassesCounts&)> aDone,
                    std::function<void(const QString&)> aFailed, std::function<void()> aFinally);

private:
    TDashboardBindings FBindings;
};
