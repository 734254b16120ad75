#pragma once
// Base of the report data clients: the report connection of one call (not
// owned) and a JSON codec of its own in server-side mode, so a report
// response is decoded like any other class and lives in the codec.

#include "DB.Json.Serializer.h"
#include "Rest.Report.Connection.h"

#include <QString>
#include <memory>

class TDBClientReport {
public:
    explicit TDBClientReport(TRestReportConnection* PRestReportInstance);
    virtual ~TDBClientReport();
    TDBClientReport(const TDBClientReport&) = delete;
    TDBClientReport& operator=(const TDBClientReport&) = delete;

    TRestReportConnection* RestReportInstance() const { return FRestReportInstance; }
    TDBJsonSerializer& Serializer() { return *FSerializer; }

    // A text argument for a report call: every "%" becomes a blank, so it
    // cannot be read as an escape on the way.
    static QString EncodeStringParameter(const QString& aParam);

protected:
    TRestReportConnection* FRestReportInstance;  // not owned
    std::unique_ptr<TDBJsonSerializer> FSerializer;
};
