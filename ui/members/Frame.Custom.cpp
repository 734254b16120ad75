#include "Frame.Custom.h"

#include "DB.Schema.h"
#include "Members.Layout.h"
#include "Sys.BindSource.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Custom.h"
#include "ViewModel.Member.CRUD.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace MembersLayout;

TFrameCustom::TFrameCustom(QWidget* aParent) : TfrFrame(aParent) { InitFrame(nullptr); }

TFrameCustom::TFrameCustom(QWidget* aOwner, iObserver* aObserver) : TfrFrame(aOwner) { InitFrame(aObserver); }

TFrameCustom::~TFrameCustom() = default;

void TFrameCustom::InitFrame(iObserver* aObserver) {
    if (FVMCustom) {
        SetObserver(aObserver);
        return;
    }
    PaintFrame(this);
    FVMCustom = new TViewModelCustom(this);
    FVMCustom->SetObserver(aObserver);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(0);
    grid->addWidget(Title(QStringLiteral("Identificação"), this), 0, 0, 1, 3);
    FCodeLabel = Label(QStringLiteral("Código"), this);
    grid->addWidget(FCodeLabel, 1, 0);
    FCustomCod = Edit(QStringLiteral("edCustomCod"), 20, this);
    FCustomCod->setReadOnly(true);
    FCustomCod->setEnabled(false);
    FCustomCod->setMinimumWidth(200);
    grid->addWidget(FCustomCod, 2, 0);
    FFromProspec = new QLabel(QStringLiteral("Convertido do Prospect:..."), this);
    FFromProspec->setObjectName(QStringLiteral("lblFromProspecId"));
    FFromProspec->setProperty("link", true);
    FFromProspec->setCursor(Qt::PointingHandCursor);
    FFromProspec->hide();
    grid->addWidget(FFromProspec, 2, 1);
    FConvertProspect = new QPushButton(QStringLiteral(" Importar Prospect Ganho"), this);
    FConvertProspect->setObjectName(QStringLiteral("btnConvertProspect"));
    FConvertProspect->setMinimumHeight(EditHeight);
    FConvertProspect->hide();
    FConvertProspect->setEnabled(false);
    grid->addWidget(FConvertProspect, 2, 2);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(3, 1);
    grid->setRowMinimumHeight(2, EditHeight);
    connect(FConvertProspect, &QPushButton::clicked, this, [this] {
        if (FOnConvertProspect) FOnConvertProspect();
    });
    FFromProspec->installEventFilter(this);
    FVMCustom->pbsCustomDecor()->Bind(FCustomCod, "CustomCod");
    WatchTasks(&FVMCustom->Tasks());
}

bool TFrameCustom::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (aWatched == FFromProspec && aEvent->type() == QEvent::MouseButtonRelease && FOnFromProspec) FOnFromProspec();
    return TfrFrame::eventFilter(aWatched, aEvent);
}

void TFrameCustom::SetObserver(iObserver* aObserver) {
    if (aObserver) FVMCustom->SetObserver(aObserver);
}

void TFrameCustom::RefreshFrame(TCustom* aCustom) {
    FVMCustom->SetCustom(aCustom);
    const bool isNew = !aCustom || aCustom->Id() == 0;
    const bool offer = isNew && FProspectImport && !dynamic_cast<TEnterpr*>(aCustom);
    FConvertProspect->setVisible(offer);
    FConvertProspect->setEnabled(offer);
    if (dynamic_cast<TEnterpr*>(aCustom)) FFromProspec->hide();
    // The server numbers a new customer; a saved code changes only where the
    // installation allows it.
    const bool editable = !isNew && TSysVarSettingsVantor::GetInstance().CanEditCustomCod();
    FCodeLabel->setEnabled(editable);
    FCustomCod->setEnabled(editable);
    FCustomCod->setReadOnly(!editable);
}

void TFrameCustom::SetProspectImport(bool aAllowed) {
    FProspectImport = aAllowed;
    if (!aAllowed) {
        FConvertProspect->hide();
        FConvertProspect->setEnabled(false);
        FFromProspec->hide();
    }
}

bool TFrameCustom::ValidateFrame(QString& aErrorInfo) { return FVMCustom->ValidateRequiredColunms(aErrorInfo); }

void TFrameCustom::Update(TStateObj aStateObj) { FVMCustom->Update(aStateObj); }

void TFrameCustom::SetMemberViewModel(TViewModelMemberCRUD* aViewModel) { FMemberViewModel = aViewModel; }

void TFrameCustom::ShowMember() {
    RefreshFrame(FMemberViewModel ? FMemberViewModel->Member() : nullptr);
    // A member that came from a prospect names it instead of offering the import.
    const qint32 prospect = FMemberViewModel ? FMemberViewModel->ProspecId() : 0;
    FFromProspec->setVisible(prospect > 0);
    if (prospect > 0) {
        FFromProspec->setText(QStringLiteral("Convertido do Prospect: ") + QString::number(prospect));
        FConvertProspect->hide();
        FConvertProspect->setEnabled(false);
    }
}
