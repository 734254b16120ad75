#pragma once
// The step bar of the direct-debit wizard: one step per visible tab, each
// with a status that the wizard keeps in its tab's tag (low byte: the
// status's ordinal) and shows in fixed colours; the current step is drawn
// dark. Steps carry their tab index as position and number.

#include "Frame.h"
#include "Sys.WidgetLogic.h"

#include <vector>

class QHBoxLayout;
class QTabWidget;

class TFrameNavigationItemV2 : public TfrFrame {
    Q_OBJECT
public:
    TFrameNavigationItemV2(QWidget* aParent, bool aIsFirst, bool aIsLast, const QString& aTitle, int aPosition);

    void SetStatus(TNavigationItemStatus aStatus, bool aSelected);
    TNavigationItemStatus NavigationItemStatus() const { return FStatus; }
    bool IsSelected() const { return FSelected; }
    int PositionValue() const { return FPositionValue; }
    void SetPositionValue(int aValue) { FPositionValue = aValue; }
    QString Title() const { return FTitle; }
    bool IsFirst() const { return FIsFirst; }
    bool IsLast() const { return FIsLast; }
    const TNavigationSteps::TStatusLook& Look() const { return FLook; }
    // The title as painted, and whether it shows whole under the badge.
    Q_INVOKABLE QString ShownText() const { return FTitle; }
    Q_INVOKABLE bool TextShownWhole() const;

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* aEvent) override;

private:
    QFont TitleFont() const;
    QRectF TitleRect() const;
    int FPositionValue;
    QString FTitle;
    bool FIsFirst;
    bool FIsLast;
    TNavigationItemStatus FStatus = TNavigationItemStatus::nisIncompleted;
    bool FSelected = false;
    TNavigationSteps::TStatusLook FLook;
};

class TFrameNavigationV2 : public TfrFrame, public iNavigation {
    Q_OBJECT
public:
    explicit TFrameNavigationV2(QWidget* aParent = nullptr);
    TFrameNavigationV2(QWidget* aParent, QTabWidget* aTabs);

    void InitFrame(QTabWidget* aTabs);
    void ReloadStatus(QTabWidget* aTabs);
    void Next();
    void Back();
    void ResetPosition();
    int PositionValue() const { return FPositionValue; }
    void SetPositionValue(int aValue);
    const std::vector<TFrameNavigationItemV2*>& Items() const { return FItems; }

    void NavigationClick(int aIndex) override;
    iNavigation* FiNavigation = nullptr;

protected:
    void paintEvent(QPaintEvent* aEvent) override;

private:
    void ItemClick(TFrameNavigationItemV2* aItem);
    void Redraw();
    int FPositionValue = 0;
    QColor FBackground;
    QHBoxLayout* FRow;
    std::vector<TFrameNavigationItemV2*> FItems;
};
