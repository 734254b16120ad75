#include "Frame.FAsst.Search.h"

#include "DB.Schema.Views.h"

#include <QLineEdit>

namespace {

TMemberRecordListLook FasLook() {
    TMemberRecordListLook l;
    l.StaffLabel = QStringLiteral("Professor");
    l.StaffClass = QStringLiteral("TTrainerView");
    l.DueRadio = QStringLiteral("Próximas avaliações entre");
    l.InsertRadio = QStringLiteral("Avaliações inseridas entre");
    l.StateRadio = QStringLiteral("Estado da avaliação");
    l.StatusClass = QStringLiteral("TAssessmentAssignedWkt");
    l.DeleteItem = QStringLiteral("Eliminar avaliação");
    l.DeleteTitle = QStringLiteral("Remover avaliação?");
    l.DeleteText = QStringLiteral("Quer mesmo remover a avaliação física?\r\nAtenção: esta operação é irreversível.");
    l.DeleteYes = QStringLiteral("Sim, remover avaliação");
    l.DeleteNo = QStringLiteral("Não, manter a avaliação");
    l.ExportTitle = QStringLiteral("Avaliações físicas");
    l.Pictures = {{QStringLiteral("aaWithoutAssessment"), QColor(0x9E, 0x9E, 0x9E)},
                  {QStringLiteral("aaExpiredAssessment"), QColor(0xE5, 0x39, 0x35)},
                  {QStringLiteral("aaValidAssessment"), QColor(0x43, 0xA0, 0x47)},
                  {QStringLiteral("aaWillExpireAssessment"), QColor(0xFB, 0x8C, 0x00)}};
    return l;
}

}  // namespace

TFrameFAsstSearch::TFrameFAsstSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut, TDBObject* aObjFilter,
                                     const TFrameFilterParams* aParams)
    : TFrameMemberRecordListOf<TViewModelFAsstSearch>(aOwner, new TViewModelFAsstSearch(), FasLook(), aDestroyFrame,
                                                      std::move(aFrameShortcut)) {
    setObjectName(QStringLiteral("TFrameFAsstSearch"));
    if (auto* wallet = dynamic_cast<TTrainerMemberWalletView*>(aObjFilter)) {
        auto* vm = ViewModel();
        vm->SetStatus(MemberRecordList::kAll);
        edtMember->setText(wallet->CustomCod());
        vm->SetMemberId(wallet->Id());
        vm->SetClub(wallet->ClubId(), wallet->ClubName());
        vm->SetStaff(MemberRecordList::kAll, QStringLiteral("Todos"));
    }
    Start(aParams);
}
