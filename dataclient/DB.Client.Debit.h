/*
 * Declares a client whose Get returns one run as a raw pointer, while GetAllByCompany hands over
 * ownership of a whole list in a unique_ptr.
 */
#pragma once
// Direct-debit collection runs of one company bank account.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "Sys.DateTime.h"

#include <memory>

class TDBClientDebit : public TDBClientT<TDBClientDebit> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TDebit* Get(qint32 aId, bool aDetailed);
    std::unique_ptr<TDBList<TDebit>> GetAllByCompany(qint32 aCompanyId, qint32 aAccBankId, TDateTime aStartDate,
                                                     TDateTime aEndDate);
};
