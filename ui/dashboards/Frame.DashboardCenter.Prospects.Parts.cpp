/*
 * Draws the pieces of the leads tab: a clickable figure tile and panels that share a title, a
 * "more" button, a body and a "no data" overlay. Each panel's RefreshFrame keeps the filter
 * record, hands its list to a chart, legend or grid, then shows or hides the overlay. Clicks go
 * the other way: the panel combines the kept filters with what was clicked, through LeadsRules,
 * and passes the resulting record to the callback received at construction. RefreshFrame therefore
 * has to run before a click can carry the current filters.
 */
#include "Frame.DashboardCenter.Prospects.Parts.h"

#include "DB.SchemaEnum.h"
#include "Dashboard.Sales.Rules.h"
#include "Frame.DonutChart.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.PopupRule.h"
#include "ViewModel.DashboardList.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace LeadsRules = LeadsDashboardRules;


namespace {

// Column 0 holds the coloured bullet at a fixed 22 pixels; callers set the widths of the text
// columns. Hidden headers still decide column widths and the 26-pixel row height, which is why
// they are configured after being hidden.
QTableWidget* LeadsPartsLegend(QWidget* aParent, const char* aName, int aColumns) {
    auto* t = new QTableWidget(0, aColumns, aParent);
    t->setObjectName(QString::fromLatin1(aName));
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setShowGrid(false);
    t->setFrameShape(QFrame::NoFrame);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setFocusPolicy(Qt::NoFocus);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->horizontalHeader()->setStretchLastSection(false);
    t->setColumnWidth(0, 22);
    t->verticalHeader()->setDefaultSectionSize(26);
    return t;
}

// Appends one line at the bottom, so a refresh has to empty the table first. An empty aColor gives
// a line without a bullet, which the sources legend uses for its caption line.
void LeadsPartsLegendRow(QTableWidget* aTable, const QString& aColor, const QStringList& aTexts) {
    const int row = aTable->rowCount();
    aTable->insertRow(row);
    auto* bullet = new QTableWidgetItem(aColor.isEmpty() ? QString() : QStringLiteral("●"));
    if (!aColor.isEmpty()) bullet->setForeground(QColor(aColor));
    aTable->setItem(row, 0, bullet);
    // Text i lands in column i + 1, so a table needs one column more than the texts passed: three
    // texts need four columns. The first text is left-aligned, the figures after it right-aligned.
    for (int i = 0; i < aTexts.size(); ++i) {
        auto* item = new QTableWidgetItem(aTexts[i]);
        item->setTextAlignment(i == 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : (Qt::AlignRight | Qt::AlignVCenter));
        aTable->setItem(row, i + 1, item);
    }
}

// The legend's text columns as wide as their longest line (a source such
// as "Recomendação de sócio" on one line), the table at least aMinWidth.
void LeadsPartsFitLegend(QTableWidget* aTable, int aMinWidth) {
    // The width is the frame on both sides plus the columns. For the sources legend the frame is 0
    // and 22 + 150 + 50 + 50 = 272, so the minimum of 280 wins; if the name column grows to 200,
    // the table becomes 322 wide.
    int width = aTable->frameWidth() * 2;
    for (int c = 0; c < aTable->columnCount(); ++c) {
        // The bullet column keeps its width. The others can widen but not shrink, so a long name
        // from an earlier refresh still sets the width later. The cast is needed because
        // QTableView makes sizeHintForColumn protected while QAbstractItemView has it public; the
        // virtual call still reaches the table's own version.
        if (c > 0) aTable->setColumnWidth(c, std::max(aTable->columnWidth(c), static_cast<QAbstractItemView*>(aTable)->sizeHintForColumn(c)));
        width += aTable->columnWidth(c);
    }
    aTable->setFixedWidth(std::max(aMinWidth, width));
}

}  // namespace

// ---------------------------------------------------------------- tile

