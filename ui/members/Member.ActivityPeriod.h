#pragma once
// The period of a member's "Nos últimos 30 dias" counters, in the member
// editor's activity tab and on the trainer's page of the member, and of the
// lists those counters open: the days from 30 days ago to today, whole. The
// counters and their lists read the same days, so the count a counter shows
// is the number of rows its list opens with.

#include "Sys.DateTime.h"

struct TMemberActivityPeriod {
    static constexpr int Days = 30;
    TDateTime Start;  // the first day's start
    TDateTime End;    // the moment read, today
    static TMemberActivityPeriod EndingAt(const TDateTime& aNow) { return {aNow.DatePart().AddDays(-Days), aNow}; }
};
