#pragma once
// The title (form of address) chosen on a member's record.

#include "DB.Client.Title.h"
#include "DB.Schema.h"
#include "ViewModel.Description.CRUD.h"

class TViewModelTitleCRUD : public TViewModelDescriptionOf<TTitle, TDBClientTitle> {
public:
    explicit TViewModelTitleCRUD(QObject* aParent = nullptr)
        : TViewModelDescriptionOf(aParent, QStringLiteral("O registo já não existe.")) {}
    TTitle* Title() const { return Typed(); }
    void NewTitle() { NewRecord(); }
    void SetTitle(const TTitle* aTitle) { SetRecord(aTitle); }
};
