#pragma once
// Calendar events of every category. The member and prospect details come
// from the task server class.
// The event lists are the caller's: the list's arena holds every event view
// and every view it links (club, member, owner, studio...) and frees each
// once with the list. The views' owns-objects flag is left as decoded: a view
// that freed its linked views itself would free them a second time.

#include "DB.Client.Engine.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Sys.DateTime.h"

#include <QString>
#include <memory>

class TDBClientCalendarEvent : public TDBClientT<TDBClientCalendarEvent> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> Delete2(const TEventView* DBObject, qint32 aEventUpdateDeleteId);
    std::unique_ptr<TSysResponseTest> Delete2_V2(const TEventView* DBObject, qint32 aEventUpdateDeleteId);
    TEventView* Get(qint32 Id, bool aDetailed);
    TDBOwnedList<TEventView> GetAllEventView(TDateTime aStartEvent, TDateTime aEndEvent, qint32 aClubId, qint32 aMemberId, qint32 aEntityIdOw, const TDBList<TId>& aEventTypeIdList, qint32 aEventStatusId, bool aDetailed);
    std::unique_ptr<TSysResponseTest> SaveUpdate2(const TEventView* DBObject, bool aScheduledWarning, qint32 aEventUpdateDeleteId);
    // The same call as Get, read as the entity.
    TEvent* GetTEvent(qint32 Id, bool aDetailed);
    TMemberDetailView* GetMemberDetail(qint32 aMemberId);
    TDBOwnedList<TEntityView> GetAllViewStaff(TEntityType aEntityType);
    TDBOwnedList<TEventView> GetMemberEventView(TDateTime aStartEvent, TDateTime aEndEvent, qint32 aMemberId, qint32 aMemberEventsId);
    TDBOwnedList<TEventView> GetMemberEventView_V2(TDateTime aStartEvent, TDateTime aEndEvent, qint32 aMemberId, qint32 aMemberEventsId);
    TDBOwnedList<TEventView> GetAllEventView_V2(TDateTime aStartEvent, TDateTime aEndEvent, qint32 aClubId, qint32 aMemberId, qint32 aEntityIdOw, const TDBList<TId>& aEventTypeIdList, qint32 aEventStatusId, bool aDetailed, qint32 aCompanyId, qint32 aEntityTypeIdOw);
    std::unique_ptr<TSysResponseTest> SaveUpdate2_V2(const TEventView* DBObject, bool aScheduledWarning, qint32 aEventUpdateDeleteId);
    TProspecView* GetProspecDetail(qint32 aProspecId);
    TDBOwnedList<TEventView> GetAllEventViewForMobile(qint32 aCompanyId, qint32 aClubId, TDateTime aStartEvent, TDateTime aEndEvent, qint32 aEntityIdRB, qint32 aEntityIdOw, qint32 aEventStatusId);
};
