/*
 * Turns a member's data and the nutritionist's wishes into a prompt, sends it through an injected
 * chat function, and reads the JSON plan that comes back. CreateNutritionPlan checks the member,
 * builds the body, wraps it with the JSON template and goes through SendPrompt to
 * SendConversation, the one place that calls the chat. It returns the reply as text; turning that
 * into a TPlanInfo is a separate step, ReadPlanInfo. The field names in PlanTemplate and
 * ReadPlanInfo form one contract and have to change together.
 */
#include "Sys.NutritionAI.h"

#include "AI.ChatClient.h"
#include "DB.Schema.h"
#include "Sys.FormatSettings.h"
#include "SysMisc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The meal types are held as bare pointers and read only when a prompt is built, so they have to
// stay alive until CreateNutritionPlan has run.
TNutritionAI::TNutritionAI(QList<const TNutMTyp*> aNutMTypList, QString aOpenAIModel, QString aOpenAIPrompt, TChat aChat)
    : FNutMTypList(std::move(aNutMTypList)),
      FOpenAIModel(std::move(aOpenAIModel)),
      FOpenAIPrompt(std::move(aOpenAIPrompt)),
      FChat(std::move(aChat)) {}

// A null id and an id outside 0 to 2 give the same text, so the prompt line is never left without
// a gender.
QString TNutritionAI::GenderText(const TNullable<qint64>& aGenderId) {
    if (aGenderId.IsNull()) return QStringLiteral("Não especificado");
    switch (aGenderId.Value()) {
    case 0: return QStringLiteral("Masculino");
    case 1: return QStringLiteral("Feminino");
    case 2: return QStringLiteral("Outro");
    default: return QStringLiteral("Não especificado");
    }
}

// A birthday that is set but zero counts as missing, like a null one. The gender only has to be
// present: an unlisted id such as 5 passes here and is worded by GenderText.
QString TNutritionAI::MissingMemberData(const TMember& aMember) {
    if (aMember.Birthday().IsNull() || aMember.Birthday().Value().IsZero() || aMember.GenderId().IsNull()) return MissingMemberText;
    return QString();
}

QString TNutritionAI::PromptBody(const TMember& aMember, const QString& aObjective, int aOptionsNumber, int aMealNumber,
                                 const QString& aMealType, const QString& aRestriction, const QString& aPreference,
                                 const QString& aIntolerance, const QString& aCookTime, const QString& aPhysicalActivity,
                                 double aWeight, double aHeight, const QList<const TNutMTyp*>& aTypes, const TDateTime& aToday) {
    auto two = [](double v) { return TFormatSettings::FormatFloat(QStringLiteral("0.00"), v); };
    // Blank text, spaces included, becomes "Nenhuma"; other text goes in as typed, without
    // trimming.
    auto orNone = [](const QString& t) { return t.trimmed().isEmpty() ? QStringLiteral("Nenhuma") : t; };
    // The height is in metres: 70 kg at 1.75 m gives 70 / 3.0625, about 22.86. If either value is
    // zero or negative the result is 0, which also avoids dividing by zero.
    const double bmi = aWeight > 0 && aHeight > 0 ? aWeight / (aHeight * aHeight) : 0;
    // Age 0 stands in for a missing birthday only when this function is called directly, since
    // CreateNutritionPlan refuses such a member first.
    const int age = aMember.Birthday().HasValue() ? TSysMisc::AgeOfAPerson(aMember.Birthday().Value(), aToday) : 0;
    QStringList lines;
    lines << QStringLiteral("Cria um plano nutricional completo com estas características:")
          << QStringLiteral("- Cliente: %1, %2 anos").arg(GenderText(aMember.GenderId())).arg(age)
          << QStringLiteral("- Peso: %1 kg").arg(two(aWeight)) << QStringLiteral("- Altura: %1 m").arg(two(aHeight))
          << QStringLiteral("- IMC: %1").arg(two(bmi)) << QStringLiteral("- Atividade física: ") + aPhysicalActivity
          << QStringLiteral("- Objetivo: ") + aObjective << QStringLiteral("- Tipo alimentação: ") + aMealType
          << QStringLiteral("- Restrições: ") + orNone(aRestriction) << QStringLiteral("- Preferências: ") + orNone(aPreference)
          << QStringLiteral("- Intolerâncias: ") + orNone(aIntolerance) << QStringLiteral("- Tempo preparação: ") + aCookTime
          << QStringLiteral("- Refeições/dia: %1").arg(aMealNumber) << QStringLiteral("- Opções/refeição: %1").arg(aOptionsNumber)
          << QStringLiteral("Tipos de refeição disponíveis (com horários):");
    // Each type is listed with its id because the model has to send that id back as FNutMTypId.
    // Null entries are skipped.
    for (const TNutMTyp* t : aTypes)
        if (t) lines << QStringLiteral("- %1 (ID: %2)").arg(t->Description()).arg(t->Id());
    // The type lines are followed by two empty lines.
    lines << QString() << QString();
    // The meal and option counts come from the same arguments as the characteristics above, so
    // both parts of the prompt agree. The day rule matches the FDayId of the template.
    lines << QStringLiteral("INSTRUÇÕES:") << QStringLiteral("1. Não escrevas Título deixa em branco")
          << QStringLiteral("2. Cria apenas 1 dia (FDayId = 0)")
          << QStringLiteral("3. Seleciona %1 tipos de refeição distintos").arg(aMealNumber)
          << QStringLiteral("4. Para cada tipo, cria %1 opções completas").arg(aOptionsNumber)
          << QStringLiteral("5. Inclui quantidades específicas em cada descrição")
          << QStringLiteral("6. Identifica as opções (ex: \"Opção 1:\") e adicione quebra de linha após cada opção")
          << QStringLiteral("7. Respeita os horários das refeições indicadas")
          << QStringLiteral("8. Separa cada opção com quebra de linha (\\n) para melhor legibilidade")
          << QStringLiteral("9. Considera o IMC para ajustar as recomendações nutricionais");
    return lines.join(QStringLiteral("\r\n"));
}

