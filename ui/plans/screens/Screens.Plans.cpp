// The member editor's tabs of the plans area: a new member's plan list
// (slot sfEntPro) and the member's pending products (slot sfPenProd). Their
// wizards and the detail show in overlays over the whole editor.

#include "DB.Schema.Views.h"
#include "Frame.EntProV2.h"
#include "Frame.PerPayShiftRight.h"
#include "Frame.PerpayV2.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "ViewModel.Member.CRUD.h"
#include "Frame.Member.CRUD.h"
#include "Frame.PenProdSearch.h"
#include "Ui.Widgets.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

// An overlay over the editor and the widget a frame is placed in.
std::pair<TOverlayPopup*, QWidget*> PlansEditorOverlay(TFrameMemberCRUD& aEditor, const QSize& aSize, const char* aName) {
    // The editor is passed as owner, so the overlay covers the whole editor and not just the tab
    // that opens it.
    auto* popup = new TOverlayPopup(&aEditor, aSize, true);
    popup->setObjectName(QString::fromLatin1(aName));
    // Callers get this inner widget as the place for their frame, while the popup's body keeps a
    // layout of its own that stretches the widget to its full size.
    auto* inner = new QWidget(popup->Body());
    auto* box = new QVBoxLayout(popup->Body());
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(inner);
    // A layout built with a widget as its parent installs itself there, which is why the next line
    // can reach it through layout() without keeping a pointer.
    new QVBoxLayout(inner);
    inner->layout()->setContentsMargins(0, 0, 0, 0);
    // Starts closed: the tab is built together with its overlays, and nothing should cover the
    // editor until a wizard or detail is asked for.
    popup->Close();
    return {popup, inner};
}

// The flag exists only so that its initializer runs at program start and registers the three
// makers. Nothing is built then; each lambda runs when an editor asks for that slot, and returns
// the new frame.
const bool gPlansInstalled = [] {
    TFrameMemberCRUD::SetSubFrameMaker(TFrameMemberCRUD::sfEntPro, [](QWidget* aParent, TFrameMemberCRUD& aEditor) -> TfrFrame* {
        const auto [container, parent] = PlansEditorOverlay(aEditor, QSize(620, 560), "gplPerProdWizardSearch");
        auto* f = new TFrameEntProV2(aParent, &aEditor, container, parent);
        f->setObjectName(QStringLiteral("EntProV2"));
        return f;
    });
    TFrameMemberCRUD::SetSubFrameMaker(TFrameMemberCRUD::sfPenProd, [](QWidget* aParent, TFrameMemberCRUD& aEditor) -> TfrFrame* {
        // The callbacks below may be called after the editor is gone. A QPointer turns null when
        // its object is destroyed, so they then do nothing, where the plain reference would
        // dangle.
        QPointer<TFrameMemberCRUD> editor(&aEditor);
        auto* f = new TFramePenProdSearch(aParent, [editor](const QString& aCount) {
            if (editor) editor->SetPenProdTitle(aCount);
        });
        f->setObjectName(QStringLiteral("PenProdSearch"));
        const auto [wizard, wizardParent] = PlansEditorOverlay(aEditor, QSize(560, 520), "gplPenProdWizardSearch");
        const auto [detail, detailParent] = PlansEditorOverlay(aEditor, QSize(460, 340), "gplPenProdDetail");
        f->SetPenProdWizardSearchOverlay(wizard, wizardParent);
        f->SetPenProdDetailOverlay(detail, detailParent);
        // The editor's own handler is looked up at each call and not copied here, so one set on
        // the editor after this tab was built is still found. With no handler set, the request is
        // dropped.
        f->SetFrameSalesPendProd([editor](TDBObject* aMember, const QList<int>& aIds) {
            if (editor && editor->FrameSalesPendProd()) editor->FrameSalesPendProd()(aMember, aIds);
        });
        // Runs after both overlays and the sales callback have been handed over, so the frame has
        // them from its first initialisation.
        f->InitFrame();
        return f;
    });
    TFrameMemberCRUD::SetSubFrameMaker(TFrameMemberCRUD::sfPerPay, [](QWidget* aParent, TFrameMemberCRUD& aEditor) -> TfrFrame* {
        QPointer<TFrameMemberCRUD> editor(&aEditor);
        auto* f = new TFramePerpayV2(aParent);
        f->setObjectName(QStringLiteral("PerpayV2"));
        f->InitFrame(nullptr, {}, {}, false);
        f->setMinimumHeight(420);
        const auto [wizard, wizardParent] = PlansEditorOverlay(aEditor, QSize(620, 560), "gplPerProdWizardSearch");
        const auto [picker, pickerParent] = PlansEditorOverlay(aEditor, QSize(520, 520), "gplPerProdIdASearch");
        f->SetWizardContainer(wizard, wizardParent);
        f->SetPerProdIdAContainer(picker, pickerParent);
        f->ShowEntProLogButton(true);
        // As with the pending products, the sales handler is read from the editor when the call
        // comes, and an unset one means no action.
        f->SetFrameSales([editor](TDBObject* aMember, TDateTime aBegin, TDateTime aEnd, const QList<int>& aIds) {
            if (editor && editor->FrameSales()) editor->FrameSales()(aMember, aBegin, aEnd, aIds);
        });
        // The second argument is ignored; the view is passed on only while both the editor and its
        // view model exist.
        f->SetUpdateMemberPerProdIdA([editor](const TMemberFavoritePerProdView* aView, bool) {
            if (editor && editor->ViewModel()) editor->ViewModel()->UpdateMemberPerProdIdA(aView);
        });
        f->SetOnRefreshRequested([editor] {
            if (editor) editor->ReloadMemberData();
        });
        // "Suspender a inscrição" of the chooser is the editor's own suspension.
        f->SetMemberSuspension([editor](const TDateTime& aBegin, const TDateTime& aEnd) {
            if (editor) editor->StandByFor(aBegin, aEnd);
        });
        return f;
    });
    return true;
}();

}  // namespace

// The club-wide shift of quotas, in the extra menu's layer.
VANTOR_SCREEN(QStringLiteral("TFramePerPayShiftRight"), [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* {
    // The closure outlives this call, so the two pointers are copied out of the host; capturing h
    // by reference would leave it dangling. On closing, the container is what gets handed to
    // DestroyFrame, not the frame inside it.
    iDestroyFrame* destroy = h.DestroyFrame;
    QWidget* container = h.Container;
    return new TFramePerPayShiftRight(h.Container, [destroy, container] {
        if (destroy) destroy->DestroyFrame(container);
    });
})
