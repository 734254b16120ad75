/*
 * Fills an empty store with a made-up fitness company and answers questions about that demo.
 * SeedDemoCompany freezes the store's clock at the seed time, saves the base rows in dependency
 * order, hands over to the area seeds, repairs last entries, and then releases the clock so that
 * CarryDemoToNow works on current time. The date helpers shift dates written around one reference
 * Monday to the store's own clock, so a demo made in another week keeps its weekdays. The helpers
 * at the end (passages, plan records, member states, photos, reasons) write or check single rows,
 * and they take the store, and often an arena, from the caller. The listing functions only read,
 * turning logins and document series into text lines.
 */
#include "Server.Seed.h"

#include "Server.AtSeries.h"
#include "Server.ClassCalendar.h"
#include "Server.AreaKit.h"

#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Server.MemberState.h"
#include "Server.Store.h"
#include "SysEncryptation.h"

#include <QBuffer>
#include <QHash>
#include <QMap>
#include <algorithm>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

using namespace ServerKit;

namespace {


// One row of the login table, in plain C strings so the table needs no construction at start-up.
// Role is the value stored in the login's UserRole; Note is only shown by the listing that takes
// no store.
struct TDemoLogin {
    const char* Email;
    const char* Role;
    const char* Note;
};

// The order is a contract: SeedDemoCompany picks rows by index, 0 to 4 for the working staff, 5
// for the disabled login and 6 to 8 for the first three members. Insert new rows after those, or
// the roles land on the wrong people. The gateway row is not among the indexes used there.
const TDemoLogin kLogins[] = {
    {"gestor@demo.vantor", "manager", "gestor"},
    {"treinador@demo.vantor", "trainer", "treinador"},
    {"coordenador@demo.vantor", "trainerman", "treinador coordenador"},
    {"nutricionista@demo.vantor", "nutrio", "nutricionista"},
    {"comercial@demo.vantor", "saleman", "comercial"},
    {"inativo@demo.vantor", "manager", "recusado: utilizador desativado"},
    {"socio@demo.vantor", "member", "sócio; recusado no back office"},
    {"socio.devedor@demo.vantor", "member", "sócio com quotas em atraso"},
    {"socio.termos@demo.vantor", "member", "sócio sem aceitação dos termos"},
    {kDemoAccessGatewayLogin, "gateway", "porta de acesso: só a decisão da porta"},
};

// Women's names stand at even positions and men's at odd ones, which SeedFirstNameIndex relies on
// to mix them. The member lambda passes the length, 20, as a literal, so a change of the list has
// to be made there too.
const char* const kFirst[] = {"Ana", "João", "Maria", "Pedro", "Sofia", "Rui", "Inês", "Tiago", "Carla", "Miguel",
                              "Beatriz", "Nuno", "Marta", "Hugo", "Rita", "Luís", "Joana", "André", "Catarina", "Paulo"};
// The member lambda wraps its index into this list with a literal 16; a shorter list would be read
// past its end.
const char* const kLast[] = {"Silva", "Santos", "Ferreira", "Pereira", "Oliveira", "Costa", "Rodrigues", "Martins",
                             "Sousa", "Fernandes", "Gonçalves", "Gomes", "Lopes", "Marques", "Almeida", "Ribeiro"};
// NewAddress wraps over these 8 streets and the 6 cities below with literal divisors, so the
// lengths must stay in step with it.
const char* const kStreets[] = {"Rua Augusta", "Avenida da Liberdade", "Rua de Santa Catarina", "Rua do Carmo",
                                "Avenida dos Aliados", "Rua Direita", "Largo do Rato", "Rua das Flores"};
const char* const kCities[] = {"Lisboa", "Porto", "Braga", "Coimbra", "Setúbal", "Aveiro"};

// Saves the object and hands the same pointer back, so a row can be created, stored and passed on
// as a reference in one expression.
template <typename T>
T* SavedIn(TServerStore& aStore, TObjectArena& aArena, T* aObject) {
    aStore.Save(aObject);
    return aObject;
}

// Derives a repeatable address from the index alone. Index 10 gives street 10 % 8 = 2, door number
// 11, city 10 % 6 = 4 and postal code 1370-110. The address is not saved here: the caller attaches
// it to the company, club or person it then saves.
TAddress* NewAddress(TObjectArena& arena, int aIndex, TCountry* aCountry) {
    auto* a = arena.Make<TAddress>();
    a->SetAddressDetail(QStringLiteral("%1, %2").arg(S(kStreets[aIndex % 8])).arg(1 + aIndex % 180));
    a->SetCity(S(kCities[aIndex % 6]));
    // The first part stays within 1000 to 8999 and the second within 100 to 999, so the code has
    // the four and three digits of a Portuguese postal code without padding.
    a->SetPostalCode(QStringLiteral("%1-%2").arg(1000 + (aIndex * 37) % 8000).arg(100 + aIndex % 900));
    a->SetCountryId(aCountry);
    return a;
}

// Sets what staff, supplier and members have in common; the caller adds the rest and saves. The
// club may be null, as it is for the supplier, who belongs to no single club.
void FillEntity(TEntity* e, const QString& aName, int aType, TClub* aClub, const TDateTime& aCreated) {
    e->SetName(aName);
    e->SetEntityTypeId(aType);
    e->SetEntityCreatedDate(aCreated);
    e->SetMailMechanism(0);
    e->SetClubId(aClub);
}

}  // namespace

// Lists the logins from the fixed table, without a store, so it tells what the seed intends and
// not what a database holds. The overload that takes a store reads the stored logins.
QStringList DemoCompanyLogins() {
    QStringList out;
    for (const TDemoLogin& l : kLogins) out << QStringLiteral("%1 (%2)").arg(S(l.Email), S(l.Note));
    return out;
}

namespace {

// A login's role as a person at the desk names it.
QString DemoRoleText(const QString& aRole) {
    static const QHash<QString, QString> texts{
        {QStringLiteral("manager"), QStringLiteral("gestor")},     {QStringLiteral("trainer"), QStringLiteral("treinador")},
        {QStringLiteral("trainerman"), QStringLiteral("treinador coordenador")},
        {QStringLiteral("nutrio"), QStringLiteral("nutricionista")}, {QStringLiteral("saleman"), QStringLiteral("comercial")},
        {QStringLiteral("member"), QStringLiteral("sócio")},       {QStringLiteral("staff"), QStringLiteral("funcionário")},
        {QStringLiteral("gateway"), QStringLiteral("porta de acesso")},
    };
    // A role missing from the table is shown as stored, so a new role still appears in the
    // listing, just untranslated.
    return texts.value(aRole, aRole);
}

// What sets a demo login apart, beyond its role: the seed's own words for
// the logins it made first, then what the stored login says.
QStringList DemoLoginRemarks(const QString& aEmail, bool aDisabled, bool aChangePassword, bool aDeniedClubs, const QString& aRole) {
    // Only what the stored row can't tell is keyed by address here. The disabled login is left out
    // on purpose of the result: its remark comes from the Disabled flag below, and a second entry
    // would print it twice.
    static const QHash<QString, QString> seeded{
        {QStringLiteral("socio@demo.vantor"), QStringLiteral("recusado no back office")},
        {QStringLiteral("socio.devedor@demo.vantor"), QStringLiteral("com quotas em atraso")},
        {QStringLiteral("socio.termos@demo.vantor"), QStringLiteral("sem aceitação dos termos")},
        {S(kDemoAccessGatewayLogin), QStringLiteral("só a decisão da porta")},
    };
    // The order is fixed, the seed's own words first and then the stored flags, and several
    // remarks can apply at once. An ordinary login gets an empty list, and the caller then prints
    // no separator.
    QStringList out;
    if (seeded.contains(aEmail)) out << seeded.value(aEmail);
    if (aDisabled) out << QStringLiteral("recusado: utilizador desativado");
    if (aChangePassword) out << QStringLiteral("muda a palavra-passe ao entrar");
    if (aDeniedClubs) out << QStringLiteral("sem acesso a todos os clubes");
    if (aRole == QLatin1String("staff")) out << QStringLiteral("sem ecrãs do back office");
    return out;
}

}  // namespace

