/*
 * Builds the shared part of an account editor and passes loads, saves and picks to an
 * iAccountViewModel. A derived constructor calls SetAccountViewModel first, places its fields on
 * Grid(), and calls StartAccount last, which fills the tab and starts the load. Results come back
 * in callbacks that end in LoadFinished, SaveFinished or SaveFailed. A pick goes from a lookup
 * list to SearchObject, then to the virtual Pick and into the view model.
 */
#include "Frame.AccAccount.CRUD.h"

#include "DB.Object.h"
#include "DB.Schema.h"
#include "Frame.AccAccount.Parts.h"
#include "Frame.Header.h"
#include "Frame.MenuOptions.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"
#include "ViewModel.AccAccount.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

namespace {

TRecordEditorSetup AccountSetup(const QString& aClassName, const QString& aNewTitle, bool aHeaderSearch,
                                TRecordEditorSetup::TRefusal aSaveFailure) {
    TRecordEditorSetup s;
    s.ClassName = aClassName;
    s.SearchType = TSearchType::Other;
    s.TabsName = QStringLiteral("tcAcc");
    s.NewTitle = aNewTitle;
    s.Refusal = TRecordEditorSetup::TRefusal::Info;
    s.SaveFailure = aSaveFailure;
    s.HeaderSearch = aHeaderSearch;
    s.PaintTabs = false;
    s.MenuHeight = 0;
    s.HideDisabledOptions = true;
    return s;
}

}  // namespace

TFrameAccAccountCRUD::TFrameAccAccountCRUD(QWidget* aOwner, const QString& aClassName, const QString& aNewTitle, bool aHeaderSearch,
                                           TRecordEditorSetup::TRefusal aSaveFailure, iDestroyFrame* aDestroyFrame)
    : TFrameRecordEditor(aOwner, AccountSetup(aClassName, aNewTitle, aHeaderSearch, aSaveFailure), aDestroyFrame, TPhotoKind::Generic,
                         TPhotoShape::Rectangle) {
    // The base editor's background gets a new object name here, so from now on a search by name
    // finds it only as gplBackground.
    gplBackground = rcBackground;
    gplBackground->setObjectName(QStringLiteral("gplBackground"));
    tcAcc = tcTabs;
    FScroll = new QScrollArea;
    FScroll->setObjectName(QStringLiteral("tiAcc"));
    FScroll->setWidgetResizable(true);
    FScroll->setFrameShape(QFrame::NoFrame);
    // The page has its layout from the start but enters the scroll area only in StartAccount, once
    // the derived constructor has filled it.
    FPage = new QWidget(FScroll);
    FGrid = new QGridLayout(FPage);
    FGrid->setContentsMargins(24, 16, 24, 16);
    FGrid->setHorizontalSpacing(32);
    FGrid->setVerticalSpacing(4);
    edDescription = AccAccountParts::Edit(QStringLiteral("edDescription"), 30, FPage);
    chkEnabled = new QCheckBox(QStringLiteral("Ativa"), FPage);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
}

TFrameAccAccountCRUD::~TFrameAccAccountCRUD() = default;

// Call before StartAccount: loading, validating, saving and picking use the pointer untested, and
// only Record() copes with null. The editor keeps the address alone, so the view model must live
// as long as the editor uses it.
void TFrameAccAccountCRUD::SetAccountViewModel(iAccountViewModel& aViewModel, TTaskRunner& aTasks) {
    FViewModel = &aViewModel;
    SetEditorTasks(aTasks);
}

TDBObject* TFrameAccAccountCRUD::Record() const { return FViewModel ? FViewModel->Account() : nullptr; }

void TFrameAccAccountCRUD::NewRecord() { FViewModel->NewAccount(TSysVarSettingsVantor::GetInstance().CompanyId()); }

void TFrameAccAccountCRUD::LoadRecord(qint64 aId) {
    FViewModel->GetAccount(aId, [this](const QString& aError) { LoadFinished(aError.isEmpty(), aError); });
}

bool TFrameAccAccountCRUD::ValidateFrame(QString& aErrorInfo) { return FViewModel->ValidateRequiredColunms(aErrorInfo); }

// Either callback stops the cursor started here, before the base editor reports the outcome.
// AccountSaved runs last and only on success, so an override works on an account whose save has
// been reported.
void TFrameAccAccountCRUD::SaveRecord() {
    StartCursor();
    FViewModel->SaveUpdateAndReload(
        [this](bool aSuccess, const QString& aMessage) {
            StopCursor();
            SaveFinished(aSuccess, aMessage);
            if (aSuccess) AccountSaved();
        },
        [this](const QString& aText) {
            StopCursor();
            SaveFailed(aText);
        });
}

