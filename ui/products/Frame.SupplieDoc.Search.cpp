/*
 * Shows supplier documents in a grid, with a filter drawer and a menu that starts new documents.
 * The constructor builds the widgets, sets a period of one month and runs the first search. The
 * constructor, the drawer's results button and the record follower all search through Refresh,
 * which reads the dates and the check box from the widgets, while the lookup choices are already
 * held by the view model. A clicked document number and a new document both end in the
 * FFrameShortcut callback.
 */
#include "Frame.SupplieDoc.Search.h"

#include "DB.Schema.h"
#include "Frame.SearchParts.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Lists.Ui.h"
#include "Record.Follow.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "ViewModel.SupplieDoc.Search.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QCheckBox>
#include <QVBoxLayout>

namespace {

using TFilter = TViewModelSupplieDocSearch::TFilter;
using TNewKind = TViewModelSupplieDocSearch::TNewKind;

// Describes one lookup of the drawer: the filter it sets, and the object name, caption, class and
// column its picker is built with. Caption is decoded as UTF-8 for its accents; the other texts
// are decoded as Latin-1, so keep them plain ASCII.
struct TSupplieDocLookup {
    TFilter Filter;
    const char* Name;
    const char* Caption;
    const char* ClassName;
    const char* Column;
};
// The order here is the order in the drawer: entry 0 goes above the dates, entries 1 to 4 below
// them. Build uses those fixed counts and FPickers has five slots, so adding an entry means
// changing all three.
const TSupplieDocLookup kSupplieDocLookups[] = {
    {TFilter::Club, "ffrmClub", "Clube", "TClub", "Name"},
    {TFilter::DocSct, "ffrmDocSct", "Série de documentos", "TDocSct", "Description"},
    {TFilter::InvSeSu, "ffrmInvSeSu", "Tipo de documento", "TInvSeSu", "Name"},
    {TFilter::Supplier, "ffrmSupplie", "Fornecedor", "TSupplieView", "Name"},
    {TFilter::User, "ffrmUser", "Colaborador", "TUserX", "UserName"},
};

}  // namespace

TFrameSupplieDocSearch::TFrameSupplieDocSearch(QWidget* aParent, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut)
    : TfrFrame(aParent), FVM(new TViewModelSupplieDocSearch(this)), FDestroyFrame(aDestroyFrame), FFrameShortcut(std::move(aFrameShortcut)) {
    setObjectName(QStringLiteral("TFrameSupplieDocSearch"));
    WatchTasks(&FVM->Tasks());
    Build();
    const QDateTime now = QDateTime::currentDateTime();
    // addMonths clamps to the last day of a shorter month, so opening on 31 March starts the
    // period on the last day of February.
    FBegin->setDate(now.addMonths(-1).date());
    FEnd->setDate(now.date());
    // Refresh returns at once while this flag is true, so no search can start before the widgets
    // and dates are ready. It has to be cleared before the Refresh call below.
    FIsLoading = false;
    // Purchases, credit notes, stock entries and exits and settlements
    // written elsewhere: the list searches again with the filters it shows.
    (new TRecordFollower(this, {TRecordChangeKind::SupplierDocument}, [this] { Refresh(); }, &FVM->Tasks()))->SetReady([this] {
        // Refresh closes the drawer and hides the menu, so the follower is told to hold back while
        // the user has either of them open.
        return !FDrawer->IsOpen() && FNewMenu->isHidden();
    });
    Refresh();
}

// Defaulted here and not in the header, because destroying the FPickers pointers needs the
// complete TPicker type, which the header only declares.
TFrameSupplieDocSearch::~TFrameSupplieDocSearch() = default;

