// The tax-authority series end to end: the view models against the stand-in
// with the fake series program. Opening the list synchronises, pushes the
// program's series and lists the club's; a pending series is registered
// and the next document of its numbering carries the new code; series are
// finished and cancelled; supplier series are started and finished on the
// server; refusals, a hanging program, and secrets kept off command lines
// and logs.

#include "ATSeriesTestSupport.h"

namespace {

using namespace ATSeriesTest;

// Adds nothing to the fixture; it gives these tests their suite name.
class ATSeriesFlows : public TATSeriesStandIn {};

TEST_F(ATSeriesFlows, OpeningSynchronisesPushesAndListsTheClubsSeries) {
    TViewModelDocumentATSeriesSearch vm;
    // Attached before the first load, so it watches the model being filled; in Fatal mode a broken
    // model rule ends the test program at once.
    QAbstractItemModelTester tester(vm.SeriesModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The second argument asks for a synchronisation, that is a run of the series program; with
    // false the list is read again without one.
    const TATSeriesLoadResult r = Load(vm, true);
    EXPECT_TRUE(r.Loaded);
    EXPECT_TRUE(r.Message.isEmpty()) << r.Message.toStdString();
    // The login is not typed in anywhere: it comes from the fake program's answer and is kept in
    // the settings for later calls.
    EXPECT_EQ(TSysVarSettingsVantor::GetInstance().ATUser(), QStringLiteral("509999990/1"));
    EXPECT_EQ(TSysVarSettingsVantor::GetInstance().ATPass(), QStringLiteral("portal-secret"));
    // The customer header first, the supplier header before the first supplier series.
    ASSERT_EQ(r.HeaderIndex1, 0);
    // A fatal check, because the index is cast to size_t and used on the next line, where a
    // negative value would become a huge one.
    ASSERT_GT(r.HeaderIndex2, 0);
    EXPECT_EQ(vm.SeriesList()[size_t(r.HeaderIndex2)]->SeriesStatusId(), -2);
    // Row 0 is the customer header and the second header is skipped, so only real series are
    // checked. With the second header at 5, rows 1 to 4 must be customer series and rows from 6 on
    // supplier series.
    for (size_t i = 1; i < vm.SeriesList().size(); ++i) {
        const TDocATSeriesView* s = vm.SeriesList()[i];
        if (int(i) == r.HeaderIndex2) continue;
        EXPECT_EQ(s->IsSupplierDoc(), int(i) > r.HeaderIndex2);
        EXPECT_TRUE(s->SeriesStatusId() == 0 || s->SeriesStatusId() == 1) << "the default filter: pending and active";
        EXPECT_EQ(s->ClubId(), TSysVarSettingsVantor::GetInstance().ClubId());
    }
    // Find gives null when the list has no such row, hence the fatal check before the row is used.
    // Rows are looked up again after a Load instead of being held across it.
    const TDocATSeriesView* fr = Find(vm, DemoYearSerie(), QStringLiteral("FR"));
    ASSERT_TRUE(fr);
    EXPECT_EQ(fr->SeriesStatusId(), 1);
    EXPECT_EQ(fr->CodValidacaoSerie(), QStringLiteral("JFJ3KS2M"));
    EXPECT_EQ(fr->NumCertSWFatur(), 9999) << "the program's certification number setting";
    // Every customer series of the demo is registered, with a code of the
    // demo's own, for its year and for today's (a demo made last year issues
    // this year too).
    for (const QString& serie : {DemoYearSerie(), TodaysSerie()})
        for (const char* type : {"FT", "FS", "NC", "RE"}) {
            const TDocATSeriesView* registered = Find(vm, serie, QString::fromLatin1(type));
            ASSERT_TRUE(registered) << serie.toStdString() << " " << type;
            EXPECT_EQ(registered->SeriesStatusId(), 1) << serie.toStdString() << " " << type;
            EXPECT_EQ(registered->CodValidacaoSerie().size(), 8) << serie.toStdString() << " " << type;
            EXPECT_NE(registered->DocSeqId(), 0) << serie.toStdString() << " " << type << ": the numbering exists";
        }
    // A series added since is pending and shown as not registered.
    const TDocATSeriesView* ft = Find(vm, PendingSerie(), QStringLiteral("FT"));
    ASSERT_TRUE(ft);
    EXPECT_EQ(ft->SeriesStatusId(), 0);
    EXPECT_EQ(ft->DocSeqId(), 0) << "not yet numbered";
    // A series without a code shows this label in place of the code; a registered one shows the
    // code itself, as the next line checks.
    EXPECT_EQ(TViewModelDocumentATSeriesSearch::CodeText(*ft), QStringLiteral("Não registada"));
    EXPECT_EQ(TViewModelDocumentATSeriesSearch::CodeText(*fr), QStringLiteral("JFJ3KS2M"));
    const TDocATSeriesView* vft = Find(vm, DemoYearSerie(), QStringLiteral("VFT"));
    const TDocATSeriesView* vpf = Find(vm, TodaysSerie(), QStringLiteral("VPF"));
    ASSERT_TRUE(vft && vpf);
    EXPECT_EQ(vft->SeriesStatusId(), 1);
    EXPECT_EQ(vpf->SeriesStatusId(), 0);
    // The name is the section code followed by the year, so for 2030 it would be "C22030". Both
    // years are tried, as the demo may have been made in an earlier one.
    for (const int year : {DemoYear(), QDate::currentDate().year()})
        EXPECT_FALSE(Find(vm, QStringLiteral("C2%1").arg(year), QStringLiteral("FT"))) << "another club's, " << year;
    // The program was run once, with its secrets on standard input.
    const QString record = RecordText();
    // This matches the raw record text: the argument array has to open with "2" as its first
    // element.
    EXPECT_TRUE(record.contains(QStringLiteral("\"args\":[\"2\""))) << record.toStdString();

    // The other states, each alone.
    vm.SetATSeriesStatus(3, QStringLiteral("Finalizada"));
    // Setting the status only changes the filter; the list follows at the next Load, which here
    // needs no new run of the program.
    Load(vm, false);
    ASSERT_TRUE(Find(vm, DemoLastYearSerie(), QStringLiteral("FT")));
    EXPECT_EQ(Find(vm, DemoLastYearSerie(), QStringLiteral("FT"))->Justificacao(), QStringLiteral("Fim do ano fiscal"));
    // Header rows pass as well, since their status is negative.
    for (const TDocATSeriesView* s : vm.SeriesList()) EXPECT_TRUE(s->SeriesStatusId() == 3 || s->SeriesStatusId() < 0);
    vm.SetATSeriesStatus(2, QStringLiteral("Anulada"));
    Load(vm, false);
    ASSERT_TRUE(Find(vm, DemoLastYearSerie(), QStringLiteral("RE")));
}

TEST_F(ATSeriesFlows, TheServerKeepsToTheListItIsSent) {
    TDBClientDocumentATSeries client;
    TObjectArena arena;
    TDBList<TDocATSeriesView> none;
    // The same empty list is sent again below with an unknown company, so the refusal there can
    // only be due to the company.
    auto answer = client.UpdateATSeries(CompanyId(), none);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->Success()) << "an empty list changes nothing";
    // Reopening a finished series is refused, and nothing of the list is written.
    auto* reopen = arena.Make<TDocATSeriesView>();
    reopen->SetSerie(DemoLastYearSerie());
    reopen->SetTipoDoc(QStringLiteral("FT"));
    reopen->SetEstado(QStringLiteral("A"));
    reopen->SetCodValidacaoSerie(QStringLiteral("ZZZZ2222"));
    auto* activate = arena.Make<TDocATSeriesView>();
    activate->SetSerie(PendingSerie());
    activate->SetTipoDoc(QStringLiteral("FT"));
    activate->SetEstado(QStringLiteral("A"));
    activate->SetCodValidacaoSerie(QStringLiteral("YYYY3333"));
    TDBList<TDocATSeriesView> list;
    // The acceptable entry comes first on purpose: a server that wrote entries as it went would
    // have stored YYYY3333 before it reached the one it refuses, and the count below would find
    // it.
    list.Add(activate);
    list.Add(reopen);
    answer = client.UpdateATSeries(CompanyId(), list);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Success());
    EXPECT_TRUE(answer->MessageX().contains(DemoLastYearSerie())) << answer->MessageX().toStdString();
    EXPECT_FALSE(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DocSeq\" WHERE \"ATCUD\" = 'YYYY3333'")).toLongLong());
    // An unknown company is refused.
    answer = client.UpdateATSeries(987654, none);
    // No answer at all counts as a refusal here, as does an answer without success.
    EXPECT_FALSE(answer && answer->Success());
    // The certificate opens with the secret setting.
    TATCertificate* cert = client.GetATCertificate();
    ASSERT_TRUE(cert);
    EXPECT_GT(cert->CertificateFile().size(), 100);
}

