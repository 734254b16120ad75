#include "Frame.DashboardCenter.Sales.Parts.h"

#include "Frame.DateBox.h"

#include "DB.SchemaEnum.h"
#include "Frame.DonutChart.h"
#include "Sys.FormatSettings.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "ViewModel.Images.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace SalesDashboardRules;
using TKind = TViewModelDashboardCenterSalesV2::TPeriodKind;

QString SalesTabMoney(double aValue) {
    return TFormatSettings::FormatFloat(TSysVarSettingsVantor::GetInstance().PrinterRound(), aValue);
}

QString SalesTabCurrency() { return TSysVarSettingsVantor::GetInstance().CurrencyCode(); }

QList<const TTopSalesReportView*> SalesTabRows(const TSalesList& aList) {
    QList<const TTopSalesReportView*> rows;
    if (aList)
        for (const TTopSalesReportView* r : *aList) rows << r;
    return rows;
}

// A row that stacks its widgets where its widget gets narrower than
// aWidth (the legend beside the donut needs its room for the names).
class TStackWhenNarrow : public QObject {
public:
    TStackWhenNarrow(QWidget* aWidget, QBoxLayout* aRow, int aWidth) : QObject(aWidget), FRow(aRow), FWidth(aWidth) {
        aWidget->installEventFilter(this);
    }
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
        if (aEvent->type() == QEvent::Resize) {
            const auto direction = static_cast<QWidget*>(aWatched)->width() < FWidth ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
            if (FRow->direction() != direction) FRow->setDirection(direction);
        }
        return QObject::eventFilter(aWatched, aEvent);
    }

private:
    QBoxLayout* FRow;
    int FWidth;
};

QLabel* SalesTabLabel(QWidget* aParent, const char* aName, const QString& aStyle = QString()) {
    auto* l = new QLabel(aParent);
    l->setObjectName(QString::fromLatin1(aName));
    if (!aStyle.isEmpty()) l->setStyleSheet(aStyle);
    return l;
}

QTableWidget* SalesTabGrid(QWidget* aParent, int aColumns) {
    auto* g = new QTableWidget(0, aColumns, aParent);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(48);
    g->setShowGrid(false);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setFocusPolicy(Qt::NoFocus);
    g->setFrameShape(QFrame::NoFrame);
    return g;
}

// The "more" glyph of a panel's title row.
QToolButton* SalesTabMoreButton(QWidget* aParent) {
    auto* b = new QToolButton(aParent);
    b->setObjectName(QStringLiteral("btnMore"));
    b->setText(QStringLiteral("⋮"));
    b->setToolTip(QStringLiteral("Mais"));
    b->setAutoRaise(true);
    return b;
}

// Its menu: "Resumo" and "Detalhado", under the button.
QMenu* SalesTabMoreMenu(QToolButton* aButton, std::function<void()> aResumed, std::function<void()> aDetailed) {
    auto* menu = new QMenu(aButton);
    menu->setObjectName(QStringLiteral("pppMoreDetail"));
    menu->setStyleSheet(QStringLiteral("QMenu { background: #EFEFEF; border: 1px solid #7F7F7F; }"));
    menu->addAction(QStringLiteral("Resumo"), aButton, std::move(aResumed))->setObjectName(QStringLiteral("lbiResumed"));
    menu->addAction(QStringLiteral("Detalhado"), aButton, std::move(aDetailed))->setObjectName(QStringLiteral("lbiDetailed"));
    QObject::connect(aButton, &QToolButton::clicked, menu, [menu, aButton] { menu->popup(aButton->mapToGlobal(QPoint(0, aButton->height()))); });
    return menu;
}

QTableWidgetItem* SalesTabCell(const QString& aText, Qt::Alignment aAlign = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* i = new QTableWidgetItem(aText);
    i->setTextAlignment(aAlign);
    return i;
}

}  // namespace

// ---------------------------------------------------------------- tiles

namespace {

TDashboardTile::TLook SalesTileLook(TDashboardCenterSalesHeader aKind) {
    if (aKind == TDashboardCenterSalesHeader::dcshAverageMonthlyFee) return {QColor(0x26, 0x6B, 0xA6), QColor(0xE3, 0xEA, 0xF0), QStringLiteral("€")};
    return {QColor(0x00, 0xBA, 0xAD), QColor(0xE1, 0xF2, 0xF1), QStringLiteral("▤")};
}

bool SalesTileHasMenu(TDashboardCenterSalesHeader aKind) {
    return aKind == TDashboardCenterSalesHeader::dcshSalesByPerProd || aKind == TDashboardCenterSalesHeader::dcshSalesByProduct;
}

}  // namespace

