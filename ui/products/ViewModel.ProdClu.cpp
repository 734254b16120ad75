/*
 * Keeps two views of the same data in step: the club rows inside the product, and the wrappers in
 * FRows for the rows the login may see. Adding and removing change both, then emit RowsChanged and
 * send Modified to the observer. FRows can be shorter than the product's list, so positions in one
 * are not positions in the other. Adding all clubs reads them on a worker and then goes through
 * the same path as adding one.
 */
#include "ViewModel.ProdClu.h"

#include "DB.Client.Club.h"
#include "DB.Schema.h"
#include "ProdCluDecor.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"

TViewModelProdClu::TViewModelProdClu(QObject* aParent) : TViewModelBase(aParent) {
    const TSysVarSettingsVantor& s = TSysVarSettingsVantor::GetInstance();
    FClub = {s.ClubId(), s.ClubName()};
}

// Defined here because the header only forward declares TProdCluDecor, and destroying the
// unique_ptrs needs the full type.
TViewModelProdClu::~TViewModelProdClu() { FRows.clear(); }

TProdCluTexts TViewModelProdClu::TextsFor(const TProduct* aProduct) {
    // A null product fails the cast too and gets the "produto" wording.
    const bool plan = dynamic_cast<const TPerProd*>(aProduct) != nullptr;
    const QString kind = plan ? QStringLiteral("plano") : QStringLiteral("produto");
    const QString article = plan ? QStringLiteral("Este plano") : QStringLiteral("Este produto");
    return {QStringLiteral("Qual o clube que pretende associar ao %1?").arg(kind),
            QStringLiteral("O %1 está disponível em todos os clubes").arg(kind),
            article + QStringLiteral(" deixará de estar disponível no clube selecionado.") + QStringLiteral("\n") +
                QStringLiteral("Quer mesmo remover?")};
}

QList<TProdCluClub> TViewModelProdClu::ReadClubs() {
    QList<TProdCluClub> clubs;
    TDBClientClub client;
    // Ids and names are copied out because the client is local and gone on return; when the read
    // gives no list the result is empty.
    if (const auto all = client.GetAll(false))
        for (TClub* c : *all) clubs << TProdCluClub{c->Id(), c->Name()};
    return clubs;
}

void TViewModelProdClu::SetProduct(TProduct* aProduct) {
    FProduct = aProduct;
    Rebuild();
}

void TViewModelProdClu::Rebuild() {
    FRows.clear();
    if (FProduct)
        for (TProdClu* row : FProduct->ProdCluList())
            // A club the login may not see is left out, not shown blank; its row stays in the product and is saved with it.
            if (row->ClubId() && TSysVarPermissions::HasClubsUIPermission(qint32(row->ClubId()->Id())))
                FRows.push_back(std::make_unique<TProdCluDecor>(row, this));
    emit RowsChanged();
}

QStringList TViewModelProdClu::ClubNames() const {
    QStringList names;
    for (const auto& r : FRows) names << r->ClubName();
    return names;
}

void TViewModelProdClu::SetClub(const TClub* aClub) {
    if (!aClub) return;
    FClub = {aClub->Id(), aClub->Name()};
    emit ClubChanged();
}

bool TViewModelProdClu::AddClub(const TProdCluClub& aClub) {
    if (!FProduct) return false;
    // The check runs over the product's own list, not FRows, so a club hidden from this login
    // still counts as linked and is not added twice.
    for (TProdClu* row : FProduct->ProdCluList())
        if (row->ClubId() && row->ClubId()->Id() == aClub.Id) return false;
    auto* club = GarbageCollector().Add(std::make_unique<TClub>());
    club->SetId(aClub.Id);
    club->SetName(aClub.Name);
    auto* row = GarbageCollector().Add(std::make_unique<TProdClu>());
    row->SetClubId(club);
    row->SetProductId(FProduct);
    FProduct->ProdCluList().Add(row);
    FRows.push_back(std::make_unique<TProdCluDecor>(row, this));
    emit RowsChanged();
    Update(TStateObj::Modified);
    return true;
}

int TViewModelProdClu::AddClubs(const QList<TProdCluClub>& aClubs) {
    int added = 0;
    // Repeats are dropped by AddClub: given clubs 5, 7, 5 with 7 already linked, only the first 5
    // is added and the result is 1.
    for (const TProdCluClub& c : aClubs) added += AddClub(c) ? 1 : 0;
    return added;
}

void TViewModelProdClu::AddAllClubs(std::function<void(int)> aDone, std::function<void(const QString&)> aFailed) {
    Tasks().Run(
        QStringLiteral("clubs"),
        [] { return ReadClubs(); },
        [this, aDone](QList<TProdCluClub>&& aClubs) {
            const int added = AddClubs(aClubs);
            if (aDone) aDone(added);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

void TViewModelProdClu::RemoveProdCluByIndex(int aIndex) {
    if (!FProduct || aIndex < 0 || aIndex >= int(FRows.size())) return;
    // The index counts visible wrappers, so the row is reached through its wrapper: with clubs 3,
    // 8, 9 and 8 hidden, index 1 is club 9. The wrapper must be erased after this, as it supplies
    // the pointer.
    FProduct->ProdCluList().Remove(FRows[std::size_t(aIndex)]->ProdClu());
    FRows.erase(FRows.begin() + aIndex);
    emit RowsChanged();
    Update(TStateObj::Modified);
}

void TViewModelProdClu::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
