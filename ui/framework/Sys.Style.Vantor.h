#pragma once
// The colours of the settings on every tab control: a screen calls one of
// these after building its tab control and again after each change of the
// active tab (each call paints the tabs as they are then). A tab whose text
// a screen painted in FormFontErrorColor (a page with invalid input) keeps
// that colour in the simple style.

#include <QColor>

class QTabWidget;

class TSysStyleVantor {
public:
    TSysStyleVantor() = delete;

    enum class TTabStyle { Standard, Inverted, Simple };
    // How one tab is drawn.
    struct TTabLook {
        QColor Fill;
        QColor Border;
        QColor Line;
        QColor IconTint;
        QColor Text;
        bool Bold = false;
        int FontSize = 0;  // 0: the style's own
    };
    // The look of a tab by style and whether it is the active one;
    // aCurrentText is the tab's text colour before painting.
    static TTabLook TabLook(TTabStyle aStyle, bool aActive, const QColor& aCurrentText);

    static void TabPaint(QTabWidget* aTabs, bool aShowCloseIcon, float aTabHeight);
    static void TabPaintInverted(QTabWidget* aTabs, bool aShowCloseIcon, float aTabHeight);
    static void TabPaintSimple(QTabWidget* aTabs, float aTabHeight, bool aActivateHandCursor);

private:
    static void Paint(QTabWidget* aTabs, TTabStyle aStyle, bool aShowCloseIcon, float aTabHeight, bool aHandCursor);
};
