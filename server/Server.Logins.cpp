#include "Server.Logins.h"

#include "DB.Schema.Classes.h"
#include "Server.Store.h"

#include <QSqlQuery>

TUserRow UserRow(TServerStore& aStore, const QString& aWhere, const QVariant& aValue) {
    TUserRow r;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\", \"UserEmail\", \"UserPassword\", \"RecoveryPass\", \"RecoveryDateTime\", "
                                             "\"Disabled\", \"EntityId\" FROM \"UserX\" WHERE ") + aWhere,
                              {aValue});
    if (q.next()) {
        r.Found = true;
        r.Id = q.value(0).toLongLong();
        r.Email = q.value(1).toString();
        r.Digest = q.value(2).toString();
        r.Recovery = q.value(3).toString();
        r.RecoveryAt = TDateTime::FromMs(q.value(4).toLongLong());
        r.Disabled = q.value(5).toInt() != 0;
        r.EntityId = q.value(6).toLongLong();
    }
    q.finish();
    return r;
}

TUserRow UserRowByEmail(TServerStore& aStore, const QString& aEmail) {
    return UserRow(aStore, QStringLiteral("lower(\"UserEmail\") = lower(?)"), aEmail.trimmed());
}

TUserRow UserRowById(TServerStore& aStore, qint64 aId) { return UserRow(aStore, QStringLiteral("\"Id\" = ?"), aId); }

bool SameDigest(const QString& a, const QString& b) {
    const QByteArray x = a.toUpper().toLatin1(), y = b.toUpper().toLatin1();
    if (x.size() != y.size() || x.isEmpty()) return false;
    int diff = 0;
    for (qsizetype i = 0; i < x.size(); ++i) diff |= x[i] ^ y[i];
    return diff == 0;
}

TDBObject* SignInLogRow(TObjectArena& aArena, const QString& aEmail, int aKind, int aModuleId, TDBObject* aUser) {
    auto* row = static_cast<TDBObject*>(aArena.Adopt(Meta("TULogin").Create()));
    const TClassMeta& m = row->ClassMeta();
    m.FindField("FUserEmail")->NText(row) = aEmail.left(128);
    m.FindField("FMessageKind")->NInt32(row) = aKind;
    if (aModuleId >= 0) m.FindField("FModuleId")->NInt32(row) = aModuleId;
    if (aUser) m.FindField("FUserXId")->Link(row).SetObject(aUser);
    return row;
}

// ---------------------------------------------------------------- bounds on guessing

void TGuessLimiter::Prune(std::deque<qint64>& aTimes, qint64 aSince) {
    while (!aTimes.empty() && aTimes.front() <= aSince) aTimes.pop_front();
}

void TGuessLimiter::DropOne(std::deque<qint64>& aTimes) {
    if (!aTimes.empty()) aTimes.pop_back();
}

void TGuessLimiter::PruneLogin(TLoginState& s, qint64 aNow) const {
    Prune(s.SignInFailures, aNow - FLimits.SignInWindowMs);
    // A lock ends with a clean slate.
    if (s.SignInLockedUntil && s.SignInLockedUntil <= aNow) s.SignInLockedUntil = 0;
    Prune(s.Pins, aNow - FLimits.PinWindowMs);
    Prune(s.WrongPins, aNow - FLimits.PinWindowMs);
    if (s.PinLockedUntil && s.PinLockedUntil <= aNow) s.PinLockedUntil = 0;
}

void TGuessLimiter::PruneSource(TSourceState& s, qint64 aNow) const {
    for (auto it = s.FailedLogins.begin(); it != s.FailedLogins.end();)
        it = it.value() <= aNow - FLimits.SignInWindowMs ? s.FailedLogins.erase(it) : std::next(it);
    if (s.SignInLockedUntil && s.SignInLockedUntil <= aNow) s.SignInLockedUntil = 0;
    Prune(s.Pins, aNow - FLimits.PinWindowMs);
    Prune(s.WrongPins, aNow - FLimits.PinWindowMs);
    if (s.PinLockedUntil && s.PinLockedUntil <= aNow) s.PinLockedUntil = 0;
}

void TGuessLimiter::Sweep(qint64 aNow) {
    // A guesser trying new e-mails or addresses makes new entries: those
    // holding nothing any more go every so many calls.
    if (++FSinceSweep < 512) return;
    FSinceSweep = 0;
    for (auto it = FLogins.begin(); it != FLogins.end();) {
        TLoginState& s = it.value();
        PruneLogin(s, aNow);
        const bool empty = s.SignInFailures.empty() && !s.SignInLockedUntil && s.Pins.empty() && s.WrongPins.empty() && !s.PinLockedUntil &&
                           !s.PinChecked;
        it = empty ? FLogins.erase(it) : std::next(it);
    }
    for (auto it = FSources.begin(); it != FSources.end();) {
        TSourceState& s = it.value();
        PruneSource(s, aNow);
        const bool empty = s.FailedLogins.isEmpty() && !s.SignInLockedUntil && s.Pins.empty() && s.WrongPins.empty() && !s.PinLockedUntil;
        it = empty ? FSources.erase(it) : std::next(it);
    }
}

