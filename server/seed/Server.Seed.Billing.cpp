// Billing data of the demo members, last of the areas: after the members' seeds, which set their states, and after the
// reference tables with the discounts and the companies. An individual
// recurring discount, a discount group that reaches its minimum of active
// members and one that does not, a group of the other club, a member paid
// by another member, a company that holds the invoices of two members, and
// IBANs of a bank in the bank table and of one that is not. Plain updates
// in the seed's one transaction.

#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include "DB.Schema.h"

#include <QSqlQuery>

using namespace ServerKit;

namespace {

// Active members of a club with no billing data of their own yet, past the
// first codes the other demos use.
QList<qint64> BillingSeedMembers(TServerStore& aStore, qint64 aClub, int aCount) {
    QList<qint64> ids;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT m.\"Id\" FROM \"Member\" m JOIN \"Entity\" e ON e.\"Id\" = m.\"Id\" "
                                             "JOIN \"Custom\" c ON c.\"Id\" = m.\"Id\" JOIN \"EntDoc\" d ON d.\"Id\" = m.\"Id\" "
                                             "WHERE m.\"MemberStatusId\" = ? AND e.\"ClubId\" = ? AND c.\"CustomCod\" > 'S00030' "
                                             "AND d.\"IBAN\" IS NULL AND d.\"DiscounId\" IS NULL AND d.\"DiscGrpId\" IS NULL "
                                             "AND m.\"CustomIdBi\" IS NULL ORDER BY c.\"CustomCod\" LIMIT ?"),
                              {kStateActive, aClub, aCount});
    while (q.next()) ids << q.value(0).toLongLong();
    q.finish();
    return ids;
}

// Billing members of their own, coded F0001 on, when asked for (a company
// of few members).
struct TBillingSeedMaker {
    TServerStore& Store;
    TObjectArena& Arena;
    TMember* Model;
    int Made = 0;
    qint64 Make(qint64 aClub) {
        static const char* const kNames[] = {"Alice Faria",   "Bruno Salgado", "Carla Ventura", "Duarte Pinho", "Elsa Quintela",
                                             "Fábio Louro",   "Graça Amaral",  "Hugo Teles",    "Inês Calado",  "Jorge Barata",
                                             "Lara Fontes",   "Mário Seixas",  "Nuno Rebelo",   "Olga Prates"};
        auto* m = Arena.Make<TMember>();
        m->SetName(QString::fromUtf8(kNames[Made % 14]));
        m->SetEntityTypeId(int(TEntityType::etMember));
        m->SetEntityCreatedDate(Store.Now());
        m->SetMailMechanism(0);
        m->SetClubId(Ref<TClub>(Arena, aClub));
        m->SetEmail(QStringLiteral("faturacao%1@exemplo.pt").arg(Made + 1));
        m->SetCellPhone(QStringLiteral("93%1").arg(5500000 + Made * 13));
        m->SetPayTermId(Model->PayTermId());
        m->SetPayMechId(Model->PayMechId());
        m->SetCountryId(Model->CountryId());
        m->SetCustomCod(QStringLiteral("F%1").arg(Made + 1, 4, 10, QLatin1Char('0')));
        ++Made;
        const qint64 id = Saved(Store, m)->Id();
        SeedMemberStates(Store, id, {SeedSubscribed(Store.Now().DatePart())});
        return id;
    }
};

}  // namespace

VANTOR_SERVER_SEED(Billing) { SeedBillingDemo(aStore, false); }

