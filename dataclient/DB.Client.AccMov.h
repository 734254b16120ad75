#pragma once
// Account movements: the payments, deposits and withdrawals booked on an account.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.DateTime.h"

#include <memory>

class TDBClientAccMov : public TDBClientT<TDBClientAccMov> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TAccMov* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TAccMov* DBObject);
    TAccMov* Get(qint32 aId);
    std::unique_ptr<TDBList<TAccMov>> GetAll();
    // The server takes no user: aUserXId is not sent. The rows are the caller's.
    TDBOwnedList<TAccMovView> GetAccMovViewSummary(TDateTime aStartDate, TDateTime aEndDate, qint32 aAccountId,
                                                   qint32 aPayMechId, qint32 aUserXId, qint32 aAccMovTypeId,
                                                   qint32 aForAllUsers);
    TAccMovView* GetAccMovView(qint32 aId);
    // The server takes no user: aUserXId is not sent. The rows are the caller's.
    TDBOwnedList<TAccMovDetailedView> GetAccMovHistory(TDateTime aStartDate, TDateTime aEndDate, qint32 aAccountId,
                                                       qint32 aPayMechId, qint32 aUserXId, qint32 aAccMovTypeId,
                                                       qint32 aForAllUsers);
};
