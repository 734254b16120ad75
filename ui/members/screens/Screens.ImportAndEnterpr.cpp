// The member import and the company customer editor, as the main window
// opens them: the import from the settings menu, the editor for a company
// record (or a new one) in a tab captioned "Empresa " and its code.

#include "DB.Schema.h"
#include "Frame.Enterpr.CRUD.h"
#include "Frame.ImportMember.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"

namespace {

TfrFrame* MakeEnterpr(const TScreenHost& h, const TScreenArgs& a) {
    auto setTitle = h.SetTitle;
    return new TFrameEnterprCRUD(h.Container, a.Record(), h.DestroyFrame, h.FrameShortcut, [setTitle](const QString& aText) {
        if (setTitle) setTitle(TFrameEnterprCRUD::Caption + aText);
    });
}

qint64 EnterprRecord(const TfrFrame& f) { return static_cast<const TFrameEnterprCRUD&>(f).EnterprId(); }

}  // namespace

VANTOR_SCREEN(QStringLiteral("TFrameEnterprCRUD"), &MakeEnterpr, {}, {}, &EnterprRecord)

VANTOR_SCREEN(QStringLiteral("TFrameImportMember"), [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* {
    iDestroyFrame* destroy = h.DestroyFrame;
    QWidget* container = h.Container;
    return new TFrameImportMember(
        h.Container,
        [destroy, container] {
            if (destroy) destroy->DestroyFrame(container);
        },
        nullptr, destroy);
})
