// The report server's laid-out documents read back as text: a sales
// document in A4 and A5 (number, ATCUD, copy label, lines, the A5 page
// smaller), a receipt, and the cash reports (a movement, the daily summary
// per user and mechanism, the daily detail); other methods keep the listing.

#include "Server.Report.Documents.h"
#include "Server.Report.SalesMap.h"
#include "Server.PrintFont.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.SchemaEnum.h"
#include "DB.Schema.Views.h"

#include <QBuffer>
#include <QImage>
#include <QPdfDocument>
#include <QRegularExpression>

#include <qrencode.h>

#include <gtest/gtest.h>

namespace {

// Fills view objects in memory, turns them into JSON with LayoutJson, has LaidOutReportPdf or
// SalesMapReportPdf draw them, and reads the PDF back through ReadLaidOut, so the checks run on
// the text of the finished pages. ReadLaidOut removes all whitespace from the text and Has removes
// blanks from the needle; a check that searches Text directly must write its needle without
// blanks. A view has to be filled before its JSON is taken, as later changes do not reach it. The
// QR image is compared pixel by pixel with a symbol encoded here.
struct TReadPdf {
    QString Text;
    QSizeF Page;
    int Pages = 0;
};

// Bytes that do not load as a PDF leave Pages at 0 and Text empty, so the caller's checks for
// expected text fail instead of this helper.
TReadPdf ReadLaidOut(const QByteArray& aPdf) {
    TReadPdf r;
    QBuffer buffer;
    // The data goes in before open, since QBuffer ignores setData once it is open.
    buffer.setData(aPdf);
    buffer.open(QIODevice::ReadOnly);
    // Declared after the buffer so that it is destroyed first: the document reads from the buffer
    // for as long as it is loaded.
    QPdfDocument doc;
    doc.load(&buffer);
    r.Pages = doc.pageCount();
    // Lines as laid out; what wrapped reads as one text again.
    for (int p = 0; p < r.Pages; ++p) r.Text += doc.getAllText(p).text() + QLatin1Char(' ');
    // The text reader may put blanks between letters of a word: compare without blanks.
    r.Text.remove(QRegularExpression(QStringLiteral("\\s")));
    // The size of the first page in points, 1/72 inch; an A4 page is about 595 by 842.
    if (r.Pages) r.Page = doc.pagePointSize(0);
    return r;
}

// Whether the laid-out text holds aNeedle (blanks aside).
bool Has(const QString& aText, QString aNeedle) { return aText.contains(aNeedle.remove(QLatin1Char(' '))); }

// Gives one JSON object; a test whose method takes a list adds the brackets itself.
QByteArray LayoutJson(const TDBObject* aObject) { return TDBJsonSerializer(true).ToJson(aObject).Text(); }

TEST(ServerReportLayouts, SalesDocumentInA4AndA5) {
    TInvoiceView v;
    v.SetDocumentName(QStringLiteral("Fatura-recibo"));
    v.SetDocumentNo(QStringLiteral("FR C12026/7"));
    v.SetDocumentDate(QStringLiteral("05-03-2026"));
    // Issue 2 and the line type below together make the label "2ª Via Duplicado" expected on the
    // page.
    v.SetIssued(2);
    v.SetDocLineType(QStringLiteral("Duplicado"));
    v.DocumentCompanyLink().Own(std::make_unique<TDocumentCompanyView>())->SetName(QStringLiteral("Vantor Demo, Lda"));
    v.DocumentClientLink().Own(std::make_unique<TDocumentClientView>())->SetEntityName(QStringLiteral("Rita Sousa"));
    // Own leaves the child with the view and returns a plain pointer to it, so item is valid only
    // while v lives.
    auto* item = v.DocumentInvoiceItemList().Own(std::make_unique<TDocumentInvoiceItemView>());
    item->SetDescription(QStringLiteral("Mensalidade Março"));
    item->SetQuantity(1);
    item->SetAmountTotal(35);
    auto* sig = v.DocumentInvoiceLink().Own(std::make_unique<TDocumentInvoiceView>());
    sig->SetATCUD(QStringLiteral("JFJ3KS2M-7"));
    sig->SetHashPrint(QStringLiteral("AbCd"));
    // Q repeats the four characters set as HashPrint, and R carries the 9999 that the printed
    // certificate line must show as "9999/AT".
    sig->SetQrCode(QStringLiteral("A:509999999*B:999999990*G:FR C12026/7*H:JFJ3KS2M-7*Q:AbCd*R:9999"));
    const QByteArray json = LayoutJson(&v);

    // The same JSON is laid out twice; the fourth argument, 1 or 2, is the one difference and
    // selects A4 or A5.
    const auto a4 = LaidOutReportPdf(QStringLiteral("TSMReportDocument"), QStringLiteral("Get"), json, 1, QString());
    const auto a5 = LaidOutReportPdf(QStringLiteral("TSMReportDocument"), QStringLiteral("Get"), json, 2, QString());
    // Both results are dereferenced next, so an empty one has to end the test here.
    ASSERT_TRUE(a4 && a5);
    const TReadPdf r4 = ReadLaidOut(*a4), r5 = ReadLaidOut(*a5);
    for (const TReadPdf* r : {&r4, &r5}) {
        EXPECT_TRUE(Has(r->Text, QStringLiteral("FR C12026/7")));
        EXPECT_TRUE(Has(r->Text, QStringLiteral("JFJ3KS2M-7")));
        EXPECT_TRUE(Has(r->Text, QStringLiteral("2ª Via Duplicado")));
        EXPECT_TRUE(Has(r->Text, QStringLiteral("Mensalidade Março")));
        // No setter above supplies these words, so they come from the layout itself.
        EXPECT_TRUE(Has(r->Text, QStringLiteral("Consumidor Final"))) << r->Text.toStdString();
        // The certificate number of the QR code on the printed line.
        EXPECT_TRUE(Has(r->Text, QStringLiteral("AbCd - Processado por programa certificado n.º 9999/AT"))) << r->Text.toStdString();
    }
    // An A5 sheet has half the area of A4, a ratio near 0.5; the 0.6 leaves room for rounding,
    // while two A4 pages would give 1.
    EXPECT_LT(r5.Page.width() * r5.Page.height(), r4.Page.width() * r4.Page.height() * 0.6);
    EXPECT_EQ(ReportQrImage(sig->QrCode(), 240).size(), QSize(240, 240));
}

// Amounts, quantities and rates as the screens write them: the decimal comma
// ("32,44", "1,5", "6,5%"), never C's point; whole numbers without decimals.
TEST(ServerReportLayouts, AmountsReadWithTheScreensDecimalComma) {
    TInvoiceView v;
    v.SetDocumentName(QStringLiteral("Fatura-recibo"));
    v.SetDocumentNo(QStringLiteral("FR C12026/40"));
    auto* item = v.DocumentInvoiceItemList().Own(std::make_unique<TDocumentInvoiceItemView>());
    item->SetDescription(QStringLiteral("Toalha"));
    item->SetQuantity(1.5);
    // The line's price as the document detail shows it: with its tax.
    item->SetUnitPriceWithTax(21.63);
    // 20.31 plus 6.5% is 21.63. The two prices must differ, or the check that "20,31" is absent
    // could not tell which one was printed.
    item->SetUnitPrice(20.31);
    item->SetTaxPercent(6.5);
    item->SetAmountTotal(32.44);
    auto* tax = v.DocumentTaxList().Own(std::make_unique<TDocumentTaxView>());
    // A rate other than the line's 6.5%, so "23%" can be found only if the tax table is printed.
    // 23% of 26.37 is 6.07, and the two add up to the total of 32.44.
    tax->SetTaxPercent(23);
    tax->SetTaxIncidence(26.37);
    tax->SetTaxAmount(6.07);
    auto* total = v.DocumentTotalLink().Own(std::make_unique<TDocumentTotalView>());
    total->SetGrossTotal(32.44);
    total->SetAmountPaid(32.44);
    const auto pdf = LaidOutReportPdf(QStringLiteral("TSMReportDocument"), QStringLiteral("Get"), LayoutJson(&v), 1, QString());
    ASSERT_TRUE(pdf);
    const TReadPdf r = ReadLaidOut(*pdf);
    // Where a label is given, it is joined to its amount, which proves that the amount stands
    // right after that label and not just somewhere on the page.
    for (const char* shown : {"1,5", "21,63", "6,5%", "TotaldoDocumento:32,44", "TotalaPagar:32,44", "23%", "26,37", "6,07"})
        EXPECT_TRUE(Has(r.Text, QString::fromUtf8(shown))) << shown << " in " << r.Text.toStdString();
    // These are searched for as parts of the whole text: a field added to this view that prints,
    // say, 11.50 would match "1.5" and fail the test.
    for (const char* notShown : {"32.44", "21.63", "26.37", "6.07", "1.5", "20,31"}) EXPECT_FALSE(Has(r.Text, QString::fromUtf8(notShown))) << notShown;
}

// The fiscal QR image: every module of the encoder's symbol a black or white
// square of whole pixels, centred, white around (sides that are and are not
// a multiple of the symbol's width).
TEST(ServerReportLayouts, TheQrImageHoldsEveryModuleOfTheCode) {
    const QString text = QStringLiteral("A:509999999*B:999999990*C:PT*D:FR*E:N*F:20260105*G:FR C12026/7*H:JFJ3KS2M-7*I1:PT*N:8.05*O:43.05*Q:AbCd*R:0");
    // The expected symbol must be made from the same bytes as the image, the UTF-8 byte order mark
    // in front included; other bytes give other modules.
    const QByteArray data = QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
    // Version 0 lets the encoder take the smallest symbol that fits the data. The error correction
    // level must match the one ReportQrImage uses, as it changes both the pattern and possibly the
    // width.
    QRcode* code = QRcode_encodeData(int(data.size()), reinterpret_cast<const unsigned char*>(data.constData()), 0, QR_ECLEVEL_M);
    ASSERT_NE(code, nullptr);
    const int n = code->width;
    // 240 leaves a margin to share out, n * 3 fills the image exactly, and n is the smallest side
    // that works, one pixel a module.
    for (const int side : {240, n * 3, n}) {
        const QImage image = ReportQrImage(text, side);
        // Checked before the loop, which reads every pixel up to side.
        ASSERT_EQ(image.size(), QSize(side, side));
        // Whole pixels only. For a symbol 45 modules wide and a side of 240, scale is 5, the
        // symbol covers 225 pixels and offset is 7, which leaves 8 white pixels at the far edge.
        const int scale = side / n, offset = (side - n * scale) / 2;
        // Counted and checked once for each side, since a check per pixel could report 57,600
        // failures at 240.
        int wrong = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // Division rounds toward zero, so with offset 7 and scale 5 the margin pixel x = 3
                // also gives module 0. These indexes mean something only when inside is true.
                const int mx = (x - offset) / scale, my = (y - offset) / scale;
                const bool inside = x >= offset && y >= offset && x < offset + n * scale && y < offset + n * scale;
                // Bit 0 of a module's byte is its colour; the other bits are the encoder's own
                // notes and must be masked out. Testing inside first keeps the index within the n
                // * n bytes.
                const bool black = inside && (code->data[my * n + mx] & 1);
                if (image.pixel(x, y) != (black ? qRgb(0, 0, 0) : qRgb(255, 255, 255))) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << side;
    }
    QRcode_free(code);
    // One pixel short of the symbol's width, a module can no longer have a whole pixel, so a null
    // image is expected and not a shrunken code. n is a copy, still usable after the symbol is
    // freed.
    EXPECT_TRUE(ReportQrImage(text, n - 1).isNull());
    EXPECT_TRUE(ReportQrImage(QString(), 240).isNull());
}

// The batch prints' typeface: the same document reads the same in it, its
// file embeds that face, and the face is the reports' own with its hinting
// programs cut (the tables it cannot do without are checked).
TEST(ServerReportLayouts, TheBatchTypefacePrintsTheSameDocument) {
    TInvoiceView v;
    v.SetDocumentName(QStringLiteral("Fatura-recibo"));
    v.SetDocumentNo(QStringLiteral("FR C12026/9"));
    v.DocumentCompanyLink().Own(std::make_unique<TDocumentCompanyView>())->SetName(QStringLiteral("Vantor Demo, Lda"));
    v.DocumentClientLink().Own(std::make_unique<TDocumentClientView>())->SetEntityName(QStringLiteral("Rita Sousa Gonçalves"));
    for (int i = 0; i < 3; ++i) {
        auto* item = v.DocumentInvoiceItemList().Own(std::make_unique<TDocumentInvoiceItemView>());
        item->SetDescription(QStringLiteral("Mensalidade Março %1").arg(i + 1));
        item->SetQuantity(1);
        item->SetAmountTotal(35);
    }
    auto* sig = v.DocumentInvoiceLink().Own(std::make_unique<TDocumentInvoiceView>());
    sig->SetATCUD(QStringLiteral("JFJ3KS2M-9"));
    sig->SetQrCode(QStringLiteral("A:509999999*B:999999990*G:FR C12026/9*H:JFJ3KS2M-9"));
    const QByteArray json = LayoutJson(&v);
    const QString family = ServerPrintFont::BatchFamily();
    ASSERT_EQ(family, QStringLiteral("Vantor Arquivo Sans"));
    const auto usual = LaidOutReportPdf(QStringLiteral("TSMReportDocument"), QStringLiteral("Get"), json, 1, QString());
    // Only the family argument differs from the usual print, so any difference in text or page
    // count comes from the typeface.
    const auto batch = LaidOutReportPdf(QStringLiteral("TSMReportDocument"), QStringLiteral("Get"), json, 1, QString(), family);
    ASSERT_TRUE(usual && batch);
    const TReadPdf a = ReadLaidOut(*usual), b = ReadLaidOut(*batch);
    // Equal text shows that the accented letters, as in "Gonçalves" and "Março", also read back
    // the same from the batch face.
    EXPECT_EQ(b.Text, a.Text);
    EXPECT_EQ(b.Pages, a.Pages);
    EXPECT_TRUE(batch->contains("VantorArquivoSans"));
    // Bold is looked for by its full name, because the family name alone is the start of both.
    EXPECT_TRUE(batch->contains("VantorArquivoSans-Bold"));
    // A single run of text that fell back to that face would put its name in the file.
    EXPECT_FALSE(batch->contains("DejaVuSans"));

    // Just two tables, without others a TrueType font needs, such as cmap and maxp; the answer
    // must be empty, not a partial font.
    const QList<ServerPrintFont::TTable> some{{QByteArrayLiteral("head"), QByteArray(54, '\1')}, {QByteArrayLiteral("glyf"), QByteArray(8, '\2')}};
    EXPECT_TRUE(ServerPrintFont::UnhintedFont(some, family, QStringLiteral("Book")).isEmpty());
}

// A credit note refunded in cash: the mechanism pays out, there is no change.
TEST(ServerReportLayouts, ACashRefundReadsAsPaidOut) {
    TInvoiceView v;
    v.SetDocumentName(QStringLiteral("Nota de crédito"));
    v.SetDocumentNo(QStringLiteral("NC C12026/3"));
    auto* out = v.DocumentPaymentAccMovList().Own(std::make_unique<TDocumentPaymentAccMovView>());
    out->SetPayMech(QStringLiteral("Numerário"));
    // A debit with no credit beside it is money handed back: it must read "Devolução em
    // Numerário:1,00".
    out->SetDebit(1);
    auto* paid = v.DocumentPaymentAccMovList().Own(std::make_unique<TDocumentPaymentAccMovView>());
    paid->SetPayMech(QStringLiteral("Multibanco"));
    paid->SetCredit(5);
    // A debit next to a credit is change: 5,00 received, then a "Troco" row of 0,50.
    paid->SetDebit(0.5);
    const auto a4 = LaidOutReportPdf(QStringLiteral("TSMReportDocument"), QStringLiteral("Get"), LayoutJson(&v), 1, QString());
    ASSERT_TRUE(a4);
    const TReadPdf r = ReadLaidOut(*a4);
    EXPECT_TRUE(Has(r.Text, QStringLiteral("Devolução em Numerário:1,00"))) << r.Text.toStdString();
    // The row an ordinary payment layout would print for the missing credit.
    EXPECT_FALSE(Has(r.Text, QStringLiteral("Numerário:0,00"))) << r.Text.toStdString();
    // A payment with change keeps its change row.
    EXPECT_TRUE(Has(r.Text, QStringLiteral("Multibanco:5,00Troco:0,50"))) << r.Text.toStdString();
}

// A credit note names the documents it corrects, each once with its reason.
TEST(ServerReportLayouts, ACreditNoteNamesTheDocumentItCorrectsAndWhy) {
    TInvoiceView v;
    v.SetDocumentName(QStringLiteral("Nota de crédito"));
    v.SetDocumentNo(QStringLiteral("NC C12026/4"));
    // The first two lines share reference and reason and must merge into one entry; the third has
    // its own.
    const struct {
        const char* Description;
        const char* Reference;
        const char* Reason;
    } lines[] = {{"Toalha", "FT C12026/9", "Artigo com defeito"},
                 {"Cadeado", "FT C12026/9", "Artigo com defeito"},
                 {"Garrafa", "FR C12026/2", "Cobrado em duplicado"}};
    for (const auto& l : lines) {
        auto* item = v.DocumentInvoiceItemList().Own(std::make_unique<TDocumentInvoiceItemView>());
        item->SetDescription(QString::fromUtf8(l.Description));
        item->SetQuantity(1);
        item->SetAmountTotal(2);
        item->SetDocumentNoOriginate(QString::fromUtf8(l.Reference));
        item->SetDocInvRefReason(QString::fromUtf8(l.Reason));
    }
    const auto a4 = LaidOutReportPdf(QStringLiteral("TSMReportDocument"), QStringLiteral("Get"), LayoutJson(&v), 1, QString());
    ASSERT_TRUE(a4);
    const TReadPdf r = ReadLaidOut(*a4);
    EXPECT_TRUE(Has(r.Text, QStringLiteral("Documento corrigido"))) << r.Text.toStdString();
    // Without blanks the reason follows its reference directly, so this also proves that the two
    // are paired correctly.
    EXPECT_TRUE(Has(r.Text, QStringLiteral("FT C12026/9Artigo com defeito"))) << r.Text.toStdString();
    EXPECT_TRUE(Has(r.Text, QStringLiteral("FR C12026/2Cobrado em duplicado"))) << r.Text.toStdString();
    // Counts in Text itself, not through Has, so the needle is written without blanks.
    EXPECT_EQ(r.Text.count(QStringLiteral("Artigocomdefeito")), 1) << "a reference and reason once, whatever its lines";
    // An invoice corrects nothing.
    TInvoiceView invoice;
    // This invoice has a line but no originating document, so the heading must be absent as well
    // as the entries.
    invoice.SetDocumentName(QStringLiteral("Fatura"));
    invoice.DocumentInvoiceItemList().Own(std::make_unique<TDocumentInvoiceItemView>())->SetDescription(QStringLiteral("Toalha"));
    const auto plain = LaidOutReportPdf(QStringLiteral("TSMReportDocument"), QStringLiteral("Get"), LayoutJson(&invoice), 1, QString());
    ASSERT_TRUE(plain);
    EXPECT_FALSE(Has(ReadLaidOut(*plain).Text, QStringLiteral("Documento corrigido")));
}

TEST(ServerReportLayouts, ReceiptAndCashReports) {
    TPaymentView p;
    p.SetDocumentName(QStringLiteral("Recibo"));
    p.SetDocumentNo(QStringLiteral("RC C12026/3"));
    auto* settled = p.DocumentInvoiceCurAcctList().Own(std::make_unique<TDocumentInvoiceCurAcctView>());
    settled->SetDocumentName(QStringLiteral("Fatura"));
    settled->SetDocumentNo(QStringLiteral("FT C12026/9"));
    settled->SetPaymentValue(40);
    // Same server and method names as for an invoice, so only the JSON can tell the layout that
    // this is a receipt.
    const auto receipt = LaidOutReportPdf(QStringLiteral("TSMReportDocument"), QStringLiteral("Get"), LayoutJson(&p), 1, QString());
    ASSERT_TRUE(receipt);
    const QString receiptText = ReadLaidOut(*receipt).Text;
    EXPECT_TRUE(Has(receiptText, QStringLiteral("RC C12026/3"))) << receiptText.toStdString();
    EXPECT_TRUE(Has(receiptText, QStringLiteral("FT C12026/9")));

    TAccMovView day;
    day.SetCompanyName(QStringLiteral("Vantor Demo, Lda"));
    day.SetAccountDescription(QStringLiteral("Caixa Centro"));
    day.SetStartDate(TDateTime::EncodeDateTime(2026, 3, 5));
    day.SetCredit(80);
    day.SetTotal(80);
    // The day nests user, movement type and payment mechanism, each level owned by the one above.
    // The 80 is set by hand at each level that has a total; nothing here adds it up.
    auto* user = day.AccMovUserViewList().Own(std::make_unique<TAccMovUserView>());
    user->SetUserXName(QStringLiteral("Ana Rececao"));
    auto* type = user->AccMovTypeViewList().Own(std::make_unique<TAccMovTypeView>());
    type->SetMovTypeDescription(QStringLiteral("Entrada de caixa"));
    type->SetTotal(80);
    auto* mech = type->AccMovPayMechViewList().Own(std::make_unique<TAccMovPayMechView>());
    mech->SetPayMechDescription(QStringLiteral("Numerário"));
    mech->SetTotal(80);
    // A second mechanism list, held by the day itself and not by a user.
    auto* all = day.AccMovPayMechViewList().Own(std::make_unique<TAccMovPayMechView>());
    all->SetPayMechDescription(QStringLiteral("Numerário"));
    all->SetTotal(80);
    const QByteArray one = LayoutJson(&day);

    // This method takes the single object, while the daily summary below takes the same JSON
    // wrapped in a list.
    const auto movement = LaidOutReportPdf(QStringLiteral("TSMReportAccMov"), QStringLiteral("GetAccMovment"), one, 1, QStringLiteral("EUR"));
    ASSERT_TRUE(movement);
    const QString movementText = ReadLaidOut(*movement).Text;
    EXPECT_TRUE(Has(movementText, QStringLiteral("Ana Rececao")));
    EXPECT_TRUE(Has(movementText, QStringLiteral("80,00")));

    const auto summary = LaidOutReportPdf(QStringLiteral("TSMReportAccMov"), QStringLiteral("GetAccMov"), "[" + one + "]", 1, QStringLiteral("EUR"));
    ASSERT_TRUE(summary);
    const QString summaryText = ReadLaidOut(*summary).Text;
    // The search is case-sensitive, so "RESUMO" is not satisfied by the title "Resumo diário".
    for (const QString& s : {QStringLiteral("Resumo diário"), QStringLiteral("UTILIZADOR: Ana Rececao"), QStringLiteral("Entrada de caixa"),
                             QStringLiteral("Numerário"), QStringLiteral("RESUMO")})
        EXPECT_TRUE(Has(summaryText, s)) << s.toStdString();

    // The detail uses flat rows, each with its own user name, and not the nested tree above.
    TAccMovDetailedView line;
    line.SetUserXName(QStringLiteral("Ana Rececao"));
    line.SetDescription(QStringLiteral("Fundo de maneio"));
    line.SetCredit(50);
    const auto detail = LaidOutReportPdf(QStringLiteral("TSMReportAccMov"), QStringLiteral("GetAccMovHistory"), "[" + LayoutJson(&line) + "]",
                                         1, QStringLiteral("EUR"));
    ASSERT_TRUE(detail);
    EXPECT_TRUE(Has(ReadLaidOut(*detail).Text, QStringLiteral("Fundo de maneio")));

    // Valid JSON for a server without a layout gives an empty result, and so does unreadable JSON
    // for one that has a layout; callers must test the result before using it.
    EXPECT_FALSE(LaidOutReportPdf(QStringLiteral("TSMReportNutPMbr"), QStringLiteral("Get"), one, 1, QString()));
    EXPECT_FALSE(LaidOutReportPdf(QStringLiteral("TSMReportDocument"), QStringLiteral("Get"), "not json", 1, QString()));
}

}  // namespace

