/*
 * Searches prospects by filters and shows them page by page in a grid, either as the full list
 * with its bulk actions or as a small picker. The constructor builds the filter drawer and the
 * overlays, then binds them to the view model, which holds club, salesman, stage, reason and
 * search column; the other filters are read straight from their widgets. Searches go through
 * LoadData, which collects the filters with SearchArgs and ends in LoadFinished, on success and on
 * failure alike. Bulk changes and the import call LoadData again so that the grid shows the
 * server's state. Callbacks of requests hold a QPointer, since the frame can be gone when they
 * run.
 */
#include "Frame.ProspecSearchV2.h"

#include "Frame.DateBox.h"

#include "Crm.Widgets.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.ImportProspect.h"
#include "Frame.PageNavigation.h"
#include "Frame.ProspecChangeStatusAndStage.h"
#include "Frame.SearchParts.h"
#include "Grid.View.h"
#include "Prospec.Lookups.h"
#include "Record.Follow.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Prospec.SearchV2.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <atomic>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr quint16 kProspectEditRight = 151;
const QString kNoPermission = QStringLiteral("Utilizador sem permissões para esta operação.");

QLabel* Section(const QString& aText, QWidget* aParent) {
    auto* l = CrmCaption(aText, aParent);
    l->setContentsMargins(0, 8, 0, 0);
    return l;
}

}  // namespace

// ---------------------------------------------------------------- overlay

TProspecOverlay::TProspecOverlay(QWidget* aHost, int aWidth, int aHeight, double aHeightShare)
    : QWidget(aHost), FPanel(new QWidget(this)), FWidth(aWidth), FHeight(aHeight), FHeightShare(aHeightShare) {
    FPanel->setAutoFillBackground(true);
    QPalette pal = FPanel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    FPanel->setPalette(pal);
    // The overlay is a child covering its host and no layout resizes it, so it watches the host's
    // events to learn of a new size.
    aHost->installEventFilter(this);
    hide();
}

// Covers the host and centres the panel in it. A height share above 0 replaces the fixed height:
// 0.9 of an 800 high host gives 720. In a 600 by 400 host, a 468 by 394 panel lands at x 66, y 3,
// unless its layout asks for more height. Width and height are cut to the host's, and the top
// never goes above its edge.
void TProspecOverlay::Place() {
    QWidget* host = parentWidget();
    setGeometry(host->rect());
    int h = FHeightShare > 0 ? int(host->height() * FHeightShare) : FHeight;
    const int w = qMin(FWidth, host->width());
    // Taller where its texts need it at that width (a wrapped warning).
    if (QLayout* l = FPanel->layout()) h = qMax(h, l->hasHeightForWidth() ? l->totalHeightForWidth(w) : l->totalSizeHint().height());
    FPanel->setGeometry((host->width() - w) / 2, qMax(0, (host->height() - h) / 2), w, qMin(h, host->height()));
}

// Places the panel at every showing, because resizes of the host are ignored while the overlay is
// hidden.
void TProspecOverlay::ShowOnTop() {
    Place();
    show();
    raise();
}

bool TProspecOverlay::eventFilter(QObject* aWatched, QEvent* aEvent) {
    // Only looks at the event and passes it on to the base class, so the host still handles its
    // own resize.
    if (aWatched == parentWidget() && aEvent->type() == QEvent::Resize && isVisible()) Place();
    return QWidget::eventFilter(aWatched, aEvent);
}

void TProspecOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A half transparent black over the host, which dims what lies behind while the panel paints
    // its own white background.
    p.fillRect(rect(), QColor(0, 0, 0, 90));
}

// ---------------------------------------------------------------- frame

