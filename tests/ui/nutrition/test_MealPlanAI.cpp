// The AI meal-plan generator headless: the prompt's lines, the request body
// and headers and the reply checks with their texts (through the program's
// chat client against a loopback fake), and the answer turned into
// a plan (unknown types, titles and comments, untrusted days and sizes).

#include "NutritionPlansTestSupport.h"

#include "AI.ChatClient.h"
#include "FakeAIChatServer.h"
#include "Sys.FormatSettings.h"
#include "Sys.NutritionAI.h"
#include "ViewModel.NutPMbr.CRUD.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using namespace NutritionPlansTest;

// Gives a member with id 7, born on 15 June 1990. PromptBody writes gender 1 as "Feminino" and
// gender 5 as "Não especificado", as PromptLines checks.
TMember& AiMember(TObjectArena& aArena, qint64 aGender = 1) {
    auto* m = aArena.Make<TMember>();
    m->SetId(7);
    m->SetGenderId(aGender);
    m->SetBirthday(TDateTime::EncodeDateTime(1990, 6, 15));
    return *m;
}

// Holds fixed what the prompt tests don't vary: 2 is the options per meal and 3 the meals per day.
// The date of 5 January 2026 is passed in, so the age doesn't depend on the day of the run: the
// birthday in June is still to come, so 2026 - 1990 - 1 = 35. Splitting at CRLF makes each index
// one line of the prompt.
QStringList BodyLines(const TMember& aMember, const QString& aRestriction, double aWeight, double aHeight,
                      const QList<const TNutMTyp*>& aTypes) {
    return TNutritionAI::PromptBody(aMember, QStringLiteral("Perder peso"), 2, 3, QStringLiteral("Omnívoro"), aRestriction,
                                    QStringLiteral("Peixe"), QStringLiteral(" "), QStringLiteral("30"), QStringLiteral("Iniciante"),
                                    aWeight, aHeight, aTypes, TDateTime::EncodeDateTime(2026, 1, 5))
        .split(QStringLiteral("\r\n"));
}

TEST(MealPlanAI, PromptLines) {
    // The expected texts have a decimal comma (70,00), so the Portuguese settings must be in force
    // before the prompt is built.
    TFormatSettings comma = TFormatSettings::PtPT();
    TFormatSettingsScope scope(comma);
    TObjectArena arena;
    const QList<const TNutMTyp*> types{MealType(arena, 11, QStringLiteral("Almoço"), 13), MealType(arena, 12, QStringLiteral("Jantar"), 20)};
    const QStringList lines = BodyLines(AiMember(arena), QString(), 70, 1.75, types);
    // The checks below read by index up to 22, so a shorter prompt has to stop the test here and
    // not run past the end of the list.
    ASSERT_GE(lines.size(), 28);
    EXPECT_EQ(lines.at(0), QStringLiteral("Cria um plano nutricional completo com estas características:"));
    EXPECT_EQ(lines.at(1), QStringLiteral("- Cliente: Feminino, 35 anos"));
    EXPECT_EQ(lines.at(2), QStringLiteral("- Peso: 70,00 kg"));
    EXPECT_EQ(lines.at(3), QStringLiteral("- Altura: 1,75 m"));
    // 70 / (1.75 * 1.75) = 70 / 3.0625 = 22.857, written with two decimals.
    EXPECT_EQ(lines.at(4), QStringLiteral("- IMC: 22,86"));
    EXPECT_EQ(lines.at(8), QStringLiteral("- Restrições: Nenhuma")) << "empty";
    EXPECT_EQ(lines.at(9), QStringLiteral("- Preferências: Peixe"));
    EXPECT_EQ(lines.at(10), QStringLiteral("- Intolerâncias: Nenhuma")) << "only blanks";
    EXPECT_EQ(lines.at(12), QStringLiteral("- Refeições/dia: 3"));
    EXPECT_EQ(lines.at(13), QStringLiteral("- Opções/refeição: 2"));
    EXPECT_EQ(lines.at(15), QStringLiteral("- Almoço (ID: 11)"));
    EXPECT_EQ(lines.at(16), QStringLiteral("- Jantar (ID: 12)"));
    EXPECT_EQ(lines.at(17), QString());
    EXPECT_EQ(lines.at(18), QString());
    EXPECT_EQ(lines.at(19), QStringLiteral("INSTRUÇÕES:"));
    // The number is the meals per day that were asked for (3), not the length of the type list,
    // which has 2 here.
    EXPECT_EQ(lines.at(22), QStringLiteral("3. Seleciona 3 tipos de refeição distintos"));
    EXPECT_EQ(lines.last(), QStringLiteral("9. Considera o IMC para ajustar as recomendações nutricionais"));
    // The prompt holds a backslash and the letter n as two characters, not a line break.
    EXPECT_TRUE(lines.contains(QStringLiteral("8. Separa cada opção com quebra de linha (\\n) para melhor legibilidade")));

    // A value is written untrimmed; no types: the heading and two empty lines.
    const QStringList bare = BodyLines(AiMember(arena, 5), QStringLiteral(" ovos "), 0, 1.7, {});
    EXPECT_EQ(bare.at(1), QStringLiteral("- Cliente: Não especificado, 35 anos"));
    EXPECT_EQ(bare.at(4), QStringLiteral("- IMC: 0,00")) << "a weight of 0";
    // The first blank after the colon belongs to the label and the second to the value. Blanks
    // only decide whether a value counts as empty; they aren't cut off.
    EXPECT_EQ(bare.at(8), QStringLiteral("- Restrições:  ovos "));
    EXPECT_EQ(bare.at(14), QStringLiteral("Tipos de refeição disponíveis (com horários):"));
    EXPECT_EQ(bare.at(15), QString());
    EXPECT_EQ(bare.at(16), QString());
    EXPECT_EQ(bare.at(17), QStringLiteral("INSTRUÇÕES:"));

    // The structure comes first and the prompt last, after one blank. A prompt of one letter is
    // enough to check both ends.
    const QString wrapped = TNutritionAI::WrapPrompt(QStringLiteral("X"));
    EXPECT_TRUE(wrapped.startsWith(QStringLiteral("Responda APENAS com JSON válido seguindo esta estrutura: {\r\n  \"$type\": \"TPlanInfo\",")));
    EXPECT_TRUE(wrapped.endsWith(QStringLiteral("  ]\r\n} X")));
}

