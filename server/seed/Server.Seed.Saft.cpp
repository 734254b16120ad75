// SAF-T files of the demo company: the monthly files of November and
// December and the audit file of the last quarter of the year before the seed's (2025 in the suites), written from
// the demo's documents of those months (a few sales made here when the demo
// has none yet). Those months are then closed to new documents.

#include "Server.AreaKit.h"
#include "Server.Settlement.h"
#include "methods/Server.Methods.Saft.h"
#include "Server.Seed.h"

#include "DB.Schema.h"

#include <QSqlQuery>

#include <functional>

using namespace ServerKit;

namespace {

struct TSaftDemoSale {
    int Month;
    int Day;
    const char* Type;
    int Products[2];   // indexes of products, -1: none
    bool Cancelled;
};

// Sales to the final consumer: the demo's people keep no documents, so the
// screens that edit, anonymise or remove them find them as before. The
// credit note credits the invoice before it.
const TSaftDemoSale kSaftDemoSales[] = {
    {11, 3, "FR", {0, 1}, false}, {11, 10, "FT", {2, -1}, false}, {11, 17, "FR", {3, 4}, true},
    {11, 24, "FS", {0, -1}, false}, {12, 2, "FR", {1, 2}, false}, {12, 9, "FT", {4, -1}, false},
    {12, 15, "NC", {-1, -1}, false}, {12, 22, "FR", {3, 0}, false},
};

// Makes the demo's sales of the months the files cover, in the series of
// the first club, each issued through the settlement's own code at its own
// moment (the store's clock moved to it): numbered, signed and chained as
// any sale. The credit note credits the invoice before it.
void SeedSaftDemoSales(TServerStore& aStore, qint64 aCompanyId) {
    const int y = SeedYear(aStore, 2025);
    const qint64 series = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"CompanyId\" = ? ORDER BY \"Id\" LIMIT 1"), {aCompanyId});
    const qint64 user = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 club = FirstKey(aStore, QStringLiteral("SELECT \"ClubId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {series});
    if (series <= 0 || user <= 0) return;
    struct TSaftDemoProduct {
        QString Code, Name;
        double Price, Tax;
    };
    QList<TSaftDemoProduct> products;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT p.\"ProductCode\", p.\"Description\", p.\"SalePrice\", t.\"TaxPercente\""
                                                 " FROM \"Product\" p JOIN \"Tax\" t ON t.\"Id\" = p.\"TaxId\" WHERE p.\"Enabled\" = 1"
                                                 " ORDER BY p.\"Id\" LIMIT 5"));
        while (q.next()) products << TSaftDemoProduct{q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble()};
        q.finish();
    }
    if (products.size() < 5) return;
    const std::function<TDateTime()> clock = aStore.Clock();
    qint64 lastInvoice = 0;
    for (const TSaftDemoSale& sale : kSaftDemoSales) {
        const QString code = QString::fromLatin1(sale.Type);
        const TDateTime date = TDateTime::EncodeDateTime(y, sale.Month, sale.Day, 10, 30);
        aStore.SetClock([date] { return date; });
        if (code == QLatin1String("NC")) {
            if (lastInvoice <= 0) continue;
            ServerSettlement::TCreditRequest credit;
            credit.InvoiceId = lastInvoice;
            credit.Lines = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"InvItem\" WHERE \"InvoiceId\" = ? ORDER BY \"LineNumber\""), {lastInvoice});
            credit.Reason = QStringLiteral("Artigo devolvido");
            credit.CompanyId = aCompanyId;
            credit.ClubId = club;
            credit.UserXId = user;
            ServerSettlement::ConvertToCredit(aStore, credit);
            continue;
        }
        ServerSettlement::TSaleRequest r;
        r.TypeCode = code;
        r.DocSctId = series;
        r.UserXId = user;
        r.DueDays = 0;
        r.Guid = QStringLiteral("{5AF70000-0000-0000-0000-%1}").arg(sale.Month * 100 + sale.Day, 12, 10, QLatin1Char('0'));
        int line = 0;
        for (int p : sale.Products) {
            if (p < 0) continue;
            const TSaftDemoProduct& product = products.at(p);
            ServerSettlement::TSaleLine l;
            l.Description = product.Name.left(60);
            l.ProductCode = product.Code.left(20);
            l.Quantity = 1 + line++;
            l.UnitPriceWithTax = product.Price;
            l.TaxPercent = product.Tax;
            r.Lines << l;
        }
        const ServerSettlement::TResult done = ServerSettlement::IssueSale(aStore, r);
        if (!done.Success) continue;
        if (code == QLatin1String("FT")) lastInvoice = done.Id;
        if (sale.Cancelled) {
            aStore.SetClock([date] { return date.AddHours(2); });
            ServerSettlement::CancelInvoice(aStore, aCompanyId, done.Id, QStringLiteral("Engano no cliente"), user);
        }
    }
    aStore.SetClock(clock);
}

