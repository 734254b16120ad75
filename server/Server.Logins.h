#pragma once
// The login users as the sign-in and the login-user methods read them:
// one row of "UserX" with its digest and recovery data, the checks on
// digests, the bounds on guessing a password or a recovery PIN, the log of
// sign-in attempts, and what a login may give or change of logins' rights.

#include "Server.Call.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QVariant>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QThread;

struct TUserRow {
    bool Found = false;
    qint64 Id = 0;
    QString Email, Digest, Recovery;
    TDateTime RecoveryAt;
    bool Disabled = false;
    qint64 EntityId = 0;
    bool MustChangePassword = false;
};

TUserRow UserRow(TServerStore& aStore, const QString& aWhere, const QVariant& aValue);
TUserRow UserRowByEmail(TServerStore& aStore, const QString& aEmail);
TUserRow UserRowById(TServerStore& aStore, qint64 aId);

// Two digests compared whole (the time taken says nothing about how much
// matched), without regard to case; an empty digest matches nothing.
bool SameDigest(const QString& a, const QString& b);

// ---------------------------------------------------------------- the sign-in log

// What a client said of itself at a sign-in: each value only when it was given.
struct TClientVersion {
    std::optional<int> OSArchitecture, OSBuild, OSMajor, OSMinor, OSPlatform, OSServicePackMajor, OSServicePackMinor;
    std::optional<QString> OSName;
    std::optional<int> Major, Minor, ReleaseX;
};

// One attempt as the sign-in log (TULogin) keeps it: the e-mail as typed
// (its first 128 characters), the result kind, the program when known (-1:
// not), the login when the answer may name it (0: none), the client's
// version data and the moment. The password is never kept.
struct TSignInRecord {
    QString Email;
    int Kind = 0;
    int ModuleId = -1;
    qint64 UserXId = 0;
    TClientVersion Version;
    TDateTime At;
};

// The record as a TULogin of the arena (the sign-in's answer); aUser, when
// given, is the login it points at.
TDBObject* SignInLogRow(TObjectArena& aArena, const TSignInRecord& aRecord, qint64 aRowId, TDBObject* aUser);

// The sign-in log's writer. Sign-ins run in read transactions (a flood of
// them must not queue behind the writers, nor writers behind them): their
// rows are written here, on a connection of the log's own thread, each in a
// short transaction of its own that the call waits for. An attempt refused
// by a lock writes one row per lock and source and minute: the attempts
// after the first only count, and the count (the table "ULoginRepeat": how
// many attempts a row stands for) is written with the next row written, at
// most every CountEveryMs meanwhile (put off while another connection
// writes), or at Flush. The sources where a login signed in (the table "SignInTrust") are
// kept here too, so that a restart still knows them.
class TSignInLog {
public:
    static constexpr qint64 CountEveryMs = 5000;

    explicit TSignInLog(const QString& aDatabase);
    ~TSignInLog();
    TSignInLog(const TSignInLog&) = delete;
    TSignInLog& operator=(const TSignInLog&) = delete;

    // The attempt's row, written before this returns: its key. With a login
    // key and a source (a right password there), the source is kept as one
    // where the login signed in, at the record's moment.
    qint64 Write(const TSignInRecord& aRecord, const QString& aTrustLogin = QString(), const QString& aTrustSource = QString());
    // An attempt refused by a lock (aLock names it: a login's, or a
    // source's): the first of a minute for the lock and the source is
    // written as a row, the next ones are counted on it. The row's key.
    qint64 WriteLocked(const QString& aLock, const QString& aSource, const TSignInRecord& aRecord);
    // The counts not written yet, written now.
    void Flush();
    // The lock rows forgotten (the database was put back from a copy).
    void Forget();

    struct TTrustedSource {
        QString Login, Source;
        qint64 AtMs = 0;  // the moment (TDateTime milliseconds) of the last sign-in there
    };
    // The sources kept since aSinceMs (older ones are removed).
    QList<TTrustedSource> TrustedSources(qint64 aSinceMs);

    // The guess counts of logins and sources (TGuessLimiter::TKept), kept in
    // the table "SignInGuesses" so that a restart still counts them. Given
    // states are written on the log's thread once no other writer holds the
    // lock (the call that counted may hold it); WaitForGuesses returns once
    // every state given before it is written.
    void KeepGuesses(std::vector<std::pair<QString, QByteArray>> aStates);
    void WaitForGuesses();
    std::vector<std::pair<QString, QByteArray>> KeptGuesses();

private:
    struct TLockedMinute {
        qint64 RowId = 0;
        qint64 Minute = 0;
        qint64 Count = 0;    // attempts the row stands for
        qint64 Written = 0;  // of them, written
        qint64 WrittenAt = 0;  // FClock's time of the last write of the count
    };
    // Runs on the log's thread, in one write transaction; waited for, and
    // what it throws is thrown here. Without aWaitForLock a job that meets
    // another writer is not done (false), and nothing is thrown.
    bool Run(const std::function<void(TServerStore&)>& aJob, bool aWaitForLock = true);
    // The counts of the lock rows of earlier minutes not written yet, as
    // jobs of the next transaction (under FLockedMutex).
    std::vector<TLockedMinute> TakeFinishedCounts(qint64 aMinute);
    static void WriteCount(TServerStore& aStore, const TLockedMinute& aRow);
    void Loop(const QString& aDatabase);