TDashboardTile::TLook TFrameDashboardCenterProspectsHeaderResume::LookOf(TProspectsHeaderResumeType aType) {
    using T = TProspectsHeaderResumeType;
    // Runs while the arguments for the base constructor are being built, so it must depend on
    // aType alone and not on the tile's state. Both hot-contact types share one look.
    switch (aType) {
    case T::phrtOpenFollowUp: return {QColor(0x26, 0x6B, 0xA6), QColor(0xE3, 0xEA, 0xF0), QString()};
    case T::phrtDoneFollowUp: return {QColor(0x1D, 0x1C, 0x1D), QColor(0xE3, 0xE2, 0xE3), QString()};
    case T::phrtNoFollowUp: return {QColor(0xC7, 0x00, 0x39), QColor(0xF3, 0xE0, 0xE5), QString()};
    case T::phrtHotContact:
    case T::phrtHotContactV2: return {QColor(0xFF, 0x57, 0x33), QColor(0xF9, 0xE8, 0xE5), QString()};
    case T::phrtGlobalCVR: return {QColor(0x00, 0xBA, 0xAD), QColor(0xE1, 0xF2, 0xF1), QString()};
    }
    // Reached by a type that has no case above; the tile then gets a default look, so a new type
    // needs its own case.
    return {};
}

TFrameDashboardCenterProspectsHeaderResume::TFrameDashboardCenterProspectsHeaderResume(QWidget* aParent, TProspectsOpen aShowFrameDetailSearch,
                                                                                       const TFrameFilterParams& aFrameFilterParams,
                                                                                       const QString& aTitle, const QString& aSubtitle,
                                                                                       TProspectsHeaderResumeType aType)
    : TDashboardTile(aParent, aTitle, aSubtitle, LookOf(aType), false), FShowFrameDetailSearch(std::move(aShowFrameDetailSearch)),
      FFrameFilterParamsGlobalUnit(aFrameFilterParams), FType(aType) {
    // Lets the subtitle carry markup, which a refresh can use to colour or embolden part of the
    // text.
    lblSubtitle()->setTextFormat(Qt::RichText);
    if (aType == TProspectsHeaderResumeType::phrtGlobalCVR) btnMore()->setText(QStringLiteral("?"));
    setMinimumHeight(76);
    // The flag sent with Chosen is dropped: whichever value it has, the tile opens the same
    // detail.
    connect(this, &TDashboardTile::Chosen, this, [this](bool) { btnMoreClick(); });
}

void TFrameDashboardCenterProspectsHeaderResume::SetTitle(const QString& aTitle) { lblTitle()->setText(aTitle); }

// An empty callback turns the click into a no-op, so a tile can be built without a detail to open.
void TFrameDashboardCenterProspectsHeaderResume::btnMoreClick() {
    if (FShowFrameDetailSearch) FShowFrameDetailSearch(FFrameFilterParamsGlobalUnit);
}

// ---------------------------------------------------------------- panel

TFrameDashboardCenterProspectsPanel::TFrameDashboardCenterProspectsPanel(QWidget* aParent, TProspectsOpen aDetail, const QString& aTitle,
                                                                         const QString& aSubTitle)
    : TfrFrame(aParent), FProspecDashboardDetail(std::move(aDetail)) {
    // A plain QWidget subclass needs this attribute for a style sheet background to be painted.
    setAttribute(Qt::WA_StyledBackground);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(12, 8, 8, 8);
    auto* head = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    FTitle = new QLabel(aTitle, this);
    FTitle->setObjectName(QStringLiteral("lblTitle"));
    FTitle->setTextFormat(Qt::RichText);
    FTitle->setStyleSheet(QStringLiteral("color: #1D1E22; font-weight: bold; font-size: 17px;"));
    FSubTitle = new QLabel(aSubTitle, this);
    FSubTitle->setObjectName(QStringLiteral("lblSubTitle"));
    FSubTitle->setTextFormat(Qt::RichText);
    FSubTitle->setStyleSheet(QStringLiteral("color: #5E5E5E;"));
    texts->addWidget(FTitle);
    texts->addWidget(FSubTitle);
    // The stretch of 1 gives the texts all the spare width and so keeps the button at the right
    // edge.
    head->addLayout(texts, 1);
    FMore = new QToolButton(this);
    FMore->setObjectName(QStringLiteral("btnMore"));
    FMore->setText(QStringLiteral("⋮"));
    FMore->setToolTip(QStringLiteral("Mais"));
    FMore->setAutoRaise(true);
    FMore->setStyleSheet(QStringLiteral("font-size: 18px;"));
    head->addWidget(FMore, 0, Qt::AlignTop);
    rows->addLayout(head);
    // Left empty here: each derived panel installs its own layout on Body(), so the base must not
    // give it one.
    FBody = new QWidget(this);
    FBody->setObjectName(QStringLiteral("rcBody"));
    rows->addWidget(FBody, 1);
    // The overlay is a child of the panel but is not added to its layout, so that it can lie over
    // the body. Nothing positions it automatically; SetInfoData and resizeEvent do that.
    FInfo = new QWidget(this);
    FInfo->setObjectName(QStringLiteral("rcInfo"));
    auto* info = new QVBoxLayout(FInfo);
    // The program's info icon: the fonts hold no glyph for it.
    auto* glyph = new QLabel(FInfo);
    glyph->setAlignment(Qt::AlignCenter);
    glyph->setPixmap(QIcon(QStringLiteral(":/vantor/icons/info.svg")).pixmap(32, 32, QIcon::Disabled));
    FInfoText = new QLabel(FInfo);
    FInfoText->setObjectName(QStringLiteral("lblInfo"));
    FInfoText->setAlignment(Qt::AlignCenter);
    FInfoText->setWordWrap(true);
    FInfoText->setStyleSheet(QStringLiteral("color: #A3A4A9; font-size: 14px;"));
    // The stretches at both ends keep the icon and the message vertically centred at whatever
    // height the body has.
    info->addStretch();
    info->addWidget(glyph);
    info->addWidget(FInfoText);
    info->addStretch();
    // In place of an empty panel: nothing to close.
    PopupRule::MarkNotice(FInfo);
    FInfo->hide();
}

