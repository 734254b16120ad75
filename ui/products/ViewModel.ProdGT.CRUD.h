/*
 * Declares the view model that owns a copied family record, the wrapper over it and the bind
 * source that exposes the wrapper to the editor.
 */
#pragma once
// One product family in its editor: a new one or one read again, its
// wrapper, and the save that reads it back.

#include "Record.Copy.h"
#include "ViewModel.Base.h"

#include <functional>
#include <memory>

class TBindSource;
class TProdGT;
class TProdGTDecor;
class iObserver;

class TViewModelProdGTCRUD : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelProdGTCRUD(QObject* aParent = nullptr);
    ~TViewModelProdGTCRUD() override;

    // Set this before a record is bound: the wrapper takes the pointer when Bind creates it, so a
    // later change reaches only the next wrapper.
    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TProdGT* ProdGT() const { return FProdGT.Record; }
    TProdGTDecor* ProdGTDecor() const { return FProdGTDecor.get(); }
    TBindSource* pbsProdGT() const { return FBind; }

    void NewProdGT();
    void SetProdGT(const TProdGT* aProdGT);
    void GetProdGT(qint64 aId, std::function<void(bool aOk, const QString& aError)> aDone);
    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                             std::function<void(const QString&)> aFailed);

signals:
    void ProdGTChanged();

private:
    void Bind(TRecordCopy<TProdGT> aCopy);
    TRecordCopy<TProdGT> FProdGT;
    // Declared after FProdGT so that it is destroyed first, while the record it wraps still
    // exists.
    std::unique_ptr<TProdGTDecor> FProdGTDecor;
    iObserver* FiObserver = nullptr;
    TBindSource* FBind;
};
