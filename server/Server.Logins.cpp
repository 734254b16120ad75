/*
 * Reads login rows, records sign-ins, bounds the guessing of passwords and recovery PINs, and
 * decides whether a caller may change another login's rights. TSignInLog owns one worker thread
 * with its own store: callers queue a job and block until it has run in a write transaction, while
 * guess states are handed over without waiting. TGuessLimiter works in memory under one mutex,
 * counts an attempt before its outcome is known, and gives each changed state as JSON to a keeper,
 * from which Restore can rebuild it. The rights part compares what a login holds with what the
 * calling session holds and answers with a refusal text, empty when the change may go ahead.
 */
#include "Server.Logins.h"

#include "DB.Schema.Classes.h"
#include "Server.Store.h"
#include "Sys.PermissionCatalogue.h"
#include "Sys.VarPermissions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <limits>

// aWhere becomes part of the statement and only aValue is bound, so aWhere has to be a fixed
// condition with exactly one placeholder, as both callers below pass. Without a matching row Found
// keeps its default; test it before using the other values.
TUserRow UserRow(TServerStore& aStore, const QString& aWhere, const QVariant& aValue) {
    TUserRow r;
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Id\", \"UserEmail\", \"UserPassword\", \"RecoveryPass\", \"RecoveryDateTime\", "
                                             "\"Disabled\", \"EntityId\", COALESCE(\"ChangePasswordNextLogin\", 0) FROM \"UserX\" WHERE ") + aWhere,
                              {aValue});
    // The columns are read by position: a column added to the SELECT anywhere but at its end
    // shifts the indexes here.
    if (q.next()) {
        r.Found = true;
        r.Id = q.value(0).toLongLong();
        r.Email = q.value(1).toString();
        r.Digest = q.value(2).toString();
        r.Recovery = q.value(3).toString();
        r.RecoveryAt = TDateTime::FromMs(q.value(4).toLongLong());
        r.Disabled = q.value(5).toInt() != 0;
        r.EntityId = q.value(6).toLongLong();
        r.MustChangePassword = q.value(7).toInt() != 0;
    }
    q.finish();
    return r;
}

TUserRow UserRowByEmail(TServerStore& aStore, const QString& aEmail) {
    // Kept folded; lower() finds an older row kept as it was typed.
    return UserRow(aStore, QStringLiteral("lower(\"UserEmail\") = ?"), FoldedLoginEmail(aEmail));
}

TUserRow UserRowById(TServerStore& aStore, qint64 aId) { return UserRow(aStore, QStringLiteral("\"Id\" = ?"), aId); }

// Compares two digests without regard to letter case. Two empty digests do not match, so a login
// with no stored digest cannot be entered with an empty one.
bool SameDigest(const QString& a, const QString& b) {
    const QByteArray x = a.toUpper().toLatin1(), y = b.toUpper().toLatin1();
    if (x.size() != y.size() || x.isEmpty()) return false;
    // The differences of all bytes are gathered before the answer, so the time taken does not tell
    // where the first wrong byte stands. "AB12" against "ab12" leaves diff at 0.
    int diff = 0;
    for (qsizetype i = 0; i < x.size(); ++i) diff |= x[i] ^ y[i];
    return diff == 0;
}

