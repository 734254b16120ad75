/*
 * Builds a filterable, groupable list of leads and the dialogs that act on its ticked rows.
 * BeforeLoad writes a newly received record into the drawer's controls and the view model's
 * bindings, and Query reads them back, so between two records those controls hold the filter
 * state. The status buttons and the date type enable or disable the controls that depend on them.
 * Changing the status, changing the salesman and importing each run in a layer over the frame,
 * check the same permission before it opens, and reload the list through their callbacks.
 */
#include "Frame.DashboardCenter.Prospects.DetailsV2.h"
#include "Ui.PopupRule.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "EnumHelper.h"
#include "Frame.ImportProspect.h"
#include "Frame.ProspecChangeStatusAndStage.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.Export.h"
#include "Grid.View.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"

#include <QButtonGroup>
#include <QColor>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using TLeadsListVM = TViewModelDashboardCenterProspectsDetailsV2;
using TLeadsListChoice = TLeadsListVM::TStatusChoice;
// One right gates the status change, the salesman change with its picker, and the import.
constexpr quint16 kLeadsListEditRight = 151;

TDashboardListLook LeadsListLook() {
    TDashboardListLook l;
    l.Title = QStringLiteral("Leads/Prospects por Estado");
    l.ExportTitle = QStringLiteral("Leads por Estado");
    // Many columns: the list scrolls sideways rather than squeeze the name.
    l.StretchField = QString();
    // The menu's actions work on the ticked rows, so the list needs its selection.
    l.Selection = true;
    l.ErrorsAsInfo = true;
    l.GroupsOpen = false;
    return l;
}

// The parent owns the box. The fixed pattern shows 5 March 2024 as 05-03-2024 whatever the
// system's locale.
QDateEdit* LeadsListDateBox(QWidget* aParent, const char* aName, const QDate& aDate) {
    auto* d = new TDateEdit(aDate, aParent);
    d->setObjectName(QString::fromLatin1(aName));
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QPushButton* LeadsListMenuItem(const QString& aText, QWidget* aParent, const char* aName) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("text-align: left; padding: 8px 12px;"));
    return b;
}

// The grid's pictures of the ratings and stages: a dot of their colour with their letter.
QImage LeadsListPicture(const QString& aName) {
    struct TLook {
        const char* Name;
        const char* Colour;
        const char* Letter;
    };
    // The keys have to equal the names the constructor takes from PictureNames(); the comparison
    // is exact, including case.
    static const TLook looks[] = {{"hlNone", "#B0B4BA", "0"},     {"hlCool", "#FFC300", "1"},      {"hlHot", "#FF8D1A", "2"},
                                  {"hlVeryHot", "#FF5733", "3"},  {"psgNew", "#2A7B9B", "N"},      {"psgFollowup", "#266BA6", "C"},
                                  {"psgScheduled", "#57C785", "A"}, {"psgSleeper", "#8E8E93", "Z"}, {"psgPending", "#EDDD53", "P"},
                                  {"psgNegotiating", "#FF8D1A", "€"}, {"psgQueuing", "#511849", "L"}, {"psWin", "#00BAAD", "✓"},
                                  {"psLost", "#C70039", "✕"}};
    // The fallback for a name the table does not hold: a grey dot with a question mark, so that a
    // new rating or stage still gets a picture.
    TLook look{"", "#B0B4BA", "?"};
    for (const TLook& l : looks)
        if (aName == QLatin1String(l.Name)) look = l;
    QImage image(22, 22, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(QString::fromLatin1(look.Colour)));
    // The circle is inset by one pixel on each side, which leaves its smoothed edge room inside
    // the 22-pixel image.
    p.drawEllipse(QRectF(1, 1, 20, 20));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    // Read as UTF-8 because €, ✓ and ✕ take several bytes each; read as Latin-1, each would come
    // out as several wrong characters. The text box spans the whole image, so the letter is
    // centred on the same point as the circle.
    p.drawText(QRectF(0, 0, 22, 22), Qt::AlignCenter, QString::fromUtf8(look.Letter));
    return image;
}

