// A member's year at 1366 x 768, with the side menu open and closed, in the
// main window against the stand-in, with the language and number locale the
// program starts with: a suspended member with debt, her plans tab, its
// history and a plan's detail. Each figure is read off the screen and held
// against the stand-in's records, before and after each panel; and no panel
// of the planner ends across the header line that holds the total in debt
// (the history's edge once hid the tail of its comma: "199.50"). The till's
// day: a closing per method.

#include "CounterDeskTestSupport.h"
#include "ShellTestUtil.h"

#include "DB.Client.Member.h"
#include "DB.Client.PayMech.h"
#include "Frame.CashMovements.h"
#include "Frame.ProductSearch.h"
#include "Frame.SalesCRUD.h"
#include "ViewModel.CashMovements.h"
#include "ViewModel.ProductSearch.h"
#include "Frame.Member.CRUD.h"
#include "Frame.PerpayV2.h"
#include "Gallery.Texts.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Planner.Model.h"
#include "Server.Seed.h"
#include "Shell.SideMenu.h"
#include "Shell.Start.h"
#include "Sys.FormatSettings.h"
#include "Sys.QtTranslations.h"
#include "Ui.Widgets.h"
#include "ViewModel.PerPayV2.h"

#include <QAbstractSpinBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using FrameworkTest::WaitUntil;

