// The SMS templates' list with 2,000 templates, offscreen, against the
// stand-in (in process): the list painted after the answer arrives (goal
// 100 ms) and an editor opened from a row's link (goal 50 ms), each the
// median and worst of five runs at least. The list must hold the demo's
// templates and every one added, or the bench fails. Run by hand:
//   bench/templates-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
#include "Bench.h"
#include "DataClientStandIn.h"

#include "DB.Schema.h"
#include "Frame.TeSMS.h"
#include "Grid.View.h"
#include "Server.Service.h"
#include "Server.Store.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Templat.List.h"

#include <QElapsedTimer>
#include <QPixmap>

#include <memory>

namespace {

constexpr int kTemplates = 2000;

class TemplatesBench : public DCTest::TStandInFixture {};

TEST_F(TemplatesBench, TwoThousandSmsTemplates) {
    FrameworkTest::UseDemoCompanyAndClub();
    // The demo's templates, listed before the bench adds its own.
    int before = 0;
    {
        TFrameTeSms f(nullptr);
        f.RefreshFrame();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
        before = f.TemplatViewModel()->Rows()->RowCount();
    }
    RunOnServer([](TVantorService& s) {
        TServerStore& store = s.Store();
        store.Begin();
        const TDateTime now = store.Now();
        for (int i = 0; i < kTemplates; ++i) {
            TObjectArena arena;
            auto* t = arena.Make<TTeSms>();
            t->SetId(0);
            t->SetAdvance(0);
            t->SetTypeStaffId(0);
            t->SetTemplatTypeId(0);
            t->SetEnabled(1);
            t->SetEditableByUser(1);
            t->SetRecVersion(now);
            t->SetTitle(QStringLiteral("Modelo %1").arg(i + 1));
            t->SetSmsMessage(QStringLiteral("Ola {{Entity.FirstName}}, mensagem de teste numero %1.").arg(i + 1));
            t->SetSendIn(now);
            t->SetSendUntil(now);
            t->SetUsedByTrigger(0);
            store.Save(t);
        }
        store.Commit();
    });
    const int runs = Bench::Runs();
    Bench::TReport report(QStringLiteral("SMS templates, %1 added, %2 runs").arg(kTemplates).arg(runs));
    const QString listed = QStringLiteral("list painted after the answer");
    const QString opened = QStringLiteral("editor opened from a row's link");
    report.Goal(listed, 100);
    report.Goal(opened, 50);
    // A new screen each run: it reads its list once.
    for (int run = 0; run < runs; ++run) {
        auto f = std::make_unique<TFrameTeSms>(nullptr);
        f->resize(1366, 768);
        f->show();
        QElapsedTimer answered;
        QObject::connect(f.get(), &TFrameTemplatList::ListLoaded, [&] {
            answered.start();
            QPixmap shot(f->size());
            f->render(&shot);
            report.Add(listed, Bench::Ms(answered));
        });
        QElapsedTimer clicked;
        QObject::connect(f.get(), &TFrameTemplatList::EditorShown, [&] {
            QPixmap shot(f->size());
            f->render(&shot);
            report.Add(opened, Bench::Ms(clicked));
        });
        f->RefreshFrame();
        ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
        report.Count(QStringLiteral("templates listed: the demo's and the bench's"), before + kTemplates, f->TemplatViewModel()->Rows()->RowCount());
        clicked.start();
        f->grdData->ClickLink(kTemplates / 2 + run, TTemplatRowsModel::LinkField);
        ASSERT_TRUE(FrameworkTest::WaitForTasks(30000));
        report.Check(f->IsEditorShown(), QStringLiteral("the editor shown"));
    }
    EXPECT_TRUE(report.Finish());
}

}  // namespace
