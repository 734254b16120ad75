/*
 * Builds a Portuguese prompt from a request, has it answered through the chat function set from
 * outside, and turns the JSON answer into a plan of trainings, exercises and sets.
 * GenerateWorkoutPlan drives the steps in a fixed order: checks, BuildPrompt, FChat, ReadAnswer,
 * Repair. ReadAnswer makes the values well formed (types, ranges, known exercises), and Repair,
 * which relies on that, makes them sensible as training. The exercise type 1 (warm-up) and the
 * bases 1 (timed) and 2 (repetitions and weight) steer the repairs. The plan under work is local
 * until it is finished, so a failed run leaves the caller's plan as it was.
 */
#include "Sys.OpenAI.h"

#include "AI.ChatClient.h"
#include "Sys.Exceptions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

// The answer-format blocks, written with "\n"; sent with CR LF.
const char* const kOaiBlock1 =
    "FORMATO DE RESPOSTA OBRIGATÓRIO:\n"
    "Responda APENAS com JSON válido seguindo EXATAMENTE esta estrutura:\n"
    "{\n"
    "  \"$type\": \"DB.Schema.TWktPStd\",\n"
    "  \"fWktWkPnList\": [";

// Skeleton of one training. BuildPrompt repeats it once per training and replaces both occurrences
// of WORKOUT_NAME, so that word must not appear here for any other purpose. It ends without a
// comma or line break because the join supplies them.
const char* const kOaiBlock2 =
    "    {\n"
    "      \"$type\": \"DB.Schema.TWktWkPn\",\n"
    "      \"fTitle\": \"WORKOUT_NAME\",\n"
    "      \"fDayOfWeek\": 0,\n"
    "      \"fWktPnDtList\": [\n"
    "        // Exercícios do WORKOUT_NAME\n"
    "      ]\n"
    "    }";

// Closes the list of trainings opened by the first block, so the two must stay in step. The text
// stops where BuildPrompt appends the workout time, and the next block goes on with the unit.
const char* const kOaiBlock3 =
    "  ]\n"
    "}\n"
    "\n"
    "ESTRUTURA DE CADA EXERCÍCIO:\n"
    "{\n"
    "  \"$type\": \"DB.Schema.TWktPnDt\",\n"
    "  \"fWktOrder\": [ORDEM_SEQUENCIAL],\n"
    "  \"fWktId\": {\n"
    "    \"$type\": \"DB.Schema.TWkt\",\n"
    "    \"fId\": [ID_EXERCICIO_DA_LISTA],\n"
    "    \"fDescription\": \"[DESCRIÇÃO_EXERCICIO]\",\n"
    "    \"fMuscGrpId\": [GRUPO_MUSCULAR],\n"
    "    \"fWktTypeId\": [TIPO_EXERCICIO],\n"
    "    \"fWorkoutBasedOnId\": [BASED_ON_ID],\n"
    "    \"fShortDesc\": \"[DESCRIÇÃO_RESUMIDA_MAX_30_CHARS]\",\n"
    "    \"fPhoto\": \"[CAMINHO_FOTO_SE_EXISTIR]\"\n"
    "  },\n"
    "  \"fWktPDStList\": [\n"
    "    {\n"
    "      \"$type\": \"DB.Schema.TWktPDSt\",\n"
    "      \"fSetNumber\": [NUMERO_SERIE],\n"
    "      \"fReps\": [NUMERO_REPETICOES],\n"
    "      \"WktSetLengthF\": [TEMPO_MINUTOS_SE_CARDIO],\n"
    "      \"fRest\": [DESCANSO_SEGUNDOS],\n"
    "      \"fWeight\": [PESO_CALCULADO_EM_KG]\n"
    "    }\n"
    "  ],\n"
    "  \"fShortDesc\": \"[DESCRIÇÃO_RESUMIDA_MAX_30_CHARS]\",\n"
    "  \"fWorkoutBasedOnId\": [BASED_ON_ID]\n"
    "}\n"
    "\n"
    "CÁLCULO DE TEMPO SIMPLIFICADO - FUNDAMENTAL:\n"
    "1. FÓRMULA SIMPLIFICADA:\n"
    "   - 2 séries = 5 minutos\n"
    "   - 3 séries = 6 minutos\n"
    "   - 4 séries = 7 minutos\n"
    "2. Para exercícios cardio: usar tempo direto em WktSetLengthF (minutos)\n"
    "3. SOMAR todos os tempos para atingir EXATAMENTE";