TFrameProspecSearchV2::TFrameProspecSearchV2(QWidget* aOwner, TFrameShortcut aFrameShortcut, TShowFrame aShowFrame,
                                             bool aConfigureForSmallSearch, TParentUIUpdate aParentUIUpdate,
                                             bool aShowImportButton)
    : TfrFrame(aOwner),
      FConfigureForSmallSearch(aConfigureForSmallSearch),
      FVMProspecSearch(new TViewModelProspecSearchV2(this)),
      FFrameShortcut(std::move(aFrameShortcut)),
      FShowFrame(std::move(aShowFrame)),
      FParentUIUpdate(std::move(aParentUIUpdate)) {
    CrmRegisterProspectPictures();
    WatchTasks(&FVMProspecSearch->Tasks());
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(16, 12, 16, 12);
    rows->setSpacing(8);

    auto* top = new QHBoxLayout();
    lblTitle = CrmHeading(QStringLiteral("0 Prospects"), this);
    top->addWidget(lblTitle);
    btnImportFile = new QPushButton(QStringLiteral("Importar"), this);
    top->addWidget(btnImportFile);
    top->addStretch(1);
    btnSelected = new QPushButton(QStringLiteral("(0) Selecionados"), this);
    btnSelected->setEnabled(false);
    top->addWidget(btnSelected);
    btnFilter = new QPushButton(QStringLiteral("Filtro"), this);
    top->addWidget(btnFilter);
    rows->addLayout(top);

    grdData = new TDataGrid(this);
    grdData->SetGridModel(FVMProspecSearch->adsData());
    grdData->SetStretchField(QStringLiteral("Name"));
    rows->addWidget(grdData, 1);
    ConfigGrid(grdData);

    auto* bottom = new QHBoxLayout();
    // Changing the page runs a whole LoadData, so the new page is fetched with the filters as they
    // stand at that moment.
    frmPageNavigation = new TFramePageNavigation(this, [this] { LoadData(); }, 50, 1);
    bottom->addWidget(frmPageNavigation, 1);
    btnNew = new QPushButton(QStringLiteral("Novo"), this);
    bottom->addWidget(btnNew);
    rows->addLayout(bottom);

    mvFilter = new TFilterDrawer(this);
    mvFilter->btnResults()->setText(QStringLiteral("Aplicar"));
    mvFilter->Filters()->addWidget(BuildFilters(), 1);
    // The filters are longer than the drawer: they take its whole height and scroll.
    if (QWidget* body = mvFilter->Filters()->parentWidget(); body && body->parentWidget())
        if (auto* outer = qobject_cast<QVBoxLayout*>(body->parentWidget()->layout())) {
            // The loop below removes the spacers of the drawer's layout, which would otherwise
            // share the height with the filters. It runs from the end because takeAt shifts the
            // later items down, and deletes what it takes because the layout no longer owns it.
            outer->setStretchFactor(body, 1);
            for (int i = outer->count() - 1; i >= 0; --i)
                if (outer->itemAt(i)->spacerItem()) delete outer->takeAt(i);
        }
    BuildOverlays();

    // A picker has no import, whatever the caller asked for.
    const bool showImport = aShowImportButton && !aConfigureForSmallSearch;
    btnImportFile->setVisible(showImport);
    btnImportFile->setEnabled(showImport);

    connect(btnFilter, &QPushButton::clicked, this, [this] { mvFilter->IsOpen() ? mvFilter->Close() : mvFilter->Open(); });
    connect(mvFilter, &TFilterDrawer::ResultsClicked, this, &TFrameProspecSearchV2::btnApplyClick);
    connect(btnSelected, &QPushButton::clicked, this, &TFrameProspecSearchV2::btnSelectedClick);
    connect(btnNew, &QPushButton::clicked, this, &TFrameProspecSearchV2::btnNewClick);
    connect(btnImportFile, &QPushButton::clicked, this, &TFrameProspecSearchV2::btnImportFileClick);
    connect(grdData, &TDataGrid::LinkClicked, this,
            [this](int aRow, const QString& aField, const QString&) { GridLinkClicked(aRow, aField); });
    // A double click or Enter on a result opens it, as its code does.
    grdData->SetOpenLinkField(QStringLiteral("IdLink"));
    connect(grdData, &TDataGrid::CheckChanged, this, &TFrameProspecSearchV2::ShowSelectedCount);
    // One handler copies the whole state of the view model to the widgets, so a setter does not
    // need to know which widget shows its value.
    connect(FVMProspecSearch, &TViewModelProspecSearchV2::BindingChanged, this, [this] {
        auto* vm = FVMProspecSearch;
        ffrmSmallSearchClub->SetText(vm->ClubItem().Description());
        ffrmSmallSearchSaleMan->SetText(vm->SalemanItem().Description());
        ffrmSmallSearchStatusR->SetText(vm->StatusRItem().Description());
        ffrmSmallSearchSaleManForChange->SetText(vm->SaleManForChangeItem().Description());
        // A stage that is not in the list gives -1 from findData, raised here to 0, so the first
        // entry is shown rather than an empty box.
        ffrmSmallSearchStage->setCurrentIndex(qMax(0, ffrmSmallSearchStage->findData(vm->GetFilterStageId())));
        edtFilter->setPlaceholderText(vm->GetSearchColumnPromptText());
    });
    // Fills the texts from the view model's starting values. The handler uses widgets made in
    // BuildFilters and BuildOverlays, so both have to run before this signal.
    emit FVMProspecSearch->BindingChanged();
    // A picker reads again whenever it opens.
    if (!FConfigureForSmallSearch) FollowWonProspects();

    // A picker is fixed to open prospects of all clubs: the status buttons are locked and the
    // actions are hidden. It returns before the LoadData below, so nothing is searched until, for
    // example, RefreshFrame or the drawer's "Aplicar" asks for it.
    if (FConfigureForSmallSearch) {
        FVMProspecSearch->LoadAllClub();
        emit FVMProspecSearch->BindingChanged();
        rbOpen->setChecked(true);
        for (QRadioButton* r : {rbWin, rbLost, rbOpen}) r->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{btnFilter, btnSelected, btnNew, btnImportFile}) {
            w->hide();
            w->setEnabled(false);
        }
        FVMProspecSearch->adsData()->SetFieldVisible(QStringLiteral("IsSelected"), false);
        cbxProspectDate->setCurrentIndex(0);
        mvFilter->Open();
        return;
    }
    // The first load: the filter text empty, every date kind shown.
    cbxProspectDate->setCurrentIndex(0);
    edtFilter->clear();
    LoadData();
}

