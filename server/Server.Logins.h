#pragma once
// The login users as the sign-in and the login-user methods read them:
// one row of "UserX" with its digest and recovery data, the checks on
// digests, and the bounds on guessing a password or a recovery PIN.

#include "Server.Call.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <QVariant>

#include <deque>

struct TUserRow {
    bool Found = false;
    qint64 Id = 0;
    QString Email, Digest, Recovery;
    TDateTime RecoveryAt;
    bool Disabled = false;
    qint64 EntityId = 0;
};

TUserRow UserRow(TServerStore& aStore, const QString& aWhere, const QVariant& aValue);
TUserRow UserRowByEmail(TServerStore& aStore, const QString& aEmail);
TUserRow UserRowById(TServerStore& aStore, qint64 aId);

// Two digests compared whole (the time taken says nothing about how much
// matched), without regard to case; an empty digest matches nothing.
bool SameDigest(const QString& a, const QString& b);

// A row of the sign-in log (TULogin) for one attempt: the e-mail as typed
// (its first 128 characters), the result kind, the program when known (-1:
// not) and, when the e-mail names one, the login. The caller adds what
// more it knows and saves it. The password is never kept.
TDBObject* SignInLogRow(TObjectArena& aArena, const QString& aEmail, int aKind, int aModuleId, TDBObject* aUser);

// ---------------------------------------------------------------- bounds on guessing

// What a guesser is allowed. Counts run over sliding windows. docs/server.md
// gives the reasons for each number.
struct TGuessLimits {
    // Sign-in: failures of a login within the window; from SlowAfter on,
    // every attempt of the login (right or wrong) is answered later, from
    // SlowFirstMs doubling up to SlowMaxMs; the LockAfter-th failure locks
    // the login for LockMs. A source that failed on SourceLogins different
    // logins within the window is locked for LockMs too.
    qint64 SignInWindowMs = 15 * 60000;
    int SlowAfter = 5;
    qint64 SlowFirstMs = 1000;
    qint64 SlowMaxMs = 8000;
    int LockAfter = 10;
    qint64 LockMs = 15 * 60000;
    int SourceLogins = 20;
    // Recovery by PIN, per hour: PINs sent to a login, PINs asked for by a
    // source; wrong PINs (checks and confirmations alike, across PINs) of a
    // login and of a source, the last of which locks recovery for an hour.
    qint64 PinWindowMs = 60 * 60000;
    int PinsPerLogin = 3;
    int PinsPerSource = 10;
    int WrongPinsPerLogin = 5;
    int WrongPinsPerSource = 20;
};

// The login a guess is counted against: the e-mail as typed, trimmed and
// lower-cased, whether or not it names a login (so that no answer tells
// which e-mails do). A source is the client's address. Times are
// milliseconds of a steady clock, given by the caller; every member is
// safe to call from any thread.
class TGuessLimiter {
public:
    explicit TGuessLimiter(TGuessLimits aLimits = {}) : FLimits(aLimits) {}
    const TGuessLimits& Limits() const { return FLimits; }
    // (An address is at most 254 characters: a longer text counts as its start.)
    static QString LoginKey(const QString& aEmail) { return aEmail.trimmed().toLower().left(254); }

    // A sign-in about to check a password. Refused while the login or the
    // source is locked (nothing is checked then). Otherwise the attempt
    // counts as a failure until FinishSignIn says how it went, so that
    // attempts side by side cannot pass the lock; DelayMs is how much later
    // its answer goes.
    struct TSignInAttempt {
        bool Refused = false;
        qint64 DelayMs = 0;
    };
    TSignInAttempt BeginSignIn(const QString& aLogin, const QString& aSource, qint64 aNow);
    // A right password clears the login's failures; a wrong one stays
    // counted (for the source too) and may lock.
    void FinishSignIn(const QString& aLogin, const QString& aSource, bool aRight, qint64 aNow);
    // A refusal that checked no password still counts against the source.
    void SourceFailure(const QString& aLogin, const QString& aSource, qint64 aNow);
    // The login's sign-in failures and lock forgotten (its password was set anew).
    void ClearSignIn(const QString& aLogin);

    enum class TPinRequest { Allowed, TooMany, Locked };
    // A new PIN asked for: counted when allowed.
    TPinRequest RequestPin(const QString& aLogin, const QString& aSource, qint64 aNow);
    // A PIN about to be compared: false while recovery is locked for the
    // login or the source. Otherwise it counts as wrong until FinishPinGuess.
    bool BeginPinGuess(const QString& aLogin, const QString& aSource, qint64 aNow);
    // A wrong PIN stays counted and may lock recovery; true when it did.
    bool FinishPinGuess(const QString& aLogin, const QString& aSource, bool aRight, qint64 aNow);
    // The PIN sent at aPinMs passed a check (a confirmation needs that).
    void MarkPinChecked(const QString& aLogin, qint64 aPinMs);
    bool PinChecked(const QString& aLogin, qint64 aPinMs) const;
    // A recovery done or voided: the checked mark goes; with aDone the
    // login's wrong PINs and PIN requests go too.
    void EndRecovery(const QString& aLogin, bool aDone);

    void Clear();

private:
    struct TLoginState {
        std::deque<qint64> SignInFailures;  // oldest first, the attempts under way included
        qint64 SignInLockedUntil = 0;
        std::deque<qint64> Pins;
        std::deque<qint64> WrongPins;
        qint64 PinLockedUntil = 0;
        qint64 PinChecked = 0;  // the moment of the PIN that passed a check
    };
    struct TSourceState {
        QHash<QString, qint64> FailedLogins;  // login: its last failure
        qint64 SignInLockedUntil = 0;
        std::deque<qint64> Pins;
        std::deque<qint64> WrongPins;
        qint64 PinLockedUntil = 0;
    };
    // The PIN counts of a login and a source brought up to now (under the lock).
    struct TPinStates {
        TLoginState& Login;
        TSourceState& Source;
        bool Locked() const { return Login.PinLockedUntil || Source.PinLockedUntil; }
    };
    TPinStates PinStatesNow(const QString& aLogin, const QString& aSource, qint64 aNow);
    // One more at aNow in both, when each is under its bound.
    static bool CountIfUnder(std::deque<qint64>& aLogin, int aLoginMax, std::deque<qint64>& aSource, int aSourceMax, qint64 aNow);
    static void Prune(std::deque<qint64>& aTimes, qint64 aSince);
    static void DropOne(std::deque<qint64>& aTimes);
    void PruneLogin(TLoginState& aState, qint64 aNow) const;
    void PruneSource(TSourceState& aState, qint64 aNow) const;
    // Drops what holds nothing any more, now and then.
    void Sweep(qint64 aNow);

    const TGuessLimits FLimits;
    mutable QMutex FMutex;
    QHash<QString, TLoginState> FLogins;
    QHash<QString, TSourceState> FSources;
    int FSinceSweep = 0;
};
