// The member area's workspace screens: the digital contracts of a member
// (the filter names the member) and the data-protection screen (the record
// is the person, "EntityType" the kind: "TMember", "TTrainer", "TNutrio" or
// "TManager").

#include "Frame.Contrac.Search.h"
#include "Frame.RGPD.h"
#include "Screen.Factory.h"

#include "DB.Schema.h"

VANTOR_SCREEN(
    QStringLiteral("TFrameContracSearch"),
    [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* { return new TFrameContracSearch(h.Container, a.Params()); },
    [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameContracSearch&>(f).RefreshFrame(a.Params()); })

VANTOR_SCREEN(QStringLiteral("TFrameRGPD"), [](const TScreenHost& h, const TScreenArgs& a) -> TfrFrame* {
    return new TFrameRGPD(h.Container, dynamic_cast<TEntity*>(a.Record()),
                          a.Value(QStringLiteral("EntityType"), QStringLiteral("TMember")).toString(), h.DestroyFrame);
})
