// The agenda's overlays: editors, searches and the card, each built on first
// use through its maker (a placeholder naming the frame until one is
// installed) and shown in its own panel of the overlay host.
#include "Frame.CalendarV2.h"

#include "Agenda.Actions.h"

#include "Classes.Pickers.h"
#include "Classes.Placeholder.h"
#include "Frame.MyDialog.h"
#include "Sys.Exceptions.h"
#include "Sys.IdArgument.h"
#include "Sys.VarPermissions.h"
#include "Ui.PopupRule.h"

#include <QLabel>
#include <QPointer>
#include <QAbstractButton>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both come from the same build step: the frame is created with the holder as parent, then handed
// to its layout here. A holder without a layout is left alone, and no layout is created for it.
void overlayPlace(QWidget* aHolder, QWidget* aFrame) {
    if (aHolder->layout()) aHolder->layout()->addWidget(aFrame);
}

}  // namespace

// Builds the set of callbacks through which an editor talks back to this frame. Each one holds a
// QPointer, so a call that arrives after the frame was destroyed does nothing. aEventEditor is
// captured too, which lets the same code serve both editors.
TCalendarEditorHost TFrameCalendarV2::EditorHost(bool aEventEditor) {
    QPointer<TFrameCalendarV2> self(this);
    TCalendarEditorHost h;
    h.Saved = [self, aEventEditor](int aResult) {
        if (self) self->EditorSaved(aEventEditor, aResult);
    };
    h.ReloadAfterSave = [self] {
        if (self) self->RefreshAfterSave();
    };
    h.CloseRequested = [self, aEventEditor] {
        // The close goes through the Close methods, not the Show ones, so unsaved changes are
        // asked about first.
        if (!self) return;
        if (aEventEditor) self->CloseEventCRUD();
        else self->CloseTaskXCRUD();
    };
    h.StartConsultation = [self](TDBObject* aEntity) {
        if (!self) return;
        // These hide the panels directly, so no question about lost changes is asked. All three
        // are out of the way before the shortcut runs, and the shortcut itself is optional.
        self->ShowTaskXCRUD(false);
        self->ShowEventCRUD(false);
        self->Overlays().Show(TCalendarOverlay::SearchTaskX, false);
        if (self->Callbacks().ShortcutStartConsultation) self->Callbacks().ShortcutStartConsultation(aEntity);
    };
    h.OpenMemberSearch = [self](const QString& aText, int aColumn) {
        if (self) self->OpenMemberSearchWithText(aText, aColumn);
    };
    h.OpenProspecSearch = [self](const QString& aText, int aColumn) {
        if (self) self->OpenProspecSearchWithText(aText, aColumn);
    };
    h.OpenMemberDetail = [self](qint64 aId) {
        if (self) self->OpenMemberDetail(aId);
    };
    h.OpenProspecDetail = [self](qint64 aId) {
        if (self) self->OpenProspecDetail(aId);
    };
    // The session picker belongs to the event editor alone; for the task editor both fields keep
    // their defaults.
    if (aEventEditor) {
        h.SessionPickerHolder = FOverlays.Holder(TCalendarOverlay::SelectSessioX);
        h.ShowSessionPicker = [self](bool aVisible) {
            if (self) self->Overlays().Show(TCalendarOverlay::SelectSessioX, aVisible);
        };
    }
    return h;
}

