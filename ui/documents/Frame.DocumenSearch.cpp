/*
 * Builds the document list screen and drives its view model, which runs the searches and holds the
 * picked filter values. The pickers write their picks straight to the view model, while the dates,
 * the customer text and mode, and the documents/receipts choice stay in the widgets until Refresh
 * copies them over. Refresh is the one route to a search here: the drawer's results button, a
 * cleared filter part and the constructor end in it. The grids read the view model's models, and
 * completion callbacks then set the enabled state, selection and totals. FIsLoading blocks
 * searching and sorting until construction is done.
 */
#include "Frame.DocumenSearch.h"

#include "Frame.SearchParts.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.Export.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lists.Ui.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DocumenSearch.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The filter's lists show three whole rows.
constexpr int kPickerHeight = TFrameSmallSearchForPopup::PopupHeightOfRows(3);
}  // namespace

TFrameDocumenSearch::TFrameDocumenSearch(QWidget* aParent, TFrameShortcut aFrameShortcut, const TFrameFilterParams& aParams,
                                         bool aLockUser)
    : TfrFrame(aParent), FVM(new TViewModelDocumenSearch(this)), FFrameShortcut(std::move(aFrameShortcut)) {
    setObjectName(QStringLiteral("TFrameDocumenSearch"));
    WatchTasks(&FVM->Tasks());
    // Comes before Build, because Build ends by showing the picks and permissions, and ShowPicks
    // reads the picks from the view model.
    FVM->OpenOnUser(aLockUser);
    Build(aLockUser);
    const QDate today = QDate::currentDate();
    // A zero date parameter becomes today, so two zero dates open the list on the current day
    // alone.
    FBegin->setDate(aParams.StartDate.IsZero() ? today : aParams.StartDate.Date());
    FEnd->setDate(aParams.EndDate.IsZero() ? today : aParams.EndDate.Date());
    // The flag must drop before the call below; with it still set, Refresh returns at once and the
    // list opens without a search.
    FIsLoading = false;
    Refresh();
}

// Defined here because the header only forward-declares TPicker, and unique_ptr needs the complete
// type to delete the pickers.
TFrameDocumenSearch::~TFrameDocumenSearch() = default;

