/*
 * The model cuts items into segments, one per position they cover, and gives overlapping segments
 * lanes; the geometry converts between that layout and pixels for painting, hit tests and drags. A
 * change to the model ends in Touch, which lays out at once or, inside an update, leaves it to the
 * outermost EndUpdate. Segments refer to items by index, so Layout rebuilds them all after a
 * change. The geometry only reads the model: DragResult computes a place, and the item moves when
 * MoveItem is given it.
 */
#include "Planner.Model.h"

#include <QLocale>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kPlannerDayMs = TDateTime::MsPerDay;

// SegmentsOf returns a reference, so its empty answer has to be a vector that outlives the call.
const std::vector<int>& plannerNoSegments() {
    static const std::vector<int> none;
    return none;
}

// Division that rounds down, where C++ rounds toward zero. -10 by 30 gives -1 here and not 0, so a
// time before the origin falls in the unit before it.
qint64 plannerFloorDiv(qint64 aValue, qint64 aBy) {
    qint64 q = aValue / aBy;
    if ((aValue % aBy != 0) && ((aValue < 0) != (aBy < 0))) --q;
    return q;
}

}  // namespace

// --- The model -------------------------------------------------------------------

TPlannerModel::TPlannerModel(QObject* aParent) : QObject(aParent) {}

void TPlannerModel::BeginUpdate() { ++FUpdateDepth; }

void TPlannerModel::EndUpdate() {
    // An unmatched call leaves the depth at 0; a negative depth would upset the nesting of later
    // updates.
    if (FUpdateDepth == 0) {
        qWarning("TPlannerModel::EndUpdate without BeginUpdate");
        return;
    }
    if (--FUpdateDepth > 0 || !FPending) return;
    // The flags are cleared before the signal goes out, so a directly connected slot that changes
    // the model again starts with none pending.
    const bool shape = FPendingShape;
    FPending = false;
    FPendingShape = false;
    Layout();
    emit Changed(shape);
}

// Call it after the members have their new values, since outside an update it lays out
// immediately. Inside one it only records the change; a single shape change among several makes
// the final signal a shape change.
void TPlannerModel::Touch(bool aShape) {
    FPending = true;
    FPendingShape = FPendingShape || aShape;
    if (FUpdateDepth > 0) return;
    FPending = false;
    FPendingShape = false;
    Layout();
    emit Changed(aShape);
}

void TPlannerModel::SetOrientation(TPlannerOrientation aOrientation) {
    if (FOrientation == aOrientation) return;
    FOrientation = aOrientation;
    Touch(true);
}

void TPlannerModel::SetDays(TDateTime aFirst, int aCount, const QString& aHeaderFormat) {
    // The locale is fixed, so the headers do not follow the language of the system.
    const QLocale pt(QLocale::Portuguese, QLocale::Portugal);
    FPositions.clear();
    FPositionIndex.clear();
    const TDateTime first = aFirst.DatePart();
    for (int i = 0; i < qMax(0, aCount); ++i) {
        TPlannerPosition p;
        p.Day = first.AddDays(i);
        // The ISO name does not depend on the locale or the header format, so FindPosition can
        // look a day up by its date.
        p.Name = p.Day.Date().toString(Qt::ISODate);
        p.Text = pt.toString(p.Day.Date(), aHeaderFormat);
        FPositionIndex.insert(p.Name, i);
        FPositions.push_back(std::move(p));
    }
    FDayMode = true;
    FDay = first;
    Touch(true);
}

void TPlannerModel::SetResources(const QList<TPlannerPosition>& aPositions) {
    FPositions.clear();
    FPositionIndex.clear();
    FDayMode = false;
    for (const TPlannerPosition& p : aPositions) {
        // When a name occurs twice, the lookup keeps the first position; the later one still gets
        // its column or row but is reached by index only.
        if (!FPositionIndex.contains(p.Name)) FPositionIndex.insert(p.Name, int(FPositions.size()));
        FPositions.push_back(p);
    }
    Touch(true);
}

