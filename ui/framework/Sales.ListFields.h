#pragma once
// What the lists of sales documents share, whichever area shows them (the
// sales tab's lists, the sales map): the end of a period's last day, the
// money fields, the cell links and a document for the frame shortcut.

#include "Grid.Model.h"
#include "Sys.DateTime.h"

#include <QString>

class TInvoice;
class TViewModelBase;

namespace SalesLists {

// The end of a day: 23:59:59.999.
TDateTime EndOfDay(const TDateTime& aDay);
// A money field in the setting PrinterRound, summed in whole cents.
TGridField MoneyField(const QString& aName, const QString& aLabel, int aWidth, int aTag = gftSum);
// The link of a cell: the target, the colour and the escaped text.
QString Link(const QString& aHref, const QString& aColor, const QString& aText);
// A document for the frame shortcut: only its id, kept by aViewModel.
TInvoice* InvoiceForOpen(TViewModelBase& aViewModel, qint64 aId);

}  // namespace SalesLists
