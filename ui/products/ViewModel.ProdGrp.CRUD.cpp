/*
 * Edits a private copy of one sub-family together with its link to a family. Bind is the single
 * place where the copy, its wrapper and the bind source change, and new, loaded and saved records
 * all go through it. The wrapper reports to this object, which forwards to the observer, so the
 * observer may be set or changed after a record is bound.
 */
#include "ViewModel.ProdGrp.CRUD.h"

#include "DB.Client.ProdGrp.h"
#include "DB.Schema.h"
#include "ProdGrpDecor.h"
#include "Record.Jobs.h"
#include "Sys.BindSource.h"

namespace {

// Passed to both the load and the save, so that the record read back after saving carries its
// family like one freshly opened.
RecordJobs::TGet<TProdGrp, TDBClientProdGrp> ProdGrpDetailed() {
    return [](TDBClientProdGrp& aClient, qint32 aId) { return aClient.Get(aId, true); };
}

}  // namespace

TViewModelProdGrpCRUD::TViewModelProdGrpCRUD(QObject* aParent) : TViewModelBase(aParent), FBind(new TBindSource(this)) {}

TViewModelProdGrpCRUD::~TViewModelProdGrpCRUD() {
    FBind->SetDataObject(nullptr);
    FProdGrpDecor.reset();
}

void TViewModelProdGrpCRUD::Bind(TRecordCopy<TProdGrp> aCopy) {
    // Unbinding comes first, then the wrapper, then the record: each step drops something that
    // points at the next.
    FBind->SetActive(false);
    FBind->SetDataObject(nullptr);
    FProdGrpDecor.reset();
    FProdGrp = std::move(aCopy);
    if (FProdGrp.Record) {
        // A sub-family always shows a family, empty while none is picked.
        if (!FProdGrp.Record->ProdGTId()) FProdGrp.Record->SetProdGTId(FProdGrp.MakeLink<TProdGT>());
        FProdGrpDecor = std::make_unique<TProdGrpDecor>(FProdGrp.Record, this);
    }
    FBind->SetDataObject(FProdGrpDecor.get());
    FBind->SetActive(true);
    emit ProdGrpChanged();
}

void TViewModelProdGrpCRUD::NewProdGrp() {
    TProdGrp blank;
    // The blank lives on the stack, so it is the copy that gets bound.
    Bind(CopyRecord(&blank));
}

void TViewModelProdGrpCRUD::SetProdGrp(const TProdGrp* aProdGrp) {
    if (aProdGrp) Bind(CopyRecord(aProdGrp));
}

void TViewModelProdGrpCRUD::SetProdGT(const TProdGT* aProdGT) {
    if (!FProdGrpDecor) return;
    if (aProdGT) {
        FProdGrpDecor->SetProdGTId(aProdGT->Id());
        FProdGrpDecor->SetProdGTDescription(aProdGT->Description());
    } else {
        // This goes round the wrapper straight to the record, so Modified has to be sent by hand.
        FProdGrp.Record->SetProdGTId(nullptr);
        Update(TStateObj::Modified);
    }
    FBind->SetActive(false);
    FBind->SetActive(true);
}

void TViewModelProdGrpCRUD::GetProdGrp(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    RecordJobs::Load<TProdGrp, TDBClientProdGrp>(
        Tasks(), aId, [this](TRecordCopy<TProdGrp>&& aRead) { Bind(std::move(aRead)); }, std::move(aDone),
        QStringLiteral("A subfamília já não existe."), ProdGrpDetailed());
}

void TViewModelProdGrpCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone,
                                                std::function<void(const QString&)> aFailed) {
    if (!ProdGrp()) return;
    // The empty family is removed from this copy only; the record on screen keeps the one its
    // wrapper shows.
    auto sent = std::make_shared<TRecordCopy<TProdGrp>>(CopyRecord(ProdGrp()));
    // A family not picked is none (not a family of id 0).
    if (sent->Record && sent->Record->ProdGTId() && sent->Record->ProdGTId()->Id() == 0) sent->Record->SetProdGTId(nullptr);
    RecordJobs::Save<TProdGrp, TDBClientProdGrp>(
        Tasks(), std::move(sent), [this](TRecordCopy<TProdGrp>&& aStored) { Bind(std::move(aStored)); }, std::move(aDone),
        std::move(aFailed), ProdGrpDetailed());
}

void TViewModelProdGrpCRUD::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