// A layer over the frame: a dimmed cover with a box of its own size in the
// middle; with a title, a header whose close button hides the layer.
struct TLeadsListLayer {
    // The whole cover: showing or hiding it does the same to the box inside.
    QFrame* Layer = nullptr;
    // The layout inside the box, to which callers add their content; a header, if there is one, is
    // already its first item.
    QVBoxLayout* Rows = nullptr;
};

// The parent owns the widgets, so the returned struct is just a pair of pointers that may be
// copied freely. The layer starts hidden. An empty title means no header and no close button, and
// then the content placed in it has to provide the way to hide the layer.
TLeadsListLayer LeadsListLayerOf(QWidget* aParent, const char* aName, const QString& aTitle, int aWidth, int aHeight) {
    TLeadsListLayer l;
    const QString name = QString::fromLatin1(aName);
    l.Layer = new QFrame(aParent);
    l.Layer->setObjectName(name);
    l.Layer->setAttribute(Qt::WA_StyledBackground);
    // The name selector keeps the dimmed background on the cover itself; a rule without it would
    // be inherited by every widget inside.
    l.Layer->setStyleSheet(QStringLiteral("#%1 { background: rgba(0, 0, 0, 90); }").arg(name));
    auto* centre = new QGridLayout(l.Layer);
    auto* box = new QFrame(l.Layer);
    box->setObjectName(name + QStringLiteral("Box"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#%1Box { background: white; border-radius: 6px; }").arg(name));
    box->setFixedSize(aWidth, aHeight);
    centre->addWidget(box, 0, 0, Qt::AlignCenter);
    l.Rows = new QVBoxLayout(box);
    if (!aTitle.isEmpty()) {
        auto* header = new QHBoxLayout;
        auto* title = new QLabel(aTitle, box);
        title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
        header->addWidget(title, 1);
        auto* close = new QToolButton(box);
        close->setObjectName(name + QStringLiteral("Close"));
        close->setText(QStringLiteral("✕"));
        header->addWidget(close);
        l.Rows->addLayout(header);
        QObject::connect(close, &QToolButton::clicked, l.Layer, &QWidget::hide);
        PopupRule::FollowCloseButton(l.Layer, close);
    } else {
        // Without a header the content fills the box right to its edges.
        l.Rows->setContentsMargins(0, 0, 0, 0);
    }
    l.Layer->hide();
    return l;
}

}  // namespace

// The view model is created in the base's initialiser and fetched back through ListViewModel(), so
// FVM relies on the base being built first; the static_cast holds because a TLeadsListVM was
// passed. The body creates the controls before Start(), since ApplyParams and Query use the date
// boxes and the status buttons without a null check.
TFrameDashboardCenterProspectsDetailsV2::TFrameDashboardCenterProspectsDetailsV2(QWidget* aOwner, TFrameShortcut aFrameShortcut,
                                                                                 const TFrameFilterParams& aFrameFilterParams,
                                                                                 std::function<void(int)> aFrameShortcutCredits)
    : TDashboardListFrame(aOwner, new TLeadsListVM, LeadsListLook(), std::move(aFrameShortcut), std::move(aFrameShortcutCredits)),
      FVM(static_cast<TLeadsListVM*>(ListViewModel())),
      FParams(aFrameFilterParams) {
    setObjectName(QStringLiteral("TFrameDashboardCenterProspectsDetailsV2"));
    // Registered on the grid class rather than on grdData, so this needs no grid instance and is
    // simply repeated by each new frame.
    for (const QString& name : TLeadsListVM::PictureNames()) TDataGrid::SetPicture(name, LeadsListPicture(name));
    const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    auto byEnum = [](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, -9999997); };
    const QDate today = TDateTime::Now().Date();

    // "Importar", beside "Exportar", once the server's switch says so.
    btnImport = new QPushButton(QStringLiteral("Importar"), this);
    btnImport->setObjectName(QStringLiteral("btnImport"));
    btnImport->hide();
    // Relies on the first item of the kit's outer layout being the horizontal bar that holds
    // btnExport. Inserting at the index of btnExport puts the import button directly before it; if
    // that item were another kind of layout, the cast would give null and the button would stay
    // out of the bar.
    if (auto* top = qobject_cast<QHBoxLayout*>(static_cast<QVBoxLayout*>(layout())->itemAt(0)->layout()))
        top->insertWidget(top->indexOf(btnExport), btnImport);
    connect(btnImport, &QPushButton::clicked, this, &TFrameDashboardCenterProspectsDetailsV2::btnImportClick);
    QPointer<TFrameDashboardCenterProspectsDetailsV2> self(this);
    // The answer may arrive after the frame is gone; the QPointer is null by then and the callback
    // returns without touching the button.
    FVM->LoadImportSwitch([self](bool aOn) {
        if (!self) return;
        self->btnImport->setVisible(aOn);
        self->btnImport->setEnabled(aOn);
    });

    // --- the drawer -------------------------------------------------------------
    AddFilterLabel(QStringLiteral("Clube"));
    AddPicker(QStringLiteral("ffrmSmallSearchClub"), TLeadsListVM::ClubId, QStringLiteral("TClub"), QStringLiteral("Name"), true,
              [company](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByDescription, true, aCurrent, company); });
    AddFilterLabel(QStringLiteral("Agrupar"));
    AddPicker(QStringLiteral("ffrmSmallSearchGroupBy"), TLeadsListVM::GroupBy, QStringLiteral("TGroupColumnsDashboardProspectDetail"),
              QStringLiteral("Description"), false, byEnum);
    AddFilterLabel(QStringLiteral("Data"));
    // The default period is the twelve months up to today. ApplyParams replaces either end only
    // when the record carries a date for it.
    dteBegin = LeadsListDateBox(mtvFilter, "dteBegin", today.addMonths(-12));
    dteEnd = LeadsListDateBox(mtvFilter, "dteEnd", today);
    auto* period = new QHBoxLayout;
    period->addWidget(dteBegin, 1);
    period->addWidget(dteEnd, 1);
    Filters()->addLayout(period);
    AddPicker(QStringLiteral("ffrmSmallSearchProspecDate"), TLeadsListVM::ProspectDateId, QStringLiteral("TProspectDate"),
              QStringLiteral("Description"), false, byEnum);
    AddFilterLabel(QStringLiteral("Ver negócios"));
    auto* status = new QHBoxLayout;
    rbOpen = new QRadioButton(QStringLiteral("Aberto"), mtvFilter);
    rbOpen->setObjectName(QStringLiteral("rbOpen"));
    rbWon = new QRadioButton(QStringLiteral("Ganhos"), mtvFilter);
    rbWon->setObjectName(QStringLiteral("rbWon"));
    rbLost = new QRadioButton(QStringLiteral("Perdidos"), mtvFilter);
    rbLost->setObjectName(QStringLiteral("rbLost"));
    auto* group = new QButtonGroup(this);
    for (QRadioButton* r : {rbOpen, rbWon, rbLost}) {
        group->addButton(r);
        status->addWidget(r);
    }
    // Checked before the toggled handlers are connected further down, so this first check does not
    // yet run ShowStatusChoice.
    rbOpen->setChecked(true);
    Filters()->addLayout(status);
    AddPicker(QStringLiteral("ffrmSmallSearchStage"), TLeadsListVM::ProspectStageId, QStringLiteral("TProspectStage"),
              QStringLiteral("Description"), true, byEnum);
    AddFilterLabel(QStringLiteral("Contacto \"Quente\""));
    AddPicker(QStringLiteral("ffrmSmallSearchHotLead"), TLeadsListVM::HotLeadId, QStringLiteral("THotLead"), QStringLiteral("Description"), true,
              byEnum);
    AddFilterLabel(QStringLiteral("Comercial"));
    // Every salesman, whatever his state, after "Todos" and "Sem Colaborador".
    const auto salesmen = [](TFrameSmallSearchForPopup& aList, int aCurrent) {
        aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, DashboardList::kNone);
    };
    AddPicker(QStringLiteral("ffrmSmallSearchSaleMan"), TLeadsListVM::SalemanId, QStringLiteral("TSaleManView"), QStringLiteral("Name"), true,
              salesmen, QStringLiteral("Sem Colaborador"));
    AddFilterLabel(QStringLiteral("Fonte de angariação"));
    // Sources and loss reasons are both TStatusR objects; the last argument tells the two lists
    // apart, 0 here and 1 for the reasons.
    AddPicker(QStringLiteral("ffrmSmallSearchStatusRS"), TLeadsListVM::StatusRSId, QStringLiteral("TStatusR"), QStringLiteral("Title"), true,
              [](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, 0); });
    AddFilterLabel(QStringLiteral("Motivo de cancelamento"));
    AddPicker(QStringLiteral("ffrmSmallSearchStatusRC"), TLeadsListVM::StatusRCId, QStringLiteral("TStatusR"), QStringLiteral("Title"), true,
              [](TFrameSmallSearchForPopup& aList, int aCurrent) { aList.RefreshFrame(TSmallSearchType::ByMethod, true, aCurrent, 1); });
    AddVisibleColumns();
    for (QRadioButton* r : {rbOpen, rbWon, rbLost})
        connect(r, &QRadioButton::toggled, this, [this](bool aOn) {
            // A change of status fires toggled twice, off for the old button and on for the new
            // one; acting on the second alone runs the update once, with the new button already
            // checked.
            if (aOn) ShowStatusChoice(StatusChoice());
        });

    // --- the menu: our two entries, then the kit's sending entries -----------------
    auto* menu = static_cast<QVBoxLayout*>(pppSendMenu->layout());
    lbiChangeStatus = LeadsListMenuItem(QStringLiteral("Alterar estado"), pppSendMenu, "lbiChangeStatus");
    lbiChangeSaleMan = LeadsListMenuItem(QStringLiteral("Alterar comercial"), pppSendMenu, "lbiChangeSaleMan");
    menu->insertWidget(0, lbiChangeStatus);
    menu->insertWidget(1, lbiChangeSaleMan);
    // For a lead, RecipientOf has an email address or a cell phone to give as the contact, so the
    // push entry is not offered.
    lbiSendPush->hide();
    connect(lbiChangeStatus, &QPushButton::clicked, this, &TFrameDashboardCenterProspectsDetailsV2::lbiChangeStatusClick);
    connect(lbiChangeSaleMan, &QPushButton::clicked, this, &TFrameDashboardCenterProspectsDetailsV2::lbiChangeSaleManClick);

    // --- the salesman-change layer -------------------------------------------------------
    const TLeadsListLayer salesmanLayer = LeadsListLayerOf(this, "rcSaleManChange", QStringLiteral("Escolha um comercial"), 460, 250);
    rcSaleManChange = salesmanLayer.Layer;
    QVBoxLayout* rows = salesmanLayer.Rows;
    rows->addWidget(new QLabel(QStringLiteral("Qual o comercial que pretende associar?"), rcSaleManChange));
    TFrameSearchWithButtonAndPopup* forChange =
        AddPicker(QStringLiteral("ffrmSmallSearchSaleManForChange"), TLeadsListVM::SaleManForChange, QStringLiteral("TSaleManView"),
                  QStringLiteral("Name"), false, salesmen);
    // AddPicker sets its picker up for the drawer; this one is moved into the layer. It has a
    // binding of its own, SaleManForChange, so choosing the new salesman leaves the list's
    // SalemanId filter alone.
    forChange->setParent(rcSaleManChange);
    rows->addWidget(forChange);
    // Read once, when the frame is built; lbiChangeSaleManClick asks for the right again at each
    // click.
    forChange->setEnabled(TSysVarPermissions::HasRolesUIPermission(kLeadsListEditRight));
    auto* warning = new QLabel(
        QStringLiteral("Atenção! Ao executar esta operação, os prospects ficarão associados ao comercial que selecionar."), rcSaleManChange);
    warning->setWordWrap(true);
    warning->setStyleSheet(QStringLiteral("color: #C70039;"));
    rows->addWidget(warning);
    btnConfirmSaleMan = new QPushButton(QStringLiteral("Confirmar"), rcSaleManChange);
    btnConfirmSaleMan->setObjectName(QStringLiteral("btnConfirmSaleMan"));
    rows->addWidget(btnConfirmSaleMan);
    rows->addStretch();
    connect(btnConfirmSaleMan, &QPushButton::clicked, this, &TFrameDashboardCenterProspectsDetailsV2::btnConfirmSaleManClick);

    // Neither this layer nor the import one has a title, so their forms must hide them. The forms
    // are created when the user first needs them, which is why the row layouts are kept as
    // members.
    const TLeadsListLayer statusLayer = LeadsListLayerOf(this, "rcStatusChange", QString(), 468, 394);
    rcStatusChange = statusLayer.Layer;
    FStatusRows = statusLayer.Rows;
    const TLeadsListLayer importLayer = LeadsListLayerOf(this, "rcImport", QString(), 960, 640);
    rcImport = importLayer.Layer;
    FImportRows = importLayer.Rows;

    Start();
}

