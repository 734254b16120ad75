#pragma once
// The measures of a demo nutrition assessment, lipids included: person aI
// of the demo at visit aK (0 the newest). The nutrition assessments' seed
// makes its visits with them, and the lists' seed the latest assessment of
// its members, so a member's latest assessment always holds its figures.

class TNutMeas;

namespace seed_nutrition_assessments {

void SeedNutAsstMeasures(TNutMeas* m, int i, int k, bool aFemale);

}  // namespace seed_nutrition_assessments
