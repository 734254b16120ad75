// The report server's laid-out documents read back as text: a sales
// document in A4 and A5 (number, ATCUD, copy label, lines, the A5 page
// smaller), a receipt, and the cash reports (a movement, the daily summary
// per user and mechanism, the daily detail); other methods keep the listing.

#include "Server.Report.Documents.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.Views.h"

#include <QBuffer>
#include <QImage>
#include <QPdfDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct TReadPdf {
    QString Text;
    QSizeF Page;
    int Pages = 0;
};

TReadPdf ReadLaidOut(const QByteArray& aPdf) {
    TReadPdf r;
    QBuffer buffer;
    buffer.setData(aPdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&buffer);
    r.Pages = doc.pageCount();
    // Lines as laid out; what wrapped reads as one text again.
    for (int p = 0; p < r.Pages; ++p) r.Text += doc.getAllText(p).text() + QLatin1Char(' ');
    // The text reader may put blanks between letters of a word: compare without blanks.
    r.Text.remove(QRegularExpression(QStringLiteral("\\s")));
    if (r.Pages) r.Page = doc.pagePointSize(0);
    return r;
}

// Whether the laid-out text holds aNeedle (blanks aside).
bool Has(const QString& aText, QString aNeedle) { return aText.contains(aNeedle.remove(QLatin1Char(' '))); }

QByteArray LayoutJson(const TDBObject* aObject) { return TDBJsonSerializer(true).ToJson(aObject).Text(); }

TEST(ServerReportLayouts, SalesDocumentInA4AndA5) {
    TInvoiceView v;
    v.SetDocumentName(QStringLiteral("Fatura-recibo"));
    v.SetDocumentNo(QStringLiteral("FR C12026/7"));
    v.SetDocumentDate(QStringLiteral("05-03-2026"));
    v.SetIssued(2);
    v.SetDocLineType(QStringLiteral("Duplicado"));
    v.DocumentCompanyLink().Own(std::make_unique<TDocumentCompanyView>())->SetName(QStringLiteral("Vantor Demo, Lda"));
    v.DocumentClientLink().Own(std::make_unique<TDocumentClientView>())->SetEntityName(QStringLiteral("Rita Sousa"));
    auto* item = v.DocumentInvoiceItemList().Own(std::make_unique<TDocumentInvoiceItemView>());
    item->SetDescription(QStringLiteral("Mensalidade Março"));
    item->SetQuantity(1);
    item->SetAmountTotal(35);
    auto* sig = v.DocumentInvoiceLink().Own(std::make_unique<TDocumentInvoiceView>());
    sig->SetATCUD(QStringLiteral("JFJ3KS2M-7"));
    sig->SetHashPrint(QStringLiteral("AbCd"));
    sig->SetQrCode(QStringLiteral("A:509999999*B:999999990*G:FR C12026/7*H:JFJ3KS2M-7"));
    const QByteArray json = LayoutJson(&v);

    const auto a4 = LaidOutReportPdf(QStringLiteral("TSMReportDocument"), QStringLiteral("Get"), json, 1, QString());
    const auto a5 = LaidOutReportPdf(QStringLiteral("TSMReportDocument"), QStringLiteral("Get"), json, 2, QString());
    ASSERT_TRUE(a4 && a5);
    const TReadPdf r4 = ReadLaidOut(*a4), r5 = ReadLaidOut(*a5);
    for (const TReadPdf* r : {&r4, &r5}) {
        EXPECT_TRUE(Has(r->Text, QStringLiteral("FR C12026/7")));
        EXPECT_TRUE(Has(r->Text, QStringLiteral("JFJ3KS2M-7")));
        EXPECT_TRUE(Has(r->Text, QStringLiteral("2ª Via Duplicado")));
        EXPECT_TRUE(Has(r->Text, QStringLiteral("Mensalidade Março")));
        EXPECT_TRUE(Has(r->Text, QStringLiteral("Consumidor Final"))) << r->Text.toStdString();
    }
    EXPECT_LT(r5.Page.width() * r5.Page.height(), r4.Page.width() * r4.Page.height() * 0.6);
    EXPECT_EQ(ReportQrImage(sig->QrCode(), 240).size(), QSize(240, 240));
}

