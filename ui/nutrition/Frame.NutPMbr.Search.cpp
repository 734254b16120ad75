#include "Frame.NutPMbr.Search.h"

#include "DB.Schema.Views.h"

#include <QLineEdit>

namespace {

TMemberRecordListLook NpsLook() {
    TMemberRecordListLook l;
    l.StaffLabel = QStringLiteral("Nutricionista");
    l.StaffClass = QStringLiteral("TNutrioView");
    l.StaffAfterMember = true;
    l.StaffIsNutritionist = true;
    l.DueRadio = QStringLiteral("Planos com data de fim entre");
    l.InsertRadio = QStringLiteral("Planos com data de inserção entre");
    l.StateRadio = QStringLiteral("Estado do plano");
    l.StatusClass = QStringLiteral("TNutPlanAssignedSearch");
    l.DeleteItem = QStringLiteral("Eliminar plano");
    l.DeleteTitle = QStringLiteral("Remover plano?");
    l.DeleteText = QStringLiteral("Quer mesmo remover o plano?\r\nAtenção: esta operação é irreversível.");
    l.DeleteYes = QStringLiteral("Sim, remover plano");
    l.DeleteNo = QStringLiteral("Não, manter a plano");
    l.ExportTitle = QStringLiteral("Planos alimentares");
    // A refresh without insertion dates keeps the tag chips.
    l.ClearTagsOnStateRefresh = false;
    l.Pictures = {{QStringLiteral("npaWithoutNutPlan"), QColor(0x9E, 0x9E, 0x9E)},
                  {QStringLiteral("npaExpiredNutPlan"), QColor(0xE5, 0x39, 0x35)},
                  {QStringLiteral("npaValidNutPlan"), QColor(0x43, 0xA0, 0x47)},
                  {QStringLiteral("npaWillExpireNutPlan"), QColor(0xFB, 0x8C, 0x00)}};
    return l;
}

}  // namespace

TFrameNutPMbrSearch::TFrameNutPMbrSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                                         TDBObject* aObjFilter, const TFrameFilterParams* aParams)
    : TFrameMemberRecordListOf<TViewModelNutPMbrSearch>(aOwner, new TViewModelNutPMbrSearch(), NpsLook(), aDestroyFrame,
                                                        std::move(aFrameShortcut)) {
    setObjectName(QStringLiteral("TFrameNutPMbrSearch"));
    if (auto* wallet = dynamic_cast<TNutrioMemberWalletView*>(aObjFilter)) {
        auto* vm = ViewModel();
        vm->SetStatus(MemberRecordList::kAll);
        edtMember->setText(wallet->CustomCod());
        vm->SetMemberId(wallet->Id());
        if (wallet->NutrioId() > 0) vm->SetStaff(wallet->NutrioId(), wallet->NutrioName());
    }
    Start(aParams);
}
