#pragma once
// The task editor's wrapper of a task: what its widgets bind to. The
// description is edited; the other texts are the view model's and shown
// one way.

#include "Decor.h"

class TTaskX;
class TViewModelTaskXCRUDV2;

class TTaskXDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(QString EntityIdOwDesc READ EntityIdOwDesc)
    Q_PROPERTY(QString EntityIdRBDesc READ EntityIdRBDesc)
public:
    TTaskXDecor(TTaskX* aTask, TViewModelTaskXCRUDV2* aViewModel, iObserver* aObserver);
    ~TTaskXDecor() override;
    TTaskX* Task() const { return FTask; }

    QString Description() const;
    void SetDescription(const QString& aValue);
    QString EntityIdOwDesc() const;
    QString EntityIdRBDesc() const;

private:
    TTaskX* FTask;
    TViewModelTaskXCRUDV2* FViewModel;
    iObserver* FObserver;
};
