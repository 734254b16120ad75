// Bounds on guessing a password: a login's failures slow its sign-ins and
// then lock it, a client failing across many logins is locked too, every
// attempt is in the sign-in log, and what succeeds never counts. A lock
// holds only where the guesses are: a source where a login signed in keeps
// its own count for it, and recovery's lock never stops a sign-in. The
// counting itself is checked on its own clock; the server's answers over
// HTTP, each client on a loopback address of its own.

#include "ServerTestEnv.h"

#include "Server.Logins.h"
#include "SysEncryptation.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

#include <sqlite3.h>

namespace {

using namespace ServerTest;

constexpr qint64 kMinute = 60000;

// One attempt counted and finished.
TGuessLimiter::TSignInAttempt Try(TGuessLimiter& aLimiter, const QString& aLogin, const QString& aSource, bool aRight, qint64 aNow) {
    const TGuessLimiter::TSignInAttempt a = aLimiter.BeginSignIn(aLogin, aSource, aNow);
    aLimiter.FinishSignIn(a, aRight, aNow);
    return a;
}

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
        const auto a = Try(limiter, login, source, false, now);
        EXPECT_FALSE(a.Refused);
        EXPECT_EQ(a.DelayMs, delay);
        now += 1000;
    }
    // Locked: refused whatever would be sent, for the lock's whole time.
    EXPECT_TRUE(limiter.BeginSignIn(login, source, now).Refused);
    EXPECT_EQ(limiter.BeginSignIn(login, source, now).Lock, TGuessLimiter::TLock::Login);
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
        for (int i = 0; i < aTimes; ++i) Try(limiter, login, source, false, aAt);
    };
    fail(5, 0);
    EXPECT_EQ(Try(limiter, login, source, true, 10).DelayMs, 1000);
    EXPECT_EQ(Try(limiter, login, source, true, 20).DelayMs, 0) << "a right password starts the count again";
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
    std::vector<TGuessLimiter::TSignInAttempt> underWay;
    for (int i = 0; i < 10; ++i) {
        underWay.push_back(limiter.BeginSignIn(login, source, 0));
        EXPECT_FALSE(underWay.back().Refused) << i;
    }
    EXPECT_TRUE(limiter.BeginSignIn(login, source, 0).Refused);
    // One of them was right: the others are no longer counted against it.
    limiter.FinishSignIn(underWay.front(), true, 0);
    EXPECT_FALSE(limiter.BeginSignIn(login, source, 0).Refused);
}

TEST(GuessLimiter, AClientFailingOnManyLoginsIsLockedAndOthersAreNot) {
    TGuessLimiter limiter;
    const int logins = limiter.Limits().SourceLogins;
    const QString source = QStringLiteral("10.0.0.9");
    for (int i = 0; i < logins; ++i) ASSERT_FALSE(Try(limiter, QStringLiteral("u%1@club.pt").arg(i), source, false, 0).Refused) << i;
    EXPECT_TRUE(limiter.BeginSignIn(QStringLiteral("gestor@club.pt"), source, 1).Refused);
    EXPECT_EQ(limiter.BeginSignIn(QStringLiteral("gestor@club.pt"), source, 1).Lock, TGuessLimiter::TLock::Source);
    EXPECT_FALSE(limiter.BeginSignIn(QStringLiteral("gestor@club.pt"), QStringLiteral("10.0.0.10"), 1).Refused);
    // Failing many times on one login is the login's lock, not the client's.
    TGuessLimiter other;
    for (int i = 0; i < 30; ++i) Try(other, QStringLiteral("ana@club.pt"), source, false, 0);
    EXPECT_FALSE(other.BeginSignIn(QStringLiteral("rui@club.pt"), source, 0).Refused);
}