void TPlannerModel::AddPosition(const TPlannerPosition& aPosition) {
    if (!FPositionIndex.contains(aPosition.Name)) FPositionIndex.insert(aPosition.Name, int(FPositions.size()));
    FPositions.push_back(aPosition);
    Touch(true);
}

void TPlannerModel::ClearPositions() {
    FPositions.clear();
    FPositionIndex.clear();
    FDayMode = false;
    Touch(true);
}

void TPlannerModel::SetDay(TDateTime aDay) {
    const TDateTime day = aDay.DatePart();
    if (day == FDay) return;
    FDay = day;
    Touch(false);
}

int TPlannerModel::FindPosition(const QString& aName) const { return FPositionIndex.value(aName, -1); }

TDateTime TPlannerModel::ColumnDay(int aPosition) const {
    // The stored date counts only for an existing day column. Resources, and indexes out of range,
    // get the shared day.
    if (FDayMode && aPosition >= 0 && aPosition < PositionCount()) return FPositions[aPosition].Day;
    return FDay;
}

void TPlannerModel::SetTimeLine(const TPlannerTimeLine& aTimeLine) {
    // UnitMs is a divisor throughout the layout and geometry, so a unit of 0 must not get in.
    // DisplayEnd is inclusive: equal to DisplayStart, it shows one unit.
    if (aTimeLine.UnitMinutes <= 0 || aTimeLine.DisplayEnd < aTimeLine.DisplayStart) {
        qWarning("TPlannerModel::SetTimeLine: unit %d, display %d..%d refused", aTimeLine.UnitMinutes,
                 aTimeLine.DisplayStart, aTimeLine.DisplayEnd);
        return;
    }
    if (aTimeLine == FTimeLine) return;
    FTimeLine = aTimeLine;
    Touch(true);
}

void TPlannerModel::SetTimeUnit(int aMinutes) {
    if (aMinutes <= 0 || 1440 % aMinutes != 0) {
        qWarning("TPlannerModel::SetTimeUnit: %d minutes do not divide a day", aMinutes);
        return;
    }
    const int units = 1440 / aMinutes;
    // 15 minutes make 96 units: 0 to 95 displayed, as that end is inclusive, and 0 to 96 active,
    // as that one is exclusive.
    SetTimeLine({aMinutes, 0, units - 1, 0, units});
}

void TPlannerModel::SetAxis(const QList<TDateTime>& aColumnStarts, TDateTime aEnd, const QStringList& aHeaders) {
    QList<TDateTime> starts = aColumnStarts;
    // TimeToPixel searches the starts by halving, which needs them in ascending order, and a
    // repeated start would make a column with no duration. Headers are matched by index to the
    // sorted starts.
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    FAxisStarts = starts;
    // An end that is not after the last start would leave the last column without duration, so
    // that column then gets one day.
    FAxisEnd = (!starts.isEmpty() && aEnd <= starts.last()) ? starts.last().AddDays(1) : aEnd;
    FAxisHeaders = aHeaders;
    Touch(true);
}

TDateTime TPlannerModel::AxisColumnStart(int aColumn) const {
    return aColumn >= 0 && aColumn < FAxisStarts.size() ? FAxisStarts[aColumn] : TDateTime();
}

TDateTime TPlannerModel::AxisColumnEnd(int aColumn) const {
    if (aColumn < 0 || aColumn >= FAxisStarts.size()) return TDateTime();
    return aColumn + 1 < FAxisStarts.size() ? FAxisStarts[aColumn + 1] : FAxisEnd;
}

void TPlannerModel::AddItem(const TPlannerItem& aItem) {
    const int at = FKeyIndex.value(aItem.Key, -1);
    if (at >= 0) {
        // Replacing in place keeps the item's index, so the key index stays right without being
        // rebuilt.
        FItems[std::size_t(at)] = aItem;
    } else {
        FKeyIndex.insert(aItem.Key, int(FItems.size()));
        FItems.push_back(aItem);
    }
    Touch(false);
}