TEST_F(ATSeriesFlows, RefusalsReachTheEditorUnchanged) {
    TViewModelDocumentATSeriesSearch list;
    // The synchronised load comes first because a registration needs the certificate that it puts
    // in the folder; the end of this test shows what happens without it.
    ASSERT_TRUE(Load(list, true).Loaded);
    const TDocATSeriesView* ft = Find(list, PendingSerie(), QStringLiteral("FT"));
    ASSERT_TRUE(ft);
    TViewModelDocumentATSeriesCRUD editor;
    editor.SetDocATSeriesView(ft);
    qputenv("FAKE_TALLYSEAL_SCENARIO", "refuse");
    // One editor serves all the attempts. A refusal must leave its record fit for another try.
    TATSeriesSaveResult r = Run(editor, TATSeriesActionType::atsatRegister);
    EXPECT_FALSE(r.Success);
    // The program's own words must arrive whole, with the series' name in them.
    EXPECT_EQ(r.Message, QStringLiteral("A série %1 já se encontra registada.").arg(PendingSerie()));
    qputenv("FAKE_TALLYSEAL_SCENARIO", "badlines");
    r = Run(editor, TATSeriesActionType::atsatRegister);
    EXPECT_FALSE(r.Success);
    // An empty message with no success is a result of its own: it tells the editor to fall back on
    // its general text.
    EXPECT_TRUE(r.Message.isEmpty()) << "the editor then says \"Ocorreu um erro na gravação!\"";
    qputenv("FAKE_TALLYSEAL_SCENARIO", "exit3");
    r = Run(editor, TATSeriesActionType::atsatRegister);
    EXPECT_EQ(r.Message, TViewModelDocumentATSeriesCRUD::NoAnswerText());
    // Nothing changed on the server.
    Load(list, false);
    ASSERT_TRUE(Find(list, PendingSerie(), QStringLiteral("FT")));
    // Read from the server again, so this shows the stored state and not what the editor believes.
    EXPECT_EQ(Find(list, PendingSerie(), QStringLiteral("FT"))->SeriesStatusId(), 0);
    // Without the certificate (the list closed removes it) nothing runs.
    TATSeriesExchange::RemoveCertificate(TATSeriesConfig::FromSettings());
    // The fake is set back to answering well, which leaves the missing certificate as the sole
    // reason for the message below.
    qputenv("FAKE_TALLYSEAL_SCENARIO", "ok");
    r = Run(editor, TATSeriesActionType::atsatRegister);
    EXPECT_EQ(r.Message, TViewModelDocumentATSeriesCRUD::CertificateMissingText());
}

