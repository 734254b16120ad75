// Templates: the checks before a save, "Todos" saved as no club, the copy of
// another template, the editor's trainings, pinned set, set copies, import
// question and app check box, and a template made from scratch through the
// view models against the stand-in (picked exercises with a pinned set,
// saved, opened again, another template imported over it).

#include "WorkoutsTestSupport.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.Views.h"
#include "Frame.Generic.SearchV2.h"
#include "Frame.MenuOptions.h"
#include "Frame.Wkt.Search.h"
#include "Frame.WktPStd.CRUD.h"
#include "Frame.WktPlan.Structure.h"
#include "Frame.WktSet.h"
#include "ViewModel.Wkt.Search.h"
#include "ViewModel.WktPStd.CRUD.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

using namespace WorkoutsTest;

// ---------------------------------------------------------------- headless

struct TWorkoutsTemplateFixture {
    TViewModelWktPStdCRUD VM{nullptr};
    // Plan() hands out the view model's current template, so one is made before a test can ask for
    // it.
    TWorkoutsTemplateFixture() { VM.NewWktPStd(); }
    TWktPStd* Plan() { return VM.WktPStd(); }
    TWktWkPn* Training(const QString& aTitle) { return VM.StructureGraph().AddTraining(Plan(), aTitle); }
    // The entry gets its description from its id, so id 1 reads "E1". Calls that leave out the id
    // all use entry 1.
    TWktPnDt* Exercise(TWktWkPn* aTraining, qint64 aId = 1) {
        TWktCatalogueEntry e;
        e.Id = aId;
        e.Description = QStringLiteral("E%1").arg(aId);
        return VM.StructureGraph().AddExercise(aTraining, e, {});
    }
};

// The checks add their lines in a fixed order: title, no trainings, then trainings without
// exercises.
TEST(WorkoutsTemplateChecks, ValidationLinesInOrder) {
    struct TCase {
        const char* Name;
        QString Title;
        // One number per training, giving its count of exercises: {1, 0, 0} is three trainings
        // with the last two empty, and {} is no training at all.
        QList<int> ExercisesPerTraining;
        bool Valid;
        QString Lines;
    };
    // Each message ends in ";\r\n", the last one too. An empty training still counts as a
    // training, so {0} brings the exercise line and not the one asking for a training.
    const TCase cases[] = {
        {"no title, no training", QString(), {}, false, QStringLiteral("Título do plano inválido;\r\nInsira pelo menos um treino;\r\n")},
        {"blank title", QStringLiteral("   "), {1}, false, QStringLiteral("Título do plano inválido;\r\n")},
        {"second and third empty: the line once", QStringLiteral("A"), {1, 0, 0}, false,
         QStringLiteral("Os treinos devem ter pelo menos um exercício;\r\n")},
        {"every check failing but the trainings", QString(), {0}, false,
         QStringLiteral("Título do plano inválido;\r\nOs treinos devem ter pelo menos um exercício;\r\n")},
        {"valid", QStringLiteral("A"), {2, 1}, true, QString()},
    };
    for (const TCase& c : cases) {
        TWorkoutsTemplateFixture f;
        f.Plan()->SetTitle(c.Title);
        for (int n : c.ExercisesPerTraining) {
            TWktWkPn* t = f.Training(QStringLiteral("T"));
            for (int i = 0; i < n; ++i) f.Exercise(t, i + 1);
        }
        // Text left from earlier must be replaced, not added to. The valid row expects an empty
        // string, so the check clears it even when it has nothing to report.
        QString lines = QStringLiteral("old");
        EXPECT_EQ(f.VM.ValidateRequiredColunms(lines), c.Valid) << c.Name;
        EXPECT_EQ(lines, c.Lines) << c.Name;
    }
}

