#include "Frame.UserX.CRUD.h"

#include "DB.Schema.h"
#include "Frame.DeniedRoleUI.h"
#include "Frame.MyDialog.h"
#include "Frame.UserX.h"
#include "Record.RefusedSave.h"
#include "Sys.Style.Vantor.h"
#include "Sys.VarSettingsVantor.h"
#include "SysVarRestConnection.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The header of a popup: its title and a close button.
QToolButton* UserXPopupHeader(QWidget* aBody, QVBoxLayout* aRows, const QString& aTitle, const char* aCloseName) {
    auto* header = new QHBoxLayout();
    auto* title = new QLabel(aTitle, aBody);
    QFont f = title->font();
    f.setBold(true);
    f.setPixelSize(15);
    title->setFont(f);
    header->addWidget(title, 1);
    auto* close = new QToolButton(aBody);
    close->setObjectName(QString::fromLatin1(aCloseName));
    close->setText(QStringLiteral("✕"));
    close->setAutoRaise(true);
    close->setCursor(Qt::PointingHandCursor);
    header->addWidget(close);
    aRows->addLayout(header);
    return close;
}

QLabel* UserXLink(QWidget* aParent, const char* aName, const QString& aText, const QString& aAnchor) {
    auto* l = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(aAnchor, aText), aParent);
    l->setObjectName(QString::fromLatin1(aName));
    l->setTextFormat(Qt::RichText);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    l->setFixedWidth(50);
    return l;
}

}  // namespace

