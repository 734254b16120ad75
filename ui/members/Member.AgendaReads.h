#pragma once
// What the member pages read of a member's agenda, in a worker step: the
// appointments of the coming year in display order, and the open tasks.
// Each read keeps the client its rows live in.

#include "DB.Client.CalendarEvent.h"
#include "DB.Client.TaskX.h"

#include <QList>

#include <memory>

namespace MemberAgendaReads {

// "No restriction" of the agenda's calls.
constexpr int NoFilter = -9999999;
// The event types asked of the older agenda, in order.
QList<int> EventTypeIdList();
// The appointments in display order: start, then title.
void SortEvents(QList<const TEventView*>& aEvents);

}  // namespace MemberAgendaReads

struct TMemberEventsRead {
    std::unique_ptr<TDBClientCalendarEvent> Client;
    TDBOwnedList<TEventView> Events;
    QList<const TEventView*> Sorted;
    // aNewCalendar: the new agenda's call, else the older one's with its types.
    static TMemberEventsRead Read(qint32 aMemberId, bool aNewCalendar);
};

struct TMemberTasksRead {
    std::unique_ptr<TDBClientTaskX> Client;
    std::unique_ptr<TDBList<TTaskXShortView>> Tasks;
    static TMemberTasksRead Read(qint32 aMemberId, int aMaxTasks);
    QList<const TTaskXShortView*> Rows() const;
};
