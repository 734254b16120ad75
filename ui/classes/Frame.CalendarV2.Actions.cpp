// The agenda's creating actions: the add button and a double click on empty
// cells of a planner, both opening the appointment editor on a new
// appointment prefilled from the agenda's context.
#include "Frame.CalendarV2.h"

#include "Planner.Model.h"
#include "Planner.View.h"

void TFrameCalendarV2::OnAddClicked() {
    // A new appointment of the next unit from now, for the staff filter's member.
    const TDateTime now = TDateTime::Now();
    const qint64 unitMs = qint64(FTimeUnit) * 60000;
    const TDateTime start = TDateTime::FromMs((now.Ms() / unitMs + 1) * unitMs);
    const TCalendarStaff& staff = FVMCalendar->StaffFilter();
    const bool availability = FAddTag == 1;
    TEventView* e = FVMCalendar->Mode() == TCalendarMode::SessioX
                        ? FVMCalendar->NewEventViewSessioPT(start, start.AddMinutes(FTimeUnit), staff.Id, staff.Name, CalendarIds::None,
                                                            QString(), staff.EntityTypeId)
                        : FVMCalendar->NewEventView(start, start.AddMinutes(FTimeUnit), staff.Id, staff.Name, CalendarIds::None,
                                                    QString(), availability, staff.EntityTypeId);
    iCalendarEventEditor* editor = EventEditor();
    ShowEventCRUD(true);
    editor->RefreshEvent(e);
}

void TFrameCalendarV2::OnPlannerDoubleClicked(TPlannerView* aView, int aPosition, TDateTime aStart, TDateTime aEnd) {
    // The range and the resource under the pointer: a staff member's or a studio's column.
    qint64 ownerId = CalendarIds::All;
    QString ownerName;
    int ownerKind = CalendarIds::None;
    qint64 studioId = CalendarIds::None;
    QString studioName;
    if (aView == FWeekView || aView == FWeekAvailView) {
        const TCalendarStaff& staff = FVMCalendar->StaffFilter();
        ownerId = staff.Id;
        ownerName = staff.Name;
        ownerKind = staff.EntityTypeId;
    } else if ((aView == FStaffView || aView == FStaffAvailView) && aPosition >= 0) {
        const TPlannerModel* m = aView == FStaffView ? FStaffModel : FStaffAvailModel;
        if (aPosition < m->PositionCount()) {
            const TPlannerPosition& p = m->Position(aPosition);
            ownerId = p.Name.toLongLong();
            ownerName = p.DataString;
            ownerKind = p.DataInteger;
        }
    } else if (aView == FStudioView && aPosition >= 0 && aPosition < FStudioModel->PositionCount()) {
        const TPlannerPosition& p = FStudioModel->Position(aPosition);
        studioId = p.Name.toLongLong();
        studioName = studioId == CalendarIds::None ? QString() : p.DataString;
    }
    const bool availability = aView == FWeekAvailView || aView == FStaffAvailView;
    TEventView* e = FVMCalendar->NewEventView(aStart, aEnd, ownerId, ownerName, studioId, studioName, availability, ownerKind);
    iCalendarEventEditor* editor = EventEditor();
    ShowEventCRUD(true);
    editor->RefreshEvent(e);
}