// Where the login signed in lately, the guesses from elsewhere do not lock
// it: that source keeps its own count, with the same delays and lock, which
// hold there alone. A right password there clears only its own count.
TEST(GuessLimiter, ASourceWhereTheLoginSignedInKeepsItsOwnCount) {
    TGuessLimiter limiter;
    const TGuessLimits& l = limiter.Limits();
    const QString login = QStringLiteral("ana@club.pt"), desk = QStringLiteral("10.0.0.1"), guesser = QStringLiteral("10.9.9.9");
    limiter.Trust(login, desk, 0);
    for (int i = 0; i < l.LockAfter; ++i) Try(limiter, login, guesser, false, 10);
    EXPECT_TRUE(limiter.BeginSignIn(login, guesser, 20).Refused);
    EXPECT_TRUE(limiter.BeginSignIn(login, QStringLiteral("10.9.9.8"), 20).Refused) << "the login's lock holds at any other source";
    const auto atDesk = Try(limiter, login, desk, false, 20);
    EXPECT_FALSE(atDesk.Refused);
    EXPECT_TRUE(atDesk.Trusted);
    EXPECT_EQ(atDesk.DelayMs, 0) << "the guesser's failures are not the desk's";
    EXPECT_FALSE(Try(limiter, login, desk, true, 30).Refused);
    EXPECT_TRUE(limiter.BeginSignIn(login, guesser, 40).Refused) << "a right password at the desk lifts no lock elsewhere";
    // The desk's own failures slow and lock the login there, and there only.
    qint64 delay = -1;
    for (int i = 0; i < l.LockAfter; ++i) delay = Try(limiter, login, desk, false, 50).DelayMs;
    EXPECT_EQ(delay, l.SlowMaxMs);
    EXPECT_TRUE(limiter.BeginSignIn(login, desk, 60).Refused);
    EXPECT_FALSE(limiter.BeginSignIn(QStringLiteral("rui@club.pt"), desk, 60).Refused);
    // Trust lasts its window from the last sign-in.
    TGuessLimiter later;
    later.Trust(login, desk, 0);
    EXPECT_TRUE(later.Trusted(login, desk, l.TrustMs - 1));
    EXPECT_FALSE(later.Trusted(login, desk, l.TrustMs));
    for (int i = 0; i < l.LockAfter; ++i) Try(later, login, guesser, false, l.TrustMs);
    EXPECT_TRUE(later.BeginSignIn(login, desk, l.TrustMs).Refused) << "a source trusted no more is any source";
}

// A source locked for failing on many logins still lets in a login that
// signed in there lately; its failures there are no spraying.
TEST(GuessLimiter, ASourceLockLetsInALoginThatSignedInThere) {
    TGuessLimiter limiter;
    const TGuessLimits& l = limiter.Limits();
    const QString desk = QStringLiteral("10.0.0.7"), known = QStringLiteral("rececao@club.pt");
    limiter.Trust(known, desk, 0);
    for (int i = 0; i < 3; ++i) Try(limiter, known, desk, false, 1);
    for (int i = 0; i < l.SourceLogins - 1; ++i) Try(limiter, QStringLiteral("u%1@club.pt").arg(i), desk, false, 2);
    EXPECT_FALSE(limiter.BeginSignIn(QStringLiteral("outro@club.pt"), desk, 3).Refused) << "the known login's typos did not count";
    Try(limiter, QStringLiteral("outro@club.pt"), desk, false, 3);
    const auto locked = limiter.BeginSignIn(QStringLiteral("novo@club.pt"), desk, 4);
    EXPECT_TRUE(locked.Refused);
    EXPECT_EQ(locked.Lock, TGuessLimiter::TLock::Source);
    EXPECT_FALSE(Try(limiter, known, desk, true, 4).Refused);
}

