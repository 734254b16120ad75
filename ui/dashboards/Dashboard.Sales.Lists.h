#pragma once
// What the three sales lists behind the sales tab share (QtCore only): the
// folded text order, the money fields of their grids, a row's customer as a
// recipient, and the end of a period's last day.

#include "Grid.Model.h"
#include "ViewModel.DashboardList.h"
#include "SendMailing.Recipient.h"
#include "Sys.DateTime.h"

#include <QString>

#include <memory>
#include <optional>

class TInvoice;

namespace SalesLists {

// Accents removed, then lower case: compared by code unit.
QString Folded(const QString& aText);
int CompareFolded(const QString& aLeft, const QString& aRight);
// The end of a day: 23:59:59.999.
TDateTime EndOfDay(const TDateTime& aDay);
// A money field in the setting PrinterRound, summed in whole cents.
TGridField MoneyField(const QString& aName, const QString& aLabel, int aWidth, int aTag = gftSum);
// A customer of a ticked row as a recipient of a mailing type: e-mail
// marketing writes to the e-mail, the others to the cell phone; a row
// without a customer (id 0) is nobody's.
struct TSalesCustomer {
    qint64 Id = 0;
    QString Code, Name, CellPhone, Email;
    bool Marketing = false;
};
std::optional<TSendRecipient> RecipientOf(const TSalesCustomer& aCustomer, int aMailingType);
// The link of a cell: the target, the colour and the escaped text.
QString Link(const QString& aHref, const QString& aColor, const QString& aText);
// A document for the frame shortcut: only its id, kept by aViewModel.
TInvoice* InvoiceForOpen(TViewModelBase& aViewModel, qint64 aId);

}  // namespace SalesLists
