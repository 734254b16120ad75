// The SMS templates' list with 2,000 templates, offscreen, against the
// stand-in (in process): the list painted after the answer arrives (goal
// 100 ms) and an editor opened from a row's link (goal 50 ms). Prints the
// figures in milliseconds; run by hand:
//   bench/templates-bench.sh [build-dir]

#include "../ui/framework/FrameworkTestUtil.h"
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

#include <cstdio>
#include <memory>

namespace {

constexpr int kTemplates = 2000;

double TemplatesMs(const QElapsedTimer& aTimer) { return double(aTimer.nsecsElapsed()) / 1e6; }

class TemplatesBench : public DCTest::TStandInFixture {};

TEST_F(TemplatesBench, TwoThousandSmsTemplates) {
    FrameworkTest::UseDemoCompanyAndClub();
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
    auto f = std::make_unique<TFrameTeSms>(nullptr);
    f->resize(1366, 768);
    f->show();
    QElapsedTimer answered;
    double painted = -1;
    QObject::connect(f.get(), &TFrameTemplatList::ListLoaded, [&] {
        answered.start();
        QPixmap shot(f->size());
        f->render(&shot);
        painted = TemplatesMs(answered);
    });
    f->RefreshFrame();
    ASSERT_TRUE(FrameworkTest::WaitForTasks(60000));
    ASSERT_GE(f->TemplatViewModel()->Rows()->RowCount(), kTemplates);

    QElapsedTimer opened;
    double shown = -1;
    QObject::connect(f.get(), &TFrameTemplatList::EditorShown, [&] {
        QPixmap shot(f->size());
        f->render(&shot);
        shown = TemplatesMs(opened);
    });
    opened.start();
    f->grdData->ClickLink(kTemplates / 2, TTemplatRowsModel::LinkField);
    ASSERT_TRUE(FrameworkTest::WaitForTasks(30000));
    ASSERT_TRUE(f->IsEditorShown());
    std::printf("templates: %d rows; list painted %.1f ms after the answer (goal 100); editor opened from a row in %.1f ms (goal 50)\n",
                f->TemplatViewModel()->Rows()->RowCount(), painted, shown);
}

}  // namespace
