// Raw receipt output: the exact ESC/POS bytes of a job, of the cash drawer,
// of centred text, header and footer, taken through a recording printer; a
// printer that refuses the job or some bytes is reported, not ignored.

#include "Module.Loader.h"
#include "Print.Base.h"
#include "Print.Cups.h"
#include "Print.QrCode.h"
#include "Sys.VarSettingsVantor.h"

#include <QTemporaryDir>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Keeps every byte sent; can be told to fail one step.
class TRecordingPrinter : public iRawPrinter {
public:
    // WriteNone and WriteShort act on each Write, not just one, so the first bytes a job sends
    // already meet the fault.
    enum class TFault { None, Start, WriteNone, WriteShort, End };
    explicit TRecordingPrinter(TFault aFault = TFault::None) : FFault(aFault) {}

    QString Name() const override { return QStringLiteral("Talões"); }
    bool StartDoc(const QString& aDocName) override {
        DocName = aDocName;
        return FFault != TFault::Start;
    }
    qint64 Write(const QByteArray& aBytes) override {
        if (FFault == TFault::WriteNone) return -1;
        // Takes one byte and says so. For an empty array qMin gives 0, so an empty write still
        // counts as complete.
        if (FFault == TFault::WriteShort) {
            Bytes += aBytes.left(1);
            return qMin<qint64>(1, aBytes.size());
        }
        Bytes += aBytes;
        return aBytes.size();
    }
    bool EndDoc() override {
        Ended = FFault != TFault::End;
        return Ended;
    }
    // Fixed text, so a test can recognise it after the colon of a reported error.
    QString ErrorString() const override { return QStringLiteral("papel esgotado"); }

    QString DocName;
    QByteArray Bytes;
    bool Ended = false;

private:
    TFault FFault;
};

// Adjacent literals such as "1b40" "1b7410" are joined before the call, so the split only shows
// where one command ends and the next begins.
QByteArray Hex(const char* aHex) { return QByteArray::fromHex(aHex); }

TEST(PrintBase, JobAndDrawerBytes) {
    TPrintBase print;
    TRecordingPrinter job;
    print.InitializeDocumentPrint(QStringLiteral("Talão 12"), job);
    print.CommandPrint(QStringLiteral("OLA"), job);
    print.CloseDocumentPrint(QStringLiteral("Talão 12"), job);
    EXPECT_EQ(job.DocName, QStringLiteral("Talão 12"));
    // The eight bytes before the text come from InitializeDocumentPrint, the last five from
    // CloseDocumentPrint; CommandPrint adds nothing around its text.
    EXPECT_EQ(job.Bytes, Hex("1b40" "1b7410" "1b520c") + "OLA" + Hex("1b6407" "1b6d"));
    EXPECT_TRUE(job.Ended);

    // The drawer job ends with EndDocumentPrint, which closes the job without the five trailing
    // bytes CloseDocumentPrint sends.
    TRecordingPrinter drawer;
    print.InitializeDocumentPrint(QStringLiteral("Gaveta"), drawer);
    print.CommandPrint(TPrintBase::OpenCashDrawerCommand(), drawer);
    print.EndDocumentPrint(drawer);
    EXPECT_EQ(drawer.Bytes, Hex("1b40" "1b7410" "1b520c" "1b70304050"));
    EXPECT_TRUE(drawer.Ended);
}

TEST(PrintBase, CentredTextOnFortyEightColumns) {
    struct TCase {
        // Length 11 gives 18.5 + 11 = 29.5, rounded to 30, so 19 spaces; 13 gives 30.5, also 30,
        // so 17. Length 60 would give -6: no spaces are added and the text is neither cut nor
        // wrapped.
        int Length, Spaces;
    };
    // Round((48 - L) / 2 + L) - L, halves to even: 29.5 -> 30, 30.5 -> 30.
    for (const TCase& c : {TCase{10, 19}, TCase{11, 19}, TCase{13, 17}, TCase{47, 1}, TCase{48, 0}, TCase{60, 0}, TCase{0, 24}}) {
        const QString word(c.Length, QLatin1Char('x'));
        EXPECT_EQ(TPrintBase::CenterTextBytes(word, 48), "\r\n" + QByteArray(c.Spaces, ' ') + word.toLatin1())
            << "length " << c.Length;
    }
    TRecordingPrinter printer;
    TPrintBase().CenterText(QStringLiteral("Obrigado"), 48, printer);
    EXPECT_EQ(printer.Bytes, "\r\n" + QByteArray(20, ' ') + "Obrigado");
}

