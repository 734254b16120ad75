#pragma once
// The standard recommendations to pick from: the last search by title and
// nutritionist (a failed one leaves the list empty and says why), the
// nutritionist filter (the signed-in nutritionist's own, else "Todos"), and
// copies of the ticked rows for the opener.

#include "NutTStdDecor.h"
#include "NutritionTips.Rows.h"
#include "ViewModel.Base.h"

#include <QList>

#include <functional>
#include <memory>

class TGridModel;
class TNutTStd;

class TViewModelNutTStdSearch : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelNutTStdSearch(QObject* aParent = nullptr);
    ~TViewModelNutTStdSearch() override;

    TGridModel* Model() const { return FModel; }
    void GetNutTStdByDescription(const QString& aDescription, qint64 aNutrioId, std::function<void(const QString& aError)> aDone);
    // "%d Recomendações".
    QString GetNutTStdCount() const;
    int NutTStdCount() const { return FRows.Count(); }
    // The listed record itself.
    TNutTStd* GetNutTStdAt(int aRow) const { return FRows.At(aRow); }
    // A copy (id, title and text) of the first ticked row, or none.
    TNutTStd* GetSelectedNutTStd();
    // Copies of every ticked row in list order; empty when none is ticked.
    QList<TDBObject*> GetSelectedNutTStdList();
    int GetCountNutTStdSelected() const { return FRows.CountSelected(); }
    void MarkAllRows(bool aIsSelect);

    // The nutritionist filter.
    qint64 GetNutrioId() const { return FNutrioId; }
    QString NutrioDescription() const { return FNutrioName; }
    void SetNutrio(qint64 aId, const QString& aName);
    // The filter a new picker starts with for the signed-in user.
    static qint64 DefaultNutrioId();
    static QString DefaultNutrioName();

    static QString IdLink(qint64 aId, const QString& aLinkColor);

private:
    TNutTStd* CopyOf(const TNutTStd* aSource);
    NutritionTips::TRows<TNutTStd, TNutTStdDecor> FRows;
    TGridModel* FModel;
    qint64 FNutrioId;
    QString FNutrioName;
};
