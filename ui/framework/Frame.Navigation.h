#pragma once
// The step bar of the record editors and wizards: the visible tabs of a tab
// control (whose own tab strip the screen hides) as numbered steps joined by
// lines; the current step is marked and a click on a step goes to its tab
// through iNavigation. Steps are numbered among the visible tabs; a click
// reports the tab's own index.

#include "Frame.h"
#include "Sys.WidgetLogic.h"

#include <vector>

class QHBoxLayout;
class QTabWidget;
class TFrameMenuOptions;

// One step: a circle with the number (or a tick when completed) between
// two lines, the title under it, and an optional status mark.
class TFrameNavigationItem : public TfrFrame {
    Q_OBJECT
public:
    TFrameNavigationItem(QWidget* aParent, bool aIsFirst, bool aIsLast, const QString& aTitle, int aPosition);

    void ActivateFrame(bool aIsActive);
    void CompletedFrame(bool aIsCompleted);
    // -1 hides the mark; 0 to 3: "Ok", "Error", "Load", "Warning".
    void SetStatus(int aStatusIndex, const QColor& aTint);

    int PositionValue() const { return FPositionValue; }
    void SetPositionValue(int aValue) { FPositionValue = aValue; }
    int TabIndex() const { return FTabIndex; }
    void SetTabIndex(int aIndex) { FTabIndex = aIndex; }
    QString Title() const { return FTitle; }
    QString Number() const { return FNumber; }
    bool IsFirst() const { return FIsFirst; }
    bool IsLast() const { return FIsLast; }
    bool IsActive() const { return FIsActive; }
    bool IsCompleted() const { return FIsCompleted; }
    int StatusIndex() const { return FStatusIndex; }
    QColor DiscColor() const;
    QColor TitleColor() const;

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* aEvent) override;

private:
    int FPositionValue;
    int FTabIndex = 0;
    QString FTitle;
    QString FNumber;
    bool FIsFirst;
    bool FIsLast;
    bool FIsActive = false;
    bool FIsCompleted = false;
    int FStatusIndex = -1;
    QColor FStatusTint;
};

class TFrameNavigation : public TfrFrame, public iNavigation {
    Q_OBJECT
public:
    explicit TFrameNavigation(QWidget* aParent = nullptr);
    TFrameNavigation(QWidget* aParent, QTabWidget* aTabs, bool aShowStatus);

    void InitFrame(QTabWidget* aTabs, bool aShowStatus);
    void ClearNavigationItem();
    void Next();
    void Back();
    void ResetPosition();
    int PositionValue() const { return FPositionValue; }
    // Stored unchecked: a value of no step leaves every step inactive.
    void SetPositionValue(int aValue);
    // The step of the tab aTabIndex becomes the current one (none such: as it was).
    void ShowTab(int aTabIndex);
    // A wizard's one move: aTabs on aTab, and in the wizard (aWizard) this
    // bar and the option bar aMenu on that tab's step, all three together.
    void MoveTo(QTabWidget& aTabs, TFrameMenuOptions& aMenu, int aTab, bool aWizard);
    void ReloadStatus(QTabWidget* aTabs);

    const std::vector<TFrameNavigationItem*>& Items() const { return FItems; }
    bool ShowStatus() const { return FShowStatus; }

    // iNavigation: passed on to FiNavigation.
    void NavigationClick(int aIndex) override;
    iNavigation* FiNavigation = nullptr;

protected:
    void paintEvent(QPaintEvent* aEvent) override;

private:
    void ItemClick(TFrameNavigationItem* aItem);
    void Redraw();
    void ApplyStatus(TFrameNavigationItem* aItem, const TTabInfo& aTab);
    int FPositionValue = 0;
    bool FShowStatus = false;
    QColor FBackground;
    QHBoxLayout* FRow;
    std::vector<TFrameNavigationItem*> FItems;
};
