/*
 * Supplies the bank-specific parts of the shared reference view model: the message for a vanished
 * bank, the read and save jobs, the decorator and a blank record for a new bank.
 */
#include "ViewModel.Bank.CRUD.h"

#include "BankDecor.h"

TViewModelBankCRUD::TViewModelBankCRUD(QObject* aParent) : TViewModelReferenceOf(aParent, QStringLiteral("O banco já não existe."), RecordJobs::GetById<TBank, TDBClientBank>(), SendRecord()) {}

TBankDecor* TViewModelBankCRUD::BankDecor() const { return static_cast<TBankDecor*>(Decor()); }

void TViewModelBankCRUD::NewRecord() {
    const TBank blank;
    Show(CopyRecord(&blank));
}

std::unique_ptr<TDecor> TViewModelBankCRUD::MakeDecor(TBank* aBank) { return std::make_unique<TBankDecor>(aBank, Observer()); }
