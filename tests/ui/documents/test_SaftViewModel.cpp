// The view model against the stand-in: the demo company's records, the new
// record's period after them, the sort, and the generation, download and
// saving of a month whose file is read back and checked against the
// published schema and against the stored documents.

#include "SaftTestSupport.h"

#include "SaftDecor.h"
#include "ViewModel.Saft.Search.h"

#include <QAbstractItemModelTester>

namespace {

using namespace SaftTest;

class SaftViewModel : public TSaftStandIn {
protected:
    // Loads the records of 2025 and 2026 into the view model.
    bool LoadAll(TViewModelSaftSearch& aVm) {
        bool done = false;
        QString error;
        // Load answers later, through one of the two callbacks. Both write to locals of this
        // method, so the wait below has to end before it returns.
        aVm.Load(QDateTime(QDate(2025, 1, 1), QTime(0, 0)), QDateTime(QDate(2026, 12, 31), QTime(23, 59)), [&] { done = true; },
                 [&](const QString& aText) { error = aText; });
        EXPECT_TRUE(WaitForTasks());
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        // True only when the success callback ran. An error text fails the test by itself, so a
        // caller needs no more than ASSERT_TRUE.
        return done;
    }
    // Copies the ids in the order of the list, so the order before a sort can be compared with the
    // order after it.
    static QList<qint64> Ids(const TViewModelSaftSearch& aVm) {
        QList<qint64> ids;
        for (const TSaft* s : aVm.SaftList()) ids << s->Id();
        return ids;
    }
};

TEST_F(SaftViewModel, ListsTheSeededRecordsAndSortsThem) {
    TViewModelSaftSearch vm;
    // Attached before the load, so it watches the filling of the list as well as each sort. In
    // fatal mode a model that breaks Qt's rules for resets, indexes or row counts stops the run at
    // that point.
    QAbstractItemModelTester tester(vm.SaftModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(LoadAll(vm));
    ASSERT_GE(vm.SaftList().size(), 3u);
    const TSaftListModel& m = *vm.SaftModel();
    // Fields are looked up by name, so moving a column does not break the test.
    EXPECT_EQ(m.Value(0, m.FieldIndex(QStringLiteral("SaftType"))).toString(), QStringLiteral("Mensal"));
    EXPECT_EQ(m.Value(0, m.FieldIndex(QStringLiteral("ExtractState"))).toString(), QStringLiteral("Processamento concluído"));
    // The state can be read from the model even though its column is hidden.
    EXPECT_FALSE(m.Fields().at(m.FieldIndex(QStringLiteral("ExtractState"))).Visible);
    EXPECT_TRUE(vm.SaftList().front()->SaftFileZip().isEmpty()) << "the list leaves the files on the server";

    // The first sort by "Id" is descending: "Id" ascending is the sort it starts with.
    const QList<qint64> before = Ids(vm);
    ASSERT_TRUE(std::is_sorted(before.begin(), before.end()));
    EXPECT_TRUE(vm.SortByColumn(QStringLiteral("Id")));
    QList<qint64> after = Ids(vm);
    // Walking the list backwards and finding it ascending means that it is descending.
    EXPECT_TRUE(std::is_sorted(after.rbegin(), after.rend()));
    EXPECT_FALSE(vm.CurrentSortAscending());
    EXPECT_FALSE(vm.SortByColumn(QStringLiteral("Detail")));
    EXPECT_EQ(Ids(vm), after) << "an unknown column sorts nothing";
    // Another column starts ascending, ties by start date.
    EXPECT_TRUE(vm.SortByColumn(QStringLiteral("SaftType")));
    EXPECT_EQ(vm.SaftList().front()->SaftTypeId(), int(TSaftType::stGlobal));
    // The direction is not carried over: the list was descending by "Id", and the new column still
    // begins ascending.
    EXPECT_TRUE(vm.CurrentSortAscending());
}

TEST_F(SaftViewModel, NewRecordStartsAfterTheLastExport) {
    // The clock is handed in, so the default period does not depend on the day the test runs.
    TViewModelSaftSearch vm(nullptr, [] { return QDateTime(QDate(2026, 4, 10), QTime(11, 0)); });
    ASSERT_TRUE(LoadAll(vm));
    // Asked of the server directly and not through the view model, so the expected start has a
    // source of its own.
    const TDateTime last = TDBClientSaft().GetEndDateOfLastExport(CompanyId());
    ASSERT_FALSE(last.IsZero());
    bool ready = false;
    // NewSaft also answers later. The decorator is read only after the wait and the "ready" check.
    vm.NewSaft([&] { ready = true; }, [](const QString& aText) { ADD_FAILURE() << aText.toStdString(); });
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(ready);
    ASSERT_NE(vm.SaftDecor(), nullptr);
    // The start is midnight of the following day, whatever time the last export ended.
    EXPECT_EQ(vm.SaftDecor()->StartDate(), QDateTime(last.Date().addDays(1), QTime(0, 0)));
    EXPECT_EQ(vm.SaftDecor()->SaftTypeId(), int(TSaftType::stSalesInvoice));
    // The new record must already carry its company, with id and tax number, before the user fills
    // in anything.
    ASSERT_NE(vm.Saft()->CompanyId(), nullptr);
    EXPECT_EQ(vm.Saft()->CompanyId()->Id(), CompanyId());
    EXPECT_EQ(vm.Saft()->CompanyId()->TaxRegistrationNr(), QStringLiteral("509999999"));

    // With nothing listed: the previous month of "now".
    TViewModelSaftSearch empty(nullptr, [] { return QDateTime(QDate(2026, 4, 10), QTime(11, 0)); });
    // The server has finished exports here too, as the first half of the test showed. This view
    // model never loaded them, so its list is empty, and it is the list that decides: a "now" in
    // April gives the whole of March.
    empty.NewSaft([] {}, [](const QString& aText) { ADD_FAILURE() << aText.toStdString(); });
    ASSERT_TRUE(WaitForTasks());
    ASSERT_NE(empty.SaftDecor(), nullptr);
    EXPECT_EQ(empty.SaftDecor()->StartDate(), QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    EXPECT_EQ(empty.SaftDecor()->EndDate().date(), QDate(2026, 3, 31));
}

TEST_F(SaftViewModel, SeededFilesAreValidAndMatchTheStoredDocuments) {
    TViewModelSaftSearch vm;
    ASSERT_TRUE(LoadAll(vm));
    int checked = 0;
    for (const TSaft* listed : vm.SaftList()) {
        // Other tests in this suite generate months of 2026, so only the records of 2025 are
        // compared, and their number is known.
        if (listed->StartDate().Year() != 2025) continue;
        bool downloaded = false;
        // The download puts the record with its file into vm.Saft() and must leave the list alone:
        // the loop is still walking that list and reads "listed" again after the wait.
        vm.DownloadSAFTFile(listed->Id(), [&] { downloaded = true; }, [](const QString& aText) { ADD_FAILURE() << aText.toStdString(); });
        ASSERT_TRUE(WaitForTasks());
        ASSERT_TRUE(downloaded);
        ASSERT_NE(vm.Saft(), nullptr);
        const QByteArray xml = XmlOfZip(vm.Saft()->SaftFileZip());
        ASSERT_FALSE(xml.isEmpty());
        EXPECT_EQ(SchemaErrors(xml), QString()) << listed->Comments().ValueOrDefault().toStdString();
        const TSaftFigures f = ReadFigures(xml);
        // The figures are worked out a second time from the stored documents of the same period,
        // so the file is checked against the data and not against itself.
        const TStored stored = Stored(listed->StartDate(), listed->EndDate());
        // Without this a month that had no documents would pass with zeros on both sides.
        EXPECT_GT(stored.Count, 0);
        EXPECT_EQ(f.Entries, stored.Count);
        EXPECT_EQ(f.Invoices, stored.Count);
        // Half a cent absorbs the rounding of floating-point sums and still catches a difference
        // of one cent.
        EXPECT_NEAR(f.Debit, stored.Debit, 0.005);
        EXPECT_NEAR(f.Credit, stored.Credit, 0.005);
        EXPECT_EQ(f.TaxNumber, QStringLiteral("509999999"));
        EXPECT_EQ(f.CertificateNumber, QStringLiteral("9999")) << "the program's certification number setting";
        // A negative value means that the file has no payments part. Comparing two booleans checks
        // both directions: the global type must have that part, and the other types must not.
        EXPECT_EQ(f.Payments >= 0, listed->SaftTypeId() == int(TSaftType::stGlobal)) << "payments only in the audit file";
        ++checked;
    }
    // Makes sure that the loop did its work; a filter that skipped each record would otherwise
    // pass.
    EXPECT_EQ(checked, 3);
}

TEST_F(SaftViewModel, GeneratesAPastMonthDownloadsAndSavesIt) {
    // A cancelled sale and a credit note in the month: one counted, not summed; the other a debit.
    const qint64 member = Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"Member\"")).toLongLong();
    // This sale has a customer, whose tax number is looked for in the file further down.
    ASSERT_TRUE(SaveSale(TDateTime::EncodeDateTime(2026, 2, 3, 10), 10.0, QStringLiteral("{5AF70000-0000-0000-0000-00000F000001}"), member)
                    ->Success());
    // Sold and then cancelled. The month holds two documents, but only the first one's 10 may
    // reach the total; a file that added the cancelled one would show 109.
    const auto cancelled = SaveSale(TDateTime::EncodeDateTime(2026, 2, 4, 10), 99.0, QStringLiteral("{5AF70000-0000-0000-0000-00000F000002}"));
    ASSERT_TRUE(cancelled->Success());
    ASSERT_TRUE(TDBClientInvoice().CancelInvoice(CompanyId(), cancelled->Id(), QStringLiteral("Engano"))->Success());

    // A "now" in March makes February a month that is already over.
    TViewModelSaftSearch vm(nullptr, [] { return QDateTime(QDate(2026, 3, 10), QTime(11, 0)); });
    ASSERT_TRUE(LoadAll(vm));
    vm.NewSaft([] {}, [](const QString& aText) { ADD_FAILURE() << aText.toStdString(); });
    ASSERT_TRUE(WaitForTasks());
    ASSERT_NE(vm.SaftDecor(), nullptr);
    vm.SaftDecor()->SetStartDate(QDateTime(QDate(2026, 2, 1), QTime(0, 0)));
    // The end is given as midnight, as a date field would give it. Generation has to stretch it to
    // 23:59:59, or the documents of the 28th would be left out.
    vm.SaftDecor()->SetEndDate(QDateTime(QDate(2026, 2, 28), QTime(0, 0)));
    vm.SaftDecor()->SetComments(QStringLiteral("Fevereiro"));
    bool success = false;
    QString message;
    // The first callback brings the server's answer, including a refusal with its text. The second
    // is for a call that ended without such an answer, and here that fails the test.
    vm.GenerateSAFTFile([&](bool aOk, const QString& aText) { success = aOk, message = aText; },
                        [](const QString& aText) { ADD_FAILURE() << aText.toStdString(); });
    // Generation takes longer than the other calls, so this wait has a limit of its own, two and a
    // half minutes.
    ASSERT_TRUE(WaitForTasks(150000));
    ASSERT_TRUE(success) << message.toStdString();
    ASSERT_NE(vm.Saft(), nullptr);
    EXPECT_EQ(vm.Saft()->ExtractStateId(), int(TExtractState::esFinished));
    EXPECT_EQ(vm.Saft()->EndDate(), TDateTime::EncodeDateTime(2026, 2, 28, 23, 59, 59)) << "the whole last day";
    // Taken as a value, so the next call does not lean on the record that the download is about to
    // load.
    const qint64 id = vm.Saft()->Id();

    // Downloaded again and saved where the user chose.
    vm.DownloadSAFTFile(id, [] {}, [](const QString& aText) { ADD_FAILURE() << aText.toStdString(); });
    ASSERT_TRUE(WaitForTasks());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fevereiro.xml"));
    bool saved = false;
    // The call gets only a path: what it writes is the file of the record downloaded just before,
    // so the order of the two steps matters. On success the text is empty.
    vm.SaveSaftToFile(path, [&](bool aOk, const QString& aText) {
        saved = aOk;
        EXPECT_TRUE(aText.isEmpty()) << aText.toStdString();
    });
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(saved);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    EXPECT_EQ(SchemaErrors(xml), QString());
    const TSaftFigures f = ReadFigures(xml);
    // The end has to include the last second of the 28th, as the record does, for both sides to
    // cover the same documents.
    const TStored stored = Stored(TDateTime::EncodeDateTime(2026, 2, 1), TDateTime::EncodeDateTime(2026, 2, 28, 23, 59, 59));
    EXPECT_EQ(stored.Count, 2);
    EXPECT_EQ(f.Entries, 2);
    // A cancelled document stays in the file and in the number of entries; it is only left out of
    // the sums.
    EXPECT_EQ(f.Cancelled, 1);
    EXPECT_NEAR(f.Credit, 10.0, 0.001) << "the cancelled sale is not summed";
    EXPECT_NEAR(f.Credit, stored.Credit, 0.001);
    EXPECT_EQ(f.Start, QStringLiteral("2026-02-01"));
    EXPECT_EQ(f.End, QStringLiteral("2026-02-28"));
    EXPECT_TRUE(xml.contains("<CustomerTaxID>245678905</CustomerTaxID>")) << "the customer of the sale is in the file";

    // February is closed now: a sale dated in it is refused, one after it is not.
    const auto blocked = SaveSale(TDateTime::EncodeDateTime(2026, 2, 28, 18), 5.0, QStringLiteral("{5AF70000-0000-0000-0000-00000F000003}"));
    ASSERT_NE(blocked, nullptr);
    EXPECT_FALSE(blocked->Success());
    EXPECT_EQ(blocked->MessageX(), QStringLiteral("Não é possível emitir documentos com data até 28-02-2026: o ficheiro SAF-T desse "
                                                  "período já foi processado."));
    // The limit is the end of the exported period, so the next morning is open again.
    EXPECT_TRUE(SaveSale(TDateTime::EncodeDateTime(2026, 3, 1, 9), 5.0, QStringLiteral("{5AF70000-0000-0000-0000-00000F000004}"))->Success());
}

TEST_F(SaftViewModel, RefusesAStartAfterTheEndBeforeSending) {
    TViewModelSaftSearch vm;
    vm.NewSaft([] {}, [](const QString& aText) { ADD_FAILURE() << aText.toStdString(); });
    ASSERT_TRUE(WaitForTasks());
    ASSERT_NE(vm.SaftDecor(), nullptr);
    vm.SaftDecor()->SetStartDate(QDateTime(QDate(2026, 5, 2), QTime(0, 0)));
    vm.SaftDecor()->SetEndDate(QDateTime(QDate(2026, 5, 1), QTime(0, 0)));
    // Counted before and after the call, to show that the refusal stored no record.
    const qint64 before = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Saft\"")).toLongLong();
    bool answered = false;
    vm.GenerateSAFTFile(
        [&](bool aOk, const QString& aText) {
            answered = true;
            EXPECT_FALSE(aOk);
            EXPECT_EQ(aText, QStringLiteral("A data inicial é superior à data final"));
        },
        [](const QString& aText) { ADD_FAILURE() << aText.toStdString(); });
    ASSERT_TRUE(WaitForTasks());
    // The checks in the callback count only if it ran; this flag proves that it did.
    EXPECT_TRUE(answered);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Saft\"")).toLongLong(), before);

    // The server refuses it too, whoever sends it.
    TObjectArena arena;
    // The objects are made through the arena, and nothing here deletes them. The company needs
    // only its id for this call.
    auto* saft = arena.Make<TSaft>();
    saft->SetStartDate(TDateTime::EncodeDateTime(2026, 5, 2));
    saft->SetEndDate(TDateTime::EncodeDateTime(2026, 5, 1));
    saft->SetSaftTypeId(1);
    auto* company = arena.Make<TCompany>();
    company->SetId(CompanyId());
    saft->SetCompanyId(company);
    // Goes straight to the client and so past the check in the view model. The same text must now
    // come from the server.
    const auto answer = TDBClientSaft().GenerateSAFTFile(saft);
    ASSERT_NE(answer, nullptr);
    EXPECT_FALSE(answer->Success());
    EXPECT_EQ(answer->MessageX(), QStringLiteral("A data inicial é superior à data final"));
}

