/*
 * Turns the colours of the settings into the look of a tab and puts it on a tab control. The
 * public paint calls differ only in the style and options they hand to Paint, which asks TabLook
 * for both states. Faces, borders and fonts go into one style sheet, which follows the selection
 * by itself; text colours are set tab by tab for the tab that is current at the call, so they need
 * a new call after each change.
 */
#include "Sys.Style.Vantor.h"

#include "Ui.Style.h"

#include <QTabBar>
#include <QTabWidget>

namespace {
QColor tabColor(const char* aKey) { return TAppStyle::SettingColor(QLatin1String(aKey), Qt::black); }
}  // namespace

TSysStyleVantor::TTabLook TSysStyleVantor::TabLook(TTabStyle aStyle, bool aActive, const QColor& aCurrentText) {
    TTabLook look;
    switch (aStyle) {
    case TTabStyle::Standard:
        look.Fill = tabColor(aActive ? "TabActiveColor" : "TabInactiveColor");
        look.Border = tabColor("TabInactiveColor");
        look.Line = tabColor(aActive ? "TabActiveLineColor" : "TabInactiveLineColor");
        look.IconTint = look.Line;
        look.Text = tabColor(aActive ? "TabTextActiveColor" : "TabTextInactiveColor");
        look.Bold = aActive;
        break;
    // The faces of the two states swap against Standard. The line under an inactive tab takes the
    // colour of its face and so does not show.
    case TTabStyle::Inverted:
        look.Fill = tabColor(aActive ? "TabInactiveColor" : "TabActiveColor");
        look.Border = look.Fill;
        look.Line = tabColor(aActive ? "TabInactiveLineColor" : "TabActiveColor");
        look.IconTint = tabColor(aActive ? "FormFontColor" : "TabInactiveLineColor");
        look.Text = look.IconTint;
        look.Bold = aActive;
        break;
    // An inactive tab has face, border and line in the form's background colour, which leaves only
    // its text to see on such a form.
    case TTabStyle::Simple: {
        look.Fill = tabColor(aActive ? "TabActiveColor" : "FormBackgroundColor");
        look.Border = look.Fill;
        look.Line = tabColor(aActive ? "TabActiveLineColor" : "FormBackgroundColor");
        look.IconTint = look.Line;
        const QColor error = tabColor("FormFontErrorColor");
        // Compared as rgba values, since QColor's own comparison also looks at how a colour was
        // specified. An invalid colour means the tab has none of its own.
        look.Text = aCurrentText.isValid() && aCurrentText.rgba() == error.rgba()
                        ? error
                        : tabColor(aActive ? "TabActiveLineColor" : "TabTextInactiveColor");
        look.Bold = aActive;
        look.FontSize = aActive ? 14 : 12;
        break;
    }
    }
    return look;
}

void TSysStyleVantor::TabPaint(QTabWidget* aTabs, bool aShowCloseIcon, float aTabHeight) {
    Paint(aTabs, TTabStyle::Standard, aShowCloseIcon, aTabHeight, false);
}

void TSysStyleVantor::TabPaintInverted(QTabWidget* aTabs, bool aShowCloseIcon, float aTabHeight) {
    Paint(aTabs, TTabStyle::Inverted, aShowCloseIcon, aTabHeight, false);
}

void TSysStyleVantor::TabPaintSimple(QTabWidget* aTabs, float aTabHeight, bool aActivateHandCursor) {
    Paint(aTabs, TTabStyle::Simple, false, aTabHeight, aActivateHandCursor);
}

// aTabHeight includes the borders: 32 gives a content height of 29, plus 1 pixel above and 2
// below. Heights under 3 end at 0.
void TSysStyleVantor::Paint(QTabWidget* aTabs, TTabStyle aStyle, bool aShowCloseIcon, float aTabHeight,
                            bool aHandCursor) {
    if (!aTabs) return;
    QTabBar* bar = aTabs->tabBar();
    // Faces, lines and fonts by state on the bar; the text colour per tab
    // (so that a tab marked in the error colour keeps it).
    const TTabLook active = TabLook(aStyle, true, QColor());
    const TTabLook other = TabLook(aStyle, false, QColor());
    auto rule = [](const TTabLook& aLook) {
        QString r = QStringLiteral("background-color: %1; border: 1px solid %2; border-bottom: 2px solid %3; font-weight: %4;")
                        .arg(TAppStyle::Css(aLook.Fill), TAppStyle::Css(aLook.Border), TAppStyle::Css(aLook.Line),
                             aLook.Bold ? QStringLiteral("bold") : QStringLiteral("normal"));
        if (aLook.FontSize > 0) r += QStringLiteral(" font-size: %1px;").arg(aLook.FontSize);
        return r;
    };
    // The height is the content's: the tab's 1 and 2 pixel borders come on top.
    bar->setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; padding: 0px 10px; %2 } QTabBar::tab:selected { %3 }")
                           .arg(std::max(0, qRound(aTabHeight) - 3))
                           .arg(rule(other), rule(active)));
    // The simple style leaves the close buttons as they were, and the other two leave the cursor
    // alone.
    if (aStyle != TTabStyle::Simple) aTabs->setTabsClosable(aShowCloseIcon);
    if (aStyle == TTabStyle::Simple) {
        if (aHandCursor) bar->setCursor(Qt::PointingHandCursor);
        else bar->unsetCursor();
    }
    for (int i = 0; i < aTabs->count(); ++i) {
        // The tab's present colour must be read before it is overwritten below, as it is the only
        // mark of a tab in error.
        const TTabLook look = TabLook(aStyle, i == aTabs->currentIndex(), bar->tabTextColor(i));
        bar->setTabTextColor(i, look.Text);
    }
}
