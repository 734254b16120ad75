/*
 * Shows a period's tasks in three panels (a donut by state, bars by category, a grid by staff
 * member) and opens a task search from clicks in them. The tab asks its view model for the data;
 * the answer brings a filter record and the rows, and each panel keeps its own copy of that
 * record. A click derives the search's record from the copy and hands it to the handler given to
 * the constructor; with no handler, no search opens. The choices of view, club and staff member
 * wait in the view model for the next load, while the state chosen for the bars redraws them at
 * once from rows already held. The panels and the drawer must exist before the first load, which
 * the tab's constructor starts as its last step.
 */
#include "Frame.DashboardCenter.TaskXV2.h"

#include "Frame.DashboardList.h"
#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.DonutChart.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A panel's header: title (with what follows it), subtitle and the details
// icon at the right.
QToolButton* TaskXTabHeader(QWidget* aPanel, QVBoxLayout* aLayout, const QString& aTitle, const QString& aSubtitle, const char* aDetails,
                            QWidget* aAfterTitle = nullptr) {
    // The button comes back unconnected, since each panel wires it to its own click method.
    // aAfterTitle goes in before the stretch, so it stays beside the title instead of drifting to
    // the right edge.
    auto* head = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(DashboardList::TabLabel(aPanel, "lblTitle", aTitle, QStringLiteral("font-weight: bold; font-size: 16px; color: #232B31;")));
    if (aAfterTitle) titleRow->addWidget(aAfterTitle);
    titleRow->addStretch();
    texts->addLayout(titleRow);
    texts->addWidget(DashboardList::TabLabel(aPanel, "lblSubTitle", aSubtitle, QStringLiteral("color: #8A9099;")));
    // The texts take the spare width, which pushes the details button to the right.
    head->addLayout(texts, 1);
    auto* details = new QToolButton(aPanel);
    details->setObjectName(QString::fromLatin1(aDetails));
    details->setText(QStringLiteral("⋯"));
    details->setToolTip(QStringLiteral("Detalhe"));
    details->setAutoRaise(true);
    details->setFixedSize(32, 32);
    head->addWidget(details, 0, Qt::AlignTop);
    aLayout->addLayout(head);
    return details;
}

// Draws a filled dot with a one-pixel margin, so the smoothed edge is not cut off: a side of 14
// gives a circle 12 pixels wide.
QPixmap TaskXTabCircle(const QString& aColor, int aSide) {
    QPixmap p(aSide, aSide);
    // A new pixmap holds undefined pixels; without this fill the corners around the dot could show
    // rubbish.
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(aColor));
    painter.drawEllipse(QRectF(1, 1, aSide - 2, aSide - 2));
    return p;
}

// The style sheet selects by object name, so the white background and round corners apply to the
// panel and do not spread to its children. Giving the panel another object name later would lose
// the look.
void TaskXTabPanelLook(QWidget* aPanel, const char* aName) {
    aPanel->setObjectName(QString::fromLatin1(aName));
    // A plain QWidget subclass does not paint its style sheet background without this attribute.
    aPanel->setAttribute(Qt::WA_StyledBackground);
    aPanel->setStyleSheet(QStringLiteral("#%1 { background: white; border-radius: 6px; }").arg(QString::fromLatin1(aName)));
}

}  // namespace

// ---------------------------------------------------------------- the state donut