// A credit note refunded in cash: the mechanism pays out, there is no change.
TEST(ServerReportLayouts, ACashRefundReadsAsPaidOut) {
    TInvoiceView v;
    v.SetDocumentName(QStringLiteral("Nota de crédito"));
    v.SetDocumentNo(QStringLiteral("NC C12026/3"));
    auto* out = v.DocumentPaymentAccMovList().Own(std::make_unique<TDocumentPaymentAccMovView>());
    out->SetPayMech(QStringLiteral("Numerário"));
    out->SetDebit(1);
    auto* paid = v.DocumentPaymentAccMovList().Own(std::make_unique<TDocumentPaymentAccMovView>());
    paid->SetPayMech(QStringLiteral("Multibanco"));
    paid->SetCredit(5);
    paid->SetDebit(0.5);
    const auto a4 = LaidOutReportPdf(QStringLiteral("TSMReportDocument"), QStringLiteral("Get"), LayoutJson(&v), 1, QString());
    ASSERT_TRUE(a4);
    const TReadPdf r = ReadLaidOut(*a4);
    EXPECT_TRUE(Has(r.Text, QStringLiteral("Devolução em Numerário:1.00"))) << r.Text.toStdString();
    EXPECT_FALSE(Has(r.Text, QStringLiteral("Numerário:0.00"))) << r.Text.toStdString();
    // A payment with change keeps its change row.
    EXPECT_TRUE(Has(r.Text, QStringLiteral("Multibanco:5.00Troco:0.50"))) << r.Text.toStdString();
}

TEST(ServerReportLayouts, ReceiptAndCashReports) {
    TPaymentView p;
    p.SetDocumentName(QStringLiteral("Recibo"));
    p.SetDocumentNo(QStringLiteral("RC C12026/3"));
    auto* settled = p.DocumentInvoiceCurAcctList().Own(std::make_unique<TDocumentInvoiceCurAcctView>());
    settled->SetDocumentName(QStringLiteral("Fatura"));
    settled->SetDocumentNo(QStringLiteral("FT C12026/9"));
    settled->SetPaymentValue(40);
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
    auto* user = day.AccMovUserViewList().Own(std::make_unique<TAccMovUserView>());
    user->SetUserXName(QStringLiteral("Ana Rececao"));
    auto* type = user->AccMovTypeViewList().Own(std::make_unique<TAccMovTypeView>());
    type->SetMovTypeDescription(QStringLiteral("Entrada de caixa"));
    type->SetTotal(80);
    auto* mech = type->AccMovPayMechViewList().Own(std::make_unique<TAccMovPayMechView>());
    mech->SetPayMechDescription(QStringLiteral("Numerário"));
    mech->SetTotal(80);
    auto* all = day.AccMovPayMechViewList().Own(std::make_unique<TAccMovPayMechView>());
    all->SetPayMechDescription(QStringLiteral("Numerário"));
    all->SetTotal(80);
    const QByteArray one = LayoutJson(&day);

    const auto movement = LaidOutReportPdf(QStringLiteral("TSMReportAccMov"), QStringLiteral("GetAccMovment"), one, 1, QStringLiteral("EUR"));
    ASSERT_TRUE(movement);
    const QString movementText = ReadLaidOut(*movement).Text;
    EXPECT_TRUE(Has(movementText, QStringLiteral("Ana Rececao")));
    EXPECT_TRUE(Has(movementText, QStringLiteral("80.00")));

    const auto summary = LaidOutReportPdf(QStringLiteral("TSMReportAccMov"), QStringLiteral("GetAccMov"), "[" + one + "]", 1, QStringLiteral("EUR"));
    ASSERT_TRUE(summary);
    const QString summaryText = ReadLaidOut(*summary).Text;
    for (const QString& s : {QStringLiteral("Resumo diário"), QStringLiteral("UTILIZADOR: Ana Rececao"), QStringLiteral("Entrada de caixa"),
                             QStringLiteral("Numerário"), QStringLiteral("RESUMO")})
        EXPECT_TRUE(Has(summaryText, s)) << s.toStdString();

    TAccMovDetailedView line;
    line.SetUserXName(QStringLiteral("Ana Rececao"));
    line.SetDescription(QStringLiteral("Fundo de maneio"));
    line.SetCredit(50);
    const auto detail = LaidOutReportPdf(QStringLiteral("TSMReportAccMov"), QStringLiteral("GetAccMovHistory"), "[" + LayoutJson(&line) + "]",
                                         1, QStringLiteral("EUR"));
    ASSERT_TRUE(detail);
    EXPECT_TRUE(Has(ReadLaidOut(*detail).Text, QStringLiteral("Fundo de maneio")));

    EXPECT_FALSE(LaidOutReportPdf(QStringLiteral("TSMReportNutPMbr"), QStringLiteral("Get"), one, 1, QString()));
    EXPECT_FALSE(LaidOutReportPdf(QStringLiteral("TSMReportDocument"), QStringLiteral("Get"), "not json", 1, QString()));
}

}  // namespace
