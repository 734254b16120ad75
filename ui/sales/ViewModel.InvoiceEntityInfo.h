#pragma once
// The customer data a document will be printed with (name, tax number,
// country, address, city, postal code, health subsystem), edited through the
// document's wrapper before the sale is saved, and put back from the
// customer's own record on request. Nothing is saved here.

#include "ViewModel.Base.h"

#include <memory>

class TCountry;
class TDocumen;
class TDocumenDecor;
class TEntDoc;
class iObserver;

class TViewModelInvoiceEntityInfo : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelInvoiceEntityInfo(QObject* aParent = nullptr);
    ~TViewModelInvoiceEntityInfo() override;

    iObserver* FiObserver = nullptr;

    TDocumen* Documen() const { return FDocumen; }
    TDocumenDecor* DocumenDecor() const { return FDocumenDecor; }
    // The customer's own data, taken anew from each document's customer;
    // what the customer lacks (country, address) stays empty.
    const TEntDoc* EntDoc() const { return FEntDoc.get(); }

    void SetDocumen(TDocumen* aDocumen);
    qint32 GetCountryEId() const;
    void SetCountryE(const TCountry* aCountry);
    // The customer's own data back on the document; a member billed to
    // another record is billed to itself again. Parts the customer lacks
    // are left as they are.
    void LoadOwnData();

signals:
    void DocumenDecorChanged();

private:
    TDocumen* FDocumen = nullptr;
    TDocumenDecor* FDocumenDecor = nullptr;
    std::unique_ptr<TEntDoc> FEntDoc;
};
