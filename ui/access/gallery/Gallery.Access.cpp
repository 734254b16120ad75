// The access screens in the gallery: the notes tab of a member with notes
// (open ones, with the completed, a block being written with and without an
// end, the predefined notes, the completion question), of a prospect
// (comments only), in the sales screen; the zone editor new and existing;
// the device editor new (its wizard), existing on each tab, with the add
// popup and the removal question of a window; the access list loaded, with
// its drawer, more columns, the member picker, the menu, the delete
// question, the sending panel, an empty period and a refused load.

#include "DB.Client.AccDev.h"
#include "DB.Client.AccZone.h"
#include "DB.Client.Member.h"
#include "DB.Client.Notify.h"
#include "DB.Client.Prospec.h"
#include "DB.Schema.h"
#include "Frame.AccDev.CRUD.h"
#include "Frame.AccReqAccesses.Details.Dashboard.h"
#include "Frame.AccZone.CRUD.h"
#include "Frame.NotAcc.CRUD.h"
#include "Frame.SalesCRUD.h"
#include "Frame.SchADev.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Frame.SearchParts.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.Widgets.h"
#include "ViewModel.AccReqAccesses.Details.Dashboard.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The count covers the tasks of the whole process and ignores the widget, so a shot also waits for
// work that another screen still has running.
bool AccessGalleryIdle(QWidget*) { return TTaskRunner::Outstanding() == 0; }

// The first demo member with an entry block, and its club.
TNotesEntity AccessGalleryMember() {
    TDBClientMember members;
    for (int i = 1; i <= 12; ++i) {
        // Pads the number to five digits: 7 gives S00007.
        const QString code = QStringLiteral("S%1").arg(i, 5, 10, QLatin1Char('0'));
        TMember* m = members.GetByCustomerCode(code, false);
        if (!m) continue;
        TDBClientNotify notes;
        // The state filter -9999999 asks for completed notes as well as open ones, so a member
        // whose only block is completed also qualifies.
        const auto list = notes.GetAccessAndComment(qint32(m->Id()), -9999999);
        if (!list) continue;
        // Plain comments fail this cast; the first TNotAcc found settles the member and ends the
        // search.
        for (const TNotify* n : *list)
            if (dynamic_cast<const TNotAcc*>(n)) return NotesEntityOf(m);
    }
    // Nobody matched: callers recognise the default entity by its Id of 0 and report the failure
    // themselves.
    return {};
}

QWidget* AccessGalleryNotes(TGalleryContext& c, TNotesTabMode aMode, TNotesEntity aEntity) {
    if (!c.SignIn()) return nullptr;
    if (aEntity.Id == 0) {
        c.Fail(QStringLiteral("Sem pessoa com notas na demo."));
        return nullptr;
    }
    auto* page = new QWidget;
    page->resize(TGallery::ShotSize);
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    auto* tabs = new QTabWidget(page);
    tabs->setObjectName(QStringLiteral("tabs"));
    auto* notesPage = new QWidget(tabs);
    new QVBoxLayout(notesPage);
    notesPage->layout()->setContentsMargins(0, 0, 0, 0);
    // An empty page takes index 0 so that the notes sit at index 1, the index used both to select
    // the tab and to set its caption.
    tabs->addTab(new QWidget(tabs), QStringLiteral("Dados Pessoais"));
    tabs->addTab(notesPage, QStringLiteral("Notas"));
    tabs->setCurrentIndex(1);
    TNotesTabHost host;
    host.Mode = aMode;
    host.EditPermission = aMode == TNotesTabMode::CommentsOnly ? 151 : 51;
    host.ShowHelp = aMode == TNotesTabMode::AccessAndComments;
    // The frame reports its count through this callback, which rewrites the tab's caption. The
    // host has to be complete before the frame is constructed, because it is passed there.
    host.SetTitle = [tabs](const QString& aCount) { tabs->setTabText(1, NotesTab::Caption(QStringLiteral("Notas"), aCount)); };
    auto* notes = new TFrameNotAccCRUD(notesPage, host);
    notesPage->layout()->addWidget(notes);
    l->addWidget(tabs);
    // Gives the frame its person once it sits in the layout. The notes arrive later through a
    // task, which is why the shots wait for AccessGalleryIdle.
    notes->RefreshFrame(aEntity, true);
    return page;
}

