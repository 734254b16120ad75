#pragma once
// The observer wrapper of one meal of a food diary (see TNutMealRowDecor).

#include "NutMealRowDecor.h"

class TNutHItmDecor : public TNutMealRowDecor {
    Q_OBJECT
public:
    TNutHItmDecor(TNutHItm* aNutHItm, iObserver* aiObserver);

    TNutHItm* NutHItm() const { return FNutHItm; }

private:
    TNutHItm* FNutHItm;
};
