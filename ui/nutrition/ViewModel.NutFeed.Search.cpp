/*
 * Keeps two separate lists, tips and recipes, each with its rows and grid model, and picks between
 * them by the type passed to each method. A search runs as a task and its result replaces the rows
 * of that type before the model reloads. New items are owned here apart from the lists, and a
 * deletion sends a copy to the server without touching the rows, so the item stays listed until
 * the next search.
 */
#include "ViewModel.NutFeed.Search.h"

#include "DB.Client.NutFeed.h"
#include "DB.Schema.h"
#include "Record.Copy.h"
#include "Sys.Response.Test.h"

namespace {

// The position in this list is the aField the cell function receives: 0 the tick box, 1 the link,
// 2 the title. Moving a column means changing the test for field 1 in the constructor.
QList<TGridField> NutFeedSearchFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {{QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false},
            {QStringLiteral("IdLink"), QStringLiteral("ID"), 78, left, TGridFieldKind::Html, true, gftNone, false},
            {QStringLiteral("Title"), QStringLiteral("Título"), 300, left, TGridFieldKind::Text, true, gftNone, false}};
}

}  // namespace

TViewModelNutFeedSearch::TViewModelNutFeedSearch(QObject* aParent) : TViewModelBase(aParent) {
    // Called with a type, this returns the cell function for that type's grid, so that both grids
    // share the code but each link carries its own prefix.
    auto value = [](TNutFeedType aType) {
        return [aType](const TNutFeedDecor& d, int aField) -> QVariant {
            if (aField == 1) return IdLink(aType, d.Id(), NutritionTips::LinkColor());
            return d.Title();
        };
    };
    // The models keep the address of each Decors member, so searches must refill the same FTips
    // and FRecipes objects instead of replacing them.
    FTipModel = new NutritionTips::TDecorGridModel<TNutFeedDecor>(NutFeedSearchFields(), &FTips.Decors, value(TNutFeedType::nftTip), this);
    FRecipeModel =
        new NutritionTips::TDecorGridModel<TNutFeedDecor>(NutFeedSearchFields(), &FRecipes.Decors, value(TNutFeedType::nftRecipe), this);
}

TViewModelNutFeedSearch::~TViewModelNutFeedSearch() = default;

// Any type other than nftTip counts as a recipe, here and in Model, CodePrefix and the count text.
// A third type would need its own case in all of them.
TViewModelNutFeedSearch::TRowsT& TViewModelNutFeedSearch::Rows(TNutFeedType aType) {
    return aType == TNutFeedType::nftTip ? FTips : FRecipes;
}
const TViewModelNutFeedSearch::TRowsT& TViewModelNutFeedSearch::Rows(TNutFeedType aType) const {
    return aType == TNutFeedType::nftTip ? FTips : FRecipes;
}

TGridModel* TViewModelNutFeedSearch::Model(TNutFeedType aType) const {
    return aType == TNutFeedType::nftTip ? FTipModel : FRecipeModel;
}

QString TViewModelNutFeedSearch::CodePrefix(TNutFeedType aType) {
    return aType == TNutFeedType::nftTip ? QStringLiteral("NDC") : QStringLiteral("NRC");
}

QString TViewModelNutFeedSearch::IdLink(TNutFeedType aType, qint64 aId, const QString& aLinkColor) {
    return NutritionTips::IdLink(CodePrefix(aType), aId, aLinkColor);
}

