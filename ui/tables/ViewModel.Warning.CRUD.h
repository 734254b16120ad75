#pragma once
// A predefined note: a text offered when a note or an access block is put on an entity.

#include "DB.Client.Warning.h"
#include "DB.Schema.h"
#include "ViewModel.Description.CRUD.h"

class TViewModelWarningCRUD : public TViewModelDescriptionOf<TWarning, TDBClientWarning> {
public:
    explicit TViewModelWarningCRUD(QObject* aParent = nullptr)
        : TViewModelDescriptionOf(aParent, QStringLiteral("O registo já não existe.")) {}
    TWarning* Warning() const { return Typed(); }
    void NewWarning() { NewRecord(); }
    void SetWarning(const TWarning* aWarning) { SetRecord(aWarning); }
};