TFrameDashboardCenterSalesHeader::TFrameDashboardCenterSalesHeader(QWidget* aParent, const QString& aTitle, const QString& aSubTitle,
                                                                   TDashboardCenterSalesHeader aKind,
                                                                   std::function<void(int, bool)> aOpenDetailHeader)
    : TDashboardTile(aParent, aTitle, aSubTitle, SalesTileLook(aKind), SalesTileHasMenu(aKind)), FKind(aKind) {
    connect(this, &TDashboardTile::Chosen, this, [this, open = std::move(aOpenDetailHeader)](bool aDetailed) {
        if (!open) return;
        // The monthly-fee tile opens its overlay; the client tile always the detail.
        if (FKind == TDashboardCenterSalesHeader::dcshAverageMonthlyFee) open(int(FKind), false);
        else if (FKind == TDashboardCenterSalesHeader::dcshSalesByClient) open(int(FKind), true);
        else open(int(FKind), aDetailed);
    });
}

// ---------------------------------------------------------------- chart

TFrameDashboardCenterSalesGraphV2::TFrameDashboardCenterSalesGraphV2(QWidget* aParent, TKind aKind, TSalesOpen aOpenResume,
                                                                     TSalesOpen aOpenDetail)
    : QWidget(aParent), FKind(aKind), FOpenResume(std::move(aOpenResume)), FOpenDetail(std::move(aOpenDetail)) {
    setObjectName(QStringLiteral("frmDashboardCenterSalesGraphV2"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    FTitle = SalesTabLabel(this, "lblTitle", QStringLiteral("font-weight: bold; font-size: 16px;"));
    FSubTitle = SalesTabLabel(this, "lblSubTitle");
    FSubTitle->setTextFormat(Qt::RichText);
    connect(FSubTitle, &QLabel::linkActivated, this, &TFrameDashboardCenterSalesGraphV2::lblSubTitleAnchorClick);
    texts->addWidget(FTitle);
    texts->addWidget(FSubTitle);
    head->addLayout(texts, 1);
    FMore = SalesTabMoreButton(this);
    FMenu = SalesTabMoreMenu(FMore, [this] { lbiResumedClick(); }, [this] { lbiDetailedClick(); });
    head->addWidget(FMore, 0, Qt::AlignTop);
    layout->addLayout(head);
    FChart = new TDashboardBarChart(this, QStringLiteral("Chart"));
    layout->addWidget(FChart, 1);
    if (iBarChart* c = FChart->Chart()) {
        c->Style(QColor(0x23, 0x2B, 0x31), QColor(0xEE, 0xEE, 0xEE), Qt::white);
        c->OnHovered([this](int, int aIndex, bool aOn) { HoverBar(aOn ? aIndex : -1); });
        c->OnClicked([this](int, int aIndex) { BarClick(aIndex); });
    }
    FHint = SalesTabLabel(this, "lblHint", QStringLiteral("background: #232B31; color: white; border-radius: 4px; padding: 2px;"));
    FHint->setObjectName(QStringLiteral("clpHint"));
    FHint->setAlignment(Qt::AlignCenter);
    FHint->hide();
    FTitle->setText(QStringLiteral("Total: ..."));
}

void TFrameDashboardCenterSalesGraphV2::RefeshFrame(TKind aKind, TSalesList aList, TDateTime aStart, TDateTime aEnd) {
    FKind = aKind;
    FList = std::move(aList);
    FStartDate = aStart;
    FEndDate = aEnd;
    Draw();
}

void TFrameDashboardCenterSalesGraphV2::Draw() {
    const bool annual = FKind == TKind::Annual;
    const QString link = QStringLiteral(" ( ") + VATLink(FVATIncluded) + QStringLiteral(" )");
    FSubTitle->setText(QStringLiteral("<p>") + (annual ? QStringLiteral("Vendas por mês") : QStringLiteral("Vendas por dia")) + link +
                       QStringLiteral("</p>"));
    const QList<const TTopSalesReportView*> rows = SalesTabRows(FList);
    FBars = SalesDashboardRules::Bars(rows, FStartDate, FEndDate, annual, FVATIncluded);
    const double greatest = Greatest(rows, FVATIncluded);
    TBarPlot plot;
    TBarSeriesPlot series;
    series.Name = QStringLiteral("Serie1");
    series.Color = QColor(0x00, 0xBA, 0xAD);
    for (const TBar& b : FBars) {
        plot.Categories << b.Label;
        series.Values << b.Value;
    }
    plot.Series.push_back(series);
    plot.ValueTicks = AxisTicks(greatest);
    plot.ValueMin = 0;
    plot.ValueMax = plot.ValueTicks.isEmpty() ? 10 : plot.ValueTicks.back().second;
    FChart->Fill(plot);
    if (rows.isEmpty()) FChart->SetInfoData(true, NoSales, GlyphNoData);
    else FChart->SetInfoData(false, QString(), -1);
    FTitle->setText(QStringLiteral("Total: %1 %2").arg(SalesTabMoney(Total(rows, FVATIncluded)), SalesTabCurrency()));
}

void TFrameDashboardCenterSalesGraphV2::lblSubTitleAnchorClick(const QString& aAnchor) {
    FVATIncluded = VATAfterClick(aAnchor);
    Draw();
}

TFrameFilterParams TFrameDashboardCenterSalesGraphV2::Record(TDateTime aStart, TDateTime aEnd) const {
    TFrameFilterParams p;
    p.GroupColumnsDashboardSalesDetailId = FKind == TKind::Annual ? 9 : 8;
    p.StartDate = aStart;
    p.EndDate = aEnd;
    return p;
}

void TFrameDashboardCenterSalesGraphV2::BarClick(int aIndex) {
    if (!FOpenDetail || !FList || aIndex < 0 || aIndex >= FBars.size()) return;
    const TDateTime day = FBars[aIndex].Day;
    const QDate last = FKind == TKind::Annual ? day.Date().addMonths(1).addDays(-1) : day.Date();
    FOpenDetail(Record(day, TDateTime::FromDate(last).AddMs(TDateTime::MsPerDay - 1)));
}

void TFrameDashboardCenterSalesGraphV2::lbiResumedClick() {
    FMenu->close();
    if (FOpenResume) FOpenResume(Record(FStartDate, FEndDate));
}

void TFrameDashboardCenterSalesGraphV2::lbiDetailedClick() {
    FMenu->close();
    if (FOpenDetail) FOpenDetail(Record(FStartDate, FEndDate));
}

void TFrameDashboardCenterSalesGraphV2::HoverBar(int aIndex) {
    iBarChart* c = FChart->Chart();
    if (!c || aIndex < 0 || aIndex >= FBars.size()) {
        FHint->hide();
        return;
    }
    FHint->setText(SalesTabMoney(FBars[aIndex].Value));
    const int width = CalloutWidth(QFontMetrics(FHint->font()).horizontalAdvance(FHint->text()));
    FHint->resize(width, FHint->sizeHint().height());
    const QPoint top = c->Widget()->mapTo(this, c->BarEnd(0, aIndex).toPoint());
    FHint->move(top.x() - width / 2, top.y() - 4 - FHint->height());
    FHint->show();
    FHint->raise();
}

// ---------------------------------------------------------------- rankings

TFrameDashboardCenterSalesRanking::TFrameDashboardCenterSalesRanking(QWidget* aParent, const QString& aTitle, const QStringList& aKinds,
                                                                     std::function<void()> aCallRefresh)
    : QWidget(aParent), FCallRefreshOnMain(std::move(aCallRefresh)) {
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    FHead = new QHBoxLayout;
    auto* title = SalesTabLabel(this, "lblTitle", QStringLiteral("font-weight: bold; font-size: 15px;"));
    title->setText(aTitle);
    FHead->addWidget(title);
    if (!aKinds.isEmpty()) {
        FKind = new QComboBox(this);
        FKind->setObjectName(QStringLiteral("frmSmallSearchKind"));
        FKind->addItems(aKinds);
        connect(FKind, &QComboBox::activated, this, [this] {
            if (FCallRefreshOnMain) FCallRefreshOnMain();
        });
        FHead->addWidget(FKind);
    }
    FHead->addStretch(1);
    FMore = SalesTabMoreButton(this);
    FHead->addWidget(FMore, 0, Qt::AlignTop);
    layout->addLayout(FHead);
    FSubTitle = SalesTabLabel(this, "lblSubTitle");
    FSubTitle->setTextFormat(Qt::RichText);
    // On two lines where a third of the tab is narrower than the subtitle
    // (the side menu open), not wider than the tab.
    FSubTitle->setWordWrap(true);
    connect(FSubTitle, &QLabel::linkActivated, this, &TFrameDashboardCenterSalesRanking::lblSubTitleAnchorClick);
    layout->addWidget(FSubTitle);
    FBody = new QWidget(this);
    layout->addWidget(FBody, 1);
    FCover = new QWidget(this);
    FCover->setObjectName(QStringLiteral("rcInfoData"));
    auto* cover = new QVBoxLayout(FCover);
    FCoverText = SalesTabLabel(FCover, "lblInfoData", QStringLiteral("color: #A0A4AB; font-size: 14px;"));
    FCoverText->setAlignment(Qt::AlignCenter);
    FCoverText->setWordWrap(true);
    cover->addWidget(FCoverText);
    layout->addWidget(FCover, 1);
    FCover->hide();
}

void TFrameDashboardCenterSalesRanking::SetInfoData(bool aShow, const QString& aMessage, int aGlyph) {
    FCoverText->setText((aGlyph == GlyphError ? QStringLiteral("⚠  ") : QString()) + aMessage);
    FCover->setVisible(aShow);
    FBody->setVisible(!aShow);
}

bool TFrameDashboardCenterSalesRanking::IsInfoShown() const { return !FCover->isHidden(); }
QString TFrameDashboardCenterSalesRanking::InfoText() const { return FCoverText->text(); }

void TFrameDashboardCenterSalesRanking::lblSubTitleAnchorClick(const QString& aAnchor) {
    FVATIncluded = VATAfterClick(aAnchor);
    Render();
}

void TFrameDashboardCenterSalesRanking::SetSubTitle(const QString& aHtml) { FSubTitle->setText(aHtml); }

void TFrameDashboardCenterSalesRanking::SetMoreMenu(std::function<void()> aResumed, std::function<void()> aDetailed) {
    FMenu = SalesTabMoreMenu(FMore, std::move(aResumed), std::move(aDetailed));
}

void TFrameDashboardCenterSalesRanking::AddToTitle(QWidget* aWidget) { FHead->insertWidget(1, aWidget); }

void TFrameDashboardCenterSalesRanking::OpenWithRecord(const TSalesOpen& aOpen) {
    // The menu goes first; a callback the tab did not give does nothing.
    if (FMenu) FMenu->close();
    if (aOpen) aOpen(Record());
}

// Staff.

TFrameDashboardCenterSalesTopByStaff::TFrameDashboardCenterSalesTopByStaff(QWidget* aParent, TSalesOpen aOpenResume, TSalesOpen aOpenDetail,
                                                                           std::function<void()> aCallRefresh)
    : TFrameDashboardCenterSalesRanking(aParent, QStringLiteral("Análise por"),
                                        {QStringLiteral("Comercial"), QStringLiteral("Professor"), QStringLiteral("Nutricionista")},
                                        std::move(aCallRefresh)),
      FOpenResume(std::move(aOpenResume)), FOpenDetail(std::move(aOpenDetail)) {
    setObjectName(QStringLiteral("frmDashboardCenterSalesTopByStaff"));
    SetMoreMenu([this] { lbiResumedClick(); }, [this] { lbiDetailedClick(); });
    FHelp = new TGlyphButton(TImageListId::BaseCRUD, TViewModelImages::GetInstance().IndexOf(TImageListId::BaseCRUD, QStringLiteral("Help")), this);
    FHelp->setObjectName(QStringLiteral("btnHelp"));
    FHelp->setToolTip(QStringLiteral("Ajuda"));
    FHelp->setFixedSize(24, 24);
    connect(FHelp, &QAbstractButton::clicked, this, &TFrameDashboardCenterSalesTopByStaff::HelpClicked);
    AddToTitle(FHelp);
    auto* layout = new QVBoxLayout(Body());
    layout->setContentsMargins(0, 0, 0, 0);
    FGrid = SalesTabGrid(Body(), 3);
    FGrid->setObjectName(QStringLiteral("grdData"));
    FGrid->setColumnWidth(0, 48);
    FGrid->setIconSize(QSize(40, 40));
    FGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    FGrid->setColumnWidth(2, 120);
    layout->addWidget(FGrid);
    SetSubTitle(QStringLiteral("Vendas por Colaborador (%1)").arg(SalesTabCurrency()));
}

TEntityType TFrameDashboardCenterSalesTopByStaff::GetEntityType() const {
    switch (Kind()->currentIndex()) {
        case 1: return TEntityType::etTrainer;
        case 2: return TEntityType::etNutrio;
        default: return TEntityType::etSaleman;
    }
}

TFrameFilterParams TFrameDashboardCenterSalesTopByStaff::Record() const {
    TFrameFilterParams p;
    p.StartDate = FStartDate;
    p.EndDate = FEndDate;
    p.GroupColumnsDashboardSalesDetailId = StaffGrouping(GetEntityType());
    return p;
}

void TFrameDashboardCenterSalesTopByStaff::lbiResumedClick() { OpenWithRecord(FOpenResume); }

void TFrameDashboardCenterSalesTopByStaff::lbiDetailedClick() { OpenWithRecord(FOpenDetail); }

void TFrameDashboardCenterSalesTopByStaff::RefeshFrame(TSalesList aList, TDateTime aStart, TDateTime aEnd) {
    if (aList) FList = std::move(aList);
    FStartDate = aStart;
    FEndDate = aEnd;
    Render();
}

void TFrameDashboardCenterSalesTopByStaff::AddPhotos(const QHash<QString, QImage>& aPhotos) {
    FPhotos.Add(aPhotos);
    Render();
}

void TFrameDashboardCenterSalesTopByStaff::Render() {
    SetSubTitle(QStringLiteral("<p>Vendas por Colaborador (%1) %2</p>").arg(SalesTabCurrency(), QStringLiteral(" ( ") + VATLink(FVATIncluded) + QStringLiteral(" )")));
    const QList<const TTopSalesReportView*> rows = SalesTabRows(FList);
    const bool demo = TSysVarSettingsVantor::GetInstance().DemoMode();
    FGrid->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const TTopSalesReportView* r = rows[i];
        auto* photo = new QTableWidgetItem;
        const QString name = TDashboardPhotos::NameOf({r->SalemanId(), r->PhotoId(), r->PhotoRV()}, demo);
        photo->setData(Qt::DecorationRole, QPixmap::fromImage(FPhotos.Image(name).scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        photo->setData(Qt::UserRole, name);
        FGrid->setItem(i, 0, photo);
        FGrid->setItem(i, 1, SalesTabCell(r->SalemanName().isEmpty() ? NoStaffName : r->SalemanName()));
        FGrid->setItem(i, 2, SalesTabCell(SalesTabMoney(FVATIncluded ? r->AmountTotal() : r->NetTotal()), Qt::AlignRight | Qt::AlignVCenter));
    }
    FGrid->setEnabled(!rows.isEmpty());
    if (rows.isEmpty()) SetInfoData(true, NoSales, GlyphNoData);
    else SetInfoData(false, QString(), -1);
}

// Families and sub-families.

const QList<QColor>& TFrameDashboardCenterSalesTopByProdGrp::Palette() {
    static const QList<QColor> colors{QColor::fromRgba(0xFF2A7B9B), QColor::fromRgba(0xFF00BAAD), QColor::fromRgba(0xFF57C785),
                                      QColor::fromRgba(0xFFADD45C), QColor::fromRgba(0xFFEDDD53), QColor::fromRgba(0xFFFFC300),
                                      QColor::fromRgba(0xFFFF8D1A), QColor::fromRgba(0xFFFF5733), QColor::fromRgba(0xFFC70039),
                                      QColor::fromRgba(0xFF900C3F), QColor::fromRgba(0xFF511849), QColor::fromRgba(0xFF3D3D6B)};
    return colors;
}

TFrameDashboardCenterSalesTopByProdGrp::TFrameDashboardCenterSalesTopByProdGrp(QWidget* aParent, TSalesOpen aOpenResume, TSalesOpen aOpenDetail,
                                                                               std::function<void()> aCallRefresh)
    : TFrameDashboardCenterSalesRanking(aParent, QStringLiteral("Análise por"), {QStringLiteral("Subfamília"), QStringLiteral("Família")},
                                        std::move(aCallRefresh)),
      FOpenResume(std::move(aOpenResume)), FOpenDetail(std::move(aOpenDetail)) {
    setObjectName(QStringLiteral("frmDashboardCenterSalesTopByProdGrp"));
    SetMoreMenu([this] { lbiResumedClick(); }, [this] { lbiDetailedClick(); });
    auto* layout = new QHBoxLayout(Body());
    layout->setContentsMargins(0, 0, 0, 0);
    FDonut = new TFrameDonutChart(Body());
    FDonut->setObjectName(QStringLiteral("frmDonutChart"));
    // The donut at its own size; the legend takes the rest, so that the
    // names beside their figures show whole.
    FDonut->setFixedSize(180, 180);
    layout->addWidget(FDonut, 0, Qt::AlignTop);
    FLegend = SalesTabGrid(Body(), 3);
    FLegend->setObjectName(QStringLiteral("lstLegend"));
    FLegend->verticalHeader()->setDefaultSectionSize(28);
    FLegend->setColumnWidth(0, 24);
    FLegend->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    FLegend->setColumnWidth(2, 96);
    FLegend->setMaximumHeight(300);
    layout->addWidget(FLegend, 1, Qt::AlignTop);
    // The legend under the donut where a name and its total would not fit beside it.
    new TStackWhenNarrow(Body(), layout, 180 + 6 + 24 + 160 + 96);
    SetSubTitle(QStringLiteral("Vendas por Família/Subfamília (%1)").arg(SalesTabCurrency()));
}

TViewModelDashboardCenterSalesV2::TProdGrpKind TFrameDashboardCenterSalesTopByProdGrp::GetProdGrpType() const {
    return Kind()->currentIndex() == 1 ? TViewModelDashboardCenterSalesV2::TProdGrpKind::Family
                                       : TViewModelDashboardCenterSalesV2::TProdGrpKind::SubFamily;
}

TFrameFilterParams TFrameDashboardCenterSalesTopByProdGrp::Record() const {
    TFrameFilterParams p;
    p.StartDate = FStartDate;
    p.EndDate = FEndDate;
    p.GroupColumnsDashboardSalesDetailId = ProdGrpGrouping(GetProdGrpType() == TViewModelDashboardCenterSalesV2::TProdGrpKind::Family);
    p.ProdGrpId = TFrameFilterParams::AllId;
    p.ProdGTId = TFrameFilterParams::AllId;
    p.ProdGrpDesc = AllProdGroups;
    p.ProdGTDesc = AllProdGroups;
    return p;
}

void TFrameDashboardCenterSalesTopByProdGrp::lbiResumedClick() { OpenWithRecord(FOpenResume); }

void TFrameDashboardCenterSalesTopByProdGrp::lbiDetailedClick() { OpenWithRecord(FOpenDetail); }

void TFrameDashboardCenterSalesTopByProdGrp::RefeshFrame(TSalesList aList, TDateTime aStart, TDateTime aEnd) {
    FList = std::move(aList);
    FStartDate = aStart;
    FEndDate = aEnd;
    Render();
}

void TFrameDashboardCenterSalesTopByProdGrp::Render() {
    SetSubTitle(QStringLiteral("<p>Vendas por Família/Subfamília (%1) %2</p>").arg(SalesTabCurrency(), QStringLiteral(" (  ") + VATLink(FVATIncluded) + QStringLiteral(" )")));
    const bool family = GetProdGrpType() == TViewModelDashboardCenterSalesV2::TProdGrpKind::Family;
    const QList<const TTopSalesReportView*> rows = SalesTabRows(FList);
    QList<double> values;
    QStringList titles;
    for (const TTopSalesReportView* r : rows) {
        values << (FVATIncluded ? r->AmountTotal() : r->NetTotal());
        titles << (family ? r->ProdGTDesc() : r->ProdGrpDesc());
    }
    const QList<TSegment> segments = Segments(values, titles);
    FDonut->InitChart(false);
    FDonut->ClearChart();
    double positiveTotal = 0;
    for (const TSegment& seg : segments) positiveTotal += seg.Value;
    FDonut->SetTitle(SalesTabCurrency(), SalesTabMoney(positiveTotal));
    for (const TSegment& s : segments) FDonut->AddPie(s.Start, s.End, Palette().at(s.Color % Palette().size()), QString(), s.Value);
    // The legend lists every row of the list in its order (those of 0 or
    // less too), coloured as its segment; rows past the ninth as "Outros".
    FLegend->setRowCount(int(rows.size()));
    int positive = 0;
    for (int i = 0; i < rows.size(); ++i) {
        int color = -1;
        if (values[i] > 0) {
            // Rows past the ninth share the "Outros" segment's colour.
            color = std::min(positive, MaxSegments - 1);
            ++positive;
        }
        auto* dot = SalesTabCell(QStringLiteral("•"), Qt::AlignCenter);
        dot->setForeground(color >= 0 ? Palette().at(color % Palette().size()) : QColor(0xD3, 0xD4, 0xD9));
        QFont f = dot->font();
        f.setPointSize(20);
        dot->setFont(f);
        FLegend->setItem(i, 0, dot);
        FLegend->setItem(i, 1, SalesTabCell(titles[i]));
        FLegend->setItem(i, 2, SalesTabCell(SalesTabMoney(values[i]), Qt::AlignRight | Qt::AlignVCenter));
    }
    if (segments.isEmpty()) SetInfoData(true, NoSales, GlyphNoData);
    else SetInfoData(false, QString(), -1);
}

// Payment methods.

TFrameDashboardCenterSalesTopByPayMech::TFrameDashboardCenterSalesTopByPayMech(QWidget* aParent, TSalesOpen aOpenPayMech,
                                                                               std::function<void()> aCallRefresh)
    : TFrameDashboardCenterSalesRanking(aParent, QStringLiteral("Meios de Pagamento"), {}, std::move(aCallRefresh)),
      FOpenPayMech(std::move(aOpenPayMech)) {
    setObjectName(QStringLiteral("frmDashboardCenterSalesTopByPayMech"));
    auto* layout = new QVBoxLayout(Body());
    layout->setContentsMargins(0, 0, 0, 0);
    FGrid = SalesTabGrid(Body(), 3);
    FGrid->setObjectName(QStringLiteral("grdData"));
    FGrid->setColumnWidth(0, 48);
    FGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    FGrid->setColumnWidth(2, 110);
    layout->addWidget(FGrid);
    connect(btnMore(), &QToolButton::clicked, this, &TFrameDashboardCenterSalesTopByPayMech::btnMoreClick);
    SetSubTitle(QStringLiteral("Divisão por meio de pagamento (%1)").arg(SalesTabCurrency()));
}

void TFrameDashboardCenterSalesTopByPayMech::RefeshFrame(TSalesList aList, TDateTime aStart, TDateTime aEnd, qint64 aClubId, const QString& aClubName) {
    if (aList) FList = std::move(aList);
    FStartDate = aStart;
    FEndDate = aEnd;
    FFrameFilterParamsGlobal.ClubId = int(aClubId);
    FFrameFilterParamsGlobal.ClubName = aClubName;
    Render();
}

void TFrameDashboardCenterSalesTopByPayMech::Render() {
    const QList<const TTopSalesReportView*> rows = SalesTabRows(FList);
    FGrid->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const TTopSalesReportView* r = rows[i];
        auto* icon = SalesTabCell(QString(), Qt::AlignCenter);
        icon->setIcon(QIcon(PayMechIconFile(PayMechIcon(r->PayMcTyId()))));
        icon->setData(Qt::UserRole, PayMechIcon(r->PayMcTyId()));
        FGrid->setItem(i, 0, icon);
        FGrid->setItem(i, 1, SalesTabCell(r->PayMechDesc()));
        FGrid->setItem(i, 2, SalesTabCell(SalesTabMoney(r->AmountTotal()), Qt::AlignRight | Qt::AlignVCenter));
    }
    FGrid->setEnabled(!rows.isEmpty());
    if (rows.isEmpty()) SetInfoData(true, NoSales, GlyphNoData);
    else SetInfoData(false, QString(), -1);
}

void TFrameDashboardCenterSalesTopByPayMech::btnMoreClick() {
    if (!FOpenPayMech) return;
    TFrameFilterParams p;
    p.ClubId = FFrameFilterParamsGlobal.ClubId;
    p.ClubName = FFrameFilterParamsGlobal.ClubName;
    p.StartDate = FStartDate;
    p.EndDate = FEndDate;
    FOpenPayMech(p);
}

// ---------------------------------------------------------------- lifetime value

const QString TFrameDashboardCenterSalesAverageLifetimeValue::HtmlInfo = QStringLiteral(
    "<br><b>Regras para o cálculo deste valor:</b><br><span> </span><br><b>1)</b> Para este cálculo, apenas são considerados  os planos que "
    "na sua configuração  têm a opção \"<b>Incluir este plano no cálculo da mensalidade média</b>\" ativa.<br>Para ativar/desativar essa "
    "opção, vá a <b>Configurações > Tabelas de Preços > Planos</b>.<br><span> </span><br><b>2)</b> O cálculo é feito considerando sempre "
    "meses completos.<br><span> </span><br><b>3)</b> Apenas as <b>quotas liquidadas</b> cujas datas (início até ao fim)  que coincidam  com "
    "o período escolhido  são trazidas para este cálculo.<br><span> </span><br><b>4)</b> O cálculo será baseado  no número  de dias dos meses "
    "escolhidos.<br>O valor pode variar  mediante  o mês tendo em conta o número  de dias de cada um deles.<br><span> </span><br><b>5)</b> Para "
    "o cálculo do LTV (Lifetime Value), é utilizado o cálculo indicado para negócios com pagamentos regulares:<br><b>LTV = Mensalidade média × "
    "Permanência Média</b>.<br><span> </span><br><b>6)</b> Valor apresentado");

namespace {

QLabel* LtvFigure(QWidget* aParent, QVBoxLayout* aColumn, const QString& aTitle, const char* aName) {
    auto* title = new QLabel(aTitle, aParent);
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    title->setAlignment(Qt::AlignCenter);
    auto* value = SalesTabLabel(aParent, aName, QStringLiteral("font-size: 22px; color: #266BA6;"));
    value->setAlignment(Qt::AlignCenter);
    value->setText(QStringLiteral("..."));
    aColumn->addWidget(title);
    aColumn->addWidget(value);
    return value;
}

}  // namespace

TFrameDashboardCenterSalesAverageLifetimeValue::TFrameDashboardCenterSalesAverageLifetimeValue(QWidget* aParent, TDateTime aCalcDate)
    : TfrFrame(aParent), FViewModel(new TViewModelDashboardCenterSalesAverageLifetimeValue(this)) {
    setObjectName(QStringLiteral("frmDashboardCenterSalesAverageLifetimeValue"));
    const auto& s = TSysVarSettingsVantor::GetInstance();
    FClubId = s.ClubId();
    FCompanyId = s.CompanyId();
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("TFrameDashboardCenterSalesAverageLifetimeValue { background: %1; }").arg(TAppStyle::Css(TAppStyle::ColorOf(s.FormBackgroundColor()))));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    auto* bar = new QWidget(this);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("background: %1;").arg(TAppStyle::Css(TAppStyle::ColorOf(s.FormHeaderColor()))));
    auto* barRow = new QHBoxLayout(bar);
    auto* title = new QLabel(QStringLiteral("Mensalidade Média, Permanência Média e Lifetime Value (LTV)"), bar);
    title->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(TAppStyle::Css(TAppStyle::ColorOf(s.FormTextHeaderColor()))));
    barRow->addWidget(title, 1);
    FClose = new QToolButton(bar);
    FClose->setObjectName(QStringLiteral("btnClose"));
    FClose->setText(QStringLiteral("✕"));
    FClose->setAutoRaise(true);
    barRow->addWidget(FClose);
    layout->addWidget(bar);
    auto* period = new QHBoxLayout;
    period->setContentsMargins(16, 8, 16, 8);
    period->addWidget(new QLabel(QStringLiteral("Período:"), this));
    const auto month = SalesDashboardRules::MonthBefore(aCalcDate);
    auto dateBox = [this](const char* aName, TDateTime aValue) {
        auto* d = new TDateEdit(aValue.Date(), this);
        d->setObjectName(QString::fromLatin1(aName));
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    FBegin = dateBox("dtpBeginDate", month.first);
    FEnd = dateBox("dtpEndDate", month.second);
    period->addWidget(FBegin);
    period->addWidget(new QLabel(QStringLiteral("-"), this));
    period->addWidget(FEnd);
    auto* refresh = new QPushButton(QStringLiteral("Atualizar"), this);
    refresh->setObjectName(QStringLiteral("btnRefresh"));
    connect(refresh, &QPushButton::clicked, this, &TFrameDashboardCenterSalesAverageLifetimeValue::btnRefreshClick);
    period->addWidget(refresh);
    period->addStretch();
    layout->addLayout(period);
    auto* figures = new QHBoxLayout;
    const QString currency = QStringLiteral(" ") + s.CurrencyCode();
    for (int i = 0; i < 3; ++i) {
        auto* column = new QVBoxLayout;
        if (i == 0) FFee = LtvFigure(this, column, QStringLiteral("Mensalidade Média"), "lblFee");
        if (i == 1) FStay = LtvFigure(this, column, QStringLiteral("Permanência Média"), "lblStay");
        if (i == 2) FLtv = LtvFigure(this, column, QStringLiteral("LTV"), "lblLtv");
        auto* unit = new QLabel(i == 1 ? QStringLiteral(" MESES") : currency, this);
        unit->setAlignment(Qt::AlignCenter);
        column->addWidget(unit);
        figures->addLayout(column);
    }
    layout->addLayout(figures);
    FRules = SalesTabLabel(this, "lblRules");
    FRules->setTextFormat(Qt::RichText);
    FRules->setWordWrap(true);
    FRules->setContentsMargins(16, 0, 16, 0);
    connect(FRules, &QLabel::linkActivated, this, &TFrameDashboardCenterSalesAverageLifetimeValue::LinkClick);
    layout->addWidget(FRules, 1);
    FRules->setText(HtmlInfo + QStringLiteral(" ") + SalesDashboardRules::VATLink(FVATIncluded));
}

