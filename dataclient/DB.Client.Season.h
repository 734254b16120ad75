/*
 * Declares the typed season calls; Get returns a bare pointer, while lists and responses come back
 * in a unique_ptr.
 */
#pragma once
// Seasons of the weekly class schedule.

#include "DB.Client.Engine.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Sys.DateTime.h"

#include <QString>
#include <memory>

class TDBClientSeason : public TDBClientT<TDBClientSeason> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    // The const pointer is only an input; success or failure is reported in the response.
    std::unique_ptr<TSysResponseTest> Delete(const TSeason* DBObject);
    TSeason* Get(qint32 Id);
    std::unique_ptr<TDBList<TSeason>> GetAll();
    std::unique_ptr<TDBList<TSeason>> GetByDescription(const QString& aDescription);
    std::unique_ptr<TSysResponseTest> SaveUpdate(const TSeason* DBObject);
};