// Switches between content and overlay. The message is replaced in both directions, so hiding with
// an empty string also clears InfoText(). The image index has no effect, since the icon is fixed
// in the constructor.
void TFrameDashboardCenterProspectsPanel::SetInfoData(bool aShowInfoData, const QString& aMessage, int aImageIndex) {
    Q_UNUSED(aImageIndex);
    FInfoText->setText(aMessage);
    FInfo->setVisible(aShowInfoData);
    if (aShowInfoData) {
        // The overlay and the body are siblings, so it needs the body's rectangle to cover it and
        // raise() to be drawn above it.
        FInfo->setGeometry(FBody->geometry());
        FInfo->raise();
    } else {
        FInfo->lower();
    }
}

// isHidden() tells whether the overlay itself was hidden. isVisible() would also be false while
// the panel or its tab is off screen, and give a wrong answer there.
bool TFrameDashboardCenterProspectsPanel::IsInfoShown() const { return !FInfo->isHidden(); }
QString TFrameDashboardCenterProspectsPanel::InfoText() const { return FInfoText->text(); }

// Qt lets the layout handle a resize before this handler runs, so the body already has its new
// rectangle when the overlay copies it. This also corrects an overlay shown before the first
// layout pass.
void TFrameDashboardCenterProspectsPanel::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    FInfo->setGeometry(FBody->geometry());
}

// ---------------------------------------------------------------- stages

TFrameDashboardCenterProspectsStage::TFrameDashboardCenterProspectsStage(QWidget* aParent, TProspectsOpen aDetail, const QString& aSubTitle)
    : TFrameDashboardCenterProspectsPanel(aParent, std::move(aDetail), LeadsRules::StageTitle(0), aSubTitle) {
    setObjectName(QStringLiteral("frmProspectsStage"));
    auto* body = new QVBoxLayout(Body());
    body->setContentsMargins(0, 0, 0, 0);
    FChart = new TDashboardBarChart(Body(), QStringLiteral("chtData"));
    body->addWidget(FChart);
    // Without a chart object the panel still works, but has no colours, hover or clicks; HoverBar
    // makes the same check.
    if (iBarChart* c = FChart->Chart()) {
        c->Style(QColor(0x23, 0x2B, 0x31), QColor(0xD8, 0xD8, 0xD8, 85), Qt::white);
        // Leaving a bar is turned into index -1, which HoverBar treats as "hide the callout".
        c->OnHovered([this](int, int aIndex, bool aOn) { HoverBar(aOn ? aIndex : -1); });
        c->OnClicked([this](int, int aIndex) { BarClick(aIndex); });
    }
    // The callout belongs to the panel, not to the body's layout, so HoverBar can place it freely
    // in panel coordinates.
    FHint = new QLabel(this);
    FHint->setObjectName(QStringLiteral("clpHint"));
    FHint->setAlignment(Qt::AlignCenter);
    FHint->setStyleSheet(QStringLiteral("background: #232B31; color: white; border-radius: 4px; padding: 2px;"));
    FHint->hide();
    connect(btnMore(), &QToolButton::clicked, this, &TFrameDashboardCenterProspectsStage::btnMoreClick);
}

