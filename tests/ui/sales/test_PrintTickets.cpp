// The cash tickets on the receipt printer, byte for byte through a capturing
// printer: the movement ticket's lines (labels padded to the two columns,
// a long mechanism in pieces, outflows negative, a long description not
// centred), the drawer as a job of its own on UsePrinter, a refused printer
// reported and an extract without user, type or mechanism printing nothing;
// the cash summary's type texts and its extracts in one job; the QR raster.

#include "PrintTestUtil.h"

#include "DB.Schema.Views.h"
#include "Print.CashMovements.h"
#include "Print.QrCode.h"

#include <QDate>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using PrintTest::TPrinterScope;

QByteArray TicketHex(const char* aHex) { return QByteArray::fromHex(aHex); }

TDateTime TicketDate(int aY, int aM, int aD, int aH = 0, int aMin = 0) {
    return TDateTime::FromQDateTime(QDateTime(QDate(aY, aM, aD), QTime(aH, aMin)));
}

// One movement of "Ana" in "Numerário": 50 in, nothing out.
std::unique_ptr<TAccMovView> MovementView(const QString& aMech = QStringLiteral("Numerário"), double aCredit = 50,
                                          double aDebit = 0, const QString& aDescription = QStringLiteral("Abertura")) {
    auto view = std::make_unique<TAccMovView>();
    view->SetCompanyName(QStringLiteral("Clube Vantor"));
    view->SetAccountDescription(QStringLiteral("Caixa Principal"));
    view->SetStartDate(TicketDate(2026, 3, 5));
    view->SetCredit(aCredit);
    view->SetDebit(aDebit);
    view->SetDescription(aDescription);
    view->SetExtractByUser(QStringLiteral("Ana"));
    view->SetExtractDate(TicketDate(2026, 3, 5, 9, 30));
    auto* user = view->AccMovUserViewList().Own(std::make_unique<TAccMovUserView>());
    user->SetUserXName(QStringLiteral("Ana"));
    auto* type = user->AccMovTypeViewList().Own(std::make_unique<TAccMovTypeView>());
    type->SetMovTypeDescription(QStringLiteral("Abertura de caixa"));
    auto* mech = type->AccMovPayMechViewList().Own(std::make_unique<TAccMovPayMechView>());
    mech->SetPayMechDescription(aMech);
    return view;
}

// The bytes between the user line and the description: the mechanism lines and the amount.
QByteArray MechanismPart(const QByteArray& aTicket) {
    const int from = int(aTicket.indexOf("Ana\x1bG0")) + 6;
    const int to = int(aTicket.indexOf("\r\n\r\n", from));
    return aTicket.mid(from, to - from + 2);
}

TEST(CashMovementTicket, DefaultLayoutLineByLine) {
    const auto view = MovementView();
    const QByteArray t = TPrintCashMovements::CashMovementBytes(*view, TTicketLayout());
    const QByteArray expected =
        TPrintBase::StartOfJobBytes() + TPrintBase::HeaderBytes(QStringLiteral("Clube Vantor"), 48, 0) +
        // Date line: the upper-cased label right-aligned in 32, the date dot-padded to 16.
        "\x1bG0" + QByteArray(15, ' ') + "CAIXA PRINCIPAL :" + "......05-03-2026" + "\x1bG0\r\n\r\n" +
        "\x1bG1" + QByteArray(20, ' ') + "UTILIZADOR :" + QByteArray(13, '.') + "Ana" + "\x1bG0" +
        "\r\n" + QByteArray(20, ' ') + "Numer\xe1rio" + " \x80:" + QByteArray(11, '.') + "50,00" + "\r\n" +
        "\r\n" + QByteArray(20, ' ') + "Abertura" + "\r\n" +
        "\r\n\x1bG0" + "Ana  " + QByteArray(19, ' ') + "     05-03-2026 09:30:00" + "\x1bG0" + TicketHex("1b6407" "1b6d");
    EXPECT_EQ(t, expected);
}

