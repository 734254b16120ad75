#pragma once
// The "Produtos Associados" tab's rules: the products a counter sale adds
// by itself with this one (the product's ProdAssList, edited in memory;
// the editor saves it).

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <QString>

class TOthProd;
class TProduct;
class TProdAss;

class TViewModelProdAss : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    static inline const QString SelfAssociated = QStringLiteral("Um produto não pode ser associado a si próprio");
    static inline const QString Hint = QStringLiteral(
        "Sempre que este produto for vendido ao balcão, os produtos associados nesta lista são lançados automaticamente na venda. Útil "
        "para garantir que itens complementares nunca são esquecidos.");

    explicit TViewModelProdAss(QObject* aParent = nullptr);

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    void SetProduct(TProduct* aProduct);
    TProduct* Product() const { return FProduct; }
    // The designations of the associated products, in list order.
    QStringList Descriptions() const;

    // Appends the product (Modified; true). Refused: none given (false, no
    // text), the product itself (false, SelfAssociated), one already in the
    // list (false, no text: it is there once).
    bool AddProdAss(const TOthProd* aOthProd, QString& aErrorMsg);
    void RemoveProdAss(int aIndex);
    void RefreshBindings() { emit RowsChanged(); }

    void Update(TStateObj aStateObj) override;

signals:
    void RowsChanged();

private:
    TProduct* FProduct = nullptr;
    iObserver* FiObserver = nullptr;
};