// Builds the log row as an object owned by aArena, which therefore has to outlive the row. It
// writes nothing to the database; InsertLogRow stores the same record with SQL, and the two must
// agree on the cuts (128 characters of e-mail, 30 of system name) and on what is left empty.
TDBObject* SignInLogRow(TObjectArena& aArena, const TSignInRecord& aRecord, qint64 aRowId, TDBObject* aUser) {
    auto* row = static_cast<TDBObject*>(aArena.Adopt(Meta("TULogin").Create()));
    const TClassMeta& m = row->ClassMeta();
    m.KeyField()->Int64(row) = aRowId;
    m.FindField("FUserEmail")->NText(row) = aRecord.Email.left(128);
    m.FindField("FMessageKind")->NInt32(row) = aRecord.Kind;
    if (aRecord.ModuleId >= 0) m.FindField("FModuleId")->NInt32(row) = aRecord.ModuleId;
    // A value the client did not send leaves its field untouched, so that it stays distinct from a
    // sent zero.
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

// A typed null binds as SQL NULL, where a plain 0 would read as a version number the client really
// sent.
QVariant OrNull(const std::optional<int>& aValue) { return aValue ? QVariant(*aValue) : QVariant(QMetaType(QMetaType::Int)); }

// Runs at each start of the worker, inside its first transaction, and leaves existing tables
// alone. ULoginRepeat holds the attempts a log row stands for, SignInTrust the latest sign-in of a
// login from a source, and SignInGuesses one state text per login or source.
void EnsureLogTables(TServerStore& aStore) {
    aStore.Run(QStringLiteral("CREATE TABLE IF NOT EXISTS main.\"ULoginRepeat\" (\"ULoginId\" INTEGER NOT NULL PRIMARY KEY, "
                              "\"Attempts\" INTEGER NOT NULL)"))
        .finish();
    aStore.Run(QStringLiteral("CREATE TABLE IF NOT EXISTS main.\"SignInTrust\" (\"Login\" TEXT NOT NULL, \"Source\" TEXT NOT NULL, "
                              "\"At\" INTEGER NOT NULL, PRIMARY KEY (\"Login\", \"Source\")) WITHOUT ROWID"))
        .finish();
    aStore.Run(QStringLiteral("CREATE TABLE IF NOT EXISTS main.\"SignInGuesses\" (\"Key\" TEXT NOT NULL PRIMARY KEY, \"State\" TEXT NOT NULL) "
                              "WITHOUT ROWID"))
        .finish();
}

// Called from inside a job, so that the new key and the row belong to the same transaction as the
// counts written with them. Returns the key, which WriteLocked needs later to attach a count.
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

// Returns only once the worker has opened its store and made the tables, so a database that cannot
// be opened fails here, in the creating thread, and not at the first sign-in.
TSignInLog::TSignInLog(const QString& aDatabase) {
    FClock.start();
    FThread.reset(QThread::create([this, aDatabase] { Loop(aDatabase); }));
    FThread->setObjectName(QStringLiteral("sign-in log"));
    FThread->start();
    std::unique_lock lock(FJobsMutex);
    // The condition is tested before sleeping, so a worker that has already finished starting is
    // not waited for in vain.
    FJobDone.wait(lock, [this] { return FStarted; });
    if (FOpenError) {
        lock.unlock();
        // The destructor does not run for a constructor that throws, so the thread is joined here,
        // before the members it uses go away.
        FThread->wait();
        std::rethrow_exception(FOpenError);
    }
}

// The counts are flushed first because Flush needs a worker that still takes jobs; only then is it
// told to stop.
TSignInLog::~TSignInLog() {
    try {
        Flush();
    } catch (...) {
        // A count that cannot be written is lost with the process; the rows are there.
    }
    {
        // FStop is set under the mutex the worker tests it with. Otherwise it could change between
        // the worker's test and its sleep, and the wake-up would be missed.
        std::lock_guard lock(FJobsMutex);
        FStop = true;
    }
    FJobsReady.notify_all();
    // The loop ends only with an empty queue and no guess states pending, so what was handed over
    // before still gets its attempt at being written.
    FThread->wait();
}

namespace {

// aWork in one write transaction: committed, or rolled back and thrown on.
void InWriteTransaction(TServerStore& aStore, const std::function<void(TServerStore&)>& aWork) {
    // Begin stands outside the try: when it fails there is no transaction to roll back. Commit
    // stands inside, so a failed commit is rolled back like failed work.
    aStore.Begin(true);
    try {
        aWork(aStore);
        aStore.Commit();
    } catch (...) {
        aStore.Rollback();
        throw;
    }
}

}  // namespace

// Body of the worker thread. The store is opened here and not in the constructor, because a Qt SQL
// connection may only be used by the thread that created it. Each round takes either all pending
// guess states or one job, and runs it in its own transaction.
void TSignInLog::Loop(const QString& aDatabase) {
    std::unique_ptr<TServerStore> store;
    try {
        store = std::make_unique<TServerStore>(aDatabase, TServerStore::TOpen::Worker);
        InWriteTransaction(*store, &EnsureLogTables);
    } catch (...) {
        std::lock_guard lock(FJobsMutex);
        // Error and FStarted are set under one lock, so the constructor cannot see the start
        // without also seeing that it failed.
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
        QHash<QString, QByteArray> guesses;
        qint64 given = 0;
        {
            std::unique_lock lock(FJobsMutex);
            FJobsReady.wait(lock, [this] { return FStop || !FJobs.empty() || FGuessesGiven != FGuessesWritten; });
            // Guess states go before jobs and are taken all at once. If three changes of one login
            // arrive while the worker is busy, FGuessesGiven has risen by 3 but only the last
            // state is written, in one transaction.
            if (FGuessesGiven != FGuessesWritten) {
                guesses.swap(FGuessStates);
                given = FGuessesGiven;
            } else if (FJobs.empty()) {
                // Reached only when FStop woke the loop and nothing is left to write.
                break;
            } else {
                // The job lives on the stack of the thread blocked in Run. The pointer stays good
                // until Done is set.
                job = FJobs.front();
                FJobs.pop_front();
            }
        }
        if (!job) {
            // Counts that cannot be written are still held in memory; the
            // next change of the same login or source writes them whole.
            try {
                InWriteTransaction(*store, [&](TServerStore& aStore) { WriteGuesses(aStore, guesses); });
            } catch (...) {
            }
            {
                std::lock_guard lock(FJobsMutex);
                // Set to the number noted when the map was taken, not to the present
                // FGuessesGiven: states that came in during the write stay pending. It moves on
                // after a failed write as well, or the loop would spin and WaitForGuesses would
                // hang.
                FGuessesWritten = given;
            }
            FJobDone.notify_all();
            continue;
        }
        std::exception_ptr error;
        // A job that may be put off does not wait for another writer.
        if (!job->Wait) store->Run(QStringLiteral("PRAGMA busy_timeout = 0")).finish();
        try {
            InWriteTransaction(*store, *job->Work);
        } catch (...) {
            // The exception is carried back to the thread that asked for the job; letting it leave
            // the thread function would end the process.
            error = std::current_exception();
        }
        // The timeout belongs to the connection, which the next jobs share, so the usual 15
        // seconds are put back whether the job failed or not.
        if (!job->Wait) store->Run(QStringLiteral("PRAGMA busy_timeout = 15000")).finish();
        {
            std::lock_guard lock(FJobsMutex);
            // Error goes in before Done, under the lock. After this block the job must not be
            // touched, since Run may already have returned and its TJob be gone.
            job->Error = error;
            job->Done = true;
        }
        FJobDone.notify_all();
    }
}

// Runs aJob on the worker and blocks until it is done, so the job may capture the caller's locals
// by reference. A job must not call Run itself: the worker would wait for itself. With
// aWaitForLock a failure is thrown again here; without it any failure, not just a busy database,
// gives false. Callers may hold FLockedMutex meanwhile, so a job must not take that one either.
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

// Queues states and returns at once, so it can be called with the limiter's mutex held. A later
// state of the same key replaces one not yet written; an empty state asks for its row to be
// deleted.
void TSignInLog::KeepGuesses(std::vector<std::pair<QString, QByteArray>> aStates) {
    {
        std::lock_guard lock(FJobsMutex);
        for (auto& [key, state] : aStates) FGuessStates.insert(key, state);
        ++FGuessesGiven;
    }
    FJobsReady.notify_one();
}

// Waits for the states given before this call and not for later ones. With 5 given at entry, a
// worker that reaches 7 in one batch also ends the wait, hence the comparison by size.
void TSignInLog::WaitForGuesses() {
    std::unique_lock lock(FJobsMutex);
    const qint64 given = FGuessesGiven;
    FJobDone.wait(lock, [this, given] { return FGuessesWritten >= given; });
}

// Each state is the whole of its key's counts, so it replaces the stored one and nothing has to be
// merged.
void TSignInLog::WriteGuesses(TServerStore& aStore, const QHash<QString, QByteArray>& aStates) {
    for (auto it = aStates.cbegin(); it != aStates.cend(); ++it) {
        if (it->isEmpty())
            aStore.Run(QStringLiteral("DELETE FROM main.\"SignInGuesses\" WHERE \"Key\" = ?"), {it.key()}).finish();
        else
            aStore
                .Run(QStringLiteral("INSERT INTO main.\"SignInGuesses\" (\"Key\", \"State\") VALUES (?, ?) "
                                    "ON CONFLICT (\"Key\") DO UPDATE SET \"State\" = excluded.\"State\""),
                     {it.key(), QString::fromUtf8(*it)})
                .finish();
    }
}

// Waits for pending states first, so the rows read include those handed over before the call.
std::vector<std::pair<QString, QByteArray>> TSignInLog::KeptGuesses() {
    WaitForGuesses();
    std::vector<std::pair<QString, QByteArray>> out;
    Run([&](TServerStore& aStore) {
        QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Key\", \"State\" FROM \"SignInGuesses\""));
        while (q.next()) out.emplace_back(q.value(0).toString(), q.value(1).toString().toUtf8());
        q.finish();
    });
    return out;
}

