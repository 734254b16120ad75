#pragma once
// The observer wrapper of a standard recommendation: title, text, its
// nutritionist (id -9999997 and "Sem nutricionista" when it has none), and
// the list's check box.

#include "Decor.h"

class TNutTStd;

class TNutTStdDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(int Id READ Id WRITE SetId)
    Q_PROPERTY(bool IsSelected READ IsSelected WRITE SetIsSelected)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(int NutrioId READ NutrioId WRITE SetNutrioId)
    Q_PROPERTY(QString NutrioName READ NutrioName WRITE SetNutrioName)
    Q_PROPERTY(QString NutrioName2 READ NutrioName2 WRITE SetNutrioName)
public:
    TNutTStdDecor(TNutTStd* aNutTStd, iObserver* aiObserver);
    ~TNutTStdDecor() override;

    TNutTStd* NutTStd() const { return FNutTStd; }
    // The low 32 bits of the id; written sign-extended, without a notice.
    int Id() const;
    void SetId(int aValue);
    bool IsSelected() const { return FIsSelected; }
    void SetIsSelected(bool aValue) { FIsSelected = aValue; }
    QString Title() const;
    void SetTitle(const QString& aValue);
    QString Description() const;
    void SetDescription(const QString& aValue);
    // -9999997 without a nutritionist; writing makes the link when missing.
    int NutrioId() const;
    void SetNutrioId(int aValue);
    // "Sem nutricionista" without one.
    QString NutrioName() const;
    void SetNutrioName(const QString& aValue);
    // Empty without one.
    QString NutrioName2() const;
    // No nutritionist: the link is emptied.
    void ClearNutrio();

private:
    void EnsureNutrio();
    TNutTStd* FNutTStd;
    iObserver* FiObserver;
    bool FIsSelected = false;
};
