#pragma once
// One bank in its editor: a new one or one read again, wrapped.

#include "DB.Client.Bank.h"
#include "DB.Schema.h"
#include "ViewModel.Reference.CRUD.h"

class TBankDecor;

class TViewModelBankCRUD : public TViewModelReferenceOf<TBank, TDBClientBank> {
public:
    explicit TViewModelBankCRUD(QObject* aParent = nullptr);
    TBank* Bank() const { return Typed(); }
    TBankDecor* BankDecor() const;
    void NewRecord() override;
    void NewBank() { NewRecord(); }
    void SetBank(const TBank* aBank) { SetRecord(aBank); }

protected:
    std::unique_ptr<TDecor> MakeDecor(TBank* aBank) override;
};
