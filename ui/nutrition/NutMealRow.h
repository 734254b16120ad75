#pragma once
// What a meal row of a meal plan (TNutMeal) and of a food diary (TNutHItm)
// share: the wrapper's reads and writes of the row's food text, time and
// meal type, the row's controls and the removal question.

#include "DB.Schema.h"
#include "Garbage.Collector.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QString>

#include <functional>

class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TBindSource;
class TFrameMyDialog;
class TfrFrame;

namespace NutMealRow {

// The food text column holds 2048 characters.
constexpr int MaxFoodDescription = 2048;

template <typename T>
QString FoodDescription(const T* aRow) {
    return aRow ? aRow->FoodDescription().ValueOrDefault() : QString();
}
// Present also when empty: the meal was written, not left out.
template <typename T>
void SetFoodDescription(T* aRow, const QString& aValue) {
    aRow->SetFoodDescription(TNullable<QString>(aValue.isNull() ? QString("") : aValue));
}
// A meal's time of day as the rows keep it. A zero value is no time at all
// (null, shown empty), so midnight on the undated day is kept as the next
// day's 00:00; a stored date part stays.
QDateTime ShownMealTime(TDateTime aStored);
TDateTime StoredMealTime(TDateTime aStored, const QDateTime& aValue);
// "HH:mm"; empty for no time.
QString MealTimeText(TDateTime aStored);
template <typename T>
QDateTime MealTime(const T* aRow) {
    return aRow ? ShownMealTime(aRow->MealTime()) : QDateTime();
}
// A null value clears the time.
template <typename T>
void SetMealTime(T* aRow, const QDateTime& aValue) {
    aRow->SetMealTime(StoredMealTime(aRow->MealTime(), aValue));
}
// The row's meal type, made (and kept in aGarbage) when it has none.
template <typename T>
TNutMTyp* EnsureNutMTyp(T* aRow, TGarbageCollector& aGarbage) {
    if (!aRow->NutMTypId()) aRow->SetNutMTypId(aGarbage.Add(std::make_unique<TNutMTyp>()));
    return aRow->NutMTypId();
}
template <typename T>
int NutMTypIdId(const T* aRow) {
    return aRow && aRow->NutMTypId() ? int(aRow->NutMTypId()->Id()) : 0;
}
template <typename T>
QString NutMTypIdDescription(const T* aRow) {
    return aRow && aRow->NutMTypId() ? aRow->NutMTypId()->Description() : QString();
}

// The time of a row, typed as "HH:mm": blank is no time, "00:00" is
// midnight. (A time edit has no value left for "no time" but 00:00.)
class TMealTimeEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TMealTimeEdit(QWidget* aParent);
    // The typed time; null while blank or incomplete.
    QTime Time() const;
    // Shows the time; a null time shows blank.
    void SetTime(const QTime& aTime);
};
// Binds the edit to the wrapper's "MealTime"; a time is stored when typing ends.
void BindMealTime(TBindSource* aBind, TMealTimeEdit* aEdit);

// The controls of a row: time, meal type name and remove button on the
// first line, the food text below; laid out in aRow.
struct TControls {
    TMealTimeEdit* tmeMealTime = nullptr;
    QLabel* lblNutMTypIdDescription = nullptr;
    QPushButton* btnRemoveMeal = nullptr;
    QPlainTextEdit* mmFoodDescription = nullptr;
};
TControls BuildControls(QWidget* aRow);
// Cuts a longer food text as it is typed; aStore gets the cut text.
void LimitFoodDescription(QPlainTextEdit* aMemo, std::function<void(const QString&)> aStore);
// "Remover refeição?" over aHost; a second click closes an open question.
// aConfirmed runs on "Sim, remover refeição".
void AskRemove(TfrFrame* aHost, QPointer<TFrameMyDialog>& aDialog, std::function<void()> aConfirmed);

}  // namespace NutMealRow
