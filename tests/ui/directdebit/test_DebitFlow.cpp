// A run "up to the bank's answer" through the wizard's view model against
// the stand-in: created from the period's quotas of the payers by direct
// debit, a quota marked "Não cobrar", prepared, the request file exported
// (checked against the SEPA schema and the rulebook), the demo bank's
// return imported; then a cancelled run's quotas taken by a new run.

#include "DebitTestSupport.h"

#include "DB.Client.DirectDebit.h"
#include "DB.Client.Member.h"
#include "DB.Schema.Views.h"
#include "DebItemViewDecor.h"
#include "DebItmDViewDecor.h"
#include "DebRespDecor.h"
#include "DebitDecor.h"
#include "DebitSummaryDecor.h"
#include "ProdGrpDecor.h"
#include "ViewModel.Debit.CRUD.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

using namespace DebitTest;

class DebitFlow : public TDebitSteps {};

// Elements of a request file by name, in document order.
QStringList Texts(const QByteArray& aXml, const QString& aElement) {
    QStringList out;
    QXmlStreamReader r(aXml);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == aElement) out << r.readElementText();
    return out;
}

}  // namespace

TEST_F(DebitFlow, CreateMarkPrepareExportAndImportTheDemoReturn) {
    const TPayers payers = MakePayers(0);
    ASSERT_GE(payers.Members.size(), 5);
    TViewModelDebitCRUD vm;
    QAbstractItemModelTester tester(vm.DebItmDModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const TAnswer created = Create(vm, payers);
    ASSERT_TRUE(created.first) << created.second.toStdString();
    // The payer without a mandate and the one with an invalid IBAN are left out and counted.
    EXPECT_TRUE(created.second.contains(QStringLiteral("2 quotas"))) << created.second.toStdString();
    ASSERT_NE(vm.Debit(), nullptr);
    const qint64 id = vm.Debit()->Id();
    ASSERT_GT(id, 0);
    EXPECT_EQ(vm.DebitDecor()->DebitStateId(), TDebitState::dtsPrepare);
    ASSERT_EQ(vm.DebItmDDecorList().size(), 3);
    for (const TDebItmDViewDecor* d : vm.DebItmDDecorList()) EXPECT_EQ(d->DebItmDStatus(), QStringLiteral("Cobrar"));

    // "Não cobrar" on one selected row: only the visible ticked rows travel.
    vm.DebItmDDecorList().at(0)->SetIsSelected(true);
    const int marked = vm.DebItmDDecorList().at(0)->Id();
    TAnswer a = Step([&](auto aDone, auto aFailed) { vm.SetStatusDoNotCharge(aDone, aFailed); });
    ASSERT_TRUE(a.first) << a.second.toStdString();
    int notCharged = 0;
    for (const TDebItmDViewDecor* d : vm.DebItmDDecorList())
        if (d->DebItmDStatusId() == 0) {
            ++notCharged;
            EXPECT_EQ(d->Id(), marked);
        }
    EXPECT_EQ(notCharged, 1);

    a = Step([&](auto aDone, auto aFailed) { vm.Prepare(aDone, aFailed); });
    ASSERT_TRUE(a.first) << a.second.toStdString();
    EXPECT_EQ(vm.DebitDecor()->DebitStateId(), TDebitState::dtsExportReady);
    EXPECT_EQ(vm.Debit()->NumberOfTransactions(), 2);
    EXPECT_DOUBLE_EQ(vm.Debit()->ControlSum(), 79.8);
    // Prepared: the list no longer changes.
    vm.DebItmDDecorList().at(1)->SetIsSelected(true);
    a = Step([&](auto aDone, auto aFailed) { vm.SetStatusCharge(aDone, aFailed); });
    EXPECT_FALSE(a.first);
    EXPECT_TRUE(a.second.startsWith(QStringLiteral("Já não é possível fazer alterações"))) << a.second.toStdString();

    // A collection date tomorrow is refused; a week on is taken.
    a = Step([&](auto aDone, auto aFailed) { vm.ExportRequestFile(QDateTime::currentDateTime().addDays(1), aDone, aFailed); });
    EXPECT_FALSE(a.first);
    EXPECT_EQ(a.second, QStringLiteral("A data de cobrança tem de ser, no mínimo, 2 dias úteis após a data de hoje."));
    const QDateTime collection(QDate::currentDate().addDays(10), QTime(0, 0));
    a = Step([&](auto aDone, auto aFailed) { vm.ExportRequestFile(collection, aDone, aFailed); });
    ASSERT_TRUE(a.first) << a.second.toStdString();
    EXPECT_EQ(vm.DebitDecor()->DebitStateId(), TDebitState::dtsWaitingReturn);

    QTemporaryDir dir;
    const QString name = TViewModelDebitCRUD::RequestFileName(id, collection);
    EXPECT_EQ(name, QStringLiteral("SEPA%1D%2").arg(id).arg(collection.toString(QStringLiteral("ddMMyyyy"))));
    const QString xmlPath = dir.filePath(name + QStringLiteral(".xml"));
    a = Step([&](auto aDone, auto) { vm.SaveExportRequestFile(xmlPath, aDone); });
    ASSERT_TRUE(a.first) << a.second.toStdString();
    QFile saved(xmlPath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray xml = saved.readAll();
    EXPECT_EQ(SchemaErrors(xml), QString());
    EXPECT_EQ(Texts(xml, QStringLiteral("NbOfTxs")), (QStringList{QStringLiteral("2"), QStringLiteral("2")}));
    EXPECT_EQ(Texts(xml, QStringLiteral("CtrlSum")), (QStringList{QStringLiteral("79.80"), QStringLiteral("79.80")}));
    EXPECT_EQ(Texts(xml, QStringLiteral("ReqdColltnDt")), QStringList{collection.toString(QStringLiteral("yyyy-MM-dd"))});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{name + QStringLiteral(".xml")}) << "the entry's name made no file";

    // The demo bank's answer, zipped as it is, imported back.
    a = Step([&](auto aDone, auto aFailed) { vm.GenerateReturnFile(aDone, aFailed); });
    ASSERT_TRUE(a.first) << a.second.toStdString();
    const QString zipPath = dir.filePath(TViewModelDebitCRUD::ReturnFileName(id));
    a = Step([&](auto aDone, auto) { vm.SaveReturnFile(zipPath, aDone); });
    ASSERT_TRUE(a.first) << a.second.toStdString();
    // The bank's file arrives unzipped: the view model zips it in memory.
    const QString retPath = dir.filePath(QStringLiteral("retorno.txt"));
    {
        QFile zip(zipPath);
        ASSERT_TRUE(zip.open(QIODevice::ReadOnly));
        QFile ret(retPath);
        ASSERT_TRUE(ret.open(QIODevice::WriteOnly));
        ret.write(EntryOf(zip.readAll()));
    }
    a = Step([&](auto aDone, auto aFailed) { vm.ImportResponseFile(retPath, aDone, aFailed); });
    ASSERT_TRUE(a.first) << a.second.toStdString();
    EXPECT_FALSE(QDir(dir.path()).entryList(QDir::Files).join(QLatin1Char(' ')).contains(QStringLiteral("RET_") + QString::number(id) +
                                                                                            QStringLiteral("0")))
        << "no temporary archive";
    // Two debits, every third rejected: the second.
    EXPECT_EQ(vm.DebitDecor()->DebitStateId(), TDebitState::dtsWaitingInvoice);
    ASSERT_EQ(vm.DebItemDecorList().size(), 1);
    EXPECT_EQ(vm.DebItemDecorList().at(0)->DebRetReturnCode(), QStringLiteral("AM04"));
    EXPECT_FALSE(vm.DebItemDecorList().at(0)->DebRetDesc().isEmpty());
    EXPECT_EQ(vm.DebItmDDecorForDocumentList().size(), 1);
    EXPECT_EQ(vm.DebitSummaryDecor()->AcceptedTransactions(), QStringLiteral("1"));
    EXPECT_EQ(vm.DebitSummaryDecor()->RejectedTransactions(), QStringLiteral("1"));
    ASSERT_NE(vm.DebRespDecor(), nullptr);
    EXPECT_EQ(vm.DebRespDecor()->RejectedTransactions(), 1);

    // A return imported: the request file can no longer be replaced.
    a = Step([&](auto aDone, auto aFailed) { vm.ExportRequestFile(collection, aDone, aFailed); });
    EXPECT_FALSE(a.first);
    EXPECT_EQ(a.second, QStringLiteral("Já foi importado um ficheiro de retorno: o ficheiro de cobranças não pode ser alterado."));
}

TEST_F(DebitFlow, CancelledRunFreesItsQuotasForTheNext) {
    const TPayers payers = MakePayers(1);
    TViewModelDebitCRUD first;
    ASSERT_TRUE(Create(first, payers).first);
    // The quotas are in an open run: a second run of the month finds none.
    TViewModelDebitCRUD second;
    TAnswer a = Create(second, payers);
    EXPECT_FALSE(a.first);
    EXPECT_EQ(a.second, QStringLiteral("As quotas do período estão no débito SEPA%1, em preparação. 2 quotas de clientes sem débito "
                                       "direto, IBAN válido ou mandato ficaram de fora: P910000103 Pagador 1-3 (sem mandato), "
                                       "P910000104 Pagador 1-4 (IBAN inválido).")
                            .arg(first.Debit()->Id()));
    a = Step([&](auto aDone, auto aFailed) { first.Delete(aDone, aFailed); });
    ASSERT_TRUE(a.first) << a.second.toStdString();
    EXPECT_EQ(first.DebitDecor()->DebitStateId(), TDebitState::dtsCanceled);
    // A cancelled run refuses everything after.
    a = Step([&](auto aDone, auto aFailed) { first.Prepare(aDone, aFailed); });
    EXPECT_FALSE(a.first);
    EXPECT_EQ(a.second, QStringLiteral("Este processamento foi cancelado."));
    a = Create(second, payers);
    ASSERT_TRUE(a.first) << a.second.toStdString();
    EXPECT_EQ(second.DebItmDDecorList().size(), 3);
}

// A new run that finds nothing says where the period's quotas are: the
// open runs holding them with their states, or that there are none.
TEST_F(DebitFlow, NoQuotasNamesTheRunsThatHoldThem) {
    const TPayers early = MakePayers(6, 2), late = MakePayers(7, 2);
    TViewModelDebitCRUD first, second;
    ASSERT_TRUE(Create(first, early).first);
    ASSERT_TRUE(Create(second, late).first);
    ASSERT_TRUE(Step([&](auto aDone, auto aFailed) { second.Prepare(aDone, aFailed); }).first);
    const qint64 a = first.Debit()->Id(), b = second.Debit()->Id();
    // Each payer left out is named, with why.
    const QString lateOut = QStringLiteral("P910000702 Pagador 7-2 (sem mandato), P910000703 Pagador 7-3 (IBAN inválido)");
    const QString leftOut = QStringLiteral(" 4 quotas de clientes sem débito direto, IBAN válido ou mandato ficaram de fora: "
                                           "P910000602 Pagador 6-2 (sem mandato), P910000603 Pagador 6-3 (IBAN inválido), ") +
                            lateOut + QStringLiteral(".");
    const struct {
        QDate Start, End;
        QString Text;
    } rows[] = {
        {early.Month, late.Month.addMonths(1).addDays(-1),
         QStringLiteral("As quotas do período estão nos débitos SEPA%1 (em preparação) e SEPA%2 (pronto a gerar ficheiro).").arg(a).arg(b) +
             leftOut},
        {late.Month, late.Month.addMonths(1).addDays(-1),
         QStringLiteral("As quotas do período estão no débito SEPA%1, pronto a gerar ficheiro. 2 quotas de clientes sem débito direto, "
                        "IBAN válido ou mandato ficaram de fora: %2.")
             .arg(b)
             .arg(lateOut)},
        // A month nobody owes: the words of old, whole.
        {QDate(2045, 3, 1), QDate(2045, 3, 31), QStringLiteral("Não existem quotas pendentes para o período escolhido.")},
    };
    const qint64 runs = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Debit\"")).toLongLong();
    for (const auto& r : rows) {
        TViewModelDebitCRUD vm;
        vm.NewDebit();
        TAccBank bank;
        bank.SetId(early.Account);
        vm.SetAccBank(&bank);
        vm.DebitDecor()->SetStartPeriod(QDateTime(r.Start, QTime(0, 0)));
        vm.DebitDecor()->SetEndPeriod(QDateTime(r.End, QTime(23, 59, 59)));
        EXPECT_EQ(Step([&](auto aDone, auto aFailed) { vm.PrePrepare(vm.Debit(), aDone, aFailed); }), TAnswer(false, r.Text));
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Debit\"")).toLongLong(), runs) << "a refusal makes no run";
}

