// The member's satisfaction-survey answers: the member editor shows them in
// a layer of its own ("ForPopupConfig": with the header and its close
// button), another opener may show them in a tab. The close button asks
// whoever hosts the list to close it; reopening reloads it.

#include "Frame.SurveyResponse.Search.h"
#include "Screen.Factory.h"
#include "iView.Refresh.h"

#include <QToolButton>

namespace {

TfrFrame* MakeSurveyResponseSearch(const TScreenHost& h, const TScreenArgs& a) {
    auto* f = new TFrameSurveyResponseSearch(h.Container, a.Value(QStringLiteral("MemberId"), 0).toLongLong(),
                                             a.Value(QStringLiteral("ForPopupConfig"), false).toBool());
    iDestroyFrame* destroy = h.DestroyFrame;
    QWidget* container = h.Container;
    QObject::connect(f->btnClose, &QToolButton::clicked, f, [destroy, container] {
        if (destroy) destroy->DestroyFrame(container);
    });
    f->RefreshFrame();
    return f;
}

}  // namespace

VANTOR_SCREEN(QStringLiteral("TFrameSurveyResponseSearch"), &MakeSurveyResponseSearch,
              [](TfrFrame& f, const TScreenArgs&) { static_cast<TFrameSurveyResponseSearch&>(f).RefreshFrame(); })