// Lists every stored login in key order, including those the area seeds add. A line reads as the
// address, then in brackets the role, a colon and the person's name, and the remarks after
// semicolons; name and remarks are dropped when empty.
QStringList DemoCompanyLogins(TServerStore& aStore) {
    QStringList out;
    // The left join keeps logins that have no person, and the COALESCE calls turn missing values
    // into empty text or 0, so the loop below needs no null checks.
    TServerStore::TQuery q(aStore, QStringLiteral("SELECT u.\"UserEmail\", COALESCE(u.\"UserRole\", ''), COALESCE(e.\"Name\", ''), "
                                                  "COALESCE(u.\"Disabled\", 0), COALESCE(u.\"ChangePasswordNextLogin\", 0), "
                                                  "COALESCE(u.\"DeniedClubsUI\", '') FROM \"UserX\" u "
                                                  "LEFT JOIN \"Entity\" e ON e.\"Id\" = u.\"EntityId\" ORDER BY u.\"Id\""));
    while (q.Next()) {
        const QString email = q.Text(0), role = q.Text(1), name = q.Text(2);
        QString line = email + QStringLiteral(" (") + DemoRoleText(role);
        if (!name.isEmpty()) line += QStringLiteral(": ") + name;
        // Any text other than blanks in DeniedClubsUI counts as a restriction; which clubs it
        // names is not read here.
        const QStringList remarks = DemoLoginRemarks(email, q.Int(3) != 0, q.Int(4) != 0, !q.Text(5).trimmed().isEmpty(), role);
        if (!remarks.isEmpty()) line += QStringLiteral("; ") + remarks.join(QStringLiteral("; "));
        out << line + QLatin1Char(')');
    }
    return out;
}

// Gives one line per club with the series and type keys usable for a sale and for a purchase. With
// sales {1: 3} and purchases {1: 3, 2: 5} the lines are "club 1: sale 3 -1; purchase 3 -20" and
// "club 2: purchase 5 -20".
QStringList DemoLocalDocuments(TServerStore& aStore) {
    // The types' keys as the seeds give them: the standard invoice and the supplier invoice.
    constexpr qint64 kSale = -1, kPurchase = -20;
    // Maps each club to its lowest series key that can issue the given type. The series, the type
    // and the link between them must all be enabled; a club without such a series is absent from
    // the map, not present with 0.
    auto seriesByClub = [&](qint64 aType) {
        QMap<qint64, qint64> out;
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT s.\"ClubId\", min(s.\"Id\") FROM \"DocSct\" s JOIN \"DocScSt\" l "
                                                      "ON l.\"DocSctId\" = s.\"Id\" AND l.\"DocSettId\" = ? AND l.\"Enabled\" = 1 "
                                                      "JOIN \"DocSett\" t ON t.\"Id\" = l.\"DocSettId\" AND t.\"Enabled\" = 1 "
                                                      "WHERE s.\"Enabled\" = 1 GROUP BY s.\"ClubId\""),
                               {aType});
        while (q.Next()) out.insert(q.Int(0), q.Int(1));
        return out;
    };
    const QMap<qint64, qint64> sales = seriesByClub(kSale), purchases = seriesByClub(kPurchase);
    QList<qint64> clubs = sales.keys();
    // Adds the clubs that only have a purchase series. They land at the end of the list, so it is
    // sorted afterwards to give lines in club order.
    for (qint64 c : purchases.keys())
        if (!clubs.contains(c)) clubs << c;
    std::sort(clubs.begin(), clubs.end());
    QStringList out;
    for (qint64 c : std::as_const(clubs)) {
        QStringList parts;
        // The club came from one of the two maps, so at least one of these two parts is present
        // and the line is never left empty after the colon.
        if (sales.contains(c)) parts << QStringLiteral("sale %1 %2").arg(sales.value(c)).arg(kSale);
        if (purchases.contains(c)) parts << QStringLiteral("purchase %1 %2").arg(purchases.value(c)).arg(kPurchase);
        out << QStringLiteral("club %1: %2").arg(c).arg(parts.join(QStringLiteral("; ")));
    }
    return out;
}

QString DemoCompanyPassword() { return QStringLiteral("demo"); }

namespace {
// A Monday. Dates passed to SeedDate and years passed to SeedYear are written as if the demo were
// made in this week; moving this day shifts all of them, and a day other than a Monday would break
// the whole-week arithmetic for seed times that fall on Mondays.
const QDate kReferenceSeedDay(2026, 1, 5);
}

// Gives nine o'clock on the Monday of the given day's week, so seeds made on different days of one
// week are alike. Wednesday 7 January 2026 has day number 3 and goes back two days to 5 January; a
// Sunday goes back six. An invalid date gives the reference Monday.
TDateTime DemoSeedTime(const QDate& aDay) {
    const QDate day = aDay.isValid() ? aDay.addDays(1 - aDay.dayOfWeek()) : kReferenceSeedDay;
    return TDateTime::EncodeDateTime(day.year(), day.month(), day.day(), 9, 0, 0, 0);
}

// Moves a date written for the reference week by as many whole weeks as the store's clock is past
// it, which keeps its weekday. With the clock on 20 January 2026 the distance is 15 days, so 2
// weeks: Thursday 8 January becomes Thursday 22 January.
TDateTime SeedDate(const TServerStore& aStore, int aYear, int aMonth, int aDay, int aHour, int aMinute) {
    // The division drops the remainder, so the shift is a multiple of seven days even when the
    // store's clock is not on a Monday.
    const qint64 weeks = kReferenceSeedDay.daysTo(aStore.Now().Date()) / 7;
    return TDateTime::EncodeDateTime(aYear, aMonth, aDay, aHour, aMinute).AddDays(weeks * 7);
}