// Five wrong PINs lock the recovery of the login, never its sign-in.
TEST(GuessLimiter, RecoveryLockHoldsOnlyThePinPath) {
    TGuessLimiter limiter;
    const QString login = QStringLiteral("ana@club.pt"), source = QStringLiteral("10.0.0.1");
    bool locked = false;
    for (int i = 0; i < limiter.Limits().WrongPinsPerLogin; ++i) {
        ASSERT_TRUE(limiter.BeginPinGuess(login, source, 0));
        locked = limiter.FinishPinGuess(login, source, false, 0);
    }
    EXPECT_TRUE(locked);
    EXPECT_EQ(limiter.RequestPin(login, source, 1), TGuessLimiter::TPinRequest::Locked);
    const auto a = Try(limiter, login, source, true, 1);
    EXPECT_FALSE(a.Refused);
    EXPECT_EQ(a.DelayMs, 0);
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

// Recovery follows the sign-in's rule: wrong PINs from elsewhere (and a
// source locked for guessing over many e-mails) leave the recovery of a
// login usable at a source where it signed in, which keeps a count of its own.
TEST(GuessLimiter, RecoveryAtASourceWhereTheLoginSignedInKeepsItsOwnCount) {
    using R = TGuessLimiter::TPinRequest;
    TGuessLimiter limiter;
    const TGuessLimits& l = limiter.Limits();
    const QString login = QStringLiteral("ana@club.pt"), desk = QStringLiteral("10.0.0.1"), guesser = QStringLiteral("10.0.0.9"),
                  elsewhere = QStringLiteral("10.0.0.7");
    limiter.Trust(login, desk, 0);
    const auto wrongPins = [&](const QString& aLogin, const QString& aSource, int aCount) {
        bool locked = false;
        for (int i = 0; i < aCount; ++i) {
            if (!limiter.BeginPinGuess(aLogin, aSource, 1)) return true;
            locked = limiter.FinishPinGuess(aLogin, aSource, false, 1);
        }
        return locked;
    };
    EXPECT_TRUE(wrongPins(login, guesser, l.WrongPinsPerLogin + 1));
    EXPECT_EQ(limiter.RequestPin(login, guesser, 2), R::Locked);
    EXPECT_EQ(limiter.RequestPin(login, elsewhere, 2), R::Locked) << "the login's count away from its desk";
    EXPECT_EQ(limiter.RequestPin(login, desk, 2), R::Allowed) << "its desk keeps its own";
    // The guesser's address locked for guessing over many e-mails.
    for (int i = 0; i < l.WrongPinsPerSource; ++i) wrongPins(QStringLiteral("spray%1@club.pt").arg(i), desk, 1);
    EXPECT_EQ(limiter.RequestPin(QStringLiteral("rui@club.pt"), desk, 3), R::Locked) << "a login that never signed in there";
    EXPECT_EQ(limiter.RequestPin(login, desk, 3), R::Allowed);
    // The desk's own wrong PINs lock it, by the same bound.
    EXPECT_FALSE(wrongPins(login, desk, l.WrongPinsPerLogin - 1));
    EXPECT_TRUE(wrongPins(login, desk, 1));
    EXPECT_EQ(limiter.RequestPin(login, desk, 4), R::Locked);
    EXPECT_EQ(limiter.RequestPin(login, desk, 1 + l.PinWindowMs), R::Allowed) << "for an hour";
}

// What the limiter counts outlives it: a limiter that takes up what another
// gave its keeper holds the same locks and counts for the rest of their
// time, on a clock of its own; what has run out is given back as nothing.
TEST(GuessLimiter, WhatItCountsOutlivesItThroughItsKeeper) {
    using R = TGuessLimiter::TPinRequest;
    std::map<QString, QByteArray> kept;
    const auto keeper = [&kept](std::vector<std::pair<QString, QByteArray>> aStates) {
        for (auto& [key, state] : aStates) {
            if (state.isEmpty()) kept.erase(key);
            else kept[key] = state;
        }
    };
    const QString login = QStringLiteral("ana@club.pt"), desk = QStringLiteral("10.0.0.1"), guesser = QStringLiteral("10.0.0.9");
    const qint64 lockMs = TGuessLimits().LockMs;
    {
        TGuessLimiter first;
        first.SetKeeper(keeper, 0);
        first.Trust(login, desk, 0);
        for (int i = 0; i < first.Limits().LockAfter; ++i) Try(first, login, guesser, false, 1000);
        for (int i = 0; i < 3; ++i) Try(first, login, desk, false, 1000);
        for (int i = 0; i < first.Limits().WrongPinsPerLogin; ++i) {
            ASSERT_TRUE(first.BeginPinGuess(login, desk, 1000));
            first.FinishPinGuess(login, desk, false, 1000);
        }
        // A right password leaves nothing new to keep.
        Try(first, QStringLiteral("rui@club.pt"), desk, true, 1000);
        EXPECT_EQ(kept.count(QStringLiteral("lrui@club.pt")), 0u);
    }
    ASSERT_EQ(kept.count(QLatin1Char('l') + login), 1u);
    std::vector<std::pair<QString, QByteArray>> states(kept.begin(), kept.end());
    // The second starts its clock a minute later than the first's zero.
    TGuessLimiter second;
    second.SetKeeper(keeper, kMinute);
    second.Trust(login, desk, -kMinute);
    second.Restore(states, 0);
    EXPECT_TRUE(second.BeginSignIn(login, guesser, 0).Refused) << "the lock holds";
    EXPECT_EQ(second.RequestPin(login, desk, 0), R::Locked) << "the desk's recovery lock holds";
    EXPECT_EQ(second.RequestPin(login, guesser, 0), R::Allowed) << "elsewhere was not locked";
    // The desk counted three failures before: seven more lock it.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Try(second, login, desk, false, 10).Refused) << i;
    EXPECT_FALSE(Try(second, login, desk, false, 10).Refused);
    EXPECT_TRUE(second.BeginSignIn(login, desk, 11).Refused);
    // The first's lock ends when it would have: 15 minutes after its moment, on the second's clock.
    const qint64 lockEnd = 1000 + lockMs - kMinute;
    EXPECT_TRUE(second.BeginSignIn(login, guesser, lockEnd - 1).Refused);
    const auto after = second.BeginSignIn(login, guesser, lockEnd);
    EXPECT_FALSE(after.Refused);
    second.FinishSignIn(after, true, lockEnd);

    // Taken up after everything ran out: nothing held, nothing kept.
    const std::vector<std::pair<QString, QByteArray>> old(kept.begin(), kept.end());
    TGuessLimiter third;
    third.SetKeeper(keeper, 10 * lockMs);
    third.Restore(old, 0);
    EXPECT_FALSE(third.BeginSignIn(login, desk, 0).Refused);
    EXPECT_TRUE(kept.empty()) << kept.begin()->first.toStdString() << " " << kept.begin()->second.toStdString();
}

// ---------------------------------------------------------------- the server's answers

struct TAttemptAnswer {
    int Status = 0;
    int Kind = -1;
    bool Session = false;
};

// One sign-in of the desktop program on its own connection from aFrom (to
// the suites' server, or the one on aPort).
TAttemptAnswer Attempt(const QString& aLogin, const QString& aPassword, const QHostAddress& aFrom, quint16 aPort = 0) {
    TRawHttp http(aPort ? aPort : Server().Port(), aFrom);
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

constexpr int kLocked = int(TULoginMessage::ulmTooManyFailedAttempts);

// What a case locked is unlocked again: the suites after it sign these in.
void ForgetFailures(const QStringList& aLogins) {
    Server().RunOnServer([&](TVantorService& s) {
        for (const QString& l : aLogins) {
            s.Guesses().ClearSignIn(TGuessLimiter::LoginKey(l));
            s.Guesses().EndRecovery(TGuessLimiter::LoginKey(l), true);
        }
    });
}

class ServerSignInLimits : public TServerFixture {
protected:
    void TearDown() override {
        TDateTime::SetClock(nullptr);
        TServerFixture::TearDown();
    }
    // The store's clock held at one moment (the lock's rows go by the minute).
    void HoldClock() {
        FNow = TDateTime::Now();
        TDateTime::SetClock([this] { return FNow; });
    }
    TDateTime FNow;
};

TEST_F(ServerSignInLimits, RepeatedFailuresSlowThenLockTheLoginAndEveryAttemptIsLogged) {
    const QHostAddress from(QStringLiteral("127.0.0.21"));
    const QString login = QStringLiteral("treinador@demo.vantor");
    const qint64 logged = LastLogId();
    const quint64 delayed = Server().DelayedAnswers();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Attempt(login, QStringLiteral("errada"), from).Kind, 1) << i;
    EXPECT_EQ(Server().DelayedAnswers(), delayed) << "the first failures are answered at once";
    for (int i = 5; i < 10; ++i) EXPECT_EQ(Attempt(login, QStringLiteral("errada"), from).Kind, 1) << i;
    EXPECT_EQ(Server().DelayedAnswers(), delayed + 5) << "each further attempt is answered later";
    // Locked: the right password is refused too, with the lock's own kind
    // and text, the same as for a wrong one.
    const TAttemptAnswer locked = Attempt(login, TVantorService::DemoPassword(), from);
    EXPECT_EQ(locked.Status, 200);
    EXPECT_EQ(locked.Kind, kLocked);
    EXPECT_FALSE(locked.Session);
    EXPECT_EQ(Attempt(login, QStringLiteral("errada"), from).Kind, kLocked);
    EXPECT_TRUE(TSysConnection::MessageOfCode(locked.Kind).startsWith(QStringLiteral("Demasiadas tentativas falhadas")))
        << TSysConnection::MessageOfCode(locked.Kind).toStdString();
    // The lock is the login's, from any client where it did not sign in.
    EXPECT_EQ(Attempt(login, TVantorService::DemoPassword(), QHostAddress(QStringLiteral("127.0.0.22"))).Kind, kLocked);
    // Another login of the same client signs in.
    EXPECT_TRUE(Attempt(QStringLiteral("gestor@demo.vantor"), TVantorService::DemoPassword(), from).Session);
    // One row for the lock at each client in the minute.
    QList<int> expected(10, int(TULoginMessage::ulmWrongUserOrPass));
    const QList<int> logged10 = LoggedKinds(login, logged);
    EXPECT_EQ(logged10.mid(0, 10), expected);
    EXPECT_GE(logged10.size(), 12);
    for (int kind : logged10.mid(10)) EXPECT_EQ(kind, kLocked);
    // The e-mail as typed counts, whatever its case, named login or not.
    const QString unknown = QStringLiteral("Ninguem.Aqui@demo.vantor");
    for (int i = 0; i < 10; ++i) Attempt(i % 2 ? unknown : unknown.toLower(), QStringLiteral("x"), from);
    EXPECT_EQ(Attempt(unknown, QStringLiteral("x"), from).Kind, kLocked);
    ForgetFailures({login, unknown});
}

TEST_F(ServerSignInLimits, AClientFailingAcrossManyLoginsIsLockedAndOtherClientsAreNot) {
    const QHostAddress from(QStringLiteral("127.0.0.23"));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Attempt(QStringLiteral("varrimento%1@demo.vantor").arg(i), QStringLiteral("x"), from).Kind, 1) << i;
    const TAttemptAnswer locked = Attempt(QStringLiteral("gestor@demo.vantor"), TVantorService::DemoPassword(), from);
    EXPECT_EQ(locked.Kind, kLocked);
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

// Ten guesses from one address lock a login everywhere but where it signed
// in lately: there it signs in, also after the server read its counts again
// from the store (the sources it signed in at and the counts are kept there).
TEST_F(ServerSignInLimits, FailuresFromAnotherSourceLeaveTheLoginUsableWhereItSignedIn) {
    const QHostAddress desk(QStringLiteral("127.0.0.41")), guesser(QStringLiteral("127.0.0.42")), elsewhere(QStringLiteral("127.0.0.43"));
    const QString login = QStringLiteral("nutricionista@demo.vantor");
    ASSERT_TRUE(Attempt(login, TVantorService::DemoPassword(), desk).Session);
    const auto lockFrom = [&](const QHostAddress& aFrom) {
        for (int i = 0; i < 10; ++i) EXPECT_EQ(Attempt(login, QStringLiteral("errada%1").arg(i), aFrom).Kind, 1) << i;
        EXPECT_EQ(Attempt(login, TVantorService::DemoPassword(), aFrom).Kind, kLocked);
    };
    lockFrom(guesser);
    EXPECT_EQ(Attempt(login, TVantorService::DemoPassword(), elsewhere).Kind, kLocked);
    const quint64 delayed = Server().DelayedAnswers();
    EXPECT_TRUE(Attempt(login, TVantorService::DemoPassword(), desk).Session);
    EXPECT_EQ(Server().DelayedAnswers(), delayed) << "the guesser's failures do not slow the desk";
    EXPECT_EQ(ScalarOnServer(QStringLiteral("SELECT COUNT(*) FROM \"SignInTrust\" WHERE \"Login\" = ? AND \"Source\" LIKE '%127.0.0.41'"), {login})
                  .toInt(),
              1);
    Server().RunOnServer([](TVantorService& s) { s.ForgetCalls(); });
    EXPECT_EQ(Attempt(login, TVantorService::DemoPassword(), guesser).Kind, kLocked) << "the lock is known from the store";
    EXPECT_TRUE(Attempt(login, TVantorService::DemoPassword(), desk).Session) << "the desk is known from the store";
    ForgetFailures({login});
}

// A source locked after failing on twenty logins (a guesser behind the
// club's address) still lets in a login that signed in there before.
TEST_F(ServerSignInLimits, ASourceLockDoesNotRefuseALoginThatSignedInThere) {
    const QHostAddress desk(QStringLiteral("127.0.0.44"));
    const QString known = QStringLiteral("comercial@demo.vantor");
    ASSERT_TRUE(Attempt(known, TVantorService::DemoPassword(), desk).Session);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Attempt(QStringLiteral("spray%1@demo.vantor").arg(i), QStringLiteral("x"), desk).Kind, 1) << i;
    EXPECT_EQ(Attempt(QStringLiteral("spray99@demo.vantor"), QStringLiteral("x"), desk).Kind, kLocked);
    EXPECT_EQ(Attempt(QStringLiteral("coordenador@demo.vantor"), TVantorService::DemoPassword(), desk).Kind, kLocked)
        << "a login that never signed in here is refused";
    EXPECT_TRUE(Attempt(known, TVantorService::DemoPassword(), desk).Session);
}

