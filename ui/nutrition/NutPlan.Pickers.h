#pragma once
// The pickers the meal-plan editors lay over their page: "Adicionar
// Refeições" (a row per meal type: name, "hh:nn" and an add icon, and the
// footer that says where types are kept) and "Adicionar Dias" (a row per
// day of the day list). Only a click on a row's add icon adds.

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QToolButton;
class TNutMTyp;

class TNutPlanPicker final : public QWidget {
    Q_OBJECT
public:
    enum class TKind { Meals, Days };
    TNutPlanPicker(QWidget* aParent, TKind aKind);

    // Meals: one row per type (aTypes); Days: the eight days. aAdd gets the
    // row's index (meals) or day value (days).
    void Fill(const QList<const TNutMTyp*>& aTypes, std::function<void(int)> aAdd);
    QList<QToolButton*> AddButtons() const { return FAdd; }

    QToolButton* btnClose = nullptr;
    QWidget* lvList = nullptr;

private:
    TKind FKind;
    QList<QToolButton*> FAdd;
};
