#pragma once
// A layer of the main window: it covers the whole window with a shaded
// backdrop (taking every click meant for what lies below) and holds one
// widget in its centre, or at a place of its own.

#include <QColor>
#include <QPointer>
#include <QWidget>

class TShellLayer : public QWidget {
    Q_OBJECT
public:
    TShellLayer(QWidget* aHost, const QColor& aBackdrop);
    // The widget shown in the centre (the layer becomes its parent).
    void SetContent(QWidget* aContent);
    QWidget* Content() const { return FContent; }
    void SetBackdrop(const QColor& aColor);
    // Shown in front of everything else of the window.
    void ShowLayer();
    void HideLayer();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void Place();
    QWidget* FHost;
    QPointer<QWidget> FContent;  // a frame freed while shown leaves none
    QColor FBackdrop;
};