// Turns the list into one series with a bar per record, in list order. The list is kept because
// BarClick and HoverBar use the bar's index to find the record again; sorting or skipping records
// here would open the wrong stage. A null list gives an empty plot and the overlay.
void TFrameDashboardCenterProspectsStage::RefreshFrame(const TFrameFilterParams& aFrameFilterParams, TProspectsVM::TList<TProspecDashboard> aList) {
    FFrameFilterParamsGlobalUnit = aFrameFilterParams;
    FProspecDashboardList = aList;
    lblTitle()->setText(LeadsRules::StageTitle(0));
    TBarPlot plot;
    TBarSeriesPlot series;
    series.Name = QStringLiteral("Serie1");
    series.Color = QColor(0x8E, 0xCB, 0xFF);
    qint64 total = 0;
    double greatest = 0;
    if (aList)
        for (const TProspecDashboard* r : *aList) {
            plot.Categories << r->TypeDescription();
            series.Values << r->CountProspec();
            total += r->CountProspec();
            // The highest bar sets the axis, while the sum sets the title and the overlay. Counts
            // of 3, 5 and 2 give a greatest of 5 and a total of 10.
            greatest = std::max(greatest, double(r->CountProspec()));
        }
    plot.Series.push_back(series);
    FStep = SalesDashboardRules::AxisStep(greatest);
    plot.ValueTicks = SalesDashboardRules::AxisTicks(greatest);
    plot.ValueMin = 0;
    // The scale ends at the last tick; with no ticks it falls back to 10, so the range is not
    // empty.
    plot.ValueMax = plot.ValueTicks.isEmpty() ? 10 : plot.ValueTicks.back().second;
    FChart->Fill(plot);
    // The callout may point at a bar that has just moved or gone.
    FHint->hide();
    // The sum decides, not the length of the list: stages that all count 0 also bring up the
    // overlay.
    if (total < 1) SetInfoData(true, LeadsRules::NoDeals, LeadsRules::GlyphNoData);
    else SetInfoData(false, QString(), -1);
    lblTitle()->setText(LeadsRules::StageTitle(total));
}

// The chart reports a position, so it is checked against the kept list before use. With four
// stages, 0 to 3 open a detail and anything else is ignored.
void TFrameDashboardCenterProspectsStage::BarClick(int aIndex) {
    if (!FProspecDashboardDetail || !FProspecDashboardList || aIndex < 0 || aIndex >= FProspecDashboardList->Count()) return;
    const TProspecDashboard* r = FProspecDashboardList->At(aIndex);
    FProspecDashboardDetail(LeadsRules::StageClickRecord(FFrameFilterParamsGlobalUnit, r->TypeId(), r->TypeDescription()));
}

// Same record as a bar click, with the "all" id and text in place of one stage.
void TFrameDashboardCenterProspectsStage::btnMoreClick() {
    if (FProspecDashboardDetail) FProspecDashboardDetail(LeadsRules::StageClickRecord(FFrameFilterParamsGlobalUnit, LeadsRules::AllId, LeadsRules::AllText));
}

void TFrameDashboardCenterProspectsStage::HoverBar(int aIndex) {
    iBarChart* c = FChart->Chart();
    if (!c || !FProspecDashboardList || aIndex < 0 || aIndex >= FProspecDashboardList->Count()) {
        FHint->hide();
        return;
    }
    FHint->setText(QString::number(FProspecDashboardList->At(aIndex)->CountProspec()));
    const int width = SalesDashboardRules::CalloutWidth(QFontMetrics(FHint->font()).horizontalAdvance(FHint->text()));
    // Outside a layout the label does not size itself, so it is resized to each new number before
    // being placed.
    FHint->resize(width, FHint->sizeHint().height());
    // BarEnd is taken in the chart widget's coordinates; the callout is moved in the panel's,
    // hence the mapping.
    const QPoint top = c->Widget()->mapTo(this, c->BarEnd(0, aIndex).toPoint());
    // Centred on the bar with a gap of 4 pixels above its end. For a callout of 30 by 20 and a bar
    // ending at (100, 80), it goes to (85, 56).
    FHint->move(top.x() - width / 2, top.y() - 4 - FHint->height());
    FHint->show();
    FHint->raise();
}