// Returns the cached editor or builds it, without showing its panel; ShowEventCRUD does that. The
// result is never null: with no maker installed, or a maker that gives back null, a placeholder
// takes its place. Callers therefore use it unchecked.
iCalendarEventEditor* TFrameCalendarV2::EventEditor() {
    if (ffrmEventCRUD) return ffrmEventCRUD;
    QWidget* holder = FOverlays.Holder(TCalendarOverlay::EventCRUD);
    iCalendarEventEditor* editor = nullptr;
    if (HasEventEditorMaker()) editor = EventEditorMaker()(holder, *this, EditorHost(true));
    if (!editor) {
        QPointer<TFrameCalendarV2> self(this);
        editor = new TCalendarPlaceholderFrame(holder, QStringLiteral("TFrameEventCRUDV2"), [self] {
            if (self) self->CloseEventCRUD();
        });
    }
    overlayPlace(holder, editor->EditorFrame());
    // Escape closes it as its close button does (the question about changes first).
    if (QAbstractButton* close = editor->EditorCloseButton()) PopupRule::FollowCloseButton(FOverlays.Panel(TCalendarOverlay::EventCRUD), close);
    // Set last, so a filled ffrmEventCRUD stands for an editor that is already placed and follows
    // its close button.
    ffrmEventCRUD = editor;
    return editor;
}

// Works as EventEditor() does, placeholder included, with one more callback for the maker:
// ConvertToEvent, which EditorHost does not supply.
iCalendarTaskEditor* TFrameCalendarV2::TaskEditor() {
    if (ffrmTaskXCRUD) return ffrmTaskXCRUD;
    QWidget* holder = FOverlays.Holder(TCalendarOverlay::TaskXCRUD);
    iCalendarTaskEditor* editor = nullptr;
    if (HasTaskEditorMaker()) {
        // Kept in a variable because ConvertToEvent must be added before the host is moved into
        // the maker; it is not read after that.
        TCalendarEditorHost host = EditorHost(false);
        QPointer<TFrameCalendarV2> self(this);
        host.ConvertToEvent = [self](TTaskX* aTask) {
            if (self) self->ConvertTaskXToEvent(aTask);
        };
        editor = TaskEditorMaker()(holder, *this, std::move(host));
    }
    if (!editor) {
        QPointer<TFrameCalendarV2> self(this);
        editor = new TCalendarPlaceholderFrame(holder, QStringLiteral("TFrameTaskXCRUDV2"), [self] {
            if (self) self->CloseTaskXCRUD();
        });
    }
    overlayPlace(holder, editor->EditorFrame());
    if (QAbstractButton* close = editor->EditorCloseButton()) PopupRule::FollowCloseButton(FOverlays.Panel(TCalendarOverlay::TaskXCRUD), close);
    ffrmTaskXCRUD = editor;
    return editor;
}

iCalendarTaskSearch* TFrameCalendarV2::TaskSearch() {
    if (ffrmTaskXSearch) return ffrmTaskXSearch;
    QWidget* holder = FOverlays.Holder(TCalendarOverlay::SearchTaskX);
    QPointer<TFrameCalendarV2> self(this);
    TCalendarTaskSearchHost host;
    host.OpenTask = [self](qint64 aTaskId) {
        if (self) self->OpenTaskX(aTaskId);
    };
    host.OpenMemberDetail = [self](qint64 aId) {
        if (self) self->OpenMemberDetail(aId);
    };
    host.OpenProspecDetail = [self](qint64 aId) {
        if (self) self->OpenProspecDetail(aId);
    };
    host.CloseRequested = [self] {
        // The search has nothing to save, so its panel is hidden at once, without the question the
        // editors ask.
        if (self) self->Overlays().Show(TCalendarOverlay::SearchTaskX, false);
    };
    iCalendarTaskSearch* search = nullptr;
    // The host is passed without a move because the placeholder below still takes its
    // CloseRequested.
    if (HasTaskSearchMaker()) search = TaskSearchMaker()(holder, *this, host);
    if (!search)
        search = new TCalendarPlaceholderFrame(holder, QStringLiteral("TFrameTaskXSearch"), host.CloseRequested);
    overlayPlace(holder, search->SearchFrame());
    ffrmTaskXSearch = search;
    return search;
}