class ShellMoneyJourney : public ShellTest::CounterDesk, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        FSheet = qApp->styleSheet();
        FPalette = qApp->palette();
        FFont = qApp->font();
        TShellStart::PrepareApplication(*qApp);
        ShellTest::CounterDesk::SetUp();
        ShellTest::SignInThroughLayer(*FWindow, Login());
        ASSERT_FALSE(FWindow->IsLoginShown());
        TSideMenu* menu = FWindow->SideMenu();
        ASSERT_NE(menu, nullptr);
        if (menu->IsPanel() != GetParam()) menu->btnDrawer()->click();
        ASSERT_EQ(menu->IsPanel(), GetParam());
        ASSERT_TRUE(ShellTest::Settle());
    }
    void TearDown() override {
        ShellTest::CounterDesk::TearDown();
        QtTranslations::Remove(*qApp);
        qApp->setStyleSheet(FSheet);
        qApp->setPalette(FPalette);
        qApp->setFont(FFont);
        QLocale::setDefault(FLocale);
    }

    static void SetUpTestSuite() {
        ShellTest::CounterDesk::SetUpTestSuite();
        gSuspended = 0;
    }
    // A button shown and enabled, pressed with the mouse.
    static void Click(QAbstractButton* aButton) {
        ASSERT_NE(aButton, nullptr);
        ASSERT_TRUE(aButton->isVisible() && aButton->isEnabled()) << aButton->objectName().toStdString();
        QTest::mouseClick(aButton, Qt::LeftButton);
    }
    // The demo's own week, running on: its members were billed around it.
    static void InTheDemosWeek() {
        const TDateTime start = DemoSeedTime();
        auto elapsed = std::make_shared<QElapsedTimer>();
        elapsed->start();
        TDateTime::SetClock([start, elapsed] { return start.AddMs(elapsed->elapsed()); });
    }
    // The shown texts of the window with a number in the other decimal format.
    QStringList ForeignNumbers() const {
        QStringList out;
        for (const TShownText& t : TGalleryTexts::ForeignNumbers(FWindow.get(), TFormatSettings::Global().DecimalSeparator))
            out << t.Widget + QStringLiteral(": ") + t.Text;
        return out;
    }
    // The member's plans tab, loaded.
    TFramePerpayV2* PlansTab(qint64 aMember) {
        TFrameMemberCRUD* editor = ShellTest::OpenMember(*FWindow, aMember);
        if (!editor) return nullptr;
        editor->tcClient()->setCurrentIndex(TFrameMemberCRUD::tiAgreement);
        auto* planner = dynamic_cast<TFramePerpayV2*>(editor->SubFrame(TFrameMemberCRUD::sfPerPay));
        EXPECT_NE(planner, nullptr);
        if (planner) {
            EXPECT_TRUE(WaitUntil([planner] { return !planner->IsLoadingData(); }) && ShellTest::Settle());
        }
        return planner;
    }
    // A suspended member owing quotas of her plans from before the
    // suspension, with no recurring discount of her own: the demo's own, or
    // the member owing the most suspended from today on, as the desk does.
    static qint64 SuspendedMemberWithDebt() {
        const QString owing = QStringLiteral(
            "SELECT m.\"Id\" FROM \"Member\" m JOIN \"PerPay\" q ON COALESCE(q.\"MemberId\", q.\"EntityId\") = m.\"Id\" "
            "WHERE m.\"MemberStatusId\" = ? AND NOT EXISTS (SELECT 1 FROM \"EntDoc\" d WHERE d.\"Id\" = m.\"Id\" AND d.\"DiscounId\" IS NOT NULL) "
            "AND q.\"PPStateId\" = 0 AND q.\"BeginDate\" < ? AND q.\"PerProdId\" IS NOT NULL "
            "GROUP BY m.\"Id\" ORDER BY COUNT(*) DESC, m.\"Id\" LIMIT 1");
        const qint64 tomorrow = TDateTime::Today().AddDays(1).Ms();
        // Kept for the suite: the suspension made is over once the clock is back to today.
        if (gSuspended > 0) return gSuspended;
        if (const qint64 found = Scalar(owing, {3, tomorrow}).toLongLong(); found > 0) return gSuspended = found;
        const qint64 active = Scalar(owing, {1, tomorrow}).toLongLong();
        if (active <= 0) return 0;
        const qint32 reason = qint32(Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"StatusR\" WHERE \"MemberStatusReasonId\" = 2")).toLongLong());
        const auto suspended = TDBClientMember().StandBy(qint32(active), TDateTime::Today(), TDateTime::Today().AddDays(90), reason);
        EXPECT_TRUE(DCTest::Written(suspended.get()));
        return gSuspended = Scalar(owing, {3, tomorrow}).toLongLong();
    }
    // What the member owes as the stand-in holds it: her pending quotas begun by today.
    static double Owed(qint64 aMember) {
        return Scalar(QStringLiteral("SELECT ROUND(COALESCE(SUM(\"Debit\" - \"DiscountPerPay\" - \"Credit\"), 0), 2) FROM \"PerPay\" "
                                     "WHERE COALESCE(\"MemberId\", \"EntityId\") = ? AND \"PPStateId\" = 0 AND \"BeginDate\" < ?"),
                      {aMember, TDateTime::Today().AddDays(1).Ms()})
            .toDouble();
    }
    // Where aPanel stands over the window, and the total in debt's text line.
    QRect InWindow(const QWidget* aWidget) const { return QRect(aWidget->mapTo(FWindow.get(), QPoint(0, 0)), aWidget->size()); }
    QRect TotalLine(const QLabel* aLabel) const {
        const QRect r = InWindow(aLabel);
        return QRect(r.topLeft(), QSize(std::min(r.width(), QFontMetrics(aLabel->font()).horizontalAdvance(aLabel->text())), r.height()));
    }
    // Whether aPanel ends across aLine: over part of its height only.
    static bool EndsAcross(const QRect& aPanel, const QRect& aLine) {
        return aPanel.intersects(aLine) && (aPanel.top() > aLine.top() || aPanel.bottom() < aLine.bottom());
    }

private:
    static inline qint64 gSuspended = 0;
    QString FSheet;
    QPalette FPalette;
    QFont FFont;
    QLocale FLocale;
};

