// The agenda's navigation: the view switcher, the header and footer of each
// view, dates, the time unit, availability mode, the filter drawer, the
// category lists and the loads.
#include "Frame.CalendarV2.h"

#include "Calendar.FilterPopup.h"
#include "Classes.Pickers.h"
#include "DB.Schema.h"
#include "Frame.SearchParts.h"
#include "Planner.Model.h"
#include "Planner.View.h"
#include "Sys.Connection.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.SmallSearch.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Full Portuguese names, lower case, January at index 0. The week header cuts them to three
// letters, so "setembro" is shown as "set".
const char* const kFilterMonths[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                     "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};

// aMonth runs from 1 to 12 and is not checked: 3 reads index 2, "março". The table holds UTF-8
// bytes, so the text goes through fromUtf8 to keep the "ç" whole.
QString filterMonth(int aMonth) { return QString::fromUtf8(kFilterMonths[aMonth - 1]); }

QString filterDayText(TDateTime aDate) { return aDate.Date().toString(QStringLiteral("dd-MM-yyyy")); }

// A round dot of a colour, the category lists' picture.
QIcon filterColorDot(const QString& aColor) {
    // The row's colour arrives as text. One that does not give a valid colour falls back to light
    // grey, so a category still gets a visible dot.
    QColor c = TViewModelCalendarV2::StringToAlphaColor(aColor);
    if (!c.isValid()) c = QColor(0xC6, 0xC4, 0xC4);
    QPixmap pm(24, 24);
    // A new pixmap has undefined contents, so it is cleared to transparent before painting;
    // otherwise the corners around the dot could show noise.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The circle is 16 px wide with 4 px left on each side of the 24 px picture (4 + 16 + 4),
    // which centres it.
    p.drawEllipse(QRectF(4, 4, 16, 16));
    return QIcon(pm);
}

}  // namespace

// ------------------------------------------------------------------ views and header

void TFrameCalendarV2::lbiViewClick(TView aView) {
    // Closed before the permission check, so that a refusal also leaves no menu open over the
    // message.
    FViewMenu->hide();
    // Without permission 603 the staff view is refused before anything is changed: the previous
    // tab, dates and data stay on screen.
    if (aView == cvStaff && !TSysVarPermissions::HasRolesUIPermission(603)) {
        ShowBaseInfoMessage(QStringLiteral("Utilizador sem permissões para esta operação."));
        return;
    }
    tbcCalendarView->setCurrentIndex(int(aView));
    // The time unit is one setting for the three planners, but lbiMinClick() applies it only to
    // the planner on show. Applying it again here brings a planner up to date if the unit was
    // changed while another view was open.
    if (aView == cvWeek) SetPlannerTimeUnit(FTimeUnit, FWeekView);
    if (aView == cvStaff) SetPlannerTimeUnit(FTimeUnit, FStaffView);
    if (aView == cvStudio) SetPlannerTimeUnit(FTimeUnit, FStudioView);
    ConfigureViewHeader();
    // Indexed by int(aView), the same number used as the tab index, so the order of these texts,
    // of the tabs and of the TView values must stay the same.
    static const char* texts[] = {"Semana", "Colaboradores", "Espaços", "Lista (Agendamentos)", "Lista (Tarefas)"};
    btnFilterView->setText(QString::fromUtf8(texts[int(aView)]));
    LoadData();
}

// Sets the minutes per row on the model behind aView and the row height on the view itself. Only
// the week, staff and studio planners have a model here; a null or different view is left
// untouched.
void TFrameCalendarV2::SetPlannerTimeUnit(int aMinutes, TPlannerView* aView) {
    if (!aView) return;
    auto* model = aView == FWeekView ? FWeekModel : aView == FStaffView ? FStaffModel : aView == FStudioView ? FStudioModel : nullptr;
    if (!model) return;
    model->BeginUpdate();
    model->SetTimeUnit(aMinutes);
    model->EndUpdate();
    // Rows of 30 minutes or more get the larger unit size. A 15 minute unit gives 35 and a 30
    // minute unit gives 50.
    aView->SetUnitSize(aMinutes >= 30 ? 50 : 35);
}

void TFrameCalendarV2::lbiMinClick(int aMinutes) {
    FTimeLineMenu->hide();
    // Kept even when the current view is a list, so that the next planner opened by lbiViewClick()
    // uses it. Nothing is loaded again, since only the scale of the drawing changes.
    FTimeUnit = aMinutes;
    switch (CurrentView()) {
    case cvWeek: SetPlannerTimeUnit(aMinutes, FWeekView); break;
    case cvStaff: SetPlannerTimeUnit(aMinutes, FStaffView); break;
    case cvStudio: SetPlannerTimeUnit(aMinutes, FStudioView); break;
    default: break;
    }
    btnFooterSetTimeLine->setText(QStringLiteral("%1 min").arg(aMinutes));
}

