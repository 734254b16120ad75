#include "Dashboard.Sales.Lists.h"

#include "DB.Schema.h"
#include "SysMisc.h"
#include "Sys.VarSettingsVantor.h"

namespace SalesLists {

QString Folded(const QString& aText) { return TSysMisc::RemoveAccent(aText).toLower(); }

int CompareFolded(const QString& aLeft, const QString& aRight) { return QString::compare(Folded(aLeft), Folded(aRight), Qt::CaseSensitive); }

TDateTime EndOfDay(const TDateTime& aDay) { return aDay.DatePart().AddMs(TDateTime::MsPerDay - 1); }

TGridField MoneyField(const QString& aName, const QString& aLabel, int aWidth, int aTag) {
    TGridField f(aName, aLabel, aWidth, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number, true, aTag);
    f.Format = TSysVarSettingsVantor::GetInstance().PrinterRound();
    f.Money = true;
    return f;
}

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

QString Link(const QString& aHref, const QString& aColor, const QString& aText) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>").arg(aHref.toHtmlEscaped(), aColor.toHtmlEscaped(), aText.toHtmlEscaped());
}

TInvoice* InvoiceForOpen(TViewModelBase& aViewModel, qint64 aId) {
    auto invoice = std::make_unique<TInvoice>();
    invoice->SetId(aId);
    return aViewModel.GarbageCollector().Add(std::move(invoice));
}

}  // namespace SalesLists