TFrameUserXCRUD::TFrameUserXCRUD(QWidget* aParent, iObserver* aObserver, QWidget* aPopupHost)
    : TfrFrame(aParent),
      lblCaption(new QLabel(Caption, this)),
      btnAddUserX(new QPushButton(QStringLiteral("Adicionar utilizador"), this)),
      FVMUserXCRUD(new TViewModelUserXCRUD(this)),
      FObserver(aObserver) {
    setObjectName(QStringLiteral("UserX"));
    FVMUserXCRUD->Init(aObserver);
    WatchTasks(&FVMUserXCRUD->Tasks());
    const QColor font = TAppStyle::SettingColor(QStringLiteral("FormFontColor"), QColor(0x33, 0x33, 0x33));
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setFixedHeight(48);
    QFont cf = lblCaption->font();
    cf.setBold(true);
    cf.setPixelSize(16);
    lblCaption->setFont(cf);
    TAppStyle::SetTextColor(lblCaption, font);
    rows->addWidget(lblCaption);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("vsbUserX"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    FListHost = new QWidget(scroll);
    FListHost->setObjectName(QStringLiteral("lytUserXList"));
    FList = new QVBoxLayout(FListHost);
    FList->setContentsMargins(0, 0, 0, 0);
    FList->setSpacing(4);
    FList->addStretch(1);
    scroll->setWidget(FListHost);
    rows->addWidget(scroll, 1);

    auto* foot = new QHBoxLayout();
    foot->setContentsMargins(0, 4, 0, 4);
    foot->addStretch(1);
    btnAddUserX->setObjectName(QStringLiteral("btnAddUserX"));
    btnAddUserX->setFixedHeight(30);
    btnAddUserX->setCursor(Qt::PointingHandCursor);
    foot->addWidget(btnAddUserX);
    rows->addLayout(foot);
    connect(btnAddUserX, &QPushButton::clicked, this, &TFrameUserXCRUD::btnAddUserXClick);

    QWidget* host = aPopupHost ? aPopupHost : this;
    BuildUserXPopup(host);
    BuildPermissionPopup(host);
}

TFrameUserXCRUD::~TFrameUserXCRUD() {
    // The popups may sit on the host: they go with the panel.
    delete FUserXPopup.data();
    delete FPermissionPopup.data();
}

void TFrameUserXCRUD::BuildUserXPopup(QWidget* aHost) {
    FUserXPopup = new TOverlayPopup(aHost, QSize(380, 170), true);
    FUserXPopup->setObjectName(QStringLiteral("pppUserX"));
    auto* rows = new QVBoxLayout(FUserXPopup->Body());
    rows->setContentsMargins(16, 12, 16, 12);
    auto* close = UserXPopupHeader(FUserXPopup->Body(), rows, QStringLiteral("Utilizador"), "btnCancel");
    FCancel = close;
    rows->addWidget(new QLabel(QStringLiteral("E-Mail"), FUserXPopup->Body()));
    FUserEmail = new QLineEdit(FUserXPopup->Body());
    FUserEmail->setObjectName(QStringLiteral("edUserEmail"));
    FUserEmail->setMaxLength(TViewModelUserXCRUD::MaxEmailLength);
    rows->addWidget(FUserEmail);
    FConfirm = new QPushButton(QStringLiteral("Confirmar"), FUserXPopup->Body());
    FConfirm->setObjectName(QStringLiteral("btnConfirm"));
    FConfirm->setCursor(Qt::PointingHandCursor);
    rows->addWidget(FConfirm, 0, Qt::AlignRight);
    connect(close, &QToolButton::clicked, FUserXPopup, &TOverlayPopup::Close);
    connect(FConfirm, &QPushButton::clicked, this, &TFrameUserXCRUD::btnConfirmClick);
    connect(FUserEmail, &QLineEdit::returnPressed, this, &TFrameUserXCRUD::btnConfirmClick);
    FUserXPopup->Close();
}

void TFrameUserXCRUD::BuildPermissionPopup(QWidget* aHost) {
    FPermissionPopup = new TOverlayPopup(aHost, QSize(560, 540), true);
    FPermissionPopup->setObjectName(QStringLiteral("pppPermission"));
    QWidget* body = FPermissionPopup->Body();
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(16, 12, 16, 12);
    auto* close = UserXPopupHeader(body, rows, QStringLiteral("PERMISSÕES DO UTILIZADOR"), "btnClosePermission");
    FClosePermission = close;
    FPermissionTabs = new QTabWidget(body);
    FPermissionTabs->setObjectName(QStringLiteral("tcPermissions"));
    auto update = [this](TStateObj aState) {
        if (FConfirmPermission) FConfirmPermission->setEnabled(aState != TStateObj::Unchanged);
    };
    FDeniedRoleUI = new TFrameDeniedRoleUI(FPermissionTabs, QStringLiteral("<div>O utilizador tem a acesso a</div>"), update);
    FDeniedRoleUI->setObjectName(QStringLiteral("tbiRole"));
    FDeniedClubUI = new TFrameDeniedClubUI(FPermissionTabs, QStringLiteral("<div>O utilizador pode aceder aos clubes</div>"), update);
    FDeniedClubUI->setObjectName(QStringLiteral("tiClub"));
    FPermissionTabs->addTab(FDeniedRoleUI, QStringLiteral("Funcionalidades"));
    FPermissionTabs->addTab(FDeniedClubUI, QStringLiteral("Clubes"));
    TSysStyleVantor::TabPaintSimple(FPermissionTabs, 42, true);
    rows->addWidget(FPermissionTabs, 1);
    auto* foot = new QHBoxLayout();
    FCopy = UserXLink(body, "htmlCopy", QStringLiteral("Copiar"), QStringLiteral("copy"));
    FPaste = UserXLink(body, "htmlPaste", QStringLiteral("Colar"), QStringLiteral("paste"));
    foot->addWidget(FCopy);
    foot->addWidget(FPaste);
    foot->addStretch(1);
    FConfirmPermission = new QPushButton(QStringLiteral("Guardar"), body);
    FConfirmPermission->setObjectName(QStringLiteral("btnConfirmPermission"));
    FConfirmPermission->setFixedWidth(128);
    FConfirmPermission->setEnabled(false);
    FConfirmPermission->setCursor(Qt::PointingHandCursor);
    foot->addWidget(FConfirmPermission);
    rows->addLayout(foot);
    connect(close, &QToolButton::clicked, FPermissionPopup, &TOverlayPopup::Close);
    connect(FPermissionTabs, &QTabWidget::currentChanged, this, &TFrameUserXCRUD::tcPermissionsChange);
    connect(FCopy, &QLabel::linkActivated, this, [this](const QString& aAnchor) {
        if (aAnchor == QLatin1String("copy")) htmlCopyAnchorClick();
    });
    connect(FPaste, &QLabel::linkActivated, this, [this](const QString& aAnchor) {
        if (aAnchor == QLatin1String("paste")) htmlPasteAnchorClick();
    });
    connect(FConfirmPermission, &QPushButton::clicked, this, &TFrameUserXCRUD::btnConfirmPermissionClick);
    FPermissionPopup->Close();
}

// ---------------------------------------------------------------- what hosts call

void TFrameUserXCRUD::LoadData(TEntity* aEntity) { FVMUserXCRUD->SetUserXList(aEntity); }

TFrameUserXCRUD::TWork TFrameUserXCRUD::LoadDataWork() {
    QPointer<TFrameUserXCRUD> self(this);
    return [self](qint32 aEntityId) -> TShow {
        auto loaded = std::make_shared<TViewModelUserXCRUD::TLoaded>(TViewModelUserXCRUD::ReadUserX(aEntityId));
        return [self, loaded]() -> QString {
            if (!self) return {};
            self->FVMUserXCRUD->ShowUserX(std::move(*loaded));
            self->RefreshFrame();
            return {};
        };
    };
}

TFrameUserXCRUD::TWork TFrameUserXCRUD::SaveForNewUserWork() {
    QPointer<TFrameUserXCRUD> self(this);
    const QList<TViewModelUserXCRUD::TPending> pending = FVMUserXCRUD->PendingUserX();
    const TViewModelUserXCRUD::TPersonKind kind = FVMUserXCRUD->Kind();
    return [self, pending, kind](qint32 aEntityId) -> TShow {
        auto loaded = std::make_shared<TViewModelUserXCRUD::TLoaded>(TViewModelUserXCRUD::SaveUserXList(kind, aEntityId, pending));
        return [self, loaded]() -> QString {
            if (!self) return {};
            const QString error = loaded->Error;
            self->FVMUserXCRUD->ShowUserX(std::move(*loaded));
            self->RefreshFrame();
            return error;
        };
    };
}

void TFrameUserXCRUD::SetEntity(TEntity* aEntity) { FVMUserXCRUD->SetEntity(aEntity); }

QList<TFrameUserX*> TFrameUserXCRUD::Rows() const { return FListHost->findChildren<TFrameUserX*>(QString(), Qt::FindDirectChildrenOnly); }

void TFrameUserXCRUD::RefreshFrame() {
    setEnabled(false);
    for (TFrameUserX* row : Rows()) {
        FList->removeWidget(row);
        delete row;
    }
    const TViewModelUserXCRUD::TPersonKind kind = FVMUserXCRUD->Kind();
    int at = 0;
    for (TUserX* u : FVMUserXCRUD->UserXList()) {
        auto* row = new TFrameUserX(FListHost, u);
        const bool pending = TViewModelUserXCRUD::IsPending(u);
        row->btnResend->setEnabled(!pending);
        row->btnShow->setEnabled(!pending);
        row->btnPermission->setEnabled(!pending);
        row->btnPermission->setVisible(TViewModelUserXCRUD::ShowsPermissions(kind));
        connect(row, &TFrameUserX::PermissionClicked, this, &TFrameUserXCRUD::RowPermissionClick);
        connect(row, &TFrameUserX::DeleteClicked, this, &TFrameUserXCRUD::RowDeleteClick);
        connect(row, &TFrameUserX::ResendClicked, this, &TFrameUserXCRUD::RowResendClick);
        connect(row, &TFrameUserX::ShowClicked, this, &TFrameUserXCRUD::RowShowClick);
        FList->insertWidget(at++, row);
    }
    setEnabled(true);
    update();
}

void TFrameUserXCRUD::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    if (FUserXPopup) FUserXPopup->Close();
    if (FPermissionPopup) FPermissionPopup->Close();
}

