/*
 * Lists products or plans, depending on the table name given to the view model, with filters,
 * paging, sorting and export. LoadData gathers the filter from the widgets, locks the frame and
 * starts the query; Loaded unlocks it and shows the result. The same frame also works as a small
 * picker, where Loaded decides whether to return the single match, show the list or report that
 * nothing was found. For plans it adds a column chooser and a dialog that sets the payment
 * tolerance of the selected rows. FLoading holds back queries until the constructor has made the
 * widgets that LoadData reads.
 */
#include "Frame.OthProdAndPerProdSearch.h"

#include "DB.Schema.h"
#include "Frame.PageNavigation.h"
#include "Frame.PerProdTabs.h"
#include "Frame.SearchParts.h"
#include "Grid.ColorDot.h"
#include "Grid.Export.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Plans.Widgets.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.OthProdAndPerProd.Search.h"
#include "Ui.NumberBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using TProductsVM = TViewModelOthProdAndPerProdSearch;

namespace {

QLabel* ProductsListCaption(const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

// Builds both forms of the frame from the same widgets, and hides those that do not belong to the
// chosen one. The full list loads its first page here, while the picker waits for RefreshFrame.
TFrameOthProdAndPerProdSearch::TFrameOthProdAndPerProdSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, const QString& aTableName,
                                                             TFrameShortcut aFrameShortcut, TShowFrame aShowFrame,
                                                             bool aConfigureForSmallSearch)
    : TfrFrame(aOwner),
      FVM(new TProductsVM(aTableName, this)),
      FDestroyFrame(aDestroyFrame),
      FFrameShortcut(std::move(aFrameShortcut)),
      FShowFrame(std::move(aShowFrame)),
      FSmallSearch(aConfigureForSmallSearch) {
    setObjectName(QStringLiteral("TFrameOthProdAndPerProdSearch"));
    WatchTasks(&FVM->Tasks());
    // The state cell's marks: active, inactive.
    GridStateMark(QColor(0x2E, 0x9E, 0x6A), QStringLiteral("1"));
    GridStateMark(QColor(0xB0, 0xB4, 0xBA), QStringLiteral("0"));
    const bool plans = FVM->IsPerProd();
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(FSmallSearch ? 0 : 16, 12, FSmallSearch ? 0 : 16, 12);

    auto* top = new QHBoxLayout;
    lblTitle = ProductsListCaption(FVM->TitleText(0), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont big = lblTitle->font();
    big.setPixelSize(18);
    lblTitle->setFont(big);
    top->addWidget(lblTitle);
    edSmallFilter = new QLineEdit(this);
    edSmallFilter->setObjectName(QStringLiteral("edSmallFilter"));
    edSmallFilter->setPlaceholderText(FilterPrompt);
    edSmallFilter->setClearButtonEnabled(true);
    edSmallFilter->setFixedWidth(288);
    edSmallFilter->setMinimumHeight(32);
    top->addWidget(edSmallFilter);
    top->addStretch(1);
    btnSelected = new QPushButton(TProductsVM::SelectionText(0), this);
    btnSelected->setObjectName(QStringLiteral("btnSelected"));
    btnSelected->setEnabled(false);
    // The selection menu leads to the tolerance change, which concerns plans, so the product list
    // does not show it.
    btnSelected->setVisible(plans);
    top->addWidget(btnSelected);
    btnFilter = new QPushButton(QStringLiteral("Filtro"), this);
    btnFilter->setObjectName(QStringLiteral("btnFilter"));
    top->addWidget(btnFilter);
    btnExport = new QPushButton(QStringLiteral("Exportar"), this);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    top->addWidget(btnExport);
    lay->addLayout(top);

    grdProducts = new TDataGrid(this);
    grdProducts->setObjectName(QStringLiteral("grdProducts"));
    grdProducts->SetGridModel(FVM->adsProducts());
    grdProducts->SetStretchField(QStringLiteral("Description"));
    ConfigGrid(grdProducts);
    // The code link in bold, the rest plain.
    grdProducts->SetRowStyle([](int, int aField, TGridCellStyle& aStyle) { aStyle.Bold = aField == 1; });
    lay->addWidget(grdProducts, 1);

    auto* bottom = new QHBoxLayout;
    // The page bar calls LoadData when it needs another page. At this point edFilter and the sort
    // buttons do not exist yet, and FLoading stops a call that would come too early.
    frmPageNavigation = new TFramePageNavigation(this, [this] { LoadData(); }, TProductsVM::PageSize, 4);
    frmPageNavigation->setObjectName(QStringLiteral("frmPageNavigation"));
    bottom->addWidget(frmPageNavigation, 1);
    btnNew = new QPushButton(QStringLiteral("Novo"), this);
    btnNew->setObjectName(QStringLiteral("btnNew"));
    bottom->addWidget(btnNew);
    lay->addLayout(bottom);

    mvFilter = new TFilterDrawer(this);
    mvFilter->Filters()->addWidget(BuildFilters(mvFilter), 1);

    pppMenu = new QFrame(this);
    pppMenu->setObjectName(QStringLiteral("pppMenu"));
    static_cast<QFrame*>(pppMenu)->setFrameShape(QFrame::StyledPanel);
    pppMenu->setAutoFillBackground(true);
    auto* menu = new QVBoxLayout(pppMenu);
    lbiTolerance = new QPushButton(QStringLiteral("Alterar tolerância"), pppMenu);
    lbiTolerance->setObjectName(QStringLiteral("lbiTolerance"));
    lbiTolerance->setFlat(true);
    menu->addWidget(lbiTolerance);
    pppMenu->hide();
    BuildTolerance();

    connect(btnFilter, &QPushButton::clicked, this, [this] { mvFilter->IsOpen() ? mvFilter->Close() : mvFilter->Open(); });
    connect(mvFilter, &TFilterDrawer::ResultsClicked, this, [this] {
        // A changed filter may give fewer pages than before, so the search starts again from the
        // first one.
        frmPageNavigation->SetPage(1);
        LoadData();
    });
    // The new record goes to the same shortcut as an opened one; without a shortcut none is
    // created.
    connect(btnNew, &QPushButton::clicked, this, [this] {
        if (FFrameShortcut) FFrameShortcut(FVM->CreateNew());
    });
    connect(btnExport, &QPushButton::clicked, this, &TFrameOthProdAndPerProdSearch::Export);
    grdProducts->SetOpenLinkField(QStringLiteral("IdLink"));
    connect(grdProducts, &TDataGrid::LinkClicked, this,
            [this](int aRow, const QString& aField, const QString&) { LinkClicked(aRow, aField); });
    connect(grdProducts, &TDataGrid::CheckChanged, this, &TFrameOthProdAndPerProdSearch::ShowSelectedCount);
    // The button toggles the menu.
    connect(btnSelected, &QPushButton::clicked, this, [this] {
        if (pppMenu->isVisible()) {
            pppMenu->hide();
            return;
        }
        // The menu is sized before it is placed, because its width is needed to keep it inside the
        // frame. In a frame 900 wide, a menu of 180 under a button at x 800 moves to 720, the
        // smaller of 800 and 900 - 180.
        pppMenu->adjustSize();
        const QPoint at = btnSelected->mapTo(this, QPoint(0, btnSelected->height()));
        pppMenu->move(qMin(at.x(), width() - pppMenu->width()), at.y());
        PopupRule::Follow(pppMenu, btnSelected);
        pppMenu->show();
        pppMenu->raise();
    });
    connect(lbiTolerance, &QPushButton::clicked, this, [this] {
        pppMenu->hide();
        // Reset at each opening, so a value typed earlier is not applied by mistake.
        nmbTolerance->setValue(0);
        pppTolerance->Open();
        pppTolerance->raise();
    });
    // Goes through RefreshFrame, which copies the text to the other filter box and returns to page
    // one.
    connect(edSmallFilter, &QLineEdit::returnPressed, this, [this] { RefreshFrame(edSmallFilter->text()); });

    if (FSmallSearch) {
        // The picker keeps the grid and its own filter box. The buttons are disabled as well as
        // hidden.
        for (QWidget* w : std::initializer_list<QWidget*>{btnFilter, btnExport, btnNew}) {
            w->hide();
            w->setEnabled(false);
        }
        FLoading = false;
        return;
    }
    edSmallFilter->hide();
    edSmallFilter->setEnabled(false);
    edFilter->clear();
    // Must come before LoadData, which returns at once while the flag is set.
    FLoading = false;
    LoadData();
}

TFrameOthProdAndPerProdSearch::~TFrameOthProdAndPerProdSearch() = default;

// Creates the drawer's content and the widgets that LoadData reads from it. It returns the box for
// the caller to place.
QWidget* TFrameOthProdAndPerProdSearch::BuildFilters(QWidget* aParent) {
    auto* box = new QWidget(aParent);
    box->setObjectName(QStringLiteral("lytFilters"));
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(4);
    rows->addWidget(ProductsListCaption(QStringLiteral("Clube"), box));
    frmSmallSearchClub = new TClubPicker(box, this);
    frmSmallSearchClub->setObjectName(QStringLiteral("frmSmallSearchClub"));
    frmSmallSearchClub->SetText(FVM->Club().Description());
    frmSmallSearchClub->OpenRequested = [this] { frmSmallSearchClub->OpenSearch(FVM->GetFilterClubId(), TProductsVM::AllClubs); };
    frmSmallSearchClub->Picked = [this](TDBObject* aClub) {
        // A pick that is null or not a club fails the cast and keeps the current club.
        if (auto* club = dynamic_cast<TClub*>(aClub)) {
            FVM->SetClub(club->Id(), club->Name());
            frmSmallSearchClub->SetText(club->Name());
        }
    };
    rows->addWidget(frmSmallSearchClub);
    rows->addWidget(ProductsListCaption(FVM->IsPerProd() ? QStringLiteral("Plano") : QStringLiteral("Produto"), box));
    edFilter = new QLineEdit(box);
    edFilter->setObjectName(QStringLiteral("edFilter"));
    edFilter->setPlaceholderText(FilterPrompt);
    edFilter->setClearButtonEnabled(true);
    edFilter->setMinimumHeight(32);
    rows->addWidget(edFilter);
    rows->addWidget(ProductsListCaption(QStringLiteral("Ordenar por"), box));
    FSort = new QButtonGroup(this);
    // Ties a button to a position in the view model's sort list and gives it that entry's id, so
    // checkedId() can go straight into the filter. The four calls below rely on the order of that
    // list and need at least four entries.
    auto radio = [&](QRadioButton*& aButton, const char* aName, int aIndex) {
        const TEnumForBinding& sort = FVM->SortTypeList().at(aIndex);
        aButton = new QRadioButton(sort.Description(), box);
        aButton->setObjectName(QString::fromLatin1(aName));
        FSort->addButton(aButton, sort.Id());
        rows->addWidget(aButton);
    };
    radio(rbSortCode, "rbSortCode", 0);
    radio(rbSortDescription, "rbSortDescription", 1);
    radio(rbSortProdGrp, "rbSortProdGrp", 2);
    radio(rbSortProdGT, "rbSortProdGT", 3);
    // One button has to be checked from the start, since checkedId() gives -1 when none is.
    rbSortDescription->setChecked(true);
    chkIncludeInactive = new QCheckBox(QStringLiteral("Incluir inativos"), box);
    chkIncludeInactive->setObjectName(QStringLiteral("chkIncludeInactive"));
    rows->addWidget(chkIncludeInactive);
    // Creates lblColumns and lstColumns, so it must run before they are added to the rows.
    BuildColumnChooser(box);
    rows->addWidget(lblColumns);
    rows->addWidget(lstColumns);
    rows->addStretch(1);
    connect(edFilter, &QLineEdit::returnPressed, this, [this] {
        frmPageNavigation->SetPage(1);
        LoadData();
    });
    return box;
}

// Makes one checkbox for each column the user may show or hide. The choice takes effect at the
// next LoadData, not on the click.
void TFrameOthProdAndPerProdSearch::BuildColumnChooser(QWidget* aParent) {
    lblColumns = ProductsListCaption(QStringLiteral("Colunas visíveis"), aParent);
    lblColumns->setObjectName(QStringLiteral("lblColumns"));
    lstColumns = new QWidget(aParent);
    lstColumns->setObjectName(QStringLiteral("lstColumns"));
    auto* grid = new QGridLayout(lstColumns);
    grid->setContentsMargins(0, 0, 0, 0);
    // The label and the container are still created for products, because BuildFilters adds them
    // to its layout. They stay hidden and chkColumns stays empty, so LoadData leaves the columns
    // alone.
    if (!FVM->IsPerProd()) {
        lblColumns->hide();
        lstColumns->hide();
        return;
    }
    // Every field but the selection, in field order; the first half on the left.
    const QList<TGridField>& fields = FVM->adsProducts()->Fields();
    // Holds indexes into the model's fields. Fields with a Tag outside 0 to 2 are left out as
    // well.
    QList<int> shown;
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].Tag >= 0 && fields[i].Tag <= 2 && fields[i].Name != QLatin1String("IsSelected")) shown << i;
    // Rounds up so that the left column takes the odd one. With 7 fields half is 4: k 0 to 3 fill
    // rows 0 to 3 on the left, and k 4 to 6 fill rows 0 to 2 on the right.
    const int half = int((shown.size() + 1) / 2);
    for (int k = 0; k < shown.size(); ++k) {
        const TGridField& f = fields[shown[k]];
        auto* c = new QCheckBox(f.Label, lstColumns);
        c->setObjectName(QStringLiteral("chkColumn") + f.Name);
        c->setChecked(f.Visible);
        // LoadData reads this property to find the field that the checkbox controls.
        c->setProperty("field", f.Name);
        // Code and designation always show.
        c->setEnabled(f.Name != QLatin1String("IdLink") && f.Name != QLatin1String("Description"));
        grid->addWidget(c, k < half ? k : k - half, k < half ? 0 : 1);
        chkColumns << c;
    }
}