TEST(WorkoutsTemplateChecks, ANewTemplateAndTheClubAllSavedAsNone) {
    TWorkoutsTemplateFixture f;
    const TWktPStd* p = f.Plan();
    EXPECT_EQ(p->Id(), 0);
    EXPECT_TRUE(p->Guid().ValueOrDefault().startsWith(QLatin1Char('{')));
    // A GUID in text form has 36 characters, and the two braces make 38.
    EXPECT_EQ(p->Guid().ValueOrDefault().size(), 38);
    EXPECT_EQ(p->ShowWorkoutOnApp(), 0);
    EXPECT_EQ(f.VM.ClubDesc(), QStringLiteral("Todos"));

    f.VM.SetClub(TViewModelWktPStdCRUD::AllClubs, QStringLiteral("Todos"));
    f.Plan()->SetTitle(QStringLiteral("A"));
    f.Exercise(f.Training(QStringLiteral("T")));
    TWktPStd* sent = nullptr;
    // The returned value stays in a local while sent is read, since sent is a plain pointer that
    // keeps nothing alive.
    auto owner = TViewModelWktPStdCRUD::PrepareForSave(f.Plan(), sent);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->ClubId(), nullptr) << "\"Todos\" is saved as no club";
    EXPECT_NE(f.Plan()->ClubId(), nullptr) << "the edited template keeps its choice";
    const TWktWkPn* t = sent->WktWkPnList().At(0);
    // The parent links in the copy must lead to the copied parents. A training still pointing at
    // the edited template would tie what is sent to the object the user is working on.
    EXPECT_EQ(t->WktPlanId(), sent);
    EXPECT_EQ(t->WktPnDtList().At(0)->WktWkPnId(), t);

    f.VM.SetClub(7, QStringLiteral("Lisboa"));
    EXPECT_EQ(f.VM.ClubDesc(), QStringLiteral("Lisboa"));
    TWktPStd* sent2 = nullptr;
    auto owner2 = TViewModelWktPStdCRUD::PrepareForSave(f.Plan(), sent2);
    ASSERT_NE(sent2->ClubId(), nullptr);
    EXPECT_EQ(sent2->ClubId()->Id(), 7);
}

// ApplyCopy treats the fields in two ways: title and comment are filled in when empty and
// otherwise kept, while the app flag, the club and the trainings come from the source.
TEST(WorkoutsTemplateChecks, ACopyKeepsTheTitleFillsAnEmptyCommentAndReplacesTheTrainings) {
    TWorkoutsTemplateFixture source;
    source.Plan()->SetTitle(QStringLiteral("Fonte"));
    source.Plan()->SetComment(QStringLiteral("Da fonte"));
    source.Plan()->SetShowWorkoutOnApp(1);
    source.VM.SetClub(5, QStringLiteral("Porto"));
    source.Exercise(source.Training(QStringLiteral("S1")));
    // Two trainings here against one in the target tell replacing from appending: the result must
    // count 2, where appending would give 3.
    source.Training(QStringLiteral("S2"));

    struct TCase {
        QString Title;
        QString Comment;
        QString TitleAfter;
        QString CommentAfter;
    };
    // The rows mirror each other: the first has a title and no comment, the second a comment and
    // no title, so each field is seen both kept and filled.
    const TCase cases[] = {
        {QStringLiteral("Meu"), QString(), QStringLiteral("Meu"), QStringLiteral("Da fonte")},
        {QString(), QStringLiteral("Meu comentário"), QStringLiteral("Fonte"), QStringLiteral("Meu comentário")},
    };
    for (const TCase& c : cases) {
        TWorkoutsTemplateFixture f;
        f.Plan()->SetTitle(c.Title);
        if (!c.Comment.isEmpty()) f.Plan()->SetComment(c.Comment);
        f.Training(QStringLiteral("Antigo"));
        // Both rows copy from the same source, so the copy must leave it whole: the second row
        // still expects its two trainings.
        f.VM.ApplyCopy(source.Plan());
        EXPECT_EQ(f.Plan()->Title(), c.TitleAfter);
        EXPECT_EQ(f.Plan()->Comment().ValueOrDefault(), c.CommentAfter);
        EXPECT_EQ(f.Plan()->ShowWorkoutOnApp(), 1);
        EXPECT_EQ(f.VM.ClubId(), 5);
        ASSERT_EQ(f.Plan()->WktWkPnList().Count(), 2);
        EXPECT_EQ(f.Plan()->WktWkPnList().At(0)->Title(), QStringLiteral("S1"));
    }
}

// ---------------------------------------------------------------- the editor

