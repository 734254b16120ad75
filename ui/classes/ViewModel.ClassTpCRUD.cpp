/*
 * Holds a record that FRecord loads, creates and saves, and shows it through a decorator on a bind
 * source. The callback given to FRecord ends in Bind, which rebuilds the decorator for the record
 * it receives. SaveQuestion only picks a text; saving does not ask it.
 */
#include "ViewModel.ClassTpCRUD.h"

#include "DB.Schema.h"
#include "Sys.BindSource.h"

TViewModelClassTpCRUD::TViewModelClassTpCRUD(QObject* aParent)
    : TViewModelBase(aParent),
      FBind(new TBindSource(this)),
      FRecord([](TDBClientClassTp& aClient, qint32 aId) { return aClient.Get(aId); }, [this](TClassTp* aTp) { Bind(aTp); }) {
    FBind->SetActive(false);
}

TViewModelClassTpCRUD::~TViewModelClassTpCRUD() {
    FBind->SetDataObject(nullptr);
    // Reset here because FRecord is declared after FDecor and would otherwise be destroyed first,
    // leaving the decorator on a record already gone.
    FDecor.reset();
}

void TViewModelClassTpCRUD::Bind(TClassTp* aClassTp) {
    FBind->SetActive(false);
    // Detached before the reset, so the source never points at a deleted decorator.
    FBind->SetDataObject(nullptr);
    FDecor.reset();
    if (aClassTp) FDecor = std::make_unique<TClassTpDecor>(aClassTp, this);
    FBind->SetDataObject(FDecor.get());
    FBind->SetActive(true);
}

void TViewModelClassTpCRUD::NewClassTp() {
    auto t = std::make_unique<TClassTp>();
    t->SetEnable(1);
    FRecord.SetNew(std::move(t));
}

void TViewModelClassTpCRUD::GetClassTp(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    FRecord.Load(Tasks(), aId, std::move(aDone));
}

void TViewModelClassTpCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone,
                                                std::function<void(const QString&)> aFailed) {
    FRecord.Save(Tasks(), std::move(aDone), std::move(aFailed));
}

QString TViewModelClassTpCRUD::SaveQuestion(int aEnable) {
    // Any non-zero flag counts as visible: 1 gives the first text, 0 the second.
    return aEnable != 0 ? QStringLiteral("As modalidades associadas a este tipo de horário, <b>ficarão visíveis</b> na app de "
                                         "cliente.<br>Deseja continuar?")
                        : QStringLiteral("As modalidades associadas a este tipo de horário, <b>não ficarão visíveis</b> na app "
                                         "de cliente.<br>Deseja continuar?");
}

void TViewModelClassTpCRUD::Update(TStateObj aStateObj) {
    // Without an observer the notification is dropped.
    if (FiObserver) FiObserver->Update(aStateObj);
}