TEST_F(ATSeriesFlows, AHangingProgramIsEndedAtTheTimeOut) {
    TViewModelDocumentATSeriesSearch list;
    // Loaded before the sleep is set below, so that the synchronisation itself is quick and only
    // the registration hangs.
    ASSERT_TRUE(Load(list, true).Loaded);
    TViewModelDocumentATSeriesCRUD editor;
    editor.SetDocATSeriesView(Find(list, PendingSerie(), QStringLiteral("FT")));
    // Find may have given null; without a record the registration would fail for a reason other
    // than the time-out.
    ASSERT_TRUE(editor.Record());
    auto& s = TSysVarSettingsVantor::GetInstance();
    s.SetValue(s.ModuleSection(), QStringLiteral("TallysealTimeout"), 1);  // below the least: 5 seconds
    qputenv("FAKE_TALLYSEAL_SLEEP_MS", "60000");
    QElapsedTimer t;
    t.start();
    const TATSeriesSaveResult r = Run(editor, TATSeriesActionType::atsatRegister);
    EXPECT_FALSE(r.Success);
    EXPECT_EQ(r.Message, TViewModelDocumentATSeriesCRUD::NoAnswerText());
    // The lower bound shows that the 1 second setting was raised to the least of 5, as taking it
    // literally would end the run after about 1000 ms. The upper bound lies far below the
    // program's 60000 ms sleep, so the run was ended and not waited out.
    EXPECT_GE(t.elapsed(), 4500);
    EXPECT_LT(t.elapsed(), 20000);
}

