// The member's meal-plan page against the stand-in, in a test host (the
// nutrition record hosts it in the program): a plan from a standard plan
// with a weekday and a meal added, saved with the member's notice; a plan
// made from the AI service's answer; the refusals of the page; the last
// measurement; deleting and cancelling.

#include "NutritionPlansTestSupport.h"

#include "DB.Client.Member.h"
#include "FakeAIChatServer.h"
#include "TestSupport.h"
#include "DB.Client.NutAsst.h"
#include "DB.Client.NutPMbr.h"
#include "DB.Client.NutPStd.h"
#include "Frame.MyDialog.h"
#include "Frame.NutMeal.h"
#include "Frame.NutPDays.h"
#include "Frame.NutPMbr.CRUD.h"
#include "Frame.NutPStd.Search.h"
#include "NutPlan.Days.h"
#include "NutPlan.Pickers.h"
#include "ViewModel.NutPMbr.CRUD.h"
#include "ViewModel.NutPStd.Search.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDirIterator>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace NutritionPlansTest;
using FrameworkTest::PopupText;
using FrameworkTest::WaitForTasks;
using FrameworkTest::WaitUntil;
using TPopup = TfrFrame::TBasePopup;

// Keeps each state the page reports, in order of arrival, so a test can compare the newest one
// with the step it has just taken. States.last() needs a list that is not empty, so read it only
// after a step that must have reported something.
class TTestHost : public iObserver {
public:
    void Update(TStateObj aState) override { States << aState; }
    QList<TStateObj> States;
};

