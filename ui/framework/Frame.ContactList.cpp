/*
 * Provides the common frame of a contact list: a filter drawer, a grid with ticks and links, an
 * export, and a menu that sends a mailing to the ticked rows. The constructor lays out the
 * widgets, and BuildList then gives the grid its model. A load is bracketed by BeginLoad and
 * EndLoad, with LoadSucceeded between them when rows have arrived. For a mailing, control goes
 * from the menu through FSending to HandOver, which covers the list with the sending panel until
 * CloseSendMailing uncovers it.
 */
#include "Frame.ContactList.h"

#include "DB.Schema.h"
#include "Frame.DashboardList.h"
#include "Frame.SearchParts.h"
#include "Frame.SendMailing.h"
#include "Grid.ColorDot.h"
#include "Grid.Export.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "SendMailing.Gate.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace ContactList {

// An empty answer means that the export may go on; otherwise it is the text to show the user.
QString ExportRefusal() {
    return TSysVarPermissions::HasRolesUIPermission(kExportPermission) ? QString() : SendMailingGate::NoPermission;
}

bool ChecksConsent(int aMailingType) { return TListSending::ChecksConsent(aMailingType); }

// Only smtEmailMarketing takes the e-mail address; other mailing types take the cell phone. The
// consent is carried along, not checked here, and an empty contact is passed on as it is.
TSendRecipient Recipient(qint64 aId, const QString& aCode, const QString& aName, const QString& aEmail, const QString& aCellPhone,
                         bool aConsent, int aMailingType) {
    TSendRecipient r;
    r.Id = aId;
    r.Code = aCode;
    r.Name = aName;
    const bool email = aMailingType == smtEmailMarketing;
    r.Contact = email ? aEmail : aCellPhone;
    r.ContactIsCellphone = !email;
    r.MarketingPromotionsAuth = aConsent;
    return r;
}

// aId is written only on success: " 42 " gives 42, while "42x" or an empty link returns false and
// leaves it as it was.
bool AnchorId(const QString& aHref, qint64& aId) {
    bool ok = false;
    const qint64 id = aHref.trimmed().toLongLong(&ok);
    if (!ok) return false;
    aId = id;
    return true;
}

}  // namespace ContactList

// One instance, made on the first call and returned by reference, so a maker assigned through it
// is the one later callers get.
TAbsentListMaker& ProgramAbsentListMaker() {
    static TAbsentListMaker maker;
    return maker;
}