// Shifts by calendar years and not by weeks, for values that carry only a year: with the clock in
// 2027, 2025 becomes 2026. Near New Year this can differ from the year SeedDate gives for the same
// written date.
int SeedYear(const TServerStore& aStore, int aYear) { return aYear + aStore.Now().Date().year() - kReferenceSeedDay.year(); }

// A season starts in September: 31 August 2026 still belongs to the season of 2025, 1 September
// 2026 opens that of 2026.
int SeedSeasonStartYear(const TServerStore& aStore) {
    const QDate day = aStore.Now().Date();
    return day.month() >= 9 ? day.year() : day.year() - 1;
}

// The name follows the season's start year, so a clock in January 2026 gives "Época 2025/2026".
QString SeedSeasonName(const TServerStore& aStore) {
    const int from = SeedSeasonStartYear(aStore);
    return QStringLiteral("Época %1/%2").arg(from).arg(from + 1);
}

namespace {

// A last entry some area gave a person directly becomes a passage through
// the entrance at that moment; then each person's last entry is their
// latest passage, as the door marks it: none without one.
void SeedLastEntriesThroughPassages(TServerStore& aStore) {
    // During the seed this is the frozen seed time, not the time of day the process runs at.
    const TDateTime now = aStore.Now();
    // Prefers the entrance turnstile by its name and otherwise takes the device with the lowest
    // key. The name must match the one the access devices are seeded with, or the passages go to
    // whichever device comes first.
    const qint64 door = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"AccDev\" ORDER BY (\"DeviceName\" = 'Torniquete entrada') DESC, \"Id\""));
    const qint64 zone = door > 0 ? FirstKey(aStore, QStringLiteral("SELECT \"AccZoneId\" FROM \"AccDev\" WHERE \"Id\" = ?"), {door}) : 0;
    const qint64 firstClub = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\""));
    struct TLast {
        qint64 Entity, Club, At;
    };
    // The rows are collected first and written after the query's scope has closed, so the passages
    // saved below don't change the table the query is still reading.
    QList<TLast> missing;
    {
        // Finds people whose last entry is later than their latest valid passage, counting only
        // moments up to now. A person with no passage compares against 0, so any last entry of
        // theirs qualifies; one whose passage is at the same moment is already covered and is left
        // out.
        TServerStore::TQuery q(aStore, QStringLiteral("SELECT e.\"Id\", COALESCE(e.\"ClubId\", 0), e.\"LastCheckIn\" FROM \"Entity\" e "
                                                     "WHERE COALESCE(e.\"LastCheckIn\", 0) > 0 AND e.\"LastCheckIn\" <= ? AND e.\"LastCheckIn\" > "
                                                     "COALESCE((SELECT MAX(a.\"CheckIn\") FROM \"AccReq\" a WHERE a.\"EntityId\" = e.\"Id\" "
                                                     "AND a.\"ValidAccess\" = 1 AND a.\"CheckIn\" <= ?), 0) ORDER BY e.\"Id\""),
                               {now.Ms(), now.Ms()});
        while (q.Next()) missing << TLast{q.Int(0), q.Int(1), q.Int(2)};
    }
    // Without a door or a club no passage can be written. The update below still runs then, so
    // last entries with no passage behind them are cleared.
    if (door > 0 && firstClub > 0) {
        TObjectArena arena;
        for (const TLast& l : missing) {
            // The visit lasts 55 minutes. If that end is still ahead of the seed time, the passage
            // is written without an exit and the person counts as inside: an entry at 08:30 with
            // the clock at 09:00 stays open.
            const TDateTime at = TDateTime::FromMs(l.At), out = at.AddMinutes(55);
            // A person without a club passes at the first one. The card number is a 7 and the
            // person's key padded to nine digits, so key 42 gives 7000000042.
            SeedPassage(aStore, arena,
                        {l.Entity, l.Club > 0 ? l.Club : firstClub, door, zone, QStringLiteral("7%1").arg(l.Entity, 9, 10, QLatin1Char('0')), at,
                         out <= now ? out : TDateTime(), at});
        }
    }
    // The key is qualified with the outer table's name because this text is placed inside an
    // UPDATE of Entity, which has no alias. With no valid passage MAX gives NULL, and that clears
    // the last entry.
    const QString latest = QStringLiteral("(SELECT MAX(a.\"CheckIn\") FROM \"AccReq\" a WHERE a.\"EntityId\" = \"Entity\".\"Id\" "
                                          "AND a.\"ValidAccess\" = 1 AND a.\"CheckIn\" <= ?)");
    // The access dashboards' rhythms run up to the process clock, which may
    // be days past the seed's (a demo made on a Monday and started later).
    const TDateTime latestUpTo = std::max(now, TDateTime::FromMs(TDateTime::Now().Ms() / 1000 * 1000));
    // The subquery text goes in twice, once for the new value and once for the comparison, which
    // is why the same moment is bound twice. The comparison limits the update to rows whose value
    // really changes. It must run after the passages above are saved, or those last entries would
    // be lost.
    aStore.Run(QStringLiteral("UPDATE main.\"Entity\" SET \"LastCheckIn\" = %1 WHERE COALESCE(\"LastCheckIn\", 0) <> COALESCE(%1, 0)").arg(latest),
               {latestUpTo.Ms(), latestUpTo.Ms()})
        .finish();
}

}  // namespace

