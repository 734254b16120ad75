#pragma once
// A customer's direct-debit items of the collections processed in a period:
// which collection, when it was to be collected, IBAN and mandate, the
// state (the collection's when it was cancelled), the bank's return and the
// amount.

#include "ViewModel.Base.h"

#include "Sys.DateTime.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TDBClientDebItem;
class TDebItem;
class TGridModel;
template <typename T>
class TDBList;

class TViewModelDebItemSearch : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelDebItemSearch(QObject* aParent = nullptr);
    ~TViewModelDebItemSearch() override;

    // The computed columns.
    static QString DebitIdDesc(const TDebItem& aItem);
    static QString RequestedCollectionDesc(const TDebItem& aItem);
    static QString ItemStateIdDesc(const TDebItem& aItem);

    TGridModel* Rows() const;
    const QList<TDebItem*>& DebItemList() const { return FRows; }
    qint32 EntityId() const { return FEntityId; }
    void SetEntityId(qint32 aId) { FEntityId = aId; }

    // The items of the customer; the list is emptied first (a failure leaves it empty).
    void GetAllDebItem(TDateTime aStartDate, TDateTime aEndDate, qint32 aEntityId, std::function<void(bool, const QString&)> aDone);

private:
    class TRowsModel;
    qint32 FEntityId = 0;
    QList<TDebItem*> FRows;
    std::unique_ptr<TDBClientDebItem> FClient;
    std::unique_ptr<TDBList<TDebItem>> FList;
    TRowsModel* FModel;
};
