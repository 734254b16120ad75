/*
 * Drives a row of tab buttons and a stack of pages from one static table, so a tab's index means
 * the same in the table, the buttons, the pages, the made frames and the dealt-with flags. The
 * constructor builds the buttons and their pages up front, with only "Diversos" filled, and then
 * selects the tab its parameters name. Clicks and parameters both go through SelectTab, which
 * shows the page and calls TabChange when the tab differs from the current one. TabChange checks
 * the permission and, for the other tabs, fills the page at most once, with the maker's frame or a
 * placeholder.
 */
#include "Frame.DashboardCenter.h"

#include "Dashboard.TabMakers.h"
#include "Screen.Callbacks.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"

#include <algorithm>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QString kCentreDenied = QStringLiteral("Utilizador sem permissões para esta operação.");
constexpr int kTabHeight = 42;

// UnbuiltTabs and the placeholder in TabChange both take their place from here, so the list and
// the screen name a tab identically.
TUnbuiltPlace CentreTabPlace(const TDashboardCenterTab& aTab) {
    return {QString::fromLatin1(aTab.Frame), QStringLiteral("Dashboard: separador ") + QString::fromUtf8(aTab.Caption).trimmed()};
}

}  // namespace

const QList<TDashboardCenterTab>& TFrameDashboardCenter::Tabs() {
    using T = TTabsDashboardCenter;
    // Row order is the index SelectTab takes, while RefreshFrame, TabFrame and TabDealtWith look
    // rows up by the enum value. Rows can therefore move without changing what callers pass as a
    // tab's enum value.
    static const QList<TDashboardCenterTab> tabs{
        {"tbiSalesV2", "  Vendas", T::tdSalesV2, 900, "TFrameDashboardCenterSalesV2", "FFrameDashboardCenterSalesV2", "rcSalesV2"},
        {"tbiClientsV2", "  Clientes", T::tdClientsV2, 910, "TFrameDashboardCenterClients", "FFrameDashboardCenterClients", "rcClientsV2"},
        {"tbiNPS", "  NPS", T::tdNPS, 996, "TFrameDashboardCenterNPS", "FFrameDashboardCenterNPS", "rcNPS"},
        {"tbiPerPay", "  Quotas  ", T::tdPerPay, 920, "TFrameDashboardCenterPerPay", "FFrameDashboardCenterPerPay", "rcPerPay"},
        {"tbiGroupClasses", "  Aulas / Reservas  ", T::tdGroupClasses, 930, "TFrameDashboardCenterGroupClasses",
         "FFrameDashboardCenterGroupClasses", "rcBackgroundGroupClasses"},
        {"tbiAccReq", "  Entradas / Ausências  ", T::tdAccReq, 940, "TFrameDashboardCenterAccReqAccesses",
         "FFrameDashboardCenterAccReqAccesses", "rcBackgroundAccReq"},
        {"tbiEvaluationPlan", "  Planos / Avaliações  ", T::tdEvaluationPlan, 965, "TFrameDashboardCenterEvaluationPlan",
         "FFrameDashboardCenterEvaluationPlan", "rcEvaluationPlan"},
        {"tbiPTSessions", "  Sessões PT  ", T::tdPTSessions, 970, "TFrameDashboardCenterPTSessions", "FFrameDashboardCenterPTSessions",
         "rcBackgroundPTSessions"},
        {"tbiTaskX", "  Tarefas  ", T::tdTaskX, 980, "TFrameDashboardCenterTaskXV2", "FFrameDashboardCenterTaskXV2", "rcBackgroundTaskX"},
        {"tbiProspects", "  Leads / Prospects", T::tdProspects, 995, "TFrameDashboardCenterProspectsV2", "FFrameDashboardCenterProspectsV2",
         "rcProspects"},
        {"tbiOther", "  Diversos  ", T::tdOtherDashboard, 999, "", "", "rcOther"},
    };
    return tabs;
}