bool TPlannerModel::RemoveItem(qint64 aKey) {
    const int at = FKeyIndex.value(aKey, -1);
    if (at < 0) return false;
    FItems.erase(FItems.begin() + at);
    // Erasing shifts every later item down by one, so their stored indexes are renewed.
    FKeyIndex.clear();
    for (int i = 0; i < int(FItems.size()); ++i) FKeyIndex.insert(FItems[std::size_t(i)].Key, i);
    Touch(false);
    return true;
}

void TPlannerModel::ClearItems() {
    FItems.clear();
    FKeyIndex.clear();
    Touch(false);
}

// With vertical day columns the layout derives the position from aStart, so aPosition has a
// lasting effect only for resources and rows.
bool TPlannerModel::MoveItem(qint64 aKey, int aPosition, TDateTime aStart, TDateTime aEnd) {
    const int at = FKeyIndex.value(aKey, -1);
    if (at < 0) return false;
    TPlannerItem& item = FItems[std::size_t(at)];
    item.Position = aPosition;
    item.Start = aStart;
    item.End = aEnd;
    Touch(false);
    return true;
}

// The pointer goes into the item vector; do not keep it across a call that adds, removes or clears
// items.
const TPlannerItem* TPlannerModel::FindItem(qint64 aKey) const {
    const int at = FKeyIndex.value(aKey, -1);
    return at < 0 ? nullptr : &FItems[std::size_t(at)];
}

// With units of 30 minutes an item from 9:00 to 9:00 is drawn to 9:30. Without this length
// AddSegments would drop it, and it could be neither seen nor clicked.
TDateTime TPlannerModel::DrawnEnd(const TPlannerItem& aItem) const {
    if (aItem.End > aItem.Start) return aItem.End;
    const qint64 unit = IsVertical() ? UnitMs() : qMax<qint64>(UnitMs(), 60000);
    return aItem.Start.AddMs(unit);
}

const std::vector<int>& TPlannerModel::SegmentsOf(int aPosition) const {
    if (aPosition < 0 || aPosition >= int(FByPosition.size())) return plannerNoSegments();
    return FByPosition[std::size_t(aPosition)];
}

QList<int> TPlannerModel::SegmentsOfItem(qint64 aKey) const {
    QList<int> result;
    const int item = IndexOfKey(aKey);
    if (item < 0) return result;
    // Segments are stored item by item and, within an item, in column order, so the first index
    // found belongs to the earliest day column of those SetDays makes. Lane and LaneCount rely on
    // that.
    for (int i = 0; i < int(FSegments.size()); ++i)
        if (FSegments[std::size_t(i)].Item == item) result.append(i);
    return result;
}

int TPlannerModel::Lane(qint64 aKey) const {
    const QList<int> segments = SegmentsOfItem(aKey);
    return segments.isEmpty() ? -1 : FSegments[std::size_t(segments.first())].Lane;
}

int TPlannerModel::LaneCount(qint64 aKey) const {
    const QList<int> segments = SegmentsOfItem(aKey);
    return segments.isEmpty() ? 0 : FSegments[std::size_t(segments.first())].LaneCount;
}

int TPlannerModel::MaxOverlap(int aPosition) const {
    if (aPosition < 0 || aPosition >= int(FMaxOverlap.size())) return 0;
    return FMaxOverlap[std::size_t(aPosition)];
}

int TPlannerModel::MaxOverlap() const {
    int result = 0;
    for (int m : FMaxOverlap) result = qMax(result, m);
    return result;
}

bool TPlannerModel::IsCellInactive(int aPosition, TDateTime aCellStart, const TPlannerInactiveHook& aHook) const {
    if (IsVertical()) {
        // Units count from the column's midnight: 8:30 in units of 30 minutes is unit 17. Cells
        // outside the active units are settled here without asking the hook, which may be empty.
        const qint64 unit = plannerFloorDiv(aCellStart.Ms() - ColumnDay(aPosition).Ms(), UnitMs());
        if (unit < FTimeLine.ActiveStart || unit >= FTimeLine.ActiveEnd) return true;
    }
    return aHook && aHook(aPosition, aCellStart);
}

