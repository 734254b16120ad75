// What the member editor shows with the demo company: banks with their
// codes and BICs, professions, titles, civil states, status reasons, the NPS
// question, the company's bank account, a club regulation, a prospect ready
// to become a member, and members whose phone, tax number and IBAN other
// records then meet as duplicates.

#include "Server.Seed.h"
#include "Server.AreaKit.h"
#include "Server.Store.h"

#include "DB.Schema.h"

#include <QSqlQuery>

using namespace ServerKit;

namespace {

// Member and Custom rows share one Id, so the key found through the customer code also loads the
// TMember. The key goes on to LoadAs unchecked; both callers test the returned pointer and skip
// that member's data when it is null.
TMember* MemberByCode(TServerStore& aStore, const char* aCode, TObjectArena& aArena) {
    return LoadAs<TMember>(aStore, FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = ?"), {S(aCode)}),
                         aArena);
}

// A page of text that reads as a PDF document.
QByteArray TinyPdf(const QString& aText) {
    // The text goes unescaped between the parentheses of a PDF string, so it must hold no
    // backslash or unbalanced parenthesis, and only characters that Latin-1 has.
    const QByteArray text = aText.toLatin1();
    const QByteArray stream = "BT /F1 14 Tf 72 760 Td (" + text + ") Tj ET";
    QByteArray pdf = "%PDF-1.4\n";
    QList<int> offsets;
    // Appends one numbered object. Its offset is noted before the body is written, because the
    // cross-reference table must point at the start of "n 0 obj"; the size of the list then gives
    // the number, from 1 up. The first object, for instance, starts at byte 9, right after the
    // header line.
    auto object = [&](const QByteArray& aBody) {
        offsets << int(pdf.size());
        pdf += QByteArray::number(offsets.size()) + " 0 obj\n" + aBody + "\nendobj\n";
    };
    // The call order fixes the object numbers, and the bodies refer to each other by them: catalog
    // 1, pages 2, page 3, content 4, font 5. Moving or inserting a call means changing the "n 0 R"
    // references and the trailer's /Root too.
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>");
    // The length counts the stream's bytes alone, without the line breaks around it. For
    // "Regulamento interno do clube" that is 24 + 28 + 7 = 59.
    object("<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "\nendstream");
    object("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    // Taken before the table is appended, since startxref must give the offset where "xref"
    // begins.
    const int xref = int(pdf.size());
    // The size is one more than the objects written, as entry 0 is the head of the free list: five
    // objects give 6 here and in /Size.
    pdf += "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, so the offset is padded to ten digits and the space
    // before the line break has to stay. Offset 9 becomes "0000000009 00000 n ".
    for (int o : offsets) pdf += QByteArray::number(o).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

}  // namespace

// Order matters here: the banks come first because the company's account and the first member link
// to one of them, and the reasons come before the prospect that names one as its source. A missing
// company, club, member or product skips the records that need it, while the prospect is saved in
// every case.
VANTOR_SERVER_SEED(Members) {
    TObjectArena arena;

    struct TBankRow {
        const char* Code;
        const char* Bic;  // nullptr: not known
        const char* Name;
    };
    const TBankRow banks[] = {
        {"0007", "BESCPTPL", "Novo Banco"},        {"0010", "BBPIPTPL", "Banco BPI"},
        {"0018", "TOTAPTPL", "Santander Totta"},   {"0033", "BCOMPTPL", "Millennium BCP"},
        {"0035", "CGDIPTPL", "Caixa Geral de Depósitos"}, {"0036", "MPIOPTPL", "Banco Montepio"},
        {"0045", "CCCMPTPL", "Crédito Agrícola"},  {"0269", nullptr, "Bankinter"},
    };
    TBank* cgd = nullptr;
    for (const TBankRow& r : banks) {
        auto* b = arena.Make<TBank>();
        b->SetBankCode(S(r.Code));
        if (r.Bic) b->SetBIC(S(r.Bic));
        b->SetDescription(S(r.Name));
        b->SetCountryCode(QStringLiteral("PT"));
        Saved(aStore, b);
        // Keeps the bank with code 0035 for the account and the first member, whose IBANs carry
        // that code after "PT50". qstrcmp compares the text, where == would compare pointers, and
        // returns 0 on a match.
        if (qstrcmp(r.Code, "0035") == 0) cgd = b;
    }

    // Professions, titles and civil states come with the reference tables.
    struct TReasonRow {
        const char* Title;
        TMemberStatusReason Kind;
    };
    const TReasonRow reasons[] = {
        {"Recomendação de sócio", TMemberStatusReason::msrLeadingSource},
        {"Redes sociais", TMemberStatusReason::msrLeadingSource},
        {"Passagem na rua", TMemberStatusReason::msrLeadingSource},
        {"Mudança de residência", TMemberStatusReason::msrCancelationReason},
        {"Preço", TMemberStatusReason::msrCancelationReason},
        {"Lesão", TMemberStatusReason::msrStandByReason},
        {"Férias", TMemberStatusReason::msrStandByReason},
    };
    TStatusR* recommended = nullptr;
    for (const TReasonRow& r : reasons) {
        const qint64 reason = SeedReason(aStore, S(r.Title), int(r.Kind));
        // Only the first row's reason is loaded, so the order of the table decides the prospect's
        // source; a new row put on top would change it.
        if (!recommended) recommended = LoadAs<TStatusR>(aStore, reason, arena);
    }

    auto* nps = arena.Make<TSurQues>();
    nps->SetQuestion(S("Numa escala de 0 a 10, qual a probabilidade de recomendar o nosso clube a um amigo?"));
    nps->SetPromotersFeedback(S("Obrigado! Ficamos muito contentes."));
    nps->SetPassivesFeedback(S("Obrigado! Diga-nos o que podemos melhorar."));
    nps->SetDetractorsFeedback(S("Lamentamos. Conte-nos o que correu mal."));
    nps->SetCreated(aStore.Now());
    nps->SetUpdated(aStore.Now());
    nps->SetSurveyTypeId(1);
    Saved(aStore, nps);

    auto* company = LoadAs<TCompany>(aStore, FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Company\" ORDER BY \"Id\" LIMIT 1")), arena);
    auto* club = LoadAs<TClub>(aStore, FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\" LIMIT 1")), arena);
    const qint64 receipts = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"DocScSt\" ORDER BY \"Id\" LIMIT 1"));
    // The account needs both a company and a DocScSt row. The club is not a condition, so its link
    // may be set to null.
    if (company && receipts > 0) {
        auto* account = arena.Make<TAccBank>();
        account->SetDescription(QStringLiteral("Conta CGD"));
        account->SetEnabled(1);
        account->SetCompanyId(company);
        account->SetClubId(club);
        account->SetDocScStId(LoadAs<TDocScSt>(aStore, receipts, arena));
        // The same IBAN as the first member's below; a change to one should be made to both if
        // they are to keep matching.
        account->SetIBAN(QStringLiteral("PT50003501231234567890161"));
        account->SetBIC(QStringLiteral("CGDIPTPL"));
        account->SetCreditorEntity(QStringLiteral("PT73ZZZ123456"));
        account->SetBankID(cgd);
        Saved(aStore, account);
    }
    if (club) {
        auto* rules = arena.Make<TAttach>();
        rules->SetDescription(QStringLiteral("Regulamento interno"));
        rules->SetFileName(QStringLiteral("Regulamento interno.pdf"));
        rules->SetFileAttach(TinyPdf(QStringLiteral("Regulamento interno do clube")));
        rules->SetEnabled(1);
        rules->SetClubId(club);
        // Saved before the update below, which needs the attachment's new Id.
        Saved(aStore, rules);
        // Writes the link straight to the table, so the club object already loaded does not show
        // it. finish() releases the query once it has run.
        aStore.Run(QStringLiteral("UPDATE main.\"Club\" SET \"AttachIdRg\" = ? WHERE \"Id\" = ?"), {rules->Id(), club->Id()}).finish();
    }

    // The first member: the tax number, IBAN and phone that others then meet,
    // a plan held since the seed's day and a product still to deliver.
    if (TMember* first = MemberByCode(aStore, "S00001", arena)) {
        first->SetTaxPayerNumber(QStringLiteral("213456788"));
        first->SetIBAN(QStringLiteral("PT50003501231234567890161"));
        first->SetBICSWIFT(QStringLiteral("CGDIPTPL"));
        first->SetBankId(cgd);
        first->SetMandateIdentification(QStringLiteral("789016112345"));
        first->SetStartDirectTranfer(aStore.Now().DatePart());
        first->SetSeqTypeId(0);
        first->SetGenderId(1);
        first->SetIdentityCard(QStringLiteral("12345678"));
        // A fixed day, unlike the direct debit's start above, which moves with the seed's day.
        first->SetIdentityCardExpires(TDateTime::FromDate(2030, 6, 30));
        first->SetPhone(QStringLiteral("213000111"));
        Saved(aStore, first);
        const qint64 plan = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'LIVRE-1'"));
        if (plan > 0) {
            auto* held = arena.Make<TEnt_Pro>();
            held->SetStartOfAgreement(aStore.Now().DatePart());
            // A constant, so every seeded database has the same value; the product owed below uses
            // one that differs in its last digit.
            held->SetGuid(QStringLiteral("{6F1C2D3E-0A4B-4C5D-8E9F-000000000001}"));
            held->SetCreatedIn(aStore.Now());
            held->SetMemberId(first);
            held->SetEntityId(first);
            held->SetPerProdId(LoadAs<TPerProd>(aStore, plan, arena));
            // Reuses the object just loaded for the plan, so both links name the same product row.
            held->SetProductId(held->PerProdId());
            Saved(aStore, held);
        }
        const qint64 water = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'AGUA50'"));
        const qint64 login = FirstKey(aStore, QStringLiteral("SELECT \"Id\" FROM \"UserX\" ORDER BY \"Id\" LIMIT 1"));
        // The delivery needs the product, a login and a club; without one of them nothing is owed,
        // and the member and its plan stay as saved.
        if (water > 0 && login > 0 && club) {
            auto* owed = arena.Make<TPenProd>();
            owed->SetQuantity(2);
            owed->SetUnitPrice(1.0);
            owed->SetPenProdStatusId(int(TPenProdStatus::PenProdStatusPending));
            owed->SetDeliveryDate(aStore.Now());
            owed->SetGuid(QStringLiteral("{6F1C2D3E-0A4B-4C5D-8E9F-000000000002}"));
            owed->SetUserXId(LoadAs<TUserX>(aStore, login, arena));
            owed->SetMemberId(first);
            owed->SetOthProdId(LoadAs<TOthProd>(aStore, water, arena));
            owed->SetClubId(club);
            Saved(aStore, owed);
        }
    }
    // The second member pays by direct debit through the first one's account holder.
    if (TMember* second = MemberByCode(aStore, "S00002", arena)) {
        // Only the tax number, IBAN and BIC change here; no bank link or mandate is set as on the
        // first member. The IBAN carries 0033, the code listed with BCOMPTPL in the banks above.
        second->SetTaxPayerNumber(QStringLiteral("234567899"));
        second->SetIBAN(QStringLiteral("PT50003301231234567890140"));
        second->SetBICSWIFT(QStringLiteral("BCOMPTPL"));
        Saved(aStore, second);
    }

    // A prospect ready to become a member.
    auto* prospect = arena.Make<TProspec>();
    prospect->SetName(QStringLiteral("Vera Lúcia Moreira"));
    prospect->SetEntityTypeId(int(TEntityType::etProspec));
    prospect->SetEntityCreatedDate(aStore.Now());
    prospect->SetCellPhone(QStringLiteral("936555123"));
    prospect->SetEmail(QStringLiteral("vera.moreira@exemplo.pt"));
    prospect->SetTaxPayerNumber(QStringLiteral("256789010"));
    // Bank code 0007 after "PT50" goes with the BIC set next, as in the banks' table; change the
    // two together.
    prospect->SetIBAN(QStringLiteral("PT50000701231234567890158"));
    prospect->SetBICSWIFT(QStringLiteral("BESCPTPL"));
    prospect->SetGenderId(1);
    prospect->SetBirthday(TDateTime::FromDate(1991, 4, 17));
    // The two consents are separate: this prospect allows its data to be processed but takes no
    // marketing.
    prospect->SetDataProcessingAuth(1);
    prospect->SetMarketingPromotionsAuth(0);
    prospect->SetClubId(club);
    prospect->SetStatusRIdS(recommended);
    prospect->SetProspectStatusId(int(TProspectStatus::psOpen));
    if (company) prospect->SetCountryId(company->CountryId());
    auto* address = arena.Make<TAddress>();
    address->SetAddressDetail(QStringLiteral("Rua do Salitre, 112"));
    address->SetCity(QStringLiteral("Lisboa"));
    address->SetPostalCode(QStringLiteral("1250-199"));
    // The address has no save of its own, so it must be linked before the prospect is saved and
    // relies on that call to be stored.
    prospect->SetAddressIdBi(address);
    Saved(aStore, prospect);
}