// A fixture class of its own makes a test suite of its own in GoogleTest, so the server can be
// started with other settings than for the tests above.
class SaftViewModelHeld : public SaftViewModel {
public:
    // Hides the inherited start-up of the same name. GoogleTest calls this one, once, before the
    // first test of the suite.
    static void SetUpTestSuite() { StartSuite(kHeldAnswerSeconds); }
};

TEST_F(SaftViewModelHeld, SlowGenerationAnswersStillWorkingAndASecondWaits) {
    // Must exist before the generation starts: it holds the generation back until Open is called,
    // which makes "still running" a certain state and not a matter of timing.
    TGenerationGate gate;
    TViewModelSaftSearch vm;
    vm.NewSaft([] {}, [](const QString& aText) { ADD_FAILURE() << aText.toStdString(); });
    ASSERT_TRUE(WaitForTasks());
    vm.SaftDecor()->SetStartDate(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    vm.SaftDecor()->SetEndDate(QDateTime(QDate(2026, 1, 31), QTime(0, 0)));
    QString failure;
    // No result can exist while the gate is shut, so an answer through the first callback is a
    // failure here. "Still working" arrives through the second one.
    vm.GenerateSAFTFile([](bool, const QString&) { ADD_FAILURE() << "answered before the generation ended"; },
                        [&](const QString& aText) { failure = aText; });
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_EQ(failure, TViewModelSaftSearch::StillWorkingText());
    // The client has stopped waiting, but the work on the server goes on.
    EXPECT_TRUE(TDBClientSaft().IsSaftRunning());

    // A second generation of the company while the first runs is refused.
    bool second = true;
    QString secondText;
    // "second" starts as true, so the check below also fails if this callback never runs.
    vm.GenerateSAFTFile([&](bool aOk, const QString& aText) { second = aOk, secondText = aText; },
                        [](const QString& aText) { ADD_FAILURE() << aText.toStdString(); });
    ASSERT_TRUE(WaitForTasks(20000));
    EXPECT_FALSE(second);
    EXPECT_EQ(secondText, QStringLiteral("Já existe um ficheiro SAF-T em processamento. Aguarde que termine."));

    gate.Open();
    // No call is waiting for the result any more, so the end of the generation is found by asking
    // again until the server says that nothing runs.
    ASSERT_TRUE(WaitUntil([] { return !TDBClientSaft().IsSaftRunning(); }, 30000));
    // Takes the newest record with that start date. It must be finished although the caller was
    // only told that the work was still going on.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"ExtractStateId\" FROM \"Saft\" WHERE \"StartDate\" = ? ORDER BY \"Id\" DESC"),
                     {TDateTime::EncodeDateTime(2026, 1, 1).Ms()})
                  .toInt(),
              int(TExtractState::esFinished));
}

