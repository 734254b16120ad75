#pragma once
// One entry of a vertical timeline: a coloured dot, a dotted line down to
// the next entry (left off on the last) and a block of HTML text the list
// screen builds (dates, titles, authors).

#include "Frame.h"

class QLabel;

class TFrameTimeLine : public TfrFrame {
    Q_OBJECT
public:
    TFrameTimeLine(QWidget* aParent, quint32 aColor, const QString& aDescription, bool aShowLine);

    QColor DotColor() const { return FColor; }
    bool IsLineShown() const { return FShowLine; }
    QColor LineColor() const { return FLineColor; }
    QLabel* const lblDescription;

protected:
    void paintEvent(QPaintEvent* aEvent) override;

private:
    QColor FColor;
    QColor FLineColor;
    bool FShowLine;
};
