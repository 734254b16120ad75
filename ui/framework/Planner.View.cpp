/*
 * Draws a scrolling planner of items laid over positions and time, and turns mouse, wheel and key
 * input into selections, drags and signals. The model holds the items and a geometry object, built
 * afresh for each use, maps times and positions to body pixels; the view shifts those by the
 * scroll values to get viewport pixels. A press makes a drag pending, movement makes it active, a
 * timer keeps it going near an edge, and the release writes the result to the model. Painting goes
 * from cells to items to headers and uses cached text documents, which have to be dropped when
 * fonts, pictures or texts change. Handlers copy an item before they call out, since a listener
 * may reload the model.
 */
#include "Planner.View.h"

#include "Grid.View.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

const QColor kPlannerHeaderFill(0xFF, 0xFF, 0xFF);
const QColor kPlannerLine(0xDD, 0xE2, 0xEA);
const QColor kPlannerHalfLine(0xE8, 0xEC, 0xF2);
const QColor kPlannerHeaderText(0x23, 0x2B, 0x31);
const QColor kPlannerRulerText(0x8A, 0x8C, 0x93);
// The alpha of 0x40 lets about three quarters of the cell colours show through a selected run.
const QColor kPlannerRangeFill(0x1E, 0x88, 0xE5, 0x40);
constexpr int kPlannerPad = 4;
// Stretched columns stop shrinking here: 10 columns in 200 pixels would get 20 each, so they get
// 24 and the 240 pixels of content scroll.
constexpr int kPlannerMinStretch = 24;

// Item and header texts: pictures come from the planner, then the grid.
class TPlannerDocument : public QTextDocument {
public:
    // The document gets no QObject parent; its lifetime is in the hands of whoever creates it, a
    // cache or a local variable.
    explicit TPlannerDocument(const TPlannerView* aView) : FView(aView) {}

protected:
    // The text layout asks here for each image it meets in the HTML. The image source is used as
    // the picture's name, and a name that yields no picture falls back to Qt's own lookup. Loaded
    // pictures stay inside the document, so SetPicture has to drop the cached documents.
    QVariant loadResource(int aType, const QUrl& aName) override {
        if (aType == QTextDocument::ImageResource) {
            const QImage image = FView ? FView->Picture(aName.toString()) : QImage();
            if (!image.isNull()) return image;
        }
        return QTextDocument::loadResource(aType, aName);
    }

private:
    // Turns null when the view is destroyed, and loadResource then skips the view's pictures.
    QPointer<const TPlannerView> FView;
};

// Takes the first valid colour. The result can still be invalid when none is set, so PaintItem
// tests the colours for validity before it fills or strokes.
QColor plannerPick(const QColor& aFirst, const QColor& aSecond, const QColor& aThird = QColor()) {
    if (aFirst.isValid()) return aFirst;
    if (aSecond.isValid()) return aSecond;
    return aThird;
}

// Selected wins over active, and an unset colour falls back to the next weaker state, so an item
// that only has a Normal colour keeps it in every state.
QColor plannerFontColor(const TPlannerFontColors& aColors, bool aSelected, bool aActive) {
    if (aSelected) return plannerPick(aColors.Selected, aColors.Active, aColors.Normal);
    if (aActive) return plannerPick(aColors.Active, aColors.Normal);
    return aColors.Normal;
}

// A rectangle rounded only at the chosen corners.
QPainterPath plannerCornerPath(const QRectF& aRect, double aRadius, int aCorners) {
    // The radius is held to half the shorter side so that arcs on one side cannot overlap: a mark
    // 4 pixels wide with radius 6 is drawn with radius 2.
    QPainterPath path;
    const double r = qMin(aRadius, qMin(aRect.width(), aRect.height()) / 2);
    if (r <= 0) {
        path.addRect(aRect);
        return path;
    }
    const double d = 2 * r;
    const QRectF q = aRect;
    // The outline runs clockwise from the top left. arcTo first draws a straight line to the start
    // of its arc, so the edges before rounded corners need no lineTo; the sweep of -90 is
    // clockwise in Qt's angles.
    path.moveTo(q.left() + ((aCorners & pcTopLeft) ? r : 0), q.top());
    if (aCorners & pcTopRight) path.arcTo(q.right() - d, q.top(), d, d, 90, -90);
    else path.lineTo(q.right(), q.top());
    if (aCorners & pcBottomRight) path.arcTo(q.right() - d, q.bottom() - d, d, d, 0, -90);
    else path.lineTo(q.right(), q.bottom());
    if (aCorners & pcBottomLeft) path.arcTo(q.left(), q.bottom() - d, d, d, 270, -90);
    else path.lineTo(q.left(), q.bottom());
    if (aCorners & pcTopLeft) path.arcTo(q.left(), q.top(), d, d, 180, -90);
    else path.lineTo(q.left(), q.top());
    path.closeSubpath();
    return path;
}

QString plannerHhNn(TDateTime aTime) { return aTime.Time().toString(QStringLiteral("HH:mm")); }

}  // namespace

// One item's layouts, title and text apart, each stored with the width and source it was made for.
// The two widths differ when a title is indented. The starting width of -1 matches no real room,
// so the first use builds the layout.
struct TPlannerView::TCachedDoc {
    QString TitleSource;
    int TitleWidth = -1;
    QStringList TitleLines;  // the title wrapped to TitleWidth
    QString Html;
    int Width = -1;
    std::unique_ptr<QTextDocument> Doc;
};

// Sets up the viewport, the fonts and two timers: one moves the current time line on each minute,
// the other scrolls while a drag or a run of cells is held near an edge.
TPlannerView::TPlannerView(QWidget* aParent) : QAbstractScrollArea(aParent) {
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    // Without tracking, move events would come only with a button held and hovering would not
    // work.
    viewport()->setMouseTracking(true);
    // Tells Qt not to clear the background, so paintEvent has to fill each exposed pixel itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("plannerView"));
    UpdateFonts();
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &TPlannerView::HorizontalScrolled);
    // Single shot, because each tick works out its own delay to the next minute; a fixed interval
    // would drift away from the clock.
    FNowTimer.setSingleShot(true);
    connect(&FNowTimer, &QTimer::timeout, this, [this] {
        viewport()->update();
        ScheduleNowTick();
    });
    ScheduleNowTick();
    // Near an edge of the body a drag or a run of cells scrolls on by itself.
    FEdgeTimer.setInterval(40);
    // The timer stops itself once the drag or run has ended or the pointer is back in the middle,
    // so code that only clears the flags need not stop it.
    connect(&FEdgeTimer, &QTimer::timeout, this, [this] {
        if (!(FDrag.Active || FRangeSelecting)) {
            FEdgeTimer.stop();
            return;
        }
        const QPoint edge = EdgeDirection(FLastPointer);
        if (edge.isNull()) {
            FEdgeTimer.stop();
            return;
        }
        QScrollBar* h = horizontalScrollBar();
        QScrollBar* v = verticalScrollBar();
        // A tick moves half a single step but at least 4 pixels: columns of 160 pixels give a
        // single step of 40, so 20 pixels each 40 ms. The bars clamp the value at their ends.
        h->setValue(h->value() + edge.x() * qMax(4, h->singleStep() / 2));
        v->setValue(v->value() + edge.y() * qMax(4, v->singleStep() / 2));
        // The pointer rests while the body moves under it, so the drop or run is worked out again
        // for the same viewport point without a mouse event.
        FollowPointer(FLastPointer);
    });
}

TPlannerView::~TPlannerView() = default;

// Derives the item fonts from the widget's font at fixed pixel sizes. Wrapped titles and item
// documents depend on them and are dropped; header documents can stay, since their cache key holds
// the font.
void TPlannerView::UpdateFonts() {
    FTitleFont = font();
    FTitleFont.setPixelSize(12);
    FTitleFont.setBold(true);
    FTextFont = font();
    FTextFont.setPixelSize(11);
    FTitleHeight = QFontMetrics(FTitleFont).height();
    FItemDocs.clear();
}

// The item fonts are copies, so a font change on the widget reaches them only through this
// rebuild.
void TPlannerView::changeEvent(QEvent* aEvent) {
    if (aEvent->type() == QEvent::FontChange) UpdateFonts();
    QAbstractScrollArea::changeEvent(aEvent);
}

// Gives -1, 0 or 1 for each axis, and a null point in the middle. With a body starting at x = 60,
// a pointer at x = 70 gives -1 because it is left of 76. Points outside the body count too, so a
// drag that leaves the body keeps scrolling.
QPoint TPlannerView::EdgeDirection(const QPointF& aViewport) const {
    const QRect body = BodyRect();
    constexpr int margin = 16;
    QPoint d;
    if (aViewport.x() < body.left() + margin) d.setX(-1);
    else if (aViewport.x() > body.right() - margin) d.setX(1);
    if (aViewport.y() < body.top() + margin) d.setY(-1);
    else if (aViewport.y() > body.bottom() - margin) d.setY(1);
    return d;
}

