// "Lista de Contactos" over the demo company on the seed's day: the members
// loaded, with the drawer, the send menu, none found and refused by the
// server; the prospects open (also scrolled sideways) and lost; the birthdays over New Year and none;
// the sending panel over the members.

#include "Frame.MessageCenter.BirthdayMember.h"
#include "Frame.MessageCenter.Members.h"
#include "Frame.MessageCenter.Prospec.h"
#include "Frame.MessageCenter.h"
#include "Frame.SearchParts.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "ViewModel.BirthdayMember.h"
#include "iView.Lookup.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

namespace {

TFrameMessageCenter* GalleryCentre(TGalleryContext& c) {
    TScreenHost host;
    host.FrameShortcut = [](TDBObject*) {};
    host.CreditsShortcut = [](int) {};
    return dynamic_cast<TFrameMessageCenter*>(GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameMessageCenter"), host));
}

QWidget* GalleryCentreShot(TGalleryContext& c) { return GalleryCentre(c); }

void GalleryCentreTab(QWidget* w, int aTab) {
    auto* f = static_cast<TFrameMessageCenter*>(w);
    f->tcMenu->setCurrentIndex(aTab);
}

void GalleryTick(TFrameContactList& aList, int aRows) {
    TGridModel* m = aList.grdData->GridModel();
    for (int r = 0; r < aRows && r < m->RowCount(); ++r) m->SetChecked(r, 0, true);
    emit m->CheckChanged();
}

TFrameMessageCenterMembers* GalleryMembers(QWidget* w) { return static_cast<TFrameMessageCenter*>(w)->frmClients; }

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("messaging-centre-members-loaded"), &GalleryCentreShot)
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-centre-members-filters"), &GalleryCentreShot, {},
                    [](QWidget* w) { GalleryMembers(w)->btnFilter->click(); })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-centre-members-menu"), &GalleryCentreShot, {}, [](QWidget* w) {
    TFrameMessageCenterMembers* m = GalleryMembers(w);
    GalleryTick(*m, 3);
    m->btnSelected->click();
})
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-centre-members-empty"), &GalleryCentreShot, {}, [](QWidget* w) {
    // Nobody was cancelled since a day still to come.
    TFrameMessageCenterMembers* m = GalleryMembers(w);
    m->ChooseStatus(MessageCenterMembers::sfCancelled, QStringLiteral("Cancelados"));
    m->deStartDate->setDate(TDateTime::Now().Date().addYears(1));
    m->LoadData();
})
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-centre-members-error"), &GalleryCentreShot, {}, [](QWidget* w) {
    // A tag text longer than the server takes in a request's path.
    TFrameMessageCenterMembers* m = GalleryMembers(w);
    if (m->frmTagNames) m->frmTagNames->ShowTagNames(QStringLiteral("#") + QString(17000, QLatin1Char('X')) + QLatin1Char(';'), false, true);
    m->LoadData();
})
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-centre-prospects-loaded"), &GalleryCentreShot, {},
                    [](QWidget* w) { GalleryCentreTab(w, TFrameMessageCenter::tbProspec); })
// Scrolled sideways to the stage, where the list is wider than its room (the
// columns fit the workspace at 1366 x 768): the tick and the "ID" stay at the
// left.
VANTOR_GALLERY_SHOT(
    QStringLiteral("messaging-centre-prospects-scrolled"), &GalleryCentreShot,
    [](QWidget* w) {
        GalleryCentreTab(w, TFrameMessageCenter::tbProspec);
        TFrameMessageCenterProspec* p = static_cast<TFrameMessageCenter*>(w)->frmProspec;
        return p && p->ViewModel()->RowCount() > 0;
    },
    [](QWidget* w) {
        TFrameMessageCenterProspec* p = static_cast<TFrameMessageCenter*>(w)->frmProspec;
        p->grdData->SelectSourceRow(1);
        p->grdData->horizontalScrollBar()->setValue(p->grdData->horizontalScrollBar()->maximum());
    })
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-centre-prospects-lost"), &GalleryCentreShot, {}, [](QWidget* w) {
    GalleryCentreTab(w, TFrameMessageCenter::tbProspec);
    TFrameMessageCenterProspec* p = static_cast<TFrameMessageCenter*>(w)->frmProspec;
    p->rbLost->setChecked(true);
    p->LoadData();
})
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-centre-birthdays-loaded"), &GalleryCentreShot, {}, [](QWidget* w) {
    GalleryCentreTab(w, TFrameMessageCenter::tbBirthday);
    TFrameMessageCenterBirthdayMember* b = static_cast<TFrameMessageCenter*>(w)->frmBithdayMember;
    const QDate today = TDateTime::Now().Date();
    b->deStartDate->setDate(QDate(today.year() - 1, 12, 20));
    b->deEndDate->setDate(QDate(today.year(), 1, 20));
    b->LoadData();
})
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-centre-birthdays-empty"), &GalleryCentreShot, {}, [](QWidget* w) {
    GalleryCentreTab(w, TFrameMessageCenter::tbBirthday);
    TFrameMessageCenterBirthdayMember* b = static_cast<TFrameMessageCenter*>(w)->frmBithdayMember;
    // The cancelled members born on 29 February.
    b->ViewModel()->SetMemberStatusEnumBinding(4, QStringLiteral("Cancelado"));
    b->ShowFilters();
    b->deStartDate->setDate(QDate(2028, 2, 29));
    b->deEndDate->setDate(QDate(2028, 2, 29));
    b->LoadData();
})
VANTOR_GALLERY_SHOT(QStringLiteral("messaging-centre-sendpanel"), &GalleryCentreShot, {}, [](QWidget* w) {
    TFrameMessageCenterMembers* m = GalleryMembers(w);
    GalleryTick(*m, 4);
    m->btnSelected->click();
    m->lbiSendSms->click();
})