TFrameDashboardCenterProspectsDetailsV2::~TFrameDashboardCenterProspectsDetailsV2() = default;

void TFrameDashboardCenterProspectsDetailsV2::RefreshFrame(const TFrameFilterParams& aFrameFilterParams) {
    FParams = aFrameFilterParams;
    // Makes the coming load write the record into the controls; set after LoadData, it would miss
    // that load.
    FApplyParams = true;
    LoadData();
}

// Open is both the default and the fallback when neither of the other two is checked.
TLeadsListVM::TStatusChoice TFrameDashboardCenterProspectsDetailsV2::StatusChoice() const {
    if (rbWon->isChecked()) return TLeadsListChoice::Won;
    if (rbLost->isChecked()) return TLeadsListChoice::Lost;
    return TLeadsListChoice::Open;
}

// A stage can be chosen for open leads only and a loss reason for lost ones only, so won leads
// disable both pickers. The bindings are not touched here: a stage picked earlier is still held by
// FVM after a switch to won.
void TFrameDashboardCenterProspectsDetailsV2::ShowStatusChoice(TLeadsListChoice aChoice) {
    if (TFrameSearchWithButtonAndPopup* stage = Picker(TLeadsListVM::ProspectStageId)) stage->setEnabled(aChoice == TLeadsListChoice::Open);
    if (TFrameSearchWithButtonAndPopup* reason = Picker(TLeadsListVM::StatusRCId)) reason->setEnabled(aChoice == TLeadsListChoice::Lost);
}

