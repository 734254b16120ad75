#pragma once
// The data clients of the group classes (modalities, seasons, class groups,
// studios, closing days, the weekly schedule and its enrolments, daily
// classes, presences and tickets), the agenda (events, tasks, personal
// training sessions) and the dashboard queries, for the registry.

#include "DB.Client.CalendarEvent.h"
#include "DB.Client.ClassDt.h"
#include "DB.Client.ClassTicket.h"
#include "DB.Client.ClassX.h"
#include "DB.Client.ClosDay.h"
#include "DB.Client.DaiCla.h"
#include "DB.Client.DaiClaP.h"
#include "DB.Client.DashBoard.h"
#include "DB.Client.SchCEnt.h"
#include "DB.Client.SchClas.h"
#include "DB.Client.Season.h"
#include "DB.Client.SessioX.h"
#include "DB.Client.Studio.h"
#include "DB.Client.TaskX.h"

#define VANTOR_DBCLIENTS_GROUP4(X) \
    X(TDBClientClassX) X(TDBClientSeason) X(TDBClientClassDt) X(TDBClientStudio) X(TDBClientClosDay) \
    X(TDBClientSchClas) X(TDBClientSchCEnt) X(TDBClientDaiCla) X(TDBClientDaiClaP) X(TDBClientClassTicket) \
    X(TDBClientCalendarEvent) X(TDBClientTaskX) X(TDBClientSessioX) X(TDBClientDashBoard)
