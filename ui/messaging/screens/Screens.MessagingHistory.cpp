// The message history as the main window opens it (menu Comunicação >
// Histórico), the SMS list alone (one member's SMS of a period, from the
// member, nutrition and training screens) and the editor of a news item of
// the member app (from the "TFeed" list).

#include "Frame.Feed.CRUD.h"
#include "Frame.Mailing.History.h"
#include "Frame.SMS.Search.h"
#include "Screen.Factory.h"

VANTOR_SCREEN(QStringLiteral("TFrameMailingHistory"), [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
    return new TFrameMailingHistory(h.Container, a.Params(), h.DestroyFrame, h.FrameShortcut);
})

// Opened alone the list has a white background; an open tab takes the new period and member.
VANTOR_SCREEN(
    QStringLiteral("TFrameSMSSearch"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameSMSSearch(h.Container, h.DestroyFrame, a.Params(), true); },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameSMSSearch&>(f).RefreshFrame(a.Params()); })

VANTOR_SCREEN(
    QStringLiteral("TFrameFeedCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameFeedCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameFeedCRUD&>(f).FeedId(); })