// Writes the total and not an increment, so writing the same count twice does no harm. A log row
// without an entry in this table stands for one attempt, as WriteLocked starts with the first one
// marked as written.
void TSignInLog::WriteCount(TServerStore& aStore, const TLockedMinute& aRow) {
    aStore
        .Run(QStringLiteral("INSERT INTO main.\"ULoginRepeat\" (\"ULoginId\", \"Attempts\") VALUES (?, ?) "
                            "ON CONFLICT (\"ULoginId\") DO UPDATE SET \"Attempts\" = excluded.\"Attempts\""),
             {aRow.RowId, aRow.Count})
        .finish();
}

// Removes the entries of minutes before aMinute and returns those with attempts not yet stored.
// The caller holds FLockedMutex. For aMinute 100, an entry of minute 99 with Count 5 and Written 3
// is returned and removed, one with 5 and 5 is just removed, and one of minute 100 stays.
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

// Stores one sign-in, together with the counts of finished minutes and, when aTrustLogin is given,
// the time this login was last let in from aTrustSource. All of it is one transaction. The stored
// time only moves forward: an older record arriving late leaves it as it is.
qint64 TSignInLog::Write(const TSignInRecord& aRecord, const QString& aTrustLogin, const QString& aTrustSource) {
    std::vector<TLockedMinute> counts;
    {
        QMutexLocker lock(&FLockedMutex);
        counts = TakeFinishedCounts(aRecord.At.Ms() / 60000);
    }
    // FLockedMutex has been released by now, so locked sign-ins that merely raise a count do not
    // wait for this write.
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

// Logs refused sign-ins as one row per lock, source and minute, with later ones of the same minute
// only counted. Records at 61,000 ms and 119,999 ms both fall in minute 1 and share a row; one at
// 120,000 ms starts another. The mutex is held to the end, so two simultaneous attempts cannot
// both insert the row of a minute.
qint64 TSignInLog::WriteLocked(const QString& aLock, const QString& aSource, const TSignInRecord& aRecord) {
    // The line break keeps the two parts apart: without it "a" with "bc" and "ab" with "c" would
    // share one count.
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
            // Written moves only when the count was stored, so a skipped write is made up for
            // later. WrittenAt moves either way, which spaces out the tries while the database is
            // busy.
            if (Run([&](TServerStore& aStore) { WriteCount(aStore, row); }, false)) it->Written = row.Count;
            it->WrittenAt = FClock.elapsed();
        }
        return it->RowId;
    }
    // A new minute of this lock: its row, and what the minutes before left to write.
    if (it != FLocked.end()) it->Minute = -1;
    // Minute -1 puts this key's old entry before every real minute. It is then taken even when the
    // clock has stepped back, say from minute 100 to 99, where it would otherwise count as
    // unfinished and be overwritten below with its attempts unsaved. The iterator is invalid after
    // this call.
    const std::vector<TLockedMinute> counts = TakeFinishedCounts(minute);
    qint64 id = 0;
    Run([&](TServerStore& aStore) {
        for (const TLockedMinute& c : counts) WriteCount(aStore, c);
        id = InsertLogRow(aStore, aRecord);
    });
    TLockedMinute row;
    row.RowId = id;
    row.Minute = minute;
    // The row just inserted is itself the first attempt, so there is nothing to store until a
    // second one comes.
    row.Count = row.Written = 1;
    row.WrittenAt = FClock.elapsed();
    FLocked.insert(key, row);
    return id;
}

// Stores every count that has grown since it was last written. The entries stay, so further
// attempts in the same minute go on counting on the same row.
void TSignInLog::Flush() {
    QMutexLocker lock(&FLockedMutex);
    std::vector<TLockedMinute> counts;
    for (TLockedMinute& row : FLocked)
        if (row.Count > row.Written) {
            counts.push_back(row);
            row.Written = row.Count;
            row.WrittenAt = FClock.elapsed();
        }
    // Nothing new means no job, and so no write transaction.
    if (counts.empty()) return;
    Run([&](TServerStore& aStore) {
        for (const TLockedMinute& c : counts) WriteCount(aStore, c);
    });
}

// Drops the counts without storing them; call Flush first where they matter. The next locked
// sign-in of any key then starts a new row, even within the same minute.
void TSignInLog::Forget() {
    QMutexLocker lock(&FLockedMutex);
    FLocked.clear();
}

// Deletes the times before aSinceMs and returns the rest, both in one job. A time equal to
// aSinceMs is kept.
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

// Takes back one counted attempt. The newest goes, so the order from oldest to newest that Prune
// relies on holds. With several guesses under way it may be another's entry, but the number left
// is right.
void TGuessLimiter::DropOne(std::deque<qint64>& aTimes) {
    if (!aTimes.empty()) aTimes.pop_back();
}

// Drops failures that have left the window and a lock that has run out. With a window of 60,000
// ms, at 100,000 the times up to and including 40,000 go. LockedUntil 0 means no lock.
void TGuessLimiter::PruneFailures(TFailures& aFailures, qint64 aNow) const {
    Prune(aFailures.Times, aNow - FLimits.SignInWindowMs);
    // A lock ends with a clean slate.
    if (aFailures.LockedUntil && aFailures.LockedUntil <= aNow) aFailures.LockedUntil = 0;
}

