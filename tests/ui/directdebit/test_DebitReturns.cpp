// The bank's return files against the stand-in, a row per case: the run's
// state, summary and rejected debits after each. Uploads go zipped as the
// wizard sends them; a refused file changes nothing.

#include "DebitTestSupport.h"

#include "DB.Client.DirectDebit.h"
#include "DB.Schema.Views.h"
#include "DebItemViewDecor.h"
#include "DebitSummaryDecor.h"
#include "Server.Sepa.h"

namespace {

using namespace DebitTest;

// Drives the import of bank return files through the server's upload call and checks what they
// leave in the database. Each test brings a run to the point of waiting for its return and then
// takes a snapshot of its ids, because a return file has to name the run's own request message and
// debits. The file is written as XML, zipped and uploaded, and the outcome is read by SQL and,
// after a reload, through the wizard's view model. Uploads within a test build on each other, so
// their order matters: the refused files go first, while nothing has been imported.
class DebitReturns : public TDebitSteps {
protected:
    // What a return file must quote from the run: the message id of the request sent to the bank
    // and the debits' ids, in ascending order so that an index names the same debit in every step
    // of a test.
    struct TRun {
        qint64 Id = 0;
        QString MessageId;
        QList<qint64> Items;
    };
    TRun Read(qint64 aId) {
        TRun r;
        r.Id = aId;
        // The message id is parsed out of the stored request file, so Read works only after the
        // run has produced one.
        r.MessageId = ServerSepa::RequestMessageId(Scalar(QStringLiteral("SELECT \"RequestFile\" FROM \"Debit\" WHERE \"Id\" = ?"), {aId}).toByteArray());
        // The inner query sorts before the ids are joined into one text. SkipEmptyParts keeps a
        // run without debits at an empty list instead of one holding the id 0.
        for (const QString& v : Scalar(QStringLiteral("SELECT GROUP_CONCAT(\"Id\") FROM (SELECT \"Id\" FROM \"DebItem\" WHERE \"DebitId\" = ? ORDER BY \"Id\")"),
                                       {aId})
                                    .toString()
                                    .split(QLatin1Char(','), Qt::SkipEmptyParts))
            r.Items << v.toLongLong();
        return r;
    }
    // Builds the end-to-end id a rejection refers to: run 7 with the debit 31 at that index gives
    // D7I31. An index out of range yields id 0 rather than a crash, because value() returns a
    // default.
    static QString E2E(const TRun& aRun, int aItem) { return QStringLiteral("D%1I%2").arg(aRun.Id).arg(aRun.Items.value(aItem)); }
    // With an empty rejection list the file rejects nothing, and importing it accepts all the
    // run's debits, as the second test relies on.
    static QByteArray Return(const TRun& aRun, const QList<ServerSepa::TSepaRejection>& aRejections) {
        return ServerSepa::WriteReturn(QStringLiteral("T%1").arg(aRun.Id), QDateTime::currentDateTime(), aRun.MessageId, aRun.Items.size(), 0,
                                       aRejections);
    }
    // The upload as the server gets it: a zip of one entry.
    static std::pair<bool, QString> Upload(qint64 aDebitId, const QByteArray& aZip) {
        TDebRespView view;
        view.SetDebitId(qint32(aDebitId));
        view.SetResponseFileZip(aZip);
        auto r = TDBClientDirectDebit().ImportResponseFile(&view);
        return {r && r->Success(), r ? r->MessageX() : QString()};
    }
    static QByteArray Zip(const QByteArray& aXml, const QString& aEntry = QStringLiteral("RET.xml")) { return SysZip::ZipOneEntry(aEntry, aXml); }
    // The states as the tests use them: 0 before any return is imported, 1 accepted, 2 rejected.
    static int ItemsInState(qint64 aId, int aState) {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DebItem\" WHERE \"DebitId\" = ? AND \"ItemStateId\" = ?"), {aId, aState}).toInt();
    }
    static int State(qint64 aId) { return Scalar(QStringLiteral("SELECT \"DebitStateId\" FROM \"Debit\" WHERE \"Id\" = ?"), {aId}).toInt(); }
};

}  // namespace

