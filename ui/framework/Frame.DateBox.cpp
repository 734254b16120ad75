/*
 * Lets date and time boxes be typed as a fixed pattern of digits and separators rather than
 * section by section. MaskOf turns the display format into a mask, and the functions of
 * DateBoxTyping edit a text and its caret against that mask without touching a widget. A key press
 * copies the line edit's text, runs those functions, writes the result back and sets the box's
 * value once validate accepts it. A format that gives no mask falls back to the Qt base class
 * throughout.
 */
#include "Frame.DateBox.h"

#include "Sys.DateTime.h"

#include <QCalendarWidget>
#include <QMouseEvent>

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace DateBoxTyping {

namespace {

// Cannot collide with a separator: MaskOf copies only characters that are not letters into the
// mask as they are.
constexpr QChar kDigit = u'd';

// A position outside the mask counts as no separator, which is what stops SkipSeparators at the
// mask's end.
bool IsSeparator(const QString& aMask, int aAt) { return aAt >= 0 && aAt < aMask.size() && aMask.at(aAt) != kDigit; }

// The start and width of the section holding position aAt.
QPair<int, int> SectionAt(const QString& aMask, int aAt) {
    // In "dd-dd-dddd" position 4 gives start 3 and width 2. The end position 10 still belongs to
    // the last section, start 6 and width 4.
    int start = aAt;
    while (start > 0 && !IsSeparator(aMask, start - 1)) --start;
    int end = aAt;
    while (end < aMask.size() && !IsSeparator(aMask, end)) ++end;
    return {start, end - start};
}

// Past the separators at aCaret, writing those the text lacks.
void SkipSeparators(const QString& aMask, QString& aText, int& aCaret) {
    while (IsSeparator(aMask, aCaret)) {
        if (aCaret >= aText.size()) aText.append(aMask.at(aCaret));
        ++aCaret;
    }
}

bool IsSeparatorKey(QChar aKey) { return aKey == u'-' || aKey == u'/' || aKey == u'.' || aKey == u':' || aKey == u' '; }

}  // namespace

// One mask character per character shown: "dd-MM-yyyy" becomes "dd-dd-dddd". An empty result tells
// the callers to leave the box to Qt.
QString MaskOf(const QString& aDisplayFormat) {
    QString mask;
    for (int i = 0; i < aDisplayFormat.size();) {
        const QChar c = aDisplayFormat.at(i);
        int run = 1;
        while (i + run < aDisplayFormat.size() && aDisplayFormat.at(i + run) == c) ++run;
        const bool letter = c.isLetter();
        if (letter) {
            // Only numbers of a fixed width: dd MM yy yyyy HH hh mm ss zzz.
            const bool fixed = ((c == u'd' || c == u'M' || c == u'H' || c == u'h' || c == u'm' || c == u's') && run == 2) ||
                               (c == u'y' && (run == 2 || run == 4)) || (c == u'z' && run == 3);
            // A lone "d" or a month's name varies in length, so text and mask positions would no
            // longer match.
            if (!fixed) return QString();
            mask += QString(run, kDigit);
        } else if (c == u'\'') {
            return QString();  // quoted text: not a numeric format
        } else {
            mask += QString(run, c);
        }
        i += run;
    }
    return mask;
}

// Returns whether the key was taken, not whether the text changed: a digit after a whole text is
// swallowed with true, a letter gives false and goes on to the base class.
bool Type(const QString& aMask, QChar aKey, QString& aText, int& aCaret, int aSelStart, int aSelLength) {
    if (aMask.isEmpty() || (!aKey.isDigit() && !IsSeparatorKey(aKey))) return false;
    // A text of another form (the blank of a box without date) or a whole
    // selection: the text starts anew; a part selected: it is written over.
    if (Fit(aMask, aText, false) == QValidator::Invalid || (aSelLength > 0 && aSelLength >= aText.size())) {
        aText.clear();
        aCaret = 0;
    } else if (aSelLength > 0) {
        aCaret = aSelStart;
    }
    aCaret = std::clamp(aCaret, 0, int(aText.size()));
    if (aKey.isDigit()) {
        SkipSeparators(aMask, aText, aCaret);
        if (aCaret >= aMask.size()) return true;  // the text is whole: nothing more to write
        if (aCaret < aText.size()) aText[aCaret] = aKey;
        else aText.append(aKey);
        ++aCaret;
        // At the text's end the separator follows at once: "3" then "1" gives "31-" with the caret
        // at 3. Within a text the caret stays before the separator, and the next digit steps over
        // it first.
        if (aCaret >= aText.size()) SkipSeparators(aMask, aText, aCaret);
        return true;
    }
    // A separator: past the one at the caret, or the section padded with zeros.
    if (IsSeparator(aMask, aCaret)) {
        SkipSeparators(aMask, aText, aCaret);
        return true;
    }
    const auto [start, width] = SectionAt(aMask, aCaret);
    const int typed = aCaret - start;
    // An untouched or full section swallows the key. So "31-12" can be typed with its "-",
    // although "31" has already written one.
    if (typed <= 0 || typed >= width) return true;
    // "5" then "-" gives "05-" with the caret at 3. Digits of the section right of the caret are
    // replaced: at caret 1, "31-12-2024" becomes "03-12-2024".
    const QString section = aText.mid(start, typed).rightJustified(width, u'0');
    aText = aText.left(start) + section + aText.mid(start + width);
    aCaret = start + width;
    SkipSeparators(aMask, aText, aCaret);
    return true;
}

void Backspace(const QString& aMask, QString& aText, int& aCaret, int aSelStart, int aSelLength) {
    if (aSelLength > 0) {
        if (aSelLength >= aText.size()) {
            aText.clear();
            aCaret = 0;
        } else {
            // Only the caret moves, since removing characters from the middle would shift the rest
            // off their mask positions.
            aCaret = aSelStart;
        }
        return;
    }
    if (aCaret <= 0) return;
    if (aCaret >= aText.size()) {
        // "31-1" becomes "31-" and then "31"; the next digit writes the separator again.
        aText.chop(1);
        while (!aText.isEmpty() && IsSeparator(aMask, int(aText.size()) - 1)) aText.chop(1);
        aCaret = int(aText.size());
        return;
    }
    // Within a text nothing is erased: from caret 3 in "31-12-2024" it passes the separator and
    // lands on 1.
    --aCaret;
    while (aCaret > 0 && IsSeparator(aMask, aCaret)) --aCaret;
}

// Any text that follows the mask so far is Intermediate. So is a whole one that does not parse,
// such as "31-02-2024", which can then still be typed over.
QValidator::State Fit(const QString& aMask, const QString& aText, bool aWholeParses) {
    if (aMask.isEmpty() || aText.size() > aMask.size()) return QValidator::Invalid;
    for (int i = 0; i < aText.size(); ++i) {
        const bool digit = aMask.at(i) == kDigit;
        if (digit ? !aText.at(i).isDigit() : aText.at(i) != aMask.at(i)) return QValidator::Invalid;
    }
    return aText.size() == aMask.size() && aWholeParses ? QValidator::Acceptable : QValidator::Intermediate;
}

}  // namespace DateBoxTyping

