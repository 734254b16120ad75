// The split of a payment into cash movements: what a new mechanism still has
// to cover, how the movements book the total (the one reaching the amount due
// absorbs the change), rounding of what was received, the sign of the
// account movement, refunds and the missing mechanism or account.

#include "Payment.AccCashMov.h"

#include "DB.Schema.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

struct TReport {
    double Received, Total, Change, TaxHold;
    bool operator==(const TReport&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TReport& r) {
    return os << "(received " << r.Received << ", total " << r.Total << ", change " << r.Change << ", withholding "
              << r.TaxHold << ")";
}

class PaymentSplit : public ::testing::Test {
protected:
    PaymentSplit() {
        FCash.SetId(1);
        FCash.SetDescription(QStringLiteral("Numerário"));
        FCard.SetId(2);
        FCard.SetDescription(QStringLiteral("Multibanco"));
        FDesk.SetId(7);
    }

    TAccMov* Add(double aAmountDue, qint8 aSign = 1, TPayMech* aMech = nullptr) {
        return FSplit.AddAccCashMov(FList, aMech ? aMech : &FCash, &FDesk, aAmountDue, aSign);
    }
    // A movement the customer paid with (as the panel adds it, then types what was handed over).
    TAccMov* Paid(double aReceived, TPayMech* aMech) {
        TAccMov* m = FSplit.AddAccCashMov(FList, aMech, &FDesk, 0, 0);
        m->SetReceived(aReceived);
        return m;
    }
    TReport Calc(double aTotal, double aTaxHold, qint8 aSign) {
        std::optional<TReport> report;
        FSplit.CalcAccCashMov(FList, [&](double r, double t, double c, double h) { report = TReport{r, t, c, h}; },
                              aTotal, aTaxHold, aSign);
        EXPECT_TRUE(report.has_value()) << "the figures were not reported";
        return report.value_or(TReport{-1, -1, -1, -1});
    }

    TPaymentAccCashMov FSplit;
    TDBList<TAccMov> FList;
    TPayMech FCash, FCard;
    TAccCash FDesk;
};

TEST_F(PaymentSplit, NewMovementCoversWhatIsLeft) {
    TAccMov* first = Add(100);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Id(), 0);
    EXPECT_EQ(first->PayMechId(), &FCash);
    EXPECT_EQ(first->AccountId(), &FDesk);
    EXPECT_EQ(first->Received(), 100);
    EXPECT_EQ(first->Credit(), 100);
    EXPECT_EQ(first->Debit(), 0);

    // The customer hands over 60 in cash; the card takes the remainder.
    first->SetReceived(60);
    Calc(100, 0, 1);
    TAccMov* second = Add(100, 1, &FCard);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Received(), 40);
    EXPECT_EQ(second->Credit(), 40);
    EXPECT_EQ(FList.Count(), 2);

    // Covered: nothing more is asked for.
    EXPECT_EQ(Add(100), nullptr);
    EXPECT_EQ(FList.Count(), 2);
}

TEST_F(PaymentSplit, SignDecidesCreditOrDebit) {
    struct TCase {
        qint8 Sign;
        double Credit, Debit;
    };
    for (const TCase& c : {TCase{1, 25, 0}, TCase{-1, 0, 25}, TCase{0, 0, 0}, TCase{5, 0, 0}}) {
        FList.Clear();
        TAccMov* m = Add(25, c.Sign);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Credit(), c.Credit) << "sign " << int(c.Sign);
        EXPECT_EQ(m->Debit(), c.Debit) << "sign " << int(c.Sign);
        EXPECT_EQ(m->Received(), 25) << "sign " << int(c.Sign);
        const TReport r = Calc(25, 0, c.Sign);
        EXPECT_EQ(m->Credit(), c.Credit) << "sign " << int(c.Sign);
        EXPECT_EQ(m->Debit(), c.Debit) << "sign " << int(c.Sign);
        EXPECT_EQ(r, (TReport{25, 25, 0, 0})) << "sign " << int(c.Sign);
    }
}

// A zero amount due is met by one movement of 0 and never by a negative one;
// a refund asks for its remainder once, not again and again.
TEST_F(PaymentSplit, ZeroAndNegativeAmountsDue) {
    TAccMov* zero = Add(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->Received(), 0);
    EXPECT_EQ(zero->Credit(), 0);

    FList.Clear();
    Add(30);
    EXPECT_EQ(Add(0), nullptr) << "a zero amount due took a movement of minus what was covered";
    EXPECT_EQ(FList.Count(), 1);

    FList.Clear();
    TAccMov* refund = Add(-50);
    ASSERT_NE(refund, nullptr);
    EXPECT_EQ(refund->Received(), -50);
    EXPECT_EQ(refund->Credit(), -50);
    EXPECT_EQ(Add(-50, 1, &FCard), nullptr) << "a refund already paid out was asked for again";
    EXPECT_EQ(FList.Count(), 1);
}

TEST_F(PaymentSplit, MissingMechanismOrAccount) {
    struct TCase {
        bool Mech, Account;
        const char* Text;
    };
    const TCase cases[] = {
        {false, true, "Meio de pagamento não definido"},
        {true, false, "Conta não definida"},
        {false, false, "Meio de pagamento não definido\rConta não definida"},
    };
    for (const TCase& c : cases) {
        try {
            FSplit.AddAccCashMov(FList, c.Mech ? &FCash : nullptr, c.Account ? &FDesk : nullptr, 10, 1);
            ADD_FAILURE() << "accepted: " << c.Text;
        } catch (const EPaymentError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Text));
        }
        EXPECT_TRUE(FList.IsEmpty());
    }
    EXPECT_EQ(FSplit.GarbageCollector().Count(), 0);
}