// A run being prepared counts what it collects: "Não cobrar" lines leave its
// total, its quota count and its member count, and come back with "Cobrar".
TEST_F(DebitFlow, ARunsTotalCountsOnlyItsChargedLines) {
    const TPayers payers = MakePayers(8);
    TViewModelDebitCRUD vm;
    ASSERT_TRUE(Create(vm, payers).first);
    const qint64 id = vm.Debit()->Id();
    const auto figures = [id] {
        return QStringLiteral("%1 / %2 / %3")
            .arg(Scalar(QStringLiteral("SELECT \"ControlSum\" FROM \"Debit\" WHERE \"Id\" = ?"), {id}).toDouble(), 0, 'f', 2)
            .arg(Scalar(QStringLiteral("SELECT \"NumberOfPerPays\" FROM \"Debit\" WHERE \"Id\" = ?"), {id}).toInt())
            .arg(Scalar(QStringLiteral("SELECT \"NumberOfMembers\" FROM \"Debit\" WHERE \"Id\" = ?"), {id}).toInt());
    };
    EXPECT_EQ(figures(), QStringLiteral("119.70 / 3 / 3"));
    vm.DebItmDDecorList().at(0)->SetIsSelected(true);
    ASSERT_TRUE(Step([&](auto aDone, auto aFailed) { vm.SetStatusDoNotCharge(aDone, aFailed); }).first);
    EXPECT_EQ(figures(), QStringLiteral("79.80 / 2 / 2"));
    EXPECT_DOUBLE_EQ(vm.Debit()->ControlSum(), 79.8) << "the run as reloaded";
    for (TDebItmDViewDecor* d : vm.DebItmDDecorList()) d->SetIsSelected(true);
    ASSERT_TRUE(Step([&](auto aDone, auto aFailed) { vm.SetStatusDoNotCharge(aDone, aFailed); }).first);
    EXPECT_EQ(figures(), QStringLiteral("0.00 / 0 / 0"));
    for (TDebItmDViewDecor* d : vm.DebItmDDecorList()) d->SetIsSelected(true);
    ASSERT_TRUE(Step([&](auto aDone, auto aFailed) { vm.SetStatusCharge(aDone, aFailed); }).first);
    EXPECT_EQ(figures(), QStringLiteral("119.70 / 3 / 3"));
}