// Begins with the unit of the number appended before it and stops again where the workout time
// follows.
const char* const kOaiBlock4 =
    "minutos\n"
    "4. EXEMPLO: Para 60 minutos com aquecimento de 10 min, restam 50 min para exercícios principais\n"
    "5. Se cada exercício de força tem 3 séries (6 min), cabem 8 exercícios (8 × 6 = 48 min) + 2 min de ajuste\n"
    "6. PRIORIDADE: Respeitar rigorosamente o tempo total\n"
    "\n"
    "INSTRUÇÕES ESPECÍFICAS:\n"
    "- TEMPO TOTAL: O treino deve ter EXATAMENTE";

// Stops at "Criar" because the number of trainings and their names are appended next.
const char* const kOaiBlock5 =
    "minutos\n"
    "- Para exercícios de força/musculação: fReps > 0, WktSetLengthF = 0, fWeight = peso calculado\n"
    "- Para exercícios cardio/aquecimento: fReps = 0, WktSetLengthF = tempo em minutos, fWeight = 0\n"
    "- Descanso (fRest) em segundos: força 60-90s, cardio 0s\n"
    "- Ordem dos exercícios (fWktOrder) deve ser sequencial: 1, 2, 3...\n"
    "- Sempre começar com aquecimento (primeiro exercício com WktTypeId = 1)\n"
    "- Incluir cardio final de 15min para objetivos de perda de peso\n"
    "- Usar apenas IDs de exercícios que existem na lista fornecida\n"
    "- Criar";

const char* const kOaiBlock6 =
    "- CALCULAR pesos realistas baseados nas informações do cliente\n"
    "\n"
    "CRÍTICO: Responda apenas com o JSON, sem texto adicional antes ou depois.";

// The literals hold accented letters as UTF-8, hence fromUtf8; a Latin-1 conversion would garble
// them.
QString OaiBlock(const char* aText) { return QString::fromUtf8(aText).replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }

// The set editor's ranges and the columns' widths.
constexpr double kOaiMaxValue = 500;
// Upper limit for a set's minutes; the other set values, apart from the set number, share the
// limit above.
constexpr double kOaiMaxMinutes = 999;
// Also used for exercise short texts and for a set's program, not just for titles.
constexpr int kOaiTitleWidth = 30;
constexpr int kOaiCommentWidth = 120;

// A member of an entity object: "fTitle" or "FTitle". A name without the
// prefix ("WktSetLengthF") is no member of the entity form and is ignored.
QJsonValue OaiMember(const QJsonObject& aObject, const char* aName) {
    // The lower-case prefix is tried first and wins when both spellings are present. A missing
    // member comes back as Undefined, which the helpers below treat like a wrong type: a default
    // number, an empty text or an empty list.
    const QString name = QString::fromLatin1(aName);
    for (const QString& key : {QStringLiteral("f") + name, QStringLiteral("F") + name}) {
        const auto it = aObject.constFind(key);
        if (it != aObject.constEnd()) return *it;
    }
    return QJsonValue(QJsonValue::Undefined);
}

// Accepts a JSON number or a number written as text, with a comma or a point: "22,5" gives 22.5.
// Text with both separators, such as "1.234,5", becomes "1.234.5", fails to parse and gives the
// default, as do null, booleans and objects.
double OaiNumber(const QJsonValue& aValue, double aDefault = 0) {
    if (aValue.isDouble()) return aValue.toDouble();
    if (aValue.isString()) {
        bool ok = false;
        const double d = aValue.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (ok) return d;
    }
    return aDefault;
}