// Brings the active drag or run up to date with a pointer position in viewport pixels. Both
// mouseMoveEvent and the edge timer call it, so it reads the scroll values anew through ToBody.
void TPlannerView::FollowPointer(const QPointF& aViewport) {
    const QPointF body = ToBody(aViewport);
    const TPlannerGeometry geo = Geometry();
    if (FDrag.Active) {
        // The drop is worked out from the untouched original and the press point, not from the
        // last drop, so small steps do not add up rounding errors.
        const TPlannerDrop drop = geo.DragResult(FDrag.Original, FDrag.Kind, FDrag.PressBody, body);
        if (!(drop == FDrag.Drop)) {
            // Only where the ghost was and where it goes.
            QRegion dirty = GhostRegion(geo, FDrag.Drop);
            // The old ghost's region has to be collected before this line replaces the drop, or
            // the old ghost would stay on screen.
            FDrag.Drop = drop;
            dirty += GhostRegion(geo, FDrag.Drop);
            viewport()->update(dirty);
        }
    } else if (FRangeSelecting) {
        const TPlannerCell range = geo.CellRange(FRangePress, body);
        if (range.IsValid() && !(range == FRange)) {
            FRange = range;
            viewport()->update();
        }
    }
}

// Switching models drops all state that refers to the old model's keys. The selection is cleared
// without a SelectionChanged signal. The drag is cancelled before the pointer changes, and header
// documents may stay because they are found by their text.
void TPlannerView::SetModel(TPlannerModel* aModel) {
    if (FModel == aModel) return;
    disconnect(FModelConnection);
    CancelDrag();
    FModel = aModel;
    FSelected.clear();
    FRange = {};
    FHasHovered = false;
    FItemDocs.clear();
    if (FModel) FModelConnection = connect(FModel, &TPlannerModel::Changed, this, &TPlannerView::ModelChanged);
    UpdateScrollBars();
    viewport()->update();
}

// --- Settings ----------------------------------------------------------------------

void TPlannerView::SetHeaderHeight(int aPixels) {
    // A height of 0 removes the top header: it is neither painted nor searched for cut texts.
    FHeaderHeight = qMax(0, aPixels);
    UpdateScrollBars();
    viewport()->update();
}

void TPlannerView::SetColumnWidth(int aPixels) {
    // At least 1, because PaintCells divides by the column width.
    FColumnWidth = qMax(1, aPixels);
    UpdateScrollBars();
    viewport()->update();
}

// Stretching takes precedence over whole columns when both are set; see ResolvedColumnWidth.
void TPlannerView::SetStretchColumns(bool aStretch) {
    FStretch = aStretch;
    UpdateScrollBars();
    viewport()->update();
}

void TPlannerView::SetWholeColumns(bool aWhole) {
    FWholeColumns = aWhole;
    UpdateScrollBars();
    viewport()->update();
}

void TPlannerView::SetRowHeaderWidth(int aPixels) {
    // A width of 0 removes the ruler or the row headers and gives their room to the body.
    FRowHeaderWidth = qMax(0, aPixels);
    UpdateScrollBars();
    viewport()->update();
}

// Only the label texts are affected, not the layout, so the scroll bars can stay as they are.
void TPlannerView::SetRulerLabels(bool aShow) {
    FRulerLabels = aShow;
    viewport()->update();
}

void TPlannerView::SetRowHeight(int aPixels) {
    // At least 1, because PaintCells divides by the row height to find the visible rows.
    FRowHeight = qMax(1, aPixels);
    UpdateScrollBars();
    viewport()->update();
}

void TPlannerView::SetUnitSize(int aPixels) {
    // At least 1, for the same division when time runs downwards.
    FUnitSize = qMax(1, aPixels);
    UpdateScrollBars();
    viewport()->update();
}

void TPlannerView::SetCellColors(const QColor& aNormal, const QColor& aInactive) {
    FNormalColor = aNormal;
    FInactiveColor = aInactive;
    viewport()->update();
}

// The flag for items chooses whether paintEvent draws the line before or after them. The minute
// timer runs whether or not the line is shown.
void TPlannerView::SetCurrentTimeLine(bool aShow, const QColor& aColor, bool aOverItems) {
    FShowNowLine = aShow;
    FNowColor = aColor;
    FNowOverItems = aOverItems;
    viewport()->update();
}

// Blocks moving and sizing through CanDrag, while selecting, hovering and double clicks go on
// working. A drag under way is given up without touching the model.
void TPlannerView::SetReadOnly(bool aReadOnly) {
    FReadOnly = aReadOnly;
    if (aReadOnly) CancelDrag();
}

void TPlannerView::SetSelectionMode(TPlannerSelectionMode aMode) {
    FSelectionMode = aMode;
    // Going back to single selection keeps the key at the front of the list, which is the one
    // picked earliest.
    if (aMode == TPlannerSelectionMode::Single && FSelected.size() > 1) {
        FSelected = {FSelected.first()};
        emit SelectionChanged();
        viewport()->update();
    }
}