const QList<TDashboardOtherButton>& TFrameDashboardCenter::OtherButtons() {
    // The three numbers are tag, column and row, in that order: "Recibos de Clientes" has tag 7
    // and sits in column 0, row 2. No two rows share a cell, which a new entry must respect.
    static const QList<TDashboardOtherButton> buttons{
        {"btnNotifyDashboard", "Notas de Clientes", 0, 1, 0},
        {"btnPendingDocCustomDashboad", "Documentos Pendentes de Clientes", 1, 0, 0},
        {"btnPendingDocSupplierDashboard", "Documentos Pendentes de Fornecedores", 2, 0, 1},
        {"btnCustomDiscountGroupDashboad", "Clientes c/ Descontos Recorrentes", 3, 1, 1},
        {"btnCustomBIDashboard", "Clientes Agregados (Titulares FT)", 4, 1, 2},
        {"btnSpecific", "Pagamentos por Aulas", 5, 2, 1},
        {"btnPendingProducts", "Produtos Pendentes", 6, 2, 0},
        {"btnPaymentCustomList", "Recibos de Clientes", 7, 0, 2},
    };
    return buttons;
}

QList<TUnbuiltPlace> TFrameDashboardCenter::UnbuiltTabs() {
    QList<TUnbuiltPlace> places;
    // An empty Frame string marks "Diversos", which BuildOther fills without a maker and so is not
    // listed.
    for (const TDashboardCenterTab& t : Tabs())
        if (*t.Frame && !TDashboardTabMakers::Find(t.Tab)) places << CentreTabPlace(t);
    return places;
}

TFrameDashboardCenter::TFrameDashboardCenter(QWidget* aOwner, const TScreenHost& aHost, const TFrameFilterParams& aFrameFilterParams)
    : TfrFrame(aOwner), FHost(aHost) {
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // The tab bar scrolls sideways when the workspace is narrower than its tabs.
    auto* barArea = new QScrollArea(this);
    barArea->setObjectName(QStringLiteral("tcMenuBar"));
    barArea->setFrameShape(QFrame::NoFrame);
    barArea->setWidgetResizable(true);
    barArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    barArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Ignoring the width hint keeps the tabs' total width from forcing the whole centre wider; the
    // scroll area takes up the difference.
    barArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    barArea->setFixedHeight(kTabHeight + 14);
    auto* barWidget = new QWidget(barArea);
    auto* bar = new QHBoxLayout(barWidget);
    bar->setContentsMargins(8, 0, 8, 0);
    bar->setSpacing(2);
    const QColor menuSide = TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31));
    FTabGroup = new QButtonGroup(this);
    FTabGroup->setExclusive(true);
    FPages = new QStackedWidget(this);
    FPages->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    FPages->setObjectName(QStringLiteral("tcMenu"));
    // Being added first, this page is the stack's initial one and shifts the others by one: tab 0
    // is stack index 1. That is why SelectTab picks pages by pointer and not by index.
    auto* none = new QWidget(FPages);  // shown while no tab is selected
    FPages->addWidget(none);
    const QList<TDashboardCenterTab>& tabs = Tabs();
    for (int i = 0; i < tabs.size(); ++i) {
        const TDashboardCenterTab& t = tabs[i];
        // The caption's blanks are the padding's job, so that every tab
        // fits the workspace with the side menu open too.
        const QString caption = QString::fromUtf8(t.Caption).trimmed();
        auto* b = new QPushButton(caption, barWidget);
        b->setObjectName(QString::fromLatin1(t.Item));
        b->setCheckable(true);
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(kTabHeight);
        // The simple tab look: the selected tab underlined, the others plain.
        b->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; border: none; border-bottom: 3px solid transparent; "
                                        "padding: 0 3px; } QPushButton:checked { color: %2; font-weight: bold; border-bottom-color: %2; }")
                             .arg(QStringLiteral("#5F6B76"), menuSide.name()));
        FTabGroup->addButton(b, i);
        bar->addWidget(b);
        FTabButtons << b;
        auto* page = new QWidget(FPages);
        page->setObjectName(QString::fromLatin1(t.Page));
        auto* fill = new QVBoxLayout(page);
        fill->setContentsMargins(0, 0, 0, 0);
        FPages->addWidget(page);
        FPageList << page;
        // A null frame and a false flag are appended for each tab so that both lists can be
        // indexed like FTabButtons from the start.
        FFrames << nullptr;
        FDealtWith << false;
        // Built here because TabChange returns for this tab before it reaches the makers, and it
        // needs rcOther to exist to disable it.
        if (t.Tab == TTabsDashboardCenter::tdOtherDashboard) BuildOther(page);
        connect(b, &QPushButton::clicked, this, [this, i] { SelectTab(i); });
    }
    bar->addStretch(1);
    barArea->setWidget(barWidget);
    FitTabs();
    rows->addWidget(barArea);
    rows->addWidget(FPages, 1);

    // Kept out of the layout so that it can lie over the tab bar as well; resizeEvent gives it its
    // size. It has to exist before the RefreshFrame below, which may run a tab's maker that
    // receives it.
    rcFundoCover = new QWidget(this);
    rcFundoCover->setObjectName(QStringLiteral("rcFundoCover"));
    rcFundoCover->hide();

    if (FHost.SetTitle) FHost.SetTitle(QStringLiteral("Dashboard"));
    // Comes last because it may select a tab at once, which needs the buttons, pages, lists and
    // cover in place.
    RefreshFrame(aFrameFilterParams);
}

