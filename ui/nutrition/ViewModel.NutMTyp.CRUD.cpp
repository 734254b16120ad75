/*
 * Keeps one meal type under edit as a private copy, behind a wrapper that the bound controls use.
 * New, given, read and stored records end in Bind, which swaps the copy and its wrapper and
 * announces the change. Pointers from NutMTyp and NutMTypDecor last only until the next Bind.
 */
#include "ViewModel.NutMTyp.CRUD.h"

#include "DB.Client.NutMTyp.h"
#include "DB.Schema.h"
#include "NutMTypDecor.h"
#include "Record.Jobs.h"
#include "Sys.BindSource.h"
#include "SysMisc.h"

TViewModelNutMTypCRUD::TViewModelNutMTypCRUD(QObject* aParent) : TViewModelBase(aParent), FBind(new TBindSource(this)) {}

TViewModelNutMTypCRUD::~TViewModelNutMTypCRUD() {
    FBind->SetDataObject(nullptr);
    FNutMTypDecor.reset();
}

// 10:20 gives 10:00; at 23:40 the rounding carries into the next day and TimePart drops that day
// again.
TDateTime TViewModelNutMTypCRUD::ProposedMealTime(const TDateTime& aNow) {
    // Only the time counts: a date part would sort the type's meals after
    // every meal of the day in a plan.
    return TSysMisc::RoundDateTimeTo(aNow, 24).TimePart();
}

void TViewModelNutMTypCRUD::Bind(TRecordCopy<TNutMTyp> aCopy) {
    // Unbind first, then free the wrapper, then replace the record: each points at the next, so
    // another order leaves a pointer to freed memory.
    FBind->SetDataObject(nullptr);
    FNutMTypDecor.reset();
    FNutMTyp = std::move(aCopy);
    if (FNutMTyp.Record) FNutMTypDecor = std::make_unique<TNutMTypDecor>(FNutMTyp.Record, FiObserver);
    FBind->SetActive(false);
    FBind->SetDataObject(FNutMTypDecor.get());
    FBind->SetActive(true);
    emit NutMTypChanged();
}

void TViewModelNutMTypCRUD::NewNutMTyp() {
    TNutMTyp blank;
    blank.SetId(0);
    blank.SetMealTime(ProposedMealTime(TDateTime::Now()));
    Bind(CopyRecord(&blank));
}

void TViewModelNutMTypCRUD::SetNutMTyp(const TNutMTyp* aNutMTyp) {
    if (aNutMTyp) Bind(CopyRecord(aNutMTyp));
}

// With nothing bound this is false and the text stays empty.
bool TViewModelNutMTypCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    aErrorInfo.clear();
    return FNutMTypDecor && FNutMTypDecor->ValidateRequiredColunms(FNutMTyp.Record, aErrorInfo);
}

void TViewModelNutMTypCRUD::GetNutMTyp(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    RecordJobs::Load<TNutMTyp, TDBClientNutMTyp>(
        Tasks(), aId, [this](TRecordCopy<TNutMTyp>&& aRead) { Bind(std::move(aRead)); }, std::move(aDone),
        QStringLiteral("A refeição já não existe."));
}

void TViewModelNutMTypCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone,
                                                std::function<void(const QString&)> aFailed) {
    // Without a record neither callback runs.
    if (!NutMTyp()) return;
    auto sent = std::make_shared<TRecordCopy<TNutMTyp>>(CopyRecord(NutMTyp()));
    RecordJobs::Save<TNutMTyp, TDBClientNutMTyp>(
        Tasks(), std::move(sent), [this](TRecordCopy<TNutMTyp>&& aStored) { Bind(std::move(aStored)); }, std::move(aDone),
        std::move(aFailed));
}
