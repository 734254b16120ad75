// The access tab and its detail screens in the gallery, on the server's
// clock (the demo's entries count back from it): the tab loaded, by hour,
// with its drawer and with a refused period; the weekly averages loaded,
// grouped by level, with the send menu, the sending panel and an empty
// period; the top entries and their sending panel; the absences, the
// sleepers, the member picker, the sending panel and an empty list; the
// message centre's absents and sleepers.

#include "Dashboard.TabMakers.h"
#include "Frame.AccReqAccesses.Absence.Dashboard.h"
#include "Frame.AccReqAccesses.Dashboard.h"
#include "Frame.AccReqAccesses.TopEnteries.Details.Dashboard.h"
#include "Frame.AccReqAccesses.WeeklyAverage.Dashboard.h"
#include "Frame.ContactList.h"
#include "Frame.DashboardCenter.AccReqAccesses.h"
#include "Frame.SearchParts.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Screen.Callbacks.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Widgets.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

bool AdGalleryIdle(QWidget*) { return TTaskRunner::Outstanding() == 0; }

// The tab as the centre makes it, in a page of the shot's size.
QWidget* AdGalleryTab(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    GalleryScreens::UseFirstClub();
    const TDashboardTabMaker* maker = TDashboardTabMakers::Find(TTabsDashboardCenter::tdAccReq);
    if (!maker) {
        c.Fail(QStringLiteral("Sem separador de entradas."));
        return nullptr;
    }
    auto* page = new QWidget;
    page->resize(TGallery::ShotSize);
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    TDashboardTabContext context;
    context.Parent = page;
    context.Host.DashboardCenter = std::make_shared<TDashboardCenterCallbacks>();
    TfrFrame* tab = (*maker)(context);
    l->addWidget(tab);
    return page;
}

TFrameDashboardCenterAccReqAccesses* AdGalleryTabOf(QWidget* w) { return w->findChild<TFrameDashboardCenterAccReqAccesses*>(); }

bool AdGalleryTabLoaded(QWidget* w) {
    TFrameDashboardCenterAccReqAccesses* tab = AdGalleryTabOf(w);
    return AdGalleryIdle(w) && tab && !tab->IsLoading();
}

// The tab's period as a record: the last four weeks of the club.
TFrameFilterParams AdGalleryRecord(int aDays = 27) {
    TFrameFilterParams p;
    const TDateTime today = TDateTime::Today();
    p.StartDate = today.AddDays(-aDays);
    p.EndDate = today.AddDays(1).AddMs(-1);
    p.ClubId = TFrameFilterParams::AllId;
    p.ClubName = TFrameFilterParams::AllCaptionMasculine;
    p.AbsenceDays = 0;
    p.AbsenceDaysFrom = 7;
    p.AbsenceDaysTo = 14;
    p.MemberStatusId = 1;
    p.MemberStatusDesc = QStringLiteral("Ativo");
    return p;
}

QWidget* AdGalleryScreen(TGalleryContext& c, const char* aScreen, const TFrameFilterParams& aParams) {
    if (!c.SignIn()) return nullptr;
    GalleryScreens::UseFirstClub();
    TScreenArgs args;
    args.SetParams(aParams);
    return GalleryScreens::Make(c, QString::fromLatin1(aScreen), TScreenHost(), args);
}

bool AdGalleryListLoaded(QWidget* w) {
    auto* f = static_cast<TDashboardListFrame*>(w);
    return AdGalleryIdle(w) && f->IsStarted() && !f->ListViewModel()->IsLoading();
}

bool AdGalleryListRows(QWidget* w) { return AdGalleryListLoaded(w) && static_cast<TDashboardListFrame*>(w)->grdData->HasDataRows(); }

// The first rows ticked, and the send menu or an item of it.
void AdGalleryTick(QWidget* w, int aCount) {
    auto* f = static_cast<TDashboardListFrame*>(w);
    const int check = f->ListViewModel()->Rows()->CheckField();
    for (int r = 0; r < f->ListViewModel()->RowCount() && r < aCount; ++r) f->ListViewModel()->Rows()->SetChecked(r, check, true);
    emit f->grdData->CheckChanged();
}

