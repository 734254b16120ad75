#pragma once
// The data client of the server class TSMAttach.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientAttach : public TDBClientT<TDBClientAttach> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TAttach* DBObject);
    TAttach* Get(qint32 Id);
    std::unique_ptr<TSysResponseTest> Delete(const TAttach* DBObject);
    std::unique_ptr<TDBList<TAttach>> GetAllByClub(qint32 aClubId, bool aEnabled);
    TAttach* GetTermsAndConditions(qint32 aClubId);
    TAttach* GetTermsAndConditionsAsImage(qint32 aClubId);
};