TEST(PrintBase, TextGoesOutInWindows1252) {
    // The euro sign, dash and curly quotes (80, 96, 93, 94) lie in the range where Windows-1252
    // differs from Latin-1, so a plain toLatin1() would not pass here.
    EXPECT_EQ(TPrintBase::TextBytes(QStringLiteral("Açaí 5€ – “ok”")), Hex("41e761ed203580209620936f6b94"));
    // Outside the table: one "?" per character.
    EXPECT_EQ(TPrintBase::TextBytes(QStringLiteral("Ω✓")), "??");
}

TEST(PrintBase, PiecesOfAFixedLength) {
    struct TCase {
        int Source, FixedLen;
        // Expected lengths in order. A piece holds at most FixedLen - 1 characters and at least
        // one: 95 at 48 splits into 47 + 47 + 1. Empty text still yields one empty piece.
        QList<int> Pieces;
    };
    const TCase cases[] = {
        {10, 48, {10}}, {47, 48, {47}}, {48, 48, {47, 1}}, {95, 48, {47, 47, 1}}, {0, 48, {0}},
        // A width that could never shorten the text still ends.
        {3, 1, {1, 1, 1}}, {2, 0, {1, 1}},
    };
    for (const TCase& c : cases) {
        // The list starts with an entry to show that pieces are appended after what is there,
        // hence the i + 1 below.
        QStringList list{QStringLiteral("antes")};
        TPrintBase::StrToStringList(QString(c.Source, QLatin1Char('a')), list, c.FixedLen);
        // Must be an ASSERT: the loop below indexes the list and would run past its end if pieces
        // were missing.
        ASSERT_EQ(list.size(), c.Pieces.size() + 1) << c.Source << "/" << c.FixedLen;
        EXPECT_EQ(list.first(), QStringLiteral("antes"));
        for (qsizetype i = 0; i < c.Pieces.size(); ++i) EXPECT_EQ(list[i + 1].size(), c.Pieces[i]) << c.Source << "/" << c.FixedLen;
    }
}

// One piece as the header prints it, with the same command before and after. The blank line that
// ends a header comes once, after the last piece, so the tests add it themselves.
QByteArray HeaderLine(int aSpaces, const QByteArray& aText) {
    return Hex("1b4730") + "\r\n" + QByteArray(aSpaces, ' ') + aText + "\r\n" + Hex("1b4730");
}

TEST(PrintBase, HeaderIsCentredInPieces) {
    // Fits: centred (A = Round((48 - 16) / 2) = 16).
    EXPECT_EQ(TPrintBase::HeaderBytes(QStringLiteral("Vantor Demo, Lda"), 48, 0), HeaderLine(16, "Vantor Demo, Lda") + "\r\n");
    // Two pieces of a 50-character name: both end at the line's end, none runs over it.
    const QByteArray name = QByteArray(40, 'a') + QByteArray(10, 'b');
    // The first piece has 1 + 47 = 48 columns. The second is not centred by itself, which would
    // need 23 spaces, but padded with 45 so that its 3 characters also end at column 48.
    EXPECT_EQ(TPrintBase::HeaderBytes(QString::fromLatin1(name), 48, 0),
              HeaderLine(1, name.left(47)) + HeaderLine(45, name.mid(47)) + "\r\n");
    // The margin narrows the pieces: 30 columns less 10 of margin.
    const QByteArray mid = QByteArray(25, 'c');
    // 30 - 10 = 20 allows pieces of 19. Both end at the same column again: 8 + 19 = 27 and 21 + 6
    // = 27.
    EXPECT_EQ(TPrintBase::HeaderBytes(QString::fromLatin1(mid), 30, 10),
              HeaderLine(8, mid.left(19)) + HeaderLine(21, mid.mid(19)) + "\r\n");

    // The operation reads the line width and margin from the settings.
    auto& settings = TSysVarSettingsVantor::GetInstance();
    settings.SetPrinterColumn(32);
    settings.SetPrinterMarg(0);
    TRecordingPrinter printer;
    TPrintBase().Header(QStringLiteral("Clube"), printer);
    // The settings are one shared instance that outlives this test, so the width goes back to 48
    // for whatever runs next.
    settings.SetPrinterColumn(48);
    // (32 - 5) / 2 = 13.5, rounded to the even 14.
    EXPECT_EQ(printer.Bytes, HeaderLine(14, "Clube") + "\r\n");
}

