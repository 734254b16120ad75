// What the stand-in checks again at each step of a run, a row per case: the
// payers at the preparation (IBAN, mandate and payment mechanism as stored
// then), the bank's statuses in a return (pending is neither accepted nor
// rejected), what is owed below a cent, and the account's creditor
// identifier. A refusal changes nothing.

#include "DebitTestSupport.h"

#include "DB.Client.DirectDebit.h"
#include "DB.Schema.Views.h"
#include "Server.Sepa.h"

namespace {

using namespace DebitTest;

class DebitGates : public TDebitSteps {
protected:
    static int Count(const QString& aSql, const QVariantList& aValues) { return Scalar(aSql, aValues).toInt(); }
    static int ItemsInState(qint64 aRun, int aState) {
        return Count(QStringLiteral("SELECT COUNT(*) FROM \"DebItem\" WHERE \"DebitId\" = ? AND \"ItemStateId\" = ?"), {aRun, aState});
    }
    static QString ItemE2E(qint64 aRun, qint64 aMember) {
        return QStringLiteral("D%1I%2").arg(aRun).arg(
            Scalar(QStringLiteral("SELECT \"Id\" FROM \"DebItem\" WHERE \"DebitId\" = ? AND \"CustomId\" = ?"), {aRun, aMember}).toLongLong());
    }
    static QString CodeOf(qint64 aMember) { return Scalar(QStringLiteral("SELECT \"CustomCod\" FROM \"Custom\" WHERE \"Id\" = ?"), {aMember}).toString(); }
    // A bank's status report of a run: one transaction per (end-to-end id, status), under a group status.
    static QByteArray Report(qint64 aRun, const QString& aGroup, const QList<QPair<QString, QString>>& aTransactions) {
        const QString message =
            ServerSepa::RequestMessageId(Scalar(QStringLiteral("SELECT \"RequestFile\" FROM \"Debit\" WHERE \"Id\" = ?"), {aRun}).toByteArray());
        QString xml = QStringLiteral(
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.002.001.03\">"
                          "<CstmrPmtStsRpt><GrpHdr><MsgId>B%1</MsgId><CreDtTm>2031-01-02T10:00:00</CreDtTm></GrpHdr>"
                          "<OrgnlGrpInfAndSts><OrgnlMsgId>%2</OrgnlMsgId><OrgnlMsgNmId>pain.008.001.02</OrgnlMsgNmId><GrpSts>%3</GrpSts>"
                          "</OrgnlGrpInfAndSts><OrgnlPmtInfAndSts><OrgnlPmtInfId>P%1</OrgnlPmtInfId>")
                          .arg(aRun)
                          .arg(message, aGroup);
        int n = 0;
        for (const auto& [e2e, status] : aTransactions) {
            xml += QStringLiteral("<TxInfAndSts><StsId>S%1</StsId><OrgnlEndToEndId>%2</OrgnlEndToEndId><TxSts>%3</TxSts>").arg(++n).arg(e2e, status);
            if (status == QLatin1String("RJCT")) xml += QStringLiteral("<StsRsnInf><Rsn><Cd>AM04</Cd></Rsn></StsRsnInf>");
            xml += QStringLiteral("</TxInfAndSts>");
        }
        return (xml + QStringLiteral("</OrgnlPmtInfAndSts></CstmrPmtStsRpt></Document>")).toUtf8();
    }
    static std::pair<bool, QString> Upload(qint64 aRun, const QByteArray& aXml) {
        TDebRespView view;
        view.SetDebitId(qint32(aRun));
        view.SetResponseFileZip(SysZip::ZipOneEntry(QStringLiteral("RET.xml"), aXml));
        auto r = TDBClientDirectDebit().ImportResponseFile(&view);
        return {r && r->Success(), r ? r->MessageX() : QString()};
    }
};

// The payers as stored when the run is prepared: each that no longer
// qualifies is left out and named; the file holds only those that do.
TEST_F(DebitGates, PreparationChecksEachPayerAgain) {
    const TPayers payers = MakePayers(80, 4);
    TViewModelDebitCRUD vm;
    TAnswer a = Create(vm, payers);
    ASSERT_TRUE(a.first) << a.second.toStdString();
    const qint64 run = vm.Debit()->Id();
    ASSERT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"DebItmD\" WHERE \"DebitId\" = ?"), {run}), 4) << "the two without a mandate or a valid IBAN are out";
    // After the pre-preparation: an IBAN made invalid, a mandate removed, a payer switched to cash.
    const qint64 cash = Scalar(QStringLiteral("SELECT \"Id\" FROM \"PayMech\" WHERE \"PayMcTyId\" = ? ORDER BY \"Id\""), {int(TPayMcTy::pmtNU)}).toLongLong();
    struct TChange {
        const char* Set;
        QVariant Value;
        const char* Named;
    } changes[] = {
        {"\"IBAN\" = ?", QStringLiteral("PT99 0035 XYZ"), "IBAN inválido"},
        {"\"MandateIdentification\" = ?", QVariant(), "sem mandato"},
        {"\"PayMechId\" = ?", cash, "não paga por débito direto"},
    };
    for (int i = 0; i < 3; ++i)
        Exec(QStringLiteral("UPDATE main.\"EntDoc\" SET %1 WHERE \"Id\" = ?").arg(QLatin1String(changes[i].Set)), {changes[i].Value, payers.Members.at(i)});
    a = Step([&](auto aDone, auto aFailed) { vm.Prepare(aDone, aFailed); });
    ASSERT_TRUE(a.first) << a.second.toStdString();
    EXPECT_TRUE(a.second.startsWith(QStringLiteral("Processamento preparado: 1 débitos, 1 quotas; ficaram de fora: "))) << a.second.toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(a.second.contains(QStringLiteral("%1 Pagador 80-%2 (%3)").arg(CodeOf(payers.Members.at(i))).arg(i).arg(QString::fromUtf8(changes[i].Named))))
            << changes[i].Named << ": " << a.second.toStdString();
    // One debit, of the payer that still qualifies; the others' quotas are not charged (free for another run).
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"DebItem\" WHERE \"DebitId\" = ?"), {run}), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"DebItem\" WHERE \"DebitId\" = ? AND \"CustomId\" = ?"), {run, payers.Members.at(3)}), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"DebItmD\" WHERE \"DebitId\" = ? AND \"DebItmDStatusId\" = ?"),
                    {run, int(TDebItmDStatus::didsNotChargeIt)}),
              3);
    a = Step([&](auto aDone, auto aFailed) { vm.ExportRequestFile(QDateTime(QDate::currentDate().addDays(10), QTime(0, 0)), aDone, aFailed); });
    ASSERT_TRUE(a.first) << a.second.toStdString();
    const QByteArray xml = Scalar(QStringLiteral("SELECT \"RequestFile\" FROM \"Debit\" WHERE \"Id\" = ?"), {run}).toByteArray();
    EXPECT_EQ(SchemaErrors(xml), QString());
    EXPECT_FALSE(xml.contains("PT990035XYZ"));
    EXPECT_EQ(xml.count("<DrctDbtTxInf>"), 1);

    // When nobody qualifies any more the preparation is refused and writes nothing.
    const TPayers others = MakePayers(81, 2);
    TViewModelDebitCRUD second;
    a = Create(second, others);
    ASSERT_TRUE(a.first) << a.second.toStdString();
    const qint64 secondRun = second.Debit()->Id();
    for (int i = 0; i < 2; ++i) Exec(QStringLiteral("UPDATE main.\"EntDoc\" SET \"StartDirectTranfer\" = NULL WHERE \"Id\" = ?"), {others.Members.at(i)});
    a = Step([&](auto aDone, auto aFailed) { second.Prepare(aDone, aFailed); });
    EXPECT_FALSE(a.first);
    EXPECT_TRUE(a.second.startsWith(QStringLiteral("Não há quotas para cobrar; ficaram de fora: "))) << a.second.toStdString();
    EXPECT_TRUE(a.second.contains(QStringLiteral("mandato sem data de assinatura"))) << a.second.toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"DebItem\" WHERE \"DebitId\" = ?"), {secondRun}), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"DebItmD\" WHERE \"DebitId\" = ? AND \"DebItmDStatusId\" = 1"), {secondRun}), 2);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"DebitStateId\" FROM \"Debit\" WHERE \"Id\" = ?"), {secondRun}).toInt(), int(TDebitState::dtsPrepare));
}