// Builds the dialog once; it stays closed until the menu entry opens it. AddDialog sets body, the
// layout that the widgets below are added to.
void TFrameOthProdAndPerProdSearch::BuildTolerance() {
    QVBoxLayout* body = nullptr;
    pppTolerance = PerProdUi::AddDialog(this, QStringLiteral("Alterar tolerância de pagamento"), QSize(520, 290), body);
    pppTolerance->setObjectName(QStringLiteral("pppTolerance"));
    auto* text = new QLabel(QStringLiteral("Insira o número de dias de tolerância a aplicar aos planos selecionados"), pppTolerance->Body());
    text->setWordWrap(true);
    body->addWidget(text);
    nmbTolerance = new TIntegerBox(pppTolerance->Body());
    nmbTolerance->setObjectName(QStringLiteral("nmbTolerance"));
    // The box itself limits the number of days, so ConfirmTolerance passes the value on without
    // checking it.
    nmbTolerance->setRange(0, TProductsVM::MaxTolerance);
    nmbTolerance->setMinimumHeight(34);
    nmbTolerance->setMaximumWidth(140);
    body->addWidget(nmbTolerance);
    auto* warning = new QLabel(QStringLiteral("Atenção! Ao executar esta operação, as tolerâncias de pagamento definidas em cada plano serão "
                                              "substituídas pelo valor indicado. Não será possível repor os valores anteriores."),
                               pppTolerance->Body());
    warning->setObjectName(QStringLiteral("lblToleranceWarning"));
    warning->setWordWrap(true);
    TAppStyle::SetTextColor(warning, TAppStyle::SettingColor("FormFontErrorColor", QColor(0xD0, 0x30, 0x30)));
    body->addWidget(warning);
    body->addStretch(1);
    btnToleranceConfirm = PerProdUi::ConfirmButton(pppTolerance->Body());
    btnToleranceConfirm->setObjectName(QStringLiteral("btnToleranceConfirm"));
    body->addWidget(btnToleranceConfirm);
    connect(btnToleranceConfirm, &QPushButton::clicked, this, &TFrameOthProdAndPerProdSearch::ConfirmTolerance);
}