void TFrameUserXCRUD::Update(TStateObj aStateObj) {
    if (FObserver) FObserver->Update(aStateObj);
}

// ---------------------------------------------------------------- the actions

bool TFrameUserXCRUD::PassesTests() {
    const QString refusal = FVMUserXCRUD->CheckPermissions();
    if (refusal.isEmpty()) return true;
    ShowBaseInfoMessage(refusal);
    return false;
}

void TFrameUserXCRUD::ShowOutcome(const TViewModelUserXCRUD::TOutcome& aOutcome, const QString& aDone) {
    StopCursor();
    if (aOutcome.Failed) ShowBaseErrorMessage(aOutcome.Text);
    else if (!aOutcome.Success) ShowBaseInfoMessage(TViewModelUserXCRUD::ShownRefusal(aOutcome.Text));
    else if (!aDone.isEmpty()) ShowBaseSaveOkWithText(aDone);
}

void TFrameUserXCRUD::ShowSaveOutcome(const TViewModelUserXCRUD::TOutcome& aOutcome, const QString& aDone, qint64 aUserXId) {
    if (aOutcome.Success) {
        ShowOutcome(aOutcome, aDone);
        return;
    }
    StopCursor();
    // A stale save comes back as a failed call (409): its words count alike.
    const bool failed = aOutcome.Failed;
    RefusedSave::Answer(
        aUserXId, aOutcome.Text,
        [this, failed](const QString& aText) {
            if (failed) ShowBaseErrorMessage(aText);
            else ShowBaseInfoMessage(aText);
        },
        [this] { ReadAgain(); });
}