// The program's path: the shared chat client against a loopback fake of the
// service, with the club's key.
class MealPlanAIChat : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test's body from running, so no test goes on without the
    // server.
    void SetUp() override { ASSERT_TRUE(FServer.Start()); }
    // The reply of one conversation, or the error's text.
    QString Send(const TNutritionAI& aAI, const QString& aPrompt, const QString& aSystem) {
        // Replies and errors come back as the same kind of string, so a caller needs one
        // comparison for either. Only ESysError is turned into text; another exception still fails
        // the test.
        try {
            return aAI.SendPrompt(aPrompt, aSystem);
        } catch (const ESysError& e) {
            return e.Message();
        }
    }
    // The key is taken by non-const reference because a send empties it, as RequestBodyAndHeaders
    // checks. Each generator made here therefore needs a key of its own. FClient has to be set
    // before this is called.
    TNutritionAI Make(TAIClubKey& aKey, const QString& aSystem = QStringLiteral("És nutricionista.")) {
        return TNutritionAI({}, QStringLiteral("gpt-4.1"), aSystem, TNutritionAI::ChatThrough(FClient, aKey, nullptr));
    }
    FakeAIChatServer FServer;
    // Starts without an endpoint, and a send in that state ends with the NotConfigured text. A
    // test that wants a request first assigns a client with the server's URL, which it can do once
    // SetUp has started the server.
    TAIChatClient FClient{QString()};
};