// Gives nullptr when the page holds no notes frame; the shot steps use the result unchecked, so
// they fit only pages built by AccessGalleryNotes.
TFrameNotAccCRUD* AccessGalleryNotesOf(QWidget* w) { return w->findChild<TFrameNotAccCRUD*>(); }

QWidget* AccessGalleryMemberNotes(TGalleryContext& c) {
    // Signing in has to happen here already: AccessGalleryMember queries the server as an
    // argument, before AccessGalleryNotes reaches its own sign-in.
    if (!c.SignIn()) return nullptr;
    return AccessGalleryNotes(c, TNotesTabMode::AccessAndComments, AccessGalleryMember());
}

// The demo prospect with comments (the last one).
QWidget* AccessGalleryProspectNotes(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    TDBClientNotify notes;
    TDBClientProspec prospects;
    // Walks the ids downwards, so the highest match wins. The count comes first and leaves the
    // second query to ids with at least two comments; that query then drops those that are not
    // prospects.
    for (qint32 id = 3000; id > 0; --id) {
        if (notes.CountComment(id, -9999999) < 2 || !prospects.Get(id, false)) continue;
        return AccessGalleryNotes(c, TNotesTabMode::CommentsOnly, TNotesEntity{id, 0});
    }
    c.Fail(QStringLiteral("Sem prospect com notas na demo."));
    return nullptr;
}

QWidget* AccessGalleryNewDevice(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    // The record keeps its default id, which opens the editor as new. It is a local variable and
    // the frame outlives it, so the constructor must take what it needs before it returns.
    TAccDev record;
    auto* f = new TFrameAccDevCRUD(nullptr, &record, nullptr);
    f->resize(TGallery::ShotSize);
    return f;
}

QWidget* AccessGalleryDevice(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    TDBClientAccDev client;
    const auto all = client.GetAll(false);
    TAccDev record;
    // The device is found by name, and just its id goes into the record; the frame reads the rest
    // itself. A null list and a missing name both leave the id at 0 and end in the failure below.
    if (all)
        for (const TAccDev* d : *all)
            if (d->DeviceName() == QStringLiteral("Leitor biométrico spa")) record.SetId(d->Id());
    if (record.Id() == 0) {
        c.Fail(QStringLiteral("Leitor biométrico spa não existe."));
        return nullptr;
    }
    auto* f = new TFrameAccDevCRUD(nullptr, &record, nullptr);
    f->resize(TGallery::ShotSize);
    return f;
}

// An idle runner alone is not enough, as it may be idle before the device has been read; the id
// shows that the frame has its record. The cast requires a page built by one of the device
// builders.
bool AccessGalleryDeviceLoaded(QWidget* w) { return static_cast<TFrameAccDevCRUD*>(w)->AccDevId() != 0 && AccessGalleryIdle(w); }

QWidget* AccessGalleryZone(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    TDBClientAccZone client;
    const auto all = client.GetAll();
    TAccZone record;
    if (all)
        for (const TAccZone* z : *all)
            if (z->Description() == QStringLiteral("Piscina")) record.SetId(z->Id());
    // Covers both a null list and a list without that zone, since either leaves the id at 0.
    if (record.Id() == 0) {
        c.Fail(QStringLiteral("Piscina não existe."));
        return nullptr;
    }
    auto* f = new TFrameAccZoneCRUD(nullptr, &record, nullptr);
    f->resize(TGallery::ShotSize);
    return f;
}

QWidget* AccessGalleryNewZone(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    TAccZone record;
    auto* f = new TFrameAccZoneCRUD(nullptr, &record, nullptr);
    f->resize(TGallery::ShotSize);
    return f;
}

// The sales screen opened for a member with notes, on its "Notas" tab.
class TAccessSalesPage : public QWidget, public iDestroyFrame {
public:
    explicit TAccessSalesPage(qint64 aCustomer) {
        // The settings are one shared instance, so the club and company are set before the screen
        // is built and stay set for whatever runs after it.
        auto& s = TSysVarSettingsVantor::GetInstance();
        s.SetClubId(1);
        s.SetClubName(QStringLiteral("Clube Centro"));
        s.SetCompanyId(1);
        resize(TGallery::ShotSize);
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        TFrameSalesCRUD::TOpening opening;
        opening.CustomerId = aCustomer;
        Screen = new TFrameSalesCRUD(this, this, std::make_shared<TSalesCallbacks>(), opening);
        l->addWidget(Screen);
    }
    // A request to close the screen is ignored, so it stays on the page while the shot is taken.
    void DestroyFrame(QWidget*) override {}
    TFrameSalesCRUD* Screen;
};

}  // namespace

