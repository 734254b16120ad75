/*
 * Keeps one record, its decorator and a bind source in step. FRecord gets two callbacks: one reads
 * a record by id through the client, the other leads to Bind, which swaps the decorator under the
 * source. SaveUpdateAndReload does not run the required-text check, so a caller that wants it
 * calls ValidateRequiredColunms first.
 */
#include "ViewModel.ClassDtCRUD.h"

#include "DB.Schema.h"
#include "Sys.BindSource.h"

TViewModelClassDtCRUD::TViewModelClassDtCRUD(QObject* aParent)
    : TViewModelBase(aParent),
      FBind(new TBindSource(this)),
      FRecord([](TDBClientClassDt& aClient, qint32 aId) { return aClient.Get(aId); }, [this](TClassDt* aDt) { Bind(aDt); }) {
    FBind->SetActive(false);
}

TViewModelClassDtCRUD::~TViewModelClassDtCRUD() {
    // FBind is a child object and outlives the members, so it must let go of the decorator before
    // that is destroyed.
    FBind->SetDataObject(nullptr);
    FDecor.reset();
}

void TViewModelClassDtCRUD::Bind(TClassDt* aClassDt) {
    FBind->SetActive(false);
    FBind->SetDataObject(nullptr);
    FDecor.reset();
    // With a null record FDecor stays empty and the source is reactivated on a null object.
    if (aClassDt) FDecor = std::make_unique<TClassDtDecor>(aClassDt, this);
    FBind->SetDataObject(FDecor.get());
    FBind->SetActive(true);
}

void TViewModelClassDtCRUD::NewClassDt() { FRecord.SetNew(std::make_unique<TClassDt>()); }

void TViewModelClassDtCRUD::GetClassDt(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    FRecord.Load(Tasks(), aId, std::move(aDone));
}

void TViewModelClassDtCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone,
                                                std::function<void(const QString&)> aFailed) {
    FRecord.Save(Tasks(), std::move(aDone), std::move(aFailed));
}

bool TViewModelClassDtCRUD::ValidateRequired(const QString& aDescription, const QString& aShortDesc, QString& aErrorInfo) {
    const bool description = !aDescription.trimmed().isEmpty();
    const bool shortDesc = !aShortDesc.trimmed().isEmpty();
    // On success aErrorInfo is left untouched. With "  " and "AB" only the "Designação" line is
    // added.
    if (description && shortDesc) return true;
    aErrorInfo = QStringLiteral("Campos de preenchimento obrigatório: ");
    if (!description) aErrorInfo += QStringLiteral("\nDesignação");
    if (!shortDesc) aErrorInfo += QStringLiteral("\nAbreviatura");
    return false;
}

bool TViewModelClassDtCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    const TClassDt* d = ClassDt();
    // Without a record the result is false and aErrorInfo stays as it was.
    if (!d) return false;
    return ValidateRequired(d->Description().ValueOrDefault(), d->ShortDesc().ValueOrDefault(), aErrorInfo);
}

void TViewModelClassDtCRUD::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