// Brings all of a login's counts up to aNow and erases per-source entries that hold nothing any
// more. Erasing invalidates references into those hashes, so callers take theirs after this call.
// PinChecked carries no expiry here and is left alone.
void TGuessLimiter::PruneLogin(TLoginState& s, qint64 aNow) const {
    PruneFailures(s.SignIn, aNow);
    for (auto it = s.TrustedAt.begin(); it != s.TrustedAt.end();)
        it = aNow - it.value() >= FLimits.TrustMs ? s.TrustedAt.erase(it) : std::next(it);
    for (auto it = s.AtTrusted.begin(); it != s.AtTrusted.end();) {
        PruneFailures(it.value(), aNow);
        const bool idle = it->Times.empty() && !it->LockedUntil;
        it = idle ? s.AtTrusted.erase(it) : std::next(it);
    }
    PrunePins(s.Pins, aNow);
    for (auto it = s.PinsAtTrusted.begin(); it != s.PinsAtTrusted.end();) {
        PrunePins(it.value(), aNow);
        it = it->Empty() ? s.PinsAtTrusted.erase(it) : std::next(it);
    }
}

void TGuessLimiter::PrunePins(TPinCounts& aPins, qint64 aNow) const {
    Prune(aPins.Pins, aNow - FLimits.PinWindowMs);
    Prune(aPins.WrongPins, aNow - FLimits.PinWindowMs);
    if (aPins.LockedUntil && aPins.LockedUntil <= aNow) aPins.LockedUntil = 0;
}

// FailedLogins holds one time per login, its latest failure, so each login leaves the count on its
// own once that time is out of the window.
void TGuessLimiter::PruneSource(TSourceState& s, qint64 aNow) const {
    for (auto it = s.FailedLogins.begin(); it != s.FailedLogins.end();)
        it = it.value() <= aNow - FLimits.SignInWindowMs ? s.FailedLogins.erase(it) : std::next(it);
    if (s.SignInLockedUntil && s.SignInLockedUntil <= aNow) s.SignInLockedUntil = 0;
    PrunePins(s.Pins, aNow);
}

// Runs with FMutex held, and before the caller takes a reference into FLogins or FSources, which
// the erasing here would invalidate.
void TGuessLimiter::Sweep(qint64 aNow) {
    // A guesser trying new e-mails or addresses makes new entries: those
    // holding nothing any more go every so many calls.
    if (++FSinceSweep < 512) return;
    FSinceSweep = 0;
    for (auto it = FLogins.begin(); it != FLogins.end();) {
        TLoginState& s = it.value();
        PruneLogin(s, aNow);
        // A checked PIN counts as content: dropping the entry would make PinChecked answer no in
        // the middle of a recovery.
        const bool empty = s.SignIn.Times.empty() && !s.SignIn.LockedUntil && s.AtTrusted.isEmpty() && s.TrustedAt.isEmpty() &&
                           s.Pins.Empty() && s.PinsAtTrusted.isEmpty() && !s.PinChecked;
        it = empty ? FLogins.erase(it) : std::next(it);
    }
    for (auto it = FSources.begin(); it != FSources.end();) {
        TSourceState& s = it.value();
        PruneSource(s, aNow);
        const bool empty = s.FailedLogins.isEmpty() && !s.SignInLockedUntil && s.Pins.Empty();
        it = empty ? FSources.erase(it) : std::next(it);
    }
}

// Tests the age itself, so it is right on a state that has not been pruned, as in the const method
// Trusted. The limit matches PruneLogin: at exactly TrustMs the source no longer counts.
bool TGuessLimiter::TrustedNow(const TLoginState& aState, const QString& aSource, qint64 aNow) const {
    const auto it = aState.TrustedAt.constFind(aSource);
    return it != aState.TrustedAt.cend() && aNow - it.value() < FLimits.TrustMs;
}

// Decides on one attempt and enters it as a failure in advance; FinishSignIn clears it when the
// password was right.
void TGuessLimiter::CountAttempt(TFailures& aFailures, TSignInAttempt& aAttempt, qint64 aNow) const {
    PruneFailures(aFailures, aNow);
    const int failures = int(aFailures.Times.size());
    // Attempts under way count: side by side they cannot pass the lock.
    if (aFailures.LockedUntil || failures >= FLimits.LockAfter) {
        aAttempt.Refused = true;
        aAttempt.Lock = TLock::Login;
        return;
    }
    // The wait doubles with each failure up to SlowMaxMs. With SlowAfter 3, SlowFirstMs 1,000 and
    // SlowMaxMs 5,000, the waits at 3, 4 and 5 failures are 1,000, 2,000 and 5,000 ms. The cap of
    // 20 bounds the shift however many failures are allowed.
    if (failures >= FLimits.SlowAfter)
        aAttempt.DelayMs = qMin(FLimits.SlowMaxMs, FLimits.SlowFirstMs << qMin(failures - FLimits.SlowAfter, 20));
    // Refused attempts returned above and are not entered, so trying on during a lock does not
    // prolong it.
    aFailures.Times.push_back(aNow);
}

// Asks leave for a sign-in before the password is checked. The answer goes back into FinishSignIn
// with the outcome; an attempt left unfinished stands as a failure until it leaves the window.
// DelayMs is only reported, not waited for here.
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
            // This path has its own counter per source and returns before the source's lock is
            // looked at.
            CountAttempt(known->AtTrusted[aSource], a, aNow);
            return a;
        }
    }
    // A lookup with find creates no entry, so a source without failures takes up no memory.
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

// Settles an attempt from BeginSignIn. The counter is picked by what the attempt recorded, so it
// is the same one even if the source's standing ran out in between. A refused attempt was not
// counted and has nothing to settle.
void TGuessLimiter::FinishSignIn(const TSignInAttempt& aAttempt, bool aRight, qint64 aNow) {
    if (aAttempt.Refused) return;
    QMutexLocker lock(&FMutex);
    TLoginState& s = FLogins[aAttempt.Login];
    TFailures& f = aAttempt.Trusted ? s.AtTrusted[aAttempt.Source] : s.SignIn;
    if (aRight) {
        f.Times.clear();
        f.LockedUntil = 0;
    } else {
        // The failure is already among Times. With LockAfter 5, the fifth attempt saw four
        // failures, was let through and became the fifth entry; being wrong, it sets the lock here
        // and empties the list, so counting starts from zero when the lock ends.
        if (int(f.Times.size()) >= FLimits.LockAfter) {
            f.LockedUntil = aNow + FLimits.LockMs;
            f.Times.clear();
        }
        // A known login's typos at its own desk are no spraying.
        if (!aAttempt.Trusted) SourceFailureLocked(aAttempt.Login, aAttempt.Source, aNow);
    }
    Keep(aAttempt.Login, &aAttempt.Source);
}