class WorkoutsTemplateEditor : public TWorkoutsStandIn {
protected:
    // The blank template has no id, which makes the editor start a new one. The fixture owns it,
    // and another call replaces and destroys the earlier one.
    TFrameWktPStdCRUD* OpenNew() {
        FFresh = std::make_unique<TWktPStd>();
        return Open<TFrameWktPStdCRUD>("TFrameWktPStdCRUD", FFresh.get());
    }
    // The id is all that is given; title and trainings are loaded by the editor from it. FGiven is
    // separate from FFresh, so a test can open a saved template while the one from OpenNew is
    // still alive.
    TFrameWktPStdCRUD* OpenSaved(qint64 aId) {
        FGiven = std::make_unique<TWktPStd>();
        FGiven->SetId(aId);
        return Open<TFrameWktPStdCRUD>("TFrameWktPStdCRUD", FGiven.get());
    }
    static void AddTraining(TFrameWktPlanStructure* s, const QString& aTitle) {
        s->btnNewTraining->click();
        // On a new template the button may bring up a menu first, while on a saved one the layer
        // opens directly. Handling both lets the helper serve either editor.
        if (s->pppNewTrainingMenu->isVisible()) s->pppNewTrainingMenu->findChild<QPushButton*>(QStringLiteral("lbiNewTraining"))->click();
        // An ASSERT needs a void function and leaves just this helper, so the calling test goes on
        // after a failure here.
        ASSERT_EQ(s->OpenLayer(), TFrameWktPlanStructure::TLayer::Training);
        s->edtTrainingTitle->setText(aTitle);
        s->btnConfirmTraining->click();
    }
    // A catalogue row as the picker hands it over.
    TWktView* Row(const QString& aName) {
        auto* r = new TWktView;
        // The fixture keeps each row until the test is over, because callers pass the bare pointer
        // straight on to the editor.
        FRows.emplace_back(r);
        // The id is looked up by name, so an exercise made from this row points to an entry that
        // exists when the template is saved.
        r->SetId(WktIdByName(aName));
        r->SetDescription(aName);
        r->SetWktTypeId(2);
        r->SetWorkoutBasedOnId(2);
        return r;
    }
    // The buttons sit in the widget laid over each list item and are found by object name. The
    // result is null when the row has no widget or the widget has no such button. Tests ask again
    // for each click instead of keeping a pointer across changes to the list.
    static QPushButton* ItemButton(QListWidget* aList, int aRow, const char* aName) {
        QWidget* w = aList->itemWidget(aList->item(aRow));
        return w ? w->findChild<QPushButton*>(QString::fromLatin1(aName)) : nullptr;
    }

private:
    std::unique_ptr<TWktPStd> FFresh;
    std::unique_ptr<TWktPStd> FGiven;
    std::vector<std::unique_ptr<TWktView>> FRows;
};

TEST_F(WorkoutsTemplateEditor, NewTrainingsComeLastWithDayTwoAndNeedAName) {
    auto* e = OpenSaved(TemplateIdByTitle(QStringLiteral("Hipertrofia")));
    ASSERT_NE(e, nullptr);
    TFrameWktPlanStructure* s = e->Structure();
    const TWktPStd* p = e->ViewModel()->WktPStd();
    ASSERT_NE(p, nullptr);
    // The old count is also the index that an appended training will have, which the checks
    // further down rely on.
    const int before = int(p->WktWkPnList().Count());
    ASSERT_GT(before, 0);

    // A saved template: the training layer opens at once.
    s->btnNewTraining->click();
    EXPECT_EQ(s->OpenLayer(), TFrameWktPlanStructure::TLayer::Training);
    EXPECT_FALSE(s->pppNewTrainingMenu->isVisible());
    // Spaces alone count as no name, so a check for an empty string would not be enough.
    s->edtTrainingTitle->setText(QStringLiteral("  "));
    s->btnConfirmTraining->click();
    EXPECT_EQ(PopupText(*e, TWktPopup::Info), QStringLiteral("Preencha a designação do treino."));
    EXPECT_EQ(s->OpenLayer(), TFrameWktPlanStructure::TLayer::Training) << "the layer stays open";
    // The message is dismissed before the next training is added, so it is no longer up during the
    // later steps.
    e->AutoHideDialog();

    AddTraining(s, QStringLiteral("Extra"));
    ASSERT_EQ(p->WktWkPnList().Count(), before + 1);
    const TWktWkPn* added = p->WktWkPnList().At(before);
    EXPECT_EQ(added->Title(), QStringLiteral("Extra"));
    // The fallback of -1 makes a missing day fail instead of passing for a default.
    EXPECT_EQ(added->DayOfWeek().ValueOr(-1), 2);
    EXPECT_EQ(s->CurrentTrainingIndex(), before);
    EXPECT_EQ(s->lblTitleDesc->text(), QStringLiteral("Lista de exercícios para Extra"));
    EXPECT_TRUE(e->HasUserChanges());
    EXPECT_TRUE(e->frmMenuOptions->btnSave->isEnabled());
}

