// The agenda's task editor, task list popup and lists as the program
// reaches them; here too the task editor the prospect editor embeds for a
// new follow-up (its template task made by the prospect editor).

#include "Frame.CalendarTaskList.h"
#include "Frame.CalendarV2.h"
#include "Frame.Prospec.Parts.h"
#include "Frame.TaskX.CRUDV2.h"
#include "Frame.TaskX.Search.h"
#include "Planner.Model.h"
#include "Planner.View.h"
#include "Sys.IdArgument.h"
#include "ViewModel.CalendarV2.Lists.h"
#include "ViewModel.Prospec.CRUDV2.h"

#include "DB.Schema.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"

#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The real task editor in the prospect editor's follow-up layer.
class TProspecFollowUpTaskEditor : public TfrFrame, public iProspecTaskEditor {
public:
    // Wraps the task editor in a frame that fills itself with it. Only the save and close
    // functions are set; the host's other functions are left unset, so this editor has no search
    // or card of the surrounding screen to call on.
    TProspecFollowUpTaskEditor(QWidget* aOwner, std::function<void()> aAfterSave, std::function<void()> aClose)
        : TfrFrame(aOwner), FEditor(new TFrameTaskXCRUDV2(this)) {
        setObjectName(QStringLiteral("frmProspecTaskEditor"));
        auto* rows = new QVBoxLayout(this);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->addWidget(FEditor);
        TTaskXEditorHost host;
        // Captured by value, as the save happens long after the constructor has ended. The caller
        // may pass an empty function, hence the test at the call.
        host.ReloadAfterSave = [aAfterSave] {
            if (aAfterSave) aAfterSave();
        };
        host.Close = std::move(aClose);
        FEditor->InitFrame(std::move(host));
    }
    QWidget* Widget() override { return this; }
    void RefreshFrame(std::shared_ptr<TNewFollowUp> aTaskX, bool aLockEntityRB, bool aOpenFromProspectCRUD) override {
        // Stored first, because the editor gets only the bare Task pointer and this reference
        // keeps the template alive behind it.
        FTemplate = std::move(aTaskX);
        // With no template, or a template without a task, the editor is not refreshed and goes on
        // showing what it had.
        if (FTemplate && FTemplate->Task) FEditor->RefreshFrame(FTemplate->Task, aLockEntityRB, aOpenFromProspectCRUD);
    }
    TFrameTaskXCRUDV2* Editor() const { return FEditor; }

private:
    TFrameTaskXCRUDV2* FEditor;
    std::shared_ptr<TNewFollowUp> FTemplate;
};

// ---------------------------------------------------------------- the agenda's overlays

// A wrapper frame filled by the frame it holds.
void AgendaListsFill(QWidget* aWrapper, QWidget* aInner) {
    auto* rows = new QVBoxLayout(aWrapper);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(aInner);
}

// The task list popup in the agenda's "LISTA DE TAREFAS" overlay.
class TAgendaTaskSearch : public TfrFrame, public iCalendarTaskSearch {
public:
    // The popup gets its three link functions once, here. What it lists is decided by RefreshDay,
    // which has to be called to fill it.
    TAgendaTaskSearch(QWidget* aParent, TFrameCalendarV2& aAgenda, TCalendarTaskSearchHost aHost)
        : TfrFrame(aParent), FPopup(new TFrameTaskXSearch(this)), FAgenda(&aAgenda) {
        AgendaListsFill(this, FPopup);
        FPopup->InitFrame(aHost.OpenTask, aHost.OpenMemberDetail, aHost.OpenProspecDetail);
    }
    TfrFrame* SearchFrame() override { return this; }
    TFrameTaskXSearch* Popup() const { return FPopup; }
    // A day's tasks (aEntityIdAT and its kind as the staff filter gives
    // them), or, with a day of 0, a responsible's over the agenda's days.
    void RefreshDay(TDateTime aDay, qint32 aClubId, qint32 aEntityIdAT, qint32 aEntityTypeIdAT) override {
        // The query needs the agenda's recipient and type filters, so without the agenda there is
        // nothing to ask.
        if (!FAgenda) return;
        TViewModelTaskXSearch::TQuery q;
        q.CompanyId = TSysVarSettingsVantor::GetInstance().CompanyId();
        q.ClubId = aClubId;
        q.DashboardTaskXDate = 0;
        q.StartDate = aDay.DatePart();
        // One day later less a millisecond keeps both ends within the day: for 14 March 09:30 the
        // range runs from 14 March 00:00:00.000 to 14 March 23:59:59.999, and a task at midnight
        // of the 15th stays out.
        q.EndDate = aDay.DatePart().AddDays(1).AddMs(-1);
        q.EntityIdAT = aEntityIdAT;
        q.EntityTypeId = aEntityTypeIdAT;
        q.TaskStatusId = 0;
        // The recipient here and the event types below are read from the agenda at the time of the
        // call. Filters changed afterwards reach the popup only with another RefreshDay.
        q.EntityIdRB = FAgenda->ViewModel()->EntityRB().Id();
        q.EventTypeIds = FAgenda->CheckedEventTypeIds();
        q.TaskXOrderBy = 0;
        FPopup->Refresh(q);
    }

private:
    TFrameTaskXSearch* FPopup;
    // Weak, so that the popup can notice that the agenda has gone.
    QPointer<TFrameCalendarV2> FAgenda;
};

