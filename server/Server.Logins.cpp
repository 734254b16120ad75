#include "Server.Logins.h"

#include "DB.Schema.Classes.h"
#include "Server.Store.h"
#include "Sys.PermissionCatalogue.h"
#include "Sys.VarPermissions.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QThread>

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
    // Kept folded; lower() finds an older row kept as it was typed.
    return UserRow(aStore, QStringLiteral("lower(\"UserEmail\") = ?"), FoldedLoginEmail(aEmail));
}

TUserRow UserRowById(TServerStore& aStore, qint64 aId) { return UserRow(aStore, QStringLiteral("\"Id\" = ?"), aId); }

bool SameDigest(const QString& a, const QString& b) {
    const QByteArray x = a.toUpper().toLatin1(), y = b.toUpper().toLatin1();
    if (x.size() != y.size() || x.isEmpty()) return false;
    int diff = 0;
    for (qsizetype i = 0; i < x.size(); ++i) diff |= x[i] ^ y[i];
    return diff == 0;
}

TDBObject* SignInLogRow(TObjectArena& aArena, const TSignInRecord& aRecord, qint64 aRowId, TDBObject* aUser) {
    auto* row = static_cast<TDBObject*>(aArena.Adopt(Meta("TULogin").Create()));
    const TClassMeta& m = row->ClassMeta();
    m.KeyField()->Int64(row) = aRowId;
    m.FindField("FUserEmail")->NText(row) = aRecord.Email.left(128);
    m.FindField("FMessageKind")->NInt32(row) = aRecord.Kind;
    if (aRecord.ModuleId >= 0) m.FindField("FModuleId")->NInt32(row) = aRecord.ModuleId;
    auto setInt = [&](const char* aField, const std::optional<int>& aValue) {
        if (aValue) m.FindField(aField)->NInt32(row) = *aValue;
    };
    const TClientVersion& v = aRecord.Version;
    setInt("FOSArchitecture", v.OSArchitecture);
    setInt("FOSBuild", v.OSBuild);
    setInt("FOSMajor", v.OSMajor);
    setInt("FOSMinor", v.OSMinor);
    setInt("FOSPlatform", v.OSPlatform);
    setInt("FOSServicePackMajor", v.OSServicePackMajor);
    setInt("FOSServicePackMinor", v.OSServicePackMinor);
    if (v.OSName) m.FindField("FOSName")->NText(row) = v.OSName->left(30);
    setInt("FMajor", v.Major);
    setInt("FMinor", v.Minor);
    setInt("FReleaseX", v.ReleaseX);
    m.FindField("FRecVersion")->DateTime(row) = aRecord.At;
    if (aUser) m.FindField("FUserXId")->Link(row).SetObject(aUser);
    return row;
}

