/*
 * Fetches the agenda's month of appointments and its tasks, keeps both as rows behind two grid
 * models, and answers questions about ticked tasks. The view model turns its filters into a query;
 * a static fetch runs it without touching the lists, and SetEvents or SetTasks then takes the
 * result over and reloads the model. Appointment rows start with a few plain values and get their
 * texts at first display, so the loaded views must live as long as the rows. Task rows are built
 * in full at once. Both models read the row vectors through pointers, so the vectors are refilled
 * in place.
 */
#include "ViewModel.CalendarV2.Lists.h"

#include "Sys.IdArgument.h"
#include "ViewModel.CalendarV2.h"

#include "DB.Client.CalendarEvent.h"
#include "DB.Client.DashBoard.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Sys.FormatSettings.h"
#include "Sys.VarSettingsVantor.h"
#include "SysMisc.h"

#include <QPainter>

namespace {

// Used when an appointment has no type or its type has a blank colour.
const QString kCalendarListGrey = QStringLiteral("#FFC6C4C4");

QString CalendarListLinkColor() {
    const QString c = TSysVarSettingsVantor::GetInstance().GridLinkColor();
    return c.isEmpty() ? QStringLiteral("#266BA6") : c;
}

// The list receives raw pointers to ids owned by aKeep, so aKeep must outlive each use of aList.
// The callers declare aKeep's vector before the list, which means the list is destroyed first.
void CalendarListIds(const QList<qint64>& aIds, std::vector<std::unique_ptr<TId>>& aKeep, TDBList<TId>& aList) {
    for (qint64 id : aIds) {
        aKeep.push_back(std::make_unique<TId>());
        aKeep.back()->SetId(IdArgument32(id));
        aList.AddObject(aKeep.back().get());
    }
}

}  // namespace

// ---------------------------------------------------------------- appointment rows

