/*
 * Turns the colour texts of the program settings into QColor values and spreads them over the
 * application's palette and stylesheet. A key goes through one table to a getter of the settings
 * object, its text goes through ColorOf, and a text that gives no colour ends in the caller's
 * fallback. Apply puts the event filters in first, then sets font and palette, and the filled
 * stylesheet last. No colour is kept between calls, so running Apply again picks up changed
 * settings. The two event filters work for the whole application: one takes the padding off narrow
 * buttons of fixed width, the other hands the wheel over a combo box to the widgets around it.
 */
#include "Ui.Style.h"

#include "Ui.PopupLookupList.h"
#include "Ui.PopupRule.h"

#include "Sys.FormatSettings.h"

#include "Sys.VarSettingsVantor.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QPalette>
#include <QPushButton>
#include <QWheelEvent>
#include <QWidget>

#include <functional>

namespace {

using TGetter = QString (TSysVarSettingsVantor::*)() const;

// Every colour the settings hold, by its key.
const QHash<QString, TGetter>& colourKeys() {
    // Built once, at the first call. It holds pointers to getters and no colours, so each lookup
    // reads the setting as it is now. A key must match its row letter for letter, case included; a
    // colour without a row here is unknown to SettingColor and to the @Key@ marks of the
    // stylesheet.
    static const QHash<QString, TGetter> keys = {
        {QStringLiteral("DasboardActiveMemberColor"), &TSysVarSettingsVantor::DasboardActiveMemberColor},
        {QStringLiteral("DasboardCanceledMemberColor"), &TSysVarSettingsVantor::DasboardCanceledMemberColor},
        {QStringLiteral("DasboardRegMemberColor"), &TSysVarSettingsVantor::DasboardRegMemberColor},
        {QStringLiteral("DasboardFirstRegMemberColor"), &TSysVarSettingsVantor::DasboardFirstRegMemberColor},
        {QStringLiteral("DasboardTitleColor"), &TSysVarSettingsVantor::DasboardTitleColor},
        {QStringLiteral("DasboardAxisColor"), &TSysVarSettingsVantor::DasboardAxisColor},
        {QStringLiteral("MenuSideColor"), &TSysVarSettingsVantor::MenuSideColor},
        {QStringLiteral("MenuSideParent1Color"), &TSysVarSettingsVantor::MenuSideParent1Color},
        {QStringLiteral("MenuSideParent2Color"), &TSysVarSettingsVantor::MenuSideParent2Color},
        {QStringLiteral("MenuSideSub1Color"), &TSysVarSettingsVantor::MenuSideSub1Color},
        {QStringLiteral("MenuSideSub2Color"), &TSysVarSettingsVantor::MenuSideSub2Color},
        {QStringLiteral("MenuSideEmptyColor"), &TSysVarSettingsVantor::MenuSideEmptyColor},
        {QStringLiteral("FormTextMainHeaderColor"), &TSysVarSettingsVantor::FormTextMainHeaderColor},
        {QStringLiteral("FormHeader2Color"), &TSysVarSettingsVantor::FormHeader2Color},
        {QStringLiteral("FormTextHeaderColor"), &TSysVarSettingsVantor::FormTextHeaderColor},
        {QStringLiteral("FormTextHeader2Color"), &TSysVarSettingsVantor::FormTextHeader2Color},
        {QStringLiteral("FormFooterColor"), &TSysVarSettingsVantor::FormFooterColor},
        {QStringLiteral("FormTextFooterColor"), &TSysVarSettingsVantor::FormTextFooterColor},
        {QStringLiteral("Graph01Color"), &TSysVarSettingsVantor::Graph01Color},
        {QStringLiteral("Graph02Color"), &TSysVarSettingsVantor::Graph02Color},
        {QStringLiteral("Graph03Color"), &TSysVarSettingsVantor::Graph03Color},
        {QStringLiteral("Graph04Color"), &TSysVarSettingsVantor::Graph04Color},
        {QStringLiteral("Graph05Color"), &TSysVarSettingsVantor::Graph05Color},
        {QStringLiteral("Graph06Color"), &TSysVarSettingsVantor::Graph06Color},
        {QStringLiteral("Graph07Color"), &TSysVarSettingsVantor::Graph07Color},
        {QStringLiteral("Graph08Color"), &TSysVarSettingsVantor::Graph08Color},
        {QStringLiteral("Graph09Color"), &TSysVarSettingsVantor::Graph09Color},
        {QStringLiteral("Graph10Color"), &TSysVarSettingsVantor::Graph10Color},
        {QStringLiteral("Graph11Color"), &TSysVarSettingsVantor::Graph11Color},
        {QStringLiteral("Graph12Color"), &TSysVarSettingsVantor::Graph12Color},
        {QStringLiteral("Graph13Color"), &TSysVarSettingsVantor::Graph13Color},
        {QStringLiteral("Graph14Color"), &TSysVarSettingsVantor::Graph14Color},
        {QStringLiteral("GraphBorderColor"), &TSysVarSettingsVantor::GraphBorderColor},
        {QStringLiteral("Graph01SoftColor"), &TSysVarSettingsVantor::Graph01SoftColor},
        {QStringLiteral("Graph02SoftColor"), &TSysVarSettingsVantor::Graph02SoftColor},
        {QStringLiteral("ClubColor"), &TSysVarSettingsVantor::ClubColor},
        {QStringLiteral("WarningMessageColor"), &TSysVarSettingsVantor::WarningMessageColor},
        {QStringLiteral("MaleColor"), &TSysVarSettingsVantor::MaleColor},
        {QStringLiteral("FemaleColor"), &TSysVarSettingsVantor::FemaleColor},
        {QStringLiteral("GridSelectedRowColor"), &TSysVarSettingsVantor::GridSelectedRowColor},
        {QStringLiteral("GridLinkColor"), &TSysVarSettingsVantor::GridLinkColor},
        {QStringLiteral("LinkColor"), &TSysVarSettingsVantor::LinkColor},
        {QStringLiteral("TtNoneColor"), &TSysVarSettingsVantor::TtNoneColor},
        {QStringLiteral("TtFitnessAssessmentColor"), &TSysVarSettingsVantor::TtFitnessAssessmentColor},
        {QStringLiteral("TtWorkoutPlanColor"), &TSysVarSettingsVantor::TtWorkoutPlanColor},
        {QStringLiteral("TtNutritionAssesmentColor"), &TSysVarSettingsVantor::TtNutritionAssesmentColor},
        {QStringLiteral("TtNutritionPlanColor"), &TSysVarSettingsVantor::TtNutritionPlanColor},
        {QStringLiteral("TtPTSessionColor"), &TSysVarSettingsVantor::TtPTSessionColor},
        {QStringLiteral("TtPhysiotherapyColor"), &TSysVarSettingsVantor::TtPhysiotherapyColor},
        {QStringLiteral("TtAbsent7DaysColor"), &TSysVarSettingsVantor::TtAbsent7DaysColor},
        {QStringLiteral("TtAbsent14DaysColor"), &TSysVarSettingsVantor::TtAbsent14DaysColor},
        {QStringLiteral("TtAbsent28DaysColor"), &TSysVarSettingsVantor::TtAbsent28DaysColor},
        {QStringLiteral("TtAbsent56DaysColor"), &TSysVarSettingsVantor::TtAbsent56DaysColor},
        {QStringLiteral("TtFollowUpColor"), &TSysVarSettingsVantor::TtFollowUpColor},
        {QStringLiteral("TtBirthdayColor"), &TSysVarSettingsVantor::TtBirthdayColor},
        {QStringLiteral("NoPictureColor"), &TSysVarSettingsVantor::NoPictureColor},
        {QStringLiteral("MenuIconColor"), &TSysVarSettingsVantor::MenuIconColor},
        {QStringLiteral("MenuFontColor"), &TSysVarSettingsVantor::MenuFontColor},
        {QStringLiteral("TabActiveColor"), &TSysVarSettingsVantor::TabActiveColor},
        {QStringLiteral("TabInactiveColor"), &TSysVarSettingsVantor::TabInactiveColor},
        {QStringLiteral("TabTextInactiveColor"), &TSysVarSettingsVantor::TabTextInactiveColor},
        {QStringLiteral("TabTextActiveColor"), &TSysVarSettingsVantor::TabTextActiveColor},
        {QStringLiteral("TabActiveLineColor"), &TSysVarSettingsVantor::TabActiveLineColor},
        {QStringLiteral("TabInactiveLineColor"), &TSysVarSettingsVantor::TabInactiveLineColor},
        {QStringLiteral("FormFontColor"), &TSysVarSettingsVantor::FormFontColor},
        {QStringLiteral("FormBackgroundColor"), &TSysVarSettingsVantor::FormBackgroundColor},
        {QStringLiteral("FormBackground2Color"), &TSysVarSettingsVantor::FormBackground2Color},
        {QStringLiteral("FormMainHeaderColor"), &TSysVarSettingsVantor::FormMainHeaderColor},
        {QStringLiteral("FormHeaderColor"), &TSysVarSettingsVantor::FormHeaderColor},
        {QStringLiteral("ButtonActiveFillColor"), &TSysVarSettingsVantor::ButtonActiveFillColor},
        {QStringLiteral("ButtonActiveStrokeColor"), &TSysVarSettingsVantor::ButtonActiveStrokeColor},
        {QStringLiteral("ButtonTextActiveColor"), &TSysVarSettingsVantor::ButtonTextActiveColor},
        {QStringLiteral("ButtonInactiveFillColor"), &TSysVarSettingsVantor::ButtonInactiveFillColor},
        {QStringLiteral("ButtonInactiveStrokeColor"), &TSysVarSettingsVantor::ButtonInactiveStrokeColor},
        {QStringLiteral("ButtonTextInactiveColor"), &TSysVarSettingsVantor::ButtonTextInactiveColor},
        {QStringLiteral("ButtonRemoveFillColor"), &TSysVarSettingsVantor::ButtonRemoveFillColor},
        {QStringLiteral("ButtonRemoveStrokeColor"), &TSysVarSettingsVantor::ButtonRemoveStrokeColor},
        {QStringLiteral("ButtonTextRemoveColor"), &TSysVarSettingsVantor::ButtonTextRemoveColor},
        {QStringLiteral("PPSUnpaidColor"), &TSysVarSettingsVantor::PPSUnpaidColor},
        {QStringLiteral("PPSPaidColor"), &TSysVarSettingsVantor::PPSPaidColor},
        {QStringLiteral("PPSSuspendedColor"), &TSysVarSettingsVantor::PPSSuspendedColor},
        {QStringLiteral("PPSAuthorizedColor"), &TSysVarSettingsVantor::PPSAuthorizedColor},
        {QStringLiteral("PPSSCancelColor"), &TSysVarSettingsVantor::PPSSCancelColor},
        {QStringLiteral("PPSSOutOfRangeColor"), &TSysVarSettingsVantor::PPSSOutOfRangeColor},
        {QStringLiteral("PPSSSelectedColor"), &TSysVarSettingsVantor::PPSSSelectedColor},
        {QStringLiteral("WktNoneColor"), &TSysVarSettingsVantor::WktNoneColor},
        {QStringLiteral("WktWarmupColor"), &TSysVarSettingsVantor::WktWarmupColor},
        {QStringLiteral("WktFitnessColor"), &TSysVarSettingsVantor::WktFitnessColor},
        {QStringLiteral("WktStretchingColor"), &TSysVarSettingsVantor::WktStretchingColor},
        {QStringLiteral("FormFontErrorColor"), &TSysVarSettingsVantor::FormFontErrorColor},
    };
    return keys;
}

}  // namespace

