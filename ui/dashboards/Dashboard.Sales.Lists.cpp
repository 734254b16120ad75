#include "Dashboard.Sales.Lists.h"

#include "DB.Schema.h"
#include "SysMisc.h"
#include "Sys.VarSettingsVantor.h"

namespace SalesLists {

QString Folded(const QString& aText) { return TSysMisc::RemoveAccent(aText).toLower(); }

int CompareFolded(const QString& aLeft, const QString& aRight) { return QString::compare(Folded(aLeft), Folded(aRight), Qt::CaseSensitive); }

std::optional<TSendRecipient> RecipientOf(const TSalesCustomer& aCustomer, int aMailingType) {
    if (aCustomer.Id == 0) return std::nullopt;
    TSendRecipient r;
    r.Id = aCustomer.Id;
    r.Code = aCustomer.Code;
    r.Name = aCustomer.Name;
    r.MarketingPromotionsAuth = aCustomer.Marketing;
    r.ContactIsCellphone = aMailingType != smtEmailMarketing;
    r.Contact = aMailingType == smtEmailMarketing ? aCustomer.Email : aCustomer.CellPhone;
    return r;
}

}  // namespace SalesLists
