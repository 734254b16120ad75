// The panel "Medições" as the training page shows it in its overlay, for
// the demo's S00004 (physical and nutrition assessments taking turns over
// two years): each of the three tabs over the last two years, and a period
// without assessments. The client clock is held at 5 January 2026, 10:15
// while a shot lives.

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.AsstChart.h"
#include "Gallery.h"
#include "ViewModel.AsstChart.h"

#include <QDateEdit>
#include <QVBoxLayout>

#include <memory>

namespace {

class TAsstChartsGalleryPage : public QWidget {
public:
    TAsstChartsGalleryPage() {
        TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); });
        resize(1366, 768);
        new QVBoxLayout(this);
        layout()->setContentsMargins(0, 0, 0, 0);
    }
    ~TAsstChartsGalleryPage() override { TDateTime::SetClock({}); }
};

QWidget* AsstChartsGallery(TGalleryContext& c, int aTab, const QDate& aFrom, const QDate& aTo) {
    if (!c.SignIn()) return nullptr;
    TDBClientMember members;
    TMember* member = members.GetByCustomerCode(QStringLiteral("S00004"), true);
    if (!member) {
        c.Fail(QStringLiteral("o sócio S00004 não existe na demonstração"));
        return nullptr;
    }
    auto* page = new TAsstChartsGalleryPage;
    auto* frame = new TFrameAsstChart(page, nullptr);
    page->layout()->addWidget(frame);
    frame->findChild<QDateEdit*>(QStringLiteral("dteStart"))->setDate(aFrom);
    frame->findChild<QDateEdit*>(QStringLiteral("dteEnd"))->setDate(aTo);
    frame->LoadData(TGender::Female, 40, qint32(member->Id()), aTab);
    return page;
}

bool AsstChartsGalleryLoaded(QWidget* aPage) {
    auto* f = aPage->findChild<TFrameAsstChart*>();
    return f && !f->IsLoading() && f->LegendVisible();
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("assessment-charts-composition"),
                    [](TGalleryContext& c) { return AsstChartsGallery(c, 0, QDate(2024, 1, 5), QDate(2026, 1, 5)); },
                    AsstChartsGalleryLoaded)
VANTOR_GALLERY_SHOT(QStringLiteral("assessment-charts-perimeters"),
                    [](TGalleryContext& c) { return AsstChartsGallery(c, 1, QDate(2024, 1, 5), QDate(2026, 1, 5)); },
                    AsstChartsGalleryLoaded)
VANTOR_GALLERY_SHOT(QStringLiteral("assessment-charts-analytic"),
                    [](TGalleryContext& c) { return AsstChartsGallery(c, 2, QDate(2024, 1, 5), QDate(2026, 1, 5)); },
                    AsstChartsGalleryLoaded)
VANTOR_GALLERY_SHOT(QStringLiteral("assessment-charts-empty"),
                    [](TGalleryContext& c) { return AsstChartsGallery(c, 0, QDate(2020, 1, 1), QDate(2020, 12, 31)); },
                    AsstChartsGalleryLoaded)
