/*
 * Lists members by their absence, filtered by club, status, member, days and tags in a drawer at
 * the side of the grid. The filters come from two sources: the user's own choices, or a parameter
 * record handed in by RefreshFrame. FApplyParams tells which one rules the next load. LoadRefusal
 * checks the range of the ruling source, BeforeLoad copies a pending record into the controls, and
 * CurrentQuery then reads the controls and the view model alone. A click on a member's code leads
 * out through the shortcut callback.
 */
#include "Frame.AccReqAccesses.Absence.Dashboard.h"

#include "AccReqDashboards.Rules.h"
#include "DB.Schema.Views.h"
#include "Frame.AbsenceRange.h"
#include "Frame.Header.h"
#include "Frame.MemberSearch.h"
#include "Frame.SearchParts.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.ColorDot.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "iView.Lookup.h"

#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using TAbsVM = TViewModelAccReqAccessesAbsenceDashboard;

// Built by a free function because the base constructor needs it before this frame's members
// exist.
TDashboardListLook AbsenceLook() {
    TDashboardListLook l;
    l.Title = QStringLiteral("Análise de Ausências");
    l.ExportTitle = QStringLiteral("Lista de Ausências");
    // The columns are wider than the screen: none stretches.
    l.Selection = true;
    // Sorting makes the shown row differ from the row in the data, which is why LinkClicked works
    // with source rows.
    l.Sortable = true;
    l.ErrorsAsInfo = true;
    // The tick column included.
    l.ExportStartColumn = 0;
    return l;
}

}  // namespace

