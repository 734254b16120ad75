// A saved sale printed against the local stand-in server: as tickets (one
// per copy, labelled Original, Duplicado, Triplicado; the stored hash
// characters and ATCUD on the paper), as A4 and A5 PDFs (number and ATCUD
// in the text, saved without overwriting), e-mailed (an .eml with the PDF
// in the outbox); every print counts one more issue. The names of saved
// and e-mailed files, the copy labels and the customer block as tables.

#include "DataClientStandIn.h"
#include "Document.Invoice.h"
#include "Invoice.Client.h"
#include "PrintTestUtil.h"
#include "Print.Documents.h"
#include "ViewModel.InvoicePrint.h"

#include "DB.Client.AccCash.h"
#include "DB.Client.DocSct.h"
#include "DB.Client.Invoice.h"
#include "DB.Client.InvSeCu.h"
#include "DB.Client.PayMech.h"
#include "DB.Client.Tax.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Server.Service.h"
#include "Server.Signing.h"
#include "Sys.FormatSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using DCTest::FindIf;
using DCTest::Written;

// Pure text rules, tested without a server. The three file names treat the same document number
// differently: the folder name turns blanks and slashes into underscores, the e-mail name replaces
// the slash alone, and the save name puts a dash for the slash and keeps the blank.
TEST(DocumentPrintTexts, FileNamesAndCopyLabels) {
    struct TName {
        // No is the number given; the other three are the names expected from FolderFileName,
        // EmailFileName and SaveFileName. The row with "../x" shows how they differ: the folder
        // name turns the first dot into an underscore, the save name drops both leading dots, the
        // e-mail name changes the slash and nothing else. For an empty number two of them fall
        // back to "documento.pdf", while the e-mail name is the bare extension.
        QString No, Folder, Email, Save;
    };
    const TName names[] = {
        {QStringLiteral("FT A/12"), QStringLiteral("FT_A_12.pdf"), QStringLiteral("FT A_12.pdf"), QStringLiteral("FT A-12.pdf")},
        {QStringLiteral("FR C12026/40"), QStringLiteral("FR_C12026_40.pdf"), QStringLiteral("FR C12026_40.pdf"), QStringLiteral("FR C12026-40.pdf")},
        // Nothing that leaves the folder or a file system refuses.
        {QStringLiteral("../x\\y:z*?"), QStringLiteral("_._x_y_z__.pdf"), QStringLiteral(".._x\\y:z*?.pdf"), QStringLiteral("-x-y-z--.pdf")},
        {QString(), QStringLiteral("documento.pdf"), QStringLiteral(".pdf"), QStringLiteral("documento.pdf")},
    };
    for (const TName& n : names) {
        EXPECT_EQ(TDocumentPrintTexts::FolderFileName(n.No), n.Folder) << n.No.toStdString();
        EXPECT_EQ(TDocumentPrintTexts::EmailFileName(n.No), n.Email) << n.No.toStdString();
        EXPECT_EQ(TDocumentPrintTexts::SaveFileName(n.No), n.Save) << n.No.toStdString();
    }
    const QStringList labels{QStringLiteral("Original"), QStringLiteral("Duplicado"), QStringLiteral("Triplicado"),
                             QStringLiteral("Quadriplicado")};
    // The second argument is the label of the copy before. For indexes 0 to 3 it must be ignored,
    // so a text that is no label is passed in.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(TDocumentPrintTexts::CopyLabel(i, QStringLiteral("x")), labels[i]);
    // A fifth copy keeps the label before it.
    EXPECT_EQ(TDocumentPrintTexts::CopyLabel(4, labels[3]), labels[3]);

    // A folder of its own, removed with the object, so the first name asked for is certain to be
    // free.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = TDocumentPrintTexts::FreePath(dir.path(), QStringLiteral("FT_A_12.pdf"));
    EXPECT_EQ(first, dir.filePath(QStringLiteral("FT_A_12.pdf")));
    // Takes the name: the empty file stays on disk after the temporary QFile closes at the end of
    // the statement. The same request must then give the number in brackets before the extension.
    QFile(first).open(QIODevice::WriteOnly);
    EXPECT_EQ(TDocumentPrintTexts::FreePath(dir.path(), QStringLiteral("FT_A_12.pdf")), dir.filePath(QStringLiteral("FT_A_12 (2).pdf")));
}

// The blocks are plain texts with lines joined by \r\n and no line break at the end. A client
// without a tax number is printed as "Consumidor Final"; a health system and a city add lines of
// their own when they are filled in.
TEST(DocumentPrintTexts, ClientAndDocumentBlocks) {
    TDocumentClientView client;
    client.SetEntityCode(QStringLiteral("1042"));
    client.SetEntityName(QStringLiteral("Rita Sousa"));
    EXPECT_EQ(TPrintDocumentTicket::ClientAssembley(&client), QStringLiteral("Cliente: 1042 Rita Sousa\r\nV/Nº Contribuinte: Consumidor Final"));
    client.SetTaxRegistrationNr(QStringLiteral("123456789"));
    client.SetHealthSystem(QStringLiteral("ADSE"));
    client.SetCity(QStringLiteral("Braga"));
    EXPECT_EQ(TPrintDocumentTicket::ClientAssembley(&client),
              QStringLiteral("Cliente: 1042 Rita Sousa\r\nV/Nº Contribuinte: 123456789\r\nADSE\r\n Braga"));
    // The 2 is the issue and becomes "2ª Via"; the copy label follows it on the same line.
    EXPECT_EQ(TPrintDocumentTicket::DocumentAssembley(QStringLiteral("Fatura"), QStringLiteral("FT A/12"), QStringLiteral("05-03-2026"),
                                                      QStringLiteral("ana"), 2, QStringLiteral("Duplicado")),
              QStringLiteral("Fatura FT A/12   05-03-2026\r\nEmitido por: ana\r\n2ª Via Duplicado"));
    // With an empty label the whole third line is left out, although the issue is still 2.
    EXPECT_EQ(TPrintDocumentTicket::DocumentAssembley(QStringLiteral("Fatura"), QStringLiteral("FT A/12"), QStringLiteral("05-03-2026"),
                                                      QStringLiteral("ana"), 2, QString()),
              QStringLiteral("Fatura FT A/12   05-03-2026\r\nEmitido por: ana"));
}

