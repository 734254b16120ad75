/*
 * Stateless helpers used across the system: validators, text clean-up, name splitting, random
 * names, translation, date and number formats, small files and opening addresses. The validators
 * build on anchored regular expressions that are compiled once per thread and evaluated through
 * IsMatch, which discards empty matches. The text functions mostly rest on a few ASCII-only
 * helpers, and the date writers on fixed-width padding that doesn't depend on regional settings.
 * Failures are reported in two ways: validators and extractors answer false or empty text, while
 * the date parsers, the file functions and some range checks throw.
 */
#include "SysMisc.h"

#include "Sys.Deployment.h"
#include "Sys.Exceptions.h"
#include "Sys.FormatSettings.h"
#include "Sys.Http.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimeZone>
#include <QUrl>
#include <QUuid>
#include <QtEndian>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// ---------------------------------------------------------------------------
// Regular expressions. A match only counts when it is not empty, and the
// anchored patterns must cover the whole input: "$" alone would also accept a
// trailing line break, so "\z" is added behind the pattern.

QRegularExpression WholeInput(const QString& aPattern,
                              QRegularExpression::PatternOptions aOptions = QRegularExpression::NoPatternOption) {
    // The group makes "\z" apply to the whole pattern; without it, "a|b" would be anchored only in
    // its last alternative. It captures nothing, so group numbers in the pattern stay as written.
    return QRegularExpression(QStringLiteral("(?:%1)\\z").arg(aPattern), aOptions);
}

bool IsMatch(const QRegularExpression& aRe, const QString& aInput) {
    if (!aRe.isValid()) return false;
    // Goes through all matches, since a pattern can match emptily at first and find real text
    // further on.
    auto it = aRe.globalMatch(aInput);
    while (it.hasNext())
        if (it.next().capturedLength(0) > 0) return true;
    return false;
}

// The four alternatives together accept "+" followed by 11 or 12 digits, with no blanks or
// punctuation.
const QString kPhonePattern = QStringLiteral(
    R"re(^(\+[0-9]{3}[0-9]{9}|\+[0-9]{3}[0-9]{8}|\+[0-9]{2}[0-9]{9}|\+[0-9]{2}[0-9]{10})$)re");