void AdGallerySend(QWidget* w, int aCount) {
    AdGalleryTick(w, aCount);
    auto* f = static_cast<TDashboardListFrame*>(w);
    f->btnSelected->click();
    f->lbiSendPush->click();
}

TFrameFilterParams AdGalleryClubRecord(int aDays = 27) {
    TFrameFilterParams p = AdGalleryRecord(aDays);
    p.ClubId = TSysVarSettingsVantor::GetInstance().ClubId();
    p.ClubName = TSysVarSettingsVantor::GetInstance().ClubName();
    return p;
}

// The message centre's absents as the centre makes them.
QWidget* AdGalleryAbsents(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    GalleryScreens::UseFirstClub();
    const TAbsentListMaker& maker = ProgramAbsentListMaker();
    if (!maker) {
        c.Fail(QStringLiteral("Sem lista de ausentes."));
        return nullptr;
    }
    TfrFrame* f = maker(nullptr, {}, {});
    f->resize(TGallery::ShotSize);
    return f;
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("access-tab-loaded"), &AdGalleryTab, &AdGalleryTabLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("access-tab-hours"), &AdGalleryTab, &AdGalleryTabLoaded, [](QWidget* w) {
    TFrameDashboardCenterAccReqAccesses* tab = AdGalleryTabOf(w);
    tab->dtpStartDate->setDate(tab->dtpEndDate->date().addDays(-1));
    tab->btnRefreshPeriod->click();
    TGallery::Settle([tab] { return !tab->IsLoading(); }, 20000);
    tab->frmAccReqAccessesDashboard->ChooseView(1);
})

VANTOR_GALLERY_SHOT(QStringLiteral("access-tab-filters"), &AdGalleryTab, &AdGalleryTabLoaded,
                    [](QWidget* w) { AdGalleryTabOf(w)->mtvFilter->Open(); })

VANTOR_GALLERY_SHOT(QStringLiteral("access-tab-period-error"), &AdGalleryTab, &AdGalleryTabLoaded, [](QWidget* w) {
    TFrameDashboardCenterAccReqAccesses* tab = AdGalleryTabOf(w);
    tab->dtpStartDate->setDate(tab->dtpEndDate->date().addDays(-40));
    tab->btnRefreshPeriod->click();
})

// ---------------------------------------------------------------- weekly averages

namespace {

QWidget* AdGalleryWeekly(TGalleryContext& c) { return AdGalleryScreen(c, "TFrameAccReqAccessesWeeklyAverageDashboard", AdGalleryClubRecord()); }

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("access-weekly-loaded"), &AdGalleryWeekly, &AdGalleryListRows)

VANTOR_GALLERY_SHOT(QStringLiteral("access-weekly-grouped"), &AdGalleryWeekly, &AdGalleryListRows, [](QWidget* w) {
    auto* f = static_cast<TFrameAccReqAccessesWeeklyAverageDashboard*>(w);
    f->ViewModel()->SetGroupByEnumBinding(1);
    f->LoadData();
    TGallery::Settle([f] { return !f->ListViewModel()->IsLoading(); }, 20000);
    // The first level open, its members ticked by its box.
    if (TGridGroupModel* g = f->grdData->GroupModel(); g && g->GroupCount() > 0) {
        g->SetGroupChecked(0, true);
        f->grdData->expand(g->index(0, 0));
        emit f->grdData->CheckChanged();
    }
})

VANTOR_GALLERY_SHOT(QStringLiteral("access-weekly-menu"), &AdGalleryWeekly, &AdGalleryListRows, [](QWidget* w) {
    AdGalleryTick(w, 3);
    static_cast<TDashboardListFrame*>(w)->btnSelected->click();
})