namespace CalendarListRows {

// Builds all texts of one row. The row keeps a pointer to aView without owning it. Without an
// event type the category stays 0, the colour stays grey and EventTypeDesc stays empty.
TCalendarEventListRow MakeEventRow(const TEventView& aView, const QString& aLinkColor) {
    TCalendarEventListRow r;
    r.View = &aView;
    r.Id = aView.Id();
    r.Start = aView.StartEvent();
    r.Duration = aView.Duration();
    // Marks the texts as done, so that Value and EventRow do not build them again.
    r.Built = true;
    r.Color = kCalendarListGrey;
    const TEventTpView* type = aView.EventTpId();
    if (type) {
        r.Category = type->EventCategoryId().ValueOr(0);
        if (!type->EventColor().trimmed().isEmpty()) r.Color = type->EventColor().trimmed();
    }
    // Category 17 shows a bare "HOR", any other the prefix and the id: id 42 gives "AGE42". The id
    // is in the href in both cases. Passing the values to one arg call replaces the places in a
    // single pass, so a value is not searched for further places.
    r.IdLink = r.Category == 17
                   ? QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>").arg(QString::number(r.Id), aLinkColor, QStringLiteral("HOR"))
                   : QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3%1</font></a>").arg(QString::number(r.Id), aLinkColor, QStringLiteral("AGE"));
    const QDateTime start = r.Start.ToQDateTime();
    r.DateDesc = start.toString(QStringLiteral("dd-MM-yyyy"));
    // The minutes are widened to 64 bits before the multiplication. The end may fall on the next
    // day, while DateDesc keeps the start's day: 23:30 with 60 minutes reads "23:30 - 00:30".
    r.PeriodTime = start.toString(QStringLiteral("hh:mm")) + QStringLiteral(" - ") +
                   start.addSecs(qint64(r.Duration) * 60).toString(QStringLiteral("hh:mm"));
    if (type) {
        // Needs the final r.Color, so it must come after the type's colour has been applied.
        const QString dot = TaskXRows::ColorDotName(r.Color);
        QString text = type->Title();
        QString head = QStringLiteral("<IMG src=\"%1\">&nbsp;&nbsp;").arg(dot);
        if (r.Category == 17) text = aView.Title().ValueOrDefault();
        // Category 9 replaces the type's title with a fixed text, and adds a warning picture when
        // the appointment has no SessioXId.
        if (r.Category == 9) {
            text = QStringLiteral("Sessão PT");
            if (!aView.SessioXId()) head = QStringLiteral("<IMG src=\"%1\"><IMG src=\"NoSessionAlert\">&nbsp;&nbsp;").arg(dot);
        }
        // The field is shown as Html, so a title holding "<" or "&" must be escaped. The head is
        // real markup and stays as it is.
        r.EventTypeDesc = head + text.toHtmlEscaped();
    }
    if (const TEntityView* owner = aView.EntityIdOw()) r.EntityOwName = TSysMisc::GetFirstLastName(owner->Name());
    // The member stands in when there is no EntityIdRB. With neither, or with an id of 0 or less,
    // the code and the name both stay empty.
    const TEntityView* rb = aView.EntityIdRB();
    if (!rb) rb = aView.MemberId();
    if (rb && rb->Id() > 0) {
        // A non-zero entity type is shown as "PRS" plus its id, for example "PRS42". Type 0 shows
        // the customer code, or the bare id if the view is not a TCustomView; the code is free
        // text and is therefore escaped.
        if (rb->EntityTypeId() != 0) {
            r.EntityCode = QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3%1</font></a>").arg(QString::number(rb->Id()), aLinkColor, QStringLiteral("PRS"));
        } else {
            const auto* member = dynamic_cast<const TCustomView*>(rb);
            r.EntityCode = QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3</font></a>")
                               .arg(rb->Id())
                               .arg(aLinkColor, (member ? member->CustomCod() : QString::number(rb->Id())).toHtmlEscaped());
        }
        r.EntityDesc = rb->Name();
    }
    if (const TClubView* club = aView.ClubId()) r.ClubDesc = club->Name();
    if (const TStudioView* studio = aView.StudioId()) r.StudioDesc = studio->Description();
    if (aView.EventFrequencyId() != 0) r.IconFrequency = QStringLiteral("<a href=\"\"><IMG src=\"IconFrequency\"></a>");
    // Indexed by the status id, so the order of the names matters. An id outside 0 to 5 leaves the
    // icon empty rather than reading past the array.
    static const char* const states[] = {"IconEventStatus_New",         "IconEventStatus_Done",     "IconEventStatus_OnGoing",
                                         "IconEventStatus_Rescheduled", "IconEventStatus_UnMarked", "IconEventStatus_Missing"};
    const int state = aView.EventStatusId();
    if (state >= 0 && state <= 5) r.IconEventStatus = QStringLiteral("<a href=\"\"><IMG src=\"%1\"></a>").arg(QLatin1String(states[state]));
    return r;
}

QString EventFooter(int aCount, double aHours) {
    return QStringLiteral("%1 Agendamentos (%2h)").arg(aCount).arg(TFormatSettings::FormatFloat(QStringLiteral("0.00"), aHours));
}

// Compares the date parts alone, so the time of day plays no role. Bold is written on every call,
// whereas Fill keeps the caller's value on other days.
void EventCellStyle(const TDateTime& aStart, const QString& aField, const TDateTime& aToday, TGridCellStyle& aStyle) {
    aStyle.Bold = aField == QLatin1String("IdLink") || aField == QLatin1String("EntityCode");
    if (aStart.DatePart() == aToday.DatePart()) aStyle.Fill = TodayFill;
}

void TaskCellStyle(const QString& aField, TGridCellStyle& aStyle) {
    aStyle.Bold = aField == QLatin1String("IdLink") || aField == QLatin1String("EntityIdRBCod");
}

QString TaskFooter(int aCount) { return QStringLiteral("%1 Tarefas").arg(aCount); }

QString SelectedText(int aCount) { return QStringLiteral("(%1) Selecionados").arg(aCount); }

// These names must match the IMG sources written by MakeEventRow. A new status icon needs an entry
// here as well as in its states array, and a colour in EventPicture.
QStringList EventPictureNames() {
    return {QStringLiteral("IconFrequency"),           QStringLiteral("IconEventStatus_New"),
            QStringLiteral("IconEventStatus_Done"),    QStringLiteral("IconEventStatus_OnGoing"),
            QStringLiteral("IconEventStatus_Rescheduled"), QStringLiteral("IconEventStatus_UnMarked"),
            QStringLiteral("IconEventStatus_Missing"), QStringLiteral("NoSessionAlert")};
}

// Picks the colour by the end of the name; a name that matches nothing, such as
// "IconEventStatus_New", keeps the initial blue.
QImage EventPicture(const QString& aName) {
    QColor c(0x1E, 0x88, 0xE5);
    if (aName.endsWith(QStringLiteral("Done"))) c = QColor(0x43, 0xA0, 0x47);
    else if (aName.endsWith(QStringLiteral("OnGoing"))) c = QColor(0xFB, 0x8C, 0x00);
    else if (aName.endsWith(QStringLiteral("Rescheduled"))) c = QColor(0x8E, 0x24, 0xAA);
    else if (aName.endsWith(QStringLiteral("UnMarked"))) c = QColor(0x9E, 0x9E, 0x9E);
    else if (aName.endsWith(QStringLiteral("Missing")) || aName == QStringLiteral("NoSessionAlert")) c = QColor(0xC7, 0x00, 0x39);
    else if (aName == QStringLiteral("IconFrequency")) c = QColor(0x23, 0x2B, 0x31);
    QImage image(14, 14, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (aName == QStringLiteral("IconFrequency")) {
        p.setPen(QPen(c, 2));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree: the arc starts at 30 degrees and spans
        // 300, which leaves a gap of 60 degrees on the right of the ring.
        p.drawArc(QRectF(2, 2, 10, 10), 30 * 16, 300 * 16);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QRectF(1.5, 1.5, 11, 11));
    }
    return image;
}

}  // namespace CalendarListRows