void TFrameProspecSearchV2::FollowWonProspects() {
    // A member made of a prospect elsewhere: the prospect is won, the list
    // loads again with the filters it shows (not while they are held open).
    (new TRecordFollower(this, {TRecordChangeKind::Prospect}, [this] { LoadData(); }, &FVMProspecSearch->Tasks()))->SetReady([this] {
        return !mvFilter->IsOpen();
    });
}

TFrameProspecSearchV2::~TFrameProspecSearchV2() = default;

// Builds the drawer's content and returns the scroll area for the caller to place. Each lookup
// gets a function that reads its rows and one that takes the choice, which stores it in the view
// model and closes the list with EndSearch. The view model must exist already, as its date kinds
// and grid fields fill parts of the drawer.
QWidget* TFrameProspecSearchV2::BuildFilters() {
    auto* scroll = new QScrollArea(mvFilter);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* box = new QWidget(scroll);
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(12, 4, 12, 4);
    rows->setSpacing(4);
    scroll->setWidget(box);
    TTaskRunner* tasks = &FVMProspecSearch->Tasks();
    auto* vm = FVMProspecSearch;

    rows->addWidget(Section(QStringLiteral("Clube"), box));
    ffrmSmallSearchClub = new TCrmLookup(
        tasks, QStringLiteral("lookup-club"),
        [] { return ProspecClubRows(TSysVarSettingsVantor::GetInstance().CompanyId(), QStringLiteral("Todos")); },
        [this, vm](TDBObject* aObject) {
            if (auto* club = dynamic_cast<TClub*>(aObject)) vm->SetClub(club);
            else {
                // A choice that is not a TClub, null included, means all clubs. The signal after
                // it brings the new club text to the lookup.
                vm->LoadAllClub();
                emit vm->BindingChanged();
            }
            ffrmSmallSearchClub->EndSearch();
        },
        box);
    ffrmSmallSearchClub->BeforeOpen = [this, vm] { ffrmSmallSearchClub->SetDefaultId(vm->GetFilterClubId()); };
    rows->addWidget(ffrmSmallSearchClub);

    rows->addWidget(Section(QStringLiteral("Ver apenas negócios"), box));
    auto* statusRow = new QHBoxLayout();
    rbWin = new QRadioButton(QStringLiteral("Ganhos"), box);
    rbLost = new QRadioButton(QStringLiteral("Perdidos"), box);
    rbOpen = new QRadioButton(QStringLiteral("Aberto"), box);
    auto* statusGroup = new QButtonGroup(box);
    for (QRadioButton* r : {rbWin, rbLost, rbOpen}) {
        statusGroup->addButton(r);
        statusRow->addWidget(r);
    }
    rbOpen->setChecked(true);
    rows->addLayout(statusRow);
    ffrmSmallSearchStage = new QComboBox(box);
    FillStageCombo(ffrmSmallSearchStage, TViewModelProspecSearchV2::AllId);
    rows->addWidget(ffrmSmallSearchStage);
    // The stage only matters for open prospects, so the combo box follows "Aberto". It starts
    // enabled, which agrees with the button checked above before this connection was made.
    connect(rbOpen, &QRadioButton::toggled, ffrmSmallSearchStage, &QWidget::setEnabled);
    connect(ffrmSmallSearchStage, &QComboBox::activated, this, [this, vm](int aIndex) {
        const TEnumForBinding stage(ffrmSmallSearchStage->itemData(aIndex).toInt(), ffrmSmallSearchStage->itemText(aIndex));
        vm->SetStage(&stage);
    });

    rows->addWidget(Section(QStringLiteral("Comercial"), box));
    ffrmSmallSearchSaleMan = new TCrmLookup(
        tasks, QStringLiteral("lookup-salesman"), [] { return ProspecSaleManRows(QStringLiteral("Todos")); },
        [this, vm](TDBObject* aObject) {
            if (auto* s = dynamic_cast<TSaleManView*>(aObject)) vm->SetSaleMan(s);
            else {
                TSaleManView all;
                all.SetId(TViewModelProspecSearchV2::AllId);
                all.SetName(QStringLiteral("Todos"));
                vm->SetSaleMan(&all);
            }
            ffrmSmallSearchSaleMan->EndSearch();
        },
        box);
    ffrmSmallSearchSaleMan->BeforeOpen = [this, vm] { ffrmSmallSearchSaleMan->SetDefaultId(vm->GetFilterSalemanId()); };
    rows->addWidget(ffrmSmallSearchSaleMan);

    rows->addWidget(Section(QStringLiteral("Fonte de angariação"), box));
    // The reasons of a loss while "Perdidos" is checked, else the lead sources:
    // the kind is taken on the GUI thread as the list opens.
    auto kind = std::make_shared<std::atomic<int>>(int(TMemberStatusReason::msrLeadingSource));
    ffrmSmallSearchStatusR = new TCrmLookup(
        tasks, QStringLiteral("lookup-reason"),
        [kind] { return ProspecStatusReasonRows(TMemberStatusReason(kind->load()), QStringLiteral("Todos")); },
        [this, vm](TDBObject* aObject) {
            vm->SetStatusR(dynamic_cast<TStatusR*>(aObject));
            ffrmSmallSearchStatusR->EndSearch();
        },
        box);
    ffrmSmallSearchStatusR->BeforeOpen = [this, vm, kind] {
        // Stored before the rows are read, so that the reading function finds the kind that fits
        // the current status. The value is shared through a shared_ptr because both functions
        // outlive this method, and it is atomic so that the reading may happen on another thread.
        kind->store(int(rbLost->isChecked() ? TMemberStatusReason::msrCancelationReason : TMemberStatusReason::msrLeadingSource));
        ffrmSmallSearchStatusR->SetDefaultId(vm->GetFilterStatusRId());
    };
    rows->addWidget(ffrmSmallSearchStatusR);

    rows->addWidget(Section(QStringLiteral("Prospect"), box));
    edtFilter = new QLineEdit(box);
    edtFilter->setClearButtonEnabled(true);
    rows->addWidget(edtFilter);
    auto* columnRow = new QHBoxLayout();
    auto* columnGroup = new QButtonGroup(box);
    const QList<TSearchColumnForProspec> columns{TSearchColumnForProspec::scfpId, TSearchColumnForProspec::scfpName,
                                                 TSearchColumnForProspec::scfpPhone, TSearchColumnForProspec::scfpEmail};
    for (TSearchColumnForProspec c : columns) {
        auto* r = new QRadioButton(TEnumTranslator::Translate(c), box);
        // The column's id travels with the button. SearchArgs reads it back for the search and
        // RefreshFrame uses it to find the button to check.
        r->setProperty("column", int(c));
        columnGroup->addButton(r);
        columnRow->addWidget(r);
        rbColumns << r;
        connect(r, &QRadioButton::toggled, this, [vm, r, c](bool aOn) {
            // toggled fires for the button that goes off as well as for the one that goes on; only
            // the latter names the new column.
            if (!aOn) return;
            const TEnumForBinding item(int(c), r->text());
            vm->SetSearchColumnId(&item);
        });
    }
    // Checked after the connections are made, so that the handler also sets the name column in the
    // view model.
    rbColumns.at(1)->setChecked(true);
    rows->addLayout(columnRow);

    rows->addWidget(Section(QStringLiteral("Data"), box));
    cbxProspectDate = new QComboBox(box);
    for (const TEnumForBinding& d : vm->ProspectDateEnumBinding()) cbxProspectDate->addItem(d.Description(), d.Id());
    rows->addWidget(cbxProspectDate);
    lytDates = new QWidget(box);
    auto* dates = new QHBoxLayout(lytDates);
    dates->setContentsMargins(0, 0, 0, 0);
    dteStart = new TDateEdit(QDate::currentDate(), lytDates);
    dteEnd = new TDateEdit(QDate::currentDate(), lytDates);
    for (QDateEdit* d : {dteStart, dteEnd}) {
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setCalendarPopup(true);
        dates->addWidget(d);
    }
    rows->addWidget(lytDates);
    // The combo box was filled before this connection, so the call below does the first adjustment
    // of the date boxes.
    connect(cbxProspectDate, &QComboBox::currentIndexChanged, this, &TFrameProspecSearchV2::DateKindChanged);
    DateKindChanged();

    rows->addWidget(Section(QStringLiteral("Colunas visíveis"), box));
    // Two columns: the first half of the fields down the left, the rest down the right.
    auto* chooser = new QWidget(box);
    auto* grid = new QGridLayout(chooser);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    const QStringList fields = vm->adsData()->ChooserFields();
    // Rounded up, so the left column takes the extra field. With 7 fields half is 4: indexes 0 to
    // 3 go down the left, and index 4 lands in row 0 of the right column.
    const int half = int((fields.size() + 1) / 2);
    for (int i = 0; i < fields.size(); ++i) {
        const TGridField& f = vm->adsData()->Field(vm->adsData()->FieldIndex(fields.at(i)));
        auto* check = new QCheckBox(f.Label, chooser);
        // The field's name is kept on the check box, as ApplyColumnChooser needs it to find the
        // grid field; the label is only for the user.
        check->setProperty("field", f.Name);
        check->setChecked(f.Visible);
        // The id and name columns always show.
        check->setEnabled(f.Name != QLatin1String("IdLink") && f.Name != QLatin1String("Name"));
        grid->addWidget(check, i % half, i / half);
        cbColumns << check;
    }
    rows->addWidget(chooser);

    rows->addWidget(Section(QStringLiteral("Ordenar por"), box));
    auto* sortGroup = new QButtonGroup(box);
    struct TSort {
        TSortTypeForProspec Type;
        const char* Suffix;
        int Direction;
    };
    // Order of the radio buttons on screen. The loop appends to rbSorts, FSortTypes and
    // FSortDirections together, and SearchArgs reads the three by the same index, so they must
    // stay equally long and in the same order. The second button, for instance, gives stfpId with
    // direction 0.
    const TSort sorts[] = {{TSortTypeForProspec::stfpId, " (maior)", 1},
                           {TSortTypeForProspec::stfpId, " (menor)", 0},
                           {TSortTypeForProspec::stfpName, "", 0},
                           {TSortTypeForProspec::stfpSalemanId, "", 0},
                           {TSortTypeForProspec::stfpLastActivity, " (mais recente)", 0},
                           {TSortTypeForProspec::stfpNextAction, " (data mais avançada)", 0}};
    for (const TSort& s : sorts) {
        auto* r = new QRadioButton(TEnumTranslator::Translate(s.Type) + QString::fromUtf8(s.Suffix), box);
        sortGroup->addButton(r);
        rows->addWidget(r);
        rbSorts << r;
        FSortTypes << int(s.Type);
        FSortDirections << s.Direction;
    }
    // The default order is the first entry, stfpId with direction 1, so a search always finds one
    // sort button checked.
    rbSorts.first()->setChecked(true);
    rows->addStretch(1);
    return scroll;
}

