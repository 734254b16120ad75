// The agenda as the program opens it: the screen "TFrameCalendarV2" of the
// shell's openers (top bar "Agenda" and "Tarefas", the dashboards' links),
// and the searches and card of lower areas it embeds.
#include "Classes.Pickers.h"
#include "Frame.CalendarV2.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"

namespace {

TfrFrame* MakeAgenda(const TScreenHost& h, const TScreenArgs& a) {
    TFrameCalendarV2::TCallbacks callbacks;
    callbacks.SetTitle = h.SetTitle;
    callbacks.ShortcutCredits = h.CreditsShortcut;
    callbacks.Shortcut = h.FrameShortcut;
    auto* f = new TFrameCalendarV2(h.Container, std::move(callbacks));
    f->RefreshFrame(a.Params());
    return f;
}

}  // namespace

VANTOR_SCREEN(QStringLiteral("TFrameCalendarV2"), &MakeAgenda,
              [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameCalendarV2&>(f).RefreshFrame(a.Params()); })
