#pragma once
// Small widget helpers of the recommendation and tip screens: the memo
// limit, the nutritionist picker with its extra rows, and the sink a picker
// reports its choice to.

#include "Frame.RecordPicker.h"
#include "iView.Refresh.h"

#include <functional>

class QTextEdit;
class TDBObject;

namespace NutritionTips {

// A memo that takes at most aMaxLength characters: a paste or a keystroke
// past the limit is cut back to it.
void LimitMemo(QTextEdit* aMemo, int aMaxLength);

// Where a picker reports: the chosen record (or extra row) goes to aPicked.
class TSearchSink : public iSearchObject {
public:
    explicit TSearchSink(std::function<void(TDBObject*)> aPicked) : FPicked(std::move(aPicked)) {}
    void SearchObject(TSearchedObject& aObject) override {
        if (FPicked) FPicked(aObject.Object);
    }
    void CancelSearchObject() override {}

private:
    std::function<void(TDBObject*)> FPicked;
};

// The rows a nutritionist picker offers above the nutritionists.
enum class TNutrioExtraRows {
    None,             // the nutritionists only
    NoNutrio,         // "Sem nutricionista"
    AllThenNone,      // "Todos", then "Sem nutricionista"
    NoneThenAll,      // "Sem nutricionista", then "Todos"
};
// A button (popup height 100) with the list of nutritionists by name.
RecordPicker::TPicker MakeNutrioPicker(QWidget* aParent, iSearchObject* aOwner, const QString& aName, TNutrioExtraRows aExtra);
// Opens the list with aSelectedId preselected; aSearchIdParam -9999997
// lists every nutritionist, active or not.
void OpenNutrioPicker(const RecordPicker::TPicker& aPicker, qint64 aSelectedId, qint64 aSearchIdParam);

}  // namespace NutritionTips