TCalendarEventRowsModel::TCalendarEventRowsModel(QObject* aParent) : TGridModel(Fields(), aParent) {}

// The position of an entry is the field number that Value switches on, from IdLink at 0 to Color
// at 11. Moving or inserting an entry means renumbering those cases.
QList<TGridField> TCalendarEventRowsModel::Fields() {
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    return {
        {QStringLiteral("IdLink"), QStringLiteral("ID"), 93, left, TGridFieldKind::Html},
        {QStringLiteral("DateDesc"), QStringLiteral("Data"), 95, Qt::AlignCenter},
        {QStringLiteral("PeriodTime"), QStringLiteral("Hora"), 102, Qt::AlignCenter},
        {QStringLiteral("EventTypeDesc"), QStringLiteral("Categoria"), 161, left, TGridFieldKind::Html},
        {QStringLiteral("EntityOwName"), QStringLiteral("Responsável"), 140, left},
        {QStringLiteral("EntityCode"), QStringLiteral("Código"), 112, left, TGridFieldKind::Html},
        {QStringLiteral("EntityDesc"), QStringLiteral("Entitdade"), 162, left},
        {QStringLiteral("ClubDesc"), QStringLiteral("Clube"), 121, left},
        {QStringLiteral("StudioDesc"), QStringLiteral("Espaço"), 113, left},
        {QStringLiteral("IconFrequency"), QStringLiteral("Repetição"), 85, Qt::AlignCenter, TGridFieldKind::Html},
        {QStringLiteral("IconEventStatus"), QStringLiteral("Estado"), 102, Qt::AlignCenter, TGridFieldKind::Html},
        {QStringLiteral("Color"), QString(), 1, left, TGridFieldKind::Text, false},
    };
}

int TCalendarEventRowsModel::RowCount() const { return FRows ? int(FRows->size()) : 0; }

// Needs a row from 0 to RowCount() - 1, as the index is not checked. Although const, it writes the
// finished row back through the FRows pointer, so the first cell asked for pays for the whole row
// and the others read stored texts.
QVariant TCalendarEventRowsModel::Value(int aRow, int aField) const {
    TCalendarEventListRow& r = (*FRows)[std::size_t(aRow)];
    if (!r.Built && r.View) r = CalendarListRows::MakeEventRow(*r.View, FLinkColor);
    switch (aField) {
    case 0: return r.IdLink;
    case 1: return r.DateDesc;
    case 2: return r.PeriodTime;
    case 3: return r.EventTypeDesc;
    case 4: return r.EntityOwName;
    case 5: return r.EntityCode;
    case 6: return r.EntityDesc;
    case 7: return r.ClubDesc;
    case 8: return r.StudioDesc;
    case 9: return r.IconFrequency;
    case 10: return r.IconEventStatus;
    case 11: return r.Color;
    default: return QVariant();
    }
}

// ---------------------------------------------------------------- the lists

