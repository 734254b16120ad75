#pragma once
// The tabbed workspace and the containers screens live in. A container is a
// workspace page or, when screens open in windows of their own, the screen of
// a separate window (TfrMultiView); either holds one frame, found again by the name kept in its
// TagString. A tab's kind (0 to 63) is kept on the tab itself, so it moves
// with the tab when tabs are dragged.

#include "Screen.Open.h"
#include "View.h"

#include <QString>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

class TfrFrame;

// What an opened screen was opened with, kept by its container for the
// reuse rules and the refresh broadcast.
struct TScreenOpening {
    QString Screen;
    QString TableName;
    TSearchType SearchType = TSearchType::Schedul;
    qint64 RecordId = 0;
    QString ReuseKey;
    TScreenArgs Args;
};

class TScreenContainer : public QWidget {
    Q_OBJECT
public:
    explicit TScreenContainer(QWidget* aParent = nullptr);

    QString TagString() const { return FTagString; }
    void SetTagString(const QString& aValue) { FTagString = aValue; }
    // The frame named by TagString among the container's children; nullptr
    // when there is none or it is not a frame.
    TfrFrame* Frame() const;
    // Names the frame at random, keeps the name, parents the frame and lets it fill the container.
    void PlaceFrame(TfrFrame* aFrame);

    TScreenOpening Opening;

    // A screen that needs more room than its page has must not widen the
    // page, the workspace and so the main window past the screen: the page
    // asks for nothing (each screen fits the workspace by itself, side menu
    // open or closed; the gallery's fit check holds them to it).
    QSize minimumSizeHint() const override { return {0, 0}; }

private:
    QString FTagString;
};

// Captions: the active tab's bold at 14, the others at 12; colours from the
// settings. A tab is 200 wide, wider for a caption that needs it; when the
// tabs do not fit the bar they narrow, each to its whole caption and no
// further, and past that the bar scrolls (a caption is never cut).
class TWorkspaceTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit TWorkspaceTabBar(QWidget* aParent = nullptr);
    static constexpr int TabWidth = 200;
    static constexpr int TabHeight = 32;

    // Whether every caption shows whole where the bar painted it.
    Q_INVOKABLE bool TextShownWhole() const;

protected:
    QSize tabSizeHint(int aIndex) const override;
    QSize minimumTabSizeHint(int aIndex) const override;
    void paintEvent(QPaintEvent*) override;

private:
    QFont CaptionFont(bool aCurrent) const;
    // The room left for the caption in a tab of aRect.
    static QRect CaptionRect(const QRect& aRect);
    // The width a tab needs for its whole caption in the current tab's type.
    int CaptionNeed(int aIndex) const;
};

class TShellWorkspace : public QTabWidget {
    Q_OBJECT
public:
    explicit TShellWorkspace(QWidget* aParent = nullptr);

    // A new page at the end, or right after the active page; it becomes the
    // active page. With aProcessMessages the tab is drawn before returning.
    TScreenContainer* AddWorkspaceTab(const QString& aCaption, int aKind, bool aInsertAfterActive, bool aProcessMessages);

    int KindAt(int aIndex) const;
    TScreenContainer* ContainerAt(int aIndex) const;
    int IndexOfContainer(const QWidget* aContainer) const;
    void SetCaption(int aIndex, const QString& aCaption);
    // Removes a page and frees it with its frame.
    void RemovePage(int aIndex);
    // The same, freeing it once the current event is done (a frame asking to be closed).
    void RemovePageLater(int aIndex);
    // Every page, from the last to the first.
    void RemoveAllTabs();
};
