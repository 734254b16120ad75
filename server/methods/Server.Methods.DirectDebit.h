#pragma once
// The steps of a direct-debit run on the stand-in, each inside the caller's
// transaction: the methods run them as background jobs, the demo seed runs
// them as they are. Each answers as its server method does (a response
// record, or a file view for the two that make files).

#include "Sys.DateTime.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

class TObjectArena;
class TServerStore;

namespace ServerDebit {

// What a new run asks for (checked by the method before).
struct TAsked {
    qint64 Account = 0;
    qint64 Company = 0;
    qint64 Club = 0;  // 0: every club of the company
    qint64 User = 0;
    TDateTime Start;
    TDateTime End;
    QString Description;
    QString Iban;
    QString Creditor;
    int SeqTypeFilter = 99;
};

QByteArray PrePrepareRun(TServerStore& aStore, TObjectArena& aArena, const TAsked& aAsked);
QByteArray SetLinesStatus(TServerStore& aStore, qint64 aDebitId, const QList<qint64>& aIds, int aStatus);
QByteArray PrepareRun(TServerStore& aStore, qint64 aDebitId);
QByteArray ExportRun(TServerStore& aStore, qint64 aDebitId, const QDate& aCollection);
QByteArray ImportRun(TServerStore& aStore, TObjectArena& aArena, qint64 aDebitId, const QByteArray& aZip);
QByteArray CancelRun(TServerStore& aStore, qint64 aDebitId, qint64 aUser);
// The documents of a run: invoices of accepted lines in a series and type,
// credit notes of revoked lines, penalties of rejected debits.
QByteArray InvoiceRun(TServerStore& aStore, qint64 aDebitId, const QList<qint64>& aLines, qint64 aSeries, qint64 aType, qint64 aUser);
QByteArray CreditRun(TServerStore& aStore, qint64 aDebitId, const QList<qint64>& aLines, qint64 aUser);
QByteArray PenaltyRun(TServerStore& aStore, qint64 aDebitId, const QList<qint64>& aItems, qint64 aUser);
// The penalty product of rejected collections (code "MULTADD", sold in
// every club), made once: the demo seed names it.
void MakePenaltyProduct(TServerStore& aStore);
// What a member's save tells when she pays by direct debit (her own
// mechanism, or her invoice holder's) and whoever pays cannot be debited
// (no IBAN, no mandate...): her quotas stay out of every run. Empty when
// nothing is amiss.
QString PayerWarning(TServerStore& aStore, qint64 aMember);
// The demo company's return file of a run (a file view).
QByteArray ReturnFileOf(TServerStore& aStore, qint64 aDebitId);

}  // namespace ServerDebit
