// The message history over the demo company on the seed's day: the SMS of
// the last 30 days, one opened, none found, a refused load, one member's
// SMS alone; the e-mails and one opened (its remote picture not fetched);
// the pushes; the filter drawer. The news item's editor new, loaded and
// refused.

#include "DB.Client.Feed.h"
#include "DB.Client.SMS.h"
#include "DB.Schema.h"
#include "Frame.Email.Search.h"
#include "Frame.Feed.CRUD.h"
#include "Frame.Mailing.History.h"
#include "Frame.MenuOptions.h"
#include "Frame.Push.Search.h"
#include "Frame.SMS.Search.h"
#include "Frame.SearchParts.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Ui.GlyphButton.h"
#include "Sys.TaskRunner.h"
#include "ViewModel.Mailing.List.h"

#include <QDateEdit>
#include <QPushButton>
#include <QLineEdit>
#include <QTabWidget>

#include <memory>

namespace {

TFrameFilterParams HistoryGalleryParams() {
    TFrameFilterParams p;
    p.StartDate = TDateTime::Now().DatePart().AddDays(-30);
    p.EndDate = TDateTime::Now();
    p.ClubId = -9999999;
    p.ClubName = QStringLiteral("Todos");
    p.EntityId = -9999999;
    return p;
}

QWidget* HistoryGalleryShot(TGalleryContext& c) {
    // The period ends on the seed's day.
    GalleryScreens::SeedClock();
    TScreenArgs args;
    args.SetParams(HistoryGalleryParams());
    TScreenHost host;
    host.FrameShortcut = [](TDBObject*) {};
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameMailingHistory"), host, args);
}

TFrameMailingHistory* HistoryGalleryOf(QWidget* w) { return static_cast<TFrameMailingHistory*>(w); }

void HistoryGalleryTab(QWidget* w, int aTab) { HistoryGalleryOf(w)->tcMenu->setCurrentIndex(aTab); }

bool HistoryGalleryIdle(QWidget*) { return TTaskRunner::Outstanding() == 0; }

// The first row's id link, once the list has its rows.
void HistoryGalleryOpenFirst(TFrameMailingList* aList) {
    if (aList && aList->ListViewModel()->ShownCount() > 0) aList->grdData->ClickLink(0, QStringLiteral("Id"));
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("messaging-history-sms-loaded"), &HistoryGalleryShot, &HistoryGalleryIdle)
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-history-sms-detail"), &HistoryGalleryShot, &HistoryGalleryIdle,
                    [](QWidget* w) { HistoryGalleryOpenFirst(HistoryGalleryOf(w)->frmSMSSearch); })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-history-sms-empty"), &HistoryGalleryShot, &HistoryGalleryIdle, [](QWidget* w) {
    TFrameSMSSearch* s = HistoryGalleryOf(w)->frmSMSSearch;
    s->edtToEmailCellPhone->setText(QStringLiteral("999999999"));
    s->LoadData(false);
})
// A status the server does not know: it refuses the load.
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-history-sms-error"), &HistoryGalleryShot, &HistoryGalleryIdle, [](QWidget* w) {
    TFrameSMSSearch* s = HistoryGalleryOf(w)->frmSMSSearch;
    s->ListViewModel()->SetMailingStatusEnumBinding1(99, QStringLiteral("Removido"));
    s->LoadData(false);
})
VANTOR_GALLERY_SHOT(
    QStringLiteral("messaging-history-sms-member"),
    [](TGalleryContext& c) -> QWidget* {
        if (!c.SignIn()) return nullptr;
        GalleryScreens::SeedClock();
        TFrameFilterParams p = HistoryGalleryParams();
        // The first member with an SMS in the period (a tool's look-up, before the screen).
        TDBClientSMS client;
        const auto list = client.GetAllSms(p.StartDate, p.EndDate, -9999999, -9999999, -9999999, true);
        if (list)
            for (const TSms* s : *list)
                if (const auto* m = dynamic_cast<const TMember*>(s->EntityId()); m && p.EntityId == -9999999) {
                    p.EntityId = int(m->Id());
                    p.EntityName = m->Name();
                }
        TScreenArgs args;
        args.SetParams(p);
        return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameSMSSearch"), TScreenHost(), args);
    },
    &HistoryGalleryIdle)
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-history-email-loaded"), &HistoryGalleryShot, &HistoryGalleryIdle,
                    [](QWidget* w) { HistoryGalleryTab(w, 1); })
// The e-mail with the remote picture opened once the list has its rows.
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-history-email-detail"), &HistoryGalleryShot, &HistoryGalleryIdle, [](QWidget* w) {
    HistoryGalleryTab(w, 1);
    TFrameEmailSearch* e = HistoryGalleryOf(w)->frmEmailSearch;
    if (!e) return;
    QObject::connect(e->ListViewModel(), &TViewModelMailingList::Loaded, e, [e] {
        for (int r = 0; r < e->ListViewModel()->ShownCount() && !e->IsDetailShown(); ++r)
            if (e->ListViewModel()->Detail(r).Message.contains(QStringLiteral("https://imagens"))) e->grdData->ClickLink(r, QStringLiteral("Id"));
        if (!e->IsDetailShown()) HistoryGalleryOpenFirst(e);
    });
})
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-history-push-loaded"), &HistoryGalleryShot, &HistoryGalleryIdle,
                    [](QWidget* w) { HistoryGalleryTab(w, 2); })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-history-filters"), &HistoryGalleryShot, &HistoryGalleryIdle,
                    [](QWidget* w) { HistoryGalleryOf(w)->frmSMSSearch->btnFilterMaster->click(); })

namespace {

QWidget* FeedGalleryShot(TGalleryContext& c, bool aNew) {
    if (!c.SignIn()) return nullptr;
    static TFeed given;
    given.SetId(0);
    if (!aNew) {
        // The seed's item with a picture.
        TDBClientFeed client;
        const auto list = client.GetAll(true);
        if (list)
            for (const TFeed* f : *list)
                if (f->PhotoIdTN() && given.Id() == 0) given.SetId(f->Id());
    }
    TScreenArgs args;
    args.SetRecord(&given);
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameFeedCRUD"), TScreenHost(), args);
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("messaging-feed-new"), [](TGalleryContext& c) { return FeedGalleryShot(c, true); }, &HistoryGalleryIdle)
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-feed-loaded"), [](TGalleryContext& c) { return FeedGalleryShot(c, false); }, &HistoryGalleryIdle)
// A new item without a title: the check's text before any call.
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-feed-refused"), [](TGalleryContext& c) { return FeedGalleryShot(c, true); }, &HistoryGalleryIdle,
                    [](QWidget* w) { static_cast<TFrameFeedCRUD*>(w)->frmMenuOptions->btnSave->click(); })
