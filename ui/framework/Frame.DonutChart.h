#pragma once
// A ring of up to ten coloured segments around a white centre that shows a
// figure and a title: the dashboards' shares of a whole, each segment a
// range of a 0 to 100 scale. Hovering a segment (when asked for) lifts it
// and shows its value in a small hint.

#include "Sys.WidgetLogic.h"

#include <QWidget>

class QLabel;

class TFrameDonutChart : public QWidget {
    Q_OBJECT
public:
    explicit TFrameDonutChart(QWidget* aParent = nullptr);

    void InitChart(bool aEnablePieClick);
    void ClearChart();
    void AddPie(double aStartValue, double aEndValue, const QColor& aColor, const QString& aName, double aValue);
    // The colour as a colour text ("$FFDEE2E7", "#FF00BAAD", "Red"); one that
    // is no colour draws nothing visible.
    void AddPie(double aStartValue, double aEndValue, const QString& aColor, const QString& aName, double aValue);
    void SetTitle(const QString& aTitle, const QString& aDetail);
    // The index (0 to 9) of the first segment of that name, -1 for none.
    int GetPieByName(const QString& aName) const;

    const TDonutSegments& Segments() const { return FSegments; }
    // The segment under a point of the widget (-1 for none) and the hover.
    int SegmentAt(const QPointF& aPoint) const;
    int HoveredSegment() const { return FHovered; }
    bool IsHintShown() const;
    QString HintText() const;

    QLabel* const lblResult;
    QLabel* const lblTittle;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent* aEvent) override;
    void leaveEvent(QEvent*) override;

private:
    QRectF RingRect() const;
    void Hover(int aSegment, const QPointF& aAt);
    TDonutSegments FSegments;
    QLabel* FHint;
    int FHovered = -1;
};
