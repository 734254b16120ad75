// The appointment editor where the program opens it: inside the agenda (its
// maker: the add button, a double click, an appointment's click, a
// converted task), with the agenda's own layer for the PT-session picker;
// and as a screen of its own: opened with an event view (the record) it
// edits that event, else it opens a new appointment.

#include "Calendar.Overlays.h"
#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Frame.CalendarV2.h"
#include "Frame.Event.CRUDV2.h"
#include "Screen.Factory.h"
#include "iView.Refresh.h"

#include <QToolButton>

namespace {

// The editor as the agenda sees it.
class TAgendaEventEditor : public TFrameEventCRUDV2, public iCalendarEventEditor {
public:
    // Joins two sides: the editor's Qt signals are passed on to the host's functions, and the
    // overrides below let the agenda drive the editor. Each host function is tested before the
    // call, as a host may leave some empty.
    TAgendaEventEditor(QWidget* aParent, TFrameCalendarV2& aAgenda, TCalendarEditorHost aHost)
        : TFrameEventCRUDV2(aParent), FAgenda(&aAgenda), FHost(std::move(aHost)) {
        // Reads FHost and not aHost, which was moved from in the initialiser list and no longer
        // holds the functions.
        SetSessionPickerHost(FHost.SessionPickerHolder, FHost.ShowSessionPicker);
        connect(this, &TFrameEventCRUDV2::EventSaved, this, [this](qint64 aId) {
            // Set before the host is told, so that the host can already ask SavedEvent() from
            // within its Saved function.
            FSaved = aId != 0;
            // The host gets a yes or no and not the id: a save with id 5321 sends 1, one with id 0
            // sends 0.
            if (FHost.Saved) FHost.Saved(aId != 0 ? 1 : 0);
        });
        connect(this, &TFrameEventCRUDV2::ReloadRequested, this, [this] {
            // After a delete too: the layer goes before the agenda reloads.
            if (FAgenda) FAgenda->ShowEventCRUD(false);
            if (FHost.ReloadAfterSave) FHost.ReloadAfterSave();
        });
        connect(this, &TFrameEventCRUDV2::CloseRequested, this, [this] {
            if (FHost.CloseRequested) FHost.CloseRequested();
        });
        connect(this, &TFrameEventCRUDV2::MemberSearchRequested, this, [this](const QString& aText) {
            if (FHost.OpenMemberSearch) FHost.OpenMemberSearch(aText, 0);
        });
        connect(this, &TFrameEventCRUDV2::ProspectSearchRequested, this, [this](const QString& aText) {
            if (FHost.OpenProspecSearch) FHost.OpenProspecSearch(aText, 0);
        });
        connect(this, &TFrameEventCRUDV2::MemberDetailRequested, this, [this](qint64 aId) {
            if (FHost.OpenMemberDetail) FHost.OpenMemberDetail(aId);
        });
        connect(this, &TFrameEventCRUDV2::ProspectDetailRequested, this, [this](qint64 aId) {
            if (FHost.OpenProspecDetail) FHost.OpenProspecDetail(aId);
        });
        connect(this, &TFrameEventCRUDV2::StartConsultation, this, [this](const TViewModelEventCRUDV2::TOpenTarget& aTarget) {
            // For a class name it does not know, ConsultationRecord gives null, and that null is
            // passed on to the host as it is.
            if (FHost.StartConsultation) FHost.StartConsultation(ConsultationRecord(aTarget));
        });
    }