// Fits the header, footer and add button to the current view. It also corrects the date range for
// the planners, so it must run before LoadData(), whose request is built from FBeginDateFilter and
// FEndDateFilter.
void TFrameCalendarV2::ConfigureViewHeader() {
    const TView view = CurrentView();
    const bool dated = view != cvListTask;
    // The task list has no agenda date to step through, so its date button, arrows and "today"
    // button are hidden.
    for (QWidget* w : {static_cast<QWidget*>(btnToday), static_cast<QWidget*>(btnBack), static_cast<QWidget*>(btnForward),
                       static_cast<QWidget*>(btnDateOfCalendar)})
        w->setVisible(dated);
    const TDateTime now = TDateTime::Now();
    switch (view) {
    case cvWeek:
        // The range is widened to a whole week whatever day it began on. A begin on Wednesday the
        // 15th of May becomes Monday the 13th, the end becomes the close of Sunday the 19th, and
        // the label reads "13 mai - 19 mai" followed by the year.
        FBeginDateFilter = TViewModelCalendarV2::MondayOf(FBeginDateFilter);
        FEndDateFilter = TViewModelCalendarV2::EndOfDay(FBeginDateFilter.AddDays(6));
        btnDateOfCalendar->setText(QStringLiteral("  %1 - %2")
                                       .arg(FBeginDateFilter.Date().toString(QStringLiteral("dd ")) + filterMonth(FBeginDateFilter.Month()).left(3),
                                            FEndDateFilter.Date().toString(QStringLiteral("dd ")) + filterMonth(FEndDateFilter.Month()).left(3) +
                                                FEndDateFilter.Date().toString(QStringLiteral(" yyyy"))));
        break;
    case cvStaff:
    case cvStudio:
        // Coming from a longer range, the one day to show has to be chosen. With a week from the
        // 13th to the 19th, if today is the 15th the view opens on the 15th; if today is the 22nd
        // it opens on the 13th, the first day of the range.
        if (FBeginDateFilter <= now && now <= FEndDateFilter) FBeginDateFilter = now.DatePart();
        FBeginDateFilter = FBeginDateFilter.DatePart();
        FEndDateFilter = TViewModelCalendarV2::EndOfDay(FBeginDateFilter);
        // The day shown is the agenda's date: a new item and the arrows start from it.
        FCalendarDate = FBeginDateFilter;
        btnDateOfCalendar->setText(filterDayText(FBeginDateFilter));
        break;
    case cvListEvent:
        // Only the label is set here; the range is left as it is. SetCalendarDate() is what
        // stretches it to a whole month for this list.
        btnDateOfCalendar->setText(filterMonth(FBeginDateFilter.Month()) + FBeginDateFilter.Date().toString(QStringLiteral(" yyyy ")));
        break;
    case cvListTask: break;
    }
    // The date button opens a picker only where the date is one day.
    btnDateOfCalendar->setFlat(view != cvStaff && view != cvStudio);
    btnDateOfCalendar->setEnabled(view == cvStaff || view == cvStudio);
    const bool planner = view == cvWeek || view == cvStaff || view == cvStudio;
    btnFooterSetTimeLine->setVisible(planner);
    // Availability can be set up only in the week and staff views, the two for which LoadRequest()
    // has an availability kind.
    lblFooterSetAvailability->setVisible(view == cvWeek || view == cvStaff);
    lblFooterCount->setVisible(view == cvListEvent || view == cvListTask);
    lblFooterCount2->setVisible(view == cvListTask);
    const bool session = FVMCalendar->Mode() == TCalendarMode::SessioX;
    switch (view) {
    case cvWeek: btnAdd->setText(session ? QStringLiteral("Sessão PT") : QStringLiteral("Novo Evento")); break;
    case cvStaff: btnAdd->setText(QStringLiteral("Novo Evento")); break;
    case cvStudio:
    case cvListEvent: btnAdd->setText(QStringLiteral("Novo Agendamento")); break;
    case cvListTask: btnAdd->setText(QStringLiteral("Nova Tarefa")); break;
    }
    // Placed after the switch on purpose: in availability mode the button creates an availability,
    // whichever text the view has just given it.
    if (IsAvailabilityMode()) btnAdd->setText(QStringLiteral("Nova disponibilidade"));
    btnInfo->setVisible(view == cvStaff || view == cvStudio);
    gplSubHeader->setVisible(view == cvListEvent || view == cvListTask);
    btnMore->setVisible(view == cvListTask);
    if (FCallbacks.SetTitle) FCallbacks.SetTitle(view == cvListTask ? QStringLiteral("Tarefas") : QStringLiteral("Agenda"));
}

// ------------------------------------------------------------------ dates