// Positions out of range are skipped for resources and rows, so Layout can use a segment's
// position as an index unchecked. The lane values stored here are placeholders until Layout
// assigns them.
void TPlannerModel::AddSegments(int aItem) {
    const TPlannerItem& item = FItems[std::size_t(aItem)];
    const TDateTime start = item.Start;
    const TDateTime end = DrawnEnd(item);
    auto add = [&](int aPosition, TDateTime aLow, TDateTime aHigh) {
        // The item is cut to the range of the position. 22:00 to 02:00 gives 22:00 to 24:00 in one
        // day column and 0:00 to 2:00 in the next; an item ending exactly at midnight leaves
        // nothing in the next day.
        const TDateTime s = qMax(start, aLow);
        const TDateTime e = qMin(end, aHigh);
        if (s < e) FSegments.push_back({aItem, aPosition, s, e, 0, 1});
    };
    if (!IsVertical()) {
        if (item.Position < 0 || item.Position >= PositionCount() || FAxisStarts.isEmpty()) return;
        add(item.Position, FAxisStarts.first(), FAxisEnd);
    } else if (FDayMode) {
        // Day columns in date order: only those the item covers.
        for (int p = 0; p < PositionCount(); ++p) {
            const TDateTime day = FPositions[std::size_t(p)].Day;
            add(p, day, day.AddMs(kPlannerDayMs));
        }
    } else {
        if (item.Position < 0 || item.Position >= PositionCount()) return;
        add(item.Position, FDay, FDay.AddMs(kPlannerDayMs));
    }
}

// The steps depend on each other: segments first, then their grouping by position, then the items'
// columns, and last the lanes, which need each group sorted.
void TPlannerModel::Layout() {
    FSegments.clear();
    FSegments.reserve(FItems.size());
    for (int i = 0; i < int(FItems.size()); ++i) AddSegments(i);
    FByPosition.assign(FPositions.size(), {});
    FMaxOverlap.assign(FPositions.size(), 0);
    for (int s = 0; s < int(FSegments.size()); ++s)
        FByPosition[std::size_t(FSegments[std::size_t(s)].Position)].push_back(s);
    // A day column's item belongs to the column its start is drawn in.
    if (IsVertical() && FDayMode) {
        // Positions are cleared first, so an item outside the days shown ends with -1. Its
        // segments come in column order, so the first one decides, even if the item began before
        // the first day shown.
        for (TPlannerItem& item : FItems) item.Position = -1;
        for (const TPlannerSegment& seg : FSegments) {
            TPlannerItem& item = FItems[std::size_t(seg.Item)];
            if (item.Position < 0) item.Position = seg.Position;
        }
    }

    std::vector<TDateTime> laneEnds;
    for (std::size_t p = 0; p < FByPosition.size(); ++p) {
        std::vector<int>& order = FByPosition[p];
        // Lanes are handed out in order of start. The key settles ties, so items with equal times
        // keep the same lanes from one layout to the next.
        std::sort(order.begin(), order.end(), [this](int a, int b) {
            const TPlannerSegment& x = FSegments[std::size_t(a)];
            const TPlannerSegment& y = FSegments[std::size_t(b)];
            if (x.Start != y.Start) return x.Start < y.Start;
            if (x.End != y.End) return x.End < y.End;
            return FItems[std::size_t(x.Item)].Key < FItems[std::size_t(y.Item)].Key;
        });
        // A cluster is a chain of overlapping segments; each takes the first
        // free lane, and all of a cluster share its lane count.
        laneEnds.clear();
        // Take A 9:00-10:00, B 9:30-11:00 and C 10:00-10:30. A gets lane 0, B lane 1, and C lane 0
        // again because A has ended; all three share a lane count of 2. An item at 11:00 starts a
        // new cluster and can have the full width.
        std::size_t clusterBegin = 0;
        TDateTime clusterEnd;
        // The lane count is known only once the cluster is complete, so it is written back to all
        // its segments here.
        auto close = [&](std::size_t aEnd) {
            const int lanes = qMax(1, int(laneEnds.size()));
            for (std::size_t k = clusterBegin; k < aEnd; ++k) FSegments[std::size_t(order[k])].LaneCount = lanes;
            FMaxOverlap[p] = qMax(FMaxOverlap[p], lanes);
        };
        for (std::size_t k = 0; k < order.size(); ++k) {
            TPlannerSegment& seg = FSegments[std::size_t(order[k])];
            // clusterEnd has no meaning before the first segment, hence the test for existing
            // lanes. Touching is not overlapping: a start equal to the cluster's end opens a new
            // cluster.
            if (!laneEnds.empty() && seg.Start >= clusterEnd) {
                close(k);
                laneEnds.clear();
                clusterBegin = k;
            }
            std::size_t lane = 0;
            while (lane < laneEnds.size() && laneEnds[lane] > seg.Start) ++lane;
            if (lane == laneEnds.size()) laneEnds.push_back(seg.End);
            else laneEnds[lane] = seg.End;
            seg.Lane = int(lane);
            clusterEnd = k == clusterBegin ? seg.End : qMax(clusterEnd, seg.End);
        }
        // No later segment closes the last cluster, so it is closed here.
        if (!order.empty()) close(order.size());
    }
}

