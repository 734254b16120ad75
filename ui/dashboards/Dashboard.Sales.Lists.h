#pragma once
// What the three sales lists behind the sales tab share (QtCore only): the
// folded text order, the money fields of their grids, a row's customer as a
// recipient, and the end of a period's last day.

#include "Grid.Model.h"
#include "Sales.ListFields.h"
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
// A customer of a ticked row as a recipient of a mailing type: e-mail
// marketing writes to the e-mail, the others to the cell phone; a row
// without a customer (id 0) is nobody's.
struct TSalesCustomer {
    qint64 Id = 0;
    QString Code, Name, CellPhone, Email;
    bool Marketing = false;
};
std::optional<TSendRecipient> RecipientOf(const TSalesCustomer& aCustomer, int aMailingType);

}  // namespace SalesLists
