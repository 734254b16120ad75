#pragma once
// The plan picker's rules: favourite mode offers the club's plans after a
// "(Não definido)" row; pack mode every plan with the clubs it is sold in.
// What it hands over is a new list of new plan objects the host owns.

#include "DB.Client.Engine.h"
#include "Plans.PickList.h"
#include "ViewModel.Base.h"

#include <functional>
#include <memory>

class TDBClientPerProd;
class TPerProd;

class TViewModelPerProdSearch : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr qint64 NotDefinedId = -9999997;
    static inline const QString NotDefinedText = QStringLiteral("(Não definido)");

    explicit TViewModelPerProdSearch(QObject* aParent = nullptr);
    ~TViewModelPerProdSearch() override;

    TPickListModel* Rows() const { return FRows; }
    // The plans last read, in server order (the sentinel first in favourite mode).
    const QList<TPerProd*>& PerProdList() const { return FPerProdList; }
    bool IsLoaded() const { return FLoaded; }

    void GetAllPerProd(qint32 aClubId, bool aConfigForPack, std::function<void()> aDone, std::function<void(const QString&)> aFailed);

    // Favourite mode: the plan of the row whose list index is aTag; none for
    // "(Não definido)" or no such row.
    TDBOwnedList<TPerProd> FavouriteSelection(int aTag) const;
    // Pack mode: a copy of each checked plan with its club rows, in list order.
    TDBOwnedList<TPerProd> PackSelection() const;

private:
    TPickListModel* FRows;
    std::shared_ptr<TDBClientPerProd> FDBClientPerProd;
    std::shared_ptr<TDBList<TPerProd>> FServerList;
    QList<TPerProd*> FPerProdList;
    bool FLoaded = false;
};
