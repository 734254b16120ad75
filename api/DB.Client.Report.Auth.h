#pragma once
// The report server's login client. The report server keeps no sessions, so
// this sends nothing: it records the "no login" code on the report session
// and returns no user.

#include "DB.Schema.h"
#include "Rest.Report.Connection.h"

#include <QString>
#include <memory>


class TDBClientReportAuth {
public:
    explicit TDBClientReportAuth(TRestReportConnection* PRestReportInstance) : FRestReportInstance(PRestReportInstance) {}

    std::unique_ptr<TUserX> Authentication(const QString& UserEmail, const QString& UserPassword, bool Hash,
                                           bool Detailed);

private:
    TRestReportConnection* FRestReportInstance;  // not owned
};
