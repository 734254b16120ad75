// A member's digital contracts: the record made when a document is sent to
// the member app (with the snapshot of the member, the company and the
// mandate that the signed copy prints), the e-mail that offers it, and the
// delete that only a contract still waiting for acceptance allows.

#include "Server.Generic.h"
#include "Server.AreaKit.h"
#include "Server.Mail.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Sys.Response.Test.h"

#include <QSqlQuery>

using namespace ServerKit;

namespace {

// Builds, offers and removes contract records through three handlers that share nothing but the
// store. SaveContrac resolves the member, then the club, then the company, fills a new record
// through CopyMember and CopyCompany, and answers with its key. SendDigitalContract2 and
// DeleteContrac each start again from a key and the stored record. CompanyOfClub gives 0 when the
// club has no row or no company, and SaveContrac refuses when no company loads.
qint64 CompanyOfClub(TServerStore& aStore, qint64 aClubId) {
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"CompanyId\" FROM \"Club\" WHERE \"Id\" = ?"), {aClubId});
    const qint64 id = q.next() ? q.value(0).toLongLong() : 0;
    // The query is the store's, held here by reference, so no destructor closes it on return; the
    // key is read out first.
    q.finish();
    return id;
}

void CopyMember(const TMember* m, TContrac* k) {
    k->SetCustomCod(m->CustomCod());
    k->SetName(m->Name());
    k->SetCellPhone(m->CellPhone());
    k->SetEmail(m->Email());
    k->SetTaxPayerNumber(m->TaxPayerNumber());
    k->SetBirthday(m->Birthday());
    k->SetIdentityCard(m->IdentityCard());
    k->SetIdentityCardExpires(m->IdentityCardExpires());
    k->SetDataProcessingAuth(m->DataProcessingAuth());
    k->SetMarketingPromotionsAuth(m->MarketingPromotionsAuth());
    k->SetIBAN(m->IBAN());
    k->SetBICSWIFT(m->BICSWIFT());
    k->SetMandateIdentification(m->MandateIdentification());
    // A member without an address leaves these three fields as the new record had them.
    if (const TAddress* a = m->AddressIdBi()) {
        k->SetAddressDetail(a->AddressDetail());
        k->SetPostalCode(a->PostalCode());
        k->SetCity(a->City());
    }
}

// Keeps the company's key as a link and its details as values, as CopyMember does for the member.
// A detail added to the contract needs its own line here, or new contracts are saved without it.
void CopyCompany(const TCompany* co, TContrac* k) {
    k->SetCompanyId(co->Id());
    k->SetCompanyName(co->Name());
    k->SetCompanyRegistration(co->Registration());
    k->SetCompanyRegistrationNumber(co->RegistrationNumber());
    k->SetCompanyCapital(co->Capital());
    k->SetCompanyEmail(co->Email());
    k->SetCompanyPhone(co->Phone());
    k->SetCompanyPhone2(co->Phone2());
    k->SetCompanyCellPhone(co->CellPhone());
    k->SetCompanyWebPage(co->WebPage());
    if (const TAddress* a = co->AddressIdCp()) {
        k->SetCompanyAddressDetail(a->AddressDetail());
        k->SetCompanyPostalCode(a->PostalCode());
        k->SetCompanyCity(a->City());
    }
}

// SaveContrac(entity, club, template, type, user): the contract of a sent document.
QByteArray SaveContrac(TCallContext& c) {
    const qint64 entity = c.Arg(0).Int, attach = c.Arg(2).Int, type = c.Arg(3).Int;
    // Both ends are accepted. A type added to the enum outside them is refused until this range is
    // widened.
    if (type < int(TSystemDocType::sdtAdhesionContract) || type > int(TSystemDocType::sdtPersonalized))
        return Refused(QStringLiteral("Tipo de documento desconhecido: %1.").arg(type));
    // Holds the loaded records and the new contract, which points to some of them, so it has to
    // live until Save has returned.
    TObjectArena arena;
    auto* member = dynamic_cast<TMember*>(c.Store.Load(Meta("TMember"), entity, arena));
    if (!member) return Refused(QStringLiteral("O cliente %1 não existe.").arg(entity));
    // The contract is with the company of the member's club (the one sent only for a member of none).
    const qint64 club = member->ClubId() && member->ClubId()->Id() > 0 ? member->ClubId()->Id() : c.Arg(1).Int;
    // For example, a member of club 3 sent with club 9 gets the company of club 3; club 9 counts
    // only when the member has none.
    auto* company = dynamic_cast<TCompany*>(c.Store.Load(Meta("TCompany"), CompanyOfClub(c.Store, club), arena));
    if (!company) return Refused(QStringLiteral("O clube %1 não existe.").arg(club));
    auto* contract = arena.Make<TContrac>();
    contract->SetId(0);
    // Starts as not accepted; DeleteContrac lets a contract go only while this is 0.
    contract->SetAcceptContract(0);
    contract->SetSystemDocTypeId(int(type));
    contract->SetSentIn(c.Store.Now());
    // Only this type reads the template key. For the others the argument is ignored and no
    // template is linked.
    if (type == int(TSystemDocType::sdtPersonalized)) {
        auto* tpl = dynamic_cast<TAttach*>(c.Store.Load(Meta("TAttach"), attach, arena));
        if (!tpl) return Refused(QStringLiteral("O documento %1 não existe.").arg(attach));
        contract->SetAttachId(tpl);
    }
    CopyMember(member, contract);
    CopyCompany(company, contract);
    // The live link beside the copied fields: SendDigitalContract2 joins through it to find whom
    // to write to.
    contract->SetEntityId(member);
    const qint64 id = c.Store.Save(contract);
    return ResponseRecord(true, TSysCRUDOperation::PInserted, id);
}