// Brings a value into 0..aMax: -3 gives 0 and 612 with a maximum of 500 gives 500. NaN and
// infinities are caught first, since std::min would not reliably stop them.
double OaiClamp(double aValue, double aMax) {
    if (!std::isfinite(aValue) || aValue < 0) return 0;
    return std::min(aValue, aMax);
}

// Clamping comes before rounding, so the cast to qint32 cannot overflow however large the answer's
// number is. Halves round away from zero: 12.5 becomes 13.
qint32 OaiWhole(double aValue, double aMax) { return qint32(std::lround(OaiClamp(aValue, aMax))); }

// A value that is not a string gives an empty text; numbers are not converted.
QString OaiText(const QJsonValue& aValue, int aWidth) {
    return aValue.isString() ? aValue.toString().left(aWidth) : QString();
}

// Elements that are not objects are skipped, so one stray entry does not spoil the rest of the
// list.
QList<QJsonObject> OaiObjects(const QJsonValue& aValue) {
    QList<QJsonObject> list;
    if (!aValue.isArray()) return list;
    for (const QJsonValue& v : aValue.toArray())
        if (v.isObject()) list << v.toObject();
    return list;
}

// Selects the larger muscle factor in SuggestedWeight. Group 0 counts as low too, and an exercise
// without a catalogue entry does not.
bool OaiLowMuscleGroup(const TAIWktExercise& e) { return e.Wkt && e.Wkt->MuscGrpId() < 4; }

// Returns 0 without a catalogue entry, so such an exercise never counts as a warm-up (type 1).
qint64 OaiTypeOf(const TAIWktExercise& e) { return e.Wkt ? e.Wkt->WktTypeId() : 0; }

}  // namespace

// FChat stays empty here, and GenerateWorkoutPlan refuses to run until SetChat has been called.
// The random draw does have a default; replacing it with a fixed one makes the number of sets
// repeatable.
TSysOpenAI::TSysOpenAI(QList<const TWkt*> aWktList, QString aApiKey, QString aOpenAIModel, QString aOpenAIPrompt)
    : FWktList(std::move(aWktList)),
      FApiKey(std::move(aApiKey)),
      FOpenAIModel(std::move(aOpenAIModel)),
      FOpenAIPrompt(std::move(aOpenAIPrompt)),
      FRandomDraw([] { return int(QRandomGenerator::global()->bounded(2)); }) {}

TSysOpenAI::~TSysOpenAI() {
    // The key leaves no copy behind in this object's memory.
    FApiKey.fill(QChar(u'\0'));
    FApiKey.clear();
}

// Linear search that tolerates null entries; with duplicate ids the first one wins. The result
// points into the catalogue and is not owned by the caller.
const TWkt* TSysOpenAI::FindWkt(qint64 aId) const {
    for (const TWkt* w : FWktList)
        if (w && w->Id() == aId) return w;
    return nullptr;
}

// The ids printed here are what the answer has to quote back: ReadAnswer looks exercises up by id
// and drops the unknown ones.
QString TSysOpenAI::ExerciseListText() const {
    QString text;
    for (const TWkt* w : FWktList) {
        if (!w) continue;
        text += QStringLiteral("- %1 (Id: %2, Group: %3, Type: %4, BasedOn: %5)\r\n")
                    .arg(w->Description())
                    .arg(w->Id())
                    .arg(w->MuscGrpId())
                    .arg(w->WktTypeId())
                    .arg(w->WorkoutBasedOnId());
    }
    return text;
}

