#pragma once
// One currency in its editor: a new one (exchange 0, as a new record has)
// or one read again, wrapped.

#include "DB.Client.Currenc.h"
#include "DB.Schema.h"
#include "ViewModel.Reference.CRUD.h"

class TCurrencDecor;

class TViewModelCurrencCRUD : public TViewModelReferenceOf<TCurrenc, TDBClientCurrenc> {
public:
    explicit TViewModelCurrencCRUD(QObject* aParent = nullptr);
    TCurrenc* Currenc() const { return Typed(); }
    TCurrencDecor* CurrencDecor() const;
    void NewRecord() override;
    void NewCurrenc() { NewRecord(); }
    void SetCurrenc(const TCurrenc* aCurrenc) { SetRecord(aCurrenc); }

protected:
    std::unique_ptr<TDecor> MakeDecor(TCurrenc* aCurrenc) override;
};
