// The member editor's tax number against the stand-in, held to the server's
// rule before the save is sent: a number a digit off is named, the tab that
// holds it comes to the front with the field focused, and nothing is
// written; typed with blanks it is kept as its nine digits.

#include "DataClientStandIn.h"
#include "MembersTestUtil.h"

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.EntDocTaxPayNumber.h"
#include "Frame.Entity.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MenuOptions.h"
#include "Ui.GlyphButton.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

namespace {

struct TTaxNumberEditorHost : iDestroyFrame {
    void DestroyFrame(QWidget*) override {}
};

class MemberTaxNumber : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FFirstClub.emplace();
    }
    void TearDown() override {
        FEditor.reset();
        EXPECT_TRUE(MembersTest::WaitForTasks());
        FFirstClub.reset();
        TStandInFixture::TearDown();
    }
    TFrameMemberCRUD& OpenMember(qint64 aId) {
        TMember record;
        record.SetId(aId);
        FEditor = std::make_unique<TFrameMemberCRUD>(nullptr, &record, &FHost, nullptr, [](const QString&) {}, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr);
        FEditor->resize(1366, 768);
        FEditor->show();
        EXPECT_TRUE(MembersTest::WaitUntil([this] { return !FEditor->IsLoadingData(); }));
        EXPECT_TRUE(MembersTest::WaitForTasks());
        return *FEditor;
    }
    static QString StoredNumber(qint64 aId) {
        return Scalar(QStringLiteral("SELECT \"TaxPayerNumber\" FROM \"EntDoc\" WHERE \"Id\" = ?"), {aId}).toString();
    }

    std::unique_ptr<TFrameMemberCRUD> FEditor;
    TTaxNumberEditorHost FHost;
    std::optional<MembersTest::TFirstCompanyAndClub> FFirstClub;
};

TEST_F(MemberTaxNumber, ANumberADigitOffIsNamedFocusedAndNotSent) {
    const qint64 id = Scalar(QStringLiteral("SELECT \"Id\" FROM \"Custom\" WHERE \"CustomCod\" = 'S00002'")).toLongLong();
    ASSERT_GT(id, 0);
    const QString before = StoredNumber(id);
    TFrameMemberCRUD& e = OpenMember(id);
    TFrameEntDocTaxPayNumber* block = e.frmEntity()->frmEntDocTaxPayNumber();
    ASSERT_NE(block, nullptr);
    QLineEdit* number = block->edTaxPayerNumber();
    QTabWidget* tabs = e.tcClient();
    const auto holdsNumber = [&](int aTab) { return tabs->widget(aTab)->isAncestorOf(number); };
    // The user types the number, then looks at another tab before saving.
    for (int i = 0; i < tabs->count(); ++i)
        if (holdsNumber(i)) tabs->setCurrentIndex(i);
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("123456780"));
    for (int i = 0; i < tabs->count(); ++i)
        if (!holdsNumber(i) && tabs->isTabVisible(i) && tabs->isTabEnabled(i)) {
            tabs->setCurrentIndex(i);
            break;
        }
    ASSERT_FALSE(holdsNumber(tabs->currentIndex()));
    ASSERT_TRUE(e.frmMenuOptions()->btnSave->isEnabled());
    e.frmMenuOptions()->btnSave->click();
    ASSERT_TRUE(MembersTest::WaitForTasks());
    EXPECT_EQ(MembersTest::InfoText(e), QStringLiteral("O NIF 123456780 não é válido."));
    EXPECT_TRUE(holdsNumber(tabs->currentIndex())) << "the field's tab in front";
    EXPECT_EQ(e.focusWidget(), number);
    EXPECT_FALSE(e.IsLoadingData()) << "no save started";
    EXPECT_EQ(StoredNumber(id), before);
    e.AutoHideDialog();

    // With blanks, the nine digits are checked and kept.
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("123 456 789"));
    e.frmMenuOptions()->btnSave->click();
    ASSERT_TRUE(MembersTest::WaitUntil([&] { return StoredNumber(id) == QStringLiteral("123456789"); }, 20000))
        << MembersTest::InfoText(e).toStdString();
    EXPECT_TRUE(MembersTest::WaitForTasks());
    EXPECT_EQ(number->text(), QStringLiteral("123456789"));
}

}  // namespace
