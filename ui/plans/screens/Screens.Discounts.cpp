// The discount editors, as the main window opens them for a discount of the
// price tables' lists (or a new one): a single discount (a voucher) in its
// own editor, any other in the recurring discount's.

#include "DB.Schema.h"
#include "Frame.DiscounCRUD.h"
#include "Frame.SingleDiscounCRUD.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"

VANTOR_SCREEN(
    QStringLiteral("TFrameDiscounCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameDiscounCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameDiscounCRUD&>(f).DiscounId(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameSingleDiscounCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
        return new TFrameSingleDiscounCRUD(h.Container, a.Record(), h.DestroyFrame);
    },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameDiscounCRUD&>(f).DiscounId(); })