// Makes the menu of bulk actions and the three overlays, all hidden at first. Only the salesman
// overlay is filled here; the status and import panels get their content when they are first
// opened.
void TFrameProspecSearchV2::BuildOverlays() {
    auto* vm = FVMProspecSearch;
    pppMoreActions = new QFrame(this);
    static_cast<QFrame*>(pppMoreActions)->setFrameShape(QFrame::StyledPanel);
    pppMoreActions->setAutoFillBackground(true);
    auto* menu = new QVBoxLayout(pppMoreActions);
    menu->setContentsMargins(4, 4, 4, 4);
    lbiChangeSaleMan = ProspecMenuEntry(QStringLiteral("Alterar comercial"), pppMoreActions);
    lbiChangeStatus = ProspecMenuEntry(QStringLiteral("Alterar estado"), pppMoreActions);
    menu->addWidget(lbiChangeSaleMan);
    menu->addWidget(lbiChangeStatus);
    pppMoreActions->hide();
    connect(lbiChangeSaleMan, &QAbstractButton::clicked, this, &TFrameProspecSearchV2::lbiChangeSaleManClick);
    connect(lbiChangeStatus, &QAbstractButton::clicked, this, &TFrameProspecSearchV2::lbiChangeStatusClick);

    lytSaleManChange = new TProspecOverlay(this, 340, 212);
    auto* sm = new QVBoxLayout(lytSaleManChange->Panel());
    sm->setContentsMargins(0, 0, 0, 12);
    sm->addWidget(CrmLayerHeader(lytSaleManChange->Panel(), new QLabel(QStringLiteral("Escolha um comercial")),
                                 [this] { lytSaleManChange->hide(); }));
    auto* smBody = new QVBoxLayout();
    smBody->setContentsMargins(16, 6, 16, 0);
    smBody->addWidget(new QLabel(QStringLiteral("Qual o comercial que pretende associar?"), lytSaleManChange->Panel()));
    ffrmSmallSearchSaleManForChange = new TCrmLookup(
        &vm->Tasks(), QStringLiteral("lookup-salesman-change"),
        [] { return ProspecSaleManRows(QString()); },
        [this, vm](TDBObject* aObject) {
            vm->SetSaleManForChange(dynamic_cast<TSaleManView*>(aObject));
            ffrmSmallSearchSaleManForChange->EndSearch();
        },
        lytSaleManChange->Panel());
    // The right is read once, when the frame is built. lbiChangeSaleManClick asks for it again at
    // each click, before the overlay is shown.
    ffrmSmallSearchSaleManForChange->setEnabled(TSysVarPermissions::HasRolesUIPermission(kProspectEditRight));
    smBody->addWidget(ffrmSmallSearchSaleManForChange);
    auto* warning = new QLabel(
        QStringLiteral("Atenção! Ao executar esta operação, os prospects ficarão associados ao comercial que selecionar."),
        lytSaleManChange->Panel());
    warning->setWordWrap(true);
    TAppStyle::SetTextColor(warning, QColor(QStringLiteral("#C70039")));
    smBody->addWidget(warning);
    sm->addLayout(smBody, 1);
    btnConfirmSaleMan = new QPushButton(QStringLiteral("Confirmar"), lytSaleManChange->Panel());
    auto* smButtons = new QHBoxLayout();
    smButtons->addStretch(1);
    smButtons->addWidget(btnConfirmSaleMan);
    smButtons->setContentsMargins(16, 0, 16, 0);
    sm->addLayout(smButtons);
    connect(btnConfirmSaleMan, &QPushButton::clicked, this, &TFrameProspecSearchV2::btnConfirmSaleManClick);

    lytStatusChange = new TProspecOverlay(this, 468, 394);
    // The fixed height of 0 is not used here, because a share above 0 takes its place: the import
    // panel takes nine tenths of the frame's height.
    lytImport = new TProspecOverlay(this, 760, 0, 0.9);
}