// --- The geometry ----------------------------------------------------------------

TPlannerGeometry::TPlannerGeometry(const TPlannerModel& aModel, const TPlannerMetrics& aMetrics)
    : FModel(aModel), FMetrics(aMetrics) {
    // These sizes are divisors in the pixel conversions, so they are kept at 1 or more.
    FMetrics.ColumnWidth = qMax(1, FMetrics.ColumnWidth);
    FMetrics.UnitSize = qMax(1, FMetrics.UnitSize);
    FMetrics.RowHeight = qMax(1, FMetrics.RowHeight);
}

QSizeF TPlannerGeometry::ContentSize() const {
    if (FModel.IsVertical())
        return QSizeF(double(FModel.PositionCount()) * FMetrics.ColumnWidth, double(FModel.DisplayUnits()) * FMetrics.UnitSize);
    return QSizeF(double(FModel.AxisColumnCount()) * FMetrics.ColumnWidth, double(FModel.PositionCount()) * FMetrics.RowHeight);
}

double TPlannerGeometry::Along(QPointF aPoint) const { return FModel.IsVertical() ? aPoint.y() : aPoint.x(); }
double TPlannerGeometry::Across(QPointF aPoint) const { return FModel.IsVertical() ? aPoint.x() : aPoint.y(); }

double TPlannerGeometry::TimeToPixel(TDateTime aTime, int aPosition) const {
    if (FModel.IsVertical()) {
        // With units of 30 minutes and 50 pixels and a display from unit 16 (8:00), 9:15 is 75
        // minutes down, at pixel 125. The result is not limited to the displayed units: 7:30 gives
        // -50.
        const qint64 from = FModel.ColumnDay(aPosition).Ms() + qint64(FModel.TimeLine().DisplayStart) * FModel.UnitMs();
        return double(aTime.Ms() - from) / double(FModel.UnitMs()) * FMetrics.UnitSize;
    }
    const int columns = FModel.AxisColumnCount();
    if (columns == 0 || aTime <= FModel.AxisStart()) return 0;
    if (aTime >= FModel.AxisEnd()) return double(columns) * FMetrics.ColumnWidth;
    int lo = 0;
    int hi = columns - 1;
    while (lo < hi) {  // the last column starting at or before aTime
        // The middle is rounded up because lo = mid must make progress; rounded down, lo = 0 and
        // hi = 1 would repeat forever.
        const int mid = (lo + hi + 1) / 2;
        if (FModel.AxisColumnStart(mid) <= aTime) lo = mid;
        else hi = mid - 1;
    }
    const qint64 s = FModel.AxisColumnStart(lo).Ms();
    const qint64 e = FModel.AxisColumnEnd(lo).Ms();
    // With month columns of 120 pixels from January, 15 February 0:00 in a year with 28 February
    // days lies at (1 + 14/28) * 120 = 180.
    return (double(lo) + double(aTime.Ms() - s) / double(qMax<qint64>(1, e - s))) * FMetrics.ColumnWidth;
}