void TViewModelNutFeedSearch::GetNutFeedByDescription(const QString& aDescription, TNutFeedType aType,
                                                      std::function<void(const QString&)> aDone) {
    // The list travels with the client that read it, and Show receives the client as the list's
    // owner, so both are kept together. Client is declared first so that List is destroyed before
    // it.
    struct TRead {
        std::shared_ptr<TDBClientNutFeed> Client;
        std::shared_ptr<TDBList<TNutFeed>> List;
    };
    // The client sends no "%" (the server's wildcard): it becomes a blank.
    QString text = aDescription;
    text.replace(QLatin1Char('%'), QLatin1Char(' '));
    const qint32 type = qint32(aType);
    // Success and failure end here. A failed search passes a null list, which empties the rows,
    // and its error text; a successful one passes an empty text. The rows change before Reload,
    // because the model reads them from there.
    auto show = [this, aType, aDone](std::shared_ptr<TDBList<TNutFeed>> aList, std::shared_ptr<void> aOwner, const QString& aError) {
        Rows(aType).Show(std::move(aList), std::move(aOwner));
        Model(aType)->Reload();
        if (aDone) aDone(aError);
    };
    // Each type has its own task name, which keeps a tip search distinct from a recipe search. The
    // work captures only the text and the type by value, so it never touches the view model's
    // rows.
    Tasks().Run(
        aType == TNutFeedType::nftTip ? QStringLiteral("load-tips") : QStringLiteral("load-recipes"),
        [text, type] {
            TRead r;
            r.Client = std::make_shared<TDBClientNutFeed>();
            r.List = std::shared_ptr<TDBList<TNutFeed>>(r.Client->GetByDescription(text, type).release());
            return r;
        },
        [show](TRead&& aRead) { show(std::move(aRead.List), std::move(aRead.Client), QString()); },
        [show](const QString& aText) { show(nullptr, nullptr, aText); });
}

int TViewModelNutFeedSearch::NutFeedCount(TNutFeedType aType) const { return Rows(aType).Count(); }

QString TViewModelNutFeedSearch::GetNutFeedCount(TNutFeedType aType) const {
    return (aType == TNutFeedType::nftTip ? QStringLiteral("%1 Dicas") : QStringLiteral("%1 Receitas")).arg(NutFeedCount(aType));
}

TNutFeed* TViewModelNutFeedSearch::GetNutFeedAt(TNutFeedType aType, int aRow) const { return Rows(aType).At(aRow); }

int TViewModelNutFeedSearch::GetCountNutFeedSelected(TNutFeedType aType) const { return Rows(aType).CountSelected(); }

int TViewModelNutFeedSearch::FirstSelectedRow(TNutFeedType aType) const { return Rows(aType).FirstSelected(); }

// The range is inclusive: with 5 rows the model is told 0 to 4. An empty list would give 0 to -1,
// hence the test.
void TViewModelNutFeedSearch::MarkAllRows(TNutFeedType aType, bool aMark) {
    Rows(aType).MarkAll(aMark);
    if (NutFeedCount(aType) > 0) Model(aType)->RowsChanged(0, NutFeedCount(aType) - 1);
}

// The item is held through a unique_ptr, so the returned pointer stays valid when FNew grows and
// until the view model is destroyed. The caller must not delete it, and it does not appear in the
// rows.
TNutFeed* TViewModelNutFeedSearch::GetNewNutFeed(TNutFeedType aType) {
    auto item = std::make_unique<TNutFeed>();
    item->SetId(0);
    item->SetNutFeedTypeId(int(aType));
    item->SetPubDate(TDateTime::Now());
    FNew.push_back(std::move(item));
    return FNew.back().get();
}

// There are two ways to fail: a refusal by the server arrives through aDone with false and its
// message, while an error that breaks off the task arrives through aFailed. A null item calls
// neither.
void TViewModelNutFeedSearch::DeleteNutFeed(const TNutFeed* aNutFeed, std::function<void(bool, const QString&)> aDone,
                                            std::function<void(const QString&)> aFailed) {
    if (!aNutFeed) return;
    struct TDeleted {
        bool Success = false;
        QString Message;
    };
    // The whole item goes, as a copy the worker owns.
    auto sent = std::make_shared<TRecordCopy<TNutFeed>>(CopyRecord(aNutFeed));
    Tasks().Run(
        QStringLiteral("delete"),
        [sent] {
            TDeleted d;
            TDBClientNutFeed client;
            // The response may be null; aDone then gets false with an empty message.
            const auto response = client.Delete(sent->Record);
            // No answer counts as a refusal.
            d.Success = response && response->Success();
            d.Message = response ? response->MessageX() : QString();
            return d;
        },
        [aDone](TDeleted&& aDeleted) {
            if (aDone) aDone(aDeleted.Success, aDeleted.Message);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}
