/*
 * Builds the shared parts of list screens: a filter drawer at the right edge, a club picker with
 * its drop, and the header, grid and footer rows. ListRows and TitledRows fill a screen and return
 * pointers to what they made; ListDrawer then ties the filter button to a drawer whose results
 * button closes it and runs the caller's function. The drawer and the drop float over their host
 * outside its layouts, so they compute their own geometry. What a sort or a pick does is left to
 * the screen's callbacks, and ShowSorted sets the grid's indicator, selection and enabled state
 * from the rows it holds.
 */
#include "Frame.SearchParts.h"

#include "Frame.DateBox.h"
#include "Frame.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Images.h"

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QIcon>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// fromRgba reads the first byte as alpha, so FF makes the header opaque; the rest is red D3, green
// D4 and blue D9.
const QColor kDrawerHeader = QColor::fromRgba(0xFFD3D4D9);


}  // namespace

QScrollArea* TFilterDrawer::FilterScroll(QWidget* aParent) {
    auto* scroll = new QScrollArea(aParent);
    scroll->setObjectName(QStringLiteral("scrFilters"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The body follows the viewport's width, and without a horizontal bar a filter with a larger
    // minimum width is cut at the edge, so filters must fit the drawer.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    // The viewport can fill its own background, so it is switched off along with the frame's for
    // the drawer's colour to show through.
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

TFilterDrawer::TFilterDrawer(QWidget* aHost) : QFrame(aHost), FHost(aHost) {
    setObjectName(QStringLiteral("lytFilter"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    setPalette(p);
    setFrameShape(QFrame::StyledPanel);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    auto* header = new QWidget(this);
    header->setAutoFillBackground(true);
    QPalette hp = header->palette();
    hp.setColor(QPalette::Window, kDrawerHeader);
    header->setPalette(hp);
    header->setFixedHeight(48);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 0, 8, 0);
    auto* title = new QLabel(QStringLiteral("Filtros"), header);
    title->setObjectName(QStringLiteral("lblFilterTitle"));
    QFont f = title->font();
    f.setPixelSize(16);
    f.setBold(true);
    title->setFont(f);
    headerRow->addWidget(title, 1);
    auto* close = new QToolButton(header);
    close->setObjectName(QStringLiteral("btnCloseFilter"));
    close->setAutoRaise(true);
    close->setIcon(TViewModelImages::GetInstance().Icon(
        TImageListId::BaseMenu, TViewModelImages::GetInstance().IndexOf(TImageListId::BaseMenu, QStringLiteral("Close"))));
    close->setToolTip(QStringLiteral("Fechar"));
    headerRow->addWidget(close);
    connect(close, &QToolButton::clicked, this, &TFilterDrawer::Close);
    rows->addWidget(header);

    QScrollArea* scroll = FilterScroll(this);
    auto* body = new QWidget(scroll);
    body->setAutoFillBackground(false);
    FFilters = new QVBoxLayout(body);
    FFilters->setContentsMargins(16, 16, 16, 16);
    FFilters->setSpacing(8);
    // Filters keep to the top; without this a few of them would spread over the whole height.
    FFilters->setAlignment(Qt::AlignTop);
    scroll->setWidget(body);
    rows->addWidget(scroll, 1);

    FResults = new TColorButton(this);
    FResults->setObjectName(QStringLiteral("btnResults"));
    FResults->setText(QStringLiteral("Ver resultados"));
    FResults->SetColors(TAppStyle::SettingColor("ButtonActiveFillColor", QColor(0x23, 0x2B, 0x31)), TAppStyle::SettingColor("ButtonActiveFillColor", QColor(0x23, 0x2B, 0x31)),
                        TAppStyle::SettingColor("ButtonTextActiveColor", Qt::white));
    FResults->setFixedHeight(40);
    auto* bottom = new QHBoxLayout();
    bottom->setContentsMargins(16, 8, 16, 16);
    bottom->addWidget(FResults);
    rows->addLayout(bottom);
    // The click is only passed on. The drawer does not close itself here; ListDrawer's handler
    // does that.
    connect(FResults, &QAbstractButton::clicked, this, &TFilterDrawer::ResultsClicked);

    // No layout of the host manages the drawer, so it learns of size changes by watching the
    // host's events.
    aHost->installEventFilter(this);
    // An explicit hide keeps the drawer from appearing together with a host that is shown later,
    // and eventFilter relies on it to tell a closed drawer.
    hide();
    PopupRule::FollowCloseButton(this, close);
}

// The drawer sits against the right edge at full height. If DrawerWidth were 360, a host 1000 wide
// would put it at x 640, and a host 300 wide would be covered from x 0.
void TFilterDrawer::Place() {
    const int width = qMin(DrawerWidth, FHost->width());
    setGeometry(FHost->width() - width, 0, width, FHost->height());
}

// The host may have been resized while the drawer was closed, when eventFilter ignores it, so the
// place is computed again. raise brings it above siblings made after it.
void TFilterDrawer::Open() {
    Place();
    show();
    raise();
}

void TFilterDrawer::Close() { hide(); }

// The test uses isHidden, not isVisible: a drawer opened before its host is shown is not visible
// yet but is not hidden either, and it must still be placed. The host's events are passed on to
// the base class, not consumed.
bool TFilterDrawer::eventFilter(QObject* aWatched, QEvent* aEvent) {
    // An open drawer follows its host's size, also before the host is first
    // shown (a drawer opened while the screen is being made gets the
    // screen's size only then).
    if (aWatched == FHost && (aEvent->type() == QEvent::Resize || aEvent->type() == QEvent::Show) && !isHidden()) Place();
    return QFrame::eventFilter(aWatched, aEvent);
}

// --- TClubPicker ----------------------------------------------------------------------------

TClubPicker::TClubPicker(QWidget* aParent, QWidget* aDropHost) : QWidget(aParent) {
    setObjectName(QStringLiteral("ffrmSmallSearchClubEnumBinding"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    FButton = new TColorButton(this);
    FButton->setObjectName(QStringLiteral("btnClub"));
    FButton->SetColors(QColor(0xF0, 0xF1, 0xF3), QColor(0xD3, 0xD4, 0xD9), TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31)));
    FButton->setFixedHeight(36);
    row->addWidget(FButton);
    // A click on an open drop closes it. Otherwise the picker only asks through OpenRequested, and
    // the owner answers with OpenSearch, because the selected id and the filter id come from
    // there.
    connect(FButton, &QAbstractButton::clicked, this, [this] {
        if (IsSearchOpen()) CloseSearch();
        else if (OpenRequested) OpenRequested();
    });

    // The drop is a child of aDropHost, not of the picker, because a child is clipped to its
    // parent and the list reaches below the button.
    FDrop = new QFrame(aDropHost);
    FDrop->setObjectName(QStringLiteral("pppClubs"));
    FDrop->setFrameShape(QFrame::Box);
    auto* drop = new QVBoxLayout(FDrop);
    drop->setContentsMargins(0, 0, 0, 0);
    FLookup = new TFrameSmallSearchForPopup(FDrop, this, QStringLiteral("Name"), false, QString(), false, true,
                                            QStringLiteral("Todos"), -9999999);
    FLookup->setObjectName(QStringLiteral("ffrmSmallSearchClubEnumBindingOS"));
    FLookup->SetClassName(QStringLiteral("TClub"));
    drop->addWidget(FLookup);
    // A drop under its button: Escape or a press beside it closes it.
    PopupRule::Follow(FDrop, FButton);
    FDrop->hide();
}

TClubPicker::~TClubPicker() = default;

void TClubPicker::SetText(const QString& aText) { FButton->setText(aText); }

QString TClubPicker::Text() const { return FButton->text(); }

void TClubPicker::OpenSearch(qint64 aSelectedId, qint64 aSearchIdParam) {
    QWidget* host = FDrop->parentWidget();
    // mapTo needs the host to be an ancestor of the button, so aDropHost must contain the picker.
    // The 2 pixels leave a gap under the button.
    const QPoint below = FButton->mapTo(host, QPoint(0, FButton->height() + 2));
    // The drop takes the space left in the host less 8 pixels, held between 120 and 260. In a host
    // 600 high with the drop at y 200, 392 are left and it gets 260; at y 450 it gets 142; at y
    // 550 only 42 are left and it gets 120.
    const int height = qMin(260, qMax(120, host->height() - below.y() - 8));
    FDrop->setGeometry(below.x(), below.y(), FButton->width(), height);
    FDrop->show();
    FDrop->raise();
    // The list is refreshed on each opening, so it follows the ids given this time and not those
    // of an earlier one.
    FLookup->RefreshFrame(TSmallSearchType::ByDescription, true, aSelectedId, aSearchIdParam);
}

void TClubPicker::CloseSearch() { FDrop->hide(); }

// isVisible is also false while the host is hidden, so a drop left open on a hidden screen counts
// as closed.
bool TClubPicker::IsSearchOpen() const { return FDrop->isVisible(); }

// The drop closes before Picked runs, so the handler finds the picker closed and may open it
// again. A pick without an object closes the drop and tells no one.
void TClubPicker::SearchObject(TSearchedObject& aObject) {
    CloseSearch();
    if (Picked && aObject.Object) Picked(aObject.Object);
}

void TClubPicker::CancelSearchObject() { CloseSearch(); }

// --- the rows of a list screen ---------------------------------------------------------------

namespace SearchParts {

TColorButton* ActionButton(QWidget* aParent, const QString& aName, const QString& aText, int aMinWidth) {
    auto* b = new TColorButton(aParent);
    b->setObjectName(aName);
    b->setText(aText);
    b->setMinimumHeight(36);
    // Zero or less sets no minimum, and the width follows the text.
    if (aMinWidth > 0) b->setMinimumWidth(aMinWidth);
    b->SetColors(TAppStyle::SettingColor("ButtonActiveFillColor", QColor(0x23, 0x2B, 0x31)),
                 TAppStyle::SettingColor("ButtonActiveStrokeColor", QColor(0x23, 0x2B, 0x31)),
                 TAppStyle::SettingColor("ButtonTextActiveColor", Qt::white));
    return b;
}

TColorButton* MenuButton(QWidget* aParent, const QString& aName, const QString& aText, int aMinWidth) {
    // It starts as an action button so that both kinds share their size rules; only the colours
    // are set anew.
    TColorButton* b = ActionButton(aParent, aName, aText, aMinWidth);
    b->SetColors(TAppStyle::SettingColor("MenuIconColor", QColor(0xE4, 0xE6, 0xEA)),
                 TAppStyle::SettingColor("MenuIconColor", QColor(0xE4, 0xE6, 0xEA)),
                 TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31)));
    return b;
}

QLabel* Label(QWidget* aParent, const QString& aText, bool aBold) {
    auto* l = new QLabel(aText, aParent);
    if (aBold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// Unlike Label, this also sets the form's text colour. A pixel size of zero or less keeps the
// inherited size.
QLabel* FormLabel(QWidget* aParent, const QString& aText, bool aBold, int aPixelSize) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setBold(aBold);
    if (aPixelSize > 0) f.setPixelSize(aPixelSize);
    l->setFont(f);
    TAppStyle::SetTextColor(l, TAppStyle::SettingColor("FormFontColor", QColor(0x23, 0x2B, 0x31)));
    return l;
}

QDateEdit* DateEdit(QWidget* aParent, const QString& aName) {
    auto* d = new TDateEdit(aParent);
    d->setObjectName(aName);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QToolButton* SearchButton(QWidget* aParent, const QString& aName) {
    auto* b = new QToolButton(aParent);
    b->setObjectName(aName);
    b->setIcon(QIcon(QStringLiteral(":/vantor/icons/search.svg")));
    b->setIconSize(QSize(16, 16));
    b->setToolTip(QStringLiteral("Pesquisar"));
    // The button shows only an icon, so this name is what a screen reader can announce.
    b->setAccessibleName(QStringLiteral("Pesquisar"));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Gives a screen its background and its root layout. A widget holds only one layout, so call this
// once, on a screen that has none; ListRows and TitledRows already do it.
QVBoxLayout* FormRows(QWidget* aScreen) {
    // A child widget does not paint its palette's Window colour unless it fills its background, so
    // both settings are needed.
    aScreen->setAutoFillBackground(true);
    QPalette p = aScreen->palette();
    p.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    aScreen->setPalette(p);
    auto* root = new QVBoxLayout(aScreen);
    root->setContentsMargins(12, 8, 12, 8);
    return root;
}

TListRows ListRows(TfrFrame* aScreen, const TListLook& aLook, TGridModel* aModel, std::function<void(const QString&)> aSort,
                   std::function<void(TDataGrid*)> aBeforeConfig) {
    TListRows rows;
    rows.Root = FormRows(aScreen);

    auto* header = new QHBoxLayout;
    rows.Title = Label(aScreen, aLook.Title, true);
    header->addWidget(rows.Title, 1);
    rows.Filter = MenuButton(aScreen, aLook.FilterName, QStringLiteral("Filtro"), 110);
    header->addWidget(rows.Filter);
    rows.Root->addLayout(header);

    rows.Grid = new TDataGrid(aScreen);
    rows.Grid->setObjectName(QStringLiteral("grdData"));
    rows.Grid->SetGridModel(aModel);
    rows.Grid->SetStretchField(aLook.Stretch);
    rows.Grid->SetSortEnabled(true);
    rows.Grid->SetSortHandler(std::move(aSort));
    // The hook runs when the grid has its model, stretch field and sort handler but before
    // ConfigGrid, so this is the place for settings that ConfigGrid should find already made. It
    // may be empty.
    if (aBeforeConfig) aBeforeConfig(rows.Grid);
    rows.Root->addWidget(rows.Grid, 1);
    aScreen->ConfigGrid(rows.Grid);

    auto* footer = new QHBoxLayout;
    rows.Add = ActionButton(aScreen, QStringLiteral("btnAdd"), QStringLiteral("Novo"), aLook.AddMinWidth);
    footer->addWidget(rows.Add);
    footer->addStretch(1);
    rows.Count = Label(aScreen, aLook.Count, true);
    footer->addWidget(rows.Count);
    rows.Root->addLayout(footer);
    return rows;
}

TTitledRows TitledRows(TfrFrame* aScreen, const QString& aTitle, const QString& aCount, const std::function<void(QHBoxLayout*)>& aButtons,
                       TGridModel* aModel, const QString& aStretch) {
    TTitledRows rows;
    rows.Root = FormRows(aScreen);
    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->addWidget(FormLabel(aScreen, aTitle, true, 18));
    rows.Count = FormLabel(aScreen, aCount);
    rows.Count->setObjectName(QStringLiteral("lblCount"));
    titles->addWidget(rows.Count);
    header->addLayout(titles, 1);
    // aButtons is called without a test, unlike aBeforeConfig in ListRows, and an empty
    // std::function throws, so a function must be passed. It runs after the titles are added,
    // which places the buttons to their right.
    aButtons(header);
    rows.Root->addLayout(header);

    rows.Grid = new TDataGrid(aScreen);
    rows.Grid->setObjectName(QStringLiteral("grdData"));
    rows.Grid->SetGridModel(aModel);
    rows.Grid->SetStretchField(aStretch);
    rows.Grid->SetBoldFirstColumn(true);
    rows.Grid->ApplyFieldSizes();
    aScreen->ConfigGrid(rows.Grid);
    // The grid starts disabled; ShowSorted enables it once there are rows.
    rows.Grid->setEnabled(false);
    rows.Root->addWidget(rows.Grid, 1);
    return rows;
}

// The drawer and its results button are renamed here, so code that looks them up by object name
// must use these names and not those set in the constructor.
TFilterDrawer* ListDrawer(QWidget* aScreen, TColorButton* aFilter, std::function<void()> aResults) {
    auto* drawer = new TFilterDrawer(aScreen);
    drawer->setObjectName(QStringLiteral("mtvFilter"));
    drawer->btnResults()->setObjectName(QStringLiteral("btnSearch"));
    QObject::connect(aFilter, &QAbstractButton::clicked, drawer, &TFilterDrawer::Open);
    // The drawer closes before aResults runs, so the list is uncovered when the caller's function
    // starts. aResults is called without a test and must not be empty.
    QObject::connect(drawer, &TFilterDrawer::ResultsClicked, aScreen, [drawer, aResults = std::move(aResults)] {
        drawer->Close();
        aResults();
    });
    return drawer;
}

// Call it after the model has its new rows, since they decide the rest. A selection made earlier
// is not kept: the first row is selected each time, and an empty grid is disabled with nothing
// selected here.
void ShowSorted(TDataGrid* aGrid, const QString& aField, bool aAscending) {
    aGrid->SetSortIndicator(aField, aAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    if (aGrid->HasDataRows()) aGrid->SelectFirstRow();
    aGrid->setEnabled(aGrid->HasDataRows());
}

}  // namespace SearchParts
