// Bounds on guessing a password: a login's failures slow its sign-ins and
// then lock it, a client failing across many logins is locked too, every
// attempt is in the sign-in log, and what succeeds never counts. The
// counting itself is checked on its own clock; the server's answers over
// HTTP, each client on a loopback address of its own.

#include "ServerTestEnv.h"

#include "Server.Logins.h"
#include "SysEncryptation.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace ServerTest;

constexpr qint64 kMinute = 60000;

// ---------------------------------------------------------------- the counting, on its own clock

TEST(GuessLimiter, FailuresSlowThenLockALoginAndTheLockEndsWithACleanSlate) {
    TGuessLimiter limiter;
    const TGuessLimits& l = limiter.Limits();
    const QString login = QStringLiteral("ana@club.pt"), source = QStringLiteral("10.0.0.1");
    qint64 now = 1000;
    // The delay of each attempt, after the failures before it.
    const qint64 expected[] = {0, 0, 0, 0, 0, 1000, 2000, 4000, 8000, 8000};
    static_assert(std::size(expected) == 10);
    ASSERT_EQ(l.LockAfter, 10);
    for (qint64 delay : expected) {
        const auto a = limiter.BeginSignIn(login, source, now);
        EXPECT_FALSE(a.Refused);
        EXPECT_EQ(a.DelayMs, delay);
        limiter.FinishSignIn(login, source, false, now);
        now += 1000;
    }
    // Locked: refused whatever would be sent, for the lock's whole time.
    EXPECT_TRUE(limiter.BeginSignIn(login, source, now).Refused);
    EXPECT_TRUE(limiter.BeginSignIn(login, source, now + l.LockMs - 2000).Refused);
    // Another login from the same client is not.
    EXPECT_FALSE(limiter.BeginSignIn(QStringLiteral("rui@club.pt"), source, now).Refused);
    // After it, the count starts again.
    const auto after = limiter.BeginSignIn(login, source, now + l.LockMs);
    EXPECT_FALSE(after.Refused);
    EXPECT_EQ(after.DelayMs, 0);
}

TEST(GuessLimiter, ARightPasswordClearsTheFailuresAndOldFailuresLeaveTheWindow) {
    TGuessLimiter limiter;
    const QString login = QStringLiteral("ana@club.pt"), source = QStringLiteral("10.0.0.1");
    auto fail = [&](int aTimes, qint64 aAt) {
        for (int i = 0; i < aTimes; ++i) {
            limiter.BeginSignIn(login, source, aAt);
            limiter.FinishSignIn(login, source, false, aAt);
        }
    };
    fail(5, 0);
    EXPECT_EQ(limiter.BeginSignIn(login, source, 10).DelayMs, 1000);
    limiter.FinishSignIn(login, source, true, 10);
    EXPECT_EQ(limiter.BeginSignIn(login, source, 20).DelayMs, 0) << "a right password starts the count again";
    limiter.FinishSignIn(login, source, true, 20);
    // Nine failures, the first five of them more than the window ago: four count.
    fail(5, 0);
    fail(4, 15 * kMinute);
    const auto a = limiter.BeginSignIn(login, source, 15 * kMinute + 1);
    EXPECT_FALSE(a.Refused);
    EXPECT_EQ(a.DelayMs, 0);
}

// Attempts side by side each count from the moment they start, so none
// passes the lock while the others are still being checked.
TEST(GuessLimiter, AttemptsUnderWayCountTowardsTheLock) {
    TGuessLimiter limiter;
    const QString login = QStringLiteral("ana@club.pt"), source = QStringLiteral("10.0.0.1");
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(limiter.BeginSignIn(login, source, 0).Refused) << i;
    EXPECT_TRUE(limiter.BeginSignIn(login, source, 0).Refused);
    // One of them was right: the others are no longer counted against it.
    limiter.FinishSignIn(login, source, true, 0);
    EXPECT_FALSE(limiter.BeginSignIn(login, source, 0).Refused);
}

TEST(GuessLimiter, AClientFailingOnManyLoginsIsLockedAndOthersAreNot) {
    TGuessLimiter limiter;
    const int logins = limiter.Limits().SourceLogins;
    const QString source = QStringLiteral("10.0.0.9");
    for (int i = 0; i < logins; ++i) {
        const QString login = QStringLiteral("u%1@club.pt").arg(i);
        ASSERT_FALSE(limiter.BeginSignIn(login, source, 0).Refused) << i;
        limiter.FinishSignIn(login, source, false, 0);
    }
    EXPECT_TRUE(limiter.BeginSignIn(QStringLiteral("gestor@club.pt"), source, 1).Refused);
    EXPECT_FALSE(limiter.BeginSignIn(QStringLiteral("gestor@club.pt"), QStringLiteral("10.0.0.10"), 1).Refused);
    // Failing many times on one login is the login's lock, not the client's.
    TGuessLimiter other;
    for (int i = 0; i < 30; ++i)
        if (!other.BeginSignIn(QStringLiteral("ana@club.pt"), source, 0).Refused) other.FinishSignIn(QStringLiteral("ana@club.pt"), source, false, 0);
    EXPECT_FALSE(other.BeginSignIn(QStringLiteral("rui@club.pt"), source, 0).Refused);
}

