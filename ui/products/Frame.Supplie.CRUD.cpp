#include "Frame.Supplie.CRUD.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "EntDocDecor.h"
#include "Frame.EntDoc.h"
#include "Frame.Entity.h"
#include "Frame.EntityDocumen.h"
#include "Frame.EntityRGPD.h"
#include "Frame.HeaderEntity.h"
#include "Frame.MenuOptions.h"
#include "Ui.GlyphButton.h"
#include "Frame.Navigation.h"
#include "Members.Layout.h"
#include "Screen.Open.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "ViewModel.Supplie.CRUD.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

qint32 SupplieIdOf(const TDBObject* aEntity) {
    if (const auto* s = dynamic_cast<const TSupplie*>(aEntity)) return qint32(s->Id());
    if (const auto* v = dynamic_cast<const TSupplieView*>(aEntity)) return qint32(v->Id());
    return -1;
}

}  // namespace

TFrameSupplieCRUD::TFrameSupplieCRUD(QWidget* aParent, TDBObject* aEntity, iDestroyFrame* aDestroyFrame, TFrameShortcut,
                                     TFrameSetTitle aFrameSetTitle)
    : TfrFrame(aParent), FDestroyFrame(aDestroyFrame), FFrameSetTitle(std::move(aFrameSetTitle)) {
    Build();
    Load(aEntity);
}

TFrameSupplieCRUD::~TFrameSupplieCRUD() { FDecor.reset(); }

void TFrameSupplieCRUD::Build() {
    setObjectName(QStringLiteral("TFrameSupplieCRUD"));
    MembersLayout::PaintFrame(this);
    FVM = new TViewModelSupplieCRUD(this);
    WatchTasks(&FVM->Tasks());
    connect(FVM, &TViewModelSupplieCRUD::SupplieChanged, this, [this] { RefreshFrame(); });

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    FBackground = new QWidget(this);
    FBackground->setObjectName(QStringLiteral("gplBackground"));
    root->addWidget(FBackground);
    auto* lay = new QVBoxLayout(FBackground);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    FHeader = new QWidget(FBackground);
    FHeader->setObjectName(QStringLiteral("gplHeader"));
    FHeader->setFixedHeight(HeaderHeight);
    auto* head = new QVBoxLayout(FHeader);
    head->setContentsMargins(0, 0, 0, 0);
    FHeaderEntity = new TFrameHeaderEntity(FHeader, QString(), {}, false, THeaderDetailType::TaxPayerNumber, false, false, this,
                                           QStringLiteral("TCustomView"));
    FHeaderEntity->setObjectName(QStringLiteral("frmHeaderEntity"));
    FHeaderEntity->setFixedHeight(HeaderHeight);
    FHeaderEntity->FSearchEntity = this;
    FHeaderEntity->ConfigureSearchForSupplie();
    head->addWidget(FHeaderEntity);
    lay->addWidget(FHeader);

    FNavRow = new QWidget(FBackground);
    FNavRow->setFixedHeight(0);
    auto* navLay = new QVBoxLayout(FNavRow);
    navLay->setContentsMargins(0, 0, 0, 0);
    FNavigation = new TFrameNavigation(FNavRow);
    FNavigation->FiNavigation = this;
    navLay->addWidget(FNavigation);
    lay->addWidget(FNavRow);

    FTabs = new QTabWidget(FBackground);
    FTabs->setObjectName(QStringLiteral("tcSupplie"));
    auto* entityScroll = new QScrollArea;
    entityScroll->setObjectName(QStringLiteral("tiEntity"));
    entityScroll->setWidgetResizable(true);
    entityScroll->setFrameShape(QFrame::NoFrame);
    auto* entityPage = new QWidget(entityScroll);
    auto* entityLay = new QVBoxLayout(entityPage);
    entityLay->setContentsMargins(16, 8, 16, 8);
    FEntity = new TFrameEntity(entityPage, this, false, true, true, false);
    entityLay->addWidget(FEntity);
    FEntityRGPD = new TFrameEntityRGPD(entityPage);
    FEntityRGPD->setObjectName(QStringLiteral("frmEntityRGPD"));
    FEntityRGPD->InitFrame(this, true);
    entityLay->addWidget(FEntityRGPD);
    for (QWidget* part : {static_cast<QWidget*>(FEntity), static_cast<QWidget*>(FEntityRGPD)})
        part->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    entityLay->addStretch(1);
    entityScroll->setWidget(entityPage);
    FTabs->addTab(entityScroll, QStringLiteral("Dados Gerais"));

    auto* payPage = new QWidget;
    payPage->setObjectName(QStringLiteral("tiEntDoc"));
    auto* payLay = new QVBoxLayout(payPage);
    payLay->setContentsMargins(24, 16, 24, 16);
    // The payment frame's overlays cover the whole editor.
    FEntDoc = new TFrameEntDoc(payPage, {}, this, FBackground, true);
    FEntDoc->setObjectName(QStringLiteral("frmEntDoc"));
    payLay->addWidget(FEntDoc);
    FIbanCheck = new QLabel(payPage);
    FIbanCheck->setObjectName(QStringLiteral("lblIbanCheck"));
    TAppStyle::SetTextColor(FIbanCheck, TAppStyle::SettingColor("FormFontErrorColor", QColor(0xC7, 0x00, 0x39)));
    payLay->addWidget(FIbanCheck);
    payLay->addStretch(1);
    connect(FEntDoc->edIBAN, &QLineEdit::textChanged, this, [this] { ShowIbanCheck(); });
    FTabs->addTab(payPage, QStringLiteral("Dados de Pagamento"));

    auto* accPage = new QWidget;
    accPage->setObjectName(QStringLiteral("tiCurrAcc"));
    auto* accLay = new QVBoxLayout(accPage);
    accLay->setContentsMargins(8, 8, 8, 8);
    FDocuments = new TFrameEntityDocumen(
        accPage,
        [this](double aBalance) {
            const auto& s = TSysVarSettingsVantor::GetInstance();
            const QColor color = TAppStyle::ColorOf(aBalance != 0.0 ? s.FormFontErrorColor() : s.TabTextActiveColor());
            FTabs->tabBar()->setTabTextColor(tiCurrAcc, color.isValid() ? color : QColor());
        },
        {}, {}, false, DocumentsPermission);
    FDocuments->setObjectName(QStringLiteral("frmEntityDocumen"));
    accLay->addWidget(FDocuments, 1);
    FTabs->addTab(accPage, QStringLiteral("Conta Corrente"));
    lay->addWidget(FTabs, 1);

    FMenu = new TFrameMenuOptions(FBackground, TMenuState::Unchanged, TMode::Normal, 0, FTabs->count() - 2, true, false, false, true);
    FMenu->FMenuOptions = this;
    lay->addWidget(FMenu);
    FBackground->setEnabled(false);
}

