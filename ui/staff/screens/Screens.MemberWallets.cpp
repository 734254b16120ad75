// The client wallets as the program reaches them: the side menu's
// "Carteira de Clientes" of the trainer and nutrition areas and the
// dashboards' callbacks (a filter record), reused with a new filter and
// reloaded by the refresh broadcast; and the member choice ("SELECIONE UM
// CLIENTE") of the training page and of the nutrition record, a wallet for
// selection. A member's code opens the training page or the consultation.

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.MemberWallet.h"
#include "Frame.MyDialog.h"
#include "Frame.Nutrition.CRUD.h"
#include "Frame.Training.CRUD.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Shell.Openers.h"
#include "Sys.VarSettingsVantor.h"

namespace {

using TOpen = TScreenRequest (*)(TDBObject*);

TFrameMemberWallet::TFrameShortcut WalletShortcut(const TScreenHost& aHost, TOpen aOpen) {
    iScreenOpener* opener = aHost.Opener;
    if (!opener) return {};
    return [opener, aOpen](TDBObject* aMember) { opener->OpenScreen(aOpen(aMember)); };
}

// The filter record of a member choice: every professional and state, the settings' club.
TFrameFilterParams ChoiceParams() {
    TFrameFilterParams p;
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    p.TrainerId = p.NutrioId = int(MemberWallet::kAll);
    p.TrainerName = p.NutrioName = QStringLiteral("Todos");
    p.WorkoutAssignedId = p.AssessmentAssignedId = p.NutPlanAssignedId = p.NutAsstAssignedId = int(MemberWallet::kAll);
    p.ClubId = settings.ClubId();
    p.ClubName = settings.ClubName();
    p.TagOperator = 1;
    return p;
}

TFrameMemberWallet::TFrameShortcut Chosen(std::function<void(qint64)> aChosen) {
    return [aChosen](TDBObject* aMember) {
        if (auto* m = dynamic_cast<TMemberView*>(aMember); m && aChosen) aChosen(m->Id());
    };
}

const bool gMemberChoicesInstalled = [] {
    TFrameTrainingCRUD::SetMemberChoiceMaker([](QWidget* aParent, std::function<void(qint64)> aChosen) -> QWidget* {
        auto* w = new TFrameTrainerMemberWallet(aParent, nullptr, Chosen(std::move(aChosen)), {}, ChoiceParams(), {}, true);
        w->setMinimumHeight(400);
        return w;
    });
    TFrameNutritionCRUD::SetMemberChoiceMaker([](QWidget* aParent, std::function<void(qint64)> aChosen) -> QWidget* {
        auto* w = new TFrameNutrioMemberWallet(aParent, nullptr, Chosen(std::move(aChosen)), ChoiceParams(), {}, true);
        w->setMinimumHeight(400);
        return w;
    });
    return true;
}();

}  // namespace

VANTOR_SCREEN(
    QStringLiteral("TFrameTrainerMemberWallet"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameTrainerMemberWallet(h.Container, h.DestroyFrame, WalletShortcut(h, &TShellOpeners::OpenTraining), {}, a.Params(),
                                             h.CreditsShortcut, false);
    },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameMemberWallet&>(f).RefreshFrameWithParams(a.Params()); },
    [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameMemberWallet&>(f).RefreshFrame(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameNutrioMemberWallet"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameNutrioMemberWallet(h.Container, h.DestroyFrame, WalletShortcut(h, &TShellOpeners::OpenNutrition), a.Params(),
                                            h.CreditsShortcut, false);
    },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameMemberWallet&>(f).RefreshFrameWithParams(a.Params()); },
    [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameMemberWallet&>(f).RefreshFrame(); })
