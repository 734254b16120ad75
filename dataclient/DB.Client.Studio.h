/*
 * Declares the client for studio records, with lookups by id, by description and by club.
 */
#pragma once
// Studios where the classes take place.

#include "DB.Client.Engine.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Sys.DateTime.h"

#include <QString>
#include <memory>

class TDBClientStudio : public TDBClientT<TDBClientStudio> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> Delete(const TStudio* DBObject);
    // Gives a raw pointer to a single record, while the three list queries return a unique_ptr
    // that the caller owns.
    TStudio* Get(qint32 Id);
    std::unique_ptr<TDBList<TStudio>> GetAll();
    std::unique_ptr<TDBList<TStudio>> GetByDescription(const QString& aDescription);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TStudio* DBObject);
    std::unique_ptr<TDBList<TStudio>> GetAllByClub(qint32 aClubId, qint32 aCompanyId);
};
