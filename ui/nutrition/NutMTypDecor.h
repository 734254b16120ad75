#pragma once
// The observer wrapper of a meal type: its name and usual time (a time
// edit's value; a write keeps the stored date part), and the row tick of a
// list.

#include "Decor.h"

#include <QDateTime>

class TNutMTyp;

class TNutMTypDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(int Id READ Id WRITE SetId)
    Q_PROPERTY(bool IsSelected READ IsSelected WRITE SetIsSelected)
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(QDateTime MealTime READ MealTime WRITE SetMealTime)
public:
    TNutMTypDecor(TNutMTyp* aNutMTyp, iObserver* aiObserver);
    ~TNutMTypDecor() override;

    TNutMTyp* NutMTyp() const { return FNutMTyp; }
    int Id() const;
    void SetId(int aValue);
    bool IsSelected() const { return FIsSelected; }
    void SetIsSelected(bool aValue) { FIsSelected = aValue; }
    QString Description() const;
    void SetDescription(const QString& aValue);
    QDateTime MealTime() const;
    void SetMealTime(const QDateTime& aValue);

private:
    TNutMTyp* FNutMTyp;
    iObserver* FiObserver;
    bool FIsSelected = false;
};