TEST_P(ShellMoneyJourney, ASuspendedMembersDebtHistoryAndPlanDetailAddUp) {
    InTheDemosWeek();
    const qint64 member = SuspendedMemberWithDebt();
    ASSERT_GT(member, 0) << "a suspended member of the demo with debt";
    TFramePerpayV2* planner = PlansTab(member);
    ASSERT_NE(planner, nullptr);
    const QString currency = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    const double owed = Owed(member);
    ASSERT_GT(owed, 0);
    const QString late = QStringLiteral("Total em dívida: %1 %2").arg(TFormatSettings::FixedText(owed), currency);
    QLabel* total = planner->lblLatePaymentAmount();
    EXPECT_EQ(total->text(), late) << "the sum of her pending quotas begun by today";
    // Each pending bar shows its quota's open amount.
    int pendingBars = 0;
    for (const TPerPay* q : planner->ViewModel()->PerPayList()) {
        const TPlannerItem* bar = planner->PlannerModel()->FindItem(q->Id());
        if (!bar || q->PPStateId() != int(TPPState::ppsUnpaid)) continue;
        ++pendingBars;
        const double open = Scalar(QStringLiteral("SELECT \"Debit\" - \"DiscountPerPay\" - \"Credit\" FROM \"PerPay\" WHERE \"Id\" = ?"), {q->Id()}).toDouble();
        EXPECT_TRUE(bar->Text.contains(TFormatSettings::FixedText(open) + QLatin1Char(' ') + currency)) << bar->Text.toStdString();
    }
    EXPECT_GT(pendingBars, 0) << "her debt is in sight";
    EXPECT_TRUE(ForeignNumbers().isEmpty()) << ForeignNumbers().join(u'\n').toStdString();

    // "Histórico de Planos": her plans, every plan the planner shows among them.
    Press(planner, "btnEntProLog");
    ASSERT_TRUE(ShellTest::Settle());
    TOverlayPopup* history = planner->Panel(QStringLiteral("gplEntProLog"));
    ASSERT_TRUE(history && history->IsOpen());
    EXPECT_FALSE(EndsAcross(InWindow(history), TotalLine(total))) << "the history leaves the total's line whole";
    auto* grid = history->findChild<TDataGrid*>(QStringLiteral("grdData"));
    ASSERT_NE(grid, nullptr);
    TEntProLogModel* rows = planner->ViewModel()->adsData();
    ASSERT_EQ(rows->RowCount(), Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Ent_Pro\" WHERE \"MemberId\" = ?"), {member}).toInt());
    QSet<qint64> listed;
    for (int r = 0; r < rows->RowCount(); ++r) listed << rows->Row(r)->Id();
    for (const TPerPay* q : planner->ViewModel()->PerPayList())
        if (planner->PlannerModel()->FindItem(q->Id()) && q->Ent_ProId()) {
            EXPECT_TRUE(listed.contains(q->Ent_ProId()->Id())) << "quota " << q->Id();
        }
    EXPECT_EQ(total->text(), late);
    EXPECT_TRUE(ForeignNumbers().isEmpty()) << ForeignNumbers().join(u'\n').toStdString();

    // A plan's detail from the history: the plan as the catalogue holds it; closed, back to the history.
    const qint64 plan = rows->Row(0)->PerProdId()->Id();
    grid->ClickLink(0, QStringLiteral("PerProdDesc"));
    TOverlayPopup* detail = planner->Panel(QStringLiteral("gplPerProdDetail"));
    ASSERT_TRUE(detail && detail->IsOpen());
    ASSERT_TRUE(ShellTest::Settle());
    auto* price = detail->findChild<QAbstractSpinBox*>(QStringLiteral("edSalePrice"));
    auto* name = detail->findChild<QLineEdit*>(QStringLiteral("edDescription"));
    ASSERT_TRUE(price && name);
    ASSERT_TRUE(WaitUntil([name] { return !name->text().isEmpty(); }) && ShellTest::Settle());
    EXPECT_EQ(name->text(), Scalar(QStringLiteral("SELECT \"Description\" FROM \"Product\" WHERE \"Id\" = ?"), {plan}).toString());
    EXPECT_EQ(price->text(),
              TFormatSettings::FixedText(Scalar(QStringLiteral("SELECT \"SalePrice\" FROM \"Product\" WHERE \"Id\" = ?"), {plan}).toDouble()));
    EXPECT_FALSE(EndsAcross(InWindow(detail), TotalLine(total)));
    EXPECT_TRUE(ForeignNumbers().isEmpty()) << ForeignNumbers().join(u'\n').toStdString();
    Press(detail, "btnClosePanel");
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_TRUE(history->IsOpen()) << "back to the history";
    Press(history, "btnClosePanel");
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_EQ(total->text(), late);

    // Three months on and back: the same total, the same figures.
    planner->btnAfterClick();
    ASSERT_TRUE(ShellTest::Settle());
    planner->btnBeforeClick();
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_EQ(total->text(), late);
    EXPECT_TRUE(ForeignNumbers().isEmpty()) << ForeignNumbers().join(u'\n').toStdString();
}

