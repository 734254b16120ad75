#pragma once
// Product groups within product families.

#include "DB.Client.Engine.h"
#include "DB.Schema.h"

#include <QString>
#include <memory>

class TDBClientProdGrp : public TDBClientT<TDBClientProdGrp> {
public:
    using TDBClientT::TDBClientT;
    static const TDBClientClass& ClientClass();

    // The id of the row for all groups, and of the row for all groups of one family.
    static constexpr qint32 kAllRowsId = -9999999;
    static constexpr qint32 kAllOfFamilyId = -9999997;

    std::unique_ptr<TSysResponseTest> SaveUpdate(const TProdGrp* DBObject);
    std::unique_ptr<TSysResponseTest> Delete(const TProdGrp* DBObject);
    TProdGrp* Get(qint32 Id, bool Detailed);
    std::unique_ptr<TDBList<TProdGrp>> GetAll(bool Detailed);
    std::unique_ptr<TDBList<TProdGrp>> GetByDescription(const QString& aDescription);

    // For the family-and-group filters: a row for all groups ("Todas", the
    // all-rows id), then per run of one family in the server's order a row for
    // all groups of that family (-9999997, "Todas", carrying the family) and
    // copies of its groups. Every row and family here is new and lives with
    // the data client.
    std::unique_ptr<TDBList<TProdGrp>> GetAllForFilter(bool Detailed);

private:
    TProdGrp* NewFilterRow(qint64 aId, const QString& aDescription, qint64 aFamilyId, const QString& aFamilyDescription);
};
