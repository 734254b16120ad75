#pragma once
// The SEPA files of a direct-debit run: the request to the bank
// (pain.008.001.02, core scheme, recurring debits, one payment block) and
// the bank's status report (pain.002.001.03) with the rejected debits.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace ServerSepa {

// The rulebook's lengths.
constexpr int kIdLength = 35;
constexpr int kNameLength = 70;
constexpr int kRemittanceLength = 140;

// A text in the SEPA Latin set: accents removed, every other character
// outside a-z A-Z 0-9 / - ? : ( ) . , ' + and the blank blanked, blanks
// trimmed, cut to aMaxLength.
QString LatinText(const QString& aText, int aMaxLength);

struct TSepaDebit {
    QString EndToEndId;
    double Amount = 0;
    QString MandateId;
    QDate SignatureDate;
    QString DebtorName;
    QString DebtorIBAN;
    QString DebtorBIC;  // empty: "NOTPROVIDED"
    QString Remittance;
};

struct TSepaRequest {
    QString MessageId;
    QDateTime Created;
    QString CreditorName;
    QString CreditorIBAN;
    QString CreditorBIC;  // empty: "NOTPROVIDED"
    QString CreditorId;
    QDate Collection;
    QString PaymentInfoId;
    QList<TSepaDebit> Debits;
};

// The request file. Its sum is of the amounts in whole cents.
QByteArray WriteRequest(const TSepaRequest& aRequest);
// The message id of a request file; empty when it holds none.
QString RequestMessageId(const QByteArray& aXml);

struct TSepaRejection {
    QString EndToEndId;
    QString Reason;  // ISO reason code ("AM04")
};

// What a status report says of a debit, by the pain.002.001.03 codes:
// accepted (ACCP, ACSC, ACSP, ACTC, ACWC), rejected (RJCT) or pending (PDNG,
// and RCVD for a file only received): neither accepted nor rejected yet.
enum class TSepaStatus { Accepted, Rejected, Pending };

struct TSepaReturn {
    QString OriginalMessageId;
    QList<TSepaRejection> Rejections;
    QStringList Accepted, Pending;  // end-to-end ids the report lists so
    // The debits the report does not list: the group's status (a partly
    // accepted group, PART, or none: accepted), with the group's reason.
    TSepaStatus Others = TSepaStatus::Accepted;
    QString OthersReason;
};

// "Ficheiro de retorno inválido."
QString InvalidReturnText();

// The status of a code (the group's or a transaction's); false for a code
// the format does not have.
bool StatusOfCode(const QString& aCode, bool aGroup, TSepaStatus& aStatus);

// Reads a status report. False with aError InvalidReturnText() for a DTD, a
// file that is not well formed, one that is not a pain.002.001.03 report
// naming its original message, or a status code the format does not have.
// A transaction without a status has its group's.
bool ReadReturn(const QByteArray& aXml, TSepaReturn& aReturn, QString& aError);

// A status report of a request: the given debits rejected, the others accepted.
QByteArray WriteReturn(const QString& aMessageId, const QDateTime& aCreated, const QString& aOriginalMessageId, int aTransactions,
                       double aControlSum, const QList<TSepaRejection>& aRejections);

}  // namespace ServerSepa
