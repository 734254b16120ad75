#pragma once
// Tasks and their follow-ups.

#include "DB.Client.Engine.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Sys.DateTime.h"

#include <QString>
#include <memory>

class TDBClientTaskX : public TDBClientT<TDBClientTaskX> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    qint32 CountIncompletedByTrainer(qint32 aClubId, qint32 aTrainerId);
    std::unique_ptr<TSysResponseTest> Delete(const TTaskX* DBObject);
    TTaskX* Get(qint32 aId, bool aDetailed);
    std::unique_ptr<TDBList<TTaskX>> GetAllByEntity(qint32 aEntityIdRB, bool aDetailed);
    std::unique_ptr<TDBList<TTaskX>> GetCompleted(qint32 aClubId, qint32 aEntityId, qint32 aDays, qint32 aTaskTypeId, qint32 aMaxRows);
    std::unique_ptr<TDBList<TTaskX>> GetIncompleted(qint32 aClubId, qint32 aEntityId, qint32 aTaskTypeId, qint32 aMaxRows);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TTaskX* DBObject);
    std::unique_ptr<TSysResponseTest> SaveUpdateV2(const TTaskX* DBObject);
    std::unique_ptr<TSysResponseTest> SetEntityAssignedTo(const TDBList<TId>& aTaskXIdList, qint32 aEntityIdAT);
    std::unique_ptr<TSysResponseTest> SetTaskStatus(const TDBList<TId>& aTaskXIdList, qint32 aTaskStatusId);
    std::unique_ptr<TDBList<TTaskX>> GetAllByGenericFilter(const QString& aEntityRBFilter, const TDBList<TId>& aTaskTypeIdList, qint32 aTaskStatusXId, qint32 aEntityIdAT, qint32 aEntityIdRB, qint32 aEntityIdOw, qint32 aClubId, qint32 aNumberOfRecords, qint32 aPageIndex, const TDBList<TSortBy>& aSortByList);
    std::unique_ptr<TDBList<TTaskX>> GetAllByGenericFilterV2(const QString& aEntityRBFilter, const TDBList<TId>& aTaskTypeIdList, qint32 aTaskXStatusId, qint32 aEntityIdAT, qint32 aEntityIdRB, qint32 aEntityIdOw, qint32 aClubId, qint32 aNumberOfRecords, qint32 aPageIndex, const TDBList<TSortBy>& aSortByList);
    qint32 GetCountAllByGenericFilter(const QString& aEntityRBFilter, const TDBList<TId>& aTaskTypeIdList, qint32 aTaskStatusXId, qint32 aEntityIdAT, qint32 aEntityIdRB, qint32 aEntityIdOw, qint32 aClubId);
    qint32 GetCountAllByGenericFilterV2(const QString& aEntityRBFilter, const TDBList<TId>& aTaskTypeIdList, qint32 aTaskStatusXId, qint32 aEntityIdAT, qint32 aEntityIdRB, qint32 aEntityIdOw, qint32 aClubId);
    TMemberDetailView* GetMemberDetail(qint32 aMemberId);
    TDBOwnedList<TTaskXResumeByDate> GetTaskXResumeByDate(qint32 aCompanyId, qint32 aClubId, qint32 aEntityATId, qint32 aEntityTypeATId, qint32 aEntityRBId, qint32 aTaskStatusId, TDateTime aBeginDate, TDateTime aEndDate, const TDBList<TId>& aEventTpIdList, qint32 aNumberOfLinesOnResume);
    TDBOwnedList<TTaskXResumeByStaff> GetTaskXResumeByStaff(qint32 aCompanyId, qint32 aClubId, qint32 aEntityATId, qint32 aEntityTypeATId, qint32 aEntityRBId, qint32 aTaskStatusId, TDateTime aBeginDate, TDateTime aEndDate, const TDBList<TId>& aEventTpIdList, qint32 aNumberOfLinesOnResume);
    std::unique_ptr<TSysResponseTest> SetTaskStatusV2(const TDBList<TId>& aTaskXIdList, qint32 aTaskStatusId);
    std::unique_ptr<TSysResponseTest> SetEntityAssignedToV2(const TDBList<TId>& aTaskXIdList, qint32 aEntityIdAT);
    // At most the one latest follow-up task of the prospect.
    std::unique_ptr<TDBList<TTaskXShortView>> GetLastFollowUpProspect(qint32 aProspectId);
    std::unique_ptr<TDBList<TTaskXShortView>> GetTaskXShortView(qint32 aEntityIdRB, qint32 aEventCategoryId, qint32 aNrOfRecords);
    std::unique_ptr<TSysResponseTest> RescheduleTaskXProspect(qint32 aTaskXId, TDateTime aNewDate, const QString& aRemarks);
    std::unique_ptr<TSysResponseTest> SetStatusDoneProspect(qint32 aTaskXId, const QString& aRemarks);
    std::unique_ptr<TDBList<TTaskXView>> GetByForMobile(qint32 aCompanyId, qint32 aClubId, TDateTime aStartDate, TDateTime aEndDate, qint32 aEntityIdRB, qint32 aEntityIdAT, qint32 aTaskXStatusId);
};