// ---------------------------------------------------------------- closed deals

TFrameDashboardCenterProspectsClosedV2::TFrameDashboardCenterProspectsClosedV2(QWidget* aParent, TProspectsOpen aDetail)
    : TFrameDashboardCenterProspectsPanel(aParent, std::move(aDetail), LeadsRules::ClosedTitle(0), QStringLiteral("Período aplicado: data de conclusão")) {
    setObjectName(QStringLiteral("frmProspectsClosed"));
    auto* body = new QVBoxLayout(Body());
    body->setContentsMargins(0, 0, 0, 0);
    FDonut = new TFrameDonutChart(Body());
    FDonut->setObjectName(QStringLiteral("dchData"));
    FDonut->SetTitle(QString(), QString());
    body->addWidget(FDonut, 1);
    auto* legends = new QHBoxLayout;
    FWin = LeadsPartsLegend(Body(), "lvLegendWin", 3);
    FLost = LeadsPartsLegend(Body(), "lvLegendLost", 3);
    // The columns add up to 22 + 100 + 40 = 162 pixels, and a height of 60 has room for two lines
    // of 26.
    for (QTableWidget* t : {FWin, FLost}) {
        t->setColumnWidth(1, 100);
        t->setColumnWidth(2, 40);
        t->setFixedHeight(60);
        legends->addWidget(t);
    }
    body->addLayout(legends);
    FMenu = new QMenu(this);
    FMenu->setObjectName(QStringLiteral("pppMoreDetail"));
    FMenu->setStyleSheet(QStringLiteral("QMenu { background: #EFEFEF; border: 1px solid #7F7F7F; }"));
    FMenu->addAction(QStringLiteral("Ganhos"), this, &TFrameDashboardCenterProspectsClosedV2::lbiWinClick)->setObjectName(QStringLiteral("lbiWin"));
    FMenu->addAction(QStringLiteral("Perdidos"), this, &TFrameDashboardCenterProspectsClosedV2::lbiLostClick)->setObjectName(QStringLiteral("lbiLost"));
    // Shifting by the menu's own width makes it open to the left of the button, with its right
    // edge at the button's left edge.
    connect(btnMore(), &QToolButton::clicked, this, [this] { FMenu->popup(btnMore()->mapToGlobal(QPoint(-FMenu->sizeHint().width(), 0))); });
}

// Splits the closed deals into a won and a lost legend and draws both in one ring. Legends and
// ring are emptied first because lines and slices are appended; otherwise a second refresh would
// show the old figures as well.
void TFrameDashboardCenterProspectsClosedV2::RefreshFrame(const TFrameFilterParams& aFrameFilterParams, TProspectsVM::TList<TProspecDashboard> aList) {
    FFrameFilterParamsGlobalUnit = aFrameFilterParams;
    lblTitle()->setText(LeadsRules::ClosedTitle(0));
    FWin->setRowCount(0);
    FLost->setRowCount(0);
    FDonut->InitChart(false);
    FDonut->ClearChart();
    QList<LeadsRules::TSliceInput> input;
    qint64 total = 0;
    if (aList)
        for (const TProspecDashboard* r : *aList) {
            // Whatever is not psWin is listed and coloured as lost, so the list should hold closed
            // deals alone.
            const bool won = r->TypeId() == int(TProspectStatus::psWin);
            LeadsPartsLegendRow(won ? FWin : FLost, won ? LeadsRules::WonColor : LeadsRules::LostColor, {r->TypeDescription(), QString::number(r->CountProspec())});
            // The open, won and lost figures stay 0 because this panel shows no conversion rate.
            input << LeadsRules::TSliceInput{r->CountProspec(), r->TypeDescription(), 0, 0, 0, r->TypeId()};
            total += r->CountProspec();
        }
    for (const LeadsRules::TSlice& s : LeadsRules::Slices(input)) FDonut->AddPie(s.Start, s.End, QColor(s.TypeId == int(TProspectStatus::psWin) ? LeadsRules::WonColor : LeadsRules::LostColor), QString(), double(s.Count));
    FDonut->SetTitle(QString::number(total), QString());
    // No deal closed: no ring, the overlay instead.
    if (total <= 0) SetInfoData(true, LeadsRules::NoDeals, LeadsRules::GlyphNoData);
    else SetInfoData(false, QString(), -1);
    lblTitle()->setText(LeadsRules::ClosedTitle(total));
}

