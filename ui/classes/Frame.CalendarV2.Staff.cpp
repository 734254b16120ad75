// The staff view: one day, a column per staff member (photo, kind, name),
// the task strip above, and the availability planner.
#include "Frame.CalendarV2.h"

#include "Photo.Round.h"

#include "Planner.Model.h"
#include "Planner.View.h"
#include "SysMisc.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The pictures of a member without photo and of the not-assigned column.
QImage staffPlaceholderPhoto(bool aNoStaff) {
    // 80 px is twice the 40 px at which the header shows it, as with the real photos. The fill is
    // needed because a new QImage has undefined pixels, and it keeps the corners around the circle
    // transparent.
    QImage out(80, 80, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(aNoStaff ? QColor(0xEF, 0xEF, 0xEF) : QColor(0xD3, 0xD4, 0xD9));
    p.drawEllipse(QRectF(0, 0, 80, 80));
    p.setBrush(aNoStaff ? QColor(0xC6, 0xC4, 0xC4) : QColor(0x8A, 0x8D, 0x96));
    p.drawEllipse(QRectF(26, 14, 28, 28));
    // Angles count in sixteenths of a degree, so this is the upper half of the circle. Its box
    // runs from y 46 to 98 with the centre at 72, which keeps the drawn half inside the 80 px
    // image.
    p.drawChord(QRectF(14, 46, 52, 52), 0, 180 * 16);
    return out;
}

// aPicture is a key registered with SetPicture, not a path. Kind and name are data and are
// escaped, so a "<" in a name stays text.
QString staffHeader(const QString& aPicture, const QString& aKind, const QString& aName) {
    // The three values go in with a single arg call; chained calls would also replace a "%2" found
    // inside an earlier value.
    return QStringLiteral("<p align=\"center\"><img width=\"40\" height=\"40\" src=\"%1\"><br>"
                          "<span style=\"color:#9A9CA3; font-size:10px\">%2</span><br>"
                          "<span style=\"color:#232B31; font-size:13px\"><b>%3</b></span></p>")
        .arg(aPicture, aKind.toHtmlEscaped(), aName.toHtmlEscaped());
}

}  // namespace

// Rebuilds the columns of the three staff planners for the day and leaves them without items.
// FillStaffEvents and FillStaffAvailability look their columns up afterwards, so this has to run
// first.
void TFrameCalendarV2::FillStaffColumns() {
    const int kind = FVMCalendar->StaffEntityTypeFilter().Id();
    QList<TPlannerPosition> strip, planner, availability;
    // FStaffView gets no pictures because its header is hidden.
    for (TPlannerView* v : {FStaffTaskView, FStaffAvailView}) {
        v->SetPicture(QStringLiteral("NoStaff"), staffPlaceholderPhoto(true));
        v->SetPicture(QStringLiteral("NoPhoto"), staffPlaceholderPhoto(false));
    }
    for (const TEntityView* e : FVMCalendar->StaffEntityViewList()) {
        const bool none = e->Id() == CalendarIds::None;
        // "Sem responsável" alone for that filter; every kind for "Todos".
        if (kind != CalendarIds::All && kind != e->EntityTypeId()) continue;
        QString picture = none ? QStringLiteral("NoStaff") : QStringLiteral("NoPhoto");
        // The not-assigned column keeps its own picture. A photo whose bytes cannot be decoded
        // falls back to "NoPhoto".
        if (const TPhoto* photo = e->EntityPhotoId(); photo && !none) {
            const QImage img = QImage::fromData(photo->Photo());
            if (!img.isNull()) {
                // The key carries the id, for example "staff12", so members do not overwrite one
                // another's picture.
                picture = QStringLiteral("staff%1").arg(e->Id());
                // Drawn at twice its 40 px for sharp scaling.
                const QImage round = PhotoRound::Round(img, 80);
                FStaffTaskView->SetPicture(picture, round);
                FStaffAvailView->SetPicture(picture, round);
            }
        }
        // Only ids from 0 to etStaff are cast to the enum and translated; the others, and the
        // not-assigned column, get an empty kind line.
        const QString kindText =
            none || e->EntityTypeId() < 0 || e->EntityTypeId() > int(TEntityType::etStaff) ? QString()
                                                                                           : TEnumTranslator::Translate(TEntityType(e->EntityTypeId()));
        const QString name = TSysMisc::GetFirstLastName(e->Name());
        const QString id = QString::number(e->Id());
        const int dataKind = none ? CalendarIds::None : e->EntityTypeId();
        // Strip and planner receive the same entries in the same order, so position 3 is the same
        // person in both, and the strip's header also names the planner's column below it.
        strip << TPlannerPosition(id, staffHeader(picture, kindText, name), name, dataKind);
        planner << TPlannerPosition(id, QString(), name, dataKind);
        // Without the not-assigned column, positions here can differ from the other two models:
        // with that column first, the next person is 1 there and 0 here. A position must not be
        // carried from one model to another.
        if (!none) availability << TPlannerPosition(id, staffHeader(picture, kindText, name), name, dataKind);
    }
    const TDateTime day = FBeginDateFilter.DatePart();
    // Items refer to columns by position, so the old ones are cleared before the columns change.
    FStaffTaskModel->BeginUpdate();
    FStaffTaskModel->ClearItems();
    FStaffTaskModel->SetResources(strip);
    FStaffTaskModel->SetDay(day);
    FStaffTaskModel->EndUpdate();
    FStaffModel->BeginUpdate();
    FStaffModel->ClearItems();
    FStaffModel->SetResources(planner);
    FStaffModel->SetDay(day);
    FStaffModel->EndUpdate();
    FStaffAvailModel->BeginUpdate();
    FStaffAvailModel->ClearItems();
    FStaffAvailModel->SetResources(availability);
    FStaffAvailModel->SetDay(day);
    FStaffAvailModel->EndUpdate();
    // A collaborator's column holds a task's title ("S00002 - João
    // Gonçalves") on the strip's one line; more columns scroll sideways.
    for (TPlannerView* v : {FStaffTaskView, FStaffView, FStaffAvailView}) {
        // The three views share one fixed width; otherwise the strip's columns would not line up
        // with the planner's.
        v->SetStretchColumns(false);
        v->SetColumnWidth(180);
    }
    FStaffTaskView->SetHeaderHeight(100);
    // Three lines of tasks under the photos.
    FStaffTaskView->setFixedHeight(100 + 3 * 22 + 4);
    FStaffAvailView->SetHeaderHeight(100);
    FStaffView->SetHeaderHeight(0);
}