QStringList TAppStyle::ColourKeys() {
    // A QHash gives its keys in no fixed order; the sort makes the list the same on every run.
    QStringList keys = colourKeys().keys();
    keys.sort();
    return keys;
}

// Tries the "$" number first; all other texts, names and "#RRGGBB" alike, go to QColor::fromString
// at the end, which gives an invalid colour for a text it does not know.
QColor TAppStyle::ColorOf(const QString& aText) {
    QString t = aText.trimmed();
    if (t.isEmpty()) return QColor();
    if (t.startsWith(QLatin1Char('$'))) {
        // A number: AARRGGBB, the alpha in the high byte (fewer digits leave it 0).
        bool ok = false;
        // More than eight digits do not fit the 32 bits; they are not parsed, so ok stays false
        // and the colour is invalid. A "$" alone or a digit that is not hexadecimal ends the same
        // way.
        const QString digits = t.mid(1);
        const quint32 v = digits.size() <= 8 ? digits.toUInt(&ok, 16) : 0;
        if (!ok) return QColor();
        // "$FF102030" gives red 0x10, green 0x20, blue 0x30, opaque. "$102030" gives the same
        // three with alpha 0: fully transparent but still valid, so SettingColor returns it and
        // not the fallback.
        return QColor::fromRgba(v);
    }
    // "claDimgray" becomes "Dimgray" and is looked up as "dimgray". The size test leaves a text of
    // just "cla" as it is.
    if (t.startsWith(QLatin1String("cla"), Qt::CaseInsensitive) && t.size() > 3) t = t.mid(3);
    return QColor::fromString(t.toLower());
}