TEST_F(ATSeriesFlows, SecretsStayOffCommandLinesAndLogs) {
    TDBClientSetting settings;
    const TSetting* secret = settings.Get(QStringLiteral("Company"), QStringLiteral("ATCertificatePassword"));
    ASSERT_TRUE(secret);
    const QString password = secret->KeyValue();
    // The searches below mean something only if the password is long enough not to turn up in
    // other text by chance.
    ASSERT_EQ(password.size(), 12);
    TViewModelDocumentATSeriesSearch list;
    ASSERT_TRUE(Load(list, true).Loaded);
    TViewModelDocumentATSeriesCRUD editor;
    editor.SetDocATSeriesView(Find(list, PendingSerie(), QStringLiteral("NC")));
    ASSERT_TRUE(editor.Record());
    // The second run of the program; the first was the load's synchronisation, which makes the two
    // counted below.
    ASSERT_TRUE(Run(editor, TATSeriesActionType::atsatRegister).Success);
    const QString record = RecordText();
    int runs = 0;
    for (const QString& line : record.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        ++runs;
        const QJsonObject o = QJsonDocument::fromJson(line.toUtf8()).object();
        const QStringList args = o.value(QStringLiteral("args")).toVariant().toStringList();
        const QStringList input = o.value(QStringLiteral("stdin")).toVariant().toStringList();
        // The arguments are joined so that one search covers them all.
        EXPECT_FALSE(args.join(QLatin1Char(' ')).contains(password));
        EXPECT_FALSE(args.join(QLatin1Char(' ')).contains(QStringLiteral("portal-secret")));
        // value(0) gives an empty string when the program got no input, so a missing line fails
        // the comparison instead of reading past the end of the list.
        EXPECT_EQ(input.value(0), password) << "the certificate's password first";
    }
    EXPECT_EQ(runs, 2);
    // The counterpart of the checks above: the password did travel, so its absence from the
    // arguments is not due to its never having been sent.
    EXPECT_TRUE(record.contains(QStringLiteral("portal-secret"))) << "the second run got the portal password on its input";
    // The certificate in the private folder, the owner's only.
    const TATSeriesConfig config = TATSeriesConfig::FromSettings();
    const QFileInfo cert(QDir(config.Folder).filePath(config.CertificateFile));
    ASSERT_TRUE(cert.isFile());
    EXPECT_EQ(cert.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
    // Held over the whole loop, so that no line is added by another thread that takes the same
    // mutex while the list is being walked.
    QMutexLocker lock(&gAtLogMutex);
    for (const QString& l : gAtLog) {
        EXPECT_FALSE(l.contains(password)) << l.toStdString();
        EXPECT_FALSE(l.contains(QStringLiteral("portal-secret"))) << l.toStdString();
    }
}

TEST_F(ATSeriesFlows, AFailedSynchronisationKeepsTheListAndSaysSo) {
    TViewModelDocumentATSeriesSearch vm;
    ASSERT_TRUE(Load(vm, true).Loaded);
    // Kept as a number, since the view model's own list is what the failing loads might change.
    const size_t shown = vm.SeriesList().size();
    ASSERT_GT(shown, 0u);
    // Three different ways for a synchronisation to fail, which must all look the same to the
    // screen.
    for (const char* scenario : {"badlines", "nocred", "exit3"}) {
        qputenv("FAKE_TALLYSEAL_SCENARIO", scenario);
        const TATSeriesLoadResult r = Load(vm, true);
        EXPECT_FALSE(r.Loaded) << scenario;
        EXPECT_TRUE(r.SyncFailed) << scenario;
        EXPECT_EQ(r.Message, TViewModelDocumentATSeriesSearch::SyncFailedText()) << scenario;
        EXPECT_EQ(vm.SeriesList().size(), shown) << scenario << ": the previous list stays";
        // A failed synchronisation also drops the login of the earlier successful one, so old
        // credentials are not used further.
        EXPECT_TRUE(TSysVarSettingsVantor::GetInstance().ATUser().isEmpty()) << scenario;
    }
    // A reload of the broadcast (no synchronisation) without a login stays quiet.
    const TATSeriesLoadResult quiet = Load(vm, false);
    EXPECT_FALSE(quiet.Loaded);
    EXPECT_TRUE(quiet.Message.isEmpty());
    // A malformed date in the series file: an error, the list untouched.
    qputenv("FAKE_TALLYSEAL_SCENARIO", "ok");
    // A good synchronisation brings back the login and the certificate that the registration below
    // depends on.
    ASSERT_TRUE(Load(vm, true).Loaded);
    TViewModelDocumentATSeriesCRUD editor;
    vm.SetATSeriesStatus(1, QStringLiteral("Ativa + Pendente"));
    const TDocATSeriesView* pending = Find(vm, PendingSerie(), QStringLiteral("NC"));
    ASSERT_TRUE(pending);
    editor.SetDocATSeriesView(pending);
    ASSERT_TRUE(Run(editor, TATSeriesActionType::atsatRegister).Success);
    qputenv("FAKE_TALLYSEAL_SCENARIO", "baddate");
    QString error;
    const size_t before = vm.SeriesList().size();
    // This failure comes back through the error argument, not in the result's message.
    Load(vm, true, &error);
    EXPECT_TRUE(error.contains(QStringLiteral("Data inválida na secção [Serie1] do ficheiro de séries."))) << error.toStdString();
    // The count is taken after the good load and before the bad one, so it would show a list
    // emptied or half filled by the broken file.
    EXPECT_EQ(vm.SeriesList().size(), before);
}

TEST_F(ATSeriesFlows, ARegisteredSeriesGivesItsCodeToTheNextDocument) {
    // Before the series is registered nothing is issued in it, and nothing is written.
    const qint64 documents = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Documen\"")).toLongLong();
    // Both counts are taken before the attempt, as a refusal could still leave an unused numbering
    // behind even when no document is stored.
    const qint64 numberings = Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DocSeq\"")).toLongLong();
    // The series is named here by its section code, C3, while the message gives its full name, the
    // one that PendingSerie returns.
    const TATSaved refused = TrySaveDocument(QStringLiteral("FT"), QStringLiteral("C3"));
    EXPECT_FALSE(refused.Success);
    EXPECT_EQ(refused.Message, QStringLiteral("A série %1 de FT não está registada na AT e não tem código de validação: registe-a em "
                                              "\"Séries de Faturação\" antes de emitir documentos nesta série.")
                                   .arg(PendingSerie()));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"Documen\"")).toLongLong(), documents);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DocSeq\"")).toLongLong(), numberings);

    TViewModelDocumentATSeriesSearch list;
    ASSERT_TRUE(Load(list, true).Loaded);
    const TDocATSeriesView* ft = Find(list, PendingSerie(), QStringLiteral("FT"));
    ASSERT_TRUE(ft);
    TViewModelDocumentATSeriesCRUD editor;
    editor.SetDocATSeriesView(ft);
    // A different address shows that the editor can go on working while the list is loaded again
    // and its rows change.
    ASSERT_NE(editor.Record(), ft) << "the editor keeps its own copy";
    const TATSeriesSaveResult r = Run(editor, TATSeriesActionType::atsatRegister);
    ASSERT_TRUE(r.Success) << r.Message.toStdString();
    ASSERT_EQ(r.Code.size(), 8);
    // The new code also goes into the editor's record, so the screen can show it without reading
    // the list again.
    EXPECT_EQ(editor.Record()->CodValidacaoSerie(), r.Code);
    // The list shows it active with its code.
    Load(list, false);
    const TDocATSeriesView* now = Find(list, PendingSerie(), QStringLiteral("FT"));
    ASSERT_TRUE(now);
    EXPECT_EQ(now->SeriesStatusId(), 1);
    EXPECT_EQ(now->CodValidacaoSerie(), r.Code);
    // The same row had the id 0 while pending, so registering is what creates the numbering.
    EXPECT_NE(now->DocSeqId(), 0) << "the numbering was made";
    // The next document of the numbering carries it.
    const qint64 doc = SaveDocument(QStringLiteral("FT"), QStringLiteral("C3"));
    ASSERT_GT(doc, 0);
    const auto print = TDBClientInvoice().GetInvoiceForPrint(qint32(doc), 0);
    ASSERT_TRUE(print && print->InvoiceView() && print->InvoiceView()->DocumentInvoice());
    // The document's code is the series' validation code, a hyphen and the document's number in
    // the series: with code ABCD2345 the first document carries ABCD2345-1.
    EXPECT_EQ(print->InvoiceView()->DocumentInvoice()->ATCUD(), r.Code + QStringLiteral("-1"));
    // With a document the series is finished, no longer cancelled.
    EXPECT_EQ(TViewModelDocumentATSeriesCRUD::StateOf(now).ActionTag, int(TATSeriesActionType::atsatCancel));
    Load(list, false);
    now = Find(list, PendingSerie(), QStringLiteral("FT"));
    ASSERT_TRUE(now);
    EXPECT_EQ(now->NumFinalSeq(), 1);
    EXPECT_EQ(TViewModelDocumentATSeriesCRUD::StateOf(now).ActionTag, int(TATSeriesActionType::atsatFinish));
}

