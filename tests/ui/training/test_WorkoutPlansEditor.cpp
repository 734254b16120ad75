// The member workout plan editor in a test host (the training page that
// will hold it is not built yet): a member without plans, the history, a
// new plan refused and saved (the host told of each state, the lists told
// with Add), a plan filled from a template and printed to the preview, the
// import question, the AI form's refusals, and the e-mail without address.

#include "WorkoutPlansTestSupport.h"

#include "DB.Client.Member.h"
#include "DB.Client.WktPMbr.h"
#include "Frame.HistoryStrip.h"
#include "Frame.MyDialog.h"
#include "Frame.WktPMbr.AI.h"
#include "Frame.WktPMbr.CRUD.h"
#include "Frame.WktPlan.Structure.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.Widgets.h"
#include "Sys.PrintedFile.h"
#include "Sys.VarSettingsVantor.h"
#include "iView.Refresh.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

using namespace WorkoutPlansTest;
using TCrud = TViewModelWktPMbrCRUD;

// The training page's part: the states it is told.
class TPlanHost : public iObserver {
public:
    // Tests read the newest entry with last(), so an action that tells the host nothing shows up
    // as the state of the step before.
    QList<TStateObj> States;
    void Update(TStateObj aState) override { States << aState; }
};

// An open list: the broadcasts it hears.
class TPlanListSpy : public QWidget, public iRefreshGenericSearch {
public:
    // Kept in the order heard. The save test compares the whole list, so a broadcast too many
    // fails it just as a missing one does.
    QList<TSearchUpdateType> Kinds;
    // Both the search type and the table name must match, so broadcasts meant for other lists are
    // not counted.
    void RefreshGenericSearch(TSearchType aType, int, const QString& aTable, TSearchUpdateType aUpdate) override {
        if (aType == TSearchType::WktPMbr && aTable == QLatin1String("TWktPMbr")) Kinds << aUpdate;
    }
};

// Fixture that owns one editor at a time together with what the editor reports to: the host for
// states and FPrinted for files. The editor holds a raw pointer to FHost and a callback that
// captures the fixture, so it must be gone before either of them.
class WorkoutPlansEditor : public TWorkoutPlansStandIn {
protected:
    void TearDown() override {
        FEditor.reset();
        TSysVarSettingsVantor::GetInstance().SetEnableAI(false);
        TWorkoutPlansStandIn::TearDown();
    }
    // A member of its own (no plans yet), read whole; with or without e-mail.
    TMember* FreshMember(const QString& aName, const QString& aEmail = QString()) {
        DCTest::TDemoRows rows;
        TMember m;
        DCTest::FillParty(m, rows, aName, TEntityType::etMember);
        if (!aEmail.isEmpty()) m.SetEmail(aEmail);
        TDBClientMember client;
        TDBList<TEnt_Pro> plans;
        auto r = client.Subscribe(&m, TDateTime::Today(), plans, 0, 0);
        EXPECT_TRUE(DCTest::Written(r.get()));
        // A function that returns a value cannot use ASSERT, so a failed subscription is recorded
        // by the EXPECT above and the load goes on with id 0. A caller that needs the member has
        // to check the pointer itself.
        return LoadMember(r ? r->Id() : 0);
    }
    // Builds the editor, shows it, hands it the member and waits until the reading tasks are done,
    // so a test starts from a settled form. The fixture keeps ownership, and a second Open
    // destroys the editor returned by the first.
    TFrameWktPMbrCRUD* Open(TMember* aMember) {
        // Storing the shared pointer keeps the TPrintedFile object alive after the callback
        // returns, so the print test can still open its path.
        FEditor = std::make_unique<TFrameWktPMbrCRUD>(nullptr, &FHost, [this](std::shared_ptr<TPrintedFile> f) { FPrinted << f; });
        FEditor->resize(1200, 760);
        // Qt reports isVisible() as false for a child of a hidden window, so without this the
        // checks on panels and layers could not succeed.
        FEditor->show();
        FEditor->RefreshFrame(aMember);
        EXPECT_TRUE(WaitForTasks());
        return FEditor.get();
    }
    // Counts from 0 at the front of the history. A place past the end gives nullptr, which the
    // tests use to prove how many plans there are.
    QAbstractButton* HistoryChip(int i) { return FEditor->frmHistory->Chip(i); }
    // An entry of the new-training menu, clicked.
    void MenuEntry(const char* aName) {
        // Looked up by object name. The ASSERT leaves only this helper, so after a missing button
        // the calling test runs on and its next checks fail too.
        auto* b = FEditor->findChild<QPushButton*>(QLatin1String(aName));
        ASSERT_TRUE(b) << aName;
        b->click();
    }
    // Goes through the training layer as a user would. The title has to be set before the click,
    // because click() runs its handlers at once and they read the field.
    void NewTraining(const QString& aTitle) {
        FEditor->frmStructure->OpenTrainingLayer(true);
        FEditor->frmStructure->edtTrainingTitle->setText(aTitle);
        FEditor->frmStructure->btnConfirmTraining->click();
    }
    QString Info() const { return FrameworkTest::PopupText(*FEditor, TfrFrame::TBasePopup::Info); }

