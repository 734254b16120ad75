#include "ViewModel.Currenc.CRUD.h"

#include "CurrencDecor.h"

TViewModelCurrencCRUD::TViewModelCurrencCRUD(QObject* aParent)
    : TViewModelReferenceOf(aParent, QStringLiteral("A moeda já não existe."), RecordJobs::GetById<TCurrenc, TDBClientCurrenc>(), SendRecord()) {}

TCurrencDecor* TViewModelCurrencCRUD::CurrencDecor() const { return static_cast<TCurrencDecor*>(Decor()); }

void TViewModelCurrencCRUD::NewRecord() {
    const TCurrenc blank;
    Show(CopyRecord(&blank));
}

std::unique_ptr<TDecor> TViewModelCurrencCRUD::MakeDecor(TCurrenc* aCurrenc) {
    return std::make_unique<TCurrencDecor>(aCurrenc, Observer());
}