void TFrameSupplieDocSearch::Build() {
    using namespace ListsUi;
    const SearchParts::TTitledRows rows = SearchParts::TitledRows(
        this, Title, TViewModelSupplieDocSearch::CountText(0),
        [this](QHBoxLayout* aHeader) {
            FNew = ActionButton(this, QStringLiteral("btnNew"), QStringLiteral("Novo"));
            FFilterButton = MenuButton(this, QStringLiteral("btnFilterMaster"), QStringLiteral("Filtro"));
            aHeader->addWidget(FNew);
            aHeader->addWidget(FFilterButton);
        },
        FVM->Rows(), QStringLiteral("EntityName"));
    FCount = rows.Count;
    FGrid = rows.Grid;

    // The "Novo" menu drops under its button, over the list.
    FNewMenu = new QFrame(this);
    FNewMenu->setObjectName(QStringLiteral("lytNewMenu"));
    FNewMenu->setFrameShape(QFrame::StyledPanel);
    // Without a filled background the grid underneath would show through the panel.
    FNewMenu->setAutoFillBackground(true);
    auto* menu = new QVBoxLayout(FNewMenu);
    menu->setContentsMargins(6, 6, 6, 6);
    const struct {
        TNewKind Kind;
        const char* Name;
    } entries[] = {{TNewKind::Purchase, "btnNewPurchase"},
                   {TNewKind::CreditNote, "btnNewCreditNote"},
                   {TNewKind::StockIn, "btnNewStockIn"},
                   {TNewKind::StockOut, "btnNewStockOut"}};
    for (const auto& e : entries) {
        auto* b = MenuButton(FNewMenu, QString::fromLatin1(e.Name), TViewModelSupplieDocSearch::MenuTextOf(e.Kind));
        b->setMinimumWidth(180);
        menu->addWidget(b);
        // The click handler outlives this loop and the local entries array, so it captures a copy
        // of the kind and not the reference.
        const TNewKind kind = e.Kind;
        connect(b, &QAbstractButton::clicked, this, [this, kind] {
            TInvoice* stub = FVM->NewDocument(kind, TViewModelSupplieDocSearch::MenuTextOf(kind));
            FNewMenu->hide();
            // Calling an empty std::function throws, so the callback is tested first.
            if (FFrameShortcut) FFrameShortcut(stub);
        });
    }
    // ToggleNewMenu uses the menu's width to place it before it is first shown, so the size must
    // be settled here.
    FNewMenu->adjustSize();
    FNewMenu->hide();

    FDrawer = new TFilterDrawer(this);
    FDrawer->setObjectName(QStringLiteral("mtvFilter"));
    QVBoxLayout* f = FDrawer->Filters();
    const qint64 company = TSysVarSettingsVantor::GetInstance().CompanyId();
    // Adds a caption and a picker for one lookup. The picker goes into the slot numbered by its
    // filter value, not by its table position, and the handlers find it again by that value. They
    // capture filter and company by copy because they run long after Build has returned.
    auto addPicker = [&](const TSupplieDocLookup& aLookup) {
        f->addWidget(Label(FDrawer, QString::fromUtf8(aLookup.Caption), true));
        auto& picker = FPickers[int(aLookup.Filter)];
        picker = std::make_unique<TPicker>(FDrawer, QString::fromLatin1(aLookup.Name), QString::fromLatin1(aLookup.ClassName),
                                           QString::fromLatin1(aLookup.Column), 100);
        f->addWidget(picker->Button);
        const TFilter filter = aLookup.Filter;
        picker->SetText(FVM->Filter(filter).Text);
        // A choice is only stored in the view model; no search starts until the results button is
        // clicked or something else calls Refresh.
        picker->Picked = [this, filter](qint32 aId, const QString& aText) { FVM->SetFilter(filter, aId, aText); };
        connect(picker->Button->btnObjctId, &QAbstractButton::clicked, this, [this, filter, company] {
            // The second argument of Open depends on the filter: the club picker passes the
            // company id, the document series passes -9999999 and the others pass -9999997. The
            // supplier picker, for instance, passes -9999997. The current id is read at click
            // time.
            const qint64 param = filter == TFilter::Club ? company : (filter == TFilter::DocSct ? -9999999 : -9999997);
            FPickers[int(filter)]->Open(FVM->Filter(filter).Id, param);
        });
    };
    addPicker(kSupplieDocLookups[0]);
    f->addWidget(Label(FDrawer, QStringLiteral("Data do documento"), true));
    auto* dates = new QHBoxLayout;
    FBegin = DateBox(FDrawer, QStringLiteral("deBeginDate"));
    FEnd = DateBox(FDrawer, QStringLiteral("deEndDate"));
    dates->addWidget(FBegin);
    dates->addWidget(FEnd);
    f->addLayout(dates);
    for (int i = 1; i < 5; ++i) addPicker(kSupplieDocLookups[i]);
    // The switch: each click flips it; it counts at the next search.
    FPaySett = new QCheckBox(QString::fromUtf8("Liquidações"), FDrawer);
    FPaySett->setObjectName(QStringLiteral("swPaySett"));
    f->addWidget(FPaySett);
    f->addStretch(1);
    FDrawer->btnResults()->setObjectName(QStringLiteral("btnSearch"));
    connect(FVM, &TViewModelSupplieDocSearch::FiltersChanged, this, [this] {
        // Casting the index to TFilter relies on the five filters having the values 0 to 4, the
        // same numbers that index FPickers.
        for (int i = 0; i < 5; ++i) FPickers[i]->SetText(FVM->Filter(TFilter(i)).Text);
    });

    connect(FFilterButton, &QAbstractButton::clicked, FDrawer, &TFilterDrawer::Open);
    connect(FDrawer, &TFilterDrawer::ResultsClicked, this, &TFrameSupplieDocSearch::Refresh);
    connect(FNew, &QAbstractButton::clicked, this, &TFrameSupplieDocSearch::ToggleNewMenu);
    // OpenDocument compares against this same field name, so the two must change together.
    FGrid->SetOpenLinkField(QStringLiteral("DocumentNoLink"));
    connect(FGrid, &TDataGrid::LinkClicked, this, [this](int aRow, const QString& aField, const QString&) { OpenDocument(aRow, aField); });
}