// Three cases end in aFallback: a key the table lacks, an empty text and a text ColorOf cannot
// read. The default fallback is itself invalid, so a caller that passes none has to test
// isValid().
QColor TAppStyle::SettingColor(const QString& aKey, const QColor& aFallback) {
    const auto it = colourKeys().constFind(aKey);
    if (it == colourKeys().cend()) return aFallback;
    // The table's value is a pointer to a member function, hence the call through .* on the
    // settings object.
    const QColor c = ColorOf((TSysVarSettingsVantor::GetInstance().*(it.value()))());
    return c.isValid() ? c : aFallback;
}

// Lets callers pass a plain literal. The keys are ASCII, so Latin-1 reads them unchanged.
QColor TAppStyle::SettingColor(const char* aKey, const QColor& aFallback) {
    return SettingColor(QString::fromLatin1(aKey), aFallback);
}

// The alpha is written as 0 to 255, like the other three, and not as the fraction web CSS uses:
// QColor(35, 43, 49) gives "rgba(35, 43, 49, 255)".
QString TAppStyle::Css(const QColor& aColor) {
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(aColor.red())
        .arg(aColor.green())
        .arg(aColor.blue())
        .arg(aColor.alpha());
}

QString TAppStyle::StyleSheet() {
    QFile file(QStringLiteral(":/vantor/style/app.qss"));
    // Without the resource the result is empty and Apply sets an empty stylesheet; palette and
    // font still take effect.
    if (!file.open(QIODevice::ReadOnly)) return QString();
    const QString sheet = QString::fromUtf8(file.readAll());
    // "@Key@" (letters and digits) is a colour of the settings; any other
    // "@" stays as it is. A plain scan: a pattern would be compiled for
    // this one use at every start.
    const auto isKeyChar = [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; };
    QString out;
    // A colour text is often longer than the key it replaces, so a quarter more is set aside. This
    // spares reallocations and is no limit.
    out.reserve(sheet.size() + sheet.size() / 4);
    // The first character not yet copied to out. Plain text is copied in one piece when the next
    // key is found, or after the loop.
    qsizetype last = 0;
    for (qsizetype at = sheet.indexOf(u'@'); at >= 0; at = sheet.indexOf(u'@', at + 1)) {
        qsizetype end = at + 1;
        while (end < sheet.size() && isKeyChar(sheet[end])) ++end;
        // No key here: nothing between the two "@", the end of the sheet, or another character
        // after the letters. As last does not move, the text goes out unchanged with the next
        // piece, and the search goes on right behind this "@", so a second "@" can still open a
        // key: in "a@@B@" the key is B and "a@" stays.
        if (end == at + 1 || end >= sheet.size() || sheet[end] != u'@') continue;
        out += QStringView(sheet).mid(last, at - last);
        // A key the settings do not know, or one with an unreadable text, comes out black, so the
        // sheet still parses.
        out += Css(SettingColor(sheet.mid(at + 1, end - at - 1), Qt::black));
        last = end + 1;
        // Moves to the closing "@", so that it is not taken for the opening of another key. In
        // "x@Key@;" at is 1 and end is 5; last becomes 6 and the search goes on from 6.
        at = end;
    }
    // The rest after the last key, or the whole sheet when it has none.
    out += QStringView(sheet).mid(last);
    return out;
}

