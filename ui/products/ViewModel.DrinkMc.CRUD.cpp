/*
 * Keeps an editable copy of one record, its wrapper and the binding source that shows it. New,
 * given, loaded and saved records all go through Bind, which exchanges the three together; Update
 * passes state changes on to the observer set from outside, if there is one.
 */
#include "ViewModel.DrinkMc.CRUD.h"

#include "DB.Client.DrinkMc.h"
#include "DB.Schema.h"
#include "DrinkMcDecor.h"
#include "Record.Jobs.h"
#include "Sys.BindSource.h"
#include "Sys.Validation.h"

TViewModelDrinkMcCRUD::TViewModelDrinkMcCRUD(QObject* aParent) : TViewModelBase(aParent), FBind(new TBindSource(this)) {}

TViewModelDrinkMcCRUD::~TViewModelDrinkMcCRUD() {
    // The source is a child object, deleted only by the QObject base after the members are gone,
    // so it must let go of the wrapper first.
    FBind->SetDataObject(nullptr);
    FDecor.reset();
}

void TViewModelDrinkMcCRUD::Bind(TRecordCopy<TDrinkMc> aCopy) {
    // The source points to the wrapper and the wrapper to the record, so they are released in that
    // order before the new record moves in.
    FBind->SetActive(false);
    FBind->SetDataObject(nullptr);
    FDecor.reset();
    FDrinkMc = std::move(aCopy);
    if (FDrinkMc.Record) FDecor = std::make_unique<TDrinkMcDecor>(FDrinkMc.Record, this);
    FBind->SetDataObject(FDecor.get());
    FBind->SetActive(true);
}

void TViewModelDrinkMcCRUD::NewDrinkMc() {
    TDrinkMc blank;
    Bind(CopyRecord(&blank));
}

void TViewModelDrinkMcCRUD::SetDrinkMc(const TDrinkMc* aDrinkMc) {
    if (aDrinkMc) Bind(CopyRecord(aDrinkMc));
}

bool TViewModelDrinkMcCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    // Without a record the answer is false and aErrorInfo stays as it was.
    return DrinkMc() && TSysValidation::ValidateRequiredColunms(DrinkMc(), aErrorInfo);
}

void TViewModelDrinkMcCRUD::GetDrinkMc(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    RecordJobs::Load<TDrinkMc, TDBClientDrinkMc>(
        Tasks(), aId, [this](TRecordCopy<TDrinkMc>&& aRead) { Bind(std::move(aRead)); }, std::move(aDone),
        QString::fromUtf8("A configuração da máquina de bebidas já não existe."));
}

void TViewModelDrinkMcCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone, std::function<void(const QString&)> aFailed) {
    if (!DrinkMc()) return;
    // The task gets its own copy, apart from the record still bound to the editor.
    auto sent = std::make_shared<TRecordCopy<TDrinkMc>>(CopyRecord(DrinkMc()));
    RecordJobs::Save<TDrinkMc, TDBClientDrinkMc>(
        Tasks(), std::move(sent), [this](TRecordCopy<TDrinkMc>&& aStored) { Bind(std::move(aStored)); }, std::move(aDone), std::move(aFailed));
}

void TViewModelDrinkMcCRUD::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
