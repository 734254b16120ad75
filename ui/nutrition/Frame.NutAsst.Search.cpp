#include "Frame.NutAsst.Search.h"

#include "DB.Schema.Views.h"

#include <QLineEdit>

namespace {

TMemberRecordListLook NasLook() {
    TMemberRecordListLook l;
    l.StaffLabel = QStringLiteral("Nutricionista");
    l.StaffClass = QStringLiteral("TNutrioView");
    l.StaffAfterMember = true;
    l.StaffIsNutritionist = true;
    l.DueRadio = QStringLiteral("Próximas avaliações entre");
    l.InsertRadio = QStringLiteral("Avaliações inseridas entre");
    l.StateRadio = QStringLiteral("Estado da avaliação");
    l.StatusClass = QStringLiteral("TNutAsstAssignedSearch");
    l.DeleteItem = QStringLiteral("Eliminar avaliação");
    l.DeleteTitle = QStringLiteral("Remover avaliação?");
    l.DeleteText = QStringLiteral("Quer mesmo remover a avaliação nutricional?\r\nAtenção: esta operação é irreversível.");
    l.DeleteYes = QStringLiteral("Sim, remover avaliação");
    l.DeleteNo = QStringLiteral("Não, manter a avaliação");
    l.ExportTitle = QStringLiteral("Avaliações nutricionais");
    l.Pictures = {{QStringLiteral("naaWithoutNutAsst"), QColor(0x9E, 0x9E, 0x9E)},
                  {QStringLiteral("naaExpiredNutAsst"), QColor(0xE5, 0x39, 0x35)},
                  {QStringLiteral("naaValidNutAsst"), QColor(0x43, 0xA0, 0x47)},
                  {QStringLiteral("naaWillExpireNutAsst"), QColor(0xFB, 0x8C, 0x00)}};
    return l;
}

}  // namespace

TFrameNutAsstSearch::TFrameNutAsstSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                                         TDBObject* aObjFilter, const TFrameFilterParams* aParams)
    : TFrameMemberRecordListOf<TViewModelNutAsstSearch>(aOwner, new TViewModelNutAsstSearch(), NasLook(), aDestroyFrame,
                                                        std::move(aFrameShortcut)) {
    setObjectName(QStringLiteral("TFrameNutAsstSearch"));
    if (auto* wallet = dynamic_cast<TNutrioMemberWalletView*>(aObjFilter)) {
        auto* vm = ViewModel();
        vm->SetStatus(MemberRecordList::kAll, QStringLiteral("Todas"));
        edtMember->setText(wallet->CustomCod());
        vm->SetMemberId(wallet->Id());
        if (wallet->NutrioId() > 0) vm->SetStaff(wallet->NutrioId(), wallet->NutrioName());
    }
    Start(aParams);
}
