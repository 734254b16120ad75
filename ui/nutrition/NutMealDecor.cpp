/*
 * Hands the meal to the shared row wrapper, keeping its typed pointer.
 */
#include "NutMealDecor.h"

TNutMealDecor::TNutMealDecor(TNutMeal* aNutMeal, iObserver* aiObserver) : TNutMealRowDecor(aNutMeal, aiObserver), FNutMeal(aNutMeal) {}
