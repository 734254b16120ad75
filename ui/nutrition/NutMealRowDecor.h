#pragma once
// The observer wrapper of one meal row, of a meal plan (TNutMeal) or of a
// food diary (TNutHItm): its food text (shown empty when null; a write stores
// a value, also an empty one), its time (a write keeps the stored date part)
// and its meal type's id and name (a write makes the type object when the
// row has none). Every write reports Modified.

#include "Decor.h"
#include "NutMealRow.h"

#include <QDateTime>

#include <memory>

class TNutMealRowDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString FoodDescription READ FoodDescription WRITE SetFoodDescription)
    Q_PROPERTY(QDateTime MealTime READ MealTime WRITE SetMealTime)
    Q_PROPERTY(int NutMTypIdId READ NutMTypIdId WRITE SetNutMTypIdId)
    Q_PROPERTY(QString NutMTypIdDescription READ NutMTypIdDescription WRITE SetNutMTypIdDescription)
public:
    template <typename T>
    TNutMealRowDecor(T* aRow, iObserver* aiObserver) : FiObserver(aiObserver) {
        if (aRow) FRow = std::make_unique<TRowOf<T>>(aRow);
        RegisterObserver(FiObserver);
    }
    ~TNutMealRowDecor() override;

    QString FoodDescription() const;
    void SetFoodDescription(const QString& aValue);
    QDateTime MealTime() const;
    void SetMealTime(const QDateTime& aValue);
    int NutMTypIdId() const;
    void SetNutMTypIdId(int aValue);
    QString NutMTypIdDescription() const;
    void SetNutMTypIdDescription(const QString& aValue);

private:
    // The row's reads and writes, whatever its class.
    struct TRow {
        virtual ~TRow() = default;
        virtual QString FoodDescription() const = 0;
        virtual void SetFoodDescription(const QString& aValue) = 0;
        virtual QDateTime MealTime() const = 0;
        virtual void SetMealTime(const QDateTime& aValue) = 0;
        virtual TNutMTyp* NutMTyp() const = 0;
        virtual TNutMTyp* EnsureNutMTyp(TGarbageCollector& aGarbage) = 0;
    };
    template <typename T>
    struct TRowOf final : TRow {
        explicit TRowOf(T* aRow) : Row(aRow) {}
        QString FoodDescription() const override { return NutMealRow::FoodDescription(Row); }
        void SetFoodDescription(const QString& aValue) override { NutMealRow::SetFoodDescription(Row, aValue); }
        QDateTime MealTime() const override { return NutMealRow::MealTime(Row); }
        void SetMealTime(const QDateTime& aValue) override { NutMealRow::SetMealTime(Row, aValue); }
        TNutMTyp* NutMTyp() const override { return Row->NutMTypId(); }
        TNutMTyp* EnsureNutMTyp(TGarbageCollector& aGarbage) override { return NutMealRow::EnsureNutMTyp(Row, aGarbage); }
        T* Row;
    };
    std::unique_ptr<TRow> FRow;
    iObserver* FiObserver;
};
