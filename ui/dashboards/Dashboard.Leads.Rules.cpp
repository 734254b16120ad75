/*
 * Builds the filter records, texts and donut slices of the leads dashboard as plain functions of
 * their arguments. TabRecord makes the base record of a load, the loaders' functions narrow a copy
 * of it, and the click functions narrow a record again for the screen they open. Records travel by
 * value, so a caller's own record is not changed by any of these calls. Deals still open are
 * filtered by creation date and closed ones by last activity date, a pairing that the loaders and
 * the clicks both keep.
 */
#include "Dashboard.Leads.Rules.h"

#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "EnumHelper.h"
#include "Sys.VarSettingsVantor.h"

#include <cmath>

namespace LeadsDashboardRules {

QString PeriodRefusal(const TDateTime& aStart, const TDateTime& aEnd) {
    // Equal days stand whatever their hours, since DatePart drops the time from both sides.
    return aStart.DatePart() > aEnd.DatePart() ? PeriodRefused : QString();
}

// nearbyint follows the current rounding mode, by default halves to even, so 13.5 gives 14 and
// 12.5 gives 12. std::round would give 13 for the latter.
int RoundRate(double aRate) { return int(std::nearbyint(aRate)); }

QString RateText(double aRate) { return QStringLiteral("%1 %").arg(RoundRate(aRate)); }

QString GlobalCVRTitle(double aRate) { return QStringLiteral("CVR: %1%").arg(RoundRate(aRate)); }

double CVR(qint64 aOpen, qint64 aWon, qint64 aLost) {
    const qint64 total = aOpen + aWon + aLost;
    // The guard avoids dividing by zero. With 5 open, 3 won and 2 lost the rate is 3 * 100 / 10 =
    // 30; open deals count in the total and so lower it.
    return total > 0 ? double(aWon) * 100.0 / double(total) : 0.0;
}

QString StaffName(const QString& aName) { return aName.isEmpty() ? NoStaff : aName; }

TFrameFilterParams TabRecord(const TDateTime& aStart, const TDateTime& aEnd, int aClubId, const QString& aClubName, int aSaleManId,
                             const QString& aSaleManName) {
    TFrameFilterParams p;
    p.StartDate = aStart;
    p.EndDate = aEnd;
    p.ClubId = aClubId;
    p.ClubName = aClubName;
    p.SaleManId = aSaleManId;
    p.SaleManName = aSaleManName;
    // Each filter is an id with its text, and both must change together or the opened screen would
    // name a filter other than the one applied. AllId means no restriction, while 0 is a real
    // value: DrillDownRecord uses it for deals without a salesman.
    p.ProspectStatusRSId = AllId;
    p.ProspectStatusRSDesc = QStringLiteral("Todas");
    p.ProspectStatusRCId = AllId;
    p.ProspectStatusRCDesc = AllText;
    p.ProspectHotLeadId = AllId;
    p.ProspectHotLeadDesc = AllText;
    p.ProspectStageId = AllId;
    p.ProspectStageDesc = AllText;
    return p;
}

namespace {

// Sets which date of a deal the period applies to, the id along with its translated text. The
// period itself is left as it came.
TFrameFilterParams LeadsRulesDated(TFrameFilterParams p, TProspectDate aDate) {
    p.ProspectDateId = int(aDate);
    p.ProspectDateDesc = TEnumTranslator::Translate(aDate);
    return p;
}

TFrameFilterParams LeadsRulesOpen(TFrameFilterParams p) {
    p = LeadsRulesDated(p, TProspectDate::pdCreatedDate);
    p.ProspectStatusId = int(TProspectStatus::psOpen);
    return p;
}

}  // namespace

TFrameFilterParams StageRecord(TFrameFilterParams p) { return LeadsRulesOpen(p); }
TFrameFilterParams SourceRecord(TFrameFilterParams p) { return LeadsRulesOpen(p); }
TFrameFilterParams SaleManRecord(TFrameFilterParams p) { return LeadsRulesOpen(p); }
// Sets no status, so the one already in p stays; ClosedClickRecord is what later narrows to won or
// lost.
TFrameFilterParams ClosedRecord(TFrameFilterParams p) { return LeadsRulesDated(p, TProspectDate::pdLastActivityDate); }

TFrameFilterParams HotContactsRecord(TFrameFilterParams p) {
    p = LeadsRulesOpen(p);
    p.GroupColumnsDashboardProspectDetailId = int(TGroupColumnsDashboardProspectDetail::gcdpdHotLead);
    // Clears a stage left in the record, so that the contacts of every stage are listed.
    p.ProspectStageId = AllId;
    p.ProspectStageDesc = AllText;
    return p;
}

TFrameFilterParams FollowUpRecord(TFrameFilterParams p) {
    p = LeadsRulesDated(p, TProspectDate::pdNextActionDate);
    p.ProspectStatusId = int(TProspectStatus::psOpen);
    // The tasks are filtered by entity, so the salesman is copied there as well. With every
    // salesman chosen the type becomes AllStaffType, because etSaleman would tie the tasks to one
    // kind of staff.
    p.EntityId = p.SaleManId;
    p.EntityName = p.SaleManName;
    p.EntityTypeEnum = p.SaleManId == AllId ? AllStaffType : int(TEntityType::etSaleman);
    p.EntityRBId = AllId;
    p.EntityRBName.clear();
    p.EntityRBEntityTypeId = int(TEntityType::etProspec);
    p.ProspectFollowUp = true;
    p.Grouping = 0;
    return p;
}

// Keeps the period of p and applies it to the day a task was done. It expects FollowUpRecord's
// result, as it sets neither the entity nor the follow-up flag itself.
TFrameFilterParams FollowUpDoneRecord(TFrameFilterParams p) {
    p.CalendarViewId = 4;
    p.SelectViewId = int(TDashboardTaskXDate::dtdDoneDate);
    p.SelectViewDesc = TEnumTranslator::Translate(TDashboardTaskXDate::dtdDoneDate);
    p.TaskStatusId = int(TTaskXStatus::tstDone);
    p.TaskStatusDesc = TEnumTranslator::Translate(TTaskXStatus::tstDone);
    return p;
}

TFrameFilterParams FollowUpOpenRecord(TFrameFilterParams p, const TDateTime& aNow) {
    const QDate today = aNow.Date();
    // Replaces the period of the tab: for 15 March 2024 it runs from 15 March 2023 to the last
    // millisecond of 15 March 2025. Without the added day less 1 ms, tasks due during the last day
    // would fall outside.
    p.StartDate = TDateTime::FromDate(today.addMonths(-12));
    p.EndDate = TDateTime::FromDate(today.addMonths(12)).AddMs(TDateTime::MsPerDay - 1);
    p.CalendarViewId = 4;
    p.SelectViewId = int(TDashboardTaskXDate::dtdTaskDeadLine);
    p.SelectViewDesc = TEnumTranslator::Translate(TDashboardTaskXDate::dtdTaskDeadLine);
    p.TaskStatusId = int(TTaskXStatus::tstOpen);
    p.TaskStatusDesc = TEnumTranslator::Translate(TTaskXStatus::tstOpen);
    return p;
}

TFrameFilterParams StageClickRecord(TFrameFilterParams p, int aStage, const QString& aStageText) {
    p.GroupColumnsDashboardProspectDetailId = int(TGroupColumnsDashboardProspectDetail::gcdpdProspectStage);
    p.ProspectStatusId = int(TProspectStatus::psOpen);
    p.ProspectStageId = aStage;
    p.ProspectStageDesc = aStageText;
    // The date is set last but touches none of the fields above, so the order does not matter
    // here.
    return LeadsRulesDated(p, TProspectDate::pdCreatedDate);
}

TFrameFilterParams ClosedClickRecord(TFrameFilterParams p, int aStatus) {
    p.GroupColumnsDashboardProspectDetailId = int(TGroupColumnsDashboardProspectDetail::gcdpdNonGrouped);
    p.ProspectStatusId = aStatus;
    p.ProspectStageId = AllId;
    p.ProspectStageDesc = AllText;
    return LeadsRulesDated(p, TProspectDate::pdLastActivityDate);
}

TFrameFilterParams SourceMoreRecord(TFrameFilterParams p) {
    // Reads the status already in p, so the status has to be set before this call. Any status but
    // psLost groups by source.
    p.GroupColumnsDashboardProspectDetailId = p.ProspectStatusId == int(TProspectStatus::psLost)
                                                  ? int(TGroupColumnsDashboardProspectDetail::gcdpdProspectStatusRC)
                                                  : int(TGroupColumnsDashboardProspectDetail::gcdpdProspectStatusRS);
    p.ProspectStageId = AllId;
    p.ProspectStageDesc = AllText;
    return p;
}

TFrameFilterParams SaleManMoreRecord(TFrameFilterParams p) {
    p.GroupColumnsDashboardProspectDetailId = int(TGroupColumnsDashboardProspectDetail::gcdpdSaleMan);
    p.ProspectStageId = AllId;
    p.ProspectStageDesc = AllText;
    return p;
}

QList<TSlice> LegendLines(const QList<TSliceInput>& aInput) {
    QList<TSlice> out;
    for (qsizetype i = 0; i < aInput.size(); ++i) {
        const TSliceInput& in = aInput[i];
        // Folding starts only with more than MaxSlices elements. Ten inputs give ten lines of
        // their own; twelve give nine, and those at index 9, 10 and 11 are summed into the tenth.
        if (aInput.size() > MaxSlices && i >= MaxSlices - 1) {
            if (i == MaxSlices - 1) {
                TSlice others;
                others.Title = Others;
                others.Color = MaxSlices - 1;
                others.TypeId = AllId;
                out << others;
            }
            // The last line is the "Outros" one here, since index MaxSlices - 1 comes before any
            // later index and adds it.
            TSlice& o = out.last();
            o.Count += in.Count;
            o.Open += in.Open;
            o.Won += in.Won;
            o.Lost += in.Lost;
            continue;
        }
        TSlice s;
        s.Count = in.Count;
        s.Title = in.Title;
        s.Open = in.Open;
        s.Won = in.Won;
        s.Lost = in.Lost;
        s.TypeId = in.TypeId;
        s.Color = int(i);
        out << s;
    }
    return out;
}

QList<TSlice> Slices(const QList<TSliceInput>& aInput) {
    QList<TSlice> out = LegendLines(aInput);
    qint64 total = 0;
    for (const TSlice& s : out) total += s.Count;
    // Returns before the division below when there is nothing to share out.
    if (total <= 0) return {};
    double start = 0;
    for (qsizetype i = 0; i < out.size(); ++i) {
        TSlice& s = out[i];
        const double share = double(s.Count) * 100.0 / double(total);
        s.Start = start;
        // The last end is fixed at 100 because the added shares may miss it by a rounding error
        // and leave a gap in the ring. Counts 1, 1 and 2 give 0 to 25, 25 to 50 and 50 to 100.
        s.End = i + 1 == out.size() ? 100.0 : start + share;
        start += share;
    }
    return out;
}

// Built on the first call and kept, so the reference stays valid. LegendLines gives colour indexes
// 0 to 9, which fit in the twelve entries.
const QStringList& SourcePalette() {
    static const QStringList colours{QStringLiteral("#2A7B9B"), QStringLiteral("#00BAAD"), QStringLiteral("#57C785"), QStringLiteral("#ADD45C"),
                                     QStringLiteral("#EDDD53"), QStringLiteral("#FFC300"), QStringLiteral("#FF8D1A"), QStringLiteral("#FF5733"),
                                     QStringLiteral("#C70039"), QStringLiteral("#900C3F"), QStringLiteral("#511849"), QStringLiteral("#3D3D6B")};
    return colours;
}

QString ClosedTitle(qint64 aTotal) {
    return aTotal > 0 ? QStringLiteral("%1 Negócios concluídos").arg(aTotal) : QStringLiteral("Negócios concluídos");
}

QString StageTitle(qint64 aTotal) {
    return aTotal > 0 ? QStringLiteral("%1 Negócios em aberto").arg(aTotal) : QStringLiteral("Negócios em aberto");
}

// The blanks are inside the link: 27 has the target "27" and shows eight blanks before the number,
// which keeps the texts equally long.
QString CountLink(qint64 aCount) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>")
        .arg(aCount)
        .arg(TSysVarSettingsVantor::GetInstance().GridLinkColor(), QString::number(aCount).rightJustified(10, QLatin1Char(' ')));
}

