/*
 * Answers chat-completion requests with plans built from the prompt's own text. Answer checks the
 * request, takes the last user message and passes it to ReplyFor, which picks the workout plan,
 * the meal plan or a greeting by a type name found in the prompt; Completion then wraps the text
 * as a chat reply. The plan builders pull exercises, meal types and counts out of the prompt with
 * regular expressions, so a change in the prompt's wording must be matched here. No state is kept
 * between requests and nothing is random: the same prompt gives the same plan.
 */
#include "AI.StandIn.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Gives the body the form {"error":{"message":...,"type":...}}, used for each refusal in Answer.
QByteArray AIStandInError(const QString& aMessage, const char* aType) {
    const QJsonObject error{{QStringLiteral("message"), aMessage}, {QStringLiteral("type"), QString::fromLatin1(aType)}};
    return QJsonDocument(QJsonObject{{QStringLiteral("error"), error}}).toJson(QJsonDocument::Compact);
}

// ------------------------------------------------------------ workouts --

struct TAIStandInExercise {
    qint64 Id = 0;
    QString Description;
    int Group = 0;
    // 1 puts the exercise among the warm-ups in WorkoutPlan and makes it timed.
    int Type = 0;
    int BasedOn = 0;
};

// Reads lines such as "- Remada (Id: 12, Group: 3, Type: 2, BasedOn: 0)", in prompt order. The
// greedy first group lets a description hold parentheses of its own: "- Prancha (joelhos) (Id: 7,
// ..." gives "Prancha (joelhos)". The optional \r accepts lines that end in CR LF.
QList<TAIStandInExercise> AIStandInExercises(const QString& aPrompt) {
    static const QRegularExpression line(
        QStringLiteral("^- (.*) \\(Id: (-?\\d+), Group: (-?\\d+), Type: (-?\\d+), BasedOn: (-?\\d+)\\)\\r?$"),
        QRegularExpression::MultilineOption);
    QList<TAIStandInExercise> out;
    for (auto it = line.globalMatch(aPrompt); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        TAIStandInExercise e;
        e.Description = m.captured(1);
        e.Id = m.captured(2).toLongLong();
        e.Group = m.captured(3).toInt();
        e.Type = m.captured(4).toInt();
        e.BasedOn = m.captured(5).toInt();
        // Drops ids of zero or below, and also an id too large for qint64, which converts to 0.
        if (e.Id > 0) out << e;
    }
    return out;
}

QStringList AIStandInWorkoutNames(const QString& aPrompt) {
    static const QRegularExpression names(QStringLiteral("treinos distintos com nomes:\\s*([^\\r\\n]*)"));
    const QRegularExpressionMatch m = names.match(aPrompt);
    QStringList out;
    // The next instruction follows the names on the same line ("Treino C- CALCULAR ...").
    QString list = m.captured(1);
    // The first hyphen ends the list: "Treino A, Treino B, Treino C- CALCULAR" leaves three names.
    if (const qsizetype next = list.indexOf(QLatin1Char('-')); next >= 0) list.truncate(next);
    if (m.hasMatch())
        for (const QString& n : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!n.trimmed().isEmpty()) out << n.trimmed();
    // A prompt without the phrase, or with nothing usable after it, still gets one workout.
    if (out.isEmpty()) out << QStringLiteral("Treino A");
    // At most seven names, because WorkoutPlan uses a name's index as the day of the week, 0 to 6.
    return out.mid(0, 7);
}

// A set is measured either by repetitions and weight or by minutes; callers pass 0 for the side
// that doesn't apply.
QJsonObject AIStandInSet(int aNumber, int aReps, double aMinutes, int aRest, double aWeight) {
    return {{QStringLiteral("$type"), QStringLiteral("DB.Schema.TWktPDSt")},
            {QStringLiteral("fSetNumber"), aNumber},
            {QStringLiteral("fReps"), aReps},
            {QStringLiteral("WktSetLengthF"), aMinutes},
            {QStringLiteral("fRest"), aRest},
            {QStringLiteral("fWeight"), aWeight}};
}