void TFrameCalendarV2::SetCalendarDate(TDateTime aDate) {
    FCalendarDate = aDate;
    switch (CurrentView()) {
    case cvWeek:
        FBeginDateFilter = TViewModelCalendarV2::MondayOf(aDate);
        FEndDateFilter = TViewModelCalendarV2::EndOfDay(FBeginDateFilter.AddDays(6));
        break;
    case cvStaff:
    case cvStudio:
        FBeginDateFilter = aDate.DatePart();
        FEndDateFilter = TViewModelCalendarV2::EndOfDay(aDate);
        break;
    case cvListEvent: {
        const QDate d = aDate.Date();
        // The appointment list covers a whole month: any day of April gives the 1st up to the end
        // of the 30th. The last day comes from daysInMonth(), which also handles leap years.
        FBeginDateFilter = TDateTime::FromDate(d.year(), d.month(), 1);
        FEndDateFilter = TViewModelCalendarV2::EndOfDay(TDateTime::FromDate(d.year(), d.month(), d.daysInMonth()));
        break;
    }
    // The task list filters by its own dates, FTaskStartDate and FTaskEndDate, so here only
    // FCalendarDate moves.
    case cvListTask: break;
    }
    ConfigureViewHeader();
    LoadData();
}

void TFrameCalendarV2::btnTodayClick() { SetCalendarDate(TDateTime::Now()); }

// Goes back by one week, month or day, depending on the view. The step is taken from FCalendarDate
// and not from the range on show.
void TFrameCalendarV2::btnBackClick() {
    const TDateTime d = FCalendarDate;
    switch (CurrentView()) {
    // One day before this week's Monday falls in the previous week, and its Monday is then taken.
    // From Wednesday the 15th: Monday the 13th, Sunday the 12th, Monday the 6th.
    case cvWeek: SetCalendarDate(TViewModelCalendarV2::MondayOf(TViewModelCalendarV2::MondayOf(d).AddDays(-1))); break;
    case cvListEvent: {
        // The day before the 1st is in the previous month, whatever its length, and January steps
        // into the year before. From the 31st of March: the 1st of March, the last day of
        // February, then the 1st of February.
        const QDate first = QDate(d.Year(), d.Month(), 1).addDays(-1);
        SetCalendarDate(TDateTime::FromDate(first.year(), first.month(), 1));
        break;
    }
    default: SetCalendarDate(d.DatePart().AddDays(-1)); break;
    }
}

void TFrameCalendarV2::btnForwardClick() {
    const TDateTime d = FCalendarDate;
    switch (CurrentView()) {
    case cvWeek: SetCalendarDate(TViewModelCalendarV2::MondayOf(d).AddDays(7)); break;
    case cvListEvent: {
        // Counting from the 1st keeps the step clear of month lengths: the 31st of January becomes
        // the 1st of January and then the 1st of February. December moves on to January of the
        // next year.
        const QDate next = QDate(d.Year(), d.Month(), 1).addMonths(1);
        SetCalendarDate(TDateTime::FromDate(next));
        break;
    }
    default: SetCalendarDate(d.DatePart().AddDays(1)); break;
    }
}

// ------------------------------------------------------------------ availability mode

void TFrameCalendarV2::lblFooterSetAvailabilityClick() {
    bool enabled = false;
    // At least one enabled event type of the availability category is needed, as the mode has
    // nothing to work with otherwise. An empty type list is refused in the same way.
    for (const auto& t : FVMCalendar->EventTypes())
        if (t.Category == CalendarIds::CatAvailable && t.Enabled) enabled = true;
    if (!enabled) {
        ShowBaseInfoMessage(QStringLiteral("A categoria associada a esta operação encontra-se desativada.\r\nNão é possível continuar."));
        return;
    }
    QStackedWidget* tabs = CurrentView() == cvStaff ? tbcStaff : tbcWeekly;
    // Page 0 holds the appointments and page 1 the availability, so leaving page 0 means entering
    // the mode. The week and staff views have separate tab sets.
    const bool entering = tabs->currentIndex() == 0;
    tabs->setCurrentIndex(entering ? 1 : 0);
    SetAvailabilityMode(entering);
    SelectFilterTab();
    LoadData();
}

// Sets only the buttons and texts for the mode and the tag of the add button; turning the page and
// loading are the caller's work.
void TFrameCalendarV2::SetAvailabilityMode(bool aOn) {
    FAddTag = aOn ? 1 : 0;
    btnAdd->setText(aOn ? QStringLiteral("Nova disponibilidade") : QStringLiteral("Novo evento"));
    // The view switcher is locked during availability mode, so the mode has to be left by the
    // footer link before another view can be picked. In SessioX mode it stays locked afterwards
    // too.
    btnFilterView->setEnabled(!aOn && FVMCalendar->Mode() != TCalendarMode::SessioX);
    lblFooterSetAvailability->setText(aOn ? QStringLiteral("Voltas às Marcações") : QStringLiteral("Configurar Disponibilidade"));
}

// Shows one of three filter tabs: availability comes first, then tasks for the task list, then
// appointments for the rest.
void TFrameCalendarV2::SelectFilterTab() {
    const TView view = CurrentView();
    const bool availability = IsAvailabilityMode();
    const bool tasks = view == cvListTask;
    tbiEventFilter->setVisible(!availability && !tasks);
    tbiAvailabilityFilter->setVisible(availability);
    tbiTaskFilter->setVisible(tasks);
    const bool staffTypes = view == cvStaff;
    // The staff view shows people as columns, so it filters by type of person; the other views
    // filter by one person. Only one of the two boxes is visible at a time.
    ffrmSmallSearchStaffFilter->setVisible(!staffTypes);
    ffrmSmallSearchStaffEntityTypeFilter->setVisible(staffTypes);
}