TEST(GuessLimiter, PinsAndWrongPinsPerHourAcrossPins) {
    using R = TGuessLimiter::TPinRequest;
    TGuessLimiter limiter;
    const TGuessLimits& l = limiter.Limits();
    const QString login = QStringLiteral("ana@club.pt"), source = QStringLiteral("10.0.0.1");
    for (int i = 0; i < l.PinsPerLogin; ++i) EXPECT_EQ(limiter.RequestPin(login, source, i), R::Allowed) << i;
    EXPECT_EQ(limiter.RequestPin(login, source, 10), R::TooMany);
    EXPECT_EQ(limiter.RequestPin(login, source, l.PinWindowMs + 1), R::Allowed) << "an hour later";
    // Wrong guesses count across PINs; a right one does not count.
    qint64 now = l.PinWindowMs + 2;
    for (int i = 0; i < l.WrongPinsPerLogin - 1; ++i) {
        ASSERT_TRUE(limiter.BeginPinGuess(login, source, now));
        EXPECT_FALSE(limiter.FinishPinGuess(login, source, false, now));
    }
    ASSERT_TRUE(limiter.BeginPinGuess(login, source, now));
    EXPECT_FALSE(limiter.FinishPinGuess(login, source, true, now));
    ASSERT_TRUE(limiter.BeginPinGuess(login, source, now));
    EXPECT_TRUE(limiter.FinishPinGuess(login, source, false, now)) << "the last wrong PIN locks";
    EXPECT_FALSE(limiter.BeginPinGuess(login, source, now + l.PinWindowMs - 1));
    EXPECT_EQ(limiter.RequestPin(login, source, now + 1), R::Locked);
    EXPECT_TRUE(limiter.BeginPinGuess(login, source, now + l.PinWindowMs));
    // A recovery done clears the login's count.
    limiter.EndRecovery(login, true);
    EXPECT_EQ(limiter.RequestPin(login, source, now + l.PinWindowMs), R::Allowed);
}

TEST(GuessLimiter, APinCheckedIsThatPinsOnly) {
    TGuessLimiter limiter;
    const QString login = QStringLiteral("ana@club.pt");
    limiter.MarkPinChecked(login, 500);
    EXPECT_TRUE(limiter.PinChecked(login, 500));
    EXPECT_FALSE(limiter.PinChecked(login, 501));
    EXPECT_FALSE(limiter.PinChecked(QStringLiteral("rui@club.pt"), 500));
    limiter.RequestPin(login, QStringLiteral("10.0.0.1"), 0);
    EXPECT_FALSE(limiter.PinChecked(login, 500)) << "a new PIN voids the check";
    EXPECT_EQ(TGuessLimiter::LoginKey(QStringLiteral("  Ana@Club.PT ")), QStringLiteral("ana@club.pt"));
}

// ---------------------------------------------------------------- the server's answers

struct TAttemptAnswer {
    int Status = 0;
    int Kind = -1;
    bool Session = false;
};

// One sign-in of the desktop program on its own connection from aFrom.
TAttemptAnswer Attempt(const QString& aLogin, const QString& aPassword, const QHostAddress& aFrom) {
    TRawHttp http(Server().Port(), aFrom);
    const QString digest = TSysEncryptation::MD5WithPassForEncrypt(TSysEncryptation::MD5(aPassword));
    const QByteArray os = "{\"$type\":\"DB.Schema.View.TOSVer\",\"FId\":0}";
    const QByteArray app = "{\"$type\":\"DB.Schema.View.TAppVer\",\"FId\":0,\"FModuleId\":" + QByteArray::number(int(TModuleId::R7XVantor)) + "}";
    const THttpAnswer a = http.Call("POST", "TSMAuth/%22Authentication2%22/" + aLogin.toUtf8().toPercentEncoding() + "/" +
                                                digest.toLatin1() + "/True/True/",
                                    "{\"_parameters\":[" + os + "," + app + "]}");
    TAttemptAnswer r;
    r.Status = a.Status;
    r.Session = a.Header("Pragma").contains("dssession=");
    r.Kind = QJsonDocument::fromJson(a.Result()).object().value(QStringLiteral("FMessageKind")).toInt(-1);
    return r;
}

