// The demo's AI stand-in on loopback, asked through the program's chat
// client: a workout prompt gets one training per workout named, made of the
// exercises the prompt listed (a warm-up first); a meal prompt gets the meals
// and options asked for, of the meal types listed; other prompts a text; and
// the service's refusals (no key, another path, a body too large).

#include "AI.ChatClient.h"
#include "AI.StandIn.h"
#include "Sys.Http.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// The server on a thread of its own: the client under test blocks.
class TAIStandInThread : public QThread {
public:
    // quit() ends the event loop run() sits in and wait() lets the thread finish, for Qt aborts
    // the program when a QThread is destroyed while still running.
    ~TAIStandInThread() override {
        quit();
        wait();
    }
    // Returns once run() has tried to start the server: its address, or an empty text when that
    // failed.
    QString Start() {
        start();
        FReady.acquire();
        return FUrl;
    }

protected:
    void run() override {
        // Made inside run() so that the server belongs to this thread: exec() delivers its events
        // here, and it is destroyed here after the loop ends.
        TAIStandInServer server;
        if (server.Start(0)) FUrl = server.Url();
        // Released on failure too, otherwise Start() would wait for ever.
        FReady.release();
        exec();
    }

private:
    QSemaphore FReady;
    // Needs no lock: run() writes it before the release and Start() reads it after the acquire.
    QString FUrl;
};

class AIStandIn : public ::testing::Test {
protected:
    void SetUp() override {
        FUrl = FThread.Start();
        ASSERT_FALSE(FUrl.isEmpty());
    }
    // Sends the prompt as the only message and reads the reply as a JSON object. Any other reply
    // fails the test and gives an empty object, so the callers' lookups find empty arrays. The
    // check is an EXPECT because an ASSERT needs a function that returns void.
    QJsonObject Ask(const QString& aPrompt) {
        TAIChatRequest request;
        request.Model = QStringLiteral("gpt-4.1");
        request.Messages << TAIChatMessage{QStringLiteral("user"), aPrompt};
        TAIClubKey key(QStringLiteral("sk-demo-vantor-0000"));
        const QString reply = TAIChatClient(FUrl).Send(request, key, nullptr, TAIReplyCheck::Strict);
        const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8());
        EXPECT_TRUE(doc.isObject()) << reply.left(300).toStdString();
        return doc.object();
    }
    TAIStandInThread FThread;
    QString FUrl;
};

TEST_F(AIStandIn, AWorkoutPlanOfTheListedExercises) {
    // Only exercise 31 has Type 1; 34 shares its Group and BasedOn but is Type 2. In the last line
    // the names run straight into "- CALCULAR" without a line break, and the titles must still
    // come out as "Treino A" and "Treino B".
    const QString prompt = QStringLiteral(
        "Objetivo: Perda de Gordura \r\nExercícios:\r\n"
        "- Passadeira (Id: 31, Group: 0, Type: 1, BasedOn: 1)\r\n"
        "- Supino plano (Id: 32, Group: 2, Type: 2, BasedOn: 2)\r\n"
        "- Remo sentado (Id: 33, Group: 3, Type: 2, BasedOn: 2)\r\n"
        "- Bicicleta (Id: 34, Group: 0, Type: 2, BasedOn: 1)\r\n"
        "FORMATO DE RESPOSTA OBRIGATÓRIO:\r\n{\r\n  \"$type\": \"DB.Schema.TWktPStd\",\r\n"
        "- Criar 2treinos distintos com nomes:Treino A, Treino B- CALCULAR pesos realistas\r\n");
    const QJsonObject plan = Ask(prompt);
    const QJsonArray trainings = plan.value(QStringLiteral("fWktWkPnList")).toArray();
    ASSERT_EQ(trainings.size(), 2);
    const QSet<qint64> listed{31, 32, 33, 34};
    for (int t = 0; t < trainings.size(); ++t) {
        const QJsonObject training = trainings.at(t).toObject();
        EXPECT_EQ(training.value(QStringLiteral("fTitle")).toString(), t == 0 ? QStringLiteral("Treino A") : QStringLiteral("Treino B"));
        const QJsonArray steps = training.value(QStringLiteral("fWktPnDtList")).toArray();
        ASSERT_GE(steps.size(), 2);
        EXPECT_EQ(steps.at(0).toObject().value(QStringLiteral("fWktId")).toObject().value(QStringLiteral("fId")).toInteger(), 31)
            << "the warm-up first";
        for (int k = 0; k < steps.size(); ++k) {
            const QJsonObject step = steps.at(k).toObject();
            EXPECT_EQ(step.value(QStringLiteral("fWktOrder")).toInt(), k + 1);
            EXPECT_TRUE(listed.contains(step.value(QStringLiteral("fWktId")).toObject().value(QStringLiteral("fId")).toInteger()));
            EXPECT_FALSE(step.value(QStringLiteral("fWktPDStList")).toArray().isEmpty());
        }
    }
    // Without exercises: a plan without trainings.
    EXPECT_TRUE(Ask(QStringLiteral("\"DB.Schema.TWktPStd\" sem lista")).value(QStringLiteral("fWktWkPnList")).toArray().isEmpty());
}