// The sales map's grid: texts wider than their column wrap and keep every
// word, a month over many pages numbers them, cancelled documents are marked
// and left out of the totals.
TEST(ServerReportLayouts, TheSalesMapWrapsLongTextsAndNumbersItsPages) {
    // Owns the invoices, while docs is given plain pointers to them. Declared first, it outlives
    // the list.
    std::vector<std::unique_ptr<TInvoice>> owned;
    TDBList<TInvoice> docs;
    // 310 characters ending in "Fim", so a name cut short anywhere would not be found whole.
    const QString longName = QStringLiteral("Maria da Conceição ") + QStringLiteral("Albuquerque Vasconcelos ").repeated(12) + QStringLiteral("Fim");
    // One run of 100 letters without a blank: wrapping between words is not enough, the text has
    // to break inside it.
    const QString longNumber = QStringLiteral("FR ") + QStringLiteral("SERIE").repeated(20) + QStringLiteral("/1");
    for (int i = 0; i < 130; ++i) {
        auto d = std::make_unique<TInvoice>();
        d->SetId(i + 1);
        d->SetDocumentNo(i == 0 ? longNumber : QStringLiteral("FR MAPA/%1").arg(i + 1));
        // Integer division spreads the rows over three days: 50 on the 5th, 50 on the 6th and 30
        // on the 7th.
        d->SetDocumentDate(TDateTime::FromDate(QDate(2026, 1, 5 + i / 50)));
        // Row 7, numbered "FR MAPA/8", is the one cancelled document; counting it would make the
        // net total 1300.00 instead of 1290.00.
        d->SetStatusId(i == 7 ? int(TDocumentStatus::dsCanceled) : 0);
        d->SetEntityName(i == 1 ? longName : QStringLiteral("Rita Sousa"));
        // The map's totals are expected with a decimal point, unlike the comma of the sales
        // documents.
        d->SetNetTotal(10);
        d->SetTaxAmount(2.3);
        d->SetGrossTotal(12.3);
        docs.Add(d.get());
        // Comes after docs.Add, because d is null once it has been moved.
        owned.push_back(std::move(d));
    }
    TDBJsonSerializer writer(true);
    // The list travels as JSON in the third field of its value; the dates and the user name are
    // plain text in the second.
    const QList<TReportValue> values{{QStringLiteral("aInvoiceList"), QString(), writer.ToJson(docs).Text()},
                                     {QStringLiteral("aStartDate"), QStringLiteral("2026-01-01T00:00:00.000"), {}},
                                     {QStringLiteral("aEndDate"), QStringLiteral("2026-01-31T23:59:59.999"), {}},
                                     {QStringLiteral("aExtractUserName"), QStringLiteral("Gestor"), {}}};
    const TReadPdf r = ReadLaidOut(SalesMapReportPdf(values));
    // Stops here if the PDF did not load, as Pages would be 0, and makes sure the table really
    // runs over several pages.
    ASSERT_GT(r.Pages, 3);
    EXPECT_TRUE(Has(r.Text, QStringLiteral("Mapa de Vendas")));
    EXPECT_TRUE(Has(r.Text, longNumber));
    EXPECT_TRUE(Has(r.Text, longName)) << r.Text.left(3000).toStdString();
    // Starts at 1 because row 0 carries the long number, checked above. For i = 7 the text sought
    // is "FR MAPA/8 (anulado)".
    for (int i = 1; i < 130; ++i) EXPECT_TRUE(Has(r.Text, QStringLiteral("FR MAPA/%1").arg(i + 1) + (i == 7 ? QStringLiteral(" (anulado)") : QString()))) << i;
    // The page total is compared with the real page count, on the first page and on the last.
    EXPECT_TRUE(Has(r.Text, QStringLiteral("Página 1 de %1").arg(r.Pages)));
    EXPECT_TRUE(Has(r.Text, QStringLiteral("Página %1 de %1").arg(r.Pages)));
    // 129 documents counted: 1,290.00 net, 296.70 VAT, 1,586.70 in all.
    EXPECT_TRUE(Has(r.Text, QStringLiteral("TOTAL Nr. Documentos: 129 0.00 1290.00 296.70 1586.70"))) << r.Text.right(600).toStdString();
    EXPECT_TRUE(Has(r.Text, QStringLiteral("Resumo do IVA")));
}
