#pragma once
// Clubs, the club's settings record and the set-up of its
// online-payment account.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientClub : public TDBClientT<TDBClientClub> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> Delete(const TClub* DBObject);
    TClub* Get(qint32 Id, bool aDetailed);
    std::unique_ptr<TDBList<TClub>> GetAll(bool aDetailed);
    std::unique_ptr<TDBList<TClub>> GetAllEnabled(bool aDetailed);
    std::unique_ptr<TDBList<TClub>> GetAllClubByCompany(qint32 aCompany, bool aDetailed);
    std::unique_ptr<TDBList<TClub>> GetByDescription(const QString& aDescription);
    std::unique_ptr<TDBList<TClub>> GetByEnabledDescription(const QString& aDescription);
    TDateTime GetMaxRecVersion();
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TClub* DBObject, bool aUpdatePhoto);
    std::unique_ptr<TDBList<TClub>> GetAccessAllowed(qint32 aMemberId);
    TClubSet* GetClubSet(qint32 aId, bool aDetailed);
    std::unique_ptr<TSysResponseTest> SetEasyPayCallback(const QString& aAccountId, const QString& aApiKey);
    std::unique_ptr<TSysResponseTest> GetAcountConfig(const QString& aAccountId, const QString& aApiKey);
};
