#pragma once
// The weekly schedule of classes. The server class drops the final s of the
// table code.

#include "DB.Client.Engine.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Sys.DateTime.h"

#include <QString>
#include <memory>

class TDBClientSchClas : public TDBClientT<TDBClientSchClas> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> Delete(const TSchClas* DBObject);
    TSchClas* Get(qint32 Id);
    std::unique_ptr<TDBList<TSchClas>> GetAll();
    std::unique_ptr<TDBList<TSchClas>> GetAllSchClas(qint32 aClubId, qint32 aSeasonId, qint32 aTrainerId, qint32 aStudioId, qint32 aClassXId, bool aEnabled, bool aDetailed, qint32 aClassDtId, qint32 aSchClasTypeId, qint32 aClassTpId, qint32 aDayOfTheWeekId);
    std::unique_ptr<TDBList<TSchClas>> GetClassesOfDay(TDateTime ClassDate, qint32 ClubId, bool Detailed);
    TSchClas* GetSchClas(qint32 aId, bool aDetailed);
    // The server checks the daily classes already booked unless the warning was accepted.
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TSchClas* DBObject, bool aScheduledClassWarning);
};