TFrameContactList::TFrameContactList(QWidget* aOwner, TContactListLook aLook, std::function<void(int)> aCredits)
    : TfrFrame(aOwner), FLook(std::move(aLook)), FCredits(std::move(aCredits)) {
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(8, 8, 8, 8);
    rows->setSpacing(8);
    auto* top = new QHBoxLayout();
    btnFilter = new QPushButton(QStringLiteral("Filtro"), this);
    btnFilter->setObjectName(QStringLiteral("btnFilter"));
    top->addWidget(btnFilter);
    lblTitle = DashboardList::HeadingLabel(this, "lblTitle", ContactList::TitleText, 15);
    top->addWidget(lblTitle, 1);
    btnSelected = new QPushButton(ContactList::SelectedText(0), this);
    btnSelected->setObjectName(QStringLiteral("btnSelected"));
    btnSelected->setEnabled(false);
    btnSelectedShort = new QPushButton(QStringLiteral("▾"), this);
    btnSelectedShort->setObjectName(QStringLiteral("btnSelectedShort"));
    btnSelectedShort->setFixedWidth(32);
    btnSelectedShort->setVisible(false);
    btnExport = new QPushButton(QStringLiteral("Exportar"), this);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    auto* pair = new QHBoxLayout();
    pair->setSpacing(0);
    pair->addWidget(btnSelected);
    pair->addWidget(btnSelectedShort);
    top->addLayout(pair);
    top->addWidget(btnExport);
    rows->addLayout(top);

    rcList = new QWidget(this);
    rcList->setObjectName(QStringLiteral("rcList"));
    auto* body = new QVBoxLayout(rcList);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(6);
    lblCount = DashboardList::HeadingLabel(rcList, "lblCount", QString(), 13);
    body->addWidget(lblCount);
    grdData = new TDataGrid(rcList);
    grdData->setObjectName(QStringLiteral("grdData"));
    // Stays disabled until EndLoad finds data rows.
    grdData->setEnabled(false);
    body->addWidget(grdData, 1);
    lytFooter = new QHBoxLayout();
    lytFooter->setContentsMargins(0, 0, 0, 0);
    body->addLayout(lytFooter);
    rows->addWidget(rcList, 1);

    mtvFilter = new TFilterDrawer(this);
    mtvFilter->setObjectName(QStringLiteral("mtvFilter"));

    FSending = std::make_unique<TListSending>(
        *this, "pppOptions", "lytSendMailing", [this] { AfterSend(); }, [this] { CloseSendMailing(); }, FCredits);
    // FSending makes the menu and the sending panel, and this copies its pointers into the frame's
    // own fields. It must come before the lines below and before BeginLoad, HandOver or
    // resizeEvent, which use those fields.
    std::tie(pppOptions, lbiSendSms, lbiSendPush, lbiEmailMarketing, lbiWhatsAppMarketing, lytSendMailing, ffrmSendMailing) =
        FSending->Parts();
    // The permission is read once, here: a change of roles shows only in a frame made afterwards.
    lbiSendSms->setVisible(TSysVarPermissions::HasRolesUIPermission(SendMailingGate::kSmsPermission));
    lbiSendPush->setVisible(FLook.AppNotification);

    connect(btnFilter, &QPushButton::clicked, this, [this] {
        if (mtvFilter->IsOpen()) mtvFilter->Close();
        else mtvFilter->Open();
    });
    connect(mtvFilter, &TFilterDrawer::ResultsClicked, this, [this] {
        mtvFilter->Close();
        ShowResults();
    });
    connect(btnExport, &QPushButton::clicked, this, &TFrameContactList::ExportClick);
    // The short companion opens the menu under the count too.
    for (QPushButton* b : {btnSelected, btnSelectedShort})
        connect(b, &QPushButton::clicked, this, [this] { FSending->ToggleMenu(*btnSelected); });
    // HandOver is given to Send as its next step, so the panel opens when Send calls it and not
    // directly on the click.
    FSending->ConnectItems(this, [this](int aMailingType) { FSending->Send(aMailingType, [this](int aType) { HandOver(aType); }); });
    connect(grdData, &TDataGrid::CheckChanged, this, &TFrameContactList::ShowSelectedCount);
    connect(grdData, &TDataGrid::LinkClicked, this, [this](int aSourceRow, const QString& aField, const QString& aHref) {
        qint64 id = 0;
        // A click counts only on a real data row and with a link that is a whole number; others
        // are dropped silently.
        if (!grdData->HasDataRows() || !ContactList::AnchorId(aHref, id)) return;
        OpenLink(aSourceRow, aField, id);
    });
}

TFrameContactList::~TFrameContactList() = default;

// Call it once for a frame, after the constructor: each call adds another connection to the
// header. The model goes in first, as the stretch field and the sizes refer to its fields.
void TFrameContactList::BuildList(TGridModel* aRows) {
    grdData->SetGridModel(aRows);
    // The header box of an empty list stays unticked.
    connect(grdData->Header(), &TGridHeader::AllCheckedToggled, this, [this](int aField, bool aChecked) {
        if (aChecked && !grdData->HasDataRows()) grdData->Header()->SetAllChecked(aField, false);
    });
    grdData->SetStretchField(FLook.StretchField);
    grdData->ApplyFieldSizes();
    ConfigGrid(grdData);
}

QVBoxLayout* TFrameContactList::Filters() const { return mtvFilter->Filters(); }

QLabel* TFrameContactList::AddFilterLabel(const QString& aText) {
    auto* l = new QLabel(aText, mtvFilter);
    Filters()->addWidget(l);
    return l;
}

