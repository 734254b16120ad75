// Error texts for the user, and signing out on the errors that end a session.

#include "SessionTestEnv.h"

#include "Sys.AppException.h"
#include "Sys.Exceptions.h"

#include <stdexcept>

namespace {

using namespace SessionTest;

// The tests here work on two process-wide singletons, TSysConnection and TSysAppException, so what
// one step sets stays for the next. That is why the session is put back by SignIn and the message
// box is taken off again by the test that sets it.
class AppException : public TSessionFixture {
protected:
    // Fakes a signed-in state without any request. Both the id and the flag are set because a
    // sign-out is checked on both.
    void SignIn() {
        auto& session = TSysConnection::GetInstance();
        session.SetRestSessionId(QStringLiteral("S-1"));
        session.SetIsLogged(true);
    }
};

// Begins with its own line break, so it can be appended straight to a sentence. The comparison is
// exact, so the break is part of the expected text.
const QString kTryLater = QStringLiteral("\r\nTente novamente dentro de alguns minutos.");

// Looking up a text has a side effect: for some messages GetError also ends the session. Every row
// therefore states the text and whether the session survives it.
TEST_F(AppException, MessagesMapToUserTexts) {
    const QString noNetwork = QStringLiteral("Não existe ligação à rede de momento.") + kTryLater;
    const QString unavailable = QStringLiteral("Serviço temporariamente indisponível.") + kTryLater;
    struct Case {
        QString Message;
        QString Text;
        // True where the session must be gone after GetError, false where it must be left as
        // SignIn made it.
        bool SignsOut;
    };
    // Matching is by the message's wording, so "HTTP/1.1 503" gets the friendly text while
    // "HTTP/1.0 503" comes back unchanged. Constraint names match in either case. A leading call
    // name is cut to its first ten characters in lower case, followed by " - ": "([TSMMember])"
    // has 13 characters and becomes "([tsmmembe". A reason after ":\r\n" replaces the status line,
    // unless it is blank, when the whole message is returned as it came.
    const Case cases[] = {
        {QStringLiteral("HTTP/1.1 403 Forbidden: Session has expired"),
         QStringLiteral("A sessão expirou. Repita a operação."), true},
        {QStringLiteral("Error sending data: (12029) Couldn't connect to server"), noNetwork, true},
        {QStringLiteral("HTTP/1.1 503 Service Unavailable"), unavailable, true},
        {QStringLiteral("No mapping for the Unicode character exists in the target multi-byte code page"),
         unavailable, true},
        {QStringLiteral("Socket Error # 10054"), noNetwork, true},
        {QStringLiteral("java.net.UnknownHostException"), noNetwork, true},
        {QStringLiteral("HTTP/1.0 503 Service Unavailable"), QStringLiteral("HTTP/1.0 503 Service Unavailable"), false},
        {QStringLiteral("HTTP/1.1 403 Forbidden"), QStringLiteral("Acesso negado."), false},
        // The server's reason, as the connection appends it to the status line.
        {QStringLiteral("HTTP/1.1 403 Forbidden:\r\nAcesso negado: o seu perfil não tem acesso ao clube 2."),
         QStringLiteral("Acesso negado: o seu perfil não tem acesso ao clube 2."), false},
        {QStringLiteral("HTTP/1.1 403 Forbidden:\r\nAcesso negado:"), QStringLiteral("Acesso negado."), false},
        {QStringLiteral("Access violation at address 0041"), QStringLiteral("Erro de acesso a dados."), false},
        {QStringLiteral("update or delete violates Foreign key constraint \"FK_USERX_ENTITY_ENTITYID\" on table "
                        "\"USERX\""),
         QStringLiteral("Não é possível remover o registo, existem credenciais associadas."), false},
        {QStringLiteral("foreign key constraint \"fk_daicla_schclas_schclasid\" on table \"daicla\""),
         QStringLiteral("O horário já se encontra em uso."), false},
        {QStringLiteral("User not authorized to perform the requested action"),
         QStringLiteral("Utilizador sem permissões para esta operação."), false},
        {QStringLiteral("([TSMMember]) HTTP/1.1 403 Forbidden"), QStringLiteral("([tsmmembe - Acesso negado."), false},
        {QStringLiteral("([TSMMember]) Error sending data: (12029)"), QStringLiteral("([tsmmembe - ") + noNetwork,
         true},
        {QStringLiteral("Campo Obrigatório: NIF"), QStringLiteral("Campo Obrigatório: NIF"), false},
        // A refusal with the server's own text reads as that text alone.
        {QStringLiteral("HTTP/1.1 409 Conflict:\r\nO cliente foi anonimizado; os dados pessoais não podem ser repostos."),
         QStringLiteral("O cliente foi anonimizado; os dados pessoais não podem ser repostos."), false},
        {QStringLiteral("HTTP/1.1 400 Bad Request:\r\nO texto de Nome tem mais de 60 caracteres."),
         QStringLiteral("O texto de Nome tem mais de 60 caracteres."), false},
        {QStringLiteral("HTTP/2.0 500 Internal Server Error:\r\nRegisto em uso"), QStringLiteral("Registo em uso"), false},
        {QStringLiteral("([TSMMember]) HTTP/1.1 409 Conflict:\r\nO registo mudou."), QStringLiteral("([tsmmembe - O registo mudou."),
         false},
        // The rows above are asked first: the server's text of a known constraint still reads as the row says.
        {QStringLiteral("HTTP/1.1 409 Conflict:\r\nviolation of FOREIGN KEY constraint \"FK_UserX_Entity_EntityId\" on table \"UserX\""),
         QStringLiteral("Não é possível remover o registo, existem credenciais associadas."), false},
        // The stand-in server's own words for a person with a login, as a status line's text and as a call's.
        {QStringLiteral("HTTP/1.1 409 Conflict:\r\nNão é possível remover o registo, existem credenciais associadas."),
         QStringLiteral("Não é possível remover o registo, existem credenciais associadas."), false},
        {QStringLiteral("([TSMTrainer]) Não é possível remover o registo, existem credenciais associadas."),
         QStringLiteral("([tsmtrain - Não é possível remover o registo, existem credenciais associadas."), false},
        // Without a text of the server there is nothing else to show.
        {QStringLiteral("HTTP/1.1 404 Not Found"), QStringLiteral("HTTP/1.1 404 Not Found"), false},
        {QStringLiteral("HTTP/1.1 409 Conflict:\r\n  "), QStringLiteral("HTTP/1.1 409 Conflict:\r\n  "), false},
    };
    auto& session = TSysConnection::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message.toStdString());
        // Signing in again per row is needed because a row that signs out leaves an empty session,
        // and the next row with SignsOut false would then fail.
        SignIn();
        // Must run before the two session checks below, since this call is what signs out.
        EXPECT_EQ(TSysAppException::GetInstance().GetError(c.Message), c.Text);
        EXPECT_EQ(session.IsLogged(), !c.SignsOut);
        // A null and an empty QString compare equal in Qt, so either form of a cleared id passes.
        EXPECT_EQ(session.RestSessionId(), c.SignsOut ? QString() : QStringLiteral("S-1"));
    }
}