TGuessLimiter::TSignInAttempt TGuessLimiter::BeginSignIn(const QString& aLogin, const QString& aSource, qint64 aNow) {
    QMutexLocker lock(&FMutex);
    Sweep(aNow);
    TSignInAttempt a;
    if (auto src = FSources.find(aSource); src != FSources.end()) {
        PruneSource(*src, aNow);
        if (src->SignInLockedUntil) {
            a.Refused = true;
            return a;
        }
    }
    TLoginState& s = FLogins[aLogin];
    PruneLogin(s, aNow);
    const int failures = int(s.SignInFailures.size());
    // Attempts under way count: side by side they cannot pass the lock.
    if (s.SignInLockedUntil || failures >= FLimits.LockAfter) {
        a.Refused = true;
        return a;
    }
    if (failures >= FLimits.SlowAfter)
        a.DelayMs = qMin(FLimits.SlowMaxMs, FLimits.SlowFirstMs << qMin(failures - FLimits.SlowAfter, 20));
    s.SignInFailures.push_back(aNow);
    return a;
}

void TGuessLimiter::FinishSignIn(const QString& aLogin, const QString& aSource, bool aRight, qint64 aNow) {
    QMutexLocker lock(&FMutex);
    TLoginState& s = FLogins[aLogin];
    if (aRight) {
        s.SignInFailures.clear();
        s.SignInLockedUntil = 0;
        return;
    }
    if (int(s.SignInFailures.size()) >= FLimits.LockAfter) {
        s.SignInLockedUntil = aNow + FLimits.LockMs;
        s.SignInFailures.clear();
    }
    lock.unlock();
    SourceFailure(aLogin, aSource, aNow);
}

void TGuessLimiter::SourceFailure(const QString& aLogin, const QString& aSource, qint64 aNow) {
    QMutexLocker lock(&FMutex);
    TSourceState& src = FSources[aSource];
    PruneSource(src, aNow);
    if (src.SignInLockedUntil) return;
    src.FailedLogins.insert(aLogin, aNow);
    if (src.FailedLogins.size() >= FLimits.SourceLogins) {
        src.SignInLockedUntil = aNow + FLimits.LockMs;
        src.FailedLogins.clear();
    }
}

void TGuessLimiter::ClearSignIn(const QString& aLogin) {
    QMutexLocker lock(&FMutex);
    if (auto it = FLogins.find(aLogin); it != FLogins.end()) {
        it->SignInFailures.clear();
        it->SignInLockedUntil = 0;
    }
}

TGuessLimiter::TPinStates TGuessLimiter::PinStatesNow(const QString& aLogin, const QString& aSource, qint64 aNow) {
    Sweep(aNow);
    TPinStates states{FLogins[aLogin], FSources[aSource]};
    PruneLogin(states.Login, aNow);
    PruneSource(states.Source, aNow);
    return states;
}

bool TGuessLimiter::CountIfUnder(std::deque<qint64>& aLogin, int aLoginMax, std::deque<qint64>& aSource, int aSourceMax, qint64 aNow) {
    if (int(aLogin.size()) >= aLoginMax || int(aSource.size()) >= aSourceMax) return false;
    aLogin.push_back(aNow);
    aSource.push_back(aNow);
    return true;
}

TGuessLimiter::TPinRequest TGuessLimiter::RequestPin(const QString& aLogin, const QString& aSource, qint64 aNow) {
    QMutexLocker lock(&FMutex);
    const TPinStates s = PinStatesNow(aLogin, aSource, aNow);
    if (s.Locked()) return TPinRequest::Locked;
    if (!CountIfUnder(s.Login.Pins, FLimits.PinsPerLogin, s.Source.Pins, FLimits.PinsPerSource, aNow)) return TPinRequest::TooMany;
    // A new PIN replaces the one checked.
    s.Login.PinChecked = 0;
    return TPinRequest::Allowed;
}

bool TGuessLimiter::BeginPinGuess(const QString& aLogin, const QString& aSource, qint64 aNow) {
    QMutexLocker lock(&FMutex);
    const TPinStates s = PinStatesNow(aLogin, aSource, aNow);
    return !s.Locked() && CountIfUnder(s.Login.WrongPins, FLimits.WrongPinsPerLogin, s.Source.WrongPins, FLimits.WrongPinsPerSource, aNow);
}

bool TGuessLimiter::FinishPinGuess(const QString& aLogin, const QString& aSource, bool aRight, qint64 aNow) {
    QMutexLocker lock(&FMutex);
    TLoginState& s = FLogins[aLogin];
    TSourceState& src = FSources[aSource];
    if (aRight) {
        DropOne(s.WrongPins);
        DropOne(src.WrongPins);
        return false;
    }
    if (int(src.WrongPins.size()) >= FLimits.WrongPinsPerSource) {
        src.PinLockedUntil = aNow + FLimits.PinWindowMs;
        src.WrongPins.clear();
    }
    if (int(s.WrongPins.size()) < FLimits.WrongPinsPerLogin) return false;
    s.PinLockedUntil = aNow + FLimits.PinWindowMs;
    s.WrongPins.clear();
    s.PinChecked = 0;
    return true;
}

void TGuessLimiter::MarkPinChecked(const QString& aLogin, qint64 aPinMs) {
    QMutexLocker lock(&FMutex);
    FLogins[aLogin].PinChecked = aPinMs;
}

bool TGuessLimiter::PinChecked(const QString& aLogin, qint64 aPinMs) const {
    QMutexLocker lock(&FMutex);
    const auto it = FLogins.constFind(aLogin);
    return aPinMs != 0 && it != FLogins.constEnd() && it->PinChecked == aPinMs;
}

void TGuessLimiter::EndRecovery(const QString& aLogin, bool aDone) {
    QMutexLocker lock(&FMutex);
    const auto it = FLogins.find(aLogin);
    if (it == FLogins.end()) return;
    it->PinChecked = 0;
    if (!aDone) return;
    it->Pins.clear();
    it->WrongPins.clear();
    it->PinLockedUntil = 0;
}

void TGuessLimiter::Clear() {
    QMutexLocker lock(&FMutex);
    FLogins.clear();
    FSources.clear();
}