    std::unique_ptr<QThread> FThread;
    std::mutex FJobsMutex;
    std::condition_variable FJobsReady;
    struct TJob {
        const std::function<void(TServerStore&)>* Work = nullptr;
        bool Wait = true;
        std::exception_ptr Error;
        bool Done = false;
    };
    std::deque<TJob*> FJobs;
    // Guess states to write (key: state, the latest given), and how many
    // batches were given and written.
    QHash<QString, QByteArray> FGuessStates;
    qint64 FGuessesGiven = 0, FGuessesWritten = 0;
    void WriteGuesses(TServerStore& aStore, const QHash<QString, QByteArray>& aStates);
    std::condition_variable FJobDone;
    bool FStop = false;
    bool FStarted = false;
    std::exception_ptr FOpenError;

    QMutex FLockedMutex;
    QHash<QString, TLockedMinute> FLocked;
    QElapsedTimer FClock;
};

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
    // A source where a login signed in within TrustMs counts that login's
    // failures there apart (the same delays and lock, of that source alone):
    // neither the login's failures elsewhere nor the source's lock refuse it.
    qint64 TrustMs = 30LL * 24 * 60 * 60000;
    // Recovery by PIN, per hour: PINs sent to a login, PINs asked for by a
    // source; wrong PINs (checks and confirmations alike, across PINs) of a
    // login and of a source, the last of which locks recovery for an hour.
    // At a source where the login signed in within TrustMs, the login's PINs
    // and wrong PINs there are counted apart, as its sign-in failures are.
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

    // Whose lock refused an attempt.
    enum class TLock { None, Login, Source };
    // A sign-in about to check a password. Refused while the login or the
    // source is locked (nothing is checked then): at a source where the
    // login signed in lately, only that source's own count of the login's
    // failures locks it. Otherwise the attempt counts as a failure until
    // FinishSignIn says how it went, so that attempts side by side cannot
    // pass the lock; DelayMs is how much later its answer goes.
    struct TSignInAttempt {
        QString Login, Source;
        bool Refused = false;
        TLock Lock = TLock::None;
        qint64 DelayMs = 0;
        bool Trusted = false;  // counted at a source where the login signed in
    };
    TSignInAttempt BeginSignIn(const QString& aLogin, const QString& aSource, qint64 aNow);
    // A right password clears the failures it was counted with; a wrong one
    // stays counted (away from a trusted source, for the source too) and may
    // lock. A refused attempt changes nothing.
    void FinishSignIn(const TSignInAttempt& aAttempt, bool aRight, qint64 aNow);
    // The login signed in at the source at aAt: the source is trusted for it.
    void Trust(const QString& aLogin, const QString& aSource, qint64 aAt);
    bool Trusted(const QString& aLogin, const QString& aSource, qint64 aNow) const;
    // A refusal that checked no password still counts against the source.
    void SourceFailure(const QString& aLogin, const QString& aSource, qint64 aNow);
    // The login's sign-in failures and locks forgotten (its password was set
    // anew), at every source; the sources it is trusted at stay.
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

    // What the limiter holds of each login and source outlives it: every
    // change of one is given to the keeper (under the limiter's lock, in the
    // order made) as its key ("l" or "s", then the login or source) and its
    // state (empty: nothing held), its times as wall-clock milliseconds
    // (the limiter's time + aWallShift). The sources a login is trusted at
    // are kept by the sign-in log itself.
    using TKeeper = std::function<void(std::vector<std::pair<QString, QByteArray>>)>;
    void SetKeeper(TKeeper aKeeper, qint64 aWallShift);
    // Takes up the kept states (times less aWallShift); what has run out
    // meanwhile is dropped, and given to the keeper as nothing.
    void Restore(const std::vector<std::pair<QString, QByteArray>>& aStates, qint64 aNow);