// Notes a successful sign-in of a login from a source. The later time wins, so times may be given
// in any order. aAt is on the same clock as the aNow of the other methods. LoginText leaves these
// times out, so the keeper is not called.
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

// Counts a failure against the source alone, leaving the login's own counters as they are.
void TGuessLimiter::SourceFailure(const QString& aLogin, const QString& aSource, qint64 aNow) {
    QMutexLocker lock(&FMutex);
    SourceFailureLocked(aLogin, aSource, aNow);
    // The null login makes Keep pass over the login's state.
    Keep(QString(), &aSource);
}

// The caller holds FMutex. What counts is how many different logins failed from the source: with
// SourceLogins 10, ten wrong passwords for one login are one entry, while one each for ten logins
// sets the lock.
void TGuessLimiter::SourceFailureLocked(const QString& aLogin, const QString& aSource, qint64 aNow) {
    TSourceState& src = FSources[aSource];
    PruneSource(src, aNow);
    // Failures during a lock are not added, so it ends when first announced.
    if (src.SignInLockedUntil) return;
    src.FailedLogins.insert(aLogin, aNow);
    if (src.FailedLogins.size() >= FLimits.SourceLogins) {
        src.SignInLockedUntil = aNow + FLimits.LockMs;
        src.FailedLogins.clear();
    }
}

// Lifts the login's password counts and locks, at each source as well. Its PIN counts and the
// locks of sources themselves stay.
void TGuessLimiter::ClearSignIn(const QString& aLogin) {
    QMutexLocker lock(&FMutex);
    if (auto it = FLogins.find(aLogin); it != FLogins.end()) {
        it->SignIn = TFailures();
        it->AtTrusted.clear();
    }
    Keep(aLogin, nullptr);
}

// Picks the PIN counters that apply to this login and source, pruned to aNow. The caller holds
// FMutex and must keep it while using the result, whose members refer into FLogins and FSources.
// Source is null where the login signed in lately, and the address's shared counters then play no
// part.
TGuessLimiter::TPinStates TGuessLimiter::PinStatesNow(const QString& aLogin, const QString& aSource, qint64 aNow) {
    Sweep(aNow);
    TLoginState& login = FLogins[aLogin];
    PruneLogin(login, aNow);
    // Where the login signed in lately, guesses elsewhere (and on other
    // logins from the same address) leave its recovery there usable.
    if (TrustedNow(login, aSource, aNow)) return {login, login.PinsAtTrusted[aSource], nullptr};
    TSourceState& source = FSources[aSource];
    PruneSource(source, aNow);
    return {login, login.Pins, &source.Pins};
}

// Counts for both or for neither. With the login at 2 of 3 and the source at 10 of 10 the answer
// is false and the login stays at 2, so a refusal by one limit does not use up the other.
bool TGuessLimiter::CountIfUnder(std::deque<qint64>& aLogin, int aLoginMax, std::deque<qint64>* aSource, int aSourceMax, qint64 aNow) {
    if (int(aLogin.size()) >= aLoginMax || (aSource && int(aSource->size()) >= aSourceMax)) return false;
    aLogin.push_back(aNow);
    if (aSource) aSource->push_back(aNow);
    return true;
}

// Counts a request for a new recovery PIN. A lock set by wrong guesses is reported before the
// limit on requests, and neither refusal is counted.
TGuessLimiter::TPinRequest TGuessLimiter::RequestPin(const QString& aLogin, const QString& aSource, qint64 aNow) {
    QMutexLocker lock(&FMutex);
    const TPinStates s = PinStatesNow(aLogin, aSource, aNow);
    TPinRequest answer = TPinRequest::Allowed;
    if (s.Locked()) answer = TPinRequest::Locked;
    else if (!CountIfUnder(s.Own.Pins, FLimits.PinsPerLogin, s.Source ? &s.Source->Pins : nullptr, FLimits.PinsPerSource, aNow))
        answer = TPinRequest::TooMany;
    // A new PIN replaces the one checked.
    else s.Login.PinChecked = 0;
    Keep(aLogin, &aSource);
    return answer;
}

// Enters the guess as wrong before it is checked, so guesses made side by side cannot exceed the
// limit together. After true, FinishPinGuess has to follow to settle it; after false nothing was
// counted.
bool TGuessLimiter::BeginPinGuess(const QString& aLogin, const QString& aSource, qint64 aNow) {
    QMutexLocker lock(&FMutex);
    const TPinStates s = PinStatesNow(aLogin, aSource, aNow);
    return !s.Locked() && CountIfUnder(s.Own.WrongPins, FLimits.WrongPinsPerLogin, s.Source ? &s.Source->WrongPins : nullptr,
                                       FLimits.WrongPinsPerSource, aNow);
}

// Settles a guess let through by BeginPinGuess: a right one is taken back out, a wrong one stays
// and may set a lock. With WrongPinsPerLogin 5, the fifth wrong guess locks for PinWindowMs and
// empties the list. Returns true only when the login's own counter locked; a lock of the source
// alone gives false.
bool TGuessLimiter::FinishPinGuess(const QString& aLogin, const QString& aSource, bool aRight, qint64 aNow) {
    QMutexLocker lock(&FMutex);
    const TPinStates s = PinStatesNow(aLogin, aSource, aNow);
    bool locked = false;
    if (aRight) {
        DropOne(s.Own.WrongPins);
        if (s.Source) DropOne(s.Source->WrongPins);
    } else {
        if (s.Source && int(s.Source->WrongPins.size()) >= FLimits.WrongPinsPerSource) {
            s.Source->LockedUntil = aNow + FLimits.PinWindowMs;
            s.Source->WrongPins.clear();
        }
        if (int(s.Own.WrongPins.size()) >= FLimits.WrongPinsPerLogin) {
            s.Own.LockedUntil = aNow + FLimits.PinWindowMs;
            s.Own.WrongPins.clear();
            // The lock also voids a PIN checked earlier, so the recovery cannot be finished with
            // it.
            s.Login.PinChecked = 0;
            locked = true;
        }
    }
    Keep(aLogin, &aSource);
    return locked;
}

// Remembers which PIN was checked by its aPinMs, so the check holds for that PIN and not for
// another issued later.
void TGuessLimiter::MarkPinChecked(const QString& aLogin, qint64 aPinMs) {
    QMutexLocker lock(&FMutex);
    FLogins[aLogin].PinChecked = aPinMs;
    Keep(aLogin, nullptr);
}