// Takes the place of the real box and keeps the texts in the order they were shown, so the test
// can compare the whole sequence at once.
class TRecordingBox : public ISysMessageBox {
public:
    void ShowMessage(const QString& aText) override { Shown.append(aText); }
    QStringList Shown;
};

TEST_F(AppException, HandlerShowsTheTextOfAnyException) {
    // Held by the test as well as given to the handler, so Shown can still be read here whatever
    // the handler does with its own pointer.
    auto box = std::make_shared<TRecordingBox>();
    auto& handler = TSysAppException::GetInstance();
    handler.SetMessageBox(box);
    handler.AppException(nullptr, ESysError(QStringLiteral("HTTP/1.1 403 Forbidden")));
    // An exception from the standard library goes through the same path. Its text matches no known
    // wording and is shown as it is.
    handler.AppException(nullptr, std::runtime_error("disk full"));
    handler.AppException(nullptr, ESysError(QStringLiteral("  ")));  // blank: nothing shown
    // Three exceptions went in and two texts came out, which is how the blank one is seen to be
    // dropped.
    EXPECT_EQ(box->Shown, (QStringList{QStringLiteral("Acesso negado."), QStringLiteral("disk full")}));
    EXPECT_EQ(handler.AppExceptionMessage(nullptr, ESysError(QStringLiteral("HTTP/1.1 403 Forbidden"))),
              "Acesso negado.");
    // The handler outlives the test, so the recording box must not stay attached. A null box is
    // also a state the handler has to accept, as the next call shows.
    handler.SetMessageBox(nullptr);
    handler.AppException(nullptr, ESysError(QStringLiteral("sem caixa")));  // no box yet: no crash
}

// CheckAutorization answers true when the error is not a refusal of access, and then leaves the
// caller's message alone. On a 403 it answers false and overwrites the message with the user's
// text.
TEST_F(AppException, AuthorizationCheck) {
    // A starting value that no mapping produces, so an unwanted write would be noticed.
    QString message = QStringLiteral("antes");
    auto& handler = TSysAppException::GetInstance();
    EXPECT_TRUE(handler.CheckAutorization(nullptr, ESysError(QStringLiteral("HTTP/1.1 500 Oops")), message));
    EXPECT_EQ(message, "antes");
    // Upper-case FORBIDDEN checks that the match does not depend on the letter case of the status
    // text.
    EXPECT_FALSE(handler.CheckAutorization(nullptr, ESysError(QStringLiteral("HTTP/1.1 403 FORBIDDEN")), message));
    EXPECT_EQ(message, "Acesso negado.");
    // When the server gives a reason after the status line, that reason is returned in place of
    // the general "Acesso negado."
    EXPECT_FALSE(handler.CheckAutorization(
        nullptr, ESysError(QStringLiteral("HTTP/1.1 403 Forbidden:\r\nAcesso negado: só pode alterar a sua própria palavra-passe.")), message));
    EXPECT_EQ(message, "Acesso negado: só pode alterar a sua própria palavra-passe.");
}

}  // namespace