    // Declared before FEditor because members are destroyed in reverse order: even if the editor
    // were still there at the end, it would go before the host it points to.
    TPlanHost FHost;
    std::unique_ptr<TFrameWktPMbrCRUD> FEditor;
    QList<std::shared_ptr<TPrintedFile>> FPrinted;
};

// Follows the form from no plan to an unsaved one. The new plan gets a chip in the history at
// once, while the history is locked and printing stays off until there is something saved.
TEST_F(WorkoutPlansEditor, MemberWithoutPlansHasOnlyTheNewPlanButton) {
    auto* f = Open(FreshMember(QStringLiteral("Sem Planos")));
    EXPECT_FALSE(f->pnlPlan->isEnabled());
    EXPECT_FALSE(f->btnHistoryOptions->isEnabled());
    EXPECT_EQ(f->frmHistory->Count(), 0);
    EXPECT_TRUE(f->btnNewPlan->isEnabled());
    EXPECT_EQ(HistoryChip(0), nullptr);
    f->btnNewPlan->click();
    EXPECT_TRUE(f->pnlPlan->isEnabled());
    EXPECT_EQ(FHost.States.last(), TStateObj::New);
    EXPECT_TRUE(f->frmHistory->IsLocked());  // editing: no history moves
    EXPECT_FALSE(f->btnPrint->isEnabled());
    // A QDateEdit cannot hold "no date", so its minimum date stands for empty here and in the
    // tests below.
    EXPECT_EQ(f->dteEndValidity->date(), f->dteEndValidity->minimumDate());  // shown empty
    ASSERT_TRUE(HistoryChip(0));
    EXPECT_EQ(HistoryChip(0)->text(), TDateTime::Now().Date().toString(QStringLiteral("dd-MM-yyyy")));
}

// The training options read as a trainer knows them, the removal last.
TEST_F(WorkoutPlansEditor, TrainingOptionsReadEditReorderRemove) {
    auto* f = Open(FreshMember(QStringLiteral("Menu Treinos")));
    f->btnNewPlan->click();
    auto* menu = qobject_cast<TAnchoredPopup*>(f->frmStructure->pppTrainingOptions);
    ASSERT_TRUE(menu);
    QStringList captions;
    // Walks the layout rather than searching for children, so the captions come in the order
    // shown. Spacers have no widget, and the cast turns them and other widgets into nullptr, which
    // is skipped.
    for (int i = 0; i < menu->Body()->layout()->count(); ++i)
        if (auto* b = qobject_cast<QPushButton*>(menu->Body()->layout()->itemAt(i)->widget())) captions << b->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Editar treino"), QStringLiteral("Reordenar os treinos"), QStringLiteral("Eliminar treino")}));

    // The "..." menu closes on Escape (the focus still on its button) and
    // on a click outside it; a click on its button opens it again.
    QAbstractButton* more = f->frmStructure->btnTrainingOptions;
    more->click();
    ASSERT_TRUE(menu->IsOpen());
    more->setFocus();
    QTest::keyClick(more, Qt::Key_Escape);
    EXPECT_FALSE(menu->IsOpen());
    more->click();
    ASSERT_TRUE(menu->IsOpen());
    QTest::mouseClick(f->edtTitle, Qt::LeftButton);
    EXPECT_FALSE(menu->IsOpen());
    // After being closed from outside, the menu must count as closed: this click has to open it,
    // not be spent on closing it a second time.
    more->click();
    EXPECT_TRUE(menu->IsOpen());
}

