#include "Frame.AccBank.CRUD.h"

#include "AccBankDecor.h"
#include "DB.Schema.h"
#include "Frame.AccAccount.Parts.h"
#include "Frame.Header.h"
#include "Frame.MenuOptions.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Screen.Open.h"
#include "Sys.BindSource.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"
#include "ViewModel.AccBank.CRUD.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace AccAccountParts;

TFrameAccBankCRUD::TFrameAccBankCRUD(QWidget* aOwner, const TDBObject* aAccBank, iDestroyFrame* aDestroyFrame)
    : TfrFrame(aOwner), FVMAccBankCRUD(new TViewModelAccBankCRUD(this, this)), FDestroyFrame(aDestroyFrame) {
    setObjectName(QStringLiteral("TFrameAccBankCRUD"));
    WatchTasks(&FVMAccBankCRUD->Tasks());
    PaintEditor(this);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    gplBackground = new QWidget(this);
    gplBackground->setObjectName(QStringLiteral("gplBackground"));
    root->addWidget(gplBackground);
    auto* lay = new QVBoxLayout(gplBackground);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    frmHeader = new TFrameHeader(gplBackground, false, TPhotoKind::Generic, TPhotoShape::Rectangle);
    frmHeader->setObjectName(QStringLiteral("frmHeader"));
    frmHeader->setFixedHeight(84);
    frmHeader->ConfigForNoSearch();
    frmHeader->SetFClassName(FClassName);
    frmHeader->FSearchObject = this;
    frmHeader->SetNewObjectTitle(QStringLiteral("Nova conta banco"));
    lay->addWidget(frmHeader);

    tcAcc = new QTabWidget(gplBackground);
    tcAcc->setObjectName(QStringLiteral("tcAcc"));
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("tiAcc"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(24, 16, 24, 16);
    grid->setHorizontalSpacing(32);
    grid->setVerticalSpacing(4);
    edDescription = Edit(QStringLiteral("edDescription"), 30, page);
    chkEnabled = new QCheckBox(QStringLiteral("Ativa"), page);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    edIBAN = Edit(QStringLiteral("edIBAN"), 34, page);
    lblIBANError = Warning(QStringLiteral("lblIBANError"), page);
    // The column holds 15, an ISO BIC has 11 at most.
    edBIC = Edit(QStringLiteral("edBIC"), 11, page);
    lblBICError = Warning(QStringLiteral("lblBICError"), page);
    edCreditorEntity = Edit(QStringLiteral("edCreditorEntity"), 35, page);
    lblCreditorEntityError = Warning(QStringLiteral("lblCreditorEntityError"), page);
    const TPicker bank = MakePicker(page, this, QStringLiteral("ffrmSmallSearchBank"), QStringLiteral("TBank"),
                                    QStringLiteral("Description"), 180, false);
    const TPicker series = MakePicker(page, this, QStringLiteral("ffrmSmallSearchDocScSt"), QStringLiteral("TDocScSt"),
                                      QStringLiteral("Description"), 180, false);
    const TPicker club = MakePicker(page, this, QStringLiteral("ffrmSmallSearchClub"), QStringLiteral("TClub"),
                                    QStringLiteral("Name"), 180, true);
    ffrmSmallSearchBank = bank.Button;
    ffrmSmallSearchBankOS = bank.List;
    ffrmSmallSearchDocScSt = series.Button;
    ffrmSmallSearchDocScStOS = series.List;
    ffrmSmallSearchClub = club.Button;
    ffrmSmallSearchClubOS = club.List;
    int r = 0;
    grid->addWidget(Caption(QStringLiteral("Designação"), page), r, 0);
    grid->addWidget(Caption(QStringLiteral("Banco"), page), r++, 1);
    grid->addWidget(edDescription, r, 0);
    grid->addWidget(ffrmSmallSearchBank, r++, 1);
    grid->addWidget(chkEnabled, r++, 0);
    grid->addWidget(Caption(QStringLiteral("IBAN"), page), r, 0);
    grid->addWidget(Caption(QStringLiteral("Documento a emitir"), page), r++, 1);
    grid->addWidget(edIBAN, r, 0);
    grid->addWidget(ffrmSmallSearchDocScSt, r++, 1);
    grid->addWidget(lblIBANError, r++, 0);
    grid->addWidget(Caption(QStringLiteral("BIC"), page), r, 0);
    grid->addWidget(Caption(QStringLiteral("Clube"), page), r++, 1);
    grid->addWidget(edBIC, r, 0);
    grid->addWidget(ffrmSmallSearchClub, r++, 1);
    grid->addWidget(lblBICError, r++, 0);
    grid->addWidget(Caption(QStringLiteral("Entidade credora"), page), r++, 0);
    grid->addWidget(edCreditorEntity, r++, 0);
    grid->addWidget(lblCreditorEntityError, r++, 0);
    grid->setRowStretch(r, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    scroll->setWidget(page);
    tcAcc->addTab(scroll, QStringLiteral("Detalhe"));
    tcAcc->setEnabled(false);
    lay->addWidget(tcAcc, 1);

    frmMenuOptions = new TFrameMenuOptions(gplBackground, TMenuState::New, TMode::Normal, 0, tcAcc->count() - 1, true, false,
                                           false, true);
    frmMenuOptions->setObjectName(QStringLiteral("frmMenuOptions"));
    frmMenuOptions->FMenuOptions = this;
    lay->addWidget(frmMenuOptions);

    TBindSource* bind = FVMAccBankCRUD->pbsAccBankDecor();
    bind->Bind(edDescription, "Description");
    bind->Bind(edIBAN, "IBAN");
    bind->Bind(edBIC, "BIC");
    bind->Bind(edCreditorEntity, "CreditorEntity");
    bind->Bind(chkEnabled, "EnableChecked");
    auto buttonText = [](QAbstractButton* b) {
        return TBindSource::TCustomBinding{QMetaType::fromType<QString>(), [b](const QVariant& v) { b->setText(v.toString()); }, {}};
    };
    bind->BindCustom(ffrmSmallSearchClub->btnObjctId, "ClubDesc", buttonText(ffrmSmallSearchClub->btnObjctId));
    bind->BindCustom(ffrmSmallSearchBank->btnObjctId, "BankDesc", buttonText(ffrmSmallSearchBank->btnObjctId));
    bind->BindCustom(ffrmSmallSearchDocScSt->btnObjctId, "DocScStDesc", buttonText(ffrmSmallSearchDocScSt->btnObjctId));

    connect(ffrmSmallSearchBank->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchBank->StartSearch();
        ffrmSmallSearchBankOS->RefreshFrame(TSmallSearchType::ByMethod, true, TLookupId::None, TLookupId::None);
    });
    connect(ffrmSmallSearchDocScSt->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchDocScSt->StartSearch();
        ffrmSmallSearchDocScStOS->RefreshFrame(TSmallSearchType::ByMethod, true, TLookupId::None,
                                               TSysVarSettingsVantor::GetInstance().CompanyId());
    });
    connect(ffrmSmallSearchClub->btnObjctId, &QAbstractButton::clicked, this, [this] {
        ffrmSmallSearchClub->StartSearch();
        ffrmSmallSearchClubOS->RefreshFrame(TSmallSearchType::ByMethod, true, TLookupId::None, TLookupId::None);
    });
    connect(FVMAccBankCRUD, &TViewModelAccBankCRUD::AccBankChanged, this, [this] {
        ShowWarning(lblIBANError, QString());
        ShowWarning(lblBICError, QString());
        ShowWarning(lblCreditorEntityError, QString());
    });

    // The load.
    const auto* given = dynamic_cast<const TAccBank*>(aAccBank);
    gplBackground->setEnabled(false);
    if (!given || given->Id() == 0) {
        FVMAccBankCRUD->NewAccBank(TSysVarSettingsVantor::GetInstance().CompanyId());
        NewOption();
        RefreshFrame();
        Update(TStateObj::New);
        gplBackground->setEnabled(true);
    } else {
        FVMAccBankCRUD->GetAccBank(given->Id(), [this](const QString& aError) {
            gplBackground->setEnabled(true);
            if (!aError.isEmpty()) {
                // Nothing to edit or save.
                frmMenuOptions->ChangeModeAndState(TMenuState::Empty, TMode::Normal);
                frmMenuOptions->btnSave->setEnabled(false);
                ShowBaseInfoMessage(aError);
                return;
            }
            RefreshFrame();
            Update(TStateObj::Unchanged);
        });
    }
}