TEST_F(DebitReturns, ReasonsSecondFileAndRefusals) {
    TViewModelDebitCRUD vm, other;
    WaitingReturn(vm, MakePayers(10, 4));
    WaitingReturn(other, MakePayers(11, 4));
    // Read comes after WaitingReturn, which is what gives the run its id, debits and request file.
    const TRun run = Read(vm.Debit()->Id());
    const TRun otherRun = Read(other.Debit()->Id());
    ASSERT_EQ(run.Items.size(), 4);
    const QString invalid = QStringLiteral("Ficheiro de retorno inválido.");
    const QString mismatch = QStringLiteral("O ficheiro de retorno não corresponde a este processamento.");
    QByteArray dtd = Return(run, {});
    // replace() does nothing if the writer's XML declaration differs from this text. The file
    // would then be an ordinary valid return and the "a DTD" case would fail by being imported.
    dtd.replace("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<?xml version=\"1.0\"?><!DOCTYPE Document [<!ENTITY x \"y\">]>");
    // Blanks after the root element are legal XML, so the 17 MiB of padding leaves a well-formed
    // return, and the size of the unpacked entry is what gets it refused. The zip itself stays
    // small.
    QByteArray big(qint64(17) * 1024 * 1024, ' ');
    big.prepend(Return(run, {}));
    // The two messages tell two checks apart. A file quoting the other run's message id is a
    // mismatch, while one with the right message id but a debit that isn't the run's is invalid.
    struct TCase {
        const char* Name;
        QByteArray Zip;
        QString Message;  // empty: imported
    } refused[] = {
        {"another run's file", Zip(Return(otherRun, {{E2E(otherRun, 0), QStringLiteral("AM04")}})), mismatch},
        {"an unknown end-to-end id", Zip(Return(run, {{QStringLiteral("D%1I999999").arg(run.Id), QStringLiteral("AM04")}})), invalid},
        {"another run's end-to-end id", Zip(Return(run, {{E2E(otherRun, 0), QStringLiteral("AM04")}})), invalid},
        {"a DTD", Zip(dtd), invalid},
        {"a malformed file", Zip(Return(run, {}).left(200)), invalid},
        {"no archive", QByteArrayLiteral("PK not a zip"), invalid},
        {"an oversized entry", Zip(big), invalid},
    };
    for (const TCase& c : refused) {
        // All the cases are sent to the same run. This works only because a refusal leaves it
        // waiting with its four debits untouched, which is checked after every upload.
        const auto answer = Upload(run.Id, c.Zip);
        EXPECT_FALSE(answer.first) << c.Name;
        EXPECT_EQ(answer.second, c.Message) << c.Name;
        EXPECT_EQ(State(run.Id), int(TDebitState::dtsWaitingReturn)) << c.Name;
        EXPECT_EQ(ItemsInState(run.Id, 0), 4) << c.Name;
    }
    // A refused file isn't recorded as a response either, so the count of 2 further down comes
    // from the two imported files alone.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DebResp\" WHERE \"DebitId\" = ?"), {run.Id}).toInt(), 0);

    // Two reasons, one debit listed twice (taken once), the entry named as a path.
    auto answer = Upload(run.Id, Zip(Return(run, {{E2E(run, 0), QStringLiteral("AM04")},
                                                  {E2E(run, 2), QStringLiteral("MD01")},
                                                  {E2E(run, 2), QStringLiteral("MD01")}}),
                                     QStringLiteral("../../fora/RET.xml")));
    ASSERT_TRUE(answer.first) << answer.second.toStdString();
    // Three rejections are listed but they name two debits, 0 and 2, so of the four debits 4 - 2 =
    // 2 are accepted.
    EXPECT_EQ(ItemsInState(run.Id, 1), 2);
    EXPECT_EQ(ItemsInState(run.Id, 2), 2);
    EXPECT_EQ(State(run.Id), int(TDebitState::dtsWaitingInvoice));
    bool loaded = false;
    // The upload bypassed the view model, which still holds the records from before it. The lists
    // are read only after this reload has called back.
    vm.GetDebit(qint32(run.Id), [&] { loaded = true; }, {});
    ASSERT_TRUE(WaitUntil([&] { return loaded; }));
    QSet<QString> codes;
    for (const TDebItemViewDecor* d : vm.DebItemDecorList()) codes << d->DebRetReturnCode();
    EXPECT_EQ(codes, (QSet<QString>{QStringLiteral("AM04"), QStringLiteral("MD01")}));
    // The view model has to agree with the tables: two rejected debits in the summary, and the two
    // accepted ones in the list to be invoiced.
    EXPECT_EQ(vm.DebitSummaryDecor()->RejectedTransactions(), QStringLiteral("2"));
    EXPECT_EQ(vm.DebItmDDecorForDocumentList().size(), 2);

    // A second file before invoicing: an accepted debit is rejected after all.
    answer = Upload(run.Id, Zip(Return(run, {{E2E(run, 1), QStringLiteral("AC04")}})));
    ASSERT_TRUE(answer.first) << answer.second.toStdString();
    // Debit 1 moves from accepted to rejected while 0 and 2 keep their earlier rejection, although
    // this file doesn't list them: 1 accepted, 3 rejected.
    EXPECT_EQ(ItemsInState(run.Id, 1), 1);
    EXPECT_EQ(ItemsInState(run.Id, 2), 3);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DebResp\" WHERE \"DebitId\" = ?"), {run.Id}).toInt(), 2);
    // The rejected debits' quotas are free again: a new run of the month takes them.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"PerPay\" q WHERE q.\"Id\" IN (SELECT l.\"PerPayId\" FROM \"DebItmD\" l "
                                    "JOIN \"DebItem\" i ON i.\"Id\" = l.\"DebItemId\" WHERE l.\"DebitId\" = ? AND i.\"ItemStateId\" = 2)"),
                     {run.Id})
                  .toInt(),
              3);
}

