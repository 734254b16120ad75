/*
 * Edits one supplier through a header, three tabs and a view model that holds the record. Load
 * picks between an empty screen, a new supplier and a background read. RefreshFrame copies the
 * view model's record into the header and the tabs, and the current account is read separately by
 * LoadDocuments once a stored supplier is known. Saving checks permission, then the contacts and
 * the tax number, and only then starts the background write. The base class supplies the wizard
 * steps, the menu and the shared handling of read and save results.
 */
#include "Frame.Supplie.CRUD.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "EntDocDecor.h"
#include "Frame.EntDoc.h"
#include "Frame.EntDocTaxPayNumber.h"
#include "Frame.Entity.h"
#include "Frame.EntityDocumen.h"
#include "Frame.EntityRGPD.h"
#include "Frame.HeaderEntity.h"
#include "Frame.MenuOptions.h"
#include "Ui.GlyphButton.h"
#include "Frame.Navigation.h"
#include "Members.Layout.h"
#include "Record.Follow.h"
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

// Gives -1 for null and for an object of another type, since both casts then yield null. Load
// treats that like an id of 0 and starts a new supplier for an unknown type, while null never gets
// this far.
qint32 SupplieIdOf(const TDBObject* aEntity) {
    if (const auto* s = dynamic_cast<const TSupplie*>(aEntity)) return qint32(s->Id());
    if (const auto* v = dynamic_cast<const TSupplieView*>(aEntity)) return qint32(v->Id());
    return -1;
}

}  // namespace

// Build has to come first, because Load uses the view model and the widgets it creates.
TFrameSupplieCRUD::TFrameSupplieCRUD(QWidget* aParent, TDBObject* aEntity, iDestroyFrame* aDestroyFrame, TFrameShortcut,
                                     TFrameSetTitle aFrameSetTitle)
    : TFrameWizardEditor(aParent, aDestroyFrame, std::move(aFrameSetTitle), &MembersLayout::PaintFrame) {
    Build();
    Load(aEntity);
}

// The destructor is defined here because the header only forward-declares TEntDocDecor, and a
// unique_ptr needs the full type to delete it.
TFrameSupplieCRUD::~TFrameSupplieCRUD() { FDecor.reset(); }

void TFrameSupplieCRUD::Build() {
    setObjectName(QStringLiteral("TFrameSupplieCRUD"));
    FVM = new TViewModelSupplieCRUD(this);
    WatchRecord(FVM, &TViewModelSupplieCRUD::SupplieChanged);
    FHeaderEntity = TFrameHeaderEntity::TaxPayerHeader(BuildHeaderRow(), this, this, &TFrameHeaderEntity::ConfigureSearchForSupplie);
    HeaderLayout()->addWidget(FHeaderEntity);

    BuildSteps(QStringLiteral("tcSupplie"));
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
    // With a Minimum vertical policy a part is not squeezed below its size hint, so a low window
    // scrolls instead. The stretch below takes the spare height.
    for (QWidget* part : {static_cast<QWidget*>(FEntity), static_cast<QWidget*>(FEntityRGPD)})
        part->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    entityLay->addStretch(1);
    entityScroll->setWidget(entityPage);
    // The tabs must be added in the order of TTab: this is 0, the payment tab 1 and the current
    // account 2. The balance callback uses tiCurrAcc as a tab index, so another order would colour
    // the wrong tab.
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
    // textChanged also fires when code fills the box, so the message follows a loaded IBAN as well
    // as a typed one.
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
            // An invalid QColor gives the tab back its default text colour, which serves when the
            // setting holds no usable colour.
            FTabs->tabBar()->setTabTextColor(tiCurrAcc, color.isValid() ? color : QColor());
        },
        {}, {}, false, DocumentsPermission);
    FDocuments->setObjectName(QStringLiteral("frmEntityDocumen"));
    accLay->addWidget(FDocuments, 1);
    FTabs->addTab(accPage, QStringLiteral("Conta Corrente"));
    // The supplier's documents and settlements written elsewhere: its
    // current account reads them again (what it wrote itself, it reloads).
    auto* account = new TRecordFollower(this, {TRecordChangeKind::SupplierDocument}, [this] { LoadDocuments(); });
    account->SetOwner(FDocuments);
    // The id is read when the follower asks for it, because the supplier on screen can change
    // through SearchEntity or a first save.
    account->SetCustomers([this] { return QList<qint64>{SupplieId()}; });
    FinishBuild();
}

