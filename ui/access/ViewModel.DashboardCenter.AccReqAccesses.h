#pragma once
// The access tab of the dashboard centre ("Entradas / Ausências"): its four
// selections (club, movement, zone, entry device), the record it hands the
// entries panel and the tiles, and the summary of the club (today's entries
// and the active members absent 7 to 14 and 15 to 30 days).

#include "Enum.Translator.h"
#include "Frame.FilterParams.h"
#include "ViewModel.Base.h"

#include <functional>

class TViewModelDashboardCenterAccReqAccesses : public TViewModelBase {
    Q_OBJECT
public:
    // The summary of the last successful load; zeros before one, or for an
    // answer without a summary.
    struct TSummary {
        int AccessCount = 0, AbsenceCount7 = 0, AbsenceCount14 = 0;
    };

    explicit TViewModelDashboardCenterAccReqAccesses(QObject* aParent = nullptr);

    const TEnumForBinding& ClubEnumBinding() const { return FClub; }
    const TEnumForBinding& AccessesEnumBinding() const { return FAccesses; }
    const TEnumForBinding& AccZoneEnumBinding() const { return FAccZone; }
    const TEnumForBinding& AccDevEnumBinding() const { return FAccDev; }
    void SetClubEnumBinding(int aId, const QString& aName) { FClub = TEnumForBinding(aId, aName); }
    void SetAccessesEnumBinding(int aId, const QString& aText) { FAccesses = TEnumForBinding(aId, aText, QString(), QStringLiteral("TAccReqMoveFilter")); }
    void SetAccZoneEnumBinding(int aId, const QString& aText) { FAccZone = TEnumForBinding(aId, aText); }
    void SetAccDevEnumBinding(int aId, const QString& aText) { FAccDev = TEnumForBinding(aId, aText); }

    // The record of a load: the selections, the start day at 00:00, the end
    // day's last instant, and the distinct-days flag; the rest of aParams kept.
    TFrameFilterParams Params(TFrameFilterParams aParams, const TDateTime& aStart, const TDateTime& aEnd, bool aDistincAccessByDay) const;

    // The summary of a club (the company's clubs for -9999999), on a worker;
    // aDone on the GUI thread with the summary kept.
    void GetAccessAbsenceViewSummary(int aClubId, int aCompanyId, std::function<void()> aDone, std::function<void(const QString&)> aFailed,
                                     std::function<void()> aFinally);
    const TSummary& Summary() const { return FSummary; }

private:
    TEnumForBinding FClub, FAccesses, FAccZone, FAccDev;
    TSummary FSummary;
};
