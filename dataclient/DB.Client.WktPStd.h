#pragma once
// Standard workout-plan templates.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientWktPStd : public TDBClientT<TDBClientWktPStd> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TWktPStd* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TWktPlan* DBObject);
    TWktPStd* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TWktPStd>> GetAll(qint32 aClubId, qint32 aCompanyId, bool Detailed);
    std::unique_ptr<TDBList<TWktPStd>> GetAllShowOnApp(qint32 aClubId, qint32 aCompanyId, bool Detailed);
    TWktPStd* Get3(qint32 Id);
    TDBOwned<TSearchResponseForMobile_TWktPStdView> GetAllWktPStdForMobile(const QString& aTitleFilter, qint32 aClubId, qint32 aCompanyId, qint32 aNumberOfRecords, qint32 aPageIndex);

    // One template from its JSON: kept by aSerializer when pManaged, else the
    // caller takes it with aSerializer.TakeObjects(). Nothing for null.
    static TWktPStd* FromJson(TDBJsonSerializer& aSerializer, const TJSONValue& aValue, bool pManaged);
};
