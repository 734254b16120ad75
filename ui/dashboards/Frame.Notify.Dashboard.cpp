/*
 * Lists client notes filtered by club, author, status, note type, blocking and one of two periods.
 * A record passed to RefreshFrame is only stored and flagged; BeforeLoad then copies it into the
 * filters once, so later loads keep what the user has set. The checked radio decides which pair of
 * dates Query reads, and the blocking picker controls both the block type box and the availability
 * of the block period. Rows lead to a member through the link column, or become recipients for a
 * mailing.
 */
#include "Frame.Notify.Dashboard.h"

#include "DB.Schema.Views.h"
#include "Frame.DateBox.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "SendMailing.Recipient.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Notify.Dashboard.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using TNotifyVM = TViewModelNotifyDashboard;

TDashboardListLook NotifyLook() {
    TDashboardListLook l;
    l.Title = QStringLiteral("Notas de Clientes");
    l.ExportTitle = QStringLiteral("Notas de Clientes");
    l.StretchField = QStringLiteral("Description");
    l.Selection = true;
    return l;
}

QDateEdit* NotifyDateBox(QWidget* aParent, const char* aName) {
    auto* d = new TDateEdit(aParent);
    d->setObjectName(QString::fromLatin1(aName));
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    return d;
}

TDateTime NotifyDayStart(const QDateEdit* aBox) { return TDateTime::FromDate(aBox->date()); }
// The end is the last whole second of the day: a day of 86,400,000 ms less 1,000 ms puts 5 March
// at 23:59:59. This makes the chosen end day count in full.
TDateTime NotifyDayEnd(const QDateEdit* aBox) { return TDateTime::FromDate(aBox->date()).AddMs(TDateTime::MsPerDay - 1000); }

}  // namespace