void TFrameUserXCRUD::ReadAgain() {
    // The rows show logins about to go: nothing is done on them until the list comes.
    setEnabled(false);
    QPointer<TFrameUserXCRUD> self(this);
    FVMUserXCRUD->ReadAgain([self](const TViewModelUserXCRUD::TOutcome& o) {
        if (!self) return;
        if (o.Failed) self->ShowBaseErrorMessage(o.Text);
        self->RefreshFrame();
    });
}

void TFrameUserXCRUD::btnAddUserXClick() {
    if (FUserXPopup->IsOpen()) {
        FUserXPopup->Close();
        return;
    }
    if (!PassesTests()) return;
    FVMUserXCRUD->AddNewUserX();
    FUserEmail->clear();
    FUserXPopup->Open();
    FUserEmail->setFocus();
}

void TFrameUserXCRUD::btnConfirmClick() {
    if (!FUserXPopup->IsOpen()) return;
    FUserXPopup->Close();
    const QString email = FUserEmail->text().trimmed();
    const TEntity* person = FVMUserXCRUD->Entity();
    if (person && person->Id() == 0) {
        // Saved with the person (SaveForNewUserWork).
        FVMUserXCRUD->AddNewUserXToList(email);
        ShowBaseSaveOkWithText(Scheduled);
        RefreshFrame();
        return;
    }
    StartCursor();
    QPointer<TFrameUserXCRUD> self(this);
    FVMUserXCRUD->SaveUserX(email, [self](const TViewModelUserXCRUD::TOutcome& o) {
        if (!self) return;
        self->ShowSaveOutcome(o, Scheduled, 0);
        if (o.Success) self->RefreshFrame();
    });
}

void TFrameUserXCRUD::RowShowClick(TUserX* aUserX) {
    if (!aUserX) return;
    // The login only: a password is never shown (a user who needs one gets it through "Reenviar").
    ShowBaseInfoMessage(QStringLiteral("CLUBE: %1\nEMAIL: %2").arg(TSysVarRestConnection::GetInstance().UserNameGymId(), aUserX->UserEmail()));
}

void TFrameUserXCRUD::RowResendClick(TUserX* aUserX) {
    if (!aUserX || !PassesTests()) return;
    const qint32 id = qint32(aUserX->Id());
    QPointer<TFrameUserXCRUD> self(this);
    ShowQuestion(
        TMyDialogType::mdtYesNoConfirm, QStringLiteral("Reenviar credenciais?"),
        QStringLiteral("Atenção! Este processo poderá atribuir uma nova senha ao utilizador.\nPretende continuar?"),
        QStringLiteral("Sim, reenviar credenciais"), QStringLiteral("Não, voltar ao formulário"),
        [self, id] {
            if (!self) return;
            self->StartCursor();
            self->FVMUserXCRUD->SendEmailWhithPassword(id, [self](const TViewModelUserXCRUD::TOutcome& o) {
                if (self) self->ShowOutcome(o, Sent);
            });
        },
        {}, 160);
}