TEST_F(DebitReturns, AfterInvoicingAcceptedDebitsAreRevoked) {
    TViewModelDebitCRUD vm;
    WaitingReturn(vm, MakePayers(12, 3));
    const TRun run = Read(vm.Debit()->Id());
    ASSERT_TRUE(Upload(run.Id, Zip(Return(run, {}))).first);
    EXPECT_EQ(ItemsInState(run.Id, 1), 3);
    // Invoiced (the invoicing of a later step, played here on the rows).
    const qint64 invItem = Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"InvItem\"")).toLongLong();
    ASSERT_GT(invItem, 0);
    // A debit can cover several quotas, so MIN picks one line of the first debit to be marked as
    // invoiced.
    const qint64 line = Scalar(QStringLiteral("SELECT MIN(l.\"Id\") FROM \"DebItmD\" l JOIN \"DebItem\" i ON i.\"Id\" = l.\"DebItemId\" "
                                              "WHERE l.\"DebitId\" = ? AND i.\"Id\" = ?"),
                               {run.Id, run.Items.at(0)})
                            .toLongLong();
    const qint64 quota = Scalar(QStringLiteral("SELECT \"PerPayId\" FROM \"DebItmD\" WHERE \"Id\" = ?"), {line}).toLongLong();
    // The rows are written inside the server's own store and in one transaction. The arena owns
    // the objects and must outlive the Save that reads them.
    RunOnServer([&](TVantorService& s) {
        TServerStore& store = s.Store();
        store.Begin();
        TObjectArena arena;
        auto* pp = arena.Make<TItemPP>();
        pp->SetBeginDate(TDateTime::Now());
        pp->SetEndDate(TDateTime::Now());
        pp->SetCustomCod(QStringLiteral("X"));
        pp->SetInvItemId(ServerKit::Ref<TInvItem>(arena, invItem));
        pp->SetPerPayId(ServerKit::Ref<TPerPay>(arena, quota));
        const qint64 ppId = store.Save(pp);
        // The link from the debit's line to the saved item is what marks it as invoiced, so the
        // item is saved first to obtain its id.
        store.Run(QStringLiteral("UPDATE main.\"DebItmD\" SET \"ItemPPId\" = ? WHERE \"Id\" = ?"), {ppId, line}).finish();
        store.Commit();
    });
    // Rejects the very debit whose line was just linked. The other two stay accepted and
    // uninvoiced, hence one revoked line and not three.
    const auto answer = Upload(run.Id, Zip(Return(run, {{E2E(run, 0), QStringLiteral("MD06")}})));
    ASSERT_TRUE(answer.first) << answer.second.toStdString();
    bool loaded = false;
    vm.GetDebit(qint32(run.Id), [&] { loaded = true; }, {});
    ASSERT_TRUE(WaitUntil([&] { return loaded; }));
    ASSERT_EQ(vm.DebItmDDecorForDocumentRevokedList().size(), 1);
    EXPECT_TRUE(vm.HasRevokedForIssue());
    // Invoices exist: the run can no longer be cancelled.
    const TAnswer a = Step([&](auto aDone, auto aFailed) { vm.Delete(aDone, aFailed); });
    EXPECT_EQ(a, TAnswer(false, QStringLiteral("Não é possível cancelar este processamento: já foram emitidas faturas.")));
}
