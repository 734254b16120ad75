// One payment movement line: the wrapper books what was typed by the
// document's sign, the line writes every keystroke into the movement and
// tells its screen, removal reaches the host and the callback once each;
// and the panel's mechanism buttons take only the mechanisms whose id and
// type code both match.

#include "AccMov.Shortcuts.h"
#include "AccMovDecor.h"
#include "DB.Object.h"
#include "DB.Schema.h"
#include "Document.h"
#include "Frame.AccMovItem.h"
#include "ViewModel.AccMovItem.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Counts notifications without looking at what changed, which is enough to see that a write was
// announced and how often.
struct TAccMovCounter : iObserver {
    int Updates = 0;
    void Update(TStateObj) override { ++Updates; }
};

// The screen's side of a line: records what the line asked of it.
struct TAccMovLineHost : iAccountMovement {
    // The host and the test's callback both write into this one log, so it shows their order as
    // well as their number.
    QStringList Calls;
    QList<TAccMov*> Removed;
    TAccMov* AddAccCashMov(const TPayMech*, const TAccount*) override { return nullptr; }
    qint8 AccountMovement() override { return 1; }
    void SaveInvoice(const TPrinterFilter*) override {}
    void SaveInvoiceAndPayment(const TPrinterFilter*) override {}
    void CalcAccCashMov(const std::function<void(double, double, double, double)>&) override {}
    void ClearPayMech() override {}
    // Records the movement and leaves it alive, since the fixture's arena owns it and the test
    // reads it again afterwards.
    void RemovePayMech(TAccMov* aAccMov) override {
        Calls << QStringLiteral("host");
        Removed << aAccMov;
    }
};

// Input is the sign and the typed amount; the other three are what the movement must hold after
// SetAmount. Received takes the typed amount in each row, while the sign decides which of Credit
// and Debit follows it.
struct TAccMovSignCase {
    qint8 Sign;
    double Typed;
    double Received, Credit, Debit;
};

class AccMovDecorSign : public ::testing::TestWithParam<TAccMovSignCase> {};

// The movement starts with credit 7 and debit 3 so that values left behind would show. With sign
// -1 and 10 typed, Received becomes 10, Credit goes from 7 to 0 and Debit from 3 to 10.
TEST_P(AccMovDecorSign, AmountBooksBySign) {
    const auto c = GetParam();
    TObjectArena a;
    auto* m = a.Make<TAccMov>();
    m->SetCredit(7);
    m->SetDebit(3);
    TAccMovCounter observer;
    TAccMovDecor d(m, c.Sign, &observer);
    d.SetAmount(c.Typed);
    EXPECT_DOUBLE_EQ(m->Received(), c.Received);
    EXPECT_DOUBLE_EQ(m->Credit(), c.Credit);
    EXPECT_DOUBLE_EQ(m->Debit(), c.Debit);
    EXPECT_DOUBLE_EQ(d.Amount(), c.Received);
    // SetAmount writes three fields but announces them once, so an observer that recalculates does
    // it after the last of them and not on a half booked movement.
    EXPECT_EQ(observer.Updates, 1);
}

// Only exactly 1 and -1 choose a side; 0 and 5 clear both. A negative amount stays on the side its
// sign names: -999999 with sign 1 is a negative credit, not a debit.
INSTANTIATE_TEST_SUITE_P(Signs, AccMovDecorSign,
                         ::testing::Values(TAccMovSignCase{0, 10, 10, 0, 0},        // neither side
                                           TAccMovSignCase{-1, 10, 10, 0, 10},      // debit
                                           TAccMovSignCase{1, 12.5, 12.5, 12.5, 0},  // credit
                                           TAccMovSignCase{5, 4, 4, 0, 0},          // any other value: neither
                                           TAccMovSignCase{1, -999999, -999999, -999999, 0}));