// ------------------------------------------------------------------ refresh

void TFrameCalendarV2::ApplyEventFilters(const TFrameFilterParams& aParams) {
    FBeginDateFilter = aParams.StartDate;
    FEndDateFilter = aParams.EndDate;
    // A zero start date means none was given, and the arrows and new items need a real day to
    // start from, so today is used.
    FCalendarDate = aParams.StartDate.IsZero() ? TDateTime::Now() : aParams.StartDate;
    FVMCalendar->SetEventStatusFilterEnumBinding(aParams.EventStatusId, aParams.EventStatusDescription);
    const int kind = aParams.EntityRBEntityTypeId;
    FVMCalendar->SetEntityTypeFilterEnumBinding(kind, kind == 0 ? QStringLiteral("Cliente") : QStringLiteral("Prospect"));
    // With no entity chosen, name and code are passed empty, so that a name left in the parameters
    // cannot appear beside the "all" id.
    const QString code = aParams.EntityRBId == CalendarIds::All
                             ? QString()
                             : TViewModelCalendarV2::EntityCode(kind, aParams.EntityRBId, aParams.EntityRBCustomCod);
    FVMCalendar->SetEntityRB(aParams.EntityRBId, aParams.EntityRBId == CalendarIds::All ? QString() : aParams.EntityRBName, code);
    // The text is taken back from the view model, so it must be set after SetEntityRB(). It also
    // matters to the load: LoadData() reads a blank box as no entity and drops the one just set.
    edtMemberEvent->setText(TViewModelCalendarV2::EntityBoxText(FVMCalendar->EntityRB()));
    edtMemberEvent->setPlaceholderText(TViewModelCalendarV2::EntityPrompt(kind));
    FVMCalendar->SetEntityViewFilter(aParams.EntityId, aParams.EntityName, aParams.EntityTypeEnum);
    // Only a pending request: the group classes are unchecked later, when the category list is
    // built or by ApplyPendingPresets().
    FVMCalendar->SetRemoveGroupClassesFromFilter(!aParams.CalendarShowGroupClasses);
}

// The task counterpart of ApplyEventFilters(), with dates and entity of its own. aPlain is true
// only when the agenda is opened without a session, member or prospect; otherwise the entity box
// keeps the state given by the mode, which for a member or prospect is disabled.
void TFrameCalendarV2::ApplyTaskFilters(const TFrameFilterParams& aParams, bool aPlain) {
    FTaskStartDate = aParams.StartDate;
    FTaskEndDate = aParams.EndDate;
    FVMCalendar->SetEntityViewFilter(aParams.EntityId, aParams.EntityName, aParams.EntityTypeEnum);
    static const char* groups[] = {"Não Agrupar", "Estado da Tarefa", "Categoria", "Colaborador"};
    // The grouping number picks its text from the four above, 0 to 3. A number outside them is
    // still passed on, but with an empty text rather than a read past the table.
    FVMCalendar->SetGroupIdEnumBinding(aParams.Grouping,
                                       aParams.Grouping >= 0 && aParams.Grouping < 4 ? QString::fromUtf8(groups[aParams.Grouping]) : QString());
    FVMCalendar->SetTaskStatusFilterEnumBinding(aParams.TaskStatusId, aParams.TaskStatusDesc);
    FVMCalendar->SetDashboardTaskXDateBinding(aParams.SelectViewId, aParams.SelectViewDesc);
    const int kind = aParams.EntityRBEntityTypeId;
    FVMCalendar->SetEntityTypeTaskFilterEnumBinding(kind, kind == 0 ? QStringLiteral("Cliente") : QStringLiteral("Prospect"));
    const QString code = aParams.EntityRBId == CalendarIds::All
                             ? QString()
                             : TViewModelCalendarV2::EntityCode(kind, aParams.EntityRBId, aParams.EntityRBCustomCod);
    FVMCalendar->SetEntityRBTask(aParams.EntityRBId, aParams.EntityRBId == CalendarIds::All ? QString() : aParams.EntityRBName, code);
    // The type and follow-up settings are presets for the check marks of the task categories, used
    // once when the list is built or at the next load.
    FVMCalendar->SetEventTpIdFilter(aParams.TaskTypeId);
    FVMCalendar->SetProspectFollowUpFilter(aParams.ProspectFollowUp);
    ShowTaskPeriod();
    // The prospects' follow-ups are the prospect screen's: their entity stays as given.
    if (aPlain) gplEntityIdRb->setEnabled(!aParams.ProspectFollowUp);
    edtEntityIdRb->setText(TViewModelCalendarV2::EntityBoxText(FVMCalendar->EntityRBTask()));
    edtEntityIdRb->setPlaceholderText(TViewModelCalendarV2::EntityPrompt(kind));
}