// Every panel of the planner, as it opens over the member's plans tab,
// either leaves the header's line whole or covers it whole.
TEST_P(ShellMoneyJourney, NoPanelOfThePlannerEndsAcrossTheTotalInDebt) {
    InTheDemosWeek();
    const qint64 member = SuspendedMemberWithDebt();
    ASSERT_GT(member, 0);
    TFramePerpayV2* planner = PlansTab(member);
    ASSERT_NE(planner, nullptr);
    const QRect line = TotalLine(planner->lblLatePaymentAmount());
    ASSERT_GT(line.width(), 0);
    for (const char* name : {"gplChangeStatusBck", "gplChooseSuspentionType", "gplCancelEntPro", "gplSetPerPayEndDate", "gplAddMorePerPayBck",
                             "gplConfigEntPro", "gplEntProLog", "gplPerProdDetail", "gplPerPayDetail", "pppInfo"}) {
        SCOPED_TRACE(name);
        TOverlayPopup* panel = planner->Panel(QString::fromLatin1(name));
        ASSERT_NE(panel, nullptr);
        panel->Open();
        const QRect at = InWindow(panel);
        EXPECT_FALSE(EndsAcross(at, line)) << "panel " << at.top() << ".." << at.bottom() << ", line " << line.top() << ".." << line.bottom();
        EXPECT_TRUE(FWindow->rect().contains(at)) << "whole in the window";
        panel->Close();
    }
}

