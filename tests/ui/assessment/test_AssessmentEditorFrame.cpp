// The physical assessment screen offscreen, hosted by a test host as the
// training page hosts it: a member without assessments, the strip locked
// while a change is pending (the test boxes report too), the wheel that
// scrolls the form, the VO2 inputs of the chosen test, the fat boxes written
// through the record, the e-mail question or the missing address, print and
// e-mail off until a save, the earlier-assessment picker's links.

#include "AssessmentEditorFixture.h"
#include "AssessmentsTestSupport.h"

#include "Frame.BodyComposition.h"
#include "Frame.EarlierAsst.h"
#include "Frame.FAsst.CRUDV2.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Frame.TimeEdit.h"
#include "Grid.View.h"
#include "Screen.Open.h"
#include "Ui.LevelChip.h"
#include "Ui.Widgets.h"
#include "ViewModel.EarlierAsst.h"
#include "ViewModel.FAsst.CRUDV2.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include "Frame.HistoryStrip.h"
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

using namespace AssessmentsTest;

// What the shared fixture needs to drive this screen: widget names, search types and class names,
// matched by position. The names are plain strings, so a widget renamed in the form is noticed
// only when the tests run.
const TAsstEditorNames kFAsstNames{"lbFAsst",   "gplFAsstDetail",    "btnNewFAsst",
                                   "lbiNewAsst", "btnFAsstOptions",   "lbiDeleteAsst",
                                   "FAsst",      TSearchType::FAsst,  "TFAsst",
                                   TSearchType::TrainerMemberWallet, "TTrainerMemberWalletView"};

class AssessmentEditorFrame : public TAssessmentEditorFixture<TAssessmentsStandIn, TFrameFAsstCRUDV2, TTestHost> {};

TEST_F(AssessmentEditorFrame, MemberWithoutAssessments) {
    const qint64 member = FreshMember(QStringLiteral("Sócio sem avaliações"));
    // Without a valid id the checks below would fail for reasons that have nothing to do with the
    // screen.
    ASSERT_GT(member, 0);
    Open(member);
    // The new one has no trainer (the manager is not one): the save says so.
    ExpectNewOnAnEmptyHistory(kFAsstNames, TStateObj::New, [this] { FFrame->SaveFAsst(false); },
                              QStringLiteral("Campos de preenchimento obrigatório: \r\n\r\n- Professor\r\n- Altura\r\n- Peso"));
}

TEST_F(AssessmentEditorFrame, EditsLockTheStripAndTestBoxesReportToo) {
    Open(MemberWithAssessments());
    auto* strip = Child<TFrameHistoryStrip>("lbFAsst");
    // Chip 1 is clicked further down, so the member needs at least two assessments.
    ASSERT_GT(strip->Count(), 1);
    EXPECT_FALSE(strip->IsLocked());
    // The chips show the dates, newest first.
    EXPECT_TRUE(WaitUntil([&] { return strip->Chip(0)->isVisible(); }));
    EXPECT_EQ(strip->ItemText(0), FFrame->ViewModel()->ChipText(0));
    // A visible chip could still be squeezed to nothing; the width shows that there is room for
    // the date.
    EXPECT_GT(strip->Chip(0)->width(), 50);
    EXPECT_EQ(FHost.Last(), TStateObj::Unchanged);
    auto* pushUps = Child<QDoubleSpinBox>("nmbEndPushUps");
    MemberRecordTest::ExpectEditLocksTheStrip(*FFrame, FHost, {"lbFAsst", "btnNewFAsst", "lbiDeleteAsst"}, [&] {
        // The step is relative because a spin box signals only a real change: a fixed number might
        // equal the stored one and then report nothing.
        pushUps->setValue(pushUps->value() + 3);
        EXPECT_EQ(FFrame->ViewModel()->CurrentMeasures()->EndPushUps(), qint32(pushUps->value()));
    });

    // Choosing a chip shows that assessment.
    strip->Chip(1)->click();
    EXPECT_EQ(FFrame->ViewModel()->CurrentIndex(), 1);
    // Chips and records share one index, so chip 1 must show the record at position 1.
    EXPECT_EQ(Child<QDoubleSpinBox>("nmbWeight")->value(), FFrame->ViewModel()->At(1)->FaMeasuId()->Weight());
    // The results belong to the chosen assessment too, so the label has to be refreshed along with
    // the boxes.
    EXPECT_EQ(Child<QLabel>("lblBMIDescription")->text(), FFrame->ViewModel()->Calc().BMIDesc);
}