// Five wrong PINs lock the recovery of a login, and its sign-in goes on.
TEST_F(ServerSignInLimits, RecoveryLockDoesNotBlockSignIn) {
    const QHostAddress from(QStringLiteral("127.0.0.45"));
    const QString login = QStringLiteral("coordenador@demo.vantor");
    const auto call = [&](const QByteArray& aPath) {
        TRawHttp http(Server().Port(), from);
        return http.Call("GET", aPath);
    };
    for (int i = 0; i < 5; ++i) EXPECT_EQ(call("TSMUserX/CheckValidationPIN/coordenador%40demo.vantor/00000" + QByteArray::number(i) + "/").Result(), "false");
    EXPECT_TRUE(call("TSMUserX/SendValidationPIN/coordenador%40demo.vantor/").Body.contains("bloqueada"));
    EXPECT_TRUE(Attempt(login, TVantorService::DemoPassword(), from).Session);
    EXPECT_TRUE(Attempt(login, TVantorService::DemoPassword(), QHostAddress(QStringLiteral("127.0.0.46"))).Session);
    ForgetFailures({login});
}

// A flood of locked sign-ins writes one row a minute for the lock and the
// client, with how many attempts it stands for.
TEST_F(ServerSignInLimits, LockedAttemptsWriteOneRowAMinuteWithTheirCount) {
    HoldClock();
    const QHostAddress from(QStringLiteral("127.0.0.47"));
    const QString login = QStringLiteral("minuto.bloqueio@demo.vantor");
    const qint64 logged = LastLogId();
    for (int i = 0; i < 10; ++i) Attempt(login, QStringLiteral("x"), from);
    for (int i = 0; i < 30; ++i) ASSERT_EQ(Attempt(login, QStringLiteral("x"), from).Kind, kLocked) << i;
    Server().RunOnServer([](TVantorService& s) { s.SignInLog().Flush(); });
    const auto lockRows = [&] {
        QList<qint64> rows;
        Server().RunOnServer([&](TVantorService& s) {
            QSqlQuery q(s.Store().Database());
            q.prepare(QStringLiteral("SELECT l.\"Id\", COALESCE(r.\"Attempts\", 1) FROM \"ULogin\" l LEFT JOIN \"ULoginRepeat\" r ON r.\"ULoginId\" = l.\"Id\" "
                                     "WHERE l.\"UserEmail\" = ? AND l.\"MessageKind\" = ? AND l.\"Id\" > ? ORDER BY l.\"Id\""));
            q.addBindValue(login);
            q.addBindValue(kLocked);
            q.addBindValue(logged);
            q.exec();
            while (q.next()) rows << q.value(1).toLongLong();
        });
        return rows;
    };
    EXPECT_EQ(lockRows(), QList<qint64>{30});
    EXPECT_EQ(LoggedKinds(login, logged).count(int(TULoginMessage::ulmWrongUserOrPass)), 10);
    FNow = FNow.AddMinutes(1);
    EXPECT_EQ(Attempt(login, QStringLiteral("x"), from).Kind, kLocked);
    EXPECT_EQ(lockRows(), (QList<qint64>{30, 1}));
    ForgetFailures({login});
}

