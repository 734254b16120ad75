#pragma once
// The panel over the prospect list that sets one status ("Ganho", "Perdido"
// with a reason of loss, "Aberto" with a stage) on the checked prospects at
// once. The host fills it with RefreshFrame and wires its close and back
// buttons; after a change it is told the server's message.

#include "Frame.h"

#include <QList>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class TCrmLookup;
class TViewModelProspecChangeStatusAndStage;

class TFrameProspecChangeStatusAndStage : public TfrFrame {
    Q_OBJECT
public:
    using TAfterUpdate = std::function<void(const QString& aMessage)>;
    TFrameProspecChangeStatusAndStage(QWidget* aParent, TAfterUpdate aAfterUpdateProspec);

    // Ready for one change: "Perdido" checked, texts and reason cleared.
    // aProspecIdList null: no list.
    void RefreshFrame(const QList<qint64>* aProspecIdList, int aSelectedConvertedProspect);
    TViewModelProspecChangeStatusAndStage* ViewModel() const { return FVMProspecChangeStatusAndStage; }
    void SetAfterUpdateProspec(TAfterUpdate aAfterUpdate) { FAfterUpdateProspec = std::move(aAfterUpdate); }

    QToolButton* btnCancelChangeStatus = nullptr;
    QLabel* lblTitle = nullptr;
    QRadioButton* rbWin = nullptr;
    QRadioButton* rbLost = nullptr;
    QRadioButton* rbOpen = nullptr;
    TCrmLookup* ffrmSmallSearchStatusRC = nullptr;
    QComboBox* ffrmSmallSearchStage = nullptr;
    QLabel* lblErrorInfo = nullptr;
    QPushButton* btnConfirm = nullptr;
    QPushButton* btnOption2 = nullptr;

    void btnConfirmClick();

private:
    void RadioChanged();
    TViewModelProspecChangeStatusAndStage* FVMProspecChangeStatusAndStage;
    TAfterUpdate FAfterUpdateProspec;
};
