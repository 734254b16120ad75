// SAF-T files of the demo company: the monthly files of November and
// December and the audit file of the last quarter of the year before the seed's (2025 in the suites), written from
// the demo's documents of those months (a few sales made here when the demo
// has none yet). Those months are then closed to new documents.

#include "Server.AreaKit.h"
#include "methods/Server.Methods.Saft.h"
#include "Server.Seed.h"

#include "DB.Schema.h"

#include <QSqlQuery>

#include <cmath>

using namespace ServerKit;

namespace {

struct TSaftDemoSale {
    int Month;
    int Day;
    const char* Type;
    int Member;        // index of the member, -1: a sale to the final consumer
    int Products[2];   // indexes of products, -1: none
    bool Cancelled;
};

// Sales to the final consumer: the demo's people keep no documents, so the
// screens that edit, anonymise or remove them find them as before.
const TSaftDemoSale kSaftDemoSales[] = {
    {11, 3, "FR", -1, {0, 1}, false}, {11, 10, "FT", -1, {2, -1}, false}, {11, 17, "FR", -1, {3, 4}, true},
    {11, 24, "FS", -1, {0, -1}, false}, {12, 2, "FR", -1, {1, 2}, false}, {12, 9, "FT", -1, {4, -1}, false},
    {12, 15, "NC", -1, {2, -1}, false}, {12, 22, "FR", -1, {3, 0}, false},
};

// Makes the demo's sales of the months the files cover, numbered in the
// series of the first club as the documents' save numbers them.
void SeedSaftDemoSales(TServerStore& aStore, qint64 aCompanyId) {
    TObjectArena arena;
    const int y = SeedYear(aStore, 2025);
    const qint64 series = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"CompanyId\" = ? ORDER BY \"Id\" LIMIT 1"), {aCompanyId});
    const qint64 user = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
    auto* sct = LoadAs<TDocSct>(aStore, series, arena);
    auto* company = LoadAs<TCompany>(aStore, aCompanyId, arena);
    if (!sct || !company || user <= 0) return;
    const qint64 club = sct->ClubId() ? sct->ClubId()->Id() : 0;
    QList<qint64> members;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\" FROM \"Member\" ORDER BY \"Id\" LIMIT 4"));
        while (q.next()) members << q.value(0).toLongLong();
        q.finish();
    }
    struct TSaftDemoProduct {
        qint64 Id;
        QString Code, Name;
        double Price, Tax;
        int Type;
    };
    QList<TSaftDemoProduct> products;
    {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT p.\"Id\", p.\"ProductCode\", p.\"Description\", p.\"SalePrice\", t.\"TaxPercente\", p.\"ProdTypId\""
                                                 " FROM \"Product\" p JOIN \"Tax\" t ON t.\"Id\" = p.\"TaxId\" WHERE p.\"Enabled\" = 1"
                                                 " ORDER BY p.\"Id\" LIMIT 5"));
        while (q.next())
            products << TSaftDemoProduct{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                                         q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toInt()};
        q.finish();
    }
    if (products.size() < 5) return;
    QHash<QString, int> numbers;
    QHash<QString, qint64> typeIds;
    for (const TSaftDemoSale& sale : kSaftDemoSales) {
        const QString code = QString::fromLatin1(sale.Type);
        if (!typeIds.contains(code))
            typeIds[code] = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = ?"), {code});
        if (typeIds[code] <= 0) continue;
        const TDateTime date = TDateTime::EncodeDateTime(y, sale.Month, sale.Day, 10, 30);
        const int number = ++numbers[code];
        auto* inv = arena.Make<TInvoice>();
        inv->SetDocumentYear(y);
        inv->SetDocumentNr(number);
        inv->SetDocumentDate(date);
        inv->SetStatusId(int(sale.Cancelled ? TDocumentStatus::dsCanceled : TDocumentStatus::dsNormal));
        inv->SetStatusDateTime(sale.Cancelled ? date.AddHours(2) : date);
        inv->SetDocumentNo(QStringLiteral("%1 %2%3/%4").arg(code, sct->SectionCode()).arg(y).arg(number));
        inv->SetSystemEntry(date);
        inv->SetCompanyTaxRegistrationNr(company->TaxRegistrationNr());
        inv->SetMultiplierFlag(code == QLatin1String("NC") ? -1 : 1);
        inv->SetIssued(1);
        inv->SetGuid(QStringLiteral("{5AF70000-0000-0000-0000-%1}").arg(sale.Month * 100 + sale.Day, 12, 10, QLatin1Char('0')));
        inv->SetPayLimit(date);
        inv->SetPaymentLimit(date);
        inv->SetVATIncluded(1);
        inv->SetDocEntityTypeId(0);
        inv->SetRecVersion(date);
        if (sale.Member >= 0 && sale.Member < members.size()) {
            inv->SetEntityId(Ref<TEntity>(arena, members.at(sale.Member)));
            inv->SetTaxRegistrationNr(QStringLiteral("2%1").arg(12345670 + sale.Member * 11, 8, 10, QLatin1Char('0')));
            inv->SetEntityName(QStringLiteral("Sócio %1").arg(members.at(sale.Member)));
        }
        inv->SetDocSctId(sct);
        inv->SetDocSettId(Ref<TDocSett>(arena, typeIds[code]));
        inv->SetUserXIdStatus(Ref<TUserX>(arena, user));
        inv->SetUserXIdSource(Ref<TUserX>(arena, user));
        inv->SetClubId(Ref<TClub>(arena, club));
        inv->SetCompanyId(company);
        inv->SetCountryIdE(company->CountryId());
        inv->SetCurrencId(company->CurrencId());
        auto* adds = arena.Make<TDocAdds>();
        adds->SetCompanyName(company->Name());
        auto* address = arena.Make<TAddress>();
        address->SetAddressDetail(QStringLiteral("Rua Augusta, 1"));
        address->SetCity(QStringLiteral("Lisboa"));
        address->SetPostalCode(QStringLiteral("1100-048"));
        address->SetCountryId(company->CountryId());
        address->SetRecVersion(date);
        aStore.Save(address);
        adds->SetAddressIdCp(address);
        if (sale.Cancelled) adds->SetStatusReason(QStringLiteral("Engano no cliente"));
        aStore.Save(adds);
        inv->SetDocAddsId(adds);
        auto* hash = arena.Make<TInvHash>();
        hash->SetHash(QStringLiteral("0"));
        hash->SetHashControl(QStringLiteral("0"));
        aStore.Save(hash);
        inv->SetInvHashId(hash);
        inv->SetInvMoveId(arena.Make<TInvMove>());
        double net = 0, tax = 0;
        int line = 0;
        for (int p : sale.Products) {
            if (p < 0) continue;
            const TSaftDemoProduct& product = products.at(p);
            const double quantity = 1 + line;
            const double unitNet = std::round(product.Price / (1 + product.Tax / 100.0) * 100.0) / 100.0;
            const double lineNet = unitNet * quantity;
            const double lineTax = std::round(lineNet * product.Tax) / 100.0;
            auto* item = arena.Make<TInvItem>();
            item->SetLineNumber(++line);
            item->SetProductCode(product.Code);
            item->SetDescription(product.Name);
            item->SetUnitOfMeasure(QStringLiteral("UN"));
            item->SetQuantity(quantity);
            item->SetUnitPrice(unitNet);
            item->SetUnitPriceWithTax(product.Price);
            item->SetTaxPercent(product.Tax);
            item->SetNetTotal(lineNet);
            item->SetAmountTotal(lineNet + lineTax);
            item->SetProdTypId(product.Type);
            // No link to the product: the catalogue stays free to change; the line keeps its code and text.
            inv->InvItemList().Add(item);
            net += lineNet;
            tax += lineTax;
        }
        inv->SetNetTotal(net);
        inv->SetTaxAmount(tax);
        inv->SetGrossTotal(net + tax);
        aStore.Save(inv);
    }
    // The numberings go on from the demo's documents.
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it) {
        if (typeIds.value(it.key()) <= 0) continue;
        auto* seq = arena.Make<TDocSeq>();
        seq->SetDocumentYear(y);
        seq->SetDocumentNr(it.value());
        seq->SetDocumentDate(TDateTime::EncodeDateTime(y, 12, 31));
        seq->SetStartDate(TDateTime::EncodeDateTime(y, 11, 1));
        seq->SetATCUD(QStringLiteral("0"));
        seq->SetRecVersion(aStore.Now());
        seq->SetDocSettId(Ref<TDocSett>(arena, typeIds.value(it.key())));
        seq->SetDocSctId(sct);
        aStore.Save(seq);
    }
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