// The bracketed parts are placeholders for the model to fill, so this text is not itself parseable
// JSON. Its two meals carry the same type placeholder, which shows that each option is a meal
// entry of its own and not a list inside one. The "$type" entries are asked for but ReadPlanInfo
// does not look at them.
QString TNutritionAI::PlanTemplate() {
    const QStringList lines{
        QStringLiteral("{"),
        QStringLiteral("  \"$type\": \"TPlanInfo\","),
        QStringLiteral("  \"FTitle\": \"[TÍTULO]\","),
        QStringLiteral("  \"FComment\": \"[COMENTÁRIO]\","),
        QStringLiteral("  \"FDayInfoList\": ["),
        QStringLiteral("    {"),
        QStringLiteral("      \"$type\": \"TDayInfo\","),
        QStringLiteral("      \"FDayId\": 0,"),
        QStringLiteral("      \"FMealInfoList\": ["),
        QStringLiteral("        {"),
        QStringLiteral("          \"$type\": \"TMealInfo\","),
        QStringLiteral("          \"FNutMTypId\": [ID_TIPO_REFEICAO],"),
        QStringLiteral("          \"FFoodDescription\": \"[DESCRIÇÃO_COMPLETA_DA_REFEIÇÃO - OPÇÃO 1]\""),
        QStringLiteral("        },"),
        QStringLiteral("        {"),
        QStringLiteral("          \"$type\": \"TMealInfo\","),
        QStringLiteral("          \"FNutMTypId\": [ID_TIPO_REFEICAO],"),
        QStringLiteral("          \"FFoodDescription\": \"[DESCRIÇÃO_COMPLETA_DA_REFEIÇÃO - OPÇÃO 2]\""),
        QStringLiteral("        }"),
        QStringLiteral("      ]"),
        QStringLiteral("    }"),
        QStringLiteral("  ]"),
        QStringLiteral("}"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

// The parts are concatenated instead of filled in with arg(), so a "%1" typed by the user reaches
// the model unchanged.
QString TNutritionAI::WrapPrompt(const QString& aBody) {
    return QStringLiteral("Responda APENAS com JSON válido seguindo esta estrutura: ") + PlanTemplate() + QLatin1Char(' ') + aBody;
}

// The returned function holds the client and the key by reference and the cancel flag as a
// pointer, so a flag that is given has to live as long as the chat, too.
TNutritionAI::TChat TNutritionAI::ChatThrough(const TAIChatClient& aClient, TAIClubKey& aKey, const std::atomic_bool* aCancel) {
    return [&aClient, &aKey, aCancel](const QString& aModel, const QList<TChatMessage>& aMessages) {
        TAIChatRequest request;
        request.Model = aModel;
        request.Temperature = 0.7;
        for (const TChatMessage& m : aMessages) {
            // A role other than system or assistant is sent as "user".
            const QString role = m.Role == TMessageRole::mrSystem      ? QStringLiteral("system")
                                 : m.Role == TMessageRole::mrAssistant ? QStringLiteral("assistant")
                                                                       : QStringLiteral("user");
            request.Messages << TAIChatMessage{role, m.Content};
        }
        return aClient.Send(request, aKey, aCancel, TAIReplyCheck::Strict);
    };
}

QString TNutritionAI::SendConversation(const QList<TChatMessage>& aMessages) const {
    // Without a transport this raises the chat client's own error, where calling the empty
    // std::function would throw std::bad_function_call.
    if (!FChat) throw EAIChatError(TAIChatClient::NotConfigured);
    return FChat(FOpenAIModel, aMessages);
}

QString TNutritionAI::SendPrompt(const QString& aPrompt, const QString& aSystemPrompt) const {
    QList<TChatMessage> messages;
    // The system message goes first so that it governs the prompt after it. Empty instructions add
    // no message at all, leaving a conversation of one.
    if (!aSystemPrompt.isEmpty()) messages << TChatMessage{TMessageRole::mrSystem, aSystemPrompt};
    messages << TChatMessage{TMessageRole::mrUser, aPrompt};
    return SendConversation(messages);
}

QString TNutritionAI::CreateNutritionPlan(const TMember& aMember, const QString& aObjective, int aOptionsNumber, int aMealNumber,
                                          const QString& aMealType, const QString& aRestriction, const QString& aPreference,
                                          const QString& aIntolerance, const QString& aCookTime,
                                          const QString& aPhysicalActivity, double aWeight, double aHeight) const {
    // The member is checked before anything is built or sent, so incomplete data never costs a
    // request.
    const QString missing = MissingMemberData(aMember);
    if (!missing.isEmpty()) throw ESysError(missing);
    const QString body = PromptBody(aMember, aObjective, aOptionsNumber, aMealNumber, aMealType, aRestriction, aPreference,
                                    aIntolerance, aCookTime, aPhysicalActivity, aWeight, aHeight, FNutMTypList, TDateTime::Today());
    // The club's instructions travel as the system message, apart from the wrapped prompt, which
    // is the user message.
    return SendPrompt(WrapPrompt(body), FOpenAIPrompt);
}

// Exactly one of Error and Plan is filled on return. Only the outer shape can fail the read; odd
// values deeper down are skipped or replaced by defaults.
TPlanInfoRead ReadPlanInfo(const QString& aReply) {
    TPlanInfoRead r;
    const QString text = TAIChatClient::WithoutFences(aReply);
    if (text.isEmpty()) {
        r.Error = QStringLiteral("Resposta vazia da API OpenAI");
        return r;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    // fromJson() gives a null document on a syntax error, so this one test catches broken JSON as
    // well as a reply whose top level is an array.
    if (!doc.isObject()) {
        r.Error = QStringLiteral("Erro: JSON inválido retornado pela API");
        return r;
    }
    const QJsonObject o = doc.object();
    const QJsonValue days = o.value(QStringLiteral("FDayInfoList"));
    // A missing or null day list is accepted and yields a plan without days, because toArray()
    // then returns an empty array. A list of another type, such as a string, is refused.
    if (!days.isUndefined() && !days.isNull() && !days.isArray()) {
        r.Error = QStringLiteral("Erro: Falha ao deserializar o plano nutricional");
        return r;
    }
    TPlanInfo plan;
    plan.FTitle = o.value(QStringLiteral("FTitle")).toString();
    plan.FComment = o.value(QStringLiteral("FComment")).toString();
    for (const QJsonValue& dv : days.toArray()) {
        if (!dv.isObject()) continue;
        TDayInfo day;
        // The default -1 keeps a missing or non-integer day id apart from the real day 0. A quoted
        // "0" is a string to toInt(), so it gives -1 as well.
        day.FDayId = dv.toObject().value(QStringLiteral("FDayId")).toInt(-1);
        for (const QJsonValue& mv : dv.toObject().value(QStringLiteral("FMealInfoList")).toArray()) {
            if (!mv.isObject()) continue;
            TMealInfo meal;
            // An id that is missing or sent as a string such as "3" becomes 0, and the meal is
            // kept with its description.
            meal.FNutMTypId = mv.toObject().value(QStringLiteral("FNutMTypId")).toInt();
            meal.FFoodDescription = mv.toObject().value(QStringLiteral("FFoodDescription")).toString();
            day.FMealInfoList << meal;
        }
        // A day is kept even when no meal was read for it.
        plan.FDayInfoList << day;
    }
    r.Plan = plan;
    return r;
}