// Takes a snapshot of all filters for one search, from the view model and from the widgets. It
// changes nothing, so the request keeps these values even if the user goes on editing.
TProspecSearchArgs TFrameProspecSearchV2::SearchArgs() const {
    TProspecSearchArgs a;
    auto* vm = FVMProspecSearch;
    a.ProspecFilter = edtFilter->text();
    a.SearchColumnForProspecId = 1;
    for (QRadioButton* r : rbColumns)
        if (r->isChecked()) a.SearchColumnForProspecId = r->property("column").toInt();
    a.CompanyId = TSysVarSettingsVantor::GetInstance().CompanyId();
    a.ClubId = vm->GetFilterClubId();
    a.SalemanId = vm->GetFilterSalemanId();
    a.StageId = vm->GetFilterStageId();
    // The view model holds one reason id for both kinds. With "Perdidos" checked it goes to
    // StatusRIdC and StatusRIdS gets AllId; with the other two statuses it is the other way round.
    // MemberStatusReason has to agree with the field that carries the id.
    if (rbLost->isChecked()) {
        a.ProspectStatusId = int(TProspectStatus::psLost);
        a.StatusRIdC = vm->GetFilterStatusRId();
        a.StatusRIdS = TViewModelProspecSearchV2::AllId;
        a.MemberStatusReason = TMemberStatusReason::msrCancelationReason;
    } else {
        a.ProspectStatusId = rbWin->isChecked() ? int(TProspectStatus::psWin) : int(TProspectStatus::psOpen);
        a.StatusRIdS = vm->GetFilterStatusRId();
        a.StatusRIdC = TViewModelProspecSearchV2::AllId;
        a.MemberStatusReason = TMemberStatusReason::msrLeadingSource;
    }
    a.Disabled = false;
    a.NumberOfRecords = frmPageNavigation->ItemsPerPage();
    // The navigation counts pages from 1 and the search from 0: page 3 is sent as 2, and a page of
    // 0 is kept from becoming -1.
    a.PageIndex = qMax(0, frmPageNavigation->Page() - 1);
    for (int i = 0; i < rbSorts.size(); ++i)
        if (rbSorts.at(i)->isChecked()) {
            a.SortBy = FSortTypes.at(i);
            a.SortDirection = FSortDirections.at(i);
        }
    // The position in the combo box is sent, not the entry's data, and DateKindChanged compares
    // the same position with TProspectDate. The entries therefore have to stay in the order of
    // that enum's values.
    a.ProspectDate = qMax(0, cbxProspectDate->currentIndex());
    a.StartDate = TDateTime::FromDate(dteStart->date());
    // Runs to the last millisecond of the day, so that prospects dated during the end day itself
    // are still found.
    a.EndDate = TDateTime::FromDateTime(dteEnd->date(), QTime(23, 59, 59, 999));
    return a;
}