// Each test gets a fresh page on the same member. The page holds a pointer to host, so host is
// declared before it: members are destroyed in reverse order, and the page goes first even if
// TearDown never reset it.
class MealPlanFlows : public TStandIn {
protected:
    void SetUp() override {
        TStandIn::SetUp();
        memberRecord = members.GetByCustomerCode(QStringLiteral("S00002"), true);
        // A fatal failure in SetUp skips the test body but not TearDown, which then resets an
        // empty page pointer without harm.
        ASSERT_NE(memberRecord, nullptr);
        page = std::make_unique<TFrameNutPMbrCRUD>(nullptr, &host);
        page->resize(1200, 800);
        // isVisible() is true for a child only when its window is shown, so the visibility checks
        // in the tests depend on this call.
        page->show();
    }
    void TearDown() override {
        // The page goes before the base class takes down what the page was working against.
        page.reset();
        TStandIn::TearDown();
    }
    // RefreshFrame only starts the loading; the wait lets it end before a test looks at the page.
    // A failed ASSERT here leaves just this helper, so the calling test is marked as failed but
    // carries on.
    void Load() {
        page->RefreshFrame(memberRecord);
        ASSERT_TRUE(WaitForTasks());
    }
    // Lists the mails in the outbox and its subfolders as sorted paths. The folder may already
    // hold some, so a test takes one list before sending and one after, and looks at the
    // difference.
    static QStringList Mails() {
        QStringList files;
        QDirIterator it(Outbox(), {QStringLiteral("*.eml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) files << it.next();
        files.sort();
        return files;
    }
    // Counts the rows in the store, not the page's list, so a plan that is still unsaved does not
    // change the result.
    int PlansInStore() const {
        return Scalar(QStringLiteral("SELECT count(*) FROM \"NutPMbr\" WHERE \"MemberId\" = ?"), {memberRecord->Id()}).toInt();
    }
    TDBClientMember members;
    TMember* memberRecord = nullptr;
    TTestHost host;
    std::unique_ptr<TFrameNutPMbrCRUD> page;
};

TEST_F(MealPlanFlows, PlanFromAStandardPlanSavedWithTheMembersNotice) {
    Load();
    // Later counts are compared with this one, so the test does not depend on how many plans the
    // seed gives the member.
    const int before = PlansInStore();
    EXPECT_EQ(page->Tiles().size(), before);
    EXPECT_EQ(page->ViewModel()->NutPMbrList().size(), before);

    page->btnNewNutPMbr->click();
    EXPECT_TRUE(page->pppNewPlan->isVisible());
    page->lbiImportPlan->click();
    ASSERT_NE(page->PStdSearch(), nullptr);
    ASSERT_TRUE(WaitForTasks());
    TViewModelNutPStdSearch* picker = page->PStdSearch()->ViewModel();
    // Stays -1 when no title matches, and the assertion after the loop then stops the test before
    // ChooseRow gets an invalid row.
    int row = -1;
    for (int i = 0; i < picker->Count(); ++i)
        if (picker->NutPStdAt(i)->Title() == QStringLiteral("Equilibrado")) row = i;
    ASSERT_GE(row, 0) << "the seed's standard plan";
    page->PStdSearch()->ChooseRow(row, QStringLiteral("Title"));
    // The page still shows its first stored plan, so picking the Title column imported nothing.
    // first() needs at least one plan in the list, which the seed must provide for this member.
    EXPECT_EQ(page->ViewModel()->NutPMbr()->Id(), page->ViewModel()->NutPMbrList().first()->Id()) << "a click outside the link does nothing";
    page->PStdSearch()->ChooseRow(row, QStringLiteral("IdLink"));
    ASSERT_TRUE(WaitForTasks());
    TNutPMbr* plan = page->ViewModel()->NutPMbr();
    ASSERT_NE(plan, nullptr);
    // Id 0 marks a plan that is not stored yet; after the save below the same check expects an Id
    // above 0.
    EXPECT_EQ(plan->Id(), 0);
    EXPECT_EQ(plan->Title(), QStringLiteral("Equilibrado"));
    EXPECT_EQ(host.States.last(), TStateObj::New);
    EXPECT_FALSE(page->btnNewNutPMbr->isEnabled()) << "one unsaved plan at a time";
    EXPECT_EQ(page->Days()->Rows(0).size(), 4);

    // A weekday and a meal.
    page->lbiAddDay->click();
    // The first click adds weekday 3. The second finds it already there and only shows a message,
    // so the last state reported is still Modified.
    page->DayAddButtons().at(3)->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(page->Days()->IsDayVisible(3));
    page->DayAddButtons().at(3)->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(*page, TPopup::Info), TFrameNutPMbrCRUD::DayDuplicate);
    EXPECT_EQ(host.States.last(), TStateObj::Modified);
    // The refusal that follows rests on the meals copied into day 0, so that day has to be the
    // selected one before the meal button is clicked.
    page->Days()->SelectDay(0);
    page->MealAddButtons().at(0)->click();
    EXPECT_EQ(PopupText(*page, TPopup::Info), TFrameNutPMbrCRUD::MealDuplicate) << "the copied day has that type";

    // Without a nutritionist the save is refused before the server.
    page->SaveNutPMbr(true);
    // Only the nutritionist is listed because the title came with the standard plan. The message
    // is read without waiting for tasks, so the check has to answer inside the call.
    EXPECT_EQ(PopupText(*page, TPopup::Info), QStringLiteral("Campos de preenchimento obrigatório: \r\nNutricionista"));
    const qint64 nutrio = Scalar(QStringLiteral("SELECT min(\"Id\") FROM \"Nutrio\"")).toLongLong();
    page->ViewModel()->SetNutrio(nutrio, QStringLiteral("Diana Nutricionista"));
    // Taken after the refused save and before the good one, so the difference of one further down
    // belongs to the good save alone.
    const int notices = Scalar(QStringLiteral("SELECT count(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {memberRecord->Id()}).toInt();
    page->SaveNutPMbr(true);
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PlansInStore(), before + 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"Notify\" WHERE \"EntityId\" = ?"), {memberRecord->Id()}).toInt(), notices + 1);
    EXPECT_EQ(host.States.last(), TStateObj::Unchanged);
    EXPECT_TRUE(page->btnNewNutPMbr->isEnabled());
    EXPECT_GT(page->ViewModel()->NutPMbr()->Id(), 0);
    const qint64 saved = page->ViewModel()->NutPMbr()->Id();
    // Two rows: the day copied from the standard plan and weekday 3 added by hand.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT count(*) FROM \"NutPDay\" WHERE \"NutPlanId\" = ?"), {saved}).toInt(), 2);

    // Printed to the host's preview, then e-mailed under the member's code.
    std::shared_ptr<TPrintedFile> shown;
    // The callback holds a copy of the outer pointer, so it and the test share one inner pointer:
    // what the callback stores is what the test reads, and the slot lives as long as either of
    // them.
    auto previewed = std::make_shared<std::shared_ptr<TPrintedFile>>();
    // A second page, built with a preview callback, loads the member's plans afresh. The first
    // page keeps the saved plan as its current one, which the removal at the end needs. Both pages
    // report to the same host.
    TFrameNutPMbrCRUD printing(nullptr, &host, nullptr, {}, [previewed](std::shared_ptr<TPrintedFile> aFile) { *previewed = aFile; });
    printing.RefreshFrame(memberRecord);
    ASSERT_TRUE(WaitForTasks());
    printing.btnOptPrint->click();
    printing.rbA5->setChecked(true);
    printing.btnPrintConfirm->click();
    ASSERT_TRUE(WaitForTasks());
    // Still empty if the callback was never called; the page's error text is then printed as the
    // reason.
    ASSERT_TRUE(*previewed) << PopupText(printing, TPopup::Error).toStdString();
    EXPECT_TRUE(QFile::exists((*previewed)->Path()));
    Exec(QStringLiteral("UPDATE main.\"Entity\" SET \"Email\" = ? WHERE \"Id\" = ?"), {QStringLiteral("s2@exemplo.pt"), memberRecord->Id()});
    // The address is written to the stored row and to the record in hand, so both hold the same
    // one, and SetMember then passes the changed record to the view model before the question is
    // asked.
    memberRecord->SetEmail(QStringLiteral("s2@exemplo.pt"));
    printing.ViewModel()->SetMember(memberRecord);
    const QStringList mailsBefore = Mails();
    printing.btnOptEmail->click();
    ASSERT_NE(printing.LastQuestion(), nullptr);
    EXPECT_EQ(printing.LastQuestion()->MessageInfo(), QStringLiteral("Será enviado um eMail para: s2@exemplo.pt\r\nPretende continuar?"));
    printing.LastQuestion()->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    EXPECT_EQ(PopupText(printing, TPopup::Info), QStringLiteral("Enviado com sucesso!"));
    QStringList now = Mails();
    // Taking away the paths known before leaves just the mail sent by this step.
    for (const QString& f : mailsBefore) now.removeAll(f);
    ASSERT_EQ(now.size(), 1);
    QFile mail(now.first());
    ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
    // The search runs over the raw message, so the attachment's name must appear there unbroken.
    // Its number varies, hence a pattern of one to six digits instead of a fixed name.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("S00002_PlanoAlimentar[0-9]{1,6}\\.pdf")).match(QString::fromUtf8(mail.readAll())).hasMatch());

    // Removed again through its question.
    page->lbiDeletePlan->click();
    ASSERT_NE(page->LastQuestion(), nullptr);
    EXPECT_EQ(page->LastQuestion()->Title(), QStringLiteral("Remover plano?"));
    page->LastQuestion()->btn1->click();
    ASSERT_TRUE(WaitForTasks());
    // Back to the count from the start: one plan was added and the same one removed.
    EXPECT_EQ(PlansInStore(), before);
}

TEST_F(MealPlanFlows, PlanMadeByTheAIService) {
    // The prompt needs the member's gender and birth date.
    memberRecord->SetGenderId(1);
    memberRecord->SetBirthday(TDateTime::EncodeDateTime(1988, 3, 2));
    Load();
    FakeAIChatServer ai;
    ASSERT_TRUE(ai.Start());
    // Sends the chat requests to the fake's address. It is declared after the fake and so is
    // destroyed before it.
    TestSupport::TDeploymentScope endpoint({{"AIChatCompletionsUrl", ai.Url().toUtf8()}});
    // The JSON comes wrapped in a Markdown code fence, which has to be removed before parsing. The
    // meal type is the lowest Id in the store, put in for %1, so the answer refers to a type that
    // exists.
    ai.EnqueueReply(QStringLiteral("```json\n{\"FTitle\":\"\",\"FComment\":\"Plano leve\",\"FDayInfoList\":[{\"FDayId\":0,\"FMealInfoList\":["
                                   "{\"FNutMTypId\":%1,\"FFoodDescription\":\"Opção 1: papas de aveia\"}]}]}\n```")
                        .arg(Scalar(QStringLiteral("SELECT min(\"Id\") FROM \"NutMTyp\"")).toLongLong()));
    // Sets key, model, default prompt and custom prompt directly, with no load from the server.
    // The custom prompt is empty, so the default one applies.
    page->ViewModel()->SetAISettings(QStringLiteral("sk-demo"), QStringLiteral("gpt-4.1"), QStringLiteral("És nutricionista."), QString());
    page->edtObjectiveNut->setText(QStringLiteral("Perder peso"));
    page->edtMealTypeNut->setText(QStringLiteral("Omnívoro"));
    page->cbActivity->setCurrentIndex(1);
    page->nmbOptionsPerMeal->setValue(2);
    // Zero meals counts as a required field left empty. All the other fields are filled, so the
    // refusal can only come from this one, and no request reaches the fake.
    page->nmbMealsPerDay->setValue(0);
    page->btnGenerate->click();
    EXPECT_EQ(PopupText(*page, TPopup::Info), QStringLiteral("Objetivos obrigatórios não preenchidos (*)"));
    EXPECT_EQ(ai.RequestCount(), 0);
    page->nmbMealsPerDay->setValue(3);
    page->btnGenerate->click();
    ASSERT_TRUE(WaitForTasks());
    ASSERT_EQ(ai.RequestCount(), 1);
    EXPECT_TRUE(ai.Requests().first().Body.contains("\"role\":\"system\""));
    const TNutPMbr* plan = page->ViewModel()->NutPMbr();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->AIGenerated(), 1);
    EXPECT_EQ(plan->Comment().ValueOrDefault(), QStringLiteral("Plano leve"));
    EXPECT_EQ(page->Days()->Rows(0).size(), 1);
    // Unlike a plan begun from a standard plan, which reports New, a generated plan leaves the
    // page in Modified.
    EXPECT_EQ(host.States.last(), TStateObj::Modified);
    EXPECT_FALSE(page->gplNutAI->isVisible());