// The task editor in the agenda's task-editor overlay.
class TAgendaTaskEditor : public TfrFrame, public iCalendarTaskEditor {
public:
    // Builds the task editor's own host out of the agenda's. Most functions are passed on as they
    // are; saving and reloading get a step in between.
    TAgendaTaskEditor(QWidget* aParent, TFrameCalendarV2& aAgenda, TCalendarEditorHost aHost)
        : TfrFrame(aParent), FEditor(new TFrameTaskXCRUDV2(this)), FAgendaHost(std::move(aHost)) {
        AgendaListsFill(this, FEditor);
        // The class has no field for the agenda, so the reload function below carries this weak
        // pointer itself.
        QPointer<TFrameCalendarV2> agenda(&aAgenda);
        TTaskXEditorHost h;
        h.Saved = [this](qint64 aId) {
            // The id itself goes to the host, as an int, where the appointment editor sends only 1
            // or 0.
            if (FAgendaHost.Saved) FAgendaHost.Saved(int(aId));
        };
        h.ReloadAfterSave = [this, agenda] {
            // With the task list popup open it is refreshed, not the agenda.
            if (agenda && agenda->Overlays().IsVisible(TCalendarOverlay::SearchTaskX)) {
                // Repeats the popup's last query, so the same day and filters come back with the
                // saved change. Only this file's search class has Popup(), hence the cast. If it
                // fails nothing is refreshed, and the return below still keeps the agenda from
                // loading.
                if (auto* search = dynamic_cast<TAgendaTaskSearch*>(agenda->TaskSearch())) search->Popup()->Refresh(search->Popup()->LastQuery());
                return;
            }
            if (FAgendaHost.ReloadAfterSave) FAgendaHost.ReloadAfterSave();
        };
        // These are copied and not moved: FAgendaHost must stay whole, as the Saved and
        // ReloadAfterSave functions above read it later.
        h.StartConsultation = FAgendaHost.StartConsultation;
        h.OpenMemberSearch = FAgendaHost.OpenMemberSearch;
        h.OpenProspecSearch = FAgendaHost.OpenProspecSearch;
        h.OpenMemberDetail = FAgendaHost.OpenMemberDetail;
        h.OpenProspecDetail = FAgendaHost.OpenProspecDetail;
        h.ConvertToEvent = FAgendaHost.ConvertToEvent;
        h.Close = FAgendaHost.CloseRequested;
        FEditor->InitFrame(std::move(h));
    }
    TfrFrame* EditorFrame() override { return this; }
    bool EditorHasChanges() const override { return FEditor->HasRealChanges(); }
    QAbstractButton* EditorCloseButton() override { return FEditor->btnClose; }
    void StopEditorBusy() override { FEditor->StopCursor(); }
    // The picked object is passed on unconverted, whereas the appointment editor sorts it by class
    // first.
    void SetEntityRB(TDBObject* aEntity) override { FEditor->SetEntityRBOnTask(aEntity); }
    void ClearEntityRB(bool aClear) override { FEditor->ClearEntityRBOnTask(aClear); }
    void RefreshTask(TTaskX* aTask, bool aLockRecipient, bool aFromProspecEditor) override {
        FEditor->RefreshFrame(aTask, aLockRecipient, aFromProspecEditor);
    }

private:
    TFrameTaskXCRUDV2* FEditor;
    TCalendarEditorHost FAgendaHost;
};

// ---------------------------------------------------------------- the agenda's lists