// Sets are handed out at the moment an exercise is added: one added before pinning has none and
// gets none later.
TEST_F(WorkoutsTemplateEditor, APinnedSetGivesEachNewExerciseItsSetsAndACancelPinsNothing) {
    auto* e = OpenNew();
    ASSERT_NE(e, nullptr);
    TFrameWktPlanStructure* s = e->Structure();
    AddTraining(s, QStringLiteral("A"));

    // Cancelled: nothing pinned.
    s->btnPin->click();
    ASSERT_EQ(s->OpenLayer(), TFrameWktPlanStructure::TLayer::PinnedSet);
    // Closing the layer is the cancel: it leaves without the confirm button, so the pin state must
    // not change.
    s->CloseLayer();
    EXPECT_FALSE(s->PinnedSet().IsPinned());
    EXPECT_EQ(s->PinGlyph(), TFrameWktPlanStructure::GlyphNotPinned);
    s->AddExerciseFromPicker(Row(QStringLiteral("Supino plano")));
    EXPECT_TRUE(s->CurrentExercise()->WktPDStList().IsEmpty());

    s->btnPin->click();
    s->PinnedSetEditor()->sbReps->setValue(8);
    s->PinnedSetEditor()->sbWeight->setValue(30);
    // The editor describes one set, and this box says how many times each new exercise receives
    // it. With 3, each exercise gets sets numbered 1 to 3, all with 8 repetitions and a weight of
    // 30.
    s->sbPinnedSetCount->setValue(3);
    s->btnConfirmPinnedSet->click();
    EXPECT_EQ(s->PinGlyph(), TFrameWktPlanStructure::GlyphPinned);
    for (const char* name : {"Agachamento", "Remada sentada"}) {
        s->AddExerciseFromPicker(Row(QString::fromUtf8(name)));
        const TWktPnDt* ex = s->CurrentExercise();
        ASSERT_NE(ex, nullptr);
        EXPECT_EQ(ex->WktId()->Description(), QString::fromUtf8(name));
        ASSERT_EQ(ex->WktPDStList().Count(), 3) << name;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(ex->WktPDStList().At(i)->SetNumber(), i + 1);
            EXPECT_EQ(ex->WktPDStList().At(i)->Reps(), 8);
            EXPECT_DOUBLE_EQ(ex->WktPDStList().At(i)->Weight(), 30);
        }
    }
    // One exercise added before pinning and two after make 3, so the last one has index 2.
    EXPECT_EQ(s->lvExercises->count(), 3);
    EXPECT_EQ(s->CurrentExerciseIndex(), 2) << "the last added is selected";

    // The pin button again: unpinned.
    s->btnPin->click();
    EXPECT_FALSE(s->PinnedSet().IsPinned());
    EXPECT_EQ(s->PinGlyph(), TFrameWktPlanStructure::GlyphNotPinned);
    ASSERT_TRUE(WaitForTasks());
}

