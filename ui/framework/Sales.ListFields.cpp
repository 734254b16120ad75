/*
 * Small helpers that build the fields, cells, dates and documents the sales lists share.
 */
#include "Sales.ListFields.h"

#include "DB.Schema.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Base.h"

#include <memory>

namespace SalesLists {

// DatePart drops the time first, so 00:00 and 15:30 of one day both give that day plus 86,399,999
// ms.
TDateTime EndOfDay(const TDateTime& aDay) { return aDay.DatePart().AddMs(TDateTime::MsPerDay - 1); }

TGridField MoneyField(const QString& aName, const QString& aLabel, int aWidth, int aTag) {
    TGridField f(aName, aLabel, aWidth, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number, true, aTag);
    f.Format = TSysVarSettingsVantor::GetInstance().PrinterRound();
    f.Money = true;
    return f;
}

QString Link(const QString& aHref, const QString& aColor, const QString& aText) {
    // One arg call with three texts fills the places in a single pass, so a "%2" inside the target
    // is not replaced.
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>").arg(aHref.toHtmlEscaped(), aColor.toHtmlEscaped(), aText.toHtmlEscaped());
}

TInvoice* InvoiceForOpen(TViewModelBase& aViewModel, qint64 aId) {
    auto invoice = std::make_unique<TInvoice>();
    invoice->SetId(aId);
    return aViewModel.GarbageCollector().Add(std::move(invoice));
}

}  // namespace SalesLists
