#include "ViewModel.Base.h"

TViewModelBase::TViewModelBase(QObject* aParent)
    : QObject(aParent), FGarbageCollector(std::make_unique<TGarbageCollector>()), FTasks(new TTaskRunner(this)) {}

TViewModelBase::~TViewModelBase() {
    // The runner goes first, so that no result is applied while the
    // registered objects are freed.
    delete FTasks;
    FGarbageCollector.reset();
}