// Reached from the task search. The id 0 means no task and is ignored. The editor is fetched first
// and its panel shown before the task is loaded into it.
void TFrameCalendarV2::OpenTaskX(qint64 aTaskId) {
    if (aTaskId == 0) return;
    iCalendarTaskEditor* editor = TaskEditor();
    ShowTaskXCRUD(true);
    editor->RefreshTask(FVMCalendar->GetTaskX(aTaskId), false, false);
}

// Swaps the task editor for the event editor, filled with a new event made from the task. A null
// task leaves both panels as they are.
void TFrameCalendarV2::ConvertTaskXToEvent(TTaskX* aTask) {
    if (!aTask) return;
    iCalendarEventEditor* editor = EventEditor();
    // Hides without asking about changes. aTask is still read below, so it has to stay alive after
    // the task editor is hidden.
    ShowTaskXCRUD(false);
    ShowEventCRUD(true);
    // A task due on a later day becomes an appointment that day; otherwise
    // the default period of now (never set back before midnight).
    const auto [start, end] = AgendaActions::ConvertedTaskPeriod(aTask->Deadline(), TDateTime::Now());
    editor->RefreshEvent(FVMCalendar->NewEventView(start, end, aTask));
}

// Builds the member picker on first use. The picker answers through two callbacks: Picked with the
// chosen member, and ShowOrError once a search has an outcome.
iClassesPicker* TFrameCalendarV2::MemberSearch() {
    if (ffrmMemberSearch) return ffrmMemberSearch;
    QWidget* holder = FOverlays.Holder(TCalendarOverlay::SelectClient);
    QPointer<TFrameCalendarV2> self(this);
    TClassesPickerHost host;
    host.Picked = [self](TDBObject* aPicked) {
        if (!self) return;
        // The panel is hidden first; SelectMember then decides who gets the member from the editor
        // panels that are still visible.
        self->Overlays().Show(TCalendarOverlay::SelectClient, false);
        self->SelectMember(aPicked);
    };
    host.ShowOrError = [self](const QString& aText) {
        if (!self) return;
        // An empty text means the picker is ready to be seen; any other text is the error to show,
        // and the panel is then not opened.
        if (aText.isEmpty()) {
            self->Overlays().Show(TCalendarOverlay::SelectClient, true);
            return;
        }
        // The picker does not say who started the search, so both editors are told to stop
        // waiting. The getters build an editor that does not exist yet.
        self->EventEditor()->StopEditorBusy();
        self->TaskEditor()->StopEditorBusy();
        self->ShowBaseErrorMessage(aText);
    };
    // The result is dereferenced on the next line, so a picker has to come back even when no maker
    // is installed.
    ffrmMemberSearch = TClassesPickers::MakeMemberPicker(holder, std::move(host));
    overlayPlace(holder, ffrmMemberSearch->PickerWidget());
    return ffrmMemberSearch;
}

// Same construction as MemberSearch(), with its own panel and with SelectPropec receiving the
// choice.
iClassesPicker* TFrameCalendarV2::ProspecSearch() {
    if (ffrmProspecSearch) return ffrmProspecSearch;
    QWidget* holder = FOverlays.Holder(TCalendarOverlay::SelectProspec);
    QPointer<TFrameCalendarV2> self(this);
    TClassesPickerHost host;
    host.Picked = [self](TDBObject* aPicked) {
        if (!self) return;
        self->Overlays().Show(TCalendarOverlay::SelectProspec, false);
        self->SelectPropec(aPicked);
    };
    host.ShowOrError = [self](const QString& aText) {
        if (!self) return;
        if (aText.isEmpty()) self->Overlays().Show(TCalendarOverlay::SelectProspec, true);
        else self->ShowBaseErrorMessage(aText);
    };
    ffrmProspecSearch = TClassesPickers::MakeProspecPicker(holder, std::move(host));
    overlayPlace(holder, ffrmProspecSearch->PickerWidget());
    return ffrmProspecSearch;
}

