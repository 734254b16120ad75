// The sales tab's year: counter sales and monthly invoices of both clubs
// (some invoices with a plan and an article)
// over the last twelve months not in a SAF-T file, with salesmen, trainers
// and nutritionists on the lines, products of the three families, five
// payment mechanisms of different types, a credit note and a cancelled
// invoice; and two plans counted in the average monthly fee, with paid
// quotas over the months before the seed's. Everything goes through the issuing code,
// each document at its own moment (the store's clock moved to it).

#include "Server.AreaKit.h"
#include "Server.DocumentHistory.h"
#include "Server.Seed.h"
#include "Server.Settlement.h"

#include "DB.Schema.h"

#include <functional>

using namespace ServerKit;

namespace {

struct TSalesSeedProduct {
    qint64 Id = 0;
    QString Code, Description;
    double Price = 0;
};

// The plans or the other products a club sells.
QList<TSalesSeedProduct> SalesSeedProducts(TServerStore& aStore, bool aPlans, qint64 aClub) {
    QList<TSalesSeedProduct> out;
    TServerStore::TQuery q(aStore,
                           QStringLiteral("SELECT p.\"Id\", p.\"ProductCode\", p.\"Description\", p.\"SalePrice\" FROM \"Product\" p"
                                          " WHERE p.\"PeriodicProduct\" = ? AND p.\"Enabled\" = 1 AND p.\"ProdGrpId\" IS NOT NULL"
                                          " AND EXISTS (SELECT 1 FROM \"ProdClu\" c WHERE c.\"ProductId\" = p.\"Id\" AND c.\"ClubId\" = ?) ORDER BY p.\"Id\""),
                           {aPlans ? 1 : 0, aClub});
    while (q.Next()) out << TSalesSeedProduct{q.Int(0), q.Value(1).toString(), q.Value(2).toString().left(60), q.Value(3).toDouble()};
    return out;
}

// Paid quotas of the six months before the seed's on each enrolment of
// the plan, where the member has no quota of it yet: the lifetime value of
// the month before the seed's has figures, and each member's stay spans them.
void SeedPaidHistory(TServerStore& aStore, qint64 aPlan, int aMonths) {
    const QDate seedMonth = QDate(aStore.Now().Date().year(), aStore.Now().Date().month(), 1);
    const QList<qint64> sources = AllKeys(
        aStore,
        QStringLiteral("SELECT MIN(p.\"Id\") FROM \"PerPay\" p WHERE p.\"PerProdId\" = ? AND p.\"Ent_ProId\" IS NOT NULL"
                       " GROUP BY p.\"MemberId\", p.\"Ent_ProId\" ORDER BY 1"),
        {aPlan});
    for (qint64 source : sources) {
        const qint64 member = FirstKey(aStore, QStringLiteral("SELECT \"MemberId\" FROM \"PerPay\" WHERE \"Id\" = ?"), {source});
        double debit = 0;
        {
            TServerStore::TQuery q(aStore, QStringLiteral("SELECT \"Debit\" FROM \"PerPay\" WHERE \"Id\" = ?"), {source});
            if (q.Next()) debit = q.Value(0).toDouble();
        }
        for (int back = aMonths; back >= 1; --back) {
            const QDate from = seedMonth.addMonths(-back);
            const TDateTime begin = TDateTime::FromDate(from), end = TDateTime::FromDate(from.addMonths(1).addDays(-1));
            const qint64 taken = FirstKey(aStore,
                                          QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" WHERE \"MemberId\" = ? AND \"PerProdId\" = ?"
                                                         " AND \"BeginDate\" <= ? AND \"EndDate\" >= ?"),
                                          {member, aPlan, end.Ms(), begin.Ms()});
            if (taken > 0) continue;
            CloneRow(aStore, QStringLiteral("PerPay"), source, aStore.NextKey(TPerPay::StaticMeta),
                     {{QStringLiteral("BeginDate"), begin.Ms()},
                      {QStringLiteral("EndDate"), end.Ms()},
                      {QStringLiteral("PPStateId"), int(TPPState::ppsPaid)},
                      {QStringLiteral("Credit"), debit},
                      {QStringLiteral("Discount"), 0.0},
                      {QStringLiteral("RecVersion"), aStore.Now().Ms()}});
        }
    }
}

