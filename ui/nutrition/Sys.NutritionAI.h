#pragma once
// The AI meal-plan generator: turns what the nutritionist typed about a
// member into one Portuguese prompt, sends it with the club's instructions to
// the chat-completions service, checks the answer and returns the reply
// text, which is expected to be a JSON meal plan (TPlanInfo). One object
// serves one generation. The transport is the chat client the workout
// generator uses; tests give a sender of their own.

#include "Sys.DateTime.h"
#include "Sys.Exceptions.h"
#include "Nullable.h"

#include <QByteArray>
#include <QList>
#include <QString>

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

// What the service answered: the HTTP status and the body.
struct TChatHttpReply {
    int Status = 0;
    QByteArray Body;
};

class TNutritionAI {
public:
    // Posts aBody to aUrl with the headers; a transport failure throws.
    using TSender = std::function<TChatHttpReply(const QString& aUrl, const QList<QPair<QByteArray, QByteArray>>& aHeaders,
                                                 const QByteArray& aBody)>;
    static inline const QString BaseURL = QStringLiteral("https://api.openai.com/v1/chat/completions");
    static constexpr int TimeoutMs = 300000;

    TNutritionAI(QList<const TNutMTyp*> aNutMTypList, QString aAPIKey, QString aOpenAIModel, QString aOpenAIPrompt,
                 TSender aSender, QString aBaseURL = BaseURL);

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
    static QByteArray RequestBody(const QString& aModel, const QList<TChatMessage>& aMessages);
    // The checks of an answer: the reply text, or the error's text thrown.
    static QString CheckReply(const TChatHttpReply& aReply);
    // The missing member value that stops a request; empty when none.
    static QString MissingMemberData(const TMember& aMember);

    static inline const QString MissingMemberText =
        QStringLiteral("Não é possível continuar. Verifique campos \"Data de nascimento\" e \"Sexo\" na ficha cliente.");

private:
    QList<const TNutMTyp*> FNutMTypList;
    QString FAPIKey;
    QString FOpenAIModel;
    QString FOpenAIPrompt;
    TSender FSender;
    QString FBaseURL;
};

// Reads a reply (fences removed) into the plan shape: a text for the failures
// ("Resposta vazia da API OpenAI", "Erro: JSON inválido retornado pela API",
// "Erro: Falha ao deserializar o plano nutricional"), or the plan.
struct TPlanInfoRead {
    QString Error;
    std::optional<TPlanInfo> Plan;
};
TPlanInfoRead ReadPlanInfo(const QString& aReply);
