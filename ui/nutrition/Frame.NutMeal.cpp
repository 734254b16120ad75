#include "Frame.NutMeal.h"

#include "Frame.MyDialog.h"
#include "NutMealDecor.h"
#include "NutMealRow.h"
#include "Sys.BindSource.h"
#include "ViewModel.NutMeal.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

TFrameNutMeal::TFrameNutMeal(QWidget* aOwner, iObserver* aObserver, std::function<void(TFrameNutMeal*)> aRemoveFrame,
                             TfrFrame* aPopupHost)
    : TfrFrame(aOwner),
      FVMNutMeal(new TViewModelNutMeal(aObserver, this)),
      FRemoveFrame(std::move(aRemoveFrame)),
      FPopupHost(aPopupHost ? aPopupHost : this) {
    setObjectName(QStringLiteral("TFrameNutMeal"));
    const NutMealRow::TControls c = NutMealRow::BuildControls(this);
    tmeMealTime = c.tmeMealTime;
    lblNutMTypIdDescription = c.lblNutMTypIdDescription;
    btnRemoveMeal = c.btnRemoveMeal;
    mmFoodDescription = c.mmFoodDescription;

    TBindSource* bind = FVMNutMeal->pbsNutMealDecor();
    bind->Bind(mmFoodDescription, "FoodDescription");
    NutMealRow::BindMealTime(bind, tmeMealTime);
    bind->Bind(lblNutMTypIdDescription, "NutMTypIdDescription");
    // The column holds 2048 characters: a longer text is cut as it is typed.
    NutMealRow::LimitFoodDescription(mmFoodDescription, [this](const QString& aCut) {
        if (FVMNutMeal->NutMealDecor()) FVMNutMeal->NutMealDecor()->SetFoodDescription(aCut);
    });
    connect(btnRemoveMeal, &QPushButton::clicked, this, &TFrameNutMeal::AskRemove);
}

TFrameNutMeal::~TFrameNutMeal() = default;

void TFrameNutMeal::RefreshFrame(TNutMeal* aNutMeal, TDBList<TNutMeal>* aNutMealList) {
    FVMNutMeal->SetNutMeal(aNutMeal, aNutMealList);
}

void TFrameNutMeal::Update(TStateObj aStateObj) { FVMNutMeal->Update(aStateObj); }

bool TFrameNutMeal::ValidateFrame(QString& aErrorInfo) const { return FVMNutMeal->ValidateRequiredColunms(aErrorInfo); }

void TFrameNutMeal::AskRemove() {
    QPointer<TFrameNutMeal> self(this);
    NutMealRow::AskRemove(FPopupHost, ffrmDeleteMealMyDialog, [self] {
        if (self) self->RemoveConfirmed();
    });
}

void TFrameNutMeal::RemoveConfirmed() {
    FVMNutMeal->Update(TStateObj::Modified);
    FVMNutMeal->RemoveNutMeal();
    hide();
    if (FRemoveFrame) FRemoveFrame(this);
}