// Searches for a text given from outside or typed in the picker. Both boxes get the text because
// LoadData reads one or the other, depending on the mode.
void TFrameOthProdAndPerProdSearch::RefreshFrame(const QString& aFilterText) {
    edFilter->setText(aFilterText);
    edSmallFilter->setText(aFilterText);
    frmPageNavigation->SetPage(1);
    LoadData();
}

void TFrameOthProdAndPerProdSearch::LoadData() {
    if (FLoading) return;
    mvFilter->Close();
    // The whole frame is locked until Loaded runs, so the filter and the page cannot change while
    // a query is under way.
    setEnabled(false);
    lblTitle->setText(FVM->TitleText(0));
    // Plans: the columns the chooser shows.
    for (QCheckBox* c : chkColumns) FVM->adsProducts()->SetFieldVisible(c->property("field").toString(), c->isChecked());
    TProductsVM::TFilter f;
    // The picker reads its own box, since the drawer with edFilter cannot be reached there by its
    // button.
    f.Text = (FSmallSearch ? edSmallFilter : edFilter)->text().trimmed();
    f.ClubId = FVM->GetFilterClubId();
    f.IncludeInactive = chkIncludeInactive->isChecked();
    f.PerPage = frmPageNavigation->ItemsPerPage();
    // The page bar counts from 1 and the query from 0: page 3 becomes index 2, and a page of 0 is
    // held at index 0.
    f.PageIndex = qMax(0, frmPageNavigation->Page() - 1);
    f.SortCode = FSort->checkedId();
    f.SortDirection = 0;
    FVM->GetAllByGenericFilter(f, [this](const QString& aError) { Loaded(aError); });
}

