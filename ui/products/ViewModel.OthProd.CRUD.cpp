/*
 * Holds one product and swaps it whole: a new, loaded or saved record all end in Bind, which
 * replaces the held copy and tells the listeners. Reads and saves run as jobs, and their results
 * are applied to whatever product is held when they end. AddClubRows and ReadStock change the held
 * record in place instead, so they need a product bound first.
 */
#include "ViewModel.OthProd.CRUD.h"

#include "DB.Client.OthProd.h"
#include "DB.Schema.h"
#include "Record.Jobs.h"
#include "ViewModel.ProdClu.h"

namespace {

RecordJobs::TGet<TOthProd, TDBClientOthProd> OthProdDetailed() {
    return [](TDBClientOthProd& aClient, qint32 aId) { return aClient.Get(aId, true); };
}

}  // namespace

TViewModelOthProdCRUD::TViewModelOthProdCRUD(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelOthProdCRUD::~TViewModelOthProdCRUD() = default;

void TViewModelOthProdCRUD::Bind(TRecordCopy<TOthProd> aCopy) {
    // What was made for the previous product goes with it.
    GarbageCollector().Empty();
    // The former record is given up here, so a pointer taken earlier from OthProd() must be
    // fetched again after the signal.
    FOthProd = std::move(aCopy);
    emit OthProdChanged();
}

void TViewModelOthProdCRUD::NewOthProd() {
    TRecordCopy<TOthProd> c;
    c.Made = std::make_shared<TObjectArena>();
    auto* p = c.Made->Make<TOthProd>();
    // Id 0 marks a product not yet stored; ReadStock reads nothing for it.
    p->SetId(0);
    p->SetEnabled(1);
    p->SetPeriodicProduct(0);
    p->SetStockInOut(1);
    p->SetProdTypId(int(TProdTyp::ptProducts));
    p->SetStandardCost(0);
    p->SetLastCost(0);
    p->SetAverageCost(0);
    p->SetProfitMargin(0);
    p->SetSalePriceBaseId(0);
    p->SetPriceWithTax(1);
    p->SetCustomerDiscount(0);
    p->SetRecVersion(TDateTime::Now());
    // The unit -1: the company's "Unidade", which the server finds or makes.
    auto* unit = c.MakeLink<TProdUni>();
    unit->SetId(-1);
    unit->SetDescription(QStringLiteral("Unidade"));
    p->SetProdUniId(unit);
    // The group and its family are empty records, so both links of a new product can be followed
    // without a null check.
    auto* grp = c.MakeLink<TProdGrp>();
    grp->SetProdGTId(c.MakeLink<TProdGT>());
    p->SetProdGrpId(grp);
    c.Record = p;
    Bind(std::move(c));
}

// Rows are appended without looking for existing ones: the same club given twice gets two rows.
// With no product held nothing is added and no signal goes out.
void TViewModelOthProdCRUD::AddClubRows(const QList<TProdCluClub>& aClubs) {
    TOthProd* p = OthProd();
    if (!p) return;
    for (const TProdCluClub& c : aClubs) {
        auto* club = FOthProd.MakeLink<TClub>();
        club->SetId(c.Id);
        club->SetName(c.Name);
        auto* row = FOthProd.MakeLink<TProdClu>();
        row->SetClubId(club);
        row->SetProductId(p);
        p->ProdCluList().Add(row);
    }
    emit OthProdChanged();
}

void TViewModelOthProdCRUD::NewOthProdClubs(std::function<void()> aDone) {
    Tasks().Run(
        QStringLiteral("load"),
        [] { return TViewModelProdClu::ReadClubs(); },
        [this, aDone](QList<TProdCluClub>&& aClubs) {
            AddClubRows(aClubs);
            if (aDone) aDone();
        });
}

void TViewModelOthProdCRUD::GetOthProd(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    RecordJobs::Load<TOthProd, TDBClientOthProd>(
        Tasks(), aId, [this](TRecordCopy<TOthProd>&& aRead) { Bind(std::move(aRead)); }, std::move(aDone), Missing, OthProdDetailed());
}

void TViewModelOthProdCRUD::ReadStock(std::function<void()> aDone) {
    const TOthProd* held = OthProd();
    const qint64 id = held ? held->Id() : 0;
    if (id == 0) return;
    // The client travels with the product because the stock rows live as long as the read that
    // made them.
    struct TStockRead {
        std::shared_ptr<TDBClientOthProd> Client;
        TOthProd* Product = nullptr;
    };
    Tasks().Run(
        QStringLiteral("stock"),
        [id] {
            TStockRead r;
            r.Client = std::make_shared<TDBClientOthProd>();
            r.Product = r.Client->Get(qint32(id), true);
            return r;
        },
        [this, id, aDone](TStockRead&& r) {
            TOthProd* product = OthProd();
            // The editor may have moved on while the job ran: stock read for product 7 must not
            // land in product 9. In that case aDone is not called.
            if (!r.Product || !product || product->Id() != id) return;
            product->Prod_WhList().Clear();
            // The list takes the new rows before FStockRead changes, as that assignment lets go of
            // the read that owned the former ones.
            for (TProd_Wh* w : r.Product->Prod_WhList()) product->Prod_WhList().Add(w);
            FStockRead = std::move(r.Client);
            if (aDone) aDone();
        });
}

void TViewModelOthProdCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone,
                                                std::function<void(const QString&)> aFailed) {
    if (!OthProd()) return;
    // The links are cleared on a copy, so the product on screen keeps its placeholders if the save
    // fails.
    auto sent = std::make_shared<TRecordCopy<TOthProd>>(CopyRecord(OthProd()));
    // Placeholders of a new product are no links: a sub-family or a family not picked is none.
    if (TOthProd* p = sent->Record) {
        if (p->ProdGrpId() && p->ProdGrpId()->Id() == 0) p->SetProdGrpId(nullptr);
        if (p->TaxId() && p->TaxId()->Id() == 0) p->SetTaxId(nullptr);
    }
    RecordJobs::Save<TOthProd, TDBClientOthProd>(
        Tasks(), std::move(sent), [this](TRecordCopy<TOthProd>&& aStored) { Bind(std::move(aStored)); }, std::move(aDone),
        std::move(aFailed), OthProdDetailed());
}
