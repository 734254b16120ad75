/*
 * Declares the client for querying and changing these sessions, built on the shared engine through
 * TDBClientT. Queries mostly return lists that the caller owns, and the paged mobile searches
 * return one response object instead. Changes name their sessions by id, or by a list of TId for
 * several at once, and hand back a TSysResponseTest with the outcome. ClientClass gives the static
 * description of the client.
 */
#pragma once
// Personal-training sessions.

#include "DB.Client.Engine.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Sys.DateTime.h"

#include <QString>
#include <memory>

class TDBClientSessioX : public TDBClientT<TDBClientSessioX> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> Take(qint32 aSessioXId);
    // Seven qint32 arguments follow the two dates, so the compiler accepts them in the wrong
    // order; check each position when adding or editing a call.
    std::unique_ptr<TDBList<TSessioX>> GetAllSessioX(qint32 aSessioXDateFilter, TDateTime aBeginSession, TDateTime aEndSession, qint32 aMemberId, qint32 aTrainerId, qint32 aSessioXStatusId, qint32 aPPStateId, qint32 aClubId, qint32 aCompanyId, qint32 aSessioXStateFilter);
    // Takes the same leading arguments as GetAllSessioX up to aTrainerId, then goes straight to
    // the club, with no status or state id between.
    std::unique_ptr<TDBList<TSessioX>> GetResumeSessioX(qint32 aSessioXDateFilter, TDateTime aBeginSession, TDateTime aEndSession, qint32 aMemberId, qint32 aTrainerId, qint32 aClubId, qint32 aCompanyId, qint32 aSessioXAdhesionsFilter);
    std::unique_ptr<TDBList<TSessioX>> GetScheduledButNotConfirmed(qint32 aMemberId);
    std::unique_ptr<TDBList<TSessioX>> GetScheduledConfirmed(qint32 aMemberId);
    std::unique_ptr<TDBList<TSessioX>> GetNotScheduled(qint32 aMemberId);
    std::unique_ptr<TDBList<TSessioX>> GetConfirmed(qint32 aMemberId);
    // Returns a raw pointer, unlike the list queries, whose unique_ptr makes the caller the owner.
    TSessioX* GetSessioX(qint32 aId, bool aDetailed);
    std::unique_ptr<TSysResponseTest> SetTrainer(const TDBList<TId>& aSessioXIdList, qint32 aEntityOwnerId);
    std::unique_ptr<TSysResponseTest> Confirm(qint32 aSessioXId);
    std::unique_ptr<TSysResponseTest> ConfirmByDate(qint32 aSessioXId, TDateTime aDate);
    std::unique_ptr<TSysResponseTest> RemoveConfirmed(qint32 aSessioXId);
    std::unique_ptr<TSysResponseTest> Cancel(qint32 aSessioXId);
    std::unique_ptr<TSysResponseTest> RemoveCanceled(qint32 aSessioXId);
    std::unique_ptr<TSysResponseTest> Schedule(qint32 aSessioXId, const TEventView* DBObject, bool aScheduledWarning);
    std::unique_ptr<TSysResponseTest> RemoveScheduled(qint32 aSessioXId);
    std::unique_ptr<TDBList<TSessioXResumeForMobileView>> GetResumeSessioXForMobileSQL(TDateTime aBeginSession, TDateTime aEndSession, qint32 aClubId, qint32 aCompanyId, qint32 aSessioXAdhesionsFilter, qint32 aNumberOfRecords, qint32 aPageIndex);
    // Takes the same five filters as GetResumeSessioXForMobileSQL without the two paging
    // arguments, so a count and a page can be requested for one selection.
    qint32 GetCountResumeSessioXForMobileSQL(TDateTime aBeginSession, TDateTime aEndSession, qint32 aClubId, qint32 aCompanyId, qint32 aSessioXAdhesionsFilter);
    std::unique_ptr<TDBList<TSessioX>> GetNotScheduledByMemberAndEntityOw(qint32 aMemberId, qint32 aEntityIdOw);
    // Has the same signature as Schedule, so a call can move from one to the other without a
    // compile error or any change to its arguments.
    std::unique_ptr<TSysResponseTest> Schedule_V2(qint32 aSessioXId, const TEventView* DBObject, bool aScheduledWarning);
    std::unique_ptr<TSysResponseTest> CancelList(const TDBList<TId>& aSessioXIdList);
    std::unique_ptr<TSysResponseTest> ConfirmList(const TDBList<TId>& aSessioXIdList);
    TDBOwned<TSearchResponseForMobile_TSessioXResumeForMobileView> GetResumeSessioXForMobile(TDateTime aBeginSession, TDateTime aEndSession, qint32 aClubId, qint32 aCompanyId, qint32 aSessioXAdhesionsFilter, qint32 aNumberOfRecords, qint32 aPageIndex);
    TDBOwned<TSearchResponseForMobile_TSessioXSearchForMobile> GetAllSessioXForMobile(qint32 aSessioXDateFilter, TDateTime aBeginSession, TDateTime aEndSession, qint32 aMemberId, qint32 aEntityIdOw, qint32 aClubId, qint32 aCompanyId, qint32 aSessioXStateFilter, qint32 aNumberOfRecords, qint32 aPageIndex);
    std::unique_ptr<TSysResponseTest> SetRemarks(qint32 aSessioXId, const QString& aRemarks);
};
