#include "Frame.CalendarV2.h"

#include "Classes.Pickers.h"
#include "Classes.Placeholder.h"
#include "Frame.SearchParts.h"
#include "Planner.Model.h"
#include "Planner.View.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "ViewModel.Images.h"
#include "ViewModel.SmallSearch.h"

#include <QAbstractScrollArea>
#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct TCalendarMakers {
    std::array<TFrameCalendarV2::TListViewMaker, 2> Lists;
    TFrameCalendarV2::TEventEditorMaker EventEditor;
    TFrameCalendarV2::TTaskEditorMaker TaskEditor;
    TFrameCalendarV2::TTaskSearchMaker TaskSearch;
};

TCalendarMakers& calendarMakers() {
    static TCalendarMakers makers;
    return makers;
}

QPushButton* agendaButton(const QString& aText, const char* aName, QWidget* aParent, int aWidth = 0) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setCursor(Qt::PointingHandCursor);
    if (aWidth > 0) b->setFixedWidth(aWidth);
    return b;
}

// Keeps a strip above a planner as wide as the planner's columns: the room
// the planner's vertical scroll bar takes (when it shows) is left empty at
// the strip's right, so both stretch their days over the same width.
class TStripGutter : public QObject {
public:
    TStripGutter(QAbstractScrollArea* aPlanner, QAbstractScrollArea* aStrip, QWidget* aGutter)
        : QObject(aGutter), FPlanner(aPlanner), FStrip(aStrip), FGutter(aGutter) {
        aPlanner->viewport()->installEventFilter(this);
        aStrip->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* aEvent) override {
        if (aEvent->type() == QEvent::Resize || aEvent->type() == QEvent::Show) Align();
        return false;
    }

private:
    void Align() {
        const int planner = FPlanner->width() - FPlanner->viewport()->width();
        const int strip = FStrip->width() - FStrip->viewport()->width();
        const int gutter = std::max(0, planner - strip);
        if (FGutter->width() != gutter || FGutter->minimumWidth() != gutter) FGutter->setFixedWidth(gutter);
    }
    QAbstractScrollArea* FPlanner;
    QAbstractScrollArea* FStrip;
    QWidget* FGutter;
};

}  // namespace

// ------------------------------------------------------------------ makers

void TFrameCalendarV2::SetListViewMaker(TCalendarList aList, TListViewMaker aMaker) {
    calendarMakers().Lists[int(aList)] = std::move(aMaker);
}
void TFrameCalendarV2::SetEventEditorMaker(TEventEditorMaker aMaker) { calendarMakers().EventEditor = std::move(aMaker); }
void TFrameCalendarV2::SetTaskEditorMaker(TTaskEditorMaker aMaker) { calendarMakers().TaskEditor = std::move(aMaker); }
void TFrameCalendarV2::SetTaskSearchMaker(TTaskSearchMaker aMaker) { calendarMakers().TaskSearch = std::move(aMaker); }
const TFrameCalendarV2::TEventEditorMaker& TFrameCalendarV2::EventEditorMaker() { return calendarMakers().EventEditor; }
const TFrameCalendarV2::TTaskEditorMaker& TFrameCalendarV2::TaskEditorMaker() { return calendarMakers().TaskEditor; }
const TFrameCalendarV2::TTaskSearchMaker& TFrameCalendarV2::TaskSearchMaker() { return calendarMakers().TaskSearch; }
bool TFrameCalendarV2::HasListViewMaker(TCalendarList aList) { return bool(calendarMakers().Lists[int(aList)]); }
bool TFrameCalendarV2::HasEventEditorMaker() { return bool(calendarMakers().EventEditor); }
bool TFrameCalendarV2::HasTaskEditorMaker() { return bool(calendarMakers().TaskEditor); }
bool TFrameCalendarV2::HasTaskSearchMaker() { return bool(calendarMakers().TaskSearch); }

// ------------------------------------------------------------------ overlay host

QString TCalendarOverlayHost::PanelName(TCalendarOverlay aOverlay) {
    static const char* names[] = {"gplEventCRUD",  "gplTaskXCRUD",   "gplSelectClient", "gplSelectProspec",      "gplSelectSessioX",
                                  "gplMemberDetail", "gplSendMailing", "gplSearchTaskX",  "gplConfirmLostChanges", "gplConfirmEventAlreadyScheduled"};
    return QString::fromLatin1(names[int(aOverlay)]);
}

QString TCalendarOverlayHost::PanelTitle(TCalendarOverlay aOverlay) {
    switch (aOverlay) {
    case TCalendarOverlay::SelectClient: return QStringLiteral("SELECIONE UM CLIENTE");
    case TCalendarOverlay::SelectProspec: return QStringLiteral("SELECIONE UM PROSPECT");
    case TCalendarOverlay::SelectSessioX: return QStringLiteral("SELECIONE UMA SESSÃO");
    case TCalendarOverlay::SearchTaskX: return QStringLiteral("LISTA DE TAREFAS");
    default: return {};
    }
}

QSize TCalendarOverlayHost::PanelSize(TCalendarOverlay aOverlay) {
    switch (aOverlay) {
    case TCalendarOverlay::EventCRUD:
    case TCalendarOverlay::TaskXCRUD: return {720, 640};
    case TCalendarOverlay::SelectClient:
    case TCalendarOverlay::SelectProspec:
    case TCalendarOverlay::SelectSessioX:
    case TCalendarOverlay::SearchTaskX: return {760, 520};
    case TCalendarOverlay::MemberDetail: return {420, 560};
    case TCalendarOverlay::SendMailing: return {560, 600};
    default: return {460, 240};
    }
}