// Builds the whole demo in one call. It expects a store that holds no such rows yet, since nothing
// here looks for existing ones. At least three members are made whatever aMembers says, because
// three logins need them.
void SeedDemoCompany(TServerStore& aStore, int aMembers, const TDateTime& aSeedTime) {
    // From here to the end of the seed the store's Now() gives the seed time, so the helpers that
    // read it date their rows alike on each run. The clock has to be cleared on both ways out,
    // after the commit and in the catch block.
    aStore.SetClock([aSeedTime] { return aSeedTime; });
    aStore.Begin();
    try {
        // Holds the objects that later rows point at (country, clubs, plans, staff), so it has to
        // live until the base rows are saved. The order of the saves below matters too: a row is
        // stored before the ones that refer to it.
        TObjectArena arena;
        auto* eur = arena.Make<TCurrenc>();
        eur->SetCurrencyCode(QStringLiteral("EUR"));
        eur->SetName(QStringLiteral("Euro"));
        eur->SetExchange(1.0);
        SavedIn(aStore, arena, eur);
        auto* pt = arena.Make<TCountry>();
        pt->SetCountryCode(QStringLiteral("PT"));
        pt->SetName(QStringLiteral("Portugal"));
        pt->SetPhoneCode(QStringLiteral("+351"));
        pt->SetCurrencId(eur);
        SavedIn(aStore, arena, pt);
        auto* es = arena.Make<TCountry>();
        es->SetCountryCode(QStringLiteral("ES"));
        es->SetName(QStringLiteral("Espanha"));
        es->SetPhoneCode(QStringLiteral("+34"));
        es->SetCurrencId(eur);
        SavedIn(aStore, arena, es);
        auto* prompt = arena.Make<TPayTerm>();
        prompt->SetDescription(QStringLiteral("Pronto pagamento"));
        prompt->SetDays(0);
        SavedIn(aStore, arena, prompt);
        auto* thirty = arena.Make<TPayTerm>();
        thirty->SetDescription(QStringLiteral("30 dias"));
        thirty->SetDays(30);
        SavedIn(aStore, arena, thirty);
        // The till's three buttons stand for mechanisms of fixed ids and
        // kinds (cash -1, bank transfer -3, debit card network -5); the
        // others take the sequence's ids.
        struct TSeedMech {
            const char* Description;
            qint64 FixedId;
            int Kind;
        };
        // A fixed id of 0 keeps the key the store gives, and a kind of -1 leaves the mechanism
        // without a type.
        const TSeedMech seedMechs[] = {{"Numerário", -1, int(TPayMcTy::pmtNU)},
                                       {"Multibanco", -5, int(TPayMcTy::pmtCD)},
                                       {"Débito direto", 0, -1},
                                       {"MB Way", 0, -1},
                                       {"T. Bancária", -3, int(TPayMcTy::pmtTB)}};
        QList<TPayMech*> mechs;
        for (const TSeedMech& d : seedMechs) {
            auto* m = arena.Make<TPayMech>();
            m->SetDescription(S(d.Description));
            m->SetEnabled(1);
            if (d.Kind >= 0) m->SetPayMcTyId(d.Kind);
            SavedIn(aStore, arena, m);
            if (d.FixedId != 0) {
                // The row first takes a key of the sequence and is then renumbered. The object in
                // memory must get the new key as well, or members and supplier saved later would
                // point at a row that no longer exists.
                aStore.Run(QStringLiteral("UPDATE main.\"PayMech\" SET \"Id\" = ? WHERE \"Id\" = ?"), {d.FixedId, m->Id()}).finish();
                m->SetId(d.FixedId);
            }
            // The members' and the supplier's mechanisms, as before the transfer was seeded.
            if (mechs.size() < 4) mechs << m;
        }

        auto* company = arena.Make<TCompany>();
        company->SetName(QStringLiteral("Vantor Demo, Lda"));
        company->SetBusinessName(QStringLiteral("Clubes Vantor Demo"));
        company->SetTaxEntity(QStringLiteral("Lisboa"));
        company->SetTaxRegistrationNr(QStringLiteral("509999999"));
        company->SetRegistration(QStringLiteral("Conservatória Reg. Comercial Lisboa"));
        company->SetRegistrationNumber(QStringLiteral("509999999"));
        company->SetCapital(5000.0);
        company->SetEmail(QStringLiteral("geral@demo.vantor"));
        company->SetDemoMode(1);
        company->SetEnabled(1);
        company->SetAddressIdCp(NewAddress(arena, 0, pt));
        company->SetCountryId(pt);
        company->SetCurrencId(eur);
        SavedIn(aStore, arena, company);

        QList<TClub*> clubs;
        int n = 0;
        for (const char* name : {"Clube Centro", "Clube Norte"}) {
            auto* set = arena.Make<TClubSet>();
            // The first club is the larger one. The settings object is not saved on its own here;
            // it is attached to the club, as the address is, before the club is saved.
            set->SetMaxClubCapacity(n == 0 ? 250 : 120);
            set->SetAccessTolerance(15);
            set->SetDisplayColor(n == 0 ? QStringLiteral("#1E88E5") : QStringLiteral("#43A047"));
            auto* club = arena.Make<TClub>();
            club->SetName(S(name));
            club->SetEmail(QStringLiteral("clube%1@demo.vantor").arg(n + 1));
            club->SetPhone(QStringLiteral("21000000%1").arg(n + 1));
            club->SetEnabled(1);
            club->SetAddressId(NewAddress(arena, n + 1, pt));
            club->SetCompanyId(company);
            club->SetClubSetId(set);
            clubs << SavedIn(aStore, arena, club);
            ++n;
        }

        struct TSettingRow {
            const char* Section;
            const char* Field;
            const char* Value;
            int Type;
            int Editable;
        };
        // The three default keys of "1" mean the first company, club and payment term saved above,
        // so they hold only if the store gives those rows that key. In this table type 0 goes with
        // whole numbers and type 1 with text.
        const TSettingRow settings[] = {
            {"Company", "DefaultCompanyId", "1", 0, 0},     {"Company", "DefaultClubId", "1", 0, 1},
            {"Sys", "Currency", "EUR", 1, 0},               {"Sys", "Country", "PT", 1, 0},
            {"Member", "CustomCodPrefix", "S", 1, 1},       {"Member", "DaysBeforeExpireWarning", "15", 0, 1},
            {"Document", "DefaultPayTermId", "1", 0, 1},    {"Access", "ToleranceMinutes", "15", 0, 1},
            // The certification number of the invoicing program, of the demo's own making (no
            // certified program's): the QR codes, the SAF-T files and the series list read it.
            {"R7XVantor", "SoftwareCertificateNumber", "9999", 0, 0},
        };
        for (const TSettingRow& r : settings) {
            auto* s = arena.Make<TSetting>();
            s->SetKeySection(S(r.Section));
            s->SetKeyField(S(r.Field));
            s->SetKeyValue(S(r.Value));
            s->SetKeyValueType(r.Type);
            s->SetEditableByUser(r.Editable);
            SavedIn(aStore, arena, s);
        }

        // Computed once, because all the logins made here share the one demo password and store
        // the same digest.
        const QString digest = TSysEncryptation::MD5(DemoCompanyPassword());
        // Makes the login for a person. The callers pass an entity that is already saved, so its
        // key exists when the login refers to it.
        auto user = [&](const TDemoLogin& l, TEntity* aEntity, int aDisabled) {
            auto* u = arena.Make<TUserX>();
            // The user name is the part of the address before the @, cut to 20 characters.
            u->SetUserName(QString::fromUtf8(l.Email).section(QLatin1Char('@'), 0, 0).left(20));
            u->SetUserEmail(S(l.Email));
            u->SetUserPassword(digest);
            u->SetUserRole(S(l.Role));
            u->SetChangePasswordNextLogin(0);
            u->SetDisabled(aDisabled);
            u->SetEntityId(aEntity);
            SavedIn(aStore, arena, u);
        };
        auto* manager = arena.Make<TManager>();
        FillEntity(manager, QStringLiteral("Helena Gestora"), int(TEntityType::etManager), clubs[0], aSeedTime);
        // The staff the agenda offers as the responsible of an appointment.
        manager->SetCalendarAvailable(1);
        // The argument saves the person before the login is made; the other staff below follow the
        // same pattern, each with its own row of the login table.
        user(kLogins[0], SavedIn(aStore, arena, manager), 0);
        auto* trainer = arena.Make<TTrainer>();
        FillEntity(trainer, QStringLiteral("Bruno Treinador"), int(TEntityType::etTrainer), clubs[0], aSeedTime);
        trainer->SetCalendarAvailable(1);
        user(kLogins[1], SavedIn(aStore, arena, trainer), 0);
        auto* head = arena.Make<TTrainer>();
        FillEntity(head, QStringLiteral("Carlos Coordenador"), int(TEntityType::etTrainer), clubs[1], aSeedTime);
        head->SetCalendarAvailable(1);
        head->SetManager(1);
        user(kLogins[2], SavedIn(aStore, arena, head), 0);
        auto* nutrio = arena.Make<TNutrio>();
        FillEntity(nutrio, QStringLiteral("Diana Nutricionista"), int(TEntityType::etNutrio), clubs[0], aSeedTime);
        nutrio->SetCalendarAvailable(1);
        user(kLogins[3], SavedIn(aStore, arena, nutrio), 0);
        auto* sale = arena.Make<TSaleMan>();
        FillEntity(sale, QStringLiteral("Eduardo Comercial"), int(TEntityType::etSaleman), clubs[1], aSeedTime);
        sale->SetCalendarAvailable(1);
        user(kLogins[4], SavedIn(aStore, arena, sale), 0);
        auto* former = arena.Make<TStaff>();
        FillEntity(former, QStringLiteral("Fernando Inativo"), int(TEntityType::etStaff), clubs[1], aSeedTime);
        // This row carries a manager's role but is stored disabled, with a plain staff entity
        // behind it, which shows how a disabled login is refused.
        user(kLogins[5], SavedIn(aStore, arena, former), 1);

        // Products and plans: families, sub-families, units and the VAT rates they need.
        auto* vatNormal = arena.Make<TTax>();
        vatNormal->SetDescription(QStringLiteral("IVA 23%"));
        vatNormal->SetTaxPercente(23.0);
        vatNormal->SetTaxTypeId(int(TTaxType::TtIVA));
        vatNormal->SetTaxCodeId(int(TTaxCode::TcNOR));
        vatNormal->SetCountryId(pt);
        SavedIn(aStore, arena, vatNormal);
        auto* vatReduced = arena.Make<TTax>();
        vatReduced->SetDescription(QStringLiteral("IVA 6%"));
        vatReduced->SetTaxPercente(6.0);
        vatReduced->SetTaxTypeId(int(TTaxType::TtIVA));
        vatReduced->SetTaxCodeId(int(TTaxCode::TcRED));
        vatReduced->SetCountryId(pt);
        SavedIn(aStore, arena, vatReduced);
        auto unit = [&](const char* aName, const char* aShort) {
            auto* u = arena.Make<TProdUni>();
            u->SetDescription(S(aName));
            u->SetSmallDescription(S(aShort));
            return SavedIn(aStore, arena, u);
        };
        TProdUni* each = unit("Unidade", "UN");
        TProdUni* month = unit("Mês", "MES");
        auto family = [&](const char* aName) {
            auto* f = arena.Make<TProdGT>();
            f->SetDescription(S(aName));
            return SavedIn(aStore, arena, f);
        };
        auto group = [&](const char* aName, TProdGT* aFamily) {
            auto* g = arena.Make<TProdGrp>();
            g->SetDescription(S(aName));
            g->SetProdGTId(aFamily);
            return SavedIn(aStore, arena, g);
        };
        TProdGT* services = family("Serviços");
        TProdGT* bar = family("Bar");
        TProdGT* shop = family("Loja");
        TProdGrp* fees = group("Mensalidades", services);
        TProdGrp* packs = group("Packs de treino", services);
        TProdGrp* drinks = group("Bebidas", bar);
        TProdGrp* supplements = group("Suplementos", bar);
        TProdGrp* clothes = group("Vestuário", shop);
        TProdGrp* accessories = group("Acessórios", shop);
        // Runs parallel to the list of clubs: warehouses[c] belongs to clubs[c], and the series
        // loop below depends on that.
        QList<TWHouse*> warehouses;
        for (TClub* club : clubs) {
            auto* w = arena.Make<TWHouse>();
            w->SetDescription(QStringLiteral("Armazém %1").arg(club->Name()));
            w->SetClubId(club);
            warehouses << SavedIn(aStore, arena, w);
        }

        // Document types, one series (sector) per club with every type, and a cash desk per club.
        struct TDocTypeRow {
            const char* Code;
            const char* Name;
            int CurrentAccount;  // +1 debits the customer, -1 credits, 0 settled at once
        };
        const TDocTypeRow docTypes[] = {
            {"FT", "Fatura", 1},           {"FR", "Fatura-recibo", 0}, {"FS", "Fatura simplificada", 0},
            {"NC", "Nota de crédito", -1}, {"RE", "Recibo", -1},
        };
        QList<TDocSett*> types;
        for (const TDocTypeRow& r : docTypes) {
            auto* t = arena.Make<TDocSett>();
            t->SetTypeCode(S(r.Code));
            t->SetName(S(r.Name));
            t->SetDescription(S(r.Name));
            t->SetSequenceControl(1);
            t->SetFinancial(1);
            t->SetEnabled(1);
            t->SetCurrentAccountId(r.CurrentAccount);
            types << SavedIn(aStore, arena, t);
        }
        for (int c = 0; c < clubs.size(); ++c) {
            auto* sector = arena.Make<TDocSct>();
            sector->SetDescription(QStringLiteral("Série %1").arg(clubs[c]->Name()));
            sector->SetSectionCode(QStringLiteral("C%1").arg(c + 1));
            sector->SetRestartEveryYear(1);
            sector->SetSourceBillingId(int(TSourceBilling::sbProducedInApplication));
            sector->SetEnabled(1);
            sector->SetAvailableForDirectDebit(1);
            sector->SetClubId(clubs[c]);
            sector->SetCompanyId(company);
            sector->SetWHouseId(warehouses[c]);
            SavedIn(aStore, arena, sector);
            // Picks up the link between this series and the invoice-receipt type (FR, not the RE
            // receipt) while the links are made, because the club's cash desk below needs it.
            // Without an FR row among the types it would stay null.
            TDocScSt* receipts = nullptr;
            for (TDocSett* t : types) {
                auto* link = arena.Make<TDocScSt>();
                link->SetEnabled(1);
                link->SetDocSettId(t);
                link->SetDocSctId(sector);
                SavedIn(aStore, arena, link);
                if (t->TypeCode() == QLatin1String("FR")) receipts = link;
            }
            auto* cash = arena.Make<TAccCash>();
            cash->SetDescription(QStringLiteral("Caixa %1").arg(clubs[c]->Name()));
            cash->SetEnabled(1);
            cash->SetClubId(clubs[c]);
            cash->SetCompanyId(company);
            cash->SetDocScStId(receipts);
            SavedIn(aStore, arena, cash);
        }
        // Fills what goods and plans share, without saving. It enables the product and marks it as
        // stocked only when it is of the goods type, so a caller that wants other values must set
        // them after this call.
        auto fillProduct = [&](TProduct* p, const QString& aCode, const QString& aName, TProdTyp aType, double aPrice,
                               TTax* aTax, TProdUni* aUnit, TProdGrp* aGroup, TClub* aClub) {
            p->SetProductCode(aCode);
            p->SetDescription(aName);
            p->SetStockInOut(aType == TProdTyp::ptProducts ? 1 : 0);
            p->SetProdTypId(int(aType));
            // Prices are given with tax, so the rate is taken out first. The cost is then 60 % of
            // the net price rounded to cents, to agree with the 40 % margin set below. A T-shirt
            // at 15.00 with 23 % tax nets 12.195, and 12.195 x 60 = 731.7 rounds to 732, a cost of
            // 7.32.
            const double net = aPrice / (1.0 + aTax->TaxPercente() / 100.0);
            p->SetStandardCost(qRound(net * 60.0) / 100.0);
            p->SetLastCost(p->StandardCost());
            p->SetAverageCost(p->StandardCost());
            p->SetProfitMargin(40.0);
            p->SetSalePriceBaseId(0);
            p->SetSalePrice(aPrice);
            p->SetPriceWithTax(1);
            p->SetEnabled(1);
            p->SetCustomerDiscount(1);
            p->SetProductCategoryId(int(TProductCategory::pcGoods));
            p->SetTaxId(aTax);
            p->SetProdUniId(aUnit);
            p->SetProdGrpId(aGroup);
            p->SetClubId(aClub);
        };
        struct TProductRow {
            const char* Code;
            const char* Name;
            double Price;
            bool Reduced;
            int Group;  // 0 drinks, 1 supplements, 2 clothes, 3 accessories
            bool Enabled;
        };
        const TProductRow products[] = {
            {"AGUA50", "Água 50cl", 1.0, true, 0, true},
            {"ISOT33", "Bebida isotónica 33cl", 2.2, false, 0, true},
            {"BARPROT", "Barra proteica", 2.8, false, 1, true},
            {"WHEY1KG", "Proteína whey 1 kg", 34.9, false, 1, true},
            {"TSHIRT", "T-shirt Vantor", 15.0, false, 2, true},
            {"TOALHA", "Toalha de treino", 9.5, false, 3, true},
            {"CADEADO", "Cadeado de cacifo", 6.0, false, 3, true},
            {"GARRAFA", "Garrafa reutilizável", 7.5, false, 3, false},
        };
        // Indexed by the Group column of the product rows, so its order must follow the numbers
        // explained there.
        TProdGrp* const productGroups[] = {drinks, supplements, clothes, accessories};
        for (const TProductRow& r : products) {
            auto* p = arena.Make<TOthProd>();
            fillProduct(p, S(r.Code), S(r.Name), TProdTyp::ptProducts, r.Price, r.Reduced ? vatReduced : vatNormal, each,
                        productGroups[r.Group], nullptr);
            // Has to come after fillProduct, which enables every product; this is what leaves the
            // one row marked false out of sale.
            p->SetEnabled(r.Enabled ? 1 : 0);
            SavedIn(aStore, arena, p);
        }
        auto period = [&](const char* aName, int aMonths) {
            auto* p = arena.Make<TPeriod>();
            p->SetDescription(S(aName));
            p->SetMonthNumber(aMonths);
            p->SetPeriodIn(0);  // months
            return SavedIn(aStore, arena, p);
        };
        TPeriod* monthly = period("Mensal", 1);
        TPeriod* quarterly = period("Trimestral", 3);
        TPeriod* yearly = period("Anual", 12);
        auto agreement = [&](const char* aName, TPeriod* aPeriod) {
            auto* a = arena.Make<TAgreem>();
            a->SetDescription(S(aName));
            a->SetRenewable(1);
            a->SetPeriodId(aPeriod);
            return SavedIn(aStore, arena, a);
        };
        TAgreem* monthlyAgreement = agreement("Renovação mensal", monthly);
        TAgreem* quarterlyAgreement = agreement("Renovação trimestral", quarterly);
        TAgreem* yearlyAgreement = agreement("Renovação anual", yearly);
        struct TPlanRow {
            const char* Code;
            const char* Name;
            double Price;
            TAgreem* Agreement;
            TAccType Access;
            int Entries;  // of the access period; -1 free
            bool Pack;
        };
        const TPlanRow plans[] = {
            {"LIVRE", "Mensalidade livre", 39.9, monthlyAgreement, TAccType::AtDaily, -1, false},
            {"MANHAS", "Mensalidade manhãs", 29.9, monthlyAgreement, TAccType::AtDaily, 1, false},
            {"TRIM", "Trimestral livre", 109.0, quarterlyAgreement, TAccType::AtDaily, -1, false},
            {"ANUAL", "Anual livre", 399.0, yearlyAgreement, TAccType::AtDaily, -1, false},
            {"PT10", "Pack 10 sessões PT", 250.0, monthlyAgreement, TAccType::AtVariable, 10, true},
        };
        // Plans belong to a club, unlike the goods above, so each row is made once per club with
        // the club's number at the end of its code: LIVRE-1 and LIVRE-2.
        for (int c = 0; c < clubs.size(); ++c) {
            for (const TPlanRow& r : plans) {
                auto* p = arena.Make<TPerProd>();
                fillProduct(p, QStringLiteral("%1-%2").arg(S(r.Code)).arg(c + 1),
                            QStringLiteral("%1 (%2)").arg(S(r.Name), clubs[c]->Name()), TProdTyp::ptServices, r.Price, vatNormal,
                            month, r.Pack ? packs : fees, clubs[c]);
                p->SetPeriodicProduct(1);
                p->SetProductCategoryId(int(TProductCategory::pcGoods));
                p->SetAccTypeId(int(r.Access));
                p->SetAccTypeIdC(int(TAccType::AtNone));
                p->SetAccessNumber(r.Entries);
                p->SetPaymentTolerance(10);
                // Counts a month as 30 days, so the quarterly plan has 90 and the yearly one 360.
                // This is a nominal length, not the distance between two calendar dates.
                p->SetDaysInPeriod(30 * r.Agreement->PeriodId()->MonthNumber());
                p->SetCheckSchedule(0);
                p->SetCheckAccessZone(0);
                // The pack fields go together: a pack gets the personal trainer type with 10
                // sessions of 60 minutes, and the other plans get no type and zeros.
                p->SetPackTypeId(int(r.Pack ? TPackType::ptPersonalTrainer : TPackType::ptNone));
                p->SetPackSessionNr(r.Pack ? 10.0 : 0.0);
                p->SetPackSessionTime(r.Pack ? 60 : 0);
                p->SetAverageMonthlyFee(0);
                p->SetProRataOnFirstPerPay(1);
                p->SetClassAdvancePriority(0);
                p->SetPeriodId(r.Agreement->PeriodId());
                p->SetAgreemId(r.Agreement);
                SavedIn(aStore, arena, p);
            }
        }

        // A supplier (its payment term is the 30 days one).
        auto* supplier = arena.Make<TSupplie>();
        FillEntity(supplier, QStringLiteral("Distribuidora Lenteira, Lda"), int(TEntityType::etSupplie), nullptr, aSeedTime);
        supplier->SetEmail(QStringLiteral("encomendas@lenteira.exemplo.pt"));
        supplier->SetPayTermId(thirty);
        supplier->SetPayMechId(mechs[1]);
        supplier->SetCountryId(pt);
        supplier->SetAddressIdBi(NewAddress(arena, 2, pt));
        SavedIn(aStore, arena, supplier);

        // Builds row i without saving it, from the index alone, so the same row gives the same
        // member on each run. The arena is a parameter because the first three members must
        // outlive their turn and the rest need not.
        auto member = [&](TObjectArena& a, int i) {
            auto* m = a.Make<TMember>();
            // Neither the gender nor the club follows the row's parity (the
            // states, payments and birthdays do): the club swaps it every ten
            // members, so each club holds women and men.
            const QString name = QStringLiteral("%1 %2 %3")
                                     .arg(S(kFirst[SeedFirstNameIndex(i, 20)]), S(kLast[(i / 20) % 16]), S(kLast[(i * 7 + 3) % 16]));
            // Row 9 falls in the second club, row 10 as well (10 + 1 = 11, odd), and row 11 in the
            // first: the alternation turns over at each ten.
            FillEntity(m, name, int(TEntityType::etMember), clubs[(i + i / 10) % 2], aSeedTime);
            m->SetEmail(QStringLiteral("socio%1@exemplo.pt").arg(i + 1));
            m->SetCellPhone(QStringLiteral("91%1").arg(1000000 + i * 7919 % 9000000));
            m->SetAddressIdBi(NewAddress(a, i + 3, pt));
            m->SetPayTermId(prompt);
            // The four mechanisms are dealt out in turn, so row 5 gets the second one.
            m->SetPayMechId(mechs[i % mechs.size()]);
            m->SetCountryId(pt);
            m->SetCustomCod(QStringLiteral("S%1").arg(i + 1, 5, 10, QLatin1Char('0')));
            // The parts cycle separately, and stopping at day 28 keeps the date valid in any
            // month, February included. Row 30 gives 3 July 1990.
            m->SetBirthday(TDateTime::FromDate(1960 + i % 45, 1 + i % 12, 1 + i % 28));
            m->SetMemberStatusId(0);
            return m;
        };
        // The members with a login come first.
        for (int i = 0; i < 3; ++i) {
            // These three use the function's own arena, as their logins refer to them, and take
            // rows 6 to 8 of the login table. The second owes 45 euros and the third has not
            // accepted the data terms, which is what the notes of those logins announce.
            TMember* m = member(arena, i);
            if (i == 1) m->SetBalance(-45.0);
            if (i == 2) m->SetDataProcessingAuth(0);
            user(kLogins[6 + i], SavedIn(aStore, arena, m), 0);
        }
        for (int i = 3; i < aMembers; ++i) {
            // One arena per member, because nothing later needs these objects; the shared one
            // would grow with aMembers.
            TObjectArena memberArena;
            aStore.Save(member(memberArena, i));
            // Commits in batches so that a large demo does not build up one huge transaction. From
            // then on a failure rolls back only the work since the last commit.
            if (i % 500 == 0) {
                aStore.Commit();
                aStore.Begin();
            }
        }
        // Closes the base rows and members before the area seeds start, so these work on stored
        // data in a fresh transaction.
        aStore.Commit();
        aStore.Begin();
        // The order of these three steps matters: the areas create the sales that settle first
        // quotas and the last entries, then the states are brought up to those sales, and then the
        // last entries are matched with passages.
        SeedEveryDemoArea(aStore);
        // The pending members whose first quota an area's sales settled are
        // active, as the program makes them after each write.
        ServerMemberState::ActivatePaidMembers(aStore);
        SeedLastEntriesThroughPassages(aStore);
        aStore.Commit();
    } catch (...) {
        aStore.Rollback();
        // The clock is cleared before the exception goes on, so the caller does not get back a
        // store stuck at the seed time.
        aStore.SetClock(nullptr);
        throw;
    }
    // Must come before the carry, which asks the store for the current year and would otherwise
    // get the seed's. The seed is already committed here, so a failure in the carry leaves the
    // demo in place.
    aStore.SetClock(nullptr);
    CarryDemoToNow(aStore);
}

