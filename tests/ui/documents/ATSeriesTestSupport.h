/*
 * Makes a test's calls run start to finish in a known setting: SetUp points the settings and the
 * process environment at a fake program and a fresh folder, clears the log and makes sure a
 * pending series exists. Load and Run turn the view models' callbacks into plain return values by
 * waiting for the tasks to end. Documents are saved through the invoice client, while the pending
 * series is written straight into the server's store. TearDown waits for the tasks before it takes
 * the setting down again.
 */
#pragma once
// The tax-authority series against the stand-in with the fake series
// program: a suite's fixture (the program set in the settings, its record
// and state in a folder of the test, the log captured) and its helpers.

#include "../framework/FrameworkTestUtil.h"
#include "DataClientStandIn.h"
#include "Server.AtSeries.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "TestPaths.h"

#include "AtSeries.Exchange.h"
#include "DB.Client.Document.ATSeries.h"
#include "DB.Client.Invoice.h"
#include "DB.Client.Setting.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.DocumentATSeriesCRUD.h"
#include "ViewModel.DocumentATSeriesSearch.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QTemporaryDir>

#include <cmath>

namespace ATSeriesTest {

using FrameworkTest::WaitForTasks;

// Every message the program logs meanwhile.
inline QMutex gAtLogMutex;
// Qt's message handler is a plain function without an object of its own, so the list is global.
// Messages can come from several threads, so tests must hold gAtLogMutex when they read it too.
inline QStringList gAtLog;
// Only the text is kept, and nothing is passed on to the previous handler, so messages don't reach
// the console while this one is installed.
inline void AtLogHandler(QtMsgType, const QMessageLogContext&, const QString& aText) {
    QMutexLocker lock(&gAtLogMutex);
    gAtLog << aText;
}

class TATSeriesStandIn : public DCTest::TStandInFixture {
protected:
    void SetUp() override {
        TStandInFixture::SetUp();
        FrameworkTest::UseDemoCompanyAndClub();
        // A failed ASSERT leaves SetUp at once. The test body is then skipped, but TearDown still
        // runs.
        ASSERT_TRUE(FDir.isValid());
        // A program started from this process inherits its environment by default, so these
        // variables have to stand before the first call that starts it. A test can choose another
        // scenario or a delay after SetUp.
        qputenv("FAKE_TALLYSEAL_RECORD", Record().toLocal8Bit());
        qputenv("FAKE_TALLYSEAL_STATE", FDir.filePath(QStringLiteral("state.ini")).toLocal8Bit());
        qputenv("FAKE_TALLYSEAL_SCENARIO", "ok");
        qunsetenv("FAKE_TALLYSEAL_SLEEP_MS");
        auto& s = TSysVarSettingsVantor::GetInstance();
        s.SetValue(s.ModuleSection(), QStringLiteral("TallysealProgram"), QStringLiteral(VANTOR_FAKE_TALLYSEAL));
        s.SetValue(s.ModuleSection(), QStringLiteral("TallysealTimeout"), 60);
        s.SetValue(s.ModuleSection(), QStringLiteral("ATCertificateFile"), QStringLiteral("509999990.pfx"));
        s.SetATUser(QString());
        s.SetATPass(QString());
        // Whatever an earlier test left in the configured folder is deleted with its whole tree.
        // The path is read from the settings, so this comes after the lines that write them.
        QDir(TATSeriesConfig::FromSettings().Folder).removeRecursively();
        {
            // The inner block frees the lock before the handler goes in. EnsurePendingSeries may
            // log, and the handler takes the same mutex, which isn't recursive.
            QMutexLocker lock(&gAtLogMutex);
            gAtLog.clear();
        }
        FPrevious = qInstallMessageHandler(AtLogHandler);
        EnsurePendingSeries();
    }
    void TearDown() override {
        // Tasks still running may use the settings, the environment or the log handler, so they
        // have to end before any of these is changed.
        EXPECT_TRUE(WaitForTasks(30000));
        qInstallMessageHandler(FPrevious);
        for (const char* v : {"FAKE_TALLYSEAL_RECORD", "FAKE_TALLYSEAL_STATE", "FAKE_TALLYSEAL_SCENARIO", "FAKE_TALLYSEAL_SLEEP_MS"})
            qunsetenv(v);
        auto& s = TSysVarSettingsVantor::GetInstance();
        // These are fixed values, not the ones found at SetUp: an empty program and a timeout of
        // 120.
        s.SetValue(s.ModuleSection(), QStringLiteral("TallysealProgram"), QString());
        s.SetValue(s.ModuleSection(), QStringLiteral("TallysealTimeout"), 120);
        TStandInFixture::TearDown();
    }