TEST_F(ATSeriesFlows, OnlyACustomerSeriesNeedsACodeToIssue) {
    // A series of its own: the other tests register the shared one's.
    EnsurePendingSeries(QStringLiteral("C4"));
    const int year = QDate::currentDate().year();
    // A code that isn't in the table gives 0, which the checks in the loop turn into a clear
    // failure.
    const auto type = [](const char* aCode) {
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = ?"), {QString::fromLatin1(aCode)}).toLongLong();
    };
    const auto series = [](const char* aCode) {
        return Scalar(QStringLiteral("SELECT \"Id\" FROM \"DocSct\" WHERE \"SectionCode\" = ?"), {QString::fromLatin1(aCode)}).toLongLong();
    };
    // The counter year picks the numbering within a series, with 0 for one that never restarts. FT
    // in C1 shows why it matters: it passes for this year and is refused for the next, so a
    // registration covers one year's numbering and not the series for good.
    const struct {
        const char* Type;
        const char* Series;
        int CounterYear;
        bool Refused;
        const char* Why;
    } cases[] = {
        {"FT", "C1", year, false, "a registered invoice series"},
        {"FR", "C2", year, false, "the other club's, registered too"},
        {"FT", "CONT", 0, false, "a series that never restarts, registered"},
        {"FT", "C4", year, true, "a new series not registered"},
        {"RE", "C4", year, true, "its receipts"},
        {"FT", "C1", year + 1, true, "next year's numbering, not registered yet"},
        {"GI", "CONT", 0, false, "an internal type, never signed"},
        {"VFT", "C1", year, false, "a purchase: a supplier series"},
    };
    for (const auto& c : cases) {
        const qint64 t = type(c.Type), s = series(c.Series);
        // The type's id need only differ from 0, while the series' id must be positive.
        ASSERT_NE(t, 0) << c.Why;
        ASSERT_GT(s, 0) << c.Why;
        QString refusal;
        // The lambda writes to a local by reference and the result is read on the next line, so
        // RunOnServer must have finished it by the time it returns.
        RunOnServer([&](TVantorService& aService) { refusal = ServerAtSeries::ValidationCodeRefusal(aService.Store(), t, s, c.CounterYear); });
        // An empty text means that the document may be issued; any text is the reason why not.
        EXPECT_EQ(!refusal.isEmpty(), c.Refused) << c.Why << ": " << refusal.toStdString();
        if (c.Refused) {
            EXPECT_TRUE(refusal.contains(QStringLiteral("não está registada na AT"))) << c.Why;
        }
    }
}