// What the lists ask of the agenda: its filters, what a link opens.
TCalendarListHost AgendaListHost(TFrameCalendarV2& aAgenda) {
    // Each function below carries its own copy of this weak pointer, because the lists may keep
    // the host and call it after the agenda has been destroyed.
    QPointer<TFrameCalendarV2> agenda(&aAgenda);
    // Uses the agenda without a test of its own, so it may be called only where the caller has
    // just tested it, as the two queries below do.
    auto filters = [agenda] {
        TViewModelCalendarV2::TCalendarListFilters f;
        f.Month = agenda->BeginDateFilter();
        f.TaskStart = agenda->TaskStartDate();
        f.TaskEnd = agenda->TaskEndDate();
        f.EventTypeIds = agenda->CheckedEventTypeIds();
        f.TaskTypeIds = agenda->CheckedTaskTypeIds();
        return f;
    };
    TCalendarListHost h;
    // The query is put together anew at every call, so a list that loads again follows the
    // agenda's present filters. With the agenda gone a default query is returned.
    h.EventQuery = [agenda, filters] { return agenda ? agenda->ViewModel()->EventListQuery(filters()).Query : TCalendarV2Lists::TEventQuery(); };
    h.TaskQuery = [agenda, filters] { return agenda ? agenda->ViewModel()->TaskListQuery(filters()).Query : TViewModelTaskXSearch::TQuery(); };
    h.Grouping = [agenda] { return agenda ? agenda->ViewModel()->GetGroupIdEnumBinding() : 0; };
    h.OpenEvent = [agenda](const TEventView* aEvent) {
        // The list hands out its event as read-only while OpenEvent takes a changeable pointer, so
        // the const is cast away here.
        if (agenda) agenda->OpenEvent(const_cast<TEventView*>(aEvent));
    };
    h.OpenTask = [agenda](qint64 aId) {
        if (agenda) agenda->OpenTaskX(aId);
    };
    h.OpenMemberDetail = [agenda](qint64 aId) {
        if (agenda) agenda->OpenMemberDetail(aId);
    };
    h.OpenProspecDetail = [agenda](qint64 aId) {
        if (!agenda) return;
        // With the prospects' screen the prospect's editor opens.
        if (TSysVarPermissions::HasRolesUIPermission(150) && agenda->Callbacks().Shortcut) {
            agenda->Callbacks().Shortcut(agenda->ViewModel()->GetProspecForOpen(aId));
            return;
        }
        agenda->OpenProspecDetail(aId);
    };
    h.Reload = [agenda] {
        if (agenda) agenda->LoadData();
    };
    return h;
}

class TAgendaEventListView : public TfrFrame, public iCalendarListView {
public:
    // The list frame works on the list data of the agenda's own view model, and reaches everything
    // else through the functions from AgendaListHost.
    TAgendaEventListView(QWidget* aParent, TFrameCalendarV2& aAgenda)
        : TfrFrame(aParent), FFrame(new TFrameCalendarEventList(this, aAgenda.ViewModel()->Lists(), AgendaListHost(aAgenda))) {
        AgendaListsFill(this, FFrame);
    }
    TfrFrame* ListFrame() override { return this; }
    void LoadList() override { FFrame->LoadList(); }

private:
    TFrameCalendarEventList* FFrame;
};

// A double click on the count line of a task strip opens the task list
// popup; on a task, the task editor.
void AgendaTaskStripOpened(TFrameCalendarV2& aAgenda, TPlannerView* aView, const TPlannerItem& aItem) {
    const auto& items = aAgenda.TaskStripItems();
    const qint64 key = aItem.Key;
    // The item's key is an index into the strip items. With 5 items, keys 0 to 4 are taken, while
    // -1 and 5 are ignored; the test also comes before the key is narrowed to int.
    if (key < 0 || key >= items.size()) return;
    const TFrameCalendarV2::TTaskStripItem& strip = items[int(key)];
    if (!strip.IsCount) {
        aAgenda.OpenTaskX(strip.Id);
        return;
    }
    // While this overlay is visible, a save in the task editor refreshes the popup and not the
    // agenda, as the ReloadAfterSave function of TAgendaTaskEditor shows.
    aAgenda.Overlays().Show(TCalendarOverlay::SearchTaskX, true);
    iCalendarTaskSearch* search = aAgenda.TaskSearch();
    const TCalendarStaff& staff = aAgenda.ViewModel()->StaffFilter();
    const qint32 club = aAgenda.ViewModel()->GetClubFilterEnumBinding();
    // The two strips supply opposite halves of the question. In the staff strip each entry has its
    // own responsible and the day comes from the agenda; in the week strip, further down, the
    // entry gives the day and the staff filter gives the person.
    if (aView == aAgenda.StaffTaskView()) {
        search->RefreshDay(aAgenda.BeginDateFilter(), club, IdArgument32(strip.EntityIdAT), CalendarIds::None);
        return;
    }
    qint32 who = IdArgument32(staff.Id);
    qint32 kind = staff.EntityTypeId;
    // The staff filter and the search write "nobody in particular" differently, so two cases are
    // translated. Type None with id None becomes person 0 with kind All; type None with id All
    // becomes person All with kind None. Any other choice, such as one person with id 37 and a
    // type of its own, goes through unchanged.
    if (staff.EntityTypeId == CalendarIds::None && staff.Id == CalendarIds::None) {
        who = 0;
        kind = CalendarIds::All;
    } else if (staff.EntityTypeId == CalendarIds::None && staff.Id == CalendarIds::All) {
        who = CalendarIds::All;
        kind = CalendarIds::None;
    }
    search->RefreshDay(strip.Day, club, who, kind);
}

