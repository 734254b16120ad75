#pragma once
// The side menu: a narrow bar of icons (52 wide) or the full menu with
// captions. Parent entries carry an icon and are 52 high; their sub-entries
// carry none and show below their parent (32 high) only while it is open,
// one parent open at a time; a hidden entry is 0 high. A parent's tag says
// whether it is open (1) or closed (0).

#include <QAbstractButton>
#include <QColor>
#include <QFrame>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>

#include <functional>

class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

class TSideMenuItem : public QAbstractButton {
    Q_OBJECT
public:
    TSideMenuItem(const QString& aName, const QString& aCaption, const QString& aIcon, QWidget* aParent);

    QString Name() const { return objectName(); }
    QString Icon() const { return FIcon; }
    bool HasImage() const { return !FIcon.isEmpty(); }
    int Tag() const { return FTag; }
    void SetTag(int aTag) { FTag = aTag; }
    // 0 hides the entry.
    void SetItemHeight(int aHeight);
    int ItemHeight() const { return FHeight; }
    void SetColors(const QColor& aFill, const QColor& aText, const QColor& aIcon);
    QColor FillColor() const { return FFill; }
    QColor TextColor() const { return FText; }
    QColor IconColor() const { return FIconColor; }
    // Only the icon (the bar of icons).
    void SetCompact(bool aCompact);

    QSize sizeHint() const override;
    // Whether the caption shows without being elided (true in the bar of
    // icons, which shows none).
    Q_INVOKABLE bool TextShownWhole() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QFont CaptionFont() const;
    QRect CaptionRect() const;
    QString FIcon;
    int FTag = 0;
    int FHeight = 0;
    bool FCompact = true;
    QColor FFill;
    QColor FText;
    QColor FIconColor;
    QPixmap FIconPixmap;  // drawn once per colour
};

class TSideMenu : public QFrame {
    Q_OBJECT
public:
    static constexpr int ParentHeight = 52;
    static constexpr int SubEntryHeight = 32;
    static constexpr int BarWidth = 52;
    static constexpr int PanelWidth = 290;

    explicit TSideMenu(QWidget* aParent = nullptr);

    // The entries as TShellMenu lists them.
    void Build();

    // Whether the user may open a parent's sub-entries, and who says why not.
    std::function<bool(int aPermission)> HasPermission;
    std::function<void(const QString&)> ShowInfo;
    // The class-group analysis shows only with its setting on.
    std::function<bool()> UseSchCEnt;

    bool IsPanel() const { return FPanel; }
    // Icon bar <-> full menu.
    void DrawerClick();
    // The bar of icons with every parent closed (the full menu closes).
    void Fold();
    // Opens or closes a parent's sub-entries (permission first).
    void ParentClick(const QString& aName);
    // After show: every sub-entry 0 high, every parent 52 and shown, all closed.
    void ResetHeights();
    // Colours of the settings on the menu and its entries.
    void ApplyStyle();
    void SetTitle(const QString& aTitle);

    TSideMenuItem* Item(const QString& aName) const { return FItems.value(aName); }
    QList<TSideMenuItem*> Items() const { return FOrder; }
    QToolButton* btnDrawer() const { return FDrawer; }
    QWidget* grdFooterMenu() const { return FFooter; }
    QLabel* lblTitle() const { return FTitle; }
    QLabel* lblSignature1() const { return FSignature1; }
    QLabel* lblSignature2() const { return FSignature2; }
    QLabel* imgLogo() const { return FLogo; }
    // The drawer's image: 14 with the bar of icons, 37 with the full menu.
    int DrawerImage() const { return FPanel ? 37 : 14; }
    // White when the menu's colour differs from the club's; else the menu's own.
    static bool SignatureWhite();

signals:
    // An entry was clicked (parents too): the main window decides what it does.
    void EntryClicked(const QString& aName);

private:
    void SetPanel(bool aPanel);
    void ShowSubEntries(const QString& aParent, bool aShow);
    void ApplyParentStyle(TSideMenuItem* aItem);
    void UpdateDrawerGlyph();

    bool FPanel = false;
    QToolButton* FDrawer;
    QLabel* FTitle;
    QScrollArea* FScroll;
    QWidget* FList;
    QVBoxLayout* FListLayout;
    QWidget* FFooter;
    QLabel* FLogo;
    QLabel* FSignature1;
    QLabel* FSignature2;
    QHash<QString, TSideMenuItem*> FItems;
    QList<TSideMenuItem*> FOrder;
};
