// Every colour key a screen reads is a colour the settings hold: a key the
// settings lack silently gives the screen its fallback, whatever the club
// configured. The screens' sources (every ui/ area) and the stylesheet are
// read for the keys they name.

#include "Ui.Style.h"

#include "UiSourcesTestUtil.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The colour keys a source text names: the literal first argument of
// SettingColor, a literal of a colour family's shape anywhere (keys handed
// on through tables or variables), and the stylesheet's @Key@.
QStringList ColourKeysRead(const QString& aText, bool aStyleSheet) {
    QStringList keys;
    if (aStyleSheet) {
        QString text = aText;
        text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
        static const QRegularExpression sheetKey(QStringLiteral("@([A-Za-z0-9]+)@"));
        for (const QRegularExpressionMatch& m : sheetKey.globalMatch(text)) keys << m.captured(1);
        return keys;
    }
    static const QRegularExpression argument(
        QStringLiteral("SettingColor\\(\\s*(?:QStringLiteral\\(|QString\\(|QLatin1String\\(|u)?\"([^\"]+)\""));
    static const QRegularExpression family(QStringLiteral(
        "\"((?:PPS|Form|Menu|Button|Tab|Graph|Tt|Wkt|Dasboard|Grid|Header|PerPay|Link|NoPicture|Club|Male|Female|WarningMessage)"
        "[A-Za-z0-9]*Colou?r[0-9]?)\""));
    for (const QRegularExpressionMatch& m : argument.globalMatch(aText)) keys << m.captured(1);
    for (const QRegularExpressionMatch& m : family.globalMatch(aText)) keys << m.captured(1);
    return keys;
}

TEST(ColourKeys, TheScannerFindsKeysInEveryFormTheScreensUse) {
    const QString code = QStringLiteral(
        "TAppStyle::SettingColor(\"PerPayUnpaidColor\", Qt::red);\n"
        "SettingColor(QStringLiteral(\"HeaderTextColor\"));\n"
        "const QString key = aError ? QStringLiteral(\"FormHeaderFontColor\") : QString();\n"
        "setObjectName(QStringLiteral(\"btnEditColor\")); // an object name, not a key\n");
    const QStringList keys = ColourKeysRead(code, false);
    EXPECT_TRUE(keys.contains(QStringLiteral("PerPayUnpaidColor")));
    EXPECT_TRUE(keys.contains(QStringLiteral("HeaderTextColor")));
    EXPECT_TRUE(keys.contains(QStringLiteral("FormHeaderFontColor")));
    EXPECT_FALSE(keys.contains(QStringLiteral("btnEditColor")));
    EXPECT_EQ(ColourKeysRead(QStringLiteral("/* @Key@ is a setting */ QWidget { color: @FormFontColor@; }"), true),
              QStringList{QStringLiteral("FormFontColor")});
}

TEST(ColourKeys, EveryKeyTheScreensReadIsASettingsColour) {
    const QStringList catalogue = TAppStyle::ColourKeys();
    const QSet<QString> known(catalogue.cbegin(), catalogue.cend());
    // The keys the plans screens read, as the settings name them.
    for (const char* k : {"PPSUnpaidColor", "PPSSOutOfRangeColor", "FormTextHeaderColor", "FormTextHeader2Color", "FormBackground2Color"})
        EXPECT_TRUE(known.contains(QString::fromLatin1(k))) << k;

    QStringList unknown;
    const int files = FrameworkTest::ForEachUiSource(
        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qss")}, [&](const QString& aPath, const QString& aText) {
            for (const QString& key : ColourKeysRead(aText, aPath.endsWith(QLatin1String(".qss"))))
                if (!known.contains(key)) unknown << QStringLiteral("%1 in %2").arg(key, aPath);
        });
    EXPECT_GT(files, 100) << "the screens' sources were not found";
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
