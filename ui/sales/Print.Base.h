#pragma once
// Raw ESC/POS output to a receipt printer: the start and end of a job, text,
// centred text, a centred header and a two-column footer, and the sequence
// that opens the cash drawer. The bytes are made by pure functions (the
// ...Bytes members) and sent unchanged as a raw job; a job that the printer
// refuses, or bytes it does not take, raise EPrintError rather than being
// lost.
//
// Text goes out in Windows-1252, the character table the job selects;
// characters outside it become "?".

#include "Sys.DateTime.h"
#include "Sys.Exceptions.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A raw print job that failed: the text names the printer and the cause.
VANTOR_DECLARE_ERROR(EPrintError, ESysError)
// No receipt printer to print on: none named in the settings, or no default
// printer at the print service.
VANTOR_DECLARE_ERROR(ENoPrinterError, EPrintError)

// An opened receipt printer taking one raw job at a time.
class iRawPrinter {
public:
    virtual ~iRawPrinter() = default;
    virtual QString Name() const = 0;
    // Starts a raw job of one page named aDocName; false when refused.
    virtual bool StartDoc(const QString& aDocName) = 0;
    // The bytes the printer took, -1 when none could be sent.
    virtual qint64 Write(const QByteArray& aBytes) = 0;
    // Ends the page and the job and sends it; false when that failed.
    virtual bool EndDoc() = 0;
    // Why the last call failed.
    virtual QString ErrorString() const = 0;
};

class TPrintBase {
public:
    // ESC @, ESC t 16 (Windows-1252), ESC R 12.
    static QByteArray StartOfJobBytes();
    // ESC d 7 (feed seven lines), ESC m (partial cut).
    static QByteArray EndOfJobBytes();
    // ESC p on pin 2, 64 x 2 ms on, 80 x 2 ms off.
    static QString OpenCashDrawerCommand();
    // The text in Windows-1252.
    static QByteArray TextBytes(const QString& aText);
    // A line break, then the text centred on aNumberClumns columns (none
    // when it is as wide as the line or wider).
    static QByteArray CenterTextBytes(const QString& aWord, int aNumberClumns);
    // The company name centred, in pieces of less than aPrinterColumn -
    // aPrinterMarg characters, between double-strike-off commands.
    static QByteArray HeaderBytes(const QString& aCompanyName, int aPrinterColumn, int aPrinterMarg);
    // "user  " padded right to aColumn1, the date "dd-mm-yyyy hh:nn:ss"
    // padded left to aColumn2, after a line break.
    static QByteArray FooterBytes(const QString& aExtractByUser, TDateTime aExtractDate, int aColumn1, int aColumn2);
    // aSource cut into pieces of at most aFixedLen - 1 characters (at least
    // one), appended to aList; a text shorter than aFixedLen is one piece.
    static void StrToStringList(const QString& aSource, QStringList& aList, int aFixedLen);
    // aText preceded by copies of aFill up to aWidth characters (unchanged
    // when it is as long or longer).
    static QString PadL(const QString& aText, int aWidth, QChar aFill = QLatin1Char(' '));
    // ESC G 1 / ESC G 0: double strike (the tickets' bold) on and off.
    static QByteArray BoldOnBytes();
    static QByteArray BoldOffBytes();
    // The receipt printer of the settings: "Default" (the system's default
    // printer) when UseActivePrinter is on, else UsePrinter.
    static QString ReceiptPrinterName();
    static inline const QString NoPrinterText = QStringLiteral("Não existe nenhuma impressora configurada.");

    // A whole job made beforehand: starts it, sends aBytes, ends it.
    void SendJob(const QString& aDocName, const QByteArray& aBytes, iRawPrinter& Handle);

    // Starts the raw job and sends the start-of-job commands.
    void InitializeDocumentPrint(const QString& aDocName, iRawPrinter& Handle);
    // Feeds, cuts and ends the job.
    void CloseDocumentPrint(const QString& aDocName, iRawPrinter& Handle);
    // Ends the job as it stands (a drawer job: no feed, no cut).
    void EndDocumentPrint(iRawPrinter& Handle);
    // The text as it is, no line end added.
    void CommandPrint(const QString& TextoUnicode, iRawPrinter& Handle);
    void CenterText(const QString& Word, int NumberClumns, iRawPrinter& Handle);
    // Line width and margin from the settings (PrinterColumn, PrinterMarg).
    void Header(const QString& aCompanyName, iRawPrinter& aHandle);
    void Footer(const QString& aExtractByUser, TDateTime aExtractDate, int aColumn1, int aColumn2, iRawPrinter& aHandle);

private:
    static void Send(iRawPrinter& aHandle, const QByteArray& aBytes);
};