bool TGuessLimiter::PinChecked(const QString& aLogin, qint64 aPinMs) const {
    QMutexLocker lock(&FMutex);
    const auto it = FLogins.constFind(aLogin);
    // Zero stands for no PIN checked, so an aPinMs of 0 must not match it.
    return aPinMs != 0 && it != FLogins.constEnd() && it->PinChecked == aPinMs;
}

// Ends a recovery. Without aDone only the check is voided and the counts stay, so breaking off and
// starting again brings no fresh guesses. With it the login's PIN counts go too, while those of
// the source remain.
void TGuessLimiter::EndRecovery(const QString& aLogin, bool aDone) {
    QMutexLocker lock(&FMutex);
    const auto it = FLogins.find(aLogin);
    if (it == FLogins.end()) return;
    it->PinChecked = 0;
    if (aDone) {
        it->Pins = TPinCounts();
        it->PinsAtTrusted.clear();
    }
    Keep(aLogin, nullptr);
}

// Empties the memory without calling the keeper: states handed over earlier stay wherever it put
// them.
void TGuessLimiter::Clear() {
    QMutexLocker lock(&FMutex);
    FLogins.clear();
    FSources.clear();
    FKept.clear();
}

// ---------------------------------------------------------------- the counts kept

namespace {

// Adds the shift that turns the limiter's times into wall times. A time of 5,000 with shift
// 1,000,000 is kept as 1,005,000; read back under a shift of 1,004,000 it becomes 1,000. JSON
// numbers are doubles, which hold present-day milliseconds exactly.
QJsonArray GuessTimes(const std::deque<qint64>& aTimes, qint64 aShift) {
    QJsonArray out;
    for (qint64 t : aTimes) out.append(double(t + aShift));
    return out;
}

std::deque<qint64> GuessTimesOf(const QJsonValue& aValue, qint64 aShift) {
    std::deque<qint64> out;
    for (const QJsonValue& t : aValue.toArray()) out.push_back(qint64(t.toDouble()) - aShift);
    // Prune removes from the front and stops at the first recent time, so the list has to run from
    // oldest to newest whatever order the text had.
    std::sort(out.begin(), out.end());
    return out;
}

// Zero means no lock and must stay zero, not become the shift itself.
qint64 GuessMoment(qint64 aTime, qint64 aShift) { return aTime ? aTime + aShift : 0; }

qint64 GuessMomentOf(const QJsonValue& aValue, qint64 aShift) {
    const qint64 t = qint64(aValue.toDouble());
    // A moment that maps onto zero would read as none.
    return t ? qMax<qint64>(t - aShift, std::numeric_limits<qint64>::min() + 1) : 0;
}

}  // namespace