QWidget* TCalendarOverlayHost::Panel(TCalendarOverlay aOverlay) {
    const int i = int(aOverlay);
    if (FPanels[i]) return FPanels[i];
    auto* panel = new QFrame(FHost);
    panel->setObjectName(PanelName(aOverlay));
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    auto* box = new QVBoxLayout(panel);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    const QString title = PanelTitle(aOverlay);
    if (!title.isEmpty()) {
        auto* bar = new QWidget(panel);
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(16, 8, 8, 8);
        auto* header = new QLabel(title, bar);
        header->setObjectName(PanelName(aOverlay) + QStringLiteral("Title"));
        QFont f = header->font();
        f.setBold(true);
        header->setFont(f);
        row->addWidget(header, 1);
        auto* close = agendaButton(QStringLiteral("x"), "", bar, 32);
        close->setObjectName(QStringLiteral("btnCancel") + PanelName(aOverlay).mid(3));
        QObject::connect(close, &QPushButton::clicked, panel, [this, aOverlay] {
            if (CloseClicked) CloseClicked(aOverlay);
            else Show(aOverlay, false);
        });
        row->addWidget(close);
        box->addWidget(bar);
    }
    auto* holder = new QWidget(panel);
    holder->setObjectName(QStringLiteral("lyt") + PanelName(aOverlay).mid(3));
    auto* inner = new QVBoxLayout(holder);
    inner->setContentsMargins(0, 0, 0, 0);
    box->addWidget(holder, 1);
    panel->hide();
    FPanels[i] = panel;
    FHolders[i] = holder;
    return panel;
}

QWidget* TCalendarOverlayHost::Holder(TCalendarOverlay aOverlay) {
    Panel(aOverlay);
    return FHolders[int(aOverlay)];
}

void TCalendarOverlayHost::Show(TCalendarOverlay aOverlay, bool aVisible) {
    if (!aVisible && !FPanels[int(aOverlay)]) return;
    QWidget* panel = Panel(aOverlay);
    if (aVisible) {
        const QSize want = PanelSize(aOverlay);
        const QSize size(qMin(want.width(), qMax(200, FHost->width() - 40)), qMin(want.height(), qMax(160, FHost->height() - 40)));
        panel->setGeometry((FHost->width() - size.width()) / 2, (FHost->height() - size.height()) / 2, size.width(), size.height());
        panel->show();
        panel->raise();
    } else {
        panel->hide();
        panel->lower();
    }
}

bool TCalendarOverlayHost::IsVisible(TCalendarOverlay aOverlay) const {
    const QWidget* p = FPanels[int(aOverlay)];
    return p && !p->isHidden();
}

// ------------------------------------------------------------------ construction

TFrameCalendarV2::TView TFrameCalendarV2::ViewOfCalendarViewId(int aCalendarViewId) {
    switch (aCalendarViewId) {
    case 0: return cvListEvent;
    case 2: return cvStaff;
    case 3: return cvStudio;
    case 4: return cvListTask;
    default: return cvWeek;
    }
}

TFrameCalendarV2::TFrameCalendarV2(QWidget* aOwner, TCallbacks aCallbacks)
    : TfrFrame(aOwner), FCallbacks(std::move(aCallbacks)), FOverlays(this) {
    setObjectName(QStringLiteral("frmCalendarV2"));
    StartLoadingData();
    FVMCalendar = new TViewModelCalendarV2(this);
    WatchTasks(&FVMCalendar->Tasks());
    // The current week; the task list from the first day of last month to the end of this month.
    const TDateTime now = TDateTime::Now();
    FCalendarDate = now;
    FBeginDateFilter = TViewModelCalendarV2::MondayOf(now);
    FEndDateFilter = TViewModelCalendarV2::EndOfDay(FBeginDateFilter.AddDays(6));
    const QDate today = now.Date();
    const QDate firstPrev = QDate(today.year(), today.month(), 1).addMonths(-1);
    FTaskStartDate = TDateTime::FromDate(firstPrev);
    FTaskEndDate = TViewModelCalendarV2::EndOfDay(TDateTime::FromDate(QDate(today.year(), today.month(), today.daysInMonth())));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    FBackground = new QWidget(this);
    FBackground->setObjectName(QStringLiteral("rcBackground"));
    auto* box = new QVBoxLayout(FBackground);
    box->setContentsMargins(8, 8, 8, 8);
    box->setSpacing(6);
    root->addWidget(FBackground);
    BuildHeader(FBackground);
    BuildViews(FBackground);
    BuildFooter(FBackground);
    BuildFilterDrawer();
    BuildRepeatPanel();

    FOverlays.CloseClicked = [this](TCalendarOverlay aOverlay) {
        if (aOverlay == TCalendarOverlay::SelectClient) btnCancelSelectClientClick();
        else if (aOverlay == TCalendarOverlay::SelectProspec) btnCancelSelectProspecClick();
        else FOverlays.Show(aOverlay, false);
    };
    connect(FVMCalendar, &TViewModelCalendarV2::LoadDone, this, &TFrameCalendarV2::OnLoadDone);
    connect(FVMCalendar, &TViewModelCalendarV2::LoadFailed, this, &TFrameCalendarV2::OnLoadFailed);
    connect(FVMCalendar, &TViewModelCalendarV2::SaveDone, this, &TFrameCalendarV2::OnSaveDone);
    connect(FVMCalendar, &TViewModelCalendarV2::SaveFailed, this, &TFrameCalendarV2::OnSaveFailed);
    connect(FVMCalendar, &TViewModelCalendarV2::BindingChanged, this, &TFrameCalendarV2::UpdateBindingTexts);

    ConfigureViewHeader();
    for (auto b : {TCalendarBinding::Club, TCalendarBinding::EventStatus, TCalendarBinding::EntityType, TCalendarBinding::StaffFilter,
                   TCalendarBinding::StaffEntityType, TCalendarBinding::TaskXDate, TCalendarBinding::TaskStatus, TCalendarBinding::Group,
                   TCalendarBinding::EntityTypeTask})
        UpdateBindingTexts(b);
    StopLoadingData();
}