const TCalendarEventListRow& TCalendarV2Lists::EventRow(int aRow) {
    TCalendarEventListRow& r = FEventRows[std::size_t(aRow)];
    // Works on the same vector as the model, so whichever asks first builds the row for both.
    if (!r.Built && r.View) r = CalendarListRows::MakeEventRow(*r.View, FLinkColor);
    return r;
}

// The link colour is read once here; rows made later use this stored value even if the setting
// changes.
TCalendarV2Lists::TCalendarV2Lists()
    : FEventModel(std::make_unique<TCalendarEventRowsModel>()),
      FTaskModel(std::make_unique<TTaskXRowsModel>(TaskFields())),
      FLinkColor(CalendarListLinkColor()) {
    // The models keep these addresses for their whole life. The vectors are members declared
    // before the models, so they are destroyed after them.
    FEventModel->SetRows(&FEventRows);
    FEventModel->SetLinkColor(FLinkColor);
    FTaskModel->SetRows(&FTaskRows);
    FTaskModel->SetLinkColor(FLinkColor);
}

TCalendarV2Lists::~TCalendarV2Lists() = default;

// Taking one millisecond off the first day of the next month handles month lengths and the turn of
// the year: 15 February 2024 gives 1 February 0:00 to 29 February 23:59:59.999.
std::pair<TDateTime, TDateTime> TCalendarV2Lists::MonthOf(const TDateTime& aDay) {
    const QDate d = aDay.Date();
    const QDate first(d.year(), d.month(), 1);
    return {TDateTime::FromDate(first), TDateTime::FromDate(first.addMonths(1)).AddMs(-1)};
}

// Uses no member of the lists, so it can run apart from them; SetEvents brings the result in.
TCalendarV2Lists::TEventsLoaded TCalendarV2Lists::GetCalendarEventsForList(const TEventQuery& aQuery) {
    TEventsLoaded loaded;
    if (aQuery.EventTypeIds.isEmpty()) return loaded;
    loaded.Client = std::make_shared<TDBClientCalendarEvent>();
    std::vector<std::unique_ptr<TId>> keep;
    TDBList<TId> types;
    CalendarListIds(aQuery.EventTypeIds, keep, types);
    auto list = loaded.Client->GetAllEventView_V2(aQuery.Start, aQuery.End, aQuery.ClubId, aQuery.MemberId, aQuery.EntityIdOw, types,
                                                  aQuery.EventStatusId, true, aQuery.CompanyId, aQuery.EntityTypeIdOw);
    // A missing list leaves Views empty, which SetEvents shows as a month without appointments.
    if (list)
        for (const TEventView* v : *list) loaded.Views.push_back(v);
    // Moves the smart pointer into a shared_ptr<void>, which remembers how to destroy it without
    // the header knowing its type. This must follow the loop, since list is no longer usable after
    // the move. The raw pointers in Views stay valid for as long as Owner lives.
    loaded.Owner = std::make_shared<decltype(list)>(std::move(list));
    return loaded;
}

// The rows go before the old result is replaced, so no row is left pointing at a freed view. Null
// views are skipped, so there can be fewer rows than Views entries.
void TCalendarV2Lists::SetEvents(TEventsLoaded aLoaded) {
    FEventRows.clear();
    FCalendarTotalHours = 0;
    FEventsLoaded = std::move(aLoaded);
    qint64 minutes = 0;
    FEventRows.reserve(FEventsLoaded.Views.size());
    for (const TEventView* v : FEventsLoaded.Views) {
        if (!v) continue;
        // Copies just the values needed without the texts; Built stays false, so the rest is made
        // when the row is first read.
        TCalendarEventListRow row;
        row.View = v;
        row.Id = v->Id();
        row.Start = v->StartEvent();
        row.Duration = v->Duration();
        FEventRows.push_back(std::move(row));
        minutes += v->Duration();
    }
    // Minutes are summed as whole numbers and divided once, which avoids piling up rounding
    // errors: 45 + 60 + 30 is 135 minutes, or 2.25 hours.
    FCalendarTotalHours = double(minutes) / 60.0;
    FEventModel->Reload();
}

