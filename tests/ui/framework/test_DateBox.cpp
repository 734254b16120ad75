// The framework's date and time boxes take a typed value in their display
// format: the typing rules as a table, then the boxes as a user types into
// them (a year digit by digit, short sections padded, a whole selection
// starting anew, an unfinished text going back to the value, the blank of a
// box without date, a time), and the arrows and the calendar still there.

#include "Frame.DateBox.h"

#include "UiSourcesTestUtil.h"

#include <QApplication>
#include <QRegularExpression>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace DateBoxTyping;

TEST(DateBoxTyping, MasksAndKeys) {
    EXPECT_EQ(MaskOf(QStringLiteral("dd-MM-yyyy")), QStringLiteral("dd-dd-dddd"));
    EXPECT_EQ(MaskOf(QStringLiteral("HH:mm")), QStringLiteral("dd:dd"));
    EXPECT_EQ(MaskOf(QStringLiteral("dd/MM/yy HH:mm:ss")), QStringLiteral("dd/dd/dd dd:dd:dd"));
    EXPECT_TRUE(MaskOf(QStringLiteral("d MMM yyyy")).isEmpty()) << "a month's name keeps Qt's own editing";
    EXPECT_TRUE(MaskOf(QStringLiteral("d-M-yyyy")).isEmpty());

    const QString mask = MaskOf(QStringLiteral("dd-MM-yyyy"));
    struct TCase {
        const char* Name;
        const char* Before;
        int Caret, SelStart, SelLength;
        const char* Keys;
        const char* After;
        int CaretAfter;
    };
    const TCase cases[] = {
        {"typed whole over a whole selection", "15-03-2026", 0, 0, 10, "01012027", "01-01-2027", 10},
        {"typed with its separators", "15-03-2026", 0, 0, 10, "01-01-2027", "01-01-2027", 10},
        {"short sections padded", "15-03-2026", 0, 0, 10, "1-1-2027", "01-01-2027", 10},
        {"the year written over", "15-03-2026", 6, 6, 4, "2027", "15-03-2027", 10},
        {"a day written over at the caret", "15-03-2026", 0, -1, 0, "2", "25-03-2026", 1},
        {"begun from the blank", " ", 1, -1, 0, "3", "3", 1},
        {"the separator comes by itself", "", 0, -1, 0, "31", "31-", 3},
        {"nothing past the end", "01-01-2027", 10, -1, 0, "5", "01-01-2027", 10},
        {"other keys are not taken", "01-01-2027", 10, -1, 0, "x", "01-01-2027", 10},
    };
    for (const TCase& c : cases) {
        QString text = QString::fromUtf8(c.Before);
        int caret = c.Caret;
        int selStart = c.SelStart, selLength = c.SelLength;
        for (const char* k = c.Keys; *k; ++k) {
            Type(mask, QChar::fromLatin1(*k), text, caret, selStart, selLength);
            selStart = -1;
            selLength = 0;
        }
        EXPECT_EQ(text, QString::fromUtf8(c.After)) << c.Name;
        EXPECT_EQ(caret, c.CaretAfter) << c.Name;
    }

    QString text = QStringLiteral("01-01-2027");
    int caret = 10;
    Backspace(mask, text, caret, -1, 0);
    EXPECT_EQ(text, QStringLiteral("01-01-202"));
    Backspace(mask, text, caret, -1, 0);
    Backspace(mask, text, caret, -1, 0);
    Backspace(mask, text, caret, -1, 0);
    EXPECT_EQ(text, QStringLiteral("01-01")) << "the separator goes with the last digit";
    caret = 1;
    Backspace(mask, text, caret, -1, 0);
    EXPECT_EQ(caret, 0) << "inside the text the caret only moves";
    EXPECT_EQ(text, QStringLiteral("01-01"));

    for (const auto& [given, parses, state] : {std::tuple{"01-01-2027", true, QValidator::Acceptable},
                                               {"31-02-2027", false, QValidator::Intermediate},
                                               {"01-0", false, QValidator::Intermediate},
                                               {"01-01-2027x", true, QValidator::Invalid},
                                               {"01/01/2027", true, QValidator::Invalid}})
        EXPECT_EQ(Fit(mask, QString::fromLatin1(given), parses), state) << given;
}