TFrameNotifyDashboard::TFrameNotifyDashboard(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                                             const TFrameFilterParams& aFrameFilterParams, std::function<void(int)> aFrameShortcutCredits)
    : TDashboardListFrame(aOwner, new TNotifyVM, NotifyLook(), std::move(aFrameShortcut), std::move(aFrameShortcutCredits)),
      FVM(static_cast<TNotifyVM*>(ListViewModel())),
      FDestroyFrame(aDestroyFrame),
      FFrameFilterParamsGlobal(aFrameFilterParams) {
    const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    // Shared by the status, note type, block and block type pickers. It captures nothing, so it
    // can be copied freely into each of them.
    auto byEnum = [](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, -9999997); };
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("frmSmallSearchClub"), TNotifyVM::Club, QStringLiteral("TClub"), QStringLiteral("Name"), true,
              [company](TFrameSmallSearchForPopup& aList, int aCurrent) {
                  aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, company);
              });
    AddFilterLabel(QStringLiteral("Registado por"));
    // This picker ignores the current value it is handed and lists entities through its own call,
    // with a fixed set of four type numbers.
    AddPicker(QStringLiteral("ffrmSmallSearchStaffEntity"), TNotifyVM::StaffEntity, QStringLiteral("TEntityView"), QStringLiteral("Name"), true,
              [](TFrameSmallSearchForPopup& aList, int) { aList.RefreshFrameForEntity({4, 5, 6, 7}, -9999997, -9999997, false); });
    AddFilterLabel(QStringLiteral("Estado"));
    AddPicker(QStringLiteral("FfrmSmallSearchMemberStatus"), TNotifyVM::MemberStatus, QStringLiteral("TMemberStatus"), QStringLiteral("Name"),
              false, byEnum);
    AddFilterLabel(QStringLiteral("Tipo de nota"));
    AddPicker(QStringLiteral("ffrmSmallSearchEntityAction"), TNotifyVM::EntityAction, QStringLiteral("TEntityAction"),
              QStringLiteral("Description"), true, byEnum);
    AddFilterLabel(QStringLiteral("Bloqueio"));
    AddPicker(QStringLiteral("ffrmSmallSearchBlock"), TNotifyVM::Block, QStringLiteral("TBlock"), QStringLiteral("Description"), false, byEnum);

    // "Tipos de Bloqueio": only while the block filter is "Sim".
    lytBlockType = new QWidget(mtvFilter);
    lytBlockType->setObjectName(QStringLiteral("lytBlockType"));
    auto* blockType = new QVBoxLayout(lytBlockType);
    blockType->setContentsMargins(0, 0, 0, 0);
    Filters()->addWidget(lytBlockType);
    blockType->addWidget(new QLabel(QStringLiteral("Tipos de Bloqueio"), lytBlockType));
    TFrameSearchWithButtonAndPopup* typePicker = AddPicker(QStringLiteral("FfrmSmallSearchBlockType"), TNotifyVM::BlockType,
                                                           QStringLiteral("TBlockType"), QStringLiteral("Description"), false, byEnum);
    // Moving the picker into the box with its label lets ShowBlockType show or hide both with one
    // call.
    typePicker->setParent(lytBlockType);
    blockType->addWidget(typePicker);

    // The two periods; the radios form one group of this frame.
    auto* group = new QButtonGroup(this);
    rdbNoteDate = new QRadioButton(QStringLiteral("Data da nota"), mtvFilter);
    rdbNoteDate->setObjectName(QStringLiteral("rdbNoteDate"));
    rdbBlockDate = new QRadioButton(QStringLiteral("Data de bloqueio"), mtvFilter);
    rdbBlockDate->setObjectName(QStringLiteral("rdbBlockDate"));
    group->addButton(rdbNoteDate);
    group->addButton(rdbBlockDate);
    dteNoteBegin = NotifyDateBox(mtvFilter, "dteNoteBegin");
    dteNoteEnd = NotifyDateBox(mtvFilter, "dteNoteEnd");
    dteBlockBegin = NotifyDateBox(mtvFilter, "dteBlockBegin");
    dteBlockEnd = NotifyDateBox(mtvFilter, "dteBlockEnd");
    auto pair = [this](QDateEdit* a, QDateEdit* b) {
        auto* row = new QHBoxLayout();
        row->addWidget(a, 1);
        row->addWidget(b, 1);
        Filters()->addLayout(row);
    };
    Filters()->addWidget(rdbNoteDate);
    pair(dteNoteBegin, dteNoteEnd);
    Filters()->addWidget(rdbBlockDate);
    pair(dteBlockBegin, dteBlockEnd);
    // Checked before the handlers are connected, so nothing reacts yet. UseNoteDates below sets
    // the enabled state of the date boxes explicitly.
    rdbNoteDate->setChecked(true);
    connect(rdbNoteDate, &QRadioButton::toggled, this, [this](bool aOn) {
        dteNoteBegin->setEnabled(aOn);
        dteNoteEnd->setEnabled(aOn);
    });
    connect(rdbBlockDate, &QRadioButton::toggled, this, [this](bool aOn) {
        dteBlockBegin->setEnabled(aOn);
        dteBlockEnd->setEnabled(aOn);
    });
    UseNoteDates(true);
    ShowBlockType(false);
    // Start comes last because BeforeLoad and Query use the radios, the date boxes and the block
    // type box built above.
    Start();
}

TFrameNotifyDashboard::~TFrameNotifyDashboard() = default;

void TFrameNotifyDashboard::RefreshFrame(const TFrameFilterParams& aFrameFilterParams) {
    // The record is applied in BeforeLoad rather than here. If RefreshFrame is called twice before
    // a load gets there, the later record wins.
    FFrameFilterParamsGlobal = aFrameFilterParams;
    FApplyParams = true;
    LoadData();
}

void TFrameNotifyDashboard::ShowBlockType(bool aShown) { lytBlockType->setVisible(aShown); }

// The boxes are set directly as well as through the radios' handlers, because Qt emits no toggled
// signal when the radio is already checked. Calling this with true while the note radio is on
// would otherwise leave the boxes as they were.
void TFrameNotifyDashboard::UseNoteDates(bool aNoteDates) {
    (aNoteDates ? rdbNoteDate : rdbBlockDate)->setChecked(true);
    dteNoteBegin->setEnabled(aNoteDates);
    dteNoteEnd->setEnabled(aNoteDates);
    dteBlockBegin->setEnabled(!aNoteDates);
    dteBlockEnd->setEnabled(!aNoteDates);
}

