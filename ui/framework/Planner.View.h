#pragma once
// The planner: a TPlannerModel painted in one scroll area (no widget per
// item), with headers, a time ruler (vertical) or row headers (horizontal),
// inactive cells, the current-time line, selection of items and of a run of
// empty cells, and items that move and resize by dragging, snapping to the
// time unit as they go. A drop leaves the item where it was dropped (the
// model holds it) and then signals; the caller saves and reloads. Esc or a
// veto (BeforeMove, BeforeSize) leaves everything as it was and signals
// nothing.
//
//   auto* planner = new TPlannerView(this);
//   planner->SetModel(FViewModel->Planner());        // not owned
//   planner->BeforeMove = [this](const TPlannerItem& i) { return CanMove(i.Key); };
//   connect(planner, &TPlannerView::ItemMoved, this, &TFrameX::SaveMoved);
//
// Texts are rich text: item texts and position headers as QTextDocument
// (laid out once per item and width), with <img src="name"> resolved against
// SetPicture (then the grid's pictures).

#include "Planner.Model.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QTimer>

#include <functional>
#include <memory>

class QPainter;
class QTextDocument;

enum class TPlannerSelectionMode { Single, Multiple };

class TPlannerView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TPlannerView(QWidget* aParent = nullptr);
    ~TPlannerView() override;

    void SetModel(TPlannerModel* aModel);  // not owned
    TPlannerModel* Model() const { return FModel; }

    // Settings.
    void SetHeaderHeight(int aPixels);  // 0: no header
    int HeaderHeight() const { return FHeaderHeight; }
    void SetColumnWidth(int aPixels);
    int ColumnWidth() const { return FColumnWidth; }
    // Columns share the width when stretched (never narrower than 24 px).
    void SetStretchColumns(bool aStretch);
    bool StretchColumns() const { return FStretch; }
    // Columns a little wider or narrower than their width so that the view
    // shows whole ones only (a month cut at the right edge reads as none).
    void SetWholeColumns(bool aWhole);
    bool WholeColumns() const { return FWholeColumns; }
    void SetRowHeaderWidth(int aPixels);  // the time ruler (vertical), the row headers (horizontal)
    int RowHeaderWidth() const { return FRowHeaderWidth; }
    // The row headers' width that shows each header's lines as they are
    // written, none wrapped (horizontal).
    int RowHeaderNeed() const;
    // The times written on the ruler (a strip whose rows are lines, not hours, hides them).
    void SetRulerLabels(bool aShow);
    bool RulerLabels() const { return FRulerLabels; }
    void SetRowHeight(int aPixels);  // horizontal rows
    int RowHeight() const { return FRowHeight; }
    void SetUnitSize(int aPixels);  // vertical: one time unit
    int UnitSize() const { return FUnitSize; }
    void SetCellColors(const QColor& aNormal, const QColor& aInactive);
    QColor NormalCellColor() const { return FNormalColor; }
    QColor InactiveCellColor() const { return FInactiveColor; }
    void SetCurrentTimeLine(bool aShow, const QColor& aColor = QColor(0xC7, 0x00, 0x39), bool aOverItems = true);
    bool CurrentTimeLineOverItems() const { return FNowOverItems; }
    bool ShowsCurrentTimeLine() const { return FShowNowLine; }
    void SetReadOnly(bool aReadOnly);  // no moving or resizing
    bool IsReadOnly() const { return FReadOnly; }
    void SetSelectionMode(TPlannerSelectionMode aMode);
    TPlannerSelectionMode SelectionMode() const { return FSelectionMode; }
    void SetHorizontalScrollBarHidden(bool aHidden);  // it still scrolls (coupled planners)
    // While not interactive (a load running) the mouse and the keys do
    // nothing but scroll; a drag under way is cancelled.
    void SetInteractive(bool aInteractive);
    bool IsInteractive() const { return FInteractive; }

    // Whether every header shown (positions, axis columns) and every item's
    // title in sight shows whole; the texts that do not (the gallery's check).
    Q_INVOKABLE bool TextShownWhole() const;
    Q_INVOKABLE QString ShownText() const;

    // Pictures for <img src> in texts and for the hooks.
    void SetPicture(const QString& aName, const QImage& aImage);
    QImage Picture(const QString& aName) const;
    // Draws a picture in a rectangle keeping its aspect ratio, centred.
    void DrawPicture(QPainter& aPainter, const QRectF& aRect, const QString& aName) const;

    // Hooks.
    TPlannerInactiveHook IsInactive;
    std::function<void(int aPosition, QFont& aFont, QColor& aColor)> BeforeDrawPositionText;
    std::function<void(QPainter& aPainter, const QRectF& aRect, const TPlannerItem& aItem)> AfterDrawItem;
    // Vetoes, asked when a drag starts: false leaves the item alone.
    std::function<bool(const TPlannerItem& aItem)> BeforeMove;
    std::function<bool(const TPlannerItem& aItem)> BeforeSize;

    // Selection.
    QList<qint64> SelectedKeys() const { return FSelected; }
    bool IsSelected(qint64 aKey) const { return FSelected.contains(aKey); }
    void SelectItem(qint64 aKey);
    // The selected run of empty cells: position, first cell's start, last cell's end.
    TPlannerCell SelectedRange() const { return FRange; }
    void ClearSelection();  // items and cells

    // Scrolling.
    void ScrollToTime(TDateTime aTime);  // vertical: its time of day at the top; horizontal: at the left
    void ScrollToAxisStart();
    void ScrollByColumns(int aColumns);
    int HorizontalScrollValue() const;
    void SetHorizontalScrollValue(int aValue);  // signals HorizontalScrolled only when it changes
    int VerticalScrollValue() const;

    // Where things are (viewport coordinates), for hosts and tests.
    TPlannerGeometry Geometry() const;
    TPlannerMetrics Metrics() const;
    int ResolvedColumnWidth() const;
    QPointF BodyOrigin() const;
    QRectF ItemRect(qint64 aKey) const;  // its first piece; empty when not shown
    QPointF PointOf(int aPosition, TDateTime aTime) const;  // the middle of the position at that time
    QRect BodyRect() const;                                // the viewport's part under the headers
    bool IsDragging() const { return FDrag.Active; }
    TPlannerDrop DragTarget() const { return FDrag.Drop; }
    qint64 HoveredKey() const { return FHovered; }
    QString ToolTipText(qint64 aKey) const;
    // Cancels a drag under way (as Esc).
    void CancelDrag();

