#pragma once
// The issuing company. It cannot be deleted from here.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientCompany : public TDBClientT<TDBClientCompany> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TCompany* Get(qint32 aCompanyId, bool aDetailed, bool aEagerLoadPhoto);
    std::unique_ptr<TDBList<TCompany>> GetAll();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TCompany* DBObject, bool aUpdatePhoto);
    TCompany* GetCompany(qint32 aCompanyId);
};