// The inverse of TimeToPixel. Vertically it runs on beyond the content, so a drag past the edge
// still measures its distance; horizontally it stops at the ends of the axis.
TDateTime TPlannerGeometry::PixelToTime(double aPixel, int aPosition) const {
    if (FModel.IsVertical()) {
        const qint64 from = FModel.ColumnDay(aPosition).Ms() + qint64(FModel.TimeLine().DisplayStart) * FModel.UnitMs();
        return TDateTime::FromMs(from + qint64(std::llround(aPixel / FMetrics.UnitSize * double(FModel.UnitMs()))));
    }
    const int columns = FModel.AxisColumnCount();
    if (columns == 0) return TDateTime();
    if (aPixel <= 0) return FModel.AxisStart();
    if (aPixel >= double(columns) * FMetrics.ColumnWidth) return FModel.AxisEnd();
    const int column = qBound(0, int(aPixel / FMetrics.ColumnWidth), columns - 1);
    const double fraction = aPixel / FMetrics.ColumnWidth - column;
    const qint64 s = FModel.AxisColumnStart(column).Ms();
    const qint64 e = FModel.AxisColumnEnd(column).Ms();
    return TDateTime::FromMs(s + qint64(std::llround(fraction * double(e - s))));
}

TDateTime TPlannerGeometry::Snap(TDateTime aTime) const {
    const qint64 unit = FModel.UnitMs();
    // Half a unit is added before rounding down. With units of 30 minutes, 14 minutes past a
    // boundary goes back to it and 15 goes on to the next.
    return TDateTime::FromMs(plannerFloorDiv(aTime.Ms() + unit / 2, unit) * unit);
}

int TPlannerGeometry::PositionAt(double aAcross) const {
    const int size = FModel.IsVertical() ? FMetrics.ColumnWidth : FMetrics.RowHeight;
    // Tested before the conversion to int, which would turn -0.5 into 0 and so into the first
    // position.
    if (aAcross < 0) return -1;
    const int p = int(aAcross / size);
    return p < FModel.PositionCount() ? p : -1;
}

QRectF TPlannerGeometry::PositionRect(int aPosition) const {
    const QSizeF content = ContentSize();
    if (FModel.IsVertical())
        return QRectF(double(aPosition) * FMetrics.ColumnWidth, 0, FMetrics.ColumnWidth, content.height());
    return QRectF(0, double(aPosition) * FMetrics.RowHeight, content.width(), FMetrics.RowHeight);
}

// A point outside the positions or the displayed time gives the default cell, which is not valid.
// Vertically, y = 120 with units of 50 pixels and a display from unit 16 is unit 18, the cell from
// 9:00 to 9:30 in 30-minute units.
TPlannerCell TPlannerGeometry::CellAt(QPointF aPoint) const {
    TPlannerCell cell;
    const int p = PositionAt(Across(aPoint));
    const double along = Along(aPoint);
    if (p < 0 || along < 0) return cell;
    if (FModel.IsVertical()) {
        const int unit = int(along / FMetrics.UnitSize);
        if (unit >= FModel.DisplayUnits()) return cell;
        cell.Position = p;
        cell.Start = FModel.ColumnDay(p).AddMs(qint64(FModel.TimeLine().DisplayStart + unit) * FModel.UnitMs());
        cell.End = cell.Start.AddMs(FModel.UnitMs());
        return cell;
    }
    const int column = int(along / FMetrics.ColumnWidth);
    if (column >= FModel.AxisColumnCount()) return cell;
    cell.Position = p;
    cell.Start = FModel.AxisColumnStart(column);
    cell.End = FModel.AxisColumnEnd(column);
    return cell;
}