// fWktId carries the whole exercise as a nested object, not just its id. The short description and
// BasedOn are written both there and on the step.
QJsonObject AIStandInStep(int aOrder, const TAIStandInExercise& e, const QString& aShort, const QJsonArray& aSets) {
    const QJsonObject wkt{{QStringLiteral("$type"), QStringLiteral("DB.Schema.TWkt")},
                          {QStringLiteral("fId"), e.Id},
                          {QStringLiteral("fDescription"), e.Description},
                          {QStringLiteral("fMuscGrpId"), e.Group},
                          {QStringLiteral("fWktTypeId"), e.Type},
                          {QStringLiteral("fWorkoutBasedOnId"), e.BasedOn},
                          {QStringLiteral("fShortDesc"), aShort}};
    return {{QStringLiteral("$type"), QStringLiteral("DB.Schema.TWktPnDt")},
            {QStringLiteral("fWktOrder"), aOrder},
            {QStringLiteral("fWktId"), wkt},
            {QStringLiteral("fWktPDStList"), aSets},
            {QStringLiteral("fShortDesc"), aShort},
            {QStringLiteral("fWorkoutBasedOnId"), e.BasedOn}};
}

// WorkoutPlan asks this only for exercises whose Type is not 1, so there BasedOn alone decides.
bool AIStandInTimed(const TAIStandInExercise& e) { return e.Type == 1 || e.BasedOn == 1; }

// -------------------------------------------------------------- meals --

struct TAIStandInMealType {
    qint64 Id = 0;
    QString Description;
};

// Takes lines such as "- Almoço (ID: 3)". Unlike the exercises, no id is filtered out, and the
// order matters: MealPlan uses the first ones.
QList<TAIStandInMealType> AIStandInMealTypes(const QString& aPrompt) {
    static const QRegularExpression line(QStringLiteral("^- (.*) \\(ID: (-?\\d+)\\)\\r?$"), QRegularExpression::MultilineOption);
    QList<TAIStandInMealType> out;
    for (auto it = line.globalMatch(aPrompt); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out << TAIStandInMealType{m.captured(2).toLongLong(), m.captured(1)};
    }
    return out;
}

// Finds the number that follows aLabel. The label is escaped so that its characters are matched
// literally, and read as UTF-8 because the labels have accented letters.
int AIStandInCount(const QString& aPrompt, const char* aLabel, int aDefault) {
    const QRegularExpression re(QRegularExpression::escape(QString::fromUtf8(aLabel)) + QStringLiteral("\\s*(\\d+)"));
    const QRegularExpressionMatch m = re.match(aPrompt);
    // Keeps the count within 1 and 10: "0" gives 1 and "25" gives 10. A number too large for int
    // converts to 0 and so gives 1. The default applies only when the label with a number is
    // absent.
    return m.hasMatch() ? std::clamp(m.captured(1).toInt(), 1, 10) : aDefault;
}

enum class TAIStandInMeal { Breakfast, Snack, Lunch, Dinner, Supper };

TAIStandInMeal AIStandInMealOf(const QString& aDescription) {
    const QString d = aDescription.toLower();
    // Must come before the test for "almo": "Pequeno-almoço" contains both words and would
    // otherwise be taken for lunch.
    if (d.contains(QStringLiteral("pequeno"))) return TAIStandInMeal::Breakfast;
    if (d.contains(QStringLiteral("almo"))) return TAIStandInMeal::Lunch;
    if (d.contains(QStringLiteral("jantar"))) return TAIStandInMeal::Dinner;
    if (d.contains(QStringLiteral("ceia"))) return TAIStandInMeal::Supper;
    // Whatever no word above matches, "Lanche" for instance, counts as a snack.
    return TAIStandInMeal::Snack;
}

