// The counter sale, as the main window opens it: fresh (from the menu, or on
// the cash flow), or for a customer with chosen quotas or pending products.

#include "Frame.SalesCRUD.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"

#include <QDateTime>

namespace {

QList<qint64> SalesScreenIds(const QVariant& aValue) {
    QList<qint64> ids;
    for (const QVariant& v : aValue.toList()) ids << v.toLongLong();
    return ids;
}

TDateTime SalesScreenDate(const QVariant& aValue) {
    const QDateTime t = aValue.toDateTime();
    return t.isValid() ? TDateTime::FromQDateTime(t) : TDateTime();
}

}  // namespace

VANTOR_SCREEN(QStringLiteral("TFrameSalesCRUD"), [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
    TFrameSalesCRUD::TOpening o;
    o.CustomerId = a.Value(QStringLiteral("Customer")).toLongLong();
    o.OpenOnCashFlow = a.Value(QStringLiteral("OpenOnCashFlow")).toBool();
    if (a.Has(QStringLiteral("QuotaIds"))) {
        o.Kind = TFrameSalesCRUD::TOpening::TKind::Quotas;
        o.QuotaIds = SalesScreenIds(a.Value(QStringLiteral("QuotaIds")));
        o.PeriodStart = SalesScreenDate(a.Value(QStringLiteral("PeriodStart")));
        o.PeriodEnd = SalesScreenDate(a.Value(QStringLiteral("PeriodEnd")));
    } else if (a.Has(QStringLiteral("PenProdIds"))) {
        o.Kind = TFrameSalesCRUD::TOpening::TKind::PendingProducts;
        o.PenProdIds = SalesScreenIds(a.Value(QStringLiteral("PenProdIds")));
    }
    return new TFrameSalesCRUD(h.Container, h.DestroyFrame, h.Sales, o);
})
