// Members imported from another system's file, all in the call's one
// transaction: each row becomes a new member unless its customer code, or
// its tax number within the company, is already taken (the file's own
// earlier rows included), or its e-mail is not one address or its tax
// number not a valid one. The answer
// names the refused lines ("3,7").
//
// What the client sends for "leave this out": the text "Skip Value", the
// date 01-01-0100, the id -9999996; -9999997 as club: no club; -9999997 as
// gender: none; -1.25 and -2.25 as dates: none.

#include "Server.Methods.h"
#include "Server.AreaKit.h"
#include "Server.Methods.Parties.h"
#include "Server.Store.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.Response.Test.h"
#include "Server.Rules.h"
#include "SysMisc.h"

#include <QSet>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QUuid>

using namespace ServerKit;

namespace {

// Turns a client's list of rows into members, each saved with a first status history row and, when
// given, an address and an identification card. The club argument is checked first, as it gives
// the company within which tax numbers must be unique. The taken codes and tax numbers are then
// read into sets, and the loop tests each row against them and adds the row's own values once it
// is saved. The small helpers turn the client's markers into nulls, so that no marker text or date
// reaches a record through them. A refused row is noted and skipped, while an exception ends the
// whole call.
constexpr qint64 kSkipId = -9999996;
constexpr qint64 kIgnoreClub = -9999997;
const QString kSkipValue = QStringLiteral("Skip Value");

// A zero date counts as a marker too, besides the three day numbers; the first of these is
// 01-01-0100. The comparison is exact, so a marker with a time of day added would pass as a real
// date.
bool IsMarkerDate(const TDateTime& d) {
    for (double days : {-657434.0, -1.25, -2.25})
        if (d == TDateTime::FromDays(days)) return true;
    return d.IsZero();
}

TNullable<TDateTime> DateOf(const TNullable<TDateTime>& aDate) {
    if (aDate.IsNull() || IsMarkerDate(aDate.Value())) return std::nullopt;
    return aDate.Value();
}

// Null, blank and the skip text all become null; other text comes back trimmed. The comparison
// follows trimming, so " Skip Value " is caught, but it is case-sensitive.
TNullable<QString> TextOf(const TNullable<QString>& aText) {
    if (aText.IsNull()) return std::nullopt;
    const QString t = aText.Value().trimmed();
    if (t.isEmpty() || t == kSkipValue) return std::nullopt;
    return t;
}

// Values are trimmed as the row's values are, since the sets are searched for exact matches.
// Numeric ids come back as text and must be looked up as text.
QSet<QString> Column(TServerStore& aStore, const QString& aSql, const QVariantList& aValues = {}) {
    QSet<QString> values;
    QSqlQuery& q = aStore.Run(aSql, aValues);
    while (q.next()) values.insert(q.value(0).toString().trimmed());
    q.finish();
    return values;
}

QByteArray ImportMember(TCallContext& c) {
    const qint64 clubArg = c.Arg(0).Int;
    // Both stay 0 when no club is chosen. A company of 0 makes the tax number query below cover
    // the members of all companies.
    qint64 clubId = 0;
    qint64 companyId = 0;
    if (clubArg != kIgnoreClub && clubArg > 0) {
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"CompanyId\" FROM \"Club\" WHERE \"Id\" = ?"), {clubArg});
        // Kept apart from companyId because a club without a company also gives 0, and only a
        // missing club is an error.
        const bool found = q.next();
        companyId = found ? q.value(0).toLongLong() : 0;
        q.finish();
        if (!found) throw BadRequest(QStringLiteral("O clube %1 não existe.").arg(clubArg));
        clubId = clubArg;
    }
    TDBJsonSerializer reader(true);
    const auto rows = c.Arg(1).Null ? nullptr : reader.FromJsonList<TMemberForImport>(TJSONValue(c.Arg(1).Json));
    // A null argument, an unreadable list and an empty one are all answered as a success with
    // nothing imported.
    if (!rows || rows->IsEmpty()) return ResponseRecord(true, TSysCRUDOperation::PInserted, 0);

    // What is taken already, read once: the file may hold thousands of rows.
    QSet<QString> codes = Column(c.Store, QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\""));
    // The company is bound twice, once for the test for 0 and once for the comparison. Numbers of
    // people without a club count as taken for every company. Customer codes, by contrast, are
    // read above with no regard to company.
    QSet<QString> taxNumbers = Column(
        c.Store,
        QStringLiteral("SELECT d.\"TaxPayerNumber\" FROM \"EntDoc\" d JOIN \"Custom\" cu ON cu.\"Id\" = d.\"Id\" "
                       "JOIN \"Entity\" e ON e.\"Id\" = d.\"Id\" LEFT JOIN \"Club\" cl ON cl.\"Id\" = e.\"ClubId\" "
                       "WHERE COALESCE(d.\"TaxPayerNumber\", '') <> '' AND (? = 0 OR e.\"ClubId\" IS NULL OR cl.\"CompanyId\" = ?)"),
        {companyId, companyId});
    const QSet<QString> payMechs = Column(c.Store, QStringLiteral("SELECT \"Id\" FROM \"PayMech\""));

    TObjectArena arena;
    // Prompt payment, cash and Portugal, found once.
    TMember probe;
    auto* payTerm = arena.Make<TPayTerm>();
    payTerm->SetId(-1);
    probe.SetPayTermId(payTerm);
    auto* cash = arena.Make<TPayMech>();
    cash->SetId(-1);
    probe.SetPayMechId(cash);
    auto* country = arena.Make<TCountry>();
    country->SetId(-1);
    country->SetCountryCode(QStringLiteral("PT"));
    probe.SetCountryId(country);
    // Must run before the three ids are read below. The probe is never saved; it only carries the
    // references to be resolved, and the loop then uses the plain ids.
    ResolveConstants(c.Store, &probe, arena);
    const qint64 payTermId = probe.PayTermId()->Id();
    const qint64 cashId = probe.PayMechId()->Id();
    const qint64 countryId = probe.CountryId()->Id();
    const qint64 userId = c.Session ? c.Session->UserXId : 0;

    QStringList refused;
    for (const TMemberForImport* r : *rows) {
        const QString code = r->CustomCod().trimmed();
        // A skipped tax number becomes null and passes both tax tests, so any number of members
        // without one can be imported.
        const TNullable<QString> tax = TextOf(r->TaxPayerNumber());
        const QString name = r->Name().trimmed();
        const TNullable<QString> email = TextOf(r->Email());
        // Refused as the save would refuse them: a taken code or tax number, no name, a bad e-mail or tax number.
        if (code.isEmpty() || codes.contains(code) || (tax.HasValue() && taxNumbers.contains(tax.Value())) ||
            (tax.HasValue() && !TSysMisc::TaxNumberRefusal(tax.Value(), QStringLiteral("PT")).isEmpty()) || name.isEmpty() ||
            name == kSkipValue || (email.HasValue() && !EmailFieldFits(email.Value()))) {
            // The row's Id is the line number the client sent, which is what the answer names.
            refused << QString::number(r->Id());
            continue;
        }
        // One arena per row frees the row's objects at the end of each pass, so memory does not
        // grow with the length of the file.
        TObjectArena rowArena;
        auto* m = rowArena.Make<TMember>();
        m->SetCustomCod(code);
        m->SetName(name);
        m->SetCellPhone(TextOf(r->Cellphone()));
        m->SetPhone(TextOf(r->Phone()));
        m->SetPhone2(TextOf(r->Phone2()));
        m->SetEmail(email);
        m->SetTaxPayerNumber(tax);
        m->SetIdentityCard(TextOf(r->IdentityCard()));
        m->SetHealthSystem(TextOf(r->HealthSystem()));
        m->SetIBAN(TextOf(r->IBAN()));
        m->SetBICSWIFT(TextOf(r->BICSWIFT()));
        m->SetMandateIdentification(TextOf(r->MandateIdentification()));
        m->SetBirthday(DateOf(r->Birthday()));
        m->SetIdentityCardExpires(DateOf(r->IdentityCardExpires()));
        m->SetStartDirectTranfer(DateOf(r->StartDirectTranfer()));
        // The note arrives as bytes and is decoded only to compare it with the skip text; what
        // gets stored is the bytes as sent.
        const QString note = QStringDecoder(QStringDecoder::Utf16LE).decode(r->Note());
        if (!note.isEmpty() && note != kSkipValue) m->SetNote(r->Note());
        const TDateTime created = IsMarkerDate(r->EntityCreatedDate()) ? c.Store.Now() : r->EntityCreatedDate();
        m->SetEntityCreatedDate(created);
        m->SetEntityTypeId(int(TEntityType::etMember));
        m->SetGuid(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
        // Other values, the "none" marker among them, leave the gender unset.
        if (r->GenderId() == 0 || r->GenderId() == 1) m->SetGenderId(r->GenderId());
        // Whatever is not cancelled becomes active, including the skip id and unknown states.
        const int state = r->MemberStatusId() == kStateCancelled ? kStateCancelled : kStateActive;
        m->SetMemberStatusId(state);
        // The skip id is negative and fails the first test; an id not in the table fails the
        // second. Both end up as cash.
        const qint64 payMech = r->PayMechId() > 0 && payMechs.contains(QString::number(r->PayMechId())) ? r->PayMechId() : cashId;
        m->SetPayMechId(RefAny<TPayMech>(rowArena, payMech));
        m->SetPayTermId(Ref<TPayTerm>(rowArena, payTermId));
        m->SetCountryId(Ref<TCountry>(rowArena, countryId));
        m->SetClubId(Ref<TClub>(rowArena, clubId));
        const TNullable<QString> address = TextOf(r->Address()), postal = TextOf(r->PostalCode()), city = TextOf(r->City());
        // One filled part is enough to create the address, and the others stay null. With all
        // three missing no empty address is stored.
        if (address.HasValue() || postal.HasValue() || city.HasValue()) {
            auto* a = rowArena.Make<TAddress>();
            a->SetAddressDetail(address);
            a->SetPostalCode(postal);
            a->SetCity(city);
            a->SetCountryId(Ref<TCountry>(rowArena, countryId));
            m->SetAddressIdBi(a);
        }
        // Has to come before the history row and the card, which both refer to the id returned
        // here.
        const qint64 memberId = c.Store.Save(m, TServerStore::TSecrets::KeepCredentials);

        auto* history = rowArena.Make<TMbrStat>();
        history->SetMemberStatusId(state);
        const TNullable<TDateTime> cancelled = DateOf(r->CancellationDate());
        // A cancelled member created in 2019 with a cancellation date in 2021 gets a history
        // starting in 2021. For an active member that date is ignored and the history starts on
        // the creation date.
        history->SetStartStatus(state == kStateCancelled && cancelled.HasValue() ? cancelled.Value() : created);
        history->SetMemberRegistrationId(int(TMemberRegistration::mrNew));
        history->SetCreated(c.Store.Now());
        history->SetMemberId(Ref<TMember>(rowArena, memberId));
        history->SetUserXId(Ref<TUserX>(rowArena, userId));
        c.Store.Save(history);

        if (const TNullable<QString> card = TextOf(r->CardNumber()); card.HasValue()) {
            auto* ident = rowArena.Make<TIdent>();
            ident->SetCardNumber(card.Value());
            ident->SetEntityId(Ref<TEntity>(rowArena, memberId));
            c.Store.Save(ident);
        }
        codes.insert(code);
        if (tax.HasValue()) taxNumbers.insert(tax.Value());
    }
    return ResponseRecord(true, TSysCRUDOperation::PInserted, 0, refused.join(u','));
}

}  // namespace

VANTOR_SERVER_METHODS(MemberImport) {
    using A = TAccessRule;
    aMethods.Write("TSMMember.ImportMember", A::Screen(kEditMembers), &ImportMember);
}
