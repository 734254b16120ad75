// The appointment editor as a screen of its own: opened with an event view
// (the record) it edits that event, else it opens a new appointment. Its
// close button and its saves close the tab; a member or prospect it names
// opens in its own editor through the host.

#include "DB.Schema.Views.h"
#include "Frame.Event.CRUDV2.h"
#include "Screen.Factory.h"
#include "iView.Refresh.h"

namespace {

TfrFrame* MakeEventEditor(const TScreenHost& h, const TScreenArgs& a) {
    auto* f = new TFrameEventCRUDV2(h.Container);
    iDestroyFrame* destroy = h.DestroyFrame;
    QWidget* container = h.Container;
    auto close = [destroy, container] {
        if (destroy) destroy->DestroyFrame(container);
    };
    QObject::connect(f, &TFrameEventCRUDV2::CloseRequested, f, close);
    QObject::connect(f, &TFrameEventCRUDV2::ReloadRequested, f, close);
    if (const auto* event = dynamic_cast<const TEventView*>(a.Record())) {
        f->RefreshFrame(*event, false);
    } else {
        TEventView blank;
        f->RefreshFrame(blank, false);
    }
    return f;
}

void ReopenEventEditor(TfrFrame& aFrame, const TScreenArgs& a) {
    auto& f = static_cast<TFrameEventCRUDV2&>(aFrame);
    if (const auto* event = dynamic_cast<const TEventView*>(a.Record())) f.RefreshFrame(*event, false);
}

}  // namespace

VANTOR_SCREEN(QStringLiteral("TFrameEventCRUDV2"), &MakeEventEditor, &ReopenEventEditor)
