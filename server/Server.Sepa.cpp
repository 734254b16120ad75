/*
 * Writes a batch of direct debits as a pain.008 XML request and reads the bank's pain.002 answer
 * back into accepted, pending and rejected debits; it can also write such an answer itself. The
 * message id links the two directions: the request carries it, RequestMessageId gets it back from
 * a stored request, and the return names it as its original message. Within a return, the
 * end-to-end id tells which debit a status belongs to. Free text passes through LatinText before
 * it enters a request, so ids are stored there in their cleaned and shortened form.
 */
#include "Server.Sepa.h"

#include "SysMisc.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

const char* const kPain008 = "urn:iso:std:iso:20022:tech:xsd:pain.008.001.02";
// Shared by WriteReturn, which declares it, and ReadReturn, which refuses a root element in
// another namespace, so both must change together.
const char* const kPain002 = "urn:iso:std:iso:20022:tech:xsd:pain.002.001.03";
// What a return file may hold before it is refused as invalid.
constexpr int kReturnMaxRejections = 1000000;

// Rounds to whole cents first, halves away from zero, then prints two decimals with a point
// whatever the locale: 7.129 becomes 713 cents and "7.13".
QString SepaAmount(double aValue) { return QString::number(std::llround(aValue * 100.0) / 100.0, 'f', 2); }

// The test is on plain ASCII ranges because QChar::isLetter would also let through letters outside
// the basic SEPA set. The space belongs to the set.
bool SepaLatinChar(QChar c) {
    const ushort u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) return true;
    return QStringView(u"/-?:().,'+ ").contains(c);
}

// aElement is the role the agent plays, creditor or debtor. Without a BIC the bank still has to be
// stated, so an empty value and the literal NOTPROVIDED both take the Othr/Id form; NOTPROVIDED
// inside a BIC element would not have the shape of a BIC.
void SepaAgent(QXmlStreamWriter& x, const char* aElement, const QString& aBic) {
    x.writeStartElement(QString::fromLatin1(aElement));
    x.writeStartElement(QStringLiteral("FinInstnId"));
    const QString bic = aBic.trimmed().toUpper();
    if (bic.isEmpty() || bic == QLatin1String("NOTPROVIDED")) {
        x.writeStartElement(QStringLiteral("Othr"));
        x.writeTextElement(QStringLiteral("Id"), QStringLiteral("NOTPROVIDED"));
        x.writeEndElement();
    } else {
        x.writeTextElement(QStringLiteral("BIC"), bic);
    }
    x.writeEndElement();
    x.writeEndElement();
}

// The IBAN goes out in its electronic form, upper case without the spaces of the printed groups of
// four; its check digits are not looked at here.
void SepaAccount(QXmlStreamWriter& x, const char* aElement, const QString& aIban) {
    x.writeStartElement(QString::fromLatin1(aElement));
    x.writeStartElement(QStringLiteral("Id"));
    x.writeTextElement(QStringLiteral("IBAN"), aIban.simplified().remove(QLatin1Char(' ')).toUpper());
    x.writeEndElement();
    x.writeEndElement();
}

void SepaName(QXmlStreamWriter& x, const char* aElement, const QString& aName) {
    x.writeStartElement(QString::fromLatin1(aElement));
    x.writeTextElement(QStringLiteral("Nm"), ServerSepa::LatinText(aName, ServerSepa::kNameLength));
    x.writeEndElement();
}

}  // namespace

