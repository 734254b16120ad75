#pragma once
// The planner's data and arithmetic (QtCore/QtGui only, tested headless):
// positions against time, with blocks (items) laid out side by side where
// they overlap. TPlannerView paints it; screens fill it.
//
// Vertical: time runs down a day, positions are columns: either days
// (SetDays, each column its own date) or resources sharing one day
// (SetResources + SetDay). Horizontal: positions are rows and time runs across
// an axis of columns whose starts the caller gives (months, weeks); a time
// sits proportionally inside its column.
//
// Items are values found again by Key (64-bit, unique): a screen keeps its
// records, the planner keeps copies of what it shows, and every signal hands
// back a copy. Changes inside BeginUpdate/EndUpdate (nested) lay out once, at
// the outermost end, and signal Changed once.
//
//   model.BeginUpdate();
//   model.SetDays(monday, 7);
//   model.ClearItems();
//   for (const auto& e : events) model.AddItem(ItemOf(e));
//   model.EndUpdate();

#include "Sys.DateTime.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

enum class TPlannerOrientation { Vertical, Horizontal };

// A column (vertical) or a row (horizontal). Day is the date of a day column
// (SetDays); resources leave it zero and share the model's Day.
struct TPlannerPosition {
    TPlannerPosition() = default;
    TPlannerPosition(QString aName, QString aText = {}, QString aDataString = {}, int aDataInteger = 0, TDateTime aDay = {})
        : Name(std::move(aName)), Text(std::move(aText)), DataString(std::move(aDataString)), DataInteger(aDataInteger),
          Day(aDay) {}

    QString Name;        // how items and callers find it ("12", "2026-03-02")
    QString Text;        // the header, rich text (callers escape record texts)
    QString DataString;
    int DataInteger = 0;
    TDateTime Day;
};

// The corners a left mark rounds.
enum TPlannerCorner : int {
    pcTopLeft = 1,
    pcTopRight = 2,
    pcBottomLeft = 4,
    pcBottomRight = 8,
};

struct TPlannerLeftMark {
    int Width = 0;  // 0: no mark
    int Radius = 0;
    int Corners = pcTopLeft | pcBottomLeft;
    QColor Color;
};

// Colours of one state of an item's texts.
struct TPlannerFontColors {
    QColor Normal = QColor(0x23, 0x2B, 0x31);
    QColor Active;    // invalid: Normal
    QColor Selected;  // invalid: Active, else Normal
};

struct TPlannerItem {
    qint64 Key = 0;
    int Position = 0;  // resources and rows; day columns follow the dates
    TDateTime Start;
    TDateTime End;     // not after Start: drawn one unit long
    QString Title;     // plain
    QString Text;      // rich text (callers escape record texts)
    QColor Fill = QColor(0xC6, 0xC4, 0xC4);
    QColor Stroke;          // invalid: no outline
    QColor ActiveFill;      // under the mouse; invalid: Fill
    QColor ActiveStroke;    // invalid: Stroke
    QColor SelectedFill;    // invalid: ActiveFill, else Fill
    QColor SelectedStroke;  // invalid: ActiveStroke, else Stroke
    TPlannerFontColors TitleColors;
    TPlannerFontColors TextColors;
    TPlannerLeftMark LeftMark;
    int TitleIndent = 0;  // room kept before the title for a picture the screen draws there
    bool Movable = true;
    bool Sizeable = true;
    bool DataBoolean = false;
    int DataInteger = 0;
};

// The vertical time line, in units of UnitMinutes counted from 0:00: units
// DisplayStart..DisplayEnd are shown (inclusive), ActiveStart..ActiveEnd - 1
// are active (others drawn inactive). The whole day at 30 minutes: 30, 0, 47,
// 0, 48.
struct TPlannerTimeLine {
    int UnitMinutes = 30;
    int DisplayStart = 0;
    int DisplayEnd = 47;
    int ActiveStart = 0;
    int ActiveEnd = 48;
    bool operator==(const TPlannerTimeLine&) const = default;
};

// One stretch of an item inside one position (an item past midnight has one
// per day column it covers).
struct TPlannerSegment {
    int Item = -1;  // index into Items()
    int Position = -1;
    TDateTime Start;
    TDateTime End;
    int Lane = 0;
    int LaneCount = 1;
};