void TFrameSupplieCRUD::Load(TDBObject* aEntity) {
    if (!aEntity) {
        FBackground->setEnabled(true);
        RefreshFrame();
        return;
    }
    const qint32 id = SupplieIdOf(aEntity);
    if (id <= 0) {
        NewOption();
        Update(TStateObj::New);
        FBackground->setEnabled(true);
        return;
    }
    FVM->GetSupplie(id, [this](bool aOk, const QString& aMessage) {
        FBackground->setEnabled(true);
        if (!aOk) {
            ShowBaseErrorMessage(aMessage);
            return;
        }
        Update(TStateObj::Unchanged);
        LoadDocuments();
    });
}

qint32 TFrameSupplieCRUD::SupplieId() const {
    const TSupplie* s = FVM->Supplie();
    return s ? qint32(s->Id()) : 0;
}

bool TFrameSupplieCRUD::IsWizard() const { return FMenu->Mode() == TMode::Wizard; }

void TFrameSupplieCRUD::SetTitle(const QString& aText) {
    FLastTitle = aText;
    if (FFrameSetTitle) FFrameSetTitle(aText);
}

void TFrameSupplieCRUD::LoadDocuments() {
    if (TSupplie* s = FVM->Supplie(); s && s->Id() > 0) FDocuments->RefreshFrame(s);
}

void TFrameSupplieCRUD::RefreshFrame() {
    TSupplie* s = FVM->Supplie();
    FDecor.reset();
    if (!s) {
        FHeaderEntity->RefreshFrame(nullptr, false, nullptr);
        FEntityRGPD->RefreshFrame(nullptr);
        FEntity->setEnabled(false);
        SetTitle(QString());
        FMenu->ChangeModeAndState(TMenuState::Empty, TMode::Normal);
        return;
    }
    FEntity->setEnabled(true);
    FHeaderEntity->RefreshFrame(s, false, nullptr);
    FEntity->RefreshFrame(s, false, 0);
    FEntityRGPD->RefreshFrame(s);
    FEntDoc->RefreshFrame(s, false);
    ShowIbanCheck();
    SetTitle(FHeaderEntity->lblCustomCod->text());
    if (s->Id() == 0) {
        FMenu->ChangeModeAndState(TMenuState::Modified, TMode::Wizard);
    } else {
        FNavigation->ClearNavigationItem();
        FMenu->ChangeModeAndState(TMenuState::Modified, TMode::Normal);
    }
}

