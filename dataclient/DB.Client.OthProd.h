/*
 * Declares the client for TOthProd records: single lookups by id or code, several lists, and a
 * paged filter with its count.
 */
#pragma once
// Products and services (not plans).

#include "DB.Client.Engine.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QString>
#include <memory>

class TDBClientOthProd : public TDBClientT<TDBClientOthProd> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TOthProd* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TOthProd* DBObject);
    TOthProd* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TOthProd>> GetAll(bool Detailed, qint32 aClubId);
    // Returns one raw pointer, like Get, while the list calls return a unique_ptr that the caller
    // owns.
    TOthProd* GetByCode(const QString& aCode, bool Detailed, qint32 aClubId);
    std::unique_ptr<TDBList<TOthProd>> GetByDescription(const QString& aDescription, qint32 aClubId);
    std::unique_ptr<TDBList<TOthProd>> GetAllOthProd(bool aDetailed, bool aEnabled, qint32 aClubId);
    // One page of the filtered list.
    std::unique_ptr<TDBList<TOthProd>> GetAllByGenericFilter(const QString& aProductFilter, qint32 aClubId, qint32 aEnabled, qint32 aNumberOfRecords, qint32 aPageIndex, const TDBList<TSortBy>& aSortByList);
    // Leaves out page and sort arguments, so one count serves all pages of the same filter.
    qint32 GetCountAllByGenericFilter(const QString& aProductFilter, qint32 aClubId, qint32 aEnabled);
};
