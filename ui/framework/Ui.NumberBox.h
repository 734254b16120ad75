#pragma once
// The program's number boxes: TNumberBox (decimals) and TIntegerBox (whole
// numbers), Qt's spin boxes that keep what is typed and say no instead of
// keeping another value. A sign can be typed before and with digits after
// it; a value out of range, negative where negatives are not allowed, or
// with more decimals than the box shows stays as typed and is refused with
// its reason under the box (at once where more digits cannot mend it, else
// when the box is left). Such a box cannot be left for another control of
// its screen: the press, Tab, Enter or shortcut that would leave it is taken
// and the reason shown, until it holds a value or Escape puts back the one
// it had when its editing began. A value typed is the box's value at once, so that the button pressed
// next uses it (a click on a control that takes no focus included).

#include <QDoubleSpinBox>
#include <QLocale>
#include <QSpinBox>
#include <QString>

#include <memory>

namespace NumberBox {

enum class TVerdict { Acceptable, Incomplete, Negative, OutOfRange, TooManyDecimals, NotANumber };

struct TRead {
    TVerdict Verdict = TVerdict::NotANumber;
    double Value = 0;
};

// A typed text (without prefix and suffix) read against a box's rules; "."
// is read as the decimal separator too, group separators are ignored.
TRead Read(const QString& aText, const QLocale& aLocale, int aDecimals, double aMinimum, double aMaximum);
// The reason given for a verdict (empty for Acceptable).
QString RefusalText(TVerdict aVerdict, int aDecimals, double aMinimum, double aMaximum, const QLocale& aLocale);
// Whether a verdict is shown while typing: more digits cannot mend it.
bool ShownWhileTyping(const TRead& aRead, double aMinimum, double aMaximum);

class TGuard;

// What both boxes add to Qt's spin box TBase (QDoubleSpinBox or QSpinBox).
template <class TBase>
class TGuarded : public TBase {
public:
    ~TGuarded() override;
    // The reason shown under the box now (empty when none shows).
    QString RefusalText() const;
    // Whether the text typed is no value the box can take.
    bool IsRefused() const;
    // A screen's own reason for a verdict ("A quantidade não pode ser inferior a zero!").
    void SetRefusalText(TVerdict aVerdict, const QString& aText);
    QValidator::State validate(QString& aText, int& aPos) const override;
    void stepBy(int aSteps) override;

protected:
    explicit TGuarded(QWidget* aParent);
    bool event(QEvent* aEvent) override;
    void keyPressEvent(QKeyEvent* aEvent) override;
    void focusOutEvent(QFocusEvent* aEvent) override;

private:
    std::unique_ptr<TGuard> FGuard;
};

extern template class TGuarded<QDoubleSpinBox>;
extern template class TGuarded<QSpinBox>;

}  // namespace NumberBox

class TNumberBox : public NumberBox::TGuarded<QDoubleSpinBox> {
    Q_OBJECT
public:
    explicit TNumberBox(QWidget* aParent = nullptr);
};

class TIntegerBox : public NumberBox::TGuarded<QSpinBox> {
    Q_OBJECT
public:
    explicit TIntegerBox(QWidget* aParent = nullptr);
};
