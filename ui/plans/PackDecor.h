#pragma once
// The observer wrappers of the pack editors: TPackDecor over a pack (every
// field, also those only online packs use) and TPackItmDecor over one of
// its items (a plan). Getters read null texts as empty and null numbers as
// 0; setters write the pack and set the state Modified, but for IsSelected.

#include "Decor.h"

#include <QString>

class TPack;
class TPackItm;
class TProduct;

class TPackDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(qint64 Id READ Id WRITE SetId)
    Q_PROPERTY(bool IsSelected READ IsSelected WRITE SetIsSelected)
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(int OnlineSelling READ OnlineSelling WRITE SetOnlineSelling)
    Q_PROPERTY(int PublishOrder READ PublishOrder WRITE SetPublishOrder)
    Q_PROPERTY(QString Remarks READ Remarks WRITE SetRemarks)
    Q_PROPERTY(int Highlight READ Highlight WRITE SetHighlight)
    Q_PROPERTY(QString HighlightDesc READ HighlightDesc WRITE SetHighlightDesc)
    Q_PROPERTY(QString AdvertisedPrice READ AdvertisedPrice WRITE SetAdvertisedPrice)
    Q_PROPERTY(double AdvertisedPriceValue READ AdvertisedPriceValue WRITE SetAdvertisedPriceValue)
    Q_PROPERTY(QString AdvertisedPeriodicity READ AdvertisedPeriodicity WRITE SetAdvertisedPeriodicity)
    Q_PROPERTY(QString PaymentNote READ PaymentNote WRITE SetPaymentNote)
    Q_PROPERTY(int RequestIBAN READ RequestIBAN WRITE SetRequestIBAN)
    Q_PROPERTY(QString RequestIBANDesc READ RequestIBANDesc WRITE SetRequestIBANDesc)
    Q_PROPERTY(int OfferIfLessDayUntilEnd READ OfferIfLessDayUntilEnd WRITE SetOfferIfLessDayUntilEnd)
    Q_PROPERTY(int PayAllUntilDays READ PayAllUntilDays WRITE SetPayAllUntilDays)
public:
    TPackDecor(TPack* aPack, iObserver* aiObserver);
    ~TPackDecor() override;
    TPack* Pack() const { return FPack; }

    // "Não" 0, "Sim" 1, empty otherwise.
    static QString BooleanText(qint64 aValue);
    // The advertised price as stored: "." and two decimals, whatever the
    // desktop's format; read back with either separator (0 when unreadable).
    static QString PriceText(double aValue);
    static double PriceValue(const QString& aText);

    qint64 Id() const;
    void SetId(qint64 aValue);
    bool IsSelected() const { return FIsSelected; }
    void SetIsSelected(bool aValue) { FIsSelected = aValue; }
    QString Description() const;
    void SetDescription(const QString& aValue);
    int OnlineSelling() const;
    void SetOnlineSelling(int aValue);
    int PublishOrder() const;
    void SetPublishOrder(int aValue);
    QString Remarks() const;
    void SetRemarks(const QString& aValue);
    int Highlight() const;
    void SetHighlight(int aValue);
    QString HighlightDesc() const;
    void SetHighlightDesc(const QString&) {}
    QString AdvertisedPrice() const;
    void SetAdvertisedPrice(const QString& aValue);
    double AdvertisedPriceValue() const { return PriceValue(AdvertisedPrice()); }
    void SetAdvertisedPriceValue(double aValue) { SetAdvertisedPrice(PriceText(aValue)); }
    QString AdvertisedPeriodicity() const;
    void SetAdvertisedPeriodicity(const QString& aValue);
    QString PaymentNote() const;
    void SetPaymentNote(const QString& aValue);
    int RequestIBAN() const;
    void SetRequestIBAN(int aValue);
    QString RequestIBANDesc() const;
    void SetRequestIBANDesc(const QString&) {}
    int OfferIfLessDayUntilEnd() const;
    void SetOfferIfLessDayUntilEnd(int aValue);
    int PayAllUntilDays() const;
    void SetPayAllUntilDays(int aValue);

private:
    void Modified() { SetStateObj(TStateObj::Modified); }
    TPack* FPack;
    iObserver* FiObserver;
    bool FIsSelected = false;
};

class TPackItmDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(qint64 Id READ Id WRITE SetId)
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(qint64 PackId READ PackId WRITE SetPackId)
    Q_PROPERTY(qint64 ProductId READ ProductId WRITE SetProductId)
public:
    TPackItmDecor(TPackItm* aItem, iObserver* aiObserver);
    ~TPackItmDecor() override;
    TPackItm* Item() const { return FItem; }
    qint64 Id() const;
    void SetId(qint64 aValue);
    // The plan's name, after "(Inativo) " when it is disabled.
    QString Description() const;
    void SetDescription(const QString& aValue);
    qint64 PackId() const;
    void SetPackId(qint64 aValue);
    qint64 ProductId() const;
    void SetProductId(qint64 aValue);
    TProduct* Product() const;
    void SetProduct(TProduct* aProduct);
    // The clubs that sell the plan, for the detail line.
    QString DetailForBinding() const;

private:
    TPackItm* FItem;
    iObserver* FiObserver;
};
