// The dashboard centre's "Tarefas" tab in the gallery: loaded on the seed's
// months, by completion date with the done categories, as a trainer without
// the wider permission, an empty period and a refused one.

#include "Frame.DashboardCenter.TaskXV2.h"
#include "Frame.DashboardCenter.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.SearchParts.h"
#include "SmallSearch.Load.h"
#include "Screen.Callbacks.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"

#include <QDateEdit>
#include <QPushButton>

namespace {

// The tab index travels in the filter record, and the centre opens on the tasks tab because of it.
// The shots here all build their widget through this method.
QWidget* TasksTabCentre(TGalleryContext& c) {
    // Switched on in the shared settings before the centre is made, so the centre is built with it
    // already on.
    TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(true);
    TFrameFilterParams p;
    p.TabIndex = int(TTabsDashboardCenter::tdTaskX);
    TScreenArgs args;
    args.SetParams(p);
    TScreenHost host;
    auto callbacks = std::make_shared<TDashboardCenterCallbacks>();
    // An empty lambda: the centre has something to call for its task search, and nothing opens.
    callbacks->ShowFrameTaskXSearch = [](const TFrameFilterParams&) {};
    host.DashboardCenter = callbacks;
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameDashboardCenter"), host, args);
}

// The widget must be the centre that TasksTabCentre made, since the first cast is unchecked. The
// second one gives null while the tab has no frame or has one of another class.
TFrameDashboardCenterTaskXV2* TasksTab(QWidget* w) {
    auto* centre = static_cast<TFrameDashboardCenter*>(w);
    return qobject_cast<TFrameDashboardCenterTaskXV2*>(centre->TabFrame(TTabsDashboardCenter::tdTaskX));
}

// A missing tab counts as not loaded yet. The shots' actions use the tab without a null check and
// rely on this having held first.
bool TasksTabLoaded(QWidget* w) {
    TFrameDashboardCenterTaskXV2* tab = TasksTab(w);
    return tab && !tab->IsLoadingData();
}

// The session's staff member before a shot made it a trainer.
struct TTasksTabSession {
    qint64 Entity = 0;
    qint32 Type = 0;
    QString Name;
};
TTasksTabSession gTasksTabSession;

// The first trainer the staff selector lists, as the gallery's own lookup.
TTasksTabSession TasksTabTrainer() {
    // Asks for staff of one type and takes the first usable entry. The 5 in the request and the 5
    // in the returned record must stay the same, as the caller puts the latter into the session.
    TSmallSearchRequest r;
    r.ClassName = QStringLiteral("TEntityViewCalendar");
    r.ForEntity = true;
    r.EntityTypeIds = {5};
    const TSmallSearchLoad load = LoadSmallSearch(r);
    // Entries that are not a TEntityView, or whose id is zero or less, are passed over.
    for (const TSmallSearchEntry& e : load.Entries)
        if (auto* v = dynamic_cast<const TEntityView*>(e.Object); v && v->Id() > 0) return {v->Id(), 5, v->Name()};
    // Entity stays 0 here, which the caller reads as "no trainer found".
    return {};
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-tasks-loaded"), [](TGalleryContext& c) -> QWidget* { return TasksTabCentre(c); },
                    &TasksTabLoaded)

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-tasks-done-view"), [](TGalleryContext& c) -> QWidget* { return TasksTabCentre(c); }, &TasksTabLoaded,
    [](QWidget* w) {
        TFrameDashboardCenterTaskXV2* tab = TasksTab(w);
        TSearchedObject kind;
        // The search record holds only the address of this local, so it must stay in scope until
        // SearchObject has returned.
        const TEnumForBinding doneDate(2, QStringLiteral("Data da Conclusão"), QString(), QStringLiteral("TSelectViewDashboardTaskX"));
        kind.Entry = &doneDate;
        tab->SearchObject(kind);
        tab->btnRefresh()->click();
        tab->TaskType()->SetTaskStatus(1, QStringLiteral("Concluído"));
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-tasks-trainer-only"),
    [](TGalleryContext& c) -> QWidget* {
        if (!c.SignIn()) return nullptr;
        auto& session = TSysConnection::GetInstance();
        // Saved before the first setter, so that the four lines after the centre is made can put
        // the staff member back.
        gTasksTabSession = {session.EntityId(), session.EntityTypeId(), session.Name()};
        // The first trainer, without the wider permission.
        const TTasksTabSession trainer = TasksTabTrainer();
        // Leaves before the session is touched, so there is nothing to restore on this path.
        if (trainer.Entity <= 0) return nullptr;
        session.SetEntityId(trainer.Entity);
        session.SetEntityTypeId(trainer.Type);
        session.SetName(trainer.Name);
        session.SetDeniedRolesUI(QStringLiteral("#603;"));
        QWidget* w = TasksTabCentre(c);
        // The trainer's identity covers only the making of the centre; the session is itself again
        // before the widget is returned.
        session.SetDeniedRolesUI(QString());
        session.SetEntityId(gTasksTabSession.Entity);
        session.SetEntityTypeId(gTasksTabSession.Type);
        session.SetName(gTasksTabSession.Name);
        return w;
    },
    &TasksTabLoaded, [](QWidget* w) { TasksTab(w)->Drawer()->Open(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-tasks-empty"), [](TGalleryContext& c) -> QWidget* { return TasksTabCentre(c); }, &TasksTabLoaded,
    [](QWidget* w) {
        TFrameDashboardCenterTaskXV2* tab = TasksTab(w);
        tab->StartDate()->setDate(QDate(2020, 1, 1));
        tab->EndDate()->setDate(QDate(2020, 1, 31));
        tab->btnRefresh()->click();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-tasks-error"), [](TGalleryContext& c) -> QWidget* { return TasksTabCentre(c); }, &TasksTabLoaded,
    [](QWidget* w) {
        TFrameDashboardCenterTaskXV2* tab = TasksTab(w);
        // The start is one day after the end, 2 February against 1 February, which makes the
        // period a refused one.
        tab->StartDate()->setDate(QDate(2026, 2, 2));
        tab->EndDate()->setDate(QDate(2026, 2, 1));
        tab->btnRefresh()->click();
    })