// One quick view serves members and prospects alike: OpenMemberDetail and OpenProspecDetail fill
// the same frame and show the same panel, so the later call replaces what the earlier one showed.
iClassesQuickView* TFrameCalendarV2::MemberDetail() {
    if (ffrmMemberDetail) return ffrmMemberDetail;
    QWidget* holder = FOverlays.Holder(TCalendarOverlay::MemberDetail);
    QPointer<TFrameCalendarV2> self(this);
    ffrmMemberDetail = TClassesPickers::MakeQuickView(holder, [self] {
        if (self) self->Overlays().Show(TCalendarOverlay::MemberDetail, false);
    });
    overlayPlace(holder, ffrmMemberDetail->QuickViewWidget());
    return ffrmMemberDetail;
}

// Showing builds the editor if needed; hiding never builds one. This is the unconditional switch:
// it asks nothing about changes, which is the task of CloseEventCRUD.
void TFrameCalendarV2::ShowEventCRUD(bool aVisible) {
    if (aVisible) EventEditor();
    FOverlays.Show(TCalendarOverlay::EventCRUD, aVisible);
}

void TFrameCalendarV2::ShowTaskXCRUD(bool aVisible) {
    if (aVisible) TaskEditor();
    FOverlays.Show(TCalendarOverlay::TaskXCRUD, aVisible);
}

// With unsaved changes the panel stays open and only the question appears; DiscardEditorChanges
// closes it if the user agrees. An editor that was never built has no changes and goes straight to
// the hide.
void TFrameCalendarV2::CloseEventCRUD() {
    if (ffrmEventCRUD && ffrmEventCRUD->EditorHasChanges()) {
        ShowLostChangesQuestion(QStringLiteral("Agendamento"));
        return;
    }
    ShowEventCRUD(false);
}

// The same two ways out as CloseEventCRUD, with the task editor's name in the question.
void TFrameCalendarV2::CloseTaskXCRUD() {
    if (ffrmTaskXCRUD && ffrmTaskXCRUD->EditorHasChanges()) {
        ShowLostChangesQuestion(QStringLiteral("Tarefa"));
        return;
    }
    ShowTaskXCRUD(false);
}

// Returns without waiting for the answer as far as the callers are concerned: they leave at once,
// and the hide happens in the callback of the "Sim" button.
void TFrameCalendarV2::ShowLostChangesQuestion(const QString& aEditor) {
    TFrameMyDialog* d = ShowQuestion(
        TMyDialogType::mdtYesNoConfirm, QStringLiteral("Cancelar alterações?"),
        QStringLiteral("Foram feitas alterações em \"%1\". Ao fechar o formulário estas alterações serão perdidas. Continuar?").arg(aEditor),
        QStringLiteral("Sim, cancelar alterações"), QStringLiteral("Não, voltar ao formulário"), [this] { DiscardEditorChanges(); },
        [this] { KeepEditorChanges(); }, 160);
    // ShowQuestion can give back null, in which case there is no dialog to name. Both editors'
    // questions get the same object name.
    if (d) d->setObjectName(QStringLiteral("ffrmCloseTabMyDialog"));
}

// The question does not pass on which editor it was about, so the visible panel decides, the event
// editor first. The Show methods are used because the Close ones would find the same changes and
// ask again.
void TFrameCalendarV2::DiscardEditorChanges() {
    if (FOverlays.IsVisible(TCalendarOverlay::EventCRUD)) ShowEventCRUD(false);
    else if (FOverlays.IsVisible(TCalendarOverlay::TaskXCRUD)) ShowTaskXCRUD(false);
}

// Nothing to do: the Close method that asked had returned before hiding, so the editor is still
// there with its content.
void TFrameCalendarV2::KeepEditorChanges() {}

