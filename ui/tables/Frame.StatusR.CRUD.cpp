#include "Frame.StatusR.CRUD.h"

#include "DB.Schema.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.StatusR.CRUD.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

int statusRKindOf(const TDBObject* aStatusR) {
    const auto* r = dynamic_cast<const TStatusR*>(aStatusR);
    return r ? r->MemberStatusReasonId() : 0;
}

}  // namespace

TFrameStatusRCRUD::TFrameStatusRCRUD(QWidget* aOwner, const TDBObject* aStatusR, iDestroyFrame* aDestroyFrame)
    : TFrameStatusRCRUD(aOwner, aStatusR, aDestroyFrame, new TViewModelStatusRCRUD(), statusRKindOf(aStatusR)) {}

TFrameStatusRCRUD::TFrameStatusRCRUD(QWidget* aOwner, const TDBObject* aStatusR, iDestroyFrame* aDestroyFrame,
                                     TViewModelStatusRCRUD* aViewModel, int aKind)
    : TFrameReferenceCRUD(aOwner, TablesMembers::StatusR(aKind), aViewModel, aDestroyFrame, QStringLiteral("tiStatusR")),
      FVMStatusRCRUD(aViewModel), FMemberStatusReasonId(aKind) {
    rcDetailBackground->setObjectName(QStringLiteral("rcStudioBackground"));
    AddCaption(QStringLiteral("Designação"), 0, 0, 3, true)->setObjectName(QStringLiteral("lblDescription"));
    edTitle = NewEdit(QStringLiteral("edTitle"), 30);
    AddField(edTitle, 1, 0, 2);
    chkEnabled = new QCheckBox(QStringLiteral("Ativo"), rcDetailBackground);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    AddField(chkEnabled, 2, 0);
    chkOnline = new QCheckBox(QStringLiteral("Disponível na inscrição online"), rcDetailBackground);
    chkOnline->setObjectName(QStringLiteral("chkOnline"));
    AddField(chkOnline, 3, 0, 2);
    EndFields(4);
    // Decided once, at the opening, from the kind and the setting.
    chkOnline->setVisible(dynamic_cast<const TStatusR*>(aStatusR) &&
                          TViewModelStatusRCRUD::ShowsOnline(aKind, TSysVarSettingsVantor::GetInstance().EnableMBPay()));
    FVMStatusRCRUD->SetMemberStatusReasonId(aKind);
    connect(edTitle, &QLineEdit::textEdited, this, [this](const QString& aText) {
        if (!Showing()) FVMStatusRCRUD->SetTitle(aText);
    });
    connect(chkEnabled, &QCheckBox::clicked, this, [this](bool aChecked) { FVMStatusRCRUD->SetEnabled(aChecked); });
    connect(chkOnline, &QCheckBox::clicked, this, [this](bool aChecked) { FVMStatusRCRUD->SetOnline(aChecked); });
    Start(aStatusR);
}

void TFrameStatusRCRUD::ShowRecord() {
    const TStatusR* r = FVMStatusRCRUD->StatusR();
    edTitle->setText(r ? r->Title() : QString());
    chkEnabled->setChecked(r && r->Enabled() != 0);
    chkOnline->setChecked(r && r->Online() != 0);
}

QWidget* TFrameStatusRCRUD::FirstEdit() const { return edTitle; }
