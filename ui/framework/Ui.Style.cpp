#include "Ui.Style.h"

#include "Sys.VarSettingsVantor.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QPalette>
#include <QWidget>

#include <functional>

namespace {

using TGetter = QString (TSysVarSettingsVantor::*)() const;

// The colour keys the look reads.
const QHash<QString, TGetter>& colourKeys() {
    static const QHash<QString, TGetter> keys = {
        {QStringLiteral("FormBackgroundColor"), &TSysVarSettingsVantor::FormBackgroundColor},
        {QStringLiteral("FormBackground2Color"), &TSysVarSettingsVantor::FormBackground2Color},
        {QStringLiteral("FormFontColor"), &TSysVarSettingsVantor::FormFontColor},
        {QStringLiteral("FormFontErrorColor"), &TSysVarSettingsVantor::FormFontErrorColor},
        {QStringLiteral("FormHeaderColor"), &TSysVarSettingsVantor::FormHeaderColor},
        {QStringLiteral("FormHeader2Color"), &TSysVarSettingsVantor::FormHeader2Color},
        {QStringLiteral("FormFooterColor"), &TSysVarSettingsVantor::FormFooterColor},
        {QStringLiteral("NoPictureColor"), &TSysVarSettingsVantor::NoPictureColor},
        {QStringLiteral("FormMainHeaderColor"), &TSysVarSettingsVantor::FormMainHeaderColor},
        {QStringLiteral("FormTextHeaderColor"), &TSysVarSettingsVantor::FormTextHeaderColor},
        {QStringLiteral("FormTextHeader2Color"), &TSysVarSettingsVantor::FormTextHeader2Color},
        {QStringLiteral("MenuSideColor"), &TSysVarSettingsVantor::MenuSideColor},
        {QStringLiteral("MenuIconColor"), &TSysVarSettingsVantor::MenuIconColor},
        {QStringLiteral("MenuFontColor"), &TSysVarSettingsVantor::MenuFontColor},
        {QStringLiteral("LinkColor"), &TSysVarSettingsVantor::LinkColor},
        {QStringLiteral("ButtonActiveFillColor"), &TSysVarSettingsVantor::ButtonActiveFillColor},
        {QStringLiteral("ButtonActiveStrokeColor"), &TSysVarSettingsVantor::ButtonActiveStrokeColor},
        {QStringLiteral("ButtonTextActiveColor"), &TSysVarSettingsVantor::ButtonTextActiveColor},
        {QStringLiteral("ButtonInactiveFillColor"), &TSysVarSettingsVantor::ButtonInactiveFillColor},
        {QStringLiteral("ButtonInactiveStrokeColor"), &TSysVarSettingsVantor::ButtonInactiveStrokeColor},
        {QStringLiteral("ButtonTextInactiveColor"), &TSysVarSettingsVantor::ButtonTextInactiveColor},
        {QStringLiteral("ButtonRemoveFillColor"), &TSysVarSettingsVantor::ButtonRemoveFillColor},
        {QStringLiteral("ButtonRemoveStrokeColor"), &TSysVarSettingsVantor::ButtonRemoveStrokeColor},
        {QStringLiteral("ButtonTextRemoveColor"), &TSysVarSettingsVantor::ButtonTextRemoveColor},
        {QStringLiteral("TabActiveColor"), &TSysVarSettingsVantor::TabActiveColor},
        {QStringLiteral("TabInactiveColor"), &TSysVarSettingsVantor::TabInactiveColor},
        {QStringLiteral("TabTextActiveColor"), &TSysVarSettingsVantor::TabTextActiveColor},
        {QStringLiteral("TabTextInactiveColor"), &TSysVarSettingsVantor::TabTextInactiveColor},
        {QStringLiteral("TabActiveLineColor"), &TSysVarSettingsVantor::TabActiveLineColor},
        {QStringLiteral("TabInactiveLineColor"), &TSysVarSettingsVantor::TabInactiveLineColor},
    };
    return keys;
}

}  // namespace

