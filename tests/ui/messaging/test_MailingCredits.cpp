// The SMS credits screen: the price list and the total with VAT under a
// comma locale, the order code, and the order as the menu opens the screen.

#include "MessagingTestSupport.h"

#include "Frame.Mailing.Credits.h"
#include "Grid.View.h"
#include "Sys.FormatSettings.h"
#include "ViewModel.SendMailing.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using namespace MessagingTest;
using CreditsVM = TViewModelSendMailing;

TEST(MailingCreditsRules, PriceListTaxAndOrderCode) {
    const TCreditPriceModel::TRow row = CreditsVM::PriceRow(QStringLiteral("1000;0.045;45.00"), u',', QStringLiteral("EUR"));
    EXPECT_EQ(row.Credits, QStringLiteral("1000"));
    EXPECT_EQ(row.Price, QStringLiteral("0,045 EUR"));
    EXPECT_EQ(row.Total, QStringLiteral("45,00 EUR"));
    struct TCase {
        const char* Total;
        std::optional<QString> Value;
    };
    const TCase cases[] = {
        {"45,00 EUR", QStringLiteral("55,35")},
        {"5,00 EUR", QStringLiteral("6,15")},     // no forced leading zero
        {"0,50 EUR", QStringLiteral("0,62")},     // 0,615: half to even
        {"0,10 EUR", QStringLiteral("0,12")},     // 0,123
        {"200 EUR", QStringLiteral("246,00")},
        {"45.00 EUR", std::nullopt},              // not the local format
        {"grátis EUR", std::nullopt},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CreditsVM::ValueWithTax(QString::fromUtf8(c.Total), u',', QStringLiteral("EUR")), c.Value) << c.Total;
    EXPECT_EQ(CreditsVM::ValueWithTax(QStringLiteral("45.00 USD"), u'.', QStringLiteral("USD")), QStringLiteral("55.35"));
    EXPECT_EQ(CreditsVM::OrderCode(QStringLiteral("1234"), QDateTime(QDate(2026, 3, 9), QTime(9, 5, 7))), QStringLiteral("1234260309090507"));
    EXPECT_EQ(CreditsVM::OrderSummary(QStringLiteral("1000")), QStringLiteral("Compra de 1000 Créditos SMS"));
}

class MailingCredits : public TMessagingFixture {
protected:
    TFrameMailingCredits* Open(int aType) {
        TScreenArgs args;
        args.Set(QStringLiteral("MessageType"), aType);
        return OpenScreen<TFrameMailingCredits>("TFrameMailingCredits", TScreenHost{}, args, QSize(1366, 768));
    }
    static QStringList Mails() { return QDir(Outbox()).entryList({QStringLiteral("*.eml")}, QDir::Files); }
};

TEST_F(MailingCredits, BalancePricesAndAnOrderThatLeavesTwoMails) {
    TFormatSettings comma = TFormatSettings::Global();
    comma.DecimalSeparator = u',';
    TFormatSettingsScope scope(comma);
    TFrameMailingCredits* f = Open(1);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(Child<QLabel>(f, "lblBalance")->text(), QStringLiteral("Créditos disponíveis: 500"));
    auto* grid = Child<TDataGrid>(f, "grdDataSMS");
    TCreditPriceModel* prices = f->ViewModel()->Prices();
    ASSERT_EQ(prices->RowCount(), 3);
    EXPECT_EQ(prices->Rows().at(1).Price, QStringLiteral("0,045 EUR"));
    auto* buy = Child<QPushButton>(f, "btnBuy");
    EXPECT_FALSE(buy->isEnabled());
    // The tier's radio button, as a click on it sets it.
    ASSERT_TRUE(grid->model()->setData(grid->model()->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(Child<QLabel>(f, "lblValue")->text(), QStringLiteral("55,35 EUR C/IVA"));
    EXPECT_EQ(Child<QLineEdit>(f, "edtSummary")->text(), QStringLiteral("Compra de 1000 Créditos SMS"));
    EXPECT_TRUE(buy->isEnabled());
    ASSERT_TRUE(grid->model()->setData(grid->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(f->ViewModel()->Prices()->ChosenRow(), 0) << "one tier at a time";
    EXPECT_EQ(f->ValueWithTax(), QStringLiteral("7,38"));

    // An empty e-mail blocks the order.
    auto* email = Child<QLineEdit>(f, "edtEmail");
    const QString login = email->text();
    email->clear();
    buy->click();
    EXPECT_EQ(FrameworkTest::PopupText(*f, TfrFrame::TBasePopup::Info), QStringLiteral("Campos obrigatórios não preenchidos"));
    f->AutoHideDialog();
    email->setText(login.isEmpty() ? Login() : login);

    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 3, 9, 9, 5, 7); });
    buy->click();
    TDateTime::SetClock({});
    EXPECT_TRUE(f->OrderCode().endsWith(QStringLiteral("260309090507"))) << f->OrderCode().toStdString();
    EXPECT_EQ(Child<QLabel>(f, "lblOrderCode")->text(), f->OrderCode());
    const QStringList before = Mails();
    Child<QPushButton>(f, "btnNext")->click();
    Child<QPushButton>(f, "btnConfirm")->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(Mails().size(), before.size() + 2) << "to the seller, and the copy";
    EXPECT_FALSE(f->findChild<QWidget*>(QStringLiteral("lytBuyCreditsSMS"))->isVisible());
    // The same code again (a click in the same second) is refused, and the overlay stays.
    f->AutoHideDialog();
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 3, 9, 9, 5, 7); });
    buy->click();
    TDateTime::SetClock({});
    Child<QPushButton>(f, "btnConfirm")->click();
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(Mails().size(), before.size() + 2);
    EXPECT_EQ(FrameworkTest::PopupText(*f, TfrFrame::TBasePopup::Info), QStringLiteral("Já existe um pedido com esta referência."));
    EXPECT_TRUE(f->findChild<QWidget*>(QStringLiteral("lytBuyCreditsSMS"))->isVisible());
}

TEST_F(MailingCredits, APriceListThatCannotBeReadLeavesTheGridEmpty) {
    Updates.SetAnswer("/smspricelist2.txt", 404, "no");
    TFrameMailingCredits* f = Open(6);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(FrameworkTest::WaitForTasks());
    EXPECT_EQ(f->ViewModel()->Prices()->RowCount(), 0);
    EXPECT_TRUE(f->IsPopupOpen(TfrFrame::TBasePopup::Error));
    EXPECT_FALSE(Child<QPushButton>(f, "btnBuy")->isEnabled());
}

}  // namespace
