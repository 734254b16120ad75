// The weekly timetable and the occupation levels, as the main window opens
// them: the timetable with the frame shortcut that opens a member (its
// editor lives inside it), the occupation levels in a tab of their own.

#include "Frame.OccupatCRUD.h"
#include "Frame.SchClaSearchV2.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"

VANTOR_SCREEN(QStringLiteral("TFrameSchClaSearchV2"),
              [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* { return new TFrameSchClaSearchV2(h.Container, h.FrameShortcut); },
              {}, [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameSchClaSearchV2&>(f).RefreshFrame(); })

VANTOR_SCREEN(QStringLiteral("TFrameOccupatCRUD"),
              [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* { return new TFrameOccupatCRUD(h.Container, h.DestroyFrame); })
