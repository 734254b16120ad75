#include "ViewModel.HelpDesk.h"

#include "DB.Client.Email.h"
#include "Sys.AppException.h"

#include <QRegularExpression>

QString ReplaceLineBreaks(const QString& aText, const QString& aWith) {
    static const QRegularExpression breaks(QStringLiteral("\\r\\n|[\\n\\r\\x{000B}\\x{000C}\\x{0085}\\x{2028}\\x{2029}]"));
    QString text = aText;
    return text.replace(breaks, aWith);
}

bool IsBlankText(const QString& aText) {
    for (const QChar c : aText)
        if (!c.isSpace() && c.category() != QChar::Other_Control) return false;
    return true;
}

namespace {

struct TSendResult {
    QString Message;
    bool Success = false;
};

// Schedules the mail on the server in a task of the view model's runner.
void schedule(TTaskRunner& aTasks, std::function<TSendResult()> aSend, TViewModelHelpDesk::TDone aDone) {
    auto done = std::make_shared<TViewModelHelpDesk::TDone>(std::move(aDone));
    aTasks.Run(
        QStringLiteral("send"), std::move(aSend),
        [done](TSendResult&& r) {
            if (*done) (*done)(r.Message, r.Success, false);
        },
        [done](const QString& aError) {
            if (*done) (*done)(aError, false, true);
        });
}

TSendResult resultOf(const TSysResponseTest* aResponse) {
    if (!aResponse) return {QStringLiteral("O servidor não respondeu ao pedido."), false};
    return {aResponse->MessageX(), aResponse->Success()};
}

}  // namespace

// --------------------------------------------------------------------------- help desk

TViewModelHelpDesk::TViewModelHelpDesk(QObject* aParent) : TViewModelBase(aParent) {}

TSupportMail TViewModelHelpDesk::BuildHelpDeskMail(const QString& aGymId, const QString& aEntityName, const QString& aEmail,
                                                   const QString& aPhone, const QString& aMessage) {
    // What was typed goes in as text: escaped, its line breaks as "<br>".
    auto html = [](const QString& aText) { return ReplaceLineBreaks(aText.toHtmlEscaped(), QStringLiteral("<br>")); };
    TSupportMail m;
    m.Subject = ReplaceLineBreaks(QStringLiteral("Pedido de Suporte - ") + aGymId, QStringLiteral(" "));
    m.Body = QStringLiteral("<!DOCTYPE html><html><head><title>Pedido de Suporte</title></head><body><h3>") + html(aGymId) +
             QStringLiteral("</h3><h4>") + html(aEntityName) + QStringLiteral(" | ") + html(aEmail) + QStringLiteral(" | ") +
             html(aPhone) + QStringLiteral("</h4><p>") + html(aMessage) +
             QStringLiteral("</p></body></html>");
    return m;
}

bool TViewModelHelpDesk::SendHelpDeskMessage(const QString& aGymId, const QString& aEntityName, const QString& aEmail,
                                             const QString& aPhone, const QString& aMessage, TDone aDone) {
    if (IsBlankText(aMessage)) return false;
    const TSupportMail mail = BuildHelpDeskMail(aGymId, aEntityName, aEmail, aPhone, aMessage);
    schedule(
        Tasks(),
        [mail] {
            TEmail email;
            email.SetSubject(mail.Subject);
            // The stand-in and the other senders of this system keep mail bodies as UTF-8.
            email.SetBody(mail.Body.toUtf8());
            TDBClientEmail client;
            const TDBOwned<TSysResponseTest> response = client.ScheduleHelpDeskEmail(&email);
            return resultOf(response.get());
        },
        std::move(aDone));
    return true;
}

// --------------------------------------------------------------------------- rating

TViewModelReasonRating::TViewModelReasonRating(QObject* aParent) : TViewModelBase(aParent) {}

TSupportMail TViewModelReasonRating::BuildRatingMail(int aRatingValue, const QString& aReason) {
    TSupportMail m;
    m.Subject = QStringLiteral("Avaliação negativa - Pontuação: ") + QString::number(aRatingValue);
    m.Body = QStringLiteral("PONTUAÇÃO: ") + QString::number(aRatingValue) + QStringLiteral("; MOTIVO: ") +
             ReplaceLineBreaks(aReason, QStringLiteral(" "));
    return m;
}

bool TViewModelReasonRating::SendRatingMessage(int aRatingValue, const QString& aReason, TDone aDone) {
    if (IsBlankText(aReason)) return false;
    const TSupportMail mail = BuildRatingMail(aRatingValue, aReason);
    schedule(
        Tasks(),
        [mail] {
            TDBClientEmail client;
            const std::unique_ptr<TSysResponseTest> response = client.ScheduleSuportEmail(mail.Subject, mail.Body);
            return resultOf(response.get());
        },
        std::move(aDone));
    return true;
}