// Every text line of a ticket, up to the QR raster (whose bytes are no text).
QList<QByteArray> TicketTextLines(const QByteArray& aTicket) {
    // The bytes of the raster command mark where the picture starts. Without them indexOf gives -1
    // and the whole ticket is split. Text after the first raster is not returned, and a \r before
    // the line break stays on the line, which is why callers trim.
    const qsizetype raster = aTicket.indexOf(QByteArray::fromHex("1d763000"));
    return (raster < 0 ? aTicket : aTicket.left(raster)).split('\n');
}

// The receipt is built by hand, so its layout is tested without server or printer. It names one
// settled invoice of 40, paid in full.
TEST(DocumentPrintTexts, ReceiptTicketHasNoFiscalParts) {
    TPaymentView p;
    p.SetDocumentName(QStringLiteral("Recibo"));
    p.SetDocumentNo(QStringLiteral("RC C12026/3"));
    p.SetDocumentDate(QStringLiteral("05-03-2026"));
    // Own takes over the new object and gives back a plain pointer to fill it with; the view must
    // outlive that pointer.
    auto* sector = p.DocumentSectorLink().Own(std::make_unique<TDocumentSectorView>());
    sector->SetCity(QStringLiteral("Braga"));
    // Set on purpose: the phone has to be in the data for its absence from the ticket to prove
    // anything about the layout.
    sector->SetPhoneDesc(QStringLiteral("Tel. 253 000 000"));
    auto* settled = p.DocumentInvoiceCurAcctList().Own(std::make_unique<TDocumentInvoiceCurAcctView>());
    settled->SetDocumentName(QStringLiteral("Fatura"));
    settled->SetDocumentNo(QStringLiteral("FT C12026/9"));
    settled->SetPendingValue(40);
    settled->SetPaymentValue(40);
    p.DocumentTotalLink().Own(std::make_unique<TDocumentTotalView>())->SetAmountPaid(40);
    const QByteArray b = TPrintDocumentTicket::PaymentBytes(p, TTicketLayout());
    EXPECT_TRUE(b.contains("FT C12026/9"));
    EXPECT_TRUE(b.contains("Valor Pago:"));
    EXPECT_TRUE(b.contains("Volte Sempre!!!"));
    // A receipt's sector stops at the city: no phones; no ATCUD, QR or tax summary.
    EXPECT_FALSE(b.contains("Tel. 253"));
    EXPECT_FALSE(b.contains("ATCUD"));
    // Three bytes here against the four TicketTextLines looks for: a raster with whatever fourth
    // byte would fail the test.
    EXPECT_FALSE(b.contains(QByteArray::fromHex("1d7630")));
    EXPECT_FALSE(b.contains("Incid."));
    // There is no raster in a receipt, so the lines checked reach the end of the ticket. The bold
    // commands are taken out before counting because they use no column on the paper.
    for (const QByteArray& line : TicketTextLines(b))
        EXPECT_LE(QByteArray(line).replace("\x1bG1", "").replace("\x1bG0", "").trimmed().size(), 48) << line.toStdString();
}

// The lines of a ticket: each with its unit price; a description longer than
// its column takes whole lines of its own over the figures, none of it cut,
// and every line holds the 48 columns.
TEST(DocumentPrintTexts, TicketLinesShowTheirUnitPriceAndWholeDescriptions) {
    // Two items show both layouts. The first description has 40 characters: it fits the 48 columns
    // of the paper but not the room to the left of the quantity. The second has 10 and shares its
    // row with the figures.
    TInvoiceView v;
    v.SetDocumentName(QStringLiteral("Fatura-recibo"));
    v.SetDocumentNo(QStringLiteral("FR C12027/1"));
    // Adds an item to the view at a rate of 23. The amount is worked out here, 2 at 1 giving 2,
    // since no engine calculates this view.
    const auto line = [&v](const char* aCode, const QString& aDescription, double aQuantity, double aPrice) {
        auto* i = v.DocumentInvoiceItemList().Own(std::make_unique<TDocumentInvoiceItemView>());
        i->SetProductCode(QString::fromLatin1(aCode));
        i->SetDescription(aDescription);
        i->SetQuantity(aQuantity);
        i->SetUnitPriceWithTax(aPrice);
        i->SetTaxPercent(23);
        i->SetAmountTotal(aQuantity * aPrice);
    };
    line("MANHAS-1", QStringLiteral("Mensalidade Manhãs com acesso ao ginásio"), 1, 29.9);
    line("AGUA50", QStringLiteral("Água 50 cl"), 2, 1);
    const QByteArray b = TPrintDocumentTicket::InvoiceBytes(v, TTicketLayout());
    const QList<QByteArray> lines = TicketTextLines(b);
    // Index of the first line holding the text, or -1. A test of the result against 0 is therefore
    // a test that the text was printed.
    const auto at = [&lines](const QByteArray& aText) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(aText)) return i;
        return -1;
    };
    // The expected amounts go through the same formatter as the program, so the test does not fix
    // a decimal sign itself.
    const QByteArray money = TFormatSettings::FixedText(29.9).toLatin1(), one = TFormatSettings::FixedText(1).toLatin1(),
                     two = TFormatSettings::FixedText(2).toLatin1();
    const int described = at("Mensalidade Manh\xe3s com acesso ao gin\xe1sio");
    // Both checks are ASSERTs because the line after the description is read next; going on with
    // -1 or with the last index would read the wrong line or past the end.
    ASSERT_GE(described, 0) << "the description whole, on a line of its own";
    ASSERT_LT(described + 1, lines.size());
    // Trimmed, because the figures keep their columns and so start with blanks where a short
    // description would stand.
    EXPECT_EQ(lines[described + 1].trimmed(), "1     " + money + "   23     " + money) << "its figures under it";
    // The blanks are part of the check. The description takes 10 places and 12 blanks follow, so
    // the quantity ends in column 23, the same place as "Qtd." in the heading and the quantity of
    // a bottle in the tickets printed further down.
    EXPECT_GE(at("\xc1gua 50 cl            2      " + one + "   23      " + two), 0) << "a short one on the row of its figures";
    for (const QByteArray& l : lines)
        EXPECT_LE(QByteArray(l).replace("\x1bG1", "").replace("\x1bG0", "").trimmed().size(), 48) << l.toStdString();
}