TEST(CashMovementTicket, MechanismPiecesAmountsAndDescriptions) {
    struct TCase {
        const char* Name;
        QString Mech;
        double Credit, Debit;
        QByteArray Expected;
    };
    const QString thirty(30, QLatin1Char('M')), thirtyFive(35, QLatin1Char('M'));
    const TCase cases[] = {
        // Up to 30 characters: one piece, right-aligned to 29 (none at 30).
        {"30 chars", thirty, 50, 0, "\r\n" + thirty.toLatin1() + " \x80:...........50,00\r\n"},
        // 31 or more: pieces of 30 and the rest, only the last with the amount.
        {"35 chars", thirtyFive, 50, 0,
         "\r\n" + thirty.toLatin1() + "\r\n" + QByteArray(24, ' ') + "MMMMM" + " \x80:...........50,00\r\n"},
        // An outflow prints Credit - Debit, negative; thousands grouped.
        {"outflow", QStringLiteral("Cheque"), 0, 1234.5,
         "\r\n" + QByteArray(23, ' ') + "Cheque" + " \x80:" + QByteArray(7, '.') + "-1 234,50\r\n"},
    };
    for (const TCase& c : cases) {
        const auto view = MovementView(c.Mech, c.Credit, c.Debit);
        EXPECT_EQ(MechanismPart(TPrintCashMovements::CashMovementBytes(*view, TTicketLayout())), c.Expected) << c.Name;
    }
    // A description longer than the line goes without leading blanks.
    const QString longText(60, QLatin1Char('d'));
    const auto view = MovementView(QStringLiteral("Cheque"), 1, 0, longText);
    EXPECT_TRUE(TPrintCashMovements::CashMovementBytes(*view, TTicketLayout()).contains("\r\n\r\n" + longText.toLatin1() + "\r\n"));
    // A narrow printer still prints (pieces of one character), never loops or runs past.
    TTicketLayout narrow;
    narrow.PrinterColumn = 4;
    EXPECT_TRUE(TPrintCashMovements::CashMovementBytes(*MovementView(), narrow).contains(" \x80:"));
}

TEST(CashMovementTicket, TicketThenDrawerOnUsePrinter) {
    TPrinterScope scope;
    const auto view = MovementView();
    TPrintCashMovements::PrintCashMovement(*view, QStringLiteral("Default"));
    ASSERT_EQ(scope.Jobs().size(), 1) << "no drawer job while UsePrinter is empty";

    TSysVarSettingsVantor::GetInstance().SetUsePrinter(QStringLiteral("Gaveta"));
    TPrintCashMovements::PrintCashMovement(*view, QStringLiteral("Balcao"));
    const auto jobs = scope.Jobs();
    ASSERT_EQ(jobs.size(), 3);
    EXPECT_EQ(jobs[1].Printer, QStringLiteral("Balcao"));
    EXPECT_EQ(jobs[1].Bytes, TPrintCashMovements::CashMovementBytes(*view, TTicketLayout::FromSettings()));
    EXPECT_EQ(jobs[2].Printer, QStringLiteral("Gaveta"));
    EXPECT_EQ(jobs[2].Bytes, TicketHex("1b40" "1b7410" "1b520c" "1b70304050"));
    EXPECT_TRUE(jobs[2].Ended);
}

TEST(CashMovementTicket, FailuresAreReportedAndPrintNothing) {
    TPrinterScope scope;
    // A refused job is an error with the user's text, never a success.
    scope.Roll.Refusing = QStringLiteral("Balcao");
    try {
        TPrintCashMovements::PrintCashMovement(*MovementView(), QStringLiteral("Balcao"));
        ADD_FAILURE() << "a refused job reported success";
    } catch (const EPrintError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ocorreu um erro ao imprimir!\n"
                                              "Não foi possível iniciar a impressão na impressora \"Balcao\": trabalho recusado"));
    }
    // No user, no type, no mechanism: checked before any job starts.
    const auto noUser = MovementView();
    noUser->AccMovUserViewList().Clear();
    const auto noType = MovementView();
    noType->AccMovUserViewList().At(0)->AccMovTypeViewList().Clear();
    const auto noMech = MovementView();
    noMech->AccMovUserViewList().At(0)->AccMovTypeViewList().At(0)->AccMovPayMechViewList().Clear();
    for (const TAccMovView* v : {noUser.get(), noType.get(), noMech.get()}) {
        try {
            TPrintCashMovements::PrintCashMovement(*v, QStringLiteral("Outra"));
            ADD_FAILURE() << "an empty extract printed";
        } catch (const EPrintError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Não existem movimentos"));
        }
    }
    EXPECT_TRUE(scope.Jobs().isEmpty());
}

TEST(CashSummaryTicket, TypeTexts) {
    const QStringList expected{QStringLiteral("Entrada de caixa"), QStringLiteral("Saída de caixa"), QStringLiteral("Abertura de caixa"),
                               QStringLiteral("Fecho de caixa"), QStringLiteral("Documentos"), QString()};
    for (int id = 0; id < expected.size(); ++id) EXPECT_EQ(TViewModelAccMovPrint::MovTypeDescription(id), expected[id]) << id;
    EXPECT_EQ(TViewModelAccMovPrint::MovTypeDescription(-1), QString());
}

