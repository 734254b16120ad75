#pragma once
// One meal row inside a day tab: the meal's time, its type's name, its food
// text and a remove button that asks first ("Remover refeição?"). Confirmed,
// the meal leaves its day's list, the editor is told Modified and the
// remove callback gets the row (the editor frees it once the click is over).

#include "Frame.h"
#include "iView.Refresh.h"

#include <QPointer>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace NutMealRow {
class TMealTimeEdit;
}
#include "Frame.MyDialog.h"
class TNutMeal;
class TViewModelNutMeal;
template <typename T>
class TDBList;

class TFrameNutMeal final : public TfrFrame, public iObserver {
    Q_OBJECT
public:
    static constexpr int MaxFoodDescription = 2048;

    // aPopupHost: the frame over which the removal question shows (this row
    // when none).
    TFrameNutMeal(QWidget* aOwner, iObserver* aObserver, std::function<void(TFrameNutMeal*)> aRemoveFrame,
                  TfrFrame* aPopupHost = nullptr);
    ~TFrameNutMeal() override;

    void RefreshFrame(TNutMeal* aNutMeal, TDBList<TNutMeal>* aNutMealList);
    void Update(TStateObj aStateObj) override;
    bool ValidateFrame(QString& aErrorInfo) const;
    TViewModelNutMeal* ViewModel() const { return FVMNutMeal; }
    // The removal question while it is open.
    TFrameMyDialog* DeleteMealDialog() const { return ffrmDeleteMealMyDialog; }

    NutMealRow::TMealTimeEdit* tmeMealTime = nullptr;
    QLabel* lblNutMTypIdDescription = nullptr;
    QPushButton* btnRemoveMeal = nullptr;
    QPlainTextEdit* mmFoodDescription = nullptr;

private:
    void AskRemove();
    void RemoveConfirmed();
    TViewModelNutMeal* FVMNutMeal;
    std::function<void(TFrameNutMeal*)> FRemoveFrame;
    TfrFrame* FPopupHost;
    QPointer<TFrameMyDialog> ffrmDeleteMealMyDialog;
    bool FLoading = false;
};
