#pragma once
// The bindable wrapper of one pending product: its product's code and name,
// quantity, unit price and line total, who changed it last and when, and a
// selection flag for the lists that settle or cancel several at once. The
// point of sale lists pending products through it too. Its setters do not
// notify.

#include "Decor.h"
#include "Sys.DateTime.h"

class TPenProd;

class TPenProdDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(bool IsSelected READ IsSelected WRITE SetIsSelected)
    Q_PROPERTY(qint64 Id READ Id WRITE SetId)
    Q_PROPERTY(QString ProductCode READ ProductCode)
    Q_PROPERTY(QString Description READ Description)
    Q_PROPERTY(double Quantity READ Quantity WRITE SetQuantity)
    Q_PROPERTY(double UnitPrice READ UnitPrice)
    Q_PROPERTY(double Total READ Total)
    Q_PROPERTY(QString LastChanged READ LastChanged)
    Q_PROPERTY(QString ClubName READ ClubName)
public:
    TPenProdDecor(TPenProd* aPenProd, iObserver* aiObserver);
    ~TPenProdDecor() override;

    TPenProd* PenProd() const { return FPenProd; }
    bool IsSelected() const { return FIsSelected; }
    void SetIsSelected(bool aValue) { FIsSelected = aValue; }
    qint64 Id() const;
    void SetId(qint64 aValue);
    QString ProductCode() const;
    QString Description() const;
    double Quantity() const;
    void SetQuantity(double aValue);
    double UnitPrice() const;
    // Quantity times unit price, not rounded.
    double Total() const;
    // "<user> @ DD-MM-YYYY HH:NN:SS", or "Sistema @ ..." without a user.
    QString LastChanged() const;
    TDateTime DeliveryDate() const;
    QString ClubName() const;
    qint64 StatusId() const;

private:
    TPenProd* FPenProd;
    bool FIsSelected = false;
    iObserver* FiObserver;
};