// Runs after a successful and a failed query alike. The page total, the grid and the title are
// brought up to date and the frame is unlocked before an error is shown, so the user can try
// again. The picker's decision is skipped after an error.
void TFrameOthProdAndPerProdSearch::Loaded(const QString& aError) {
    frmPageNavigation->SetPageTotal(FVM->ListTotal());
    grdProducts->ApplyFieldSizes();
    if (grdProducts->HasDataRows()) grdProducts->SelectFirstRow();
    grdProducts->setEnabled(grdProducts->HasDataRows());
    setEnabled(true);
    lblTitle->setText(FVM->TitleText(FVM->ListTotal()));
    // The new rows may have another selection, so the button is counted again.
    ShowSelectedCount();
    if (!aError.isEmpty()) {
        ShowBaseErrorMessage(aError);
        return;
    }
    const int rows = int(FVM->Rows().size());
    switch (TProductsVM::PickerOutcome(FSmallSearch, FPickerOpen, bool(FFrameShortcut), rows)) {
    // Calls the shortcut without testing it. PickerOutcome is told whether one exists and must not
    // answer PickOne without it.
    case TProductPickerOutcome::PickOne: FFrameShortcut(FVM->ItemAt(0)); break;
    case TProductPickerOutcome::ShowList:
        // Remembered so that a later search in the open list is not treated as a first one.
        // LinkClicked clears it when a row is picked.
        FPickerOpen = true;
        // An empty text asks the owner to show the list, while the NoData case passes a message
        // instead.
        if (FShowFrame) FShowFrame(QString());
        break;
    case TProductPickerOutcome::NoData:
        if (FShowFrame) FShowFrame(TProductsVM::NoData);
        break;
    case TProductPickerOutcome::None: break;
    }
}