namespace {

// A push button narrower than its caption and the style's padding (a "×"
// or a "?" in a square of 32) drops the padding as it is first shown, so
// that its caption is not cut to nothing.
class TNarrowButtons : public QObject {
public:
    using QObject::QObject;
    // Returns false on every path: the button still gets its Polish event, and other filters see
    // it too.
    bool eventFilter(QObject* aObject, QEvent* aEvent) override {
        // Qt sends Polish once, before a widget is first shown, when its caption and fixed width
        // are normally set. A caption changed later is not measured again.
        if (aEvent->type() != QEvent::Polish) return false;
        auto* button = qobject_cast<QPushButton*>(aObject);
        // Equal minimum and maximum mean a fixed width. Any other button can be given more room by
        // its layout and keeps its padding.
        if (!button || button->text().isEmpty() || button->minimumWidth() != button->maximumWidth()) return false;
        // A button 32 wide has 32 - 28 - 2 = 2 pixels left for its caption, so even a single sign
        // is too wide; one 100 wide has 70. kPadding has to follow the padding in the stylesheet,
        // or the wrong buttons are picked.
        const int room = button->maximumWidth() - 2 * kPadding - 2;
        // A button whose own sheet already speaks of padding is left to that sheet.
        if (button->fontMetrics().horizontalAdvance(button->text()) <= room || button->styleSheet().contains(QLatin1String("padding")))
            return false;
        // The added rule contains "padding" itself, so the test above keeps it from being added a
        // second time.
        button->setStyleSheet(button->styleSheet() + QStringLiteral(" QPushButton { padding-left: 0px; padding-right: 0px; }"));
        return false;
    }
    // The style sheet's padding of a push button, left and right.
    static constexpr int kPadding = 14;
};

// A closed drop-down keeps its value under the wheel: the wheel scrolls
// what holds it (a page scrolled past a "Análise por" changes nothing).
// Its list, once open, scrolls as ever: the wheel goes to the list then.
class TComboWheel : public QObject {
public:
    using QObject::QObject;
    // Works from the application, before the combo box sees the wheel. An open list is a widget of
    // its own and fails the cast below, so its wheel passes untouched.
    bool eventFilter(QObject* aObject, QEvent* aEvent) override {
        if (aEvent->type() != QEvent::Wheel) return false;
        auto* combo = qobject_cast<QComboBox*>(aObject);
        if (!combo) return false;
        // Up the holders until one takes it (a sent wheel goes to its
        // receiver only, unlike the window system's).
        const auto* wheel = static_cast<const QWheelEvent*>(aEvent);
        // A combo box that is a window itself has no holder to scroll; the loop is skipped and the
        // wheel is just swallowed.
        for (QWidget* holder = combo->isWindow() ? nullptr : combo->parentWidget(); holder; holder = holder->parentWidget()) {
            // Each holder gets an event of its own: the position has to be in the receiver's
            // coordinates, and the accepted flag must start afresh to tell whether this holder
            // took it.
            QWheelEvent passed(holder->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(), wheel->pixelDelta(),
                               wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                               wheel->source());
            // The sent event passes through this filter as well; a holder that is no combo box
            // drops out at the cast above.
            QCoreApplication::sendEvent(holder, &passed);
            // Stops at the window even when nobody took the wheel, so that a dialog does not
            // scroll the window behind it.
            if (passed.isAccepted() || holder->isWindow()) break;
        }
        // Taken from the combo box whether or not a holder used it; returning false here would let
        // the wheel change the value.
        return true;
    }
};

}  // namespace

