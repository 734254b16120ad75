#pragma once
// The observer wrapper of one meal of a plan: its food text (a cleared text
// stays present), its time (a write keeps the stored date part) and its meal
// type's id and name (a write makes the type object when the meal has none).

#include "Decor.h"

#include <QDateTime>

class TNutMeal;

class TNutMealDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString FoodDescription READ FoodDescription WRITE SetFoodDescription)
    Q_PROPERTY(QDateTime MealTime READ MealTime WRITE SetMealTime)
    Q_PROPERTY(int NutMTypIdId READ NutMTypIdId WRITE SetNutMTypIdId)
    Q_PROPERTY(QString NutMTypIdDescription READ NutMTypIdDescription WRITE SetNutMTypIdDescription)
public:
    TNutMealDecor(TNutMeal* aNutMeal, iObserver* aiObserver);
    ~TNutMealDecor() override;

    TNutMeal* NutMeal() const { return FNutMeal; }
    QString FoodDescription() const;
    void SetFoodDescription(const QString& aValue);
    QDateTime MealTime() const;
    void SetMealTime(const QDateTime& aValue);
    int NutMTypIdId() const;
    void SetNutMTypIdId(int aValue);
    QString NutMTypIdDescription() const;
    void SetNutMTypIdDescription(const QString& aValue);

private:
    void EnsureNutMTyp();
    TNutMeal* FNutMeal;
    iObserver* FiObserver;
};
