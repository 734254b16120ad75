#pragma once
// The AI meal-plan generator: turns what the nutritionist typed about a
// member into one Portuguese prompt, sends it with the club's instructions to
// the chat-completions service, checks the answer and returns the reply
// text, which is expected to be a JSON meal plan (TPlanInfo). One object
// serves one generation. The transport, the error statuses and the reply
// checks are the chat client's that the workout generator uses.

#include "Sys.DateTime.h"
#include "Sys.Exceptions.h"
#include "Nullable.h"

#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>

class TMember;
class TNutMTyp;

enum class TMessageRole { mrSystem, mrUser, mrAssistant };

struct TChatMessage {
    TMessageRole Role = TMessageRole::mrUser;
    QString Content;
};

// The plan shape asked of the model.
struct TMealInfo {
    qint32 FNutMTypId = 0;
    QString FFoodDescription;
};
struct TDayInfo {
    qint32 FDayId = 0;
    QList<TMealInfo> FMealInfoList;
};
struct TPlanInfo {
    QString FTitle;
    QString FComment;
    QList<TDayInfo> FDayInfoList;
};

class TAIChatClient;
class TAIClubKey;

class TNutritionAI {
public:
    // Sends a conversation and returns the checked reply text.
    using TChat = std::function<QString(const QString& aModel, const QList<TChatMessage>& aMessages)>;

    TNutritionAI(QList<const TNutMTyp*> aNutMTypList, QString aOpenAIModel, QString aOpenAIPrompt, TChat aChat);

    // The program's conversation: one request of the shared chat client
    // (temperature 0.7, no "stream", the strict reply checks) with the
    // club's key, wiped afterwards. aClient and aKey outlive the chat.
    static TChat ChatThrough(const TAIChatClient& aClient, TAIClubKey& aKey, const std::atomic_bool* aCancel);

    // The reply text of the plan asked for; every failure throws ESysError
    // with its text.
    QString CreateNutritionPlan(const TMember& aMember, const QString& aObjective, int aOptionsNumber, int aMealNumber,
                                const QString& aMealType, const QString& aRestriction, const QString& aPreference,
                                const QString& aIntolerance, const QString& aCookTime, const QString& aPhysicalActivity,
                                double aWeight, double aHeight) const;
    QString SendPrompt(const QString& aPrompt, const QString& aSystemPrompt) const;
    QString SendConversation(const QList<TChatMessage>& aMessages) const;

    // The pieces, for the tests.
    static QString GenderText(const TNullable<qint64>& aGenderId);
    // The prompt body (lines joined by CR LF); aToday gives the age.
    static QString PromptBody(const TMember& aMember, const QString& aObjective, int aOptionsNumber, int aMealNumber,
                              const QString& aMealType, const QString& aRestriction, const QString& aPreference,
                              const QString& aIntolerance, const QString& aCookTime, const QString& aPhysicalActivity,
                              double aWeight, double aHeight, const QList<const TNutMTyp*>& aTypes, const TDateTime& aToday);
    // "Responda APENAS com JSON válido ..." + the plan template + " " + aBody.
    static QString WrapPrompt(const QString& aBody);
    static QString PlanTemplate();
    // The missing member value that stops a request; empty when none.
    static QString MissingMemberData(const TMember& aMember);

    static inline const QString MissingMemberText =
        QStringLiteral("Não é possível continuar. Verifique campos \"Data de nascimento\" e \"Sexo\" na ficha cliente.");

private:
    QList<const TNutMTyp*> FNutMTypList;
    QString FOpenAIModel;
    QString FOpenAIPrompt;
    TChat FChat;
};

// Reads a reply (fences removed) into the plan shape: a text for the failures
// ("Resposta vazia da API OpenAI", "Erro: JSON inválido retornado pela API",
// "Erro: Falha ao deserializar o plano nutricional"), or the plan.
struct TPlanInfoRead {
    QString Error;
    std::optional<TPlanInfo> Plan;
};
TPlanInfoRead ReadPlanInfo(const QString& aReply);