signals:
    // Pressed on an item, before the selection changes.
    void ItemPressed(const TPlannerItem& aItem);
    void SelectionChanged();
    void ItemDoubleClicked(const TPlannerItem& aItem);
    // Double click on empty cells: the selected run when the click is in it, else the cell.
    void DoubleClicked(int aPosition, TDateTime aStart, TDateTime aEnd);
    // After a drop: the item as the model now holds it, and where it was.
    void ItemMoved(const TPlannerItem& aItem, int aOldPosition, TDateTime aOldStart, TDateTime aOldEnd);
    void ItemResized(const TPlannerItem& aItem, int aOldPosition, TDateTime aOldStart, TDateTime aOldEnd);
    void HorizontalScrolled(int aValue);
    // Ctrl and the wheel: the caller zooms by its own rule.
    void ZoomRequested(int aDelta);

protected:
    void paintEvent(QPaintEvent* aEvent) override;
    void resizeEvent(QResizeEvent* aEvent) override;
    void mousePressEvent(QMouseEvent* aEvent) override;
    void mouseMoveEvent(QMouseEvent* aEvent) override;
    void mouseReleaseEvent(QMouseEvent* aEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* aEvent) override;
    void keyPressEvent(QKeyEvent* aEvent) override;
    void wheelEvent(QWheelEvent* aEvent) override;
    void leaveEvent(QEvent* aEvent) override;
    bool viewportEvent(QEvent* aEvent) override;
    void scrollContentsBy(int aDx, int aDy) override;
    void changeEvent(QEvent* aEvent) override;