void TFrameDashboardCenterSalesAverageLifetimeValue::LoadData(TDateTime aRefDate, qint64 aClubId, qint64 aCompanyId) {
    const auto month = SalesDashboardRules::MonthBefore(aRefDate);
    LoadData(month.first, month.second, aClubId, aCompanyId, true);
}

void TFrameDashboardCenterSalesAverageLifetimeValue::LoadData(TDateTime aBeginDate, TDateTime aEndDate, qint64 aClubId, qint64 aCompanyId,
                                                              bool aRefreshData) {
    if (const QString refusal = SalesDashboardRules::LifetimeRefusal(aBeginDate, aEndDate); !refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    FClubId = aClubId;
    FCompanyId = aCompanyId;
    FBegin->setDate(aBeginDate.Date());
    FEnd->setDate(aEndDate.Date());
    FRules->setText(HtmlInfo + QStringLiteral(" ") + SalesDashboardRules::VATLink(FVATIncluded));
    if (!aRefreshData) {
        Show(FViewModel->Value().get());
        return;
    }
    for (QLabel* l : {FFee, FStay, FLtv}) l->setText(QStringLiteral("..."));
    FLoading = true;
    setEnabled(false);
    FViewModel->GetAverageLifetimeValue(TDateTime::FromDate(FBegin->date()), TDateTime::FromDate(FEnd->date()), FClubId, FCompanyId,
                                        [this](TViewModelDashboardCenterSalesAverageLifetimeValue::TValue aValue, const QString& aError) {
                                            FLoading = false;
                                            setEnabled(true);
                                            if (!aError.isEmpty()) {
                                                ShowBaseInfoMessage(aError);
                                                return;
                                            }
                                            Show(aValue.get());
                                        });
}

void TFrameDashboardCenterSalesAverageLifetimeValue::Show(const TViewModelDashboardCenterSalesAverageLifetimeValue::TFigures* aFigures) {
    if (!aFigures) return;
    FStay->setText(SalesTabMoney(aFigures->Months));
    FFee->setText(SalesTabMoney(FVATIncluded ? aFigures->Fee : aFigures->NetFee));
    FLtv->setText(SalesTabMoney(FVATIncluded ? aFigures->Value : aFigures->NetValue));
}

void TFrameDashboardCenterSalesAverageLifetimeValue::btnRefreshClick() {
    LoadData(TDateTime::FromDate(FBegin->date()), TDateTime::FromDate(FEnd->date()), FClubId, FCompanyId, true);
}

void TFrameDashboardCenterSalesAverageLifetimeValue::LinkClick(const QString& aAnchor) {
    FVATIncluded = SalesDashboardRules::VATAfterClick(aAnchor);
    LoadData(TDateTime::FromDate(FBegin->date()), TDateTime::FromDate(FEnd->date()), FClubId, FCompanyId, false);
}