// A result of 0 stands for nothing saved: the editor stays open and no message is shown. Otherwise
// the editor is hidden and a message confirms the save. Reloading is separate, through
// RefreshAfterSave.
void TFrameCalendarV2::EditorSaved(bool aEventEditor, int aResult) {
    if (aResult == 0) return;
    // Read before the editor hides: what was saved and where it went.
    QString elsewhere;
    if (aEventEditor)
        if (const TEventView* saved = EventEditor()->SavedEvent()) {
            // Gathers what the agenda shows now (staff filter, club, period) for comparison with
            // the saved event. A text in return says it landed outside that; an empty one leads to
            // the plain confirmation at the end.
            TCalendarShown shown;
            shown.Staff = FVMCalendar->StaffFilter();
            shown.ByResponsible = CurrentView() != cvStaff && CurrentView() != cvStudio;
            shown.ClubId = FVMCalendar->GetClubFilterEnumBinding();
            shown.Begin = FBeginDateFilter;
            shown.End = FEndDateFilter;
            elsewhere = TViewModelCalendarV2::SavedElsewhereText(*saved, FVMCalendar->CategoryOf(*saved), shown);
        }
    if (aEventEditor) ShowEventCRUD(false);
    else ShowTaskXCRUD(false);
    // Outside the normal mode the editor closes without any message.
    if (FVMCalendar->Mode() != TCalendarMode::Normal) return;
    if (!elsewhere.isEmpty()) ShowBaseInfoMessage(elsewhere);
    else ShowBaseSaveOkWithText(aEventEditor ? QStringLiteral("Marcação registada") : QStringLiteral("Tarefa registada"));
}

void TFrameCalendarV2::RefreshAfterSave() {
    // Both conditions are needed for the parent to refresh. In another mode without a
    // RefreshParent callback the frame reloads itself.
    if (FVMCalendar->Mode() != TCalendarMode::Normal && FCallbacks.RefreshParent) FCallbacks.RefreshParent();
    else LoadData();
}

// Starts the search without opening the panel: the picker's ShowOrError does that when it has an
// answer.
void TFrameCalendarV2::OpenMemberSearchWithText(const QString& aText, int aSearchColumn) {
    MemberSearch()->RefreshPicker(aText, aSearchColumn);
    // A placeholder answers nothing: show it so the user sees why.
    if (!TClassesPickers::HasMemberPickerMaker()) FOverlays.Show(TCalendarOverlay::SelectClient, true);
}

void TFrameCalendarV2::OpenProspecSearchWithText(const QString& aText, int aSearchColumn) {
    ProspecSearch()->RefreshPicker(aText, aSearchColumn);
    if (!TClassesPickers::HasProspecPickerMaker()) FOverlays.Show(TCalendarOverlay::SelectProspec, true);
}

// With the permission and a Shortcut callback the member opens through that callback and the quick
// view is not touched. If either is missing, the quick view is filled and shown here.
void TFrameCalendarV2::OpenMemberDetail(qint64 aMemberId) {
    if (TSysVarPermissions::HasRolesUIPermission(50) && FCallbacks.Shortcut) {
        FCallbacks.Shortcut(FVMCalendar->GetMemberForOpen(aMemberId));
        return;
    }
    MemberDetail()->ShowMember(aMemberId);
    FOverlays.Show(TCalendarOverlay::MemberDetail, true);
}

// Prospects have no shortcut route and open in the quick view.
void TFrameCalendarV2::OpenProspecDetail(qint64 aProspecId) {
    MemberDetail()->ShowProspec(aProspecId);
    FOverlays.Show(TCalendarOverlay::MemberDetail, true);
}

// Gives the member to whoever is waiting for it, judged by what is visible: the event editor, then
// the task editor, then the drawer's filter when neither is open.
void TFrameCalendarV2::SelectMember(TDBObject* aMember) {
    if (FOverlays.IsVisible(TCalendarOverlay::EventCRUD)) {
        FOverlays.Show(TCalendarOverlay::SelectClient, false);
        EventEditor()->SetEntityRB(aMember);
        return;
    }
    if (FOverlays.IsVisible(TCalendarOverlay::TaskXCRUD)) {
        FOverlays.Show(TCalendarOverlay::SelectClient, false);
        TaskEditor()->SetEntityRB(aMember);
        return;
    }
    // The cast gives null for a null pointer and for any other type; the filter is then set to All
    // with an empty name and code, which clears it.
    const auto* m = dynamic_cast<const TMemberView*>(aMember);
    SetEntityFilter(m ? m->Id() : CalendarIds::All, m ? m->Name() : QString(),
                    m ? m->CustomCod() : QString());
}

