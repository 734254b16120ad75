/*
 * Ignores the credentials and returns null, so the check for a user in TAPIReportConnection fails
 * and the session stays logged out.
 */
#include "DB.Client.Report.Auth.h"

#include "DB.Schema.h"
#include "Sys.Report.Connection.h"

std::unique_ptr<TUserX> TDBClientReportAuth::Authentication(const QString& /*UserEmail*/, const QString& /*UserPassword*/,
                                                            bool /*Hash*/, bool /*Detailed*/) {
    TSysReportConnection::GetReportInstance().SetErrorMessage(QStringLiteral("-1"));
    return nullptr;
}