// Fills the template's placeholders and then appends the answer format, so the template itself
// need not describe the JSON. A placeholder the template lacks is simply not replaced, and its
// data does not reach the prompt.
QString TSysOpenAI::BuildPrompt(const TAIWorkoutRequest& r) const {
    QString p = FOpenAIPrompt;
    // Blank text gives the fallback without the unit, while other text is kept as typed: a weight
    // of "80,5" becomes "80,5 kg ", and a few spaces become "Não informado".
    auto orNone = [](const QString& aText, const QString& aSuffix, const QString& aNone) {
        return aText.trimmed().isEmpty() ? aNone : aText + aSuffix;
    };
    const QString none = QStringLiteral("Não informado");
    p.replace(QStringLiteral("{{Goal}}"), r.Goal + QLatin1Char(' '));
    p.replace(QStringLiteral("{{Workout.Time}}"), r.WorkoutTime + QStringLiteral(" minutos "));
    p.replace(QStringLiteral("{{Frequency}}"), QString::number(r.Frequency) + QStringLiteral(" dias por semana "));
    p.replace(QStringLiteral("{{Injury}}"), orNone(r.Injuries, QString(), QStringLiteral("Nenhuma limitação reportada")));
    p.replace(QStringLiteral("{{Weight}}"), orNone(r.WeightClient, QStringLiteral(" kg "), none));
    p.replace(QStringLiteral("{{Height}}"), orNone(r.Height, QStringLiteral(" m "), none));
    p.replace(QStringLiteral("{{Level}}"), orNone(r.FitnessLevel, QString(), none));
    p.replace(QStringLiteral("{{Exercise.List}}"), QStringLiteral("\r\n") + ExerciseListText());

    // Names run in letters from A, so a frequency of 3 gives "Treino A", "Treino B" and "Treino
    // C". A frequency of 0 gives no names and an empty list of skeletons.
    QStringList names;
    for (int k = 0; k < r.Frequency; ++k) names << QStringLiteral("Treino ") + QChar(u'A' + k);
    QStringList skeletons;
    for (const QString& n : names) skeletons << OaiBlock(kOaiBlock2).replace(QStringLiteral("WORKOUT_NAME"), n);

    // The order matters: the blocks are fragments of one text, and the time and the frequency fill
    // the gaps between them.
    p += OaiBlock(kOaiBlock1);
    p += skeletons.join(QStringLiteral(",\r\n"));
    p += OaiBlock(kOaiBlock3) + r.WorkoutTime;
    p += OaiBlock(kOaiBlock4) + r.WorkoutTime;
    p += OaiBlock(kOaiBlock5) + QString::number(r.Frequency);
    p += QStringLiteral("treinos distintos com nomes:") + names.join(QStringLiteral(", "));
    p += OaiBlock(kOaiBlock6);
    return p;
}

// Looks for a fragment anywhere in the goal, ignoring case, so "Perda de peso" matches. The result
// decides between 10 and 5 minutes of warm-up and which warm-up is picked.
bool TSysOpenAI::IsWeightLoss(const QString& aGoal) {
    const QString g = QLocale().toUpper(aGoal);
    return g.contains(QStringLiteral("PERDA")) || g.contains(QStringLiteral("WEIGHT LOSS"));
}

double TSysOpenAI::ClientWeight(const QString& aText) {
    if (aText.trimmed().isEmpty()) return 0;
    bool ok = false;
    const double w = QString(aText).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(w) ? w : 0;
}