TPlannerCell TPlannerGeometry::CellRange(QPointF aPress, QPointF aCurrent) const {
    const TPlannerCell first = CellAt(aPress);
    if (!first.IsValid()) return first;
    // The current point, held inside the press's position and the content.
    const QSizeF content = ContentSize();
    const double length = FModel.IsVertical() ? content.height() : content.width();
    // CellAt refuses a point at the full length, so the limit stays half a pixel short of it and a
    // drag past the end selects the last cell.
    const double along = qBound(0.0, Along(aCurrent), length - 0.5);
    const QPointF inside = FModel.IsVertical() ? QPointF(aPress.x(), along) : QPointF(along, aPress.y());
    const TPlannerCell last = CellAt(inside);
    if (!last.IsValid()) return first;
    // The drag may run backwards: pressed in the cell 10:00-10:30 and dragged up to 9:00-9:30, it
    // gives 9:00-10:30.
    return {first.Position, qMin(first.Start, last.Start), qMax(first.End, last.End)};
}

// aSegment must be an index from the current layout. Lane 1 of 2 in column 2, with columns 120
// wide, starts at x = 240 + 60 = 300 and is 60 wide.
QRectF TPlannerGeometry::SegmentRect(int aSegment) const {
    const TPlannerSegment& seg = FModel.Segments()[std::size_t(aSegment)];
    const int lanes = qMax(1, seg.LaneCount);
    if (FModel.IsVertical()) {
        const double width = double(FMetrics.ColumnWidth) / lanes;
        const double x = double(seg.Position) * FMetrics.ColumnWidth + seg.Lane * width;
        const double y0 = TimeToPixel(seg.Start, seg.Position);
        const double y1 = TimeToPixel(seg.End, seg.Position);
        return QRectF(x, y0, width, y1 - y0);
    }
    const double height = double(FMetrics.RowHeight) / lanes;
    const double y = double(seg.Position) * FMetrics.RowHeight + seg.Lane * height;
    const double x0 = TimeToPixel(seg.Start);
    const double x1 = TimeToPixel(seg.End);
    return QRectF(x0, y, x1 - x0, height);
}

TPlannerHit TPlannerGeometry::HitTest(QPointF aPoint) const {
    TPlannerHit hit;
    const int p = PositionAt(Across(aPoint));
    if (p < 0) return hit;
    for (int s : FModel.SegmentsOf(p)) {
        const QRectF r = SegmentRect(s);
        if (!r.contains(aPoint)) continue;
        const TPlannerSegment& seg = FModel.Segments()[std::size_t(s)];
        const TPlannerItem& item = FModel.Items()[std::size_t(seg.Item)];
        hit.Key = item.Key;
        hit.Segment = s;
        hit.Part = TPlannerHitPart::Body;
        const double length = FModel.IsVertical() ? r.height() : r.width();
        const double from = FModel.IsVertical() ? aPoint.y() - r.top() : aPoint.x() - r.left();
        // An item needs room for a body between its grips. With grips of 6 pixels, one shorter
        // than 18 is all body and can still be grabbed to move it.
        if (length >= 3.0 * FMetrics.GripSize) {
            // A grip exists only where the item really starts or ends, not where a day's edge cuts
            // it, so an item past midnight has its start grip in its first column and its end grip
            // in its last.
            if (from < FMetrics.GripSize && seg.Start == item.Start) hit.Part = TPlannerHitPart::StartGrip;
            else if (length - from <= FMetrics.GripSize && seg.End == FModel.DrawnEnd(item))
                hit.Part = TPlannerHitPart::EndGrip;
        }
        return hit;
    }
    return hit;
}

void TPlannerGeometry::Bounds(int aPosition, TDateTime, TDateTime& aLow, TDateTime& aHigh) const {
    if (FModel.IsVertical()) {
        aLow = FModel.ColumnDay(aPosition);
        // The limit is the whole day and not just the displayed units.
        aHigh = aLow.AddMs(kPlannerDayMs);
        return;
    }
    aLow = FModel.AxisStart();
    aHigh = FModel.AxisEnd();
}