// The structure's layers from the keyboard: Enter in the training's name
// confirms it; Escape is each layer's "✕" (a pin left so pins nothing, the
// picker closes), wherever the focus is in it.
TEST_F(WorkoutsTemplateEditor, TheLayersConfirmOnEnterAndCloseOnEscapeAsTheirCloseButton) {
    auto* e = OpenNew();
    ASSERT_NE(e, nullptr);
    TFrameWktPlanStructure* s = e->Structure();
    const TWktPStd* p = e->ViewModel()->WktPStd();
    ASSERT_NE(p, nullptr);
    s->btnNewTraining->click();
    // A new template may show the menu before the layer, as in AddTraining. The steps are written
    // out here because the helper confirms with the button, and this test is about the Enter key.
    if (s->pppNewTrainingMenu->isVisible()) s->pppNewTrainingMenu->findChild<QPushButton*>(QStringLiteral("lbiNewTraining"))->click();
    ASSERT_EQ(s->OpenLayer(), TFrameWktPlanStructure::TLayer::Training);
    s->edtTrainingTitle->setFocus();
    QTest::keyClicks(s->edtTrainingTitle, QStringLiteral("A"));
    QTest::keyClick(s->edtTrainingTitle, Qt::Key_Return);
    EXPECT_EQ(s->OpenLayer(), TFrameWktPlanStructure::TLayer::None);
    ASSERT_EQ(p->WktWkPnList().Count(), 1);
    EXPECT_EQ(p->WktWkPnList().At(0)->Title(), QStringLiteral("A"));

    s->btnPin->click();
    ASSERT_EQ(s->OpenLayer(), TFrameWktPlanStructure::TLayer::PinnedSet);
    s->PinnedSetEditor()->sbReps->setValue(8);
    // Escape goes to a box inside the layer, not to the layer itself, so the layer must react to
    // keys that its children receive. The 8 typed before it must not end up pinned.
    QTest::keyClick(s->PinnedSetEditor()->sbReps, Qt::Key_Escape);
    EXPECT_EQ(s->OpenLayer(), TFrameWktPlanStructure::TLayer::None);
    EXPECT_FALSE(s->PinnedSet().IsPinned());
    EXPECT_EQ(s->PinGlyph(), TFrameWktPlanStructure::GlyphNotPinned);

    s->btnAddExercise->click();
    ASSERT_EQ(s->OpenLayer(), TFrameWktPlanStructure::TLayer::ExercisePicker);
    // Here the key goes to the button that opened the picker, so closing must not depend on the
    // focus having moved into the picker.
    QTest::keyClick(s->btnAddExercise, Qt::Key_Escape);
    EXPECT_EQ(s->OpenLayer(), TFrameWktPlanStructure::TLayer::None);
    ASSERT_TRUE(WaitForTasks());
}

TEST_F(WorkoutsTemplateEditor, ACopiedSetComesBeforeItsSourceAndAllAreNumbered) {
    auto* e = OpenNew();
    ASSERT_NE(e, nullptr);
    TFrameWktPlanStructure* s = e->Structure();
    AddTraining(s, QStringLiteral("A"));
    s->AddExerciseFromPicker(Row(QStringLiteral("Supino plano")));
    // Different repetitions make the two sets distinguishable, so the order after the copy can be
    // read from the values.
    for (int reps : {10, 20}) {
        s->btnAddSet->click();
        ASSERT_EQ(s->OpenLayer(), TFrameWktPlanStructure::TLayer::Set);
        s->SetEditor()->sbReps->setValue(reps);
        s->btnConfirmSet->click();
    }
    // This points into the edited template, so the checks below see changes to its sets without
    // fetching the exercise again.
    const TWktPnDt* ex = s->CurrentExercise();
    ASSERT_EQ(ex->WktPDStList().Count(), 2);
    QPushButton* copy = ItemButton(s->lvSets, 0, "btnCopy");
    ASSERT_NE(copy, nullptr);
    copy->click();
    ASSERT_EQ(ex->WktPDStList().Count(), 3);
    QList<int> reps, numbers;
    for (const TWktPDSt* set : ex->WktPDStList()) {
        reps << set->Reps();
        numbers << set->SetNumber();
    }
    // Copying the first of 10, 20 gives 10, 10, 20. The two tens look alike, so it is the selected
    // index 0 that shows the copy standing in front of its source. Numbers are given out afresh
    // over the whole list, or two sets would share a number.
    EXPECT_EQ(reps, QList<int>({10, 10, 20}));
    EXPECT_EQ(numbers, QList<int>({1, 2, 3}));
    EXPECT_EQ(s->CurrentSetIndex(), 0) << "the copy is selected";
    EXPECT_EQ(s->lvSets->count(), 3);

    // Cancelling an edit leaves the set as it was.
    ItemButton(s->lvSets, 2, "btnEdit")->click();
    s->SetEditor()->sbReps->setValue(99);
    // The 99 stays in the editor's box until confirmed, so closing the layer must leave the third
    // set at 20.
    s->CloseLayer();
    EXPECT_EQ(ex->WktPDStList().At(2)->Reps(), 20);
    ASSERT_TRUE(WaitForTasks());
}