// The optional first part is a display name ending in "<", captured as "angle". The conditional at
// the end asks for ">" only when that group took part in the match.
const QString kEmailPattern = QStringLiteral(
    R"re(^((?>[a-zA-Z\d!#$%&'*+\-/=?^_`{|}~]+\x20*|"((?=[\x01-\x7f])[^"\\]|\\[\x01-\x7f])*"\x20*)*(?<angle><))?((?!\.)(?>\.?[a-zA-Z\d!#$%&'*+\-/=?^_`{|}~]+)+|"((?=[\x01-\x7f])[^"\\]|\\[\x01-\x7f])*")@(((?!-)[a-zA-Z\d\-]+(?<!-)\.)+[a-zA-Z]{2,}|\[(((?(?<!\[)\.)(25[0-5]|2[0-4]\d|[01]?\d?\d)){4}|[a-zA-Z\d\-]*[a-zA-Z\d]:((?=[\x01-\x7f])[^\\\[\]]|\\[\x01-\x7f])+)\])(?(angle)>)$)re");

// The "*" also fits an empty text, but IsMatch doesn't count that; IsGSM therefore answers blank
// texts itself.
const QString kGsmPattern = QStringLiteral(
    R"re(^[@£$¥èéùìòÇØøÅå_ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ \n\^{}\[~\]\|\$€ÆæßÉ!\"#¤%&\'\(\)\*\+,-\.\/0123456789:;<=>\?¡ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÑÜ§¿abcdefghijklmnopqrstuvwxyzäöñüà]*$)re");

// One compiled copy per thread: matching stays free of shared state.
const QRegularExpression& PhoneRe() {
    thread_local const QRegularExpression re = WholeInput(kPhonePattern);
    return re;
}

// ---------------------------------------------------------------------------
// Text

const QString kAccentFrom = QStringLiteral("àáâãÀÁÂÃéèêÊÉÈôõóòöÔÕÓÒÖûúüùÛÚÜÙíìîïÍÌÎÏçÇºª");
// Pairs with kAccentFrom by position. Both must keep the same length, or ReplaceByTable would
// index past the end of the shorter one.
const QString kAccentTo = QStringLiteral("aaaaAAAAeeeEEEoooooOOOOOuuuuUUUUiiiiIIIIcCoa");
// The lower-case à, é, è, ì, ò, ù and the upper-case É are absent, so they stay as they are;
// kGsmPattern accepts them. Pairs by position with kSmsTo.
const QString kSmsFrom = QStringLiteral("çÇáâãÀÁÂÃêÊÈôõóöÔÕÓÒÖûúüÛÚÜÙíîïÍÌÎÏºª»«´`~^¨");
const QString kSmsTo = QStringLiteral("cCaaaAAAAeEEooooOOOOOuuuUUUUiiiIIIIoa><     ");

QString ReplaceByTable(const QString& aText, const QString& aFrom, const QString& aTo) {
    QString out = aText;
    for (QChar& c : out) {
        const qsizetype i = aFrom.indexOf(c);
        // One character replaces one, so the length stays the same, and a replacement isn't looked
        // up again.
        if (i >= 0) c = aTo[i];
    }
    return out;
}

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsAsciiAlnum(QChar c) { return IsAsciiDigit(c) || IsAsciiLetter(c); }

// Accented letters are dropped, not replaced: "São João" with no extras gives "SoJoo". Run
// RemoveAccent first when the base letters must survive.
QString KeepOnly(const QString& aText, const QString& aExtra) {
    QString out;
    out.reserve(aText.size());
    for (const QChar c : aText)
        if (IsAsciiAlnum(c) || aExtra.contains(c)) out += c;
    return out;
}

// Blanks are every character up to and including the space, as the callers'
// data has always been trimmed.
bool IsBlankChar(QChar c) { return c.unicode() <= 32; }

QString TrimLeftBlanks(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && IsBlankChar(s[i])) ++i;
    return s.mid(i);
}

QString TrimRightBlanks(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && IsBlankChar(s[n - 1])) --n;
    return s.left(n);
}

// Differs from QString::trimmed, which also strips Unicode spaces: a no-break space (160) is above
// 32 and stays.
QString TrimBlanks(const QString& s) { return TrimLeftBlanks(TrimRightBlanks(s)); }

bool IsBlank(const QString& s) { return TrimBlanks(s).isEmpty(); }

// Only a to z change, so "ação" becomes "AçãO". Each character maps to one character, which keeps
// the length.
QString AsciiUpper(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return out;
}

// Phone lists: drop the usual punctuation, ";" separates like ",".
QString NormalisePhones(const QString& aValue) {
    QString out;
    out.reserve(aValue.size());
    for (const QChar c : aValue) {
        // Letters and other signs pass through unchanged, and it is left to the phone checks to
        // refuse them.
        if (c == u' ' || c == u'-' || c == u'.' || c == u'(' || c == u')') continue;
        out += (c == u';') ? QChar(u',') : c;
    }
    return out;
}

bool AllDigits(const QString& s) {
    // Empty text counts as "not a number", so callers needn't test for it before converting.
    if (s.isEmpty()) return false;
    for (const QChar c : s)
        if (!IsAsciiDigit(c)) return false;
    return true;
}

// A random UUID without braces or hyphens: 32 upper-case hexadecimal characters.
QString RandomName() { return QUuid::createUuid().toString(QUuid::Id128).toUpper(); }

// ---------------------------------------------------------------------------
// HTTP for the translation service

// GET; false on any transport failure.
bool HttpGet(const QByteArray& aUrl, long& aStatus, QByteArray& aBody) {
    THttpRequest request;
    request.Url = aUrl;
    request.ConnectTimeoutMs = 5000;
    request.TimeoutMs = 15000;
    request.MaxAnswer = 16 * 1024 * 1024;  // a translation is never that big
    try {
        THttpResponse answer = HttpPerform(request);
        aStatus = answer.Status;
        aBody = std::move(answer.Body);
        // True means that an answer arrived, whatever its status; the caller must still look at
        // aStatus. On failure neither output is written.
        return true;
    } catch (const EHttpError&) {
        return false;
    }
}

// ---------------------------------------------------------------------------
// Dates

QString Pad(qint64 aValue, int aWidth) { return QStringLiteral("%1").arg(aValue, aWidth, 10, QChar(u'0')); }

bool IsFormattable(const TDateTime& aDate) {
    const QDate d = aDate.Date();
    // Years outside 1 to 9999 wouldn't fit the four-digit year that the ISO texts promise.
    return d.isValid() && d.year() >= 1 && d.year() <= 9999;
}

QString SaftDateTime(const TDateTime& aValue) {
    const QDate d = aValue.Date();
    return QStringLiteral("%1-%2-%3T%4:%5:%6")
        .arg(Pad(d.year(), 4), Pad(d.month(), 2), Pad(d.day(), 2), Pad(aValue.Hour(), 2), Pad(aValue.Minute(), 2),
             Pad(aValue.Second(), 2));
}

QString SaftDate(const TDateTime& aValue) {
    const QDate d = aValue.Date();
    return QStringLiteral("%1-%2-%3").arg(Pad(d.year(), 4), Pad(d.month(), 2), Pad(d.day(), 2));
}

TFormatSettings WithDecimalPoint() {
    // Works on a copy, so the decimal point doesn't leak into the global settings.
    TFormatSettings fs = TFormatSettings::Global();
    fs.DecimalSeparator = u'.';
    return fs;
}

}  // namespace

// ===========================================================================
// Validators

bool TSysMisc::IsValidEmail(const QString& Value) {
    thread_local const QRegularExpression re = WholeInput(kEmailPattern);
    // The pattern alone lets a display name or a quoted local part through
    // ("Nome <a@b.pt>", "\"a,b\"@c.pt"), which a mail sent to the field
    // would read as more than the one address.
    return IsSingleEmailAddress(Value) && IsMatch(re, Value);
}

bool TSysMisc::IsSingleEmailAddress(const QString& Value) {
    const qsizetype at = Value.indexOf(u'@');
    // "at <= 0" covers both a missing "@" (-1) and one with nothing before it. The other tests
    // refuse an empty domain and a second "@".
    if (at <= 0 || at == Value.size() - 1 || Value.indexOf(u'@', at + 1) >= 0) return false;
    for (const QChar ch : Value)
        if (ch.isSpace() || ch == u',' || ch == u';' || ch.category() == QChar::Other_Control) return false;
    return true;
}

bool TSysMisc::IsGSM(const QString& Value) {
    QString text = Value;
    // Line breaks are taken out before the test, so they don't decide the result.
    text.remove(u'\r');
    text.remove(u'\n');
    if (IsBlank(text)) return true;
    thread_local const QRegularExpression re = WholeInput(kGsmPattern);
    return IsMatch(re, text);
}

bool TSysMisc::IsValidPassword(const QString& NewPassword) {
    // The lookaheads ask for at least one digit and one ASCII letter, and the length must be 8 to
    // 32. Other signs are allowed here: "abc-1234" passes, though PasswordHasInvalidChars reports
    // it.
    thread_local const QRegularExpression re = WholeInput(QStringLiteral(R"re(^(?=.*\d)(?=.*[a-zA-Z]).{8,32}$)re"));
    return IsMatch(re, NewPassword);
}

bool TSysMisc::PasswordHasInvalidChars(const QString& NewPassword) {
    // A blank password has nothing to report. Without this line an empty one would fail IsMatch
    // and be called invalid.
    if (IsBlank(NewPassword)) return false;
    thread_local const QRegularExpression re = WholeInput(QStringLiteral("^[0-9a-zA-Z]*$"));
    return !IsMatch(re, NewPassword);
}

bool TSysMisc::IsValidPhone(const QString& Value) { return IsMatch(PhoneRe(), Value); }

bool TSysMisc::IsValidCellPhone(const QString& aCellPhone) {
    const QString phone = NormalisePhones(aCellPhone);
    // After the punctuation is gone, at least nine characters must be left.
    if (IsBlank(phone) || phone.size() <= 8) return false;
    if (phone.startsWith(QStringLiteral("+351"))) return IsValidPhone(phone);
    // Nine characters are taken as a national number: "900 000 000" is checked as "+351900000000".
    // Longer numbers without the +351 prefix only need to be digits after an optional "+".
    if (phone.size() == 9) return IsValidPhone(QStringLiteral("+351") + phone);
    const QString digits = phone.startsWith(u'+') ? phone.mid(1) : phone;
    return AllDigits(digits);
}

bool TSysMisc::SMSCellPhoneValidate(const QString& aCellPhone) {
    // The other overload rewrites its argument, so this one hands it a copy and throws away the
    // error list.
    QString copy = aCellPhone;
    QString errors;
    return SMSCellPhoneValidate(copy, errors);
}

bool TSysMisc::SMSCellPhoneValidate(QString& aCellPhone, QString& aCellPhoneError) {
    aCellPhoneError.clear();
    const QStringList pieces = NormalisePhones(aCellPhone).split(u',');
    // The caller gets the normalised list back, even when a number turns out wrong. The +351 added
    // below is used for the check and in the error text, not in this list.
    aCellPhone = pieces.join(u',');
    // A blank list fails with an empty error text, so callers must go by the result and not by
    // aCellPhoneError.
    if (IsBlank(aCellPhone)) return false;
    bool valid = true;
    for (const QString& piece : pieces) {
        QString checked = piece;
        if (!checked.startsWith(QStringLiteral("+351")) && checked.size() == 9) checked.prepend(QStringLiteral("+351"));
        if (!IsValidPhone(checked)) {
            if (!aCellPhoneError.isEmpty()) aCellPhoneError += QStringLiteral(", ");
            aCellPhoneError += checked;
            valid = false;
        }
    }
    return valid;
}

QString TSysMisc::DocumentCustomerName(const QString& aCode, const QString& aName) {
    // The default name needs both fields to be blank; a code with an empty name gives the empty
    // name back.
    return aCode.trimmed().isEmpty() && aName.trimmed().isEmpty() ? QStringLiteral("Consumidor final") : aName;
}

QString TSysMisc::DocumentCustomerTaxNumber(const QString& aNumber) {
    return aNumber.trimmed().isEmpty() ? FinalConsumerTaxNumber() : aNumber;
}

bool TSysMisc::IsValidTaxRegistratioNumber(QString& PTaxRegistrationNr, const QString& PCountryCode) {
    // Changes the caller's text, also when the number is then refused. TaxNumberRefusal relies on
    // this to notice blanks.
    PTaxRegistrationNr.remove(u' ');
    const QString& nr = PTaxRegistrationNr;
    if (nr.isEmpty()) return true;
    if (nr == QStringLiteral("999999990")) return false;
    // A lower-case "pt" is still Portugal and must not skip the check.
    const QString country = PCountryCode.trimmed();
    // Numbers of other countries are accepted unchecked; a blank country counts as Portugal.
    if (!country.isEmpty() && country.compare(QStringLiteral("PT"), Qt::CaseInsensitive) != 0) return true;
    if (nr.size() != 9 || !AllDigits(nr)) return false;
    if (!QStringLiteral("12356789").contains(nr[0])) return false;
    int sum = 0;
    // The first eight digits are weighted 9 down to 2. For "123456789" the sum is
    // 9+16+21+24+25+24+21+16 = 156, the remainder by 11 is 2, and 11 - 2 = 9 equals the last
    // digit.
    for (int i = 0; i < 8; ++i) sum += (nr[i].unicode() - u'0') * (9 - i);
    const int r = sum % 11;
    // Remainders 0 and 1 would give 11 and 10, which aren't single digits, so the check digit is
    // 0.
    const int check = (r == 0 || r == 1) ? 0 : 11 - r;
    return nr[8].unicode() - u'0' == check;
}

QString TSysMisc::TaxNumberRefusal(const QString& aNumber, const QString& aCountryCode, TTaxNumberHolder aHolder) {
    // The final consumer number is let through only for documents, and only when written exactly;
    // other holders go on to the normal check.
    if (aHolder == TTaxNumberHolder::Document && aNumber == FinalConsumerTaxNumber()) return QString();
    // A copy is checked because the validator strips spaces from its argument.
    QString checked = aNumber;
    const bool valid = IsValidTaxRegistratioNumber(checked, aCountryCode);
    const QString country = aCountryCode.trimmed();
    const bool portuguese = country.isEmpty() || country.compare(QStringLiteral("PT"), Qt::CaseInsensitive) == 0;
    // A Portuguese number must be valid as typed: with spaces inside, checked differs from aNumber
    // and the number is refused. Foreign numbers may contain spaces.
    if (valid && (checked == aNumber || !portuguese)) return QString();
    return QStringLiteral("O NIF %1 não é válido.").arg(aNumber.simplified().left(30));
}

bool TSysMisc::IsValidCustomCod(const QString& aCustomCod, int aLength) {
    thread_local const QRegularExpression re = WholeInput(QStringLiteral("^[-]?[0-9]+$"));
    // The length includes the minus sign, so "-12" fits a length of 3.
    return IsMatch(re, aCustomCod) && aCustomCod.size() == aLength;
}

// Only a to z make a text fail. Digits, signs, accented letters and the empty text count as upper
// case.
bool TSysMisc::IsUpperCase(const QString& Value) { return Value == AsciiUpper(Value); }

// ===========================================================================
// Text transformations

QString TSysMisc::RemoveAccent(const QString& aText) { return ReplaceByTable(aText, kAccentFrom, kAccentTo); }

QString TSysMisc::SMSValidCharacter(const QString& aText) { return ReplaceByTable(aText, kSmsFrom, kSmsTo); }

QString TSysMisc::RemoveInvisibleCharacters(const QString& Texto) { return KeepOnly(Texto, QStringLiteral("-.@_")); }

QString TSysMisc::RemoveSAFTCharacters(const QString& Texto) {
    return KeepOnly(Texto, QStringLiteral(" ()*+-./:=@\\_"));
}

QString TSysMisc::RemoveSpacesAndCharacters(const QString& Texto) { return KeepOnly(Texto, QString()); }

QString TSysMisc::RemoveCharsExceptDigitsAndLetters(const QString& aInput) {
    thread_local const QRegularExpression re(QStringLiteral("[^0-9a-zA-Z]+"));
    QString out = aInput;
    return out.remove(re);
}

QString TSysMisc::RemoveQuotationMarks(const QString& XValue) {
    QString out = XValue;
    return out.remove(u'"');
}

QString TSysMisc::AddStxEtx(const QString& StxEtxString) { return QChar(0x02) + StxEtxString + QChar(0x03); }

QString TSysMisc::RemoveStxEtx(const QString& StxEtxString) {
    QString out = StxEtxString;
    // Takes out the first mark of each kind wherever it stands. Further ones stay, and a text
    // without marks comes back unchanged.
    const qsizetype stx = out.indexOf(QChar(0x02));
    if (stx >= 0) out.remove(stx, 1);
    const qsizetype etx = out.indexOf(QChar(0x03));
    if (etx >= 0) out.remove(etx, 1);
    return out;
}

// Swaps the case of the first letter in both directions: "Nome" becomes "nome" and "nome" becomes
// "Nome". A first character outside A to Z and a to z is left alone.
QString TSysMisc::ShiftFirtsLetter(const QString& pField) {
    if (pField.isEmpty()) return pField;
    QString out = pField;
    const QChar c = out[0];
    if (c >= u'A' && c <= u'Z')
        out[0] = QChar(c.unicode() + 32);
    else if (c >= u'a' && c <= u'z')
        out[0] = QChar(c.unicode() - 32);
    return out;
}

QString TSysMisc::CamelCase(const QString& s) {
    const QString lower = s.toLower();
    QString out;
    out.reserve(lower.size());
    for (qsizetype i = 0; i < lower.size(); ++i) {
        // Only a space starts a new word, so "ana-maria SILVA" becomes "Ana-maria Silva".
        if (i == 0 || lower[i - 1] == u' ') {
            // Keep a surrogate pair together when upper-casing.
            const qsizetype len = (lower[i].isHighSurrogate() && i + 1 < lower.size()) ? 2 : 1;
            // Appended to a separate text because upper-casing can lengthen it: "ß" becomes "SS".
            out += lower.mid(i, len).toUpper();
            i += len - 1;
        } else {
            out += lower[i];
        }
    }
    return out;
}

QString TSysMisc::Substr(const QString& TEXTO, int NINICIO, int NCONTADOR) {
    // Positions count from 1: Substr("ABCDE", 2, 3) gives "BCD". A start below 1 is raised to 1
    // without shortening the count, so (-1, 2) gives "AB".
    const int start = qMax(1, NINICIO);
    if (NCONTADOR <= 0 || start > TEXTO.size()) return QString();
    return TEXTO.mid(start - 1, NCONTADOR);
}

QString TSysMisc::AddLeadingZeros(const QString& Avalue, int ACount) {
    // Only whole unsigned numbers get zeros: "0-5" or "00,5" would be wrong.
    if (!AllDigits(Avalue)) return Avalue;
    return AddLeadingZerosStr(Avalue, ACount);
}

// Pads any text without looking at its content: "7" at 3 gives "007". Text that is already long
// enough is never cut.
QString TSysMisc::AddLeadingZerosStr(const QString& Avalue, int ACount) {
    if (Avalue.size() >= ACount) return Avalue;
    return QString(ACount - Avalue.size(), u'0') + Avalue;
}

QString TSysMisc::HTMLEncode(const QString& Data) {
    QString out = Data;
    // Must come first; later it would also encode the "&" of the entities added below, and "<"
    // would end up as "&amp;lt;".
    out.replace(u'&', QStringLiteral("&amp;"));
    out.replace(u'<', QStringLiteral("&lt;"));
    out.replace(u'>', QStringLiteral("&gt;"));
    out.replace(u'"', QStringLiteral("&quot;"));
    return out;
}

QString TSysMisc::GetHref(const QString& HTML) {
    if (HTML.isEmpty()) return QString();
    // Takes the first href whose value is quoted; the capture ends at the next quote of either
    // kind. The value is returned as written, with entities left undecoded.
    thread_local const QRegularExpression re(QStringLiteral(R"re(href\s*=\s*["'](.*?)["'])re"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(HTML);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString TSysMisc::GetPostalCodeNumber(const QString& Texto) {
    QString digits;
    for (const QChar c : Texto)
        if (IsAsciiDigit(c)) digits += c;
    // From seven digits on, a hyphen goes after the fourth: "1000 001" gives "1000-001". Shorter
    // results such as "1000" stay plain.
    if (digits.size() > 6) digits.insert(4, u'-');
    return digits;
}

QString TSysMisc::ExtractStringBetweenDelims(const QString& Input, const QString& Delim1, const QString& Delim2) {
    const QRegularExpression re =
        WholeInput(QStringLiteral("^%1(.*?)%2$").arg(QRegularExpression::escape(Delim1),
                                                      QRegularExpression::escape(Delim2)),
                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = re.match(Input);
    if (!m.hasMatch() || m.capturedLength(0) == 0) return QString();
    return m.captured(1);
}

QString TSysMisc::ExtractBetweenTags(const QString& Line, const QString& TagI, const QString& TagF) {
    if (TagI.isEmpty() || TagF.isEmpty()) return QString();
    const qsizetype start = Line.indexOf(TagI);
    if (start < 0) return QString();
    const qsizetype from = start + TagI.size();
    // Searching behind the opening tag ignores closing tags that come earlier and lets both tags
    // be the same text.
    const qsizetype end = Line.indexOf(TagF, from);
    if (end < 0) return QString();
    return Line.mid(from, end - from);
}

bool TSysMisc::MatchStringBetweenDelims(const QString& Input, const QString& Delim1, const QString& Delim2) {
    const QRegularExpression re(QStringLiteral(".*%1.*%2.*").arg(QRegularExpression::escape(Delim1),
                                                                  QRegularExpression::escape(Delim2)),
                                QRegularExpression::DotMatchesEverythingOption);
    return IsMatch(re, Input);
}

// Each entry found after the end of the one before: the leftmost find of
// each leaves the most room for the rest (what the pattern ".*a.*b.*" says,
// without building a pattern for every row of a list).
bool TSysMisc::MatchStringWithDelims(const QString& Input, const QStringList& DelimList) {
    // An empty match does not count: an empty text matches nothing.
    if (Input.isEmpty()) return false;
    qsizetype from = 0;
    for (const QString& d : DelimList) {
        const qsizetype at = Input.indexOf(d, from);
        if (at < 0) return false;
        // Moving past the whole entry rules out overlaps: "aba" doesn't match the list "ab", "ba".
        // An empty list matches any text that isn't empty.
        from = at + d.size();
    }
    return true;
}

// ===========================================================================
// Names

QString TSysMisc::GetFirstName(const QString& MemberName) {
    const QString name = TrimLeftBlanks(MemberName);
    // Only the space separates names; a tab between two words keeps them together.
    const qsizetype blank = name.indexOf(u' ');
    return blank < 0 ? name : name.left(blank);
}

QString TSysMisc::GetLastName(const QString& MemberName) {
    const QString name = TrimRightBlanks(MemberName);
    const qsizetype blank = name.lastIndexOf(u' ');
    // With no space, lastIndexOf gives -1 and mid(0) returns the whole name, so a single name is
    // also the last name.
    return TrimLeftBlanks(name.mid(blank + 1));
}

QString TSysMisc::GetFirstLastName(const QString& MemberName) {
    const QString name = TrimBlanks(MemberName);
    // Avoids doubling a single name: "Ana" stays "Ana", while "Ana Maria Silva" becomes "Ana
    // Silva".
    if (name.contains(u' ')) return GetFirstName(name) + u' ' + GetLastName(name);
    return GetFirstName(name);
}

QString TSysMisc::GetFirstLastNameInitials(const QString& MemberName) {
    const QString name = TrimBlanks(MemberName);
    // "ana silva" gives "AS", a single name gives one letter, and a blank name gives empty text.
    QString out = GetFirstName(name).left(1).toUpper();
    if (name.contains(u' ')) out += GetLastName(name).left(1).toUpper();
    return out;
}

// ===========================================================================
// Generators

QString TSysMisc::RandomComponentName() { return QStringLiteral("rcn") + RandomName(); }

// The extension is appended as given, so the caller must include the dot.
QString TSysMisc::RandomFileName(const QString& aExtention) { return RandomName() + aExtention; }

QString TSysMisc::RandomPassword(int PLen) {
    static const QString kChars = QStringLiteral("2345679abcdefghmnpqrstxzwy");
    QString out;
    if (PLen < 1) return out;
    out.reserve(PLen);
    QRandomGenerator* rng = QRandomGenerator::system();
    // The upper bound is exclusive, so the index stays inside kChars. The generator draws on the
    // operating system's random source, not on a seeded sequence.
    for (int i = 0; i < PLen; ++i) out += kChars[static_cast<qsizetype>(rng->bounded(kChars.size()))];
    return out;
}

// ===========================================================================
// Translation

QString TSysMisc::Translate(const QString& aLang, const QString& aText,
                            const std::function<void(const QString&)>& aUpdate) {
    // The comparison is exact: "pt" in lower case goes to the service. Text that needs no
    // translation still reaches the callback, so callers can rely on it here.
    if (aLang == QStringLiteral("PT") || IsBlank(aText)) {
        if (aUpdate) aUpdate(aText);
        return aText;
    }
    QString result;
    try {
        QString base = TSysDeployment::GetInstance().Value(QStringLiteral("TranslateBaseUrl")).trimmed();
        if (base.isEmpty()) return QString();
        if (!base.endsWith(u'/')) base += u'/';
        // The language is encoded too: it must not be able to change the query.
        const QByteArray url = base.toUtf8() + "translate_a/t?client=dict-chrome-ex&sl=pt-PT&tl=" +
                               QUrl::toPercentEncoding(aLang) + "&q=" + QUrl::toPercentEncoding(aText);
        long status = 0;
        QByteArray body;
        // As with the other failures, the answer is empty text and aUpdate isn't called, so
        // whatever the callback would overwrite stays in place.
        if (!HttpGet(url, status, body) || status != 200) return QString();
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
        if (error.error != QJsonParseError::NoError || !doc.isArray()) return QString();
        for (const QJsonValue& v : doc.array()) {
            // The translation is joined from the string entries of the top-level array; other
            // entries are skipped. One quote is cut from the start of a piece and one from the end
            // of the joined text.
            if (!v.isString()) continue;
            QString piece = v.toString();
            if (piece.startsWith(u'"')) piece.remove(0, 1);
            result += piece;
            if (result.endsWith(u'"')) result.chop(1);
        }
        // Decoded after joining, so an escape sequence that is split between two pieces is still
        // read as a whole.
        result = QUrl::fromPercentEncoding(result.toUtf8());
    } catch (...) {
        return QString();
    }
    // Runs outside the try block, so an exception thrown by the callback reaches the caller and
    // isn't taken for a failed translation.
    if (aUpdate) aUpdate(result);
    return result;
}

// ===========================================================================
// Date and time texts

QString TSysMisc::DateToString(const TDateTime& aDate) {
    return TFormatSettings::FormatDateTime(QStringLiteral("dd-mm-yyyy"), aDate);
}

TDateTime TSysMisc::StringToDate(const QString& aDate) {
    const QStringList parts = aDate.split(u'-');
    auto fail = [&aDate]() {
        return EConvertError(QStringLiteral("\"%1\" não é uma data válida (dd-mm-aaaa)").arg(aDate));
    };
    if (parts.size() != 3) throw fail();
    int values[3];
    for (int i = 0; i < 3; ++i) {
        const QString p = parts[i].trimmed();
        // The nine-digit limit keeps the number inside an int. Leading zeros are optional, so
        // "5-3-2024" is accepted.
        bool ok = AllDigits(p) && p.size() <= 9;
        values[i] = ok ? p.toInt(&ok) : 0;
        if (!ok) throw fail();
    }
    // The parts arrive as day, month, year. A two-digit year isn't expanded: "24" means the year
    // 24.
    const QDate date(values[2], values[1], values[0]);
    if (!date.isValid() || values[2] < 1) throw fail();
    return TDateTime::FromDate(date);
}

QString TSysMisc::FormatDateToSAFT(const TDateTime& aDate) { return SaftDate(aDate); }

QString TSysMisc::FormatDateTimeToSAFT(const TDateTime& aDateTime) { return SaftDateTime(aDateTime); }

QString TSysMisc::FormatDateToQrCode(const TDateTime& aDate) {
    const QDate d = aDate.Date();
    return Pad(d.year(), 4) + Pad(d.month(), 2) + Pad(d.day(), 2);
}

QString TSysMisc::DateAndTimeFromIso8601SEPA(const TDateTime& aDate) {
    // The two SEPA writers refuse dates without a four-digit year, whereas the SAFT writers format
    // whatever they are given.
    if (!IsFormattable(aDate))
        throw ESysError(QStringLiteral(
            "Ocorreu um erro ao formatar a data com formato \"yyyy\"-\"mm\"-\"dd\"T\"hh\":\"nn\":\"ss\"\" "));
    return SaftDateTime(aDate);
}

QString TSysMisc::DateFromIso8601SEPA(const TDateTime& aDate) {
    if (!IsFormattable(aDate))
        throw ESysError(QStringLiteral("Ocorreu um erro ao formatar a data com formato\"yyy-mm-dd\" "));
    return SaftDate(aDate);
}

// A text with a zone (Z or an offset) names an instant: it is converted to this
// machine's local wall clock, the clock TDateTime holds. A text without a zone
// is already wall-clock time and is taken as it stands. Writing adds the local
// offset of that moment, so writing and reading again gives the same value.
TDateTime TSysMisc::DateTimeFromIso8601(const QString& Value) {
    // Groups 1 to 3 are the date, 4 to 6 the time, 7 the fraction and 8 the zone. The code below
    // depends on these numbers.
    thread_local const QRegularExpression re = WholeInput(QStringLiteral(
        R"re(^(\d{4})-(\d{2})-(\d{2})(?:T(\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?)?(Z|[+-]\d{2}:?\d{2})?$)re"));
    const QString text = Value.trimmed();
    const QRegularExpressionMatch m = re.match(text);
    auto fail = [&Value]() {
        return EConvertError(QStringLiteral("\"%1\" não é uma data e hora ISO 8601 válida").arg(Value));
    };
    if (!m.hasMatch()) throw fail();
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid()) throw fail();
    const bool hasTime = m.capturedLength(4) > 0;
    // A group that took no part is captured as empty text and converts to 0, so a date alone means
    // midnight.
    int h = m.captured(4).toInt(), n = m.captured(5).toInt(), s = m.captured(6).toInt();
    int ms = 0;
    // Padding and cutting yields milliseconds: ".5" becomes "500" and ".1239" becomes "123", cut
    // and not rounded.
    if (m.capturedLength(7) > 0) ms = (m.captured(7) + QStringLiteral("00")).left(3).toInt();
    // 24:00:00 is the end of the day.
    bool endOfDay = false;
    // QTime doesn't accept hour 24, so the hour becomes 0 and a day is added below:
    // 2024-12-31T24:00:00 is midnight of 2025-01-01.
    if (h == 24 && n == 0 && s == 0 && ms == 0) {
        endOfDay = true;
        h = 0;
    }
    const QTime time(h, n, s, ms);
    if (!time.isValid()) throw fail();
    const QDate day = endOfDay ? date.addDays(1) : date;
    const QString zone = m.captured(8);
    // A date without a time isn't shifted even when it has a zone, as a conversion could move it
    // to another day.
    if (!hasTime || zone.isEmpty()) return TDateTime::FromDateTime(day, time);
    int offset = 0;
    if (zone != QStringLiteral("Z")) {
        QString digits = zone.mid(1);
        digits.remove(u':');
        const int zh = digits.left(2).toInt(), zm = digits.mid(2, 2).toInt();
        if (zh > 14 || zm > 59) throw fail();
        // Seconds east of UTC: "+05:30" gives 5 * 3600 + 30 * 60 = 19800, and a minus sign turns
        // the result around.
        offset = (zh * 3600 + zm * 60) * (zone[0] == u'-' ? -1 : 1);
    }
    const QDateTime instant(day, time, QTimeZone(offset));
    return TDateTime::FromQDateTime(instant.toLocalTime());
}

QString TSysMisc::DateTimeFromIso8601(const TDateTime& aValue) {
    const QDateTime local = aValue.ToQDateTime();
    // The offset is the one in force at that moment, so summer and winter dates can differ. An
    // invalid value gets offset 0, which is written as "Z".
    const int offset = local.isValid() ? local.offsetFromUtc() : 0;
    QString zone = QStringLiteral("Z");
    if (offset != 0) {
        // The sign is written separately, so the hours and minutes are padded as positive numbers:
        // -12600 seconds are 210 minutes, or "-03:30".
        const int a = std::abs(offset) / 60;
        zone = (offset < 0 ? QStringLiteral("-") : QStringLiteral("+")) + Pad(a / 60, 2) + u':' + Pad(a % 60, 2);
    }
    return SaftDateTime(aValue) + u'.' + Pad(aValue.Millisecond(), 3) + zone;
}

TDateTime TSysMisc::StrToDateTimeFormat(const QString& aDateTime) {
    TFormatSettings fs = TFormatSettings::Global();
    // Only the date separator is replaced in this copy; the remaining settings still come from the
    // global ones.
    fs.DateSeparator = u'.';
    return TFormatSettings::StrToDateTime(aDateTime, fs);
}

QString TSysMisc::FormatedDatePeriod(const TDateTime& aBeginDate, const TDateTime& aEndDate) {
    const QString format = QStringLiteral("dd-mmm-yyyy");
    return QStringLiteral("%1 a %2").arg(TFormatSettings::FormatDateTime(format, aBeginDate),
                                         TFormatSettings::FormatDateTime(format, aEndDate));
}

QString TSysMisc::GetNotifyDescription(const QString& AClassDescription, const TDateTime& AClassStart) {
    return AClassDescription + QStringLiteral(", ") +
           TFormatSettings::FormatDateTime(QStringLiteral(" ddd dd mmm, hh:nn"), AClassStart, TFormatSettings::PtPT());
}

QString TSysMisc::TimeAgoString(const TDateTime& PDate, const TDateTime& PReferenceDate) {
    // A moment after the reference date has no "ago" text.
    if (PDate > PReferenceDate) return QString();
    const qint64 span = PDate.Ms() - PReferenceDate.Ms();  // zero or negative
    // Division truncates toward zero, so with a span of zero or less all parts are zero or
    // negative. Ninety minutes ago is -5400000 ms: days 0, hours -1, minutes -30.
    const qint64 days = span / TDateTime::MsPerDay;
    const qint64 rest = span % TDateTime::MsPerDay;
    const qint64 hours = rest / 3600000;
    const qint64 minutes = (rest % 3600000) / 60000;
    if (days != 0) {
        // "Ontem" means 24 to just under 48 hours ago, not the calendar day before: an event 20
        // hours ago is shown in hours even if midnight lies between.
        if (days == -1)
            return QStringLiteral("Ontem às ") + TFormatSettings::FormatDateTime(QStringLiteral("hh:nn"), PDate);
        return TFormatSettings::FormatDateTime(QStringLiteral("hh:nn, dd mmm, yyyy "), PDate);
    }
    const QString when =
        TFormatSettings::FormatDateTime(QStringLiteral("dd mmm, yyyy "), PDate, TFormatSettings::PtPT());
    // The largest unit that isn't zero decides the text and smaller ones are dropped, so ninety
    // minutes read "Há 01 hora". The singular needs its own branch.
    if (hours == -1) return QStringLiteral("Há %1 hora, ").arg(Pad(-hours, 2)) + when;
    if (hours < -1) return QStringLiteral("Há %1 horas, ").arg(Pad(-hours, 2)) + when;
    if (minutes == -1) return QStringLiteral("Há %1 minuto, ").arg(Pad(-minutes, 2)) + when;
    if (minutes < -1) return QStringLiteral("Há %1 minutos, ").arg(Pad(-minutes, 2)) + when;
    return QStringLiteral("Agora mesmo, ") + when;
}

// ===========================================================================
// Date arithmetic

int TSysMisc::AgeOfAPerson(const TDateTime& aBirthday, const TDateTime& aCurrentDate) {
    const QDate birth = aBirthday.Date();
    const QDate current = aCurrentDate.Date();
    if (birth > current) return 0;
    int age = current.year() - birth.year();
    // Takes off the year whose birthday hasn't come yet. Someone born on 29 February 2000 is 22 on
    // 28 February 2023 and 23 the day after.
    if (current.month() < birth.month() || (current.month() == birth.month() && current.day() < birth.day())) --age;
    return age;
}

bool TSysMisc::CheckBirthday(const TDateTime& aBirthday, const TDateTime& aCurrentDate) {
    // A zero or negative value counts as no birthday. A birthday on 29 February is matched only in
    // leap years.
    if (aBirthday.Ms() <= 0) return false;
    const QDate birth = aBirthday.Date();
    const QDate current = aCurrentDate.Date();
    return birth.month() == current.month() && birth.day() == current.day();
}

TDateTime TSysMisc::ConcatDateTime(const TDateTime& aDate, const TDateTime& aTime) {
    // The day comes from aDate and the time from aTime; the time of the first and the date of the
    // second are ignored.
    return aDate.DatePart().AddMs(aTime.MsOfDay());
}

// The 64-bit factor keeps a large number of days from overflowing an int. The time of day goes
// along with the date.
TDateTime TSysMisc::AddPaymentTolerance(const TDateTime& StartDate, int Days) { return StartDate.AddHours(24LL * Days); }

TDateTime TSysMisc::RoundDateTimeTo(const TDateTime& aDt, int aRoundingValue) {
    if (aRoundingValue <= 0) return aDt;
    // aRoundingValue is the number of steps in a day: 24 rounds to hours, 96 to quarters. 10:08 is
    // 608 minutes, or 40.53 quarters, which rounds to 41 and gives 10:15.
    const long double units = static_cast<long double>(aDt.Ms()) * aRoundingValue / TDateTime::MsPerDay;
    const long double rounded = std::nearbyint(units);  // default rounding: half to even
    return TDateTime::FromMs(std::llround(rounded * TDateTime::MsPerDay / aRoundingValue));
}

// Whole days are dropped: 90000 seconds leave 3600, which is 01:00.
TDateTime TSysMisc::SecondsToTime(quint32 Seconds) { return TDateTime::FromMs((Seconds % 86400u) * 1000LL); }

quint32 TSysMisc::TimeToSeconds(const TDateTime& Time) {
    // Counts from midnight, ignoring the date and the milliseconds.
    return static_cast<quint32>(Time.Hour() * 3600 + Time.Minute() * 60 + Time.Second());
}

double TSysMisc::MinToDecHours(int aMinutes) { return aMinutes / 60.0; }

void TSysMisc::ConvertMinutesToHoursAndMinutes(int aValueInMinute, int& Hours, int& Minutes) {
    // 135 minutes give 2 and 15. For a negative value both parts carry the sign: -90 gives -1 and
    // -30.
    Hours = aValueInMinute / 60;
    Minutes = aValueInMinute % 60;
}

TDateTime TSysMisc::EasterDate(int aYear) {
    if (aYear < 1 || aYear > 9999) throw ERangeError(QStringLiteral("Ano inválido: %1").arg(aYear));
    // Gauss's Easter computation for the Gregorian calendar. For 2024: a=10, b=0, c=1, M=24, N=5,
    // d=4, e=5, so d + e + 22 = 31 and Easter falls on 31 March.
    const int a = aYear % 19, b = aYear % 4, c = aYear % 7;
    const int k = aYear / 100, p = (13 + 8 * k) / 25, q = k / 4;
    const int M = (15 - p + k - q) % 30, N = (4 + k - q) % 7;
    const int d = (19 * a + M) % 30, e = (2 * b + 4 * c + 6 * d + N) % 7;
    int month = 3, day = d + e + 22;
    // From d + e = 10 on, the day passes 31 March; taking off those 31 days turns d + e + 22 into
    // d + e - 9 in April.
    if (d + e >= 10) {
        month = 4;
        day = d + e - 9;
        // The two exceptions of the method: 26 April moves to the 19th, and 25 April to the 18th
        // under the conditions below. In 1954 d=28, e=6 and a=16, so the 25th becomes the 18th.
        if (day == 26)
            day = 19;
        else if (day == 25 && d == 28 && e == 6 && a > 10)
            day = 18;
    }
    return TDateTime::FromDate(aYear, month, day);
}

// 1128 hours are 47 days: Easter on 31 March 2024 gives 13 February.
TDateTime TSysMisc::CarnivalDate(int aYear) { return EasterDate(aYear).AddHours(-1128); }

// ===========================================================================
// Numbers

QString TSysMisc::FormatCurrency(double aValue) {
    return TFormatSettings::FormatFloat(QStringLiteral("#,##0.00"), aValue);
}

// Rounded values have two decimals; unrounded ones have at least two and keep further digits. The
// separator is a point whatever the global settings say.
QString TSysMisc::FormatDoubleToSAFT(double aValue, bool aRound) {
    const QString format = aRound ? QStringLiteral("##################0.00")
                                  : QStringLiteral("####################0.00#################");
    return TFormatSettings::FormatFloat(format, aValue, WithDecimalPoint());
}

QString TSysMisc::FormatDoubleToSAFT6Dec(double aValue, bool aRound) {
    if (!aRound) return FormatDoubleToSAFT(aValue, false);
    // Between two and six decimals: trailing zeros after the second one are left out.
    return TFormatSettings::FormatFloat(QStringLiteral("##################0.00####"), aValue, WithDecimalPoint());
}

double TSysMisc::Exponent(double NUMERO, int FATOR) { return std::pow(NUMERO, FATOR); }

// Reads optional blanks, a sign and a hexadecimal prefix ("$", "0x" or "x"): "$1F" gives 31 and
// "-0x10" gives -16. Anything unreadable makes the whole result 0, as with "12a", so 0 can't be
// told apart from a failure.
int TSysMisc::DVal(const QString& TEXTO) {
    qsizetype i = 0;
    const qsizetype n = TEXTO.size();
    while (i < n && TEXTO[i] == u' ') ++i;
    bool negative = false;
    if (i < n && (TEXTO[i] == u'+' || TEXTO[i] == u'-')) negative = TEXTO[i++] == u'-';
    int base = 10;
    if (i < n && TEXTO[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && TEXTO[i] == u'0' && (TEXTO[i + 1] == u'x' || TEXTO[i + 1] == u'X')) {
        base = 16;
        i += 2;
    } else if (i < n && (TEXTO[i] == u'x' || TEXTO[i] == u'X')) {
        base = 16;
        ++i;
    }
    // Nothing is left after the sign or prefix, as in "-" or "$".
    if (i >= n) return 0;
    qint64 value = 0;
    for (; i < n; ++i) {
        const QChar c = TEXTO[i];
        int digit;
        if (IsAsciiDigit(c))
            digit = c.unicode() - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c.unicode() - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        else
            return 0;
        value = value * base + digit;
        // Tested after each digit, so the 64-bit value can't overflow on long texts. The limit is
        // one above the largest int because "-2147483648" is valid; the test below refuses that
        // number without the sign.
        if (value > static_cast<qint64>(std::numeric_limits<int>::max()) + 1) return 0;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return 0;
    return static_cast<int>(value);
}

QString TSysMisc::HexToDec(const QString& TEXTHEXA) {
    double sum = 0;
    const qsizetype n = TEXTHEXA.size();
    for (qsizetype pos = 0; pos < n; ++pos) {
        // Digits are taken from the right, so pos is the power of 16: "1F" is 15 * 1 + 1 * 16 =
        // 31.
        const QChar c = TEXTHEXA[n - 1 - pos];
        int value;
        if (c >= u'A' && c <= u'F')
            value = c.unicode() - u'A' + 10;
        else if (c >= u'a' && c <= u'f')
            value = c.unicode() - u'a' + 10;
        else
            value = DVal(QString(c));
        // The sum is a double, which is exact up to 2 to the power of 53, or thirteen hexadecimal
        // digits.
        sum += value * std::pow(16.0, static_cast<double>(pos));
    }
    return TFormatSettings::FloatToStr(sum);
}

QString TSysMisc::DecToBin(qint64 iDec) {
    QString out;
    // Remainders come out lowest bit first and are therefore put in front: 6 gives "0", "10",
    // "110". Zero and negative numbers skip the loop and give empty text.
    for (qint64 v = iDec; v > 0; v /= 2) out.prepend(v % 2 ? u'1' : u'0');
    return out;
}

QString TSysMisc::IntToBin(qint64 Value) { return DecToBin(Value); }

qint64 TSysMisc::BinToDec(const QString& Str) {
    qint64 value = 0;
    // The whole text is checked first, so a wrong character gives 0 even in a text long enough to
    // raise the range error.
    for (const QChar c : Str)
        if (c != u'0' && c != u'1') return 0;
    for (const QChar c : Str) {
        // Tested before doubling, because signed overflow is undefined. Up to 63 significant bits
        // fit.
        if (value > (std::numeric_limits<qint64>::max() >> 1))
            throw ERangeError(QStringLiteral("O número binário \"%1\" é demasiado grande").arg(Str));
        value = value * 2 + (c == u'1' ? 1 : 0);
    }
    return value;
}

// ===========================================================================
// Files and log

void TSysMisc::StringToFile(const QString& s, const QString& FileName) {
    // The file holds bare UTF-16 little-endian without a byte order mark, two bytes per code unit:
    // "Olá" takes six bytes. StringFromFile reads exactly this form.
    QByteArray bytes(s.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) qToLittleEndian<quint16>(s[i].unicode(), bytes.data() + 2 * i);
    // Written aside and renamed, so a failed write never leaves half a file.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EInOutError(
            QStringLiteral("Não foi possível criar o ficheiro \"%1\": %2").arg(FileName, file.errorString()));
    // The target is replaced only by commit. If the write falls short, commit is skipped and
    // QSaveFile discards its temporary file, leaving an existing file as it was.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw EInOutError(
            QStringLiteral("Não foi possível gravar o ficheiro \"%1\": %2").arg(FileName, file.errorString()));
}

QString TSysMisc::StringFromFile(const QString& FileName) {
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(
            QStringLiteral("Não foi possível abrir o ficheiro \"%1\": %2").arg(FileName, file.errorString()));
    const QByteArray bytes = file.readAll();
    // readAll can't signal an error in its result, since an empty file also gives no bytes.
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(
            QStringLiteral("Não foi possível ler o ficheiro \"%1\": %2").arg(FileName, file.errorString()));
    // An odd number of bytes can't be whole code units, and the loop below would drop the last
    // byte unnoticed.
    if (bytes.size() % 2 != 0)
        throw EInOutError(QStringLiteral("O ficheiro \"%1\" não contém texto UTF-16 válido").arg(FileName));
    QString out(bytes.size() / 2, Qt::Uninitialized);
    // A byte order mark isn't removed; it would become the first character.
    for (qsizetype i = 0; i < out.size(); ++i) out[i] = QChar(qFromLittleEndian<quint16>(bytes.constData() + 2 * i));
    return out;
}

void TSysMisc::Log(const QString& msg) { qDebug().noquote() << msg; }

// ===========================================================================

bool TUrlOpen::Open(const QString& URL) {
    if (URL.trimmed().isEmpty()) return false;
    QUrl url;
    // Existing paths are tried first, because in a path such as "C:/x" the drive letter would be
    // read as a URL scheme.
    if (QFileInfo::exists(URL)) {
        url = QUrl::fromLocalFile(QFileInfo(URL).absoluteFilePath());
    } else {
        url = QUrl(URL, QUrl::TolerantMode);
        // Text without a scheme, such as a bare host name, is completed by fromUserInput.
        if (url.scheme().isEmpty()) url = QUrl::fromUserInput(URL);
    }
    if (!url.isValid()) return false;
    return QDesktopServices::openUrl(url);
}

QString TSysMisc::CountOf(qint64 aCount, const QString& aOne, const QString& aMany) {
    // Only exactly 1 takes the singular, so zero is written with aMany.
    return QStringLiteral("%1 %2").arg(aCount).arg(aCount == 1 ? aOne : aMany);
}
