/*
 * Edits one meal through controls built and bound by NutMealRow, with the view model writing to
 * the diary item that RefreshFrame hands over. State changes are passed to the view model, and a
 * confirmed removal ends in the owner's callback.
 */
#include "Frame.NutHItm.h"

#include "Frame.MyDialog.h"
#include "NutHItmDecor.h"
#include "NutMealRow.h"
#include "Sys.BindSource.h"
#include "ViewModel.NutHItm.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

TFrameNutHItm::TFrameNutHItm(QWidget* aOwner, iObserver* aObserver, std::function<void(TFrameNutHItm*)> aRemoveFrame,
                             TfrFrame* aPopupHost)
    : TfrFrame(aOwner),
      FVMNutHItm(new TViewModelNutHItm(aObserver, this)),
      FRemoveFrame(std::move(aRemoveFrame)),
      FPopupHost(aPopupHost ? aPopupHost : this) {
    setObjectName(QStringLiteral("TFrameNutHItm"));
    const NutMealRow::TControls c = NutMealRow::BuildControls(this);
    tmeMealTime = c.tmeMealTime;
    lblNutMTypIdDescription = c.lblNutMTypIdDescription;
    btnRemoveMeal = c.btnRemoveMeal;
    mmFoodDescription = c.mmFoodDescription;

    TBindSource* bind = FVMNutHItm->pbsNutHItmDecor();
    bind->Bind(mmFoodDescription, "FoodDescription");
    NutMealRow::BindMealTime(bind, tmeMealTime);
    bind->Bind(lblNutMTypIdDescription, "NutMTypIdDescription");
    // Text over the limit comes back already cut and is written to the decor, if a meal is set, so
    // that record and control agree.
    NutMealRow::LimitFoodDescription(mmFoodDescription, [this](const QString& aCut) {
        if (FVMNutHItm->NutHItmDecor()) FVMNutHItm->NutHItmDecor()->SetFoodDescription(aCut);
    });
    connect(btnRemoveMeal, &QPushButton::clicked, this, &TFrameNutHItm::AskRemove);
}

TFrameNutHItm::~TFrameNutHItm() = default;

void TFrameNutHItm::RefreshFrame(TNutHItm* aNutHItm, TDBList<TNutHItm>* aNutHItmList) {
    FVMNutHItm->SetNutHItm(aNutHItm, aNutHItmList);
}

void TFrameNutHItm::Update(TStateObj aStateObj) { FVMNutHItm->Update(aStateObj); }

bool TFrameNutHItm::ValidateFrame(QString& aErrorInfo) const { return FVMNutHItm->ValidateRequiredColunms(aErrorInfo); }

void TFrameNutHItm::AskRemove() {
    QPointer<TFrameNutHItm> self(this);
    NutMealRow::AskRemove(FPopupHost, ffrmDeleteHItmMyDialog, [self] {
        if (self) self->RemoveConfirmed();
    });
}

// The Modified state goes out while the meal is still set. The row then hides itself, because the
// owner may free it later than this call, and the callback comes last.
void TFrameNutHItm::RemoveConfirmed() {
    FVMNutHItm->Update(TStateObj::Modified);
    FVMNutHItm->RemoveNutHItm();
    hide();
    if (FRemoveFrame) FRemoveFrame(this);
}
