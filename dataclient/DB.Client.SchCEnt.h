/*
 * Declares a client whose return types show how a result is held: a bare pointer for one record, a
 * unique_ptr for plain lists and responses, and a TDBOwnedList for the three calls sent to
 * TSMDashBoard.
 */
#pragma once
// Standing enrolments of members in scheduled classes. The subscriber lists
// come from the dashboard server class and are the caller's.

#include "DB.Client.Engine.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Sys.DateTime.h"

#include <QString>
#include <memory>

// Passes itself to TDBClientT as the template argument and inherits its constructors. It adds no
// data members, so whatever state a client has sits in its bases.
class TDBClientSchCEnt : public TDBClientT<TDBClientSchCEnt> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TSchCEnt* Get(qint32 Id);
    std::unique_ptr<TDBList<TSchCEnt>> GetAll();
    // aEntityId goes to the server as a 64-bit integer.
    std::unique_ptr<TDBList<TSchCEnt>> GetByEntity(qint32 aEntityId, qint32 aSchClasEnabled);
    std::unique_ptr<TDBList<TSchCEnt>> GetByScheduleClass(qint32 aSchClasId, bool aEagerLoad);
    // The outcome is in the returned response; DBObject is const, so no new values come back
    // through it.
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TSchCEnt* DBObject);
    std::unique_ptr<TSysResponseTest> SubscribeScheduleClass(qint64 aEntityId, qint64 aSchClasId);
    std::unique_ptr<TSysResponseTest> UnsubscribeScheduleClass(qint64 aEntityId, qint64 aSchClasId);
    std::unique_ptr<TSysResponseTest> Delete(const TSchCEnt* DBObject);
    std::unique_ptr<TDBList<TSchClasEntSubscribers>> GetSchClasEntSubscribers(qint32 aClubId, qint32 aSeasonId, qint32 aTrainerId, qint32 aStudioId, qint32 aClassXId, qint32 aClassDtId, qint32 aDayOfTheWeekId, bool aEnabled);
    TDBOwnedList<TSchCEnt> GetSubscribers(qint32 aClubId, qint32 aSeasonId, qint32 aTrainerId, qint32 aStudioId, qint32 aClassXId, qint32 aClassDtId, qint32 aDayOfTheWeekId, bool aEnabled, bool aEagerLoad);
    // aEnabled is a qint32 here but a bool in the other subscriber calls; a bool passed by habit
    // converts silently to 0 or 1.
    TDBOwnedList<TSchCEntDetailView> GetSchCEntSubscribersView(qint32 aClubId, qint32 aSeasonId, qint32 aTrainerId, qint32 aStudioId, qint32 aClassXId, qint32 aClassDtId, qint32 aDayWkId, qint32 aEnabled);
    TDBOwnedList<TSchCEntSubscribersDetailed> GetSchCEntSubscribersNumber(qint32 aClubId, qint32 aSeasonId, qint32 aTrainerId, qint32 aStudioId, qint32 aClassXId, qint32 aClassDtId, qint32 aDayOfTheWeekId, bool aEnabled);
};