// The till's day from the sales screen: a sale paid in cash and the card
// terminal's slips put in; "Fecho de Caixa" opens filled with what each
// method holds since its last closing, and closing one leaves the others.
TEST_P(ShellMoneyJourney, TheTillClosesOneMethodAndKeepsTheOthers) {
    auto* sale = ShellTest::OpenFromMenu<TFrameSalesCRUD>(*FWindow, "lbiSalesShort");
    ASSERT_TRUE(sale && sale->ViewModel()->Invoice());
    TDBClientPayMech mechs;
    const auto all = mechs.GetAll();
    ASSERT_TRUE(all);
    const auto mech = [&](const QString& aName) -> const TPayMech* {
        for (const TPayMech* m : *all)
            if (m->Description() == aName) return m;
        return nullptr;
    };
    const TPayMech* cash = mech(QStringLiteral("Numerário"));
    const TPayMech* card = mech(QStringLiteral("Multibanco"));
    ASSERT_TRUE(cash && card);
    const auto openTill = [&]() -> TFrameCashMovements* {
        Press(sale, "lblCashMovements");
        EXPECT_TRUE(ShellTest::Settle());
        return sale->findChild<TFrameCashMovements*>();
    };
    TFrameCashMovements* till = openTill();
    ASSERT_NE(till, nullptr);
    const TViewModelCashMovements& vm = *till->ViewModel();
    const auto cents = [&vm](const TPayMech* aMech) { return qRound64(vm.HeldIn(aMech->Id()) * 100); };
    const qint64 cashBefore = cents(cash), cardBefore = cents(card);
    Click(till->btnClose);

    // A bottle of water paid in cash: the till holds its total more in cash.
    const qint64 product = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Product\" WHERE \"ProductCode\" = 'AGUA50'")).toLongLong();
    ASSERT_GT(product, 0);
    sale->frmProduct()->ViewModel()->PickProductOnly(product);
    ASSERT_TRUE(WaitUntil([&] { return sale->frmProduct()->ViewModel()->PendingPicks() == 0 && sale->LineFrames().size() == 1; }) &&
                ShellTest::Settle());
    const qint64 document = PayInCash(*sale);
    ASSERT_GT(document, 0) << "a sale issued";
    const qint64 paid = qRound64(Scalar(QStringLiteral("SELECT \"GrossTotal\" FROM \"Documen\" WHERE \"Id\" = ?"), {document}).toDouble() * 100);
    ASSERT_GT(paid, 0);
    ASSERT_EQ(openTill(), till);
    EXPECT_EQ(cents(cash), cashBefore + paid);
    EXPECT_EQ(cents(card), cardBefore);

    // The terminal's slips in "Multibanco".
    Click(till->btnAdd);
    Click(till->lbiMoneyDeposit);
    till->nmbAccMovValue->setValue(14.4);
    till->edAccMovDescription->setText(QStringLiteral("Talões do terminal"));
    till->ViewModel()->SetPayMech(card);
    Click(till->btnConfirm);
    ASSERT_TRUE(ShellTest::Settle());
    ASSERT_FALSE(till->IsPopupOpen(TfrFrame::TBasePopup::Info)) << till->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo().toStdString();
    const qint64 cardHeld = cardBefore + 1440, cashHeld = cashBefore + paid;
    EXPECT_EQ(cents(card), cardHeld);
    const QString eur = TSysVarSettingsVantor::GetInstance().CurrencyCode();
    const QList<TCashHeld> held = vm.Held();
    EXPECT_EQ(till->lblHeld->text(), TViewModelCashMovements::HeldText(held, eur));
    EXPECT_TRUE(till->lblHeld->text().contains(QStringLiteral("Multibanco %1 %2").arg(TFormatSettings::FixedText(cardHeld / 100.0), eur)))
        << till->lblHeld->text().toStdString();

    // "Fecho de Caixa": filled with the first method holding money; each method picked shows its own holding.
    Click(till->btnAdd);
    Click(till->lbiCashierClasp);
    ASSERT_TRUE(till->gplAccMovCrudBck->isVisible());
    EXPECT_EQ(till->lblTitle->text(), QStringLiteral("Fecho de Caixa"));
    EXPECT_EQ(till->lblFormHeld->text(), TViewModelCashMovements::HeldText(held, eur));
    ASSERT_FALSE(held.isEmpty());
    EXPECT_EQ(vm.GetPayMechId(), held.first().PayMechId);
    EXPECT_EQ(qRound64(till->nmbAccMovValue->value() * 100), qRound64(held.first().Amount * 100));
    for (const TPayMech* m : {card, cash}) {
        till->ViewModel()->SetPayMech(m);
        EXPECT_EQ(qRound64(till->nmbAccMovValue->value() * 100), m == card ? cardHeld : cashHeld) << m->Description().toStdString();
    }
    till->edAccMovDescription->setText(QStringLiteral("Fecho do numerário"));
    Click(till->btnConfirm);
    ASSERT_TRUE(ShellTest::Settle());
    ASSERT_FALSE(till->IsPopupOpen(TfrFrame::TBasePopup::Info)) << till->Dialog(TfrFrame::TBasePopup::Info)->MessageInfo().toStdString();
    EXPECT_EQ(qRound64(Scalar(QStringLiteral("SELECT \"Debit\" FROM \"AccMov\" WHERE \"AccMovTypeId\" = ? AND \"PayMechId\" = ? "
                                             "ORDER BY \"Id\" DESC LIMIT 1"),
                              {int(TAccMovType::amtCashierClosing), cash->Id()})
                           .toDouble() *
                       100),
              cashHeld)
        << "the closing took what the cash held";
    EXPECT_EQ(cents(cash), 0);
    EXPECT_EQ(cents(card), cardHeld) << "the card's holding stays";
    EXPECT_TRUE(till->lblHeld->text().contains(QStringLiteral("Multibanco %1 %2").arg(TFormatSettings::FixedText(cardHeld / 100.0), eur)))
        << till->lblHeld->text().toStdString();
    EXPECT_FALSE(till->lblHeld->text().contains(QStringLiteral("Numerário"))) << till->lblHeld->text().toStdString();

    // The next closing opens with what is left, the card's holding among it.
    const QList<TCashHeld> left = vm.Held();
    ASSERT_FALSE(left.isEmpty());
    Click(till->btnAdd);
    Click(till->lbiCashierClasp);
    EXPECT_EQ(till->lblFormHeld->text(), TViewModelCashMovements::HeldText(left, eur));
    EXPECT_EQ(vm.GetPayMechId(), left.first().PayMechId);
    EXPECT_EQ(qRound64(till->nmbAccMovValue->value() * 100), qRound64(left.first().Amount * 100));
    Click(till->btnCancel);
}

INSTANTIATE_TEST_SUITE_P(SideMenu, ShellMoneyJourney, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& aInfo) { return aInfo.param ? "Open" : "Closed"; });

}  // namespace