// Runs in a transaction of its own, so no other may be open on the store when it is called. On
// failure it rolls back and passes the exception on.
void CarryDemoToNow(TServerStore& aStore) {
    aStore.Begin();
    try {
        ServerAtSeries::CarryDemoSeries(aStore, aStore.Now().Year());
    } catch (...) {
        aStore.Rollback();
        throw;
    }
    aStore.Commit();
}

// Writes one valid passage. The same door serves as entrance and exit, and the record's version is
// the moment the caller gives, not the store's clock.
void SeedPassage(TServerStore& aStore, TObjectArena& aArena, const TSeedPassage& aPassage) {
    auto* r = aArena.Make<TAccReq>();
    r->SetCardNumber(aPassage.Card);
    r->SetCheckIn(aPassage.In);
    // An empty exit time means the person is still inside, so neither the exit time nor the exit
    // device is set.
    if (!aPassage.Out.IsZero()) {
        r->SetCheckOut(aPassage.Out);
        r->SetAccDevIdOut(Ref<TAccDev>(aArena, aPassage.Door));
    }
    r->SetBlockCheckIn(0);
    r->SetBlockCheckOut(0);
    r->SetValidAccess(1);
    r->SetRecVersion(aPassage.Written);
    r->SetEntityId(Ref<TEntity>(aArena, aPassage.Entity));
    r->SetClubId(Ref<TClub>(aArena, aPassage.Club));
    r->SetAccZoneId(Ref<TAccZone>(aArena, aPassage.Zone));
    r->SetAccDevIdIn(Ref<TAccDev>(aArena, aPassage.Door));
    aStore.Save(r);
}

