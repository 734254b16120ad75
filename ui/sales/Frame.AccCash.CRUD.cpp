#include "Frame.AccCash.CRUD.h"

#include "AccCashDecor.h"
#include "Cash.Shared.h"
#include "DB.Schema.h"
#include "Frame.AccAccount.Parts.h"
#include "Frame.Header.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Screen.Open.h"
#include "Sys.BindSource.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"
#include "ViewModel.AccCash.CRUD.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

#include <memory>

using namespace AccAccountParts;

TFrameAccCashCRUD::TFrameAccCashCRUD(QWidget* aOwner, const TDBObject* aAccCash, iDestroyFrame* aDestroyFrame)
    : TfrFrame(aOwner), FVMAccCashCRUD(new TViewModelAccCashCRUD(this, this)), FDestroyFrame(aDestroyFrame) {
    setObjectName(QStringLiteral("TFrameAccCashCRUD"));
    WatchTasks(&FVMAccCashCRUD->Tasks());
    PaintEditor(this);
    FShell = MakeEditorShell(this, this, FClassName, QStringLiteral("Nova conta caixa"), true);
    gplBackground = FShell.Background;
    frmHeader = FShell.Header;
    tcAcc = FShell.Tabs;
    QWidget* page = FShell.Page;
    QGridLayout* grid = FShell.Grid;
    edDescription = Edit(QStringLiteral("edDescription"), 30, page);
    chkEnabled = new QCheckBox(QStringLiteral("Ativa"), page);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    const TPicker series = MakePicker(page, this, QStringLiteral("ffrmSmallSearchDocScSt"), QStringLiteral("TDocScSt"),
                                      QStringLiteral("Description"), 96, false);
    const TPicker user = MakePicker(page, this, QStringLiteral("ffrmSmallSearchUserX"), QStringLiteral("TUserX"),
                                    QStringLiteral("UserName"), 180, true);
    const TPicker club = MakePicker(page, this, QStringLiteral("ffrmSmallSearchClub"), QStringLiteral("TClub"),
                                    QStringLiteral("Name"), 180, true);
    ffrmSmallSearchDocScSt = series.Button;
    ffrmSmallSearchDocScStOS = series.List;
    ffrmSmallSearchUserX = user.Button;
    ffrmSmallSearchUserXOS = user.List;
    ffrmSmallSearchClub = club.Button;
    ffrmSmallSearchClubOS = club.List;
    int r = 0;
    grid->addWidget(Caption(QStringLiteral("Designação"), page), r++, 0);
    grid->addWidget(edDescription, r++, 0);
    grid->addWidget(chkEnabled, r++, 0);
    grid->addWidget(Caption(QStringLiteral("Documento a emitir"), page), r++, 0);
    grid->addWidget(ffrmSmallSearchDocScSt, r++, 0);
    grid->addWidget(Caption(QStringLiteral("Utilizador"), page), r++, 0);
    grid->addWidget(ffrmSmallSearchUserX, r++, 0);
    grid->addWidget(Caption(QStringLiteral("Clube"), page), r++, 0);
    grid->addWidget(ffrmSmallSearchClub, r++, 0);
    grid->setRowStretch(r, 1);
    frmMenuOptions = FinishEditorShell(FShell, this);

    TBindSource* bind = FVMAccCashCRUD->pbsAccCashDecor();
    bind->Bind(edDescription, "Description");
    bind->Bind(chkEnabled, "EnableChecked");
    bind->BindCustom(ffrmSmallSearchClub->btnObjctId, "ClubName", ButtonText(ffrmSmallSearchClub->btnObjctId));
    bind->BindCustom(ffrmSmallSearchUserX->btnObjctId, "UserXName", ButtonText(ffrmSmallSearchUserX->btnObjctId));
    bind->BindCustom(ffrmSmallSearchDocScSt->btnObjctId, "DocScStDesc", ButtonText(ffrmSmallSearchDocScSt->btnObjctId));

    OpenOnClick(this, series);
    OpenOnClick(this, user);
    OpenOnClick(this, club);

    const auto* given = dynamic_cast<const TAccCash*>(aAccCash);
    gplBackground->setEnabled(false);
    if (!given || given->Id() == 0) {
        FVMAccCashCRUD->NewAccCash(TSysVarSettingsVantor::GetInstance().CompanyId());
        RefreshFrame();
        NewOption();
        Update(TStateObj::New);
        gplBackground->setEnabled(true);
    } else {
        FVMAccCashCRUD->GetAccCash(given->Id(), [this](const QString& aError) {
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

TFrameAccCashCRUD::~TFrameAccCashCRUD() = default;

qint64 TFrameAccCashCRUD::AccCashId() const {
    const TAccCash* a = FVMAccCashCRUD->AccCash();
    return a ? a->Id() : 0;
}

void TFrameAccCashCRUD::RefreshFrame() {
    TAccCash* a = FVMAccCashCRUD->AccCash();
    if (RefreshEditor(FShell, frmMenuOptions, a, a ? a->Id() : 0)) Update(FStateObj);
}

void TFrameAccCashCRUD::NavigationClick(int aIndex) {
    tcAcc->setCurrentIndex(aIndex);
    frmMenuOptions->SetPosition(aIndex);
}

void TFrameAccCashCRUD::Update(TStateObj aStateObj) {
    FStateObj = aStateObj;
    SetHasUserChanges(aStateObj != TStateObj::Unchanged);
    ShowSaveState(frmMenuOptions, HasUserChanges());
}

void TFrameAccCashCRUD::NewOption() {
    StartNew(FShell, edDescription);
}

void TFrameAccCashCRUD::CancelNewOption() {
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

void TFrameAccCashCRUD::CancelEditOption() {
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

void TFrameAccCashCRUD::EditOption() {
    if (AccCashId() != 0) frmMenuOptions->ChangeModeAndState(TMenuState::Modified, TMode::Normal);
}

void TFrameAccCashCRUD::SaveOption() {
    if (!FVMAccCashCRUD->AccCash() || FVMAccCashCRUD->Tasks().IsRunning(QStringLiteral("save"))) return;
    QString missing;
    if (!FVMAccCashCRUD->ValidateRequiredColunms(missing)) {
        ShowBaseInfoMessage(missing);
        return;
    }
    const bool wasNew = AccCashId() == 0;
    gplBackground->setEnabled(false);
    StartCursor();
    FVMAccCashCRUD->SaveUpdateAndReload(
        [this, wasNew](bool aSuccess, const QString& aMessage) {
            gplBackground->setEnabled(true);
            StopCursor();
            if (!aSuccess) {
                ShowBaseInfoMessage(aMessage.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : aMessage);
                return;
            }
            RefreshFrame();
            frmHeader->setEnabled(true);
            Update(TStateObj::Unchanged);
            BroadcastRefreshGenericSearch(TSearchType::Other, int(AccCashId()), FClassName,
                                          wasNew ? TSearchUpdateType::Add : TSearchUpdateType::Update);
        },
        [this](const QString& aText) {
            gplBackground->setEnabled(true);
            StopCursor();
            // The error first, then that the save failed.
            ShowBaseErrorMessage(aText);
        });
}

void TFrameAccCashCRUD::ShowAccCash(const TAccCash* aAccCash) {
    FVMAccCashCRUD->SetAccCash(aAccCash);
    FStateObj = TStateObj::Unchanged;
    RefreshFrame();
}

void TFrameAccCashCRUD::ClosePickers() {
    for (auto* p : {ffrmSmallSearchDocScSt, ffrmSmallSearchUserX, ffrmSmallSearchClub})
        if (p->IsSearching()) p->EndSearch();
}

void TFrameAccCashCRUD::SearchObject(TSearchedObject& aObject) {
    if (const auto* picked = dynamic_cast<const TAccCash*>(aObject.Object)) {
        if (!HasUserChanges()) {
            ShowAccCash(picked);
            return;
        }
        // The header's record may go when its lookup closes: keep a copy
        // while the question is open.
        const auto keep = CashDesk::CopyRecord(picked);
        QPointer<TFrameAccCashCRUD> self(this);
        ShowQuestion(TMyDialogType::mdtYesNoWarning, QStringLiteral("Informação"), DiscardQuestion, QStringLiteral("Sim"),
                     QStringLiteral("Não"), [self, keep] {
                         if (self) self->ShowAccCash(keep.Record);
                     });
        return;
    }
    if (aObject.IsEmpty() && !aObject.Entry) {
        // Nothing chosen in the header: nothing changes.
        ClosePickers();
        return;
    }
    if (const auto* c = dynamic_cast<const TClub*>(aObject.Object)) {
        FVMAccCashCRUD->SetClub(c);
    } else if (const auto* u = dynamic_cast<const TUserX*>(aObject.Object)) {
        FVMAccCashCRUD->SetUserX(u);
    } else if (const auto* s = dynamic_cast<const TDocScSt*>(aObject.Object)) {
        FVMAccCashCRUD->SetDocScSt(s);
    } else {
        return;
    }
    ClosePickers();
}

void TFrameAccCashCRUD::DestroyFrame(QWidget* aContainer) {
    CancelTasks(FVMAccCashCRUD->Tasks());
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(aContainer ? aContainer : parentWidget());
}