// Fills the task strip and the day's appointments. Availability does not become boxes here: its
// periods are kept by column for IsStaffCellInactive.
void TFrameCalendarV2::FillStaffEvents() {
    FillTaskStrip(FStaffTaskModel, FBeginDateFilter, FEndDateFilter);
    // The keys are column positions, which mean nothing once the columns have been rebuilt.
    FStaffAvailability.clear();
    FStaffModel->BeginUpdate();
    FStaffModel->ClearItems();
    const auto& events = FVMCalendar->CalendarEvents();
    for (int row = 0; row < events.size(); ++row) {
        const TEventView& e = *events.at(row);
        if (!e.EventTpId()) continue;
        // An appointment without an owner goes to the not-assigned column.
        const qint64 owner = e.EntityIdOw() ? e.EntityIdOw()->Id() : qint64(CalendarIds::None);
        const int pos = FStaffModel->FindPosition(QString::number(owner));
        // The owner has no column when the kind filter left that person out; the appointment is
        // then not drawn.
        if (pos < 0) continue;
        if (FVMCalendar->CategoryOf(e) == CalendarIds::CatAvailable) {
            // The end comes from the duration: a start at 09:00 with 90 minutes is stored as 09:00
            // to 10:30. A column can collect several periods.
            FStaffAvailability[pos] << std::pair{e.StartEvent(), e.StartEvent().AddMinutes(e.Duration())};
            continue;
        }
        TPlannerItem item = EventItem(row, e, pos);
        // Nothing is moved or resized in this view.
        item.Movable = false;
        item.Sizeable = false;
        FStaffModel->AddItem(item);
    }
    FStaffModel->EndUpdate();
    FStaffView->update();
    MovePlannerToCurrentHour(FStaffView);
}

// The counterpart of FillStaffEvents: it draws the availability events and skips the others. Those
// without an owner are dropped, since this model has no not-assigned column.
void TFrameCalendarV2::FillStaffAvailability() {
    FStaffAvailModel->BeginUpdate();
    FStaffAvailModel->ClearItems();
    const auto& events = FVMCalendar->CalendarEvents();
    for (int row = 0; row < events.size(); ++row) {
        const TEventView& e = *events.at(row);
        if (!e.EventTpId() || FVMCalendar->CategoryOf(e) != CalendarIds::CatAvailable) continue;
        const qint64 owner = e.EntityIdOw() ? e.EntityIdOw()->Id() : qint64(CalendarIds::None);
        const int pos = FStaffAvailModel->FindPosition(QString::number(owner));
        if (pos < 0) continue;
        TPlannerItem item;
        // The key is the event's index in CalendarEvents(), counted over the whole list including
        // skipped rows, so it holds only as long as that list is unchanged.
        item.Key = row;
        item.Position = pos;
        item.Start = e.StartEvent();
        item.End = e.StartEvent().AddMinutes(e.Duration());
        item.DataBoolean = e.EventFrequencyId() != 0;
        item.Movable = false;
        item.Sizeable = false;
        ColorPlannerItem(item, &e, FVMCalendar->TypeColorOf(e));
        FStaffAvailModel->AddItem(item);
    }
    FStaffAvailModel->EndUpdate();
    MovePlannerToCurrentHour(FStaffAvailView);
}

// Answers from the periods FillStaffEvents stored, and only while the staff view is current. A
// column with no periods gives false.
bool TFrameCalendarV2::IsStaffCellInactive(int aPosition, TDateTime aCellStart) const {
    if (CurrentView() != cvStaff) return false;
    const auto it = FStaffAvailability.constFind(aPosition);
    if (it == FStaffAvailability.constEnd()) return false;
    // The start counts and the end does not: with a period from 09:00 to 10:00, the cells starting
    // at 09:00 and 09:45 match, the one at 10:00 does not.
    for (const auto& [start, end] : *it)
        if (start <= aCellStart && aCellStart < end) return true;
    return false;
}