void TFrameUserXCRUD::RowDeleteClick(TUserX* aUserX) {
    if (!aUserX || !PassesTests()) return;
    QPointer<TFrameUserXCRUD> self(this);
    ShowQuestion(
        TMyDialogType::mdtYesNoDelete, QStringLiteral("Eliminar utilizador?"),
        QStringLiteral("Atenção! Está prestes a eliminar um utilizador.\n\nEsta operação é irreversível. Pretende continuar?"),
        QStringLiteral("Sim, eliminar utilizador"), QStringLiteral("Não, voltar ao formulário"),
        [self, aUserX] {
            if (!self || !self->FVMUserXCRUD->UserXList().contains(aUserX)) return;
            self->StartCursor();
            self->FVMUserXCRUD->SetUserX(aUserX);
            self->FVMUserXCRUD->Delete([self](const TViewModelUserXCRUD::TOutcome& o) {
                if (!self) return;
                self->ShowOutcome(o, QString());
                if (o.Success) self->RefreshFrame();
            });
        },
        {}, 160);
}

void TFrameUserXCRUD::RowPermissionClick(TUserX* aUserX) {
    const QString refusal = TViewModelUserXCRUD::CheckPermissionsPopup();
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    if (FPermissionPopup->IsOpen()) {
        FPermissionPopup->Close();
        return;
    }
    if (!aUserX) return;
    FVMUserXCRUD->SetUserX(aUserX);
    FDeniedRoleUI->RefreshFrame(aUserX->DeniedRolesUI().ValueOrDefault(), false);
    FDeniedClubUI->RefreshFrame(aUserX->DeniedClubsUI().ValueOrDefault());
    tcPermissionsChange();
    FPermissionPopup->Open();
}

void TFrameUserXCRUD::tcPermissionsChange() {
    const bool roles = FPermissionTabs->currentWidget() == FDeniedRoleUI;
    FCopy->setEnabled(roles);
    FPaste->setEnabled(roles);
    TSysStyleVantor::TabPaintSimple(FPermissionTabs, 42, true);
}

void TFrameUserXCRUD::htmlCopyAnchorClick() {
    if (!FCopy->isEnabled()) return;
    TSysVarSettingsVantor::GetInstance().SetDeniedRoleUIForImport(FDeniedRoleUI->GetDeniedRoleUIString());
    ShowBaseSaveOkWithText(Copied);
}

void TFrameUserXCRUD::htmlPasteAnchorClick() {
    if (!FPaste->isEnabled()) return;
    const QString copied = TSysVarSettingsVantor::GetInstance().DeniedRoleUIForImport();
    if (copied == QLatin1String(".")) return;
    FDeniedRoleUI->RefreshFrame(copied, true);
    ShowBaseSaveOkWithText(Pasted);
}

void TFrameUserXCRUD::btnConfirmPermissionClick() {
    TUserX* u = FVMUserXCRUD->UserX();
    FPermissionPopup->Close();
    if (!u) return;
    if (FDeniedRoleUI->HasUserChanges())
        u->SetDeniedRolesUI(TViewModelUserXCRUD::DeniedRolesToSave(FVMUserXCRUD->Kind(), FDeniedRoleUI->GetDeniedRoleUIString()));
    if (FDeniedClubUI->HasUserChanges()) u->SetDeniedClubsUI(FDeniedClubUI->GetDeniedClubUIString());
    StartCursor();
    QPointer<TFrameUserXCRUD> self(this);
    const qint64 id = u->Id();
    FVMUserXCRUD->SaveUserX(u->UserEmail(), [self, id](const TViewModelUserXCRUD::TOutcome& o) {
        if (self) self->ShowSaveOutcome(o, PermissionsSaved, id);
    });
}