// IsSelected must stay first, because SelectRowsByGroup refreshes field 0. The group fields at the
// end start hidden, and ShowGroupColumn finds them by name.
QList<TGridField> TCalendarV2Lists::TaskFields() {
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    return {
        {QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check},
        {QStringLiteral("IdLink"), QStringLiteral("ID"), 96, left, TGridFieldKind::Html},
        {QStringLiteral("DeadlineCalc"), QStringLiteral("Data (Prazo)"), 100, left, TGridFieldKind::Html},
        {QStringLiteral("TaskXColor"), QString(), 1, left, TGridFieldKind::Text, false},
        {QStringLiteral("TaskTypeIdDescWithColor"), QStringLiteral("Categoria"), 160, left, TGridFieldKind::Html},
        {QStringLiteral("EntityIdATName"), QStringLiteral("Responsável"), 140, left},
        {QStringLiteral("EntityIdRBCod"), QStringLiteral("ID/Código"), 96, left, TGridFieldKind::Html},
        {QStringLiteral("EntityIdRBName"), QStringLiteral("Entidade"), 170, left},
        {QStringLiteral("EntityIdRBCellPhone"), QStringLiteral("Contacto"), 90, left},
        {QStringLiteral("Created"), QStringLiteral("Data Criação"), 100, left, TGridFieldKind::Date},
        {QStringLiteral("DoneCalc"), QStringLiteral("Data Conclusão"), 100, left},
        {QStringLiteral("ClubDesc"), QStringLiteral("Clube"), 110, left},
        {QStringLiteral("TaskStatusIcon"), QStringLiteral("Estado"), 125, Qt::AlignCenter, TGridFieldKind::Html},
        {QStringLiteral("NoGroup"), QStringLiteral("Não Agrupar"), 20, left, TGridFieldKind::Text, false, gftGroup},
        {QStringLiteral("TaskTypeGroup"), QStringLiteral(" "), 150, left, TGridFieldKind::Text, false, gftGroup},
        {QStringLiteral("TaskStatusGroup"), QStringLiteral(" "), 150, left, TGridFieldKind::Text, false, gftGroup},
        {QStringLiteral("EntityIdATNameGroup"), QStringLiteral(" "), 150, left, TGridFieldKind::Text, false, gftGroup},
    };
}

TViewModelTaskXSearch::TLoaded TCalendarV2Lists::GetTaskXDashboardDetailed(const TViewModelTaskXSearch::TQuery& aQuery,
                                                                           bool aProspectDashboard) {
    TViewModelTaskXSearch::TLoaded loaded;
    // Checked before the branch, so neither kind of dashboard calls the server without types.
    if (aQuery.EventTypeIds.isEmpty()) return loaded;
    if (!aProspectDashboard) return TViewModelTaskXSearch::GetTaskXDashboardDetailed(aQuery);
    loaded.Client = std::make_shared<TDBClientDashBoard>();
    std::vector<std::unique_ptr<TId>> keep;
    TDBList<TId> types;
    CalendarListIds(aQuery.EventTypeIds, keep, types);
    // This call does not pass on the query's EntityIdRB, so that filter has no effect on the
    // prospects' list.
    auto views = loaded.Client->GetProspecDashboardTaskXByEntityTypeIdRB(aQuery.CompanyId, aQuery.ClubId, aQuery.DashboardTaskXDate,
                                                                         aQuery.StartDate, aQuery.EndDate, aQuery.EntityIdAT,
                                                                         aQuery.EntityTypeId, aQuery.TaskStatusId, 2, types,
                                                                         aQuery.TaskXOrderBy);
    // Hands ownership over to the shared pointer. A null result stays null, which SetTasks tests
    // for.
    loaded.Views = std::shared_ptr<TDBList<TTaskXView>>(views.release());
    return loaded;
}

// Replaces the rows, and the ticks on the old ones go with them. Unlike appointments, each task's
// texts are made here, and null views are skipped.
void TCalendarV2Lists::SetTasks(TViewModelTaskXSearch::TLoaded aLoaded, int aGrouping) {
    FTaskRows.clear();
    FTasksLoaded = std::move(aLoaded);
    if (FTasksLoaded.Views) {
        FTaskRows.reserve(std::size_t(FTasksLoaded.Views->Count()));
        for (const TTaskXView* v : *FTasksLoaded.Views)
            if (v) FTaskRows.push_back(TaskXRows::MakeRow(*v, FLinkColor));
    }
    FTaskModel->Reload();
    ShowGroupColumn(aGrouping);
}

