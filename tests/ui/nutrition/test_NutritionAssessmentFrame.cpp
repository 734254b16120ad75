// The nutrition assessment screen offscreen, hosted by a test host as the
// nutrition record hosts it: a member without assessments, the member not
// interested, the strip locked while a change is pending (boxes and memos),
// the composition boxes per method, the Jackson-Pollock 3 case with empty
// skinfolds, kg typed while the weight is 0, the copy picker (rows, order,
// the link of column 0 only), the e-mail question or the missing address,
// the delete question, and save and delete told to the open lists.

#include "NutritionAssessmentTestSupport.h"

#include "../assessment/AssessmentEditorFixture.h"

#include "Frame.BodyComposition.h"
#include "Frame.EarlierAsst.h"
#include "Frame.HistoryStrip.h"
#include "Frame.MyDialog.h"
#include "Frame.NutAsst.CRUD.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Grid.View.h"
#include "NutritionRecord.Tabs.h"
#include "Ui.LevelChip.h"
#include "Ui.Widgets.h"
#include "ViewModel.EarlierAsst.h"
#include "ViewModel.NutAsst.CRUD.h"

#include <QApplication>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

namespace {

using namespace NutritionAssessmentTest;

// The values are matched to the members of TAsstEditorNames by position. Most are plain strings,
// so two of them swapped would still compile and only fail when a shared case looks up a widget or
// a list by the wrong name.
const TAsstEditorNames kNutAsstNames{"lbNutAsst",     "gplNutAsstDetail",     "btnNewNutAsst",
                                     "lbiNewNutAsst", "btnNutAsstOptions",    "lbiDeleteNutAsst",
                                     "NutAsst",       TSearchType::NutAsst,   "TNutAsst",
                                     TSearchType::NutrioMemberWallet, "TNutrioMemberWalletView"};

// The base brings the frame, its host and the held member, and the journeys shared with the other
// assessment editor; the three type arguments bind them to the nutrition screen.
class NutritionAssessmentFrame : public TAssessmentEditorFixture<TNutAsstStandIn, TFrameNutAsstCRUD, TNutAsstHost> {
protected:
    // Boxes are found by object name at run time, so renaming one in the form breaks these tests
    // without a compile error.
    QDoubleSpinBox* Box(const char* aName) { return Child<QDoubleSpinBox>(aName); }
};

TEST_F(NutritionAssessmentFrame, MemberWithoutAssessments) {
    Open(DCTest::NewBareMember(QStringLiteral("Sócio sem avaliações")));
    for (const char* name : {"gplFAsstExtra", "gplNutrio"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Child<QWidget>(name)->isEnabled());
    }
    for (const char* name : {"nmbFBMPercentage", "nmbFBMKg", "nmbLBMPercentage", "nmbLBMKg"}) EXPECT_EQ(Box(name)->value(), 0) << name;
    // The manager is not a nutritionist: the save says what is missing.
    ExpectNewOnAnEmptyHistory(kNutAsstNames, TStateObj::Modified, [this] {
        // A blank assessment starts on method 1, the Bioimpedância row of the picker, which leaves
        // the composition boxes open for typing.
        EXPECT_EQ(FFrame->ViewModel()->Current()->FBMMethId(), 1);
        // Height and weight still stand at 0 and nobody is set as nutritionist, so all three lines
        // are expected, in this order.
        FFrame->SaveNutAsst(false);
    }, QStringLiteral("Campos de preenchimento obrigatório: \r\n\r\n- Nutricionista\r\n- Altura\r\n- Peso"));

    // A member not interested in assessments cannot start one.
    auto* strip = Child<TFrameHistoryStrip>("lbNutAsst");
    // The flag is changed on the held member after the screen was opened, so the click has to read
    // it afresh. The refusal comes as an information popup in place of the menu with the two ways
    // to start.
    FHeld.Member->SetNoAssessment(1);
    Child<QAbstractButton>("btnNewNutAsst")->click();
    EXPECT_EQ(PopupText(*FFrame, TfrFrame::TBasePopup::Info), TFrameNutAsstCRUD::NotInterested);
    EXPECT_FALSE(Child<QWidget>("pppNewNutAsstOrNutAsstImport")->isVisible());
    EXPECT_EQ(strip->Count(), 0);
}

TEST_F(NutritionAssessmentFrame, TypingLocksTheStripUntilCancel) {
    Open(MemberWithNutAssts());
    auto* strip = Child<TFrameHistoryStrip>("lbNutAsst");
    ASSERT_GT(strip->Count(), 1);
    // The chips may become visible a little after the data has arrived, so this waits instead of
    // checking once.
    EXPECT_TRUE(WaitUntil([&] { return strip->Chip(0)->isVisible(); }));
    EXPECT_EQ(strip->ItemText(0), FFrame->ViewModel()->ChipText(0));
    EXPECT_EQ(FHost.Last(), TStateObj::Unchanged);
    // The newest first.
    EXPECT_GE(FFrame->ViewModel()->At(0)->NutAsstDate(), FFrame->ViewModel()->At(1)->NutAsstDate());

    struct TEdit {
        const char* Name;
        std::function<void()> Type;
    };
    // One number box and the two memos stand for the different kinds of input, each of which has
    // to report its change to the host by itself.
    const QList<TEdit> edits = {
        {"a lipid box",
         [this] {
             // Selecting the old text first makes the typed 7 replace it; otherwise the digit
             // would be added to whatever value the box holds.
             Box("nmbTriglycerides")->selectAll();
             QTest::keyClicks(Box("nmbTriglycerides"), QStringLiteral("7"));
         }},
        {"the private notes", [this] { QTest::keyClicks(Child<QPlainTextEdit>("mmRemark"), QStringLiteral("x")); }},
        {"the notes for the app", [this] { QTest::keyClicks(Child<QPlainTextEdit>("mmMemberRemarks"), QStringLiteral("y")); }},
    };
    // Taken before the first edit, as the reference for the stored value that has to be back after
    // the loop.
    const qint32 triglycerides = FFrame->ViewModel()->CurrentMeasures()->Triglycerides();
    for (const TEdit& e : edits) {
        SCOPED_TRACE(e.Name);
        MemberRecordTest::ExpectEditLocksTheStrip(*FFrame, FHost, {"lbNutAsst", "btnNewNutAsst", "lbiDeleteNutAsst"}, e.Type);
    }
    // Cancel read the stored values again.
    EXPECT_EQ(FFrame->ViewModel()->CurrentMeasures()->Triglycerides(), triglycerides);

    // A chip shows its assessment; the wheel over a box scrolls the form.
    strip->Chip(1)->click();
    EXPECT_EQ(FFrame->ViewModel()->CurrentIndex(), 1);
    // The expected values come from the second assessment itself and not from the current one, so
    // a chip that moved the index without refilling the boxes would be noticed.
    EXPECT_EQ(Box("nmbWeight")->value(), FFrame->ViewModel()->At(1)->NutMeasId()->Weight());
    EXPECT_EQ(Box("nmbTotalCholesterol")->value(), FFrame->ViewModel()->At(1)->NutMeasId()->TotalCholesterol());
    EXPECT_EQ(Child<QLabel>("lblBMIDescription")->text(), FFrame->ViewModel()->Calc().BMIDesc);
    ExpectWheelScrollsTheForm("sbNutAsst");
}

TEST_F(NutritionAssessmentFrame, ChangeTheDateThroughTheOptions) {
    Open(MemberWithNutAssts());
    auto* strip = Child<TFrameHistoryStrip>("lbNutAsst");
    ASSERT_GT(strip->Count(), 0);
    Child<QAbstractButton>("btnNutAsstOptions")->click();
    Child<QPushButton>("lbiEditNutAsstDate")->click();
    auto* editor = Child<QDateEdit>("deNutDate");
    ASSERT_TRUE(Child<QWidget>("gplNutDateEdit")->isVisible());
    // The editor opens on the date of the assessment shown, so confirming without a change would
    // keep it.
    EXPECT_EQ(editor->date(), FFrame->ViewModel()->Current()->NutAsstDate().Date());
    // The cancel glyph changes nothing.
    Child<QPushButton>("btnNutDateCancel")->click();
    EXPECT_FALSE(Child<QWidget>("gplNutDateEdit")->isVisible());
    EXPECT_EQ(FHost.Last(), TStateObj::Unchanged);

    // The first round ended with the cancel glyph, so the options are opened again for the round
    // that confirms. The editor found earlier is the same widget and can be used again.
    Child<QAbstractButton>("btnNutAsstOptions")->click();
    Child<QPushButton>("lbiEditNutAsstDate")->click();
    editor->setDate(QDate(2025, 3, 9));
    Child<QPushButton>("btnNutDateConfirm")->click();
    EXPECT_FALSE(Child<QWidget>("gplNutDateEdit")->isVisible());
    EXPECT_EQ(FFrame->ViewModel()->Current()->NutAsstDate(), TDateTime::FromDate(2025, 3, 9));
    // The chip follows the new date before any save, written as day, month and year.
    EXPECT_EQ(strip->ItemText(FFrame->ViewModel()->CurrentIndex()), QStringLiteral("09-03-2025"));
    EXPECT_EQ(FFrame->GetSelectedAsstDate(), TDateTime::FromDate(2025, 3, 9));
    EXPECT_EQ(FHost.Last(), TStateObj::Modified);
    EXPECT_TRUE(strip->IsLocked());
    FFrame->CancelChanges();
    // Cancelling reads the stored assessments again in the background; the date may only be
    // compared once that has finished.
    ASSERT_TRUE(WaitForTasks());
    EXPECT_NE(FFrame->ViewModel()->Current()->NutAsstDate(), TDateTime::FromDate(2025, 3, 9));
}

TEST_F(NutritionAssessmentFrame, ResultsAfterTheEditorClosedAreDropped) {
    Open(MemberWithNutAssts());
    ExpectResultsAfterCloseDropped();
}

TEST_F(NutritionAssessmentFrame, CompositionBoxesFollowTheMethod) {
    Open(MemberWithNutAssts());
    struct TCase {
        int Row;  // the method's row in the picker, in ordinal order
        const char* Text;
        bool Editable;
    };
    // The order switches between locked and open boxes on every pick, so a state left over from
    // the previous method cannot pass. It ends on Bioimpedância because the steps after the loop
    // type into the boxes.
    const TCase cases[] = {{2, "Jackson Pollock 3", false}, {0, "Indefinido", true}, {3, "Jackson Pollock 7", false}, {1, "Bioimpedância", true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        Pick("ffrmSmallSearchFBMMethId", c.Row);
        // The row equals the ordinal, and the ordinal is the id stored as the method.
        EXPECT_EQ(FFrame->ViewModel()->Current()->FBMMethId(), c.Row);
        EXPECT_EQ(Child<TFrameSearchWithButtonAndPopup>("ffrmSmallSearchFBMMethId")->btnObjctId->text(), QString::fromUtf8(c.Text));
        for (const char* name : {"nmbFBMPercentage", "nmbFBMKg", "nmbLBMPercentage", "nmbLBMKg"})
            EXPECT_EQ(Box(name)->isEnabled(), c.Editable) << name;
        EXPECT_EQ(FHost.Last(), TStateObj::Modified);
    }
    // Bioimpedance: typed percentages go into the nutrition fields.
    Box("nmbWeight")->setValue(80);
    Box("nmbFBMPercentage")->setValue(20);
    EXPECT_DOUBLE_EQ(Box("nmbFBMKg")->value(), 16);
    EXPECT_DOUBLE_EQ(FFrame->ViewModel()->CurrentMeasures()->BodyFatMass(), 20);
    Box("nmbLBMKg")->setValue(60);
    // The record keeps percentages only, so 60 kg typed at a weight of 80 is stored as 75. That is
    // not 100 minus the fat of 20, which shows that it came from the kilograms.
    EXPECT_DOUBLE_EQ(FFrame->ViewModel()->CurrentMeasures()->BodyLowMass(), 75);
    EXPECT_DOUBLE_EQ(Box("nmbLBMPercentage")->value(), 75);
    EXPECT_FALSE(Child<QLabel>("lblFBMDescription")->text().isEmpty());
    FFrame->CancelChanges();
    ASSERT_TRUE(WaitForTasks());
}

TEST_F(NutritionAssessmentFrame, JacksonPollock3WithoutItsSkinfoldsGivesNoFat) {
    // A man with a birthday is needed, since the three skinfolds emptied below are the ones
    // Jackson-Pollock 3 uses for men and the formula also takes the age. The join makes sure he
    // has an assessment to open, and the lowest id keeps the choice stable.
    const qint64 male = Key(QStringLiteral("SELECT n.\"MemberId\" FROM \"NutAsst\" n JOIN \"Member\" m ON m.\"Id\" = n.\"MemberId\" "
                                           "WHERE m.\"GenderId\" = 0 AND m.\"Birthday\" IS NOT NULL ORDER BY n.\"MemberId\" LIMIT 1"));
    ASSERT_GT(male, 0);
    Open(male);
    Pick("ffrmSmallSearchFBMMethId", 2);
    Box("nmbWeight")->setValue(75);
    for (const char* name : {"nmbSkinChest", "nmbSkinAbdominal", "nmbSkinThigh"}) Box(name)->setValue(0);
    // The leg skinfold is not one of the three. Raising it by one makes sure that a value really
    // changes, because a spin box sends no change signal when it is set to the value it already
    // has.
    Box("nmbSkinLeg")->setValue(Box("nmbSkinLeg")->value() + 1);
    EXPECT_EQ(FFrame->ViewModel()->CurrentMeasures()->BodyFatMass(), 0);
    // Without a fat figure the whole weight counts as lean mass: 100 percent, and so 75 of 75 kg.
    EXPECT_EQ(FFrame->ViewModel()->CurrentMeasures()->BodyLowMass(), 100);
    EXPECT_EQ(Box("nmbFBMPercentage")->value(), 0);
    EXPECT_EQ(Box("nmbLBMPercentage")->value(), 100);
    EXPECT_DOUBLE_EQ(Box("nmbLBMKg")->value(), 75);
    FFrame->CancelChanges();
    ASSERT_TRUE(WaitForTasks());
}

TEST_F(NutritionAssessmentFrame, KilogramsTypedWhileTheWeightIsZeroGiveZeroPercent) {
    Open(DCTest::NewBareMember(QStringLiteral("Sócio sem avaliações")));
    NewBlank(kNutAsstNames);
    // This is the condition under test: 12 kg divided by a weight of 0 would be infinite, and such
    // a value must not reach the record or the boxes.
    ASSERT_EQ(Box("nmbWeight")->value(), 0);
    ASSERT_TRUE(Box("nmbFBMKg")->isEnabled());
    Box("nmbFBMKg")->setValue(12);
    Box("nmbLBMKg")->setValue(40);
    const TNutMeas* m = FFrame->ViewModel()->CurrentMeasures();
    EXPECT_EQ(m->BodyFatMass(), 0);
    EXPECT_EQ(m->BodyLowMass(), 0);
    EXPECT_TRUE(std::isfinite(m->BodyFatMass()) && std::isfinite(m->BodyLowMass()));
    EXPECT_EQ(Box("nmbFBMPercentage")->value(), 0);
    EXPECT_EQ(Box("nmbLBMPercentage")->value(), 0);
    FFrame->CancelChanges();
    ASSERT_TRUE(WaitForTasks());
}

TEST_F(NutritionAssessmentFrame, CopyPickerListsBothKindsOldestFirstAndTakesTheDateLinkOnly) {
    const qint64 memberId = MemberWithBothKinds();
    ASSERT_GT(memberId, 0);
    Open(memberId);
    const int before = FFrame->ViewModel()->Count();
    Child<QAbstractButton>("btnNewNutAsst")->click();
    Child<QPushButton>("lbiNewNutAsstImport")->click();
    ASSERT_TRUE(WaitForTasks());
    TFrameEarlierAsstPicker* picker = FFrame->EarlierPicker();
    ASSERT_TRUE(picker->IsOpen());
    TDataGrid* grid = picker->Grid();
    ASSERT_TRUE(grid->isEnabled());
    TEarlierAsstModel* rows = picker->ViewModel()->Data();
    const qint64 physical = Key(QStringLiteral("SELECT count(*) FROM \"FAsst\" WHERE \"MemberId\" = ?"), {memberId});
    const qint64 nutrition = Key(QStringLiteral("SELECT count(*) FROM \"NutAsst\" WHERE \"MemberId\" = ?"), {memberId});
    // The picker takes at most twelve of each kind. A member with 15 physical and 3 nutrition
    // assessments would get 12 + 3 = 15 rows.
    ASSERT_EQ(rows->RowCount(), std::min<qint64>(physical, 12) + std::min<qint64>(nutrition, 12));
    bool sawP = false, sawN = false;
    for (int r = 0; r < rows->RowCount(); ++r) {
        const QString by = rows->Value(r, 1).toString();
        sawP = sawP || by.startsWith(QLatin1String("(P) "));
        sawN = sawN || by.startsWith(QLatin1String("(N) Diana Nutricionista"));
        if (r > 0) {
            // The two kinds keep their date under different names, so the comparison has to find
            // out which one a row holds. A row that is not physical is taken to be a nutrition
            // assessment.
            auto date = [&](int aRow) {
                const TDBObject* o = rows->AsstAt(aRow);
                if (auto* f = dynamic_cast<const TFAsst*>(o)) return f->FitAsstDate();
                return dynamic_cast<const TNutAsst*>(o)->NutAsstDate();
            };
            // Two assessments may share a date, so equal neighbours are in order.
            EXPECT_LE(date(r - 1), date(r)) << r;
        }
    }
    EXPECT_TRUE(sawP && sawN);
    EXPECT_EQ(grid->CurrentSourceRow(), 0);
    // A link outside column 0 does nothing.
    picker->CellAnchorClicked(0, QStringLiteral("CreatedBy"));
    EXPECT_TRUE(picker->IsOpen());
    EXPECT_EQ(FFrame->ViewModel()->Count(), before);
    // Copy the newest physical assessment.
    int row = -1;
    // The loop keeps the last match, and with the oldest row first that is the newest physical
    // assessment.
    for (int r = 0; r < rows->RowCount(); ++r)
        if (dynamic_cast<const TFAsst*>(rows->AsstAt(r))) row = r;
    ASSERT_GE(row, 0);
    const auto* source = dynamic_cast<const TFAsst*>(rows->AsstAt(row));
    // Weight and method are read before the click, because the picker closes on it and its rows
    // need not be kept after that.
    const double weight = source->FaMeasuId()->Weight();
    const qint64 method = source->FBMMethId();
    picker->CellAnchorClicked(row, QStringLiteral("IdLink"));
    EXPECT_FALSE(picker->IsOpen());
    ASSERT_EQ(FFrame->ViewModel()->Count(), before + 1);
    // The copy goes to the front of the history and becomes the current one, although its source
    // may be much older.
    EXPECT_EQ(FFrame->ViewModel()->CurrentIndex(), 0);
    EXPECT_EQ(FHost.Last(), TStateObj::Modified);
    EXPECT_EQ(Box("nmbWeight")->value(), weight);
    EXPECT_EQ(FFrame->ViewModel()->Current()->FBMMethId(), method);
    EXPECT_EQ(Box("nmbTotalCholesterol")->value(), 0);
    // A copy that has not been saved cannot be printed yet.
    EXPECT_FALSE(Child<QPushButton>("btnOptPrint")->isEnabled());
    FFrame->CancelChanges();
    ASSERT_TRUE(WaitForTasks());
    // The copy existed only in the editor, so cancelling brings the count back to what it was.
    EXPECT_EQ(FFrame->ViewModel()->Count(), before);
}

TEST_F(NutritionAssessmentFrame, CopyPickerWithoutEarlierAssessmentsIsDisabled) {
    Open(DCTest::NewBareMember(QStringLiteral("Sócio sem avaliações")));
    Child<QAbstractButton>("btnNewNutAsst")->click();
    Child<QPushButton>("lbiNewNutAsstImport")->click();
    ASSERT_TRUE(WaitForTasks());
    // The picker opens even with nothing to offer; only its grid is disabled, and closing it adds
    // no assessment.
    ASSERT_TRUE(FFrame->EarlierPicker()->IsOpen());
    EXPECT_FALSE(FFrame->EarlierPicker()->Grid()->isEnabled());
    Child<QPushButton>("btnCloseNutAsstSelect")->click();
    EXPECT_FALSE(FFrame->EarlierPicker()->IsOpen());
    EXPECT_EQ(FFrame->ViewModel()->Count(), 0);
}

TEST_F(NutritionAssessmentFrame, EmailAsksWithTheAddressOrSaysThereIsNone) {
    Open(MemberWithNutAssts());
    ExpectEmailAsksOrSaysThereIsNone();
    EXPECT_EQ(TFrameNutAsstCRUD::NoEmail, QStringLiteral("O cliente não tem eMail associado."));
}

TEST_F(NutritionAssessmentFrame, TheNutritionRecordMakesItsAssessmentTab) {
    // As the program installs it: the record's tab gets this editor.
    ASSERT_TRUE(NutritionRecordTabs::HasTabMaker(TNutritionRecordTab::Assessment));
    FPage = std::make_unique<QWidget>();
    TNutritionTabContext context;
    context.Page = FPage.get();
    // The test host takes the record's place as observer, which is how the states checked at the
    // end arrive in it.
    context.Observer = &FHost;
    context.ParentForSearch = FPage.get();
    const TNutritionTabEditor editor = NutritionRecordTabs::TabMaker(TNutritionRecordTab::Assessment)(context);
    // The maker hands out a general frame, so the cast also checks that the tab received this
    // editor and not another.
    auto* frame = qobject_cast<TFrameNutAsstCRUD*>(editor.Frame);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->parentWidget(), FPage.get());
    // The record works with the editor through these functions alone, so all of them must be set
    // before the lines below call some of them.
    ASSERT_TRUE(editor.HasMemberSet && editor.RefreshFrame && editor.Save && editor.CancelChanges && editor.SelectedDate);
    EXPECT_FALSE(editor.HasMemberSet());
    // The member is kept in the fixture so that it stays alive while the editor works with it.
    FHeld = Hold(MemberWithNutAssts());
    editor.RefreshFrame(FHeld.Member);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(editor.HasMemberSet());
    ASSERT_GT(frame->ViewModel()->Count(), 0);
    // After loading, the newest assessment is the selected one.
    EXPECT_EQ(editor.SelectedDate(), frame->ViewModel()->At(0)->NutAsstDate());
    // The editor's states reach the record.
    frame->findChild<QDoubleSpinBox*>(QStringLiteral("nmbHDLCholesterol"))->setValue(61);
    EXPECT_EQ(FHost.Last(), TStateObj::Modified);
    editor.CancelChanges();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(FHost.Last(), TStateObj::Unchanged);
}

TEST_F(NutritionAssessmentFrame, SaveAndDeleteTellTheOpenLists) {
    Open(MemberWithNutAssts());
    const qint64 nutrio = Nutritionist();
    ASSERT_GT(nutrio, 0);
    ExpectSaveAndDeleteTellTheOpenLists(
        kNutAsstNames,
        [&] {
            {
                // The inner braces limit the sign-in to starting the assessment. The nutritionist
                // is filled in at that moment and stays on the record, so the remaining steps do
                // not need it.
                TAsNutritionist as(nutrio, QStringLiteral("Diana Nutricionista"));
                NewBlank(kNutAsstNames);
            }
            EXPECT_EQ(Child<TFrameSearchWithButtonAndPopup>("ffrmSmallSearchNutrio")->btnObjctId->text(),
                      QStringLiteral("Diana Nutricionista"));
            // Height and weight complete what the check before a save asks for besides the
            // nutritionist; without them the save would be refused and no list would be told.
            Box("nmbHeight")->setValue(1.7);
            Box("nmbWeight")->setValue(68);
            // The LDL value is the mark by which the last function recognises the assessment after
            // the save.
            Box("nmbLDLCholesterol")->setValue(140);
        },
        [this] { FFrame->SaveNutAsst(true); }, [this] { EXPECT_EQ(FFrame->ViewModel()->CurrentMeasures()->LDLCholesterol(), 140); });
}

}  // namespace