TEST_F(ATSeriesFlows, FinishWithAJustificationAndCancelOneWithoutDocuments) {
    TViewModelDocumentATSeriesSearch list;
    ASSERT_TRUE(Load(list, true).Loaded);
    // Two pending series registered first.
    for (const char* type : {"FS", "RE"}) {
        // A fresh editor for each type, so nothing of the first registration carries over to the
        // second.
        TViewModelDocumentATSeriesCRUD editor;
        editor.SetDocATSeriesView(Find(list, PendingSerie(), QString::fromLatin1(type)));
        ASSERT_TRUE(editor.Record());
        ASSERT_TRUE(Run(editor, TATSeriesActionType::atsatRegister).Success) << type;
    }
    // Only FS gets a document. That is what separates the two series below: FS can be finished,
    // while RE, still empty, can be cancelled.
    SaveDocument(QStringLiteral("FS"), QStringLiteral("C3"));
    Load(list, false);
    const TDocATSeriesView* fs = Find(list, PendingSerie(), QStringLiteral("FS"));
    ASSERT_TRUE(fs);
    EXPECT_EQ(fs->NumFinalSeq(), 1);
    TViewModelDocumentATSeriesCRUD finish;
    finish.SetDocATSeriesView(fs);
    // The spaces at both ends must be trimmed, while the inner quotes and the comma must survive
    // the command line.
    const TATSeriesSaveResult done = Run(finish, TATSeriesActionType::atsatFinish, QStringLiteral("  Mudança de \"série\", fim  "));
    ASSERT_TRUE(done.Success) << done.Message.toStdString();
    // The record is JSON, where a quote inside a string is written with a backslash. The quotes
    // around the whole text show that it arrived as a single argument.
    EXPECT_TRUE(RecordText().contains(QStringLiteral("\"Mudança de \\\"série\\\", fim\"")))
        << "one argument, quotes kept: " << RecordText().toStdString();
    // The cancellation of the receipts' series, which has no documents.
    const TDocATSeriesView* re = Find(list, PendingSerie(), QStringLiteral("RE"));
    ASSERT_TRUE(re);
    // A fatal check, since the cancellation below makes sense only while the series has no
    // documents.
    ASSERT_EQ(TViewModelDocumentATSeriesCRUD::StateOf(re).ActionTag, int(TATSeriesActionType::atsatCancel));
    TViewModelDocumentATSeriesCRUD cancel;
    cancel.SetDocATSeriesView(re);
    ASSERT_TRUE(Run(cancel, TATSeriesActionType::atsatCancel).Success);
    list.SetATSeriesStatus(3, QStringLiteral("Finalizada"));
    Load(list, false);
    const TDocATSeriesView* finished = Find(list, PendingSerie(), QStringLiteral("FS"));
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->Justificacao(), QStringLiteral("Mudança de \"série\", fim"));
    EXPECT_EQ(finished->SerieClosed(), 1);
    // The id is copied out before the next load replaces the list that the row belongs to.
    const qint64 numbering = finished->DocSeqId();
    list.SetATSeriesStatus(2, QStringLiteral("Anulada"));
    Load(list, false);
    ASSERT_TRUE(Find(list, PendingSerie(), QStringLiteral("RE")));
    // A finished numbering takes no more documents.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT \"Closed\" FROM \"DocSeq\" WHERE \"Id\" = ?"), {numbering}).toLongLong(), 1);
}