TEST_F(WorkoutsTemplateEditor, UpAndDownShowForOneCheckedExerciseAndRemovalsAsk) {
    auto* e = OpenNew();
    ASSERT_NE(e, nullptr);
    TFrameWktPlanStructure* s = e->Structure();
    AddTraining(s, QStringLiteral("A"));
    for (const char* name : {"Supino plano", "Agachamento", "Prancha"}) s->AddExerciseFromPicker(Row(QString::fromUtf8(name)));
    // The box is looked up on each call, so the helper still works if the list has rebuilt its
    // rows. An ASSERT in here leaves just the lambda.
    auto check = [s](int aRow, bool aOn) {
        auto* box = s->lvExercises->itemWidget(s->lvExercises->item(aRow))->findChild<QCheckBox*>(QStringLiteral("cbCheck"));
        ASSERT_NE(box, nullptr);
        box->setChecked(aOn);
    };
    // isVisibleTo asks whether the button would show if the structure did, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(s->btnUp->isVisibleTo(s));
    check(0, true);
    EXPECT_TRUE(s->btnUp->isVisibleTo(s));
    check(1, true);
    EXPECT_FALSE(s->btnDown->isVisibleTo(s)) << "two checked: no moves";
    // This leaves row 1, Agachamento, as the single checked exercise, and that is the one the next
    // click moves.
    check(0, false);
    ASSERT_TRUE(s->btnUp->isVisibleTo(s));
    s->btnUp->click();
    const TWktWkPn* t = s->CurrentTraining();
    QStringList order;
    // Name and order number are joined, so one comparison covers both the place in the list and
    // the stored WktOrder. Moving Agachamento from row 1 to row 0 must renumber Supino plano from
    // 1 to 2.
    for (const TWktPnDt* ex : t->WktPnDtList()) order << ex->WktId()->Description() + QString::number(ex->WktOrder());
    EXPECT_EQ(order, QStringList({"Agachamento1", "Supino plano2", "Prancha3"}));
    EXPECT_EQ(s->CheckedExercises(), QList<int>({0})) << "checked again at its new place";
    // The moved exercise is still checked, so the button works on it again and must stop at the
    // top instead of wrapping round or leaving the list.
    s->btnUp->click();
    EXPECT_EQ(t->WktPnDtList().At(0)->WktId()->Description(), QStringLiteral("Agachamento")) << "the first goes no higher";

    // Removing the second leaves the order numbers 1 and 3.
    ItemButton(s->lvExercises, 1, "btnRemove")->click();
    TFrameMyDialog* ask = Question(*e, QStringLiteral("Remover exercício?"));
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->MessageInfo(), QStringLiteral("Quer mesmo remover o exercício?"));
    // The remove button just raises the question; the exercise goes when the first button is
    // clicked.
    ask->btn1->click();
    ASSERT_EQ(t->WktPnDtList().Count(), 2);
    EXPECT_EQ(t->WktPnDtList().At(0)->WktOrder(), 1);
    EXPECT_EQ(t->WktPnDtList().At(1)->WktOrder(), 3);

    // Removing the training after its question; the strip follows.
    ItemButton(s->lvTrainings, 0, "btnRemove")->click();
    TFrameMyDialog* askTraining = Question(*e, QStringLiteral("Remover treino?"));
    ASSERT_NE(askTraining, nullptr);
    askTraining->btn1->click();
    EXPECT_TRUE(e->ViewModel()->WktPStd()->WktWkPnList().IsEmpty());
    EXPECT_EQ(s->lvTrainings->count(), 0);
    EXPECT_FALSE(s->grpExercises->isEnabled());
    ASSERT_TRUE(WaitForTasks());
}

TEST_F(WorkoutsTemplateEditor, ImportAsksFirstOnlyWhenThereAreTrainings) {
    auto* e = OpenNew();
    ASSERT_NE(e, nullptr);
    e->ImportClick();
    EXPECT_FALSE(e->IsQuestionOpen());
    EXPECT_TRUE(e->lytTemplatePicker->isVisible()) << "no trainings: the picker at once";
    ASSERT_NE(e->TemplatePicker(), nullptr);
    // Opening the picker starts loading its rows, and that must be finished before the picker is
    // hidden and the next part begins.
    ASSERT_TRUE(WaitForTasks());
    // Hidden again so that the visibility checks below can tell whether the second import opened
    // it.
    e->lytTemplatePicker->hide();

    AddTraining(e->Structure(), QStringLiteral("A"));
    e->ImportClick();
    TFrameMyDialog* ask = Question(*e, QStringLiteral("Atenção!"));
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->MessageInfo(), QStringLiteral("Este processo apagará os treinos já inseridos."));
    EXPECT_FALSE(e->lytTemplatePicker->isVisible());
    // The picker waits for this answer. Agreeing opens it and deletes nothing yet; the trainings
    // are replaced when a template is chosen.
    ask->btn1->click();
    EXPECT_TRUE(e->lytTemplatePicker->isVisible());
    ASSERT_TRUE(WaitForTasks());
}

