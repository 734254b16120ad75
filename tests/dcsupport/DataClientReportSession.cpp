// The report session's header cannot meet the application session's in one
// unit, so its reset lives here.

#include "DataClientTestEnv.h"

#include "Sys.Report.Connection.h"

namespace DCTest {

void ResetReportSession() { TSysReportConnection::GetReportInstance().ResetForTests(); }

}  // namespace DCTest