// One date type, pdEmptyNextActionDate, works without a period, so it greys out both boxes. Their
// dates are kept and are usable again as soon as another type is picked.
void TFrameDashboardCenterProspectsDetailsV2::ShowDateField() {
    const bool dated = FVM->BindingId(TLeadsListVM::ProspectDateId) != int(TProspectDate::pdEmptyNextActionDate);
    dteBegin->setEnabled(dated);
    dteEnd->setEnabled(dated);
}

// Replaces the filters the user had set with those of the record. The three calls at the end must
// follow the bindings, because they bring the controls in line with them.
void TFrameDashboardCenterProspectsDetailsV2::ApplyParams(const TFrameFilterParams& p) {
    // A zero date leaves the box as it is: the default period at first, later the one last shown.
    if (!p.StartDate.IsZero()) dteBegin->setDate(p.StartDate.Date());
    if (!p.EndDate.IsZero()) dteEnd->setDate(p.EndDate.Date());
    FVM->SetBinding(TLeadsListVM::ClubId, p.ClubId, p.ClubName);
    const TLeadsListChoice choice = TLeadsListVM::ChoiceOf(p.ProspectStatusId);
    (choice == TLeadsListChoice::Won ? rbWon : choice == TLeadsListChoice::Lost ? rbLost : rbOpen)->setChecked(true);
    FVM->SetBinding(TLeadsListVM::ProspectStageId, p.ProspectStageId, p.ProspectStageDesc, QStringLiteral("TProspectStage"));
    FVM->SetBinding(TLeadsListVM::ProspectDateId, p.ProspectDateId, p.ProspectDateDesc, QStringLiteral("TProspectDate"));
    FVM->SetBinding(TLeadsListVM::SalemanId, p.SaleManId, p.SaleManName);
    FVM->SetBinding(TLeadsListVM::StatusRSId, p.ProspectStatusRSId, p.ProspectStatusRSDesc);
    FVM->SetBinding(TLeadsListVM::StatusRCId, p.ProspectStatusRCId, p.ProspectStatusRCDesc);
    FVM->SetBinding(TLeadsListVM::HotLeadId, p.ProspectHotLeadId, p.ProspectHotLeadDesc, QStringLiteral("THotLead"));
    // Held within the six groupings, 0 to 5: a stray 7 becomes 5 and -1 becomes 0, which
    // GroupingOfLoad treats as ungrouped.
    const int group = qBound(0, p.GroupColumnsDashboardProspectDetailId, 5);
    FVM->SetBinding(TLeadsListVM::GroupBy, group, TEnumTranslator::Translate(TGroupColumnsDashboardProspectDetail(group)),
                    QStringLiteral("TGroupColumnsDashboardProspectDetail"));
    // Called outright because setChecked on a button that is already checked emits no signal: a
    // record for open leads, the default, would otherwise leave the stage and reason pickers
    // unadjusted.
    ShowStatusChoice(choice);
    ShowDateField();
    ShowBindings();
}