TFrameAccBankCRUD::~TFrameAccBankCRUD() = default;

qint64 TFrameAccBankCRUD::AccBankId() const {
    const TAccBank* a = FVMAccBankCRUD->AccBank();
    return a ? a->Id() : 0;
}

void TFrameAccBankCRUD::RefreshFrame() {
    TAccBank* a = FVMAccBankCRUD->AccBank();
    if (!a) {
        frmHeader->RefreshFrame(nullptr, false, nullptr);
        return;
    }
    // A new account keeps the header's title for a new record.
    if (a->Id() != 0) frmHeader->RefreshFrame(a, false, nullptr);
    tcAcc->setEnabled(true);
    // One tab: never a wizard.
    frmMenuOptions->ChangeModeAndState(TMenuState::Unchanged, TMode::Normal);
    Update(FStateObj);
}

void TFrameAccBankCRUD::Update(TStateObj aStateObj) {
    FStateObj = aStateObj;
    SetHasUserChanges(aStateObj != TStateObj::Unchanged);
    if (frmMenuOptions->Mode() == TMode::Normal) frmMenuOptions->btnSave->setEnabled(HasUserChanges());
}

void TFrameAccBankCRUD::NewOption() {
    tcAcc->setCurrentIndex(0);
    frmHeader->setEnabled(false);
    tcAcc->setEnabled(true);
    edDescription->setFocus();
}