void TFrameSupplieCRUD::ShowIbanCheck() { FIbanCheck->setText(TViewModelSupplieCRUD::IbanMessage(FEntDoc->edIBAN->text())); }

// ------------------------------------------------------------------ the wizard

void TFrameSupplieCRUD::NewOption() {
    FTabs->setTabVisible(tiCurrAcc, false);
    FVM->NewSupplie();
    FTabs->setCurrentIndex(tiEntity);
    FHeader->setFixedHeight(0);
    FNavRow->setFixedHeight(HeaderHeight);
    FNavigation->ClearNavigationItem();
    FNavigation->InitFrame(FTabs, false);
    FNavigation->ResetPosition();
    FTabs->tabBar()->setVisible(false);
    FTabs->setEnabled(true);
    FMenu->SetPosition(0);
}

void TFrameSupplieCRUD::NextOption() {
    if (FTabs->currentIndex() >= tiEntDoc) return;
    FTabs->setCurrentIndex(FTabs->currentIndex() + 1);
    FNavigation->Next();
    FMenu->SetPosition(FNavigation->PositionValue());
}

void TFrameSupplieCRUD::BackOption() {
    if (FTabs->currentIndex() <= tiEntity) return;
    FTabs->setCurrentIndex(FTabs->currentIndex() - 1);
    FNavigation->Back();
    FMenu->SetPosition(FNavigation->PositionValue());
}

void TFrameSupplieCRUD::NavigationClick(int aIndex) {
    FTabs->setCurrentIndex(aIndex);
    FMenu->SetPosition(FNavigation->PositionValue());
}

void TFrameSupplieCRUD::EditOption() {
    if (SupplieId() != 0) FMenu->ChangeModeAndState(TMenuState::Modified, TMode::Normal);
}

void TFrameSupplieCRUD::CancelEditOption() { DestroyFrame(nullptr); }

void TFrameSupplieCRUD::Update(TStateObj aStateObj) {
    SetHasUserChanges(aStateObj != TStateObj::Unchanged);
    if (!IsWizard()) FMenu->btnSave->setEnabled(HasUserChanges());
}

// ------------------------------------------------------------------ saving

void TFrameSupplieCRUD::SaveOption() {
    TSupplie* s = FVM->Supplie();
    if (!s || FVM->Tasks().IsRunning(QStringLiteral("save"))) return;
    if (!TSysVarPermissions::HasRolesUIPermission(TViewModelSupplieCRUD::EditPermission)) {
        ShowBaseInfoMessage(QStringLiteral("Utilizador sem permissões para esta operação."));
        return;
    }
    const QString check = TViewModelSupplieCRUD::CheckContacts(s->Email().ValueOrDefault(), s->CellPhone().ValueOrDefault());
    if (!check.isEmpty()) {
        ShowBaseInfoMessage(check, QString::fromUtf8("Informação"));
        return;
    }
    const bool wasNew = s->Id() == 0;
    FBackground->setEnabled(false);
    FVM->SaveUpdateAndReload([this, wasNew](bool aOk, const QString& aMessage) {
        FBackground->setEnabled(true);
        if (!aOk) {
            ShowBaseInfoMessage(aMessage.trimmed().isEmpty() ? QString::fromUtf8("Ocorreu um erro na gravação!") : aMessage,
                                QString::fromUtf8("Informação"));
            return;
        }
        ShowSaved(wasNew);
    });
}

void TFrameSupplieCRUD::ShowSaved(bool aWasNew) {
    FTabs->tabBar()->setVisible(true);
    FTabs->setCurrentIndex(tiEntity);
    FHeader->setFixedHeight(HeaderHeight);
    FNavRow->setFixedHeight(0);
    RefreshFrame();
    FTabs->setTabVisible(tiCurrAcc, true);
    Update(TStateObj::Unchanged);
    LoadDocuments();
    BroadcastRefreshGenericSearch(TSearchType::Entity, SupplieId(), QStringLiteral("TSupplieView"),
                                  aWasNew ? TSearchUpdateType::Add : TSearchUpdateType::Update);
}

void TFrameSupplieCRUD::SearchEntity(TDBObject* aEntity) {
    auto* s = dynamic_cast<TSupplie*>(aEntity);
    if (!s) {
        FHeaderEntity->RefreshFrame(nullptr, false, nullptr);
        return;
    }
    Update(TStateObj::Unchanged);
    FVM->SetSupplie(s);
    LoadDocuments();
}

void TFrameSupplieCRUD::DestroyFrame(QWidget* aContainer) {
    FVM->CancelTasks();
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(aContainer ? aContainer : parentWidget());
}