    // Digits are refused in the AI form's texts.
    page->edtMealTypeNut->clear();
    // Typed key by key because setText would bypass the field's input check. Only the 2 is
    // dropped; the x typed after it is still accepted.
    QTest::keyClicks(page->edtMealTypeNut, QStringLiteral("vegan 2x"));
    EXPECT_EQ(page->edtMealTypeNut->text(), QStringLiteral("vegan x"));
}

// Drives the view model without the form, with the key and prompt loaded from the server instead
// of set by the test.
TEST_F(MealPlanFlows, PlanByTheProgramsChatClientAgainstTheFake) {
    FakeAIChatServer ai;
    ASSERT_TRUE(ai.Start());
    TestSupport::TDeploymentScope endpoint({{"AIChatCompletionsUrl", ai.Url().toUtf8()}});
    memberRecord->SetGenderId(0);
    memberRecord->SetBirthday(TDateTime::EncodeDateTime(1980, 1, 1));
    Load();
    bool loaded = false;
    // The callback writes to locals by reference, so the wait has to finish before they go out of
    // scope.
    page->ViewModel()->LoadAINut([&](bool aOk, const QString&) { loaded = aOk; });
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(page->ViewModel()->HasOpenAIApiKey()) << "the demo club has a key";
    EXPECT_FALSE(page->ViewModel()->DefaultPrompt().isEmpty()) << "the version's nutrition prompt";
    // Bare JSON without a code fence, with no comment and with a day that has no meals: this too
    // must be accepted as a plan.
    ai.EnqueueReply(QStringLiteral("{\"FTitle\":\"Plano IA\",\"FDayInfoList\":[{\"FDayId\":0,\"FMealInfoList\":[]}]}"));
    QString result;
    TViewModelNutPMbrCRUD::TAIRequest r;
    r.Objective = QStringLiteral("Manter");
    r.MealType = QStringLiteral("Vegetariano");
    r.PhysicalActivity = QStringLiteral("Avançado");
    r.OptionsNumber = 1;
    r.MealNumber = 4;
    page->ViewModel()->GenerateNutritionPlan(r, [&](const QString& aText) { result = aText; });
    ASSERT_TRUE(WaitForTasks());
    // One callback text serves success and failure alike, so success is recognised by comparing it
    // with GeneratedOk.
    EXPECT_EQ(result, TViewModelNutPMbrCRUD::GeneratedOk);
    ASSERT_EQ(ai.RequestCount(), 1);
    const FakeHttpRequest sent = ai.Requests().first();
    // Matches raw text without a space after the colon, so it also relies on the body being
    // written as compact JSON.
    EXPECT_TRUE(sent.Body.contains("\"temperature\":0.7")) << sent.Body.constData();
    EXPECT_TRUE(sent.Body.contains("\"role\":\"system\""));
    EXPECT_EQ(page->ViewModel()->NutPMbr()->Title(), QStringLiteral("Plano IA"));

    // A reply message without content.
    ai.EnqueueAnswer(200, "{\"choices\":[{\"message\":{\"role\":\"assistant\"}}]}");
    page->ViewModel()->GenerateNutritionPlan(r, [&](const QString& aText) { result = aText; });
    ASSERT_TRUE(WaitForTasks());
    // The HTTP status was 200, so this error comes from reading the body. It replaces the
    // GeneratedOk left in result by the first call.
    EXPECT_EQ(result, QStringLiteral("Message content not found"));
}