TEST_F(DebitFlow, RefusalsCreateNothing) {
    const TPayers payers = MakePayers(2);
    const qint64 before = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Debit\"")).toLongLong();
    TViewModelDebitCRUD vm;
    vm.NewDebit();
    TAnswer a = Step([&](auto aDone, auto aFailed) { vm.PrePrepare(vm.Debit(), aDone, aFailed); });
    EXPECT_EQ(a, TAnswer(false, QStringLiteral("Selecione a conta bancária.")));
    TAccBank bank;
    bank.SetId(payers.Account);
    vm.SetAccBank(&bank);
    vm.DebitDecor()->SetStartPeriod(QDateTime(payers.Month.addMonths(1), QTime(0, 0)));
    vm.DebitDecor()->SetEndPeriod(QDateTime(payers.Month, QTime(0, 0)));
    a = Step([&](auto aDone, auto aFailed) { vm.PrePrepare(vm.Debit(), aDone, aFailed); });
    EXPECT_EQ(a, TAnswer(false, QStringLiteral("A data inicial é superior à data final")));
    Exec(QStringLiteral("UPDATE main.\"AccBank\" SET \"CreditorEntity\" = '' WHERE \"Id\" = ?"), {payers.Account});
    a = Step([&](auto aDone, auto aFailed) { vm.PrePrepare(vm.Debit(), aDone, aFailed); });
    EXPECT_EQ(a, TAnswer(false, QStringLiteral("A conta bancária não tem o identificador de credor definido.")));
    Exec(QStringLiteral("UPDATE main.\"AccBank\" SET \"CreditorEntity\" = 'PT02ZZZ104752' WHERE \"Id\" = ?"), {payers.Account});
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Debit\"")).toLongLong(), before);
    // A run the server does not know: nothing is called.
    a = Step([&](auto aDone, auto aFailed) { vm.Delete(aDone, aFailed); });
    EXPECT_EQ(a, TAnswer(false, QString()));
}

