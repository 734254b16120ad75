// The meal-type and standard meal-plan editors, as the main window opens
// them from the nutrition models list and its record links.

#include "Frame.NutMTyp.CRUD.h"
#include "Frame.NutPStd.CRUD.h"
#include "Screen.Factory.h"

VANTOR_SCREEN(
    QStringLiteral("TFrameNutMTypCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameNutMTypCRUD(h.Container, a.Record(), h.DestroyFrame); },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameNutMTypCRUD&>(f).RecordId(); })

VANTOR_SCREEN(
    QStringLiteral("TFrameNutPStdCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameNutPStdCRUD(h.Container, a.Record(), h.DestroyFrame, h.SetTitle); },
    {}, {}, [](const TfrFrame& f) -> qint64 { return static_cast<const TFrameNutPStdCRUD&>(f).RecordId(); })
