// Demo data of the area (filled by the area's issue).

#include "Server.Seed.h"

VANTOR_SERVER_SEED(NutritionConsult) { (void)aStore; }