namespace ServerSepa {

// Accents are removed first so that an accented letter keeps its base letter instead of turning
// into a space. Each character still outside the set becomes a space and runs of spaces shrink to
// one: "A&B, Lda" gives "A B, Lda". The last trim is needed because the cut can end on a space:
// "AB CD" cut to 3 is "AB ", returned as "AB". Text without a usable character comes back empty.
QString LatinText(const QString& aText, int aMaxLength) {
    QString t = TSysMisc::RemoveAccent(aText);
    for (QChar& c : t)
        if (!SepaLatinChar(c)) c = QLatin1Char(' ');
    return t.simplified().left(aMaxLength).trimmed();
}

// Puts all debits in one payment block, so they share the collection date, the creditor and the
// recurrent sequence type. The order of the elements is fixed by the pain.008 schema: moving a
// write call can make the file invalid even though the XML stays well formed.
QByteArray WriteRequest(const TSepaRequest& aRequest) {
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    // Declared before the start element, the namespace applies to the next element opened, here
    // Document; the xsi one is written after it and lands on the same element.
    x.writeDefaultNamespace(QString::fromLatin1(kPain008));
    x.writeStartElement(QStringLiteral("Document"));
    x.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    x.writeStartElement(QStringLiteral("CstmrDrctDbtInitn"));
    qint64 cents = 0;
    // Each debit is rounded to cents before adding, as SepaAmount does for its own element, so the
    // control sum equals the sum of the printed amounts. Three debits of 10.004 print as 10.00
    // each and add up to 30.00, while rounding only the total would give 30.01.
    for (const TSepaDebit& d : aRequest.Debits) cents += std::llround(d.Amount * 100.0);
    const QString count = QString::number(aRequest.Debits.size());
    const QString sum = QString::number(double(cents) / 100.0, 'f', 2);

    x.writeStartElement(QStringLiteral("GrpHdr"));
    x.writeTextElement(QStringLiteral("MsgId"), LatinText(aRequest.MessageId, kIdLength));
    x.writeTextElement(QStringLiteral("CreDtTm"), aRequest.Created.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    x.writeTextElement(QStringLiteral("NbOfTxs"), count);
    x.writeTextElement(QStringLiteral("CtrlSum"), sum);
    SepaName(x, "InitgPty", aRequest.CreditorName);
    x.writeEndElement();

    x.writeStartElement(QStringLiteral("PmtInf"));
    x.writeTextElement(QStringLiteral("PmtInfId"), LatinText(aRequest.PaymentInfoId, kIdLength));
    x.writeTextElement(QStringLiteral("PmtMtd"), QStringLiteral("DD"));
    // Count and sum repeat the group header's because this block is the only one; with a second
    // block each would need its own figures.
    x.writeTextElement(QStringLiteral("NbOfTxs"), count);
    x.writeTextElement(QStringLiteral("CtrlSum"), sum);
    x.writeStartElement(QStringLiteral("PmtTpInf"));
    x.writeStartElement(QStringLiteral("SvcLvl"));
    x.writeTextElement(QStringLiteral("Cd"), QStringLiteral("SEPA"));
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("LclInstrm"));
    x.writeTextElement(QStringLiteral("Cd"), QStringLiteral("CORE"));
    x.writeEndElement();
    x.writeTextElement(QStringLiteral("SeqTp"), QStringLiteral("RCUR"));
    x.writeEndElement();
    x.writeTextElement(QStringLiteral("ReqdColltnDt"), aRequest.Collection.toString(QStringLiteral("yyyy-MM-dd")));
    SepaName(x, "Cdtr", aRequest.CreditorName);
    SepaAccount(x, "CdtrAcct", aRequest.CreditorIBAN);
    SepaAgent(x, "CdtrAgt", aRequest.CreditorBIC);
    x.writeTextElement(QStringLiteral("ChrgBr"), QStringLiteral("SLEV"));
    x.writeStartElement(QStringLiteral("CdtrSchmeId"));
    x.writeStartElement(QStringLiteral("Id"));
    x.writeStartElement(QStringLiteral("PrvtId"));
    x.writeStartElement(QStringLiteral("Othr"));
    // LatinText can leave spaces inside the identifier, which must be one unbroken string, so they
    // are taken out afterwards.
    x.writeTextElement(QStringLiteral("Id"), LatinText(aRequest.CreditorId, kIdLength).remove(QLatin1Char(' ')));
    x.writeStartElement(QStringLiteral("SchmeNm"));
    x.writeTextElement(QStringLiteral("Prtry"), QStringLiteral("SEPA"));
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();

    for (const TSepaDebit& d : aRequest.Debits) {
        x.writeStartElement(QStringLiteral("DrctDbtTxInf"));
        x.writeStartElement(QStringLiteral("PmtId"));
        x.writeTextElement(QStringLiteral("EndToEndId"), LatinText(d.EndToEndId, kIdLength));
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("InstdAmt"));
        x.writeAttribute(QStringLiteral("Ccy"), QStringLiteral("EUR"));
        x.writeCharacters(SepaAmount(d.Amount));
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("DrctDbtTx"));
        x.writeStartElement(QStringLiteral("MndtRltdInf"));
        x.writeTextElement(QStringLiteral("MndtId"), LatinText(d.MandateId, kIdLength));
        x.writeTextElement(QStringLiteral("DtOfSgntr"), d.SignatureDate.toString(QStringLiteral("yyyy-MM-dd")));
        x.writeEndElement();
        x.writeEndElement();
        SepaAgent(x, "DbtrAgt", d.DebtorBIC);
        SepaName(x, "Dbtr", d.DebtorName);
        SepaAccount(x, "DbtrAcct", d.DebtorIBAN);
        const QString remittance = LatinText(d.Remittance, kRemittanceLength);
        // The remittance block is left out when nothing remains after cleaning, rather than
        // written with an empty text.
        if (!remittance.isEmpty()) {
            x.writeStartElement(QStringLiteral("RmtInf"));
            x.writeTextElement(QStringLiteral("Ustrd"), remittance);
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    x.writeEndElement();  // PmtInf
    x.writeEndElement();  // CstmrDrctDbtInitn
    x.writeEndElement();  // Document
    x.writeEndDocument();
    return out;
}

// Returns the first MsgId found, which in a request from WriteRequest is the group header's,
// already cleaned and cut. That is the form to compare with a return's OriginalMessageId. The
// result is empty when there is none or the XML breaks before it.
QString RequestMessageId(const QByteArray& aXml) {
    QXmlStreamReader r(aXml);
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("MsgId")) return r.readElementText().trimmed();
    }
    return QString();
}

