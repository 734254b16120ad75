// The tax-authority series of the demo company (after the document types,
// the purchase types and the year's documents, which it names): see
// ServerAtSeries::SeedDemo.

#include "Server.AtSeries.h"
#include "Server.Seed.h"

VANTOR_SERVER_SEED(AtSeries) { ServerAtSeries::SeedDemo(aStore); }
