#pragma once
// A tile of the classes tab: a booking figure of the period in its kind's
// colours ("Bloqueados" for the notes that block bookings) and a "more"
// button that opens the bookings analysis, or the member notes, with the
// tab's last record narrowed to the figure.

#include "Frame.FilterParams.h"
#include "Frame.h"

#include <functional>

class TDashboardTile;
struct TGroupClassesCounts;

class TFrameGroupClassesHeaderResumeDashboard : public TfrFrame {
    Q_OBJECT
public:
    using TOpen = std::function<void(const TFrameFilterParams&)>;
    // aKind: TFramesResumeHeaderGroupClasses.
    TFrameGroupClassesHeaderResumeDashboard(QWidget* aParent, TOpen aShowFrameGroupClassesDailyClassesPresencesDashBoard, TOpen aShowFrameNotifyDashboard,
                                            const TFrameFilterParams& aFrameFilterParams, const TGroupClassesCounts* aClassesDashboardLight,
                                            int aKind);
    void RefeshFrame(const TFrameFilterParams& aFrameFilterParams, const TGroupClassesCounts& aClassesDashboardLight);
    int Kind() const { return FKind; }
    TDashboardTile* Tile() const { return FTile; }
    QString ValueText() const;
    // The "more" button, as a click runs it.
    void MoreClick();

private:
    TOpen FShowBookings, FShowNotes;
    TFrameFilterParams FFrameFilterParamsGlobalUnit;
    int FKind;
    TDashboardTile* FTile;
};
