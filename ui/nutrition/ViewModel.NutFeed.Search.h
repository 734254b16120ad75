#pragma once
// The tips and the recipes of the member app, one list each: the last
// search by title (a failed one leaves the list empty and says why), the
// counts, the ticked rows, a new item of a type and the deletion of one.

#include "NutFeedDecor.h"
#include "NutritionTips.Rows.h"
#include "ViewModel.Base.h"

#include "DB.SchemaEnum.h"

#include <functional>
#include <memory>
#include <vector>

class TNutFeed;
class TGridModel;

class TViewModelNutFeedSearch : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelNutFeedSearch(QObject* aParent = nullptr);
    ~TViewModelNutFeedSearch() override;

    TGridModel* Model(TNutFeedType aType) const;
    // Lists the type's items whose title holds the text; aDone gets the
    // error text of a failed search (the list is then empty).
    void GetNutFeedByDescription(const QString& aDescription, TNutFeedType aType, std::function<void(const QString& aError)> aDone);
    // "%d Dicas" / "%d Receitas".
    QString GetNutFeedCount(TNutFeedType aType) const;
    int NutFeedCount(TNutFeedType aType) const;
    TNutFeed* GetNutFeedAt(TNutFeedType aType, int aRow) const;
    int GetCountNutFeedSelected(TNutFeedType aType) const;
    // The first ticked row, -1 when none.
    int FirstSelectedRow(TNutFeedType aType) const;
    void MarkAllRows(TNutFeedType aType, bool aMark);
    // A new item of the type, published now (kept by the view model).
    TNutFeed* GetNewNutFeed(TNutFeedType aType);
    // Deletes the item; aDone(success, the server's message), or aFailed
    // with the error text.
    void DeleteNutFeed(const TNutFeed* aNutFeed, std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                       std::function<void(const QString& aError)> aFailed);

    static QString CodePrefix(TNutFeedType aType);
    static QString IdLink(TNutFeedType aType, qint64 aId, const QString& aLinkColor);

private:
    using TRowsT = NutritionTips::TRows<TNutFeed, TNutFeedDecor>;
    TRowsT& Rows(TNutFeedType aType);
    const TRowsT& Rows(TNutFeedType aType) const;
    TRowsT FTips;
    TRowsT FRecipes;
    TGridModel* FTipModel;
    TGridModel* FRecipeModel;
    std::vector<std::unique_ptr<TNutFeed>> FNew;
};
