/*
 * Gives each report client its own JSON codec and blanks percent signs in text arguments: "50%x"
 * becomes "50 x".
 */
#include "DB.Client.Report.h"

TDBClientReport::TDBClientReport(TRestReportConnection* PRestReportInstance)
    : FRestReportInstance(PRestReportInstance), FSerializer(std::make_unique<TDBJsonSerializer>(true)) {}

TDBClientReport::~TDBClientReport() = default;

QString TDBClientReport::EncodeStringParameter(const QString& aParam) {
    QString out = aParam;
    out.replace(QLatin1Char('%'), QLatin1Char(' '));
    return out;
}