QColor TAppStyle::ColorOf(const QString& aText) {
    QString t = aText.trimmed();
    if (t.isEmpty()) return QColor();
    if (t.startsWith(QLatin1Char('$'))) {
        // A number: AARRGGBB, the alpha in the high byte (fewer digits leave it 0).
        bool ok = false;
        const QString digits = t.mid(1);
        const quint32 v = digits.size() <= 8 ? digits.toUInt(&ok, 16) : 0;
        if (!ok) return QColor();
        return QColor::fromRgba(v);
    }
    if (t.startsWith(QLatin1String("cla"), Qt::CaseInsensitive) && t.size() > 3) t = t.mid(3);
    return QColor::fromString(t.toLower());
}

QColor TAppStyle::SettingColor(const QString& aKey, const QColor& aFallback) {
    const auto it = colourKeys().constFind(aKey);
    if (it == colourKeys().cend()) return aFallback;
    const QColor c = ColorOf((TSysVarSettingsVantor::GetInstance().*(it.value()))());
    return c.isValid() ? c : aFallback;
}

QColor TAppStyle::SettingColor(const char* aKey, const QColor& aFallback) {
    return SettingColor(QString::fromLatin1(aKey), aFallback);
}

QString TAppStyle::Css(const QColor& aColor) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(aColor.red())
        .arg(aColor.green())
        .arg(aColor.blue())
        .arg(aColor.alpha());
}

QString TAppStyle::StyleSheet() {
    QFile file(QStringLiteral(":/vantor/style/app.qss"));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    const QString sheet = QString::fromUtf8(file.readAll());
    // "@Key@" (letters and digits) is a colour of the settings; any other
    // "@" stays as it is. A plain scan: a pattern would be compiled for
    // this one use at every start.
    const auto isKeyChar = [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; };
    QString out;
    out.reserve(sheet.size() + sheet.size() / 4);
    qsizetype last = 0;
    for (qsizetype at = sheet.indexOf(u'@'); at >= 0; at = sheet.indexOf(u'@', at + 1)) {
        qsizetype end = at + 1;
        while (end < sheet.size() && isKeyChar(sheet[end])) ++end;
        if (end == at + 1 || end >= sheet.size() || sheet[end] != u'@') continue;
        out += QStringView(sheet).mid(last, at - last);
        out += Css(SettingColor(sheet.mid(at + 1, end - at - 1), Qt::black));
        last = end + 1;
        at = end;
    }
    out += QStringView(sheet).mid(last);
    return out;
}

void TAppStyle::Apply(QApplication& aApplication) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(10);
    aApplication.setFont(font);

    QPalette p = aApplication.palette();
    const QColor background = SettingColor(QStringLiteral("FormBackgroundColor"), Qt::white);
    const QColor text = SettingColor(QStringLiteral("FormFontColor"), QColor(0x23, 0x2b, 0x31));
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::AlternateBase, SettingColor(QStringLiteral("FormBackground2Color"), QColor(0xf0, 0xf0, 0xf0)));
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, SettingColor(QStringLiteral("MenuSideColor"), QColor(0x23, 0x2b, 0x31)));
    p.setColor(QPalette::HighlightedText, SettingColor(QStringLiteral("MenuIconColor"), Qt::white));
    p.setColor(QPalette::Link, SettingColor(QStringLiteral("LinkColor"), QColor(0x26, 0x6b, 0xa6)));
    aApplication.setPalette(p);
    aApplication.setStyleSheet(StyleSheet());
}

void TAppStyle::SetTextColor(QWidget* aWidget, const QColor& aColor) {
    if (!aWidget) return;
    QPalette p = aWidget->palette();
    p.setColor(QPalette::WindowText, aColor);
    p.setColor(QPalette::Text, aColor);
    aWidget->setPalette(p);
}

QColor TAppStyle::TextColor(const QWidget* aWidget) {
    return aWidget ? aWidget->palette().color(QPalette::WindowText) : QColor();
}
