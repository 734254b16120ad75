#pragma once
// The data client of the server class TSMSms: SMS messages.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientSMS : public TDBClientT<TDBClientSMS> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> Delete(const TSms* DBObject);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TSms* DBObject);
    std::unique_ptr<TDBList<TSms>> GetAll();
    std::unique_ptr<TDBList<TSms>> GetScheduledSMS();
    std::unique_ptr<TSysResponseTest> ChangeStatusIfSMSExpired();
    std::unique_ptr<TSysResponseTest> SaveAndChangeStatusIfSMSWasSent(const TSms* DBObject);
    std::unique_ptr<TDBList<TSms>> GetAllSms(TDateTime aSendInStartDate, TDateTime aSendInEndDate, qint32 aEntityId,
                                             qint32 aMailingStatusId, qint32 aClubId, bool aDetailed);
    TSms* Get(qint32 aId, bool aDetailed);
    std::unique_ptr<TSysResponseTest> ScheduleSms(const TDBList<TId>& aEntityIdList, const QString& aSmsMessage,
                                                  TDateTime aSendIn, TDateTime aSendUntil, qint32 aClubId);
};