// Multiplies the body weight by factors for muscle group, level, goal and gender, then rounds to
// steps of 2.5 kg. Example: 80 kg, beginner, "Hipertrofia", gender 0, low muscle group gives 80 *
// 0.6 * 0.7 * 1.1 = 36.96, which rounds to 37.5.
double TSysOpenAI::SuggestedWeight(double w, const QString& aLevel, const QString& aGoal, qint32 aGender, bool aLowMuscleGroup) {
    if (w <= 0) return 15;
    const QLocale locale;
    const QString level = locale.toUpper(aLevel);
    const QString goal = locale.toUpper(aGoal);
    const double genderFactor = (aGender == 1 || aGender == 2) ? 0.75 : 1;
    // An unrecognised level keeps the factor 1.
    double levelFactor = 1;
    if (level.contains(QStringLiteral("INICIANTE")) || level.contains(QStringLiteral("BEGINNER"))) levelFactor = 0.7;
    else if (level.contains(QStringLiteral("AVANÇADO")) || level.contains(QStringLiteral("ADVANCED"))) levelFactor = 1.5;
    // The first match wins, so the order of the tests decides for mixed goals: "Perda de peso e
    // ganho de massa" contains GANHO and gets 1.1, not 0.8.
    double goalFactor = 1;
    if (goal.contains(QStringLiteral("HIPERTROFIA")) || goal.contains(QStringLiteral("GANHO"))) goalFactor = 1.1;
    else if (goal.contains(QStringLiteral("FORÇA")) || goal.contains(QStringLiteral("STRENGTH"))) goalFactor = 1.3;
    else if (goal.contains(QStringLiteral("PERDA")) || goal.contains(QStringLiteral("WEIGHT LOSS"))) goalFactor = 0.8;
    else if (goal.contains(QStringLiteral("RESISTÊNCIA")) || goal.contains(QStringLiteral("ENDURANCE"))) goalFactor = 0.7;
    const double muscle = aLowMuscleGroup ? 0.6 : 0.3;
    const double raw = w * muscle * levelFactor * goalFactor * genderFactor;
    // A value halfway between two steps goes to the even multiple: 36.25 / 2.5 = 14.5 becomes 14,
    // hence 35 kg.
    const double result = 2.5 * std::nearbyint(raw / 2.5);  // halves to even (the default rounding mode)
    // The floor is applied before the cap. The factors reach at most 0.6 * 1.5 * 1.3 = 1.17 times
    // the body weight, so the cap of 1.5 times matters just where rounding lifts a very small
    // weight.
    if (result < 5) return 5;
    return std::min(result, 1.5 * w);
}

// The checks run from coarse to fine: empty text, invalid JSON or no object, no list of trainings.
// Past these the reading no longer fails; bad details are defaulted, clamped or dropped. An empty
// list of trainings is accepted and gives a plan without trainings.
bool TSysOpenAI::ReadAnswer(const QString& aAnswer, TAIWktPlan& aPlan, QString& aErrorMsg) const {
    const QString text = aAnswer.trimmed();
    if (text.isEmpty()) {
        aErrorMsg = QStringLiteral("Resposta vazia da API OpenAI");
        return false;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        aErrorMsg = QStringLiteral("Resposta da API não é um JSON válido");
        return false;
    }
    const QJsonObject root = doc.object();
    const QJsonValue trainings = OaiMember(root, "WktWkPnList");
    if (!trainings.isArray()) {
        aErrorMsg = QStringLiteral("Erro na deserialização do JSON");
        return false;
    }
    // Reset after the last check, so a refused answer leaves the caller's plan unchanged.
    aPlan = {};
    aPlan.Title = OaiText(OaiMember(root, "Title"), kOaiTitleWidth);
    aPlan.Comment = OaiText(OaiMember(root, "Comment"), kOaiCommentWidth);
    for (const QJsonObject& t : OaiObjects(trainings)) {
        TAIWktTraining training;
        // Wider than the title column on purpose of order: Repair trims first and then cuts to the
        // column, so leading blanks do not use up its width.
        training.Title = OaiText(OaiMember(t, "Title"), 200);
        for (const QJsonObject& e : OaiObjects(OaiMember(t, "WktPnDtList"))) {
            const QJsonValue ref = OaiMember(e, "WktId");
            // The exercise may be given as an object with its own id or directly as a number or
            // numeric text.
            const qint64 id = ref.isObject() ? qint64(OaiNumber(OaiMember(ref.toObject(), "Id"))) : qint64(OaiNumber(ref));
            // Zero is what a missing or unreadable id turns into, so it is not looked up.
            const TWkt* wkt = id != 0 ? FindWkt(id) : nullptr;
            if (!wkt) continue;  // not in the club's catalogue
            TAIWktExercise exercise;
            exercise.Wkt = wkt;
            exercise.WktOrder = OaiWhole(OaiNumber(OaiMember(e, "WktOrder")), 9999);
            // The catalogue's basis and short text are the exercise's.
            exercise.WorkoutBasedOnId = wkt->WorkoutBasedOnId();
            exercise.ShortDesc = wkt->ShortDesc().ValueOr(QString()).left(kOaiTitleWidth);
            for (const QJsonObject& s : OaiObjects(OaiMember(e, "WktPDStList"))) {
                TAIWktSet set;
                // The number falls back to 1 when missing and is raised to 1 when the answer says
                // 0 or less.
                set.SetNumber = std::max(1, OaiWhole(OaiNumber(OaiMember(s, "SetNumber"), 1), 99));
                set.Reps = OaiWhole(OaiNumber(OaiMember(s, "Reps")), kOaiMaxValue);
                set.Weight = OaiClamp(OaiNumber(OaiMember(s, "Weight")), kOaiMaxValue);
                set.WktSetLengthF = OaiClamp(OaiNumber(OaiMember(s, "WktSetLengthF")), kOaiMaxMinutes);
                set.SpeedF = OaiClamp(OaiNumber(OaiMember(s, "SpeedF")), kOaiMaxValue);
                set.RPM = OaiWhole(OaiNumber(OaiMember(s, "RPM")), kOaiMaxValue);
                set.Rest = OaiWhole(OaiNumber(OaiMember(s, "Rest")), kOaiMaxValue);
                set.ProgramX = OaiText(OaiMember(s, "ProgramX"), kOaiTitleWidth);
                exercise.Sets << set;
            }
            training.Exercises << exercise;
        }
        // A training is kept even when none of its exercises was recognised; the training rules
        // may still give it a warm-up.
        aPlan.Trainings << training;
    }
    return true;
}

