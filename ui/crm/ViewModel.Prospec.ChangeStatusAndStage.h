#pragma once
// The data of the bulk change of prospect status: the stage to set (kept
// while the panel lives), the reason of a loss, and the ids to change.

#include "Enum.Translator.h"
#include "ViewModel.Base.h"

#include <QList>

#include <functional>

class TStatusR;

class TViewModelProspecChangeStatusAndStage : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr int NoneId = -9999997;
    explicit TViewModelProspecChangeStatusAndStage(QObject* aParent = nullptr);

    int GetStageId() const { return FStageId.Id(); }
    const TEnumForBinding& StageItem() const { return FStageId; }
    void SetStage(const TEnumForBinding* aStage);
    int GetStatusRCancelationReason() const { return FStatusRCancelationReason.Id(); }
    const TEnumForBinding& StatusRCancelationReasonItem() const { return FStatusRCancelationReason; }
    void SetStatusRCancelationReason(const TStatusR* aStatusR);
    void ClearStatusRCancelationReason();

    // The ids to change; none given: no list at all.
    void SetProspecIdList(const QList<qint64>* aIds);
    bool HasProspecIdList() const { return FHasList; }
    const QList<qint64>& ProspecIdList() const { return FProspecIdList; }

    // What is sent: the reason only with a loss, the stage only with an open
    // deal (else the none id).
    static int ReasonToSend(int aStatusId, int aReasonId);
    static int StageToSend(int aStatusId, int aStageId);

    // Sends the change; a missing or empty list is refused here.
    using TDone = std::function<void(bool aSuccess, const QString& aMessage)>;
    void UpdateStatusAndStage(int aStatusRIdC, int aProspectStatusId, int aProspectStageId, TDone aDone,
                              std::function<void(const QString&)> aFailed);

signals:
    void BindingChanged();

private:
    TEnumForBinding FStageId;
    TEnumForBinding FStatusRCancelationReason;
    QList<qint64> FProspecIdList;
    bool FHasList = false;
};