// Marks a cell inactive (never unmarks one): position, cell start.
using TPlannerInactiveHook = std::function<bool(int aPosition, TDateTime aCellStart)>;

class TPlannerModel : public QObject {
    Q_OBJECT
public:
    explicit TPlannerModel(QObject* aParent = nullptr);

    // Updates: nested; the outermost EndUpdate lays out and signals once.
    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return FUpdateDepth > 0; }

    void SetOrientation(TPlannerOrientation aOrientation);
    TPlannerOrientation Orientation() const { return FOrientation; }
    bool IsVertical() const { return FOrientation == TPlannerOrientation::Vertical; }

    // Positions.
    // aCount day columns from aFirst (its date part); names "yyyy-MM-dd",
    // header texts in aHeaderFormat ("ddd d" in Portuguese: "seg. 2").
    void SetDays(TDateTime aFirst, int aCount, const QString& aHeaderFormat = QStringLiteral("ddd d"));
    void SetResources(const QList<TPlannerPosition>& aPositions);
    void AddPosition(const TPlannerPosition& aPosition);
    void ClearPositions();
    // The day that resources share (its date part).
    void SetDay(TDateTime aDay);
    TDateTime Day() const { return FDay; }
    int PositionCount() const { return int(FPositions.size()); }
    const TPlannerPosition& Position(int aIndex) const { return FPositions[aIndex]; }
    int FindPosition(const QString& aName) const;  // -1 when none
    bool IsDayMode() const { return FDayMode; }
    // Midnight of the day a vertical column shows.
    TDateTime ColumnDay(int aPosition) const;

    // The vertical time line.
    void SetTimeLine(const TPlannerTimeLine& aTimeLine);
    // The whole day 0:00-24:00 in units of aMinutes (a divisor of a day).
    void SetTimeUnit(int aMinutes);
    const TPlannerTimeLine& TimeLine() const { return FTimeLine; }
    qint64 UnitMs() const { return qint64(FTimeLine.UnitMinutes) * 60000; }
    int DisplayUnits() const { return qMax(0, FTimeLine.DisplayEnd - FTimeLine.DisplayStart + 1); }

    // The horizontal axis: column starts in order, the end of the last column,
    // a header text per column (missing ones are empty).
    void SetAxis(const QList<TDateTime>& aColumnStarts, TDateTime aEnd, const QStringList& aHeaders = {});
    int AxisColumnCount() const { return int(FAxisStarts.size()); }
    TDateTime AxisColumnStart(int aColumn) const;
    TDateTime AxisColumnEnd(int aColumn) const;
    QString AxisHeader(int aColumn) const { return FAxisHeaders.value(aColumn); }
    TDateTime AxisStart() const { return FAxisStarts.isEmpty() ? TDateTime() : FAxisStarts.first(); }
    TDateTime AxisEnd() const { return FAxisEnd; }

    // Items.
    void AddItem(const TPlannerItem& aItem);  // replaces the item of the same key
    bool RemoveItem(qint64 aKey);
    void ClearItems();
    // A dropped item's new place (the view calls it at a drop).
    bool MoveItem(qint64 aKey, int aPosition, TDateTime aStart, TDateTime aEnd);
    int ItemCount() const { return int(FItems.size()); }
    const std::vector<TPlannerItem>& Items() const { return FItems; }
    const TPlannerItem* FindItem(qint64 aKey) const;
    int IndexOfKey(qint64 aKey) const { return FKeyIndex.value(aKey, -1); }
    // The end an item is drawn to: one unit after its start when its end is not after it.
    TDateTime DrawnEnd(const TPlannerItem& aItem) const;

    // Layout (valid outside updates).
    const std::vector<TPlannerSegment>& Segments() const { return FSegments; }
    // Segment indexes of a position, by start.
    const std::vector<int>& SegmentsOf(int aPosition) const;
    // Segment indexes of an item (empty when it is not shown).
    QList<int> SegmentsOfItem(qint64 aKey) const;
    int Lane(qint64 aKey) const;       // of its first segment; -1 when not shown
    int LaneCount(qint64 aKey) const;  // of its first segment; 0 when not shown
    int MaxOverlap(int aPosition) const;
    int MaxOverlap() const;

    // Cells: inactive outside the active units (vertical), or when the hook marks them.
    bool IsCellInactive(int aPosition, TDateTime aCellStart, const TPlannerInactiveHook& aHook) const;

