// The editors of document series and types, as the main window opens them
// for a record of the settings menu's lists of series and types (a new one
// has id 0 or no record).

#include "DB.Schema.h"
#include "Frame.DocSctCRUD.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"

#define VANTOR_DOC_EDITOR_SCREEN(TFrame)                                                                                \
    VANTOR_SCREEN(                                                                                                      \
        QStringLiteral(#TFrame),                                                                                        \
        [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrame(h.Container, a.Record(), h.DestroyFrame); }, \
        {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrame&>(f).RecordId(); })

VANTOR_DOC_EDITOR_SCREEN(TFrameDocSctCRUD)
VANTOR_DOC_EDITOR_SCREEN(TFrameInvSeCuCRUD)
VANTOR_DOC_EDITOR_SCREEN(TFrameInvSeSuCRUD)
VANTOR_DOC_EDITOR_SCREEN(TFramePaySeCuCRUD)
VANTOR_DOC_EDITOR_SCREEN(TFramePaySeSuCRUD)

#undef VANTOR_DOC_EDITOR_SCREEN