// Called from LoadData, so ticking a column in the drawer shows no effect until the next load.
void TFrameProspecSearchV2::ApplyColumnChooser() {
    for (const QCheckBox* check : cbColumns)
        FVMProspecSearch->adsData()->SetFieldVisible(check->property("field").toString(), check->isChecked());
}

void TFrameProspecSearchV2::DateKindChanged() {
    const int kind = cbxProspectDate->currentIndex();
    // Only the creation date and the next action date take a range; for the other kinds the two
    // date boxes are folded away.
    const bool withDates = kind == int(TProspectDate::pdCreatedDate) || kind == int(TProspectDate::pdNextActionDate);
    lytDates->setFixedHeight(withDates ? 40 : 0);
    lytDates->setVisible(withDates);
}

// Lets a host start a search with a text and a column. Without a column the search goes by name,
// and a column id of 0 in the view model also checks the name button, so that SearchArgs does not
// pick up a button left from an earlier search.
void TFrameProspecSearchV2::RefreshFrame(const QString& aProspecFilter, const TEnumForBinding* aSearchColumnForProspec) {
    edtFilter->setText(aProspecFilter);
    const TEnumForBinding name(int(TSearchColumnForProspec::scfpName), TEnumTranslator::Translate(TSearchColumnForProspec::scfpName));
    FVMProspecSearch->SetSearchColumnId(aSearchColumnForProspec ? aSearchColumnForProspec : &name);
    const int column = FVMProspecSearch->GetSearchColumnId();
    for (QRadioButton* r : rbColumns) {
        const int c = r->property("column").toInt();
        if (c == column || (column == 0 && c == int(TSearchColumnForProspec::scfpName))) r->setChecked(true);
    }
    // A new filter can give fewer pages than the old one, so the search begins again at the first.
    frmPageNavigation->SetPage(1);
    LoadData();
}