// A type and a series of their own, signed, and one saved sale.
class DocumentPrintStandIn : public DCTest::TStandInFixture {
protected:
    // Runs before each test of the fixture. An ASSERT that fails here leaves SetUp, and the test
    // framework then skips the test body, so tests may rely on the keys being filled.
    void SetUp() override {
        TStandInFixture::SetUp();
        // Counts the set-ups of this process, giving series P1 with type FP1, then P2 with FP2. A
        // test therefore starts a numbering that no earlier one has used, on which the ATCUD
        // ending in "-1" and the chain of exactly three sales depend.
        static int sPrintSeries = 0;
        ++sPrintSeries;
        TDBClientTax taxClient;
        TDBClientPayMech mechClient;
        TDBClientDocSct seriesClient;
        TDBClientInvSeCu typeClient;
        TDBClientAccCash deskClient;
        const auto taxes = taxClient.GetAll(true);
        // Found by its rate, not by a fixed key. FindIf hands back a pointer, so the lists it
        // searched are kept in locals to the end of SetUp.
        const TTax* vat = FindIf(taxes.get(), [](const TTax& t) { return t.TaxPercente() == 23; });
        ASSERT_NE(vat, nullptr);
        const auto mechs = mechClient.GetAll();
        const TPayMech* cash = FindIf(mechs.get(), [](const TPayMech& m) { return m.Description() == QStringLiteral("Numerário"); });
        ASSERT_NE(cash, nullptr);
        const auto demo = seriesClient.GetAll(-1);
        // The existing series C1 lends its club, company and warehouse to the new one, so the new
        // series belongs to a place that already has a cash desk.
        const TDocSct* model = FindIf(demo.get(), [](const TDocSct& s) { return s.SectionCode() == QStringLiteral("C1"); });
        ASSERT_NE(model, nullptr);
        auto* series = FArena.Make<TDocSct>();
        series->SetDescription(QStringLiteral("Série de impressão %1").arg(sPrintSeries));
        series->SetSectionCode(QStringLiteral("P%1").arg(sPrintSeries));
        series->SetRestartEveryYear(1);
        series->SetEnabled(1);
        series->SetClubId(model->ClubId());
        series->SetCompanyId(model->CompanyId());
        series->SetWHouseId(model->WHouseId());
        const auto savedSeries = seriesClient.SaveUpdate(series);
        ASSERT_TRUE(Written(savedSeries.get()));
        auto* type = FArena.Make<TInvSeCu>();
        type->SetTypeCode(QStringLiteral("FP%1").arg(sPrintSeries));
        type->SetName(QStringLiteral("Fatura-recibo"));
        type->SetDescription(QStringLiteral("Fatura-recibo"));
        type->SetEnabled(1);
        type->SetFinancial(1);
        // Makes sales of this type carry a hash. The checks of HashPrint and of the signature
        // chain need it.
        type->SetSignedHash(1);
        // A signed type is an accounting document of its SAF-T type.
        type->SetTypeSourceId(1);
        type->SetSalesTypeId(TNullable<qint32>(2));
        type->SetVATIncluded(1);
        const auto savedType = typeClient.SaveUpdate(type);
        ASSERT_TRUE(Written(savedType.get()));
        const qint32 companyId = qint32(model->CompanyId()->Id()), clubId = qint32(model->ClubId()->Id());
        const auto desks = deskClient.GetAll(companyId);
        // The desk has to be of the same club as the series. A desk may have no club, so that is
        // tested before its key is read.
        const TAccCash* desk = FindIf(desks.get(), [clubId](const TAccCash& a) { return a.ClubId() && a.ClubId()->Id() == clubId; });
        ASSERT_NE(desk, nullptr);

        // The tests get plain keys, not pointers, because the lists and answers read above are
        // gone when SetUp returns.
        SeriesId = qint32(savedSeries->Id());
        TypeId = qint32(savedType->Id());
        CompanyId = companyId;
        DeskId = qint32(desk->Id());
        CashId = qint32(cash->Id());
        VatId = qint32(vat->Id());
        // A signed type issues only in a numbering registered with the tax authority.
        RegisterNumbering(TypeId, SeriesId);
        // Two bottles at 12.30 with tax make 24.60, the total that the ticket, QR code and PDF
        // checks look for. The call also fills DocumentNo.
        SaleId = SaveSale(2, &DocumentNo);
        ASSERT_GT(SaleId, 0);
        TDBClientInvoice invoices;
        const TInvoice* stored = invoices.Get(SaleId);
        ASSERT_TRUE(stored && stored->InvHashId());
        HashPrint = stored->InvHashId()->HashPrint().ValueOrDefault();
        // The length matters for the later checks: an empty text is contained in any ticket, so
        // looking for it would prove nothing.
        ASSERT_EQ(HashPrint.size(), 4);
    }

