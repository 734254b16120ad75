// The reference tables as their editors show them: a second company that
// issues one SAF-T file (the demo company issues one per tax entity), the
// currencies with the words of their amounts, countries with and without a
// currency, a bank without BIC, the VAT exemption reasons and an exempt
// rate, the system agenda categories (negative ids, one of the available
// kind), a category whose colour text cannot be read, and a reason stored
// with the active flag 2. The clubs' settings as their editor shows them:
// the first club with colour, logo, SMS sender, a custom payment start,
// sales document defaults, a bank account, the online-payment demo pair,
// host data, online registrations and stored gateway fields; the second
// without any key and not online.

#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Server.AreaKit.h"
#include "Server.Options.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSqlQuery>

using namespace ServerKit;

namespace {

TCurrenc* TablesCurrency(TServerStore& aStore, TObjectArena& aArena, const char* aCode, const char* aName, const char* aPlural,
                         const char* aSingle, const char* aPluralDecimal, const char* aSingleDecimal, double aExchange) {
    const qint64 found = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Currenc\" WHERE \"CurrencyCode\" = ?"), {S(aCode)});
    auto* c = found > 0 ? LoadAs<TCurrenc>(aStore, found, aArena) : aArena.Make<TCurrenc>();
    c->SetCurrencyCode(S(aCode));
    c->SetName(S(aName));
    c->SetExchange(aExchange);
    c->SetPluralName(S(aPlural));
    c->SetSingleName(S(aSingle));
    c->SetPluralDecimalName(S(aPluralDecimal));
    c->SetSingleDecimalName(S(aSingleDecimal));
    aStore.Save(c);
    return c;
}

// A row moved to a fixed negative id (the system's own rows).
void TablesMoveTo(TServerStore& aStore, const char* aTable, qint64 aFrom, qint64 aTo) {
    aStore.Run(QStringLiteral("UPDATE main.\"%1\" SET \"Id\" = ? WHERE \"Id\" = ?").arg(QLatin1String(aTable)), {aTo, aFrom}).finish();
}

// The first club's logo: a wide mark on a transparent ground.
QByteArray TablesClubLogo() {
    QImage image(512, 256, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1E, 0x88, 0xE5));
    p.drawRoundedRect(QRectF(16, 48, 160, 160), 32, 32);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(56, 120, 80, 16));
    p.drawRect(QRectF(40, 100, 16, 56));
    p.drawRect(QRectF(136, 100, 16, 56));
    p.setBrush(QColor(0x26, 0x32, 0x38));
    p.drawRoundedRect(QRectF(200, 96, 296, 64), 16, 16);
    p.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

void TablesClubSettings(TServerStore& aStore, TObjectArena& aArena) {
    const QList<qint64> clubs = aStore.Keys(TClub::StaticMeta);
    if (clubs.size() < 2) return;
    auto* first = LoadAs<TClub>(aStore, clubs[0], aArena);
    auto* second = LoadAs<TClub>(aStore, clubs[1], aArena);
    if (!first || !second || !first->ClubSetId() || !second->ClubSetId()) return;
    TClubSet* set = first->ClubSetId();
    auto* logo = aArena.Make<TPhoto>();
    logo->SetPhoto(TablesClubLogo());
    aStore.Save(logo);
    set->SetPhotoId(logo);
    set->SetDisplayColor(QStringLiteral("#FF1E88E5"));
    set->SetSMSSender(QStringLiteral("VantorCtr"));
    set->SetAccessCheckScheduleClass(1);
    set->SetDocFooter(QStringLiteral("Obrigado pela sua visita."));
    set->SetPayDayDefId(int(TPayDayDef::pddFirstPayDay));
    set->SetPayDayFirst(SeedDate(aStore, 2026, 2, 1));
    set->SetPayDayJumpDays(30);
    set->SetExpiredLinkTimeMB(3);
    const TServerOptions options;
    set->SetEasyPayAccount(options.PaymentDemoAccount);
    set->SetEasyPayApiKey(options.PaymentDemoKey);
    set->SetOnline(1);
    set->SetHostIP(QStringLiteral("192.168.1.20"));
    set->SetHostMask(QStringLiteral("255.255.255.0"));
    set->SetHostGateway(QStringLiteral("192.168.1.1"));
    set->SetHostDNS1(QStringLiteral("1.1.1.1"));
    set->SetHostDNS2(QStringLiteral("8.8.8.8"));
    set->SetHostMACAddress(QStringLiteral("00:1A:2B:3C:4D:5E"));
    const qint64 sector = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"ClubId\" = ? ORDER BY \"Id\""), {clubs[0]});
    // The standard sales type (id -1) when the types have it, else the invoice-receipt.
    qint64 invoice = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"Id\" = -1"), {});
    if (invoice == 0)
        invoice = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = 'FR' ORDER BY \"Id\""), {});
    if (sector > 0) set->SetDocSctIdMB(LoadAs<TDocSct>(aStore, sector, aArena));
    if (invoice != 0) set->SetDocSettIdMB(LoadAs<TDocSett>(aStore, invoice, aArena));
    const qint64 account = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Account\" WHERE \"Id\" IN (SELECT \"Id\" FROM \"AccBank\") "
                                                           "AND \"CompanyId\" = ? ORDER BY \"Id\""),
                                    {first->CompanyId() ? first->CompanyId()->Id() : 0});
    if (account > 0) set->SetAccBankIdMB(LoadAs<TAccBank>(aStore, account, aArena));
    aStore.Save(set);
    // The second gateway's fields, which no screen shows, stored as they
    // arrived from an earlier installation.
    aStore.Run(QStringLiteral("UPDATE main.\"ClubSet\" SET \"BaseURLMB\" = ?, \"GatewayKeyMB\" = ?, \"EntityMB\" = ?, "
                              "\"SubEntityMB\" = ?, \"MBKeyMB\" = ?, \"MBWayKeyMB\" = ? WHERE \"Id\" = ?"),
               {QStringLiteral("https://gateway.example.pt/api"), QStringLiteral("GW-0001-KEY"), QStringLiteral("11249"),
                QStringLiteral("999"), QStringLiteral("MB-KEY-01"), QStringLiteral("MBW-KEY-01"), set->Id()})
        .finish();
    TClubSet* other = second->ClubSetId();
    other->SetOnline(0);
    other->SetPayDayDefId(int(TPayDayDef::pddSystemDate));
    aStore.Save(other);
}

}  // namespace