// The view model is created in the call to the base; FVM is the same object under its concrete
// type, so the cast holds only while a TAbsVM is passed there. Start comes last, when all the
// filters and the member search exist.
TFrameAccReqAccessesAbsenceDashboard::TFrameAccReqAccessesAbsenceDashboard(QWidget* aOwner, iDestroyFrame* aDestroyFrame,
                                                                           TFrameShortcut aFrameShortcut, const TFrameFilterParams& aFrameFilterParams,
                                                                           std::function<void(int)> aFrameShortcutCredits)
    : TDashboardListFrame(aOwner, new TAbsVM, AbsenceLook(), std::move(aFrameShortcut), std::move(aFrameShortcutCredits)),
      FVM(static_cast<TAbsVM*>(ListViewModel())),
      FFrameFilterParamsGlobal(aFrameFilterParams) {
    Q_UNUSED(aDestroyFrame);
    GridStateMark(QColor(0x00, 0xBA, 0xAD), QStringLiteral("mstPaid"));
    GridStateMark(QColor(0xFF, 0xC3, 0x00), QStringLiteral("mstStandBy"));
    GridStateMark(QColor(0x1D, 0x1C, 0x1D), QStringLiteral("mstCanceled"));
    // Read once for the club list, while CurrentQuery asks for the company again at each query.
    const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    // Shared by the status and the tag picker, whose lists are filled by the same kind of search.
    auto byEnum = [](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, -9999997); };
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("FfrmSmallSearchClubEnumBinding"), TAbsVM::Club, QStringLiteral("TClub"), QStringLiteral("Name"), true,
              [company](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, company); });
    AddFilterLabel(QStringLiteral("Estado do cliente"));
    AddPicker(QStringLiteral("FfrmSmallSearchMemberStatusEnumBinding"), TAbsVM::MemberStatus, QStringLiteral("TMemberStatus"),
              QStringLiteral("Description"), false, byEnum);
    AddFilterLabel(QStringLiteral("Cliente"));
    const TSearchBox box = AddSearchBox(QStringLiteral("Entity"), QStringLiteral("Nome ou código do cliente"));
    edtEntity = box.Edit;
    btnSearchEntity = box.Search;
    btnClearEntity = box.Clear;

    // "Ausentes entre" n "a" m "dias" (up to 356 and 99999), or "Sem entradas".
    auto* range = new TAbsenceRange(mtvFilter, {356, 99999, 15, 0});
    Filters()->addWidget(range);
    // Kept as members because LoadRefusal, BeforeLoad and CurrentQuery all read the range from
    // these controls.
    rbAbsentBetween = range->rbAbsentBetween;
    rbSleepers = range->rbSleepers;
    nbAbsenceDaysFrom = range->nbAbsenceDaysFrom;
    nbAbsenceDaysTo = range->nbAbsenceDaysTo;

    AddFilterLabel(QStringLiteral("Etiquetas"));
    AddPicker(QStringLiteral("FfrmSmallSearchTagsEnumBinding"), TAbsVM::Tags, QStringLiteral("TTags"), QStringLiteral("Description"), false, byEnum);
    frmTagNames = TFrameHeader::MakeTagStrip(mtvFilter, QStringLiteral("TTag"), nullptr, this);
    // MakeTagStrip can return null, so every later use of the strip tests it as well.
    if (frmTagNames) {
        frmTagNames->TagWidget()->setObjectName(QStringLiteral("frmTagNames"));
        Filters()->addWidget(frmTagNames->TagWidget());
        frmTagNames->ShowTagNames(QString(), false, true);
    }

    // The member search, in a layer of its own.
    gplClient = MakeLayer(QStringLiteral("gplClient"), QStringLiteral("SELECIONE UM CLIENTE"));
    ffrmMemberSearch = new TFrameMemberSearch(
        gplClient, nullptr, QStringLiteral("TMemberView"),
        [this](std::shared_ptr<TCustomView> aRecord) {
            // A record without a valid id counts as a cancelled search and clears the member
            // filter.
            if (aRecord && aRecord->Id() > 0) EntityChosen(aRecord->Id(), aRecord->Name());
            else CancelSearchEntity();
        },
        [this](const QString& aText) {
            // The search reports through one callback: an empty text means there is something to
            // choose from and opens the layer, any other text is an error to show.
            if (aText.isEmpty()) ShowLayer(gplClient);
            else ShowBaseErrorMessage(aText, QStringLiteral("Erro"));
        },
        true, false);
    ffrmMemberSearch->setObjectName(QStringLiteral("ffrmMemberSearch"));
    if (auto* layout = qobject_cast<QVBoxLayout*>(gplClient->layout())) layout->addWidget(ffrmMemberSearch, 1);
    // The text is read at the moment of the click or the Enter key, so both ways search for what
    // the box holds then.
    auto search = [this] { ffrmMemberSearch->RefreshFrame(edtEntity->text(), &FVM->SearchMemberColumnFilter()); };
    connect(btnSearchEntity, &QToolButton::clicked, this, search);
    connect(edtEntity, &QLineEdit::returnPressed, this, search);
    connect(btnClearEntity, &QToolButton::clicked, this, &TFrameAccReqAccessesAbsenceDashboard::CancelSearchEntity);
    Start();
}

TFrameAccReqAccessesAbsenceDashboard::~TFrameAccReqAccessesAbsenceDashboard() = default;

// Only stores the record and raises FApplyParams; the controls take the values in BeforeLoad,
// during the load started here. The tags are cleared at once, as the record brings none.
void TFrameAccReqAccessesAbsenceDashboard::RefreshFrame(const TFrameFilterParams& aFrameFilterParams) {
    FFrameFilterParamsGlobal = aFrameFilterParams;
    FApplyParams = true;
    if (frmTagNames) frmTagNames->ShowTagNames(QString(), false, true);
    LoadData();
}

// The id does the filtering; the name in the box is for the user to see and is not sent with the
// query.
void TFrameAccReqAccessesAbsenceDashboard::EntityChosen(qint64 aId, const QString& aName) {
    gplClient->hide();
    FVM->SetEntityFilter(aId);
    edtEntity->setText(aName);
}

void TFrameAccReqAccessesAbsenceDashboard::CancelSearchEntity() {
    // kAll is the mark for no chosen member, the value CurrentQuery compares with.
    FVM->SetEntityFilter(DashboardList::kAll);
    edtEntity->clear();
}