    // A sale of aQuantity bottles paid in cash, signed; its key (0 when refused).
    qint32 SaveSale(double aQuantity, QString* aReference = nullptr) {
        return SaveSale({{QStringLiteral("Garrafa de água"), aQuantity, 12.3, TProdTyp::ptProducts}}, aReference);
    }
    struct TSaleLine {
        QString Description;
        double Quantity, Price;
        TProdTyp Type;
    };
    // Follows the steps of a real sale: header, lines, totals, payment, save. The order counts,
    // since the payment reads GrossTotal, which InvoiceCalculation has to fill from the lines
    // first.
    qint32 SaveSale(const QList<TSaleLine>& aLines, QString* aReference = nullptr) {
        TDocumentInvoice engine(std::make_shared<TInvoiceClient>());
        auto* sale = FArena.Make<TInvoice>();
        engine.PrepareNewInvoice(*sale, SeriesId, TypeId, nullptr);
        int number = 0;
        for (const TSaleLine& l : aLines) {
            auto* line = FArena.Make<TInvItem>();
            line->SetLineNumber(++number);
            line->SetDescription(l.Description);
            line->SetQuantity(l.Quantity);
            line->SetUnitPriceWithTax(l.Price);
            // The tax group takes the key of the 23% rate, not the rate itself.
            line->SetTaxGroup(VatId);
            line->SetProdTypId(int(l.Type));
            // Linked both ways: the line points to its sale and the sale's list holds the line.
            // Both are made in FArena, which lives as long as the test.
            line->SetInvoiceId(sale);
            sale->InvItemList().Add(line);
        }
        engine.InvoiceCalculation(*sale);
        TDBList<TAccMov> payment;
        // The customer hands over 5.40 more than the total, for example 30.00 for 24.60, so the
        // sale is saved with change to give. CalcAccCashMov runs after the received amount is set.
        engine.AddAccCashMov(payment, CashId, DeskId, sale->GrossTotal(), 1)->SetReceived(sale->GrossTotal() + 5.4);
        engine.CalcAccCashMov(payment, nullptr, sale->GrossTotal(), 0, 1);
        bool confirm = true, success = false;
        QString message;
        const auto answer = engine.SaveInvoiceAndPayment(CompanyId, *sale, &payment, true, confirm, success, message, 0);
        EXPECT_TRUE(success) << message.toStdString();
        // After a successful save the message is the document number; that is how DocumentNo gets
        // its value. After a refusal it is the text shown with the failed check.
        if (aReference) *aReference = message;
        return success && answer ? qint32(answer->Id()) : 0;
    }

public:
    // Public so that the free functions PrintScalar and EmlFiles, which are not members, can use
    // the server and the outbox. Callers pass work that fills their locals by reference and read
    // them as soon as the call returns.
    static void OnServer(const std::function<void(TVantorService&)>& aWork) { RunOnServer(aWork); }
    static QString OutboxFolder() { return Outbox(); }

protected:
    // Holds the series, type, sales and lines made by the fixture, so none of them is deleted by
    // hand.
    TObjectArena FArena;
    qint32 SeriesId = 0, TypeId = 0, CompanyId = 0, DeskId = 0, CashId = 0, VatId = 0;
    qint32 SaleId = 0;
    // DocumentNo is the full number as the save reported it; HashPrint is the four characters of
    // the stored hash that go on the paper.
    QString DocumentNo, HashPrint;
};

// Prints one sale three times over: with options for three copies, with no options, and with an
// issue given in the options. The scope collects the jobs of all three prints, so later checks
// skip those already seen.
TEST_F(DocumentPrintStandIn, TicketsPerCopyWithHashAtcudAndIssues) {
    PrintTest::TPrinterScope scope;
    TViewModelInvoicePrint print;
    TPrinterFilter options;
    options.SetDocLineType(TDocLineType::dltTriplicate);
    options.SetDocPrintModelType(TDocPrintModelType::dpmtPOS);
    print.PrintPOS(SaleId, &options);
    const auto jobs = scope.Jobs();
    ASSERT_EQ(jobs.size(), 3);
    EXPECT_EQ(print.NumberOfCopies(), 3) << "the copies printed";
    // The number before "Via" is the issue, not the copy: the three papers of one print all say
    // 1ª. The byte \xaa is the ª in the printer's one-byte text.
    const char* labels[] = {"1\xaa Via Original", "1\xaa Via Duplicado", "1\xaa Via Triplicado"};
    const QString atcud = print.PrintView()->InvoiceView()->DocumentInvoice()->ATCUD();
    // The last part of the ATCUD is the number within the series, and this is the first sale of a
    // new one.
    EXPECT_TRUE(atcud.endsWith(QStringLiteral("-1"))) << atcud.toStdString();
    EXPECT_FALSE(atcud.startsWith(QStringLiteral("0-"))) << "the registered numbering has a validation code";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(jobs[i].Printer, QStringLiteral("Default"));
        EXPECT_EQ(jobs[i].DocName, DocumentNo);
        const QByteArray& b = jobs[i].Bytes;
        EXPECT_TRUE(b.contains(labels[i])) << i;
        EXPECT_TRUE(b.contains(HashPrint.toLatin1())) << i;
        EXPECT_TRUE(b.contains("ATCUD: " + atcud.toLatin1())) << i;
        EXPECT_TRUE(b.contains(QByteArray::fromHex("1d763000"))) << "QR raster " << i;
        // The line with its quantity, unit price, the rate of its tax row and its amount.
        // The amounts as the screens write them; the QR code keeps its own notation.
        EXPECT_TRUE(b.contains("Descri\xe7\xe3o          Qtd.     Pre\xe7o  IVA     Valor")) << i;
        EXPECT_TRUE(b.contains("Garrafa de \xe1gua       2     " + TFormatSettings::FixedText(12.3).toLatin1() + "   23     " +
                               TFormatSettings::FixedText(24.6).toLatin1()))
            << i;
        EXPECT_TRUE(b.contains("Total do Documento:")) << i;
    }
    // The QR text names the stored document.
    const QString qr = print.PrintView()->InvoiceView()->DocumentInvoice()->QrCode();
    // The stars on both sides make the match cover the whole field, so a longer number that merely
    // starts the same does not pass. The total is expected with a point, 24.60, whatever the
    // decimal sign of the screens.
    EXPECT_TRUE(qr.contains(QStringLiteral("*G:") + DocumentNo + QLatin1Char('*'))) << qr.toStdString();
    EXPECT_TRUE(qr.contains(QStringLiteral("*H:") + atcud + QLatin1Char('*')));
    EXPECT_TRUE(qr.contains(QStringLiteral("*O:24.60*")));
    EXPECT_TRUE(qr.contains(QStringLiteral("*Q:") + HashPrint + QLatin1Char('*')));
    // The program's certification number, the customer's country (a sale at home without a customer).
    EXPECT_TRUE(qr.endsWith(QStringLiteral("*R:9999"))) << qr.toStdString();
    EXPECT_TRUE(qr.contains(QStringLiteral("*C:PT*"))) << qr.toStdString();

    // Text lines hold the 48 columns (the bold commands aside).
    for (const QByteArray& line : TicketTextLines(jobs[0].Bytes))
        EXPECT_LE(QByteArray(line).replace("\x1bG1", "").replace("\x1bG0", "").trimmed().size(), 48) << line.toStdString();

    // Without options, NumberCopiesInvoice copies; a fifth keeps the fourth's label.
    TSysVarSettingsVantor::GetInstance().SetNumberCopiesInvoice(5);
    print.PrintPOS(SaleId, nullptr);
    EXPECT_EQ(print.PrintView()->InvoiceView()->Issued(), 2);
    // Leaves out the three jobs of the first print.
    const auto five = scope.Jobs().mid(3);
    ASSERT_EQ(five.size(), 5);
    EXPECT_EQ(print.NumberOfCopies(), 5);
    EXPECT_TRUE(five[3].Bytes.contains("2\xaa Via Quadriplicado"));
    EXPECT_TRUE(five[4].Bytes.contains("2\xaa Via Quadriplicado"));
    // After two prints a counted issue would be 3. With Line set to 1 the view has to say 1, so
    // the option decides the issue and not the count.
    options.SetDocLineType(TDocLineType::dltDuplicate);
    options.SetLine(1);
    print.PrintPOS(SaleId, &options);
    EXPECT_EQ(print.PrintView()->InvoiceView()->Issued(), 1);
}