// With --debit-answer-seconds 0 every step answers "still working" while its
// job runs; other steps meanwhile get the same answer; the run's reload then
// shows the result.
class DebitBusy : public DebitFlow {
public:
    static void SetUpTestSuite() {
        gAnswerSeconds = 0;
        TDebitStandIn::SetUpTestSuite();
        gAnswerSeconds = 30;
    }
};

TEST_F(DebitBusy, StillWorkingUntilTheJobEnds) {
    const QString busy = QStringLiteral("error: Estamos a trabalhar no seu pedido.\r\nPor favor aguarde.");
    const TPayers other = MakePayers(3);
    const TPayers payers = MakePayers(4);
    TViewModelDebitCRUD vm;
    // Every step answers at once: the run is made all the same.
    EXPECT_EQ(Create(vm, other).second, busy);
    ASSERT_TRUE(WaitUntil([] { return !TDBClientDirectDebit().IsDirectDebitRunning(); }, 30000));
    const qint64 otherRun = Scalar(QStringLiteral("SELECT MAX(\"Id\") FROM \"Debit\"")).toLongLong();
    ASSERT_GT(otherRun, 0);
    {
        TJobGate gate;
        EXPECT_EQ(Create(vm, payers).second, busy);
        ASSERT_TRUE(WaitUntil([&] { return gate.Waiting() == 1; }));
        EXPECT_TRUE(TDBClientDirectDebit().IsDirectDebitRunning());
        // Another step of the company meanwhile: the same answer, and no job started.
        try {
            TDBClientDirectDebit().Prepare(qint32(otherRun));
            ADD_FAILURE() << "a step while another runs";
        } catch (const std::exception& e) {
            EXPECT_TRUE(TTaskRunner::ErrorText(e).contains(QStringLiteral("Estamos a trabalhar"))) << TTaskRunner::ErrorText(e).toStdString();
        }
        EXPECT_EQ(gate.Waiting(), 1);
        // Reads go on.
        EXPECT_NE(TDBClientDirectDebit().GetDebitSummary(qint32(otherRun)), nullptr);
        gate.Open();
    }
    ASSERT_TRUE(WaitUntil([] { return !TDBClientDirectDebit().IsDirectDebitRunning(); }, 30000));
    const qint64 id = Scalar(QStringLiteral("SELECT MAX(\"Id\") FROM \"Debit\"")).toLongLong();
    ASSERT_GT(id, otherRun);
    bool loaded = false;
    vm.GetDebit(qint32(id), [&] { loaded = true; }, [](const QString& aText) { ADD_FAILURE() << aText.toStdString(); });
    ASSERT_TRUE(WaitUntil([&] { return loaded; }));
    EXPECT_EQ(vm.DebItmDDecorList().size(), 3);
    EXPECT_EQ(vm.DebitDecor()->DebitStateId(), TDebitState::dtsPrepare);
}