// ---------------------------------------------------------------- the editors

template <typename TBase>
bool TTypedDateTime<TBase>::IsBlank(const QString& aText) const {
    return !this->specialValueText().isEmpty() && (aText.trimmed().isEmpty() || aText == this->specialValueText());
}

template <typename TBase>
QDateTime TTypedDateTime<TBase>::Parse(const QString& aText) const {
    const QString format = this->displayFormat();
    QDateTime at;
    // The half the format does not show comes from the current value, so a time box keeps its date
    // and the range check compares full date-times.
    if (this->displayedSections() & QDateTimeEdit::DateSections_Mask) {
        const QDate date = QDate::fromString(aText, format);
        at = date.isValid() ? QDateTime(date, this->time()) : QDateTime();
    } else {
        const QTime time = QTime::fromString(aText, format);
        at = time.isValid() ? QDateTime(this->date(), time) : QDateTime();
    }
    if (!at.isValid() || at < this->minimumDateTime() || at > this->maximumDateTime()) return QDateTime();
    return at;
}

template <typename TBase>
void TTypedDateTime<TBase>::CalendarOnTodayWhenBlank() {
    // A blank box stands on its lowest date: its calendar opens on today's
    // month rather than on January 1900.
    if (!this->calendarPopup() || this->specialValueText().isEmpty() || this->date() != this->minimumDate()) return;
    QCalendarWidget* calendar = this->calendarWidget();
    if (!calendar || !calendar->isVisible()) return;
    const QDate today = TDateTime::Today().Date();
    // Only the page shown changes; the box keeps its value.
    calendar->setCurrentPage(today.year(), today.month());
}

template <typename TBase>
void TTypedDateTime<TBase>::mousePressEvent(QMouseEvent* aEvent) {
    // The base class opens the popup, so it must run before the calendar's visibility is checked.
    TBase::mousePressEvent(aEvent);
    CalendarOnTodayWhenBlank();
}