// The address is changed after the sale was saved, and the QR text still has to show the new
// country. That holds because the text is made up when the document is fetched for printing, not
// stored with the sale.
TEST_F(DocumentPrintStandIn, TheQrCodeNamesTheCustomersCountry) {
    // The document's billing address abroad.
    const qint64 spain = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Country\" WHERE \"CountryCode\" = 'ES'")).toLongLong();
    ASSERT_GT(spain, 0);
    // The way to the country goes from the document to its DocAdds row, from there by AddressIdBi
    // to an address, and from the address to CountryId. An existing address is borrowed for this.
    // A missing row reads as 0 and stops the test.
    const qint64 adds = Scalar(QStringLiteral("SELECT \"DocAddsId\" FROM \"Documen\" WHERE \"Id\" = ?"), {SaleId}).toLongLong();
    ASSERT_GT(adds, 0);
    const qint64 address = Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"Address\"")).toLongLong();
    Exec(QStringLiteral("UPDATE main.\"Address\" SET \"CountryId\" = ? WHERE \"Id\" = ?"), {spain, address});
    Exec(QStringLiteral("UPDATE main.\"DocAdds\" SET \"AddressIdBi\" = ? WHERE \"Id\" = ?"), {address, adds});
    // Asked of the client directly: the QR text is part of the answer, so no printer is needed.
    const auto print = TDBClientInvoice().GetInvoiceForPrint(SaleId, 0);
    ASSERT_TRUE(print && print->InvoiceView() && print->InvoiceView()->DocumentInvoice());
    const QString qr = print->InvoiceView()->DocumentInvoice()->QrCode();
    EXPECT_TRUE(qr.contains(QStringLiteral("*C:ES*"))) << qr.toStdString();
    EXPECT_TRUE(qr.startsWith(QStringLiteral("A:"))) << "the issuer stays first";
}

// The printer exists but turns the job down. The user must see the general message with the
// printer's own reason below it, and the view model must not keep anything of the failed print.
TEST_F(DocumentPrintStandIn, RefusedPrinterIsAnError) {
    PrintTest::TPrinterScope scope;
    scope.Roll.Refusing = QStringLiteral("Default");
    TViewModelInvoicePrint print;
    try {
        print.PrintPOS(SaleId, nullptr);
        // Reached only when nothing was thrown, which would mean the failure was hidden from the
        // user.
        ADD_FAILURE() << "a refused ticket reported success";
    } catch (const EPrintError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ocorreu um erro ao imprimir!\n"
                                              "Não foi possível iniciar a impressão na impressora \"Default\": trabalho recusado"))
            << "the print service's reason under the general text";
    }
    EXPECT_EQ(print.PrintView(), nullptr) << "the view is let go after a failure";
    EXPECT_EQ(print.NumberOfCopies(), 0) << "a failed print counts none";
}

TEST_F(DocumentPrintStandIn, NoReceiptPrinterConfiguredSaysSo) {
    PrintTest::TPrinterScope scope;
    auto& settings = TSysVarSettingsVantor::GetInstance();
    // Both ways to a printer are closed: the active printer is not used and no other is named. The
    // error has its own type here, unlike that of a printer that refuses.
    settings.SetUseActivePrinter(false);
    settings.SetUsePrinter(QString());
    TViewModelInvoicePrint print;
    try {
        print.PrintPOS(SaleId, nullptr);
        ADD_FAILURE() << "a ticket without a printer reported success";
    } catch (const ENoPrinterError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não existe nenhuma impressora configurada."));
    }
    EXPECT_TRUE(scope.Jobs().isEmpty());
    EXPECT_EQ(print.NumberOfCopies(), 0);
}

