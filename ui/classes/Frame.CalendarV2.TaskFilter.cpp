// The drawer's tab of the task list: the period and which date it filters,
// the task state, the grouping, the member or prospect the tasks concern
// and the task categories with their show-inactive switch. Each choice is
// a filter value of the view model; "Ver resultados" loads the list with it.
#include "Frame.CalendarV2.h"

#include "Frame.DateBox.h"

#include "Calendar.FilterPopup.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The font is changed on a copy and set back, because a label hands out its font as read-only.
QLabel* taskFilterCaption(const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    QFont font = l->font();
    font.setBold(true);
    l->setFont(font);
    return l;
}

// A width of 0 leaves the size to the layout; only the search and clear buttons pass one.
QPushButton* taskFilterButton(const QString& aText, const char* aName, QWidget* aParent, int aWidth = 0) {
    auto* b = new QPushButton(aText, aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setCursor(Qt::PointingHandCursor);
    if (aWidth > 0) b->setFixedWidth(aWidth);
    return b;
}

QDateEdit* taskFilterDate(const char* aName, QWidget* aParent) {
    auto* d = new TDateEdit(aParent);
    d->setObjectName(QString::fromLatin1(aName));
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    return d;
}

}  // namespace

// Builds the tab once, top to bottom, and connects it at the end. The buttons of the pickers start
// without text, and the choices go to the view model, not to fields here.
QWidget* TFrameCalendarV2::BuildTaskFilter(QWidget* aParent) {
    tbiTaskFilter = new QWidget(aParent);
    tbiTaskFilter->setObjectName(QStringLiteral("tbiTaskFilter"));
    auto* col = new QVBoxLayout(tbiTaskFilter);
    col->setContentsMargins(0, 0, 0, 0);

    col->addWidget(taskFilterCaption(QStringLiteral("Período"), tbiTaskFilter));
    // Created without a parent; addLayout below hands the row to the column, which then owns it.
    // The other rows are built the same way.
    auto* period = new QHBoxLayout();
    deStartDate = taskFilterDate("deStartDate", tbiTaskFilter);
    deEndDate = taskFilterDate("deEndDate", tbiTaskFilter);
    period->addWidget(deStartDate, 1);
    period->addWidget(new QLabel(QStringLiteral("a"), tbiTaskFilter));
    period->addWidget(deEndDate, 1);
    col->addLayout(period);
    ffrmSmallSearchDashboardTaskXDate = taskFilterButton(QString(), "ffrmSmallSearchDashboardTaskXDate", tbiTaskFilter);
    col->addWidget(ffrmSmallSearchDashboardTaskXDate);

    // State and grouping side by side: the drawer has no room to spare.
    auto* captions = new QHBoxLayout();
    captions->addWidget(taskFilterCaption(QStringLiteral("Estado (Tarefas)"), tbiTaskFilter), 1);
    captions->addWidget(taskFilterCaption(QStringLiteral("Agrupar"), tbiTaskFilter), 1);
    col->addLayout(captions);
    auto* pickers = new QHBoxLayout();
    ffrmSmallSearchTaskStatusFilter = taskFilterButton(QString(), "ffrmSmallSearchTaskStatusFilter", tbiTaskFilter);
    ffrmSmallSearchGrouped = taskFilterButton(QString(), "ffrmSmallSearchGrouped", tbiTaskFilter);
    pickers->addWidget(ffrmSmallSearchTaskStatusFilter, 1);
    pickers->addWidget(ffrmSmallSearchGrouped, 1);
    col->addLayout(pickers);

    col->addWidget(taskFilterCaption(QStringLiteral("Entidade"), tbiTaskFilter));
    gplEntityIdRb = new QWidget(tbiTaskFilter);
    gplEntityIdRb->setObjectName(QStringLiteral("gplEntityIdRb"));
    // As the appointments' box: the kind above, the name or code with its search and clear.
    auto* entityBox = new QVBoxLayout(gplEntityIdRb);
    entityBox->setContentsMargins(0, 0, 0, 0);
    ffrmSmallSearchEntityTypeTaskFilter = taskFilterButton(QString(), "ffrmSmallSearchEntityTypeTaskFilter", gplEntityIdRb);
    entityBox->addWidget(ffrmSmallSearchEntityTypeTaskFilter);
    auto* entity = new QHBoxLayout();
    entity->setContentsMargins(0, 0, 0, 0);
    entityBox->addLayout(entity);
    edtEntityIdRb = new QLineEdit(gplEntityIdRb);
    edtEntityIdRb->setObjectName(QStringLiteral("edtEntityIdRb"));
    // Kind 0 is the one sebSearchEntityIdRbClick sends to the member search, so the prompt starts
    // out matching it. ShowTaskEntityTypePicker changes it with the kind.
    edtEntityIdRb->setPlaceholderText(TViewModelCalendarV2::EntityPrompt(0));
    auto* search = taskFilterButton(QStringLiteral("Procurar"), "sebSearchEntityIdRb", gplEntityIdRb, 90);
    auto* clear = taskFilterButton(QStringLiteral("x"), "cebClearEntityIdRb", gplEntityIdRb, 32);
    // The drawer is narrow: the search goes under the box, which then holds
    // a code and a whole name ("S00003 - Maria Silva Santos").
    entity->addWidget(edtEntityIdRb, 1);
    entity->addWidget(clear);
    auto* searchRow = new QHBoxLayout();
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchRow->addStretch(1);
    searchRow->addWidget(search);
    entityBox->addLayout(searchRow);
    col->addWidget(gplEntityIdRb);

    auto* catRow = new QHBoxLayout();
    catRow->addWidget(taskFilterCaption(QStringLiteral("Categoria"), tbiTaskFilter));
    catRow->addWidget(CategoryInfoButton(tbiTaskFilter, "btnTaskCategoryInfo"));
    catRow->addStretch(1);
    btnShowDisabledTaskCat = taskFilterButton(QStringLiteral("Mostrar inativas"), "btnShowDisabledTaskCat", tbiTaskFilter);
    // Being checkable, the button remembers its state and its toggled signal delivers the new one,
    // which goes on to btnShowDisabledCatClick.
    btnShowDisabledTaskCat->setCheckable(true);
    catRow->addWidget(btnShowDisabledTaskCat);
    col->addLayout(catRow);
    lbTaskCategory = new QListWidget(tbiTaskFilter);
    lbTaskCategory->setObjectName(QStringLiteral("lbTaskCategory"));
    lbTaskCategory->setIconSize(QSize(16, 16));
    AddCategoryMenu(lbTaskCategory);
    // The list takes the height left over by the rows above.
    col->addWidget(lbTaskCategory, 1);

    // Needs both date boxes to exist, and comes before the connections so that the first dates do
    // not count as a change by the user.
    ShowTaskPeriod();
    connect(deStartDate, &QDateEdit::dateChanged, this, &TFrameCalendarV2::deTaskDateChange);
    connect(deEndDate, &QDateEdit::dateChanged, this, &TFrameCalendarV2::deTaskDateChange);
    connect(ffrmSmallSearchDashboardTaskXDate, &QPushButton::clicked, this, &TFrameCalendarV2::ShowTaskDatePicker);
    connect(ffrmSmallSearchTaskStatusFilter, &QPushButton::clicked, this, &TFrameCalendarV2::ShowTaskStatusPicker);
    connect(ffrmSmallSearchGrouped, &QPushButton::clicked, this, &TFrameCalendarV2::ShowGroupPicker);
    connect(ffrmSmallSearchEntityTypeTaskFilter, &QPushButton::clicked, this, &TFrameCalendarV2::ShowTaskEntityTypePicker);
    connect(search, &QPushButton::clicked, this, &TFrameCalendarV2::sebSearchEntityIdRbClick);
    // Enter in the box does the same as the search button.
    connect(edtEntityIdRb, &QLineEdit::returnPressed, this, &TFrameCalendarV2::sebSearchEntityIdRbClick);
    connect(clear, &QPushButton::clicked, this, &TFrameCalendarV2::cebClearEntityIdRbClick);
    // The first argument selects the task categories; the handler also serves the appointments'
    // list.
    connect(btnShowDisabledTaskCat, &QPushButton::toggled, this, [this](bool aOn) { btnShowDisabledCatClick(true, aOn); });
    return tbiTaskFilter;
}

