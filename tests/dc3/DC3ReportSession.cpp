/*
 * Resets the shared report connection, so that one test's report session does not reach the next.
 */
#include "DC3TestEnv.h"

#include "Sys.Report.Connection.h"

namespace DC3Test {

void ResetReportSession() { TSysReportConnection::GetReportInstance().ResetForTests(); }

}  // namespace DC3Test
