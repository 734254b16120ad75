#pragma once
// The observer wrapper of the fields every sellable item has (a product or a
// plan), for the product tab and the stock tab. Getters read an empty link
// as 0 or the empty text (the club as "Todos os clubes"); link setters make
// the missing linked object (a sub-family also its family), kept in the
// wrapper's collector, then write it and report Modified.

#include "Decor.h"

#include <QString>

class TProduct;
class TProdGrp;

class TProductDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString ProductCode READ ProductCode WRITE SetProductCode)
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(QString Description2 READ Description2 WRITE SetDescription2)
    Q_PROPERTY(int StockInOut READ StockInOut WRITE SetStockInOut)
    Q_PROPERTY(double StandardCost READ StandardCost WRITE SetStandardCost)
    Q_PROPERTY(double LastCost READ LastCost WRITE SetLastCost)
    Q_PROPERTY(double AverageCost READ AverageCost WRITE SetAverageCost)
    Q_PROPERTY(double ProfitMargin READ ProfitMargin WRITE SetProfitMargin)
    Q_PROPERTY(int SalePriceBaseId READ SalePriceBaseId WRITE SetSalePriceBaseId)
    Q_PROPERTY(double SalePrice READ SalePrice WRITE SetSalePrice)
    Q_PROPERTY(int PriceWithTax READ PriceWithTax WRITE SetPriceWithTax)
    Q_PROPERTY(qint64 NoteId READ NoteId WRITE SetNoteId)
    Q_PROPERTY(int Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(qint64 TaxId READ TaxId WRITE SetTaxId)
    Q_PROPERTY(QString TaxDesc READ TaxDesc WRITE SetTaxDesc)
    Q_PROPERTY(qint64 ProdUniId READ ProdUniId WRITE SetProdUniId)
    Q_PROPERTY(QString ProdUniDesc READ ProdUniDesc WRITE SetProdUniDesc)
    Q_PROPERTY(qint64 ProdGrpId READ ProdGrpId WRITE SetProdGrpId)
    Q_PROPERTY(QString ProdGrpDesc READ ProdGrpDesc WRITE SetProdGrpDesc)
    Q_PROPERTY(QString ProdGTGrpDescription READ ProdGTGrpDescription WRITE SetProdGTGrpDescription)
    Q_PROPERTY(int CustomerDiscount READ CustomerDiscount WRITE SetCustomerDiscount)
    Q_PROPERTY(int ProdTypId READ ProdTypId WRITE SetProdTypId)
    Q_PROPERTY(QString ProdTypDesc READ ProdTypDesc WRITE SetProdTypDesc)
    Q_PROPERTY(qint64 ProdGTId READ ProdGTId WRITE SetProdGTId)
    Q_PROPERTY(QString ProdGTDesc READ ProdGTDesc WRITE SetProdGTDesc)
    Q_PROPERTY(QString ClubName READ ClubName WRITE SetClubName)
    Q_PROPERTY(qint64 ClubID READ ClubID WRITE SetClubID)
    Q_PROPERTY(int ProductCategoryId READ ProductCategoryId WRITE SetProductCategoryId)
    Q_PROPERTY(QString ProductCategoryDesc READ ProductCategoryDesc WRITE SetProductCategoryDesc)
public:
    static inline const QString AllClubs = QStringLiteral("Todos os clubes");
    static inline const QString NoFamily = QStringLiteral("... / ...");

    TProductDecor(TProduct* aProduct, iObserver* aiObserver);
    ~TProductDecor() override;
    TProduct* Product() const { return FProduct; }

    // "S - Serviços", "P - Produtos", "O - Outros", "I - Impostos/taxas";
    // empty for another value.
    static QString ProdTypText(int aProdTypId);

    QString ProductCode() const;
    void SetProductCode(const QString& aValue);
    QString Description() const;
    void SetDescription(const QString& aValue);
    QString Description2() const;
    void SetDescription2(const QString& aValue);
    int StockInOut() const;
    void SetStockInOut(int aValue);
    double StandardCost() const;
    void SetStandardCost(double aValue);
    double LastCost() const;
    void SetLastCost(double aValue);
    double AverageCost() const;
    void SetAverageCost(double aValue);
    double ProfitMargin() const;
    void SetProfitMargin(double aValue);
    int SalePriceBaseId() const;
    // Reports only a change of value.
    void SetSalePriceBaseId(int aValue);
    double SalePrice() const;
    void SetSalePrice(double aValue);
    int PriceWithTax() const;
    void SetPriceWithTax(int aValue);
    // Always -1; the setter does nothing.
    qint64 NoteId() const { return -1; }
    void SetNoteId(qint64) {}
    int Enabled() const;
    void SetEnabled(int aValue);
    qint64 TaxId() const;
    void SetTaxId(qint64 aValue);
    QString TaxDesc() const;
    void SetTaxDesc(const QString& aValue);
    qint64 ProdUniId() const;
    void SetProdUniId(qint64 aValue);
    QString ProdUniDesc() const;
    void SetProdUniDesc(const QString& aValue);
    qint64 ProdGrpId() const;
    void SetProdGrpId(qint64 aValue);
    QString ProdGrpDesc() const;
    void SetProdGrpDesc(const QString& aValue);
    // "family / sub-family", or "... / ..." while either is missing; the
    // setter writes the family's designation.
    QString ProdGTGrpDescription() const;
    void SetProdGTGrpDescription(const QString& aValue);
    int CustomerDiscount() const;
    void SetCustomerDiscount(int aValue);
    int ProdTypId() const;
    void SetProdTypId(int aValue);
    QString ProdTypDesc() const { return ProdTypText(ProdTypId()); }
    void SetProdTypDesc(const QString&) {}
    qint64 ProdGTId() const;
    void SetProdGTId(qint64 aValue);
    QString ProdGTDesc() const;
    void SetProdGTDesc(const QString& aValue);
    QString ClubName() const;
    void SetClubName(const QString& aValue);
    qint64 ClubID() const;
    void SetClubID(qint64 aValue);
    int ProductCategoryId() const;
    void SetProductCategoryId(int aValue);
    QString ProductCategoryDesc() const;
    void SetProductCategoryDesc(const QString&) {}

private:
    void Modified() { SetStateObj(TStateObj::Modified); }
    TProdGrp* EnsureProdGrp();
    TProduct* FProduct;
    iObserver* FiObserver;
};