TFrameCalendarV2::~TFrameCalendarV2() = default;

void TFrameCalendarV2::BuildHeader(QWidget* aParent) {
    auto* header = new QWidget(aParent);
    header->setObjectName(QStringLiteral("gplHeader"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    btnToday = agendaButton(QStringLiteral("Hoje"), "btnToday", header, 64);
    btnBack = agendaButton(QStringLiteral("<"), "btnBack", header, 44);
    btnForward = agendaButton(QStringLiteral(">"), "btnForward", header, 44);
    btnDateOfCalendar = agendaButton(QString(), "btnDateOfCalendar", header, 200);
    row->addWidget(btnToday);
    row->addWidget(btnBack);
    row->addWidget(btnForward);
    row->addWidget(btnDateOfCalendar);
    gplSubHeader = new QWidget(header);
    gplSubHeader->setObjectName(QStringLiteral("gplSubHeader"));
    auto* sub = new QHBoxLayout(gplSubHeader);
    sub->setContentsMargins(0, 0, 0, 0);
    btnExport = agendaButton(QStringLiteral("Exportar"), "btnExport", gplSubHeader);
    btnMore = agendaButton(QStringLiteral("..."), "btnMore", gplSubHeader, 44);
    sub->addWidget(btnExport);
    sub->addWidget(btnMore);
    sub->addStretch(1);
    row->addWidget(gplSubHeader, 1);
    auto* spacer = new QWidget(header);
    row->addWidget(spacer, 1);
    btnInfo = agendaButton(QStringLiteral("?"), "btnInfo", header, 32);
    row->addWidget(btnInfo);
    btnFilterView = agendaButton(QStringLiteral("Semana"), "btnFilterView", header, 200);
    row->addWidget(btnFilterView);
    btnFilterMaster = agendaButton(QStringLiteral("Filtro"), "btnFilterMaster", header, 120);
    row->addWidget(btnFilterMaster);
    aParent->layout()->addWidget(header);

    // The view switcher, a popup under its button.
    auto* menu = new QFrame(this);
    menu->setObjectName(QStringLiteral("pppFilterView"));
    menu->setFrameShape(QFrame::Box);
    menu->setAutoFillBackground(true);
    auto* mbox = new QVBoxLayout(menu);
    mbox->setContentsMargins(4, 4, 4, 4);
    const std::pair<TView, std::pair<const char*, const char*>> items[] = {
        {cvWeek, {"lbiWeekly", "Semana"}},
        {cvStaff, {"lbiStaff", "Colaboradores"}},
        {cvStudio, {"lbiStudio", "Espaços"}},
        {cvListEvent, {"lbiListEvent", "Lista (Agendamentos)"}},
        {cvListTask, {"lbiListTask", "Lista (Tarefas)"}},
    };
    for (const auto& [view, names] : items) {
        auto* b = agendaButton(QString::fromUtf8(names.second), names.first, menu);
        const TView v = view;
        connect(b, &QPushButton::clicked, this, [this, v] { lbiViewClick(v); });
        mbox->addWidget(b);
    }
    menu->hide();
    FViewMenu = menu;

    connect(btnFilterView, &QPushButton::clicked, this, [this] {
        if (FViewMenu->isVisible()) {
            FViewMenu->hide();
            return;
        }
        const QPoint at = btnFilterView->mapTo(this, QPoint(0, btnFilterView->height()));
        FViewMenu->setGeometry(at.x(), at.y(), btnFilterView->width(), FViewMenu->sizeHint().height());
        PopupRule::Follow(FViewMenu, btnFilterView);
        FViewMenu->show();
        FViewMenu->raise();
    });
    connect(btnToday, &QPushButton::clicked, this, &TFrameCalendarV2::btnTodayClick);
    connect(btnBack, &QPushButton::clicked, this, &TFrameCalendarV2::btnBackClick);
    connect(btnForward, &QPushButton::clicked, this, &TFrameCalendarV2::btnForwardClick);
    connect(btnFilterMaster, &QPushButton::clicked, this, [this] {
        SelectFilterTab();
        FFilterDrawer->Open();
    });
    connect(btnInfo, &QPushButton::clicked, this, [this] {
        ShowBaseHelpHtmlMessage(HelpHtml(CurrentView() == cvStaff ? THelpTopic::Staff : THelpTopic::Studio));
    });
}

void TFrameCalendarV2::BuildFooter(QWidget* aParent) {
    auto* footer = new QWidget(aParent);
    footer->setObjectName(QStringLiteral("gplFooter"));
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    btnFooterSetTimeLine = agendaButton(QStringLiteral("30 min"), "btnFooterSetTimeLine", footer, 120);
    row->addWidget(btnFooterSetTimeLine);
    lblFooterCount = new QLabel(footer);
    lblFooterCount->setObjectName(QStringLiteral("lblFooterCount"));
    lblFooterCount2 = new QLabel(footer);
    lblFooterCount2->setObjectName(QStringLiteral("lblFooterCount2"));
    row->addWidget(lblFooterCount);
    row->addWidget(lblFooterCount2);
    row->addStretch(1);
    lblFooterSetAvailability = agendaButton(QStringLiteral("Configurar Disponibilidade"), "lblFooterSetAvailability", footer, 230);
    lblFooterSetAvailability->setFlat(true);
    row->addWidget(lblFooterSetAvailability);
    btnAdd = agendaButton(QStringLiteral("Novo Evento"), "btnAdd", footer, 200);
    row->addWidget(btnAdd);
    aParent->layout()->addWidget(footer);

    auto* menu = new QFrame(this);
    menu->setObjectName(QStringLiteral("pppPropertiesPlanner"));
    menu->setFrameShape(QFrame::Box);
    menu->setAutoFillBackground(true);
    auto* mbox = new QVBoxLayout(menu);
    mbox->setContentsMargins(4, 4, 4, 4);
    for (const auto& [minutes, name] : {std::pair{60, "lbi60min"}, std::pair{30, "lbi30min"}, std::pair{15, "lbi15min"}}) {
        auto* b = agendaButton(QStringLiteral("%1 min").arg(minutes), name, menu);
        const int m = minutes;
        connect(b, &QPushButton::clicked, this, [this, m] { lbiMinClick(m); });
        mbox->addWidget(b);
    }
    menu->hide();
    FTimeLineMenu = menu;
    connect(btnFooterSetTimeLine, &QPushButton::clicked, this, [this] {
        if (FTimeLineMenu->isVisible()) {
            FTimeLineMenu->hide();
            return;
        }
        const QSize hint = FTimeLineMenu->sizeHint();
        const QPoint at = btnFooterSetTimeLine->mapTo(this, QPoint(0, -hint.height()));
        FTimeLineMenu->setGeometry(at.x(), at.y(), btnFooterSetTimeLine->width(), hint.height());
        PopupRule::Follow(FTimeLineMenu, btnFooterSetTimeLine);
        FTimeLineMenu->show();
        FTimeLineMenu->raise();
    });
    connect(lblFooterSetAvailability, &QPushButton::clicked, this, &TFrameCalendarV2::lblFooterSetAvailabilityClick);
    connect(btnAdd, &QPushButton::clicked, this, &TFrameCalendarV2::OnAddClicked);
}

void TFrameCalendarV2::SetupPlanner(TPlannerView* aView, TPlannerModel* aModel, bool aAvailability) {
    aView->SetModel(aModel);
    aView->SetHeaderHeight(44);
    aView->SetRowHeaderWidth(56);
    aView->SetStretchColumns(true);
    aView->SetUnitSize(50);
    aView->SetCurrentTimeLine(true);
    aView->SetCellColors(QColor(Qt::white), QColor(0xDD, 0xEE, 0xFB));
    for (const QString& name : {QStringLiteral("Repeat"), QStringLiteral("Repeat_Availability"), QStringLiteral("NoSessionAlert")})
        aView->SetPicture(name, AgendaIcon(name));
    aModel->BeginUpdate();
    aModel->SetTimeUnit(aAvailability ? 30 : FTimeUnit);
    aModel->EndUpdate();
    aView->AfterDrawItem = [this, aView, aAvailability](QPainter& aPainter, const QRectF& aRect, const TPlannerItem& aItem) {
        (void)aView;
        DrawItemIcons(aPainter, aRect, aItem, aAvailability);
    };
}

void TFrameCalendarV2::WirePlanner(TPlannerView* aView) {
    aView->BeforeMove = [this](const TPlannerItem& aItem) { return BeforeMoveItem(aItem); };
    aView->BeforeSize = [this](const TPlannerItem& aItem) { return BeforeSizeItem(aItem); };
    connect(aView, &TPlannerView::ItemMoved, this,
            [this, aView](const TPlannerItem& aItem, int, TDateTime, TDateTime) { AfterMoveItem(aView, aItem, false); });
    connect(aView, &TPlannerView::ItemResized, this,
            [this, aView](const TPlannerItem& aItem, int, TDateTime, TDateTime) { AfterMoveItem(aView, aItem, true); });
    connect(aView, &TPlannerView::DoubleClicked, this,
            [this, aView](int aPosition, TDateTime aStart, TDateTime aEnd) { OnPlannerDoubleClicked(aView, aPosition, aStart, aEnd); });
    connect(aView, &TPlannerView::ItemDoubleClicked, this, &TFrameCalendarV2::OnPlannerItemDoubleClicked);
}

QWidget* TFrameCalendarV2::MakeListSlot(TCalendarList aList) {
    auto* slot = new QWidget(tbcCalendarView);
    slot->setObjectName(aList == TCalendarList::Events ? QStringLiteral("tbiListEvent") : QStringLiteral("tbiListTask"));
    auto* box = new QVBoxLayout(slot);
    box->setContentsMargins(0, 0, 0, 0);
    iCalendarListView* view = nullptr;
    if (const auto& maker = calendarMakers().Lists[int(aList)]) view = maker(slot, *this);
    if (!view)
        view = new TCalendarPlaceholderFrame(
            slot, aList == TCalendarList::Events ? QStringLiteral("TFrameCalendarEventList") : QStringLiteral("TFrameCalendarTaskList"), {});
    box->addWidget(view->ListFrame());
    FListViews[int(aList)] = view;
    FListSlots[int(aList)] = slot;
    return slot;
}

void TFrameCalendarV2::BuildViews(QWidget* aParent) {
    tbcCalendarView = new QStackedWidget(aParent);
    tbcCalendarView->setObjectName(QStringLiteral("tbcCalendarView"));
    aParent->layout()->addWidget(tbcCalendarView);
    auto plannerPair = [this](QWidget* aTab, TPlannerModel*& aTaskModel, TPlannerView*& aTaskView, TPlannerModel*& aModel,
                              TPlannerView*& aView, const char* aTaskName, const char* aName) {
        auto* box = new QVBoxLayout(aTab);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(2);
        aTaskModel = new TPlannerModel(this);
        aTaskView = new TPlannerView(aTab);
        aTaskView->setObjectName(QString::fromLatin1(aTaskName));
        aTaskView->SetModel(aTaskModel);
        aTaskView->SetHeaderHeight(36);
        aTaskView->SetRowHeaderWidth(56);
        aTaskView->SetStretchColumns(true);
        aTaskView->SetRulerLabels(false);
        aTaskView->SetReadOnly(true);
        aTaskView->SetUnitSize(22);
        aTaskView->setFixedHeight(36 + 3 * 22 + 4);
        aTaskModel->BeginUpdate();
        aTaskModel->SetTimeUnit(60);
        TPlannerTimeLine line;
        line.UnitMinutes = 60;
        line.DisplayStart = 0;
        line.DisplayEnd = 2;
        line.ActiveStart = 0;
        line.ActiveEnd = 3;
        aTaskModel->SetTimeLine(line);
        aTaskModel->EndUpdate();
        aModel = new TPlannerModel(this);
        aView = new TPlannerView(aTab);
        aView->setObjectName(QString::fromLatin1(aName));
        SetupPlanner(aView, aModel, false);
        WirePlanner(aView);
        auto* stripRow = new QHBoxLayout();
        stripRow->setContentsMargins(0, 0, 0, 0);
        stripRow->setSpacing(0);
        stripRow->addWidget(aTaskView, 1);
        auto* gutter = new QWidget(aTab);
        gutter->setObjectName(QString::fromLatin1(aTaskName) + QStringLiteral("Gutter"));
        gutter->setFixedWidth(0);
        stripRow->addWidget(gutter);
        new TStripGutter(aView, aTaskView, gutter);
        box->addLayout(stripRow);
        box->addWidget(aView, 1);
    };
    auto single = [this](QWidget* aTab, TPlannerModel*& aModel, TPlannerView*& aView, const char* aName, bool aAvailability) {
        auto* box = new QVBoxLayout(aTab);
        box->setContentsMargins(0, 0, 0, 0);
        aModel = new TPlannerModel(this);
        aView = new TPlannerView(aTab);
        aView->setObjectName(QString::fromLatin1(aName));
        SetupPlanner(aView, aModel, aAvailability);
        WirePlanner(aView);
        box->addWidget(aView, 1);
    };

    // week
    auto* weekly = new QWidget(tbcCalendarView);
    weekly->setObjectName(QStringLiteral("tbiWeekly"));
    auto* wbox = new QVBoxLayout(weekly);
    wbox->setContentsMargins(0, 0, 0, 0);
    tbcWeekly = new QStackedWidget(weekly);
    tbcWeekly->setObjectName(QStringLiteral("tbcWeekly"));
    wbox->addWidget(tbcWeekly);
    auto* weekEvents = new QWidget(tbcWeekly);
    weekEvents->setObjectName(QStringLiteral("tbiWeeklyEvent"));
    plannerPair(weekEvents, FWeekTaskModel, FWeekTaskView, FWeekModel, FWeekView, "plnTaskXWeekly", "plnCalendarWeekley");
    FWeekView->SetHeaderHeight(0);  // the task strip above carries the days
    auto* weekAvail = new QWidget(tbcWeekly);
    weekAvail->setObjectName(QStringLiteral("tbiWeeklyAvailability"));
    single(weekAvail, FWeekAvailModel, FWeekAvailView, "plnCalendarWeekleyAvailability", true);
    tbcWeekly->addWidget(weekEvents);
    tbcWeekly->addWidget(weekAvail);

    // staff
    auto* staff = new QWidget(tbcCalendarView);
    staff->setObjectName(QStringLiteral("tbiStaff"));
    auto* sbox = new QVBoxLayout(staff);
    sbox->setContentsMargins(0, 0, 0, 0);
    tbcStaff = new QStackedWidget(staff);
    tbcStaff->setObjectName(QStringLiteral("tbcStaff"));
    sbox->addWidget(tbcStaff);
    auto* staffEvents = new QWidget(tbcStaff);
    staffEvents->setObjectName(QStringLiteral("tbiStaffEvent"));
    plannerPair(staffEvents, FStaffTaskModel, FStaffTaskView, FStaffModel, FStaffView, "plnTaskXStaff", "plnCalendarStaff");
    auto* staffAvail = new QWidget(tbcStaff);
    staffAvail->setObjectName(QStringLiteral("tbiStaffAvailability"));
    single(staffAvail, FStaffAvailModel, FStaffAvailView, "pnlStaffAvailability", true);
    tbcStaff->addWidget(staffEvents);
    tbcStaff->addWidget(staffAvail);
    // The strip of tasks scrolls with the staff columns.
    FStaffTaskView->SetHorizontalScrollBarHidden(true);
    connect(FStaffView, &TPlannerView::HorizontalScrolled, FStaffTaskView, &TPlannerView::SetHorizontalScrollValue);
    connect(FStaffTaskView, &TPlannerView::HorizontalScrolled, FStaffView, &TPlannerView::SetHorizontalScrollValue);

    // studio
    auto* studio = new QWidget(tbcCalendarView);
    studio->setObjectName(QStringLiteral("tbiStudio"));
    single(studio, FStudioModel, FStudioView, "plnCalendarStudio", false);

    tbcCalendarView->addWidget(weekly);
    tbcCalendarView->addWidget(staff);
    tbcCalendarView->addWidget(studio);
    tbcCalendarView->addWidget(MakeListSlot(TCalendarList::Events));
    tbcCalendarView->addWidget(MakeListSlot(TCalendarList::Tasks));

    // A task of a strip opens (through the task list's maker); empty cells make a new task.
    for (TPlannerView* v : {FWeekTaskView, FStaffTaskView})
        connect(v, &TPlannerView::DoubleClicked, this,
                [this, v](int aPosition, TDateTime aStart, TDateTime aEnd) { OnTaskStripDoubleClicked(v, aPosition, aStart, aEnd); });
    for (TPlannerView* v : {FWeekTaskView, FStaffTaskView})
        v->BeforeDrawPositionText = [this, v](int aPosition, QFont& aFont, QColor& aColor) {
            const TPlannerModel* m = v == FWeekTaskView ? FWeekTaskModel : FStaffTaskModel;
            if (m != FWeekTaskModel) return;
            if (aPosition < 0 || aPosition >= m->PositionCount()) return;
            const bool today = m->ColumnDay(aPosition) == TDateTime::Today();
            aFont.setBold(today);
            aColor = today ? QColor(0xC7, 0x00, 0x39) : QColor(0x23, 0x2B, 0x31);
        };
    FWeekAvailView->BeforeDrawPositionText = [this](int aPosition, QFont& aFont, QColor& aColor) {
        if (aPosition < 0 || aPosition >= FWeekAvailModel->PositionCount()) return;
        const bool today = FWeekAvailModel->ColumnDay(aPosition) == TDateTime::Today();
        aFont.setBold(today);
        aColor = today ? QColor(0xC7, 0x00, 0x39) : QColor(0x23, 0x2B, 0x31);
    };
    FWeekView->IsInactive = [this](int, TDateTime aCellStart) { return IsWeekCellInactive(aCellStart); };
    FStaffView->IsInactive = [this](int aPosition, TDateTime aCellStart) { return IsStaffCellInactive(aPosition, aCellStart); };
}

void TFrameCalendarV2::BuildFilterDrawer() {
    FFilterDrawer = new TFilterDrawer(this);
    FFilterDrawer->setObjectName(QStringLiteral("mtvFilter"));
    QVBoxLayout* f = FFilterDrawer->Filters();
    auto label = [this](const QString& aText) {
        auto* l = new QLabel(aText, FFilterDrawer);
        QFont font = l->font();
        font.setBold(true);
        l->setFont(font);
        return l;
    };
    f->addWidget(label(QStringLiteral("Clube")));
    ffrmSmallSearchClubFilter = agendaButton(QString(), "ffrmSmallSearchClubFilter", FFilterDrawer);
    f->addWidget(ffrmSmallSearchClubFilter);
    f->addWidget(label(QStringLiteral("Colaborador")));
    ffrmSmallSearchStaffFilter = agendaButton(QString(), "ffrmSmallSearchStaffFilter", FFilterDrawer);
    ffrmSmallSearchStaffEntityTypeFilter = agendaButton(QString(), "ffrmSmallSearchStaffEntityTypeFilter", FFilterDrawer);
    f->addWidget(ffrmSmallSearchStaffFilter);
    f->addWidget(ffrmSmallSearchStaffEntityTypeFilter);
    // Without permission 603 the staff filter keeps what it was given.
    const bool anyStaff = TSysVarPermissions::HasRolesUIPermission(603);
    ffrmSmallSearchStaffFilter->setEnabled(anyStaff);
    ffrmSmallSearchStaffEntityTypeFilter->setEnabled(anyStaff);

    tbiEventFilter = new QWidget(FFilterDrawer);
    tbiEventFilter->setObjectName(QStringLiteral("tbiEventFilter"));
    auto* ev = new QVBoxLayout(tbiEventFilter);
    ev->setContentsMargins(0, 0, 0, 0);
    auto* catRow = new QHBoxLayout();
    catRow->addWidget(label(QStringLiteral("Categoria")));
    catRow->addWidget(CategoryInfoButton(tbiEventFilter, "btnEventCategoryInfo"));
    catRow->addStretch(1);
    btnShowDisabledEvCat = agendaButton(QStringLiteral("Mostrar inativas"), "btnShowDisabledEvCat", tbiEventFilter);
    btnShowDisabledEvCat->setCheckable(true);
    catRow->addWidget(btnShowDisabledEvCat);
    ev->addLayout(catRow);
    lbEventCategory = new QListWidget(tbiEventFilter);
    lbEventCategory->setObjectName(QStringLiteral("lbEventCategory"));
    lbEventCategory->setIconSize(QSize(16, 16));
    AddCategoryMenu(lbEventCategory);
    ev->addWidget(lbEventCategory, 1);
    ev->addWidget(label(QStringLiteral("Entidade")));
    gplMemberEvent = new QWidget(tbiEventFilter);
    gplMemberEvent->setObjectName(QStringLiteral("gplMemberEvent"));
    auto* entBox = new QVBoxLayout(gplMemberEvent);
    entBox->setContentsMargins(0, 0, 0, 0);
    ffrmSmallSearchEntityTypeCalendarFilter = agendaButton(QString(), "ffrmSmallSearchEntityTypeCalendarFilter", gplMemberEvent);
    entBox->addWidget(ffrmSmallSearchEntityTypeCalendarFilter);
    auto* ent = new QHBoxLayout();
    ent->setContentsMargins(0, 0, 0, 0);
    entBox->addLayout(ent);
    edtMemberEvent = new QLineEdit(gplMemberEvent);
    edtMemberEvent->setObjectName(QStringLiteral("edtMemberEvent"));
    auto* search = agendaButton(QStringLiteral("Procurar"), "sebSearchMemberEvent", gplMemberEvent, 90);
    auto* clear = agendaButton(QStringLiteral("x"), "cebClearMemberEvent", gplMemberEvent, 32);
    ent->addWidget(edtMemberEvent, 1);
    ent->addWidget(search);
    ent->addWidget(clear);
    ev->addWidget(gplMemberEvent);
    ev->addWidget(label(QStringLiteral("Estado (Agendamentos)")));
    ffrmSmallSearchStatusFilter = agendaButton(QString(), "ffrmSmallSearchStatusFilter", tbiEventFilter);
    ev->addWidget(ffrmSmallSearchStatusFilter);
    f->addWidget(tbiEventFilter, 1);
    tbiAvailabilityFilter = new QWidget(FFilterDrawer);
    tbiAvailabilityFilter->setObjectName(QStringLiteral("tbiAvailabilityFilter"));
    f->addWidget(tbiAvailabilityFilter);
    tbiAvailabilityFilter->hide();
    f->addWidget(BuildTaskFilter(FFilterDrawer), 1);
    tbiTaskFilter->hide();

    connect(btnShowDisabledEvCat, &QPushButton::toggled, this, [this](bool aOn) { btnShowDisabledCatClick(false, aOn); });
    connect(FFilterDrawer, &TFilterDrawer::ResultsClicked, this, [this] {
        FFilterDrawer->Close();
        LoadData();
    });
    connect(ffrmSmallSearchClubFilter, &QPushButton::clicked, this, &TFrameCalendarV2::ShowClubPicker);
    connect(ffrmSmallSearchStaffFilter, &QPushButton::clicked, this, &TFrameCalendarV2::ShowStaffPicker);
    connect(ffrmSmallSearchStaffEntityTypeFilter, &QPushButton::clicked, this, &TFrameCalendarV2::ShowStaffTypePicker);
    connect(ffrmSmallSearchStatusFilter, &QPushButton::clicked, this, &TFrameCalendarV2::ShowStatusPicker);
    connect(ffrmSmallSearchEntityTypeCalendarFilter, &QPushButton::clicked, this, &TFrameCalendarV2::ShowEntityTypePicker);
    connect(search, &QPushButton::clicked, this, &TFrameCalendarV2::SearchEntityForFilter);
    connect(edtMemberEvent, &QLineEdit::returnPressed, this, &TFrameCalendarV2::SearchEntityForFilter);
    connect(clear, &QPushButton::clicked, this, &TFrameCalendarV2::cebClearMemberEventClick);
    edtMemberEvent->setPlaceholderText(TViewModelCalendarV2::EntityPrompt(0));
}

QString TFrameCalendarV2::HelpHtml(THelpTopic aTopic) {
    QString where, path, module;
    switch (aTopic) {
    case THelpTopic::Staff:
        where = QStringLiteral("Para criar/editar Colaboradores, aceda a:");
        path = QStringLiteral("Configurações > Colaboradores");
        module = QStringLiteral("Módulo 1: Colaboradores");
        break;
    case THelpTopic::Studio:
        where = QStringLiteral("Para criar/editar Espaços, aceda a:");
        path = QStringLiteral("Configurações > Aulas/Horários > Espaços");
        module = QStringLiteral("Módulo 7: Mapa de Aulas/Horários");
        break;
    case THelpTopic::Category:
        where = QStringLiteral("Para criar Categorias, aceda a:");
        path = QStringLiteral("Configurações > Outras Tabelas > Categorias Agenda/Tarefas");
        module = QStringLiteral("Módulo 5: Agenda/Tarefas");
        break;
    }
    const auto& images = TViewModelImages::GetInstance();
    const QString picture = images.ResourcePath(TImageListId::DialogBitmaps, images.IndexOf(TImageListId::DialogBitmaps, QStringLiteral("HelpFullSmall")));
    const QString colour = QStringLiteral("#232B31");
    return QStringLiteral("<font color=\"%1\">%2<br><b>%3</b><br><br><br><br>"
                          "<img src=\"%4\" width=\"16\" height=\"16\"> <b style=\"font-size:16px\">Centro de Formação</b><br>"
                          "Formação online relacionada:<br><b>%5</b></font>")
        .arg(colour, where, path, picture, module);
}

QPushButton* TFrameCalendarV2::CategoryInfoButton(QWidget* aParent, const char* aName) {
    auto* b = agendaButton(QStringLiteral("?"), aName, aParent, 24);
    b->setToolTip(QStringLiteral("Ajuda"));
    connect(b, &QPushButton::clicked, this, [this] { ShowBaseHelpHtmlMessage(HelpHtml(THelpTopic::Category)); });
    return b;
}

void TFrameCalendarV2::AddCategoryMenu(QListWidget* aList) {
    aList->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* checkAll = new QAction(QStringLiteral("Marcar todas"), aList);
    auto* uncheckAll = new QAction(QStringLiteral("Desmarcar todas"), aList);
    aList->addAction(checkAll);
    aList->addAction(uncheckAll);
    auto checkEvery = [aList](Qt::CheckState aState) {
        for (int i = 0; i < aList->count(); ++i) aList->item(i)->setCheckState(aState);
    };
    connect(checkAll, &QAction::triggered, aList, [checkEvery] { checkEvery(Qt::Checked); });
    connect(uncheckAll, &QAction::triggered, aList, [checkEvery] { checkEvery(Qt::Unchecked); });
}

void TFrameCalendarV2::BuildRepeatPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("gplUpdateEventFrequency"));
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    auto* box = new QVBoxLayout(panel);
    auto* titleRow = new QHBoxLayout();
    auto* title = new QLabel(QStringLiteral("Editar evento recorrente"), panel);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    titleRow->addWidget(title, 1);
    // Closing the question is cancelling it: the item goes back where the server has it.
    auto* close = agendaButton(QStringLiteral("x"), "btnCloseUpdateEventFrequency", panel, 28);
    close->setFlat(true);
    titleRow->addWidget(close);
    box->addLayout(titleRow);
    box->addWidget(new QLabel(QStringLiteral("Quais os eventos que pretende atualizar?"), panel));
    rdbChangeOnlyThisEvent = new QRadioButton(QStringLiteral("Este evento"), panel);
    rdbChangeOnlyThisEvent->setObjectName(QStringLiteral("rdbChangeOnlyThisEvent"));
    rdbChangeThisAndNext = new QRadioButton(QStringLiteral("Este evento e os seguintes"), panel);
    rdbChangeThisAndNext->setObjectName(QStringLiteral("rdbChangeThisAndNext"));
    rdbChangeOnlyThisEvent->setChecked(true);
    box->addWidget(rdbChangeOnlyThisEvent);
    box->addWidget(rdbChangeThisAndNext);
    auto* row = new QHBoxLayout();
    auto* confirm = agendaButton(QStringLiteral("Confirmar"), "btnConfirmUpdateEventFrequency", panel);
    auto* cancel = agendaButton(QStringLiteral("Cancelar"), "btnCancelUpdateEventFrequency", panel);
    row->addStretch(1);
    row->addWidget(cancel);
    row->addWidget(confirm);
    box->addLayout(row);
    panel->hide();
    gplUpdateEventFrequency = panel;
    connect(confirm, &QPushButton::clicked, this, &TFrameCalendarV2::btnConfirmUpdateEventFrequencyClick);
    connect(cancel, &QPushButton::clicked, this, &TFrameCalendarV2::btnCancelUpdateEventFrequencyClick);
    connect(close, &QPushButton::clicked, this, &TFrameCalendarV2::btnCancelUpdateEventFrequencyClick);
}