TFrameFilterParams DrillDownRecord(TFrameFilterParams p, TResumeKind aKind, int aColumn, int aClubId, const QString& aClubName, int aStaffId,
                                   const QString& aStaffName, int aTypeId, const QString& aTypeDescription) {
    p.ClubId = aClubId;
    p.ClubName = aClubName;
    // In a salesman summary the row's type is the salesman, so aTypeId replaces him and aStaffId
    // is not used. In a source summary the staff filter and the source are separate, and the loss
    // reason goes back to all so that it does not narrow the list further.
    if (aKind == TResumeKind::SaleMan) {
        p.SaleManId = aTypeId;
        p.SaleManName = aTypeId == 0 ? NoStaff : aTypeDescription;
    } else {
        p.SaleManId = aStaffId;
        p.SaleManName = aStaffId == 0 ? NoStaff : aStaffName;
        p.ProspectStatusRSId = aTypeId;
        p.ProspectStatusRSDesc = aTypeDescription;
        p.ProspectStatusRCId = AllId;
        p.ProspectStatusRCDesc = AllText;
    }
    switch (aColumn) {
    case 1:
        p.ProspectStatusId = int(TProspectStatus::psOpen);
        return LeadsRulesDated(p, TProspectDate::pdCreatedDate);
    case 2:
        p.ProspectStatusId = int(TProspectStatus::psWin);
        return LeadsRulesDated(p, TProspectDate::pdLastActivityDate);
    // Takes column 3 and any other number as lost deals, so a new column needs its own case.
    default:
        p.ProspectStatusId = int(TProspectStatus::psLost);
        return LeadsRulesDated(p, TProspectDate::pdLastActivityDate);
    }
}

}  // namespace LeadsDashboardRules
