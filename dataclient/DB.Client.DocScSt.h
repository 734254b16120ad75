#pragma once
// The pairs of document sector and document type that may be issued.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <memory>

class TDBClientDocScSt : public TDBClientT<TDBClientDocScSt> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TDocScSt* Get(qint32 Id);
    std::unique_ptr<TDBList<TDocScSt>> GetDocScStForSales(qint32 aCompanyId);
    // The pairs for the documents of direct debits.
    std::unique_ptr<TDBList<TDocScSt>> GetDocScStForSalesDD(qint32 aCompanyId);
    // The receipt type of a sector.
    TDocScSt* GetPaySettForDocSct(qint32 aDocSctId);
    // The supplier-payment type of a sector.
    TDocScSt* GetPaySettForDocSctSupplie(qint32 aDocSctId);
};
