// The framework's number boxes: how a typed text is read against a box's
// rules (sign, range, decimals, separators) and the reason given, and, on a
// small screen, what a user who types and then presses the next button gets:
// the value typed, or a refusal that keeps the text and the press.

#include "FrameworkTestUtil.h"

#include "Frame.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.NumberBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using NumberBox::TVerdict;

namespace {

const QLocale kNumberBoxPt(QLocale::Portuguese, QLocale::Portugal);

TEST(NumberBoxRules, TypedTextsReadAgainstTheBoxRules) {
    const struct {
        const char* Text;
        int Decimals;
        double Minimum;
        double Maximum;
        TVerdict Verdict;
        double Value;
        bool WhileTyping;
    } cases[] = {
        {"5", 2, 0, 100, TVerdict::Acceptable, 5, false},
        {"-5", 2, -100, 100, TVerdict::Acceptable, -5, false},
        {"+3", 0, 0, 10, TVerdict::Acceptable, 3, false},
        {"2.5", 2, 0, 100, TVerdict::Acceptable, 2.5, false},
        {"2,5", 2, 0, 100, TVerdict::Acceptable, 2.5, false},
        {"1 234,5", 2, 0, 99999, TVerdict::Acceptable, 1234.5, false},
        {"", 2, 0, 100, TVerdict::Incomplete, 0, false},
        {"-", 2, -100, 100, TVerdict::Incomplete, 0, false},
        {",", 2, 0, 100, TVerdict::Incomplete, 0, false},
        {"-5", 2, 0, 100, TVerdict::Negative, -5, true},
        {"150", 2, 0, 100, TVerdict::OutOfRange, 150, true},
        {"-150", 2, -100, 100, TVerdict::OutOfRange, -150, true},
        // More digits could still reach the range: said only when the box is left.
        {"5", 0, 10, 100, TVerdict::OutOfRange, 5, false},
        {"0", 0, 1, 9, TVerdict::OutOfRange, 0, false},
        {"1,234", 2, 0, 100, TVerdict::TooManyDecimals, 1.234, true},
        {"1,5", 0, 0, 100, TVerdict::TooManyDecimals, 1.5, true},
        {"7,", 0, 0, 100, TVerdict::TooManyDecimals, 7, true},
        {"abc", 2, 0, 100, TVerdict::NotANumber, 0, false},
        {"1-2", 2, 0, 100, TVerdict::NotANumber, 0, false},
        {"1,2,3", 2, 0, 100, TVerdict::NotANumber, 0, false},
    };
    for (const auto& c : cases) {
        const NumberBox::TRead r = NumberBox::Read(QString::fromUtf8(c.Text), kNumberBoxPt, c.Decimals, c.Minimum, c.Maximum);
        EXPECT_EQ(int(r.Verdict), int(c.Verdict)) << c.Text;
        if (r.Verdict != TVerdict::NotANumber && r.Verdict != TVerdict::Incomplete) {
            EXPECT_DOUBLE_EQ(r.Value, c.Value) << c.Text;
        }
        EXPECT_EQ(NumberBox::ShownWhileTyping(r, c.Minimum, c.Maximum), c.WhileTyping) << c.Text;
    }
}

TEST(NumberBoxRules, ReasonsSayWhatTheBoxTakes) {
    const struct {
        TVerdict Verdict;
        int Decimals;
        double Minimum;
        double Maximum;
        const char* Text;
    } cases[] = {
        {TVerdict::Acceptable, 2, 0, 100, ""},
        {TVerdict::Incomplete, 2, 0, 100, "Indique um número."},
        {TVerdict::Negative, 2, 0, 100, "O valor não pode ser negativo."},
        {TVerdict::OutOfRange, 2, 0, 100, "O valor tem de estar entre 0,00 e 100,00."},
        {TVerdict::OutOfRange, 0, 1, 12, "O valor tem de estar entre 1 e 12."},
        {TVerdict::TooManyDecimals, 0, 0, 100, "O valor tem de ser um número inteiro."},
        {TVerdict::TooManyDecimals, 1, 0, 100, "O valor só pode ter 1 casa decimal."},
        {TVerdict::TooManyDecimals, 3, 0, 100, "O valor só pode ter 3 casas decimais."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberBox::RefusalText(c.Verdict, c.Decimals, c.Minimum, c.Maximum, kNumberBoxPt), QString::fromUtf8(c.Text))
            << c.Text;
}

// A line editor as the screens have them: a price that may be negative, a
// discount of 0 to 100 %, a whole quantity of 1 to 99, "Inserir" (takes the
// focus) and a tool button (takes none); both record the price.
class TNumberBoxScreen : public TfrFrame {
public:
    TNumberBoxScreen() {
        auto* rows = new QVBoxLayout(this);
        Price = new TNumberBox(this);
        Price->setRange(-1000, 1000);
        Discount = new TNumberBox(this);
        Discount->setRange(0, 100);
        Quantity = new TIntegerBox(this);
        Quantity->setRange(1, 99);
        for (QAbstractSpinBox* b : std::initializer_list<QAbstractSpinBox*>{Price, Discount, Quantity}) {
            b->setLocale(kNumberBoxPt);
            b->setButtonSymbols(QAbstractSpinBox::NoButtons);
            rows->addWidget(b);
        }
        Price->setValue(5);
        Insert = new QPushButton(QStringLiteral("Inserir"), this);
        Quick = new QToolButton(this);
        Quick->setText(QStringLiteral("+"));
        rows->addWidget(Insert);
        rows->addWidget(Quick);
        connect(Insert, &QPushButton::clicked, this, [this] { Inserted << Price->value(); });
        connect(Quick, &QToolButton::clicked, this, [this] { Inserted << Price->value(); });
        resize(600, 400);
    }
    TNumberBox* Price;
    TNumberBox* Discount;
    TIntegerBox* Quantity;
    QPushButton* Insert;
    QToolButton* Quick;
    QList<double> Inserted;
};

class NumberBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        FScreen = std::make_unique<TNumberBoxScreen>();
        FScreen->show();
        FScreen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FScreen.get()));
    }
    // The box's whole text replaced by what the user types.
    static void Type(QAbstractSpinBox* aBox, const QString& aKeys) {
        aBox->setFocus();
        aBox->selectAll();
        QTest::keyClick(aBox, Qt::Key_Delete);
        QTest::keyClicks(aBox, aKeys);
    }
    std::unique_ptr<TNumberBoxScreen> FScreen;
};