// A return's statuses, read as pain.002.001.03 has them.
TEST_F(DebitGates, ReturnStatusesAcceptRejectOrLeavePending) {
    const TPayers payers = MakePayers(82, 4);
    TViewModelDebitCRUD vm;
    WaitingReturn(vm, payers);
    const qint64 run = vm.Debit()->Id();
    ASSERT_EQ(ItemsInState(run, 0), 4);
    const QList<qint64>& m = payers.Members;
    // A status the format does not have: the file is refused whole.
    auto answer = Upload(run, Report(run, QStringLiteral("PART"), {{ItemE2E(run, m.at(0)), QStringLiteral("XXXX")}}));
    EXPECT_FALSE(answer.first);
    EXPECT_EQ(answer.second, QStringLiteral("Ficheiro de retorno inválido."));
    EXPECT_EQ(ItemsInState(run, 0), 4);
    // Rejected, pending, settled, and one the report does not list (the group's status: partly accepted).
    answer = Upload(run, Report(run, QStringLiteral("PART"),
                                {{ItemE2E(run, m.at(0)), QStringLiteral("RJCT")},
                                 {ItemE2E(run, m.at(1)), QStringLiteral("PDNG")},
                                 {ItemE2E(run, m.at(2)), QStringLiteral("ACSC")}}));
    ASSERT_TRUE(answer.first) << answer.second.toStdString();
    EXPECT_EQ(answer.second, QStringLiteral("Ficheiro de retorno importado: 2 débitos aceites, 1 rejeitados."));
    const auto stateOf = [&](qint64 aMember) {
        return Scalar(QStringLiteral("SELECT \"ItemStateId\" FROM \"DebItem\" WHERE \"DebitId\" = ? AND \"CustomId\" = ?"), {run, aMember}).toInt();
    };
    EXPECT_EQ(stateOf(m.at(0)), 2);
    EXPECT_EQ(stateOf(m.at(1)), 0) << "pending: still waiting for the bank";
    EXPECT_EQ(stateOf(m.at(2)), 1);
    EXPECT_EQ(stateOf(m.at(3)), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"DebitStateId\" FROM \"Debit\" WHERE \"Id\" = ?"), {run}).toInt(), int(TDebitState::dtsWaitingInvoice));
    // The bank's next report settles the pending one.
    answer = Upload(run, Report(run, QStringLiteral("ACCP"), {{ItemE2E(run, m.at(1)), QStringLiteral("ACCP")}}));
    ASSERT_TRUE(answer.first) << answer.second.toStdString();
    EXPECT_EQ(stateOf(m.at(1)), 1);
    EXPECT_EQ(ItemsInState(run, 0), 0);

    // A group left pending whole keeps every debit waiting, and the run waiting for the bank.
    const TPayers later = MakePayers(83, 2);
    TViewModelDebitCRUD other;
    WaitingReturn(other, later);
    const qint64 second = other.Debit()->Id();
    answer = Upload(second, Report(second, QStringLiteral("PDNG"), {}));
    ASSERT_TRUE(answer.first) << answer.second.toStdString();
    EXPECT_EQ(ItemsInState(second, 0), 2);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"DebitStateId\" FROM \"Debit\" WHERE \"Id\" = ?"), {second}).toInt(), int(TDebitState::dtsWaitingReturn));
}

