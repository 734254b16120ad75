// The cash desk's prints against a scripted report server: whatever the
// report server answers, a print either reaches the preview as a PDF or
// tells the user why it did not (a refusal, an answer without the document),
// never nothing.

#include "DataClientTestEnv.h"
#include "../framework/FrameworkTestUtil.h"
#include "ViewModel.CashMovements.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.VarSettingsVantor.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using DCTest::JsonOf;

// Two scripted servers feed one view model: the application server's list of days fills it once
// through LoadDay, then the print cases script a new report answer and call PrintSummary on the
// loaded model. The callbacks write into local variables, so the checks wait for the completion
// flag before reading them. The ticket print comes last, because it has to change a setting
// outside the fixture.
class CashDeskReports : public DCTest::TAppReportFixture {
protected:
    // The report server's answer.
    static QByteArray Answer(bool aSuccess, const QString& aMessage, const QByteArray& aFile) {
        TReportResponse r;
        r.SetId(0);
        r.SetSuccess(aSuccess);
        r.SetMessageX(aMessage);
        r.SetReportFile(aFile);
        return JsonOf(&r);
    }
};

TEST_F(CashDeskReports, APrintReachesThePreviewOrSaysWhyNot) {
    // A day of the till, as the application server lists it.
    TObjectArena arena;
    TDBList<TAccMovView> days;
    auto* day = arena.Make<TAccMovView>();
    day->SetId(1);
    day->SetStartDate(TDateTime::EncodeDateTime(2026, 1, 5, 0, 0, 0, 0));
    day->SetEndDate(TDateTime::EncodeDateTime(2026, 1, 5, 0, 0, 0, 0));
    day->SetAccountId(4);
    day->SetAccountDescription(QStringLiteral("Caixa Centro"));
    day->SetCredit(100);
    days.Add(day);
    App.Script(QStringLiteral("TSMAccMov.GetAccMovViewSummary"), JsonOf(days));

    TViewModelCashMovements vm;
    bool loaded = false;
    QString loadError;
    vm.LoadDay(TDateTime::EncodeDateTime(2026, 1, 5, 0, 0, 0, 0), QStringLiteral("Movimentos - "), [&](const QString& e) {
        loadError = e;
        loaded = true;
    });
    // The flag is set after the error text, so the text is already in place when the wait ends. A
    // failure stops the test here, since the prints below need the loaded day.
    ASSERT_TRUE(FrameworkTest::WaitUntil([&] { return loaded; }));
    ASSERT_TRUE(loadError.isEmpty()) << loadError.toStdString();

    const QByteArray pdf = QByteArrayLiteral("%PDF-1.4\n% resumo\n");
    struct TCase {
        const char* What;
        QByteArray Answer;
        QString Error;  // empty: the preview gets the PDF
    };
    // The last row refuses and still carries the PDF: the success flag outweighs the file, so
    // PrintError is expected and no preview. A message from the server takes the place of the
    // general text.
    const TCase cases[] = {
        {"the document", Answer(true, {}, pdf), {}},
        {"success without the document", Answer(true, {}, {}), TViewModelCashMovements::EmptyReport},
        {"success without the document, with a message", Answer(true, QStringLiteral("Modelo em falta"), {}), QStringLiteral("Modelo em falta")},
        {"a refusal with its message", Answer(false, QStringLiteral("Sem licença de relatórios"), {}), QStringLiteral("Sem licença de relatórios")},
        {"a refusal without one", Answer(false, {}, pdf), TViewModelCashMovements::PrintError},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Report.Script(QStringLiteral("TSMReportAccMov.GetAccMov"), c.Answer);
        QStringList previews;
        bool done = false;
        QString error;
        vm.PrintSummary(
            TDocPrintModelType::dpmtA4, [&](const QString& aPath) { previews << aPath; },
            [&](const QString& aError) {
                error = aError;
                done = true;
            });
        // The callbacks hold references to this pass's locals, so the pass must not move on before
        // the completion callback has run.
        ASSERT_TRUE(FrameworkTest::WaitUntil([&] { return done; }));
        EXPECT_EQ(error, c.Error);
        if (c.Error.isEmpty()) {
            ASSERT_EQ(previews.size(), 1);
            EXPECT_TRUE(previews.first().contains(QStringLiteral("ResumoCaixa_05-01-2026"))) << previews.first().toStdString();
            QFile file(previews.first());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), pdf);
        } else {
            EXPECT_TRUE(previews.isEmpty());
        }
    }

    // A ticket asked for with no ticket printer active prints nothing, and says so.
    TSysVarSettingsVantor& settings = TSysVarSettingsVantor::GetInstance();
    // GetInstance hands out one object shared by the whole process, so the old value is kept here
    // and put back after the print.
    const bool active = settings.ActivePOSPrinter();
    settings.SetActivePOSPrinter(false);
    bool done = false;
    QString error;
    vm.PrintSummary(
        TDocPrintModelType::dpmtPOS, [](const QString&) { ADD_FAILURE() << "no preview for a ticket"; },
        [&](const QString& aError) {
            error = aError;
            done = true;
        });
    // EXPECT and not ASSERT: an ASSERT would leave the test on a timeout and skip the line that
    // restores the printer setting.
    EXPECT_TRUE(FrameworkTest::WaitUntil([&] { return done; }));
    settings.SetActivePOSPrinter(active);
    EXPECT_EQ(error, TViewModelCashMovements::NoTicketPrinter);
}

}  // namespace