// The sub-family choices of the quota lists: "Todas" first, then every stored
// sub-family, each wrapped as the products area wraps it.
TEST_F(DebitFlow, SubFamilyChoicesAreWrappedWithAllFirst) {
    TViewModelDebitCRUD vm;
    bool done = false;
    vm.RefreshProdGrp([&] { done = true; }, [](const QString& aText) { ADD_FAILURE() << aText.toStdString(); });
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(done);
    const auto& choices = vm.ProdGrpDecorList();
    const int stored = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"ProdGrp\"")).toInt();
    ASSERT_GT(stored, 0);
    ASSERT_EQ(int(choices.size()), stored + 1);
    EXPECT_EQ(choices.front()->Description(), QStringLiteral("Todas"));
    EXPECT_EQ(choices.front()->ProdGTDescription(), QStringLiteral("Todas"));
    QSet<qint64> ids;
    for (std::size_t i = 1; i < choices.size(); ++i) {
        EXPECT_EQ(choices[i]->ProdGrp(), vm.ProdGrpList().at(int(i)));
        ids.insert(choices[i]->Id());
    }
    EXPECT_EQ(ids.size(), stored);
}

namespace {

// A member who pays by direct debit through her invoice holder, who has no
// IBAN: her save says so (a member whose own payer can be debited hears
// nothing), and the run leaves her quota out, naming the holder among the
// payers it could not debit; a member who pays in cash is no run's and is
// not counted.
TEST_F(DebitFlow, APayerWithoutIbanIsToldOnTheSaveAndNamedByTheRun) {
    const TPayers payers = MakePayers(9, 2);
    const qint64 member = payers.Members.at(0), fine = payers.Members.at(1);
    const qint64 holder = 910000990, cash = 910000991;
    RunOnServer([&](TVantorService& s) {
        using ServerKit::CloneRow;
        TServerStore& store = s.Store();
        store.Begin();
        for (const auto& [id, name] : {std::pair{holder, QStringLiteral("Titular Sem IBAN")}, std::pair{cash, QStringLiteral("Paga Em Dinheiro")}}) {
            CloneRow(store, QStringLiteral("Entity"), member, id, {{"Name", name}, {"Guid", QVariant()}});
            CloneRow(store, QStringLiteral("EntDoc"), member, id, {{"MandateIdentification", QVariant()}});
            CloneRow(store, QStringLiteral("Custom"), member, id, {{"CustomCod", QStringLiteral("P%1").arg(id)}});
            CloneRow(store, QStringLiteral("Member"), member, id, {{"CustomIdBi", QVariant()}});
        }
        // The holder pays by direct debit with no IBAN; the cash member is no one's to debit.
        store.Run(QStringLiteral("UPDATE main.\"EntDoc\" SET \"IBAN\" = NULL WHERE \"Id\" = ?"), {holder}).finish();
        store.Run(QStringLiteral("UPDATE main.\"EntDoc\" SET \"PayMechId\" = (SELECT \"Id\" FROM \"PayMech\" WHERE \"PayMcTyId\" = ? ORDER BY \"Id\" LIMIT 1), "
                                 "\"IBAN\" = NULL WHERE \"Id\" = ?"),
                  {int(TPayMcTy::pmtNU), cash})
            .finish();
        store.Run(QStringLiteral("UPDATE main.\"Member\" SET \"CustomIdBi\" = ? WHERE \"Id\" = ?"), {holder, member}).finish();
        const qint64 quota = ServerKit::FirstKey(store, QStringLiteral("SELECT \"Id\" FROM \"PerPay\" WHERE \"MemberId\" = ?"), {member});
        CloneRow(store, QStringLiteral("PerPay"), quota, store.NextKey(TPerPay::StaticMeta), {{"MemberId", cash}, {"EntityId", cash}});
        store.Commit();
    });

    TDBClientMember client;
    const auto saved = [&client](qint64 aMember) {
        TMember* m = client.Get(qint32(aMember), true);
        EXPECT_NE(m, nullptr);
        const auto r = m ? client.SaveUpdate(m, false) : nullptr;
        EXPECT_TRUE(r && r->Success()) << (r ? r->MessageX().toStdString() : std::string());
        return r ? r->MessageX() : QStringLiteral("(no answer)");
    };
    EXPECT_EQ(saved(member), QStringLiteral("Atenção: este cliente paga por débito direto através de P910000990 Titular Sem IBAN, mas as suas "
                                            "quotas ficam de fora dos débitos diretos (sem IBAN)."));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"CustomIdBi\" FROM \"Member\" WHERE \"Id\" = ?"), {member}).toLongLong(), holder) << "saved all the same";
    EXPECT_EQ(saved(fine), QString());
    EXPECT_EQ(saved(cash), QString()) << "a member paying in cash is told nothing";

    TViewModelDebitCRUD vm;
    const TAnswer a = Create(vm, payers);
    ASSERT_TRUE(a.first) << a.second.toStdString();
    EXPECT_EQ(a.second, QStringLiteral("Foram incluídas 1 quotas de 1 clientes. 3 quotas de clientes sem débito direto, IBAN válido ou mandato "
                                       "ficaram de fora: P910000990 Titular Sem IBAN (sem IBAN), P910000902 Pagador 9-2 (sem mandato), "
                                       "P910000903 Pagador 9-3 (IBAN inválido)."));
    ASSERT_EQ(vm.DebItmDDecorList().size(), 1);
}

}  // namespace