// Opens the menu on one click of the button and closes it on the next.
void TFrameSupplieDocSearch::ToggleNewMenu() {
    if (FNewMenu->isVisible()) {
        FNewMenu->hide();
        return;
    }
    // Lines up the right edges of menu and button, with a gap of 2 pixels. With a button 80 wide
    // at x 300 and a menu 192 wide, the menu starts at 300 + 80 - 192 = 188. A button at x 50
    // would give -62, which the next step raises to 0.
    const QPoint below = FNew->mapTo(this, QPoint(FNew->width() - FNewMenu->width(), FNew->height() + 2));
    FNewMenu->move(qMax(0, below.x()), below.y());
    PopupRule::Follow(FNewMenu, FNew);
    // The drawer is created after the menu, and later siblings are stacked on top, so the menu is
    // raised.
    FNewMenu->raise();
    FNewMenu->show();
}

void TFrameSupplieDocSearch::Refresh() {
    if (FIsLoading) return;
    FDrawer->Close();
    FNewMenu->hide();
    // The grid stays disabled until the callback has a result to show, so no row of the previous
    // search can be opened meanwhile.
    FGrid->setEnabled(false);
    FCount->setText(TViewModelSupplieDocSearch::CountText(0));
    const TDateTime begin = TDateTime::FromDate(FBegin->date());
    // Takes midnight of the following day less one millisecond, so the last day counts in full: 31
    // March becomes 31 March 23:59:59.999. Equal begin and end dates cover one whole day.
    const TDateTime end = TDateTime::FromDate(FEnd->date()).AddDays(1).AddMs(-1);
    FVM->SearchDocumen(begin, end, FPaySett->isChecked(), [this](bool aOk, const QString& aError) {
        // Runs for failed searches too. The grid and the count are brought in line with the rows
        // present before any error message appears.
        FGrid->setEnabled(FGrid->HasDataRows());
        if (FGrid->HasDataRows()) FGrid->SelectFirstRow();
        FCount->setText(TViewModelSupplieDocSearch::CountText(FVM->GetCountDocumenList()));
        if (!aOk) ShowBaseErrorMessage(aError);
    });
}

void TFrameSupplieDocSearch::OpenDocument(int aRow, const QString& aField) {
    if (aField != QLatin1String("DocumentNoLink") || !FGrid->HasDataRows() || !FFrameShortcut) return;
    // A row without a document gives null and the click does nothing.
    if (TDocumen* doc = FVM->DocumenAt(aRow)) FFrameShortcut(doc);
}
