#pragma once
// Document types: invoice, receipt, credit note and the others a sector may issue.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <memory>

class TDBClientDocSett : public TDBClientT<TDBClientDocSett> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    TDocSett* Get(qint32 Id);
    std::unique_ptr<TDBList<TDocSett>> GetAll();
    std::unique_ptr<TDBList<TDocSett>> GetAllEnable();
    // The types that a sector may issue in a sale.
    std::unique_ptr<TDBList<TDocSett>> GetDocsForSales(qint32 aDocSctId);
    // The types that a sector may use for supplier documents.
    std::unique_ptr<TDBList<TDocSett>> GetDocsForSupplie(qint32 aDocSctId);
};