// A grouping outside 0 to 3 is treated as 0. The two arrays are indexed by grouping: 2 shows
// TaskTypeGroup and hides TaskTypeIdDescWithColor, whose content the group rows then carry.
void TCalendarV2Lists::ShowGroupColumn(int aGrouping) {
    FGrouping = aGrouping >= 0 && aGrouping <= 3 ? aGrouping : 0;
    static const char* const groups[] = {"NoGroup", "TaskStatusGroup", "TaskTypeGroup", "EntityIdATNameGroup"};
    static const char* const origins[] = {nullptr, "TaskStatusIcon", "TaskTypeIdDescWithColor", "EntityIdATName"};
    // Returns to the plain layout first. Without this, going from grouping 1 to 3 would leave
    // TaskStatusGroup visible and TaskStatusIcon hidden.
    for (int g = 0; g < 4; ++g) {
        FTaskModel->SetFieldVisible(QString::fromLatin1(groups[g]), false);
        if (origins[g]) FTaskModel->SetFieldVisible(QString::fromLatin1(origins[g]), true);
    }
    if (FGrouping == 0) return;
    FTaskModel->SetFieldVisible(QString::fromLatin1(groups[FGrouping]), true);
    FTaskModel->SetFieldVisible(QString::fromLatin1(origins[FGrouping]), false);
}

// Changes the matching rows and leaves the ticks of the others alone. A grouping without a case of
// its own matches every row.
void TCalendarV2Lists::SelectRowsByGroup(int aGrouping, qint64 aGroupId, bool aSelect) {
    for (TObjGenericTaskXData& r : FTaskRows) {
        bool in = true;
        switch (aGrouping) {
        // The last two digits of the sub-status give the state: 203 belongs to group 3.
        case gcdtdTaskStatus: in = r.FTaskXSubstatusId % 100 == aGroupId; break;
        case gcdtdTaskType: in = r.FEventTpId == aGroupId; break;
        case gcdtdTaskEntityAT: in = r.FEntityIdAT == aGroupId; break;
        default: break;
        }
        if (in) r.FIsSelected = aSelect;
    }
    const int column = FTaskModel->ColumnOfField(0);
    // The ticks change in every matching row, but the signal covers just the rows the model has
    // fetched, because a view knows no others. With none fetched there is no valid range to
    // report.
    if (column >= 0 && FTaskModel->FetchedCount() > 0) emit FTaskModel->dataChanged(FTaskModel->index(0, column), FTaskModel->index(FTaskModel->FetchedCount() - 1, column), {Qt::CheckStateRole});
    emit FTaskModel->CheckChanged();
}

int TCalendarV2Lists::SelectedCount() const {
    int n = 0;
    for (const TObjGenericTaskXData& r : FTaskRows)
        if (r.FIsSelected) ++n;
    return n;
}

// Restricted tasks are skipped one by one, and the rest are still returned. With ticks on
// categories 3, 7 and 9 and no permission, the result holds the id of the category 7 task and
// aError is set. If nothing is held back, aError keeps the caller's text, so it should be empty on
// entry.
QList<qint64> TCalendarV2Lists::GetListTaskIDSelected(bool aHasPermission, QString& aError) const {
    QList<qint64> ids;
    for (const TObjGenericTaskXData& r : FTaskRows) {
        if (!r.FIsSelected) continue;
        // A task without a category type counts as category 0.
        const int c = r.FEventCategoryId;
        const bool restricted = (c >= 1 && c <= 6) || c == 9;
        if (!aHasPermission && restricted) {
            aError = QStringLiteral("Não tem permissões para alterar algumas tarefas.");
            continue;
        }
        ids << r.FId;
    }
    return ids;
}

// Skips ticked tasks without a view or without a person. Someone with two ticked tasks appears
// twice, and a person without an address or number is still added.
QList<TSendRecipient> TCalendarV2Lists::Recipients(int aMailingType) const {
    QList<TSendRecipient> out;
    for (const TObjGenericTaskXData& r : FTaskRows) {
        if (!r.FIsSelected || !r.FObjData) continue;
        const TEntityView2* e = r.FObjData->EntityIdRB();
        if (!e) continue;
        TSendRecipient s;
        s.Id = e->Id();
        s.Name = e->Name();
        // Requires an explicit 1; an unset value counts as no authorisation.
        s.MarketingPromotionsAuth = e->MarketingPromotionsAuth().ValueOr(0) == 1;
        s.ConsentVerified = false;
        const bool member = e->EntityTypeId() == 0;
        // Entity type 0 is a member and uses the customer code, left empty if the view is not a
        // TCustomView2. Others get "PRS" and the id, as in the lists.
        if (member) {
            const auto* custom = dynamic_cast<const TCustomView2*>(e);
            s.Code = custom ? custom->CustomCod() : QString();
        } else {
            s.Code = QStringLiteral("%1%2").arg(QStringLiteral("PRS")).arg(e->Id());
        }
        if (aMailingType == smtEmailMarketing) {
            s.Contact = e->Email().ValueOrDefault();
            s.ContactIsCellphone = false;
        } else if (aMailingType == smtAppNotification && !member) {
            s.Contact = QStringLiteral("APP indisponível  ");
            s.ContactIsCellphone = true;
        } else {
            s.Contact = e->CellPhone().ValueOrDefault();
            s.ContactIsCellphone = true;
        }
        out << s;
    }
    return out;
}