// The tab follows from the current view, with no state of its own. SetEntityFilter uses it to
// choose which filter receives the entity.
bool TFrameCalendarV2::IsTaskFilterTab() const { return CurrentView() == cvListTask; }

// ------------------------------------------------------------------ period

void TFrameCalendarV2::ShowTaskPeriod() {
    // Without the blockers the first setDate would run deTaskDateChange, which reads both boxes.
    // Going from 1-7 May to 10-20 May, the start box would already say 10 while the end box still
    // said 7, and FTaskEndDate would be overwritten with the 7th before being shown.
    const QSignalBlocker startBlock(deStartDate);
    const QSignalBlocker endBlock(deEndDate);
    deStartDate->setDate(FTaskStartDate.Date());
    deEndDate->setDate(FTaskEndDate.Date());
}

// Keeps the two moments exactly as given, time included, although the boxes show only the days.
// Nothing is loaded.
void TFrameCalendarV2::SetTaskPeriod(TDateTime aStart, TDateTime aEnd) {
    FTaskStartDate = aStart;
    FTaskEndDate = aEnd;
    ShowTaskPeriod();
}

// Runs for a change in either box and takes both again. It only stores the period; the list is not
// loaded here.
void TFrameCalendarV2::deTaskDateChange() {
    // Whole days: from the first one's start to the last one's end.
    FTaskStartDate = TDateTime::FromDate(deStartDate->date());
    FTaskEndDate = TViewModelCalendarV2::EndOfDay(TDateTime::FromDate(deEndDate->date()));
}

