/*
 * Each upload is judged by a handler set in the constructor, which runs on the HTTP server's
 * thread. It notes what arrived before deciding on an answer, so Count and Last also cover refused
 * uploads. Both sides share the counter and the last upload through FMutex.
 */
#include "FakeTaxAuthority.h"

#include <QMutexLocker>

FakeTaxAuthority::FakeTaxAuthority() {
    FServer.SetHandler([this](const FakeHttpRequest& aRequest) {
        const QByteArray auth = aRequest.Header("Authorization");
        // A missing header leaves this empty, and the login check below then fails.
        const QByteArray credentials = QByteArray::fromBase64(auth.mid(QByteArrayLiteral("Basic ").size()));
        const qsizetype colon = credentials.indexOf(':');
        TReceived r;
        r.Operation = aRequest.Header("X-Saft-Operation");
        // Without a colon the whole decoded text counts as the user.
        r.User = colon < 0 ? credentials : credentials.left(colon);
        r.Bytes = aRequest.Body.size();
        r.Zip = aRequest.Body.startsWith("PK\x03\x04");
        {
            QMutexLocker lock(&FMutex);
            ++FCount;
            FLast = r;
        }
        // The login is checked before the body: a bad password with a non-zip body gets 401, not
        // 400.
        if (!auth.startsWith("Basic ") || credentials != QByteArray(User) + ':' + QByteArray(Password))
            return FakeHttpResponse::Text(401, "Credenciais de acesso ao Portal das Finanças inválidas.");
        if (!r.Zip) return FakeHttpResponse::Text(400, "O ficheiro enviado não é um ficheiro SAF-T válido.");
        if (r.Operation == "submit") return FakeHttpResponse::Text(200, "Ficheiro submetido com sucesso. Identificador da submissão: 2026-000123.");
        if (r.Operation == "validate") return FakeHttpResponse::Text(200, "Ficheiro validado sem erros.");
        return FakeHttpResponse::Text(400, "Operação desconhecida.");
    });
}

bool FakeTaxAuthority::Start() { return FServer.Start(); }

QString FakeTaxAuthority::Url() const { return FServer.BaseUrl() + QStringLiteral("saft"); }

int FakeTaxAuthority::Count() const {
    QMutexLocker lock(&FMutex);
    return FCount;
}

FakeTaxAuthority::TReceived FakeTaxAuthority::Last() const {
    QMutexLocker lock(&FMutex);
    return FLast;
}