// A registration names the shot, the function that builds its page, the test that the page is
// ready and, where needed, a step that brings it to the state to be shown.
VANTOR_GALLERY_SHOT(QStringLiteral("access-notes-member"), &AccessGalleryMemberNotes, &AccessGalleryIdle)
VANTOR_GALLERY_SHOT(QStringLiteral("access-notes-completed"), &AccessGalleryMemberNotes, &AccessGalleryIdle,
                    [](QWidget* w) { AccessGalleryNotesOf(w)->chkShowCompleted->click(); })
VANTOR_GALLERY_SHOT(QStringLiteral("access-notes-block"), &AccessGalleryMemberNotes, &AccessGalleryIdle, [](QWidget* w) {
    TFrameNotAccCRUD* n = AccessGalleryNotesOf(w);
    // The toggle is clicked rather than set, so the frame's own click handling runs and the
    // block's controls follow.
    n->btnIsNotAcc->click();
    n->edDescription->setText(QStringLiteral("Acesso suspenso até entregar o atestado"));
})
VANTOR_GALLERY_SHOT(QStringLiteral("access-notes-dates"), &AccessGalleryMemberNotes, &AccessGalleryIdle, [](QWidget* w) {
    TFrameNotAccCRUD* n = AccessGalleryNotesOf(w);
    n->btnIsNotAcc->click();
    // Ticking the end comes after the block is switched on, because the end date belongs to a
    // block.
    n->chkEnd->click();
    n->edDescription->setText(QStringLiteral("Quotas em atraso"));
})
VANTOR_GALLERY_SHOT(QStringLiteral("access-notes-predefined"), &AccessGalleryMemberNotes, &AccessGalleryIdle,
                    [](QWidget* w) { AccessGalleryNotesOf(w)->btnWarning->click(); })
VANTOR_GALLERY_SHOT(QStringLiteral("access-notes-complete-question"), &AccessGalleryMemberNotes, &AccessGalleryIdle,
                    [](QWidget* w) { AccessGalleryNotesOf(w)->CompleteRow(0); })
VANTOR_GALLERY_SHOT(QStringLiteral("access-notes-comments"), &AccessGalleryProspectNotes, &AccessGalleryIdle)
VANTOR_GALLERY_SHOT(
    QStringLiteral("sales-crud-notes"),
    [](TGalleryContext& c) -> QWidget* {
        // Signs in before the member is looked up, since that lookup already queries the server.
        if (!c.SignIn()) return nullptr;
        const TNotesEntity member = AccessGalleryMember();
        if (member.Id == 0) {
            c.Fail(QStringLiteral("Sem cliente com notas na demo."));
            return nullptr;
        }
        return new TAccessSalesPage(member.Id);
    },
    [](QWidget* w) { return AccessGalleryIdle(w) && !static_cast<TAccessSalesPage*>(w)->Screen->IsLoadingData(); },
    [](QWidget* w) {
        auto* s = static_cast<TAccessSalesPage*>(w)->Screen;
        // The notes page is found by its object name rather than by a tab index, so the shot does
        // not depend on the order of the tabs. If the name is missing, the current tab simply
        // stays.
        if (auto* page = s->findChild<QWidget*>(QStringLiteral("tbiNotity"))) s->tbcSales()->setCurrentWidget(page);
    })

VANTOR_GALLERY_SHOT(QStringLiteral("access-zone-new"), &AccessGalleryNewZone, &AccessGalleryIdle)
VANTOR_GALLERY_SHOT(QStringLiteral("access-zone-existing"), &AccessGalleryZone,
                    [](QWidget* w) { return static_cast<TFrameAccZoneCRUD*>(w)->AccZoneId() != 0 && AccessGalleryIdle(w); })

VANTOR_GALLERY_SHOT(QStringLiteral("access-device-new-wizard"), &AccessGalleryNewDevice, &AccessGalleryIdle)
VANTOR_GALLERY_SHOT(QStringLiteral("access-device-validations"), &AccessGalleryDevice, &AccessGalleryDeviceLoaded,
                    [](QWidget* w) { static_cast<TFrameAccDevCRUD*>(w)->tcTabs->setCurrentIndex(TFrameAccDevCRUD::tiValidations); })