// Runs from the derived constructor's body, so the virtual calls made on the way already reach
// that class's overrides; from the base constructor they would not. A record of another class
// counts as none: a TClub given to the bank editor opens aBlank instead.
void TFrameAccAccountCRUD::StartAccount(const TDBObject* aGiven, const TDBObject& aBlank) {
    FScroll->setWidget(FPage);
    AddTab(FScroll, QStringLiteral("Detalhe"));
    const bool own = aGiven && aGiven->ClassMeta().InheritsFrom(ClassName());
    Start(own ? aGiven : &aBlank);
}

void TFrameAccAccountCRUD::RefreshFrame() {
    TDBObject* a = Record();
    if (!a) {
        frmHeader->RefreshFrame(nullptr, false, nullptr);
        return;
    }
    // A new account keeps the header's title for a new account.
    if (RecordId() != 0) frmHeader->RefreshFrame(a, false, nullptr);
    tcTabs->setEnabled(true);
    frmMenuOptions->ChangeModeAndState(TMenuState::Unchanged, TMode::Normal);
    // Comes after the menu was set to Unchanged, so that edits already present put their own state
    // back.
    Update(StateObj());
}

// The button joins FPickers, which is how ClosePickers finds it. A picker made directly with
// MakePicker would stay open after a pick.
RecordPicker::TPicker TFrameAccAccountCRUD::AddPicker(const QString& aName, const QString& aClassName, const QString& aColumn,
                                                     int aPopupHeight, bool aEmptyRow, TFrameSearchWithButtonAndPopup*& aButton,
                                                     TFrameSmallSearchForPopup*& aList) {
    const RecordPicker::TPicker p = RecordPicker::MakePicker(FPage, this, aName, aClassName, aColumn, aPopupHeight, aEmptyRow);
    aButton = p.Button;
    aList = p.List;
    FPickers << p.Button;
    return p;
}

RecordPicker::TPicker TFrameAccAccountCRUD::AddSeriesPicker(int aPopupHeight) {
    return AddPicker(QStringLiteral("ffrmSmallSearchDocScSt"), QStringLiteral("TDocScSt"), QStringLiteral("Description"), aPopupHeight,
                     false, ffrmSmallSearchDocScSt, ffrmSmallSearchDocScStOS);
}

RecordPicker::TPicker TFrameAccAccountCRUD::AddClubPicker() {
    return AddPicker(QStringLiteral("ffrmSmallSearchClub"), QStringLiteral("TClub"), QStringLiteral("Name"), 180, true, ffrmSmallSearchClub,
                     ffrmSmallSearchClubOS);
}

void TFrameAccAccountCRUD::ClosePickers() {
    for (auto* p : FPickers)
        if (p->IsSearching()) p->EndSearch();
}

// A dynamic_cast of a null object gives null, so an empty pick ends in false and SearchObject
// closes nothing. Overrides test their own classes first and leave the series and the club to this
// one.
bool TFrameAccAccountCRUD::Pick(const TSearchedObject& aObject) {
    if (const auto* s = dynamic_cast<const TDocScSt*>(aObject.Object)) FViewModel->SetDocScSt(s);
    else if (const auto* c = dynamic_cast<const TClub*>(aObject.Object)) FViewModel->SetClub(c);
    else return false;
    return true;
}

void TFrameAccAccountCRUD::SearchObject(TSearchedObject& aObject) {
    if (Pick(aObject)) ClosePickers();
}

void TFrameAccAccountCRUD::CancelSearchObject() { ClosePickers(); }

void TFrameAccAccountCRUD::NewOption() {
    TFrameRecordEditor::NewOption();
    // At once, while the editor is made (not once it is on screen): a new
    // account opens without the caret in its name.
    edDescription->setFocus();
}

void TFrameAccAccountCRUD::ShowLoadFailure(const QString& aErrorText) {
    // Nothing to edit or save.
    rcBackground->setEnabled(true);
    frmMenuOptions->ChangeModeAndState(TMenuState::Empty, TMode::Normal);
    // Set after the state change, so that Save ends up disabled whatever the menu did.
    frmMenuOptions->btnSave->setEnabled(false);
    ShowBaseInfoMessage(aErrorText);
}
