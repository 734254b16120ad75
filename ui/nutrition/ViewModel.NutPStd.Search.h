#pragma once
// The standard meal-plan picker's list: the plans whose title holds a text,
// of a nutritionist (-9999999 every plan, -9999997 plans without one), each
// in a TNutPStdDecor, as grid rows ("PNB<id>" link, "Plano", "Nutricionista").

#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include <functional>
#include <memory>

class TDBClientNutPStd;
class TNutPStd;
class TNutPStdDecor;
template <typename T>
class TDBList;

class TViewModelNutPStdSearch : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr int AllNutrios = -9999999;

    explicit TViewModelNutPStdSearch(QObject* aParent = nullptr);
    ~TViewModelNutPStdSearch() override;

    // The list's rows (kept by the view model).
    TGridModel* Rows() const;
    // A load; aDone(false, text) when it failed (the list is then empty).
    void GetNutPStdByDescription(const QString& aDescription, int aNutrioId,
                                 std::function<void(bool aOk, const QString& aError)> aDone);
    QString GetNutPStdCount() const;
    int Count() const;
    TNutPStd* NutPStdAt(int aRow) const;
    TNutPStdDecor* DecorAt(int aRow) const;
    int GetCountNutPStdSelected() const;

    // The nutritionist filter: the signed-in nutritionist, else "Todos".
    int GetNutrioId() const { return FNutrioId; }
    QString NutrioDescription() const { return FNutrioDescription; }
    void SetNutrio(int aId, const QString& aDescription);

    // "<a href="id"><font color="c">PNB<id></font></a>".
    static QString IdLink(qint64 aId, const QString& aColor);

private:
    class TRows;
    struct TLoaded;
    std::shared_ptr<TLoaded> FLoaded;
    std::vector<std::unique_ptr<TNutPStdDecor>> FDecors;
    std::unique_ptr<TRows> FRows;
    int FNutrioId = AllNutrios;
    QString FNutrioDescription = QStringLiteral("Todos");
};