// Null shows an empty but enabled screen, an id of 0 or less starts a new supplier, and a positive
// id is read from storage.
void TFrameSupplieCRUD::Load(TDBObject* aEntity) {
    if (!aEntity) {
        FBackground->setEnabled(true);
        RefreshFrame();
        return;
    }
    const qint32 id = SupplieIdOf(aEntity);
    if (id <= 0) {
        StartNew();
        return;
    }
    ReadRecord(id);
}

// The editor is disabled while the read runs. The documents are asked for only when ReadFinished
// accepts the result.
void TFrameSupplieCRUD::ReadRecord(qint32 aId) {
    FBackground->setEnabled(false);
    FVM->GetSupplie(aId, [this](bool aOk, const QString& aMessage) {
        if (ReadFinished(aOk, aMessage)) LoadDocuments();
    });
}

// An answer of 0 covers both cases without a stored record: nothing loaded, and a new supplier not
// yet saved.
qint32 TFrameSupplieCRUD::SupplieId() const {
    const TSupplie* s = FVM->Supplie();
    return s ? qint32(s->Id()) : 0;
}

void TFrameSupplieCRUD::LoadDocuments() {
    if (TSupplie* s = FVM->Supplie(); s && s->Id() > 0) FDocuments->RefreshFrame(s);
}

// Fills the whole editor from the view model. The header has to be refreshed before SetTitle,
// since the title of a stored supplier is read from the header's code label. Without a record the
// header and the consent part are emptied, the entity part is disabled and the menu goes to its
// empty state.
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
    // A new supplier has no code to show yet: its tab reads as the opener named it.
    SetTitle(s->Id() > 0 ? FHeaderEntity->lblCustomCod->text() : QString());
    ShowRecordMode();
}

void TFrameSupplieCRUD::ShowIbanCheck() { FIbanCheck->setText(TViewModelSupplieCRUD::IbanMessage(FEntDoc->edIBAN->text())); }

// ------------------------------------------------------------------ the wizard

void TFrameSupplieCRUD::NewRecord() { FVM->NewSupplie(); }

// A null container makes DestroyFrame fall back on the parent widget.
void TFrameSupplieCRUD::CancelEditOption() { DestroyFrame(nullptr); }

// ------------------------------------------------------------------ saving

bool TFrameSupplieCRUD::StepRefused(int aTab) {
    // Only step 0 can be refused, and a missing record lets the step pass. Contacts are checked
    // before the tax number, so one message is shown at a time.
    const TSupplie* s = FVM->Supplie();
    if (aTab != 0 || !s) return false;
    const QString check = TViewModelSupplieCRUD::CheckContacts(s->Email().ValueOrDefault(), s->CellPhone().ValueOrDefault());
    if (!check.isEmpty()) {
        GoToStep(0);
        ShowBaseInfoMessage(check, QString::fromUtf8("Informação"));
        return true;
    }
    // A tax number the check refuses is told at its field, which takes the focus.
    if (TFrameEntDocTaxPayNumber* tax = FEntity->frmEntDocTaxPayNumber(); tax && !tax->CheckTaxPayerNumber()) {
        GoToStep(0);
        return true;
    }
    return false;
}

void TFrameSupplieCRUD::SaveOption() {
    TSupplie* s = FVM->Supplie();
    // A second click while the task named "save" is running is dropped, so the record is not
    // written twice.
    if (!s || FVM->Tasks().IsRunning(QStringLiteral("save"))) return;
    if (!TSysVarPermissions::HasRolesUIPermission(TViewModelSupplieCRUD::EditPermission)) {
        ShowBaseInfoMessage(QStringLiteral("Utilizador sem permissões para esta operação."));
        return;
    }
    // Back on the step that holds the contacts and the tax number when they are refused.
    if (StepRefused(0)) return;
    // This is noted before the write, because the reload gives the record its id and the broadcast
    // must still tell a new supplier from a changed one.
    const bool wasNew = s->Id() == 0;
    FBackground->setEnabled(false);
    FVM->SaveUpdateAndReload([this, wasNew](bool aOk, const QString& aMessage) {
        // The editor is enabled again before the result is looked at, so a refused save leaves the
        // entries open for correction.
        FBackground->setEnabled(true);
        if (!aOk) {
            AnswerRefusedSave(aMessage, [this](const QString& aText) { ShowBaseInfoMessage(aText, QString::fromUtf8("Informação")); });
            return;
        }
        ShowSavedRecord();
        LoadDocuments();
        BroadcastSaved(QStringLiteral("TSupplieView"), wasNew);
    });
}

// Takes the supplier found in the header search. Null or another type only empties the header and
// leaves the view model's record in place.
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
    // Running tasks are cancelled before the host removes the frame, so their callbacks do not
    // work on a frame that is going away.
    FVM->CancelTasks();
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(aContainer ? aContainer : parentWidget());
}
