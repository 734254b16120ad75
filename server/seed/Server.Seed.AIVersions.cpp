// The AI versions (one per model) with their default workout and nutrition
// prompts (UTF-16 text), the first club on one of them with a demo key (the
// AI forms work; nothing is sent without the endpoint setting), the second
// club without a key, and the AI switch on.

#include "DB.Schema.h"
#include "Server.AreaKit.h"
#include "Server.Seed.h"
#include "Server.Store.h"

#include <QStringEncoder>

using namespace ServerKit;

namespace {

const char* const kSeedWorkoutPrompt =
    "És um personal trainer certificado. Cria um plano de treino para um cliente com o objetivo {{Goal}}"
    "e o nível {{Level}}.\r\n"
    "Duração de cada treino: {{Workout.Time}}\r\n"
    "Frequência: {{Frequency}}\r\n"
    "Lesões ou limitações: {{Injury}}\r\n"
    "Peso: {{Weight}}\r\n"
    "Altura: {{Height}}\r\n"
    "Usa apenas exercícios desta lista:{{Exercise.List}}\r\n";

const char* const kSeedNutritionPrompt =
    "És um nutricionista certificado. Respondes sempre em português de Portugal, com refeições simples, "
    "equilibradas e adequadas às restrições, preferências e intolerâncias indicadas. Não incluas texto fora do JSON pedido.";

QByteArray SeedUtf16(const char* aText) {
    QStringEncoder toUtf16(QStringEncoder::Utf16LE);
    return toUtf16(QString::fromUtf8(aText));
}

}  // namespace

VANTOR_SERVER_SEED(AIVersions) {
    TObjectArena arena;
    const TDateTime now = NowOf(aStore);
    const struct {
        const char* Name;
        TAIVersion Version;
    } versions[] = {{"OpenAI GPT-4.1", TAIVersion::aiGPT41},
                    {"Anthropic Claude", TAIVersion::aiClaude},
                    {"Google Gemini", TAIVersion::aiGemini}};
    qint64 firstVersion = 0;
    for (const auto& v : versions) {
        auto* ver = arena.Make<TAIVer>();
        ver->SetAPIName(S(v.Name));
        ver->SetAIVersionId(qint64(v.Version));
        ver->SetExpires(TDateTime::FromDate(2030, 12, 31));
        ver->SetRecVersion(now);
        const qint64 id = aStore.Save(ver);
        for (const auto& [type, prompt] : {std::pair{TAIPromptType::aiWorkout, kSeedWorkoutPrompt},
                                           std::pair{TAIPromptType::aiNutrition, kSeedNutritionPrompt}}) {
            auto* item = arena.Make<TAIVerIt>();
            item->SetDefPrompt(SeedUtf16(prompt));
            item->SetAIPromptType(int(type));
            item->SetRecVersion(now);
            item->SetAIVerId(ver);
            aStore.Save(item);
        }
        if (!firstVersion) firstVersion = id;
    }

    const QList<qint64> clubs = aStore.Keys(TClub::StaticMeta);
    for (int i = 0; i < clubs.size() && i < 2; ++i) {
        auto* club = LoadAs<TClub>(aStore, clubs[i], arena);
        TClubSet* set = club ? club->ClubSetId() : nullptr;
        if (!set) continue;
        if (i == 0) {
            set->SetOpenAIApiKey(QStringLiteral("sk-demo-vantor-0000"));
            set->SetAIVerId(Ref<TAIVer>(arena, firstVersion));
        } else {
            set->SetOpenAIApiKey(TNullable<QString>());
        }
        aStore.Save(set);
    }

    if (aStore.Keys(TSetting::StaticMeta, QStringLiteral("\"KeyField\" = ?"), {QStringLiteral("AIEnabled")}, 1).isEmpty()) {
        auto* s = arena.Make<TSetting>();
        s->SetKeySection(QStringLiteral("SrcAPI"));
        s->SetKeyField(QStringLiteral("AIEnabled"));
        s->SetKeyValue(QStringLiteral("1"));
        s->SetKeyValueType(2);
        s->SetEditableByUser(0);
        s->SetDescription(QStringLiteral("Inteligência artificial ativa"));
        s->SetRecVersion(now);
        aStore.Save(s);
    }
}
