#pragma once
// The view models of the blocks of a document type's "Detalhe" tab: each
// binds its wrapper over the type it is given (the editor's record, not
// owned), writes the lookups' picks through it and runs its required-field
// check. A new type replaces the wrapper (the old one goes first).

#include "DocSettDecor.h"
#include "Enum.Translator.h"
#include "Sys.BindSource.h"
#include "ViewModel.Base.h"

#include <QString>

#include <memory>

class TDBObject;
class TDocSett;
class TInvSeCu;
class TInvSeSu;
class TInvSett;
class TPaySett;
class iObserver;

// The wrapper on a bind source, made again for every record.
template <typename TEntity, typename TWrapper>
class TDocBlockBinding {
public:
    explicit TDocBlockBinding(QObject* aParent) : FBind(new TBindSource(aParent)) {}
    ~TDocBlockBinding() { Drop(); }
    TBindSource* Bind() const { return FBind; }
    TWrapper* Decor() const { return FDecor.get(); }
    TEntity* Entity() const { return FEntity; }
    template <typename... TArgs>
    void Set(TEntity* aEntity, TArgs&&... aArgs) {
        Drop();
        FEntity = aEntity;
        if (!aEntity) return;
        FDecor = std::make_unique<TWrapper>(aEntity, std::forward<TArgs>(aArgs)...);
        FBind->SetDataObject(FDecor.get());
        FBind->SetActive(true);
    }
    // A write through the wrapper with the source inactive, then shown again.
    template <typename TWrite>
    void Write(TWrite aWrite) {
        if (!FDecor) return;
        FBind->SetActive(false);
        aWrite(*FDecor);
        FBind->SetActive(true);
    }

    void Drop() {
        FBind->SetActive(false);
        FBind->SetDataObject(nullptr);
        FDecor.reset();
        FEntity = nullptr;
    }

private:
    TBindSource* FBind;
    std::unique_ptr<TWrapper> FDecor;
    TEntity* FEntity = nullptr;
};

// The required-field check of a type's blocks: true when the type (or the
// wrapper's) has every required column; else aErrorInfo lists them.
bool DocTypeRequiredColumns(TDBObject* aObject, QString& aErrorInfo);

class TViewModelDocSett : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelDocSett(iObserver* aObserver, QObject* aParent = nullptr);
    TBindSource* pbsDocSettDecor() const { return FBinding.Bind(); }
    TDocSettDecor* DocSettDecor() const { return FBinding.Decor(); }
    void SetDocSett(TDocSett* aDocSett);
    void SetCurrentAccountId(const TEnumForBinding& aCurrentAccountId);
    bool ValidateRequiredColunms(QString& aErrorInfo) const;

private:
    iObserver* FiObserver;
    TDocBlockBinding<TDocSett, TDocSettDecor> FBinding;
};

class TViewModelInvSett : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString SignedTypeMissing = QStringLiteral(
        "Campos de preenchimento obrigatório: \r\nClassificação do documento\r\nTipo de documento");

    explicit TViewModelInvSett(iObserver* aObserver, QObject* aParent = nullptr);
    TBindSource* pbsInvSettDecor() const { return FBinding.Bind(); }
    TInvSettDecor* InvSettDecor() const { return FBinding.Decor(); }
    TInvSett* InvSett() const { return FBinding.Entity(); }
    void SetInvSett(TInvSett* aInvSett);
    // A class resets the SAF-T type (nothing chosen).
    void SetTypeSource(const TEnumForBinding& aTypeSource);
    void SetSalesType(const TEnumForBinding& aSalesType);
    void SetMovStock(const TEnumForBinding& aMovStock);
    // Null or the lookup's "none" (-9999997) removes the link.
    void SetPaySett(const TPaySett* aPaySett);

    // What the SAF-T type lookup offers for the bound class: enabled only
    // for classes 1 to 3, with that class's list.
    bool SalesTypeEnabled() const;
    QString SalesTypeListName() const;
    // The payment types a sales type ("TPaySeCu") or a purchase type
    // ("TPaySeSu") links.
    QString PaySettClassName() const;

    // The required fields, then a signed type's class and SAF-T type.
    bool ValidateRequiredColunms(QString& aErrorInfo) const;
    // A signed type needs its class and a SAF-T type of that class.
    static bool SignedTypeComplete(const TInvSett* aInvSett);

private:
    iObserver* FiObserver;
    TDocBlockBinding<TInvSett, TInvSettDecor> FBinding;
};

class TViewModelInvSeCu : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelInvSeCu(iObserver* aObserver, QObject* aParent = nullptr);
    TBindSource* pbsInvSeCuDecor() const { return FBinding.Bind(); }
    TInvSeCuDecor* InvSeCuDecor() const { return FBinding.Decor(); }
    void SetInvSeCu(TInvSeCu* aInvSeCu);
    void SetCostPriceId(const TEnumForBinding& aCostPrice);
    bool ValidateRequiredColunms(QString& aErrorInfo) const;

private:
    iObserver* FiObserver;
    TDocBlockBinding<TInvSeCu, TInvSeCuDecor> FBinding;
};

class TViewModelInvSeSu : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelInvSeSu(iObserver* aObserver, QObject* aParent = nullptr);
    TBindSource* pbsInvSeSuDecor() const { return FBinding.Bind(); }
    TInvSeSuDecor* InvSeSuDecor() const { return FBinding.Decor(); }
    void SetInvSeSu(TInvSeSu* aInvSeSu);
    void SetUnitPriceType(const TEnumForBinding& aUnitPriceType);
    bool ValidateRequiredColunms(QString& aErrorInfo) const;

private:
    iObserver* FiObserver;
    TDocBlockBinding<TInvSeSu, TInvSeSuDecor> FBinding;
};

class TViewModelPaySett : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelPaySett(iObserver* aObserver, QObject* aParent = nullptr);
    TBindSource* pbsPaySettDecor() const { return FBinding.Bind(); }
    TPaySettDecor* PaySettDecor() const { return FBinding.Decor(); }
    void SetPaySett(TPaySett* aPaySett);
    void SetPaymentTypeId(const TEnumForBinding& aPaymentType);
    void SetAccountMovementId(const TEnumForBinding& aAccountMovement);
    bool ValidateRequiredColunms(QString& aErrorInfo) const;

private:
    iObserver* FiObserver;
    TDocBlockBinding<TPaySett, TPaySettDecor> FBinding;
};