void SeedSaftRecord(TServerStore& aStore, TCompany* aCompany, const ServerSaft::TSaftPeriod& aPeriod, const QString& aComment) {
    TObjectArena arena;
    const ServerSaft::TSaftFile file = ServerSaft::BuildSaftFile(aStore, aPeriod);
    auto* saft = arena.Make<TSaft>();
    saft->SetStartDate(aPeriod.Start);
    saft->SetEndDate(aPeriod.End);
    saft->SetSaftTypeId(aPeriod.SaftType);
    saft->SetComments(aComment);
    saft->SetExtractStateId(int(TExtractState::esFinished));
    saft->SetStateReport(QStringLiteral("%1 documentos, %2 recibos").arg(file.Invoices).arg(file.Payments));
    saft->SetSaftFileZip(file.Zip);
    saft->SetRecVersion(aStore.Now());
    saft->SetCompanyId(aCompany);
    aStore.Save(saft);
}

}  // namespace

VANTOR_SERVER_SEED(Saft) {
    TObjectArena arena;
    const int y = SeedYear(aStore, 2025);
    const qint64 companyId = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Company\" ORDER BY \"Id\" LIMIT 1"));
    auto* company = LoadAs<TCompany>(aStore, companyId, arena);
    if (!company) return;
    const qint64 sales = FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"Invoice\" i JOIN \"Documen\" d ON d.\"Id\" = i.\"Id\""
                                                         " WHERE d.\"CompanyId\" = ? AND d.\"DocumentDate\" >= ? AND d.\"DocumentDate\" < ?"),
                                  {companyId, TDateTime::EncodeDateTime(y, 10, 1).Ms(), TDateTime::EncodeDateTime(y + 1, 1, 1).Ms()});
    if (sales == 0) SeedSaftDemoSales(aStore, companyId);
    const TDateTime lastMoment = TDateTime::FromMs(TDateTime::MsPerDay - 1000);
    auto monthEnd = [&](int aMonth) {
        const QDate first(y, aMonth, 1);
        return TDateTime::FromDate(first.addDays(first.daysInMonth() - 1)).AddMs(lastMoment.Ms());
    };
    SeedSaftRecord(aStore, company, {companyId, TDateTime::EncodeDateTime(y, 11, 1), monthEnd(11), ServerSaft::kSaftSalesInvoice},
                   QStringLiteral("Novembro %1").arg(y));
    SeedSaftRecord(aStore, company, {companyId, TDateTime::EncodeDateTime(y, 12, 1), monthEnd(12), ServerSaft::kSaftSalesInvoice},
                   QStringLiteral("Dezembro %1").arg(y));
    SeedSaftRecord(aStore, company, {companyId, TDateTime::EncodeDateTime(y, 10, 1), monthEnd(12), ServerSaft::kSaftGlobal},
                   QStringLiteral("Auditoria 4.º trimestre %1").arg(y));
}