// Tells whether a seeded booking would get a free place. A class that isn't found or is cancelled
// gives false, and the order of the tests matters, since the class is read only once it is known
// to exist. Nothing is booked here, so the answer holds only until the next booking.
bool SeedBookingFits(TServerStore& aStore, qint64 aDaiClaId, qint64 aEntityId) {
    const std::optional<ClassCalendar::TClass> cls = ClassCalendar::StoredClass(aStore, aDaiClaId);
    return cls && !cls->Cancelled && ClassCalendar::PlaceFor(aStore, *cls, aEntityId) == ClassCalendar::TPlace::Free;
}

// Gives a member a plan and returns the record's key. Without an end date it reuses a running,
// uncancelled record of the same plan, so several area seeds can ask for it without making
// duplicates. With an end date it adds a new record each time.
qint64 SeedPlanRecord(TServerStore& aStore, qint64 aMember, qint64 aPlan, const QDate& aStart, const QDate& aEnd) {
    TObjectArena arena;
    const TDateTime start = TDateTime::FromDate(aStart);
    if (!aEnd.isValid())
        if (const qint64 running = FirstKey(aStore,
                                            QStringLiteral("SELECT \"Id\" FROM \"Ent_Pro\" WHERE \"MemberId\" = ? AND \"PerProdId\" = ? "
                                                           "AND COALESCE(\"Canceled\", 0) = 0 AND \"EndOfAgreement\" IS NULL ORDER BY \"Id\" LIMIT 1"),
                                            {aMember, aPlan});
            running > 0) {
            auto* e = LoadAs<TEnt_Pro>(aStore, running, arena);
            // The start only moves back. With a plan running since 1 March, a request from 1
            // February moves it to that day, and one from 1 April leaves the row as it is; either
            // way the same key is returned.
            if (e && start < e->StartOfAgreement()) {
                e->SetStartOfAgreement(start);
                e->SetCreatedIn(std::min(start, aStore.Now()));
                aStore.Save(e);
            }
            return running;
        }
    auto* e = arena.Make<TEnt_Pro>();
    e->SetStartOfAgreement(start);
    if (aEnd.isValid()) e->SetEndOfAgreement(TDateTime::FromDate(aEnd));
    // Given when it starts, or now for one that starts later.
    e->SetCreatedIn(std::min(start, aStore.Now()));
    e->SetRecVersion(aStore.Now());
    e->SetExcludedDirectDebit(0);
    // The member and the entity share one key, as do the plan and the product, so each key is set
    // in both of its references.
    e->SetMemberId(Ref<TMember>(arena, aMember));
    e->SetEntityId(Ref<TEntity>(arena, aMember));
    e->SetPerProdId(Ref<TPerProd>(arena, aPlan));
    e->SetProductId(Ref<TProduct>(arena, aPlan));
    return aStore.Save(e);
}