// The order of receivers is that of SelectMember: event editor, task editor, filter.
void TFrameCalendarV2::SelectPropec(TDBObject* aProspec) {
    if (FOverlays.IsVisible(TCalendarOverlay::EventCRUD)) {
        FOverlays.Show(TCalendarOverlay::SelectProspec, false);
        EventEditor()->SetEntityRB(aProspec);
        return;
    }
    if (FOverlays.IsVisible(TCalendarOverlay::TaskXCRUD)) {
        FOverlays.Show(TCalendarOverlay::SelectProspec, false);
        TaskEditor()->SetEntityRB(aProspec);
        return;
    }
    qint64 id = 0;
    QString name;
    // A prospect can arrive as either of two types. If it is neither, or null, id stays 0 and the
    // filter is reset to All below.
    if (const auto* p = dynamic_cast<const TProspec*>(aProspec)) {
        id = p->Id();
        name = p->Name();
    } else if (const auto* v = dynamic_cast<const TProspecView*>(aProspec)) {
        id = v->Id();
        name = v->Name();
    }
    if (id == 0) SetEntityFilter(CalendarIds::All, QString(), QString());
    else SetEntityFilter(id, name, TViewModelCalendarV2::EntityCode(2, id, {}));
}

// Sets the entity filter in the view model and shows it in the matching box. It does not load the
// list.
void TFrameCalendarV2::SetEntityFilter(qint64 aEntityId, const QString& aName, const QString& aCode) {
    // The filters are 32-bit: an id that does not fit is refused, the filter kept.
    qint32 id = 0;
    try {
        // For example, 3000000000 is above 2147483647, the largest 32-bit value, so the error is
        // shown and neither the filter nor the box changes.
        id = IdArgument32(aEntityId);
    } catch (const ESysError& e) {
        ShowBaseErrorMessage(e.Message());
        return;
    }
    // The filter of the drawer's tab shown: the task list's, or the
    // appointments' (availability has none).
    if (IsTaskFilterTab()) {
        FVMCalendar->SetEntityRBTask(id, aName, aCode);
        // The box text is made from the value just stored in the view model, so box and filter
        // agree.
        edtEntityIdRb->setText(TViewModelCalendarV2::EntityBoxText(FVMCalendar->EntityRBTask()));
        return;
    }
    if (IsAvailabilityMode()) return;
    FVMCalendar->SetEntityRB(id, aName, aCode);
    edtMemberEvent->setText(TViewModelCalendarV2::EntityBoxText(FVMCalendar->EntityRB()));
}

// Cancelling also clears the entity in the editor that is open. With no editor open the panel just
// closes and the drawer's filter keeps its value.
void TFrameCalendarV2::btnCancelSelectClientClick() {
    FOverlays.Show(TCalendarOverlay::SelectClient, false);
    if (FOverlays.IsVisible(TCalendarOverlay::EventCRUD)) EventEditor()->ClearEntityRB(false);
    else if (FOverlays.IsVisible(TCalendarOverlay::TaskXCRUD)) TaskEditor()->ClearEntityRB(false);
}

// Either editor may have been waiting for the search, so both are released before the panel goes.
void TFrameCalendarV2::btnCancelSelectProspecClick() {
    EventEditor()->StopEditorBusy();
    TaskEditor()->StopEditorBusy();
    FOverlays.Show(TCalendarOverlay::SelectProspec, false);
}
