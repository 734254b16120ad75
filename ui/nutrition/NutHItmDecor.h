#pragma once
// The observer wrapper of one meal of a food diary: its food text (shown
// empty when null, stored as a value once written), its time (a write keeps
// the stored date part) and its meal type's id and name (a write makes the
// type object when the meal has none). Every write reports Modified.

#include "Decor.h"

#include <QDateTime>

class TNutHItm;

class TNutHItmDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString FoodDescription READ FoodDescription WRITE SetFoodDescription)
    Q_PROPERTY(QDateTime MealTime READ MealTime WRITE SetMealTime)
    Q_PROPERTY(int NutMTypIdId READ NutMTypIdId WRITE SetNutMTypIdId)
    Q_PROPERTY(QString NutMTypIdDescription READ NutMTypIdDescription WRITE SetNutMTypIdDescription)
public:
    TNutHItmDecor(TNutHItm* aNutHItm, iObserver* aiObserver);
    ~TNutHItmDecor() override;

    TNutHItm* NutHItm() const { return FNutHItm; }
    QString FoodDescription() const;
    void SetFoodDescription(const QString& aValue);
    QDateTime MealTime() const;
    void SetMealTime(const QDateTime& aValue);
    int NutMTypIdId() const;
    void SetNutMTypIdId(int aValue);
    QString NutMTypIdDescription() const;
    void SetNutMTypIdDescription(const QString& aValue);

private:
    TNutHItm* FNutHItm;
    iObserver* FiObserver;
};