TEST_F(NumberBoxes, WhatIsTypedStaysAndIsTheValueOrIsRefused) {
    TNumberBoxScreen& s = *FScreen;
    const struct {
        QAbstractSpinBox* Box;
        const char* Keys;
        const char* Text;
        double Value;  // the box's value after typing
        const char* Refusal;
    } cases[] = {
        {s.Price, "-5", "-5", -5, ""},
        {s.Price, "2.5", "2,5", 2.5, ""},
        {s.Price, "-", "-", 5, ""},
        {s.Discount, "150", "150", 15, "O valor tem de estar entre 0,00 e 100,00."},
        {s.Discount, "-5", "-5", 0, "O valor não pode ser negativo."},
        {s.Discount, "1,234", "1,234", 1.23, "O valor só pode ter 2 casas decimais."},
        {s.Quantity, "3,5", "3,5", 3, "O valor tem de ser um número inteiro."},
        {s.Quantity, "4x", "4", 4, ""},
    };
    for (const auto& c : cases) {
        s.Price->setValue(5);
        s.Discount->setValue(0);
        s.Quantity->setValue(1);
        Type(c.Box, QString::fromUtf8(c.Keys));
        EXPECT_EQ(c.Box->text(), QString::fromUtf8(c.Text)) << c.Keys;
        const double value = c.Box == s.Quantity ? s.Quantity->value() : static_cast<QDoubleSpinBox*>(c.Box)->value();
        EXPECT_DOUBLE_EQ(value, c.Value) << c.Keys;
        const QString refusal = c.Box == s.Quantity ? s.Quantity->RefusalText() : static_cast<TNumberBox*>(c.Box)->RefusalText();
        EXPECT_EQ(refusal, QString::fromUtf8(c.Refusal)) << c.Keys;
    }
}

TEST_F(NumberBoxes, ASignOnlyIsRefusedByTheNextButtonAndEscapePutsBackTheValue) {
    TNumberBoxScreen& s = *FScreen;
    Type(s.Price, QStringLiteral("-"));
    QTest::mouseClick(s.Insert, Qt::LeftButton);
    // Not the previous 5 without a word: the press is taken and the box says why.
    EXPECT_TRUE(s.Inserted.isEmpty());
    EXPECT_EQ(s.Price->text(), QStringLiteral("-"));
    EXPECT_EQ(s.Price->RefusalText(), QStringLiteral("Indique um número."));
    EXPECT_TRUE(s.Price->hasFocus());
    // Nor Enter, Tab or the arrows.
    QSignalSpy finished(s.Price, &QAbstractSpinBox::editingFinished);
    QTest::keyClick(s.Price, Qt::Key_Return);
    QTest::keyClick(s.Price, Qt::Key_Tab);
    QTest::keyClick(s.Price, Qt::Key_Up);
    EXPECT_TRUE(s.Price->hasFocus());
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(s.Price->text(), QStringLiteral("-"));
    // The refusal is no popup a press outside closes.
    QTest::mouseClick(s.Quick, Qt::LeftButton);
    EXPECT_TRUE(s.Inserted.isEmpty());
    EXPECT_FALSE(s.Price->RefusalText().isEmpty());
    // Escape: the last value again, and the buttons work.
    QTest::keyClick(s.Price, Qt::Key_Escape);
    EXPECT_EQ(s.Price->text(), QStringLiteral("5,00"));
    EXPECT_EQ(s.Price->RefusalText(), QString());
    QTest::mouseClick(s.Insert, Qt::LeftButton);
    EXPECT_EQ(s.Inserted, QList<double>{5});
}