QList<int> LoggedKinds(const QString& aEmail, qint64 aAfterId) {
    QList<int> kinds;
    Server().RunOnServer([&](TVantorService& s) {
        QSqlQuery q(s.Store().Database());
        q.prepare(QStringLiteral("SELECT \"MessageKind\" FROM \"ULogin\" WHERE \"UserEmail\" = ? AND \"Id\" > ? ORDER BY \"Id\""));
        q.addBindValue(aEmail);
        q.addBindValue(aAfterId);
        q.exec();
        while (q.next()) kinds << q.value(0).toInt();
    });
    return kinds;
}

qint64 LastLogId() { return ScalarOnServer(QStringLiteral("SELECT COALESCE(MAX(\"Id\"), 0) FROM \"ULogin\"")).toLongLong(); }

class ServerSignInLimits : public TServerFixture {};

TEST_F(ServerSignInLimits, RepeatedFailuresSlowThenLockTheLoginAndEveryAttemptIsLogged) {
    const QHostAddress from(QStringLiteral("127.0.0.21"));
    const QString login = QStringLiteral("treinador@demo.vantor");
    const qint64 logged = LastLogId();
    const quint64 delayed = Server().DelayedAnswers();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Attempt(login, QStringLiteral("errada"), from).Kind, 1) << i;
    EXPECT_EQ(Server().DelayedAnswers(), delayed) << "the first failures are answered at once";
    for (int i = 5; i < 10; ++i) EXPECT_EQ(Attempt(login, QStringLiteral("errada"), from).Kind, 1) << i;
    EXPECT_EQ(Server().DelayedAnswers(), delayed + 5) << "each further attempt is answered later";
    // Locked: the right password is refused too, with the text the client shows.
    const TAttemptAnswer locked = Attempt(login, TVantorService::DemoPassword(), from);
    EXPECT_EQ(locked.Status, 200);
    EXPECT_EQ(locked.Kind, int(TULoginMessage::ulmUserDisabled));
    EXPECT_FALSE(locked.Session);
    EXPECT_EQ(TSysConnection::MessageOfCode(locked.Kind), QStringLiteral("Utilizador inativo. Contacte o ginásio."));
    // The lock is the login's, from any client.
    EXPECT_EQ(Attempt(login, TVantorService::DemoPassword(), QHostAddress(QStringLiteral("127.0.0.22"))).Kind, int(TULoginMessage::ulmUserDisabled));
    // Another login of the same client signs in.
    EXPECT_TRUE(Attempt(QStringLiteral("gestor@demo.vantor"), TVantorService::DemoPassword(), from).Session);
    QList<int> expected(10, int(TULoginMessage::ulmWrongUserOrPass));
    expected << int(TULoginMessage::ulmUserDisabled) << int(TULoginMessage::ulmUserDisabled);
    EXPECT_EQ(LoggedKinds(login, logged), expected);
    // The e-mail as typed counts, whatever its case, named login or not.
    const QString unknown = QStringLiteral("Ninguem.Aqui@demo.vantor");
    for (int i = 0; i < 10; ++i) Attempt(i % 2 ? unknown : unknown.toLower(), QStringLiteral("x"), from);
    EXPECT_EQ(Attempt(unknown, QStringLiteral("x"), from).Kind, int(TULoginMessage::ulmUserDisabled));
}

TEST_F(ServerSignInLimits, AClientFailingAcrossManyLoginsIsLockedAndOtherClientsAreNot) {
    const QHostAddress from(QStringLiteral("127.0.0.23"));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Attempt(QStringLiteral("varrimento%1@demo.vantor").arg(i), QStringLiteral("x"), from).Kind, 1) << i;
    const TAttemptAnswer locked = Attempt(QStringLiteral("gestor@demo.vantor"), TVantorService::DemoPassword(), from);
    EXPECT_EQ(locked.Kind, int(TULoginMessage::ulmUserDisabled));
    EXPECT_FALSE(locked.Session);
    EXPECT_TRUE(Attempt(QStringLiteral("gestor@demo.vantor"), TVantorService::DemoPassword(), QHostAddress(QStringLiteral("127.0.0.24"))).Session);
}