void TAppStyle::InstallComboWheelRule(QApplication& aApplication) {
    // Made at the first call and owned by the application passed then, so later calls have to pass
    // that same application.
    static TComboWheel* rule = new TComboWheel(&aApplication);
    // Taken out and put in again, the filter is there once however often this is called, and it
    // runs before filters installed earlier.
    aApplication.removeEventFilter(rule);
    aApplication.installEventFilter(rule);
}

// May run again while windows are open. The filters are made once, while font, palette and
// stylesheet are set anew from the current settings.
void TAppStyle::Apply(QApplication& aApplication) {
    static TNarrowButtons* narrow = new TNarrowButtons(&aApplication);
    aApplication.removeEventFilter(narrow);
    aApplication.installEventFilter(narrow);
    InstallComboWheelRule(aApplication);
    // Qt's own popups (combo lists, menus) stay inside their window too.
    PopupRule::Install();
    // Typing on a list box picks as the lookups match (accents aside).
    ListTypeAhead::Install();
    // The number editors write and read numbers as the rest of the program.
    QLocale::setDefault(TFormatSettings::NumberLocale());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(10);
    aApplication.setFont(font);

    // Starts from the palette in force, so roles not named below keep their colours.
    QPalette p = aApplication.palette();
    // The fallbacks are readable together, dark text on white, so a program whose colour settings
    // are empty can still be used.
    const QColor background = SettingColor(QStringLiteral("FormBackgroundColor"), Qt::white);
    const QColor text = SettingColor(QStringLiteral("FormFontColor"), QColor(0x23, 0x2b, 0x31));
    // Without a colour group, setColor writes the role for active, inactive and disabled widgets
    // alike, so the palette alone does not grey out disabled text.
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
    // Makes Qt style the existing widgets again, so open windows change as well. Where a rule of
    // the sheet sets a colour, it wins over the palette above.
    aApplication.setStyleSheet(StyleSheet());
}

// Works through the widget's palette, so a stylesheet rule that sets the text colour of this
// widget still wins over it.
void TAppStyle::SetTextColor(QWidget* aWidget, const QColor& aColor) {
    if (!aWidget) return;
    // A copy of the widget's own palette: its background and other roles stay as they were.
    QPalette p = aWidget->palette();
    p.setColor(QPalette::WindowText, aColor);
    p.setColor(QPalette::Text, aColor);
    // Buttons draw their text (a close glyph on a coloured header) in ButtonText.
    p.setColor(QPalette::ButtonText, aColor);
    aWidget->setPalette(p);
}

// Reads WindowText, one of the three roles SetTextColor writes alike. For null the colour is
// invalid.
QColor TAppStyle::TextColor(const QWidget* aWidget) {
    return aWidget ? aWidget->palette().color(QPalette::WindowText) : QColor();
}
