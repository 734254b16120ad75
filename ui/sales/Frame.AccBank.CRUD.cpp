/*
 * Builds the bank account editor on the shared account editor: it adds the account numbers and the
 * bank picker, lays out two columns, binds the fields to the view model's decor and starts the
 * load. The account numbers are checked before a save goes on and again after it succeeded, and
 * each result lands in the warning line under its field. A change signal from the view model
 * clears these lines. A picked bank is handled here, a series or club by the base class.
 */
#include "Frame.AccBank.CRUD.h"

#include "AccBankDecor.h"
#include "DB.Schema.h"
#include "Frame.AccAccount.Parts.h"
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

using namespace AccAccountParts;

TFrameAccBankCRUD::TFrameAccBankCRUD(QWidget* aOwner, const TDBObject* aAccBank, iDestroyFrame* aDestroyFrame)
    : TFrameAccAccountCRUD(aOwner, QStringLiteral("TAccBank"), QStringLiteral("Nova conta banco"), false,
                           TRecordEditorSetup::TRefusal::Info, aDestroyFrame),
      FVMAccBankCRUD(new TViewModelAccBankCRUD(this, this)) {
    setObjectName(QStringLiteral("TFrameAccBankCRUD"));
    // Hands the view model to the base class before anything can load; StartAccount at the end of
    // this constructor depends on it.
    SetAccountViewModel(*FVMAccBankCRUD, FVMAccBankCRUD->Tasks());
    QWidget* page = Page();
    QGridLayout* grid = Grid();
    edIBAN = Edit(QStringLiteral("edIBAN"), 34, page);
    lblIBANError = Warning(QStringLiteral("lblIBANError"), page);
    // The column holds 15, an ISO BIC has 11 at most.
    edBIC = Edit(QStringLiteral("edBIC"), 11, page);
    lblBICError = Warning(QStringLiteral("lblBICError"), page);
    edCreditorEntity = Edit(QStringLiteral("edCreditorEntity"), 35, page);
    lblCreditorEntityError = Warning(QStringLiteral("lblCreditorEntityError"), page);
    const TPicker bank = AddPicker(QStringLiteral("ffrmSmallSearchBank"), QStringLiteral("TBank"), QStringLiteral("Description"), 180, false,
                                   ffrmSmallSearchBank, ffrmSmallSearchBankOS);
    const TPicker series = AddSeriesPicker(180);
    const TPicker club = AddClubPicker();
    // The row number grows with the last widget of a row: the captions "Designação" and "Banco"
    // share row 0, their fields row 1, and the check box takes row 2. The last warning stands in
    // row 11, which leaves r at 12, an empty row that takes the spare height.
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

    // Bound before StartAccount, so the fields are already connected when the record arrives.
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
    // The company goes in as a function, so it is read when the picker asks and not while the
    // editor is built.
    OpenOnClick(this, series, [] { return TSysVarSettingsVantor::GetInstance().CompanyId(); });
    OpenOnClick(this, club);
    // A warning describes the numbers as last checked, so it goes once the account changes.
    connect(FVMAccBankCRUD, &TViewModelAccBankCRUD::AccBankChanged, this, [this] {
        ShowWarning(lblIBANError, QString());
        ShowWarning(lblBICError, QString());
        ShowWarning(lblCreditorEntityError, QString());
    });
    const TAccBank blank;
    StartAccount(aAccBank, blank);
}

TFrameAccBankCRUD::~TFrameAccBankCRUD() = default;

// Sets all three lines each time; a number without a complaint gives an empty text, which also
// removes its older warning.
void TFrameAccBankCRUD::ShowNumberChecks() {
    const auto checks = FVMAccBankCRUD->CheckAccountNumbers();
    ShowWarning(lblIBANError, checks.Iban);
    ShowWarning(lblBICError, checks.Bic);
    ShowWarning(lblCreditorEntityError, checks.Creditor);
}

// Goes on whatever the checks found, since they inform and do not refuse. Without the call to aGo
// the save would stop here.
void TFrameAccBankCRUD::ConfirmSave(std::function<void()> aGo) {
    ShowNumberChecks();
    aGo();
}

// Checks again, because a change signal raised during the save and reload clears the lines that
// ConfirmSave had filled.
void TFrameAccBankCRUD::AccountSaved() { ShowNumberChecks(); }

bool TFrameAccBankCRUD::Pick(const TSearchedObject& aObject) {
    const auto* b = dynamic_cast<const TBank*>(aObject.Object);
    if (!b) return TFrameAccAccountCRUD::Pick(aObject);
    FVMAccBankCRUD->SetBank(b);
    return true;
}