VANTOR_GALLERY_SHOT(QStringLiteral("access-device-configurations"), &AccessGalleryNewDevice, &AccessGalleryIdle, [](QWidget* w) {
    auto* f = static_cast<TFrameAccDevCRUD*>(w);
    f->edDeviceName->setText(QStringLiteral("Torniquete piscina"));
    // QLineEdit sends textEdited for typing but not for setText, so the signal is emitted by hand
    // to let the editor react as if the name had been typed.
    emit f->edDeviceName->textEdited(f->edDeviceName->text());
})
VANTOR_GALLERY_SHOT(QStringLiteral("access-device-schedules"), &AccessGalleryDevice, &AccessGalleryDeviceLoaded,
                    [](QWidget* w) { static_cast<TFrameAccDevCRUD*>(w)->tcTabs->setCurrentIndex(TFrameAccDevCRUD::tiSchedules); })
VANTOR_GALLERY_SHOT(QStringLiteral("access-device-add-schedule"), &AccessGalleryDevice, &AccessGalleryDeviceLoaded, [](QWidget* w) {
    auto* f = static_cast<TFrameAccDevCRUD*>(w);
    // The tab is brought to the front first, so that the button is visible when its popup opens.
    f->tcTabs->setCurrentIndex(TFrameAccDevCRUD::tiSchedules);
    f->frmSchADev->btnAdd->click();
})
VANTOR_GALLERY_SHOT(QStringLiteral("access-device-remove-schedule"), &AccessGalleryDevice, &AccessGalleryDeviceLoaded, [](QWidget* w) {
    auto* f = static_cast<TFrameAccDevCRUD*>(w);
    f->tcTabs->setCurrentIndex(TFrameAccDevCRUD::tiSchedules);
    // Row 0 must exist, so the demo device needs at least one window for this question to appear.
    f->frmSchADev->RemoveRow(0);
})

// ---------------------------------------------------------------- the access list

namespace {

// The passages of the week before the seed's day, every movement.
QWidget* AccessGalleryList(TGalleryContext& c, QDate aFrom = QDate(2025, 12, 29), QDate aTo = QDate(2026, 1, 5), int aMove = -9999999) {
    if (!c.SignIn()) return nullptr;
    // Has to run before the club's id and name are read from the settings further down.
    GalleryScreens::UseFirstClub();
    TFrameFilterParams p;
    // The days and the hours travel in separate fields: the dates give 29 December to 5 January,
    // and the times 00:00 to 23:59:59.
    p.StartDate = TDateTime::FromDate(aFrom);
    p.EndDate = TDateTime::FromDate(aTo);
    p.StartTime = TDateTime::FromTime(0, 0);
    p.EndTime = TDateTime::FromTime(23, 59, 59);
    p.ClubId = TSysVarSettingsVantor::GetInstance().ClubId();
    p.ClubName = TSysVarSettingsVantor::GetInstance().ClubName();
    // -9999999 stands for no restriction in all four filters; the texts set next are the captions
    // that go with it.
    p.AccZoneId = p.AccDevId = p.EntityId = p.EntityTypeEnum = -9999999;
    p.AccZoneDesc = p.AccDevDesc = QStringLiteral("Todos");
    p.EntityTypeEnumDesc = QStringLiteral("Todas");
    p.AccReqMoveFilter = aMove;
    p.AccReqMoveFilterDescription = QStringLiteral("Todos");
    TScreenArgs args;
    args.SetParams(p);
    return GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameAccReqAccessesDetailsDashboard"), TScreenHost(), args);
}

// The cast holds because AccessGalleryList asks for the screen by this class's name.
TFrameAccReqAccessesDetailsDashboard* AccessGalleryFrame(QWidget* w) { return static_cast<TFrameAccReqAccessesDetailsDashboard*>(w); }

bool AccessGalleryRows(QWidget* w) {
    auto* f = AccessGalleryFrame(w);
    // Idle is also true before the first load begins, so a started frame with data rows is
    // required too. A list that stays empty never passes this test, and the shots without rows
    // therefore do not use it.
    return AccessGalleryIdle(w) && f->IsStarted() && f->grdData->HasDataRows();
}

// The first rows ticked.
void AccessGalleryTick(QWidget* w, int aCount) {
    auto* f = AccessGalleryFrame(w);
    int ticked = 0;
    // Stops at the end of the list when it has fewer rows than aCount.
    for (int r = 0; r < f->ViewModel()->RowCount() && ticked < aCount; ++r) {
        f->ViewModel()->Rows()->SetChecked(r, 0, true);
        ++ticked;
    }
    // The ticks went straight into the model, past the grid, so the grid's signal is sent by hand
    // for the frame to notice the new selection.
    emit f->grdData->CheckChanged();
}

}  // namespace

