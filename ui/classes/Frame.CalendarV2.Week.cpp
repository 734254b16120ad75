// The week view: the task strip, the appointments with the available times
// behind them, and the availability planner. Also what the three planner
// views share: items, colours and icons.
#include "Frame.CalendarV2.h"

#include "Planner.Model.h"
#include "Planner.View.h"
#include "SysMisc.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kWeekDefaultColor(0xC6, 0xC4, 0xC4);

}  // namespace

// Our own pictures of the icons the items carry.
QImage TFrameCalendarV2::AgendaIcon(const QString& aName) {
    QImage img(48, 48, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (aName == QStringLiteral("NoSessionAlert")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xC7, 0x00, 0x39));
        p.drawEllipse(QRectF(2, 2, 44, 44));
        p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(24, 11), QPointF(24, 28));
        p.drawPoint(QPointF(24, 37));
        return img;
    }
    // "Repeat" (white, on an appointment) and "Repeat_Availability" (dark, on a slot).
    const QColor c = aName == QStringLiteral("Repeat_Availability") ? QColor(0x23, 0x2B, 0x31) : QColor(Qt::white);
    p.setPen(QPen(c, 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(8, 8, 32, 32), 30 * 16, 150 * 16);
    p.drawArc(QRectF(8, 8, 32, 32), 210 * 16, 150 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPainterPath a;
    a.moveTo(36, 2);
    a.lineTo(46, 14);
    a.lineTo(32, 16);
    a.closeSubpath();
    p.drawPath(a);
    QPainterPath b;
    b.moveTo(12, 46);
    b.lineTo(2, 34);
    b.lineTo(16, 32);
    b.closeSubpath();
    p.drawPath(b);
    return img;
}

void TFrameCalendarV2::ColorPlannerItem(TPlannerItem& aItem, const TEventView* aEvent, const QString& aTypeColor) const {
    QColor type = TViewModelCalendarV2::StringToAlphaColor(aTypeColor);
    if (!type.isValid()) type = kWeekDefaultColor;
    aItem.Fill = type;
    const QString own = aEvent ? aEvent->EventColor().ValueOr(QString()).trimmed() : QString();
    if (!own.isEmpty()) {
        aItem.LeftMark.Width = 8;
        aItem.LeftMark.Radius = 4;
        aItem.LeftMark.Corners = pcTopLeft | pcBottomLeft;
        aItem.LeftMark.Color = type;
        const QColor half = TViewModelCalendarV2::StringToAlphaColor(TViewModelCalendarV2::HalfTransparentColor(own));
        if (half.isValid()) aItem.Fill = half;
    }
    aItem.TitleColors = TPlannerFontColors{QColor(Qt::white), QColor(Qt::white), QColor(Qt::white)};
    aItem.TextColors = aItem.TitleColors;
    aItem.ActiveFill = aItem.Fill;
}

TPlannerItem TFrameCalendarV2::EventItem(int aRow, const TEventView& aEvent, int aPosition) const {
    TPlannerItem item;
    item.Key = aRow;
    item.Position = aPosition;
    item.Start = aEvent.StartEvent();
    item.End = aEvent.StartEvent().AddMinutes(aEvent.Duration());
    const int category = FVMCalendar->CategoryOf(aEvent);
    const QString studio = aEvent.StudioId() ? aEvent.StudioId()->Description() : QString();
    if (category == CalendarIds::CatGroupClass) {
        item.Title = aEvent.Title().ValueOr(QString());
    } else {
        item.Title = TViewModelCalendarV2::EventItemTitle(aEvent);
        item.DataInteger = category == CalendarIds::CatPTSession && !aEvent.SessioXId() ? 1 : 0;
    }
    item.Text = studio.toHtmlEscaped();
    item.DataBoolean = aEvent.EventFrequencyId() != 0;
    ColorPlannerItem(item, &aEvent, FVMCalendar->TypeColorOf(aEvent));
    return item;
}

void TFrameCalendarV2::DrawItemIcons(QPainter& aPainter, const QRectF& aRect, const TPlannerItem& aItem, bool aAvailability) const {
    const TPlannerView* view = FWeekView;
    // The 12 px square whose right and bottom edges lie 4 px inside the item's.
    QRectF square(aRect.right() - 4 - 12, aRect.bottom() - 4 - 12, 12, 12);
    if (aAvailability) {
        if (aItem.DataBoolean) view->DrawPicture(aPainter, square, QStringLiteral("Repeat_Availability"));
        return;
    }
    if (aItem.DataBoolean) {
        view->DrawPicture(aPainter, square, QStringLiteral("Repeat"));
        square.translate(-16, 0);
    }
    if (aItem.DataInteger == 1) view->DrawPicture(aPainter, square, QStringLiteral("NoSessionAlert"));
}

void TFrameCalendarV2::FillTaskStrip(TPlannerModel* aModel, TDateTime aBegin, TDateTime aEnd) {
    aModel->BeginUpdate();
    aModel->ClearItems();
    FTaskItems.clear();
    auto addLines = [this, aModel](int aPosition, TDateTime aDay, int aTotal, const TViewList<TTaskXResume>& aTop,
                                   qint64 aCountId, qint64 aEntityIdAT) {
        if (aTotal <= 0 || aTop.Count() == 0) return;
        int line = 0;
        for (const TTaskXResume* t : aTop) {
            TPlannerItem item;
            item.Key = FTaskItems.size();
            item.Position = aPosition;
            item.Start = aDay.DatePart().AddHours(line);
            item.End = item.Start.AddHours(1);
            item.Title = TViewModelCalendarV2::TaskItemTitle(*t);
            QColor c = TViewModelCalendarV2::StringToAlphaColor(t->EventColor().ValueOr(QString()));
            if (!c.isValid()) c = kWeekDefaultColor;
            item.Fill = c;
            item.ActiveFill = c;
            item.SelectedFill = c;
            item.TitleColors = TPlannerFontColors{QColor(Qt::white), QColor(Qt::white), QColor(Qt::white)};
            item.Movable = false;
            item.Sizeable = false;
            FTaskItems << TTaskStripItem{t->Id(), false, aDay, aEntityIdAT};
            aModel->AddItem(item);
            ++line;
        }
        const int more = aTotal - int(aTop.Count());
        if (more > 0) {
            TPlannerItem item;
            item.Key = FTaskItems.size();
            item.Position = aPosition;
            item.Start = aDay.DatePart().AddHours(line);
            item.End = item.Start.AddHours(1);
            item.Title = TViewModelCalendarV2::MoreTasksText(more);
            item.Fill = QColor(0, 0, 0, 0);
            item.ActiveFill = item.Fill;
            item.ActiveStroke = item.Fill;
            const QColor grey(0x57, 0x56, 0x5C);
            item.TitleColors = TPlannerFontColors{grey, grey, grey};
            item.Movable = false;
            item.Sizeable = false;
            FTaskItems << TTaskStripItem{aCountId, true, aDay, aEntityIdAT};
            aModel->AddItem(item);
        }
    };
    if (aModel == FWeekTaskModel) {
        aModel->SetDays(aBegin, 7);
        for (const TTaskXResumeByDate* d : FVMCalendar->TaskXResumeByDate()) {
            const int pos = aModel->FindPosition(d->Date().Date().toString(QStringLiteral("yyyy-MM-dd")));
            if (pos < 0) continue;
            addLines(pos, d->Date(), d->TotalCount(), d->TopTaskXOfDayList(), d->Id(), 0);
        }
    } else {
        for (const TTaskXResumeByStaff* s : FVMCalendar->TaskXResumeByStaff()) {
            const qint64 owner = s->EntityIdAT() == 0 ? qint64(CalendarIds::None) : qint64(s->EntityIdAT());
            const int pos = aModel->FindPosition(QString::number(owner));
            if (pos < 0) continue;
            addLines(pos, aBegin, s->TotalCount(), s->TopTaskXOfDayList(), s->Id(), owner);
        }
    }
    (void)aEnd;
    aModel->EndUpdate();
}

void TFrameCalendarV2::FillWeekTasks() { FillTaskStrip(FWeekTaskModel, FBeginDateFilter, FEndDateFilter); }

void TFrameCalendarV2::FillWeekEvents() {
    FWeekAvailability.clear();
    FWeekModel->BeginUpdate();
    FWeekModel->ClearItems();
    FWeekModel->SetDays(FBeginDateFilter, 7);
    const auto& events = FVMCalendar->CalendarEvents();
    for (int row = 0; row < events.size(); ++row) {
        const TEventView& e = *events.at(row);
        if (!e.EventTpId()) continue;
        const int category = FVMCalendar->CategoryOf(e);
        if (category == CalendarIds::CatAvailable) {
            FWeekAvailability << std::pair{e.StartEvent(), e.StartEvent().AddMinutes(e.Duration())};
            continue;
        }
        FWeekModel->AddItem(EventItem(row, e, 0));
    }
    FWeekModel->EndUpdate();
    FWeekView->update();
    MovePlannerToCurrentHour(FWeekView);
}

void TFrameCalendarV2::FillWeekAvailability() {
    FWeekAvailModel->BeginUpdate();
    FWeekAvailModel->ClearItems();
    FWeekAvailModel->SetDays(FBeginDateFilter, 7);
    const auto& events = FVMCalendar->CalendarEvents();
    for (int row = 0; row < events.size(); ++row) {
        const TEventView& e = *events.at(row);
        if (!e.EventTpId() || FVMCalendar->CategoryOf(e) != CalendarIds::CatAvailable) continue;
        TPlannerItem item;
        item.Key = row;
        item.Start = e.StartEvent();
        item.End = e.StartEvent().AddMinutes(e.Duration());
        item.DataBoolean = e.EventFrequencyId() != 0;
        ColorPlannerItem(item, &e, FVMCalendar->TypeColorOf(e));
        FWeekAvailModel->AddItem(item);
    }
    FWeekAvailModel->EndUpdate();
    MovePlannerToCurrentHour(FWeekAvailView);
}

bool TFrameCalendarV2::IsWeekCellInactive(TDateTime aCellStart) const {
    if (CurrentView() != cvWeek) return false;
    for (const auto& [start, end] : FWeekAvailability)
        if (start <= aCellStart && aCellStart < end) return true;
    return false;
}