TPlannerDrop TPlannerGeometry::DragResult(const TPlannerItem& aItem, TPlannerDragKind aKind, QPointF aPress,
                                          QPointF aCurrent) const {
    // Both points are measured in the pressed column, so the distance holds time within a day
    // only; a change of day column is added further down.
    const int pressPos = qMax(0, PositionAt(Across(aPress)));
    const qint64 unit = FModel.UnitMs();
    // The distance dragged along time, in whole units.
    const qint64 raw = PixelToTime(Along(aCurrent), pressPos).Ms() - PixelToTime(Along(aPress), pressPos).Ms();
    // With units of 30 minutes a drag of 40 moves by 30, and one of -40 by -30. The distance is
    // rounded and not the resulting time, so an item at 9:10 moved one unit lands at 9:40.
    const qint64 delta = plannerFloorDiv(raw + unit / 2, unit) * unit;
    const TDateTime drawnEnd = FModel.DrawnEnd(aItem);
    TPlannerDrop drop{aItem.Position, aItem.Start, aItem.End};
    TDateTime low;
    TDateTime high;
    switch (aKind) {
    case TPlannerDragKind::Move: {
        int pos = PositionAt(Across(aCurrent));
        // PositionAt gives -1 on either side, so the sign tells which end is nearer.
        if (pos < 0) pos = Across(aCurrent) < 0 ? 0 : FModel.PositionCount() - 1;
        pos = qMax(0, pos);
        TDateTime start = aItem.Start.AddMs(delta);
        if (FModel.IsVertical() && FModel.IsDayMode()) {
            // The column the start lands in moves as far as the pointer did
            // (a press on an item's second day moves its first day too).
            const int from = aItem.Position >= 0 ? aItem.Position : pressPos;
            // An item starting in column 0, pressed on its stretch in column 1 and dropped on
            // column 3, goes to 0 + 3 - 1 = 2.
            pos = qBound(0, from + pos - pressPos, FModel.PositionCount() - 1);
            start = start.AddMs(FModel.ColumnDay(pos).Ms() - FModel.ColumnDay(from).Ms());
        }
        const qint64 length = aItem.End.Ms() - aItem.Start.Ms();
        // The limits use the drawn length, so an item without duration stays visible at the end of
        // the day, while the drop keeps its stored length.
        const qint64 drawn = drawnEnd.Ms() - aItem.Start.Ms();
        // The day (or the axis) of the column the start lands in.
        Bounds(pos, start, low, high);
        if (start < low) start = low;
        // A two-hour item dragged to 23:00 lands at 22:00. One longer than the whole range starts
        // at the low end.
        if (start.AddMs(drawn) > high) start = qMax(low, high.AddMs(-drawn));
        drop.Position = pos;
        drop.Start = start;
        drop.End = start.AddMs(length);
        break;
    }
    case TPlannerDragKind::ResizeEnd: {
        // The range is that of the pressed column, where the end grip is, so an item that began
        // the day before can be resized on its last day.
        Bounds(pressPos, aItem.Start, low, high);
        TDateTime end = drawnEnd.AddMs(delta);
        end = qMin(end, high);
        // Keeps the end from being dragged to or above the start, which would give an item without
        // duration.
        end = qMax(end, aItem.Start.AddMs(unit));
        drop.End = end;
        break;
    }
    case TPlannerDragKind::ResizeStart: {
        Bounds(pressPos, aItem.Start, low, high);
        TDateTime start = aItem.Start.AddMs(delta);
        start = qMax(start, low);
        start = qMin(start, drawnEnd.AddMs(-unit));
        drop.Start = start;
        // The drawn end becomes the real one: an item from 9:00 to 9:00 in 30-minute units, its
        // start pulled up one unit, becomes 8:30 to 9:30.
        drop.End = drawnEnd;
        break;
    }
    }
    return drop;
}