// Changes the training in place: adds a missing warm-up, cuts timed work to one set and gives the
// other exercises a progression. Repair calls it after filling in the set values, because the
// progression is built on the first set.
void TSysOpenAI::ApplyTrainingRules(TAIWktTraining& aTraining, const TAIWorkoutRequest& r) const {
    const bool loss = IsWeightLoss(r.Goal);
    const double minutes = loss ? 10 : 5;
    // Used just for an exercise that arrives without sets; otherwise the first set's weight is the
    // starting point.
    const double defaultWeight = r.Gender == 0 ? 20 : 15;
    auto& list = aTraining.Exercises;
    // 1. A warm-up first when the training has none.
    const bool hasWarmup = std::any_of(list.cbegin(), list.cend(), [](const TAIWktExercise& e) { return OaiTypeOf(e) == 1; });
    if (!hasWarmup) {
        const TWkt* pick = nullptr;
        // For weight loss, a warm-up of muscle group 0 is preferred, and the first one of another
        // group is the fallback. Other goals take the first warm-up of the catalogue.
        if (loss) {
            for (const TWkt* w : FWktList)
                if (w && w->WktTypeId() == 1 && w->MuscGrpId() == 0) pick = w;  // the last one
            if (!pick)
                for (const TWkt* w : FWktList)
                    if (w && w->WktTypeId() == 1 && w->MuscGrpId() != 0) {
                        pick = w;
                        break;
                    }
        } else {
            for (const TWkt* w : FWktList)
                if (w && w->WktTypeId() == 1) {
                    pick = w;
                    break;
                }
        }
        // Without a type 1 exercise in the catalogue the training stays without a warm-up.
        if (pick) {
            TAIWktExercise warm;
            warm.WktOrder = 1;
            warm.Wkt = pick;
            warm.WorkoutBasedOnId = pick->WorkoutBasedOnId();
            warm.ShortDesc = loss ? QStringLiteral("Aquec. 10min") : QStringLiteral("Aquec. 5min");
            TAIWktSet set;
            set.SetNumber = 1;
            set.WktSetLengthF = minutes;
            set.Reps = 0;
            set.Rest = 60;
            set.Weight = 0;
            warm.Sets << set;
            list.prepend(warm);
            // The prepended warm-up holds order 1, so the others are numbered from 2 by their
            // position in the list, replacing the order numbers of the answer.
            for (int i = 1; i < list.size(); ++i) list[i].WktOrder = i + 1;
        }
    }
    // A beginner's target is 2 sets and anyone else's is 3, with one more when the draw gives 1.
    // The target is a minimum: an exercise that already has more sets keeps them.
    const QString level = QLocale().toUpper(r.FitnessLevel);
    const bool beginner = level.contains(QStringLiteral("INICIANTE")) || level.contains(QStringLiteral("BEGINNER"));
    for (TAIWktExercise& e : list) {
        // 2. Warm-ups and timed exercises: one set.
        if (OaiTypeOf(e) == 1 || e.WorkoutBasedOnId == 1) {
            // The first set survives with its values; the later ones are dropped.
            if (e.Sets.size() > 1) e.Sets = e.Sets.mid(0, 1);
            if (e.Sets.isEmpty()) {
                TAIWktSet set;
                set.SetNumber = 1;
                set.WktSetLengthF = minutes;
                e.Sets << set;
            }
            continue;
        }
        // 3. The others: a progression of sets.
        const int target = (beginner ? 2 : 3) + (FRandomDraw && FRandomDraw() == 1 ? 1 : 0);
        // The first set sets the pace for the rest, and 12 repetitions are assumed when there is
        // none.
        const qint32 baseReps = e.Sets.isEmpty() ? 12 : e.Sets.first().Reps;
        const double baseWeight = e.Sets.isEmpty() ? defaultWeight : e.Sets.first().Weight;
        // Adds the missing sets, two repetitions fewer and 2.5 kg more each time. From 12
        // repetitions and 20 kg, four sets read 12 x 20, 10 x 22.5, 8 x 25 and 6 x 27.5.
        while (e.Sets.size() < target) {
            const int count = int(e.Sets.size());
            TAIWktSet set;
            set.SetNumber = count + 1;
            set.Reps = std::max(baseReps - 2 * count, 6);
            set.Weight = baseWeight + 2.5 * count;
            set.Rest = 75;
            set.WktSetLengthF = 0;
            e.Sets << set;
        }
        // Index 0 exists because the target is at least 2.
        e.Sets[0].Reps = baseReps;
        e.Sets[0].Weight = baseWeight;
        // Recomputes the later sets, including those that came with the answer, so their own
        // repetitions and weights are replaced. It also holds the added sets to the weight limit,
        // which the loop above does not check.
        for (int k = 1; k < e.Sets.size(); ++k) {
            e.Sets[k].Reps = std::max(baseReps - 2 * k, 6);
            e.Sets[k].Weight = std::min(baseWeight + 2.5 * k, kOaiMaxValue);
        }
    }
}

