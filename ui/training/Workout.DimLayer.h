#pragma once
// A layer over a plan editor: the editor dimmed, a panel of the layer's own
// placed in it, following the editor's size.

#include <QColor>
#include <QEvent>
#include <QPainter>
#include <QWidget>

class TWktDimLayer : public QWidget {
public:
    explicit TWktDimLayer(QWidget* aHost) : QWidget(aHost), FHost(aHost) {
        aHost->installEventFilter(this);
        hide();
    }
    void ShowOnTop() {
        Place();
        show();
        raise();
    }

protected:
    // The layer covers the editor; the panel goes where the layer wants it.
    virtual void PlacePanel() {}
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
        if (aWatched == FHost && aEvent->type() == QEvent::Resize) Place();
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, 90));
    }

private:
    void Place() {
        setGeometry(FHost->rect());
        PlacePanel();
    }
    QWidget* FHost;
};
