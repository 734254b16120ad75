#pragma once
// The program's date and time editors: Qt's date and time boxes (arrows,
// calendar popup, everything a QDateEdit or QTimeEdit does) that also take
// a typed value in their numeric display format ("dd-MM-yyyy", "HH:mm").
// Qt's own boxes edit one section at a time and drop what does not fit the
// section while it is typed (a year typed digit by digit never passes), so
// these take the keys themselves: a digit writes over the character at the
// caret, the separators come by themselves, a separator typed in the middle
// of a section pads it with zeros ("1-1-2027" gives 01-01-2027), a whole
// selection starts the text anew. The value changes once the text is a
// whole valid date or time; an unfinished text goes back to the value when
// the box is left. A box whose format has a section of another kind (a
// month's name) keeps Qt's own editing.
//
// Every screen makes its boxes as TDateEdit and TTimeEdit (or through the
// functions below), never as QDateEdit or QTimeEdit.

#include <QDateEdit>
#include <QString>
#include <QTimeEdit>
#include <QValidator>

class QKeyEvent;
class QMouseEvent;

namespace DateBoxTyping {

// A display format as typed characters: 'd' a digit, anything else a
// separator; empty when the format has a section that is not numeric and
// of fixed width.
QString MaskOf(const QString& aDisplayFormat);
// One key on the text: aText and aCaret (the selection from aSelStart of
// aSelLength, none when 0) become what the box shows next. False when the
// key is not one it takes (nothing changes).
bool Type(const QString& aMask, QChar aKey, QString& aText, int& aCaret, int aSelStart, int aSelLength);
// Backspace: the character before the caret at the end of the text goes
// (a separator with it); elsewhere the caret only moves left.
void Backspace(const QString& aMask, QString& aText, int& aCaret, int aSelStart, int aSelLength);
// Whether aText fits the mask: whole (Acceptable when aWhole parses),
// begun (Intermediate) or not at all (Invalid).
QValidator::State Fit(const QString& aMask, const QString& aText, bool aWholeParses);

}  // namespace DateBoxTyping

// What every editor of the framework is (a check of the screens looks for it).
class iTypedDateTime {
public:
    virtual ~iTypedDateTime() = default;
};

template <typename TBase>
class TTypedDateTime : public TBase, public iTypedDateTime {
public:
    using TBase::TBase;

protected:
    void keyPressEvent(QKeyEvent* aEvent) override;
    void mousePressEvent(QMouseEvent* aEvent) override;
    QValidator::State validate(QString& aInput, int& aPos) const override;
    QDateTime dateTimeFromText(const QString& aText) const override;
    void fixup(QString& aInput) const override;

private:
    void CalendarOnTodayWhenBlank();
    bool IsBlank(const QString& aText) const;
    QDateTime Parse(const QString& aText) const;
};

class TDateEdit : public TTypedDateTime<QDateEdit> {
public:
    using TTypedDateTime<QDateEdit>::TTypedDateTime;
};

class TTimeEdit : public TTypedDateTime<QTimeEdit> {
public:
    using TTypedDateTime<QTimeEdit>::TTypedDateTime;
};

// A "dd-MM-yyyy" box with a calendar popup, named aName; aStartBlank: it
// opens on the blank date (else on Qt's default until a date is set).
// Its lowest date (1 January 1900) shows blank: the box can stand for "no date".
QDateEdit* NewBlankableDateBox(QWidget* aParent, const QString& aName, bool aStartBlank = true);
// A "dd-MM-yyyy" box with a calendar popup, named aName, on aDate.
QDateEdit* NewDateBox(QWidget* aParent, const QString& aName, const QDate& aDate);