void TFrameDashboardCenterProspectsDetailsV2::BeforeLoad() {
    // A record is applied once; reloads after that, such as those following a status change or an
    // import, keep what the user has set in the drawer.
    if (FApplyParams) ApplyParams(FParams);
    FApplyParams = false;
}

TDashboardListViewModel::TQuery TFrameDashboardCenterProspectsDetailsV2::Query() {
    // The dates and the status are passed in because they live in the widgets; the picked filters
    // are already in the view model's bindings.
    const TProspectsDetailQuery q =
        FVM->QueryOf(TDateTime::FromDate(dteBegin->date()), TDateTime::FromDate(dteEnd->date()), StatusChoice());
    // Takes the grouping from the same binding as GroupingOfLoad, so the view model and the grid
    // agree on it. A negative id counts as 0.
    FVM->ConfigGroup(qMax(0, FVM->BindingId(TLeadsListVM::GroupBy)));
    return TLeadsListVM::GetProspecDashboadDetail(q);
}

std::optional<TGridGroupOptions> TFrameDashboardCenterProspectsDetailsV2::GroupingOfLoad() const {
    // No options means a flat list, for grouping 0 as well as for a negative id.
    if (FVM->BindingId(TLeadsListVM::GroupBy) <= 0) return std::nullopt;
    TGridGroupOptions o;
    o.CountFormat = QStringLiteral("Total: %g");
    o.MergeSummary = false;
    o.Summary = true;
    o.ShowGroupCount = false;
    return o;
}

