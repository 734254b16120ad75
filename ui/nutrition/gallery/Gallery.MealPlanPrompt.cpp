// The meal-plan page's prompt editor ("CONFIGURAÇÃO DO PROMPT") over the
// loaded page of the first demo member, opened from the AI form's hidden
// link with the version's default prompt, at 10:15 of the seed's day.

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.NutAIPrompt.h"
#include "Frame.NutPMbr.CRUD.h"
#include "Gallery.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

TFrameNutPMbrCRUD* GalleryPromptPage(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
    static std::unique_ptr<TDBClientMember> client;
    client = std::make_unique<TDBClientMember>();
    TMember* member = client->GetByCustomerCode(QStringLiteral("S00001"), true);
    if (!member) {
        c.Fail(QStringLiteral("sem sócio de demonstração"));
        return nullptr;
    }
    auto* f = new TFrameNutPMbrCRUD(nullptr, nullptr);
    QObject::connect(f, &QObject::destroyed, [] { TDateTime::SetClock({}); });
    f->resize(TGallery::ShotSize);
    f->RefreshFrame(member);
    return f;
}

}  // namespace

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-mealplan-prompt"), [](TGalleryContext& c) -> QWidget* { return GalleryPromptPage(c); },
    [](QWidget* w) { return !static_cast<TFrameNutPMbrCRUD*>(w)->Tiles().isEmpty(); },
    [](QWidget* w) {
        auto* f = static_cast<TFrameNutPMbrCRUD*>(w);
        emit f->lblNutEditPrompt->linkActivated(QStringLiteral("prompt"));
    })
