/*
 * Hands the meal to the shared row wrapper, keeping its typed pointer.
 */
#include "NutHItmDecor.h"

TNutHItmDecor::TNutHItmDecor(TNutHItm* aNutHItm, iObserver* aiObserver) : TNutMealRowDecor(aNutHItm, aiObserver), FNutHItm(aNutHItm) {}