void TFrameCalendarV2::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    if (gplUpdateEventFrequency) {
        const QSize s(380, 200);
        gplUpdateEventFrequency->setGeometry((width() - s.width()) / 2, (height() - s.height()) / 2, s.width(), s.height());
    }
}

// ------------------------------------------------------------------ state

TFrameCalendarV2::TView TFrameCalendarV2::CurrentView() const { return TView(tbcCalendarView->currentIndex()); }

bool TFrameCalendarV2::IsAvailabilityMode() const {
    if (CurrentView() == cvWeek) return tbcWeekly->currentIndex() == 1;
    if (CurrentView() == cvStaff) return tbcStaff->currentIndex() == 1;
    return false;
}

int TFrameCalendarV2::FirstHourShown() const { return TViewModelCalendarV2::FirstHourShown(TDateTime::Now()); }

QList<qint64> TFrameCalendarV2::CheckedEventTypeIds() const {
    QList<qint64> ids;
    for (int i = 0; i < lbEventCategory->count(); ++i)
        if (lbEventCategory->item(i)->checkState() == Qt::Checked) ids << lbEventCategory->item(i)->data(Qt::UserRole).toLongLong();
    return ids;
}

QList<qint64> TFrameCalendarV2::CheckedTaskTypeIds() const {
    QList<qint64> ids;
    for (int i = 0; i < lbTaskCategory->count(); ++i)
        if (lbTaskCategory->item(i)->checkState() == Qt::Checked) ids << lbTaskCategory->item(i)->data(Qt::UserRole).toLongLong();
    return ids;
}

QStringList TFrameCalendarV2::CheckedEventCategoryTitles() const {
    QStringList titles;
    for (int i = 0; i < lbEventCategory->count(); ++i)
        if (lbEventCategory->item(i)->checkState() == Qt::Checked) titles << lbEventCategory->item(i)->text();
    return titles;
}

QString TFrameCalendarV2::EntityBoxText() const { return edtMemberEvent->text(); }
QString TFrameCalendarV2::EntityBoxPrompt() const { return edtMemberEvent->placeholderText(); }
QString TFrameCalendarV2::TaskEntityBoxText() const { return edtEntityIdRb->text(); }

TEventView* TFrameCalendarV2::EventOfItem(const TPlannerItem& aItem) const {
    if (FItemGeneration != FVMCalendar->Generation()) return nullptr;
    return FVMCalendar->EventAt(FItemGeneration, int(aItem.Key));
}