// Applies the changes in list order through the server's own member-state functions. A refused
// change is logged and the rest are still tried; the result is true only if all succeeded, and an
// empty list gives true.
bool SeedMemberStates(TServerStore& aStore, qint64 aMember, const QList<TSeedStatus>& aChanges, qint64 aUserXId) {
    bool all = true;
    for (qsizetype i = 0; i < aChanges.size(); ++i) {
        const TSeedStatus& c = aChanges.at(i);
        // A cancellation the member stays in is the server's, plans and
        // quotas with it; one she returns from is a state of her past.
        const bool returns = c.Returns || std::any_of(aChanges.cbegin() + i + 1, aChanges.cend(),
                                                      [](const TSeedStatus& aLater) { return aLater.Kind == TSeedStatus::Enable; });
        ServerMemberState::TResult r;
        switch (c.Kind) {
        case TSeedStatus::Subscribe: r = ServerMemberState::Subscribe(aStore, aMember, c.State, c.From, c.Reason, aUserXId); break;
        case TSeedStatus::Cancel:
            r = returns ? ServerMemberState::Cancel(aStore, aMember, c.From, c.Reason, aUserXId)
                        : ServerMemberState::CancelWithPlans(aStore, aMember, c.From, c.Reason, aUserXId);
            break;
        case TSeedStatus::Enable: r = ServerMemberState::Enable(aStore, aMember, c.From, c.Reason, aUserXId); break;
        case TSeedStatus::StandBy: r = ServerMemberState::StandBy(aStore, aMember, c.From, c.To, c.Reason, aUserXId); break;
        }
        if (!r.Success) {
            qWarning("seed: member %lld: %s", aMember, qUtf8Printable(r.Message));
            all = false;
        }
    }
    return all;
}