TEST_F(SaftViewModel, SendsAndValidatesWithTheTaxAuthority) {
    const qint64 id = Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"Saft\" WHERE \"ExtractStateId\" = 2")).toLongLong();
    // MIN over no rows gives null, which reads as 0, so this stops the test before it sends a
    // record that does not exist.
    ASSERT_GT(id, 0);
    TViewModelSaftSearch vm;
    // The same record goes out three times, and only the operation and the password change.
    const struct {
        const char* Name;
        TSAFTPTOperation Operation;
        QString Password;
        bool Success;
        QByteArray Sent;
        QString Message;
    } cases[] = {
        {"validate", TSAFTPTOperation::opValidate, QString::fromLatin1(FakeTaxAuthority::Password), true, "validate",
         QStringLiteral("Ficheiro validado sem erros.")},
        {"submit", TSAFTPTOperation::opSubmit, QString::fromLatin1(FakeTaxAuthority::Password), true, "submit",
         QStringLiteral("Ficheiro submetido com sucesso. Identificador da submissão: 2026-000123.")},
        {"wrong password", TSAFTPTOperation::opSubmit, QStringLiteral("errada"), false, "submit",
         QStringLiteral("Credenciais de acesso ao Portal das Finanças inválidas.")},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of what is expected, so a callback that never runs fails the
        // case.
        bool ok = !c.Success;
        QString message;
        // A password refused by the tax authority is still an answer and comes through the first
        // callback with false. The second one must stay silent in all three cases.
        vm.SendSAFTFile(id, QString::fromLatin1(FakeTaxAuthority::User), c.Password, c.Operation,
                        [&](bool aOk, const QString& aText) { ok = aOk, message = aText; },
                        [](const QString& aText) { ADD_FAILURE() << aText.toStdString(); });
        ASSERT_TRUE(WaitForTasks(20000)) << c.Name;
        EXPECT_EQ(ok, c.Success) << c.Name;
        EXPECT_EQ(message, c.Message) << c.Name;
        // Checked for the wrong password too: the request did go out, and the refusal came from
        // the other side.
        EXPECT_EQ(gTax->Last().Operation, c.Sent) << c.Name;
        EXPECT_TRUE(gTax->Last().Zip) << c.Name << ": the zipped file is what goes";
    }
    // The password is never kept on the server.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Saft\" WHERE \"StateReport\" LIKE ? OR \"Comments\" LIKE ?"),
                     {QStringLiteral("%segredo%"), QStringLiteral("%segredo%")})
                  .toInt(),
              0);
}

}  // namespace
