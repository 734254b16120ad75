/*
 * Keeps the four selections as id and text pairs and copies them, together with the dates, into a
 * TFrameFilterParams on request. The summary takes its own path: a keyed task queries the client,
 * reduces the answer to plain counts and stores them in FSummary before the caller hears of it.
 * Changing a selection starts no load, so the caller asks for Params or a summary afterwards.
 */
#include "ViewModel.DashboardCenter.AccReqAccesses.h"

#include "DB.Client.AccReq.h"
#include "DB.Schema.Views.h"
#include "Sys.VarSettingsVantor.h"


TViewModelDashboardCenterAccReqAccesses::TViewModelDashboardCenterAccReqAccesses(QObject* aParent) : TViewModelBase(aParent) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    FClub = TEnumForBinding(settings.ClubId(), settings.ClubName());
    SetAccessesEnumBinding(int(TAccReqMoveFilter::armfAllValid), TEnumTranslator::Translate(TAccReqMoveFilter::armfAllValid));
    FAccZone = TEnumForBinding(TFrameFilterParams::AllId, TFrameFilterParams::AllCaptionMasculine);
    FAccDev = TEnumForBinding(TFrameFilterParams::AllId, TFrameFilterParams::AllCaptionMasculine);
}

TFrameFilterParams TViewModelDashboardCenterAccReqAccesses::Params(TFrameFilterParams p, const TDateTime& aStart, const TDateTime& aEnd,
                                                                   bool aDistincAccessByDay) const {
    p.ClubId = FClub.Id();
    p.ClubName = FClub.Description();
    p.AccDevId = FAccDev.Id();
    p.AccDevDesc = FAccDev.Description();
    p.AccZoneId = FAccZone.Id();
    p.AccZoneDesc = FAccZone.Description();
    p.AccReqMoveFilter = FAccesses.Id();
    p.AccReqMoveFilterDescription = FAccesses.Description();
    p.StartDate = aStart.DatePart();
    // The last millisecond of the end day: 5 January 14:30 is cut to midnight, moved to 6 January
    // 00:00 and back to 5 January 23:59:59.999, so the whole last day is inside the period.
    p.EndDate = aEnd.DatePart().AddDays(1).AddMs(-1);
    p.DistincAccessByDay = aDistincAccessByDay;
    return p;
}

void TViewModelDashboardCenterAccReqAccesses::GetAccessAbsenceViewSummary(int aClubId, int aCompanyId, std::function<void()> aDone,
                                                                          std::function<void(const QString&)> aFailed,
                                                                          std::function<void()> aFinally) {
    Tasks().Run(
        QStringLiteral("summary"),
        [aClubId, aCompanyId] {
            TDBClientAccReq client;
            // The answer belongs to the client.
            const TAccessAbsenceViewSummary* s = client.GetAccessAbsenceViewSummary(aClubId, aCompanyId);
            TSummary out;
            // The counts are copied while client still exists; a null answer leaves the zeros of
            // TSummary.
            if (s) out = TSummary{s->AccessCount(), s->AbsenceCount7(), s->AbsenceCount14()};
            return out;
        },
        [this, aDone](TSummary&& aSummary) {
            FSummary = aSummary;
            if (aDone) aDone();
        },
        std::move(aFailed), std::move(aFinally));
}
