#pragma once
// Long server steps that a call starts and may outlive: the SAF-T
// generation and the steps of a direct-debit run. A job runs on a thread of
// its own with its own database connection; the call waits for it up to a
// number of seconds and then answers "still working", while the job goes on
// to its end. One job of a kind per company at a time.
//
// A job runs on a caller's behalf: its store keeps to the caller's clubs
// as the call's own does (KeepToClubs), or the job is of the whole company
// and the method lets only a login denied none of its clubs start it.

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class TServerStore;

namespace ServerJobs {

// DigitalArchive: one job a SAF-T record (its id in place of the company).
enum class TJobKind { Saft, DirectDebit, DigitalArchive };

// "Estamos a trabalhar no seu pedido.\r\nPor favor aguarde."
QString StillWorkingText();

// Keeps a job's own store to the rows of the clubs its caller works on
// (aDenied: the caller's denied clubs; none: every row). Every column
// reads: what the answer carries is the method's to decide.
void KeepToClubs(TServerStore& aStore, const QList<qint64>& aDenied);

// Starts aWork for the company and waits up to aAnswerSeconds for its
// answer. Returns the answer; throws EServerReply(500, StillWorkingText())
// when the job is still running then, EServerReply(403) when it touched a
// row of a club its store keeps out of (nothing written). False in
// aStarted (and nothing run) when a job of the kind already runs for the
// company.
QByteArray Run(const QString& aDatabase, TJobKind aKind, qint64 aCompanyId, int aAnswerSeconds,
               std::function<QByteArray()> aWork, bool& aStarted);

// Some job of the kind runs in the database (for the company; 0: any).
bool Running(const QString& aDatabase, TJobKind aKind, qint64 aCompanyId = 0);

// Waits until every job has ended (at most aTimeoutMs): a process that ends
// leaves none half done. False when some still runs.
bool WaitForAll(int aTimeoutMs);
// Tests: runs at the start of every job of the kind, on its thread. Empty: nothing.
void SetBeforeJob(TJobKind aKind, std::function<void()> aHook);

}  // namespace ServerJobs
