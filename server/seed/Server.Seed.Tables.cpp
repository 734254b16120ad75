// The reference tables as their editors show them: a second company that
// issues one SAF-T file (the demo company issues one per tax entity), the
// currencies with the words of their amounts, countries with and without a
// currency, a bank without BIC, the VAT exemption reasons and an exempt
// rate, the system agenda categories (negative ids, one of the available
// kind), a category whose colour text cannot be read, and a reason stored
// with the active flag 2.

#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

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
    aStore.Run(QStringLiteral("UPDATE \"%1\" SET \"Id\" = ? WHERE \"Id\" = ?").arg(QLatin1String(aTable)), {aTo, aFrom}).finish();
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
    north->SetTaxRegistrationNr(QStringLiteral("509999982"));
    north->SetRegistration(QStringLiteral("Conservatória Reg. Comercial Porto"));
    north->SetRegistrationNumber(QStringLiteral("509999982"));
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
}