namespace {

QVariant OrNull(const std::optional<int>& aValue) { return aValue ? QVariant(*aValue) : QVariant(QMetaType(QMetaType::Int)); }

void EnsureLogTables(TServerStore& aStore) {
    aStore.Run(QStringLiteral("CREATE TABLE IF NOT EXISTS main.\"ULoginRepeat\" (\"ULoginId\" INTEGER NOT NULL PRIMARY KEY, "
                              "\"Attempts\" INTEGER NOT NULL)"))
        .finish();
    aStore.Run(QStringLiteral("CREATE TABLE IF NOT EXISTS main.\"SignInTrust\" (\"Login\" TEXT NOT NULL, \"Source\" TEXT NOT NULL, "
                              "\"At\" INTEGER NOT NULL, PRIMARY KEY (\"Login\", \"Source\")) WITHOUT ROWID"))
        .finish();
}

qint64 InsertLogRow(TServerStore& aStore, const TSignInRecord& r) {
    const qint64 id = aStore.NextKey(Meta("TULogin"));
    const TClientVersion& v = r.Version;
    aStore
        .Run(QStringLiteral("INSERT INTO main.\"ULogin\" (\"Id\", \"UserEmail\", \"MessageKind\", \"ModuleId\", \"OSArchitecture\", "
                            "\"OSBuild\", \"OSMajor\", \"OSMinor\", \"OSName\", \"OSPlatform\", \"OSServicePackMajor\", "
                            "\"OSServicePackMinor\", \"Major\", \"Minor\", \"ReleaseX\", \"RecVersion\", \"UserXId\") "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {id, r.Email.left(128), r.Kind, r.ModuleId >= 0 ? QVariant(r.ModuleId) : QVariant(QMetaType(QMetaType::Int)),
              OrNull(v.OSArchitecture), OrNull(v.OSBuild), OrNull(v.OSMajor), OrNull(v.OSMinor),
              v.OSName ? QVariant(v.OSName->left(30)) : QVariant(QMetaType(QMetaType::QString)), OrNull(v.OSPlatform),
              OrNull(v.OSServicePackMajor), OrNull(v.OSServicePackMinor), OrNull(v.Major), OrNull(v.Minor), OrNull(v.ReleaseX),
              r.At.Ms(), r.UserXId > 0 ? QVariant(r.UserXId) : QVariant(QMetaType(QMetaType::LongLong))})
        .finish();
    return id;
}

}  // namespace

TSignInLog::TSignInLog(const QString& aDatabase) {
    FClock.start();
    FThread.reset(QThread::create([this, aDatabase] { Loop(aDatabase); }));
    FThread->setObjectName(QStringLiteral("sign-in log"));
    FThread->start();
    std::unique_lock lock(FJobsMutex);
    FJobDone.wait(lock, [this] { return FStarted; });
    if (FOpenError) {
        lock.unlock();
        FThread->wait();
        std::rethrow_exception(FOpenError);
    }
}

TSignInLog::~TSignInLog() {
    try {
        Flush();
    } catch (...) {
        // A count that cannot be written is lost with the process; the rows are there.
    }
    {
        std::lock_guard lock(FJobsMutex);
        FStop = true;
    }
    FJobsReady.notify_all();
    FThread->wait();
}

void TSignInLog::Loop(const QString& aDatabase) {
    std::unique_ptr<TServerStore> store;
    try {
        store = std::make_unique<TServerStore>(aDatabase, TServerStore::TOpen::Worker);
        store->Begin(true);
        try {
            EnsureLogTables(*store);
            store->Commit();
        } catch (...) {
            store->Rollback();
            throw;
        }
    } catch (...) {
        std::lock_guard lock(FJobsMutex);
        FOpenError = std::current_exception();
        FStarted = true;
        FJobDone.notify_all();
        return;
    }
    {
        std::lock_guard lock(FJobsMutex);
        FStarted = true;
    }
    FJobDone.notify_all();
    for (;;) {
        TJob* job = nullptr;
        {
            std::unique_lock lock(FJobsMutex);
            FJobsReady.wait(lock, [this] { return FStop || !FJobs.empty(); });
            if (FJobs.empty()) break;
            job = FJobs.front();
            FJobs.pop_front();
        }
        std::exception_ptr error;
        // A job that may be put off does not wait for another writer.
        if (!job->Wait) store->Run(QStringLiteral("PRAGMA busy_timeout = 0")).finish();
        try {
            store->Begin(true);
            try {
                (*job->Work)(*store);
                store->Commit();
            } catch (...) {
                store->Rollback();
                throw;
            }
        } catch (...) {
            error = std::current_exception();
        }
        if (!job->Wait) store->Run(QStringLiteral("PRAGMA busy_timeout = 15000")).finish();
        {
            std::lock_guard lock(FJobsMutex);
            job->Error = error;
            job->Done = true;
        }
        FJobDone.notify_all();
    }
}

bool TSignInLog::Run(const std::function<void(TServerStore&)>& aJob, bool aWaitForLock) {
    TJob job;
    job.Work = &aJob;
    job.Wait = aWaitForLock;
    std::unique_lock lock(FJobsMutex);
    FJobs.push_back(&job);
    FJobsReady.notify_one();
    FJobDone.wait(lock, [&job] { return job.Done; });
    if (!job.Error) return true;
    if (!aWaitForLock) return false;
    std::rethrow_exception(job.Error);
}

void TSignInLog::WriteCount(TServerStore& aStore, const TLockedMinute& aRow) {
    aStore
        .Run(QStringLiteral("INSERT INTO main.\"ULoginRepeat\" (\"ULoginId\", \"Attempts\") VALUES (?, ?) "
                            "ON CONFLICT (\"ULoginId\") DO UPDATE SET \"Attempts\" = excluded.\"Attempts\""),
             {aRow.RowId, aRow.Count})
        .finish();
}

std::vector<TSignInLog::TLockedMinute> TSignInLog::TakeFinishedCounts(qint64 aMinute) {
    std::vector<TLockedMinute> out;
    for (auto it = FLocked.begin(); it != FLocked.end();) {
        if (it->Minute >= aMinute) {
            ++it;
            continue;
        }
        if (it->Count > it->Written) out.push_back(*it);
        it = FLocked.erase(it);
    }
    return out;
}

qint64 TSignInLog::Write(const TSignInRecord& aRecord, const QString& aTrustLogin, const QString& aTrustSource) {
    std::vector<TLockedMinute> counts;
    {
        QMutexLocker lock(&FLockedMutex);
        counts = TakeFinishedCounts(aRecord.At.Ms() / 60000);
    }
    qint64 id = 0;
    Run([&](TServerStore& aStore) {
        for (const TLockedMinute& c : counts) WriteCount(aStore, c);
        id = InsertLogRow(aStore, aRecord);
        if (!aTrustLogin.isEmpty())
            aStore
                .Run(QStringLiteral("INSERT INTO main.\"SignInTrust\" (\"Login\", \"Source\", \"At\") VALUES (?, ?, ?) "
                                    "ON CONFLICT (\"Login\", \"Source\") DO UPDATE SET \"At\" = MAX(\"At\", excluded.\"At\")"),
                     // A call made in-process has no address: its own empty one.
                     {aTrustLogin, aTrustSource.isNull() ? QStringLiteral("") : aTrustSource, aRecord.At.Ms()})
                .finish();
    });
    return id;
}

qint64 TSignInLog::WriteLocked(const QString& aLock, const QString& aSource, const TSignInRecord& aRecord) {
    const QString key = aLock + QChar(u'\n') + aSource;
    const qint64 minute = aRecord.At.Ms() / 60000;
    QMutexLocker lock(&FLockedMutex);
    auto it = FLocked.find(key);
    if (it != FLocked.end() && it->Minute == minute) {
        ++it->Count;
        // The count so far, now and then, never waiting for a writer: a
        // flood of locked sign-ins holds nobody up.
        if (FClock.elapsed() - it->WrittenAt >= CountEveryMs) {
            const TLockedMinute row = *it;
            if (Run([&](TServerStore& aStore) { WriteCount(aStore, row); }, false)) it->Written = row.Count;
            it->WrittenAt = FClock.elapsed();
        }
        return it->RowId;
    }
    // A new minute of this lock: its row, and what the minutes before left to write.
    if (it != FLocked.end()) it->Minute = -1;
    const std::vector<TLockedMinute> counts = TakeFinishedCounts(minute);
    qint64 id = 0;
    Run([&](TServerStore& aStore) {
        for (const TLockedMinute& c : counts) WriteCount(aStore, c);
        id = InsertLogRow(aStore, aRecord);
    });
    TLockedMinute row;
    row.RowId = id;
    row.Minute = minute;
    row.Count = row.Written = 1;
    row.WrittenAt = FClock.elapsed();
    FLocked.insert(key, row);
    return id;
}

void TSignInLog::Flush() {
    QMutexLocker lock(&FLockedMutex);
    std::vector<TLockedMinute> counts;
    for (TLockedMinute& row : FLocked)
        if (row.Count > row.Written) {
            counts.push_back(row);
            row.Written = row.Count;
            row.WrittenAt = FClock.elapsed();
        }
    if (counts.empty()) return;
    Run([&](TServerStore& aStore) {
        for (const TLockedMinute& c : counts) WriteCount(aStore, c);
    });
}

void TSignInLog::Forget() {
    QMutexLocker lock(&FLockedMutex);
    FLocked.clear();
}

QList<TSignInLog::TTrustedSource> TSignInLog::TrustedSources(qint64 aSinceMs) {
    QList<TTrustedSource> out;
    Run([&](TServerStore& aStore) {
        aStore.Run(QStringLiteral("DELETE FROM main.\"SignInTrust\" WHERE \"At\" < ?"), {aSinceMs}).finish();
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Login\", \"Source\", \"At\" FROM \"SignInTrust\""));
        while (q.next()) out.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong()});
        q.finish();
    });
    return out;
}