// Closing the menu here covers calls made from code; when the user picks the entry, the menu
// closes by itself.
void TFrameDashboardCenterProspectsClosedV2::lbiWinClick() {
    FMenu->close();
    if (FProspecDashboardDetail) FProspecDashboardDetail(LeadsRules::ClosedClickRecord(FFrameFilterParamsGlobalUnit, int(TProspectStatus::psWin)));
}

void TFrameDashboardCenterProspectsClosedV2::lbiLostClick() {
    FMenu->close();
    if (FProspecDashboardDetail) FProspecDashboardDetail(LeadsRules::ClosedClickRecord(FFrameFilterParamsGlobalUnit, int(TProspectStatus::psLost)));
}

// ---------------------------------------------------------------- sources

TFrameDashboardCenterProspectsStatusRCVR::TFrameDashboardCenterProspectsStatusRCVR(QWidget* aParent, TProspectsOpen aDetail, const QString& aTitle,
                                                                                   const QString& aSubTitle)
    : TFrameDashboardCenterProspectsPanel(aParent, std::move(aDetail), aTitle, aSubTitle) {
    setObjectName(QStringLiteral("frmStatusRCVR"));
    auto* body = new QHBoxLayout(Body());
    body->setContentsMargins(0, 0, 0, 0);
    FDonut = new TFrameDonutChart(Body());
    FDonut->setObjectName(QStringLiteral("dchData"));
    FDonut->SetTitle(QString(), QString());
    body->addWidget(FDonut, 1);
    // Bullet, source name, count and conversion rate.
    FLegend = LeadsPartsLegend(Body(), "lvLegend", 4);
    FLegend->setFixedWidth(280);
    FLegend->setColumnWidth(1, 150);
    FLegend->setColumnWidth(2, 50);
    FLegend->setColumnWidth(3, 50);
    body->addWidget(FLegend);
    connect(btnMore(), &QToolButton::clicked, this, &TFrameDashboardCenterProspectsStatusRCVR::btnMoreClick);
}

// Feeds the same input to LegendLines for the table and to Slices for the ring. Each result
// carries a colour index, and both loops look it up in the same way, so a source has one colour in
// the two places.
void TFrameDashboardCenterProspectsStatusRCVR::RefreshFrame(const TFrameFilterParams& aFrameFilterParams,
                                                            TProspectsVM::TList<TProspecDashboardStatusRCVR> aList) {
    FFrameFilterParamsGlobalUnit = aFrameFilterParams;
    FLegend->setRowCount(0);
    FDonut->InitChart(false);
    FDonut->ClearChart();
    QList<LeadsRules::TSliceInput> input;
    qint64 total = 0;
    if (aList)
        for (const TProspecDashboardStatusRCVR* r : *aList) {
            input << LeadsRules::TSliceInput{r->CountProspec(), r->TypeDescription(), r->TotalOpenProspec(), r->TotalWinProspec(), r->TotalLostProspec(),
                                    r->TypeId()};
            total += r->CountProspec();
        }
    const QStringList& palette = LeadsRules::SourcePalette();
    // The caption line has no bullet and no name, and is left out when there are no sources.
    if (!input.isEmpty()) LeadsPartsLegendRow(FLegend, QString(), {QString(), QStringLiteral("Total"), QStringLiteral("CVR")});
    // The remainder makes the colours start again when there are more sources than colours: with a
    // palette of n, index n takes the first one. The palette must not be empty, as its size is the
    // divisor.
    for (const LeadsRules::TSlice& s : LeadsRules::LegendLines(input))
        LeadsPartsLegendRow(FLegend, palette.value(s.Color % palette.size()),
                            {s.Title, QString::number(s.Count), LeadsRules::RateText(LeadsRules::CVR(s.Open, s.Won, s.Lost))});
    // Has to follow the filling of the legend, since the widths are measured from the cells
    // present.
    LeadsPartsFitLegend(FLegend, 280);
    for (const LeadsRules::TSlice& s : LeadsRules::Slices(input)) FDonut->AddPie(s.Start, s.End, QColor(palette.value(s.Color % palette.size())), QString(), double(s.Count));
    FDonut->SetTitle(QString::number(total), QString());
    if (total <= 0) SetInfoData(true, LeadsRules::NoDeals, LeadsRules::GlyphNoData);
    else SetInfoData(false, QString(), -1);
}

