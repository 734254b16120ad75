/*
 * Applies one status change to a list of prospects: won, lost with a reason, or open with a stage.
 * The pickers write the reason and the stage into the view model as the user chooses, and its
 * BindingChanged signal brings both back to the widgets. The status itself is held only by the
 * radio buttons and is read at confirmation. RefreshFrame hands over the ids before the user
 * confirms. The answer arrives later through callbacks and goes to the host's function or, if none
 * was given, to a message.
 */
#include "Frame.ProspecChangeStatusAndStage.h"

#include "Crm.Widgets.h"
#include "DB.Schema.h"
#include "Prospec.Lookups.h"
#include "Ui.Style.h"
#include "ViewModel.Prospec.ChangeStatusAndStage.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TFrameProspecChangeStatusAndStage::TFrameProspecChangeStatusAndStage(QWidget* aParent, TAfterUpdate aAfterUpdateProspec)
    : TfrFrame(aParent),
      FVMProspecChangeStatusAndStage(new TViewModelProspecChangeStatusAndStage(this)),
      FAfterUpdateProspec(std::move(aAfterUpdateProspec)) {
    WatchTasks(&FVMProspecChangeStatusAndStage->Tasks());
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 12);
    auto* title = new QLabel(QStringLiteral("Alterar Estado"), this);
    auto* header = CrmLayerHeader(this, title, [] {});
    // The header gets an empty close action, so its tool button does nothing by itself. It is
    // looked up here and kept as a member for the host to connect. findChild gives null if the
    // header holds no QToolButton.
    btnCancelChangeStatus = header->findChild<QToolButton*>();
    rows->addWidget(header);
    auto* body = new QVBoxLayout();
    body->setContentsMargins(20, 8, 20, 0);
    body->setSpacing(6);
    rows->addLayout(body, 1);
    lblTitle = new QLabel(QStringLiteral("X prospects selecionados para alteração"), this);
    lblTitle->setTextFormat(Qt::PlainText);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    body->addWidget(lblTitle);
    body->addWidget(CrmCaption(QStringLiteral("Estado a atribuir"), this));
    rbWin = new QRadioButton(QStringLiteral("Ganho"), this);
    rbLost = new QRadioButton(QStringLiteral("Perdido"), this);
    rbOpen = new QRadioButton(QStringLiteral("Aberto"), this);
    auto* group = new QButtonGroup(this);
    for (QRadioButton* r : {rbWin, rbLost, rbOpen}) group->addButton(r);
    body->addWidget(rbWin);
    body->addWidget(rbLost);
    ffrmSmallSearchStatusRC = new TCrmLookup(
        &FVMProspecChangeStatusAndStage->Tasks(), QStringLiteral("lookup-reason"),
        [] { return ProspecStatusReasonRows(TMemberStatusReason::msrCancelationReason, QString()); },
        [this](TDBObject* aObject) {
            FVMProspecChangeStatusAndStage->SetStatusRCancelationReason(dynamic_cast<TStatusR*>(aObject));
            ffrmSmallSearchStatusRC->EndSearch();
        },
        this);
    // The default id is read at each opening, so the list follows the reason held at that moment,
    // including after RefreshFrame has cleared it.
    ffrmSmallSearchStatusRC->BeforeOpen = [this] {
        ffrmSmallSearchStatusRC->SetDefaultId(FVMProspecChangeStatusAndStage->GetStatusRCancelationReason());
    };
    body->addWidget(ffrmSmallSearchStatusRC);
    body->addWidget(rbOpen);
    ffrmSmallSearchStage = new QComboBox(this);
    FillStageCombo(ffrmSmallSearchStage, 0);
    body->addWidget(ffrmSmallSearchStage);
    lblErrorInfo = new QLabel(this);
    lblErrorInfo->setWordWrap(true);
    lblErrorInfo->setTextFormat(Qt::PlainText);
    TAppStyle::SetTextColor(lblErrorInfo, QColor(QStringLiteral("#C70039")));
    body->addWidget(lblErrorInfo);
    body->addStretch(1);
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(20, 0, 20, 0);
    btnConfirm = new QPushButton(QStringLiteral("Confirmar alteração"), this);
    btnConfirm->setProperty("role", QStringLiteral("remove"));
    btnOption2 = new QPushButton(QStringLiteral("Voltar atrás"), this);
    buttons->addWidget(btnOption2);
    buttons->addStretch(1);
    buttons->addWidget(btnConfirm);
    rows->addLayout(buttons);

    // Checked before the toggled connections below exist, so no handler runs for it. The direct
    // RadioChanged call that ends the constructor sets the enabled state of the two pickers
    // instead.
    rbOpen->setChecked(true);
    for (QRadioButton* r : {rbWin, rbLost, rbOpen}) connect(r, &QRadioButton::toggled, this, [this] { RadioChanged(); });
    // activated fires only when the user picks an entry. The setCurrentIndex call in the
    // BindingChanged handler therefore does not come back here and write the stage again.
    connect(ffrmSmallSearchStage, &QComboBox::activated, this, [this](int aIndex) {
        const TEnumForBinding stage(ffrmSmallSearchStage->itemData(aIndex).toInt(), ffrmSmallSearchStage->itemText(aIndex));
        FVMProspecChangeStatusAndStage->SetStage(&stage);
    });
    connect(FVMProspecChangeStatusAndStage, &TViewModelProspecChangeStatusAndStage::BindingChanged, this, [this] {
        ffrmSmallSearchStatusRC->SetText(FVMProspecChangeStatusAndStage->StatusRCancelationReasonItem().Description());
        // findData gives -1 for a stage that is not in the list, and the combo box then shows no
        // entry.
        ffrmSmallSearchStage->setCurrentIndex(ffrmSmallSearchStage->findData(FVMProspecChangeStatusAndStage->GetStageId()));
    });
    connect(btnConfirm, &QPushButton::clicked, this, &TFrameProspecChangeStatusAndStage::btnConfirmClick);
    ffrmSmallSearchStatusRC->SetText(FVMProspecChangeStatusAndStage->StatusRCancelationReasonItem().Description());
    RadioChanged();
}