// Each list must keep at least one dish, since MealPlan takes the option number modulo its size.
QStringList AIStandInMenu(TAIStandInMeal aMeal, bool aVegetarian) {
    switch (aMeal) {
        case TAIStandInMeal::Breakfast:
            return {QStringLiteral("40 g de flocos de aveia com 200 ml de bebida de soja e 1 banana"),
                    QStringLiteral("2 fatias de pão integral com 30 g de queijo fresco e 1 kiwi"),
                    QStringLiteral("1 iogurte natural com 30 g de granola e 100 g de frutos vermelhos")};
        case TAIStandInMeal::Lunch:
            return aVegetarian ? QStringList{QStringLiteral("150 g de tofu grelhado, 120 g de arroz integral e salada de alface e tomate"),
                                             QStringLiteral("200 g de caril de grão com 100 g de quinoa e brócolos salteados"),
                                             QStringLiteral("Lasanha de legumes (250 g) com salada de rúcula")}
                               : QStringList{QStringLiteral("150 g de peito de frango grelhado, 120 g de arroz integral e salada mista"),
                                             QStringLiteral("180 g de pescada cozida com 200 g de batata e feijão-verde"),
                                             QStringLiteral("150 g de peru estufado com 100 g de massa integral e cenoura")};
        case TAIStandInMeal::Dinner:
            return aVegetarian ? QStringList{QStringLiteral("Sopa de legumes e omelete de 2 ovos com espinafres"),
                                             QStringLiteral("Hambúrguer de lentilhas (150 g) com legumes assados"),
                                             QStringLiteral("Salada de grão, ovo cozido e abacate (1/2)")}
                               : QStringList{QStringLiteral("Sopa de legumes e 150 g de salmão no forno com legumes assados"),
                                             QStringLiteral("150 g de bife de peru com 150 g de puré de batata-doce e salada"),
                                             QStringLiteral("Omelete de 2 ovos com cogumelos e salada verde")};
        case TAIStandInMeal::Supper:
            return {QStringLiteral("1 iogurte natural sem açúcar"), QStringLiteral("1 chávena de chá e 2 tostas integrais"),
                    QStringLiteral("150 ml de leite meio-gordo")};
        case TAIStandInMeal::Snack:
            break;
    }
    return {QStringLiteral("1 maçã e 20 g de amêndoas"), QStringLiteral("1 iogurte grego natural com canela"),
            QStringLiteral("1 pão integral pequeno com 1 fatia de fiambre de peru")};
}

// The last message of the user, or nothing.
QString AIStandInPrompt(const QJsonObject& aBody) {
    // Searches from the end, so earlier turns of a conversation don't affect the reply. Content
    // that is not a plain string reads as empty, which leads ReplyFor to the greeting.
    const QJsonArray messages = aBody.value(QStringLiteral("messages")).toArray();
    for (qsizetype i = messages.size() - 1; i >= 0; --i) {
        const QJsonObject m = messages.at(i).toObject();
        if (m.value(QStringLiteral("role")).toString() == QLatin1String("user")) return m.value(QStringLiteral("content")).toString();
    }
    return QString();
}

}  // namespace

// Builds one training per name in the prompt: a warm-up if the catalogue has one, then up to five
// main exercises. With no readable exercise the plan is still valid JSON, with an empty training
// list.
QString TAIStandIn::WorkoutPlan(const QString& aPrompt) {
    const QList<TAIStandInExercise> catalogue = AIStandInExercises(aPrompt);
    QList<TAIStandInExercise> warmups, main;
    // Splits the catalogue by Type so that warm-ups are never drawn as main exercises.
    for (const TAIStandInExercise& e : catalogue) (e.Type == 1 ? warmups : main) << e;
    // Affects only the warm-up, which lasts 10 minutes instead of 5.
    const bool fatLoss = aPrompt.contains(QStringLiteral("Perda de Gordura")) || aPrompt.contains(QStringLiteral("Perda de peso"));
    QJsonArray trainings;
    const QStringList names = AIStandInWorkoutNames(aPrompt);
    // Each workout takes the next exercises of the catalogue, so that two
    // workouts of one plan differ.
    const int perWorkout = int(std::min<qsizetype>(5, main.size()));
    for (int w = 0; w < names.size() && !catalogue.isEmpty(); ++w) {
        QJsonArray steps;
        int order = 1;
        // Warm-ups rotate over the workouts: with two of them, workouts 0, 1 and 2 use the first,
        // the second and the first again.
        if (!warmups.isEmpty()) {
            const TAIStandInExercise& e = warmups.at(w % warmups.size());
            steps.append(AIStandInStep(order++, e, QStringLiteral("Aquecimento"), {AIStandInSet(1, 0, fatLoss ? 10 : 5, 0, 0)}));
        }
        for (int k = 0; k < perWorkout; ++k) {
            // Continues where the previous workout stopped and wraps round: with 8 main exercises,
            // workout 0 takes 0 to 4 and workout 1 takes 5, 6, 7, 0, 1. perWorkout never exceeds
            // the list's size, so no entry comes twice within a workout. When main is empty,
            // perWorkout is 0 and the modulo is never reached.
            const TAIStandInExercise& e = main.at((w * perWorkout + k) % main.size());
            QJsonArray sets;
            if (AIStandInTimed(e)) {
                sets.append(AIStandInSet(1, 0, 10, 0, 0));
            } else {
                // Three sets with falling repetitions and rising weight: 12 at 20, 10 at 22.5 and
                // 8 at 25, each with a rest of 75.
                for (int s = 0; s < 3; ++s) sets.append(AIStandInSet(s + 1, 12 - 2 * s, 0, 75, 20 + 2.5 * s));
            }
            // order runs on from the warm-up, so the main exercises start at 2 after one and at 1
            // without.
            steps.append(AIStandInStep(order++, e, QString(), sets));
        }
        trainings.append(QJsonObject{{QStringLiteral("$type"), QStringLiteral("DB.Schema.TWktWkPn")},
                                     {QStringLiteral("fTitle"), names.at(w)},
                                     {QStringLiteral("fDayOfWeek"), w},
                                     {QStringLiteral("fWktPnDtList"), steps}});
    }
    const QJsonObject plan{{QStringLiteral("$type"), QStringLiteral("DB.Schema.TWktPStd")},
                           {QStringLiteral("fTitle"), QStringLiteral("Plano sugerido")},
                           {QStringLiteral("fComment"), QStringLiteral("Plano de demonstração: reveja cargas e tempos com o cliente.")},
                           {QStringLiteral("fWktWkPnList"), trainings}};
    // As the models often write it: in a fenced block.
    return QStringLiteral("```json\n") + QString::fromUtf8(QJsonDocument(plan).toJson(QJsonDocument::Indented)) + QStringLiteral("```");
}

