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

class AssessmentEditorFrame : public TAssessmentEditorFixture<TAssessmentsStandIn, TFrameFAsstCRUDV2, TTestHost> {
protected:
    TFrameMyDialog* OpenQuestion() { return Question(QStringLiteral("Enviar eMail?")); }
};

TEST_F(AssessmentEditorFrame, MemberWithoutAssessments) {
    const qint64 member = FreshMember(QStringLiteral("Sócio sem avaliações"));
    ASSERT_GT(member, 0);
    Open(member);
    auto* strip = Child<TFrameHistoryStrip>("lbFAsst");
    auto* detail = Child<QWidget>("gplFAsstDetail");
    auto* options = Child<QAbstractButton>("btnFAsstOptions");
    ASSERT_TRUE(strip && detail && options);
    EXPECT_EQ(strip->Count(), 0);
    EXPECT_FALSE(detail->isEnabled());
    EXPECT_FALSE(options->isEnabled());
    EXPECT_TRUE(FFrame->HasMemberSet());

    Child<QAbstractButton>("btnNewFAsst")->click();
    Child<QPushButton>("lbiNewAsst")->click();
    EXPECT_EQ(strip->Count(), 1);
    EXPECT_TRUE(detail->isEnabled());
    EXPECT_EQ(FHost.Last(), TStateObj::New);
    EXPECT_TRUE(strip->IsLocked());
    EXPECT_FALSE(Child<QAbstractButton>("btnNewFAsst")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>("btnOptPrint")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>("btnOptEmail")->isEnabled());
    // The new one has no trainer (the manager is not one): the save says so.
    FFrame->SaveFAsst(false);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(PopupText(*FFrame, TfrFrame::TBasePopup::Info).contains(QStringLiteral("- Professor")));
    // Cancel drops it; print and e-mail stay off.
    FFrame->CancelChanges();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(strip->Count(), 0);
    EXPECT_EQ(FHost.Last(), TStateObj::Unchanged);
    EXPECT_FALSE(strip->IsLocked());
    EXPECT_FALSE(Child<QPushButton>("btnOptPrint")->isEnabled());
}

TEST_F(AssessmentEditorFrame, EditsLockTheStripAndTestBoxesReportToo) {
    Open(MemberWithAssessments());
    auto* strip = Child<TFrameHistoryStrip>("lbFAsst");
    ASSERT_GT(strip->Count(), 1);
    EXPECT_FALSE(strip->IsLocked());
    // The chips show the dates, newest first.
    EXPECT_TRUE(WaitUntil([&] { return strip->Chip(0)->isVisible(); }));
    EXPECT_EQ(strip->ItemText(0), FFrame->ViewModel()->ChipText(0));
    EXPECT_GT(strip->Chip(0)->width(), 50);
    EXPECT_EQ(FHost.Last(), TStateObj::Unchanged);
    auto* pushUps = Child<QDoubleSpinBox>("nmbEndPushUps");
    pushUps->setValue(pushUps->value() + 3);
    EXPECT_EQ(FHost.Last(), TStateObj::Modified);
    EXPECT_TRUE(strip->IsLocked());
    EXPECT_FALSE(Child<QPushButton>("lbiDeleteAsst")->isEnabled());
    EXPECT_EQ(FFrame->ViewModel()->CurrentMeasures()->EndPushUps(), qint32(pushUps->value()));
    FFrame->CancelChanges();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(strip->IsLocked());
    EXPECT_EQ(FHost.Last(), TStateObj::Unchanged);

    // Choosing a chip shows that assessment.
    strip->Chip(1)->click();
    EXPECT_EQ(FFrame->ViewModel()->CurrentIndex(), 1);
    EXPECT_EQ(Child<QDoubleSpinBox>("nmbWeight")->value(), FFrame->ViewModel()->At(1)->FaMeasuId()->Weight());
    EXPECT_EQ(Child<QLabel>("lblBMIDescription")->text(), FFrame->ViewModel()->Calc().BMIDesc);
}