// Keeps the first occurrence of an exercise, compared by catalogue id. A repeated warm-up may stay
// as long as the training has no more than two; with three or more, repeats go as well. The count
// is taken once, before anything is removed.
void TSysOpenAI::RemoveDuplicates(TAIWktTraining& aTraining) {
    auto& list = aTraining.Exercises;
    const qsizetype warmups = std::count_if(list.cbegin(), list.cend(), [](const TAIWktExercise& e) { return OaiTypeOf(e) == 1; });
    for (qsizetype i = 0; i + 1 < list.size(); ++i) {
        for (qsizetype j = i + 1; j < list.size();) {
            const bool same = list[i].Wkt && list[j].Wkt && list[i].Wkt->Id() == list[j].Wkt->Id();
            const bool keepBoth = OaiTypeOf(list[i]) == 1 && warmups <= 2;
            if (same && !keepBoth) {
                // The index j is not advanced after a removal, because the next exercise has moved
                // into its place. Exercises from there on are renumbered by position.
                list.removeAt(j);
                for (qsizetype k = j; k < list.size(); ++k) list[k].WktOrder = qint32(k + 1);
            } else {
                ++j;
            }
        }
    }
}

// Works in three passes whose order matters: set values by basis, then training rules and
// duplicates, then titles. If the weights were filled in after the rules, a set without a weight
// would start its progression at 0 and give 0, 2.5, 5 kg.
void TSysOpenAI::Repair(TAIWktPlan& aPlan, const TAIWorkoutRequest& r) const {
    const bool loss = IsWeightLoss(r.Goal);
    const double clientWeight = ClientWeight(r.WeightClient);
    for (TAIWktTraining& t : aPlan.Trainings) {
        for (TAIWktExercise& e : t.Exercises) {
            for (TAIWktSet& s : e.Sets) {
                // Timed exercises carry minutes but no repetitions or weight, and basis 2 is the
                // reverse. Sets of any other basis are left as read in this pass.
                if (e.WorkoutBasedOnId == 1) {
                    s.Reps = 0;
                    if (s.WktSetLengthF == 0) s.WktSetLengthF = loss ? 10 : 5;
                    s.Weight = 0;
                } else if (e.WorkoutBasedOnId == 2) {
                    s.WktSetLengthF = 0;
                    if (s.Reps < 1) s.Reps = 12;
                    // A positive weight from the answer is kept. Otherwise it is derived from the
                    // member's weight, or is a fixed 15 or 20 kg when that weight is unknown.
                    if (s.Weight <= 0) {
                        if (clientWeight > 0)
                            s.Weight = SuggestedWeight(clientWeight, r.FitnessLevel, r.Goal, r.Gender, OaiLowMuscleGroup(e));
                        else
                            s.Weight = (r.Gender == 1 || r.Gender == 2) ? 15 : 20;
                    }
                }
            }
        }
    }
    for (TAIWktTraining& t : aPlan.Trainings) {
        ApplyTrainingRules(t, r);
        RemoveDuplicates(t);
    }
    // A name typed by the user takes precedence over the answer's titles. A single training gets
    // it unchanged, while several get a letter by position, such as "Verão - Treino B" for the
    // second.
    const QString name = r.UserPlanName.trimmed().left(kOaiTitleWidth);
    if (name.isEmpty()) {
        for (TAIWktTraining& t : aPlan.Trainings) t.Title = t.Title.trimmed().left(kOaiTitleWidth);
    } else if (aPlan.Trainings.size() == 1) {
        aPlan.Trainings[0].Title = name;
    } else {
        for (int k = 0; k < aPlan.Trainings.size(); ++k)
            aPlan.Trainings[k].Title = (name + QStringLiteral(" - Treino ") + QChar(u'A' + k)).left(kOaiTitleWidth);
    }
}