TFrameDashboardCenterTaskXTaskStatusV2::TFrameDashboardCenterTaskXTaskStatusV2(QWidget* aParent, TTaskXOpen aShowFrameTaskXSearch)
    : TfrFrame(aParent), FShowFrameTaskXSearch(std::move(aShowFrameTaskXSearch)) {
    TaskXTabPanelLook(this, "FfrmDashboardCenterTaskXTaskStatus");
    auto* layout = new QVBoxLayout(this);
    FDetails = TaskXTabHeader(this, layout, QStringLiteral("Estados"), QStringLiteral("Análise por estado"), "rcDetails");
    connect(FDetails, &QToolButton::clicked, this, &TFrameDashboardCenterTaskXTaskStatusV2::rcDetailsClick);
    auto* body = new QHBoxLayout;
    FDonut = new TFrameDonutChart(this);
    FDonut->setObjectName(QStringLiteral("dchData"));
    FDonut->setMinimumSize(180, 180);
    FDonut->InitChart(false);
    // The total reads "0" until the first RefreshFrame.
    FDonut->SetTitle(QStringLiteral("TAREFAS"), QStringLiteral("0"));
    body->addWidget(FDonut, 55);
    auto* legend = new QVBoxLayout;
    legend->addStretch();
    const auto& rows = TaskXStatusPanel::LegendRows();
    // FRows and FSubtitles are filled in the order of LegendRows(), so one index serves for the
    // legend row, its button and its subtitle. RefreshFrame and rcLengendRowClick both rely on
    // that.
    for (int i = 0; i < rows.size(); ++i) {
        auto* row = new QPushButton(this);
        row->setObjectName(QString::fromLatin1(rows[i].Name));
        row->setFlat(true);
        row->setCursor(Qt::PointingHandCursor);
        row->setMinimumHeight(48);
        row->setStyleSheet(QStringLiteral("QPushButton { background: white; border: none; border-radius: 4px; text-align: left; }"
                                          " QPushButton:hover { background: #F0F1F3; }"));
        auto* r = new QHBoxLayout(row);
        r->setContentsMargins(6, 2, 6, 2);
        auto* glyph = new QLabel(row);
        glyph->setObjectName(QStringLiteral("glyph"));
        glyph->setPixmap(TaskXTabCircle(rows[i].Color, 14));
        // The glyph and the two labels let the mouse through, so a click or hover on them counts
        // for the row's button beneath.
        glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
        r->addWidget(glyph);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto* title = DashboardList::TabLabel(row, "lblTitle", rows[i].Title, QStringLiteral("font-weight: bold; color: #232B31;"));
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(title);
        auto* subtitle = DashboardList::TabLabel(row, "lblSubTitle", QStringLiteral("0 Tarefas"), QStringLiteral("color: #57565C;"));
        subtitle->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(subtitle);
        r->addLayout(texts, 1);
        // The index is captured by value, so each button keeps its own row number after the loop
        // has moved on.
        connect(row, &QPushButton::clicked, this, [this, i] { rcLengendRowClick(i); });
        legend->addWidget(row);
        FRows << row;
        FSubtitles << subtitle;
    }
    legend->addStretch();
    body->addLayout(legend, 45);
    layout->addLayout(body, 1);
}

// Redraws the donut and the legend from one set of counts, so both show the same load. The record
// is kept for later clicks.
void TFrameDashboardCenterTaskXTaskStatusV2::RefreshFrame(const TFrameFilterParams& aFrameFilterParams, const TTaskXCounts& aBase) {
    FFrameFilterParamsGlobalUnit = aFrameFilterParams;
    FDonut->InitChart(false);
    // The old slices go first, because the loop below adds one pie for each slice of the new
    // counts.
    FDonut->ClearChart();
    for (const TaskXStatusPanel::TSlice& s : TaskXStatusPanel::Slices(aBase)) FDonut->AddPie(s.Start, s.End, s.Color, s.Name, s.Value);
    FDonut->SetTitle(QStringLiteral("TAREFAS"), QString::number(aBase.Total()));
    const auto& rows = TaskXStatusPanel::LegendRows();
    for (int i = 0; i < rows.size(); ++i)
        FSubtitles[i]->setText(TaskXStatusPanel::Subtitle(aBase.All(rows[i].State), aBase.Expired(rows[i].State)));
}

// The derived record replaces the panel's own, so a later click starts from it until the next
// RefreshFrame brings a new one.
void TFrameDashboardCenterTaskXTaskStatusV2::rcDetailsClick() {
    if (!FShowFrameTaskXSearch) return;
    FFrameFilterParamsGlobalUnit = TaskXStatusPanel::DetailsRecord(FFrameFilterParamsGlobalUnit);
    FShowFrameTaskXSearch(FFrameFilterParamsGlobalUnit);
}

// aRow is a position in LegendRows(), not a state; the state is looked up there. A row outside the
// list does nothing.
void TFrameDashboardCenterTaskXTaskStatusV2::rcLengendRowClick(int aRow) {
    const auto& rows = TaskXStatusPanel::LegendRows();
    if (!FShowFrameTaskXSearch || aRow < 0 || aRow >= rows.size()) return;
    FFrameFilterParamsGlobalUnit = TaskXStatusPanel::RowRecord(FFrameFilterParamsGlobalUnit, rows[aRow].State);
    FShowFrameTaskXSearch(FFrameFilterParamsGlobalUnit);
}

// ---------------------------------------------------------------- the categories chart

