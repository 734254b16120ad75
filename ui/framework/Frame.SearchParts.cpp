#include "Frame.SearchParts.h"

#include "Frame.SmallSearchForPopup.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Images.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor kDrawerHeader = QColor::fromRgba(0xFFD3D4D9);


}  // namespace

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

    // A drawer of many filters scrolls rather than squeezing them.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrFilters"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    auto* body = new QWidget(scroll);
    body->setAutoFillBackground(false);
    FFilters = new QVBoxLayout(body);
    FFilters->setContentsMargins(16, 16, 16, 16);
    FFilters->setSpacing(8);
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
    connect(FResults, &QAbstractButton::clicked, this, &TFilterDrawer::ResultsClicked);

    aHost->installEventFilter(this);
    hide();
}

void TFilterDrawer::Place() {
    const int width = qMin(DrawerWidth, FHost->width());
    setGeometry(FHost->width() - width, 0, width, FHost->height());
}

void TFilterDrawer::Open() {
    Place();
    show();
    raise();
}

void TFilterDrawer::Close() { hide(); }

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
    connect(FButton, &QAbstractButton::clicked, this, [this] {
        if (IsSearchOpen()) CloseSearch();
        else if (OpenRequested) OpenRequested();
    });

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
    FDrop->hide();
}

TClubPicker::~TClubPicker() = default;

void TClubPicker::SetText(const QString& aText) { FButton->setText(aText); }

QString TClubPicker::Text() const { return FButton->text(); }

void TClubPicker::OpenSearch(qint64 aSelectedId, qint64 aSearchIdParam) {
    QWidget* host = FDrop->parentWidget();
    const QPoint below = FButton->mapTo(host, QPoint(0, FButton->height() + 2));
    const int height = qMin(260, qMax(120, host->height() - below.y() - 8));
    FDrop->setGeometry(below.x(), below.y(), FButton->width(), height);
    FDrop->show();
    FDrop->raise();
    FLookup->RefreshFrame(TSmallSearchType::ByDescription, true, aSelectedId, aSearchIdParam);
}

void TClubPicker::CloseSearch() { FDrop->hide(); }

bool TClubPicker::IsSearchOpen() const { return FDrop->isVisible(); }

void TClubPicker::SearchObject(TSearchedObject& aObject) {
    CloseSearch();
    if (Picked && aObject.Object) Picked(aObject.Object);
}

void TClubPicker::CancelSearchObject() { CloseSearch(); }