// The suites sign in many times in a row: what succeeds never counts, and
// a right password clears the failures before it.
TEST_F(ServerSignInLimits, SignInsThatSucceedNeverCount) {
    const QHostAddress from(QStringLiteral("127.0.0.25"));
    const QString login = QStringLiteral("comercial@demo.vantor");
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(Attempt(login, TVantorService::DemoPassword(), from).Session) << i;
    const quint64 delayed = Server().DelayedAnswers();
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Attempt(login, QStringLiteral("errada"), from).Kind, 1);
        EXPECT_TRUE(Attempt(login, TVantorService::DemoPassword(), from).Session) << round;
    }
    EXPECT_EQ(Server().DelayedAnswers(), delayed) << "four failures between right passwords are never slowed";
}

// A disabled login and an unpaid member are told why whether the password
// is right or not: the answer never confirms a password.
TEST_F(ServerSignInLimits, ADisabledOrUnpaidLoginAnswersAlikeWithARightOrAWrongPassword) {
    struct TCase {
        const char* Login;
        TModuleId Module;
        TULoginMessage Logged;
    };
    const TCase cases[] = {
        {"inativo@demo.vantor", TModuleId::R7XVantor, TULoginMessage::ulmUserDisabled},
        {"socio.devedor@demo.vantor", TModuleId::TovuMember, TULoginMessage::ulmUnpaidMember},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Login);
        const QString login = QString::fromLatin1(c.Login);
        const qint64 logged = LastLogId();
        QJsonObject answers[2];
        for (int right = 0; right < 2; ++right) {
            TRawHttp http(Server().Port(), QHostAddress(QStringLiteral("127.0.0.26")));
            const QString password = right ? TVantorService::DemoPassword() : QStringLiteral("errada");
            const QString digest = TSysEncryptation::MD5WithPassForEncrypt(TSysEncryptation::MD5(password));
            const THttpAnswer a = http.Call("GET", "TSMAuth/Authentication4/" + login.toUtf8().toPercentEncoding() + "/" + digest.toLatin1() +
                                                       "/True/True/0/0/0/0/0/0/0/Android/" + QByteArray::number(int(c.Module)) +
                                                       "/4/1/1//dev-1/False/True/");
            EXPECT_EQ(a.Status, 200);
            EXPECT_FALSE(a.Header("Pragma").contains("dssession="));
            // Everything but the log row's own key and moment.
            answers[right] = QJsonDocument::fromJson(a.Result()).object();
            for (const char* own : {"FId", "FRecVersion"}) answers[right].remove(QLatin1String(own));
        }
        EXPECT_EQ(answers[0], answers[1]) << QJsonDocument(answers[1]).toJson().constData();
        EXPECT_EQ(answers[1].value(QStringLiteral("FMessageKind")).toInt(), int(c.Logged));
        EXPECT_EQ(LoggedKinds(login, logged), QList<int>({int(c.Logged), int(c.Logged)}));
    }
}

// A slowed answer waits on the front's timers: with every worker free, a
// call of another client is answered while three slowed sign-ins wait.
class ServerSlowedAnswers : public TOwnServerFixture {
protected:
    static void SetUpTestSuite() {
        StartOwn(QStringLiteral("server-slowed"), [](TServerOptions& o) {
            o.Workers = 2;
            // Far longer than the test: what is held stays held.
            o.SignInSlowMs = 600000;
        });
    }
    static QByteArray SignInRequest() {
        return "GET /datasnap/rest/TSMAuth/Authentication/ninguem%40slow.test/00/True/True/ HTTP/1.1\r\nAuthorization: " +
               BasicAuthorization() + "\r\n\r\n";
    }
};

TEST_F(ServerSlowedAnswers, NoWorkerWaitsForASlowedAnswer) {
    for (int i = 0; i < 5; ++i) {
        TRawHttp http(Port());
        ASSERT_EQ(http.Send(SignInRequest()).Status, 200) << i;
    }
    std::vector<std::unique_ptr<TRawHttp>> slowed;
    for (int i = 0; i < 3; ++i) {
        slowed.push_back(std::make_unique<TRawHttp>(Port()));
        slowed.back()->Socket().write(SignInRequest());
        ASSERT_TRUE(slowed.back()->Socket().waitForBytesWritten(3000));
    }
    QElapsedTimer waited;
    waited.start();
    while (OwnServer().HeldAnswers() < 3 && waited.elapsed() < 20000) QThread::msleep(5);
    ASSERT_EQ(OwnServer().HeldAnswers(), 3);
    TRawHttp other(Port());
    EXPECT_EQ(other.Send("GET /datasnap/rest/DSAdmin/GetPlatformName/ HTTP/1.1\r\nAuthorization: " + BasicAuthorization() + "\r\n\r\n").Status,
              200);
    EXPECT_EQ(OwnServer().HeldAnswers(), 3);
    for (auto& s : slowed) EXPECT_EQ(s->Socket().bytesAvailable(), 0);
}

}  // namespace