// Keeps each picker usable only under its own status: the stage with "Aberto", the reason with
// "Perdido", neither with "Ganho".
void TFrameProspecChangeStatusAndStage::RadioChanged() {
    ffrmSmallSearchStage->setEnabled(rbOpen->isChecked());
    ffrmSmallSearchStatusRC->setEnabled(rbLost->isChecked());
}

void TFrameProspecChangeStatusAndStage::RefreshFrame(const QList<qint64>* aProspecIdList, int aSelectedConvertedProspect) {
    rbLost->setChecked(true);
    lblTitle->clear();
    lblErrorInfo->clear();
    FVMProspecChangeStatusAndStage->ClearStatusRCancelationReason();
    FVMProspecChangeStatusAndStage->SetProspecIdList(aProspecIdList);
    if (aProspecIdList) {
        const auto n = aProspecIdList->size();
        lblTitle->setText(n == 1 ? QStringLiteral("%1 prospect selecionado para alteração").arg(n)
                                 : QStringLiteral("%1 prospects selecionados para alteração").arg(n));
    }
    // Zero converted prospects leave the label empty as cleared above; 1 takes the singular text
    // and 2 or more the plural.
    if (aSelectedConvertedProspect == 1)
        lblErrorInfo->setText(QStringLiteral("Selecionou %1 prospect que já foi convertido em cliente. Não é possível alterar o estado")
                                  .arg(aSelectedConvertedProspect));
    else if (aSelectedConvertedProspect > 1)
        lblErrorInfo->setText(
            QStringLiteral("Selecionou %1 prospects que já foram convertidos em clientes. Não é possível alterar os estados")
                .arg(aSelectedConvertedProspect));
    // Called directly because toggled stays silent when "Perdido" was already checked from the
    // time before.
    RadioChanged();
}

void TFrameProspecChangeStatusAndStage::btnConfirmClick() {
    int status = int(TProspectStatus::psOpen);
    if (rbWin->isChecked()) status = int(TProspectStatus::psWin);
    else if (rbLost->isChecked()) status = int(TProspectStatus::psLost);
    auto* vm = FVMProspecChangeStatusAndStage;
    // A loss needs a reason, so the request is not sent while the reason is still NoneId. "Ganho"
    // and "Aberto" pass without one.
    if (status == int(TProspectStatus::psLost) &&
        vm->GetStatusRCancelationReason() == TViewModelProspecChangeStatusAndStage::NoneId) {
        ShowBaseErrorMessage(QStringLiteral("Selecione o motivo da perda do negócio."));
        return;
    }
    // Disabled until the answer comes, so a second click cannot send the same change twice. Both
    // callbacks enable the panel again; a new way out of the request has to do so too.
    setEnabled(false);
    // The panel may be destroyed while the request runs. The callbacks hold a QPointer, which
    // turns null then, instead of this.
    QPointer<TFrameProspecChangeStatusAndStage> self(this);
    vm->UpdateStatusAndStage(
        vm->GetStatusRCancelationReason(), status, vm->GetStageId(),
        [self](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            self->setEnabled(true);
            if (!aSuccess) self->ShowBaseErrorMessage(aMessage);
            else if (self->FAfterUpdateProspec) self->FAfterUpdateProspec(aMessage);
            else self->ShowBaseInfoMessage(aMessage);
        },
        [self](const QString& aText) {
            if (!self) return;
            self->setEnabled(true);
            self->ShowBaseErrorMessage(aText);
        });
}