void TFrameDashboardCenterProspectsDetailsV2::Picked(const QString& aBinding) {
    // Of the picked filters, the date type is the one on which other controls depend.
    if (aBinding == TLeadsListVM::ProspectDateId) ShowDateField();
}

// Both TStatusR pickers deliver the same type, so the object itself decides where it goes, not the
// picker it came from. A reason whose MemberStatusReasonId is 4 lands in StatusRCId even when it
// was picked as a source. True means the choice was bound here, false that this method did not
// handle it.
bool TFrameDashboardCenterProspectsDetailsV2::BindPicked(const QString& aBinding, TSearchedObject& aObject) {
    if (auto* reason = dynamic_cast<TStatusR*>(aObject.Object)) {
        // A reason of loss goes to its filter, an acquisition source to the other.
        const QString binding = reason->MemberStatusReasonId() != 0 ? TLeadsListVM::StatusRCId : TLeadsListVM::StatusRSId;
        FVM->SetBinding(binding, int(reason->Id()), reason->Title());
        // The object went to the other filter, so the pickers are redrawn to show where it ended
        // up.
        if (binding != aBinding) ShowBindings();
        return true;
    }
    return false;
}

// The link carries an id: a lead's under IdLink, a member's under CustomCod. Text that is not a
// number converts to 0 and is ignored like a negative id, so nothing is selected or opened.
void TFrameDashboardCenterProspectsDetailsV2::LinkClicked(int aSourceRow, const QString& aField, const QString& aHref) {
    if (!grdData->HasDataRows() || !FFrameShortcut) return;
    const qint64 id = aHref.toLongLong();
    if (id <= 0) return;
    grdData->SelectSourceRow(aSourceRow);
    if (aField == QLatin1String("IdLink")) FFrameShortcut(FVM->GetProspecForOpen(id));
    else if (aField == QLatin1String("CustomCod")) FFrameShortcut(FVM->GetMemberForOpen(id));
}