// Creates the widgets first and wires them last. Initial states are therefore set by hand and must
// agree with the member defaults, since no handler runs for them. A locked user gets the same
// drawer, with the user picker and both dates disabled.
void TFrameDocumenSearch::Build(bool aLockUser) {
    using namespace ListsUi;
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    setPalette(p);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 8, 12, 8);
    auto* header = new QHBoxLayout;
    header->addWidget(Label(this, QStringLiteral("Lista de Documentos"), true, 18), 1);
    FFilterButton = MenuButton(this, QStringLiteral("btnFilterMaster"), QStringLiteral("Filtro"));
    FExportButton = MenuButton(this, QStringLiteral("btnExportMaster"), QStringLiteral("Exportar"));
    header->addWidget(FFilterButton);
    header->addWidget(FExportButton);
    root->addLayout(header);

    // The filter the list shows, each part with its clear button: the list
    // is never narrowed out of sight.
    FFilters = new QWidget(this);
    FFilters->setObjectName(QStringLiteral("rcActiveFilters"));
    auto* filters = new QHBoxLayout(FFilters);
    filters->setContentsMargins(0, 0, 0, 4);
    filters->setSpacing(6);
    filters->addWidget(Label(FFilters, QStringLiteral("Filtros:"), true));
    filters->addStretch(1);
    root->addWidget(FFilters);

    FGrid = new TDataGrid(this);
    FGrid->setObjectName(QStringLiteral("grdData"));
    FGrid->SetGridModel(FVM->Rows());
    FGrid->SetStretchField(QStringLiteral("EntityName"));
    FGrid->SetBoldFirstColumn(true);
    FGrid->SetSortEnabled(true);
    FGrid->SetSortHandler([this](const QString& aField) { Sort(aField); });
    FGrid->ApplyFieldSizes();
    ConfigGrid(FGrid);
    // Stays disabled until a finished search or sort finds data rows.
    FGrid->setEnabled(false);
    root->addWidget(FGrid, 1);
    FDenied = Label(this, QString(), true);
    FDenied->setObjectName(QStringLiteral("lblPermissionDenied"));
    TAppStyle::SetTextColor(FDenied, TAppStyle::SettingColor("FormFontErrorColor", QColor(0xC7, 0x00, 0x39)));
    root->addWidget(FDenied);
    FSummary = new TDataGrid(this);
    FSummary->setObjectName(QStringLiteral("grdDataSummary"));
    FSummary->SetGridModel(FVM->Summary());
    FSummary->SetSummaryLook(true);
    FSummary->ApplyFieldSizes();
    FSummary->setFixedHeight(90);
    root->addWidget(FSummary);

    FDrawer = new TFilterDrawer(this);
    FDrawer->setObjectName(QStringLiteral("mtvFilter"));
    QVBoxLayout* f = FDrawer->Filters();
    // Read once and captured by the club picker's handler below, so that picker keeps this company
    // for the life of the screen.
    const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    f->addWidget(Label(FDrawer, QStringLiteral("Clube"), true));
    FClubPicker = std::make_unique<TPicker>(FDrawer, QStringLiteral("ffrmClub"), QStringLiteral("TClub"), QStringLiteral("Name"), kPickerHeight);
    f->addWidget(FClubPicker->Button);
    f->addWidget(Label(FDrawer, QStringLiteral("Data do documento"), true));
    auto* dates = new QHBoxLayout;
    FBegin = DateBox(FDrawer, QStringLiteral("deBeginDate"));
    FEnd = DateBox(FDrawer, QStringLiteral("deEndDate"));
    dates->addWidget(FBegin);
    dates->addWidget(FEnd);
    f->addLayout(dates);
    f->addWidget(Label(FDrawer, QString::fromUtf8("Série de documentos"), true));
    FSeriesPicker = std::make_unique<TPicker>(FDrawer, QStringLiteral("ffrmDocSct"), QStringLiteral("TDocSct"), QStringLiteral("Description"), kPickerHeight);
    f->addWidget(FSeriesPicker->Button);
    // Radio buttons with the same parent exclude one another unless they are grouped. This pair
    // and the customer modes all belong to the drawer, so without the two groups choosing "Nome"
    // would uncheck "Recibos".
    auto* kinds = new QButtonGroup(FDrawer);
    FDocuments = new QRadioButton(QStringLiteral("Documentos"), FDrawer);
    FDocuments->setObjectName(QStringLiteral("rdbDocSetId"));
    FDocuments->setChecked(true);
    FReceipts = new QRadioButton(QStringLiteral("Recibos"), FDrawer);
    FReceipts->setObjectName(QStringLiteral("rdbPaySet"));
    kinds->addButton(FDocuments);
    kinds->addButton(FReceipts);
    FTypePicker = std::make_unique<TPicker>(FDrawer, QStringLiteral("ffrmInvSeCu"), QStringLiteral("TInvSeCu"), QStringLiteral("Name"), kPickerHeight);
    FPayPicker = std::make_unique<TPicker>(FDrawer, QStringLiteral("ffrmPaySet"), QStringLiteral("TPaySet"), QStringLiteral("Description"), kPickerHeight);
    // Matches FDocuments being checked above: the toggled handlers that swap the two pickers are
    // connected later, so they do not see that first check.
    FPayPicker->Button->setEnabled(false);
    auto* docRow = new QHBoxLayout;
    docRow->addWidget(FDocuments);
    docRow->addWidget(FTypePicker->Button, 1);
    f->addLayout(docRow);
    auto* payRow = new QHBoxLayout;
    payRow->addWidget(FReceipts);
    payRow->addWidget(FPayPicker->Button, 1);
    f->addLayout(payRow);
    f->addWidget(Label(FDrawer, QStringLiteral("Filtrar cliente por"), true));
    auto* modes = new QButtonGroup(FDrawer);
    // Two rows of two: the four do not fit the drawer's width in one.
    auto* modeRow = new QGridLayout;
    int modeAt = 0;
    // The list is in display order, which differs from the mode numbers (1, 3, 2, 4). Each button
    // carries its number as a property, so moving an entry does not change the mode it sends to
    // the filter.
    const struct {
        int Mode;
        const char* Text;
        const char* Name;
    } modeList[] = {{1, "Código", "rbCode"}, {3, "Nome", "rbName"}, {2, "Contribuinte", "rbTaxNumber"}, {4, "Consumidor final", "rbFinalConsumer"}};
    for (const auto& m : modeList) {
        auto* rb = new QRadioButton(QString::fromUtf8(m.Text), FDrawer);
        rb->setObjectName(QString::fromLatin1(m.Name));
        rb->setProperty("mode", m.Mode);
        modes->addButton(rb);
        // Position counts from 0 and fills two columns: position 2, "Contribuinte", lands at row
        // 1, column 0, and position 3 beside it at column 1.
        modeRow->addWidget(rb, modeAt / 2, modeAt % 2);
        ++modeAt;
        // Checked before the handler is connected. SetMode uses FName, which is created only after
        // this loop; FMode already starts at 1, and the placeholder for it is set by hand below.
        if (m.Mode == 1) rb->setChecked(true);
        connect(rb, &QRadioButton::toggled, this, [this, rb](bool aOn) {
            // Changing the choice toggles two buttons, one off and one on. Only the one going on
            // sets the mode, so the result does not depend on their order.
            if (aOn) SetMode(rb->property("mode").toInt(), rb->text());
        });
    }
    f->addLayout(modeRow);
    FName = new QLineEdit(FDrawer);
    FName->setObjectName(QStringLiteral("edtName"));
    FName->setClearButtonEnabled(true);
    FName->setPlaceholderText(QString::fromUtf8("Código"));
    FName->setMinimumHeight(32);
    f->addWidget(FName);
    f->addWidget(Label(FDrawer, QStringLiteral("Colaborador"), true));
    FUserPicker = std::make_unique<TPicker>(FDrawer, QStringLiteral("ffrmUser"), QStringLiteral("TUserX"), QStringLiteral("UserName"), kPickerHeight);
    f->addWidget(FUserPicker->Button);
    f->addStretch(1);
    FDrawer->btnResults()->setObjectName(QStringLiteral("btnSearch"));

    // Needs all five pickers, since it sets the text of each without a null check.
    ShowPicks();
    // A pick is only stored in the view model; the list keeps its rows until the next Refresh.
    FClubPicker->Picked = [this](qint32 aId, const QString& aText) { FVM->SetClub(aId, aText); };
    FSeriesPicker->Picked = [this](qint32 aId, const QString& aText) { FVM->SetDocSct(aId, aText); };
    FTypePicker->Picked = [this](qint32 aId, const QString& aText) { FVM->SetInvSeCu(aId, aText); };
    FPayPicker->Picked = [this](qint32 aId, const QString& aText) { FVM->SetPaySett(aId, aText); };
    FUserPicker->Picked = [this](qint32 aId, const QString& aText) { FVM->SetUser(aId, aText); };
    // The id is read at the moment of the click, so the picker opens on the current choice even
    // after a filter has been cleared.
    connect(FClubPicker->Button->btnObjctId, &QAbstractButton::clicked, this, [this, company] { FClubPicker->Open(FVM->GetClubId(), company); });
    connect(FSeriesPicker->Button->btnObjctId, &QAbstractButton::clicked, this, [this] { FSeriesPicker->Open(FVM->GetDocSctId(), -9999999); });
    connect(FTypePicker->Button->btnObjctId, &QAbstractButton::clicked, this, [this] { FTypePicker->Open(FVM->GetDocSetId(), -9999997); });
    connect(FPayPicker->Button->btnObjctId, &QAbstractButton::clicked, this,
            [this] { FPayPicker->Open(-9999997, -9999997, TSmallSearchType::ByEnum); });
    connect(FUserPicker->Button->btnObjctId, &QAbstractButton::clicked, this, [this] { FUserPicker->Open(FVM->GetUserXId(), -9999997); });
    if (aLockUser) {
        FUserPicker->Button->setEnabled(false);
        FBegin->setEnabled(false);
        FEnd->setEnabled(false);
    }
    connect(FDocuments, &QRadioButton::toggled, this, [this](bool aOn) { FTypePicker->Button->setEnabled(aOn); });
    connect(FReceipts, &QRadioButton::toggled, this, [this](bool aOn) { FPayPicker->Button->setEnabled(aOn); });
    connect(FFilterButton, &QAbstractButton::clicked, FDrawer, &TFilterDrawer::Open);
    connect(FExportButton, &QAbstractButton::clicked, this, &TFrameDocumenSearch::Export);
    connect(FDrawer, &TFilterDrawer::ResultsClicked, this, &TFrameDocumenSearch::Refresh);
    FGrid->SetOpenLinkField(QStringLiteral("DocumentNoLink"));
    connect(FGrid, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) { OpenDocument(aRow, aField); });
    // Sets the totals row and its message before the first search answers; Refresh repeats it
    // after each answer.
    ShowTotals();
}