// Unlike SetAmount, the single setters touch one field each and announce each write: three calls
// give three updates, and received 5, credit 4 and debit 1 stay independent of the sign.
TEST(AccMovDecor, EveryWriteNotifiesAndDescribesTheMechanism) {
    TObjectArena a;
    auto* m = a.Make<TAccMov>();
    auto* mech = a.Make<TPayMech>();
    mech->SetDescription(QStringLiteral("Numerário"));
    m->SetPayMechId(mech);
    TAccMovCounter observer;
    {
        TAccMovDecor d(m, 1, &observer);
        d.SetReceived(5);
        d.SetCredit(4);
        d.SetDebit(1);
        EXPECT_EQ(observer.Updates, 3);
        EXPECT_EQ(d.PayMechDescription(), QStringLiteral("Numerário"));
        EXPECT_DOUBLE_EQ(m->Received(), 5);
        EXPECT_DOUBLE_EQ(m->Credit(), 4);
        EXPECT_DOUBLE_EQ(m->Debit(), 1);
    }
    // Without its mechanism the line has no name rather than failing.
    auto* bare = a.Make<TAccMov>();
    TAccMovDecor d(bare, 1, nullptr);
    EXPECT_TRUE(d.PayMechDescription().isEmpty());
}

// Gives each test a movement of 20 booked as credit, a screen that counts updates and a host that
// logs removals. The arena keeps the movement alive beyond the line that shows it.
class AccMovLineFrame : public ::testing::Test {
protected:
    AccMovLineFrame() {
        Mech = A.Make<TPayMech>();
        Mech->SetDescription(QStringLiteral("Multibanco"));
        Movement = A.Make<TAccMov>();
        Movement->SetPayMechId(Mech);
        Movement->SetReceived(20);
        Movement->SetCredit(20);
    }
    // The frame is made without a parent, so nothing else deletes it: a test deletes it itself, or
    // clicks remove and lets the line go. Callers hold it in a QPointer, which turns null once the
    // frame is gone. The movement is bound last, by RefreshFrame.
    TFrameAccMovItem* Make(iAccountMovement* aHost, TFrameAccMovItem::TRemoveAccMov aCallback, qint8 aSign = 1) {
        auto* f = new TFrameAccMovItem(nullptr, &Screen, aHost, std::move(aCallback));
        f->resize(400, 48);
        f->show();
        f->RefreshFrame(Movement, aSign);
        return f;
    }
    // Selecting the whole text first makes the first key replace the old number; without it the
    // digits would be added to the 20 already shown.
    static void Type(QDoubleSpinBox* aBox, const QString& aText) {
        aBox->selectAll();
        QTest::keyClicks(aBox, aText);
    }
    TObjectArena A;
    TPayMech* Mech;
    TAccMov* Movement;
    TAccMovCounter Screen;
    TAccMovLineHost Host;
};