TEST_F(MealPlanAIChat, RequestBodyAndHeaders) {
    FClient = TAIChatClient(FServer.Url());
    TObjectArena arena;
    TAIClubKey key(QStringLiteral("sk-test"));
    // The answer is queued before the call, because the call returns only when it has its reply.
    FServer.EnqueueReply(QStringLiteral("{}"));
    EXPECT_EQ(Make(key).CreateNutritionPlan(AiMember(arena), QStringLiteral("a"), 1, 1, QStringLiteral("b"), {}, {}, {}, QStringLiteral("10"),
                                            QStringLiteral("c"), 60, 1.6),
              QStringLiteral("{}"));
    ASSERT_EQ(FServer.RequestCount(), 1);
    const FakeHttpRequest sent = FServer.Requests().first();
    EXPECT_EQ(sent.Target, FakeAIChatServer::kPath);
    EXPECT_EQ(sent.Header("Authorization"), QByteArray("Bearer sk-test"));
    EXPECT_EQ(sent.Header("Content-Type"), QByteArray("application/json"));
    // Compares the raw bytes, so the order of the fields counts too. A body written from a
    // QJsonObject would fail: it sorts its keys, which puts "messages" before "model".
    EXPECT_TRUE(sent.Body.startsWith("{\"model\":\"gpt-4.1\",\"temperature\":0.7,\"messages\":[")) << sent.Body.constData();
    EXPECT_FALSE(sent.Body.contains("\"stream\""));
    const QJsonArray messages = QJsonDocument::fromJson(sent.Body).object().value(QStringLiteral("messages")).toArray();
    // The two messages are read by index below: the instruction first, then the prompt.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.at(0).toObject().value(QStringLiteral("role")).toString(), QStringLiteral("system"));
    EXPECT_EQ(messages.at(1).toObject().value(QStringLiteral("role")).toString(), QStringLiteral("user"));
    // CreateNutritionPlan sends the prompt wrapped, so the user's message opens with the text that
    // WrapPrompt puts in front. SendPrompt, used through Send, takes its prompt from the caller.
    EXPECT_TRUE(messages.at(1).toObject().value(QStringLiteral("content")).toString().startsWith(QStringLiteral("Responda APENAS")));
    EXPECT_TRUE(key.Text().isEmpty()) << "the key goes with the request";

    // An empty instruction: one "user" message only.
    TAIClubKey other(QStringLiteral("k"));
    FServer.EnqueueReply(QStringLiteral("ok"));
    // The generator's own instruction and the one of the call are both empty here. That is what
    // leaves out the "system" message.
    EXPECT_EQ(Send(Make(other, QString()), QStringLiteral("olá"), QString()), QStringLiteral("ok"));
    const QJsonArray one = QJsonDocument::fromJson(FServer.Requests().last().Body).object().value(QStringLiteral("messages")).toArray();
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.at(0).toObject().value(QStringLiteral("role")).toString(), QStringLiteral("user"));

    // A member without birth date or gender: no request.
    auto* noBirth = arena.Make<TMember>();
    noBirth->SetGenderId(0);
    TAIClubKey third(QStringLiteral("k"));
    // Two requests have been made by now. The count is kept to show that the member is checked
    // before anything is sent: it must be the same after the error.
    const int before = FServer.RequestCount();
    try {
        Make(third).CreateNutritionPlan(*noBirth, QStringLiteral("a"), 1, 1, QStringLiteral("b"), {}, {}, {}, {}, QStringLiteral("c"), 0, 0);
        ADD_FAILURE() << "no error";
    } catch (const ESysError& e) {
        EXPECT_EQ(e.Message(), TNutritionAI::MissingMemberText);
    }
    EXPECT_EQ(FServer.RequestCount(), before);

    // Without an endpoint nothing is sent.
    FClient = TAIChatClient(QString());
    TAIClubKey fourth(QStringLiteral("k"));
    EXPECT_EQ(Send(Make(fourth), QStringLiteral("olá"), QString()), TAIChatClient::NotConfigured);
    EXPECT_EQ(FServer.RequestCount(), before);
}

TEST_F(MealPlanAIChat, StatusesAndReplyChecks) {
    FClient = TAIChatClient(FServer.Url());
    // On 429 the error's message decides: "quota" or "billing" gives the credits text, and other
    // words give the text about too many requests. The match is case-sensitive, so "Quota" falls
    // in the second group. When the body isn't JSON, the whole of it is searched. With status 200
    // the rows go one level deeper each time, from an empty body through choices and message to
    // the content, and each level has its own text. Blanks around a good body do no harm.
    const struct {
        const char* Name;
        int Status;
        QByteArray Body;
        const char* Expected;  // the reply, or the error's text
    } cases[] = {
        {"401", 401, "{\"error\":{\"message\":\"bad key\"}}", "Chave API inválida. Verifique a configuração."},
        {"429 quota", 429, "{\"error\":{\"message\":\"You exceeded your current quota\"}}",
         "Créditos da API esgotados. Recarregue a sua conta para continuar."},
        {"429 billing", 429, "{\"error\":{\"message\":\"check billing\"}}", "Créditos da API esgotados. Recarregue a sua conta para continuar."},
        {"429 Quota is not quota", 429, "{\"error\":{\"message\":\"Quota\"}}",
         "Demasiados pedidos seguidos. Aguarde um momento e tente novamente."},
        {"429 not JSON: the whole body", 429, "over quota, sorry", "Créditos da API esgotados. Recarregue a sua conta para continuar."},
        {"500", 500, "{}", "Erro no serviço de IA. Tente novamente mais tarde."},
        {"other status", 503, "{}", "Ocorreu um erro inesperado. Tente novamente."},
        {"empty", 200, "  \r\n", "Empty response"},
        {"not JSON", 200, "hello", "Invalid JSON"},
        {"not an object", 200, "[1]", "Response is not a JSON object"},
        {"no choices", 200, "{\"id\":1}", "Invalid structure"},
        {"empty choices", 200, "{\"choices\":[]}", "No choices available"},
        {"choice not an object", 200, "{\"choices\":[1]}", "Invalid choice"},
        {"no message", 200, "{\"choices\":[{}]}", "Message field not found"},
        {"no content", 200, "{\"choices\":[{\"message\":{\"role\":\"assistant\"}}]}", "Message content not found"},
        {"content", 200, " {\"choices\":[{\"message\":{\"content\":\"plano\"}}]} ", "plano"},
    };
    for (const auto& c : cases) {
        FServer.EnqueueAnswer(c.Status, c.Body);
        // A new key for each row, since the send before has emptied the last one.
        TAIClubKey key(QStringLiteral("sk-test"));
        EXPECT_EQ(Send(Make(key), QStringLiteral("olá"), QString()), QString::fromUtf8(c.Expected)) << c.Name;
    }
    // All rows share one server. A retry after 429 or 500 would raise this count and also take the
    // answer queued for a later row.
    EXPECT_EQ(FServer.RequestCount(), int(std::size(cases))) << "one request each, nothing re-sent";
}