// SendDigitalContract2(contract): the e-mail with the way to accept it.
QByteArray SendDigitalContract2(TCallContext& c) {
    TObjectArena arena;
    auto* contract = dynamic_cast<TContrac*>(c.Store.Load(Meta("TContrac"), c.Arg(0).Int, arena));
    if (!contract) return Refused(QStringLiteral("Contrato não encontrado"));
    QString name, email;
    qint64 member = 0;
    {
        // Name and e-mail come from the current entity, not from the contract's copy, so an
        // address corrected after the contract was made is the one used. Without a matching entity
        // the e-mail stays empty and is refused below.
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT e.\"Name\", e.\"Email\", e.\"Id\" FROM \"Contrac\" k JOIN \"Entity\" e "
                                                  "ON e.\"Id\" = k.\"EntityId\" WHERE k.\"Id\" = ?"),
                                   {contract->Id()});
        if (q.next()) {
            name = q.value(0).toString();
            email = q.value(1).toString().trimmed();
            member = q.value(2).toLongLong();
        }
        q.finish();
    }
    if (email.isEmpty() || email == QStringLiteral("Não tem")) return Refused(QStringLiteral("Entidade sem email!"));
    // Two types have fixed titles. Any other takes its template's description, or an empty text
    // when no template is linked.
    const QString document = contract->SystemDocTypeId() == int(TSystemDocType::sdtAdhesionContract)
                                 ? QStringLiteral("Ficha de Inscrição")
                             : contract->SystemDocTypeId() == int(TSystemDocType::sdtDDAuth)
                                 ? QStringLiteral("Autorização de Débito Direto SEPA")
                                 : (contract->AttachId() ? contract->AttachId()->Description().ValueOrDefault() : QString());
    // The first arg() fills the name and the title, the second the key: contract 45 is quoted as
    // CON45.
    SendOutboxMail(c, TOutboxMail{email, QStringLiteral("Contrato digital: %1").arg(document),
                                  QStringLiteral("Olá %1,\r\n\r\nO documento \"%2\" (CON%3) espera a sua aceitação. "
                                                 "Na aplicação do clube, abra Mais > Contratos Digitais e siga as instruções.\r\n")
                                      .arg(name, document)
                                      .arg(contract->Id()),
                                  false, {}, member});
    // PNone because the contract itself is not changed by sending the mail.
    return ResponseRecord(true, TSysCRUDOperation::PNone, contract->Id(), QStringLiteral("Email enviado para %1.").arg(email));
}

// Delete: an accepted contract is the member's signature and stays.
QByteArray DeleteContrac(TCallContext& c) {
    TDBJsonSerializer serializer(true);
    auto* sent = DecodeEntity(c.Arg(0), Meta("TContrac"), serializer);
    // An entity that does not decode gives key 0; when nothing loads for the key, the answer is a
    // refusal.
    const qint64 id = sent ? TServerStore::KeyOf(sent) : 0;
    TObjectArena arena;
    auto* stored = dynamic_cast<TContrac*>(c.Store.Load(Meta("TContrac"), id, arena));
    if (!stored) return Refused(QStringLiteral("Contrato não encontrado"), id);
    // Judged on the stored record, not the sent one: a client's copy read before the acceptance
    // would still say 0 and let an accepted contract be deleted.
    if (stored->AcceptContract() != 0)
        return Refused(QStringLiteral("O contrato já foi aceite pelo cliente e não pode ser apagado."), id);
    c.Store.Delete(Meta("TContrac"), id);
    return ResponseRecord(true, TSysCRUDOperation::PDeleted, id);
}

}  // namespace

// The handlers are local to this file, so these names are how calls reach them. All three ask for
// the same kEditMembers screen.
VANTOR_SERVER_METHODS(Contracts) {
    using A = TAccessRule;
    aMethods.Write("TSMContrac.SaveContrac", A::Screen(kEditMembers), &SaveContrac);
    aMethods.Write("TSMContrac.SendDigitalContract2", A::Screen(kEditMembers), &SendDigitalContract2);
    aMethods.Write("TSMContrac.Delete", A::Screen(kEditMembers), &DeleteContrac);
}