TFrameDashboardCenterTaskXTaskTypeV2::TFrameDashboardCenterTaskXTaskTypeV2(QWidget* aParent, TTaskXOpen aShowFrameTaskXSearch)
    : TfrFrame(aParent), FShowFrameTaskXSearch(std::move(aShowFrameTaskXSearch)),
      FVM(new TViewModelDashboardCenterTaskXTaskTypeV2(this)) {
    TaskXTabPanelLook(this, "FfrmDashboardCenterTaskXTaskType");
    auto* layout = new QVBoxLayout(this);
    // Made before the header, because TaskXTabHeader places it right after the title.
    FStatusButton = new TFrameSearchWithButtonAndPopup(this, true, true, 100, false, false, true);
    FStatusButton->setObjectName(QStringLiteral("FfrmSmallSearchTaskStatus"));
    FStatusButton->setMinimumWidth(150);
    FStatusButton->setMinimumHeight(30);
    FStatusList = new TFrameSmallSearchForPopup(FStatusButton, this, QStringLiteral("Description"), false, QString(), false, false, QString(), 0, true);
    FStatusList->setObjectName(QStringLiteral("FfrmSmallSearchTaskStatusOS"));
    // SearchObject compares this class name with the answer's enum name to know that a choice
    // belongs to this list.
    FStatusList->SetClassName(QStringLiteral("TTaskXStatusForDashboardTaskType"));
    FStatusButton->ffrmObjectSearch = FStatusList;
    FStatusButton->Init();
    FStatusButton->btnObjctId->setText(FVM->GetTaskStatusDesciptionFilterEnumBinding());
    // The list is refreshed at each opening with the state that the view model holds at that
    // moment, so it follows earlier choices.
    connect(FStatusButton->btnObjctId, &QAbstractButton::clicked, this, [this] {
        FStatusButton->StartSearch();
        FStatusList->RefreshFrame(TSmallSearchType::ByDescription, true, FVM->GetTaskStatusFilterEnumBinding(), TLookupId::None);
    });
    FDetails = TaskXTabHeader(this, layout, QStringLiteral("Categorias no estado"), QStringLiteral("Análise por categorias"), "rcDetail",
                              FStatusButton);
    connect(FDetails, &QToolButton::clicked, this, &TFrameDashboardCenterTaskXTaskTypeV2::rcDetailClick);
    FChart = new TDashboardBarChart(this, QStringLiteral("ChrtTaskXType"));
    FChart->setObjectName(QStringLiteral("ChrtTaskXType"));
    layout->addWidget(FChart, 1);
    // Chart() can give null; the panel then goes without the colours and the click handler.
    if (iBarChart* chart = FChart->Chart()) {
        chart->Style(QColor(0x23, 0x2B, 0x31), QColor(0xEE, 0xEE, 0xEE), Qt::white);
        // The series number is ignored: the category alone is the position in FSorted that
        // ChrtTaskXTypeClickSeries expects.
        chart->OnClicked([this](int, int aCategory) { ChrtTaskXTypeClickSeries(aCategory); });
    }
}

// Takes over a new load's rows and draws them under the state already chosen, which a reload does
// not reset.
void TFrameDashboardCenterTaskXTaskTypeV2::RefreshFrame(const TFrameFilterParams& aFrameFilterParams, const QList<TTaskXTypeRow>& aRows) {
    FFrameFilterParamsGlobalUnit = aFrameFilterParams;
    // The panel's own copy, reversed as received; sorting never touches the tab's.
    FRowsGiven.clear();
    // Rows received as A, B, C are held as C, B, A. This list stays in that order, so each change
    // of state sorts from the same starting point.
    for (auto it = aRows.crbegin(); it != aRows.crend(); ++it) FRowsGiven << *it;
    LoadChart();
}

// Sorts the held rows for the chosen state and plots the result. FSorted must be the very list
// that was plotted, since a click on bar n looks up row n in it. A new load, a change of state and
// a resize all end here.
void TFrameDashboardCenterTaskXTaskTypeV2::LoadChart() {
    const int state = FVM->GetTaskStatusFilterEnumBinding();
    FSorted = TViewModelDashboardCenterTaskXTaskTypeV2::Sorted(FRowsGiven, state);
    FChart->Fill(TViewModelDashboardCenterTaskXTaskTypeV2::Plot(FSorted, state));
    // A refill with other labels moves the plot area: the whole view is drawn again.
    for (QWidget* w : FChart->findChildren<QWidget*>()) w->update();
    // An empty list puts a message on the chart; the other branch takes down one left by an
    // earlier empty load.
    if (FSorted.isEmpty()) FChart->SetInfoData(true, QStringLiteral("Sem tarefas no período"), 11);
    else FChart->SetInfoData(false, QString(), -1);
}