TEST_F(AIStandIn, AMealPlanOfTheListedTypes) {
    // Expected is the smaller of Meals and the three types in the prompt: 2 against 3 gives 2, 5
    // against 3 gives 3.
    const struct {
        const char* Name;
        int Meals, Options, Expected;
    } cases[] = {{"fewer meals than types", 2, 3, 2}, {"more meals than types", 5, 1, 3}};
    for (const auto& c : cases) {
        const QString prompt = QStringLiteral(
                                   "Responda APENAS com JSON válido seguindo esta estrutura: {\"$type\": \"TPlanInfo\"} Cria\r\n"
                                   "- Tipo alimentação: Vegetariano\r\n- Refeições/dia: %1\r\n- Opções/refeição: %2\r\n"
                                   "Tipos de refeição disponíveis (com horários):\r\n- Pequeno-almoço (ID: 5)\r\n- Almoço (ID: 6)\r\n"
                                   "- Jantar (ID: 8)\r\n\r\n\r\nINSTRUÇÕES:")
                                   .arg(c.Meals)
                                   .arg(c.Options);
        const QJsonObject plan = Ask(prompt);
        EXPECT_TRUE(plan.value(QStringLiteral("FTitle")).toString().isEmpty()) << c.Name;
        const QJsonArray days = plan.value(QStringLiteral("FDayInfoList")).toArray();
        ASSERT_EQ(days.size(), 1) << c.Name;
        EXPECT_EQ(days.at(0).toObject().value(QStringLiteral("FDayId")).toInt(), 0);
        const QJsonArray meals = days.at(0).toObject().value(QStringLiteral("FMealInfoList")).toArray();
        ASSERT_EQ(meals.size(), c.Expected) << c.Name;
        for (int i = 0; i < meals.size(); ++i) {
            const QJsonObject meal = meals.at(i).toObject();
            // Types are taken in the order listed, so two meals use 5 and 6 and leave out 8. The
            // ids skip 7, so counting up from the first id would fail at the third meal.
            EXPECT_EQ(meal.value(QStringLiteral("FNutMTypId")).toInteger(), QList<qint64>({5, 6, 8}).at(i)) << c.Name;
            const QString food = meal.value(QStringLiteral("FFoodDescription")).toString();
            // The options of a meal share one text, so they are counted by their label.
            EXPECT_EQ(food.count(QStringLiteral("Opção ")), c.Options) << food.toStdString();
            EXPECT_FALSE(food.contains(QStringLiteral("frango"))) << "vegetarian";
        }
    }
}

TEST_F(AIStandIn, RefusalsAsTheServiceGivesThem) {
    // Sends the request without the chat client, so that a case can leave out the key, change the
    // path or break the body. Passing kPath itself leaves the address as it is.
    auto post = [this](const QByteArray& aPath, const QByteArray& aKey, const QByteArray& aBody) {
        THttpRequest r;
        r.Verb = THttpRequest::TVerb::Post;
        r.Url = FUrl.toUtf8().replace(TAIStandIn::kPath, aPath);
        r.Body = aBody;
        if (!aKey.isEmpty()) r.Headers << "Authorization: Bearer " + aKey;
        r.Headers << "Content-Type: application/json";
        return HttpPerform(r);
    };
    const QByteArray body = R"({"model":"m","messages":[{"role":"user","content":"olá"}]})";
    const THttpResponse noKey = post(TAIStandIn::kPath, QByteArray(), body);
    EXPECT_EQ(noKey.Status, 401);
    EXPECT_EQ(TAIChatClient::StatusText(noKey.Status, noKey.Body), QStringLiteral("Chave API inválida. Verifique a configuração."));
    // The key "k" is accepted, as the 200 below shows, so these refusals come from the path, the
    // body and its size.
    EXPECT_EQ(post("/v1/other", "k", body).Status, 404);
    EXPECT_EQ(post(TAIStandIn::kPath, "k", "not json").Status, 400);
    // One byte over the limit. Spaces alone are not JSON either, so 413 instead of 400 shows that
    // the size is checked before the body is parsed.
    EXPECT_EQ(post(TAIStandIn::kPath, "k", QByteArray(TAIStandIn::kMaxRequest + 1, ' ')).Status, 413);
    const THttpResponse hello = post(TAIStandIn::kPath, "k", body);
    ASSERT_EQ(hello.Status, 200);
    EXPECT_TRUE(TAIChatClient::ReplyText(hello.Body, TAIReplyCheck::Strict).startsWith(QStringLiteral("Olá!")));
}

}  // namespace
