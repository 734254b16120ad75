// The nutrition assessment editor on a page as the member's nutrition
// record would show it, with the demo's members (S00004 has none, S00003
// three, S00005 physical and nutrition ones to copy from). The client clock
// is held at 5 January 2026, 10:15 while a shot lives.

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.HistoryStrip.h"
#include "Frame.NutAsst.CRUD.h"
#include "Gallery.h"
#include "ViewModel.NutAsst.CRUD.h"
#include "iView.Refresh.h"

#include <QAbstractButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The page: the member it shows and the edit states it hears.
class TNutAsstGalleryPage : public QWidget, public iObserver {
public:
    explicit TNutAsstGalleryPage(const QString& aCustomCod) {
        TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
        resize(1366, 768);
        new QVBoxLayout(this);
        layout()->setContentsMargins(0, 0, 0, 0);
        FClient = std::make_unique<TDBClientMember>();
        FMember = FClient->GetByCustomerCode(aCustomCod, true);
    }
    ~TNutAsstGalleryPage() override { TDateTime::SetClock({}); }
    void Update(TStateObj) override {}
    TMember* Member() const { return FMember; }

private:
    std::unique_ptr<TDBClientMember> FClient;
    TMember* FMember = nullptr;
};

QWidget* NutAsstGalleryEditor(TGalleryContext& c, const QString& aCode) {
    if (!c.SignIn()) return nullptr;
    auto* page = new TNutAsstGalleryPage(aCode);
    if (!page->Member()) {
        c.Fail(QStringLiteral("o sócio %1 não existe na demonstração").arg(aCode));
        delete page;
        return nullptr;
    }
    auto* frame = new TFrameNutAsstCRUD(page, nullptr, nullptr, page, page);
    page->layout()->addWidget(frame);
    frame->RefreshFrame(page->Member());
    return page;
}

// Loaded, and the strip's chips shown (they show on the next pass of the
// event loop).
bool NutAsstGalleryLoaded(QWidget* aPage) {
    auto* f = aPage->findChild<TFrameNutAsstCRUD*>();
    auto* strip = aPage->findChild<TFrameHistoryStrip*>();
    return f && f->ViewModel()->Count() > 0 && strip && strip->Chip(0) && strip->Chip(0)->isVisible();
}

void NutAsstGalleryClick(QWidget* aPage, const char* aName) {
    if (auto* b = aPage->findChild<QAbstractButton*>(QString::fromLatin1(aName))) b->click();
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-assessment-empty"),
                    [](TGalleryContext& c) { return NutAsstGalleryEditor(c, QStringLiteral("S00004")); })
VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-assessment-loaded"),
                    [](TGalleryContext& c) { return NutAsstGalleryEditor(c, QStringLiteral("S00003")); }, NutAsstGalleryLoaded)
VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-assessment-copy-picker"),
                    [](TGalleryContext& c) { return NutAsstGalleryEditor(c, QStringLiteral("S00005")); }, NutAsstGalleryLoaded,
                    [](QWidget* w) {
                        NutAsstGalleryClick(w, "btnNewNutAsst");
                        NutAsstGalleryClick(w, "lbiNewNutAsstImport");
                    })