// Moves on by one name after each full round, so women and men change places between even and odd
// rows. With 20 names, row 19 gives 19, row 20 gives 21 % 20 = 1 and row 40 gives 42 % 20 = 2.
// aNames must not be 0.
int SeedFirstNameIndex(int aRow, int aNames) { return (aRow + aRow / aNames) % aNames; }

// Returns 1 for a woman and 0 otherwise, judged by the first name alone. An empty name gives 0. A
// woman's name that doesn't end in "a" must be added to the list below, or it is taken for a
// man's.
qint64 SeedGenderOfName(const QString& aName) {
    // Portuguese women's names end in "a" but for a few the demo uses.
    static const QStringList kWomen = {QStringLiteral("Inês"), QStringLiteral("Beatriz"), QStringLiteral("Alice"),
                                       QStringLiteral("Irene"), QStringLiteral("Isabel"), QStringLiteral("Raquel"),
                                       QStringLiteral("Leonor")};
    // Empty sections are skipped, so leading spaces don't yield an empty first name.
    const QString first = aName.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    return first.endsWith(QLatin1Char('a')) || kWomen.contains(first) ? 1 : 0;
}

// Encodes the image in memory; the buffer writes straight into the byte array that is returned.
QByteArray SeedPng(const QImage& aImage) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "PNG").write(aImage);
    return bytes;
}

// Draws a plain head and shoulders in a lighter tone of the background colour and saves it as a
// photo. The caller's arena holds the returned object, so it can be attached to a person before
// that person is saved.
TPhoto* SeedPortraitPhoto(TServerStore& aStore, TObjectArena& aArena, const QColor& aColor, int aSide) {
    QImage image(aSide, aSide, QImage::Format_ARGB32);
    image.fill(aColor);
    QPainter p(&image);
    p.setBrush(aColor.lighter(155));
    p.setPen(Qt::NoPen);
    // The shapes are laid out on a grid of 120 and scaled to the side asked for. At 240 the factor
    // is 2, so the head is a circle 100 wide at 70, 40.
    const double u = aSide / 120.0;
    p.drawEllipse(QRectF(35 * u, 20 * u, 50 * u, 50 * u));
    // This ellipse reaches down to 135 on the grid of 120, so the image's edge cuts it and it
    // looks like shoulders.
    p.drawEllipse(QRectF(20 * u, 75 * u, 80 * u, 60 * u));
    // Painting must be finished before the image is encoded below.
    p.end();
    auto* photo = aArena.Make<TPhoto>();
    photo->SetPhoto(SeedPng(image));
    photo->SetRecVersion(aStore.Now());
    aStore.Save(photo);
    return photo;
}

// Finds or creates a status reason by title and kind, so seeds that share a reason get the same
// key.
qint64 SeedReason(TServerStore& aStore, const QString& aTitle, int aKind, int aEnabled, int aOnline) {
    TObjectArena arena;
    const qint64 found = ServerKit::FirstKey(
        aStore, QStringLiteral("SELECT \"Id\" FROM \"StatusR\" WHERE \"Title\" = ? AND \"MemberStatusReasonId\" = ?"), {aTitle, aKind});
    auto* r = found > 0 ? ServerKit::LoadAs<TStatusR>(aStore, found, arena) : arena.Make<TStatusR>();
    // Nothing is written when the stored flags already reach what is asked.
    if (found > 0 && r->Enabled() >= aEnabled && r->Online() >= aOnline) return found;
    r->SetTitle(aTitle);
    r->SetMemberStatusReasonId(aKind);
    // Flags are only raised, so one seed can't switch off what another turned on. A reason stored
    // as enabled but not online, asked for with 0 and 1, ends up with both set; a new one starts
    // from 0 and takes the values asked.
    r->SetEnabled(std::max(found > 0 ? r->Enabled() : 0, aEnabled));
    r->SetOnline(std::max(found > 0 ? r->Online() : 0, aOnline));
    return aStore.Save(r);
}
