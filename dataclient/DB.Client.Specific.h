/*
 * Declares a client with a single query, which takes a date range and a member id and returns an
 * owned list.
 */
#pragma once
// Club-specific queries.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientSpecific : public TDBClientT<TDBClientSpecific> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TDBOwnedList<TZ_ClassProfitView> GetClassProfit(TDateTime aBeginDate, TDateTime aEndDate, qint32 aMemberId);
};