TFrameDashboardCenter::~TFrameDashboardCenter() = default;

void TFrameDashboardCenter::BuildOther(QWidget* aPage) {
    auto* scroll = new QScrollArea(aPage);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    rcOther = new QWidget(scroll);
    rcOther->setObjectName(QStringLiteral("rcOther"));
    auto* grid = new QGridLayout(rcOther);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    const int widths[] = {280, 260, 260};
    const bool specific = TSysVarSettingsVantor::GetInstance().Specific();
    for (const TDashboardOtherButton& o : OtherButtons()) {
        auto* b = new QPushButton(QString::fromUtf8(o.Caption), rcOther);
        b->setObjectName(QString::fromLatin1(o.Name));
        b->setProperty("tag", o.Tag);
        b->setFixedHeight(42);
        // The column's width is a minimum that a long caption can exceed: in column 0, a hint of
        // 270 gives max(280, 294) = 294.
        b->setMinimumWidth(qMax(widths[o.Column], b->sizeHint().width() + 24));
        b->setCursor(Qt::PointingHandCursor);
        // Hidden, "Pagamentos por Aulas" keeps its cell: the others stay in place.
        // A column's buttons share its width.
        QSizePolicy keep(QSizePolicy::Expanding, QSizePolicy::Fixed);
        keep.setRetainSizeWhenHidden(true);
        b->setSizePolicy(keep);
        // Tag 5 shows only when the Specific setting is on; the setting is read once, when the
        // page is built.
        b->setVisible(o.Tag != 5 || specific);
        grid->addWidget(b, o.Row, o.Column, Qt::AlignTop);
        FOtherButtons << b;
        connect(b, &QPushButton::clicked, this, [this, tag = o.Tag] {
            // Does nothing when the host gives no dashboard callbacks or leaves this one unset.
            if (FHost.DashboardCenter && FHost.DashboardCenter->OpenOtherDashboard) FHost.DashboardCenter->OpenOtherDashboard(tag);
        });
    }
    // Buttons use rows and columns 0 to 2, so the empty row and column 3 take the spare space and
    // keep them together at the top left.
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(3, 1);
    scroll->setWidget(rcOther);
    aPage->layout()->addWidget(scroll);
}

// Finds hidden buttons too, and returns nullptr for an unknown tag.
QPushButton* TFrameDashboardCenter::OtherButton(int aTag) const {
    for (QPushButton* b : FOtherButtons)
        if (b->property("tag").toInt() == aTag) return b;
    return nullptr;
}

void TFrameDashboardCenter::RefreshFrame(const TFrameFilterParams& aFrameFilterParams) {
    const QList<TDashboardCenterTab>& tabs = Tabs();
    // TabIndex is compared with the enum value, not with the position in the bar. Naming the tab
    // already current does not reload it, since SelectTab stops there.
    for (int i = 0; i < tabs.size(); ++i)
        if (int(tabs[i].Tab) == aFrameFilterParams.TabIndex) {
            SelectTab(i);
            return;
        }
}

void TFrameDashboardCenter::ReloadFrame(TTabsDashboardCenter aTab) {
    if (aTab != TTabsDashboardCenter::tdPTSessions) return;
    // The cast gives null both when the tab has no frame yet and when its frame does not implement
    // the interface, so an unopened tab is left to load on its first selection.
    if (auto* tab = dynamic_cast<iDashboardCenterTab*>(TabFrame(aTab))) tab->RefreshFrame(true);
}

void TFrameDashboardCenter::SelectTab(int aIndex) {
    if (aIndex < 0 || aIndex >= FTabButtons.size()) return;
    // Needed when the selection comes from code and not from a click. It does not emit clicked, so
    // SelectTab is not entered again.
    FTabButtons[aIndex]->setChecked(true);
    FPages->setCurrentWidget(FPageList[aIndex]);
    // Clicking the current tab again repeats neither the permission check nor its message; the
    // user has to leave the tab and come back.
    if (aIndex == FCurrent) return;
    FCurrent = aIndex;
    TabChange(aIndex);
}