// Three sales are in the chain: the one from SetUp and the two made here. Their signatures are
// checked with the public key alone, from the stored columns.
TEST_F(DocumentPrintStandIn, SavedChainVerifiesWithThePublicKey) {
    ASSERT_GT(SaveSale(1), 0);
    ASSERT_GT(SaveSale(3), 0);
    struct TStoredSale {
        qint64 Id, Date, Entry;
        QString No, Hash;
        double Gross;
    };
    // Reads the sales of this fixture's series in order of number, the order in which they were
    // signed. The inner join to the hash drops a document without one, so the expected size of 3
    // also shows that each sale was signed.
    const auto readChain = [this] {
        QList<TStoredSale> chain;
        QByteArray publicKey;
        OnServer([&](TVantorService& s) {
            publicKey = ServerSigning::PublicKeyPem(s.Store());
            QSqlQuery q(s.Store().Database());
            q.prepare(QStringLiteral("SELECT d.\"Id\", d.\"DocumentDate\", d.\"SystemEntry\", d.\"DocumentNo\", h.\"Hash\", d.\"GrossTotal\" "
                                     "FROM \"Documen\" d JOIN \"Invoice\" i ON i.\"Id\" = d.\"Id\" JOIN \"InvHash\" h ON h.\"Id\" = i.\"InvHashId\" "
                                     "WHERE d.\"DocSctId\" = ? ORDER BY d.\"DocumentNr\""));
            q.addBindValue(SeriesId);
            EXPECT_TRUE(q.exec());
            while (q.next())
                chain << TStoredSale{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toString(),
                                     q.value(4).toString(), q.value(5).toDouble()};
        });
        return std::make_pair(chain, publicKey);
    };
    // Builds the signed text again from the dates, number, total and previous hash. The previous
    // hash is the stored one and is not worked out anew, so a changed document fails by itself
    // without pulling down those after it.
    const auto verified = [](const QList<TStoredSale>& aChain, const QByteArray& aKey) {
        QList<bool> out;
        QString previous;  // the first of a numbering signs with an empty previous hash
        for (const TStoredSale& d : aChain) {
            out << ServerSigning::Verify(aKey, ServerSigning::SignedText(TDateTime::FromMs(d.Date), TDateTime::FromMs(d.Entry), d.No, d.Gross, previous),
                                         d.Hash);
            previous = d.Hash;
        }
        return out;
    };
    QList<TStoredSale> chain;
    QByteArray key;
    std::tie(chain, key) = readChain();
    ASSERT_EQ(chain.size(), 3);
    ASSERT_FALSE(key.isEmpty());
    EXPECT_EQ(verified(chain, key), (QList<bool>{true, true, true}));

    // The stored total of the second document altered: its signature no longer holds.
    OnServer([&](TVantorService& s) {
        // The second sale is one bottle, so its total goes from 12.30 to 13.30 while its hash
        // stays. The result is true, false, true: the third was signed over the second's hash,
        // which has not changed.
        QSqlQuery q(s.Store().Database());
        q.prepare(QStringLiteral("UPDATE main.\"Documen\" SET \"GrossTotal\" = \"GrossTotal\" + 1 WHERE \"Id\" = ?"));
        q.addBindValue(chain[1].Id);
        EXPECT_TRUE(q.exec());
    });
    std::tie(chain, key) = readChain();
    EXPECT_EQ(verified(chain, key), (QList<bool>{true, false, true}));
}