signals:
    // After a layout: aShape when positions, the time line, the axis or the
    // orientation changed (a view keeps its scroll offsets otherwise).
    void Changed(bool aShape);

private:
    void Touch(bool aShape);
    void Layout();
    void AddSegments(int aItem);

    TPlannerOrientation FOrientation = TPlannerOrientation::Vertical;
    std::vector<TPlannerPosition> FPositions;
    QHash<QString, int> FPositionIndex;
    bool FDayMode = false;
    TDateTime FDay;
    TPlannerTimeLine FTimeLine;
    QList<TDateTime> FAxisStarts;
    TDateTime FAxisEnd;
    QStringList FAxisHeaders;
    std::vector<TPlannerItem> FItems;
    QHash<qint64, int> FKeyIndex;
    std::vector<TPlannerSegment> FSegments;
    std::vector<std::vector<int>> FByPosition;
    std::vector<int> FMaxOverlap;
    int FUpdateDepth = 0;
    bool FPending = false;
    bool FPendingShape = false;
};

// What part of an item a point is on.
enum class TPlannerHitPart { None, Body, StartGrip, EndGrip };

struct TPlannerHit {
    qint64 Key = 0;
    int Segment = -1;  // -1: no item
    TPlannerHitPart Part = TPlannerHitPart::None;
    bool IsItem() const { return Segment >= 0; }
};

// A cell or a run of cells of one position.
struct TPlannerCell {
    int Position = -1;  // -1: outside every position
    TDateTime Start;
    TDateTime End;
    bool IsValid() const { return Position >= 0; }
    bool operator==(const TPlannerCell&) const = default;
};

enum class TPlannerDragKind { Move, ResizeStart, ResizeEnd };

// Where a dragged item would land.
struct TPlannerDrop {
    int Position = -1;
    TDateTime Start;
    TDateTime End;
    bool operator==(const TPlannerDrop&) const = default;
};

// Sizes the view resolved (column width after stretching).
struct TPlannerMetrics {
    int ColumnWidth = 120;  // a position column (vertical) or an axis column (horizontal)
    int UnitSize = 50;      // vertical: pixels of one time unit
    int RowHeight = 48;     // horizontal: pixels of one position row
    int GripSize = 6;       // the ends of an item that resize it
};

// Pure arithmetic over a laid-out model, in body coordinates: (0, 0) is the
// top left of the first position at the first displayed unit (vertical) or
// of the first row at the axis start (horizontal); headers and scrolling are
// the view's.
class TPlannerGeometry {
public:
    TPlannerGeometry(const TPlannerModel& aModel, const TPlannerMetrics& aMetrics);

    QSizeF ContentSize() const;
    // Along the time direction: y (vertical, inside aPosition's day) or x.
    double TimeToPixel(TDateTime aTime, int aPosition = 0) const;
    TDateTime PixelToTime(double aPixel, int aPosition = 0) const;
    // The nearest unit boundary (horizontal: the unit is the model's too).
    TDateTime Snap(TDateTime aTime) const;
    // The position across the time direction at a pixel (-1 outside).
    int PositionAt(double aAcross) const;
    QRectF PositionRect(int aPosition) const;

    TPlannerCell CellAt(QPointF aPoint) const;
    // Cells from a press to the current point, within the press's position.
    TPlannerCell CellRange(QPointF aPress, QPointF aCurrent) const;

    QRectF SegmentRect(int aSegment) const;
    TPlannerHit HitTest(QPointF aPoint) const;

    // A drag from aPress to aCurrent: a move keeps the length and takes the
    // position (a day column: its date) under the point; a resize moves one
    // edge, keeping one unit at least; both stay within the day (vertical) or
    // the axis (horizontal).
    TPlannerDrop DragResult(const TPlannerItem& aItem, TPlannerDragKind aKind, QPointF aPress, QPointF aCurrent) const;

private:
    double Along(QPointF aPoint) const;
    double Across(QPointF aPoint) const;
    // Start and end of the range an item must stay in, for a start in aPosition.
    void Bounds(int aPosition, TDateTime aStart, TDateTime& aLow, TDateTime& aHigh) const;

    const TPlannerModel& FModel;
    TPlannerMetrics FMetrics;
};
