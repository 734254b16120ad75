// The demo's customer series of this year and last registered with the tax
// authority before its sales are issued (after the sales types, which the
// sales area makes): a document is issued only in a numbering with a code.
// The series area registers again what the areas after this one add.

#include "Server.AtSeries.h"
#include "Server.Seed.h"

VANTOR_SERVER_SEED(AtSeriesRegistered) { ServerAtSeries::RegisterDemoSeries(aStore); }