TEST_F(ATSeriesFlows, SupplierSeriesStartAndFinishOnTheServer) {
    TViewModelDocumentATSeriesSearch list;
    ASSERT_TRUE(Load(list, true).Loaded);
    const TDocATSeriesView* vpf = Find(list, TodaysSerie(), QStringLiteral("VPF"));
    ASSERT_TRUE(vpf);
    ASSERT_EQ(vpf->SeriesStatusId(), 0);
    bool ok = false;
    QString message;
    // The callback writes to locals by reference, so they may be read only after WaitForTasks has
    // let the work finish.
    list.RegisterSupplierSerie(vpf, [&](bool aOk, const QString& aMessage) { ok = aOk, message = aMessage; }, {});
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(ok) << message.toStdString();
    Load(list, false);
    vpf = Find(list, TodaysSerie(), QStringLiteral("VPF"));
    ASSERT_TRUE(vpf);
    EXPECT_EQ(vpf->SeriesStatusId(), 1);
    EXPECT_EQ(vpf->CodValidacaoSerie().size(), 8) << "a code of its own";
    // The same call serves both steps, and the row's state decides: the pending series was started
    // above, and now that it is active it is finished.
    list.RegisterSupplierSerie(vpf, [&](bool aOk, const QString& aMessage) { ok = aOk, message = aMessage; }, {});
    ASSERT_TRUE(WaitForTasks());
    ASSERT_TRUE(ok) << message.toStdString();
    Load(list, false);
    // Looked for under the default filter, which shows pending and active series, so a finished
    // one drops out of the list.
    EXPECT_FALSE(Find(list, TodaysSerie(), QStringLiteral("VPF"))) << "finished: not pending or active";
    // A customer series is refused here.
    const TDocATSeriesView* fr = Find(list, DemoYearSerie(), QStringLiteral("FR"));
    ASSERT_TRUE(fr);
    list.RegisterSupplierSerie(fr, [&](bool aOk, const QString& aMessage) { ok = aOk, message = aMessage; }, {});
    ASSERT_TRUE(WaitForTasks());
    // The flag was still true from the call before, so false here shows that the callback ran and
    // reported the refusal.
    EXPECT_FALSE(ok);
    EXPECT_FALSE(message.isEmpty());
}

