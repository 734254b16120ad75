#pragma once
// The base of every view model: QtCore and QtGui only, never widgets. A
// screen's frame creates its view model and owns it. The view model owns its
// data clients (kept while the screen shows their results), its observer
// wrappers and whatever else it makes, and runs every server call through
// Tasks(). GarbageCollector() is the owning list of the auxiliary objects it
// makes: they die with the view model, after its own members (the
// collector is emptied last). Nobody else frees what is registered there.

#include "Garbage.Collector.h"
#include "Sys.TaskRunner.h"

#include <QObject>

#include <memory>

class TViewModelBase : public QObject {
    Q_OBJECT
public:
    explicit TViewModelBase(QObject* aParent = nullptr);
    ~TViewModelBase() override;

    TGarbageCollector& GarbageCollector() { return *FGarbageCollector; }
    // This view model's jobs; their results are dropped once it is gone.
    TTaskRunner& Tasks() { return *FTasks; }

private:
    std::unique_ptr<TGarbageCollector> FGarbageCollector;
    TTaskRunner* FTasks;
};