private:
    // Failures in the window (oldest first, the attempts under way included) and a lock.
    struct TFailures {
        std::deque<qint64> Times;
        qint64 LockedUntil = 0;
    };
    // PINs asked for and wrong PINs in the window, and recovery's lock.
    struct TPinCounts {
        std::deque<qint64> Pins;
        std::deque<qint64> WrongPins;
        qint64 LockedUntil = 0;
        bool Empty() const { return Pins.empty() && WrongPins.empty() && !LockedUntil; }
    };
    struct TLoginState {
        TFailures SignIn;                     // from sources the login is not trusted at
        QHash<QString, TFailures> AtTrusted;  // per trusted source
        QHash<QString, qint64> TrustedAt;     // source: its last sign-in there
        TPinCounts Pins;                        // from sources the login is not trusted at
        QHash<QString, TPinCounts> PinsAtTrusted;  // per trusted source
        qint64 PinChecked = 0;  // the moment of the PIN that passed a check
    };
    struct TSourceState {
        QHash<QString, qint64> FailedLogins;  // login: its last failure
        qint64 SignInLockedUntil = 0;
        TPinCounts Pins;
    };
    // The PIN counts a guess of a login from a source goes by, brought up to
    // now (under the lock): at a source the login is trusted at, that
    // source's own count of it alone; elsewhere the login's and the source's.
    struct TPinStates {
        TLoginState& Login;
        TPinCounts& Own;
        TPinCounts* Source;  // null at a trusted source
        bool Locked() const { return Own.LockedUntil || (Source && Source->LockedUntil); }
    };
    TPinStates PinStatesNow(const QString& aLogin, const QString& aSource, qint64 aNow);
    // One more at aNow in both, when each is under its bound.
    static bool CountIfUnder(std::deque<qint64>& aLogin, int aLoginMax, std::deque<qint64>* aSource, int aSourceMax, qint64 aNow);
    static void Prune(std::deque<qint64>& aTimes, qint64 aSince);
    static void DropOne(std::deque<qint64>& aTimes);
    void PrunePins(TPinCounts& aPins, qint64 aNow) const;
    void PruneFailures(TFailures& aFailures, qint64 aNow) const;
    void PruneLogin(TLoginState& aState, qint64 aNow) const;
    void PruneSource(TSourceState& aState, qint64 aNow) const;
    bool TrustedNow(const TLoginState& aState, const QString& aSource, qint64 aNow) const;
    // Counts the attempt in aFailures when it is not locked.
    void CountAttempt(TFailures& aFailures, TSignInAttempt& aAttempt, qint64 aNow) const;
    void SourceFailureLocked(const QString& aLogin, const QString& aSource, qint64 aNow);
    // Drops what holds nothing any more, now and then.
    void Sweep(qint64 aNow);
    // The states of a login and a source, as kept; given to the keeper when
    // they changed since last given (under the lock).
    QByteArray LoginText(const QString& aLogin) const;
    QByteArray SourceText(const QString& aSource) const;
    void Keep(const QString& aLogin, const QString* aSource);
    void KeepChanged(std::vector<std::pair<QString, QByteArray>>& aOut, const QString& aKey, const QByteArray& aState);

    const TGuessLimits FLimits;
    mutable QMutex FMutex;
    QHash<QString, TLoginState> FLogins;
    QHash<QString, TSourceState> FSources;
    int FSinceSweep = 0;
    TKeeper FKeeper;
    qint64 FWallShift = 0;
    QHash<QString, QByteArray> FKept;  // what the keeper was last given, by key
};

// ---------------------------------------------------------------- a login's rights

// A login's e-mail as it is kept and looked up: trimmed, its case folded (an
// address is one login in any case).
QString FoldedLoginEmail(const QString& aEmail);

// A list of denied screens or clubs a save sends (aWhat: how the refusal
// names it), as it is kept; a text that is not tokens one after the other is
// refused (EServerReply 400).
QString CanonicalLoginList(const QString& aList, const QString& aWhat);

// What a login is, or is to be, given: its role, its person and its lists.
struct TLoginRights {
    QString Role;
    qint64 EntityId = 0;
    QString DeniedRoles, DeniedClubs;
};

// Why the caller may not save a login (aStoredId, 0 for a new one) with the
// rights aNew, or, without aNew, act on it (remove it, send it credentials);
// empty when she may. Nobody changes the role, the denied screens or the
// denied clubs of their own login. Anyone else's login is the caller's only
// when she holds everything it holds (its role, its screens, its clubs: a
// member's login holds its person's club; a login of no person holds every
// club and every screen, whatever its lists) and everything it is to hold:
// she may deny any, grant none she lacks.
QString LoginRightsRefusal(TCallContext& aCall, qint64 aStoredId, const TLoginRights* aNew);

// Why the caller may not act on a person's logins through the person
// (remove or anonymise them, make them another login): the refusal of the
// first of the person's logins (but aExcept) she may not act on; empty when
// she may act on every one.
QString PersonLoginsRefusal(TCallContext& aCall, qint64 aEntityId, qint64 aExcept = 0);
// The same refusal, answered 403 "Acesso negado: ...".
void RequireRightsOverPersonLogins(TCallContext& aCall, qint64 aEntityId, qint64 aExcept = 0);