// Redraws the bars for the new size, but not when there are none to draw.
void TFrameDashboardCenterTaskXTaskTypeV2::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    // Once the layout has settled, never inside a drawing.
    if (FRedrawPending || FSorted.isEmpty()) return;
    // Several resizes in a row share one redraw: the first sets the flag and queues the timer, and
    // the rest return early until it fires.
    FRedrawPending = true;
    // The panel is the timer's context object, so the callback does not run if the panel is
    // destroyed first.
    QTimer::singleShot(0, this, [this] {
        FRedrawPending = false;
        LoadChart();
    });
}

// The view model must take the state before LoadChart, which reads it back from there. No data is
// fetched.
void TFrameDashboardCenterTaskXTaskTypeV2::SetTaskStatus(int aTaskStatusId, const QString& aDescription) {
    FVM->SetTaskStatusFilterEnumBinding1(aTaskStatusId, aDescription);
    FStatusButton->btnObjctId->setText(aDescription);
    LoadChart();
}

// Answers that carry no entry or come from another list are ignored, and their popup is left
// alone.
void TFrameDashboardCenterTaskXTaskTypeV2::SearchObject(TSearchedObject& aObject) {
    if (!aObject.Entry || aObject.Entry->EnumName() != FStatusList->ClassName()) return;
    FStatusButton->EndSearch();
    SetTaskStatus(aObject.Entry->Id(), aObject.Entry->Description());
}

// Closes the popup and keeps the state chosen before.
void TFrameDashboardCenterTaskXTaskTypeV2::CancelSearchObject() { FStatusButton->EndSearch(); }

void TFrameDashboardCenterTaskXTaskTypeV2::rcDetailClick() {
    if (!FShowFrameTaskXSearch) return;
    FFrameFilterParamsGlobalUnit = FVM->DetailsRecord(FFrameFilterParamsGlobalUnit);
    FShowFrameTaskXSearch(FFrameFilterParamsGlobalUnit);
}

// aIndex is a bar's position in the plotted order. With three bars 0 to 2 are accepted, and -1 or
// 3 does nothing.
void TFrameDashboardCenterTaskXTaskTypeV2::ChrtTaskXTypeClickSeries(int aIndex) {
    if (!FShowFrameTaskXSearch || aIndex < 0 || aIndex >= FSorted.size()) return;
    FFrameFilterParamsGlobalUnit = FVM->BarRecord(FFrameFilterParamsGlobalUnit, FSorted, aIndex);
    FShowFrameTaskXSearch(FFrameFilterParamsGlobalUnit);
}

// ---------------------------------------------------------------- the staff grid

TFrameDashboardCenterTaskXEntityIdATV2::TFrameDashboardCenterTaskXEntityIdATV2(QWidget* aParent, TTaskXOpen aShowFrameTaskXSearch)
    : TfrFrame(aParent), FShowFrameTaskXSearch(std::move(aShowFrameTaskXSearch)), FVM(new TViewModelDashboardCenterTaskXEntityIdATV2(this)) {
    TaskXTabPanelLook(this, "FfrmDashboardCenterTaskXEntityIdAT");
    auto* layout = new QVBoxLayout(this);
    FDetails = TaskXTabHeader(this, layout, QStringLiteral("Colaboradores"), QStringLiteral("Análise por colaborador"), "rcDetail");
    connect(FDetails, &QToolButton::clicked, this, &TFrameDashboardCenterTaskXEntityIdATV2::rcDetailClick);
    FGrid = new QTableWidget(this);
    FGrid->setObjectName(QStringLiteral("grdData"));
    // Column 0 holds the photo, column 1 the name and columns 2 to 5 the four counts. The count
    // must be set before the modes and widths of single columns below, which need those columns to
    // exist.
    FGrid->setColumnCount(6);
    FGrid->horizontalHeader()->hide();
    FGrid->verticalHeader()->hide();
    // A row of 68 pixels leaves 8 above and 8 below a badge of 52; the photo column has the same
    // width.
    FGrid->verticalHeader()->setDefaultSectionSize(68);
    FGrid->setShowGrid(false);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setFrameShape(QFrame::NoFrame);
    FGrid->setIconSize(QSize(52, 52));
    // This call sets the mode of all columns, so the exceptions for columns 0 and 1 must follow it
    // or they would be overwritten.
    FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    FGrid->setColumnWidth(0, 68);
    // The name takes the room its text needs; the counts share what is left.
    FGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    FGrid->horizontalHeader()->setMinimumSectionSize(48);
    // Disabled until Render has rows to show.
    FGrid->setEnabled(false);
    layout->addWidget(FGrid, 1);
}

