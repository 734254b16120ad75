#pragma once
// The product picker's view model: the club's catalogue of enabled other
// products in one read, its group types, the groups of a type and the
// products of a group (switching works on the list in memory), the list the
// description search filters, and the reads of the products a user picks.
//
// Every pick is its own job; what they read reaches the receiver in the
// order of the picks, whatever order the jobs end in. A product read back
// that is not enabled is not added ("O produto encontra-se inativo."); a
// product's associated products follow it.

#include "Document.h"
#include "Enum.Translator.h"
#include "ViewModel.Base.h"

#include <QList>
#include <QString>

#include <deque>
#include <memory>
#include <vector>

class TOthProd;
class TProduct;
template <typename T>
class TDBList;

class TViewModelProductSearch : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString InactiveText = QStringLiteral("O produto encontra-se inativo.");
    static inline const QString NoCodeText = QStringLiteral("Não existem produtos com o código introduzido.");
    // A product button's place: 96 px and a gap of 16.
    static constexpr int ButtonPitch = 112;

    explicit TViewModelProductSearch(QObject* aParent = nullptr);
    ~TViewModelProductSearch() override;

    // Who gets the picked products; none: nothing is read.
    void SetProductLaunch(iAddObject* aReceiver) { FProductLaunch = aReceiver; }
    iAddObject* ProductLaunch() const { return FProductLaunch; }

    // Reads the club's catalogue (enabled products) in a job; then the first
    // type and its first group are loaded. aDone gets the error's text or an
    // empty one.
    void GetAllOthProd(qint32 aClubId, std::function<void(const QString&)> aDone = {});
    // The catalogue given (its objects kept by aOwner) as the server's answer.
    void SetCatalogue(std::shared_ptr<void> aOwner, const TDBList<TOthProd>* aList);
    bool IsLoaded() const { return FLoaded; }
    int ProductCount() const { return int(FOthProdList.size()); }

    void LoadGT();
    void LoadGrp(qint64 aProdGTId);
    void LoadProd(qint64 aGrpId);
    const QList<TEnumForBinding>& ProdGTList() const { return FProdGTList; }
    const QList<TEnumForBinding>& ProdGrpList() const { return FProdGrpList; }
    const QList<TEnumForBinding>& ProdList() const { return FProdList; }
    static int IndexOfId(int aId, const QList<TEnumForBinding>& aList);

    // The description search: one entry per product, in the server's order.
    struct TSearchCopy {
        qint64 Id = 0;
        QString ProductCode;
        QString Description;
        QString Description2;
    };
    const QList<TSearchCopy>& OthProdForAdvanceSearchList() const { return FSearchList; }
    // Without case or accents: "agua" finds "Água 50cl".
    static QString Folded(const QString& aText);
    static bool Matches(const QString& aDescription, const QString& aTyped);

    // The body's height for that many buttons in that width: 112 a row,
    // at least one row.
    static int BodyHeight(int aButtons, int aWidth);

    // Picks: the product of a button with its associated products, the
    // product of a description, the product of a code (trimmed; empty does
    // nothing) in the club.
    void PickProduct(qint64 aProductId);
    void PickProductOnly(qint64 aProductId);
    void PickProductByCode(const QString& aCode, qint32 aClubId);
    // Picks whose products have not reached the receiver yet.
    int PendingPicks() const { return int(FPicks.size()); }

signals:
    void CatalogueChanged();
    // The groups (and the products of the first) of another type.
    void GroupsChanged();
    void ProductsChanged();
    // A text for the information popup.
    void Information(const QString& aText);

private:
    struct TPick;
    void StartPick(std::function<std::shared_ptr<TPick>()> aWork);
    void Flush();

    iAddObject* FProductLaunch = nullptr;
    bool FLoaded = false;
    std::shared_ptr<void> FOwner;
    std::vector<TOthProd*> FOthProdList;
    QList<TSearchCopy> FSearchList;
    QList<TEnumForBinding> FProdGTList;
    QList<TEnumForBinding> FProdGrpList;
    QList<TEnumForBinding> FProdList;
    std::deque<std::shared_ptr<TPick>> FPicks;
    // What picks read: the lines of the sale point into it.
    std::vector<std::shared_ptr<void>> FKept;
};