VANTOR_SERVER_SEED(Tables) {
    TObjectArena arena;
    TCurrenc* eur = TablesCurrency(aStore, arena, "EUR", "Euro", "euros", "euro", "cêntimos", "cêntimo", 1.0);
    TCurrenc* gbp = TablesCurrency(aStore, arena, "GBP", "Libra esterlina", "libras", "libra", "pence", "penny", 1.17);
    TablesCurrency(aStore, arena, "USD", "Dólar americano", "dólares", "dólar", "cêntimos", "cêntimo", 0.92);
    for (const auto& [code, name, phone, currenc] : std::initializer_list<std::tuple<const char*, const char*, const char*, TCurrenc*>>{
             {"FR", "França", "+33", eur}, {"GB", "Reino Unido", "+44", gbp}, {"AO", "Angola", "+244", nullptr}}) {
        auto* c = arena.Make<TCountry>();
        c->SetCountryCode(S(code));
        c->SetName(S(name));
        c->SetPhoneCode(S(phone));
        c->SetCurrencId(currenc);
        aStore.Save(c);
    }
    auto* ctt = arena.Make<TBank>();
    ctt->SetDescription(QStringLiteral("Banco CTT"));
    ctt->SetBankCode(QStringLiteral("0193"));
    ctt->SetCountryCode(QStringLiteral("PT"));
    aStore.Save(ctt);

    QList<TTaxEx*> exemptions;
    for (const auto& [code, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"M07", "Isento nos termos do artigo 9.º do CIVA"},
             {"M01", "Artigo 16.º, n.º 6 do CIVA"},
             {"M99", "Não sujeito ou não tributado"}}) {
        auto* e = arena.Make<TTaxEx>();
        e->SetTaxExceptionCode(S(code));
        e->SetDescription(S(text));
        aStore.Save(e);
        exemptions << e;
    }
    const qint64 pt = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Country\" WHERE \"CountryCode\" = 'PT'"), {});
    auto* exempt = arena.Make<TTax>();
    exempt->SetDescription(QStringLiteral("Isento"));
    exempt->SetTaxPercente(0.0);
    exempt->SetTaxTypeId(int(TTaxType::TtIVA));
    exempt->SetTaxCodeId(int(TTaxCode::TcISE));
    exempt->SetRegionId(qint64(TTaxRegionId::TrCO));
    exempt->SetTaxAmount(0.0);
    if (pt > 0) exempt->SetCountryId(LoadAs<TCountry>(aStore, pt, arena));
    exempt->SetTaxExId(exemptions.front());
    aStore.Save(exempt);

    // The system's categories (negative ids): one of the available kind.
    for (const auto& [id, title, category, color] : std::initializer_list<std::tuple<qint64, const char*, int, const char*>>{
             {-1, "Aniversário", 14, "#FFE277B0"}, {-2, "Disponibilidade (sistema)", 16, "#FF90CCFF"}}) {
        auto* e = arena.Make<TEventTp>();
        e->SetTitle(S(title));
        e->SetEventCategoryId(category);
        e->SetEventColor(S(color));
        e->SetEnabled(1);
        TablesMoveTo(aStore, "EventTp", aStore.Save(e), id);
    }
    auto* unreadable = arena.Make<TEventTp>();
    unreadable->SetTitle(QStringLiteral("Cor antiga"));
    unreadable->SetEventCategoryId(0);
    unreadable->SetEventColor(QStringLiteral("azulado"));
    unreadable->SetEnabled(1);
    aStore.Save(unreadable);

    auto* reason = arena.Make<TStatusR>();
    reason->SetTitle(QStringLiteral("Parceria antiga"));
    reason->SetMemberStatusReasonId(0);
    reason->SetEnabled(2);
    reason->SetOnline(0);
    aStore.Save(reason);

    // A second company, of one SAF-T file for every tax entity.
    auto* north = arena.Make<TCompany>();
    north->SetName(QStringLiteral("Vantor Norte, Lda"));
    north->SetTaxEntity(QStringLiteral("Global"));
    north->SetTaxRegistrationNr(QStringLiteral("509999980"));
    north->SetRegistration(QStringLiteral("Conservatória Reg. Comercial Porto"));
    north->SetRegistrationNumber(QStringLiteral("509999980"));
    north->SetCapital(2500.0);
    north->SetSingleAuditFile(1);
    north->SetEnabled(1);
    north->SetDemoMode(0);
    auto* address = arena.Make<TAddress>();
    address->SetAddressDetail(QStringLiteral("Rua de Santa Catarina, 100"));
    address->SetPostalCode(QStringLiteral("4000-442"));
    address->SetCity(QStringLiteral("Porto"));
    if (pt > 0) address->SetCountryId(LoadAs<TCountry>(aStore, pt, arena));
    north->SetAddressIdCp(address);
    if (pt > 0) north->SetCountryId(LoadAs<TCountry>(aStore, pt, arena));
    north->SetCurrencId(eur);
    aStore.Save(north);

    TablesClubSettings(aStore, arena);
}