// Modes 1 to 3 search by typed text; any other mode empties and disables the box. Going from 1 to
// 3 keeps the text and changes only the placeholder, while going from 1 to 4 and on to 3 gives an
// enabled, empty box.
void TFrameDocumenSearch::SetMode(int aMode, const QString& aText) {
    FMode = aMode;
    FName->setPlaceholderText(aText);
    const bool typed = aMode >= 1 && aMode <= 3;
    if (!typed) FName->clear();
    FName->setEnabled(typed);
}

// Without the permission the summary grid is hidden and the label explains why; with it the label
// is emptied rather than hidden.
void TFrameDocumenSearch::ShowTotals() {
    const bool totals = TSysVarPermissions::HasRolesUIPermission(TotalsPermission);
    FSummary->setVisible(totals);
    FDenied->setText(totals ? QString() : NoTotals);
}

// Collects the whole filter from the view model's picks and the widgets, then starts the search.
// The answer arrives in the callback, so code placed after the call must not count on new rows.
void TFrameDocumenSearch::Refresh() {
    if (FIsLoading) return;
    FDrawer->Close();
    TDocumenFilter& f = FVM->Filter();
    f.SetClubId(FVM->GetClubId());
    f.SetDocSettId(FVM->GetDocSetId());
    f.SetDocSctId(FVM->GetDocSctId());
    f.SetBeginDate(TDateTime::FromDate(FBegin->date()));
    // The end day is included to its last millisecond: for 10 March, one day forward and one
    // millisecond back gives 10 March 23:59:59.999. Passing the bare date would leave out
    // documents issued later that day.
    f.SetEndDate(TDateTime::FromDate(FEnd->date()).AddDays(1).AddMs(-1));
    f.SetEntityFilterId(FMode);
    // Mode 4 has no text to match, so an empty string goes with it.
    f.SetEntityFilterText(FMode >= 1 && FMode <= 3 ? FName->text() : QString());
    f.SetUserXId(FVM->GetUserXId());
    FGrid->setEnabled(false);
    FVM->SearchDocumen(FReceipts->isChecked(), [this](bool aOk, const QString& aError) {
        // The rows decide this, not aOk: whatever the grid holds after the answer stays usable,
        // and an empty grid stays disabled. The error is shown last, once the screen is settled.
        FGrid->setEnabled(FGrid->HasDataRows());
        if (FGrid->HasDataRows()) FGrid->SelectFirstRow();
        ShowTotals();
        if (!aOk) ShowBaseErrorMessage(aError);
    });
    ShowFilters();
}