struct TSplitCase {
    const char* Name;
    std::vector<double> Received;  // cash, card, cash, ... in this order
    double Total, TaxHold;
    qint8 Sign;
    std::vector<double> Booked;  // credit (sign 1), debit (sign -1)
    TReport Report;
};

void PrintTo(const TSplitCase& c, std::ostream* os) { *os << c.Name; }

class PaymentSplitCases : public PaymentSplit, public ::testing::WithParamInterface<TSplitCase> {};

TEST_P(PaymentSplitCases, BookingsAndFigures) {
    const TSplitCase& c = GetParam();
    std::vector<TAccMov*> movs;
    for (std::size_t i = 0; i < c.Received.size(); ++i) movs.push_back(Paid(c.Received[i], i % 2 ? &FCard : &FCash));
    const TReport r = Calc(c.Total, c.TaxHold, c.Sign);
    EXPECT_EQ(r, c.Report);
    ASSERT_EQ(movs.size(), c.Booked.size());
    for (std::size_t i = 0; i < movs.size(); ++i) {
        const double booked = c.Sign == -1 ? movs[i]->Debit() : movs[i]->Credit();
        EXPECT_EQ(booked, c.Booked[i]) << "movement " << i;
        EXPECT_EQ(c.Sign == -1 ? movs[i]->Credit() : movs[i]->Debit(), 0) << "movement " << i;
    }
}

const TSplitCase kSplitCases[] = {
    {"CashThenCardWithChange", {50, 70}, 100, 0, 1, {50, 50}, {120, 100, 20, 0}},
    {"CardThenCashWithChange", {70, 50}, 100, 0, 1, {70, 30}, {120, 100, 20, 0}},
    {"ExactPayment", {40, 60}, 100, 0, 1, {40, 60}, {100, 100, 0, 0}},
    {"ShortPayment", {30}, 100, 0, 1, {30}, {30, 100, 0, 0}},
    {"WithholdingBooksTheTotal", {80}, 100, 25, 1, {100}, {80, 100, 5, 25}},
    {"WithholdingOnDebit", {75}, 100, 25, -1, {100}, {75, 100, 0, 25}},
    {"AfterTheDueAmountNothingIsBooked", {100, 15, 5}, 100, 0, 1, {100, 0, 0}, {120, 100, 20, 0}},
    {"SignZeroBooksNothing", {60, 60}, 100, 0, 0, {0, 0}, {120, 100, 20, 0}},
    {"EmptyList", {}, 100, 0, 1, {}, {0, 100, 0, 0}},
    {"EmptyListNegativeDue", {}, -40, 0, 1, {}, {0, -40, 40, 0}},
    // Received amounts are kept to cents (ties to even) before they are summed.
    {"ReceivedRoundedToCents", {10.125, 0.375, 89.5049}, 100, 0, 1, {10.12, 0.38, 89.5}, {100, 100, 0, 0}},
    {"ReceivedBinaryBelowHalf", {1.005, 99}, 100, 0, 1, {1, 99}, {100, 100, 0, 0}},
    {"CentsNeverMissTheDueAmount", {0.1, 0.2}, 0.3, 0, 1, {0.1, 0.2}, {0.3, 0.3, 0, 0}},
    {"RefundPaidOut", {-50}, -50, 0, 1, {-50}, {-50, -50, 0, 0}},
    {"RefundMoreThanDueGivesNoChange", {-60}, -50, 0, 1, {-60}, {-60, -50, 0, 0}},
    // Signed comparisons: the first refund movement already reaches the amount
    // due and books the whole refund; the next one books nothing, not twice.
    {"RefundIsBookedOnce", {-20, -30}, -50, 0, 1, {-50, 0}, {-50, -50, 0, 0}},
    {"RefundPartlyPaidOutShowsTheRestAsChange", {-20}, -50, 0, -1, {-50}, {-20, -50, 30, 0}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PaymentSplitCases, ::testing::ValuesIn(kSplitCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PaymentSplit, RemovingAndClearingOnlyTakeReferencesOut) {
    TAccMov* a = Paid(10, &FCash);
    TAccMov* b = Paid(20, &FCard);
    TAccMov stranger;
    FSplit.RemoveCashMov(FList, &stranger);
    EXPECT_EQ(FList.Count(), 2);
    FSplit.RemoveCashMov(FList, a);
    ASSERT_EQ(FList.Count(), 1);
    EXPECT_EQ(FList.At(0), b);
    // Still alive: the split keeps what it made.
    EXPECT_EQ(a->Received(), 10);
    EXPECT_EQ(FSplit.GarbageCollector().Count(), 2);

    FList.Add(a);
    FList.Add(a);
    FSplit.ClearAccountMovement(&FList);
    EXPECT_TRUE(FList.IsEmpty());
    FSplit.ClearAccountMovement(nullptr);
    FSplit.CalcAccCashMov(FList, nullptr, 10, 0, 1);
}

}  // namespace