TEST_F(NumberBoxes, TheSignGoesBeforeANumberAndTheButtonUsesWhatIsTyped) {
    TNumberBoxScreen& s = *FScreen;
    s.Price->setFocus();
    QTest::keyClick(s.Price, Qt::Key_Home);
    QTest::keyClick(s.Price, Qt::Key_Minus);
    EXPECT_EQ(s.Price->text(), QStringLiteral("-5,00"));
    QTest::mouseClick(s.Insert, Qt::LeftButton);
    // Typed and not left: a button that takes no focus gets it as well.
    Type(s.Price, QStringLiteral("12,5"));
    QTest::mouseClick(s.Quick, Qt::LeftButton);
    // Even where the box reads its text only when left.
    s.Price->setKeyboardTracking(false);
    Type(s.Price, QStringLiteral("7"));
    QTest::mouseClick(s.Quick, Qt::LeftButton);
    EXPECT_EQ(s.Inserted, (QList<double>{-5, 12.5, 7}));
}

TEST_F(NumberBoxes, ARefusedBoxHoldsThePressesOfItsScreenOnly) {
    TNumberBoxScreen& s = *FScreen;
    Type(s.Discount, QStringLiteral("150"));
    ASSERT_EQ(s.Discount->RefusalText(), QStringLiteral("O valor tem de estar entre 0,00 e 100,00."));
    auto* hint = s.findChild<TAnchoredPopup*>(QStringLiteral("pppNumberBoxRefusal"), Qt::FindChildrenRecursively);
    ASSERT_TRUE(hint);
    EXPECT_TRUE(QRect(QPoint(0, 0), s.size()).contains(hint->geometry()));
    // Another box of the screen cannot be reached meanwhile.
    QTest::mouseClick(s.Price, Qt::LeftButton);
    EXPECT_TRUE(s.Discount->hasFocus());
    // Another window is no part of the screen.
    QWidget other;
    auto* button = new QPushButton(QStringLiteral("Outro"), &other);
    int clicked = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicked] { ++clicked; });
    other.show();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked, 1);
    // Mended, the text is the value and nothing holds the screen any more.
    Type(s.Discount, QStringLiteral("15"));
    EXPECT_EQ(s.Discount->RefusalText(), QString());
    EXPECT_DOUBLE_EQ(s.Discount->value(), 15);
    QTest::mouseClick(s.Insert, Qt::LeftButton);
    EXPECT_EQ(s.Inserted, QList<double>{5});
}

// Escape puts back what the box held before the typing, not a value one of
// the keystrokes passed through ("15" on the way to "150").
TEST_F(NumberBoxes, EscapePutsBackTheValueFromBeforeTheTyping) {
    TNumberBoxScreen& s = *FScreen;
    s.Discount->setValue(0);
    Type(s.Discount, QStringLiteral("150"));
    ASSERT_FALSE(s.Discount->RefusalText().isEmpty());
    QTest::keyClick(s.Discount, Qt::Key_Escape);
    EXPECT_EQ(s.Discount->text(), QStringLiteral("0,00"));
    EXPECT_DOUBLE_EQ(s.Discount->value(), 0);
    EXPECT_EQ(s.Discount->RefusalText(), QString());
    // A value typed and left is the one Escape goes back to next time.
    Type(s.Discount, QStringLiteral("20"));
    QTest::mouseClick(s.Insert, Qt::LeftButton);
    Type(s.Discount, QStringLiteral("250"));
    QTest::keyClick(s.Discount, Qt::Key_Escape);
    EXPECT_EQ(s.Discount->text(), QStringLiteral("20,00"));
    // And so is one its screen sets, the box in focus or not.
    ASSERT_TRUE(s.Discount->hasFocus());
    s.Discount->setValue(30);
    Type(s.Discount, QStringLiteral("150"));
    QTest::keyClick(s.Discount, Qt::Key_Escape);
    EXPECT_EQ(s.Discount->text(), QStringLiteral("30,00"));
    QTest::mouseClick(s.Insert, Qt::LeftButton);
    s.Quantity->setValue(7);
    Type(s.Quantity, QStringLiteral("100"));
    ASSERT_FALSE(s.Quantity->RefusalText().isEmpty());
    QTest::keyClick(s.Quantity, Qt::Key_Escape);
    EXPECT_EQ(s.Quantity->text(), QStringLiteral("7"));
}

}  // namespace
