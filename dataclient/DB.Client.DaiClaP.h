/*
 * Declares the queries on class tickets and presences, plus one call that submits a member's
 * score. Two kinds of id occur, the ticket's and the daily class's, both as qint32, so the
 * parameter names are the guide to which is meant.
 */
#pragma once
// Tickets and presences of members and guests in the daily classes.

#include "DB.Client.Engine.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Sys.DateTime.h"

#include <QString>
#include <memory>

class TDBClientDaiClaP : public TDBClientT<TDBClientDaiClaP> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TDaiClaP* Get(qint32 Id);
    std::unique_ptr<TDBList<TDaiClaP>> GetAll();
    std::unique_ptr<TDBList<TDaiClaP>> GetEntityClasses(qint32 EntityId, TDateTime StartDate, TDateTime EndDate, bool Detailed);
    // A TDBOwnedList by value, as in GetPresenceCheckAnonymous; the other list queries return a
    // unique_ptr to a TDBList.
    TDBOwnedList<TDaiClaPView> GetPresences(qint32 DaiClaId);
    // Takes a daily class id, and its op is routed to a server method of a different name.
    std::unique_ptr<TDBList<TDaiClaP>> GetByDailyClass(qint32 DaiClaId, bool Detailed);
    std::unique_ptr<TDBList<TDaiClaP>> GetClassPresence(TDateTime aStartDate, TDateTime aEndDate, qint32 aClassXId, qint32 aTrainerXId, qint32 aClubId);
    std::unique_ptr<TDBList<TClassPresenceView>> GetClassPresenceView(TDateTime aStartDate, TDateTime aEndDate, qint32 aClassXId, qint32 aTrainerXId, qint32 aClubId);
    // The daily class of a ticket.
    qint32 GetDaiClaId(qint32 aDaiClaPId);
    // The valid, invalid and cancelled variants share one signature, so a caller can switch
    // category without changing its arguments.
    std::unique_ptr<TDBList<TClassPresenceDetailView>> GetValidClassPresenceDetailView(TDateTime aStartDate, TDateTime aEndDate, qint32 aClassXId, qint32 aTrainerXId, qint32 aClubId);
    std::unique_ptr<TDBList<TClassPresenceDetailView>> GetInvalidClassPresenceDetailView(TDateTime aStartDate, TDateTime aEndDate, qint32 aClassXId, qint32 aTrainerXId, qint32 aClubId);
    std::unique_ptr<TDBList<TClassPresenceDetailView>> GetCancelClassPresenceDetailView(TDateTime aStartDate, TDateTime aEndDate, qint32 aClassXId, qint32 aTrainerXId, qint32 aClubId);
    // Returns a bare pointer to one summary object, so unlike the lists the type does not show who
    // must free it.
    TClassPresenceView* GetValidClassPresenceViewSummary(TDateTime aStartDate, TDateTime aEndDate, qint32 aClassXId, qint32 aTrainerXId, qint32 aClubId);
    TClassPresenceView* GetCancelClassPresenceViewSummary(TDateTime aStartDate, TDateTime aEndDate, qint32 aClassXId, qint32 aTrainerXId, qint32 aClubId);
    TClassPresenceView* GetInvalidClassPresenceViewSummary(TDateTime aStartDate, TDateTime aEndDate, qint32 aClassXId, qint32 aTrainerXId, qint32 aClubId);
    std::unique_ptr<TDBList<TDaiClaP>> GetCanceledTicket(qint32 DaiClaId, bool Detailed);
    TDBOwnedList<TDaiClaPView> GetPresenceCheckAnonymous(qint32 aDaiClaId, qint32 aIsAnonymous);
    // The first argument is a ticket id, as in GetDaiClaId.
    std::unique_ptr<TSysResponseTest> SubmitScore(qint32 aDaiClaPId, qint32 aMemberScore);
};