// Rebuilds the strip from what the view model reports as shown. Clearable parts become buttons,
// the others plain labels, and both take their object name from the kind's number.
void TFrameDocumenSearch::ShowFilters() {
    auto* row = static_cast<QHBoxLayout*>(FFilters->layout());
    // The caption stays first and the stretch last; the parts go between.
    while (row->count() > 2) {
        // Always index 1, because the remaining items shift down. With two parts the count is 4,
        // and two passes bring it to the 2 fixed items.
        QLayoutItem* item = row->takeAt(1);
        delete item->widget();
        delete item;
    }
    using TKind = TViewModelDocumenSearch::TFilterKind;
    // Starts just after the caption and grows with each insert, which keeps the view model's order
    // and pushes the stretch along.
    int at = 1;
    for (const TViewModelDocumenSearch::TFilterChip& chip : FVM->ShownFilters()) {
        const QString name = QStringLiteral("chipFilter%1").arg(int(chip.Kind));
        QWidget* part = nullptr;
        if (chip.Clearable) {
            auto* b = ListsUi::MenuButton(FFilters, name, chip.Text + QStringLiteral("  ✕"));
            b->setMinimumWidth(0);
            b->setMinimumHeight(30);
            b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            b->setToolTip(QStringLiteral("Limpar este filtro"));
            // Copied because the click comes after the loop, when the chip reference is no longer
            // valid.
            const TKind kind = chip.Kind;
            connect(b, &QAbstractButton::clicked, this, [this, kind] { ClearFilter(kind); });
            part = b;
        } else {
            part = ListsUi::Label(FFilters, chip.Text);
            part->setObjectName(name);
        }
        row->insertWidget(at++, part);
    }
}