// The record covers the sources as a whole; this panel connects no click for a single slice.
void TFrameDashboardCenterProspectsStatusRCVR::btnMoreClick() {
    if (FProspecDashboardDetail) FProspecDashboardDetail(LeadsRules::SourceMoreRecord(FFrameFilterParamsGlobalUnit));
}

// ---------------------------------------------------------------- salesmen

TFrameDashboardCenterProspectsStaffCVR::TFrameDashboardCenterProspectsStaffCVR(QWidget* aParent, TProspectsOpen aDetail, const QString& aTitle,
                                                                               const QString& aSubTitle)
    : TFrameDashboardCenterProspectsPanel(aParent, std::move(aDetail), aTitle, aSubTitle),
      FVMDashboardCenterProspectsStaff(new TViewModelDashboardCenterProspectsStaffCVR(this)) {
    setObjectName(QStringLiteral("frmProspectsStaffCVR"));
    auto* body = new QVBoxLayout(Body());
    body->setContentsMargins(0, 0, 0, 0);
    FGrid = new TDataGrid(Body());
    FGrid->setObjectName(QStringLiteral("grdData"));
    // The grid reads its rows from the view model, so RefreshFrame replaces the list there and
    // does not touch the grid's cells.
    FGrid->SetGridModel(FVMDashboardCenterProspectsStaff->Rows());
    FGrid->SetStretchField(QStringLiteral("SalemanNameCalc"));
    FGrid->setSelectionMode(QAbstractItemView::NoSelection);
    // Fields 1 and 5 are bold in each row; they are picked by position, so reordering the view
    // model's fields moves the emphasis.
    FGrid->SetRowStyle([](int, int aField, TGridCellStyle& aStyle) { aStyle.Bold = aField == 1 || aField == 5; });
    FGrid->ApplyFieldSizes();
    ConfigGrid(FGrid);
    body->addWidget(FGrid);
    // Adds no photo, but registers those FPhotos already knows. It must come after the grid is
    // created, because AddPhotos repaints it.
    AddPhotos({});
    connect(btnMore(), &QToolButton::clicked, this, &TFrameDashboardCenterProspectsStaffCVR::btnMoreClick);
}

// Merges the new photos and then registers every known one again under its name. SetPicture
// belongs to the grid class, not to this grid, so the repaint is asked for explicitly, on the
// viewport where item views draw their cells.
void TFrameDashboardCenterProspectsStaffCVR::AddPhotos(const QHash<QString, QImage>& aPhotos) {
    FPhotos.Add(aPhotos);
    for (const QString& name : FPhotos.Known()) TDataGrid::SetPicture(name, FPhotos.Image(name));
    FGrid->viewport()->update();
}

void TFrameDashboardCenterProspectsStaffCVR::RefreshFrame(const TFrameFilterParams& aFrameFilterParams,
                                                          TViewModelDashboardCenterProspectsStaffCVR::TList aList) {
    FFrameFilterParamsGlobalUnit = aFrameFilterParams;
    FVMDashboardCenterProspectsStaff->SetList(aList);
    // Unlike the chart panels, the overlay depends on there being rows, not on a sum: a salesman
    // whose figures are all 0 keeps the grid in view.
    const bool none = !aList || aList->IsEmpty();
    if (none) SetInfoData(true, LeadsRules::NoDeals, LeadsRules::GlyphNoData);
    else SetInfoData(false, QString(), -1);
    // Read after SetList, so that the row count is that of the new list; an empty grid takes no
    // input.
    FGrid->setEnabled(FVMDashboardCenterProspectsStaff->RowCount() > 0);
}

// Opens the detail for the salesmen as a whole, with the filters of the latest refresh.
void TFrameDashboardCenterProspectsStaffCVR::btnMoreClick() {
    if (FProspecDashboardDetail) FProspecDashboardDetail(LeadsRules::SaleManMoreRecord(FFrameFilterParamsGlobalUnit));
}
