/*
 * Builds the cash account editor in one column on the shared account editor, with a user picker of
 * its own and a header that can switch to another cash account. Picks from the header and from the
 * field pickers arrive at the same SearchObject, which tells them apart by the class of the picked
 * record. A cash account replaces the one being edited, after a question if there are unsaved
 * edits; a user, series or club goes through Pick into the current account.
 */
#include "Frame.AccCash.CRUD.h"

#include "AccCashDecor.h"
#include "Cash.Shared.h"
#include "DB.Schema.h"
#include "Frame.AccAccount.Parts.h"
#include "Frame.Header.h"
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
#include <QPointer>

#include <memory>

using namespace AccAccountParts;

TFrameAccCashCRUD::TFrameAccCashCRUD(QWidget* aOwner, const TDBObject* aAccCash, iDestroyFrame* aDestroyFrame)
    : TFrameAccAccountCRUD(aOwner, QStringLiteral("TAccCash"), QStringLiteral("Nova conta caixa"), true,
                           TRecordEditorSetup::TRefusal::Error, aDestroyFrame),
      FVMAccCashCRUD(new TViewModelAccCashCRUD(this, this)) {
    setObjectName(QStringLiteral("TFrameAccCashCRUD"));
    SetAccountViewModel(*FVMAccCashCRUD, FVMAccCashCRUD->Tasks());
    // Sends the header's picks to this editor's SearchObject; the base class was told through its
    // setup that the header searches.
    frmHeader->FSearchObject = this;
    QWidget* page = Page();
    QGridLayout* grid = Grid();
    const TPicker series = AddSeriesPicker(96);
    const TPicker user = AddPicker(QStringLiteral("ffrmSmallSearchUserX"), QStringLiteral("TUserX"), QStringLiteral("UserName"), 180, true,
                                   ffrmSmallSearchUserX, ffrmSmallSearchUserXOS);
    const TPicker club = AddClubPicker();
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
    // After nine widgets r is 9, an empty row that takes the spare height and keeps the fields at
    // the top.
    grid->setRowStretch(r, 1);

    TBindSource* bind = FVMAccCashCRUD->pbsAccCashDecor();
    bind->Bind(edDescription, "Description");
    bind->Bind(chkEnabled, "EnableChecked");
    bind->BindCustom(ffrmSmallSearchClub->btnObjctId, "ClubName", ButtonText(ffrmSmallSearchClub->btnObjctId));
    bind->BindCustom(ffrmSmallSearchUserX->btnObjctId, "UserXName", ButtonText(ffrmSmallSearchUserX->btnObjctId));
    bind->BindCustom(ffrmSmallSearchDocScSt->btnObjctId, "DocScStDesc", ButtonText(ffrmSmallSearchDocScSt->btnObjctId));

    OpenOnClick(this, series);
    OpenOnClick(this, user);
    OpenOnClick(this, club);
    const TAccCash blank;
    StartAccount(aAccCash, blank);
}

TFrameAccCashCRUD::~TFrameAccCashCRUD() = default;

// The state goes to Unchanged before RefreshFrame, which passes the current state on to the menu;
// in the other order the discarded edits could still show as unsaved.
void TFrameAccCashCRUD::ShowAccCash(const TAccCash* aAccCash) {
    FVMAccCashCRUD->SetAccCash(aAccCash);
    Update(TStateObj::Unchanged);
    RefreshFrame();
}

// The test for TAccCash comes first because the base class knows only the classes of the field
// pickers. Without user changes the switch is made at once and needs no copy of the record.
void TFrameAccCashCRUD::SearchObject(TSearchedObject& aObject) {
    if (const auto* picked = dynamic_cast<const TAccCash*>(aObject.Object)) {
        if (!HasUserChanges()) {
            ShowAccCash(picked);
            return;
        }
        // The header's record may go when its lookup closes: keep a copy
        // while the question is open.
        const auto keep = CashDesk::CopyRecord(picked);
        // The answer can come after the editor has closed, so the callback holds a guarded pointer
        // and does nothing once it is null. It holds the copy by value, which keeps that alive
        // until the callback itself goes.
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
    TFrameAccAccountCRUD::SearchObject(aObject);
}

// Users are taken here; what is not a TUserX, a null object included, is left to the base class.
bool TFrameAccCashCRUD::Pick(const TSearchedObject& aObject) {
    const auto* u = dynamic_cast<const TUserX*>(aObject.Object);
    if (!u) return TFrameAccAccountCRUD::Pick(aObject);
    FVMAccCashCRUD->SetUserX(u);
    return true;
}
