// The class-group dashboards in the gallery: the summary of the slots (and
// as a trainer without the right to see the others' class groups sees it),
// the detail of one slot's members, with the column chooser open and with
// two members ticked for an SMS.

#include "DB.Client.SchCEnt.h"
#include "DB.Schema.Views.h"
#include "Frame.ClassDt.Dashboard.h"
#include "Frame.ClassDt.DashboardSummary.h"
#include "Frame.SearchParts.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.ClassDt.Dashboard.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

constexpr int kGalleryClassGroupsAll = -9999999;

QWidget* ClassGroupsGallerySummary(TGalleryContext& c) {
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameClassDtDashboardSummary"), TScreenHost(), TScreenArgs());
}

// The detail of the juniors' Monday slot, as its summary link opens it.
QWidget* ClassGroupsGalleryDetail(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    GalleryScreens::UseFirstClub();
    TDBClientSchCEnt client;
    const auto groupSlots = client.GetSchCEntSubscribersNumber(int(TSysVarSettingsVantor::GetInstance().ClubId()), kGalleryClassGroupsAll,
                                                          kGalleryClassGroupsAll, kGalleryClassGroupsAll, kGalleryClassGroupsAll,
                                                          kGalleryClassGroupsAll, kGalleryClassGroupsAll, true);
    TSchCEntSubscribersDetailed* slot = nullptr;
    if (groupSlots)
        for (TSchCEntSubscribersDetailed* s : *groupSlots)
            if (!slot && s->ClassDtShortDesc() == QLatin1String("KIDS")) slot = s;
    TScreenArgs args;
    args.SetRecord(slot);
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameClassDtDashboard"), TScreenHost(), args);
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-classgroups-loaded"), &ClassGroupsGallerySummary)

// A trainer without "Ver turmas de qualquer professor": the picker fixed on them.
VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-classgroups-trainer-only"),
    [](TGalleryContext& c) -> QWidget* {
        if (!c.SignIn()) return nullptr;
        auto& session = TSysConnection::GetInstance();
        const qint64 entity = session.EntityId();
        const QString name = session.Name();
        TDBClientSchCEnt client;
        const auto groupSlots = client.GetSchCEntSubscribersNumber(kGalleryClassGroupsAll, kGalleryClassGroupsAll, kGalleryClassGroupsAll,
                                                              kGalleryClassGroupsAll, kGalleryClassGroupsAll, kGalleryClassGroupsAll,
                                                              kGalleryClassGroupsAll, true);
        qint64 trainer = 0;
        QString trainerName;
        if (groupSlots)
            for (TSchCEntSubscribersDetailed* s : *groupSlots)
                if (s->TrainerName() == QLatin1String("Bruno Treinador")) {
                    trainer = s->TrainerId();
                    trainerName = s->TrainerName();
                }
        if (trainer <= 0) return nullptr;
        session.SetEntityId(trainer);
        session.SetName(trainerName);
        session.SetDeniedRolesUI(QStringLiteral("#946;"));
        QWidget* w = ClassGroupsGallerySummary(c);
        session.SetDeniedRolesUI(QString());
        session.SetEntityId(entity);
        session.SetName(name);
        return w;
    },
    {}, [](QWidget* w) { static_cast<TFrameClassDtDashboardSummary*>(w)->mtvFilter->Open(); })

VANTOR_GALLERY_SHOT(QStringLiteral("dashboards-classgroup-loaded"), &ClassGroupsGalleryDetail)

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-classgroup-columns"), &ClassGroupsGalleryDetail, {},
    [](QWidget* w) {
        auto* f = static_cast<TFrameClassDtDashboard*>(w);
        // Fewer columns: the last booking and entry come into view beside the drawer.
        for (const char* name : {"chkColumnClassDtDescription", "chkColumnBirthday", "chkColumnPhone", "chkColumnPhone2", "chkColumnEmail",
                                 "chkColumnSeasonDescription"})
            if (auto* check = f->findChild<QCheckBox*>(QString::fromLatin1(name))) check->setChecked(false);
        f->LoadData();
        f->mtvFilter->Open();
        // The drawer at its end: the column chooser in view.
        if (auto* scroll = f->mtvFilter->findChild<QScrollArea*>()) scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("dashboards-classgroup-send"), &ClassGroupsGalleryDetail, {},
    [](QWidget* w) {
        auto* f = static_cast<TFrameClassDtDashboard*>(w);
        TViewModelClassDtDashboardV2* vm = f->ViewModel();
        const int check = vm->Rows()->CheckField();
        for (int i = 0; i < 2 && i < vm->RowCount(); ++i) vm->Rows()->SetChecked(i, check, true);
        emit f->grdData->CheckChanged();
        f->btnSelected->click();
        f->lbiSendSms->click();
    })