// A locked sign-in writes nothing once its minute's row is there: it is
// answered while another connection holds the write lock.
TEST_F(ServerSignInLimits, ALockedSignInIsAnsweredWhileAWriterHoldsTheLock) {
    HoldClock();
    const QHostAddress from(QStringLiteral("127.0.0.48"));
    const QString login = QStringLiteral("escritor.bloqueio@demo.vantor");
    for (int i = 0; i < 11; ++i) Attempt(login, QStringLiteral("x"), from);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("signin-writer"));
        db.setDatabaseName(DatabaseFile());
        ASSERT_TRUE(db.open());
        QSqlQuery hold(db);
        ASSERT_TRUE(hold.exec(QStringLiteral("PRAGMA busy_timeout = 15000")));
        ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        for (int i = 0; i < 5; ++i) {
            const TAttemptAnswer a = Attempt(login, TVantorService::DemoPassword(), from);
            EXPECT_EQ(a.Status, 200) << i;
            EXPECT_EQ(a.Kind, kLocked) << i;
        }
        EXPECT_TRUE(hold.exec(QStringLiteral("ROLLBACK")));
        hold.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("signin-writer"));
    ForgetFailures({login});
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
        ASSERT_TRUE(slowed.back()->Socket().waitForBytesWritten(30000));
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

