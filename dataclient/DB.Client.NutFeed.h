#pragma once
// Tips and recipes shown in the member app.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientNutFeed : public TDBClientT<TDBClientNutFeed> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TNutFeed* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TNutFeed* DBObject);
    TNutFeed* Get(qint32 Id);
    std::unique_ptr<TDBList<TNutFeed>> GetByDescription(const QString& aTitle, qint32 aNutFeedTypeId);
};
