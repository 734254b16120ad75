/*
 * Builds receipt text and printer commands as byte arrays and passes them to an opened printer. A
 * job is either made in steps, with InitializeDocumentPrint first, then the text, then
 * CloseDocumentPrint or EndDocumentPrint, or handed over whole to SendJob. Bytes reach the printer
 * through Send, which throws when fewer are taken than were given.
 */
#include "Print.Base.h"

#include "Sys.VarSettingsVantor.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr char kEsc = 0x1B;

// The length is passed along, so a zero byte in a command would not end the array early.
QByteArray Bytes(std::initializer_list<char> aBytes) { return QByteArray(aBytes.begin(), qsizetype(aBytes.size())); }

// Double-strike off, sent around the header and footer texts.
QByteArray DoubleStrikeOff() { return Bytes({kEsc, 'G', '0'}); }

QByteArray LineBreak() { return QByteArrayLiteral("\r\n"); }

// Halves to the even neighbour.
int RoundHalfEven(double aValue) { return int(std::nearbyint(aValue)); }

// Windows-1252 at 0x80..0x9F; the rest of its upper half is Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// One code point gives exactly one byte. The euro sign, 0x20AC, is entry 0 of the table and gives
// 0x80; codes 0x80 to 0x9F match no entry and give "?".
char Cp1252Of(char32_t aCode) {
    if (aCode < 0x80 || (aCode >= 0xA0 && aCode <= 0xFF)) return char(aCode);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] && kCp1252High[i] == aCode) return char(0x80 + i);
    return '?';
}

}  // namespace

QByteArray TPrintBase::StartOfJobBytes() { return Bytes({kEsc, '@', kEsc, 't', 0x10, kEsc, 'R', 0x0C}); }

QByteArray TPrintBase::EndOfJobBytes() { return Bytes({kEsc, 'd', 0x07, kEsc, 'm'}); }

// All five codes are below 0x80, so TextBytes turns this string back into the same bytes.
QString TPrintBase::OpenCashDrawerCommand() { return QString::fromLatin1(Bytes({kEsc, 'p', 0x30, 0x40, 0x50})); }

QByteArray TPrintBase::TextBytes(const QString& aText) {
    QByteArray out;
    out.reserve(aText.size());
    // Going by code points makes a surrogate pair one "?" instead of two.
    for (char32_t code : aText.toUcs4()) out.append(Cp1252Of(code));
    return out;
}

QByteArray TPrintBase::CenterTextBytes(const QString& aWord, int aNumberClumns) {
    const int length = int(aWord.size());
    // The half is rounded on the end column, not on the padding: on 48 columns, 5 characters end
    // at 26.5, rounded to 26, and 7 end at 27.5, rounded to 28, so both get 21 blanks.
    const int pad = RoundHalfEven((aNumberClumns - length) / 2.0 + length) - length;
    return LineBreak() + TextBytes(QString(qMax(pad, 0), QLatin1Char(' ')) + aWord);
}

void TPrintBase::StrToStringList(const QString& aSource, QStringList& aList, int aFixedLen) {
    // A width below two would never shorten the text.
    const qsizetype piece = qMax(aFixedLen - 1, 1);
    QString rest = aSource;
    // With aFixedLen 10 a text of 10 characters gives pieces of 9 and 1. The second test ends the
    // loop when aFixedLen is below two and the piece is held at one character.
    while (rest.size() >= aFixedLen && rest.size() > piece) {
        aList << rest.left(piece);
        rest = rest.mid(piece);
    }
    // Reached for an empty text too, so at least one piece is added and a caller looping over them
    // still prints its line.
    aList << rest;
}

QByteArray TPrintBase::HeaderBytes(const QString& aCompanyName, int aPrinterColumn, int aPrinterMarg) {
    QStringList pieces;
    StrToStringList(aCompanyName, pieces, aPrinterColumn - aPrinterMarg);
    const int length = int(aCompanyName.size());
    // The pieces end where the whole name would end if centred; a name
    // longer than the line ends at the line's end instead of running over.
    const int end = qMin(length + RoundHalfEven((aPrinterColumn - length) / 2.0), aPrinterColumn);
    QByteArray out;
    for (const QString& p : pieces) {
        // The pieces share one end column: 60 characters on 48 columns with a margin of 4 are cut
        // into 43 and 17, end is held at 48, and they get 5 and 31 blanks.
        const int pad = end - int(p.size());
        out += DoubleStrikeOff() + LineBreak() + TextBytes(QString(qMax(pad, 0), QLatin1Char(' ')) + p) + LineBreak() +
               DoubleStrikeOff();
    }
    return out + LineBreak();
}