// Text of all pages joined, with blanks and line breaks removed. A file that does not load gives
// an empty text, so the checks looking for something in it fail.
QString PdfText(const QString& aPath) {
    QPdfDocument doc;
    if (doc.load(aPath) != QPdfDocument::Error::None) return {};
    QString text;
    for (int p = 0; p < doc.pageCount(); ++p) text += doc.getAllText(p).text();
    // The text reader may put blanks between letters of a word: compare without blanks.
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// Brings an expected text to the form PdfText returns: "FT A/12" becomes "FTA/12".
QString Unblanked(QString aText) { return aText.remove(QLatin1Char(' ')); }

// Unlike tickets, PDFs are made one copy at a time: the call with the sale's key makes the first,
// and the calls without a key go on with the same document.
TEST_F(DocumentPrintStandIn, A4AndA5PdfsCopyByCopy) {
    TViewModelInvoicePrint print;
    // A document the server does not have: an error, no file.
    TPrinterFilter a4;
    a4.SetDocPrintModelType(TDocPrintModelType::dpmtA4);
    try {
        print.PrintA4A5(999999, &a4, [](std::shared_ptr<TPrintedFile>) { ADD_FAILURE() << "a file for no document"; }, QString());
        ADD_FAILURE() << "no error for a missing document";
    } catch (const EPrintError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ocorreu um erro ao imprimir!"));
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QList<std::shared_ptr<TPrintedFile>> shown;
    // Keeps the files it is shown, so they can be counted and read after the prints.
    const TReportPreviewShortcut preview = [&shown](std::shared_ptr<TPrintedFile> f) { shown << f; };
    TPrinterFilter options;
    options.SetDocLineType(TDocLineType::dltDuplicate);
    options.SetDocPrintModelType(TDocPrintModelType::dpmtA5);
    print.PrintA4A5(SaleId, &options, preview, folder.path());
    ASSERT_EQ(shown.size(), 1);
    // Two copies were asked for. These two calls add one file between them, and the answer true
    // says that no copy is left.
    EXPECT_FALSE(print.PrintA4A5(preview, folder.path()));
    EXPECT_TRUE(print.PrintA4A5(preview, folder.path()));
    ASSERT_EQ(shown.size(), 2);
    // Saved into the folder under the number, the second copy beside the first.
    const QString base = TDocumentPrintTexts::FolderFileName(DocumentNo);
    EXPECT_EQ(shown[0]->Path(), QDir(folder.path()).filePath(base));
    // chopped(4) takes off ".pdf" so the number can go before the extension, as in "FT_A_12
    // (2).pdf".
    EXPECT_EQ(shown[1]->Path(), QDir(folder.path()).filePath(base.chopped(4) + QStringLiteral(" (2).pdf")));
    const QString atcud = print.PrintView()->InvoiceView()->DocumentInvoice()->ATCUD();
    for (const auto& f : shown) {
        const QString text = PdfText(f->Path());
        EXPECT_TRUE(text.contains(Unblanked(DocumentNo))) << text.left(400).toStdString();
        EXPECT_TRUE(text.contains(atcud));
    }
    EXPECT_TRUE(PdfText(shown[1]->Path()).contains(QStringLiteral("Duplicado")));

    // A4 without a folder: a private temporary file, gone when let go.
    options.SetDocLineType(TDocLineType::dltOriginal);
    options.SetDocPrintModelType(TDocPrintModelType::dpmtA4);
    std::shared_ptr<TPrintedFile> temp;
    print.PrintA4A5(SaleId, &options, [&temp](std::shared_ptr<TPrintedFile> f) { temp = f; }, QString());
    ASSERT_NE(temp, nullptr);
    const QString path = temp->Path();
    EXPECT_FALSE(path.startsWith(folder.path()));
    EXPECT_TRUE(PdfText(path).contains(Unblanked(DocumentNo)));
    // Neither the group nor others may read the file, as it holds a customer's document.
    EXPECT_EQ(QFile::permissions(path) & (QFile::ReadOther | QFile::ReadGroup), QFileDevice::Permissions());
    // Saved from the preview under its number, never the temporary file's name.
    EXPECT_EQ(temp->SaveName(), TDocumentPrintTexts::SaveFileName(DocumentNo));
    EXPECT_TRUE(PdfText(path).contains(QStringLiteral("TotaldoDocumento:") + TFormatSettings::FixedText(24.6))) << PdfText(path).left(600).toStdString();
    // Each line with its unit price, on A4 and on A5: quantity, price, rate, amount.
    const QString line = QStringLiteral("Garrafadeágua2") + TFormatSettings::FixedText(12.3) + QStringLiteral("23%") + TFormatSettings::FixedText(24.6);
    EXPECT_TRUE(PdfText(path).contains(line)) << PdfText(path).left(800).toStdString();
    EXPECT_TRUE(PdfText(shown[0]->Path()).contains(line)) << PdfText(shown[0]->Path()).left(800).toStdString();
    // Lets go of the last reference, which has to delete the file. This also proves that the view
    // model keeps none. The path was copied before, so it can still be looked up.
    temp.reset();
    EXPECT_FALSE(QFile::exists(path));
    // Only an original was asked for, so the first call for a further copy already says there is
    // none.
    EXPECT_TRUE(print.PrintA4A5(preview, QString()));
    EXPECT_GE(print.PrintView()->InvoiceView()->Issued(), 2);
}

// A quota and a drink at one rate are two tax rows of the document (one per
// product type) and one line of the printed summary, on A4, A5 and the ticket.
TEST_F(DocumentPrintStandIn, OneSummaryLinePerRateWhateverTheProductTypes) {
    const qint32 id = SaveSale({{QStringLiteral("Mensalidade"), 1, 39.9, TProdTyp::ptServices},
                                {QStringLiteral("Garrafa de água"), 1, 2.2, TProdTyp::ptProducts}});
    ASSERT_GT(id, 0);
    qint64 rows = 0;
    OnServer([&](TVantorService& s) {
        QSqlQuery q(s.Store().Database());
        // Counts the stored rows, to show that the merging happens in the print view and not when
        // saving. Rows without a taxed amount are left out. If the query fails, the count stays 0
        // and the check below fails.
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM main.\"DocTax\" WHERE \"DocumenId\" = ? AND \"TaxIncidence\" <> 0"));
        q.addBindValue(id);
        if (q.exec() && q.next()) rows = q.value(0).toLongLong();
    });
    EXPECT_EQ(rows, 2) << "one tax row per product type";

    PrintTest::TPrinterScope scope;
    TViewModelInvoicePrint print;
    TPrinterFilter options;
    options.SetDocPrintModelType(TDocPrintModelType::dpmtPOS);
    print.PrintPOS(id, &options);
    ASSERT_NE(print.PrintView(), nullptr);
    const auto& taxes = print.PrintView()->InvoiceView()->DocumentTaxList();
    ASSERT_EQ(taxes.Count(), 1);
    // 42,10 with tax: 34,23 of base and 7,87 of tax, as the two rows add up.
    EXPECT_DOUBLE_EQ(taxes.At(0)->TaxPercent(), 23);
    // Rounded to cents, 39.90 splits into 32.44 and 7.46, and 2.20 into 1.79 and 0.41; together
    // 34.23 and 7.87. Whole cents are compared because sums of doubles need not equal the decimal
    // number exactly.
    EXPECT_EQ(qRound64(taxes.At(0)->TaxIncidence() * 100), 3423);
    EXPECT_EQ(qRound64(taxes.At(0)->TaxAmount() * 100), 787);
    const auto jobs = scope.Jobs();
    ASSERT_EQ(jobs.size(), 1);
    const QList<QByteArray> lines = TicketTextLines(jobs[0].Bytes);
    const auto summary = std::find_if(lines.cbegin(), lines.cend(), [](const QByteArray& l) { return l.contains("Incid."); });
    ASSERT_NE(summary, lines.cend());
    // Drops the bold commands and shrinks runs of blanks to one, so the comparison is about the
    // figures and not the widths of the columns.
    const auto text = [](QByteArray aLine) { return aLine.replace("\x1bG1", "").replace("\x1bG0", "").simplified(); };
    ASSERT_NE(summary + 1, lines.cend());
    EXPECT_EQ(text(*(summary + 1)), "23 " + TFormatSettings::FixedText(34.23).toLatin1() + " " + TFormatSettings::FixedText(7.87).toLatin1());
    // The line after the first summary row is looked at too: a second row for the same rate would
    // start with 23 again. The ASSERTs keep the iterator inside the list.
    ASSERT_NE(summary + 2, lines.cend());
    EXPECT_FALSE(text(*(summary + 2)).startsWith("23")) << (summary + 2)->toStdString();

    for (const TDocPrintModelType layout : {TDocPrintModelType::dpmtA4, TDocPrintModelType::dpmtA5}) {
        options.SetDocPrintModelType(layout);
        std::shared_ptr<TPrintedFile> file;
        print.PrintA4A5(id, &options, [&file](std::shared_ptr<TPrintedFile> f) { file = f; }, QString());
        ASSERT_NE(file, nullptr);
        const QString text = PdfText(file->Path());
        // The item rows higher up show 23% as well, so counting starts at the heading of the tax
        // summary.
        const qsizetype at = text.indexOf(QStringLiteral("Resumodeimpostos"));
        ASSERT_GE(at, 0) << text.toStdString();
        const QString after = text.mid(at);
        EXPECT_EQ(after.count(QStringLiteral("23%")), 1) << after.toStdString();
        EXPECT_TRUE(after.contains(QStringLiteral("23%") + TFormatSettings::FixedText(34.23) + TFormatSettings::FixedText(7.87)))
            << after.toStdString();
    }
}

