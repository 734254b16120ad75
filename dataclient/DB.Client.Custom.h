/*
 * Declares lookups of customers by id, code, name, IBAN and tax number, a paged search with its
 * matching count, and one bulk change.
 */
#pragma once
// The data client of the server class TSMCustom.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientCustom : public TDBClientT<TDBClientCustom> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    // The plain pointer does not say who frees the object; that is settled by CallObject in the
    // engine.
    TCustom* Get(qint32 Id, bool aDetailed);
    std::unique_ptr<TDBList<TCustom>> GetAllCustomerAggregates(qint32 aCustomId, qint32 aCustomIdBi);
    TCustom* GetByCustomerCode(const QString& aCustomerCode, bool Detailed);
    std::unique_ptr<TDBList<TCustomView>> GetByName(const QString& aName);
    // Page size comes before page index. Both are qint32, as are the two ids before them, so
    // swapped arguments compile without complaint.
    std::unique_ptr<TDBList<TCustomView>> GetAllByGenericFilter(const QString& aCustomFilter, qint32 aSearchColumnForCustomId, qint32 aClubId, bool aIncludeDisabled, qint32 aNumberOfRecords, qint32 aPageIndex, const TDBList<TSortBy>& aSortByList);
    qint32 GetCountAllByGenericFilter(const QString& aCustomFilter, qint32 aSearchColumnForCustomId, qint32 aClubId, bool aIncludeDisabled);
    QString GetEntityByIban(const QString& aIban);
    QString GetEntityByTaxPayerNumber(const QString& aTaxPayerNumber);
    std::unique_ptr<TSysResponseTest> SetPayMech(const TDBList<TId>& aCustomIdList);
};