// Builds a plan of a single day. Each meal type gets the dishes of the meal its description
// suggests, as many as the options asked for.
QString TAIStandIn::MealPlan(const QString& aPrompt) {
    const QList<TAIStandInMealType> types = AIStandInMealTypes(aPrompt);
    const int meals = AIStandInCount(aPrompt, "- Refeições/dia:", 4);
    const int options = AIStandInCount(aPrompt, "- Opções/refeição:", 2);
    static const QRegularExpression diet(QStringLiteral("- Tipo alimentação:([^\\r\\n]*)"));
    // Without a diet line the capture is empty and the ordinary menus are used.
    const QString kind = diet.match(aPrompt).captured(1).toLower();
    // Two stems are needed because "vegan" does not contain "veget".
    const bool vegetarian = kind.contains(QStringLiteral("veget")) || kind.contains(QStringLiteral("vegan"));
    QJsonArray list;
    // Stops at the smaller of the two counts: six types and 4 meals give the first four types,
    // three types and 5 meals give three. No types give a day with an empty meal list.
    for (int i = 0; i < types.size() && i < meals; ++i) {
        const QStringList menu = AIStandInMenu(AIStandInMealOf(types.at(i).Description), vegetarian);
        QStringList lines;
        // Options beyond the menu start over: of 5 options from three dishes, the fourth and fifth
        // repeat the first and second under their own numbers.
        for (int o = 0; o < options; ++o) lines << QStringLiteral("Opção %1: %2").arg(o + 1).arg(menu.at(o % menu.size()));
        // All options of a meal share one text field, one per line, rather than being separate
        // entries.
        list.append(QJsonObject{{QStringLiteral("$type"), QStringLiteral("TMealInfo")},
                                {QStringLiteral("FNutMTypId"), types.at(i).Id},
                                {QStringLiteral("FFoodDescription"), lines.join(QLatin1Char('\n'))}});
    }
    const QJsonObject day{{QStringLiteral("$type"), QStringLiteral("TDayInfo")}, {QStringLiteral("FDayId"), 0}, {QStringLiteral("FMealInfoList"), list}};
    const QJsonObject plan{{QStringLiteral("$type"), QStringLiteral("TPlanInfo")},
                           {QStringLiteral("FTitle"), QString()},
                           {QStringLiteral("FComment"), QStringLiteral("Plano de demonstração: beba 1,5 a 2 l de água por dia.")},
                           {QStringLiteral("FDayInfoList"), QJsonArray{day}}};
    return QStringLiteral("```json\n") + QString::fromUtf8(QJsonDocument(plan).toJson(QJsonDocument::Indented)) + QStringLiteral("```");
}

// The markers are names from the JSON shape the prompt asks for. The workout one is tested first
// and wins if a prompt holds both; an empty prompt gets the greeting.
QString TAIStandIn::ReplyFor(const QString& aPrompt) {
    if (aPrompt.contains(QStringLiteral("TWktPStd"))) return WorkoutPlan(aPrompt);
    if (aPrompt.contains(QStringLiteral("TPlanInfo"))) return MealPlan(aPrompt);
    return QStringLiteral("Olá! Sou o serviço de IA de demonstração: peça um plano de treino ou um plano alimentar.");
}

