#pragma once
// The club's nutrition models, one list per tab: standard meal plans,
// standard recommendations (both by name and nutritionist) and meal types
// (by name). Each list keeps its last search (a failed one leaves it empty
// and says why), its ticks, its count text; a new record of each kind; the
// deletion of one record; the nutritionist filter the first two share.

#include "NutMTypDecor.h"
#include "NutPStdDecor.h"
#include "NutTStdDecor.h"
#include "NutritionTips.Rows.h"
#include "ViewModel.Base.h"

#include <functional>
#include <memory>
#include <vector>

class TDBObject;
class TGridModel;
class TNutMTyp;
class TNutPStd;
class TNutTStd;

enum class TNutritionModelTab { Plans = 0, Recommendations = 1, MealTypes = 2 };

class TViewModelNutritionModelSearch : public TViewModelBase {
    Q_OBJECT
public:
    using TLoaded = std::function<void(const QString& aError)>;
    using TDeleted = std::function<void(bool aSuccess, const QString& aMessage)>;
    using TFailed = std::function<void(const QString& aError)>;

    explicit TViewModelNutritionModelSearch(QObject* aParent = nullptr);
    ~TViewModelNutritionModelSearch() override;

    TGridModel* Model(TNutritionModelTab aTab) const;
    // The tab's search: plans and recommendations by name and the
    // nutritionist filter, meal types by name.
    void GetByDescription(TNutritionModelTab aTab, const QString& aDescription, TLoaded aDone);
    int Count(TNutritionModelTab aTab) const;
    // "%d Planos Alimentares", "%d Recomendações", "%d Refeições".
    QString GetCount(TNutritionModelTab aTab) const;
    int GetCountSelected(TNutritionModelTab aTab) const;
    int FirstSelectedRow(TNutritionModelTab aTab) const;
    void MarkAllRows(TNutritionModelTab aTab, bool aMark);
    TDBObject* RecordAt(TNutritionModelTab aTab, int aRow) const;
    // A new record of the tab's kind, id 0 (kept by the view model).
    TDBObject* GetNew(TNutritionModelTab aTab);
    // Deletes the record of the tab's list; no answer counts as a refusal.
    void Delete(TNutritionModelTab aTab, const TDBObject* aRecord, TDeleted aDone, TFailed aFailed);

    qint64 GetNutrioId() const { return FNutrioId; }
    QString NutrioDescription() const { return FNutrioName; }
    void SetNutrio(qint64 aId, const QString& aName);

    // The texts of each tab.
    static QString CountText(TNutritionModelTab aTab, int aCount);
    static QString DeleteEntry(TNutritionModelTab aTab);
    static QString DeleteTitle(TNutritionModelTab aTab);
    static QString DeleteMessage(TNutritionModelTab aTab);
    static QString PlanLink(qint64 aId, const QString& aLinkColor);
    static QString RecommendationLink(qint64 aId, const QString& aLinkColor);
    static QString MealTypeLink(qint64 aId, const QDateTime& aMealTime, const QString& aLinkColor);

private:
    NutritionTips::TRows<TNutPStd, TNutPStdDecor> FPlans;
    NutritionTips::TRows<TNutTStd, TNutTStdDecor> FRecommendations;
    NutritionTips::TRows<TNutMTyp, TNutMTypDecor> FMealTypes;
    TGridModel* FPlanModel;
    TGridModel* FRecommendationModel;
    TGridModel* FMealTypeModel;
    qint64 FNutrioId;
    QString FNutrioName;
    std::vector<std::unique_ptr<TDBObject>> FNew;
};