void SeedSalesDashboard(TServerStore& aStore) {
    const qint64 company = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Company\" ORDER BY \"Id\" LIMIT 1"));
    // The two series of the company's clubs; the first club's counter sales
    // are simplified invoices, a type its history does not number.
    const qint64 seriesOne = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C1'"));
    const qint64 seriesTwo = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C2'"));
    const qint64 clubTwo = FirstKey(aStore, QStringLiteral("SELECT \"ClubId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {seriesTwo});
    const qint64 user = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
    if (company <= 0 || seriesOne <= 0 || seriesTwo <= 0 || user <= 0) return;
    if (FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"Documen\" WHERE \"DocSctId\" = ?"), {seriesTwo}) > 0) return;
    for (const char* code : {"FT", "FR", "FS", "NC"})
        if (FirstKey(aStore, QStringLiteral("SELECT COUNT(*) FROM \"DocSett\" WHERE \"TypeCode\" = ?"), {QString::fromLatin1(code)}) == 0) return;
    const qint64 clubOne = FirstKey(aStore, QStringLiteral("SELECT \"ClubId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {seriesOne});
    const QList<TSalesSeedProduct> goods = SalesSeedProducts(aStore, false, clubTwo);
    const QList<TSalesSeedProduct> goodsOne = SalesSeedProducts(aStore, false, clubOne);
    const QList<TSalesSeedProduct> plans = SalesSeedProducts(aStore, true, clubTwo);
    const QList<qint64> salesmen = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"SaleMan\" ORDER BY \"Id\""));
    const QList<qint64> trainers = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Trainer\" ORDER BY \"Id\""));
    const QList<qint64> nutrios = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"Nutrio\" ORDER BY \"Id\""));
    const QList<qint64> members = AllKeys(aStore,
                                          QStringLiteral("SELECT e.\"Id\" FROM \"Entity\" e JOIN \"Custom\" c ON c.\"Id\" = e.\"Id\""
                                                         " JOIN \"Member\" m ON m.\"Id\" = e.\"Id\" WHERE e.\"ClubId\" = ? ORDER BY c.\"CustomCod\" LIMIT 6"),
                                          {clubTwo});
    // The clubs' shared tills and a bank account of the company.
    const QString tills = QStringLiteral("SELECT c.\"Id\" FROM \"AccCash\" c JOIN \"Account\" a ON a.\"Id\" = c.\"Id\" WHERE a.\"ClubId\" ");
    const qint64 till = FirstKey(aStore, tills + QStringLiteral("= ? ORDER BY c.\"Id\""), {clubTwo});
    const qint64 tillOne = FirstKey(aStore, tills + QStringLiteral("<> ? ORDER BY c.\"Id\""), {clubTwo});
    const qint64 bank = FirstKey(aStore,
                                 QStringLiteral("SELECT b.\"Id\" FROM \"AccBank\" b JOIN \"Account\" a ON a.\"Id\" = b.\"Id\" WHERE a.\"CompanyId\" = ? ORDER BY b.\"Id\""),
                                 {company});
    // Cash, card network, transfer, direct debit and one without a type.
    const QList<qint64> mechanisms = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE \"Enabled\" = 1 ORDER BY \"Id\""));
    if (goods.isEmpty() || goodsOne.isEmpty() || plans.isEmpty() || members.isEmpty() || till <= 0 || mechanisms.isEmpty()) return;

    const QList<QDate> months = DocumentHistory::OpenMonths(aStore, 12);
    const TDateTime seedTime = NowOf(aStore);
    struct TClockBack {
        TServerStore& Store;
        std::function<TDateTime()> Clock;
        ~TClockBack() { Store.SetClock(Clock); }
    } clockBack{aStore, aStore.Clock()};
    int serial = 0;
    auto pick = [](const QList<qint64>& aList, int i) { return aList.isEmpty() ? 0 : aList.at(i % aList.size()); };
    auto issue = [&](const char* aType, qint64 aSeries, TDateTime aAt, qint64 aEntity, QList<ServerSettlement::TSaleLine> aLines,
                     qint64 aAccount, qint64 aMechanism) -> ServerSettlement::TResult {
        aStore.SetClock([aAt] { return aAt; });
        ServerSettlement::TSaleRequest r;
        r.TypeCode = QString::fromLatin1(aType);
        r.DocSctId = aSeries;
        r.EntityId = aEntity;
        r.Lines = std::move(aLines);
        r.UserXId = user;
        r.DueDays = aAccount > 0 ? 0 : 15;
        r.Guid = QStringLiteral("{5A1E5DA5-0000-4000-8000-%1}").arg(++serial, 12, 10, QLatin1Char('0'));
        if (aAccount > 0) {
            double gross = 0;
            for (const ServerSettlement::TSaleLine& l : r.Lines) gross += l.Quantity * l.UnitPriceWithTax;
            gross = std::nearbyint(gross * 100.0) / 100.0;
            r.Movements << ServerSettlement::TReceiptMovement{aAccount, aMechanism, gross, 0, gross};
        }
        return ServerSettlement::IssueSale(aStore, r);
    };
    auto line = [&](const TSalesSeedProduct& p, double aQuantity, int i) {
        ServerSettlement::TSaleLine l;
        l.Description = p.Description;
        l.ProductCode = p.Code;
        l.ProductId = p.Id;
        l.Quantity = aQuantity;
        l.UnitPriceWithTax = p.Price;
        // Not every line has every kind of staff: the rankings show the unassigned part.
        l.SaleManId = i % 4 == 3 ? 0 : pick(salesmen, i);
        l.TrainerId = i % 3 == 2 ? 0 : pick(trainers, i / 2);
        l.NutrioId = i % 2 == 1 ? 0 : pick(nutrios, i);
        return l;
    };

    int n = 0;
    qint64 toCancel = 0, toCredit = 0;
    for (int m = 0; m < months.size(); ++m) {
        const QDate first = months.at(m);
        // Monthly invoices of the second club's members, paid later.
        for (int k = 0; k < members.size(); ++k) {
            const TDateTime at = TDateTime::FromDate(first.addDays(k % 4)).AddHours(9).AddMinutes(k);
            if (at > seedTime) continue;
            QList<ServerSettlement::TSaleLine> lines{line(plans.at((m + k) % plans.size()), 1, n++)};
            // Some with an article sold with the plan: documents of plans and products.
            if (k % 3 == 1) lines << line(goods.at((m + k) % goods.size()), 1, n++);
            const ServerSettlement::TResult done = issue("FT", seriesTwo, at, members.at(k), lines, 0, 0);
            if (done.Success && m == months.size() / 2 && k == 0) toCancel = done.Id;
        }
        // Counter sales in both clubs, a few a week, paid at once.
        for (int s = 0; s < 8; ++s) {
            const TDateTime at = TDateTime::FromDate(first.addDays(2 + 3 * s)).AddHours(10 + s % 8).AddMinutes(7 * s);
            if (at > seedTime || at.Date().month() != first.month()) continue;
            const bool second = s % 2 == 0;
            const QList<TSalesSeedProduct>& sold = second ? goods : goodsOne;
            QList<ServerSettlement::TSaleLine> lines{line(sold.at((m + s) % sold.size()), 1 + s % 3, n++)};
            if (s % 3 == 0) lines << line(sold.at((m + s + 3) % sold.size()), 1, n++);
            const qint64 mechanism = pick(mechanisms, m + s);
            const qint64 account = mechanism == -3 && bank > 0 ? bank : (second ? till : tillOne);
            const ServerSettlement::TResult done =
                issue(second ? "FR" : "FS", second ? seriesTwo : seriesOne, at, second ? pick(members, s) : 0, lines, account, mechanism);
            if (done.Success && second && m == months.size() - 2 && toCredit == 0) toCredit = done.Id;
        }
    }
    aStore.SetClock([seedTime] { return seedTime; });
    if (toCancel > 0) ServerSettlement::CancelInvoice(aStore, company, toCancel, S("Faturado em duplicado"), user);
    if (toCredit > 0) {
        // A returned article: the credit note names the line it credits.
        ServerSettlement::TCreditRequest r;
        r.InvoiceId = toCredit;
        r.Lines = AllKeys(aStore, QStringLiteral("SELECT \"Id\" FROM \"InvItem\" WHERE \"InvoiceId\" = ? ORDER BY \"LineNumber\" LIMIT 1"), {toCredit});
        r.CompanyId = company;
        r.ClubId = clubTwo;
        r.UserXId = user;
        r.Reason = S("Devolução de artigo");
        ServerSettlement::ConvertToCredit(aStore, r);
    }

    // The average monthly fee counts two plans.
    for (const QString& code : {QStringLiteral("LIVRE-1"), QStringLiteral("MANHAS-2")}) {
        const qint64 plan = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = ?"), {code});
        if (plan <= 0) continue;
        aStore.Run(QStringLiteral("UPDATE main.\"PerProd\" SET \"AverageMonthlyFee\" = 1 WHERE \"Id\" = ?"), {plan}).finish();
        SeedPaidHistory(aStore, plan, 6);
    }
}

}  // namespace

VANTOR_SERVER_SEED(SalesDashboard) { SeedSalesDashboard(aStore); }
