#pragma once
// The data client of the server class TSMNotify: notifications and push
// messages to members.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientNotify : public TDBClientT<TDBClientNotify> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TNotify* DBObject);
    TNotify* Get(qint32 Id, bool Detailed);
    // PEntityId is not sent: the server lists by Detailed alone.
    std::unique_ptr<TDBList<TNotify>> GetAll(qint32 PEntityId, bool Detailed);
    std::unique_ptr<TDBList<TNotify>> GetEntityAll(qint32 AEntityId, TDateTime ARefDate, bool ADetailed);
    std::unique_ptr<TSysResponseTest> SetRead(qint32 Id);
    qint32 CountUnread(qint32 EntityId);
    std::unique_ptr<TDBList<TNotify>> GetAccessAndComment(qint32 aEntityId, qint32 aStatusNotify);
    std::unique_ptr<TDBList<TNotify>> GetComment(qint32 aEntityId, qint32 aStatusNotify);
    bool HasNewNotity(qint32 aEntityId);
    std::unique_ptr<TDBList<TNotify>> GetAllPushNotify(TDateTime aSendInStartDate, TDateTime aSendInEndDate,
                                                       qint32 aEntityId, qint32 aStNotifId, qint32 aClubId,
                                                       bool aDetailed);
    std::unique_ptr<TSysResponseTest> SchedulePush(const TDBList<TId>& aEntityIdList, const QString& aPushMessage,
                                                   TDateTime aSendIn, TDateTime aSendUntil, qint32 aClubId);
    qint32 CountAllPushNotify(qint32 aClubId);
    qint32 CountAccessAndComment(qint32 aEntityId, qint32 aStatusNotify);
    qint32 CountComment(qint32 aEntityId, qint32 aStatusNotify);
};
