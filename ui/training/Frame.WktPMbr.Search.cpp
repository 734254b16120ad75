#include "Frame.WktPMbr.Search.h"

#include "DB.Schema.Views.h"

#include <QLineEdit>

namespace {

TMemberRecordListLook WpsLook() {
    TMemberRecordListLook l;
    l.MemberLabel = QStringLiteral("Filtrar cliente");
    l.StaffLabel = QStringLiteral("Professor");
    l.StaffClass = QStringLiteral("TTrainerView");
    l.DueRadio = QStringLiteral("Planos com data de fim entre");
    l.InsertRadio = QStringLiteral("Planos com data de inserção entre");
    l.StateRadio = QStringLiteral("Estado do plano");
    l.StatusClass = QStringLiteral("TWorkoutAssignedWkt");
    l.DeleteItem = QStringLiteral("Eliminar plano");
    l.DeleteTitle = QStringLiteral("Remover plano?");
    l.DeleteText = QStringLiteral("Quer mesmo remover o plano?\r\nAtenção: esta operação é irreversível.");
    l.DeleteYes = QStringLiteral("Sim, remover plano");
    l.DeleteNo = QStringLiteral("Não, manter a plano");
    l.ExportTitle = QStringLiteral("Planos de treino");
    l.Pictures = {{QStringLiteral("waWithoutWorkout"), QColor(0x9E, 0x9E, 0x9E)},
                  {QStringLiteral("waExpiredWorkout"), QColor(0xE5, 0x39, 0x35)},
                  {QStringLiteral("waValidWorkout"), QColor(0x43, 0xA0, 0x47)},
                  {QStringLiteral("waWillExpireWorkout"), QColor(0xFB, 0x8C, 0x00)}};
    return l;
}

}  // namespace

TFrameWktPMbrSearch::TFrameWktPMbrSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                                         TDBObject* aObjFilter, const TFrameFilterParams* aParams, qint64 aWorkoutAssignedId,
                                         bool aConfigForSelect)
    : TFrameMemberRecordListOf<TViewModelWktPMbrSearch>(aOwner, new TViewModelWktPMbrSearch(aConfigForSelect), WpsLook(), aDestroyFrame,
                                                        std::move(aFrameShortcut)) {
    setObjectName(QStringLiteral("TFrameWktPMbrSearch"));
    if (aConfigForSelect) SetTicksShown(false);
    auto* vm = ViewModel();
    // The first filters: a client-wallet row, else the state given.
    if (auto* wallet = dynamic_cast<TTrainerMemberWalletView*>(aObjFilter)) {
        vm->SetWorkoutAssigned(TViewModelWktPMbrSearch::kAll);
        edtMember->setText(wallet->CustomCod());
        vm->SetMemberId(wallet->Id());
        vm->SetClub(wallet->ClubId(), wallet->ClubName());
        vm->SetTrainer(TViewModelWktPMbrSearch::kAll, QStringLiteral("Todos"));
    } else {
        vm->SetWorkoutAssigned(aWorkoutAssignedId);
    }
    Start(aParams);
}
