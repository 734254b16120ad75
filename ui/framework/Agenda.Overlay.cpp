/*
 * Holds one maker for the whole program and builds the filter records the agenda is opened with.
 * The filters are built in layers: CurrentWeek sets the week, club and entity, NewEntry adds the
 * open-task part, and MemberLists adds it too and then replaces the member fields and the view.
 * Later layers overwrite what CurrentWeek set, so it has to run first.
 */
#include "Agenda.Overlay.h"

#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "EnumHelper.h"

namespace {

// A local static is built on the first call, so a maker installed from another file's static
// initialiser still finds it constructed.
AgendaOverlay::TMaker& agendaOverlayMaker() {
    static AgendaOverlay::TMaker maker;
    return maker;
}

// The task filter's common part: open tasks of every type by their deadline,
// no grouping, no prospect follow-ups.
void agendaOpenTasks(TFrameFilterParams& p) {
    p.TaskStatusId = int(TTaskXStatus::tstOpen);
    p.TaskStatusDesc = TEnumTranslator::Translate(TTaskXStatus::tstOpen);
    p.TaskTypeId = TFrameFilterParams::AllId;
    p.ProspectFollowUp = false;
    p.Grouping = 0;
    p.SelectViewId = int(TDashboardTaskXDate::dtdTaskDeadLine);
    p.SelectViewDesc = TEnumTranslator::Translate(TDashboardTaskXDate::dtdTaskDeadLine);
}

}  // namespace

namespace AgendaOverlay {

void SetMaker(TMaker aMaker) { agendaOverlayMaker() = std::move(aMaker); }
bool HasMaker() { return bool(agendaOverlayMaker()); }
// Calling an empty std::function throws, so the maker is tested first.
iAgendaOverlay* Make(QWidget* aParent, TAgendaOverlayHost aHost) {
    return agendaOverlayMaker() ? agendaOverlayMaker()(aParent, std::move(aHost)) : nullptr;
}

TFrameFilterParams CurrentWeek(const TDateTime& aNow, int aClubId, const QString& aClubName, qint64 aEntityId,
                               const QString& aEntityName, int aEntityTypeId) {
    TFrameFilterParams p;
    const QDate today = aNow.Date();
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday). Wednesday 7 January 2026 gives 1 - 3 = -2 and
    // so Monday the 5th; Sunday the 11th gives -6 and the same Monday.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    p.StartDate = TDateTime::FromDate(monday.year(), monday.month(), monday.day());
    // Sunday 0:00 plus a day less one millisecond: the next Monday's midnight stays out of the
    // week.
    p.EndDate = p.StartDate.AddDays(6).AddMs(TDateTime::MsPerDay - 1);
    p.ClubId = aClubId;
    p.ClubName = aClubName;
    p.EventStatusId = TFrameFilterParams::AllId;
    p.EventStatusDescription = TFrameFilterParams::AllCaptionMasculine;
    p.CalendarShowGroupClasses = true;
    p.EntityId = int(aEntityId);
    p.EntityName = aEntityName;
    p.EntityTypeEnum = aEntityTypeId;
    p.EntityRBId = TFrameFilterParams::AllId;
    p.EntityRBEntityTypeId = 0;
    p.CalendarViewId = 1;
    return p;
}

TFrameFilterParams NewEntry(const TDateTime& aNow, int aClubId, const QString& aClubName, qint64 aStaffEntityId,
                            const QString& aStaffName, int aStaffEntityTypeId) {
    TFrameFilterParams p = CurrentWeek(aNow, aClubId, aClubName, aStaffEntityId, aStaffName, aStaffEntityTypeId);
    agendaOpenTasks(p);
    return p;
}

TFrameFilterParams MemberLists(const TDateTime& aNow, int aClubId, const QString& aClubName, qint64 aMemberId,
                               const QString& aMemberName, const QString& aMemberCode, bool aTasks) {
    // Every staff member: the all-entities choice of the staff type list.
    TFrameFilterParams p = CurrentWeek(aNow, aClubId, aClubName, TFrameFilterParams::AllId, TFrameFilterParams::AllCaptionMasculine,
                                       -9999997);
    p.CalendarShowGroupClasses = false;
    agendaOpenTasks(p);
    // Replaces the all-entities value CurrentWeek left here; EntityId keeps it, for every staff
    // member.
    p.EntityRBId = int(aMemberId);
    p.EntityRBName = aMemberName;
    p.EntityRBCustomCod = aMemberCode;
    p.EntityRBEntityTypeId = 0;
    p.CalendarViewId = aTasks ? 4 : 0;
    return p;
}

}  // namespace AgendaOverlay