TEST_F(AssessmentEditorFrame, WheelScrollsTheFormAndKeepsTheValue) {
    Open(MemberWithAssessments());
    auto* weight = Child<QDoubleSpinBox>("nmbPerimLeftCalf");
    auto* scroll = Child<QScrollArea>("sbFAsst");
    ASSERT_TRUE(weight && scroll);
    scroll->verticalScrollBar()->setValue(200);
    const double before = weight->value();
    const int at = scroll->verticalScrollBar()->value();
    QWheelEvent wheel(QPointF(5, 5), weight->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(weight, &wheel);
    EXPECT_EQ(weight->value(), before);
    EXPECT_GT(scroll->verticalScrollBar()->value(), at);
    EXPECT_EQ(FHost.Last(), TStateObj::Unchanged);
}

TEST_F(AssessmentEditorFrame, VO2InputsFollowTheTest) {
    Open(MemberWithAssessments());
    struct TCase {
        int Row;  // the row of the method in the picker, in ordinal order
        bool Distance, Time, HeartRate, Speed;
    };
    for (const TCase& c : {TCase{2, true, false, false, false}, TCase{3, false, false, true, true}, TCase{1, false, true, true, false}}) {
        SCOPED_TRACE(c.Row);
        Pick("ffrmSmallSearchVO2MethId", c.Row);
        EXPECT_EQ(FFrame->ViewModel()->Current()->VO2MethId(), c.Row);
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
    FFrame->CancelChanges();
    ASSERT_TRUE(WaitForTasks());
}

TEST_F(AssessmentEditorFrame, FatBoxesWriteTheRecordAndSkinfoldMethodsLockThem) {
    Open(MemberWithAssessments());
    Pick("ffrmSmallSearchFBMMethId", 1);  // "Bioimpedância"
    auto* weight = Child<QDoubleSpinBox>("nmbWeight");
    auto* fatPercent = Child<QDoubleSpinBox>("nmbFBMPercentage");
    auto* fatKg = Child<QDoubleSpinBox>("nmbFBMKg");
    ASSERT_TRUE(fatPercent->isEnabled());
    weight->setValue(80);
    fatPercent->setValue(20);
    EXPECT_DOUBLE_EQ(fatKg->value(), 16);
    EXPECT_DOUBLE_EQ(FFrame->ViewModel()->CurrentMeasures()->FBMPercent(), 20);
    EXPECT_EQ(FHost.Last(), TStateObj::Modified);
    EXPECT_FALSE(Child<QLabel>("lblFBMDescription")->text().isEmpty());
    Pick("ffrmSmallSearchFBMMethId", 2);  // "Jackson Pollock 3"
    EXPECT_FALSE(fatPercent->isEnabled());
    EXPECT_FALSE(fatKg->isEnabled());
    // The percentages follow the skinfolds now.
    Child<QDoubleSpinBox>("nmbSkinChest")->setValue(12);
    Child<QDoubleSpinBox>("nmbSkinAbdominal")->setValue(20);
    Child<QDoubleSpinBox>("nmbSkinThigh")->setValue(16);
    EXPECT_NE(FFrame->ViewModel()->CurrentMeasures()->FBMPercent(), 20);
    EXPECT_NEAR(fatPercent->value(), FFrame->ViewModel()->CurrentMeasures()->FBMPercent(), 0.005);
    FFrame->CancelChanges();
    ASSERT_TRUE(WaitForTasks());
}

TEST_F(AssessmentEditorFrame, EmailAsksWithTheAddressOrSaysThereIsNone) {
    const qint64 memberId = MemberWithAssessments();
    Open(memberId);
    Child<QPushButton>("btnOptEmail")->click();
    TFrameMyDialog* question = OpenQuestion();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->Title(), QStringLiteral("Enviar eMail?"));
    EXPECT_EQ(question->MessageInfo(), QStringLiteral("Será enviado um eMail para: %1\r\nPretende continuar?")
                                           .arg(FHeld.Member->Email().ValueOr(QString())));
    question->btn2->click();
    EXPECT_TRUE(WaitUntil([&] { return !FFrame->IsQuestionOpen(); }));

    FHeld.Member->SetEmail({});
    Child<QPushButton>("btnOptEmail")->click();
    EXPECT_FALSE(OpenQuestion());
    EXPECT_EQ(PopupText(*FFrame, TfrFrame::TBasePopup::Info), QStringLiteral("O cliente não tem eMail associado."));
}

TEST_F(AssessmentEditorFrame, EarlierPickerChoosesByTheDateLinkOnly) {
    const qint64 memberId = MemberWithNutrition();
    Open(memberId);
    const int before = FFrame->ViewModel()->Count();
    Child<QAbstractButton>("btnNewFAsst")->click();
    Child<QPushButton>("lbiNewAsstImport")->click();
    ASSERT_TRUE(WaitForTasks());
    TFrameEarlierAsstPicker* picker = FFrame->EarlierPicker();
    ASSERT_TRUE(picker->IsOpen());
    TDataGrid* grid = picker->Grid();
    ASSERT_TRUE(grid->isEnabled());
    EXPECT_EQ(grid->CurrentSourceRow(), 0);  // the oldest is selected
    picker->CellAnchorClicked(0, QStringLiteral("CreatedBy"));
    EXPECT_TRUE(picker->IsOpen());
    EXPECT_EQ(FFrame->ViewModel()->Count(), before);
    picker->CellAnchorClicked(0, QStringLiteral("IdLink"));
    EXPECT_FALSE(picker->IsOpen());
    EXPECT_EQ(FFrame->ViewModel()->Count(), before + 1);
    EXPECT_EQ(FHost.Last(), TStateObj::New);
    EXPECT_FALSE(Child<QPushButton>("btnOptPrint")->isEnabled());
    FFrame->CancelChanges();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(FFrame->ViewModel()->Count(), before);
}

// An open list, as the program's lists hear saves and deletes.
class TAsstListSpy : public QWidget, public iRefreshGenericSearch {
public:
    QStringList Notices;
    void RefreshGenericSearch(TSearchType aType, int, const QString& aTable, TSearchUpdateType aUpdate) override {
        Notices << QStringLiteral("%1 %2 %3").arg(int(aType)).arg(aTable).arg(int(aUpdate));
    }
};

TEST_F(AssessmentEditorFrame, SaveAndDeleteTellTheOpenLists) {
    const qint64 memberId = MemberWithAssessments();
    Open(memberId);
    TAsstListSpy spy;
    spy.show();
    const int before = FFrame->ViewModel()->Count();
    Child<QAbstractButton>("btnNewFAsst")->click();
    Child<QPushButton>("lbiNewAsst")->click();
    FFrame->ViewModel()->SetTrainer(AnyTrainer(), QStringLiteral("Professor"));
    Child<QDoubleSpinBox>("nmbHeight")->setValue(1.7);
    Child<QDoubleSpinBox>("nmbWeight")->setValue(68);
    FFrame->SaveFAsst(true);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(FFrame->ViewModel()->Count(), before + 1) << PopupText(*FFrame, TfrFrame::TBasePopup::Info).toStdString();
    EXPECT_EQ(FHost.Last(), TStateObj::Unchanged);
    EXPECT_TRUE(Child<QPushButton>("btnOptPrint")->isEnabled());
    const QString fasst = QString::number(int(TSearchType::FAsst));
    const QString wallet = QString::number(int(TSearchType::TrainerMemberWallet));
    EXPECT_TRUE(spy.Notices.contains(fasst + QStringLiteral(" TFAsst 0")));
    EXPECT_TRUE(spy.Notices.contains(wallet + QStringLiteral(" TTrainerMemberWalletView 0")));
    const qint64 newId = FFrame->ViewModel()->Current()->Id();
    ASSERT_GT(newId, 0);

    // Delete it through the options and the question.
    spy.Notices.clear();
    Child<QAbstractButton>("btnFAsstOptions")->click();
    Child<QPushButton>("lbiDeleteAsst")->click();
    TFrameMyDialog* question = nullptr;
    for (TFrameMyDialog* d : FFrame->findChildren<TFrameMyDialog*>())
        if (d->Title() == QStringLiteral("Remover a avaliação?")) question = d;
    ASSERT_TRUE(question);
    EXPECT_EQ(question->MessageInfo(), QStringLiteral("Quer mesmo remover a avaliação?\r\nAtenção: esta operação é irreversível."));
    question->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(FFrame->ViewModel()->Count(), before);
    EXPECT_EQ(Key(QStringLiteral("SELECT count(*) FROM \"FAsst\" WHERE \"Id\" = ?"), {newId}), 0);
    EXPECT_TRUE(spy.Notices.contains(fasst + QStringLiteral(" TFAsst 2")));
}

TEST_F(AssessmentEditorFrame, ResultsAfterTheEditorClosedAreDropped) {
    Open(MemberWithAssessments());
    const qint64 id = FFrame->ViewModel()->Current()->Id();
    const qsizetype states = FHost.States.size();
    FFrame->RefreshFrame(FHeld.Member);
    FFrame->ViewModel()->Print(id, false, false);
    FFrame->CancelChanges();
    FFrame.reset();
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(FHost.States.size(), states);
}

TEST_F(AssessmentEditorFrame, NoPermissionForNewOrSave) {
    Open(MemberWithAssessments());
    TSysConnection::GetInstance().SetDeniedRolesUI(QStringLiteral("#707;"));
    Child<QAbstractButton>("btnNewFAsst")->click();
    EXPECT_EQ(PopupText(*FFrame, TfrFrame::TBasePopup::Info), TViewModelFAsstCRUDV2::NoPermission);
    EXPECT_EQ(FHost.Last(), TStateObj::Unchanged);
    FFrame->SaveFAsst(false);
    EXPECT_EQ(TTaskRunner::Outstanding(), 0);
}

}  // namespace