// aCurrent is asked at each opening, not when the filter is added, so the search starts from the
// club chosen by then.
TClubPicker* TFrameContactList::AddClubFilter(std::function<int()> aCurrent, std::function<void(int, const QString&)> aPicked) {
    AddFilterLabel(QStringLiteral("Clube"));
    auto* picker = new TClubPicker(mtvFilter, this);
    picker->setObjectName(QStringLiteral("ffrmSmallSearchClub"));
    Filters()->addWidget(picker);
    picker->OpenRequested = [picker, aCurrent = std::move(aCurrent)] {
        picker->OpenSearch(aCurrent(), TSysVarSettingsVantor::GetInstance().CompanyId());
    };
    picker->Picked = [aPicked = std::move(aPicked)](TDBObject* aClub) {
        // A null object, or one that is not a TClub, means no single club: the filter falls back
        // to the entry for all of them.
        if (auto* c = dynamic_cast<TClub*>(aClub)) aPicked(int(c->Id()), c->Name());
        else aPicked(DashboardList::kAll, DashboardList::AllText);
    };
    return picker;
}

void TFrameContactList::MarkMemberStatuses() {
    GridStateMark(QColor(0x00, 0xBA, 0xAD), QStringLiteral("active"));
    GridStateMark(QColor(0xFF, 0xC3, 0x00), QStringLiteral("StandBy"));
    GridStateMark(QColor(0x1D, 0x1C, 0x1D), QStringLiteral("noActive"));
}

// Each call needs an EndLoad, also after a failed load, or the list stays disabled and StartCursor
// is left without its StopCursor.
void TFrameContactList::BeginLoad() {
    rcList->setEnabled(false);
    pppOptions->hide();
    StartCursor();
}

void TFrameContactList::LoadSucceeded() {
    // The header boxes may still be ticked from the previous rows, so the box of each check field
    // is cleared for the new ones.
    if (TGridModel* m = grdData->GridModel())
        for (int f = 0; f < m->Fields().size(); ++f)
            if (m->Field(f).Kind == TGridFieldKind::Check) grdData->Header()->SetAllChecked(f, false);
    if (grdData->HasDataRows()) grdData->SelectFirstRow();
}

void TFrameContactList::EndLoad() {
    // The grid follows its own rows, while rcList is enabled even when the result is empty.
    grdData->setEnabled(grdData->HasDataRows());
    rcList->setEnabled(true);
    StopCursor();
    // A load can change which rows are ticked, so the count and the buttons are worked out again.
    ShowSelectedCount();
    lblCount->setText(CountText());
    UpdateEffects(rcList);
}

// With nothing ticked the main button is disabled and its short companion hidden; from one tick
// on, both can open the menu.
void TFrameContactList::ShowSelectedCount() {
    const int n = CountSelected();
    btnSelected->setText(ContactList::SelectedText(n));
    btnSelected->setEnabled(n > 0);
    btnSelectedShort->setEnabled(n > 0);
    btnSelectedShort->setVisible(n > 0);
}

void TFrameContactList::HandOver(int aMailingType) {
    // The panel covers the whole frame, filter and export buttons included, and is raised above
    // its siblings.
    lytSendMailing->setGeometry(rect());
    lytSendMailing->show();
    lytSendMailing->raise();
    rcList->setEnabled(false);
    // The panel is set up for the mailing type before the contacts go in, and Recipients gets the
    // same type, so the contacts fit the panel.
    FSending->ConfigPanel(aMailingType);
    ffrmSendMailing->AddEntityContactsToList(Recipients(aMailingType));
}

void TFrameContactList::CloseSendMailing() {
    lytSendMailing->hide();
    lytSendMailing->lower();
    rcList->setEnabled(true);
    UpdateEffects(rcList);
}

void TFrameContactList::ExportClick() {
    // The permission is checked at the click and the button stays usable, so a user without it is
    // told the reason.
    const QString refusal = ContactList::ExportRefusal();
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    // From column 1: the ticks stay out.
    DashboardList::ExportGrid(*this, *rcList, *grdData, nullptr, FLook.ExportTitle, 1);
}

void TFrameContactList::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    // The panel's geometry is set by hand, so it must follow the frame here while it is shown; a
    // hidden one gets its size in HandOver.
    if (lytSendMailing->isVisible()) lytSendMailing->setGeometry(rect());
}

// The options menu is put away together with whatever the base class hides.
void TFrameContactList::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    pppOptions->hide();
}