// The shared path of the RefreshFrame() overloads: the mode first, then the club, then the event
// and task filters asked for, and last the view, which also starts the load. The mode comes early
// because it sets whom the agenda is for and which boxes are locked.
void TFrameCalendarV2::RefreshFrameCommon(const TFrameFilterParams& aParams, const std::function<void()>& aMode,
                                          bool aEventFilters, bool aTaskFilters, bool aPlain) {
    const TFrameFilterParams p = aParams;
    StartLoadingData();
    try {
        // Today is the starting point; ApplyEventFilters() replaces it when a start date is given.
        // When only task filters are applied, it stays today.
        FCalendarDate = TDateTime::Now();
        if (aMode) aMode();
        FVMCalendar->SetClubFilterEnumBinding(p.ClubId, p.ClubName);
        if (aEventFilters) ApplyEventFilters(p);
        if (aTaskFilters) ApplyTaskFilters(p, aPlain);
    } catch (...) {
        // What was applied stays; the view is still chosen and loaded.
    }
    StopLoadingData();
    const TView view = ViewOfCalendarViewId(p.CalendarViewId);
    // Without permission 603 the week is opened in place of the staff view. Passing the staff view
    // on would make lbiViewClick() show its refusal and return without loading anything.
    lbiViewClick(view == cvStaff && !TSysVarPermissions::HasRolesUIPermission(603) ? cvWeek : view);
}

void TFrameCalendarV2::RefreshFrame(const TFrameFilterParams& aParams) {
    // View id 4 is the task list. A plain opening applies either the task filters or the event
    // filters, never both.
    const bool tasks = aParams.CalendarViewId == 4;
    RefreshFrameCommon(aParams, {}, !tasks, tasks, true);
}

// Opens the agenda for a session. Only event filters are applied, and the view switcher, the staff
// and member boxes and the availability link are locked, so the filters set by the session cannot
// be changed there.
void TFrameCalendarV2::RefreshFrame(const TFrameFilterParams& aParams, TSessioX* aSession) {
    RefreshFrameCommon(
        aParams,
        [this, aSession] {
            FVMCalendar->SetSessioX(aSession);
            // The appointments matter more than the tasks here: the strip
            // shrinks to 78 px, its three lines kept in sight.
            FWeekTaskView->SetUnitSize(14);
            FWeekTaskView->setFixedHeight(78);
            btnFilterView->setEnabled(false);
            ffrmSmallSearchStaffFilter->setEnabled(false);
            gplMemberEvent->setEnabled(false);
            lblFooterSetAvailability->setEnabled(false);
        },
        true, false, false);
}

// Opens the agenda for one member. Both sets of filters are applied, since appointments and tasks
// can both be viewed, and both entity boxes are locked. aPlain is false so that ApplyTaskFilters()
// does not enable the task box again.
void TFrameCalendarV2::RefreshFrame(const TFrameFilterParams& aParams, TMember* aMember) {
    RefreshFrameCommon(
        aParams,
        [this, aMember] {
            FVMCalendar->SetMember(aMember);
            gplMemberEvent->setEnabled(false);
            gplEntityIdRb->setEnabled(false);
            lblFooterSetAvailability->setEnabled(false);
        },
        true, true, false);
}

// Works as the member overload does, with a prospect as the fixed entity.
void TFrameCalendarV2::RefreshFrame(const TFrameFilterParams& aParams, TProspec* aProspec) {
    RefreshFrameCommon(
        aParams,
        [this, aProspec] {
            FVMCalendar->SetProspec(aProspec);
            gplMemberEvent->setEnabled(false);
            gplEntityIdRb->setEnabled(false);
            lblFooterSetAvailability->setEnabled(false);
        },
        true, true, false);
}

// ------------------------------------------------------------------ category lists

void TFrameCalendarV2::RebuildCategoryList(bool aTaskList) {
    QListWidget* list = aTaskList ? lbTaskCategory : lbEventCategory;
    const auto& types = FVMCalendar->EventTypes();
    const QList<TCalendarCategoryRow> rows =
        aTaskList ? TViewModelCalendarV2::TaskCategoryRows(types, FShowDisabledTaskCat, FVMCalendar->EventTpIdFilter(),
                                                           FVMCalendar->ProspectFollowUpFilter())
                  : TViewModelCalendarV2::EventCategoryRows(types, FShowDisabledEvCat, FVMCalendar->RemoveGroupClassesFromFilter());
    // Painting is held back while the rows are cleared and added again, which avoids flicker; it
    // must be turned on again at the end or the list would stop repainting.
    list->setUpdatesEnabled(false);
    list->clear();
    for (const auto& row : rows) {
        auto* item = new QListWidgetItem(filterColorDot(row.Color), row.Title, list);
        // The id and, in the next role, the category travel with the row. ApplyPendingPresets()
        // reads both back, so the two roles must match there.
        item->setData(Qt::UserRole, row.Id);
        item->setData(Qt::UserRole + 1, row.Category);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(row.Checked ? Qt::Checked : Qt::Unchecked);
        // Disabled categories can be in the rows when the user asks to see them; grey text tells
        // them apart.
        if (!row.Enabled) item->setForeground(QColor(0x80, 0x80, 0x80));
    }
    list->setUpdatesEnabled(true);
}