void TFrameProspecSearchV2::btnApplyClick() {
    frmPageNavigation->SetPage(1);
    LoadData();
}

void TFrameProspecSearchV2::LoadData() {
    // As a picker the filters stay beside the list.
    if (!FConfigureForSmallSearch) mvFilter->Close();
    pppMoreActions->hide();
    // Reset before the request. If it brings no row list, LoadFinished leaves this title standing
    // instead of the count of the previous search.
    lblTitle->setText(QStringLiteral("0 Prospects"));
    if (FParentUIUpdate) FParentUIUpdate();
    // Comes before the request, so the grid already has the chosen columns when the rows arrive.
    ApplyColumnChooser();
    const TProspecSearchArgs args = SearchArgs();
    QPointer<TFrameProspecSearchV2> self(this);
    FVMProspecSearch->GetAllByGenericFilter(
        args, [self] { if (self) self->LoadFinished(); },
        [self](const QString& aText) {
            if (!self) return;
            self->ShowBaseErrorMessage(aText);
            // A failed search finishes like a successful one, so the page total, the selection
            // count and the grid's enabled state are still brought up to date.
            self->LoadFinished();
        });
}

void TFrameProspecSearchV2::LoadFinished() {
    auto* vm = FVMProspecSearch;
    const int rowsShown = vm->adsData()->RowCount();
    frmPageNavigation->SetPageTotal(vm->ListTotal());
    // The header's check box is cleared after each load, since a tick left there would speak of
    // the rows shown before.
    grdData->Header()->SetAllChecked(vm->adsData()->FieldIndex(QStringLiteral("IsSelected")), false);
    grdData->SelectFirstRow();
    grdData->setEnabled(rowsShown > 0);
    ShowSelectedCount();
    if (vm->HasRowList()) lblTitle->setText(QStringLiteral("%1 Prospects").arg(vm->ListTotal()));
    // A picker decides here whether its list needs to be seen. If the first search finds one row
    // and no FParentUIUpdate is set, that prospect is opened at once and the list is never shown.
    // With 3 rows FShowFrame is called without a message and FFrameIsOpen becomes true; a later
    // search that finds one row or none then just stays in the open list.
    if (FConfigureForSmallSearch) {
        if (!FFrameIsOpen && !FParentUIUpdate && FFrameShortcut && rowsShown == 1) {
            FFrameShortcut(const_cast<TProspec*>(vm->adsData()->Row(0)->FObjData));
            return;
        }
        if (FShowFrame) {
            if (rowsShown > 1) {
                FFrameIsOpen = true;
                FShowFrame(QString());
            } else if (rowsShown == 0 && !FFrameIsOpen) {
                FShowFrame(QStringLiteral("Não existem dados."));
            }
        }
    }
}

void TFrameProspecSearchV2::ShowSelectedCount() {
    const int n = FVMProspecSearch->GetCountSelected();
    btnSelected->setText(QStringLiteral("(%1) Selecionados").arg(n));
    btnSelected->setEnabled(n > 0);
    // The menu acts on the checked rows, so it closes when the last one is unchecked.
    if (n == 0) pppMoreActions->hide();
}

void TFrameProspecSearchV2::ToggleAllSelected() {
    // With no rows there is nothing to toggle, and the header's check box is left as it is.
    if (FVMProspecSearch->adsData()->RowCount() == 0) return;
    grdData->Header()->ToggleAll(FVMProspecSearch->adsData()->ColumnOfField(FVMProspecSearch->adsData()->FieldIndex(QStringLiteral("IsSelected"))));
    ShowSelectedCount();
}

void TFrameProspecSearchV2::btnSelectedClick() {
    if (pppMoreActions->isVisible()) {
        pppMoreActions->hide();
        return;
    }
    const QPoint below = btnSelected->mapTo(this, QPoint(0, btnSelected->height()));
    const int w = qMax(btnSelected->width(), 180);
    // Opens under the button but is pushed left when it would pass the frame's right edge. In a
    // frame 800 wide with the button at 700 and a menu 180 wide, it starts at 620.
    pppMoreActions->setGeometry(qMin(below.x(), width() - w), below.y(), w, pppMoreActions->sizeHint().height());
    PopupRule::Follow(pppMoreActions, btnSelected);
    pppMoreActions->show();
    pppMoreActions->raise();
}

void TFrameProspecSearchV2::lbiChangeSaleManClick() {
    pppMoreActions->hide();
    if (!TSysVarPermissions::HasRolesUIPermission(kProspectEditRight)) {
        ShowBaseInfoMessage(kNoPermission);
        return;
    }
    lytSaleManChange->ShowOnTop();
}

