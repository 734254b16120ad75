// The bank and cash account editors, as the main window opens them for a
// record of the settings menu's lists (a new one has id 0).

#include "DB.Schema.h"
#include "Frame.AccBank.CRUD.h"
#include "Frame.AccCash.CRUD.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"

VANTOR_SCREEN(
    QStringLiteral("TFrameAccBankCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameAccBankCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameAccBankCRUD&>(f).AccBankId(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameAccCashCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameAccCashCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameAccCashCRUD&>(f).AccCashId(); })