// The two ways of printing answer a missing receipt differently. The ticket prints nothing, throws
// nothing and leaves the server's message in the view; the PDF throws the general print error.
TEST_F(DocumentPrintStandIn, MissingReceiptPrintsNothing) {
    PrintTest::TPrinterScope scope;
    TViewModelPaymentPrint receipt;
    receipt.PrintPOS(999999, nullptr);
    EXPECT_TRUE(scope.Jobs().isEmpty());
    ASSERT_NE(receipt.PrintView(), nullptr);
    EXPECT_FALSE(receipt.PrintView()->Success());
    EXPECT_EQ(receipt.PrintView()->MessageX(), QStringLiteral("O recibo não existe."));
    TPrinterFilter a4;
    a4.SetDocPrintModelType(TDocPrintModelType::dpmtA4);
    try {
        receipt.PrintA4A5(999999, &a4, {}, QString());
        ADD_FAILURE() << "no error for a missing receipt";
    } catch (const EPrintError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ocorreu um erro ao imprimir!"));
    }
}

// First column of the first row, with the values bound in the order given. No row or a failed
// query gives an invalid QVariant, which reads as 0 with toLongLong.
QVariant PrintScalar(const QString& aSql, const QVariantList& aValues = {}) {
    QVariant out;
    DocumentPrintStandIn::OnServer([&](TVantorService& s) {
        QSqlQuery q(s.Store().Database());
        q.prepare(aSql);
        for (const QVariant& v : aValues) q.addBindValue(v);
        if (q.exec() && q.next()) out = q.value(0);
    });
    return out;
}

// Lists the mails in the outbox and its subfolders. Comparing a list from before with one from
// after a print shows which mail is new.
QStringList EmlFiles() {
    QStringList files;
    QDirIterator it(DocumentPrintStandIn::OutboxFolder(), {QStringLiteral("*.eml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    return files;
}

// The e-mail layout goes through PrintA4A5 with no preview and no folder: the result is a mail and
// not a file to show.
TEST_F(DocumentPrintStandIn, EmailedAsEmlWithThePdf) {
    TViewModelInvoicePrint print;
    TPrinterFilter options;
    options.SetDocPrintModelType(TDocPrintModelType::dpmtEmail);
    // The sale's customer is the final consumer, without e-mail.
    try {
        print.PrintA4A5(SaleId, &options, {}, QString());
        ADD_FAILURE() << "a customer without e-mail";
    } catch (const ESysError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Entidade sem email!"));
    }
    // Sold to a customer with an e-mail address.
    const qint64 customer = PrintScalar(QStringLiteral("SELECT \"Id\" FROM \"Entity\" WHERE \"Email\" LIKE '%_@_%._%' ORDER BY \"Id\" LIMIT 1")).toLongLong();
    ASSERT_GT(customer, 0);
    OnServer([&](TVantorService& s) {
        QSqlQuery q(s.Store().Database());
        // Changes the customer on the stored document itself, so the same sale that was refused
        // above can now be mailed.
        q.prepare(QStringLiteral("UPDATE main.\"Documen\" SET \"EntityId\" = ? WHERE \"Id\" = ?"));
        q.addBindValue(customer);
        q.addBindValue(SaleId);
        EXPECT_TRUE(q.exec());
    });
    const QStringList before = EmlFiles();
    print.PrintA4A5(SaleId, &options, {}, QString());
    QStringList added = EmlFiles();
    // Takes out the mails that were there before, so exactly one new mail must be left.
    for (const QString& f : before) added.removeAll(f);
    ASSERT_EQ(added.size(), 1);
    QFile eml(added.first());
    ASSERT_TRUE(eml.open(QIODevice::ReadOnly));
    const QByteArray mail = eml.readAll();
    const QByteArray attachment = TDocumentPrintTexts::EmailFileName(DocumentNo).toUtf8();
    EXPECT_TRUE(mail.contains(attachment)) << mail.left(600).toStdString();
    EXPECT_TRUE(mail.contains("application/pdf"));
    // The attachment is in base64, where three bytes become four characters. The first four,
    // "JVBE", stand for "%PD" alone and do not depend on what follows; the later ones would, so
    // they are cut off.
    EXPECT_TRUE(mail.contains(QByteArray("%PDF-").toBase64().left(4)));
}

}  // namespace
