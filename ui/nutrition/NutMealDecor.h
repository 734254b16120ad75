#pragma once
// The observer wrapper of one meal of a plan (see TNutMealRowDecor).

#include "NutMealRowDecor.h"

class TNutMealDecor : public TNutMealRowDecor {
    Q_OBJECT
public:
    TNutMealDecor(TNutMeal* aNutMeal, iObserver* aiObserver);

    TNutMeal* NutMeal() const { return FNutMeal; }

private:
    TNutMeal* FNutMeal;
};