void TFrameCalendarV2::RebuildCategoryLists() {
    RebuildCategoryList(false);
    RebuildCategoryList(true);
    // Cleared only after both lists are built, since each list reads its own presets.
    FVMCalendar->ClearPresets();
}

// Carries presets over to lists that already exist, when the agenda is refreshed a second time.
// Without a pending preset the user's check marks are left alone.
void TFrameCalendarV2::ApplyPendingPresets() {
    if (FVMCalendar->RemoveGroupClassesFromFilter()) {
        for (int i = 0; i < lbEventCategory->count(); ++i) {
            QListWidgetItem* item = lbEventCategory->item(i);
            if (item->data(Qt::UserRole + 1).toInt() == CalendarIds::CatGroupClass) item->setCheckState(Qt::Unchecked);
        }
        // Used once: if it stayed set, every later load would uncheck the group classes again,
        // even after the user had checked them.
        FVMCalendar->SetRemoveGroupClassesFromFilter(false);
    }
    const int typePreset = FVMCalendar->EventTpIdFilter();
    const bool followUp = FVMCalendar->ProspectFollowUpFilter();
    // Unlike the group class preset, which touches one category only, a task preset decides the
    // mark of every row, so earlier choices in this list are replaced.
    if (typePreset != CalendarIds::All || followUp) {
        for (int i = 0; i < lbTaskCategory->count(); ++i) {
            QListWidgetItem* item = lbTaskCategory->item(i);
            const bool checked = TViewModelCalendarV2::TaskPresetChecks(item->data(Qt::UserRole).toLongLong(),
                                                                        item->data(Qt::UserRole + 1).toInt(), typePreset, followUp);
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
    }
    FVMCalendar->ClearPresets();
}

// ------------------------------------------------------------------ pickers

void TFrameCalendarV2::UpdateBindingTexts(TCalendarBinding aBinding) {
    switch (aBinding) {
    case TCalendarBinding::Club: ffrmSmallSearchClubFilter->setText(FVMCalendar->ClubFilter().Description()); break;
    case TCalendarBinding::EventStatus: ffrmSmallSearchStatusFilter->setText(FVMCalendar->EventStatusFilter().Description()); break;
    case TCalendarBinding::EntityType:
        ffrmSmallSearchEntityTypeCalendarFilter->setText(FVMCalendar->EntityTypeFilter().Description());
        break;
    case TCalendarBinding::StaffFilter: ffrmSmallSearchStaffFilter->setText(FVMCalendar->StaffFilter().Name); break;
    case TCalendarBinding::StaffEntityType:
        ffrmSmallSearchStaffEntityTypeFilter->setText(FVMCalendar->StaffEntityTypeFilter().Description());
        break;
    case TCalendarBinding::TaskXDate: ffrmSmallSearchDashboardTaskXDate->setText(FVMCalendar->DashboardTaskXDate().Description()); break;
    case TCalendarBinding::TaskStatus: ffrmSmallSearchTaskStatusFilter->setText(FVMCalendar->TaskStatusFilter().Description()); break;
    case TCalendarBinding::Group: ffrmSmallSearchGrouped->setText(FVMCalendar->GroupFilter().Description()); break;
    case TCalendarBinding::EntityTypeTask:
        ffrmSmallSearchEntityTypeTaskFilter->setText(FVMCalendar->EntityTypeTaskFilter().Description());
        break;
    default: break;
    }
}


// The pickers share FLookup: an earlier popup is discarded before a new one opens. deleteLater()
// waits for the event loop, so a popup still handling an event is not destroyed under it.
void TFrameCalendarV2::ShowClubPicker() {
    if (FLookup) FLookup->deleteLater();
    CalendarFilterPopup::TRows rows{{CalendarIds::All, QStringLiteral("Todos")}};
    if (const auto clubs = TSysConnection::GetInstance().ClubList())
        for (TClub* c : clubs->Clubs) rows << std::pair<qint64, QString>{c->Id(), c->Name()};
    FLookup = CalendarFilterPopup::Open(this, ffrmSmallSearchClubFilter, QStringLiteral("ffrmSmallSearchClubFilterOS"), rows,
                                [this](qint64 aId, const QString& aText) { FVMCalendar->SetClubFilterEnumBinding(int(aId), aText); });
}

void TFrameCalendarV2::ShowStatusPicker() {
    if (FLookup) FLookup->deleteLater();
    CalendarFilterPopup::TRows rows{{CalendarIds::All, QStringLiteral("Todos")}};
    rows += CalendarFilterPopup::EnumRows(QStringLiteral("TEventStatus"));
    FLookup = CalendarFilterPopup::Open(this, ffrmSmallSearchStatusFilter, QStringLiteral("ffrmSmallSearchStatusFilterOS"), rows,
                                [this](qint64 aId, const QString& aText) { FVMCalendar->SetEventStatusFilterEnumBinding(int(aId), aText); });
}

void TFrameCalendarV2::ShowEntityTypePicker() {
    if (FLookup) FLookup->deleteLater();
    FLookup = CalendarFilterPopup::Open(this, ffrmSmallSearchEntityTypeCalendarFilter, QStringLiteral("ffrmSmallSearchEntityTypeCalendarFilterOS"),
                                CalendarFilterPopup::EnumRows(QStringLiteral("TEntityTypeForCalendar")), [this](qint64 aId, const QString& aText) {
                                    FVMCalendar->SetEntityTypeFilterEnumBinding(int(aId), aText);
                                    FVMCalendar->SetEntityRB(CalendarIds::All, QString(), QString());
                                    edtMemberEvent->clear();
                                    edtMemberEvent->setPlaceholderText(TViewModelCalendarV2::EntityPrompt(int(aId)));
                                });
}

void TFrameCalendarV2::ShowStaffTypePicker() {
    if (FLookup) FLookup->deleteLater();
    CalendarFilterPopup::TRows rows{{CalendarIds::All, QStringLiteral("Todos")}};
    rows += CalendarFilterPopup::EnumRows(QStringLiteral("TEntityTypeFilterForCalendar"));
    FLookup = CalendarFilterPopup::Open(this, ffrmSmallSearchStaffEntityTypeFilter, QStringLiteral("ffrmSmallSearchStaffEntityTypeFilterOS"), rows,
                                [this](qint64 aId, const QString& aText) { FVMCalendar->SetStaffEntityFilterTypeEnumBinding(int(aId), aText); });
}

void TFrameCalendarV2::ShowStaffPicker() {
    if (FLookup) FLookup->deleteLater();
    // The people come with the list, whichever view was shown before.
    if (!FVMCalendar->HasStaffList()) {
        // The picker opens itself again once the people are there. The test inside the callback
        // stops it from asking over and over when the load brings no list.
        FVMCalendar->LoadStaffList([this] {
            if (FVMCalendar->HasStaffList()) ShowStaffPicker();
        });
        return;
    }
    CalendarFilterPopup::TRows rows{{CalendarIds::All, QStringLiteral("Todos")}};
    // The popup gives back only an id and a text, but the filter also needs the kind of person, so
    // the kinds are kept by id. The callback holds its own copy, as this local map is gone by the
    // time a row is picked.
    QHash<qint64, int> kinds;
    kinds.insert(CalendarIds::All, CalendarIds::None);
    for (TEntityView* e : FVMCalendar->StaffEntityViewList()) {
        rows << std::pair<qint64, QString>{e->Id(), e->Name()};
        kinds.insert(e->Id(), e->EntityTypeId());
    }
    FLookup = CalendarFilterPopup::Open(this, ffrmSmallSearchStaffFilter, QStringLiteral("ffrmSmallSearchStaffFilterOS"), rows,
                                [this, kinds](qint64 aId, const QString& aText) {
                                    FVMCalendar->SetEntityViewFilter(aId, aText, kinds.value(aId, CalendarIds::None));
                                });
}

void TFrameCalendarV2::SearchEntityForFilter() {
    // The box of the tab shown; the kind of the appointments' filter.
    const QString text = IsTaskFilterTab() ? edtEntityIdRb->text() : edtMemberEvent->text();
    const int column = FVMCalendar->SearchColumnForCustom().Id();
    if (FVMCalendar->EntityTypeFilter().Id() == 0) OpenMemberSearchWithText(text, column);
    else OpenProspecSearchWithText(text, column);
}

// Closes both search panels as well, so that neither stays open for an entity that has just been
// removed.
void TFrameCalendarV2::cebClearMemberEventClick() {
    FOverlays.Show(TCalendarOverlay::SelectClient, false);
    FOverlays.Show(TCalendarOverlay::SelectProspec, false);
    FVMCalendar->SetEntityRB(CalendarIds::All, QString(), QString());
    edtMemberEvent->clear();
}

// ------------------------------------------------------------------ loads

TCalendarLoadRequest TFrameCalendarV2::LoadRequest() const {
    TCalendarLoadRequest r;
    const TView view = CurrentView();
    const bool availability = IsAvailabilityMode();
    switch (view) {
    case cvWeek: r.Kind = availability ? TCalendarLoadKind::WeekAvailability : TCalendarLoadKind::WeekEvents; break;
    case cvStaff: r.Kind = availability ? TCalendarLoadKind::StaffAvailability : TCalendarLoadKind::StaffEvents; break;
    case cvStudio: r.Kind = TCalendarLoadKind::StudioEvents; break;
    // The two lists fetch their own rows; from here they need only the event types that fill the
    // category lists.
    default: r.Kind = TCalendarLoadKind::TypesOnly; break;
    }
    r.Begin = FBeginDateFilter;
    r.End = FEndDateFilter;
    r.ClubId = FVMCalendar->GetClubFilterEnumBinding();
    r.CompanyId = TSysVarSettingsVantor::GetInstance().CompanyId();
    r.EntityRBId = FVMCalendar->EntityRB().Id();
    r.EventStatusId = FVMCalendar->GetEventStatusFilterEnumBinding();
    r.Staff = FVMCalendar->StaffFilter();
    r.StaffEntityTypeId = FVMCalendar->StaffEntityTypeFilter().Id();
    r.EventTypeIds = CheckedEventTypeIds();
    r.TaskTypeIds = CheckedTaskTypeIds();
    // The types are asked for again while either category list is empty, as on the first load;
    // OnLoadDone() then builds the lists from them.
    r.ReloadEventTypes = lbEventCategory->count() == 0 || lbTaskCategory->count() == 0;
    r.ShowDisabledEvCat = FShowDisabledEvCat;
    r.ShowDisabledTaskCat = FShowDisabledTaskCat;
    // The presets go with the request because on a first load there are no rows to check yet, and
    // the checked ids alone could not express them.
    r.RemoveGroupClasses = FVMCalendar->RemoveGroupClassesFromFilter();
    r.TaskTypePreset = FVMCalendar->EventTpIdFilter();
    r.FollowUpPreset = FVMCalendar->ProspectFollowUpFilter();
    r.LoadStaff = view == cvStaff;
    r.LoadStudios = view == cvStudio;
    return r;
}

// Locks the planners while a load or a save is running, so that no item can be dragged on data
// about to be replaced. Each path that sets it must end in SetBusy(false).
void TFrameCalendarV2::SetBusy(bool aBusy) {
    for (TPlannerView* v : {FWeekView, FWeekTaskView, FWeekAvailView, FStaffView, FStaffTaskView, FStaffAvailView, FStudioView})
        v->SetInteractive(!aBusy);
}

// The one way to load the current view. Pending presets are applied before the checked type ids
// are collected, then either a list loads itself or the view model is asked, with the answer
// coming back through OnLoadDone() or OnLoadFailed().
void TFrameCalendarV2::LoadData() {
    // A blank entity box means no entity, whatever was chosen before.
    if (edtMemberEvent->text().trimmed().isEmpty()) {
        FVMCalendar->SetEntityRB(CalendarIds::All, QString(), QString());
        edtMemberEvent->clear();
    }
    const bool haveLists = lbEventCategory->count() > 0 && lbTaskCategory->count() > 0;
    // On empty lists there is nothing to mark; the presets stay pending for the request and for
    // RebuildCategoryLists().
    if (haveLists) ApplyPendingPresets();
    const TView view = CurrentView();
    if ((view == cvListEvent || view == cvListTask) && haveLists) {
        // The lists load themselves with the agenda's filters.
        FVMCalendar->Tasks().Cancel(QStringLiteral("load"));
        // This path starts no planner load whose end would unlock the planners, so the lock of an
        // earlier, cancelled load is released here.
        SetBusy(false);
        FListViews[view == cvListEvent ? 0 : 1]->LoadList();
        return;
    }
    SetBusy(true);
    try {
        // On a first opening, a list view comes this way too: its request is of the kind
        // TypesOnly, and the list is loaded once the categories are there.
        FVMCalendar->Load(LoadRequest());
    } catch (const std::exception& e) {
        // A filter the server cannot be asked with (an id out of range).
        SetBusy(false);
        ShowBaseErrorMessage(TTaskRunner::ErrorText(e));
    }
}

// Fills the view for the kind that was loaded, which was fixed when the request was made, and not
// for whatever view is open now.
void TFrameCalendarV2::OnLoadDone(TCalendarLoadKind aKind) {
    SetBusy(false);
    // Built before the views are filled, and only if missing, so that an ordinary load keeps the
    // user's check marks.
    if (lbEventCategory->count() == 0 || lbTaskCategory->count() == 0) RebuildCategoryLists();
    // Notes which load the items belong to. A move copies this number into FPendingMove next to
    // the row it came from, since a row number has meaning only within one load.
    FItemGeneration = FVMCalendar->Generation();
    switch (aKind) {
    case TCalendarLoadKind::WeekEvents:
        FillWeekTasks();
        FillWeekEvents();
        break;
    case TCalendarLoadKind::WeekAvailability: FillWeekAvailability(); break;
    case TCalendarLoadKind::StaffEvents:
        // Columns come first here and in the studio case, as the items are placed in them by
        // position.
        FillStaffColumns();
        FillStaffEvents();
        break;
    case TCalendarLoadKind::StaffAvailability:
        FillStaffColumns();
        FillStaffAvailability();
        break;
    case TCalendarLoadKind::StudioEvents:
        FillStudioColumns();
        FillStudioEvents();
        break;
    case TCalendarLoadKind::TypesOnly:
        // The second half of a list's first opening: the category lists now exist, so the list can
        // filter by them. The view is asked again because the user may have left it meanwhile.
        if (CurrentView() == cvListEvent || CurrentView() == cvListTask) FListViews[CurrentView() == cvListEvent ? 0 : 1]->LoadList();
        break;
    }
    emit ViewLoaded();
}

void TFrameCalendarV2::OnLoadFailed(const QString& aText) {
    SetBusy(false);
    ShowBaseErrorMessage(aText);
}

void TFrameCalendarV2::MovePlannerToCurrentHour(TPlannerView* aView) {
    const TDateTime now = TDateTime::Now();
    aView->ScrollToTime(TDateTime::FromTime(TViewModelCalendarV2::FirstHourShown(now), 0));
    aView->ClearSelection();
}