void TFrameAccBankCRUD::CancelNewOption() {
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

void TFrameAccBankCRUD::CancelEditOption() {
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

void TFrameAccBankCRUD::EditOption() {
    if (AccBankId() != 0) frmMenuOptions->ChangeModeAndState(TMenuState::Modified, TMode::Normal);
}

void TFrameAccBankCRUD::ShowNumberChecks() {
    const auto checks = FVMAccBankCRUD->CheckAccountNumbers();
    ShowWarning(lblIBANError, checks.Iban);
    ShowWarning(lblBICError, checks.Bic);
    ShowWarning(lblCreditorEntityError, checks.Creditor);
}

void TFrameAccBankCRUD::SaveOption() {
    if (!FVMAccBankCRUD->AccBank() || FVMAccBankCRUD->Tasks().IsRunning(QStringLiteral("save"))) return;
    QString missing;
    if (!FVMAccBankCRUD->ValidateRequiredColunms(missing)) {
        ShowBaseInfoMessage(missing);
        return;
    }
    // A number that fails its check is shown, not refused.
    ShowNumberChecks();
    const bool wasNew = AccBankId() == 0;
    gplBackground->setEnabled(false);
    StartCursor();
    FVMAccBankCRUD->SaveUpdateAndReload(
        [this, wasNew](bool aSuccess, const QString& aMessage) {
            gplBackground->setEnabled(true);
            StopCursor();
            if (!aSuccess) {
                ShowBaseInfoMessage(aMessage.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : aMessage);
                return;
            }
            RefreshFrame();
            if (wasNew) {
                tcAcc->setCurrentIndex(0);
                frmHeader->setEnabled(true);
            }
            Update(TStateObj::Unchanged);
            ShowNumberChecks();
            BroadcastRefreshGenericSearch(TSearchType::Other, int(AccBankId()), FClassName,
                                          wasNew ? TSearchUpdateType::Add : TSearchUpdateType::Update);
        },
        [this](const QString& aText) {
            gplBackground->setEnabled(true);
            StopCursor();
            ShowBaseInfoMessage(aText);
        });
}

void TFrameAccBankCRUD::ClosePickers() {
    for (auto* p : {ffrmSmallSearchBank, ffrmSmallSearchDocScSt, ffrmSmallSearchClub})
        if (p->IsSearching()) p->EndSearch();
}

void TFrameAccBankCRUD::SearchObject(TSearchedObject& aObject) {
    if (const auto* b = dynamic_cast<const TBank*>(aObject.Object)) {
        FVMAccBankCRUD->SetBank(b);
    } else if (const auto* s = dynamic_cast<const TDocScSt*>(aObject.Object)) {
        FVMAccBankCRUD->SetDocScSt(s);
    } else if (const auto* c = dynamic_cast<const TClub*>(aObject.Object)) {
        FVMAccBankCRUD->SetClub(c);
    } else {
        return;
    }
    ClosePickers();
}

void TFrameAccBankCRUD::CancelSearchObject() { ClosePickers(); }

void TFrameAccBankCRUD::DestroyFrame(QWidget* aContainer) {
    FVMAccBankCRUD->Tasks().Cancel(QStringLiteral("load"));
    FVMAccBankCRUD->Tasks().Cancel(QStringLiteral("save"));
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(aContainer ? aContainer : parentWidget());
}
