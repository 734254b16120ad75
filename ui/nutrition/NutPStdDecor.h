#pragma once
// The observer wrapper of a standard meal plan, for its picker, its editor
// and the models list: the title, the row tick and the nutritionist, which
// reads -9999997 and "Sem nutricionista" while the plan has none (the second
// name reads empty then, for a list cell).

#include "Decor.h"

class TNutPStd;

class TNutPStdDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(int Id READ Id WRITE SetId)
    Q_PROPERTY(bool IsSelected READ IsSelected WRITE SetIsSelected)
    Q_PROPERTY(int NutrioId READ NutrioId WRITE SetNutrioId)
    Q_PROPERTY(QString NutrioName READ NutrioName WRITE SetNutrioName)
    Q_PROPERTY(QString NutrioName2 READ NutrioName2 WRITE SetNutrioName2)
public:
    static constexpr int NoNutrioId = -9999997;

    TNutPStdDecor(TNutPStd* aNutPStd, iObserver* aiObserver);
    ~TNutPStdDecor() override;

    TNutPStd* NutPStd() const { return FNutPStd; }
    QString Title() const;
    void SetTitle(const QString& aValue);
    // The low 32 bits of the id; a write is sign-extended (no notice).
    int Id() const;
    void SetId(int aValue);
    bool IsSelected() const { return FIsSelected; }
    void SetIsSelected(bool aValue) { FIsSelected = aValue; }
    int NutrioId() const;
    // A write makes the nutritionist link when the plan has none.
    void SetNutrioId(int aValue);
    QString NutrioName() const;
    void SetNutrioName(const QString& aValue);
    QString NutrioName2() const;
    void SetNutrioName2(const QString& aValue);
    // No nutritionist any more: the plan's link is cleared (never a link to
    // the "none" id).
    void ClearNutrio();

private:
    void EnsureNutrio();
    TNutPStd* FNutPStd;
    iObserver* FiObserver;
    bool FIsSelected = false;
};