class MealPlanAIAnswer : public ::testing::Test {
protected:
    // These tests hand the answer's text straight to the view model, so they need neither server
    // nor key. The framework builds a new fixture for each test, so plans from one don't reach the
    // next.
    void SetUp() override {
        vm = std::make_unique<TViewModelNutPMbrCRUD>();
        TObjectArena arena;
        vm->SetMember(&AiMember(arena));
    }
    std::unique_ptr<TViewModelNutPMbrCRUD> vm;
};

TEST_F(MealPlanAIAnswer, FailuresOfTheAnswer) {
    // The rows follow the steps of the check. The fence is taken off first, so a fence with
    // nothing inside counts as empty. "[1,2]" can be parsed but isn't an object, and gets the same
    // text as broken JSON. The last row is an object whose day list is a number, so it fails only
    // when it is turned into a plan.
    const struct {
        const char* Reply;
        const char* Expected;
    } cases[] = {
        {"```json\n```", "Resposta vazia da API OpenAI"},
        {"   ", "Resposta vazia da API OpenAI"},
        {"[1,2]", "Erro: JSON inválido retornado pela API"},
        {"not json", "Erro: JSON inválido retornado pela API"},
        {"{\"FDayInfoList\": 5}", "Erro: Falha ao deserializar o plano nutricional"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vm->ApplyAIAnswer(QString::fromUtf8(c.Reply)), QString::fromUtf8(c.Expected)) << c.Reply;
        // One view model serves all rows, so a plan left behind by a failed answer would show up
        // here and in the rows after it.
        EXPECT_TRUE(vm->NutPMbrList().isEmpty()) << "no plan made: " << c.Reply;
    }
}

TEST_F(MealPlanAIAnswer, FencedAnswerBecomesAPlan) {
    // The answer mixes what must survive with what must not: a title of 40 characters, the meal
    // types 999 and 0, and the days 0, 9 and 0 again. Some of the objects have no "$type", which
    // must not stop the reading.
    const QString reply = QStringLiteral(
        "```json\n{\"$type\":\"TPlanInfo\",\"FTitle\":\"%1\",\"FComment\":\"Beba água\",\"FDayInfoList\":["
        "{\"$type\":\"TDayInfo\",\"FDayId\":0,\"FMealInfoList\":["
        "{\"FNutMTypId\":999,\"FFoodDescription\":\"Opção 1: sopa\"},"
        "{\"FNutMTypId\":0,\"FFoodDescription\":\"\"}]},"
        "{\"FDayId\":9,\"FMealInfoList\":[]},"
        "{\"FDayId\":0,\"FMealInfoList\":[]}]}\n```")
                              .arg(QString(40, QLatin1Char('T')));
    EXPECT_EQ(vm->ApplyAIAnswer(reply), TViewModelNutPMbrCRUD::GeneratedOk);
    ASSERT_EQ(vm->NutPMbrList().size(), 1);
    const TNutPMbr* plan = vm->NutPMbr();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->AIGenerated(), 1);
    EXPECT_EQ(plan->Id(), 0);
    EXPECT_EQ(plan->Title().size(), 30) << "cut to the column";
    EXPECT_EQ(plan->Comment().ValueOrDefault(), QStringLiteral("Beba água"));
    EXPECT_EQ(plan->MemberId()->Id(), 7);
    // Of the days 0, 9 and 0 only the first stays. The repeated day has no meals, so the two meals
    // found below also show that it neither replaced nor emptied the first.
    ASSERT_EQ(plan->NutPDayList().Count(), 1) << "a day outside 0-7 and a repeated day are dropped";
    const TNutPDay* day = plan->NutPDayList().At(0);
    ASSERT_EQ(day->NutMealList().Count(), 2) << "unknown types stay";
    const TNutMeal* unknown = day->NutMealList().At(0);
    // An unknown type leaves the meal without a link and with time 0, but its text is kept.
    EXPECT_EQ(unknown->NutMTypId(), nullptr);
    EXPECT_EQ(unknown->MealTime().Ms(), 0);
    EXPECT_EQ(unknown->FoodDescription().ValueOrDefault(), QStringLiteral("Opção 1: sopa"));
    EXPECT_TRUE(day->NutMealList().At(1)->FoodDescription().HasValue()) << "present also when empty";
}