// ---------------------------------------------------------------- bounds on guessing

void TGuessLimiter::Prune(std::deque<qint64>& aTimes, qint64 aSince) {
    while (!aTimes.empty() && aTimes.front() <= aSince) aTimes.pop_front();
}

void TGuessLimiter::DropOne(std::deque<qint64>& aTimes) {
    if (!aTimes.empty()) aTimes.pop_back();
}

void TGuessLimiter::PruneFailures(TFailures& aFailures, qint64 aNow) const {
    Prune(aFailures.Times, aNow - FLimits.SignInWindowMs);
    // A lock ends with a clean slate.
    if (aFailures.LockedUntil && aFailures.LockedUntil <= aNow) aFailures.LockedUntil = 0;
}

void TGuessLimiter::PruneLogin(TLoginState& s, qint64 aNow) const {
    PruneFailures(s.SignIn, aNow);
    for (auto it = s.TrustedAt.begin(); it != s.TrustedAt.end();)
        it = aNow - it.value() >= FLimits.TrustMs ? s.TrustedAt.erase(it) : std::next(it);
    for (auto it = s.AtTrusted.begin(); it != s.AtTrusted.end();) {
        PruneFailures(it.value(), aNow);
        const bool idle = it->Times.empty() && !it->LockedUntil;
        it = idle ? s.AtTrusted.erase(it) : std::next(it);
    }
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
        const bool empty = s.SignIn.Times.empty() && !s.SignIn.LockedUntil && s.AtTrusted.isEmpty() && s.TrustedAt.isEmpty() &&
                           s.Pins.empty() && s.WrongPins.empty() && !s.PinLockedUntil && !s.PinChecked;
        it = empty ? FLogins.erase(it) : std::next(it);
    }
    for (auto it = FSources.begin(); it != FSources.end();) {
        TSourceState& s = it.value();
        PruneSource(s, aNow);
        const bool empty = s.FailedLogins.isEmpty() && !s.SignInLockedUntil && s.Pins.empty() && s.WrongPins.empty() && !s.PinLockedUntil;
        it = empty ? FSources.erase(it) : std::next(it);
    }
}