// Called after a load, on each change of a row's checkbox and after a failed tolerance change.
void TFrameOthProdAndPerProdSearch::ShowSelectedCount() {
    const int n = FVM->GetCountSelected();
    btnSelected->setText(TProductsVM::SelectionText(n));
    btnSelected->setEnabled(n > 0);
}

// Opens the row, or returns it as the pick. Links of other columns are ignored.
void TFrameOthProdAndPerProdSearch::LinkClicked(int aRow, const QString& aField) {
    if (aField != QLatin1String("IdLink") || !FFrameShortcut) return;
    TProduct* item = FVM->ItemAt(aRow);
    if (!item) return;
    // Cleared before the shortcut runs, so the next search may again return a single match
    // directly.
    if (FSmallSearch) FPickerOpen = false;
    FFrameShortcut(item);
}

// Applies the days to the selected plans. The value is read first, then the dialog is closed and
// the frame locked until the answer comes.
void TFrameOthProdAndPerProdSearch::ConfirmTolerance() {
    const int days = nmbTolerance->value();
    btnSelected->setEnabled(false);
    pppTolerance->Close();
    setEnabled(false);
    FVM->SetPaymentTolerance(days, [this](bool aOk, const QString& aMessage) {
        setEnabled(true);
        if (!aOk) {
            // The button was disabled at the start, so after a failure it is restored from the
            // selection, which can be used for another attempt. After a success LoadData does this
            // through Loaded.
            ShowSelectedCount();
            ShowBaseErrorMessage(aMessage);
            return;
        }
        ShowBaseInfoMessage(aMessage);
        // The plans are read again, so the list shows what is now stored.
        LoadData();
    });
}

// Exports the grid with its current columns; the name follows the kind of list.
void TFrameOthProdAndPerProdSearch::Export() {
    TGridExport::ExportDataGrid(*this, *grdProducts, FVM->IsPerProd() ? QStringLiteral("Planos") : QStringLiteral("Produtos"), 0, 0);
}

// Closes the popups this frame made itself, after the base class has dealt with its own.
void TFrameOthProdAndPerProdSearch::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    pppTolerance->Close();
    pppMenu->hide();
}