// Recovery's counts follow the sign-in's rule: six wrong PINs from an
// address where the login never signed in lock its recovery there and
// elsewhere, and leave the desk where it signed in its own count.
TEST_F(ServerSignInLimits, WrongPinsFromElsewhereLeaveTheDeskItsRecovery) {
    const QHostAddress desk(QStringLiteral("127.0.0.47")), guesser(QStringLiteral("127.0.0.9")), elsewhere(QStringLiteral("127.0.0.48"));
    const QString login = QStringLiteral("nutricionista@demo.vantor");
    const auto call = [](const QHostAddress& aFrom, const QByteArray& aPath) {
        TRawHttp http(Server().Port(), aFrom);
        return http.Call("GET", aPath);
    };
    const QByteArray check = "TSMUserX/CheckValidationPIN/nutricionista%40demo.vantor/";
    const QByteArray send = "TSMUserX/SendValidationPIN/nutricionista%40demo.vantor/";
    ASSERT_TRUE(Attempt(login, TVantorService::DemoPassword(), desk).Session);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(call(guesser, check + "00000" + QByteArray::number(i) + "/").Result(), "false") << i;
    EXPECT_TRUE(call(guesser, send).Body.contains("demasiados PINs errados"));
    EXPECT_TRUE(call(elsewhere, send).Body.contains("demasiados PINs errados"));
    const THttpAnswer sent = call(desk, send);
    EXPECT_TRUE(sent.Body.contains("Foi enviado um PIN")) << sent.Body.toStdString();
    EXPECT_FALSE(sent.Body.contains("demasiados")) << sent.Body.toStdString();
    // The desk's own wrong PINs lock it by the same bound, and survive the store being read again.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(call(desk, check + "00000" + QByteArray::number(i) + "/").Result(), "false") << i;
    Server().RunOnServer([](TVantorService& s) { s.ForgetCalls(); });
    EXPECT_TRUE(call(desk, send).Body.contains("demasiados PINs errados"));
    ForgetFailures({login});
}

