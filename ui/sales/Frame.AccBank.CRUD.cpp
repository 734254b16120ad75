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
#include <QTabWidget>

using namespace AccAccountParts;

TFrameAccBankCRUD::TFrameAccBankCRUD(QWidget* aOwner, const TDBObject* aAccBank, iDestroyFrame* aDestroyFrame)
    : TfrFrame(aOwner), FVMAccBankCRUD(new TViewModelAccBankCRUD(this, this)), FDestroyFrame(aDestroyFrame) {
    setObjectName(QStringLiteral("TFrameAccBankCRUD"));
    WatchTasks(&FVMAccBankCRUD->Tasks());
    PaintEditor(this);
    FShell = MakeEditorShell(this, this, FClassName, QStringLiteral("Nova conta banco"), false);
    gplBackground = FShell.Background;
    frmHeader = FShell.Header;
    tcAcc = FShell.Tabs;
    QWidget* page = FShell.Page;
    QGridLayout* grid = FShell.Grid;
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
    frmMenuOptions = FinishEditorShell(FShell, this);

    TBindSource* bind = FVMAccBankCRUD->pbsAccBankDecor();
    bind->Bind(edDescription, "Description");
    bind->Bind(edIBAN, "IBAN");
    bind->Bind(edBIC, "BIC");
    bind->Bind(edCreditorEntity, "CreditorEntity");
    bind->Bind(chkEnabled, "EnableChecked");
    bind->BindCustom(ffrmSmallSearchClub->btnObjctId, "ClubDesc", ButtonText(ffrmSmallSearchClub->btnObjctId));
    bind->BindCustom(ffrmSmallSearchBank->btnObjctId, "BankDesc", ButtonText(ffrmSmallSearchBank->btnObjctId));
    bind->BindCustom(ffrmSmallSearchDocScSt->btnObjctId, "DocScStDesc", ButtonText(ffrmSmallSearchDocScSt->btnObjctId));

    OpenOnClick(this, bank);
    OpenOnClick(this, series, [] { return TSysVarSettingsVantor::GetInstance().CompanyId(); });
    OpenOnClick(this, club);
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
                ShowLoadFailed(frmMenuOptions);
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
    if (RefreshEditor(FShell, frmMenuOptions, a, a ? a->Id() : 0)) Update(FStateObj);
}

void TFrameAccBankCRUD::Update(TStateObj aStateObj) {
    FStateObj = aStateObj;
    SetHasUserChanges(aStateObj != TStateObj::Unchanged);
    ShowSaveState(frmMenuOptions, HasUserChanges());
}

void TFrameAccBankCRUD::NewOption() {
    StartNew(FShell, edDescription);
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
    CancelTasks(FVMAccBankCRUD->Tasks());
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(aContainer ? aContainer : parentWidget());
}