bool TGuessLimiter::TrustedNow(const TLoginState& aState, const QString& aSource, qint64 aNow) const {
    const auto it = aState.TrustedAt.constFind(aSource);
    return it != aState.TrustedAt.cend() && aNow - it.value() < FLimits.TrustMs;
}

void TGuessLimiter::CountAttempt(TFailures& aFailures, TSignInAttempt& aAttempt, qint64 aNow) const {
    PruneFailures(aFailures, aNow);
    const int failures = int(aFailures.Times.size());
    // Attempts under way count: side by side they cannot pass the lock.
    if (aFailures.LockedUntil || failures >= FLimits.LockAfter) {
        aAttempt.Refused = true;
        aAttempt.Lock = TLock::Login;
        return;
    }
    if (failures >= FLimits.SlowAfter)
        aAttempt.DelayMs = qMin(FLimits.SlowMaxMs, FLimits.SlowFirstMs << qMin(failures - FLimits.SlowAfter, 20));
    aFailures.Times.push_back(aNow);
}

TGuessLimiter::TSignInAttempt TGuessLimiter::BeginSignIn(const QString& aLogin, const QString& aSource, qint64 aNow) {
    QMutexLocker lock(&FMutex);
    Sweep(aNow);
    TSignInAttempt a;
    a.Login = aLogin;
    a.Source = aSource;
    // Where the login signed in lately, only its own failures there count:
    // guesses elsewhere, and guesses on other logins from the same address
    // (a club's front desk behind one), leave it usable.
    if (const auto known = FLogins.find(aLogin); known != FLogins.end()) {
        PruneLogin(*known, aNow);
        if (TrustedNow(*known, aSource, aNow)) {
            a.Trusted = true;
            CountAttempt(known->AtTrusted[aSource], a, aNow);
            return a;
        }
    }
    if (auto src = FSources.find(aSource); src != FSources.end()) {
        PruneSource(*src, aNow);
        if (src->SignInLockedUntil) {
            a.Refused = true;
            a.Lock = TLock::Source;
            return a;
        }
    }
    CountAttempt(FLogins[aLogin].SignIn, a, aNow);
    return a;
}