// The login's counts as compact JSON, or nothing at all when none are left, which tells the keeper
// to drop the key. QJsonObject keeps its keys sorted, so equal counts give equal bytes, as the
// comparison in KeepChanged needs. The short names are read back by Restore and have to change
// together with it.
QByteArray TGuessLimiter::LoginText(const QString& aLogin) const {
    const auto it = FLogins.constFind(aLogin);
    if (it == FLogins.cend()) return {};
    const qint64 shift = FWallShift;
    const auto failures = [shift](const TFailures& f) {
        return QJsonObject{{QStringLiteral("t"), GuessTimes(f.Times, shift)}, {QStringLiteral("l"), double(GuessMoment(f.LockedUntil, shift))}};
    };
    const auto pins = [shift](const TPinCounts& p) {
        return QJsonObject{{QStringLiteral("p"), GuessTimes(p.Pins, shift)},
                           {QStringLiteral("w"), GuessTimes(p.WrongPins, shift)},
                           {QStringLiteral("l"), double(GuessMoment(p.LockedUntil, shift))}};
    };
    QJsonObject o;
    if (!it->SignIn.Times.empty() || it->SignIn.LockedUntil) o.insert(QStringLiteral("f"), failures(it->SignIn));
    QJsonObject trusted, trustedPins;
    for (auto t = it->AtTrusted.cbegin(); t != it->AtTrusted.cend(); ++t)
        if (!t->Times.empty() || t->LockedUntil) trusted.insert(t.key(), failures(*t));
    for (auto t = it->PinsAtTrusted.cbegin(); t != it->PinsAtTrusted.cend(); ++t)
        if (!t->Empty()) trustedPins.insert(t.key(), pins(*t));
    if (!trusted.isEmpty()) o.insert(QStringLiteral("a"), trusted);
    if (!it->Pins.Empty()) o.insert(QStringLiteral("p"), pins(it->Pins));
    if (!trustedPins.isEmpty()) o.insert(QStringLiteral("q"), trustedPins);
    // Stored without the shift: PinChecked is compared with aPinMs for equality and is not
    // measured against the limiter's clock.
    if (it->PinChecked) o.insert(QStringLiteral("c"), double(it->PinChecked));
    return o.isEmpty() ? QByteArray() : QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// The counterpart of LoginText for a source, with the same rule that an empty result means nothing
// to keep.
QByteArray TGuessLimiter::SourceText(const QString& aSource) const {
    const auto it = FSources.constFind(aSource);
    if (it == FSources.cend()) return {};
    QJsonObject o;
    if (!it->FailedLogins.isEmpty()) {
        QJsonObject logins;
        for (auto l = it->FailedLogins.cbegin(); l != it->FailedLogins.cend(); ++l) logins.insert(l.key(), double(l.value() + FWallShift));
        o.insert(QStringLiteral("f"), logins);
    }
    if (it->SignInLockedUntil) o.insert(QStringLiteral("l"), double(GuessMoment(it->SignInLockedUntil, FWallShift)));
    if (!it->Pins.Empty())
        o.insert(QStringLiteral("p"), QJsonObject{{QStringLiteral("p"), GuessTimes(it->Pins.Pins, FWallShift)},
                                                  {QStringLiteral("w"), GuessTimes(it->Pins.WrongPins, FWallShift)},
                                                  {QStringLiteral("l"), double(GuessMoment(it->Pins.LockedUntil, FWallShift))}});
    return o.isEmpty() ? QByteArray() : QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Adds a state to aOut only if it differs from the one last handed over, noted in FKept. A key not
// in FKept counts as empty, so an entry that is new and still empty causes no write.
void TGuessLimiter::KeepChanged(std::vector<std::pair<QString, QByteArray>>& aOut, const QString& aKey, const QByteArray& aState) {
    const auto it = FKept.constFind(aKey);
    if (it == FKept.cend() ? aState.isEmpty() : *it == aState) return;
    if (aState.isEmpty()) FKept.remove(aKey);
    else FKept.insert(aKey, aState);
    aOut.emplace_back(aKey, aState);
}

// Hands the changed states of a login, a source or both to the keeper. The prefixes "l" and "s"
// keep a login and a source of the same name apart. FMutex is held during the keeper's call, so a
// slow keeper would hold up other sign-ins.
void TGuessLimiter::Keep(const QString& aLogin, const QString* aSource) {
    if (!FKeeper) return;
    std::vector<std::pair<QString, QByteArray>> changed;
    if (!aLogin.isNull()) KeepChanged(changed, QStringLiteral("l") + aLogin, LoginText(aLogin));
    if (aSource) KeepChanged(changed, QStringLiteral("s") + *aSource, SourceText(*aSource));
    if (!changed.empty()) FKeeper(std::move(changed));
}

// Must come before Restore, which reads times with this shift and reports through this keeper.
// aWallShift is what has to be added to the limiter's time to get wall time.
void TGuessLimiter::SetKeeper(TKeeper aKeeper, qint64 aWallShift) {
    QMutexLocker lock(&FMutex);
    FKeeper = std::move(aKeeper);
    FWallShift = aWallShift;
}

// Rebuilds the counts from kept states and drops what has expired meanwhile. A state that cannot
// be parsed reads as an empty object, hence as no counts. Keys with neither prefix are passed
// over.
void TGuessLimiter::Restore(const std::vector<std::pair<QString, QByteArray>>& aStates, qint64 aNow) {
    QMutexLocker lock(&FMutex);
    const qint64 shift = FWallShift;
    const auto failures = [shift](const QJsonObject& o) {
        TFailures f;
        f.Times = GuessTimesOf(o.value(QStringLiteral("t")), shift);
        f.LockedUntil = GuessMomentOf(o.value(QStringLiteral("l")), shift);
        return f;
    };
    const auto pins = [shift](const QJsonObject& o) {
        TPinCounts p;
        p.Pins = GuessTimesOf(o.value(QStringLiteral("p")), shift);
        p.WrongPins = GuessTimesOf(o.value(QStringLiteral("w")), shift);
        p.LockedUntil = GuessMomentOf(o.value(QStringLiteral("l")), shift);
        return p;
    };
    std::vector<std::pair<QString, QByteArray>> changed;
    for (const auto& [key, state] : aStates) {
        const QJsonObject o = QJsonDocument::fromJson(state).object();
        const QString name = key.mid(1);
        if (key.startsWith(QLatin1Char('l'))) {
            TLoginState& l = FLogins[name];
            if (o.contains(QStringLiteral("f"))) l.SignIn = failures(o.value(QStringLiteral("f")).toObject());
            const QJsonObject trusted = o.value(QStringLiteral("a")).toObject();
            for (auto t = trusted.constBegin(); t != trusted.constEnd(); ++t) l.AtTrusted.insert(t.key(), failures(t->toObject()));
            if (o.contains(QStringLiteral("p"))) l.Pins = pins(o.value(QStringLiteral("p")).toObject());
            const QJsonObject trustedPins = o.value(QStringLiteral("q")).toObject();
            for (auto t = trustedPins.constBegin(); t != trustedPins.constEnd(); ++t) l.PinsAtTrusted.insert(t.key(), pins(t->toObject()));
            l.PinChecked = qint64(o.value(QStringLiteral("c")).toDouble());
            PruneLogin(l, aNow);
            // The stored text is entered as already kept, so the next line reports only what
            // pruning changed. A state holding just a lock that has run out becomes empty, and the
            // keeper is told to delete it; an unchanged one causes no write.
            FKept.insert(key, state);
            KeepChanged(changed, key, LoginText(name));
        } else if (key.startsWith(QLatin1Char('s'))) {
            TSourceState& src = FSources[name];
            const QJsonObject logins = o.value(QStringLiteral("f")).toObject();
            for (auto l = logins.constBegin(); l != logins.constEnd(); ++l) src.FailedLogins.insert(l.key(), qint64(l->toDouble()) - shift);
            src.SignInLockedUntil = GuessMomentOf(o.value(QStringLiteral("l")), shift);
            if (o.contains(QStringLiteral("p"))) src.Pins = pins(o.value(QStringLiteral("p")).toObject());
            PruneSource(src, aNow);
            FKept.insert(key, state);
            KeepChanged(changed, key, SourceText(name));
        }
    }
    // All changes go out in one call, after the loop, so they can be written together.
    if (FKeeper && !changed.empty()) FKeeper(std::move(changed));
}

// ---------------------------------------------------------------- a login's rights

QString FoldedLoginEmail(const QString& aEmail) { return aEmail.trimmed().toCaseFolded(); }

// Returns the list in the form the permission rules give it, which is what should be stored, not
// the text as sent. A list they cannot read ends the call with a 400 reply that names aWhat.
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

// Works out the screens and clubs a set of rights opens, for stored rights as well as for ones
// about to be saved. An EntityId without a row in Entity is treated like no person at all.
THoldings HoldingsOf(TCallContext& aCall, const TLoginRights& aRights) {
    THoldings h;
    h.Role = aRights.Role;
    qint64 home = 0, company = 0;
    bool person = false;
    if (aRights.EntityId > 0) {
        QSqlQuery& q = aCall.Store.Run(QStringLiteral("SELECT COALESCE(e.\"ClubId\", 0), COALESCE(home.\"CompanyId\", 0) FROM \"Entity\" e "
                                                      "LEFT JOIN \"Club\" home ON home.\"Id\" = e.\"ClubId\" WHERE e.\"Id\" = ?"),
                                       {aRights.EntityId});
        // The LEFT JOIN still gives a row for a person without a club, so she counts as a person,
        // with home and company 0.
        if (q.next()) {
            person = true;
            home = q.value(0).toLongLong();
            company = q.value(1).toLongLong();
        }
        q.finish();
    }
    // A login of no person (the door's gateway, a deployment's own) holds
    // every club and every screen whatever its lists say: it is the
    // company's, held whole.
    const TDeniedIds deniedScreens =
        person ? TSysVarPermissions::DeniedIds(TSysVarPermissions::EffectiveDeniedRolesUI(aRights.DeniedRoles, aRights.Role)) : TDeniedIds();
    // An id listed twice in the catalogue is taken once.
    for (const TPermissionCatalogueItem& item : TPermissionCatalogue::Catalogue())
        if (!deniedScreens.Contains(item.Id) && !h.Screens.contains(item.Id)) h.Screens << item.Id;
    if (!person) {
        QSqlQuery& q = aCall.Store.Run(QStringLiteral("SELECT \"Id\" FROM \"Club\" ORDER BY \"Id\""));
        while (q.next()) h.Clubs << q.value(0).toLongLong();
        q.finish();
        return h;
    }
    const TClassMeta* party = PartyClass(aCall.Store, aRights.EntityId);
    if (!party || !IsStaffClass(*party)) {
        // A person who is not staff, or whose class cannot be determined, holds at most her own
        // club; the list of denied clubs is not consulted.
        if (home > 0) h.Clubs << home;
        return h;
    }
    const TDeniedIds deniedClubs = TSysVarPermissions::DeniedIds(aRights.DeniedClubs);
    QSqlQuery& q = aCall.Store.Run(QStringLiteral("SELECT \"Id\", COALESCE(\"CompanyId\", 0) FROM \"Club\" ORDER BY \"Id\""));
    // Without a known company the filter below does not apply. More clubs then count as held,
    // which makes the comparison with the caller stricter.
    while (q.next()) {
        const qint64 club = q.value(0).toLongLong();
        // Another company's clubs are never the login's, whatever its list says.
        if (company > 0 && q.value(1).toLongLong() != company) continue;
        if (!deniedClubs.Contains(club)) h.Clubs << club;
    }
    q.finish();
    return h;
}

// Falls back to the club's number, so a refusal can still name a club that has no row.
QString ClubName(TServerStore& aStore, qint64 aClub) {
    QSqlQuery& q = aStore.Run(QStringLiteral("SELECT \"Name\" FROM \"Club\" WHERE \"Id\" = ?"), {aClub});
    const QString name = q.next() ? q.value(0).toString() : QString::number(aClub);
    q.finish();
    return name;
}

// What of aOther the caller does not hold herself; empty when she holds it
// all. aGranted: aOther is what a save is to give.
QString MissingFrom(TCallContext& aCall, const THoldings& aOther, bool aGranted) {
    // The role is settled before screens and clubs. A caller who is no manager may deal with
    // logins of her own role and with members, subject to the checks that follow.
    const bool mayRole = aCall.IsManager() || aOther.Role == aCall.Role() || aOther.Role == QLatin1String("member");
    if (!mayRole)
        return QStringLiteral("o utilizador tem o perfil \"%1\" e o seu não: só um gerente o pode alterar.").arg(aOther.Role);
    // The first screen missing ends the search: the text names one reason, not all. It starts in
    // lower case because LoginRightsRefusal raises the first letter.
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

// Empty means the caller may go ahead. aStoredId 0 stands for a login still to be made, and a null
// aNew for an action that sets no new rights. A call without a session is not held to this rule.
QString LoginRightsRefusal(TCallContext& aCall, qint64 aStoredId, const TLoginRights* aNew) {
    if (!aCall.Session) return QString();
    // The rule reads what is stored as it is: the clubs the caller is denied among them.
    TServerStore::TTrusted trusted(aCall.Store);
    std::optional<TLoginRights> stored;
    if (aStoredId > 0) {
        QSqlQuery& q = aCall.Store.Run(QStringLiteral("SELECT COALESCE(\"UserRole\", ''), COALESCE(\"EntityId\", 0), COALESCE(\"DeniedRolesUI\", ''), "
                                                      "COALESCE(\"DeniedClubsUI\", '') FROM \"UserX\" WHERE \"Id\" = ?"),
                                       {aStoredId});
        // A login that is not found leaves stored empty, and then only the new rights are checked.
        if (q.next()) stored = TLoginRights{q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toString(), q.value(3).toString()};
        q.finish();
    }
    // One's own limits are another's to lift.
    if (stored && aStoredId == aCall.Session->UserXId) {
        // On one's own login an action that sets no rights is allowed. Otherwise role, screens and
        // clubs must stay the same, narrower ones being refused too.
        if (!aNew) return QString();
        // Compares the denials that result from list and role together, not the raw text, so a
        // list written differently but denying the same is no change.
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
    // Both sides are checked, the present rights first. If the caller lacks screen 12 and the
    // login has it, the change is refused even when the new rights would take 12 away.
    if (stored) missing = MissingFrom(aCall, HoldingsOf(aCall, *stored), false);
    if (missing.isEmpty() && aNew) missing = MissingFrom(aCall, HoldingsOf(aCall, *aNew), true);
    if (missing.isEmpty()) return QString();
    // The text is not empty at this point, so it has a first letter to raise.
    missing[0] = missing[0].toUpper();
    return missing;
}

// Applies LoginRightsRefusal to each login of a person, for an action on the person that would
// touch them, and returns the first refusal. aExcept is passed over. The caller's own login among
// them does not refuse, as no new rights are given.
QString PersonLoginsRefusal(TCallContext& aCall, qint64 aEntityId, qint64 aExcept) {
    if (!aCall.Session || aEntityId <= 0) return QString();
    QList<qint64> logins;
    {
        TServerStore::TTrusted trusted(aCall.Store);
        QSqlQuery& q = aCall.Store.Run(QStringLiteral("SELECT \"Id\" FROM \"UserX\" WHERE \"EntityId\" = ? ORDER BY \"Id\""), {aEntityId});
        while (q.next()) logins << q.value(0).toLongLong();
        // The ids are collected and the query ended before the loop, since each check runs queries
        // of its own on the same store.
        q.finish();
    }
    for (const qint64 login : std::as_const(logins)) {
        if (login == aExcept) continue;
        if (QString refusal = LoginRightsRefusal(aCall, login, nullptr); !refusal.isEmpty()) return refusal;
    }
    return QString();
}

// The same check for callers that cannot go on after a refusal: it returns only when there is
// none, and otherwise ends the call with a 403 reply.
void RequireRightsOverPersonLogins(TCallContext& aCall, qint64 aEntityId, qint64 aExcept) {
    if (const QString refusal = PersonLoginsRefusal(aCall, aEntityId, aExcept); !refusal.isEmpty())
        throw EServerReply(403, QStringLiteral("Acesso negado: %1").arg(refusal));
}
