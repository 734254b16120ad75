/*
 * Reads a member's events and tasks through data clients and hands the rows out as lists of plain
 * pointers. Both event calls feed the same null check and sort, so either calendar comes back in
 * one order. The lists own nothing, so a read result must be kept for as long as its pointers are
 * used.
 */
#include "Member.AgendaReads.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <algorithm>

QList<int> MemberAgendaReads::EventTypeIdList() { return {0, 10, 1, 2, 11, 3, 4, 9, 5, 6}; }

void MemberAgendaReads::SortEvents(QList<const TEventView*>& aEvents) {
    std::stable_sort(aEvents.begin(), aEvents.end(), [](const TEventView* a, const TEventView* b) {
        // The title decides just between equal starts, and full ties keep the order they arrived
        // in.
        if (a->StartEvent() != b->StartEvent()) return a->StartEvent() < b->StartEvent();
        return a->Title().ValueOrDefault().localeAwareCompare(b->Title().ValueOrDefault()) < 0;
    });
}

TMemberEventsRead TMemberEventsRead::Read(qint32 aMemberId, bool aNewCalendar) {
    using namespace MemberAgendaReads;
    TMemberEventsRead r;
    const TDateTime now = TDateTime::Now();
    // Qt clamps to the month's last day: from 29 February 2024 the range ends on 28 February 2025.
    const TDateTime until = TDateTime::FromQDateTime(now.ToQDateTime().addMonths(12));
    r.Client = std::make_unique<TDBClientCalendarEvent>();
    if (aNewCalendar) {
        r.Events = r.Client->GetMemberEventView_V2(now, until, aMemberId, 0);
    } else {
        // The arena holds the ids that the type list points to, so it must live until the call
        // below has returned.
        TObjectArena arena;
        TDBList<TId> types;
        for (int t : EventTypeIdList()) {
            auto* id = arena.Make<TId>();
            id->SetId(t);
            types.Add(id);
        }
        r.Events = r.Client->GetAllEventView(now, until, NoFilter, aMemberId, NoFilter, types, NoFilter, true);
    }
    // A null result leaves Sorted empty, and sorting an empty list does nothing.
    if (r.Events)
        for (const TEventView* e : *r.Events) r.Sorted << e;
    SortEvents(r.Sorted);
    return r;
}

TMemberTasksRead TMemberTasksRead::Read(qint32 aMemberId, int aMaxTasks) {
    TMemberTasksRead r;
    r.Client = std::make_unique<TDBClientTaskX>();
    r.Tasks = r.Client->GetTaskXShortView(aMemberId, MemberAgendaReads::NoFilter, aMaxTasks);
    return r;
}

QList<const TTaskXShortView*> TMemberTasksRead::Rows() const {
    QList<const TTaskXShortView*> rows;
    if (Tasks)
        for (const TTaskXShortView* t : *Tasks) rows << t;
    return rows;
}
