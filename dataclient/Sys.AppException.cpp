#include "Sys.AppException.h"

#include "Sys.Connection.h"
#include "Sys.Exceptions.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace {
QMutex gBoxMutex;

const QString kTryLater = QStringLiteral("\r\nTente novamente dentro de alguns minutos.");

bool isBlank(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() > 32) return false;
    return true;
}

// A refused request's text: the server's own reason when it gives one
// ("Acesso negado: <why>", in Portuguese), else "Acesso negado.".
QString deniedText(const QString& aMessage) {
    const QLatin1String denied("Acesso negado:");
    const qsizetype at = aMessage.indexOf(denied, 0, Qt::CaseInsensitive);
    const QString why = at < 0 ? QString() : aMessage.mid(at).trimmed();
    return why.size() > denied.size() ? why : QStringLiteral("Acesso negado.");
}

// The server's own text of a refusal, as the call layer appends it to the
// status line ("HTTP/1.1 409 Conflict:" and a line break); empty when the
// message holds no such text. The user reads the server's words, not the
// protocol's.
QString serverText(const QString& aMessage) {
    static const QRegularExpression statusLine(QStringLiteral("HTTP/\\d(?:\\.\\d)? \\d{3}[^:\\r\\n]*:\\s*"));
    const QRegularExpressionMatch m = statusLine.match(aMessage);
    return m.hasMatch() ? aMessage.mid(m.capturedEnd()).trimmed() : QString();
}

QString constraintText(const char* aConstraint, const char* aTable) {
    return QStringLiteral("foreign key constraint \"%1\" on table \"%2\"")
        .arg(QLatin1String(aConstraint), QLatin1String(aTable));
}
}  // namespace

TSysAppException& TSysAppException::GetInstance() {
    static TSysAppException instance;
    return instance;
}

void TSysAppException::SetMessageBox(std::shared_ptr<ISysMessageBox> aBox) {
    QMutexLocker lock(&gBoxMutex);
    FMessageBox = std::move(aBox);
}

std::shared_ptr<ISysMessageBox> TSysAppException::MessageBox() const {
    QMutexLocker lock(&gBoxMutex);
    return FMessageBox;
}

QString TSysAppException::MessageOf(const std::exception& E) {
    if (const auto* own = dynamic_cast<const ESysError*>(&E)) return own->Message();
    return QString::fromUtf8(E.what());
}

QString TSysAppException::GetError(const QString& aMessage) {
    const QString m = aMessage.toLower();
    const QString prefix = m.startsWith(QLatin1String("([")) ? m.left(10) + QStringLiteral(" - ") : QString();

    static const char* const sessionEnding[] = {
        "session has expired",
        "no mapping for the unicode character exists in the target multi-byte code page",
        "java.net.",
        "execution of request terminated with unknown error",
        "error sending data: (12029)",
        "socket error",
        "error -1009",
        "http/1.1 503 service unavailable",
    };
    for (const char* text : sessionEnding) {
        if (!m.contains(QLatin1String(text))) continue;
        auto& session = TSysConnection::GetInstance();
        session.SetIsLogged(false);
        session.SetRestSessionId(QString());
        // The operation that met the expiry was not done: say so. The next
        // call signs in again by itself.
        if (m.contains(QLatin1String("session has expired")))
            return prefix + QStringLiteral("A sessão expirou. Repita a operação.");
        if (m.contains(QLatin1String(sessionEnding[1])) || m.contains(QLatin1String("503 service unavailable")))
            return prefix + QStringLiteral("Serviço temporariamente indisponível.") + kTryLater;
        return prefix + QStringLiteral("Não existe ligação à rede de momento.") + kTryLater;
    }

    if (m.contains(QLatin1String("403 forbidden"))) return prefix + deniedText(aMessage);
    const std::pair<QString, QString> table[] = {
        {QStringLiteral("access violation"), QStringLiteral("Erro de acesso a dados.")},
        {constraintText("fk_userx_entity_entityid", "userx"),
         QStringLiteral("Não é possível remover o registo, existem credenciais associadas.")},
        // The same refusal in the stand-in server's own words.
        {QStringLiteral("existem credenciais associadas"), QStringLiteral("Não é possível remover o registo, existem credenciais associadas.")},
        {constraintText("fk_daicla_schclas_schclasid", "daicla"), QStringLiteral("O horário já se encontra em uso.")},
        {QStringLiteral("not authorized to perform the requested action"),
         QStringLiteral("Utilizador sem permissões para esta operação.")},
    };
    for (const auto& [text, result] : table)
        if (m.contains(text)) return prefix + result;
    if (const QString text = serverText(aMessage); !text.isEmpty()) return prefix + text;
    return aMessage;
}

QString TSysAppException::AppExceptionMessage(QObject* Sender, const std::exception& E) {
    Q_UNUSED(Sender);
    return GetError(MessageOf(E));
}

void TSysAppException::AppException(QObject* Sender, const std::exception& E) {
    const QString text = AppExceptionMessage(Sender, E);
    if (isBlank(text)) return;
    if (const auto box = MessageBox()) box->ShowMessage(text);
}

bool TSysAppException::CheckAutorization(QObject* Sender, const std::exception& E, QString& aMessage) {
    Q_UNUSED(Sender);
    if (MessageOf(E).contains(QLatin1String("403 forbidden"), Qt::CaseInsensitive)) {
        aMessage = deniedText(MessageOf(E));
        return false;
    }
    return true;
}