// Every refusal here follows one convention: an empty string means go ahead, anything else is the
// text of the refusal.
TEST(MealPlanRules, ScreenRefusals) {
    TObjectArena arena;
    auto* member = arena.Make<TMember>();
    EXPECT_EQ(TViewModelNutPMbrCRUD::NewPlanRefusal(member), QString());
    member->SetNoNutritionPlan(1);
    EXPECT_EQ(TViewModelNutPMbrCRUD::NewPlanRefusal(member), QStringLiteral("Cliente sem interesse em planos de alimentares"));
    EXPECT_EQ(TViewModelNutPMbrCRUD::AIRefusal(false), QStringLiteral("Brevemente disponível!"));
    EXPECT_EQ(TViewModelNutPMbrCRUD::AIRefusal(true), QString());
    // Nothing goes to the AI service without the member's consent.
    const QString noConsent = QStringLiteral("Não é possível gerar o plano: o cliente não aceitou o tratamento de dados pessoais.");
    // Consent must be given outright: no member, a member whose consent was never set and a value
    // of 0 are all refused, and 1 passes. The member still has the "no nutrition plan" mark set
    // above, which this check doesn't look at.
    EXPECT_EQ(TViewModelNutPMbrCRUD::ConsentRefusal(nullptr), noConsent);
    EXPECT_EQ(TViewModelNutPMbrCRUD::ConsentRefusal(member), noConsent);
    member->SetDataProcessingAuth(0);
    EXPECT_EQ(TViewModelNutPMbrCRUD::ConsentRefusal(member), noConsent);
    member->SetDataProcessingAuth(1);
    EXPECT_EQ(TViewModelNutPMbrCRUD::ConsentRefusal(member), QString());

    const QString refused = QStringLiteral("Objetivos obrigatórios não preenchidos (*)");
    // Objective and meal type are filled in every request, so a refusal below can only come from
    // the options, the meals or the activity.
    auto request = [](int aOptions, int aMeals, const char* aActivity) {
        TViewModelNutPMbrCRUD::TAIRequest r;
        r.Objective = QStringLiteral("Perder peso");
        r.MealType = QStringLiteral("Omnívoro");
        r.PhysicalActivity = QString::fromUtf8(aActivity);
        r.OptionsNumber = aOptions;
        r.MealNumber = aMeals;
        return r;
    };
    EXPECT_EQ(TViewModelNutPMbrCRUD::AIInputsRefusal(request(2, 4, "Iniciante")), QString());
    EXPECT_EQ(TViewModelNutPMbrCRUD::AIInputsRefusal(request(0, 4, "Iniciante")), refused);
    EXPECT_EQ(TViewModelNutPMbrCRUD::AIInputsRefusal(request(2, 0, "Iniciante")), refused);
    // The meals have an upper limit as well as a lower one: 4 passes, 0 and 11 don't.
    EXPECT_EQ(TViewModelNutPMbrCRUD::AIInputsRefusal(request(2, 11, "Iniciante")), refused);
    EXPECT_EQ(TViewModelNutPMbrCRUD::AIInputsRefusal(request(2, 4, "  ")), refused) << "\"Outro\" with a blank text";
}

}  // namespace