TEST_F(ATSeriesFlows, ClosingTheListForgetsTheLoginAndTheCertificate) {
    // Taken before the list exists, so the same folder and file name are checked before and after
    // it closes.
    const TATSeriesConfig config = TATSeriesConfig::FromSettings();
    {
        // The inner block ends the view model's life, and its destruction is what must clear the
        // login and the certificate. The checks after the block would fail if it were still alive.
        TViewModelDocumentATSeriesSearch list;
        ASSERT_TRUE(Load(list, true).Loaded);
        EXPECT_TRUE(TATSeriesExchange(config).CertificateExists());
    }
    EXPECT_TRUE(TSysVarSettingsVantor::GetInstance().ATUser().isEmpty());
    EXPECT_TRUE(TSysVarSettingsVantor::GetInstance().ATPass().isEmpty());
    EXPECT_FALSE(TATSeriesExchange(config).CertificateExists());
}

TEST_F(ATSeriesFlows, ARefusedPushIsShownAfterTheListLoads) {
    // The program reports last year's finished invoices as active again.
    QFile state(FDir.filePath(QStringLiteral("state.ini")));
    // The file stands in for what the program remembers: one series, with the demo's finished one
    // given as active (estado=A) and under a code of its own.
    ASSERT_TRUE(state.open(QIODevice::WriteOnly));
    state.write(QStringLiteral("[Velha]\nserie=%1\ntipoDoc=FT\nestado=A\ncodValidacaoSerie=ZZZZ2222\n").arg(DemoLastYearSerie()).toUtf8());
    // Closed before the load, so that the buffered text is on disk when the program, a separate
    // process, reads it.
    state.close();
    TViewModelDocumentATSeriesSearch vm;
    const TATSeriesLoadResult r = Load(vm, true);
    // A push that the server refuses is not a failed synchronisation: the program answered, so the
    // list loads and the login stays usable, and the refusal comes along as the message. When the
    // program itself fails, SyncFailed is set and nothing is loaded.
    EXPECT_TRUE(r.Loaded) << "the list is shown all the same";
    EXPECT_FALSE(r.SyncFailed);
    EXPECT_EQ(r.Message, QStringLiteral("A série %1 (FT) já foi finalizada ou anulada e não pode voltar a ser ativada.").arg(DemoLastYearSerie()));
    EXPECT_FALSE(vm.SeriesList().empty());
}

}  // namespace