// The checks need no network and come first, so nothing is sent without a catalogue, a key and a
// chat function. The chat call is made inside this method, which returns once the answer has been
// handled.
bool TSysOpenAI::GenerateWorkoutPlan(TAIWktPlan& aPlan, QString& aErrorMsg, const TAIWorkoutRequest& aRequest) {
    aErrorMsg.clear();
    if (FWktList.isEmpty()) {
        aErrorMsg = NoCatalogueText();
        return false;
    }
    if (FApiKey.trimmed().isEmpty()) {
        aErrorMsg = NoKeyText();
        return false;
    }
    if (!FChat) {
        aErrorMsg = TAIChatClient::NotConfigured;
        return false;
    }
    try {
        const QString answer = FChat(FOpenAIModel, BuildPrompt(aRequest), FApiKey);
        TAIWktPlan plan;
        // ReadAnswer has already set the message when it returns false.
        if (!ReadAnswer(answer, plan, aErrorMsg)) return false;
        Repair(plan, aRequest);
        // Handed over as the last step, after the repairs, so the caller never sees a
        // half-repaired plan.
        aPlan = std::move(plan);
        return true;
    } catch (const std::exception& e) {
        aErrorMsg = QString::fromUtf8(e.what());
        // An ESysError carries its own message, which replaces the general what() text.
        if (const auto* s = dynamic_cast<const ESysError*>(&e)) aErrorMsg = s->Message();
        return false;
    }
}