TEST_F(WorkoutPlansEditor, HistoryShowsTheNewestPlanFirst) {
    TMember* member = LoadMember(MemberIdOf("S00004"));
    auto* f = Open(member);
    // A third chip proves there are at least three plans, and it is clicked below, so the test
    // stops here without it.
    ASSERT_TRUE(HistoryChip(2));
    EXPECT_TRUE(f->pnlPlan->isEnabled());
    EXPECT_EQ(f->edtTitle->text(), QStringLiteral("Força II"));
    EXPECT_EQ(f->frmStructure->lvTrainings->count(), 3);
    EXPECT_TRUE(f->lblAdherence->text().startsWith(QStringLiteral("Treinos registados pelo cliente: ")));
    // The exact number depends on the demo rows, so the test asks just for the fixed text and a
    // count other than zero.
    EXPECT_NE(f->lblAdherence->text(), QStringLiteral("Treinos registados pelo cliente: 0"));
    HistoryChip(2)->click();
    // Choosing a chip reads the plan in a task, so the title may be checked only after the wait.
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(f->edtTitle->text(), QStringLiteral("Adaptação"));
    EXPECT_EQ(FHost.States.last(), TStateObj::Unchanged);
    // Editing, then cancel: back to the first plan of the history.
    f->edtTitle->setText(QStringLiteral("Mudado"));
    // QLineEdit sends textEdited for typing but not for setText, so the test sends it by hand.
    // Without it the editor would not learn of the change and the state would stay Unchanged.
    emit f->edtTitle->textEdited(f->edtTitle->text());
    EXPECT_EQ(FHost.States.last(), TStateObj::Modified);
    EXPECT_TRUE(f->frmHistory->IsLocked());
    f->CancelChanges();
    ASSERT_TRUE(WaitForTasks());
    // Cancel does not return to the plan that was being edited: "Adaptação" was open, and the
    // newest one, "Força II", comes back.
    EXPECT_EQ(f->edtTitle->text(), QStringLiteral("Força II"));
    EXPECT_FALSE(f->frmHistory->IsLocked());
}

// Takes one plan through a refused save, a first save and a second save. The refusals come from
// the required fields, so title, trainer and a training with an exercise are filled in one after
// the other.
TEST_F(WorkoutPlansEditor, NewPlanRefusedThenSavedAndBroadcastAsAdded) {
    const qint64 exercise = CatalogueExercise(QStringLiteral("Leg press editor"));
    TPlanListSpy lists;
    lists.show();
    auto* f = Open(FreshMember(QStringLiteral("Plano Novo")));
    f->btnNewPlan->click();
    f->SaveWktPMbr(false);
    // Read without waiting for tasks: the required fields are checked in the call itself, before
    // anything goes to the server.
    EXPECT_TRUE(Info().contains(QStringLiteral("- Título")));
    EXPECT_TRUE(Info().contains(QStringLiteral("- Treino c/ exercício(s)")));
    // The plan already carries an end date, a month ahead by default, yet the field must go on
    // looking empty after a refusal.
    EXPECT_EQ(f->dteEndValidity->date(), f->dteEndValidity->minimumDate());
    f->edtTitle->setText(QStringLiteral("Força base"));
    emit f->edtTitle->textEdited(f->edtTitle->text());
    // The trainer is a required field as well, and it is set through the view model instead of a
    // picker.
    f->ViewModel()->SetTrainer(AnyTrainerId(), QStringLiteral("Professor"));
    NewTraining(QStringLiteral("Treino A"));
    // The exercise below is added without naming its training, so there has to be one to receive
    // it.
    ASSERT_EQ(f->frmStructure->lvTrainings->count(), 1);
    // An exercise chosen in the picker.
    TWktView chosen;
    chosen.SetId(exercise);
    chosen.SetDescription(QStringLiteral("Leg press editor"));
    chosen.SetWorkoutBasedOnId(2);
    f->frmStructure->AddExerciseFromPicker(&chosen);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(f->frmStructure->lvExercises->count(), 1);
    f->SaveWktPMbr(false);
    ASSERT_TRUE(WaitForTasks());
    const TWktPMbr* saved = f->ViewModel()->WktPMbr();
    // A new plan has id 0, so an id above 0 shows that the server stored it and that the view
    // model holds the result.
    ASSERT_GT(saved->Id(), 0);
    EXPECT_FALSE(saved->WorkoutDate().IsZero());
    EXPECT_EQ(FHost.States.last(), TStateObj::Unchanged);
    EXPECT_TRUE(f->btnPrint->isEnabled());
    // Exactly one entry: the refused save earlier in the test must not have broadcast anything.
    EXPECT_EQ(lists.Kinds, (QList<TSearchUpdateType>{TSearchUpdateType::Add}));
    // A saved plan changed and saved again is broadcast as updated.
    f->edtTitle->setText(QStringLiteral("Força base 2"));
    emit f->edtTitle->textEdited(f->edtTitle->text());
    f->SaveWktPMbr(true);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(lists.Kinds.last(), TSearchUpdateType::Update);
}