QByteArray TPrintBase::FooterBytes(const QString& aExtractByUser, TDateTime aExtractDate, int aColumn1, int aColumn2) {
    // The two blanks keep the name apart from the date. A name too long for aColumn1 is not cut
    // and moves the date right.
    const QString user = (aExtractByUser + QStringLiteral("  ")).leftJustified(aColumn1, QLatin1Char(' '));
    const QString date = aExtractDate.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")).rightJustified(aColumn2, QLatin1Char(' '));
    return LineBreak() + DoubleStrikeOff() + TextBytes(user + date) + DoubleStrikeOff();
}

void TPrintBase::Send(iRawPrinter& aHandle, const QByteArray& aBytes) {
    const qint64 sent = aHandle.Write(aBytes);
    // A partial write is a failure too and is not repeated, since sending the array again could
    // print its start twice.
    if (sent == aBytes.size()) return;
    const QString cause = sent < 0 ? aHandle.ErrorString()
                                   : QStringLiteral("só %1 de %2 bytes foram aceites").arg(sent).arg(aBytes.size());
    throw EPrintError(QStringLiteral("A impressora \"%1\" não recebeu o talão: %2").arg(aHandle.Name(), cause));
}

void TPrintBase::InitializeDocumentPrint(const QString& aDocName, iRawPrinter& Handle) {
    if (!Handle.StartDoc(aDocName))
        throw EPrintError(QStringLiteral("Não foi possível iniciar a impressão na impressora \"%1\": %2")
                              .arg(Handle.Name(), Handle.ErrorString()));
    Send(Handle, StartOfJobBytes());
}

// The feed and cut must go out while the job is still open.
void TPrintBase::CloseDocumentPrint(const QString& /*aDocName*/, iRawPrinter& Handle) {
    Send(Handle, EndOfJobBytes());
    EndDocumentPrint(Handle);
}

void TPrintBase::EndDocumentPrint(iRawPrinter& Handle) {
    if (!Handle.EndDoc())
        throw EPrintError(QStringLiteral("A impressora \"%1\" não concluiu a impressão: %2").arg(Handle.Name(), Handle.ErrorString()));
}

// Control characters pass through unchanged, so the string of OpenCashDrawerCommand can be sent
// this way.
void TPrintBase::CommandPrint(const QString& TextoUnicode, iRawPrinter& Handle) { Send(Handle, TextBytes(TextoUnicode)); }

void TPrintBase::CenterText(const QString& Word, int NumberClumns, iRawPrinter& Handle) {
    Send(Handle, CenterTextBytes(Word, NumberClumns));
}

void TPrintBase::Header(const QString& aCompanyName, iRawPrinter& aHandle) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    Send(aHandle, HeaderBytes(aCompanyName, settings.PrinterColumn(), settings.PrinterMarg()));
}

void TPrintBase::Footer(const QString& aExtractByUser, TDateTime aExtractDate, int aColumn1, int aColumn2, iRawPrinter& aHandle) {
    Send(aHandle, FooterBytes(aExtractByUser, aExtractDate, aColumn1, aColumn2));
}

QString TPrintBase::PadL(const QString& aText, int aWidth, QChar aFill) {
    // Signed, so a text wider than aWidth gives a negative count and is returned whole.
    const qsizetype missing = aWidth - aText.size();
    return missing > 0 ? QString(missing, aFill) + aText : aText;
}

QByteArray TPrintBase::BoldOnBytes() { return Bytes({kEsc, 'G', '1'}); }

QByteArray TPrintBase::BoldOffBytes() { return DoubleStrikeOff(); }

QString TPrintBase::ReceiptPrinterName() {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    return settings.UseActivePrinter() ? QStringLiteral("Default") : settings.UsePrinter();
}

// Nothing is added to aBytes, so it must already hold the start and end commands it needs.
void TPrintBase::SendJob(const QString& aDocName, const QByteArray& aBytes, iRawPrinter& Handle) {
    if (!Handle.StartDoc(aDocName))
        throw EPrintError(QStringLiteral("Não foi possível iniciar a impressão na impressora \"%1\": %2")
                              .arg(Handle.Name(), Handle.ErrorString()));
    Send(Handle, aBytes);
    EndDocumentPrint(Handle);
}