void TFrameProspecSearchV2::btnConfirmSaleManClick() {
    auto* vm = FVMProspecSearch;
    // An id of 0 or below means no salesman was chosen. The check comes before the overlay is
    // hidden, so the user can still choose one.
    if (vm->GetSaleManForChangeId() <= 0) {
        ShowBaseErrorMessage(QStringLiteral("Selecione um comercial."));
        return;
    }
    lytSaleManChange->hide();
    QPointer<TFrameProspecSearchV2> self(this);
    vm->SetSaleManOnProspec(
        vm->GetSaleManForChangeId(),
        [self](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            if (!aSuccess) {
                self->ShowBaseErrorMessage(aMessage);
                return;
            }
            self->ShowBaseInfoMessage(aMessage);
            // Loaded again because the salesman of the changed rows is now another, and with a
            // salesman filter some of them may no longer belong in the list. A failure leaves the
            // list and its selection alone.
            self->LoadData();
        },
        [self](const QString& aText) {
            if (self) self->ShowBaseErrorMessage(aText);
        });
}

void TFrameProspecSearchV2::lbiChangeStatusClick() {
    pppMoreActions->hide();
    if (!TSysVarPermissions::HasRolesUIPermission(kProspectEditRight)) {
        ShowBaseInfoMessage(kNoPermission);
        return;
    }
    // The status panel is made at the first use and kept for the later ones, so its connections
    // and the layout are set up once. RefreshFrame below clears what the previous change left in
    // it.
    if (!ffrmProspecChangeStatusAndStage) {
        QPointer<TFrameProspecSearchV2> self(this);
        ffrmProspecChangeStatusAndStage =
            new TFrameProspecChangeStatusAndStage(lytStatusChange->Panel(), [self](const QString& aMessage) {
                if (!self) return;
                self->lytStatusChange->hide();
                if (!aMessage.isEmpty()) self->ShowBaseInfoMessage(aMessage);
                self->LoadData();
            });
        auto* fill = new QVBoxLayout(lytStatusChange->Panel());
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(ffrmProspecChangeStatusAndStage);
        connect(ffrmProspecChangeStatusAndStage->btnCancelChangeStatus, &QToolButton::clicked, lytStatusChange, &QWidget::hide);
        connect(ffrmProspecChangeStatusAndStage->btnOption2, &QPushButton::clicked, lytStatusChange, &QWidget::hide);
    }
    int converted = 0;
    // The call gives the ids to change and also sets converted, the number of checked prospects
    // that are already customers. The panel tells the user about those.
    const QList<qint64> ids = FVMProspecSearch->GetSelectedProspecForStatusChange(converted);
    ffrmProspecChangeStatusAndStage->RefreshFrame(&ids, converted);
    lytStatusChange->ShowOnTop();
}

void TFrameProspecSearchV2::btnNewClick() {
    // Without a function to open the prospect, no new one is created either.
    if (FFrameShortcut) FFrameShortcut(FVMProspecSearch->CreateNewProspec());
}

void TFrameProspecSearchV2::btnImportFileClick() {
    if (!TSysVarPermissions::HasRolesUIPermission(kProspectEditRight)) {
        ShowBaseInfoMessage(kNoPermission);
        return;
    }
    // Each import starts with a new frame, so no file or result of the previous one remains.
    // Deleting the old widget also takes it out of the panel's layout.
    delete ffrmImportProspect;
    QPointer<TFrameProspecSearchV2> self(this);
    ffrmImportProspect = new TFrameImportProspect(
        lytImport->Panel(), [self] { if (self) self->lytImport->hide(); },
        [self] { if (self) self->LoadData(); });
    // A widget can have only one layout, so it is made at the first import and used again for the
    // frames that follow.
    if (!lytImport->Panel()->layout()) {
        auto* fill = new QVBoxLayout(lytImport->Panel());
        fill->setContentsMargins(0, 0, 0, 0);
    }
    lytImport->Panel()->layout()->addWidget(ffrmImportProspect);
    lytImport->ShowOnTop();
}

void TFrameProspecSearchV2::GridLinkClicked(int aSourceRow, const QString& aField) {
    auto* vm = FVMProspecSearch;
    const TObjGenericProspecData* row = vm->adsData()->Row(aSourceRow);
    // Opening is left to the host's function, so without it, or without a row at that index, a
    // click does nothing.
    if (!row || !FFrameShortcut) return;
    if (aField == QLatin1String("IdLink")) {
        if (FConfigureForSmallSearch) {
            FFrameIsOpen = false;
            // A picker only hands out prospects that are not customers yet; for the others it
            // names the customer's code and stays open. The full list opens both kinds.
            if (!row->FCustomCod.isEmpty()) {
                ShowBaseInfoMessage(QStringLiteral("O prospect selecionado já foi convertido no cliente: %1").arg(row->FCustomCod));
                return;
            }
        }
        FFrameShortcut(vm->GetProspecForOpen(row));
    } else if (aField == QLatin1String("CustomCod")) {
        // The customer's code leads to the customer instead of the prospect, and only when the
        // row's object has one.
        if (row->FObjData && row->FObjData->CustomId()) FFrameShortcut(row->FObjData->CustomId());
    }
}