// The rows go through the view model, and Render reads them back from it. Row numbers in the grid
// are therefore positions in FVM->Rows(), not in aRows.
void TFrameDashboardCenterTaskXEntityIdATV2::RefreshFrame(const TFrameFilterParams& aFrameFilterParams, const QList<TTaskXStaffRow>& aRows) {
    FFrameFilterParamsGlobalUnit = aFrameFilterParams;
    FVM->SetSourceList(aRows);
    Render();
}

// Photos that arrive apart from a load need the grid drawn again. An empty set changes nothing, so
// the redraw is skipped.
void TFrameDashboardCenterTaskXEntityIdATV2::AddPhotos(const QHash<QString, QImage>& aPhotos) {
    if (aPhotos.isEmpty()) return;
    FPhotos.Add(aPhotos);
    Render();
}

// Gives null for a row outside the grid or one without a label.
QLabel* TFrameDashboardCenterTaskXEntityIdATV2::NameCell(int aRow) const { return qobject_cast<QLabel*>(FGrid->cellWidget(aRow, 1)); }

// Rebuilds the whole grid from the view model's rows and the photos held so far. Cells are made
// anew each time, so the row number captured by a name's link matches the rows now shown.
void TFrameDashboardCenterTaskXEntityIdATV2::Render() {
    // The colours are written as alpha, red, green, blue, with FF for opaque. Their order must
    // match the index that CountOf and CircleName take.
    static const char* const colours[] = {"#FF2692EF", "#FFFFC300", "#FF57565C", "#FFC70039"};
    const QList<TTaskXStaffRow>& rows = FVM->Rows();
    const bool demo = TSysVarSettingsVantor::GetInstance().DemoMode();
    // Removes the old items and the name labels, but leaves the row count, which is set next.
    FGrid->clearContents();
    FGrid->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const TTaskXStaffRow& r = rows[i];
        const QString name = TViewModelDashboardCenterTaskXEntityIdATV2::PhotoName(r, demo);
        const bool badge = name == TDashboardPhotos::NoPhoto || name == TDashboardPhotos::NoStaff;
        const int side = badge ? 52 : 48;
        auto* photo = new QTableWidgetItem;
        photo->setData(Qt::DecorationRole, QPixmap::fromImage(FPhotos.Image(name).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        photo->setData(Qt::UserRole, name);
        photo->setTextAlignment(Qt::AlignCenter);
        FGrid->setItem(i, 0, photo);
        // The name is a label in the cell, not an item, because its rich text can carry a link
        // that reports clicks.
        auto* label = new QLabel(TViewModelDashboardCenterTaskXEntityIdATV2::NameCalc(r), FGrid);
        label->setObjectName(QStringLiteral("NameCalc"));
        label->setTextFormat(Qt::RichText);
        label->setContentsMargins(4, 0, 4, 0);
        // The link's own target is ignored; the row number says which staff member was meant.
        connect(label, &QLabel::linkActivated, this, [this, i](const QString&) { grdDataCellAnchorClick(i); });
        // The grid takes ownership of the label, as it does of the items, so nothing here is
        // deleted by hand.
        FGrid->setCellWidget(i, 1, label);
        for (int c = 0; c < 4; ++c) {
            auto* count = new QTableWidgetItem(QString::number(TViewModelDashboardCenterTaskXEntityIdATV2::CountOf(r, c)));
            count->setData(Qt::DecorationRole, TaskXTabCircle(QString::fromLatin1(colours[c]), 16));
            count->setData(Qt::UserRole, TViewModelDashboardCenterTaskXEntityIdATV2::CircleName(c));
            count->setTextAlignment(Qt::AlignCenter);
            // Count 0 goes to column 2 and count 3 to column 5, the last of the six.
            FGrid->setItem(i, 2 + c, count);
        }
    }
    FGrid->setEnabled(!rows.isEmpty());
}

void TFrameDashboardCenterTaskXEntityIdATV2::rcDetailClick() {
    if (!FShowFrameTaskXSearch) return;
    FFrameFilterParamsGlobalUnit = TViewModelDashboardCenterTaskXEntityIdATV2::DetailsRecord(FFrameFilterParamsGlobalUnit);
    FShowFrameTaskXSearch(FFrameFilterParamsGlobalUnit);
}

// The row is selected even when there is no handler to open the search.
void TFrameDashboardCenterTaskXEntityIdATV2::grdDataCellAnchorClick(int aRow) {
    if (aRow < 0 || aRow >= FGrid->rowCount()) return;
    FGrid->selectRow(aRow);
    if (!FShowFrameTaskXSearch) return;
    // The record is passed on without being stored, so one staff member's choice does not carry
    // over into the next click.
    FShowFrameTaskXSearch(FVM->LinkRecord(FFrameFilterParamsGlobalUnit, aRow));
}

// ---------------------------------------------------------------- the tab

TFrameDashboardCenterTaskXV2::TFrameDashboardCenterTaskXV2(QWidget* aParent, TTaskXOpen aShowFrameTaskXSearch)
    : TfrFrame(aParent), FShowFrameTaskXSearch(std::move(aShowFrameTaskXSearch)),
      FVMDashboardCenterTaskX(new TViewModelDashboardCenterTaskXV2(this)) {
    setObjectName(QStringLiteral("FFrameDashboardCenterTaskXV2"));
    auto* layout = new QVBoxLayout(this);
    // The period bar: kind of date, start, "-", end, "Atualizar", "Filtro".
    auto* bar = new QHBoxLayout;
    FSelectViewButton = new TFrameSearchWithButtonAndPopup(this, QStringLiteral("MyLightGrayButton"), 100, false);
    FSelectViewButton->setObjectName(QStringLiteral("FfrmSmallSearchSelectView"));
    FSelectViewButton->setMinimumWidth(170);
    FSelectViewButton->setMaximumWidth(220);
    FSelectViewButton->setMinimumHeight(34);
    FSelectViewList = new TFrameSmallSearchForPopup(FSelectViewButton, this, QStringLiteral("Description"), false, QString());
    FSelectViewList->setObjectName(QStringLiteral("FfrmSmallSearchSelectViewOS"));
    FSelectViewList->SetClassName(QStringLiteral("TSelectViewDashboardTaskX"));
    FSelectViewButton->ffrmObjectSearch = FSelectViewList;
    FSelectViewButton->Init();
    // The list opens on the kind of view now held by the view model. The choice comes back through
    // SearchObject, as for the staff list.
    connect(FSelectViewButton->btnObjctId, &QAbstractButton::clicked, this, [this] {
        FSelectViewButton->StartSearch();
        FSelectViewList->RefreshFrame(TSmallSearchType::ByDescription, true, FVMDashboardCenterTaskX->GetSelectViewIdEnumBinding(),
                                      TLookupId::None);
    });
    bar->addWidget(FSelectViewButton);
    // One default period fills the date boxes and drives the first load, so the dates on show
    // match the data.
    const auto period = TViewModelDashboardCenterTaskXV2::DefaultPeriod(TDateTime::Now());
    std::tie(FStart, FEnd) = DashboardList::AddPeriodBoxes(*bar, this, period.first.Date(), period.second.Date());
    FRefresh = DashboardList::AddTabButton(*bar, this, QStringLiteral("Atualizar"), QStringLiteral("btnRefresh"));
    connect(FRefresh, &QPushButton::clicked, this, &TFrameDashboardCenterTaskXV2::RefreshFrame);
    bar->addStretch();
    QPushButton* filter = DashboardList::AddTabButton(*bar, this, QStringLiteral("Filtro"), QStringLiteral("btnFilter"));
    layout->addLayout(bar);

    // The panels: the state donut over the categories at the left, the staff at the right.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("vsbBackground"));
    // The body follows the scroll area's width, and the stretch on column 1 gives the staff grid
    // what the fixed 500 pixels at the left leave over.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    FBody = new QWidget(scroll);
    FBody->setObjectName(QStringLiteral("rcBackground"));
    auto* grid = new QGridLayout(FBody);
    grid->setSpacing(16);
    FfrmDashboardCenterTaskXTaskStatus = new TFrameDashboardCenterTaskXTaskStatusV2(FBody, FShowFrameTaskXSearch);
    FfrmDashboardCenterTaskXTaskStatus->setFixedWidth(500);
    FfrmDashboardCenterTaskXTaskStatus->setFixedHeight(350);
    FfrmDashboardCenterTaskXTaskType = new TFrameDashboardCenterTaskXTaskTypeV2(FBody, FShowFrameTaskXSearch);
    FfrmDashboardCenterTaskXTaskType->setFixedWidth(500);
    FfrmDashboardCenterTaskXTaskType->setMinimumHeight(600);
    FfrmDashboardCenterTaskXEntityIdAT = new TFrameDashboardCenterTaskXEntityIdATV2(FBody, FShowFrameTaskXSearch);
    grid->addWidget(FfrmDashboardCenterTaskXTaskStatus, 0, 0);
    grid->addWidget(FfrmDashboardCenterTaskXTaskType, 1, 0);
    // The staff grid spans both rows. The left column needs at least 350 + 16 + 600 = 966 pixels
    // before margins; a lower window scrolls.
    grid->addWidget(FfrmDashboardCenterTaskXEntityIdAT, 0, 1, 2, 1);
    grid->setColumnStretch(1, 1);
    scroll->setWidget(FBody);
    layout->addWidget(scroll, 1);

    // The filter drawer: the club, the staff member (with the wider permission only).
    FDrawer = new TFilterDrawer(this);
    FDrawer->setObjectName(QStringLiteral("mtvFilter"));
    FClubPicker = DashboardList::AddTabClubPicker(
        *FDrawer, QStringLiteral("ffrmSmallSearchClub"), [this] { return qint64(FVMDashboardCenterTaskX->GetClubIdEnumBinding()); },
        [this](const TClub& aClub) {
            // The club is stored and its name shown; no load starts here.
            FVMDashboardCenterTaskX->SetClubEnumBinding(aClub.Id(), aClub.Name());
            ShowTexts();
        });
    FStaffSection = new QWidget(FDrawer);
    FStaffSection->setObjectName(QStringLiteral("rcStaff"));
    auto* staff = new QVBoxLayout(FStaffSection);
    staff->setContentsMargins(0, 8, 0, 0);
    staff->addWidget(DashboardList::TabLabel(FStaffSection, "lblStaff", QStringLiteral("Colaborador"), QStringLiteral("font-weight: bold;")));
    FStaffButton = new TFrameSearchWithButtonAndPopup(FStaffSection, QStringLiteral("MyLightGrayButton"), 200, false);
    FStaffButton->setObjectName(QStringLiteral("FfrmSmallSearchEntityATFilter"));
    FStaffButton->setMinimumHeight(36);
    // "Sem colaborador associado" on top, then "Todos", both of no kind.
    FStaffList = new TFrameSmallSearchForPopup(FStaffButton, this, QStringLiteral("Name"), false, QString(), false, true, QStringLiteral("Todos"),
                                               TViewModelDashboardCenterTaskXV2::AllId, false, true,
                                               QStringLiteral("Sem colaborador associado"), 0);
    FStaffList->setObjectName(QStringLiteral("FfrmSmallSearchEntityATFilterOS"));
    // SearchObject recognises a staff answer by the type of its object, not by this class name.
    FStaffList->SetClassName(QStringLiteral("TEntityViewCalendar"));
    FStaffButton->ffrmObjectSearch = FStaffList;
    FStaffButton->Init();
    connect(FStaffButton->btnObjctId, &QAbstractButton::clicked, this, [this] {
        FStaffButton->StartSearch();
        FStaffList->RefreshFrameForEntity(TViewModelDashboardCenterTaskXV2::StaffEntityTypes(), TLookupId::None, TLookupId::None, true);
    });
    staff->addWidget(FStaffButton);
    // Keeps the section from growing taller than its contents when the drawer has room to spare.
    FStaffSection->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The permission is read once, while the tab is being built.
    FStaffSection->setEnabled(FVMDashboardCenterTaskX->StaffSectionEnabled());
    FDrawer->Filters()->addWidget(FStaffSection);
    // The drawer gets the same RefreshFrame as "Atualizar", so the dates are checked on that way
    // too.
    DashboardList::FinishTabDrawer(*FDrawer, *filter, this, [this] { RefreshFrame(); });
    ShowTexts();
    // The default period goes straight to LoadData, without the check that RefreshFrame makes.
    LoadData(period.first, period.second);
}

TFrameDashboardCenterTaskXV2::~TFrameDashboardCenterTaskXV2() = default;

// Copies the three captions from the view model, so a button shows what the next load will use.
// The buttons and the club picker must exist before the first call.
void TFrameDashboardCenterTaskXV2::ShowTexts() {
    FSelectViewButton->btnObjctId->setText(FVMDashboardCenterTaskX->GetSelectViewDescEnumBinding());
    FClubPicker->SetText(FVMDashboardCenterTaskX->GetClubNameEnumBinding());
    FStaffButton->btnObjctId->setText(FVMDashboardCenterTaskX->GetEntityAt_Name());
}

void TFrameDashboardCenterTaskXV2::RefreshFrame() {
    const TDateTime start = TDateTime::FromDate(FStart->date());
    // The end is the last millisecond of its day, so choosing the same date twice covers that
    // whole day, from 00:00 to 23:59:59.999.
    const TDateTime end = TDateTime::FromDate(FEnd->date()).AddMs(TDateTime::MsPerDay - 1);
    const QString refusal = TViewModelDashboardCenterTaskXV2::PeriodRefusal(start, end);
    // A refused period leaves the panels with their former data and starts no load.
    if (!refusal.isEmpty()) {
        ShowBaseInfoMessage(refusal);
        return;
    }
    LoadData(start, end);
}

void TFrameDashboardCenterTaskXV2::btnCloseFilterClick() { FDrawer->Close(); }

// Receives the answers of both the view list and the staff list. The club does not pass here, as
// its picker has its own callback. The choice is stored and shown, and waits for the next load.
void TFrameDashboardCenterTaskXV2::SearchObject(TSearchedObject& aObject) {
    if (aObject.Entry && aObject.Entry->EnumName() == FSelectViewList->ClassName()) {
        FVMDashboardCenterTaskX->SetSelectViewEnumBinding(aObject.Entry->Id(), aObject.Entry->Description());
        FSelectViewButton->EndSearch();
    } else if (auto* e = dynamic_cast<TEntityView*>(aObject.Object)) {
        FVMDashboardCenterTaskX->SetEntityAt(e->Id(), e->Name(), e->EntityTypeId());
        FStaffButton->EndSearch();
    } else {
        // An answer that is neither kind changes nothing and closes no popup.
        return;
    }
    ShowTexts();
}

// The call does not say which search was cancelled, so both are ended.
void TFrameDashboardCenterTaskXV2::CancelSearchObject() {
    FSelectViewButton->EndSearch();
    FStaffButton->EndSearch();
}

// Starts a load and locks the panels until its final step. It may be called again while one is
// running.
void TFrameDashboardCenterTaskXV2::LoadData(const TDateTime& aStart, const TDateTime& aEnd) {
    // The cursor is started once for overlapping loads, because the dropped ones never reach
    // StopCursor. Two quick loads give one start and one stop; without the test the calls would
    // not pair up.
    if (!FLoading) StartCursor();
    FLoading = true;
    FDrawer->Close();
    // Clicks are blocked while loading, so no search opens from a record that is about to be
    // replaced.
    FBody->setEnabled(false);
    // Only the newest load's answer comes back (an older one is dropped, its final step too).
    FVMDashboardCenterTaskX->LoadData(
        aStart, aEnd, FfrmDashboardCenterTaskXEntityIdAT->Photos().Known(),
        [this](TViewModelDashboardCenterTaskXV2::TParts aParts, const TFrameFilterParams& aRecord) {
            FFrameFilterParamsGlobal = aRecord;
            // The photos must be added before the staff panel's RefreshFrame below, which draws
            // them. Adding them to the store directly, not through AddPhotos, avoids drawing the
            // grid twice.
            FfrmDashboardCenterTaskXEntityIdAT->Photos().Add(aParts->Photos);
            FfrmDashboardCenterTaskXTaskStatus->RefreshFrame(FFrameFilterParamsGlobal, aParts->Base);
            FfrmDashboardCenterTaskXTaskType->RefreshFrame(FFrameFilterParamsGlobal, aParts->Types);
            FfrmDashboardCenterTaskXEntityIdAT->RefreshFrame(FFrameFilterParamsGlobal, aParts->Staff);
        },
        [this](const QString& aError) { ShowBaseInfoMessage(aError); },
        [this] {
            // The body is enabled here and not in the error callback, which just shows its
            // message. FLoading is cleared so that the next load starts the cursor again.
            FBody->setEnabled(true);
            FLoading = false;
            StopCursor();
            UpdateEffects(FBody);
        });
}