TEST_F(WorkoutsTemplateEditor, TheAppCheckBoxStoresOneOrZero) {
    auto* e = OpenNew();
    ASSERT_NE(e, nullptr);
    // A click takes the same path as the user's. A new template starts at 0, so two clicks go 0,
    // 1, 0.
    e->cbShowWorkoutOnApp->click();
    EXPECT_EQ(e->ViewModel()->WktPStd()->ShowWorkoutOnApp(), 1);
    e->cbShowWorkoutOnApp->click();
    EXPECT_EQ(e->ViewModel()->WktPStd()->ShowWorkoutOnApp(), 0);
    // The value is back where it began and the editor still reports changes: it records that the
    // user edited something and does not compare with the start.
    EXPECT_TRUE(e->HasUserChanges());
}

TEST_F(WorkoutsTemplateEditor, SavingWithoutTrainingsSendsNothing) {
    auto* e = OpenNew();
    ASSERT_NE(e, nullptr);
    // The count is taken beforehand because the database already holds templates, so the check is
    // on the difference.
    const qint64 before = CountOf(QStringLiteral("SELECT COUNT(*) FROM \"WktPStd\""));
    e->edtTitle->setText(QStringLiteral("Vazio"));
    // In Qt, setText emits textChanged but not textEdited, which is kept for typing. Emitting it
    // by hand lets the editor take the title over; otherwise the message would also list the title
    // as invalid.
    emit e->edtTitle->textEdited(e->edtTitle->text());
    e->SaveOption();
    // Waiting comes before the count, so a save sent by mistake would have arrived and would show
    // up in it.
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*e, TWktPopup::Info), QStringLiteral("Insira pelo menos um treino;\r\n"));
    EXPECT_EQ(CountOf(QStringLiteral("SELECT COUNT(*) FROM \"WktPStd\"")), before);
}

// ---------------------------------------------------------------- the whole flow