TEST_F(WorkoutPlansEditor, PlanFromATemplateSavedAndPrintedToThePreview) {
    // The exercise must exist on the server first, since the template below refers to it by id.
    const qint64 exercise = CatalogueExercise(QStringLiteral("Puxada template"));
    // A template of two trainings.
    qint64 templateId = 0;
    // Writes the template straight into the server's store. The objects belong to an arena that
    // ends with the lambda, so just the id is carried out, through the captured templateId.
    RunOnServer([&](TVantorService& s) {
        TServerStore& store = s.Store();
        TObjectArena arena;
        store.Begin();
        auto* t = arena.Make<TWktPStd>();
        t->SetTitle(QStringLiteral("Base hipertrofia"));
        t->SetRecVersion(store.Now());
        for (int i = 0; i < 2; ++i) {
            auto* training = arena.Make<TWktWkPn>();
            training->SetTitle(QStringLiteral("Dia %1").arg(i + 1));
            training->SetDayOfWeek(i);
            // Each level is linked both ways: the child gets a reference to its parent here, and
            // the parent's list gets the child further down.
            training->SetWktPlanId(t);
            auto* e = arena.Make<TWktPnDt>();
            e->SetWktOrder(1);
            e->SetWktId(ServerKit::Ref<TWkt>(arena, exercise));
            e->SetWorkoutBasedOnId(2);
            e->SetWktWkPnId(training);
            auto* set = arena.Make<TWktPDSt>();
            set->SetSetNumber(1);
            // One set for each exercise. The count of 2 after saving is this set plus the one
            // added by the test.
            set->SetReps(10);
            set->SetWeight(40);
            set->SetWktPnDtId(e);
            e->WktPDStList().Add(set);
            training->WktPnDtList().Add(e);
            t->WktWkPnList().Add(training);
        }
        // The plan is the single object handed to Save; trainings, exercises and sets hang below
        // it in the lists.
        templateId = store.Save(t);
        store.Commit();
    });
    ASSERT_GT(templateId, 0);
    auto* f = Open(FreshMember(QStringLiteral("Plano de Base")));
    f->btnNewPlan->click();
    // A plan without trainings goes straight to the picker; the picker hands a template.
    MenuEntry("actImportTemplate");
    EXPECT_FALSE(f->IsQuestionOpen());
    EXPECT_TRUE(f->pnlImport->isVisible());
    TWktPStd chosen;
    // The choice carries nothing but its id, so the title and trainings seen below must have been
    // read from the server.
    chosen.SetId(templateId);
    f->ImportChosen(&chosen, true);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_FALSE(f->pnlImport->isVisible());
    // The title was still empty, so it is taken from the template; a title already typed would
    // have been kept.
    EXPECT_EQ(f->edtTitle->text(), QStringLiteral("Base hipertrofia"));
    EXPECT_EQ(f->frmStructure->lvTrainings->count(), 2);
    EXPECT_NE(f->dteEndValidity->date(), f->dteEndValidity->minimumDate());  // a copy shows its dates
    EXPECT_EQ(FHost.States.last(), TStateObj::Modified);
    // With trainings, a second import asks first; refusing keeps them.
    MenuEntry("actImportTemplate");
    ASSERT_TRUE(f->IsQuestionOpen());
    auto* dialog = f->findChild<TFrameMyDialog*>();
    ASSERT_TRUE(dialog);
    // Here btn2 is the button that refuses; the e-mail test uses btn1 to agree.
    dialog->btn2->click();
    EXPECT_EQ(f->frmStructure->lvTrainings->count(), 2);
    // Edit a set, then save.
    TWktPnDt* e = f->ViewModel()->WktPMbr()->WktWkPnList().At(0)->WktPnDtList().At(0);
    f->ViewModel()->AddNewWktPDSt(f->ViewModel()->GetNewWktPDSt(e), e);
    f->ViewModel()->SetTrainer(AnyTrainerId(), QStringLiteral("Professor"));
    f->SaveWktPMbr(false);
    ASSERT_TRUE(WaitForTasks());
    const TWktPMbr* saved = f->ViewModel()->WktPMbr();
    ASSERT_GT(saved->Id(), 0);
    EXPECT_FALSE(saved->WorkoutDate().IsZero());
    EXPECT_EQ(saved->WktWkPnList().At(0)->WktPnDtList().At(0)->WktPDStList().Count(), 2);
    // The reorder left by Escape (its "✕"), a training moved in it: the order stays.
    f->ReorderTrainingsClick();
    ASSERT_TRUE(f->pnlReorder->isVisible());
    f->lstReorder->setCurrentRow(0);
    f->btnReorderDown->click();
    // An ASSERT, because if nothing had moved in the list the check after Escape would pass
    // without proving anything. Until then the move exists in the list widget alone, not in the
    // plan.
    ASSERT_EQ(f->lstReorder->item(0)->text(), QStringLiteral("Dia 2"));
    QTest::keyClick(f->lstReorder, Qt::Key_Escape);
    EXPECT_FALSE(f->pnlReorder->isVisible());
    EXPECT_EQ(f->ViewModel()->WktPMbr()->WktWkPnList().At(0)->Title(), QStringLiteral("Dia 1"));
    // Print: A5 kept without the photo model; the preview gets a private file.
    f->btnPrint->click();
    // The two clicks on the photo box bring it back to where it began, with A5 chosen in between.
    // The second click must not push the paper choice back to another size.
    f->chkWithPhoto->click();
    f->rdbA5->click();
    f->chkWithPhoto->click();
    EXPECT_TRUE(f->rdbA5->isChecked());
    f->btnConfirmPrint->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(FPrinted.size(), 1) << FrameworkTest::PopupText(*f, TfrFrame::TBasePopup::Error).toStdString();
    ASSERT_TRUE(FPrinted[0]);
    QFile pdf(FPrinted[0]->Path());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Five bytes are read but four are compared, so the PDF version that follows the mark does not
    // matter.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    // Masks the permissions down to reading by group and others and expects nothing left. Mode
    // 0600 passes, while 0644 leaves both bits and fails; the owner's bits are not looked at.
    EXPECT_EQ(pdf.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

TEST_F(WorkoutPlansEditor, EmailNeedsAnAddressAndTheAIFormItsFields) {
    // A member who agreed to the AI (without it the form does not open).
    TMember* member = FreshMember(QStringLiteral("Sem Email"));
    member->SetDataProcessingAuth(1);
    auto* f = Open(member);
    f->btnNewPlan->click();
    // click() does nothing on a disabled button, so it is enabled by hand to reach the address
    // check with a plan that is not saved.
    f->btnEmail->setEnabled(true);
    f->btnEmail->click();
    EXPECT_EQ(Info(), QStringLiteral("O cliente não tem eMail associado."));
    // The missing address is reported before the user is asked to confirm anything.
    EXPECT_FALSE(f->IsQuestionOpen());

    // The switch is read when the entry is clicked, so the same open editor refuses now and opens
    // the form once it is turned on.
    TSysVarSettingsVantor::GetInstance().SetEnableAI(false);
    MenuEntry("actGenerateAI");
    EXPECT_EQ(Info(), QStringLiteral("Brevemente disponível!"));
    EXPECT_FALSE(f->frmAI->isVisible());
    TSysVarSettingsVantor::GetInstance().SetEnableAI(true);
    MenuEntry("actGenerateAI");
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(f->frmAI->isVisible());
    EXPECT_FALSE(f->frmAI->btnEditPrompt->isVisible());
    f->frmAI->btnGenerate->click();
    EXPECT_EQ(Info(), QStringLiteral("Objetivos obrigatórios não preenchidos (*)"));
    // "Outro" asks for its text.
    f->frmAI->cbxGoal->setCurrentIndex(f->frmAI->cbxGoal->count() - 1);
    EXPECT_TRUE(f->frmAI->edtOtherGoal->isVisible());
    f->frmAI->cbxGoal->setCurrentIndex(1);
    EXPECT_FALSE(f->frmAI->edtOtherGoal->isVisible());
    f->frmAI->btnClose->click();
    EXPECT_FALSE(f->frmAI->isVisible());

    // Apart from the duration of 10 combined with 0 a week, each refused row breaks one field of
    // the first, accepted row. Durations of 9 and 181 are refused and 180 is accepted; 0 and 8
    // times a week are refused and 7 is accepted.
    const struct {
        const char* Goal;
        const char* Level;
        int Duration;
        int PerWeek;
        bool Refused;
    } cases[] = {{"Tonificação", "Iniciante", 60, 3, false}, {"", "Iniciante", 60, 3, true},  {"Tonificação", "", 60, 3, true},
                 {"Tonificação", "Iniciante", 9, 3, true},    {"Tonificação", "Iniciante", 181, 3, true}, {"Tonificação", "Iniciante", 10, 0, true},
                 {"Tonificação", "Iniciante", 180, 7, false}, {"Tonificação", "Iniciante", 60, 8, true}};
    // FormRefusal returns the message to show, and an empty one means accepted. It is static, so
    // the limits are tested without filling the form.
    for (const auto& c : cases)
        EXPECT_EQ(!TFrameWktPMbrAI::FormRefusal(QString::fromUtf8(c.Goal), QString::fromUtf8(c.Level), c.Duration, c.PerWeek).isEmpty(),
                  c.Refused)
            << c.Goal << "/" << c.Level << "/" << c.Duration << "/" << c.PerWeek;
    // The double nearest to 1.755 lies just below it, so plain formatting with two decimals would
    // give 1,75; the expected 1,76 needs rounding that allows for that. The next two lines show
    // that unneeded zeros are dropped: 80 has no decimals and 72.5 has one.
    EXPECT_EQ(TFrameWktPMbrAI::NumberText(1.755), QStringLiteral("1,76"));
    EXPECT_EQ(TFrameWktPMbrAI::NumberText(80), QStringLiteral("80"));
    EXPECT_EQ(TFrameWktPMbrAI::NumberText(72.5), QStringLiteral("72,5"));
}

TEST_F(WorkoutPlansEditor, EmailOfASavedPlanReachesTheOutbox) {
    const qint64 exercise = CatalogueExercise(QStringLiteral("Remo e-mail"));
    TMember* member = FreshMember(QStringLiteral("Com Email"), QStringLiteral("com.email@demo.vantor"));
    ASSERT_TRUE(member);
    // Kept for the end of the test, where it is the first part of the attachment's name.
    const QString code = member->CustomCod();
    auto* f = Open(member);
    f->btnNewPlan->click();
    f->edtTitle->setText(QStringLiteral("Plano por e-mail"));
    emit f->edtTitle->textEdited(f->edtTitle->text());
    f->ViewModel()->SetTrainer(AnyTrainerId(), QStringLiteral("Professor"));
    NewTraining(QStringLiteral("Treino A"));
    TWktView chosen;
    chosen.SetId(exercise);
    chosen.SetDescription(QStringLiteral("Remo e-mail"));
    chosen.SetWorkoutBasedOnId(2);
    f->frmStructure->AddExerciseFromPicker(&chosen);
    f->SaveWktPMbr(false);
    ASSERT_TRUE(WaitForTasks());
    ASSERT_GT(f->ViewModel()->WktPMbr()->Id(), 0) << Info().toStdString();
    QDir outbox(Outbox());
    // The outbox may already hold messages, so its files are listed before the click and taken
    // away from the later list. What remains must be the one new message.
    const QStringList before = outbox.entryList(QDir::Files);
    f->btnEmail->click();
    ASSERT_TRUE(f->IsQuestionOpen());
    auto* dialog = f->findChild<TFrameMyDialog*>();
    ASSERT_TRUE(dialog);
    // The question names the address, so the user sees where the plan goes before agreeing.
    EXPECT_EQ(dialog->MessageInfo(), QStringLiteral("Será enviado um eMail para: com.email@demo.vantor\r\nPretende continuar?"));
    dialog->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(Info(), QStringLiteral("Enviado com sucesso!")) << FrameworkTest::PopupText(*f, TfrFrame::TBasePopup::Error).toStdString();
    QStringList added = outbox.entryList(QDir::Files);
    for (const QString& old : before) added.removeAll(old);
    ASSERT_EQ(added.size(), 1);
    QFile eml(outbox.filePath(added.front()));
    ASSERT_TRUE(eml.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(eml.readAll());
    // Searches the raw message for the attachment's name: the member's code, "_PlanoTreino", one
    // to six digits and ".pdf". The code is escaped so that none of its characters act as pattern
    // signs.
    EXPECT_TRUE(QRegularExpression(QRegularExpression::escape(code) + QStringLiteral("_PlanoTreino\\d{1,6}\\.pdf")).match(text).hasMatch())
        << text.left(400).toStdString();
}

}  // namespace