// ------------------------------------------------------------------ pickers

void TFrameCalendarV2::ShowTaskDatePicker() {
    // The pickers share FLookup, so opening one first removes the popup of another. deleteLater
    // waits for the event loop, so a popup still handling an event is not destroyed under it.
    if (FLookup) FLookup->deleteLater();
    FLookup = CalendarFilterPopup::Open(this, ffrmSmallSearchDashboardTaskXDate, QStringLiteral("ffrmSmallSearchDashboardTaskXDateOS"),
                                        CalendarFilterPopup::EnumRows(QStringLiteral("TDashboardTaskXDate")),
                                        [this](qint64 aId, const QString& aText) { FVMCalendar->SetDashboardTaskXDateBinding(int(aId), aText); });
}

void TFrameCalendarV2::ShowTaskStatusPicker() {
    if (FLookup) FLookup->deleteLater();
    CalendarFilterPopup::TRows rows{{CalendarIds::All, QStringLiteral("Todos")}};
    rows += CalendarFilterPopup::EnumRows(QStringLiteral("TTaskXStatus"));
    FLookup = CalendarFilterPopup::Open(this, ffrmSmallSearchTaskStatusFilter, QStringLiteral("ffrmSmallSearchTaskStatusFilterOS"), rows,
                                        [this](qint64 aId, const QString& aText) { FVMCalendar->SetTaskStatusFilterEnumBinding(int(aId), aText); });
}

// Follows the pattern of the other pickers: the chosen row's id and text go to the view model, and
// no list is loaded by the choice itself.
void TFrameCalendarV2::ShowGroupPicker() {
    if (FLookup) FLookup->deleteLater();
    FLookup = CalendarFilterPopup::Open(this, ffrmSmallSearchGrouped, QStringLiteral("ffrmSmallSearchGroupedOS"),
                                        CalendarFilterPopup::EnumRows(QStringLiteral("TGroupColumnsDashboardTaskXDetail")),
                                        [this](qint64 aId, const QString& aText) { FVMCalendar->SetGroupIdEnumBinding(int(aId), aText); });
}

void TFrameCalendarV2::ShowTaskEntityTypePicker() {
    if (FLookup) FLookup->deleteLater();
    FLookup = CalendarFilterPopup::Open(this, ffrmSmallSearchEntityTypeTaskFilter, QStringLiteral("ffrmSmallSearchEntityTypeTaskFilterOS"),
                                        CalendarFilterPopup::EnumRows(QStringLiteral("TEntityTypeForCalendar")),
                                        [this](qint64 aId, const QString& aText) {
                                            // Another kind of entity: the one chosen no longer applies.
                                            FVMCalendar->SetEntityTypeTaskFilterEnumBinding(int(aId), aText);
                                            // The stored entity is reset together with its box.
                                            // With only the box cleared, the list would go on
                                            // being filtered by an entity the user no longer sees.
                                            FVMCalendar->SetEntityRBTask(CalendarIds::All, QString(), QString());
                                            edtEntityIdRb->clear();
                                            edtEntityIdRb->setPlaceholderText(TViewModelCalendarV2::EntityPrompt(int(aId)));
                                        });
}

// ------------------------------------------------------------------ entity

void TFrameCalendarV2::sebSearchEntityIdRbClick() {
    // The typed text is passed on as it is, empty included. The kind of entity chosen in the tab
    // decides between the two searches: 0 for members, any other for prospects.
    const QString text = edtEntityIdRb->text();
    const int column = FVMCalendar->SearchColumnForCustom().Id();
    if (FVMCalendar->EntityTypeTaskFilter().Id() == 0) OpenMemberSearchWithText(text, column);
    else OpenProspecSearchWithText(text, column);
}

void TFrameCalendarV2::cebClearEntityIdRbClick() {
    // Either search may be open for this box, so both panels are hidden before the filter goes
    // back to All. The kind chosen above it stays.
    FOverlays.Show(TCalendarOverlay::SelectClient, false);
    FOverlays.Show(TCalendarOverlay::SelectProspec, false);
    FVMCalendar->SetEntityRBTask(CalendarIds::All, QString(), QString());
    edtEntityIdRb->clear();
}

// ------------------------------------------------------------------ show inactive

void TFrameCalendarV2::btnShowDisabledCatClick(bool aTaskList, bool aShowDisabled) {
    (aTaskList ? FShowDisabledTaskCat : FShowDisabledEvCat) = aShowDisabled;
    // Without the types yet, the next load builds both lists with the switch.
    if (!FVMCalendar->HasEventTypes()) {
        // Returning afterwards matters: there are no types yet from which to rebuild the list. The
        // switch was stored above, so the load finds it.
        LoadData();
        return;
    }
    // With the types already there, only the list whose switch changed is rebuilt, without a load.
    RebuildCategoryList(aTaskList);
}