TEST_F(AssessmentEditorFrame, WheelScrollsTheFormAndKeepsTheValue) {
    Open(MemberWithAssessments());
    // Starts away from the top, so that a turn of the wheel upwards has somewhere to go.
    Child<QScrollArea>("sbFAsst")->verticalScrollBar()->setValue(200);
    ExpectWheelScrollsTheForm("sbFAsst");
    // A spin box normally takes the wheel as a change of its value. Had one done so here, the host
    // would have heard Modified.
    EXPECT_EQ(FHost.Last(), TStateObj::Unchanged);
}

TEST_F(AssessmentEditorFrame, VO2InputsFollowTheTest) {
    Open(MemberWithAssessments());
    struct TCase {
        int Row;  // the row of the method in the picker, in ordinal order
        bool Distance, Time, HeartRate, Speed;
    };
    // Method 1 comes last on purpose: the checks after the loop expect the one-mile test to be the
    // chosen one.
    for (const TCase& c : {TCase{2, true, false, false, false}, TCase{3, false, false, true, true}, TCase{1, false, true, true, false}}) {
        SCOPED_TRACE(c.Row);
        Pick("ffrmSmallSearchVO2MethId", c.Row);
        EXPECT_EQ(FFrame->ViewModel()->Current()->VO2MethId(), c.Row);
        // Boxes the chosen test does not use are disabled. With row 2 only the distance stays
        // open, with row 1 the time and the heart rate.
        EXPECT_EQ(Child<QDoubleSpinBox>("nmbVO2Distance")->isEnabled(), c.Distance);
        EXPECT_EQ(Child<TFrameTimeEdit>("ffrmTimEditVO2TimeSpent")->isEnabled(), c.Time);
        EXPECT_EQ(Child<QDoubleSpinBox>("nmbVO2HeartRate")->isEnabled(), c.HeartRate);
        EXPECT_EQ(Child<QDoubleSpinBox>("nmbVO2Speed")->isEnabled(), c.Speed);
    }
    EXPECT_EQ(FHost.Last(), TStateObj::Modified);
    EXPECT_EQ(Child<TFrameSearchWithButtonAndPopup>("ffrmSmallSearchVO2MethId")->btnObjctId->text(),
              QStringLiteral("Teste da Milha (1610 metros)"));
    // A one-mile time of 15.5 minutes shows 15 minutes 30 seconds.
    FFrame->ViewModel()->CurrentMeasures()->SetVO2TimeSpent(15.5);
    Pick("ffrmSmallSearchVO2MethId", 1);
    EXPECT_EQ(Child<TFrameTimeEdit>("ffrmTimEditVO2TimeSpent")->GetSeconds(), 930);
    // Drops the pending change and lets the running tasks finish, so nothing is left open when the
    // fixture is torn down.
    FFrame->CancelChanges();
    ASSERT_TRUE(WaitForTasks());
}

TEST_F(AssessmentEditorFrame, FatBoxesWriteTheRecordAndSkinfoldMethodsLockThem) {
    Open(MemberWithAssessments());
    // With this method the fat values are typed by hand, so the boxes must be open.
    Pick("ffrmSmallSearchFBMMethId", 1);  // "Bioimpedância"
    auto* weight = Child<QDoubleSpinBox>("nmbWeight");
    auto* fatPercent = Child<QDoubleSpinBox>("nmbFBMPercentage");
    auto* fatKg = Child<QDoubleSpinBox>("nmbFBMKg");
    ASSERT_TRUE(fatPercent->isEnabled());
    // The weight goes in first because the kilograms are worked out from it: 20 percent of 80 kg
    // is 16 kg.
    weight->setValue(80);
    fatPercent->setValue(20);
    EXPECT_DOUBLE_EQ(fatKg->value(), 16);
    EXPECT_DOUBLE_EQ(FFrame->ViewModel()->CurrentMeasures()->FBMPercent(), 20);
    EXPECT_EQ(FHost.Last(), TStateObj::Modified);
    EXPECT_FALSE(Child<QLabel>("lblFBMDescription")->text().isEmpty());
    Pick("ffrmSmallSearchFBMMethId", 2);  // "Jackson Pollock 3"
    // A skinfold method computes the fat itself, so a typed value would contradict it. Both boxes
    // are locked, the percentage and the kilograms.
    EXPECT_FALSE(fatPercent->isEnabled());
    EXPECT_FALSE(fatKg->isEnabled());
    // The percentages follow the skinfolds now.
    Child<QDoubleSpinBox>("nmbSkinChest")->setValue(12);
    Child<QDoubleSpinBox>("nmbSkinAbdominal")->setValue(20);
    Child<QDoubleSpinBox>("nmbSkinThigh")->setValue(16);
    // 20 was the typed percentage; another number shows that the skinfolds have replaced it.
    EXPECT_NE(FFrame->ViewModel()->CurrentMeasures()->FBMPercent(), 20);
    // The box shows a rounded number while the record keeps the full one, so they may differ by
    // half of the second decimal.
    EXPECT_NEAR(fatPercent->value(), FFrame->ViewModel()->CurrentMeasures()->FBMPercent(), 0.005);
    FFrame->CancelChanges();
    ASSERT_TRUE(WaitForTasks());
}

