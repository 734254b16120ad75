// Demo data of the cash desk: the first club's till worked over the four days
// before the seed's day by the manager and the salesman, in cash, card and
// MB Way (openings, deposits, outflows and closings), and opened on the
// seed's morning; and a second bank
// account with its IBAN, BIC and SEPA creditor identifier.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

using namespace ServerKit;

namespace {

// Looks up the keys of the rows it depends on, then writes two independent sets: the till's
// movements, from a table of one day's work repeated over five dates, and one bank account. Each
// set is skipped when a row it needs is missing or when its data is already there, so a second run
// adds nothing. SeedCashKey lets the queries and their values be written as plain UTF-8 literals
// over FirstKey.
qint64 SeedCashKey(TServerStore& aStore, const char* aSql, const QVariantList& aValues = {}) {
    return FirstKey(aStore, QString::fromUtf8(aSql), aValues);
}

}  // namespace

VANTOR_SERVER_SEED(Cash) {
    TObjectArena arena;
    const qint64 club = SeedCashKey(aStore, "SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\" LIMIT 1");
    // Only an account with a cash row and no user of its own qualifies, so a till tied to one user
    // is passed over.
    const qint64 till = SeedCashKey(aStore,
                                    "SELECT a.\"Id\" FROM \"Account\" a JOIN \"AccCash\" k ON k.\"Id\" = a.\"Id\" "
                                    "WHERE a.\"ClubId\" = ? AND a.\"UserXId\" IS NULL ORDER BY a.\"Id\" LIMIT 1",
                                    {club});
    const qint64 manager = SeedCashKey(aStore, "SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = 'gestor@demo.vantor'");
    const qint64 sales = SeedCashKey(aStore, "SELECT \"Id\" FROM \"UserX\" WHERE \"UserEmail\" = 'comercial@demo.vantor'");
    auto mech = [&](const char* aDescription) {
        return SeedCashKey(aStore, "SELECT \"Id\" FROM \"PayMech\" WHERE \"Description\" = ? ORDER BY \"Id\" LIMIT 1",
                           {QString::fromUtf8(aDescription)});
    };
    const qint64 cash = mech("Numerário");
    const qint64 card = mech("Multibanco");
    const qint64 mbway = mech("MB Way");
    // The mechanisms are tested against 0 and not for being positive, so a negative key counts as
    // found; RefAny is used for them below. The count covers the movements of every account: a
    // single one that is not a document's, on any till, keeps the whole set from being written.
    if (till > 0 && manager > 0 && sales > 0 && cash != 0 && card != 0 && mbway != 0 &&
        aStore.Count(TAccMov::StaticMeta, QStringLiteral("\"AccMovTypeId\" <> ?"), {int(TAccMovType::amtDocument)}) == 0) {
        struct TSeedMove {
            int Hour, Minute;
            TAccMovType Type;
            bool Manager;
            int Mech;  // 0 cash, 1 card, 2 MB Way
            double Amount;
            const char* Description;
        };
        // The rows are in order of time. In the base amounts the cash rows add up to the closing:
        // 100.00 + 35.50 - 12.80 - 20.00 = 102.70. Card and MB Way stay out of that sum, so a
        // change to a cash row here changes the closing too.
        const TSeedMove day[] = {
            {8, 30, TAccMovType::amtCashierOpening, true, 0, 100.00, "Fundo de maneio"},
            {10, 15, TAccMovType::amtMoneyDeposit, false, 0, 35.50, "Venda de garrafas de água"},
            {11, 40, TAccMovType::amtMoneyDeposit, true, 1, 60.00, "Acerto de terminal"},
            {13, 5, TAccMovType::amtCashOutflow, true, 0, 12.80, "Compra de material de limpeza"},
            {15, 20, TAccMovType::amtMoneyDeposit, false, 2, 25.00, "Pagamento de aula avulsa"},
            {17, 45, TAccMovType::amtCashOutflow, false, 0, 20.00, "Depósito no banco"},
            {21, 0, TAccMovType::amtCashierClosing, true, 0, 102.70, "Fecho do dia"},
        };
        const TDateTime now = aStore.Now(), last = now.DatePart();
        // The order must match the numbers in the Mech field, which index this array directly.
        const qint64 mechs[] = {cash, card, mbway};
        // Counts down so that the oldest day is saved first and the movements go in by date.
        for (int d = 4; d >= 0; --d) {
            const TDateTime date = last.AddDays(-d);
            // A row later than the store's clock is left out, which matters only for d = 0: a seed
            // at 09:00 keeps just the 08:30 opening, one before 08:30 keeps nothing of that day,
            // and one after 21:00 keeps it all.
            for (const TSeedMove& s : day) {
                // The seed's day so far: its opening.
                if (date.AddHours(s.Hour).AddMinutes(s.Minute) > now) continue;
                auto* m = arena.Make<TAccMov>();
                // Openings and deposits bring money in and go to credit; outflows and closings go
                // to debit. A movement has one side filled and the other at zero.
                const bool in = s.Type == TAccMovType::amtMoneyDeposit || s.Type == TAccMovType::amtCashierOpening;
                // A little different each day, so the days' totals differ.
                const double amount = s.Amount + (s.Type == TAccMovType::amtMoneyDeposit ? 5.0 * d : 0.0);
                // The rise applies to deposits alone: the 35.50 sale is 55.50 four days back (5.0
                // * 4 more) and 35.50 on the seed's day.
                m->SetCredit(in ? amount : 0.0);
                m->SetDebit(in ? 0.0 : amount);
                m->SetReceived(in ? amount : 0.0);
                m->SetAccMovTypeId(int(s.Type));
                m->SetDescription(QString::fromUtf8(s.Description));
                m->SetMovement(date.AddHours(s.Hour).AddMinutes(s.Minute));
                m->SetAccountId(Ref<TAccount>(arena, till));
                m->SetPayMechId(RefAny<TPayMech>(arena, mechs[s.Mech]));
                m->SetUserXId(Ref<TUserX>(arena, s.Manager ? manager : sales));
                aStore.Save(m);
            }
        }
    }

    // A second bank account, of the second club, with valid identifiers.
    const qint64 second = SeedCashKey(aStore, "SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\" LIMIT 1 OFFSET 1");
    const qint64 company = SeedCashKey(aStore, "SELECT \"Id\" FROM \"Company\" ORDER BY \"Id\" LIMIT 1");
    const qint64 series = SeedCashKey(aStore, "SELECT \"Id\" FROM \"DocScSt\" ORDER BY \"Id\" LIMIT 1");
    const qint64 bank = SeedCashKey(aStore, "SELECT \"Id\" FROM \"Bank\" ORDER BY \"Id\" LIMIT 1");
    // The description is what identifies the account on a later run: renaming it here would add a
    // second one beside the first.
    if (company > 0 && series > 0 && bank > 0 &&
        aStore.Keys(TAccBank::StaticMeta, QStringLiteral("\"Description\" = ?"), {QStringLiteral("Conta Norte")}, 1).isEmpty()) {
        auto* account = arena.Make<TAccBank>();
        account->SetDescription(QStringLiteral("Conta Norte"));
        account->SetEnabled(1);
        account->SetCompanyId(Ref<TCompany>(arena, company));
        account->SetClubId(Ref<TClub>(arena, second));
        account->SetDocScStId(Ref<TDocScSt>(arena, series));
        account->SetIBAN(QStringLiteral("PT50000201231234567890154"));
        account->SetBIC(QStringLiteral("CGDIPTPL"));
        account->SetCreditorEntity(QStringLiteral("PT59ZZZ101010"));
        account->SetBankID(Ref<TBank>(arena, bank));
        aStore.Save(account);
    }
}
