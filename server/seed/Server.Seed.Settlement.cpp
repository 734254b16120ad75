// Settlements of the demo company, made through the same code the methods
// run (Server.Settlement): for a member and for a company customer, open
// invoices (one with withholding, one partly paid), receipts over several
// invoices, a credit note kept as credit and a cancelled invoice. Only in
// the demo company (the suites' small company counts its documents).

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Settlement.h"
#include "Server.Store.h"

using namespace ServerKit;

namespace {

ServerSettlement::TSaleLine SettleSeedLine(const char* aText, double aGross) {
    ServerSettlement::TSaleLine l;
    l.Description = QString::fromUtf8(aText);
    l.UnitPriceWithTax = aGross;
    return l;
}

}  // namespace

VANTOR_SERVER_SEED(Settlement) {
    if (aStore.Count(TMember::StaticMeta) < 100) return;
    const qint64 series = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C1'"));
    const qint64 club = FirstKey(aStore, QStringLiteral("SELECT \"ClubId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {series});
    const qint64 user = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
    const qint64 till = FirstKey(aStore, QStringLiteral("SELECT a.\"Id\" FROM \"Account\" a JOIN \"AccCash\" c ON c.\"Id\" = a.\"Id\" "
                                                        "WHERE a.\"ClubId\" = ? ORDER BY a.\"Id\" LIMIT 1"),
                                 {club});
    const qint64 cash = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE \"Description\" = 'Numerário'"));
    const qint64 card = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE \"Description\" = 'Multibanco'"));
    const qint64 member = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'V00002'"));
    const qint64 company = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'E0001'"));
    if (series <= 0 || user <= 0 || till == 0 || cash == 0 || card == 0 || member <= 0 || company <= 0) return;

    using ServerSettlement::TReceiptMovement;
    // Fixed identifiers: the same demo every time.
    int serial = 0;
    auto guid = [&serial] { return QStringLiteral("{5E771E00-0000-4000-8000-%1}").arg(++serial, 12, 10, QLatin1Char('0')); };
    auto sale = [&](const char* aType, qint64 aEntity, QList<ServerSettlement::TSaleLine> aLines, double aHold = 0,
                    QList<TReceiptMovement> aMovements = {}) {
        ServerSettlement::TSaleRequest r;
        r.TypeCode = QString::fromLatin1(aType);
        r.DocSctId = series;
        r.EntityId = aEntity;
        r.Lines = std::move(aLines);
        r.HoldPercent = aHold;
        r.Movements = std::move(aMovements);
        r.UserXId = user;
        r.Guid = guid();
        return ServerSettlement::IssueSale(aStore, r);
    };
    auto receipt = [&](qint64 aEntity, QList<ServerSettlement::TSettledDocument> aDocuments, QList<TReceiptMovement> aMovements) {
        ServerSettlement::TReceiptRequest r;
        r.Documents = std::move(aDocuments);
        r.Movements = std::move(aMovements);
        r.DocSctId = series;
        r.ClubId = club;
        r.EntityId = aEntity;
        r.UserXId = user;
        r.Guid = guid();
        return ServerSettlement::NewPayment(aStore, r);
    };

    // The member: two invoices settled by one receipt, one left open, one partly paid.
    const auto m1 = sale("FT", member, {SettleSeedLine("Mensalidade janeiro", 39.9)});
    const auto m2 = sale("FT", member, {SettleSeedLine("Toalha", 12.5), SettleSeedLine("Garrafa de água", 1.2)});
    sale("FT", member, {SettleSeedLine("Mensalidade fevereiro", 39.9)});
    const auto m4 = sale("FT", member, {SettleSeedLine("Avaliação física", 25)});
    receipt(member, {{m1.Id, 39.9}, {m2.Id, 13.7}}, {{till, cash, 53.6, 0, 53.6}});
    receipt(member, {{m4.Id, 10}}, {{till, card, 10, 0, 10}});
    // An invoice-receipt of which one line came back as credit.
    const auto fr = sale("FR", member, {SettleSeedLine("T-shirt", 15), SettleSeedLine("Cadeado", 8)}, 0, {{till, cash, 23, 0, 23}});
    if (fr.Success) {
        const qint64 line = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"InvItem\" WHERE \"InvoiceId\" = ? ORDER BY \"LineNumber\" DESC LIMIT 1"),
                                     {fr.Id});
        ServerSettlement::TCreditRequest credit;
        credit.InvoiceId = fr.Id;
        credit.Lines = {line};
        credit.Reason = QStringLiteral("Artigo com defeito");
        credit.ClubId = club;
        credit.UserXId = user;
        ServerSettlement::ConvertToCredit(aStore, credit);
    }
    // An invoice issued by mistake, cancelled.
    if (const auto wrong = sale("FT", member, {SettleSeedLine("Mensalidade janeiro", 39.9)}); wrong.Success)
        ServerSettlement::CancelInvoice(aStore, 0, wrong.Id, QStringLiteral("Emitida em duplicado"), user);

    // The company: one invoice with withholding, both settled together in part.
    const auto c1 = sale("FT", company, {SettleSeedLine("Protocolo empresa - janeiro", 250)}, 25);
    const auto c2 = sale("FT", company, {SettleSeedLine("Aulas de grupo - janeiro", 120)});
    sale("FT", company, {SettleSeedLine("Protocolo empresa - fevereiro", 250)}, 25);
    if (c1.Success && c2.Success) receipt(company, {{c1.Id, 250}, {c2.Id, 60}}, {{till, cash, 259.19, 0, 259.19}});
}