// The box focused, its text selected whole, as a click and a select-all leave it.
void Focus(QAbstractSpinBox& aBox) {
    aBox.show();
    aBox.activateWindow();
    aBox.setFocus();
    QApplication::processEvents();
    aBox.selectAll();
}

TEST(DateBox, ATypedDateIsTakenWhole) {
    TDateEdit box(QDate(2026, 3, 15));
    box.setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    box.setCalendarPopup(true);
    QSignalSpy changed(&box, &QDateEdit::dateChanged);
    Focus(box);
    QTest::keyClicks(&box, QStringLiteral("01-01-2027"));
    EXPECT_EQ(box.date(), QDate(2027, 1, 1));
    EXPECT_EQ(box.text(), QStringLiteral("01-01-2027"));
    EXPECT_EQ(changed.count(), 1) << "once, when the date is whole";

    Focus(box);
    QTest::keyClicks(&box, QStringLiteral("9-7-2031"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.date(), QDate(2031, 7, 9));

    // An unfinished or impossible date goes back to the value when the box is left.
    for (const char* typed : {"31-0", "31-02-2027"}) {
        Focus(box);
        QTest::keyClicks(&box, QString::fromLatin1(typed));
        EXPECT_EQ(box.date(), QDate(2031, 7, 9)) << typed;
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(box.text(), QStringLiteral("09-07-2031")) << typed;
    }
    // The arrows still step the section.
    Focus(box);
    box.setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.date(), QDate(2031, 7, 10));
}

TEST(DateBox, TheBlankOfABoxWithoutDateTakesATypedDateAndComesBack) {
    QDateEdit* box = NewBlankableDateBox(nullptr, QStringLiteral("deTest"));
    std::unique_ptr<QDateEdit> owner(box);
    ASSERT_NE(dynamic_cast<iTypedDateTime*>(box), nullptr);
    EXPECT_EQ(box->date(), box->minimumDate());
    Focus(*box);
    QTest::keyClicks(box, QStringLiteral("05-02-1980"));
    EXPECT_EQ(box->date(), QDate(1980, 2, 5));
    Focus(*box);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->date(), box->minimumDate()) << "emptied: no date";
    EXPECT_EQ(box->text(), QStringLiteral(" "));
}

TEST(DateBox, ATypedTimeIsTaken) {
    TTimeEdit box(QTime(10, 0));
    box.setDisplayFormat(QStringLiteral("HH:mm"));
    QSignalSpy changed(&box, &QTimeEdit::timeChanged);
    Focus(box);
    QTest::keyClicks(&box, QStringLiteral("1430"));
    EXPECT_EQ(box.time(), QTime(14, 30));
    EXPECT_EQ(changed.count(), 1);
    Focus(box);
    QTest::keyClicks(&box, QStringLiteral("9:5"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.time(), QTime(14, 30)) << "\"09:5\" is not a time yet";
    Focus(box);
    QTest::keyClicks(&box, QStringLiteral("9:05"));
    EXPECT_EQ(box.time(), QTime(9, 5));
}

// One editor of dates and times: no screen makes Qt's own boxes, which drop
// a typed year (the screens' sources, every ui/ area, are read).
TEST(DateBox, EveryScreenMakesTheFrameworksBoxes) {
    static const QRegularExpression own(QStringLiteral("new\\s+(QDateEdit|QTimeEdit|QDateTimeEdit)\\s*\\("));
    QStringList found;
    const int files = FrameworkTest::ForEachUiSource({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, [&](const QString& aPath, const QString& aText) {
        for (const QRegularExpressionMatch& m : own.globalMatch(aText)) found << QStringLiteral("%1 in %2").arg(m.captured(1), aPath);
    });
    EXPECT_GT(files, 100) << "the screens' sources were not found";
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