// Made with sign -1, so typing has to move the fixture's credit of 20 over to the debit side.
TEST_F(AccMovLineFrame, ShowsTheMovementAndWritesEveryKeystroke) {
    QPointer<TFrameAccMovItem> f = Make(&Host, {}, -1);
    auto* box = f->findChild<QDoubleSpinBox*>(QStringLiteral("nmbAmountReceived"));
    auto* label = f->findChild<QLabel*>(QStringLiteral("lblPayMechDescription"));
    ASSERT_TRUE(box && label);
    EXPECT_EQ(label->text(), QStringLiteral("Multibanco"));
    EXPECT_DOUBLE_EQ(box->value(), 20);
    EXPECT_DOUBLE_EQ(box->minimum(), -999999);
    EXPECT_DOUBLE_EQ(box->maximum(), 999999);

    Type(box, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(Movement->Received(), 1);  // tracking: the first key already counts
    // Kept as a mark and compared with "greater than" later: the test asks that each key is
    // announced, not how many notifications one key causes.
    const int afterFirstKey = Screen.Updates;
    EXPECT_GE(afterFirstKey, 1);
    // Sent without selecting the text, so the 0 is added to the 1 and the amount becomes 10.
    QTest::keyClicks(box, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(Movement->Received(), 10);
    EXPECT_DOUBLE_EQ(Movement->Debit(), 10);
    // The credit of 20 set by the fixture must be gone, otherwise the movement would be booked on
    // both sides.
    EXPECT_DOUBLE_EQ(Movement->Credit(), 0);
    EXPECT_GT(Screen.Updates, afterFirstKey);

    Type(box, QStringLiteral("-25"));
    EXPECT_DOUBLE_EQ(Movement->Received(), -25);
    delete f;
}

// The box is bound to Received. A credit changed to 3 behind its back leaves 20 on display, even
// after the wrapper has announced the change.
TEST_F(AccMovLineFrame, RefreshShowsWhatTheSplitLeftInReceived) {
    QPointer<TFrameAccMovItem> f = Make(&Host, {});
    auto* box = f->findChild<QDoubleSpinBox*>(QStringLiteral("nmbAmountReceived"));
    // The screen rebooks credit after a change; the box keeps the received amount.
    Movement->SetCredit(3);
    f->ViewModel()->AccMovDecor()->EntityChanged();
    EXPECT_DOUBLE_EQ(box->value(), 20);
    // Showing another movement rebinds the box and leaves the first one alone.
    auto* other = A.Make<TAccMov>();
    other->SetReceived(4);
    f->RefreshFrame(other, 1);
    EXPECT_DOUBLE_EQ(box->value(), 4);
    Type(box, QStringLiteral("6"));
    // The typed 6 reaches the movement shown now, and the first one keeps its 20: no connection to
    // the earlier wrapper was left that would still write to it.
    EXPECT_DOUBLE_EQ(other->Received(), 6);
    EXPECT_DOUBLE_EQ(Movement->Received(), 20);
    EXPECT_EQ(f->AccMov(), other);
    delete f;
}

// The four combinations of host and callback; Calls is the log expected after two clicks on
// remove.
struct TAccMovRemoveCase {
    const char* Name;
    bool WithHost;
    bool WithCallback;
    QStringList Calls;
};

// WithParamInterface adds the parameter to an existing fixture that is not itself parameterised,
// so the line, host and movement are set up as in the other tests.
class AccMovLineRemove : public AccMovLineFrame, public ::testing::WithParamInterface<TAccMovRemoveCase> {};

TEST_P(AccMovLineRemove, HostThenCallbackOnceEachThenTheLineGoes) {
    const auto c = GetParam();
    QList<TAccMov*> calledBack;
    TFrameAccMovItem::TRemoveAccMov callback;
    // In the other rows the callback stays empty, and the line has to notice that before calling
    // it.
    if (c.WithCallback)
        callback = [&](TAccMov* m) {
            Host.Calls << QStringLiteral("callback");
            calledBack << m;
        };
    QPointer<TFrameAccMovItem> f = Make(c.WithHost ? &Host : nullptr, callback);
    auto* remove = f->findChild<QToolButton*>(QStringLiteral("btnRemove"));
    ASSERT_NE(remove, nullptr);
    remove->click();
    remove->click();  // a second click before the line is gone does nothing more
    EXPECT_EQ(Host.Calls, c.Calls);
    for (TAccMov* m : Host.Removed) EXPECT_EQ(m, Movement);
    for (TAccMov* m : calledBack) EXPECT_EQ(m, Movement);
    // The line hides itself at once but still exists here: its deletion is deferred, so the
    // button's click handler does not return into a destroyed frame.
    ASSERT_FALSE(f.isNull());
    EXPECT_TRUE(f->isHidden());
    // Deferred deletions are carried out by the event loop, which does not run in this test;
    // sending the posted DeferredDelete events does it now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    // The movement belongs to its owner and is untouched.
    EXPECT_DOUBLE_EQ(Movement->Received(), 20);
}

INSTANTIATE_TEST_SUITE_P(
    Owners, AccMovLineRemove,
    ::testing::Values(TAccMovRemoveCase{"both", true, true, {QStringLiteral("host"), QStringLiteral("callback")}},
                      TAccMovRemoveCase{"host", true, false, {QStringLiteral("host")}},
                      TAccMovRemoveCase{"callback", false, true, {QStringLiteral("callback")}},
                      TAccMovRemoveCase{"neither", false, false, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Setting a movement again makes a new wrapper and deletes the old one, seen by the QPointer
// turning null. The counter reaching 2 and not 3 shows that a change is passed on once. After the
// switch to sign -1, the 4 is a debit and the earlier credit of 3 is cleared.
TEST_F(AccMovLineFrame, ViewModelPassesChangesOnAndFreesItsWrapper) {
    TViewModelAccMovItem vm(nullptr, &Screen);
    vm.SetDocPayM(Movement, 1);
    QPointer<TAccMovDecor> first = vm.AccMovDecor();
    first->SetAmount(3);
    EXPECT_EQ(Screen.Updates, 1);
    vm.SetDocPayM(Movement, -1);
    EXPECT_TRUE(first.isNull());
    vm.AccMovDecor()->SetAmount(4);
    EXPECT_EQ(Screen.Updates, 2);
    EXPECT_DOUBLE_EQ(Movement->Debit(), 4);
    EXPECT_DOUBLE_EQ(Movement->Credit(), 0);
}

// Type is optional because a mechanism may have no type code, which is a case of its own and
// different from a code that does not match.
struct TPayMechShortcutCase {
    const char* Name;
    qint64 Id;
    std::optional<qint32> Type;
    TPayMechShortcut Expected;
};

class PayMechShortcutMatch : public ::testing::TestWithParam<TPayMechShortcutCase> {};

TEST_P(PayMechShortcutMatch, IdAndTypeCodeBothMatch) {
    const auto c = GetParam();
    const TNullable<qint32> type = c.Type ? TNullable<qint32>(*c.Type) : TNullable<qint32>();
    EXPECT_EQ(PayMechShortcutOf(c.Id, type), c.Expected);
}

// The first three rows match in both values. The next ones spoil one value at a time: the right id
// with another type, the right type with another id, and two values that are each known but belong
// to different buttons. A missing type code matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, PayMechShortcutMatch,
    ::testing::Values(TPayMechShortcutCase{"cash", -1, 8, TPayMechShortcut::Money},
                      TPayMechShortcutCase{"transfer", -3, 11, TPayMechShortcut::BankTransfer},
                      TPayMechShortcutCase{"debitCard", -5, 1, TPayMechShortcut::DebitCard},
                      TPayMechShortcutCase{"cashIdOtherType", -1, 2, TPayMechShortcut::None},
                      TPayMechShortcutCase{"cashTypeOtherId", 4, 8, TPayMechShortcut::None},
                      TPayMechShortcutCase{"cardTypeOnTransferId", -3, 1, TPayMechShortcut::None},
                      TPayMechShortcutCase{"noTypeCode", -1, std::nullopt, TPayMechShortcut::None},
                      TPayMechShortcutCase{"ordinary", 7, 3, TPayMechShortcut::None}),
    [](const auto& info) { return std::string(info.param.Name); });

// Sorts a mixed list holding a null entry. The id -1 with type 8 takes the money button; id -7
// with the same type does not and stays among the others.
TEST(PayMechShortcuts, SortsButtonsAndKeepsTheRestInListOrder) {
    TObjectArena a;
    auto mech = [&](qint64 aId, std::optional<qint32> aType, const char* aName) {
        auto* m = a.Make<TPayMech>();
        m->SetId(aId);
        // Left unset for a mechanism without a type code, so the sorter sees a missing value and
        // not a zero.
        if (aType) m->SetPayMcTyId(*aType);
        m->SetDescription(QString::fromUtf8(aName));
        return m;
    };
    TPayMech* cheque = mech(9, 4, "Cheque");
    TPayMech* cash = mech(-1, 8, "Numerário");
    TPayMech* fakeCash = mech(-7, 8, "Vale");
    TPayMech* card = mech(-5, 1, "Multibanco");
    TPayMech* mbway = mech(12, std::nullopt, "MB Way");
    const TPayMechShortcuts s = SortPayMechShortcuts({cheque, cash, nullptr, fakeCash, card, mbway});
    EXPECT_EQ(s.Money, cash);
    EXPECT_EQ(s.DebitCard, card);
    // No transfer mechanism was in the list, so its button stays without one and its user has to
    // expect null.
    EXPECT_EQ(s.BankTransfer, nullptr);
    // The three that got no button keep the order in which they came, and the null entry is
    // dropped.
    EXPECT_EQ(s.Others, (std::vector<TPayMech*>{cheque, fakeCash, mbway}));
    EXPECT_EQ(s.On(TPayMechShortcut::Money), cash);
    EXPECT_EQ(s.On(TPayMechShortcut::None), nullptr);
    // The buttons' captions and object names in the panel's order.
    const auto& table = PayMechShortcutTable();
    EXPECT_STREQ(table[0].ButtonName, "btnDebitCard");
    EXPECT_STREQ(table[1].Caption, "Numerário");
    EXPECT_EQ(PayMechShortcutRow(TPayMechShortcut::BankTransfer)->Id, -3);
    // None has no row in the table, so a caller looking up a row by shortcut must be ready for
    // null.
    EXPECT_EQ(PayMechShortcutRow(TPayMechShortcut::None), nullptr);
}

}  // namespace