template <typename TBase>
void TTypedDateTime<TBase>::keyPressEvent(QKeyEvent* aEvent) {
    const QString mask = DateBoxTyping::MaskOf(this->displayFormat());
    QLineEdit* edit = this->lineEdit();
    // Shift is not excluded, because some keyboards need it for a separator.
    const bool plain = !(aEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (mask.isEmpty() || !edit || this->isReadOnly() || !plain) {
        TBase::keyPressEvent(aEvent);
        CalendarOnTodayWhenBlank();
        return;
    }
    QString text = edit->text();
    int caret = edit->cursorPosition();
    const int selStart = edit->hasSelectedText() ? edit->selectionStart() : -1;
    const int selLength = edit->hasSelectedText() ? int(edit->selectedText().size()) : 0;
    bool taken = false;
    if (aEvent->key() == Qt::Key_Backspace) {
        // The special text does not follow the mask, so it is dropped before the edit.
        if (IsBlank(text)) text.clear();
        DateBoxTyping::Backspace(mask, text, caret, selStart, selLength);
        taken = true;
    } else if (!aEvent->text().isEmpty()) {
        taken = DateBoxTyping::Type(mask, aEvent->text().at(0), text, caret, selStart, selLength);
    }
    if (!taken) {
        TBase::keyPressEvent(aEvent);
        CalendarOnTodayWhenBlank();
        return;
    }
    // Qt's box would read the text section by section as it changes: the
    // text is set quietly, and the value taken once the text is whole.
    {
        const QSignalBlocker quiet(edit);
        edit->setText(text);
        edit->setCursorPosition(caret);
    }
    int at = caret;
    // An impossible or out-of-range date leaves the value alone. A text erased to nothing is
    // Acceptable in a box with a special text, and sets the minimum.
    if (validate(text, at) == QValidator::Acceptable) {
        this->setDateTime(dateTimeFromText(text));
        const QSignalBlocker quiet(edit);
        // setDateTime rewrites the text and may move the caret, so it is put back.
        edit->setCursorPosition(caret);
    }
    aEvent->accept();
}

template <typename TBase>
QValidator::State TTypedDateTime<TBase>::validate(QString& aInput, int& aPos) const {
    Q_UNUSED(aPos);
    const QString mask = DateBoxTyping::MaskOf(this->displayFormat());
    if (mask.isEmpty()) return TBase::validate(aInput, aPos);
    if (IsBlank(aInput)) return QValidator::Acceptable;
    return DateBoxTyping::Fit(mask, aInput, Parse(aInput).isValid());
}

template <typename TBase>
QDateTime TTypedDateTime<TBase>::dateTimeFromText(const QString& aText) const {
    if (DateBoxTyping::MaskOf(this->displayFormat()).isEmpty()) return TBase::dateTimeFromText(aText);
    if (IsBlank(aText)) return this->minimumDateTime();
    const QDateTime at = Parse(aText);
    // An unfinished text yields the current value, never a null one.
    return at.isValid() ? at : this->dateTime();
}

template <typename TBase>
void TTypedDateTime<TBase>::fixup(QString& aInput) const {
    // An unfinished text is not mended into another date: the box goes back
    // to its value when it is left.
    if (DateBoxTyping::MaskOf(this->displayFormat()).isEmpty()) TBase::fixup(aInput);
}

// The members are defined in this source file, so each base used elsewhere needs its instantiation
// here.
template class TTypedDateTime<QDateEdit>;
template class TTypedDateTime<QTimeEdit>;

// ---------------------------------------------------------------- makers

QDateEdit* NewBlankableDateBox(QWidget* aParent, const QString& aName, bool aStartBlank) {
    auto* d = new TDateEdit(aParent);
    d->setObjectName(aName);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumDate(QDate(1900, 1, 1));
    // Qt shows this text while the value is the minimum, so 1 January 1900 means "no date" here.
    // It must not be empty, or IsBlank would never hold.
    d->setSpecialValueText(QStringLiteral(" "));
    if (aStartBlank) d->setDate(d->minimumDate());
    return d;
}

// Without a special text this box has no blank state: erasing its text leaves the last value in
// place.
QDateEdit* NewDateBox(QWidget* aParent, const QString& aName, const QDate& aDate) {
    auto* d = new TDateEdit(aDate, aParent);
    d->setObjectName(aName);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setCalendarPopup(true);
    return d;
}
