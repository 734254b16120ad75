#pragma once
// One meal of a food diary, stacked with the diary's other meals: the time,
// the meal type's name, the food text and a remove button that asks first
// ("Remover refeição?"). Confirmed, the meal leaves the diary's list, the
// diary is told Modified and the remove callback gets the row (the diary
// frees it once the click is over). It never talks to the server.

#include "Frame.h"
#include "iView.Refresh.h"

#include "Frame.MyDialog.h"

#include <QPointer>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
namespace NutMealRow {
class TMealTimeEdit;
}
class TNutHItm;
class TViewModelNutHItm;
template <typename T>
class TDBList;

class TFrameNutHItm final : public TfrFrame, public iObserver {
    Q_OBJECT
public:
    // aPopupHost: the frame over which the removal question shows (this row
    // when none).
    TFrameNutHItm(QWidget* aOwner, iObserver* aObserver, std::function<void(TFrameNutHItm*)> aRemoveFrame,
                  TfrFrame* aPopupHost = nullptr);
    ~TFrameNutHItm() override;

    void RefreshFrame(TNutHItm* aNutHItm, TDBList<TNutHItm>* aNutHItmList);
    void Update(TStateObj aStateObj) override;
    bool ValidateFrame(QString& aErrorInfo) const;
    TViewModelNutHItm* ViewModel() const { return FVMNutHItm; }
    TFrameMyDialog* DeleteHItmDialog() const { return ffrmDeleteHItmMyDialog; }

private:
    void AskRemove();
    void RemoveConfirmed();

    TViewModelNutHItm* FVMNutHItm;
    std::function<void(TFrameNutHItm*)> FRemoveFrame;
    TfrFrame* FPopupHost;
    QPointer<TFrameMyDialog> ffrmDeleteHItmMyDialog;
    NutMealRow::TMealTimeEdit* tmeMealTime = nullptr;
    QLabel* lblNutMTypIdDescription = nullptr;
    QPushButton* btnRemoveMeal = nullptr;
    QPlainTextEdit* mmFoodDescription = nullptr;
};