// The lambda is needed because default arguments are not part of a function pointer's type:
// AccessGalleryList itself would still demand its dates and its movement.
VANTOR_GALLERY_SHOT(QStringLiteral("access-list-loaded"), [](TGalleryContext& c) -> QWidget* { return AccessGalleryList(c); }, &AccessGalleryRows)

VANTOR_GALLERY_SHOT(
    QStringLiteral("access-list-filters"), [](TGalleryContext& c) -> QWidget* { return AccessGalleryList(c); }, &AccessGalleryRows,
    [](QWidget* w) { AccessGalleryFrame(w)->mtvFilter->Open(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("access-list-columns"), [](TGalleryContext& c) -> QWidget* { return AccessGalleryList(c); }, &AccessGalleryRows,
    [](QWidget* w) {
        // The chooser in the drawer, more columns ticked (they show at the next load).
        auto* f = AccessGalleryFrame(w);
        // A column box that is not found by its name is passed over, and the others are still
        // ticked.
        for (const char* name : {"chkColumnCardNumber", "chkColumnAccDevIdInDeviceName", "chkColumnAccDevIdOutDeviceName", "chkColumnAccZoneIdDescription"})
            if (auto* box = f->findChild<QCheckBox*>(QString::fromLatin1(name))) box->setChecked(true);
        f->mtvFilter->Open();
        // Scrolling comes after the drawer is opened, when the scroll area can be laid out and the
        // column chooser has a position to scroll to.
        if (auto* scroll = f->mtvFilter->findChild<QScrollArea*>(QStringLiteral("scrFilters"))) scroll->ensureWidgetVisible(f->lytColumns, 0, 0);
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("access-list-member-picker"), [](TGalleryContext& c) -> QWidget* { return AccessGalleryList(c); }, &AccessGalleryRows,
    [](QWidget* w) {
        auto* f = AccessGalleryFrame(w);
        // Replaces the unrestricted entity type set by AccessGalleryList before the search button
        // is clicked, so the type is in place when the picker opens.
        f->ViewModel()->SetEntityTypeEnumBinding1(0, QStringLiteral("Cliente"));
        f->mtvFilter->Open();
        f->edtEntity->setText(QStringLiteral("a"));
        f->btnSearchEntity->click();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("access-list-menu"), [](TGalleryContext& c) -> QWidget* { return AccessGalleryList(c); }, &AccessGalleryRows,
    [](QWidget* w) {
        // The rows are ticked before the menu button is clicked, so the menu opens with a
        // selection of three.
        AccessGalleryTick(w, 3);
        AccessGalleryFrame(w)->btnSelected->click();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("access-list-delete"), [](TGalleryContext& c) -> QWidget* { return AccessGalleryList(c); }, &AccessGalleryRows,
    [](QWidget* w) {
        AccessGalleryTick(w, 1);
        AccessGalleryFrame(w)->btnSelected->click();
        // The delete entry belongs to the menu opened by the previous click, so the two clicks
        // must keep this order.
        AccessGalleryFrame(w)->lbiDelete->click();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("access-list-sendpanel"), [](TGalleryContext& c) -> QWidget* { return AccessGalleryList(c); }, &AccessGalleryRows,
    [](QWidget* w) {
        // Up to four rows are ticked first, as the sending panel works on the selection.
        AccessGalleryTick(w, 4);
        AccessGalleryFrame(w)->btnSelected->click();
        AccessGalleryFrame(w)->lbiSendPush->click();
    })

VANTOR_GALLERY_SHOT(QStringLiteral("access-list-empty"), [](TGalleryContext& c) -> QWidget* {
    // This period replaces the default one to get a list without rows, so the shot is registered
    // without AccessGalleryRows, which would wait for rows in vain.
    return AccessGalleryList(c, QDate(2020, 1, 6), QDate(2020, 1, 12));
})

// A movement filter the server does not know: it refuses the load.
VANTOR_GALLERY_SHOT(
    QStringLiteral("access-list-error"),
    [](TGalleryContext& c) -> QWidget* { return AccessGalleryList(c, QDate(2025, 12, 29), QDate(2026, 1, 5), 9); },
    [](QWidget* w) { return AccessGalleryIdle(w) && AccessGalleryFrame(w)->IsPopupOpen(TfrFrame::TBasePopup::Info); })