std::optional<TSendRecipient> TFrameDashboardCenterProspectsDetailsV2::RecipientOf(const TDBObject& aRow, int aMailingType) const {
    // The cast is unchecked and relies on this list's rows being TProspecDashboardDetail objects.
    const auto& r = static_cast<const TProspecDashboardDetail&>(aRow);
    TSendRecipient s;
    s.Id = r.Id();
    // Lead 42 gets the code PRS42, which marks the recipient as a lead by its prefix.
    s.Code = QStringLiteral("PRS%1").arg(r.Id());
    s.Name = r.Name();
    // The same for each lead, not read from the row; ConsentVerified below is likewise fixed at
    // false.
    s.MarketingPromotionsAuth = true;
    // Any mailing type other than email is addressed to the cell phone. The contact is passed on
    // as the row holds it, even when empty.
    s.ContactIsCellphone = aMailingType != smtEmailMarketing;
    s.Contact = aMailingType == smtEmailMarketing ? r.Email() : r.CellPhone();
    s.ConsentVerified = false;
    return s;
}

// Every Busy(true) needs a Busy(false) on each way out, or the frame stays disabled with the
// waiting cursor.
void TFrameDashboardCenterProspectsDetailsV2::Busy(bool aBusy) {
    rcBackground->setEnabled(!aBusy);
    if (aBusy) StartCursor();
    else StopCursor();
}

void TFrameDashboardCenterProspectsDetailsV2::lbiChangeStatusClick() {
    pppSendMenu->hide();
    if (!TSysVarPermissions::HasRolesUIPermission(kLeadsListEditRight)) {
        ShowBaseInfoMessage(TLeadsListVM::NoPermission);
        return;
    }
    // Built at the first use and then kept, so its buttons are connected just once and later
    // openings only refresh it.
    if (!ffrmProspecChangeStatusAndStage) {
        QPointer<TFrameDashboardCenterProspectsDetailsV2> self(this);
        ffrmProspecChangeStatusAndStage = new TFrameProspecChangeStatusAndStage(rcStatusChange, [self](const QString& aMessage) {
            if (!self) return;
            // The layer goes first, so that the message appears over the list. The reload follows
            // with or without a message.
            self->rcStatusChange->hide();
            if (!aMessage.isEmpty()) self->ShowBaseInfoMessage(aMessage);
            self->LoadData();
        });
        ffrmProspecChangeStatusAndStage->setObjectName(QStringLiteral("ffrmProspecChangeStatusAndStage"));
        FStatusRows->addWidget(ffrmProspecChangeStatusAndStage);
        // This layer has no header, so the form's own two buttons close it; neither of them
        // reloads the list.
        connect(ffrmProspecChangeStatusAndStage->btnCancelChangeStatus, &QToolButton::clicked, rcStatusChange, &QWidget::hide);
        connect(ffrmProspecChangeStatusAndStage->btnOption2, &QPushButton::clicked, rcStatusChange, &QWidget::hide);
    }
    int converted = 0;
    // The call returns the ids of the ticked leads and fills in converted, which the form receives
    // along with them. With no ids the layer stays closed.
    const QList<qint64> ids = FVM->GetSelectedProspecForStatusChange(converted);
    if (ids.isEmpty()) return;
    ffrmProspecChangeStatusAndStage->RefreshFrame(&ids, converted);
    ShowLayer(rcStatusChange);
}