// The name is padded on its right and the time on its left: 6 + 14 = 20 and 9 + 19 = 28, together
// a 48-column line. When both parts exceed their columns, two spaces still separate them.
TEST(PrintBase, FooterHasTwoPaddedColumns) {
    const TDateTime when = TDateTime::EncodeDateTime(2026, 3, 7, 9, 5, 3);
    EXPECT_EQ(TPrintBase::FooterBytes(QStringLiteral("Helena"), when, 20, 28),
              "\r\n" + Hex("1b4730") + "Helena" + QByteArray(14, ' ') + QByteArray(9, ' ') + "07-03-2026 09:05:03" + Hex("1b4730"));
    // Parts already as wide as their columns go out unpadded.
    EXPECT_EQ(TPrintBase::FooterBytes(QStringLiteral("Utilizador"), when, 5, 10),
              "\r\n" + Hex("1b4730") + "Utilizador  07-03-2026 09:05:03" + Hex("1b4730"));
}

TEST(PrintBase, FailuresAreReported) {
    using F = TRecordingPrinter::TFault;
    struct TCase {
        F Fault;
        const char* Text;
    };
    const TCase cases[] = {
        {F::Start, "Não foi possível iniciar a impressão na impressora \"Talões\": papel esgotado"},
        {F::WriteNone, "A impressora \"Talões\" não recebeu o talão: papel esgotado"},
        {F::WriteShort, "A impressora \"Talões\" não recebeu o talão: só 1 de 8 bytes foram aceites"},
        {F::End, "A impressora \"Talões\" não concluiu a impressão: papel esgotado"},
    };
    // One try holds both calls because the faults surface at different points: Start and the write
    // faults while the job is opened, End only when it is closed. The "1 de 8" text matches the
    // eight opening bytes, sent as one write.
    for (const TCase& c : cases) {
        TRecordingPrinter printer(c.Fault);
        TPrintBase print;
        try {
            print.InitializeDocumentPrint(QStringLiteral("Talão"), printer);
            print.CloseDocumentPrint(QStringLiteral("Talão"), printer);
            // Records the failure without leaving the test, so the remaining faults are still
            // tried.
            ADD_FAILURE() << "not reported: " << c.Text;
        } catch (const EPrintError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Text));
        }
    }
}

// Without its module, a receipt printer or a fiscal QR code stops the print
// with the reason: a ticket never goes out without its code.
TEST(PrintBase, WithoutTheirModulesThePrinterAndTheQrCodeStopThePrint) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // The folder is static state of the loader, shared with the other tests in the process; it
    // must be set back before this one ends.
    TModuleLoader::SetFolder(empty.path());
    struct TCase {
        const char* Module;
        std::function<void()> Use;
    };
    const std::vector<TCase> cases = {
        {"\"print\"", [] { TCupsRawPrinter::Open(QStringLiteral("Default")); }},
        {"\"qrcode\"", [] { TPrintQrCode::RasterBytes(QStringLiteral("A:123456789*B:999999990")); }},
    };
    for (const TCase& c : cases) {
        try {
            c.Use();
            ADD_FAILURE() << "no error without the module " << c.Module;
        } catch (const EPrintError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("Falta o módulo ") + QString::fromLatin1(c.Module)))
                << e.Message().toStdString();
        }
    }
    // Checked while the folder is still empty; after the next line it would no longer prove that
    // the module goes unused.
    EXPECT_EQ(TPrintQrCode::Modules(QString()), 0) << "no text, no code: the module is not needed";
    TModuleLoader::SetFolder(QString());
    // The smallest QR code has 21 modules a side, so more than 20 means a real code was made. It
    // also shows that the earlier failed load does not stick.
    EXPECT_GT(TPrintQrCode::Modules(QStringLiteral("A:123456789")), 20);
}

TEST(PrintBase, UnknownSystemPrinterIsReported) {
    try {
        TCupsRawPrinter::Open(QStringLiteral("vantor-sem-impressora"));
        FAIL() << "a printer that does not exist was opened";
    } catch (const EPrintError& e) {
        // Only the quoted name is required, so the rest of the message may vary.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("\"vantor-sem-impressora\""))) << e.Message().toStdString();
    }
}

}  // namespace