class TAgendaTaskListView : public TfrFrame, public iCalendarListView {
public:
    TAgendaTaskListView(QWidget* aParent, TFrameCalendarV2& aAgenda)
        : TfrFrame(aParent), FFrame(new TFrameCalendarTaskList(this, aAgenda.ViewModel()->Lists(), AgendaListHost(aAgenda))) {
        AgendaListsFill(this, FFrame);
        QPointer<TFrameCalendarV2> agenda(&aAgenda);
        // The strips belong to the agenda, but their double clicks are connected here, with the
        // list frame as context, so the connections end when the list goes. A view that does not
        // exist is skipped.
        for (TPlannerView* v : {aAgenda.WeekTaskView(), aAgenda.StaffTaskView()}) {
            if (!v) continue;
            // v is captured as a bare pointer, which holds because v is the sender and so exists
            // whenever the slot runs. It tells AgendaTaskStripOpened which of the two strips was
            // clicked.
            QObject::connect(v, &TPlannerView::ItemDoubleClicked, FFrame, [agenda, v](const TPlannerItem& aItem) {
                if (agenda) AgendaTaskStripOpened(*agenda, v, aItem);
            });
        }
    }
    TfrFrame* ListFrame() override { return this; }
    void LoadList() override { FFrame->LoadList(); }
    TFrameCalendarTaskList* Frame() const { return FFrame; }

private:
    TFrameCalendarTaskList* FFrame;
};

// Installs the four makers at program start, before an agenda can ask for one. The lambdas only
// make objects when called, as there is no application object yet at this stage.
const bool gAgendaListsMakersInstalled = [] {
    TFrameCalendarV2::SetListViewMaker(TCalendarList::Events, [](QWidget* aParent, TFrameCalendarV2& aAgenda) -> iCalendarListView* {
        return new TAgendaEventListView(aParent, aAgenda);
    });
    TFrameCalendarV2::SetListViewMaker(TCalendarList::Tasks, [](QWidget* aParent, TFrameCalendarV2& aAgenda) -> iCalendarListView* {
        return new TAgendaTaskListView(aParent, aAgenda);
    });
    TFrameCalendarV2::SetTaskEditorMaker(
        [](QWidget* aParent, TFrameCalendarV2& aAgenda, TCalendarEditorHost aHost) -> iCalendarTaskEditor* {
            return new TAgendaTaskEditor(aParent, aAgenda, std::move(aHost));
        });
    // The maker has to give a TAgendaTaskSearch: the task editor casts to that class when it
    // refreshes an open popup after a save, and another class would silently not be refreshed.
    TFrameCalendarV2::SetTaskSearchMaker(
        [](QWidget* aParent, TFrameCalendarV2& aAgenda, TCalendarTaskSearchHost aHost) -> iCalendarTaskSearch* {
            return new TAgendaTaskSearch(aParent, aAgenda, std::move(aHost));
        });
    return true;
}();

const bool gAgendaListsProspecPartInstalled = [] {
    // Sets this one entry of the prospect editor's shared parts and leaves the others as they are.
    ProgramProspecEditorParts().TaskEditor = [](QWidget* aOwner, std::function<void()> aAfterSave,
                                                std::function<void()> aClose) -> iProspecTaskEditor* {
        return new TProspecFollowUpTaskEditor(aOwner, std::move(aAfterSave), std::move(aClose));
    };
    return true;
}();

}  // namespace
