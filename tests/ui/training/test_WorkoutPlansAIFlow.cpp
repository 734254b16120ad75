// A plan from the AI against a loopback stand-in of the chat service: the
// club's key saved on the server, the request as sent (headers, body order,
// the model), the answer repaired into the edited plan, saved and read back;
// a blank key sends nothing; closing the form ends the transfer; and the key
// stays in no view model, log or outbox.

#include "WorkoutPlansTestSupport.h"

#include "FakeAIChatServer.h"
#include "Frame.WktPMbr.AI.h"
#include "Frame.WktPMbr.CRUD.h"
#include "Sys.VarSettingsVantor.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace {

using namespace WorkoutPlansTest;
using TCrud = TViewModelWktPMbrCRUD;

// One distinctive value, so that it can be searched for later in texts and mails without matching
// anything else.
const QString kKey = QStringLiteral("sk-test-plano-4242");

// Each test runs the real editor against its own local chat server. The address comes from a
// deployment setting and the key from the club's row in the database, so both are in place before
// an editor opens.
class WorkoutPlansAIFlow : public TWorkoutPlansStandIn {
protected:
    // The order matters: the chat server must be running before its address can be put in the
    // settings, and the club id must be known before the key can be saved for it.
    void SetUp() override {
        TWorkoutPlansStandIn::SetUp();
        ASSERT_TRUE(FChat.Start());
        FScope = std::make_unique<TestSupport::TDeploymentScope>(QList<QPair<QByteArray, QByteArray>>{{"AIChatCompletionsUrl", FChat.Url().toUtf8()}});
        TSysVarSettingsVantor::GetInstance().SetEnableAI(true);
        FClub = TSysVarSettingsVantor::GetInstance().ClubId();
        SetClubKey(kKey);
    }
    // The editor goes first, while the settings and the server it uses still exist. The AI switch
    // sits in a shared settings object and would stay on for later tests if it were not turned off
    // here.
    void TearDown() override {
        FEditor.reset();
        TSysVarSettingsVantor::GetInstance().SetEnableAI(false);
        FScope.reset();
        FChat.Stop();
        TWorkoutPlansStandIn::TearDown();
    }
    // The key belongs to the club's settings row, which is found through the club, and not to the
    // club row itself.
    void SetClubKey(const QString& aKey) {
        Exec(QStringLiteral("UPDATE main.\"ClubSet\" SET \"OpenAIApiKey\" = ? WHERE \"Id\" = (SELECT \"ClubSetId\" FROM \"Club\" WHERE \"Id\" = ?)"),
             {aKey, FClub});
    }
    // A member who agreed to the processing of its data, in the editor with a new plan.
    TFrameWktPMbrCRUD* OpenNewPlan(const char* aCode) {
        const qint64 id = MemberIdOf(aCode);
        // The consent is written before the member is loaded, because the editor works with the
        // loaded copy.
        Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"DataProcessingAuth\" = 1 WHERE \"Id\" = ?"), {id});
        // The fixture owns the editor. Another call replaces it, so a pointer returned earlier is
        // no longer valid after that.
        FEditor = std::make_unique<TFrameWktPMbrCRUD>(nullptr, nullptr, TFrameWktPMbrCRUD::TReportPreview{});
        FEditor->resize(1200, 760);
        FEditor->show();
        FEditor->RefreshFrame(LoadMember(id));
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a pointer.
        EXPECT_TRUE(WaitForTasks());
        FEditor->btnNewPlan->click();
        FEditor->OpenAIForm();
        EXPECT_TRUE(WaitForTasks());
        TFrameWktPMbrAI* ai = FEditor->frmAI;
        ai->cbxGoal->setCurrentIndex(2);   // "Perda de Gordura"
        ai->cbxLevel->setCurrentIndex(1);  // "Iniciante"
        ai->spnDuration->setValue(45);
        ai->spnPerWeek->setValue(2);
        return FEditor.get();
    }
    // One known exercise and one id that is not in the catalogue, so each flow also passes through
    // the dropping of unknown ids. There is only one training although the form asks for two a
    // week.
    QString Answer(qint64 aExercise) const {
        return QStringLiteral(R"({"$type":"DB.Schema.TWktPStd","fWktWkPnList":[)"
                              R"({"$type":"DB.Schema.TWktWkPn","fTitle":"Treino A","fWktPnDtList":[)"
                              R"({"fWktOrder":1,"fWktId":{"fId":%1},"fWktPDStList":[{"fSetNumber":1,"fReps":10,"fWeight":0}]},)"
                              R"({"fWktOrder":2,"fWktId":{"fId":987654},"fWktPDStList":[]}]}]})")
            .arg(aExercise);
    }

    FakeAIChatServer FChat;
    // The changed address holds only as long as this object lives.
    std::unique_ptr<TestSupport::TDeploymentScope> FScope;
    std::unique_ptr<TFrameWktPMbrCRUD> FEditor;
    qint32 FClub = 0;
};