// What a quota still owes, to the cent: below one cent is nothing to collect.
TEST_F(DebitGates, NoDebitBelowOneCent) {
    const TPayers payers = MakePayers(84, 3);
    struct TCase {
        double Credit;  // of the 39.90
        double Line;    // the line's debit; 0: no line
    } cases[] = {{39.896, 0}, {39.894, 0.01}, {0, 39.9}};
    for (int i = 0; i < 3; ++i)
        Exec(QStringLiteral("UPDATE main.\"PerPay\" SET \"Credit\" = ? WHERE \"MemberId\" = ?"), {cases[i].Credit, payers.Members.at(i)});
    TViewModelDebitCRUD vm;
    TAnswer a = Create(vm, payers);
    ASSERT_TRUE(a.first) << a.second.toStdString();
    const qint64 run = vm.Debit()->Id();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QVariant line = Scalar(QStringLiteral("SELECT l.\"Debit\" FROM \"DebItmD\" l JOIN \"PerPay\" q ON q.\"Id\" = l.\"PerPayId\" "
                                                    "WHERE l.\"DebitId\" = ? AND q.\"MemberId\" = ?"),
                                     {run, payers.Members.at(i)});
        if (cases[i].Line == 0) {
            EXPECT_TRUE(line.isNull()) << line.toDouble();
        } else {
            EXPECT_EQ(qRound64(line.toDouble() * 100), qRound64(cases[i].Line * 100));
        }
    }
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM \"DebItmD\" WHERE \"DebitId\" = ? AND \"Debit\" < 0.01"), {run}), 0);
}

// A creditor identifier that fails its check digits, stored before the
// account's save checked it, stops a new run.
TEST_F(DebitGates, ARunNeedsAValidCreditorIdentifier) {
    const TPayers payers = MakePayers(85, 2);
    const qint64 runs = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Debit\"")).toLongLong();
    Exec(QStringLiteral("UPDATE main.\"AccBank\" SET \"CreditorEntity\" = 'PT12ZZZ104752' WHERE \"Id\" = ?"), {payers.Account});
    TViewModelDebitCRUD vm;
    const TAnswer a = Create(vm, payers);
    Exec(QStringLiteral("UPDATE main.\"AccBank\" SET \"CreditorEntity\" = 'PT02ZZZ104752' WHERE \"Id\" = ?"), {payers.Account});
    EXPECT_FALSE(a.first);
    EXPECT_EQ(a.second, QStringLiteral("O identificador de credor da conta bancária (PT12ZZZ104752) não é válido."));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Debit\"")).toLongLong(), runs);
}

}  // namespace