void TGuessLimiter::FinishSignIn(const TSignInAttempt& aAttempt, bool aRight, qint64 aNow) {
    if (aAttempt.Refused) return;
    QMutexLocker lock(&FMutex);
    TLoginState& s = FLogins[aAttempt.Login];
    TFailures& f = aAttempt.Trusted ? s.AtTrusted[aAttempt.Source] : s.SignIn;
    if (aRight) {
        f.Times.clear();
        f.LockedUntil = 0;
        return;
    }
    if (int(f.Times.size()) >= FLimits.LockAfter) {
        f.LockedUntil = aNow + FLimits.LockMs;
        f.Times.clear();
    }
    // A known login's typos at its own desk are no spraying.
    if (!aAttempt.Trusted) SourceFailureLocked(aAttempt.Login, aAttempt.Source, aNow);
}

void TGuessLimiter::Trust(const QString& aLogin, const QString& aSource, qint64 aAt) {
    QMutexLocker lock(&FMutex);
    TLoginState& s = FLogins[aLogin];
    qint64& at = s.TrustedAt[aSource];
    at = qMax(at, aAt);
}

bool TGuessLimiter::Trusted(const QString& aLogin, const QString& aSource, qint64 aNow) const {
    QMutexLocker lock(&FMutex);
    const auto it = FLogins.constFind(aLogin);
    return it != FLogins.cend() && TrustedNow(*it, aSource, aNow);
}

void TGuessLimiter::SourceFailure(const QString& aLogin, const QString& aSource, qint64 aNow) {
    QMutexLocker lock(&FMutex);
    SourceFailureLocked(aLogin, aSource, aNow);
}

void TGuessLimiter::SourceFailureLocked(const QString& aLogin, const QString& aSource, qint64 aNow) {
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
        it->SignIn = TFailures();
        it->AtTrusted.clear();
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

// ---------------------------------------------------------------- a login's rights

QString FoldedLoginEmail(const QString& aEmail) { return aEmail.trimmed().toCaseFolded(); }

QString CanonicalLoginList(const QString& aList, const QString& aWhat) {
    if (const std::optional<QString> kept = TSysVarPermissions::CanonicalDenyList(aList)) return *kept;
    throw EServerReply(400, QStringLiteral("A lista de %1 negados não é válida: escreva cada número entre # e ;, sem zeros à esquerda nem "
                                           "espaços (por exemplo #2;#5;).")
                                .arg(aWhat));
}

namespace {

// What a login may open: the screens of the catalogue and the clubs it may
// work on (a staff member's: those of its company it is not denied; anyone
// else's: its person's own club).
struct THoldings {
    QString Role;
    QList<qint64> Screens;
    QList<qint64> Clubs;
};

THoldings HoldingsOf(TCallContext& aCall, const TLoginRights& aRights) {
    THoldings h;
    h.Role = aRights.Role;
    const QSet<qint64> deniedScreens = TSysVarPermissions::DeniedIds(TSysVarPermissions::EffectiveDeniedRolesUI(aRights.DeniedRoles, aRights.Role));
    for (const TPermissionCatalogueItem& item : TPermissionCatalogue::Catalogue())
        if (!deniedScreens.contains(item.Id) && !h.Screens.contains(item.Id)) h.Screens << item.Id;
    qint64 home = 0, company = 0;
    {
        QSqlQuery& q = aCall.Store.Run(QStringLiteral("SELECT COALESCE(e.\"ClubId\", 0), COALESCE(home.\"CompanyId\", 0) FROM \"Entity\" e "
                                                      "LEFT JOIN \"Club\" home ON home.\"Id\" = e.\"ClubId\" WHERE e.\"Id\" = ?"),
                                       {aRights.EntityId});
        if (q.next()) {
            home = q.value(0).toLongLong();
            company = q.value(1).toLongLong();
        }
        q.finish();
    }
    const TClassMeta* party = PartyClass(aCall.Store, aRights.EntityId);
    if (!party || !IsStaffClass(*party)) {
        if (home > 0) h.Clubs << home;
        return h;
    }
    const QSet<qint64> deniedClubs = TSysVarPermissions::DeniedIds(aRights.DeniedClubs);
    QSqlQuery& q = aCall.Store.Run(QStringLiteral("SELECT \"Id\", COALESCE(\"CompanyId\", 0) FROM \"Club\" ORDER BY \"Id\""));
    while (q.next()) {
        const qint64 club = q.value(0).toLongLong();
        // Another company's clubs are never the login's, whatever its list says.
        if (company > 0 && q.value(1).toLongLong() != company) continue;
        if (!deniedClubs.contains(club)) h.Clubs << club;
    }
    q.finish();
    return h;
}

QString ClubName(TServerStore& aStore, qint64 aClub) {
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), {aClub});
    const QString name = q.next() ? q.value(0).toString() : QString::number(aClub);
    q.finish();
    return name;
}