TEST_F(WorkoutsTemplateEditor, ATemplateFromScratchIsSavedOpenedAgainAndImportedOver) {
    // Listening starts before the editor opens, so that the notice of the first save is already
    // caught.
    TWorkoutsListSpy& list = Listen();
    auto* e = OpenNew();
    ASSERT_NE(e, nullptr);
    e->edtTitle->setText(QStringLiteral("Do zero"));
    emit e->edtTitle->textEdited(e->edtTitle->text());
    TFrameWktPlanStructure* s = e->Structure();
    AddTraining(s, QStringLiteral("Dia A"));
    AddTraining(s, QStringLiteral("Dia B"));

    // Exercises come from the picker, with a pinned set of 3.
    s->btnPin->click();
    s->PinnedSetEditor()->sbReps->setValue(10);
    s->sbPinnedSetCount->setValue(3);
    s->btnConfirmPinnedSet->click();
    // Adding "Dia B" made it the current training, so "Dia A" is selected again before exercises
    // are added.
    s->SelectTraining(0);
    s->btnAddExercise->click();
    ASSERT_NE(s->ExercisePicker(), nullptr);
    // The picker fills its grid in the background, and the links below need rows 0 and 1 to be
    // there.
    ASSERT_TRUE(WaitForTasks());
    TFrameWktSearch* picker = s->ExercisePicker();
    ASSERT_GE(picker->ViewModel()->adsWkt()->RowCount(), 2);
    // Each link adds the exercise of its grid row to the current training, and each gets the three
    // pinned sets: 2 exercises and 6 sets in "Dia A".
    picker->GridLinkClicked(0, QStringLiteral("AddWkt"));
    picker->GridLinkClicked(1, QStringLiteral("AddWkt"));
    s->CloseLayer();
    s->SelectTraining(1);
    // Prancha goes in by name, not through the grid, so that it can be recognised when the
    // template is opened again.
    s->AddExerciseFromPicker(Row(QStringLiteral("Prancha")));
    // A copy of the first set of Prancha.
    ItemButton(s->lvSets, 0, "btnCopy")->click();
    ASSERT_TRUE(WaitForTasks());

    e->SaveOption();
    ASSERT_TRUE(WaitForTasks());
    // The id was 0 before the save; a positive one shows that the editor took over the id given on
    // storing.
    const qint64 id = e->WktPStdId();
    ASSERT_GT(id, 0) << PopupText(*e, TWktPopup::Info).toStdString() << PopupText(*e, TWktPopup::Error).toStdString();
    EXPECT_FALSE(e->HasUserChanges());
    ASSERT_FALSE(list.Notices.isEmpty());
    EXPECT_EQ(list.Notices.last().Table, QStringLiteral("TWktPStd"));
    // A first save is announced as an addition. The second save at the end has the same id and
    // must come as an update, or lists would show the template twice.
    EXPECT_EQ(list.Notices.last().Update, TSearchUpdateType::Add);
    EXPECT_EQ(CountOf(QStringLiteral("SELECT COUNT(*) FROM \"WktWkPn\" WHERE \"WktPlanId\" = ?"), {id}), 2);
    // Two exercises from the picker in "Dia A" and Prancha in "Dia B" make 3.
    EXPECT_EQ(CountOf(QStringLiteral("SELECT COUNT(*) FROM \"WktPnDt\" d JOIN \"WktWkPn\" t ON t.\"Id\" = d.\"WktWkPnId\" "
                                     "WHERE t.\"WktPlanId\" = ?"),
                      {id}),
              3);
    EXPECT_EQ(CountOf(QStringLiteral("SELECT COUNT(*) FROM \"WktPDSt\" s JOIN \"WktPnDt\" d ON d.\"Id\" = s.\"WktPnDtId\" "
                                     "JOIN \"WktWkPn\" t ON t.\"Id\" = d.\"WktWkPnId\" WHERE t.\"WktPlanId\" = ?"),
                      {id}),
              10) << "3 + 3 pinned sets, and 3 + 1 copied";

    // Opened again: the same structure, catalogue entries with their names.
    auto* again = OpenSaved(id);
    ASSERT_NE(again, nullptr);
    const TWktPStd* p = again->ViewModel()->WktPStd();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Title(), QStringLiteral("Do zero"));
    ASSERT_EQ(p->WktWkPnList().Count(), 2);
    // "Dia B" was added second and must come back second, so the order of trainings survives
    // saving and loading.
    const TWktWkPn* b = p->WktWkPnList().At(1);
    ASSERT_EQ(b->WktPnDtList().Count(), 1);
    EXPECT_EQ(b->WktPnDtList().At(0)->WktId()->Description(), QStringLiteral("Prancha"));
    EXPECT_EQ(b->WktPnDtList().At(0)->WktPDStList().Count(), 4);

    // Another template imported over it: asked, then its trainings replace these.
    const qint64 source = TemplateIdByTitle(QStringLiteral("Hipertrofia"));
    again->ImportClick();
    TFrameMyDialog* ask = Question(*again, QStringLiteral("Atenção!"));
    ASSERT_NE(ask, nullptr);
    ask->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    // As in OpenSaved, the id is enough: the trainings are fetched from it, so the result is there
    // after the wait. The object lives to the end of the test and so outlasts that fetch.
    TWktPStd chosen;
    chosen.SetId(source);
    again->ImportTemplate(&chosen);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(again->lytTemplatePicker->isVisible());
    const TWktPStd* imported = again->ViewModel()->WktPStd();
    // ApplyCopy's rule seen from the editor: the title was filled, so that of the imported
    // template is not taken.
    EXPECT_EQ(imported->Title(), QStringLiteral("Do zero")) << "a title is kept";
    EXPECT_EQ(imported->WktWkPnList().Count(), 3);
    EXPECT_EQ(imported->WktWkPnList().At(0)->Title(), QStringLiteral("Peito e tríceps"));
    EXPECT_TRUE(again->HasUserChanges());
    // The import changes the template in memory; nothing is stored until this save.
    again->SaveOption();
    ASSERT_TRUE(WaitForTasks());
    // The id is still that of the first save. The count must be 3 and not 2 + 3 = 5, so saving
    // also removes the stored trainings that the import replaced.
    EXPECT_EQ(CountOf(QStringLiteral("SELECT COUNT(*) FROM \"WktWkPn\" WHERE \"WktPlanId\" = ?"), {id}), 3);
    EXPECT_EQ(list.Notices.last().Update, TSearchUpdateType::Update);
}

}  // namespace
