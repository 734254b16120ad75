/*
 * Holds a private copy of one family and swaps it as a whole: new, given, loaded and saved records
 * all pass through Bind. Load and save run as jobs, and the record they read back replaces the one
 * being edited.
 */
#include "ViewModel.ProdGT.CRUD.h"

#include "DB.Client.ProdGT.h"
#include "DB.Schema.h"
#include "ProdGTDecor.h"
#include "Record.Jobs.h"
#include "Sys.BindSource.h"

TViewModelProdGTCRUD::TViewModelProdGTCRUD(QObject* aParent) : TViewModelBase(aParent), FBind(new TBindSource(this)) {}

TViewModelProdGTCRUD::~TViewModelProdGTCRUD() {
    // The bind source is a child QObject and outlives the members, so it lets go of the wrapper
    // before that is destroyed.
    FBind->SetDataObject(nullptr);
    FProdGTDecor.reset();
}

void TViewModelProdGTCRUD::Bind(TRecordCopy<TProdGT> aCopy) {
    FBind->SetActive(false);
    FBind->SetDataObject(nullptr);
    // The wrapper points into the old record, so it is detached and dropped before the copy is
    // replaced.
    FProdGTDecor.reset();
    FProdGT = std::move(aCopy);
    if (FProdGT.Record) FProdGTDecor = std::make_unique<TProdGTDecor>(FProdGT.Record, FiObserver);
    FBind->SetDataObject(FProdGTDecor.get());
    FBind->SetActive(true);
    emit ProdGTChanged();
}

void TViewModelProdGTCRUD::NewProdGT() {
    TProdGT blank;
    Bind(CopyRecord(&blank));
}

void TViewModelProdGTCRUD::SetProdGT(const TProdGT* aProdGT) {
    if (aProdGT) Bind(CopyRecord(aProdGT));
}

void TViewModelProdGTCRUD::GetProdGT(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    RecordJobs::Load<TProdGT, TDBClientProdGT>(
        Tasks(), aId, [this](TRecordCopy<TProdGT>&& aRead) { Bind(std::move(aRead)); }, std::move(aDone),
        QStringLiteral("A família já não existe."));
}

void TViewModelProdGTCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone,
                                               std::function<void(const QString&)> aFailed) {
    if (!ProdGT()) return;
    // The job gets its own copy, so edits or a new Bind meanwhile don't touch what is being sent.
    RecordJobs::Save<TProdGT, TDBClientProdGT>(
        Tasks(), std::make_shared<TRecordCopy<TProdGT>>(CopyRecord(ProdGT())),
        [this](TRecordCopy<TProdGT>&& aStored) { Bind(std::move(aStored)); }, std::move(aDone), std::move(aFailed));
}