// What of aOther the caller does not hold herself; empty when she holds it
// all. aGranted: aOther is what a save is to give.
QString MissingFrom(TCallContext& aCall, const THoldings& aOther, bool aGranted) {
    const bool mayRole = aCall.IsManager() || aOther.Role == aCall.Role() || aOther.Role == QLatin1String("member");
    if (!mayRole)
        return QStringLiteral("o utilizador tem o perfil \"%1\" e o seu não: só um gerente o pode alterar.").arg(aOther.Role);
    for (const qint64 screen : aOther.Screens) {
        if (aCall.ScreenAllowed(quint16(screen))) continue;
        const QString caption = TPermissionCatalogue::Caption(quint16(screen));
        return aGranted ? QStringLiteral("não pode dar acesso a \"%1\" (%2): o seu utilizador não tem essa permissão.").arg(caption).arg(screen)
                        : QStringLiteral("o utilizador tem acesso a \"%1\" (%2), que o seu não tem: só quem tem tudo o que ele tem o pode "
                                         "alterar.")
                              .arg(caption)
                              .arg(screen);
    }
    for (const qint64 club : aOther.Clubs) {
        if (!aCall.ClubDenied(club)) continue;
        const QString name = ClubName(aCall.Store, club);
        return aGranted ? QStringLiteral("não pode dar acesso ao clube \"%1\": o seu utilizador não tem acesso a esse clube.").arg(name)
                        : QStringLiteral("o utilizador tem acesso ao clube \"%1\", que o seu não tem: só quem tem tudo o que ele tem o pode "
                                         "alterar.")
                              .arg(name);
    }
    return QString();
}

}  // namespace

QString LoginRightsRefusal(TCallContext& aCall, qint64 aStoredId, const TLoginRights* aNew) {
    if (!aCall.Session) return QString();
    // The rule reads what is stored as it is: the clubs the caller is denied among them.
    TServerStore::TTrusted trusted(aCall.Store);
    std::optional<TLoginRights> stored;
    if (aStoredId > 0) {
        QSqlQuery& q = aCall.Store.Run(QStringLiteral("SELECT COALESCE(\"UserRole\", ''), COALESCE(\"EntityId\", 0), COALESCE(\"DeniedRolesUI\", ''), "
                                                      "COALESCE(\"DeniedClubsUI\", '') FROM \"UserX\" WHERE \"Id\" = ?"),
                                       {aStoredId});
        if (q.next()) stored = TLoginRights{q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toString(), q.value(3).toString()};
        q.finish();
    }
    // One's own limits are another's to lift.
    if (stored && aStoredId == aCall.Session->UserXId) {
        if (!aNew) return QString();
        const auto screens = [](const TLoginRights& r) {
            return TSysVarPermissions::DeniedIds(TSysVarPermissions::EffectiveDeniedRolesUI(r.DeniedRoles, r.Role));
        };
        if (aNew->Role != stored->Role || screens(*aNew) != screens(*stored) ||
            TSysVarPermissions::DeniedIds(aNew->DeniedClubs) != TSysVarPermissions::DeniedIds(stored->DeniedClubs))
            return QStringLiteral("Não pode alterar o perfil, as permissões nem os clubes do seu próprio utilizador: peça-o a outro "
                                  "gerente.");
        return QString();
    }
    QString missing;
    if (stored) missing = MissingFrom(aCall, HoldingsOf(aCall, *stored), false);
    if (missing.isEmpty() && aNew) missing = MissingFrom(aCall, HoldingsOf(aCall, *aNew), true);
    if (missing.isEmpty()) return QString();
    missing[0] = missing[0].toUpper();
    return missing;
}