TEST_F(WorkoutPlansAIFlow, PlanFromTheAISavedAndReadBack) {
    const qint64 exercise = CatalogueExercise(QStringLiteral("Agachamento AI"), 2, 2, 6);
    // The answer comes wrapped in a Markdown code fence, which has to be taken off before the JSON
    // can be read.
    FChat.EnqueueReply(QStringLiteral("```json\n") + Answer(exercise) + QStringLiteral("\n```"));
    auto* f = OpenNewPlan("S00002");
    EXPECT_TRUE(f->ViewModel()->AIConfig().HasKey);
    f->frmAI->btnGenerate->click();
    ASSERT_TRUE(WaitForTasks(20000));
    ASSERT_EQ(FChat.RequestCount(), 1) << FrameworkTest::PopupText(*f, TfrFrame::TBasePopup::Info).toStdString();
    const FakeHttpRequest r = FChat.Requests().front();
    EXPECT_EQ(r.Method, QByteArray("POST"));
    EXPECT_EQ(r.Header("Authorization"), QByteArray("Bearer ") + kKey.toUtf8());
    EXPECT_EQ(r.Header("Content-Type"), QByteArray("application/json"));
    const QByteArray body = r.Body;
    // The members must come in this order. Because each position has to be greater than the one
    // before and the first at least 0, a missing member, found at -1, fails as well.
    const qsizetype model = body.indexOf("\"model\""), temperature = body.indexOf("\"temperature\""), stream = body.indexOf("\"stream\""),
                    messages = body.indexOf("\"messages\"");
    EXPECT_TRUE(model >= 0 && model < temperature && temperature < stream && stream < messages) << body.left(200).toStdString();
    EXPECT_TRUE(body.contains("\"gpt-4.1\""));
    EXPECT_TRUE(body.contains("Agachamento AI (Id: "));

    const TWktPMbr* plan = f->ViewModel()->WktPMbr();
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->AIGenerated(), 1);
    // The plan gets as many trainings as the answer holds, not the two asked for in the form.
    ASSERT_EQ(plan->WktWkPnList().Count(), 1);
    const TWktWkPn* t = plan->WktWkPnList().At(0);
    EXPECT_EQ(t->DayOfWeek().ValueOr(-1), 0);
    // The exercise is searched for rather than taken by index, since the answer has no warm-up and
    // the rules put one in front.
    bool found = false;
    for (const TWktPnDt* e : t->WktPnDtList()) {
        EXPECT_NE(e->WktId()->Id(), 987654);  // not in the catalogue: dropped
        if (e->WktId()->Id() == exercise) found = true;
    }
    EXPECT_TRUE(found);
    EXPECT_FALSE(f->frmAI->isVisible());
    // Saved and read back.
    f->edtTitle->setText(QStringLiteral("Plano AI"));
    // QLineEdit sends textEdited only when the user types, not on setText, so the signal is sent
    // by hand to bring the title into the view model.
    emit f->edtTitle->textEdited(f->edtTitle->text());
    f->ViewModel()->SetTrainer(AnyTrainerId(), QStringLiteral("Professor"));
    f->SaveWktPMbr(false);
    ASSERT_TRUE(WaitForTasks());
    // An id above 0 shows that the server stored the plan. The plan is asked for again here, as
    // the object held before saving may have been replaced.
    ASSERT_GT(f->ViewModel()->WktPMbr()->Id(), 0) << FrameworkTest::PopupText(*f, TfrFrame::TBasePopup::Info).toStdString();
    EXPECT_EQ(f->ViewModel()->WktPMbr()->AIGenerated(), 1);
    // The key is nowhere after the call: not in the view model's texts, not
    // in the outbox.
    const TCrud::TAIConfig& config = f->ViewModel()->AIConfig();
    for (const QString& text : {config.Model, config.DefaultPrompt, config.CustomPrompt}) EXPECT_FALSE(text.contains(kKey));
    QDirIterator mail(Outbox(), QDir::Files, QDirIterator::Subdirectories);
    while (mail.hasNext()) {
        QFile eml(mail.next());
        ASSERT_TRUE(eml.open(QIODevice::ReadOnly));
        EXPECT_FALSE(eml.readAll().contains(kKey.toUtf8()));
    }
}