    TfrFrame* EditorFrame() override { return this; }
    bool EditorHasChanges() const override { return HasRealChanges(); }
    QAbstractButton* EditorCloseButton() override { return btnClose; }
    void StopEditorBusy() override { StopCursor(); }
    // Takes what the searches pick. An entity view goes straight to the event, a TProspec is first
    // turned into a view, and anything else, null included, changes nothing and just ends the busy
    // cursor.
    void SetEntityRB(TDBObject* aEntity) override {
        if (auto* view = dynamic_cast<TEntityView*>(aEntity)) {
            SetEntityRBOnEvent(view);
        } else if (auto* prospect = dynamic_cast<TProspec*>(aEntity)) {
            // Made in the arena and not on the stack, so the view is still there after this call,
            // for as long as the editor lives.
            auto* p = FArena.Make<TProspecView>();
            p->SetId(prospect->Id());
            p->SetName(prospect->Name());
            p->SetEntityTypeId(int(TEntityType::etProspec));
            SetEntityRBOnEvent(p);
        } else {
            StopCursor();
        }
    }
    void ClearEntityRB(bool aClear) override { ClearEntityRBOnEvent(aClear); }
    // Null until a save has come back with an id other than 0, and null again once RefreshEvent
    // has loaded another event.
    const TEventView* SavedEvent() const override { return FSaved ? ViewModel()->EventView() : nullptr; }
    void RefreshEvent(TEventView* aEvent) override {
        // A null event leaves everything as it was, including the mark of the last save.
        if (!aEvent) return;
        // Cleared before loading; otherwise SavedEvent() would hand out the newly opened event as
        // if it had been saved.
        FSaved = false;
        // The participant is fixed when the agenda is one member's or one prospect's.
        const TCalendarMode mode = FAgenda ? FAgenda->ViewModel()->Mode() : TCalendarMode::Normal;
        // Mode Member or Prospec gives true and fixes the participant; every other mode gives
        // false, and so does an agenda that has already gone, which counts as Normal.
        RefreshFrame(*aEvent, mode == TCalendarMode::Member || mode == TCalendarMode::Prospec);
    }

private:
    // The record the agenda opens for the extra entry of categories 1-6.
    TDBObject* ConsultationRecord(const TViewModelEventCRUDV2::TOpenTarget& aTarget) {
        // Two of the records below want a TMember object and not an id. This makes one with
        // nothing but the id filled in, and only in the branches that call it.
        auto member = [this, &aTarget] {
            auto* m = FArena.Make<TMember>();
            m->SetId(aTarget.MemberId);
            return m;
        };
        // The names are compared exactly, letter case included, and each branch must make the very
        // class that it names.
        if (aTarget.ClassName == QLatin1String("TFAsst")) {
            auto* r = FArena.Make<TFAsst>();
            r->SetMemberId(member());
            return r;
        }
        if (aTarget.ClassName == QLatin1String("TWktPMbr")) {
            auto* r = FArena.Make<TWktPMbr>();
            r->SetMemberId(member());
            return r;
        }
        // The two view records take the member's id directly, so no TMember is made for them.
        if (aTarget.ClassName == QLatin1String("TNutAsstView")) {
            auto* r = FArena.Make<TNutAsstView>();
            r->SetMemberId(aTarget.MemberId);
            return r;
        }
        if (aTarget.ClassName == QLatin1String("TNutPMbrView")) {
            auto* r = FArena.Make<TNutPMbrView>();
            r->SetMemberId(aTarget.MemberId);
            return r;
        }
        return nullptr;
    }

    // Becomes null by itself when the agenda is destroyed, which is why each use tests it.
    QPointer<TFrameCalendarV2> FAgenda;
    TCalendarEditorHost FHost;
    // Owner of the records and views handed out as bare pointers. They pile up until the editor is
    // destroyed, and whoever receives one must not delete it.
    TObjectArena FArena;
    bool FSaved = false;
};

// Runs at program start, as the initialiser of a global, so that the maker is there before the
// first agenda needs an editor.
const bool gAgendaEventEditorInstalled = [] {
    TFrameCalendarV2::SetEventEditorMaker(
        [](QWidget* aParent, TFrameCalendarV2& aAgenda, TCalendarEditorHost aHost) -> iCalendarEventEditor* {
            return new TAgendaEventEditor(aParent, aAgenda, std::move(aHost));
        });
    return true;
}();

TfrFrame* MakeEventEditor(const TScreenHost& h, const TScreenArgs& a) {
    auto* f = new TFrameEventCRUDV2(h.Container);
    // The pointers are copied out of h because the lambda runs much later, when the host reference
    // may no longer be valid.
    iDestroyFrame* destroy = h.DestroyFrame;
    QWidget* container = h.Container;
    auto close = [destroy, container] {
        if (destroy) destroy->DestroyFrame(container);
    };
    QObject::connect(f, &TFrameEventCRUDV2::CloseRequested, f, close);
    // There is no agenda behind this screen to reload, so a reload request, which follows a save
    // or a delete, simply closes it just as a close request does.
    QObject::connect(f, &TFrameEventCRUDV2::ReloadRequested, f, close);
    // The cast gives null for a missing record as well as for one of another class; both open a
    // new appointment.
    if (const auto* event = dynamic_cast<const TEventView*>(a.Record())) {
        // No agenda mode applies here, so the participant is not fixed.
        f->RefreshFrame(*event, false);
    } else {
        TEventView blank;
        f->RefreshFrame(blank, false);
    }
    return f;
}

// Unlike the first opening, a call without an event view does nothing here: the editor keeps what
// it shows, and input already typed is not replaced by a blank appointment.
void ReopenEventEditor(TfrFrame& aFrame, const TScreenArgs& a) {
    auto& f = static_cast<TFrameEventCRUDV2&>(aFrame);
    if (const auto* event = dynamic_cast<const TEventView*>(a.Record())) f.RefreshFrame(*event, false);
}

}  // namespace

// Both functions must stay with the same frame class, since ReopenEventEditor casts without a
// check.
VANTOR_SCREEN(QStringLiteral("TFrameEventCRUDV2"), &MakeEventEditor, &ReopenEventEditor)
