/*
 * Edits the task's own description and takes the two entity texts from the view model, so those
 * have no setter here.
 */
#include "TaskXDecor.h"

#include "DB.Schema.h"
#include "Sys.Converters.h"
#include "ViewModel.TaskX.CRUDV2.h"

TTaskXDecor::TTaskXDecor(TTaskX* aTask, TViewModelTaskXCRUDV2* aViewModel, iObserver* aObserver)
    : FTask(aTask), FViewModel(aViewModel), FObserver(aObserver) {
    RegisterObserver(FObserver);
}

TTaskXDecor::~TTaskXDecor() { RemoveObserver(FObserver); }

QString TTaskXDecor::Description() const { return NullableToString(FTask->Description()); }

void TTaskXDecor::SetDescription(const QString& aValue) {
    // Longer text is cut without notice: of 300 characters the first 255 are stored.
    FTask->SetDescription(StringToNullable(aValue.left(255)));
    SetStateObj(TStateObj::Modified);
}

QString TTaskXDecor::EntityIdOwDesc() const { return FViewModel->EntityIdOwDesc(); }

QString TTaskXDecor::EntityIdRBDesc() const { return FViewModel->EntityIdRBDesc(); }