TEST_F(AssessmentEditorFrame, EmailAsksWithTheAddressOrSaysThereIsNone) {
    Open(MemberWithAssessments());
    ExpectEmailAsksOrSaysThereIsNone();
}

TEST_F(AssessmentEditorFrame, EarlierPickerChoosesByTheDateLinkOnly) {
    const qint64 memberId = MemberWithNutrition();
    Open(memberId);
    // The checks compare with this count, so they do not depend on how many assessments the member
    // happens to have.
    const int before = FFrame->ViewModel()->Count();
    Child<QAbstractButton>("btnNewFAsst")->click();
    Child<QPushButton>("lbiNewAsstImport")->click();
    // The picker's list is loaded by a task, so its rows can be relied on only after this wait.
    ASSERT_TRUE(WaitForTasks());
    TFrameEarlierAsstPicker* picker = FFrame->EarlierPicker();
    ASSERT_TRUE(picker->IsOpen());
    TDataGrid* grid = picker->Grid();
    ASSERT_TRUE(grid->isEnabled());
    EXPECT_EQ(grid->CurrentSourceRow(), 0);  // the oldest is selected
    // A link in another column of the same row must neither close the picker nor create anything.
    picker->CellAnchorClicked(0, QStringLiteral("CreatedBy"));
    EXPECT_TRUE(picker->IsOpen());
    EXPECT_EQ(FFrame->ViewModel()->Count(), before);
    // This link takes the row as the source of a new assessment: the picker closes and the count
    // grows by one.
    picker->CellAnchorClicked(0, QStringLiteral("IdLink"));
    EXPECT_FALSE(picker->IsOpen());
    EXPECT_EQ(FFrame->ViewModel()->Count(), before + 1);
    EXPECT_EQ(FHost.Last(), TStateObj::New);
    // The new assessment exists only on the screen so far, so there is nothing saved to print.
    EXPECT_FALSE(Child<QPushButton>("btnOptPrint")->isEnabled());
    FFrame->CancelChanges();
    ASSERT_TRUE(WaitForTasks());
    // Cancelling removes the imported assessment again and leaves the earlier ones alone.
    EXPECT_EQ(FFrame->ViewModel()->Count(), before);
}

TEST_F(AssessmentEditorFrame, SaveAndDeleteTellTheOpenLists) {
    Open(MemberWithAssessments());
    // The shared check runs the whole sequence. This test supplies how to fill a valid new
    // assessment and how to save it.
    ExpectSaveAndDeleteTellTheOpenLists(
        kFAsstNames,
        [this] {
            NewBlank(kFAsstNames);
            // Trainer, height and weight are exactly the three fields an empty assessment is
            // refused for, so with them set the save can go through.
            FFrame->ViewModel()->SetTrainer(AnyTrainer(), QStringLiteral("Professor"));
            Child<QDoubleSpinBox>("nmbHeight")->setValue(1.7);
            Child<QDoubleSpinBox>("nmbWeight")->setValue(68);
        },
        [this] { FFrame->SaveFAsst(true); });
}

TEST_F(AssessmentEditorFrame, ResultsAfterTheEditorClosedAreDropped) {
    Open(MemberWithAssessments());
    // The editor is opened with a member's assessments first, so there is something to ask for
    // when it closes.
    ExpectResultsAfterCloseDropped();
}

TEST_F(AssessmentEditorFrame, NoPermissionForNewOrSave) {
    Open(MemberWithAssessments());
    // Set after opening, so the assessments are already on the screen and the denial meets only
    // the new button and the save.
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#707;"));
    Child<QAbstractButton>("btnNewFAsst")->click();
    // The button can still be clicked; the refusal comes as a message and no new assessment is
    // started.
    EXPECT_EQ(PopupText(*FFrame, TfrFrame::TBasePopup::Info), TViewModelFAsstCRUDV2::NoPermission);
    EXPECT_EQ(FHost.Last(), TStateObj::Unchanged);
    FFrame->SaveFAsst(false);
    // The save stops before it starts a task, so nothing is sent and nothing needs waiting for.
    EXPECT_EQ(TTaskRunner::Outstanding(), 0);
}

}  // namespace