// Every lock and count outlives a restart of the server on its database:
// the login locked at its own desk stays locked there, and so does its
// recovery.
class ServerSignInRestart : public ::testing::Test {
protected:
    void SetUp() override {
        FFolder = TestSupport::MakeTempDir(QStringLiteral("sign-in-restart"));
        FOptions.Port = 0;
        FOptions.Account = kAccount;
        FOptions.Database = FFolder + QStringLiteral("/restart.db");
        FOptions.Seed = false;
        FOptions.Report = false;
        FOptions.Outbox = FFolder + QStringLiteral("/outbox");
        FOptions.SignInSlowMs = 5;
        QFile::remove(FOptions.Database);
        // The demo as the suites' server holds it, in a file of its own.
        // (SQLite's online backup: the service's connection reads its
        // tables through views of the same names, which a vacuum into a
        // file would take for them.)
        int rc = SQLITE_OK;
        Server().RunOnServer([&](TVantorService& s) {
            const QVariant handle = s.Store().Database().driver()->handle();
            sqlite3* live = *static_cast<sqlite3* const*>(handle.constData());
            sqlite3* copy = nullptr;
            rc = sqlite3_open(FOptions.Database.toUtf8().constData(), &copy);
            if (sqlite3_backup* b = rc == SQLITE_OK ? sqlite3_backup_init(copy, "main", live, "main") : nullptr) {
                while ((rc = sqlite3_backup_step(b, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED) sqlite3_sleep(5);
                sqlite3_backup_finish(b);
            }
            sqlite3_close(copy);
        });
        ASSERT_EQ(rc, SQLITE_DONE) << sqlite3_errstr(rc);
    }
    quint16 Start() {
        FServer = std::make_unique<TVantorServerThread>(FOptions);
        QString error;
        EXPECT_TRUE(FServer->StartAndWait(&error)) << error.toStdString();
        return FServer->Port();
    }
    void Stop() { FServer.reset(); }
    QString FFolder;
    TServerOptions FOptions;
    std::unique_ptr<TVantorServerThread> FServer;
};

TEST_F(ServerSignInRestart, LocksAndCountsOutliveARestart) {
    const QHostAddress desk(QStringLiteral("127.0.0.61")), guesser(QStringLiteral("127.0.0.62"));
    const QString locked = QStringLiteral("treinador@demo.vantor"), counted = QStringLiteral("comercial@demo.vantor");
    const auto pin = [](quint16 aPort, const QHostAddress& aFrom, const QByteArray& aPath) {
        TRawHttp http(aPort, aFrom);
        return http.Call("GET", aPath);
    };
    quint16 port = Start();
    ASSERT_TRUE(Attempt(locked, TVantorService::DemoPassword(), desk, port).Session);
    ASSERT_TRUE(Attempt(counted, TVantorService::DemoPassword(), desk, port).Session);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Attempt(locked, QStringLiteral("errada%1").arg(i), desk, port).Kind, 1) << i;
    EXPECT_EQ(Attempt(locked, TVantorService::DemoPassword(), desk, port).Kind, kLocked);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Attempt(counted, QStringLiteral("errada%1").arg(i), guesser, port).Kind, 1) << i;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pin(port, desk, "TSMUserX/CheckValidationPIN/treinador%40demo.vantor/00000" + QByteArray::number(i) + "/").Result(), "false");

    Stop();
    port = Start();
    EXPECT_EQ(Attempt(locked, TVantorService::DemoPassword(), desk, port).Kind, kLocked) << "the desk's lock";
    EXPECT_TRUE(pin(port, desk, "TSMUserX/SendValidationPIN/treinador%40demo.vantor/").Body.contains("demasiados PINs errados"));
    // Nine failures were counted away from the desk: the tenth locks.
    EXPECT_EQ(Attempt(counted, QStringLiteral("errada9"), guesser, port).Kind, 1);
    EXPECT_EQ(Attempt(counted, TVantorService::DemoPassword(), guesser, port).Kind, kLocked);
    EXPECT_TRUE(Attempt(counted, TVantorService::DemoPassword(), desk, port).Session) << "the desk is known too";
    Stop();
}

}  // namespace