TEST_F(MealPlanFlows, WithoutAKeyNothingIsAsked) {
    Load();
    QString result;
    page->ViewModel()->SetAISettings(QString(), QString(), QString(), QString());
    // The request is empty as well, yet the answer names the key, so the key is checked first. The
    // callback must run before this call returns, since nothing waits for tasks here.
    page->ViewModel()->GenerateNutritionPlan({}, [&](const QString& aText) { result = aText; });
    EXPECT_EQ(result, QStringLiteral("Chave API do OpenAI não configurada"));
}

TEST_F(MealPlanFlows, LastMeasurementWithWeightAndHeight) {
    // The seed gives every other member a measurement; one without height is skipped.
    const qint64 nutrio = Scalar(QStringLiteral("SELECT min(\"Id\") FROM \"Nutrio\"")).toLongLong();
    Exec(QStringLiteral("DELETE FROM main.\"NutAsst\" WHERE \"MemberId\" = ?"), {memberRecord->Id()});
    // Stores one assessment dated the given number of days back. The arena keeps the records alive
    // until the save has returned. Nutritionist and member carry only their Ids, which is enough
    // to refer to stored rows.
    auto add = [&](double aWeight, double aHeight, int aDaysAgo) {
        TObjectArena arena;
        auto* meas = arena.Make<TNutMeas>();
        meas->SetWeight(aWeight);
        meas->SetHeight(aHeight);
        auto* a = arena.Make<TNutAsst>();
        a->SetNutAsstDate(TDateTime::Today().AddDays(-aDaysAgo));
        a->SetNextNutAsstDate(TDateTime::Today());
        auto* n = arena.Make<TNutrio>();
        n->SetId(nutrio);
        auto* m = arena.Make<TMember>();
        m->SetId(memberRecord->Id());
        a->SetNutrioId(n);
        a->SetMemberId(m);
        a->SetNutMeasId(meas);
        TDBClientNutAsst client;
        auto r = client.SaveUpdate(a, false);
        ASSERT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : std::string());
    };
    add(70, 1.7, 30);
    // The newer assessment has height 0, so the search must pass over it and return the older one:
    // 70 and 1.7 from 30 days ago, not 72 from 2 days ago.
    add(72, 0, 2);
    TViewModelNutPMbrCRUD vm;
    vm.SetMember(memberRecord);
    bool found = false;
    double weight = 0, height = 0;
    vm.GetLastAssessmentData([&](bool aFound, double aWeight, double aHeight) {
        found = aFound;
        weight = aWeight;
        height = aHeight;
    });
    ASSERT_TRUE(WaitForTasks());
    EXPECT_TRUE(found);
    EXPECT_DOUBLE_EQ(weight, 70);
    EXPECT_DOUBLE_EQ(height, 1.7);
}

