// The contracts tab's demo: two templates of the first club (a PDF and a
// text document) and, for member S00004, a signed membership form, a
// template waiting for acceptance and a direct-debit authorisation made by
// the previous version (no company registration number).

#include "Server.Report.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include "DB.Schema.h"

#include <QSqlQuery>

namespace {

// Runs a query and gives the first column of its first row, or 0 when there is no row, so the seed
// below tests a key for zero before loading the record. The number is read before finish(), which
// discards the result. The seed makes the club's templates first, then the member's contracts,
// which need the club, its company and one of those templates.
qint64 Key(TServerStore& aStore, const QString& aSql, const QVariantList& aValues = {}) {
    QSqlQuery& q = aStore.Run(aSql, aValues);
    const qint64 id = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return id;
}

}  // namespace

VANTOR_SERVER_SEED(Contracts) {
    TObjectArena arena;
    const qint64 clubId = Key(aStore, QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\" LIMIT 1"));
    auto* club = clubId ? dynamic_cast<TClub*>(aStore.Load(TClub::StaticMeta, clubId, arena)) : nullptr;
    if (!club) return;
    auto* term = arena.Make<TAttach>();
    term->SetDescription(QStringLiteral("Termo de responsabilidade"));
    term->SetFileName(QStringLiteral("Termo de responsabilidade.pdf"));
    term->SetFileAttach(ReportPdf(QStringLiteral("Termo de responsabilidade"), {{QStringLiteral("Clube"), club->Name(), {}}}));
    term->SetEnabled(1);
    term->SetClubId(club);
    aStore.Save(term);
    auto* health = arena.Make<TAttach>();
    health->SetDescription(QStringLiteral("Declaração de saúde"));
    // A text template holds its bytes directly; the other two are rendered by ReportPdf.
    health->SetFileName(QStringLiteral("Declaração de saúde.TXT"));
    health->SetFileAttach(QByteArrayLiteral("Declaro que estou apto para a prática de exercício físico.\n"));
    health->SetEnabled(1);
    health->SetClubId(club);
    aStore.Save(health);
    auto* old = arena.Make<TAttach>();
    old->SetDescription(QStringLiteral("Regras da piscina (antigo)"));
    old->SetFileName(QStringLiteral("piscina.pdf"));
    old->SetFileAttach(ReportPdf(QStringLiteral("Regras da piscina"), {}));
    // Disabled, and used by none of the contracts below.
    old->SetEnabled(0);
    old->SetClubId(club);
    aStore.Save(old);

    const qint64 memberId = Key(aStore, QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00004'"));
    auto* member = memberId ? dynamic_cast<TMember*>(aStore.Load(TMember::StaticMeta, memberId, arena)) : nullptr;
    auto* company = club->CompanyId();
    // By now the templates are saved, so without the member or the club's company they stay and
    // just the contracts are left out.
    if (!member || !company) return;
    const TDateTime now = aStore.Now();
    // The member's and company's details are copied into the contract as values, next to the link
    // to the member.
    auto contract = [&](TSystemDocType aType, TAttach* aTemplate, int aDaysAgo, bool aAccepted, bool aOldVersion) {
        auto* k = arena.Make<TContrac>();
        k->SetId(0);
        k->SetSystemDocTypeId(int(aType));
        k->SetAttachId(aTemplate);
        k->SetEntityId(member);
        k->SetCustomCod(member->CustomCod());
        k->SetName(member->Name());
        k->SetEmail(member->Email());
        k->SetCellPhone(member->CellPhone());
        k->SetSentIn(now.AddDays(-aDaysAgo));
        k->SetAcceptContract(aAccepted ? 1 : 0);
        // Acceptance falls one hour after sending: with aDaysAgo 30, sent 720 hours ago and
        // accepted 719 hours ago. A waiting contract gets no acceptance date.
        if (aAccepted) k->SetAcceptedIn(now.AddDays(-aDaysAgo).AddMs(3600 * 1000));
        k->SetCompanyId(company->Id());
        k->SetCompanyName(company->Name());
        if (!aOldVersion) k->SetCompanyRegistrationNumber(company->RegistrationNumber());
        aStore.Save(k);
    };
    // No template here or in the next contract; the waiting one points to the term saved above.
    contract(TSystemDocType::sdtDDAuth, nullptr, 40, true, true);
    contract(TSystemDocType::sdtAdhesionContract, nullptr, 30, true, false);
    contract(TSystemDocType::sdtPersonalized, term, 2, false, false);
}