// An empty text lets the load go on. While FApplyParams is set the boxes still hold the old range,
// so the range of the record is checked instead.
QString TFrameAccReqAccessesAbsenceDashboard::LoadRefusal() const {
    const TFrameFilterParams& p = FFrameFilterParamsGlobal;
    if (FApplyParams) return p.AbsenceDays != TFrameFilterParams::AllId ? AccReqDashboards::RangeRefusal(p.AbsenceDaysFrom, p.AbsenceDaysTo) : QString();
    // With "Sem entradas" chosen the days do not matter, so no range can be refused.
    return rbAbsentBetween->isChecked() ? AccReqDashboards::RangeRefusal(nbAbsenceDaysFrom->value(), nbAbsenceDaysTo->value()) : QString();
}

void TFrameAccReqAccessesAbsenceDashboard::BeforeLoad() {
    // A reference, so the values written at the end land in the stored record itself.
    TFrameFilterParams& p = FFrameFilterParamsGlobal;
    if (FApplyParams) {
        // A status or club of 0 means all.
        FVM->SetClubEnumBinding1(p.ClubId == 0 ? DashboardList::kAll : p.ClubId, p.ClubId == 0 ? DashboardList::AllText : p.ClubName);
        if (p.MemberStatusId != 0) FVM->SetMemberStatusEnumBinding1(p.MemberStatusId, p.MemberStatusDesc);
        // A record without a range (both 0) keeps the drawer's.
        if (p.AbsenceDays != TFrameFilterParams::AllId && (p.AbsenceDaysFrom != 0 || p.AbsenceDaysTo != 0)) {
            // The button is switched along with the days, otherwise a record with a range could
            // still run as "Sem entradas".
            rbAbsentBetween->setChecked(true);
            nbAbsenceDaysFrom->setValue(p.AbsenceDaysFrom);
            nbAbsenceDaysTo->setValue(p.AbsenceDaysTo);
        }
        // Drops a member left from an earlier search, which would narrow the new list unseen.
        CancelSearchEntity();
        // Needed after the setters above, so that the pickers show the values the view model now
        // holds.
        ShowBindings();
    }
    // The record is used once: later loads follow the controls. These are read back into it, so it
    // also holds what the user has changed since.
    FApplyParams = false;
    p.ClubId = FVM->GetClubEnumBinding();
    p.MemberStatusId = FVM->GetMemberStatusEnumBinding();
    p.AbsenceDaysFrom = nbAbsenceDaysFrom->value();
    p.AbsenceDaysTo = nbAbsenceDaysTo->value();
}

TAccessAbsenceQuery TFrameAccReqAccessesAbsenceDashboard::CurrentQuery() const {
    TAccessAbsenceQuery q;
    // The days are filled in below in either mode; this flag says whether they count.
    q.Sleepers = rbSleepers->isChecked();
    // With member 57 chosen the query carries id 57 and an empty text. With "Ana" merely typed it
    // carries kAll and the text "Ana".
    q.EntityId = int(FVM->EntityFilter());
    q.ClubId = FVM->GetClubEnumBinding();
    q.CompanyId = TSysVarSettingsVantor::GetInstance().CompanyId();
    q.MemberStatus = FVM->GetMemberStatusEnumBinding();
    q.From = nbAbsenceDaysFrom->value();
    q.To = nbAbsenceDaysTo->value();
    // A chosen member is asked by id; the text narrows only without one.
    q.EntityFilterText = FVM->EntityFilter() == DashboardList::kAll ? edtEntity->text() : QString();
    q.TagNames = frmTagNames ? frmTagNames->TagNames() : QString();
    q.TagOperator = 1;
    q.TagExclude = FVM->GetTagsEnumBindingBoolean();
    return q;
}

void TFrameAccReqAccessesAbsenceDashboard::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    Q_UNUSED(aHref);
    // Other link columns are ignored, and so is a click while the grid has no data rows. The
    // shortcut is tested too, because calling an empty std::function throws.
    if (aField != QLatin1String("CustomCod") || !grdData->HasDataRows() || !FFrameShortcut) return;
    const TAccessAbsencesView* r = FVM->Row(aSourceRow);
    if (!r || r->MemberId() <= 0) return;
    // Selects the row first, so the list still marks the member whose form the shortcut opens.
    grdData->SelectSourceRow(aSourceRow);
    FFrameShortcut(FVM->GetMemberForOpenCrud(r->MemberId()));
}
