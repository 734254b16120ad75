/*
 * Keeps the choices of a bulk status change and sends them to the server as one task. The setters
 * replace a choice and emit BindingChanged, while the id list is stored without a signal.
 * SetProspecIdList has to come before UpdateStatusAndStage, which checks the list, blanks the
 * reason or stage that does not fit the status, and reports through its callbacks.
 */
#include "ViewModel.Prospec.ChangeStatusAndStage.h"

#include "DB.Client.Prospec.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

TViewModelProspecChangeStatusAndStage::TViewModelProspecChangeStatusAndStage(QObject* aParent)
    : TViewModelBase(aParent),
      FStageId(int(TProspectStage::psgNew), TEnumTranslator::Translate(TProspectStage::psgNew)),
      FStatusRCancelationReason(NoneId, QStringLiteral("Selecione um motivo")) {}

void TViewModelProspecChangeStatusAndStage::SetStage(const TEnumForBinding* aStage) {
    if (!aStage) return;
    FStageId = TEnumForBinding(aStage->Id(), aStage->Description());
    emit BindingChanged();
}

void TViewModelProspecChangeStatusAndStage::SetStatusRCancelationReason(const TStatusR* aStatusR) {
    if (!aStatusR) return;
    FStatusRCancelationReason = TEnumForBinding(int(aStatusR->Id()), aStatusR->Title());
    emit BindingChanged();
}

void TViewModelProspecChangeStatusAndStage::ClearStatusRCancelationReason() {
    FStatusRCancelationReason = TEnumForBinding(NoneId, QStringLiteral("Selecione um motivo"));
    emit BindingChanged();
}

// Null and empty stay distinct: null ends in "Lista não preenchida", an empty list in "Não foram
// selecionados prospects.".
void TViewModelProspecChangeStatusAndStage::SetProspecIdList(const QList<qint64>* aIds) {
    FHasList = aIds != nullptr;
    FProspecIdList = aIds ? *aIds : QList<qint64>();
}

// With psLost a reason 12 goes out as 12; with another status the same 12 becomes -9999997.
int TViewModelProspecChangeStatusAndStage::ReasonToSend(int aStatusId, int aReasonId) {
    return aStatusId == int(TProspectStatus::psLost) ? aReasonId : NoneId;
}

int TViewModelProspecChangeStatusAndStage::StageToSend(int aStatusId, int aStageId) {
    return aStatusId == int(TProspectStatus::psOpen) ? aStageId : NoneId;
}

void TViewModelProspecChangeStatusAndStage::UpdateStatusAndStage(int aStatusRIdC, int aProspectStatusId, int aProspectStageId,
                                                                  TDone aDone, std::function<void(const QString&)> aFailed) {
    // Both refusals call aDone before this method returns, and no task starts.
    if (!FHasList) {
        if (aDone) aDone(false, QStringLiteral("Lista não preenchida"));
        return;
    }
    if (FProspecIdList.isEmpty()) {
        if (aDone) aDone(false, QStringLiteral("Não foram selecionados prospects."));
        return;
    }
    // Copied for the task, so a later SetProspecIdList cannot change the ids being sent.
    const QList<qint64> ids = FProspecIdList;
    const int reason = ReasonToSend(aProspectStatusId, aStatusRIdC);
    const int stage = StageToSend(aProspectStatusId, aProspectStageId);
    Tasks().Run(
        QStringLiteral("update"),
        [ids, reason, aProspectStatusId, stage] {
            TObjectArena arena;
            TDBList<TId> list;
            for (qint64 id : ids) {
                auto* item = arena.Make<TId>();
                item->SetId(qint32(id));
                list.Add(item);
            }
            const auto response = TDBClientProspec().UpdateStatusAndStage(reason, aProspectStatusId, stage, list);
            // No response counts as a failure with an empty message.
            return std::make_pair(response && response->Success(), response ? response->MessageX() : QString());
        },
        [aDone](std::pair<bool, QString>&& aResult) {
            if (aDone) aDone(aResult.first, aResult.second);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}