void TFrameDashboardCenterProspectsDetailsV2::lbiChangeSaleManClick() {
    pppSendMenu->hide();
    if (!TSysVarPermissions::HasRolesUIPermission(kLeadsListEditRight)) {
        ShowBaseInfoMessage(TLeadsListVM::NoPermission);
        return;
    }
    // Opens the layer without looking at the selection; the chosen salesman and the ticked leads
    // are checked on confirming.
    ShowLayer(rcSaleManChange);
}

void TFrameDashboardCenterProspectsDetailsV2::btnConfirmSaleManClick() {
    // Checked while the layer is still open, so after a refusal the user can correct the choice
    // and confirm again.
    if (const QString refusal = FVM->SaleManChangeRefusal(); !refusal.isEmpty()) {
        ShowBaseErrorMessage(refusal);
        return;
    }
    int converted = 0;
    // Serves only to see whether there is a lead to change; the count is required by the call and
    // not read. An empty list ends here, with the layer still open.
    if (FVM->GetSelectedProspecForStatusChange(converted).isEmpty()) return;
    rcSaleManChange->hide();
    Busy(true);
    // No ids or salesman are passed: the view model takes both from its own state. The first
    // callback gets the answer, which may itself be a failure, the second an error; each path ends
    // the busy state, and the list is reloaded on success alone.
    FVM->SetSaleManOnProspec(
        [this](bool aSuccess, const QString& aMessage) {
            if (aSuccess) {
                ShowBaseInfoMessage(aMessage);
                Busy(false);
                LoadData();
                return;
            }
            Busy(false);
            // A failure that arrives without a text still gets a message, so it does not pass
            // unnoticed.
            ShowBaseErrorMessage(aMessage.isEmpty() ? QStringLiteral("Não foi possível alterar o comercial.") : aMessage);
        },
        [this](const QString& aError) {
            Busy(false);
            ShowBaseErrorMessage(aError);
        });
}

void TFrameDashboardCenterProspectsDetailsV2::btnImportClick() {
    if (!TSysVarPermissions::HasRolesUIPermission(kLeadsListEditRight)) {
        ShowBaseInfoMessage(TLeadsListVM::NoPermission);
        return;
    }
    // The import form is rebuilt at each opening, so nothing of an earlier import remains in it.
    // Deleting the old widget also takes it out of the layer's layout.
    delete ffrmImportProspect;
    QPointer<TFrameDashboardCenterProspectsDetailsV2> self(this);
    // The form gets two separate callbacks, one that hides the layer and one that reloads the
    // list, so it can refresh the leads while staying open. Both check the frame first, in case it
    // is already gone.
    ffrmImportProspect = new TFrameImportProspect(
        rcImport, [self] { if (self) self->rcImport->hide(); }, [self] { if (self) self->LoadData(); });
    ffrmImportProspect->setObjectName(QStringLiteral("ffrmImportProspect"));
    FImportRows->addWidget(ffrmImportProspect);
    ShowLayer(rcImport);
}
