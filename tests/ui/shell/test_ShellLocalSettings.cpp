// The local settings window against the stand-in: the options of this
// computer, the club list, and the occupancy levels edited on a copy.

#include "Frame.ExtraMenu.h"
#include "ShellTestUtil.h"
#include "View.SettingR7XOffice.h"
#include "ViewModel.SettingR7XOffice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Tries the settings of this computer twice over: the static rules of the view model on bare
// numbers, then the window itself, driven through its widgets and click handlers. The window reads
// and writes a process-wide settings object, so the fixture keeps the club flag and the printer
// before a test and puts them back after it. Loading and saving run as jobs, so a test settles
// them before it reads a result.
class ShellLocalSettings : public ShellTest::ShellStandIn {
protected:
    void SetUp() override {
        ShellStandIn::SetUp();
        auto& s = TSysVarSettingsVantor::GetInstance();
        FMultiple = s.MultipleClub();
        FPrinter = s.UsePrinter();
        // One fixed name in place of the computer's own printers, so that index 0 of the printer
        // box is known on any machine.
        TFrameExtraMenu::PrinterNames = [] { return QStringList{QStringLiteral("Balcao-80mm")}; };
    }
    void TearDown() override {
        auto& s = TSysVarSettingsVantor::GetInstance();
        s.SetMultipleClub(FMultiple);
        s.SetUsePrinter(FPrinter);
        ShellStandIn::TearDown();
    }
    bool FMultiple = false;
    QString FPrinter;
};

TEST(ShellLocalSettingsValues, PercentsRoundHalvesToEvenAndBoundsAreChecked) {
    // Both values are exact in binary, so they are true halves: 12.5 hundredths goes down to the
    // even 12, 37.5 up to the even 38. Rounding halves up would give 0.13 for the first.
    EXPECT_DOUBLE_EQ(TViewModelSettingR7XOffice::RoundPerc(0.125), 0.12);
    EXPECT_DOUBLE_EQ(TViewModelSettingR7XOffice::RoundPerc(0.375), 0.38);
    // An empty text means the pair fits. The ends 0 and 100 are allowed; the start must lie below
    // the end, so 40-40 is refused.
    const struct {
        double Start, End;
        bool Fits;
    } cases[] = {{0, 40, true}, {40, 100, true}, {-1, 40, false}, {40, 40, false}, {50, 40, false}, {80, 100.01, false}};
    for (const auto& c : cases)
        EXPECT_EQ(TViewModelSettingR7XOffice::CheckBounds(c.Start, c.End).isEmpty(), c.Fits) << c.Start << "-" << c.End;
    EXPECT_EQ(TViewModelSettingR7XOffice::OccupationText(2), QStringLiteral("Ocupação moderada"));
    EXPECT_TRUE(TViewModelSettingR7XOffice::OccupationText(4).isEmpty());
}

TEST_F(ShellLocalSettings, LevelsListLowFirstAndSaveOnlyWhatFits) {
    TSysVarSettingsVantor::GetInstance().SetMultipleClub(false);
    TViewSettingR7XOffice view;
    view.FormShow();
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_TRUE(view.lbClub()->isHidden());
    // Five levels, very low first; this window names the middle three and
    // lists those alone, no row without a name.
    ASSERT_EQ(view.ViewModel()->OccupatList().size(), 5);
    EXPECT_EQ(view.ViewModel()->ShownLevels(), (QList<int>{1, 2, 3}));
    ASSERT_EQ(view.lbOccupat()->count(), 3);
    const char* names[] = {"Ocupação baixa\nentre ", "Ocupação moderada\nentre ", "Ocupação alta\nentre "};
    for (int row = 0; row < 3; ++row) EXPECT_TRUE(view.lbOccupat()->item(row)->text().startsWith(QString::fromUtf8(names[row]))) << row;

    // Bounds that do not fit: the message, the popup keeps them, nothing saved.
    view.OccupatItemClick(0);
    // Row 0 stands for level 1, since level 0 has no row; hence the index 1 below.
    ASSERT_TRUE(view.IsOccupatEditOpen());
    const double before = view.ViewModel()->OccupatList().at(1).End;
    view.edtStart()->setValue(30);
    view.edtEnd()->setValue(20);
    view.btnConfirmOccupatClick();
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_FALSE(view.LastError().isEmpty());
    EXPECT_TRUE(view.IsOccupatEditOpen());
    EXPECT_DOUBLE_EQ(view.ViewModel()->OccupatList().at(1).End, before);

    // Exact halves again: 2012.5 hundredths is stored as 2012, 3937.5 as 3938.
    view.edtStart()->setValue(20.125);
    view.edtEnd()->setValue(39.375);
    view.btnConfirmOccupatClick();
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_FALSE(view.IsOccupatEditOpen());
    EXPECT_DOUBLE_EQ(view.ViewModel()->OccupatList().at(1).Start, 20.12);
    EXPECT_DOUBLE_EQ(view.ViewModel()->OccupatList().at(1).End, 39.38);
}

TEST_F(ShellLocalSettings, TheClubsShowWhenTheAccountHasSeveral) {
    TSysVarSettingsVantor::GetInstance().SetMultipleClub(true);
    // The window frees itself when it closes.
    QPointer<TViewSettingR7XOffice> view = new TViewSettingR7XOffice();
    view->show();  // showing it loads it
    ASSERT_TRUE(ShellTest::Settle());
    EXPECT_FALSE(view->lbClub()->isHidden());
    EXPECT_GE(view->lbClub()->count(), 2);
    view->cmbPrinter()->setCurrentIndex(0);
    view->btnConfirmClick();
    EXPECT_EQ(TSysVarSettingsVantor::GetInstance().UsePrinter(), QStringLiteral("Balcao-80mm"));
    // The pointer turns null by itself when the window is deleted, which may come after the click
    // returns.
    EXPECT_TRUE(ShellTest::WaitFor([&] { return view.isNull(); }, 2000));
}

}  // namespace