void SeedBillingDemo(TServerStore& aStore, bool aMakeMembers) {
    TObjectArena arena;
    const qint64 clubA = FirstKey(aStore, QStringLiteral("SELECT e.\"ClubId\" FROM \"Entity\" e JOIN \"Custom\" c ON c.\"Id\" = e.\"Id\" "
                                                         "WHERE c.\"CustomCod\" = 'S00001'"));
    const qint64 clubB = FirstKey(aStore, QStringLiteral("SELECT e.\"ClubId\" FROM \"Entity\" e JOIN \"Custom\" c ON c.\"Id\" = e.\"Id\" "
                                                         "WHERE c.\"CustomCod\" = 'S00002'"));
    const qint64 family = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Discoun\" WHERE \"Description\" = ?"), {S("Família")});
    const qint64 company = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Discoun\" WHERE \"Description\" = 'Empresa'"));
    if (clubA <= 0 || family <= 0 || company <= 0) return;
    // A member's own recurring discount, in every demo (once).
    qint64 senior = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Discoun\" WHERE \"Description\" = ?"), {S("Sénior")});
    if (senior <= 0) {
        auto* d = arena.Make<TDiscoun>();
        d->SetDescription(S("Sénior"));
        d->SetDiscountPerc(12.5);
        d->SetEnabled(1);
        d->SetSingleDiscount(0);
        d->SetMinActiveMembers(0);
        senior = Saved(aStore, d)->Id();
    }
    TMember* model = LoadAs<TMember>(aStore, FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00001'")),
                                     arena);
    if (!model) return;
    TBillingSeedMaker maker{aStore, arena, model};
    QList<qint64> a = BillingSeedMembers(aStore, clubA, 12);
    // A company of few members (the test suites') stays as it is unless asked.
    if (a.size() < 12 && !aMakeMembers) return;
    if (a.size() < 12) {
        a.clear();
        for (int i = 0; i < 12; ++i) a << maker.Make(clubA);
    }

    auto group = [&](qint64 aDiscount) {
        auto* g = arena.Make<TDiscGrp>();
        g->SetDiscounId(Ref<TDiscoun>(arena, aDiscount));
        return Saved(aStore, g)->Id();
    };
    const QString setGroup = QStringLiteral("UPDATE main.\"EntDoc\" SET \"DiscGrpId\" = ? WHERE \"Id\" = ?");
    // Família needs 2 active members and has 3; Empresa needs 5 and has 2.
    const qint64 reaches = group(family);
    for (int i : {0, 1, 2}) aStore.Run(setGroup, {reaches, a[i]}).finish();
    const qint64 below = group(company);
    for (int i : {3, 4}) aStore.Run(setGroup, {below, a[i]}).finish();
    for (int i : {5, 6}) aStore.Run(QStringLiteral("UPDATE main.\"EntDoc\" SET \"DiscounId\" = ? WHERE \"Id\" = ?"), {senior, a[i]}).finish();

    // The holder pays by direct debit from a bank of the table; the member
    // it pays for pays nothing itself (cash, no bank data).
    const qint64 directDebit = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE \"PayMcTyId\" = ? ORDER BY \"Id\""),
                                        {int(TPayMcTy::pmtDD)});
    const qint64 cash = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE \"PayMcTyId\" = ? ORDER BY \"Id\""),
                                 {int(TPayMcTy::pmtNU)});
    const QString setBank =
        QStringLiteral("UPDATE main.\"EntDoc\" SET \"IBAN\" = ?, \"BICSWIFT\" = ?, \"MandateIdentification\" = ?, \"SeqTypeId\" = 1 WHERE \"Id\" = ?");
    aStore.Run(setBank, {DemoIban(QStringLiteral("0035"), 550001), QStringLiteral("CGDIPTPL"), QStringLiteral("55000112345"), a[8]})
        .finish();
    if (directDebit > 0)
        aStore.Run(QStringLiteral("UPDATE main.\"EntDoc\" SET \"PayMechId\" = ? WHERE \"Id\" IN (?, ?)"), {directDebit, a[8], a[11]}).finish();
    aStore.Run(QStringLiteral("UPDATE main.\"Member\" SET \"CustomIdBi\" = ?, \"DirectDebitBillId\" = 1 WHERE \"Id\" = ?"), {a[8], a[7]}).finish();
    if (cash != 0) aStore.Run(QStringLiteral("UPDATE main.\"EntDoc\" SET \"PayMechId\" = ? WHERE \"Id\" = ?"), {cash, a[7]}).finish();
    // A bank code the table does not hold: the BIC is the user's to give.
    aStore.Run(setBank, {DemoIban(QStringLiteral("0079"), 550002), QVariant(), QStringLiteral("55000267890"), a[11]}).finish();

    // The first company holds the invoices of two members.
    const qint64 holder = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'E0001'"));
    if (holder > 0)
        for (int i : {9, 10}) aStore.Run(QStringLiteral("UPDATE main.\"Member\" SET \"CustomIdBi\" = ? WHERE \"Id\" = ?"), {holder, a[i]}).finish();

    // A group of the other club: joining it from the first club is refused.
    if (clubB > 0) {
        QList<qint64> b = BillingSeedMembers(aStore, clubB, 2);
        if (b.size() < 2) b = {maker.Make(clubB), maker.Make(clubB)};
        {
            const qint64 other = group(family);
            for (qint64 id : b) aStore.Run(setGroup, {other, id}).finish();
        }
    }
}