QString InvalidReturnText() { return QStringLiteral("Ficheiro de retorno inválido."); }

// Returns false for an unknown code and leaves aStatus as it was. RCVD and PART are known only for
// a group: PART counts as accepted because the debits that differ carry their own status.
bool StatusOfCode(const QString& aCode, bool aGroup, TSepaStatus& aStatus) {
    static const QStringList accepted{QStringLiteral("ACCP"), QStringLiteral("ACSC"), QStringLiteral("ACSP"), QStringLiteral("ACTC"),
                                      QStringLiteral("ACWC")};
    if (accepted.contains(aCode)) aStatus = TSepaStatus::Accepted;
    else if (aCode == QLatin1String("RJCT")) aStatus = TSepaStatus::Rejected;
    else if (aCode == QLatin1String("PDNG")) aStatus = TSepaStatus::Pending;
    // Only a group is received as a whole or partly accepted (its debits say which).
    else if (aGroup && aCode == QLatin1String("RCVD")) aStatus = TSepaStatus::Pending;
    else if (aGroup && aCode == QLatin1String("PART")) aStatus = TSepaStatus::Accepted;
    else return false;
    return true;
}

// Parses everything first and sorts the debits into lists only afterwards, since a debit without a
// status or reason takes the group's. A refused file leaves aReturn empty with the error text set,
// so a caller never gets a half-read result.
bool ReadReturn(const QByteArray& aXml, TSepaReturn& aReturn, QString& aError) {
    aReturn = TSepaReturn();
    aError.clear();
    const auto invalid = [&] {
        aReturn = TSepaReturn();
        aError = InvalidReturnText();
        return false;
    };
    QXmlStreamReader r(aXml);
    // Element path from the root, by local name.
    QStringList path;
    QString groupStatus, groupReason;
    struct TTx {
        QString EndToEndId, Status, Reason;
    } tx;
    QList<TTx> txs;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::DTD:
        // A return has no need of a DTD or entities, so the first one met refuses the file before
        // entity declarations can be used.
        case QXmlStreamReader::EntityReference: return invalid();
        case QXmlStreamReader::StartElement: {
            // Only the root's namespace is checked; below it elements are matched by local name
            // and place in the path.
            if (path.isEmpty() && (r.name() != QLatin1String("Document") || r.namespaceUri() != QLatin1String(kPain002))) return invalid();
            // Bounds the nesting, and with it the path list: a thirty-fourth open element refuses
            // the file.
            if (path.size() > 32) return invalid();
            path << r.name().toString();
            // tx is reused for each transaction, so it must be emptied here or a missing status or
            // reason would be inherited from the one before.
            if (r.name() == QLatin1String("TxInfAndSts")) tx = TTx();
            const QString parent = path.size() > 1 ? path.at(path.size() - 2) : QString();
            const QString name = path.last();
            const bool inTx = path.contains(QLatin1String("TxInfAndSts"));
            if (name == QLatin1String("OrgnlMsgId") && parent == QLatin1String("OrgnlGrpInfAndSts")) {
                aReturn.OriginalMessageId = r.readElementText().trimmed();
                // readElementText has already consumed the end tag, so the EndElement case will
                // not see it; the name is removed here, as in the branches below, to keep the path
                // in step.
                path.removeLast();
            } else if (name == QLatin1String("GrpSts") && parent == QLatin1String("OrgnlGrpInfAndSts")) {
                groupStatus = r.readElementText().trimmed();
                path.removeLast();
            } else if (name == QLatin1String("OrgnlEndToEndId") && inTx) {
                tx.EndToEndId = r.readElementText().trimmed();
                path.removeLast();
            } else if (name == QLatin1String("TxSts") && inTx) {
                tx.Status = r.readElementText().trimmed();
                path.removeLast();
            } else if (name == QLatin1String("Cd") && parent == QLatin1String("Rsn") && path.contains(QLatin1String("StsRsnInf"))) {
                const QString code = r.readElementText().trimmed();
                if (inTx) {
                    // The first reason code wins when several are given. One found outside a
                    // transaction is kept for the group and explains rejected debits that have no
                    // reason of their own.
                    if (tx.Reason.isEmpty()) tx.Reason = code;
                } else if (groupReason.isEmpty()) {
                    groupReason = code;
                }
                path.removeLast();
            }
            // Catches, among others, a child element inside one of the text elements above, which
            // readElementText reports as an error.
            if (r.hasError()) return invalid();
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!path.isEmpty()) {
                if (path.last() == QLatin1String("TxInfAndSts")) {
                    // Without its end-to-end id a transaction cannot be matched to a debit, so the
                    // whole file is refused rather than the entry skipped. The limit counts every
                    // transaction, whatever its status.
                    if (tx.EndToEndId.isEmpty() || txs.size() >= kReturnMaxRejections) return invalid();
                    txs << tx;
                }
                path.removeLast();
            }
            break;
        default: break;
        }
    }
    if (r.hasError() || aReturn.OriginalMessageId.isEmpty()) return invalid();
    if (path.size() != 0) return invalid();
    // A missing group status counts as accepted, while one that is present but unknown refuses the
    // file.
    TSepaStatus group = TSepaStatus::Accepted;
    if (!groupStatus.isEmpty() && !StatusOfCode(groupStatus, true, group)) return invalid();
    for (const TTx& t : txs) {
        // The group's status is the starting value and the debit's own replaces it: in a group
        // with RJCT, a debit without TxSts is rejected and one with ACCP is accepted.
        TSepaStatus status = group;
        if (!t.Status.isEmpty() && !StatusOfCode(t.Status, false, status)) return invalid();
        switch (status) {
        case TSepaStatus::Rejected: aReturn.Rejections << TSepaRejection{t.EndToEndId, t.Reason.isEmpty() ? groupReason : t.Reason}; break;
        case TSepaStatus::Pending: aReturn.Pending << t.EndToEndId; break;
        case TSepaStatus::Accepted: aReturn.Accepted << t.EndToEndId; break;
        }
    }
    // Debits the file does not mention follow the group's status, so the caller has to apply
    // Others to whatever is in none of the three lists.
    aReturn.Others = group;
    if (group == TSepaStatus::Rejected) aReturn.OthersReason = groupReason;
    return true;
}