// The receipts choice and the customer filter live in widgets, so they are reset there; the other
// kinds are cleared in the view model. The picker texts are then redrawn and the list is searched
// again.
void TFrameDocumenSearch::ClearFilter(TViewModelDocumenSearch::TFilterKind aKind) {
    using TKind = TViewModelDocumenSearch::TFilterKind;
    switch (aKind) {
    // The button group unchecks FReceipts, and the toggled handlers swap which picker is enabled.
    case TKind::Receipts: FDocuments->setChecked(true); break;
    case TKind::Customer:
        FName->clear();
        // Checking this button calls SetMode(1) through its handler. If it is already checked
        // nothing toggles, which is why the text is cleared separately above.
        if (auto* code = FDrawer->findChild<QRadioButton*>(QStringLiteral("rbCode"))) code->setChecked(true);
        break;
    default: FVM->ClearFilter(aKind); break;
    }
    ShowPicks();
    Refresh();
}

void TFrameDocumenSearch::ShowPicks() {
    FClubPicker->SetText(FVM->Club().Description);
    FSeriesPicker->SetText(FVM->DocSct().Description);
    FTypePicker->SetText(FVM->InvSeCu().Description);
    FPayPicker->SetText(FVM->PaySett().Description);
    FUserPicker->SetText(FVM->User().Description);
}

// The view model does the sorting and reports back. The indicator is set from the view model's
// column and direction, and only on success, so a failed sort leaves the old arrow in place.
void TFrameDocumenSearch::Sort(const QString& aField) {
    if (FIsLoading) return;
    FVM->SortByColumn(aField, [this](bool aOk, const QString& aError) {
        FGrid->setEnabled(FGrid->HasDataRows());
        if (aOk) {
            FGrid->SetSortIndicator(FVM->CurrentSortedColumn(), FVM->CurrentSortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
            if (FGrid->HasDataRows()) FGrid->SelectFirstRow();
        } else {
            ShowBaseErrorMessage(aError);
        }
    });
}

// Clicks on other link fields, or on a grid without data rows, are ignored. The document may be
// null and the shortcut may be unset; calling an empty std::function would throw, so both are
// tested.
void TFrameDocumenSearch::OpenDocument(int aRow, const QString& aField) {
    if (aField != QLatin1String("DocumentNoLink") || !FGrid->HasDataRows()) return;
    TDBObject* doc = FVM->GetDocumenForOpen(aRow);
    if (doc && FFrameShortcut) FFrameShortcut(doc);
}

// The permission is tested at the click, since the button itself stays enabled. Users without the
// totals permission get the overload that takes no summary grid, so the export holds no more than
// the screen shows them.
void TFrameDocumenSearch::Export() {
    if (!TSysVarPermissions::HasRolesUIPermission(ExportPermission)) {
        ShowBaseInfoMessage(NoPermission);
        return;
    }
    if (TSysVarPermissions::HasRolesUIPermission(TotalsPermission))
        TGridExport::ExportDataGrid(*this, *FGrid, *FSummary, QStringLiteral("Lista de Documentos"), 0, 0);
    else
        TGridExport::ExportDataGrid(*this, *FGrid, QStringLiteral("Lista de Documentos"), 0, 0);
}