void TFrameDashboardCenter::TabChange(int aIndex) {
    const TDashboardCenterTab& t = Tabs()[aIndex];
    // Read at each change of tab, so a frame that is already made still brings the message if the
    // permission has since gone.
    const bool granted = TSysVarPermissions::HasRolesUIPermission(t.Permission);
    if (t.Tab == TTabsDashboardCenter::tdOtherDashboard) {
        if (!granted) {
            rcOther->setEnabled(false);
            ShowBaseInfoMessage(kCentreDenied);
        }
        // Leaves before the flag is set, so TabDealtWith stays false for "Diversos".
        return;
    }
    if (!granted) {
        ShowBaseInfoMessage(kCentreDenied);
        // Returning before the flag is set lets a later selection try again, and make the frame if
        // the permission is held by then.
        return;
    }
    if (FDealtWith[aIndex]) return;
    // Set before anything is made, so each page gets one attempt only: a maker that returns null
    // leaves its page empty and is not called again.
    FDealtWith[aIndex] = true;
    // With the old calendar the tasks tab stays empty for the centre's life.
    if (t.Tab == TTabsDashboardCenter::tdTaskX && !TSysVarSettingsVantor::GetInstance().NewCalendarEnabled()) return;
    QWidget* page = FPageList[aIndex];
    if (const TDashboardTabMaker* maker = TDashboardTabMakers::Find(t.Tab)) {
        TDashboardTabContext context;
        context.Parent = page;
        // The host is copied so that pointing Container at this page does not alter FHost, which
        // the other tabs use.
        context.Host = FHost;
        context.Host.Container = page;
        context.Cover = rcFundoCover;
        if (TfrFrame* frame = (*maker)(context)) {
            frame->setObjectName(QString::fromLatin1(t.Component));
            page->layout()->addWidget(frame);
            FFrames[aIndex] = frame;
        }
        return;
    }
    // FFrames is left null here, so TabFrame reports no frame although the page shows something.
    page->layout()->addWidget(TUnbuilt::MakePlaceholder(
        page, CentreTabPlace(t),
        QStringLiteral("O separador \"%1\" do dashboard.").arg(QString::fromUtf8(t.Caption).trimmed())));
}

QWidget* TFrameDashboardCenter::TabFrame(TTabsDashboardCenter aTab) const {
    const QList<TDashboardCenterTab>& tabs = Tabs();
    for (int i = 0; i < tabs.size(); ++i)
        if (tabs[i].Tab == aTab) return FFrames[i];
    return nullptr;
}

// True means a permitted selection has happened, not that a frame exists: a placeholder or the old
// calendar's empty tasks tab also counts.
bool TFrameDashboardCenter::TabDealtWith(TTabsDashboardCenter aTab) const {
    const QList<TDashboardCenterTab>& tabs = Tabs();
    for (int i = 0; i < tabs.size(); ++i)
        if (tabs[i].Tab == aTab) return FDealtWith[i];
    return false;
}

void TFrameDashboardCenter::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    // The cover has no layout to follow, so it is stretched over the frame's new size by hand.
    rcFundoCover->setGeometry(rect());
    FitTabs();
}

void TFrameDashboardCenter::FitTabs() {
    if (FTabButtons.isEmpty()) return;
    // Room for each caption in the selected tab's bold type, so that it does
    // not move or lose a letter when chosen; the padding shares what is left.
    QList<int> captions;
    int total = 0;
    for (QPushButton* b : FTabButtons) {
        QFont bold = b->font();
        bold.setBold(true);
        captions << QFontMetrics(bold).horizontalAdvance(b->text()) + 2;
        total += captions.back();
    }
    const int n = int(FTabButtons.size());
    // Subtracts the bar's side margins of 8 and its gaps of 2, which must match the values set in
    // the constructor.
    const int room = width() - 2 * 8 - 2 * (n - 1);
    // With 11 tabs, a width of 1100 and captions totalling 850, room is 1064 and padding is 214 /
    // 22 = 9. At a width of 900 the division gives 0, the floor of 3 applies and the bar scrolls.
    const int padding = std::clamp((room - total) / (2 * n), 3, 10);
    for (int i = 0; i < n; ++i) FTabButtons[i]->setMinimumWidth(captions[i] + 2 * padding);
}