// ---------------------------------------------------------------- the agenda's view model

TCalendarV2Lists& TViewModelCalendarV2::Lists() {
    // Made on first use, so even a plain question such as CalendarTotalHours creates the lists and
    // their models; it then returns 0.
    if (!FLists) FLists = std::make_shared<TCalendarV2Lists>();
    return *FLists;
}

double TViewModelCalendarV2::CalendarTotalHours() { return Lists().CalendarTotalHours(); }

void TViewModelCalendarV2::SelectRowsByGroup(int aGrouping, qint64 aGroupId, bool aSelect) {
    Lists().SelectRowsByGroup(aGrouping, aGroupId, aSelect);
}

QList<qint64> TViewModelCalendarV2::GetListTaskIDSelected(bool aHasPermission, QString& aError) {
    return Lists().GetListTaskIDSelected(aHasPermission, aError);
}

// Gathers the current filters into plain values that GetCalendarEventsForList can use without the
// view model. The month is widened from whatever day aFilters.Month holds, and empty EventTypeIds
// lead to an empty list.
TCalendarEventListQuery TViewModelCalendarV2::EventListQuery(const TCalendarListFilters& aFilters) const {
    TCalendarEventListQuery q;
    const auto month = TCalendarV2Lists::MonthOf(aFilters.Month);
    q.Query.Start = month.first;
    q.Query.End = month.second;
    q.Query.ClubId = GetClubFilterEnumBinding();
    q.Query.MemberId = EntityRB().Id();
    // One staff filter yields both an owner id and an owner entity type, and both must go into the
    // query. Tasks use their own conversion, TaskOwnerFilter.
    const TCalendarOwnerFilter owner = EventOwnerFilter(StaffFilter());
    q.Query.EntityIdOw = owner.Id;
    q.Query.EntityTypeIdOw = owner.EntityTypeId;
    q.Query.EventTypeIds = aFilters.EventTypeIds;
    q.Query.EventStatusId = GetEventStatusFilterEnumBinding();
    q.Query.CompanyId = TSysVarSettingsVantor::GetInstance().CompanyId();
    return q;
}

TCalendarTaskListQuery TViewModelCalendarV2::TaskListQuery(const TCalendarListFilters& aFilters) const {
    TCalendarTaskListQuery q;
    q.Query.CompanyId = TSysVarSettingsVantor::GetInstance().CompanyId();
    q.Query.ClubId = GetClubFilterEnumBinding();
    q.Query.DashboardTaskXDate = GetDashboardTaskXDateBinding();
    q.Query.StartDate = aFilters.TaskStart;
    q.Query.EndDate = aFilters.TaskEnd;
    const TCalendarOwnerFilter owner = TaskOwnerFilter(StaffFilter());
    q.Query.EntityIdAT = owner.Id;
    q.Query.EntityTypeId = owner.EntityTypeId;
    q.Query.TaskStatusId = GetTaskStatusFilterEnumBinding();
    q.Query.EntityIdRB = EntityRBTask().Id();
    q.Query.EventTypeIds = aFilters.TaskTypeIds;
    // The grouping is also the order asked of the server, so it must be set before the next line
    // copies it. It travels with the query so that SetTasks can be given the same grouping the
    // rows were ordered by.
    q.Grouping = GetGroupIdEnumBinding();
    q.Query.TaskXOrderBy = q.Grouping;
    // Passed to GetTaskXDashboardDetailed, this selects the ordinary task search rather than the
    // prospects' call.
    q.ProspectDashboard = false;
    return q;
}