// Overwrites the block, block type, club and period filters from the record. The author, status
// and note type are not touched here, so earlier choices in those remain.
void TFrameNotifyDashboard::ApplyParams(const TFrameFilterParams& p) {
    FVM->SetBlock(p.Block);
    ShowBlockType(p.Block == 1);
    FVM->SetBlockTypeEnumBinding(0);
    // Both pairs receive the same period, so switching the radio afterwards keeps the dates and
    // changes only which date of the note they apply to.
    for (QDateEdit* d : {dteNoteBegin, dteBlockBegin}) d->setDate(p.StartDate.Date());
    for (QDateEdit* d : {dteNoteEnd, dteBlockEnd}) d->setDate(p.EndDate.Date());
    // An earlier pick in the block filter may have disabled the block radio, so both are enabled
    // again before the record chooses one.
    rdbNoteDate->setEnabled(true);
    rdbBlockDate->setEnabled(true);
    UseNoteDates(p.ShowCreateDate);
    // Set after the reset to 0, so the record's block type is the value that remains. ShowBindings
    // follows once the view model holds all the new values.
    FVM->SetBlockTypeEnumBinding(p.BlockType);
    FVM->SetClub(p.ClubId, p.ClubName);
    ShowBindings();
}

void TFrameNotifyDashboard::BeforeLoad() {
    if (FApplyParams) ApplyParams(FFrameFilterParamsGlobal);
    // Clearing the flag makes the record a one-time input. Without this each reload would undo the
    // user's own filter changes.
    FApplyParams = false;
}

TDashboardListViewModel::TQuery TFrameNotifyDashboard::Query() {
    // Only the checked pair is read. With the note radio on and 1 to 3 March chosen, the query
    // runs from 1 March 00:00:00 to 3 March 23:59:59, whatever the block dates say. The flag
    // byNote goes along so the query knows which date to compare.
    const bool byNote = rdbNoteDate->isChecked();
    const QDateEdit* begin = byNote ? dteNoteBegin : dteBlockBegin;
    const QDateEdit* end = byNote ? dteNoteEnd : dteBlockEnd;
    return TNotifyVM::GetNotifyDashboard(FVM->QueryOf(NotifyDayStart(begin), NotifyDayEnd(end), byNote));
}

void TFrameNotifyDashboard::Picked(const QString& aBinding) {
    // Other pickers need no follow-up here; only the block filter changes which controls are
    // available.
    if (aBinding != TNotifyVM::Block) return;
    const bool blocks = FVM->GetBlock() == 1;
    ShowBlockType(blocks);
    if (blocks) {
        rdbBlockDate->setEnabled(true);
        dteBlockBegin->setEnabled(true);
        dteBlockEnd->setEnabled(true);
    } else {
        // Block dates are closed off unless the filter value is 1, so the period falls back to the
        // note dates. UseNoteDates also disables the block boxes, even if the block radio had been
        // checked.
        rdbBlockDate->setEnabled(false);
        rdbNoteDate->setEnabled(true);
        UseNoteDates(true);
    }
    // Each change of the block filter resets the type, so a type chosen earlier does not go on
    // filtering while its box is hidden.
    FVM->SetBlockTypeEnumBinding(0);
    ShowBindings();
}

void TFrameNotifyDashboard::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    Q_UNUSED(aHref);
    // Without a shortcut callback the click is ignored entirely and the row is not even selected.
    if (aField != QLatin1String("IdLink") || !grdData->HasDataRows() || !FFrameShortcut) return;
    grdData->SelectSourceRow(aSourceRow);
    // The member is looked up by source row rather than from the link text, and a null result
    // opens nothing.
    if (TMemberView* member = FVM->GetMemberForOpen(aSourceRow)) FFrameShortcut(member);
}

std::optional<TSendRecipient> TFrameNotifyDashboard::RecipientOf(const TDBObject& aRow, int aMailingType) const {
    // The cast is unchecked, so this list's rows must be TNotifyDashboardView objects. Changing
    // the view model's row type means changing this too.
    const auto& r = static_cast<const TNotifyDashboardView&>(aRow);
    // A row without a positive member id yields no recipient.
    if (r.MemberId() <= 0) return std::nullopt;
    TSendRecipient s;
    s.Id = r.MemberId();
    s.Code = r.CustomCode();
    s.Name = r.MemberName();
    s.MarketingPromotionsAuth = r.MarketingPromotionsAuth();
    // The flag and the contact must follow the same test: e-mail marketing takes the e-mail
    // address, and other mailing types take the cell phone. An empty contact is passed on as it
    // is.
    s.ContactIsCellphone = aMailingType != smtEmailMarketing;
    s.Contact = aMailingType == smtEmailMarketing ? r.Email() : r.CellPhone();
    return s;
}