// The steps share one page and build on each other: the plan begun for the tab check is the one
// later refused, given a date and cancelled.
TEST_F(MealPlanFlows, PageRefusals) {
    Load();
    // E-mail of a stored plan without an address: nothing asked.
    memberRecord->SetEmail(TNullable<QString>());
    // Changing the record alone is not relied on; after each change the member is set again so
    // that the view model works with the new values.
    page->ViewModel()->SetMember(memberRecord);
    page->btnOptEmail->click();
    EXPECT_EQ(PopupText(*page, TPopup::Info), QStringLiteral("O cliente não tem eMail associado."));

    // A member not interested in meal plans cannot open the menu.
    memberRecord->SetNoNutritionPlan(1);
    page->ViewModel()->SetMember(memberRecord);
    page->btnNewNutPMbr->click();
    EXPECT_EQ(PopupText(*page, TPopup::Info), QStringLiteral("Cliente sem interesse em planos de alimentares"));
    EXPECT_FALSE(page->pppNewPlan->isVisible());

    // The last tab shown cannot go.
    memberRecord->SetNoNutritionPlan(0);
    page->ViewModel()->SetMember(memberRecord);
    // Possible again now that the member's flag is back to 0. The steps below all need this
    // unsaved plan.
    page->lbiNewPlan->click();
    EXPECT_EQ(host.States.last(), TStateObj::New);
    page->Days()->CloseMarkClicked(0);
    EXPECT_EQ(PopupText(*page, TPopup::Info), TFrameNutPDays::RemoveRefused);

    // Neither nutritionist nor title: both lines.
    if (page->ViewModel()->NutPMbr()->NutrioId()) page->ViewModel()->NutPMbr()->SetNutrioId(nullptr);
    // The plan has no title either, so one message lists both fields, nutritionist first.
    page->SaveNutPMbr(false);
    EXPECT_EQ(PopupText(*page, TPopup::Info), QStringLiteral("Campos de preenchimento obrigatório: \r\nNutricionista\r\nNome do plano"));

    // "Alterar data": the new plan starts on the date confirmed.
    page->btnNutPMbrOptions->click();
    page->lbiChangeDate->click();
    EXPECT_TRUE(page->lytStartDate->isVisible());
    page->deStartValidity->setDate(QDate(2026, 2, 1));
    page->btnConfirmDate->click();
    EXPECT_EQ(page->ViewModel()->NutPMbr()->StartValidity().Date(), QDate(2026, 2, 1));
    EXPECT_EQ(host.States.last(), TStateObj::Modified);
    EXPECT_FALSE(page->lytStartDate->isVisible());

    // Cancelling drops the unsaved plan.
    const int before = page->ViewModel()->NutPMbrList().size();
    page->CancelChanges();
    ASSERT_TRUE(WaitForTasks());
    // The earlier count included the unsaved plan, so dropping it leaves one fewer.
    EXPECT_EQ(page->ViewModel()->NutPMbrList().size(), before - 1);
    EXPECT_EQ(host.States.last(), TStateObj::Unchanged);
}

}  // namespace
