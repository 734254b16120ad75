#pragma once
// Items of the video library. GetBy sends the title as it is.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientArchive : public TDBClientT<TDBClientArchive> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TArchive* Get(qint32 Id);
    std::unique_ptr<TDBList<TArchive>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TArchive* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TArchive* DBObject);
    std::unique_ptr<TDBList<TArchive>> GetBy(const QString& aTitle, qint32 aArchGrpId);
};
