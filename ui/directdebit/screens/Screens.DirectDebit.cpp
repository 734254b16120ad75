// The collection runs: the side menu's "Débitos Diretos" (permission 550)
// opens the list with its period; a reopened tab takes the new period, and a
// changed run reloads the list.

#include "Frame.Debit.Search.h"
#include "Screen.Factory.h"

VANTOR_SCREEN(
    QStringLiteral("TFrameDebitSearch"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        const TFrameFilterParams params = a.Params();
        return new TFrameDebitSearch(h.Container, h.DestroyFrame, h.FrameShortcut, a.HasParams() ? &params : nullptr);
    },
    [](TfrFrame& f, const TScreenArgs& a) {
        auto& list = static_cast<TFrameDebitSearch&>(f);
        if (a.HasParams()) list.RefreshFrame(a.Params());
        else list.RefreshSearch();
    },
    [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameDebitSearch&>(f).RefreshSearch(); })

// The run wizard: the shell's Debit opener and a run's link of the runs
// list; an open tab of the same run (or the one new-run tab) is selected.
#include "Frame.Debit.CRUD.h"

VANTOR_SCREEN(
    QStringLiteral("TFrameDebitCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameDebitCRUD(h.Container, a.Record(), h.DestroyFrame, h.SetTitle, h.FrameShortcut, h.CreditsShortcut);
    },
    {}, {}, [](const TfrFrame& f) { return static_cast<const TFrameDebitCRUD&>(f).DebitId(); })