// Hides the bar only. Its range and value stay in use, so keys and the scroll methods still move
// the body.
void TPlannerView::SetHorizontalScrollBarHidden(bool aHidden) {
    setHorizontalScrollBarPolicy(aHidden ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

// Switching off ends a drag or a run being drawn, but the selected items and the cells chosen so
// far stay. Hovering and tool tips go on as well.
void TPlannerView::SetInteractive(bool aInteractive) {
    FInteractive = aInteractive;
    if (!aInteractive) {
        CancelDrag();
        FRangeSelecting = false;
    }
}

// Documents laid out earlier keep the pictures they loaded, or the lack of them, so both caches
// are dropped and rebuilt at the next paint.
void TPlannerView::SetPicture(const QString& aName, const QImage& aImage) {
    FPictures.insert(aName, aImage);
    FItemDocs.clear();
    FHeaderDocs.clear();
    viewport()->update();
}

// The view's own pictures hide those of the same name in the grid.
QImage TPlannerView::Picture(const QString& aName) const {
    const auto found = FPictures.constFind(aName);
    if (found != FPictures.constEnd()) return *found;
    return TDataGrid::Picture(aName);
}

void TPlannerView::DrawPicture(QPainter& aPainter, const QRectF& aRect, const QString& aName) const {
    const QImage image = Picture(aName);
    if (image.isNull() || aRect.isEmpty()) return;
    // The picture is scaled up or down to fit with its proportions kept, then centred: one of 40
    // by 20 in a square of 20 becomes 20 by 10 and starts 5 pixels down.
    QSizeF size = image.size();
    size.scale(aRect.size(), Qt::KeepAspectRatio);
    const QRectF target(aRect.center().x() - size.width() / 2, aRect.center().y() - size.height() / 2, size.width(),
                        size.height());
    aPainter.save();
    aPainter.setRenderHint(QPainter::SmoothPixmapTransform);
    aPainter.drawImage(target, image);
    aPainter.restore();
}

// --- Selection -----------------------------------------------------------------------

void TPlannerView::SelectItem(qint64 aKey) {
    // An unknown key leaves the present selection alone.
    if (!FModel || !FModel->FindItem(aKey)) return;
    // Already the sole selection, so no signal is sent; a listener that selects the same item
    // again does not start a loop.
    if (FSelected.size() == 1 && FSelected.first() == aKey) return;
    FSelected = {aKey};
    FRange = {};
    emit SelectionChanged();
    viewport()->update();
}

// Only the loss of selected items is signalled; dropping a run of cells is silent. A run being
// drawn ends as well.
void TPlannerView::ClearSelection() {
    const bool had = !FSelected.isEmpty();
    FSelected.clear();
    FRange = {};
    FRangeSelecting = false;
    if (had) emit SelectionChanged();
    viewport()->update();
}

// --- Scrolling -----------------------------------------------------------------------

void TPlannerView::ScrollToTime(TDateTime aTime) {
    if (!FModel) return;
    const TPlannerGeometry geo = Geometry();
    if (FModel->IsVertical()) {
        // When time runs downwards only the time of day matters, so it is moved onto the first
        // column's day. A moment on a day that is not shown still scrolls to its hour.
        const TDateTime atDay = FModel->ColumnDay(0).AddMs(aTime.MsOfDay());
        verticalScrollBar()->setValue(int(std::lround(geo.TimeToPixel(atDay, 0))));
    } else {
        horizontalScrollBar()->setValue(int(std::lround(geo.TimeToPixel(aTime))));
    }
}

void TPlannerView::ScrollToAxisStart() { horizontalScrollBar()->setValue(0); }

// Counts in the columns as drawn, not as asked for: 2 columns at a resolved width of 125 move 250
// pixels. Negative counts go left, and the bar clamps the result.
void TPlannerView::ScrollByColumns(int aColumns) {
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->value() + aColumns * ResolvedColumnWidth());
}

int TPlannerView::HorizontalScrollValue() const { return horizontalScrollBar()->value(); }

void TPlannerView::SetHorizontalScrollValue(int aValue) {
    if (horizontalScrollBar()->value() != aValue) horizontalScrollBar()->setValue(aValue);
}

int TPlannerView::VerticalScrollValue() const { return verticalScrollBar()->value(); }

void TPlannerView::scrollContentsBy(int aDx, int aDy) {
    // The body moves as a picture and only the uncovered strip is painted;
    // the headers stay, so the one that follows the scroll is painted anew.
    const QRect body = BodyRect();
    // A jump as large as the body leaves no pixels worth moving, and during a drag moved pixels
    // would carry the ghost along with them, so both cases paint everything.
    if (FDrag.Active || qAbs(aDx) >= body.width() || qAbs(aDy) >= body.height()) {
        viewport()->update();
        return;
    }
    viewport()->scroll(aDx, aDy, body);
    // A horizontal scroll shifts only the top header and a vertical one only the left side, so
    // just that strip is repainted.
    if (aDx != 0) viewport()->update(QRect(0, 0, viewport()->width(), FHeaderHeight));
    if (aDy != 0) viewport()->update(QRect(0, 0, FRowHeaderWidth, viewport()->height()));
}

// --- Geometry ------------------------------------------------------------------------

int TPlannerView::ResolvedColumnWidth() const {
    // Whole columns: as many as fit share the room, so none is cut at the right edge. With 500
    // pixels and a width of 120, 4 fit and each gets 125. With 100 pixels none fits, the count is
    // raised to 1 and the column gets all 100.
    if (FWholeColumns && !FStretch) {
        const int room = viewport()->width() - FRowHeaderWidth;
        if (room <= 0 || FColumnWidth <= 0) return FColumnWidth;
        return room / qMax(1, room / FColumnWidth);
    }
    if (!FStretch || !FModel) return FColumnWidth;
    const int count = FModel->IsVertical() ? FModel->PositionCount() : FModel->AxisColumnCount();
    if (count <= 0) return FColumnWidth;
    const int room = viewport()->width() - FRowHeaderWidth;
    // Integer division can leave a few pixels free: 600 over 7 columns gives 85 each and 5 left
    // over. Below the minimum the columns keep that width and the body scrolls instead.
    return qMax(kPlannerMinStretch, room / count);
}

TPlannerMetrics TPlannerView::Metrics() const {
    TPlannerMetrics m;
    m.ColumnWidth = ResolvedColumnWidth();
    m.UnitSize = FUnitSize;
    m.RowHeight = FRowHeight;
    return m;
}

// Nothing is kept between calls, so a change of model, size or column width cannot leave stale
// geometry. Without a model FNoModel takes its place, which lets UpdateScrollBars run at any time.
TPlannerGeometry TPlannerView::Geometry() const {
    return TPlannerGeometry(FModel ? *FModel : FNoModel, Metrics());
}

// The viewport point where the body's own (0, 0) lies. With a row header of 60 and a scroll value
// of 200 its x is -140.
QPointF TPlannerView::BodyOrigin() const {
    return QPointF(FRowHeaderWidth - horizontalScrollBar()->value(), FHeaderHeight - verticalScrollBar()->value());
}

// The visible part of the body in viewport pixels, with the headers cut off. It is clamped to an
// empty size when the headers take up the whole viewport.
QRect TPlannerView::BodyRect() const {
    return QRect(FRowHeaderWidth, FHeaderHeight, qMax(0, viewport()->width() - FRowHeaderWidth),
                 qMax(0, viewport()->height() - FHeaderHeight));
}

// Undoes BodyOrigin: with an origin at x = -140, viewport x 100 is body x 240. Geometry calls
// expect body points, so mouse positions have to pass through here.
QPointF TPlannerView::ToBody(const QPointF& aViewport) const { return aViewport - BodyOrigin(); }

bool TPlannerView::InBody(const QPoint& aViewport) const { return BodyRect().contains(aViewport); }

// Covers just the first segment of an item that is split over several, in viewport pixels, and may
// lie outside the visible body. Empty for an unknown key or an item without segments.
QRectF TPlannerView::ItemRect(qint64 aKey) const {
    if (!FModel) return {};
    const QList<int> segments = FModel->SegmentsOfItem(aKey);
    if (segments.isEmpty()) return {};
    return Geometry().SegmentRect(segments.first()).translated(BodyOrigin());
}

// The viewport point of a time in a lane: on the time axis where the time falls, across it at the
// middle of the lane.
QPointF TPlannerView::PointOf(int aPosition, TDateTime aTime) const {
    if (!FModel) return {};
    const TPlannerGeometry geo = Geometry();
    const QRectF lane = geo.PositionRect(aPosition);
    const double along = geo.TimeToPixel(aTime, aPosition);
    const QPointF body = FModel->IsVertical() ? QPointF(lane.center().x(), along) : QPointF(along, lane.center().y());
    return body + BodyOrigin();
}

// Has to run after any change to the content's size or the body's size. Setting a range may also
// clamp the present value, which scrolls the view.
void TPlannerView::UpdateScrollBars() {
    const QSizeF content = Geometry().ContentSize();
    const QRect body = BodyRect();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // Rounded up so that the last part of a pixel can be reached: content of 1000.2 in a body of
    // 400 gives a maximum of 601. Content that fits gives 0.
    h->setRange(0, qMax(0, int(std::ceil(content.width())) - body.width()));
    h->setPageStep(qMax(1, body.width()));
    h->setSingleStep(qMax(1, ResolvedColumnWidth() / 4));
    v->setRange(0, qMax(0, int(std::ceil(content.height())) - body.height()));
    v->setPageStep(qMax(1, body.height()));
    // A vertical step is one time unit when time runs downwards, else half a row.
    v->setSingleStep(qMax(1, FModel && FModel->IsVertical() ? FUnitSize : FRowHeight / 2));
}

void TPlannerView::resizeEvent(QResizeEvent* aEvent) {
    QAbstractScrollArea::resizeEvent(aEvent);
    // Stretched and whole columns depend on the viewport's width, so a resize can change the
    // content as well as the visible part.
    UpdateScrollBars();
}

void TPlannerView::ModelChanged(bool) {
    // Keys a new load no longer holds leave the selection and the caches.
    bool dropped = false;
    // Runs backwards so that removing an entry does not shift those still to be checked.
    for (qsizetype i = FSelected.size() - 1; i >= 0; --i) {
        if (!FModel->FindItem(FSelected[i])) {
            FSelected.removeAt(i);
            dropped = true;
        }
    }
    if (FHasHovered && !FModel->FindItem(FHovered)) FHasHovered = false;
    if (FDrag.Pending || FDrag.Active) {
        // If the dragged item is still there the drag goes on, working from the copy taken at the
        // press.
        if (!FModel->FindItem(FDrag.Key)) CancelDrag();
    }
    for (auto it = FItemDocs.begin(); it != FItemDocs.end();) {
        // Entries of surviving items may stay even if their texts changed, because ItemTexts and
        // ItemDocument compare the source before they reuse a layout.
        if (!FModel->FindItem(it.key())) it = FItemDocs.erase(it);
        else ++it;
    }
    // Header entries are found by their text, so those of old texts would only pile up.
    FHeaderDocs.clear();
    UpdateScrollBars();
    viewport()->update();
    // Sent last, when the caches, the bars and the selection agree with the model again, since a
    // listener may call back into the view.
    if (dropped) emit SelectionChanged();
}

// Starts the timer to fire 50 ms after the next full minute, so that the new minute has begun when
// the line is drawn. At 20 seconds past, the delay is 60000 - 20000 + 50 = 40050 ms.
void TPlannerView::ScheduleNowTick() {
    const int msOfMinute = TDateTime::Now().MsOfDay() % 60000;
    FNowTimer.start(60000 - msOfMinute + 50);
}

// --- Texts ---------------------------------------------------------------------------

TPlannerView::TCachedDoc& TPlannerView::ItemTexts(const TPlannerItem& aItem, int aWidth) {
    // Finds or makes the item's cache entry and wraps the title again only if its text or width
    // has changed. The entry lives behind a shared pointer, so the returned reference stays good
    // when other keys are added, but not once this key is erased or the cache cleared.
    std::shared_ptr<TCachedDoc>& slot = FItemDocs[aItem.Key];
    if (!slot) slot = std::make_shared<TCachedDoc>();
    if (slot->TitleWidth != aWidth || slot->TitleSource != aItem.Title) {
        slot->TitleSource = aItem.Title;
        slot->TitleWidth = aWidth;
        slot->TitleLines = TitleLines(aItem.Title, aWidth);
    }
    return *slot;
}

// Keeps at least 12 pixels for the title: in a room of 40, an indent of 35 is cut to 28. Only the
// left edge moves, so the text below the title still uses the full room.
QRectF TPlannerView::TitleRoom(const QRectF& aTextRoom, const TPlannerItem& aItem) {
    // A picture at the title's start pushes it right, never out of the item.
    const double indent = std::clamp<double>(aItem.TitleIndent, 0.0, std::max(0.0, aTextRoom.width() - 12));
    return aTextRoom.adjusted(indent, 0, 0, 0);
}

// Breaks a title into the lines that PaintItem draws one by one and CutTexts counts, so both agree
// on the wrapping. A blank title or a width of 0 or less gives no lines.
QStringList TPlannerView::TitleLines(const QString& aTitle, int aWidth) const {
    QStringList lines;
    if (aTitle.trimmed().isEmpty() || aWidth <= 0) return lines;
    QTextLayout layout(aTitle, FTitleFont);
    QTextOption option;
    // Breaks between words where it can, and inside a word that is wider than the room by itself.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The line's length is known only after its width is set, so this has to come before the
        // text is taken. Trimming then drops the space at the break.
        line.setLineWidth(aWidth);
        lines << aTitle.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// Lays out the item's HTML text in the cache entry that ItemTexts returned. The entry owns the
// document, so the pointer holds until the width or text changes or the entry goes.
QTextDocument* TPlannerView::ItemDocument(TCachedDoc& aCached, const TPlannerItem& aItem, int aWidth) {
    if (!aCached.Doc || aCached.Width != aWidth || aCached.Html != aItem.Text) {
        auto doc = std::make_unique<TPlannerDocument>(this);
        doc->setDefaultFont(FTextFont);
        doc->setDocumentMargin(0);
        doc->setHtml(aItem.Text);
        doc->setTextWidth(aWidth);
        aCached.Doc = std::move(doc);
        aCached.Width = aWidth;
        aCached.Html = aItem.Text;
    }
    return aCached.Doc.get();
}

// Headers are cached by everything that shapes their layout, so an entry needs no update, only
// removal. The colour is left out of the key because it is passed in when the document is drawn.
QTextDocument* TPlannerView::HeaderDocument(const QString& aHtml, const QFont& aFont, int aWidth, Qt::Alignment aAlign) {
    // A centred header in a column of 120, with 4 pixels of padding on both sides, has a key that
    // starts with "4|112|", followed by the font and the HTML.
    const QString key = QString::number(int(aAlign)) + QLatin1Char('|') + QString::number(aWidth) + QLatin1Char('|') + aFont.toString() + QLatin1Char('|') + aHtml;
    std::shared_ptr<QTextDocument>& slot = FHeaderDocs[key];
    if (!slot) {
        auto doc = std::make_shared<TPlannerDocument>(this);
        doc->setDefaultFont(aFont);
        doc->setDocumentMargin(0);
        doc->setHtml(aHtml);
        doc->setTextWidth(aWidth);
        QTextOption option = doc->defaultTextOption();
        option.setAlignment(aAlign);
        doc->setDefaultTextOption(option);
        slot = doc;
    }
    return slot.get();
}

// The width at which no row header has to wrap. When time runs downwards the left side is a ruler,
// and the present width is returned.
int TPlannerView::RowHeaderNeed() const {
    if (!FModel || FModel->IsVertical()) return FRowHeaderWidth;
    QFont font = this->font();
    font.setPixelSize(12);
    int need = 0;
    for (int r = 0; r < FModel->PositionCount(); ++r) {
        TPlannerDocument doc(this);
        doc.setDefaultFont(font);
        doc.setDocumentMargin(0);
        doc.setHtml(FModel->Position(r).Text);
        // No text width is set, so idealWidth is that of the unwrapped text. A widest header of
        // 93.2 counts as 94, and the 8 pixels on both sides that PaintHeaders leaves make 110.
        need = std::max(need, int(std::ceil(doc.idealWidth())));
    }
    return need + 2 * 8;
}

// Axis labels are plain text and are escaped, while position texts are already HTML. The callback
// may change the font and colour in place, so both have to be filled with defaults first. Needs a
// model.
QString TPlannerView::TopHeaderHtml(int aIndex, QFont& aFont, QColor& aColor) const {
    if (!FModel->IsVertical()) return FModel->AxisHeader(aIndex).toHtmlEscaped();
    if (BeforeDrawPositionText) BeforeDrawPositionText(aIndex, aFont, aColor);
    return FModel->Position(aIndex).Text;
}

// Collects the texts that do not fit their room: top headers, row headers, and titles of items in
// sight. It lays the texts out anew with the same fonts and paddings as the painting code, so a
// change to one has to be made in the other.
QStringList TPlannerView::CutTexts() const {
    QStringList cut;
    if (!FModel) return cut;
    QFont headerFont = font();
    headerFont.setPixelSize(12);
    // A header's text laid out in its room: whole when no word runs past
    // the room and the lines fit its height.
    const auto fits = [this](const QString& aHtml, const QFont& aFont, int aWidth, int aHeight) {
        TPlannerDocument doc(this);
        doc.setDefaultFont(aFont);
        doc.setDocumentMargin(0);
        doc.setHtml(aHtml);
        doc.setTextWidth(std::max(1, aWidth));
        // The extra pixel forgives rounding in the layout. The ideal width exceeds the room when a
        // word cannot be broken to fit.
        return doc.idealWidth() <= aWidth + 1 && doc.documentLayout()->documentSize().height() <= aHeight + 1;
    };
    const auto plain = [](const QString& aHtml) { return QTextDocumentFragment::fromHtml(aHtml).toPlainText().simplified(); };
    const int width = ResolvedColumnWidth();
    if (FHeaderHeight > 0) {
        const int count = FModel->IsVertical() ? FModel->PositionCount() : FModel->AxisColumnCount();
        for (int i = 0; i < count; ++i) {
            QFont f = headerFont;
            QColor c;
            const QString html = TopHeaderHtml(i, f, c);
            if (!fits(html, f, width - 2 * kPlannerPad, FHeaderHeight)) cut << plain(html);
        }
    }
    if (!FModel->IsVertical() && FRowHeaderWidth > 0)
        for (int r = 0; r < FModel->PositionCount(); ++r) {
            QFont f = headerFont;
            QColor c;
            // Called here as well, because a font set by the callback changes what fits.
            if (BeforeDrawPositionText) BeforeDrawPositionText(r, f, c);
            if (!fits(FModel->Position(r).Text, f, FRowHeaderWidth - 2 * 8, FRowHeight)) cut << plain(FModel->Position(r).Text);
        }
    // The items in sight: the title's lines fit the item's room for text.
    const QRectF body = BodyRect();
    for (const TPlannerItem& item : FModel->Items()) {
        if (item.Title.trimmed().isEmpty()) continue;
        // ItemRect and BodyRect are both in viewport pixels, so they can be compared directly.
        const QRectF r = ItemRect(item.Key);
        if (r.isEmpty() || !body.intersects(r)) continue;
        const double mark = std::min<double>(item.LeftMark.Width, r.width());
        const QRectF room = r.adjusted(mark + kPlannerPad, 2, -kPlannerPad, -2);
        if (room.height() < FTitleHeight || room.width() < 12) continue;  // no text drawn at all: the tip shows it
        const QStringList lines = TitleLines(item.Title, int(TitleRoom(room, item).width()));
        // With a line height of 15, three lines need 45 pixels and count as cut in a room of 40.
        // Only titles are judged; an item's text below its title is not.
        if (lines.size() * FTitleHeight > room.height() + 1) cut << item.Title.simplified();
    }
    return cut;
}

// Runs the whole CutTexts pass on each call, with a new layout for each header and each visible
// title.
bool TPlannerView::TextShownWhole() const { return CutTexts().isEmpty(); }

// Gives the texts that are cut off, not the ones in view, joined by " | ". Empty when everything
// fits.
QString TPlannerView::ShownText() const { return CutTexts().join(QStringLiteral(" | ")); }

// Builds the tip from the title, the plain form of the HTML text and the time span, leaving out
// blank parts. An unknown key gives an empty string.
QString TPlannerView::ToolTipText(qint64 aKey) const {
    if (!FModel) return {};
    const TPlannerItem* item = FModel->FindItem(aKey);
    if (!item) return {};
    QStringList lines;
    if (!item->Title.trimmed().isEmpty()) lines << item->Title.trimmed();
    QString plain = QTextDocumentFragment::fromHtml(item->Text).toPlainText();
    // In plain text each picture leaves a replacement character, which would show as a stray box.
    plain.remove(QChar::ObjectReplacementCharacter);  // pictures
    plain = plain.trimmed();
    if (!plain.isEmpty()) lines << plain;
    const TDateTime end = FModel->DrawnEnd(*item);
    // A planner with time running downwards shows hours, the other one dates. Its end is
    // exclusive, so 1 ms is taken off: an item ending at midnight as the 4th begins shows the 3rd
    // as its last day.
    if (FModel->IsVertical())
        lines << plannerHhNn(item->Start) + QStringLiteral(" - ") + plannerHhNn(end);
    else
        lines << item->Start.Date().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" - ") +
                     end.AddMs(-1).Date().toString(QStringLiteral("dd-MM-yyyy"));
    return lines.join(QLatin1Char('\n'));
}

// --- Painting ------------------------------------------------------------------------

void TPlannerView::paintEvent(QPaintEvent* aEvent) {
    QPainter painter(viewport());
    const QRect exposed = aEvent->rect();
    // Has to cover the whole exposed area, model or not, because the viewport is marked opaque and
    // Qt clears nothing.
    painter.fillRect(exposed, kPlannerHeaderFill);
    if (!FModel) return;
    const TPlannerGeometry geo = Geometry();
    const QRect body = BodyRect().intersected(exposed);
    if (!body.isEmpty()) {
        const QPoint origin = BodyOrigin().toPoint();
        painter.save();
        // The clip is set before the translation, so it is given in viewport pixels. After the
        // translation the body is painted in its own coordinates, and the exposed area is shifted
        // back to match.
        painter.setClipRect(body);
        painter.translate(BodyOrigin());
        PaintCells(painter, geo, body.translated(-origin));
        if (!FNowOverItems) PaintNowLine(painter, geo, body);
        PaintItems(painter, geo, body.translated(-origin));
        if (FNowOverItems) PaintNowLine(painter, geo, body);
        if (FDrag.Active) PaintDragGhost(painter, geo);
        painter.restore();
    }
    // Drawn after the body and outside its clip. A header is touched only if the exposed area
    // reaches into its strip.
    if (exposed.top() < FHeaderHeight || exposed.left() < FRowHeaderWidth) PaintHeaders(painter, geo);
}

void TPlannerView::PaintCells(QPainter& aPainter, const TPlannerGeometry& aGeo, const QRect& aBody) const {
    const QSizeF content = aGeo.ContentSize();
    // Cut to the content, so the area beyond the last column or row keeps the plain fill from
    // paintEvent.
    const QRectF visible = QRectF(aBody).intersected(QRectF(QPointF(0, 0), content));
    const int positions = FModel->PositionCount();
    const int width = ResolvedColumnWidth();
    if (FModel->IsVertical()) {
        const int units = FModel->DisplayUnits();
        // Only cells that cross the exposed area are visited: with units of 20 pixels, an area
        // starting at 250 begins with unit 12. The bounds keep the index within the model's units.
        const int firstUnit = qMax(0, int(visible.top() / FUnitSize));
        const int lastUnit = qMin(units - 1, int(visible.bottom() / FUnitSize));
        const int firstPos = qMax(0, int(visible.left() / width));
        const int lastPos = qMin(positions - 1, int(visible.right() / width));
        // Units of 15 minutes give 4 to the hour. Both limits keep the divisor here and in the
        // line test below at 1 or more.
        const int unitsPerHour = qMax(1, 60 / qMax(1, FModel->TimeLine().UnitMinutes));
        for (int p = firstPos; p <= lastPos; ++p) {
            const TDateTime day = FModel->ColumnDay(p);
            for (int u = firstUnit; u <= lastUnit; ++u) {
                // The loop counts from the first unit shown, while times and hour lines count from
                // the start of the day, so DisplayStart is added.
                const int unit = FModel->TimeLine().DisplayStart + u;
                const TDateTime start = day.AddMs(qint64(unit) * FModel->UnitMs());
                const QRectF cell(double(p) * width, double(u) * FUnitSize, width, FUnitSize);
                const bool inactive = FModel->IsCellInactive(p, start, IsInactive);
                aPainter.fillRect(cell, inactive ? FInactiveColor : FNormalColor);
                // The line under a unit is stronger where an hour ends: with 4 units to the hour,
                // under units 3, 7 and 11.
                aPainter.setPen((unit + 1) % unitsPerHour == 0 ? kPlannerLine : kPlannerHalfLine);
                aPainter.drawLine(cell.bottomLeft(), cell.bottomRight());
            }
            aPainter.setPen(kPlannerLine);
            const double x = double(p + 1) * width - 0.5;
            aPainter.drawLine(QPointF(x, visible.top()), QPointF(x, visible.bottom()));
        }
    } else {
        const int columns = FModel->AxisColumnCount();
        const int firstCol = qMax(0, int(visible.left() / width));
        const int lastCol = qMin(columns - 1, int(visible.right() / width));
        const int firstRow = qMax(0, int(visible.top() / FRowHeight));
        const int lastRow = qMin(positions - 1, int(visible.bottom() / FRowHeight));
        for (int r = firstRow; r <= lastRow; ++r) {
            for (int c = firstCol; c <= lastCol; ++c) {
                const QRectF cell(double(c) * width, double(r) * FRowHeight, width, FRowHeight);
                // Here a cell is a whole axis column, judged by the moment at which it starts.
                const bool inactive = FModel->IsCellInactive(r, FModel->AxisColumnStart(c), IsInactive);
                aPainter.fillRect(cell, inactive ? FInactiveColor : FNormalColor);
                aPainter.setPen(kPlannerLine);
                aPainter.drawLine(cell.topRight(), cell.bottomRight());
            }
            aPainter.setPen(kPlannerLine);
            const double y = double(r + 1) * FRowHeight - 0.5;
            aPainter.drawLine(QPointF(visible.left(), y), QPointF(visible.right(), y));
        }
    }
    // The selected run of empty cells.
    if (FRange.IsValid() && FRange.Position < positions) {
        // Painted over the cells but under the items. The position is checked because a run is
        // kept when the model changes, and the new content may have fewer positions.
        const QRectF lane = aGeo.PositionRect(FRange.Position);
        const double a = aGeo.TimeToPixel(FRange.Start, FRange.Position);
        const double b = aGeo.TimeToPixel(FRange.End, FRange.Position);
        const QRectF run = FModel->IsVertical() ? QRectF(lane.left(), a, lane.width(), b - a)
                                                : QRectF(a, lane.top(), b - a, lane.height());
        aPainter.fillRect(run, kPlannerRangeFill);
    }
}

// Draws in body coordinates, as paintEvent has already moved the painter.
void TPlannerView::PaintNowLine(QPainter& aPainter, const TPlannerGeometry& aGeo, const QRect&) const {
    if (!FShowNowLine) return;
    const TDateTime now = TDateTime::Now();
    aPainter.save();
    aPainter.setRenderHint(QPainter::Antialiasing);
    aPainter.setPen(QPen(FNowColor, 2));
    aPainter.setBrush(FNowColor);
    if (FModel->IsVertical()) {
        const int width = ResolvedColumnWidth();
        for (int p = 0; p < FModel->PositionCount(); ++p) {
            // Only columns that show today get a line.
            if (FModel->ColumnDay(p) != now.DatePart()) continue;
            const double y = aGeo.TimeToPixel(now, p);
            // The present time may lie before or after the hours on show, and then there is
            // nothing to draw.
            if (y < 0 || y > aGeo.ContentSize().height()) continue;
            aPainter.drawLine(QPointF(double(p) * width, y), QPointF(double(p + 1) * width, y));
            // One dot where the line starts: each day's, or the resources' first.
            if (FModel->IsDayMode() || p == 0) aPainter.drawEllipse(QPointF(double(p) * width + 3, y), 3, 3);
        }
    } else if (now >= FModel->AxisStart() && now < FModel->AxisEnd()) {
        const double x = aGeo.TimeToPixel(now);
        aPainter.drawLine(QPointF(x, 0), QPointF(x, aGeo.ContentSize().height()));
    }
    aPainter.restore();
}

void TPlannerView::PaintItems(QPainter& aPainter, const TPlannerGeometry& aGeo, const QRect& aBody) {
    const QRectF visible(aBody);
    const auto& segments = FModel->Segments();
    const auto& items = FModel->Items();
    for (int p = 0; p < FModel->PositionCount(); ++p) {
        // Skips a whole lane before looking at its segments, which saves most of the work in a
        // small repaint.
        if (!aGeo.PositionRect(p).intersects(visible)) continue;
        for (int s : FModel->SegmentsOf(p)) {
            const QRectF rect = aGeo.SegmentRect(s);
            if (!rect.intersects(visible)) continue;
            // A segment refers to its item by index. An item split over several lanes is painted
            // once for each segment, with the same state.
            const TPlannerItem& item = items[std::size_t(segments[std::size_t(s)].Item)];
            // While an item is dragged its original stays in place, faded to 0.35, and the ghost
            // shows where it will go.
            const bool dragged = FDrag.Active && item.Key == FDrag.Key;
            PaintItem(aPainter, rect, item, FSelected.contains(item.Key), FHasHovered && FHovered == item.Key,
                      dragged ? 0.35 : 1.0);
        }
    }
}

// Paints one segment, or the drag ghost, in layers: mark, fill, stroke, selection frame, title,
// text and last the caller's own drawing. The rectangle is in body coordinates.
void TPlannerView::PaintItem(QPainter& aPainter, const QRectF& aRect, const TPlannerItem& aItem, bool aSelected,
                             bool aActive, double aOpacity) {
    // A pixel between neighbours.
    const QRectF rect = FModel->IsVertical() ? aRect.adjusted(0, 0, -1, -1) : aRect.adjusted(0, 1, -1, -1);
    // The pixel taken off for the gap can use up a very thin segment.
    if (rect.width() <= 0 || rect.height() <= 0) return;
    QColor fill = aItem.Fill;
    QColor stroke = aItem.Stroke;
    if (aSelected) {
        fill = plannerPick(aItem.SelectedFill, aItem.ActiveFill, aItem.Fill);
        stroke = plannerPick(aItem.SelectedStroke, aItem.ActiveStroke, aItem.Stroke);
    } else if (aActive) {
        fill = plannerPick(aItem.ActiveFill, aItem.Fill);
        stroke = plannerPick(aItem.ActiveStroke, aItem.Stroke);
    }
    const bool faded = aOpacity < 1.0;
    // The painter's state is saved only when the opacity changes, and the restore at the end
    // depends on the same flag, so no return may come between them.
    if (faded) {
        aPainter.save();
        aPainter.setOpacity(aOpacity);
    }
    const double mark = qMin<double>(aItem.LeftMark.Width, rect.width());
    QRectF bodyRect = rect;
    if (mark > 0 && aItem.LeftMark.Color.isValid()) {
        const QRectF markRect(rect.left(), rect.top(), mark, rect.height());
        // Corners are rounded only if the mark is taller than both arcs together: a radius of 4
        // needs more than 8 pixels, else the mark is a plain rectangle.
        if (aItem.LeftMark.Radius > 0 && rect.height() > 2 * aItem.LeftMark.Radius) {
            aPainter.setRenderHint(QPainter::Antialiasing);
            aPainter.fillPath(plannerCornerPath(markRect, aItem.LeftMark.Radius, aItem.LeftMark.Corners),
                              aItem.LeftMark.Color);
            aPainter.setRenderHint(QPainter::Antialiasing, false);
        } else {
            aPainter.fillRect(markRect, aItem.LeftMark.Color);
        }
        // The fill starts after the mark, so a half transparent fill does not tint it.
        bodyRect.setLeft(rect.left() + mark);
    }
    if (fill.isValid() && fill.alpha() > 0) aPainter.fillRect(bodyRect, fill);
    if (stroke.isValid() && stroke.alpha() > 0) {
        aPainter.setPen(QPen(stroke, 1));
        aPainter.setBrush(Qt::NoBrush);
        // The half pixel puts the middle of the 1 pixel pen on a row of pixels, inside the item's
        // edge.
        aPainter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (aSelected) {
        aPainter.setPen(QPen(QColor(0x23, 0x2B, 0x31), 2));
        aPainter.setBrush(Qt::NoBrush);
        aPainter.drawRect(rect.adjusted(1, 1, -1, -1));
    }
    // Texts, only where a line fits.
    const QRectF textRoom = rect.adjusted(mark + kPlannerPad, 2, -kPlannerPad, -2);
    // Below one title line in height or 12 pixels in width no text is drawn, and the layouts are
    // not built either.
    if (textRoom.height() >= FTitleHeight && textRoom.width() >= 12) {
        const QRectF titleRoom = TitleRoom(textRoom, aItem);
        TCachedDoc& cached = ItemTexts(aItem, int(titleRoom.width()));
        double top = textRoom.top();
        if (!cached.TitleLines.isEmpty()) {
            // As many of the title's lines as the item holds; the last one
            // shown ends in an ellipsis when more are left.
            const int room = std::max(1, int(textRoom.height() / FTitleHeight));
            // A room of 40 with lines of 15 holds 2. Of 3 title lines, the second is then joined
            // with the third and elided, so the ellipsis stands for the text left over.
            const int shown = std::min(room, int(cached.TitleLines.size()));
            aPainter.setFont(FTitleFont);
            aPainter.setPen(plannerFontColor(aItem.TitleColors, aSelected, aActive));
            const QFontMetrics metrics(FTitleFont);
            for (int i = 0; i < shown; ++i) {
                QString line = cached.TitleLines[i];
                if (i == shown - 1 && shown < cached.TitleLines.size())
                    line = metrics.elidedText(line + QStringLiteral(" ") + cached.TitleLines.mid(shown).join(QLatin1Char(' ')), Qt::ElideRight,
                                              int(titleRoom.width()));
                aPainter.drawText(QRectF(titleRoom.left(), top, titleRoom.width(), FTitleHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
                top += FTitleHeight;
            }
        }
        const double room = textRoom.bottom() - top;
        // Text may begin in a strip up to 2 pixels lower than a title line; what does not fit is
        // clipped, not elided.
        if (!aItem.Text.isEmpty() && room >= FTitleHeight - 2) {
            QTextDocument* doc = ItemDocument(cached, aItem, int(textRoom.width()));
            aPainter.save();
            // Intersecting keeps the outer clip, so text cannot spill over the headers.
            aPainter.setClipRect(QRectF(textRoom.left(), top, textRoom.width(), room), Qt::IntersectClip);
            aPainter.translate(textRoom.left(), top);
            QAbstractTextDocumentLayout::PaintContext context;
            // The palette colours only text for which the HTML sets no colour of its own.
            context.palette.setColor(QPalette::Text, plannerFontColor(aItem.TextColors, aSelected, aActive));
            doc->documentLayout()->draw(&aPainter, context);
            aPainter.restore();
        }
    }
    if (AfterDrawItem) {
        // Saved and restored around the callback, so its pens, clips or transforms do not reach
        // the next item. A faded item's opacity applies to its drawing too.
        aPainter.save();
        AfterDrawItem(aPainter, rect, aItem);
        aPainter.restore();
    }
    if (faded) aPainter.restore();
}

// Where an item would be drawn if it were dropped as given, in body coordinates. The drop is put
// into a copy of the original so that DrawnEnd applies to the ghost just as it does to real items.
QList<QRectF> TPlannerView::GhostRects(const TPlannerGeometry& aGeo, const TPlannerDrop& aDrop) const {
    QList<QRectF> rects;
    if (!FModel) return rects;
    TPlannerItem ghost = FDrag.Original;
    ghost.Position = aDrop.Position;
    ghost.Start = aDrop.Start;
    ghost.End = aDrop.End;
    const TDateTime end = FModel->DrawnEnd(ghost);
    if (FModel->IsVertical() && FModel->IsDayMode()) {
        for (int p = 0; p < FModel->PositionCount(); ++p) {
            const TDateTime day = FModel->ColumnDay(p);
            // With days as columns the span is cut at midnight: an item from 22:00 to 02:00 gives
            // one rectangle on its first day and one on the next. Days it does not touch give
            // none.
            const TDateTime s = qMax(ghost.Start, day);
            const TDateTime e = qMin(end, day.AddDays(1));
            if (s >= e) continue;
            const QRectF lane = aGeo.PositionRect(p);
            const double a = aGeo.TimeToPixel(s, p);
            rects << QRectF(lane.left(), a, lane.width(), aGeo.TimeToPixel(e, p) - a);
        }
    } else if (aDrop.Position >= 0) {
        const QRectF lane = aGeo.PositionRect(aDrop.Position);
        const double a = aGeo.TimeToPixel(ghost.Start, aDrop.Position);
        const double b = aGeo.TimeToPixel(end, aDrop.Position);
        rects << (FModel->IsVertical() ? QRectF(lane.left(), a, lane.width(), b - a)
                                       : QRectF(a, lane.top(), b - a, lane.height()));
    }
    return rects;
}

// The ghost's area in viewport pixels, for FollowPointer's partial repaint. Rounding outwards and
// the 2 extra pixels cover frames that reach past the rectangle.
QRegion TPlannerView::GhostRegion(const TPlannerGeometry& aGeo, const TPlannerDrop& aDrop) const {
    QRegion region;
    const QPointF origin = BodyOrigin();
    for (const QRectF& r : GhostRects(aGeo, aDrop)) region += r.translated(origin).toAlignedRect().adjusted(-2, -2, 2, 2);
    return region;
}

void TPlannerView::PaintDragGhost(QPainter& aPainter, const TPlannerGeometry& aGeo) {
    TPlannerItem ghost = FDrag.Original;
    ghost.Position = FDrag.Drop.Position;
    ghost.Start = FDrag.Drop.Start;
    ghost.End = FDrag.Drop.End;
    for (const QRectF& r : GhostRects(aGeo, FDrag.Drop)) {
        // Drawn as selected and nearly solid, with the times of the drop, so that the caller's own
        // drawing also sees the new span.
        PaintItem(aPainter, r, ghost, true, true, 0.85);
        aPainter.save();
        aPainter.setPen(QPen(QColor(0x23, 0x2B, 0x31), 1, Qt::DashLine));
        aPainter.setBrush(Qt::NoBrush);
        aPainter.drawRect(r.adjusted(0.5, 0.5, -1.5, -1.5));
        aPainter.restore();
    }
}

// Works in viewport pixels with an unshifted painter. The top header follows only the horizontal
// scroll and the left side only the vertical one, so each takes just one part of the body's
// origin.
void TPlannerView::PaintHeaders(QPainter& aPainter, const TPlannerGeometry& aGeo) {
    const QPointF origin = BodyOrigin();
    const QRect area = viewport()->rect();
    const int width = ResolvedColumnWidth();
    QFont headerFont = font();
    headerFont.setPixelSize(12);
    QFont rulerFont = font();
    rulerFont.setPixelSize(11);

    // The top header: positions (vertical) or axis columns (horizontal).
    if (FHeaderHeight > 0) {
        const QRect top(FRowHeaderWidth, 0, qMax(0, area.width() - FRowHeaderWidth), FHeaderHeight);
        aPainter.save();
        aPainter.setClipRect(top);
        aPainter.fillRect(top, kPlannerHeaderFill);
        const int count = FModel->IsVertical() ? FModel->PositionCount() : FModel->AxisColumnCount();
        for (int i = 0; i < count; ++i) {
            const QRectF cell(origin.x() + double(i) * width, 0, width, FHeaderHeight);
            // Headers out of sight are skipped before their text is laid out.
            if (cell.right() < top.left() || cell.left() > top.right()) continue;
            aPainter.setPen(kPlannerLine);
            aPainter.drawLine(cell.topRight() - QPointF(0.5, 0), cell.bottomRight() - QPointF(0.5, 0));
            QFont f = headerFont;
            QColor c = kPlannerHeaderText;
            // The font and colour hold the defaults until this call, which may replace them for
            // one column.
            const QString html = TopHeaderHtml(i, f, c);
            QTextDocument* doc = HeaderDocument(html, f, qMax(1, width - 2 * kPlannerPad), Qt::AlignHCenter);
            const double h = doc->documentLayout()->documentSize().height();
            aPainter.save();
            aPainter.setClipRect(cell.adjusted(kPlannerPad, 0, -kPlannerPad, 0), Qt::IntersectClip);
            // Centres the text in the height: 16 pixels of text in a header of 40 start at 12.
            // Text that is too tall starts at the top and loses its end.
            aPainter.translate(cell.left() + kPlannerPad, qMax(0.0, (FHeaderHeight - h) / 2));
            QAbstractTextDocumentLayout::PaintContext context;
            context.palette.setColor(QPalette::Text, c);
            doc->documentLayout()->draw(&aPainter, context);
            aPainter.restore();
        }
        aPainter.setPen(kPlannerLine);
        aPainter.drawLine(QPointF(top.left(), FHeaderHeight - 0.5), QPointF(top.right(), FHeaderHeight - 0.5));
        aPainter.restore();
    }

    // The left side: the time ruler (vertical) or row headers (horizontal).
    if (FRowHeaderWidth > 0) {
        const QRect left(0, FHeaderHeight, FRowHeaderWidth, qMax(0, area.height() - FHeaderHeight));
        aPainter.save();
        aPainter.setClipRect(left);
        aPainter.fillRect(left, kPlannerHeaderFill);
        if (FModel->IsVertical()) {
            aPainter.setFont(rulerFont);
            const QFontMetrics fm(rulerFont);
            const TPlannerTimeLine& line = FModel->TimeLine();
            for (int u = 0; u < FModel->DisplayUnits(); ++u) {
                const double y = origin.y() + double(u) * FUnitSize;
                if (y + FUnitSize < left.top() || y > left.bottom()) continue;
                // Minutes since the start of the day: with DisplayStart 32 and units of 15, the
                // first line is 480 or 08:00 and the next 495 or 08:15.
                const qint64 minutes = qint64(line.DisplayStart + u) * line.UnitMinutes;
                const bool hour = minutes % 60 == 0;
                // Full hours are labelled at any size, the units between them only when a unit is
                // at least two text lines high.
                if (FRulerLabels && (hour || FUnitSize >= 2 * fm.height())) {
                    // The remainder lets a ruler that runs past midnight start over: hour 25 reads
                    // 01.
                    const QString label = QStringLiteral("%1:%2")
                                              .arg((minutes / 60) % 24, 2, 10, QLatin1Char('0'))
                                              .arg(minutes % 60, 2, 10, QLatin1Char('0'));
                    aPainter.setPen(hour ? kPlannerHeaderText : kPlannerRulerText);
                    aPainter.drawText(QRectF(0, y + 2, FRowHeaderWidth - 8, fm.height()), Qt::AlignRight | Qt::AlignTop,
                                      label);
                }
                aPainter.setPen(hour ? kPlannerLine : kPlannerHalfLine);
                aPainter.drawLine(QPointF(FRowHeaderWidth - 6, y + 0.5), QPointF(FRowHeaderWidth, y + 0.5));
            }
        } else {
            for (int r = 0; r < FModel->PositionCount(); ++r) {
                const QRectF cell(0, origin.y() + double(r) * FRowHeight, FRowHeaderWidth, FRowHeight);
                if (cell.bottom() < left.top() || cell.top() > left.bottom()) continue;
                QFont f = headerFont;
                QColor c = kPlannerHeaderText;
                if (BeforeDrawPositionText) BeforeDrawPositionText(r, f, c);
                // The 8 pixels on both sides are the same as in RowHeaderNeed and CutTexts, which
                // have to follow if they change.
                QTextDocument* doc = HeaderDocument(FModel->Position(r).Text, f, qMax(1, FRowHeaderWidth - 2 * 8), Qt::AlignLeft);
                const double h = doc->documentLayout()->documentSize().height();
                aPainter.save();
                aPainter.setClipRect(cell, Qt::IntersectClip);
                aPainter.translate(cell.left() + 8, cell.top() + qMax(0.0, (FRowHeight - h) / 2));
                QAbstractTextDocumentLayout::PaintContext context;
                context.palette.setColor(QPalette::Text, c);
                doc->documentLayout()->draw(&aPainter, context);
                aPainter.restore();
                aPainter.setPen(kPlannerLine);
                aPainter.drawLine(QPointF(0, cell.bottom() - 0.5), QPointF(FRowHeaderWidth, cell.bottom() - 0.5));
            }
        }
        aPainter.setPen(kPlannerLine);
        aPainter.drawLine(QPointF(FRowHeaderWidth - 0.5, left.top()), QPointF(FRowHeaderWidth - 0.5, left.bottom()));
        aPainter.restore();
    }
    // The corner belongs to neither header, so it is filled by itself once both clips are gone.
    if (FHeaderHeight > 0 && FRowHeaderWidth > 0) aPainter.fillRect(QRect(0, 0, FRowHeaderWidth, FHeaderHeight), kPlannerHeaderFill);
    Q_UNUSED(aGeo);
}

// --- Mouse and keys --------------------------------------------------------------------

void TPlannerView::SetHovered(qint64 aKey) {
    // FHovered has a meaning only while FHasHovered is set. Moves within the same item return here
    // and cause no repaint.
    if (FHasHovered && FHovered == aKey) return;
    FHasHovered = true;
    FHovered = aKey;
    viewport()->update();
}

// Decides both whether a press can start a drag and whether the sizing cursor appears, so the two
// agree.
bool TPlannerView::CanDrag(const TPlannerItem& aItem, TPlannerHitPart aPart) const {
    if (FReadOnly || !FInteractive) return false;
    if (aPart == TPlannerHitPart::Body) return aItem.Movable;
    if (aPart == TPlannerHitPart::StartGrip || aPart == TPlannerHitPart::EndGrip) return aItem.Sizeable;
    return false;
}

void TPlannerView::UpdateCursor(const TPlannerHit& aHit) {
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (aHit.IsItem() && FModel && (aHit.Part == TPlannerHitPart::StartGrip || aHit.Part == TPlannerHitPart::EndGrip)) {
        const TPlannerItem* item = FModel->FindItem(aHit.Key);
        if (item && CanDrag(*item, aHit.Part)) shape = FModel->IsVertical() ? Qt::SizeVerCursor : Qt::SizeHorCursor;
    }
    // A drag under way decides the cursor whatever lies under the pointer, which is why callers
    // then pass an empty hit.
    if (FDrag.Active) shape = FDrag.Kind == TPlannerDragKind::Move ? Qt::ClosedHandCursor
                              : FModel->IsVertical()             ? Qt::SizeVerCursor
                                                                 : Qt::SizeHorCursor;
    viewport()->setCursor(shape);
}

// Selects, and prepares either a drag or a run of cells. Nothing moves yet: the drag is only
// pending until mouseMoveEvent sees enough movement.
void TPlannerView::mousePressEvent(QMouseEvent* aEvent) {
    if (!FModel || !FInteractive || aEvent->button() != Qt::LeftButton || !InBody(aEvent->position().toPoint())) {
        QAbstractScrollArea::mousePressEvent(aEvent);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPointF body = ToBody(aEvent->position());
    const TPlannerGeometry geo = Geometry();
    const TPlannerHit hit = geo.HitTest(body);
    FDrag = {};
    if (hit.IsItem()) {
        // Copied before the signal, because a listener may reload the model and the item itself
        // would be gone.
        const TPlannerItem copy = *FModel->FindItem(hit.Key);
        emit ItemPressed(copy);
        if (!FModel || !FModel->FindItem(copy.Key)) return;  // the caller reloaded
        const bool toggle = FSelectionMode == TPlannerSelectionMode::Multiple &&
                            (aEvent->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier));
        QList<qint64> selected = FSelected;
        if (toggle) {
            if (selected.contains(copy.Key)) selected.removeAll(copy.Key);
            else selected.append(copy.Key);
        } else {
            selected = {copy.Key};
        }
        // Losing a run of cells counts as a change too, so pressing the item already selected
        // still signals if a run was showing.
        const bool changed = selected != FSelected || FRange.IsValid();
        FSelected = selected;
        FRange = {};
        if (changed) emit SelectionChanged();
        if (CanDrag(copy, hit.Part)) {
            FDrag.Pending = true;
            FDrag.Key = copy.Key;
            FDrag.Original = copy;
            FDrag.Kind = hit.Part == TPlannerHitPart::StartGrip ? TPlannerDragKind::ResizeStart
                         : hit.Part == TPlannerHitPart::EndGrip ? TPlannerDragKind::ResizeEnd
                                                                : TPlannerDragKind::Move;
            // The press is kept twice: in body pixels for DragResult, which stays right while the
            // view scrolls, and in viewport pixels for the distance that starts the drag.
            FDrag.PressBody = body;
            FDrag.PressViewport = aEvent->position().toPoint();
            FDrag.Drop = {copy.Position, copy.Start, copy.End};
        }
        viewport()->update();
        return;
    }
    // An empty cell: a run of cells starts here (a press inside the run
    // kept so far keeps it, so that a double click can take it).
    const TPlannerCell cell = geo.CellAt(body);
    const bool hadItems = !FSelected.isEmpty();
    FSelected.clear();
    if (cell.IsValid()) {
        const bool inRun = FRange.IsValid() && FRange.Position == cell.Position && cell.Start >= FRange.Start &&
                           cell.End <= FRange.End;
        if (!inRun) FRange = cell;
        FRangeSelecting = true;
        // A kept run is replaced once the pointer moves, as FollowPointer then measures a new one
        // from this point.
        FRangePress = body;
    } else {
        FRange = {};
    }
    if (hadItems) emit SelectionChanged();
    viewport()->update();
}

// Without the left button this updates hover and cursor. With it, a pending drag may become
// active, and an active drag or run follows the pointer.
void TPlannerView::mouseMoveEvent(QMouseEvent* aEvent) {
    if (!FModel) return;
    const QPointF body = ToBody(aEvent->position());
    const TPlannerGeometry geo = Geometry();
    if (!(aEvent->buttons() & Qt::LeftButton) || !FInteractive) {
        const TPlannerHit hit = InBody(aEvent->position().toPoint()) ? geo.HitTest(body) : TPlannerHit{};
        if (hit.IsItem()) SetHovered(hit.Key);
        else if (FHasHovered) {
            FHasHovered = false;
            viewport()->update();
        }
        UpdateCursor(hit);
        return;
    }
    if (FDrag.Pending && !FDrag.Active) {
        // Sums the movement on both axes: with a start distance of 10, 6 across and 5 down begin
        // the drag, while 5 and 4 do not.
        if ((aEvent->position().toPoint() - FDrag.PressViewport).manhattanLength() < QApplication::startDragDistance())
            return;
        // The caller's veto, once, as the drag starts.
        const auto& veto = FDrag.Kind == TPlannerDragKind::Move ? BeforeMove : BeforeSize;
        const TPlannerItem copy = FDrag.Original;
        // With no callback set the drag is allowed. A refusal clears the pending state, so the
        // callback is not asked again until the next press.
        if (veto && !veto(copy)) {
            FDrag = {};
            return;
        }
        // The callback may have changed the model, so the item is looked up again before the drag
        // becomes active.
        if (!FModel->FindItem(copy.Key)) {
            FDrag = {};
            return;
        }
        FDrag.Pending = false;
        FDrag.Active = true;
        viewport()->update();  // the original fades
    }
    if (FDrag.Active || FRangeSelecting) {
        // Kept for the edge timer, which has no event of its own to take a position from.
        FLastPointer = aEvent->position();
        FollowPointer(FLastPointer);
        if (FDrag.Active) UpdateCursor({});
        if (!EdgeDirection(FLastPointer).isNull()) {
            // Starting a running timer would begin its interval anew, and a pointer that keeps
            // moving could hold off the scrolling.
            if (!FEdgeTimer.isActive()) FEdgeTimer.start();
        } else {
            FEdgeTimer.stop();
        }
    }
}

void TPlannerView::mouseReleaseEvent(QMouseEvent* aEvent) {
    if (aEvent->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(aEvent);
        return;
    }
    // Ends the drawing of the run only; the cells chosen stay selected for a later double click.
    FRangeSelecting = false;
    FEdgeTimer.stop();
    if (FDrag.Active) {
        FinishDrag();
        return;
    }
    // A press that did not move far enough was just a click, so the pending drag is dropped.
    FDrag = {};
}

// Writes the drop to the model and reports it with the old place and times. The drag state is
// copied and cleared first, so anything that runs during the model change finds no drag under way.
void TPlannerView::FinishDrag() {
    const TDragState drag = FDrag;
    FDrag = {};
    viewport()->update();
    UpdateCursor({});
    if (!FModel || !FModel->FindItem(drag.Key)) return;
    const TPlannerItem& old = drag.Original;
    const TPlannerDrop& drop = drag.Drop;
    // With days as columns the start time already tells the column, so a different position alone
    // does not count as a move.
    const bool moved = drop.Start != old.Start || drop.End != old.End ||
                       (!(FModel->IsVertical() && FModel->IsDayMode()) && drop.Position != old.Position);
    if (moved) FModel->MoveItem(drag.Key, drop.Position, drop.Start, drop.End);
    // Looked up again, so the signal carries what the model now holds. It is sent even if the item
    // ended where it began; the old values let the receiver tell.
    const TPlannerItem* now = FModel->FindItem(drag.Key);
    if (!now) return;
    const TPlannerItem copy = *now;
    if (drag.Kind == TPlannerDragKind::Move) emit ItemMoved(copy, old.Position, old.Start, old.End);
    else emit ItemResized(copy, old.Position, old.Start, old.End);
}

// Drops the drag without writing to the model. It can be called at any time, since it repaints and
// resets the cursor only if a drag was pending or active.
void TPlannerView::CancelDrag() {
    const bool was = FDrag.Active || FDrag.Pending;
    FDrag = {};
    FEdgeTimer.stop();
    if (was) {
        viewport()->update();
        viewport()->unsetCursor();
    }
}

void TPlannerView::mouseDoubleClickEvent(QMouseEvent* aEvent) {
    if (!FModel || !FInteractive || aEvent->button() != Qt::LeftButton || !InBody(aEvent->position().toPoint())) {
        QAbstractScrollArea::mouseDoubleClickEvent(aEvent);
        return;
    }
    CancelDrag();
    const QPointF body = ToBody(aEvent->position());
    const TPlannerGeometry geo = Geometry();
    const TPlannerHit hit = geo.HitTest(body);
    if (hit.IsItem()) {
        // Copied for the same reason as at a press: the listener may change the model.
        const TPlannerItem copy = *FModel->FindItem(hit.Key);
        emit ItemDoubleClicked(copy);
        return;
    }
    const TPlannerCell cell = geo.CellAt(body);
    if (!cell.IsValid()) return;
    // A double click inside the selected run reports the whole run, one elsewhere just its cell.
    // With 09:00 to 11:00 selected, a double click at 10:00 in that position sends 09:00 to 11:00.
    const bool inRun =
        FRange.IsValid() && FRange.Position == cell.Position && cell.Start >= FRange.Start && cell.End <= FRange.End;
    const TPlannerCell run = inRun ? FRange : cell;
    emit DoubleClicked(run.Position, run.Start, run.End);
}

void TPlannerView::keyPressEvent(QKeyEvent* aEvent) {
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    switch (aEvent->key()) {
    case Qt::Key_Escape:
        // Escape is used up only when it ends a drag; otherwise it goes on to the base class, so a
        // dialog can still close on it.
        if (FDrag.Active || FDrag.Pending) {
            CancelDrag();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter does the same as a double click on the selected item picked first. With nothing
        // selected the key is passed on.
        if (FInteractive && FModel && !FSelected.isEmpty()) {
            if (const TPlannerItem* item = FModel->FindItem(FSelected.first())) {
                const TPlannerItem copy = *item;
                emit ItemDoubleClicked(copy);
                return;
            }
        }
        break;
    // The arrows and paging keys scroll the view and leave the selection as it is. Home and End go
    // to the ends of the vertical bar, even when time runs sideways.
    case Qt::Key_Up: v->triggerAction(QAbstractSlider::SliderSingleStepSub); return;
    case Qt::Key_Down: v->triggerAction(QAbstractSlider::SliderSingleStepAdd); return;
    case Qt::Key_Left: h->triggerAction(QAbstractSlider::SliderSingleStepSub); return;
    case Qt::Key_Right: h->triggerAction(QAbstractSlider::SliderSingleStepAdd); return;
    case Qt::Key_PageUp: v->triggerAction(QAbstractSlider::SliderPageStepSub); return;
    case Qt::Key_PageDown: v->triggerAction(QAbstractSlider::SliderPageStepAdd); return;
    case Qt::Key_Home: v->triggerAction(QAbstractSlider::SliderToMinimum); return;
    case Qt::Key_End: v->triggerAction(QAbstractSlider::SliderToMaximum); return;
    default: break;
    }
    QAbstractScrollArea::keyPressEvent(aEvent);
}

void TPlannerView::wheelEvent(QWheelEvent* aEvent) {
    // With Ctrl held the wheel only asks for a zoom; changing the sizes is left to whoever
    // listens. The event is accepted so that neither this view nor a parent scrolls as well.
    if (aEvent->modifiers() & Qt::ControlModifier) {
        const int delta = aEvent->angleDelta().y();
        if (delta != 0) emit ZoomRequested(delta);
        aEvent->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(aEvent);
}

void TPlannerView::leaveEvent(QEvent* aEvent) {
    // No further move events arrive once the pointer is outside, so the hover has to be cleared
    // here.
    if (FHasHovered) {
        FHasHovered = false;
        viewport()->update();
    }
    QAbstractScrollArea::leaveEvent(aEvent);
}

bool TPlannerView::viewportEvent(QEvent* aEvent) {
    if (aEvent->type() == QEvent::ToolTip && FModel) {
        auto* help = static_cast<QHelpEvent*>(aEvent);
        // The event's position is already in viewport pixels, and over the headers the hit stays
        // empty. Returning true for both outcomes keeps Qt from handling the tip itself.
        const TPlannerHit hit = InBody(help->pos()) ? Geometry().HitTest(ToBody(help->pos())) : TPlannerHit{};
        if (hit.IsItem()) QToolTip::showText(help->globalPos(), ToolTipText(hit.Key), viewport());
        else QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(aEvent);
}