TEST_F(WorkoutPlansAIFlow, BlankKeySendsNothingAndErrorsAreShown) {
    // The blank key is saved before the form opens, because HasKey is read along with the form's
    // settings.
    SetClubKey(QStringLiteral("   "));
    auto* f = OpenNewPlan("S00003");
    EXPECT_FALSE(f->ViewModel()->AIConfig().HasKey);
    f->frmAI->btnGenerate->click();
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(FChat.RequestCount(), 0);
    EXPECT_TRUE(FrameworkTest::PopupText(*f, TfrFrame::TBasePopup::Info).contains(QStringLiteral("Chave da API OpenAI não configurada")));
    EXPECT_TRUE(f->ViewModel()->WktPMbr()->WktWkPnList().IsEmpty());  // the plan keeps what it had

    // The form stays open while the key changes in the database. The next click does reach the
    // chat server, so the key is looked up for each generation and not kept from the opening.
    SetClubKey(kKey);
    // The service's English text is not shown to the user; the quota error becomes the club's own
    // message about credits.
    FChat.EnqueueError(429, QStringLiteral("You exceeded your current quota, please check your plan and billing details."));
    f->frmAI->btnGenerate->click();
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_TRUE(FrameworkTest::PopupText(*f, TfrFrame::TBasePopup::Info)
                    .contains(QStringLiteral("Créditos da API esgotados. Recarregue a sua conta para continuar.")));
    // No consent: refused before any request.
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"DataProcessingAuth\" = 0 WHERE \"Id\" = ?"), {MemberIdOf("S00003")});
    // The changed consent only counts once the member is loaded again. OpenNewPlan cannot be used
    // here, since it would set the consent back to 1, so the plan and the form are set up by hand.
    f->RefreshFrame(LoadMember(MemberIdOf("S00003")));
    ASSERT_TRUE(WaitForTasks());
    f->btnNewPlan->click();
    f->OpenAIForm();
    ASSERT_TRUE(WaitForTasks());
    f->frmAI->cbxGoal->setCurrentIndex(2);
    f->frmAI->cbxLevel->setCurrentIndex(1);
    f->frmAI->spnDuration->setValue(45);
    f->frmAI->spnPerWeek->setValue(2);
    // The quota error above was already a request, so the count is compared with this value and
    // not with 0.
    const int before = FChat.RequestCount();
    f->frmAI->btnGenerate->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(FrameworkTest::PopupText(*f, TfrFrame::TBasePopup::Info),
              QStringLiteral("Não é possível gerar o plano: o cliente não aceitou o tratamento de dados pessoais."));
    EXPECT_EQ(FChat.RequestCount(), before);
}

TEST_F(WorkoutPlansAIFlow, AnAnswerWithoutTrainingsAddsNothing) {
    // The list of trainings is there but empty, so the reading itself succeeds and the refusal
    // comes afterwards. A missing list would give the deserialisation error instead. The second
    // answer is the same case inside a code fence.
    for (const char* answer : {R"({"$type":"DB.Schema.TWktPStd","fTitle":"Vazio","fWktWkPnList":[]})",
                               "```json\n{\"fWktWkPnList\":[]}\n```"}) {
        SCOPED_TRACE(answer);
        FChat.EnqueueReply(QString::fromUtf8(answer));
        auto* f = OpenNewPlan("S00002");
        // The server goes on counting over both rounds, so the second starts at 1.
        const int before = FChat.RequestCount();
        f->frmAI->btnGenerate->click();
        ASSERT_TRUE(WaitForTasks(20000));
        EXPECT_EQ(FChat.RequestCount(), before + 1);
        EXPECT_EQ(FrameworkTest::PopupText(*f, TfrFrame::TBasePopup::Info), TCrud::NoPlanText);
        EXPECT_EQ(TCrud::NoPlanText, QStringLiteral("Erro: Plano de treino não foi gerado"));
        EXPECT_TRUE(f->ViewModel()->WktPMbr()->WktWkPnList().IsEmpty());
        // The plan must not be marked as generated when nothing was added to it.
        EXPECT_EQ(f->ViewModel()->WktPMbr()->AIGenerated(), 0);
        EXPECT_TRUE(f->edtTitle->text().isEmpty()) << "the title stays as it was";
        EXPECT_TRUE(f->frmAI->isVisible()) << "the form stays open for another try";
    }
}

TEST_F(WorkoutPlansAIFlow, ClosingTheFormEndsTheTransfer) {
    const qint64 exercise = CatalogueExercise(QStringLiteral("Agachamento AI"), 2, 2, 6);
    // The answer is held back for 60000 ms, so the form is certain to close while the transfer is
    // still running.
    FChat.EnqueueReply(Answer(exercise), 60000);
    auto* f = OpenNewPlan("S00002");
    f->frmAI->btnGenerate->click();
    // Closing before the request has arrived would test a transfer that never began.
    ASSERT_TRUE(WaitUntil([&] { return FChat.RequestCount() == 1; }, 10000));
    QElapsedTimer timer;
    timer.start();
    f->frmAI->btnClose->click();
    EXPECT_FALSE(f->frmAI->isVisible());
    // Ended long before its answer would come (the rest is a loaded machine's margin).
    ASSERT_TRUE(WaitForTasks(30000));
    // The limit is half the delay of the answer, so staying below it shows that the transfer was
    // broken off and not waited out.
    EXPECT_LT(timer.elapsed(), 30000);
    EXPECT_TRUE(f->ViewModel()->WktPMbr()->WktWkPnList().IsEmpty());  // the late answer is dropped
    // Closing the form is the user's own choice and not an error, so no message may appear.
    EXPECT_EQ(FrameworkTest::PopupText(*f, TfrFrame::TBasePopup::Info), QString());
}

}  // namespace
