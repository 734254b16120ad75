/*
 * Exposes one currency record as Qt properties, so that fields can be bound to it by property
 * name, with a setter behind each property that also records the change.
 */
#pragma once
// The observer wrapper of a currency: its code, name, exchange rate and the
// words that write its amounts in full.

#include "Decor.h"

class TCurrenc;

class TCurrencDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString CurrencyCode READ CurrencyCode WRITE SetCurrencyCode)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(double Exchange READ Exchange WRITE SetExchange)
    Q_PROPERTY(QString PluralName READ PluralName WRITE SetPluralName)
    Q_PROPERTY(QString SingleName READ SingleName WRITE SetSingleName)
    Q_PROPERTY(QString PluralDecimalName READ PluralDecimalName WRITE SetPluralDecimalName)
    Q_PROPERTY(QString SingleDecimalName READ SingleDecimalName WRITE SetSingleDecimalName)
public:
    // Registers the observer at once. Both pointers stay the caller's: the destructor deletes
    // neither.
    TCurrencDecor(TCurrenc* aCurrenc, iObserver* aiObserver);
    ~TCurrencDecor() override;
    TCurrenc* Currenc() const { return FCurrenc; }
    QString CurrencyCode() const;
    void SetCurrencyCode(const QString& aValue);
    QString Name() const;
    void SetName(const QString& aValue);
    double Exchange() const;
    void SetExchange(double aValue);
    QString PluralName() const;
    void SetPluralName(const QString& aValue);
    QString SingleName() const;
    void SetSingleName(const QString& aValue);
    QString PluralDecimalName() const;
    void SetPluralDecimalName(const QString& aValue);
    QString SingleDecimalName() const;
    void SetSingleDecimalName(const QString& aValue);

private:
    // Kept so that the destructor removes the same observer the constructor registered.
    iObserver* FiObserver;
    // Every getter and setter reads through this pointer without a null test, so it must be set
    // and must outlive the wrapper.
    TCurrenc* FCurrenc;
};
