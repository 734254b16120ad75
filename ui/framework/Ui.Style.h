#pragma once
// The look of the program: one application stylesheet (style/app.qss in the
// framework's resource) and one palette, both filled with the colours of the
// program settings, and the DejaVu fonts. Colours are colour texts as the
// settings keep them: a name ("White", "claDimgray"), "$AARRGGBB" or "#RRGGBB".

#include <QColor>
#include <QString>
#include <QStringList>

class QApplication;
class QWidget;

class TAppStyle {
public:
    TAppStyle() = delete;

    // An invalid colour when the text is none of the forms above.
    static QColor ColorOf(const QString& aText);
    // A colour of the settings by key ("FormBackgroundColor", "MenuSideColor",
    // ...); aFallback when the key is unknown or its text is not a colour.
    static QColor SettingColor(const QString& aKey, const QColor& aFallback = QColor());
    static QColor SettingColor(const char* aKey, const QColor& aFallback = QColor());
    // The keys SettingColor knows: every colour of the settings, sorted.
    static QStringList ColourKeys();
    // "rgba(r, g, b, a)" for style sheets.
    static QString Css(const QColor& aColor);

    // The stylesheet with every @Key@ replaced by the colour of that setting.
    static QString StyleSheet();
    // Stylesheet, palette and font on the application; again after the
    // colour settings change.
    static void Apply(QApplication& aApplication);
    // The rule of every combo box (part of Apply): a closed one keeps its
    // value under the mouse wheel, which scrolls what holds it. Once is enough.
    static void InstallComboWheelRule(QApplication& aApplication);
    // The text colour of one widget (labels, check boxes).
    static void SetTextColor(QWidget* aWidget, const QColor& aColor);
    static QColor TextColor(const QWidget* aWidget);
};