    QString Record() const { return FDir.filePath(QStringLiteral("record.jsonl")); }
    // A record that can't be opened reads as empty text, the same as one with nothing in it. The
    // file is read anew on each call, so a test can compare before and after.
    QString RecordText() const {
        QFile f(Record());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    static qint32 CompanyId() { return TSysVarSettingsVantor::GetInstance().CompanyId(); }

    // The callbacks write into locals of this call, so the wait must stay ahead of the return.
    // Without aError an error fails the test; with it the caller gets the text, empty when there
    // was none, and judges it.
    TATSeriesLoadResult Load(TViewModelDocumentATSeriesSearch& aVm, bool aAskAT, QString* aError = nullptr) {
        TATSeriesLoadResult result;
        QString error;
        aVm.GetAllATSeries(aAskAT, [&](const TATSeriesLoadResult& r) { result = r; }, [&](const QString& e) { error = e; });
        EXPECT_TRUE(WaitForTasks(30000));
        if (aError) *aError = error;
        else EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return result;
    }
    // Both the series and the document type must match exactly; nullptr means no such row. The
    // result is the list's own pointer, not a copy, so look it up again after another load.
    static const TDocATSeriesView* Find(const TViewModelDocumentATSeriesSearch& aVm, const QString& aSerie, const QString& aTipoDoc) {
        for (const TDocATSeriesView* r : aVm.SeriesList())
            if (r->Serie() == aSerie && r->TipoDoc() == aTipoDoc) return r;
        return nullptr;
    }
    // The first club's numberings the demo registered for its year (the
    // invoice-receipts' with the guides' code, the supplier invoices' active)
    // and finished for the year before.
    static QString DemoYearSerie() { return QStringLiteral("C1%1").arg(DemoYear()); }
    // The section code and the year are joined without a separator: a demo year of 2025 gives
    // "C12024" here.
    static QString DemoLastYearSerie() { return QStringLiteral("C1%1").arg(DemoYear() - 1); }
    // The first club's numbering of today's year: where a document dated
    // today goes, and the year a pair not yet numbered (the supplier
    // receipts') is listed pending in.
    static QString TodaysSerie() { return QStringLiteral("C1%1").arg(QDate::currentDate().year()); }
    // A series the club added after the demo was made: its customer series
    // (FT, FS, NC, RE) are pending, not yet registered with the tax authority.
    static QString PendingSerie() { return QStringLiteral("C3%1").arg(QDate::currentDate().year()); }
    static void EnsurePendingSeries(const QString& aCode = QStringLiteral("C3")) {
        // Calling this again with the same code does nothing, so each SetUp can do so whether or
        // not an earlier test has added the series.
        if (Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DocSct\" WHERE \"SectionCode\" = ?"), {aCode}).toLongLong() > 0) return;
        const qint64 warehouse =
            Scalar(QStringLiteral("SELECT \"WHouseId\" FROM \"DocSct\" WHERE \"SectionCode\" = 'C1'")).toLongLong();
        QList<qint64> types;
        for (const char* code : {"FT", "FS", "NC", "RE"})
            types << Scalar(QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = ?"), {QString::fromLatin1(code)}).toLongLong();
        const qint64 company = CompanyId(), club = TSysVarSettingsVantor::GetInstance().ClubId();
        RunOnServer([&](TVantorService& aService) {
            TServerStore& store = aService.Store();
            // The series and its four pairs are committed together. The series is saved first
            // because each pair refers to that same object.
            store.Begin();
            TObjectArena arena;
            auto* series = arena.Make<TDocSct>();
            series->SetSectionCode(aCode);
            series->SetDescription(QStringLiteral("Série nova"));
            series->SetRestartEveryYear(1);
            series->SetEnabled(1);
            series->SetClubId(Ref<TClub>(arena, club));
            series->SetCompanyId(Ref<TCompany>(arena, company));
            series->SetWHouseId(Ref<TWHouse>(arena, warehouse));
            store.Save(series);
            for (qint64 type : types) {
                auto* pair = arena.Make<TDocScSt>();
                pair->SetEnabled(1);
                pair->SetDocSettId(Ref<TDocSett>(arena, type));
                pair->SetDocSctId(series);
                store.Save(pair);
            }
            store.Commit();
        });
        // ASSERT leaves only this function, not the one that called it; a caller that depends on
        // the series has to check for the failure itself.
        ASSERT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM \"DocSct\" WHERE \"SectionCode\" = ?"), {aCode}).toLongLong(), 1);
    }
    // Gives an object with nothing but its key set, enough to fill a reference. The row isn't
    // loaded, so its other fields must not be read, nor the object saved.
    template <typename T>
    static T* Ref(TObjectArena& aArena, qint64 aId) {
        auto* o = aArena.Make<T>();
        o->SetId(aId);
        return o;
    }

    TATSeriesSaveResult Run(TViewModelDocumentATSeriesCRUD& aVm, TATSeriesActionType aAction, const QString& aWhy = QString()) {
        TATSeriesSaveResult result;
        QString error;
        aVm.Save(aAction, aWhy, [&](const TATSeriesSaveResult& r) { result = r; }, [&](const QString& e) { error = e; });
        EXPECT_TRUE(WaitForTasks(30000));
        // Unlike Load, there is no way for the caller to take the error: one that arrives here
        // fails the test.
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return result;
    }

    // A document of a series (by its code) dated today; its key.
    static qint64 SaveDocument(const QString& aTypeCode, const QString& aSeriesCode = QStringLiteral("C1")) {
        const TATSaved saved = TrySaveDocument(aTypeCode, aSeriesCode);
        EXPECT_TRUE(saved.Success) << saved.Message.toStdString();
        // A refused save is recorded as a failure but doesn't stop the test, since ASSERT can't be
        // used in a function that returns a value. The caller then goes on with key 0.
        return saved.Success ? saved.Id : 0;
    }
    struct TATSaved {
        bool Success = false;
        qint64 Id = 0;
        QString Message;
    };
    // Reports a refusal in its result instead of failing the test, so it also suits documents that
    // are expected to be refused.
    static TATSaved TrySaveDocument(const QString& aTypeCode, const QString& aSeriesCode) {
        TObjectArena arena;
        auto ref = [](auto* aObject, qint64 aId) {
            aObject->SetId(aId);
            return aObject;
        };
        const qint64 type = Scalar(QStringLiteral("SELECT \"Id\" FROM \"DocSett\" WHERE \"TypeCode\" = ?"), {aTypeCode}).toLongLong();
        const qint64 series = Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"DocSct\" WHERE \"CompanyId\" = ? AND \"SectionCode\" = ?"),
                                     {CompanyId(), aSeriesCode})
                                  .toLongLong();
        // The club is taken from the series, so the two agree on the document even when the series
        // belongs to another club than the current one.
        const qint64 club = Scalar(QStringLiteral("SELECT \"ClubId\" FROM \"DocSct\" WHERE \"Id\" = ?"), {series}).toLongLong();
        auto* invoice = arena.Make<TInvoice>();
        invoice->SetDocSettId(ref(arena.Make<TDocSett>(), type));
        invoice->SetDocSctId(ref(arena.Make<TDocSct>(), series));
        invoice->SetClubId(ref(arena.Make<TClub>(), club));
        invoice->SetDocumentDate(TDateTime::FromDate(QDate::currentDate()));
        invoice->SetGuid(QStringLiteral("at-series-%1-%2").arg(aTypeCode, aSeriesCode));
        invoice->SetCompanyTaxRegistrationNr(QStringLiteral("509999999"));
        // The totals fit the single line: 1 × 10 net, 23 percent tax makes 2.3, and 12.3 gross.
        // Change the line and these together.
        invoice->SetNetTotal(10);
        invoice->SetTaxAmount(2.3);
        invoice->SetGrossTotal(12.3);
        auto* adds = arena.Make<TDocAdds>();
        adds->SetCompanyName(QStringLiteral("Vantor Demo, Lda"));
        auto* printed = arena.Make<TAddress>();
        printed->SetAddressDetail(QStringLiteral("Rua Augusta 1"));
        adds->SetAddressIdCp(printed);
        invoice->SetDocAddsId(adds);
        auto* line = arena.Make<TInvItem>();
        line->SetLineNumber(1);
        line->SetProductCode(QStringLiteral("AGUA50"));
        line->SetDescription(QStringLiteral("Água 50cl"));
        line->SetQuantity(1);
        line->SetUnitPrice(10);
        line->SetTaxPercent(23);
        // The server computes the document again from the line's tax.
        line->SetTaxGroup(qint32(Scalar(QStringLiteral("SELECT MIN(\"Id\") FROM \"Tax\" WHERE \"TaxPercente\" = 23")).toLongLong()));
        line->SetNetTotal(10);
        line->SetAmountTotal(12.3);
        invoice->InvItemList().Add(line);
        const auto answer = TDBClientInvoice().SaveInvoice(CompanyId(), invoice, true, false);
        // No answer at all is kept apart from a refusal, which comes with the server's own
        // message.
        if (!answer) return {false, 0, QStringLiteral("no answer")};
        return {answer->Success(), answer->Id(), answer->MessageX()};
    }

    // GoogleTest makes a new fixture object for each test, so the record and state files start out
    // absent and go with the folder afterwards.
    QTemporaryDir FDir;
    // Stays null until the handler is installed. Passing null to qInstallMessageHandler restores
    // Qt's default, so TearDown also works after a SetUp that ended early.
    QtMessageHandler FPrevious = nullptr;
};

}  // namespace ATSeriesTest