private:
    struct TDragState {
        bool Pending = false;  // pressed on an item that may be dragged
        bool Active = false;
        qint64 Key = 0;
        TPlannerItem Original;
        TPlannerDragKind Kind = TPlannerDragKind::Move;
        QPointF PressBody;
        QPoint PressViewport;
        TPlannerDrop Drop;
    };
    struct TCachedDoc;

    void ModelChanged(bool aShape);
    void UpdateScrollBars();
    void ScheduleNowTick();
    QPointF ToBody(const QPointF& aViewport) const;
    bool InBody(const QPoint& aViewport) const;
    void SetHovered(qint64 aKey);
    void UpdateCursor(const TPlannerHit& aHit);
    bool CanDrag(const TPlannerItem& aItem, TPlannerHitPart aPart) const;
    void FinishDrag();
    QPoint EdgeDirection(const QPointF& aViewport) const;
    void FollowPointer(const QPointF& aViewport);
    void PaintCells(QPainter& aPainter, const TPlannerGeometry& aGeo, const QRect& aBody) const;
    void PaintNowLine(QPainter& aPainter, const TPlannerGeometry& aGeo, const QRect& aBody) const;
    void PaintItems(QPainter& aPainter, const TPlannerGeometry& aGeo, const QRect& aBody);
    void PaintItem(QPainter& aPainter, const QRectF& aRect, const TPlannerItem& aItem, bool aSelected, bool aActive,
                   double aOpacity);
    void PaintDragGhost(QPainter& aPainter, const TPlannerGeometry& aGeo);
    void PaintHeaders(QPainter& aPainter, const TPlannerGeometry& aGeo);
    TCachedDoc& ItemTexts(const TPlannerItem& aItem, int aWidth);
    static QRectF TitleRoom(const QRectF& aTextRoom, const TPlannerItem& aItem);
    QTextDocument* ItemDocument(TCachedDoc& aCached, const TPlannerItem& aItem, int aWidth);
    QList<QRectF> GhostRects(const TPlannerGeometry& aGeo, const TPlannerDrop& aDrop) const;
    QRegion GhostRegion(const TPlannerGeometry& aGeo, const TPlannerDrop& aDrop) const;
    void UpdateFonts();
    QTextDocument* HeaderDocument(const QString& aHtml, const QFont& aFont, int aWidth, Qt::Alignment aAlign);
    // A title in lines of at most aWidth, broken between words (inside a
    // word only when it is wider than the line).
    QStringList TitleLines(const QString& aTitle, int aWidth) const;
    // The headers and titles that do not show whole, plain.
    QStringList CutTexts() const;
    // The top header's text of column aIndex (a position's, through the
    // drawing hook, or an axis column's) with its font and colour.
    QString TopHeaderHtml(int aIndex, QFont& aFont, QColor& aColor) const;

    QPointer<TPlannerModel> FModel;
    TPlannerModel FNoModel;  // what an unset model shows: nothing
    QMetaObject::Connection FModelConnection;
    int FHeaderHeight = 40;
    int FColumnWidth = 160;
    bool FStretch = false;
    bool FWholeColumns = false;
    int FRowHeaderWidth = 56;
    bool FRulerLabels = true;
    int FRowHeight = 48;
    int FUnitSize = 50;
    QColor FNormalColor = QColor(0xF6, 0xF8, 0xFC);
    QColor FInactiveColor = QColor(0xEB, 0xF5, 0xFC);
    bool FShowNowLine = true;
    QColor FNowColor = QColor(0xC7, 0x00, 0x39);
    bool FNowOverItems = true;
    bool FReadOnly = false;
    TPlannerSelectionMode FSelectionMode = TPlannerSelectionMode::Single;
    bool FInteractive = true;
    QHash<QString, QImage> FPictures;

    QList<qint64> FSelected;
    TPlannerCell FRange;
    bool FRangeSelecting = false;
    QPointF FRangePress;
    qint64 FHovered = 0;
    bool FHasHovered = false;
    TDragState FDrag;
    QTimer FNowTimer;
    QTimer FEdgeTimer;
    QPointF FLastPointer;

    QHash<qint64, std::shared_ptr<TCachedDoc>> FItemDocs;
    QFont FTitleFont;
    QFont FTextFont;
    int FTitleHeight = 16;
    QHash<QString, std::shared_ptr<QTextDocument>> FHeaderDocs;
};
