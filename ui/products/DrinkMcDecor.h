/*
 * Exposes the record's description, two numbers and flavours as Qt properties, so that edits can
 * be bound to them by name. Renaming a property means changing the strings passed to Bind as well,
 * since the compiler does not check them.
 */
#pragma once
// The observer wrapper of one drink-machine profile (TDrinkMc).

#include "Decor.h"

#include <QString>

class TDrinkMc;

class TDrinkMcDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString DrinkMcDesc READ DrinkMcDesc WRITE SetDrinkMcDesc)
    Q_PROPERTY(int NumberOfDrinks READ NumberOfDrinks WRITE SetNumberOfDrinks)
    Q_PROPERTY(int TimeBetweenDrinks READ TimeBetweenDrinks WRITE SetTimeBetweenDrinks)
    Q_PROPERTY(QString DrinkFlavors READ DrinkFlavors WRITE SetDrinkFlavors)
public:
    TDrinkMcDecor(TDrinkMc* aDrinkMc, iObserver* aiObserver);
    ~TDrinkMcDecor() override;

    TDrinkMc* DrinkMc() const { return FDrinkMc; }
    QString DrinkMcDesc() const;
    void SetDrinkMcDesc(const QString& aValue);
    int NumberOfDrinks() const;
    void SetNumberOfDrinks(int aValue);
    int TimeBetweenDrinks() const;
    void SetTimeBetweenDrinks(int aValue);
    QString DrinkFlavors() const;
    void SetDrinkFlavors(const QString& aValue);

private:
    // Not deleted by the destructor and dereferenced without a check, so it must be non-null and
    // outlive the accessor calls.
    TDrinkMc* FDrinkMc;
    iObserver* FiObserver;
};