// Wraps the text as the only choice, finished with "stop". The model name is echoed as received,
// and is empty when the request gave none.
QByteArray TAIStandIn::Completion(const QString& aModel, const QString& aContent) {
    const QJsonObject message{{QStringLiteral("role"), QStringLiteral("assistant")}, {QStringLiteral("content"), aContent}};
    const QJsonObject choice{{QStringLiteral("index"), 0}, {QStringLiteral("message"), message},
                             {QStringLiteral("finish_reason"), QStringLiteral("stop")}};
    return QJsonDocument(QJsonObject{{QStringLiteral("id"), QStringLiteral("chatcmpl-standin")},
                                     {QStringLiteral("object"), QStringLiteral("chat.completion")},
                                     {QStringLiteral("model"), aModel},
                                     {QStringLiteral("choices"), QJsonArray{choice}}})
        .toJson(QJsonDocument::Compact);
}

// The checks run in a fixed order and the first failure decides: a wrong path gives 404 even
// without a key, and a missing key gives 401 before the body is parsed. The path is compared
// whole, so a trailing slash is already unknown.
TAIStandInReply TAIStandIn::Answer(const TAIStandInRequest& aRequest) {
    if (aRequest.Path != kPath) return {404, AIStandInError(QStringLiteral("Unknown path"), "invalid_request_error")};
    if (aRequest.Method != "POST") return {405, AIStandInError(QStringLiteral("Use POST"), "invalid_request_error")};
    // The prefix is case-sensitive and 7 characters long with its space. A header of "Bearer " and
    // blanks trims to nothing and is refused like a missing one.
    const QByteArray key = aRequest.Authorization.startsWith("Bearer ") ? aRequest.Authorization.mid(7).trimmed() : QByteArray();
    if (key.isEmpty()) return {401, AIStandInError(QStringLiteral("Incorrect API key provided"), "invalid_request_error")};
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(aRequest.Body, &error);
    // Valid JSON is not enough: an array at the top level gives 400 too.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {400, AIStandInError(QStringLiteral("The body is not a JSON object"), "invalid_request_error")};
    const QJsonObject body = doc.object();
    // Missing fields are no error: a body of {} gets status 200 with the greeting.
    return {200, Completion(body.value(QStringLiteral("model")).toString(), ReplyFor(AIStandInPrompt(body)))};
}

// Maps the shared HTTP parser's result to this class's types. Bad and TooLarge return before
// aRequest is touched.
TAIStandIn::TParse TAIStandIn::ParseRequest(const QByteArray& aBytes, TAIStandInRequest& aRequest) {
    TStandInRequest r;
    const TStandInParse parsed = ParseStandInRequest(aBytes, kMaxRequest, r);
    if (parsed == TStandInParse::Bad) return TParse::Bad;
    if (parsed == TStandInParse::TooLarge) return TParse::TooLarge;
    // A method means the head has been read, so aRequest is filled even while the body is
    // incomplete; a caller can then see ExpectContinue before the body arrives. The members are
    // set by position, so their order in TAIStandInRequest matters here and in the server's
    // constructor.
    if (!r.Method.isEmpty())
        aRequest = TAIStandInRequest{r.Method, r.Target, r.Header("authorization"), r.Body, r.ExpectContinue};
    return parsed == TStandInParse::Complete ? TParse::Complete : TParse::Incomplete;
}

// Supplies the HTTP base with the size limit and a handler. The handler captures nothing and calls
// the static Answer, so it doesn't depend on this object's state.
TAIStandInServer::TAIStandInServer(QObject* aParent)
    : TStandInHttpServer(
          TAIStandIn::kMaxRequest,
          [](const TStandInRequest& r) {
              const TAIStandInReply reply = TAIStandIn::Answer(TAIStandInRequest{r.Method, r.Target, r.Header("authorization"), r.Body, r.ExpectContinue});
              return TStandInReply{reply.Status, QByteArrayLiteral("application/json"), reply.Body};
          },
          aParent) {}

// Uses the same kPath that Answer compares with, so the address shown is one it accepts.
QString TAIStandInServer::Url() const { return BaseUrl() + QString::fromLatin1(TAIStandIn::kPath); }