std::unique_ptr<TAccMovView> SummaryView(const QString& aCompany) {
    auto view = MovementView();
    view->SetCompanyName(aCompany);
    auto* user = view->AccMovUserViewList().At(0);
    auto* type = user->AccMovTypeViewList().At(0);
    type->SetMovTypeDescription(QStringLiteral("Texto do servidor"));
    type->SetTotal(1500);
    type->AccMovPayMechViewList().At(0)->SetTotal(1500);
    auto* t2 = view->AccMovTypeView2List().Own(std::make_unique<TAccMovTypeView2>());
    t2->SetMovTypeId(4);
    auto* m2 = t2->PayMechView2List().Own(std::make_unique<TAccMovPayMechView2>());
    m2->SetPayMechDescription(QStringLiteral("Multibanco"));
    m2->SetTotal(12.5);
    return view;
}

TEST(CashSummaryTicket, ExtractsInOrderInOneJob) {
    TPrinterScope scope;
    TViewList<TAccMovView> list;
    list.Own(SummaryView(QStringLiteral("Primeira Empresa")));
    list.Own(SummaryView(QStringLiteral("Segunda Empresa")));
    TViewModelAccMovPrint::Print(list, QStringLiteral("Default"));
    const auto jobs = scope.Jobs();
    ASSERT_EQ(jobs.size(), 1);
    const QByteArray& b = jobs[0].Bytes;
    EXPECT_TRUE(b.startsWith(TPrintBase::StartOfJobBytes()));
    EXPECT_TRUE(b.endsWith(TPrintBase::EndOfJobBytes()));
    EXPECT_EQ(b.count("*** Resumo de Caixa ***"), 2);
    const qsizetype first = b.indexOf("Primeira Empresa"), second = b.indexOf("Segunda Empresa");
    ASSERT_GE(first, 0);
    EXPECT_GT(second, first);
    // Per user the server's type text, in the summary the type's own text.
    EXPECT_TRUE(b.contains("Texto do servidor"));
    EXPECT_TRUE(b.contains(QByteArray(38, ' ') + "Documentos\r\n"));
    // Mechanism rows: label right-aligned in 21 of 48, the amount grouped with "." as the mark.
    EXPECT_TRUE(b.contains(QByteArray(11, ' ') + "Numer\xe1rio:" + QByteArray(19, ' ') + "1,500.00\r\n"));
    EXPECT_TRUE(b.contains(QByteArray(10, ' ') + "Multibanco:" + QByteArray(22, ' ') + "12.50\r\n"));
    EXPECT_TRUE(b.contains("Total (EUR):"));
    EXPECT_TRUE(b.contains("Extraido por Ana - 05-03-2026 09:30:00\r\n"));

    // The settings' printer: the default one, or UsePrinter when the default is not used.
    TViewModelAccMovPrint::PrintAccMovPOS_Report(list);
    auto& settings = TSysVarSettingsVantor::GetInstance();
    settings.SetUseActivePrinter(false);
    settings.SetUsePrinter(QStringLiteral("Balcao"));
    TViewModelAccMovPrint::PrintAccMovPOS_Report(list);
    const auto all = scope.Jobs();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[1].Printer, QStringLiteral("Default"));
    EXPECT_EQ(all[2].Printer, QStringLiteral("Balcao"));
    EXPECT_EQ(all[2].Bytes, b);
}

TEST(QrCodeRaster, SizeAndFormat) {
    const QString text = QStringLiteral("A:123456789*B:999999990*C:PT*D:FR*E:N*F:20260305*G:FR C12026/7*H:ABCD1234-7*I1:PT*I7:100.00*"
                                        "I8:23.00*N:23.00*O:123.00*Q:AbCd*R:0000");
    QByteArray dark;
    const int modules = TPrintQrCode::Modules(text, &dark);
    ASSERT_GT(modules, 20);
    ASSERT_EQ(dark.size(), modules * modules);
    // Finder pattern in the corner: no quiet zone.
    EXPECT_EQ(dark[0], 1);

    const int side = TPrintQrCode::RasterSide(modules);
    EXPECT_EQ(side % modules, 0);
    EXPECT_LE(side, 31 * 8);
    EXPECT_GT(side, 31 * 8 - modules);
    const QByteArray raster = TPrintQrCode::RasterBytes(text);
    const int rowBytes = (side + 7) / 8;
    ASSERT_EQ(raster.size(), 8 + rowBytes * side);
    EXPECT_EQ(raster.left(4), TicketHex("1d763000"));
    EXPECT_EQ(uchar(raster[4]) | (uchar(raster[5]) << 8), rowBytes);
    EXPECT_EQ(uchar(raster[6]) | (uchar(raster[7]) << 8), side);
    EXPECT_EQ(uchar(raster[8]) & 0x80, 0x80) << "first dot dark";

    const QImage image = TPrintQrCode::Image(text);
    EXPECT_EQ(image.size(), QSize(400, 400));
    EXPECT_TRUE(TPrintQrCode::RasterBytes(QString()).isEmpty());
    EXPECT_TRUE(TPrintQrCode::Image(QString()).isNull());
}

}  // namespace