VANTOR_GALLERY_SHOT(QStringLiteral("access-weekly-sendpanel"), &AdGalleryWeekly, &AdGalleryListRows, [](QWidget* w) { AdGallerySend(w, 4); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("access-weekly-empty"),
    [](TGalleryContext& c) -> QWidget* {
        TFrameFilterParams p = AdGalleryClubRecord();
        p.StartDate = TDateTime::FromDate(2015, 1, 5);
        p.EndDate = TDateTime::FromDate(2015, 1, 11);
        return AdGalleryScreen(c, "TFrameAccReqAccessesWeeklyAverageDashboard", p);
    },
    &AdGalleryListLoaded)

// ---------------------------------------------------------------- top entries

VANTOR_GALLERY_SHOT(
    QStringLiteral("access-topentries-loaded"),
    [](TGalleryContext& c) -> QWidget* { return AdGalleryScreen(c, "TFrameAccReqAccessesTopEnteriesDetailsDashboard", AdGalleryClubRecord()); },
    &AdGalleryListRows)

VANTOR_GALLERY_SHOT(
    QStringLiteral("access-topentries-sendpanel"),
    [](TGalleryContext& c) -> QWidget* { return AdGalleryScreen(c, "TFrameAccReqAccessesTopEnteriesDetailsDashboard", AdGalleryClubRecord()); },
    &AdGalleryListRows, [](QWidget* w) { AdGallerySend(w, 5); })

// ---------------------------------------------------------------- absences

namespace {

QWidget* AdGalleryAbsences(TGalleryContext& c) { return AdGalleryScreen(c, "TFrameAccReqAccessesAbsenceDashboard", AdGalleryRecord()); }

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("access-absences-loaded"), &AdGalleryAbsences, &AdGalleryListRows)

VANTOR_GALLERY_SHOT(QStringLiteral("access-absences-sleepers"), &AdGalleryAbsences, &AdGalleryListRows, [](QWidget* w) {
    auto* f = static_cast<TFrameAccReqAccessesAbsenceDashboard*>(w);
    f->rbSleepers->click();
    f->LoadData();
})

VANTOR_GALLERY_SHOT(QStringLiteral("access-absences-member-picker"), &AdGalleryAbsences, &AdGalleryListRows, [](QWidget* w) {
    auto* f = static_cast<TFrameAccReqAccessesAbsenceDashboard*>(w);
    f->mtvFilter->Open();
    f->edtEntity->setText(QStringLiteral("a"));
    f->btnSearchEntity->click();
})

VANTOR_GALLERY_SHOT(QStringLiteral("access-absences-sendpanel"), &AdGalleryAbsences, &AdGalleryListRows, [](QWidget* w) { AdGallerySend(w, 3); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("access-absences-empty"),
    [](TGalleryContext& c) -> QWidget* {
        TFrameFilterParams p = AdGalleryRecord();
        p.AbsenceDaysFrom = 300;
        p.AbsenceDaysTo = 356;
        return AdGalleryScreen(c, "TFrameAccReqAccessesAbsenceDashboard", p);
    },
    &AdGalleryListLoaded)

// ---------------------------------------------------------------- the message centre's absents

VANTOR_GALLERY_SHOT(QStringLiteral("messaging-centre-absent-loaded"), &AdGalleryAbsents, [](QWidget* w) {
    return AdGalleryIdle(w) && static_cast<TFrameContactList*>(w)->rcList->isEnabled();
}, [](QWidget* w) {
    // A range with members in it: 7 to 30 days.
    auto* f = static_cast<TFrameContactList*>(w);
    if (auto* from = f->findChild<QSpinBox*>(QStringLiteral("nbAbsenceDaysFrom"))) from->setValue(7);
    if (auto* to = f->findChild<QSpinBox*>(QStringLiteral("nbAbsenceDaysTo"))) to->setValue(30);
    f->LoadData();
})

VANTOR_GALLERY_SHOT(QStringLiteral("messaging-centre-absent-sleepers"), &AdGalleryAbsents, [](QWidget* w) {
    return AdGalleryIdle(w) && static_cast<TFrameContactList*>(w)->rcList->isEnabled();
}, [](QWidget* w) {
    auto* f = static_cast<TFrameContactList*>(w);
    if (auto* sleepers = f->findChild<QRadioButton*>(QStringLiteral("rbSleepers"))) sleepers->click();
    f->LoadData();
})