// Writes an answer that ReadReturn accepts, provided the original message id and each rejection's
// end-to-end id are not empty. Both are written unchanged, since they must equal those of the
// request.
QByteArray WriteReturn(const QString& aMessageId, const QDateTime& aCreated, const QString& aOriginalMessageId, int aTransactions,
                       double aControlSum, const QList<TSepaRejection>& aRejections) {
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeDefaultNamespace(QString::fromLatin1(kPain002));
    x.writeStartElement(QStringLiteral("Document"));
    x.writeStartElement(QStringLiteral("CstmrPmtStsRpt"));
    x.writeStartElement(QStringLiteral("GrpHdr"));
    x.writeTextElement(QStringLiteral("MsgId"), LatinText(aMessageId, kIdLength));
    x.writeTextElement(QStringLiteral("CreDtTm"), aCreated.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("OrgnlGrpInfAndSts"));
    x.writeTextElement(QStringLiteral("OrgnlMsgId"), aOriginalMessageId);
    x.writeTextElement(QStringLiteral("OrgnlMsgNmId"), QStringLiteral("pain.008.001.02"));
    x.writeTextElement(QStringLiteral("OrgnlNbOfTxs"), QString::number(aTransactions));
    x.writeTextElement(QStringLiteral("OrgnlCtrlSum"), SepaAmount(aControlSum));
    // Only rejections are listed. With 3 debits and 1 rejection the group is PART, and ReadReturn
    // gives one rejection with Others accepted, which covers the remaining two.
    x.writeTextElement(QStringLiteral("GrpSts"), aRejections.isEmpty() ? QStringLiteral("ACCP") : QStringLiteral("PART"));
    x.writeEndElement();
    if (!aRejections.isEmpty()) {
        x.writeStartElement(QStringLiteral("OrgnlPmtInfAndSts"));
        x.writeTextElement(QStringLiteral("OrgnlPmtInfId"), aOriginalMessageId);
        int n = 0;
        for (const TSepaRejection& j : aRejections) {
            x.writeStartElement(QStringLiteral("TxInfAndSts"));
            x.writeTextElement(QStringLiteral("StsId"), QStringLiteral("R%1").arg(++n));
            x.writeTextElement(QStringLiteral("OrgnlEndToEndId"), j.EndToEndId);
            x.writeTextElement(QStringLiteral("TxSts"), QStringLiteral("RJCT"));
            x.writeStartElement(QStringLiteral("StsRsnInf"));
            x.writeStartElement(QStringLiteral("Rsn"));
            x.writeTextElement(QStringLiteral("Cd"), j.Reason);
            x.writeEndElement();
            x.writeEndElement();
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

}  // namespace ServerSepa
