// The member editor's remaining tabs in the gallery, each over a member of
// the demo company (S00004 has staff, history, cards, tasks, appointments
// and entries): associated staff (and its list open), cards (and the card
// popup), customer code (new and saved), health number, activity (loaded,
// a member without data, the interest dialog), the enrolment panel with its
// lead sources; the quick view (card,
// entries, legend, a won prospect) and the birthday list.

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.BirthdayMember.h"
#include "Frame.Custom.h"
#include "Frame.EntDocHealthSystem.h"
#include "Frame.Ident.h"
#include "Frame.MbrStat.h"
#include "Members.Widgets.h"
#include "Frame.Member.DashboardV2.h"
#include "Frame.MemberAssocEntities.h"
#include "Frame.MemberDetail.h"
#include "Gallery.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.BirthdayMember.h"
#include "ViewModel.Member.CRUD.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A stand-in for the member editor: its view model, a heading and one tab.
class TTabHost : public TfrFrame {
public:
    // Callers pass the same object as aTab and aSub: one pointer serves for layout and ownership,
    // the other for the member calls. The constructor loads nothing; NewMember or LoadByCode is
    // called afterwards, when the tab already has its view model and the MemberChanged connection
    // exists.
    TTabHost(const QString& aHeading, TfrFrame* aTab, iMemberSubFrame* aSub) : VM(new TViewModelMemberCRUD(this)), Tab(aTab) {
        resize(TGallery::ShotSize);
        auto* rows = new QVBoxLayout(this);
        rows->setContentsMargins(24, 12, 24, 12);
        auto* heading = new QLabel(QStringLiteral("Ficha do cliente · ") + aHeading, this);
        QFont f = heading->font();
        f.setPixelSize(22);
        f.setBold(true);
        heading->setFont(f);
        rows->addWidget(heading);
        // The tab was made without a parent; from here the host owns it and deletes it.
        aTab->setParent(this);
        rows->addWidget(aTab, 1);
        aSub->SetMemberViewModel(VM);
        WatchTasks(&VM->Tasks());
        // The member in the signal is ignored, since the tab was given the view model above. Using
        // the host as context ends the connection with the host, which also owns the tab behind
        // aSub.
        QObject::connect(VM, &TViewModelMemberCRUD::MemberChanged, this, [aSub](TMember*) { aSub->ShowMember(); });
    }
    // Loads in two steps: a task turns the customer code into an id, then GetMember reads the
    // member by that id. A code that is not found becomes 0 and is still passed on to GetMember.
    void LoadByCode(const QString& aCode) {
        VM->Tasks().Run(
            QStringLiteral("code"),
            [aCode] {
                // The client lives only inside the task, so just the id leaves it, never the
                // pointer to the member.
                TDBClientMember client;
                const TMember* m = client.GetByCustomerCode(aCode, false);
                return m ? qint32(m->Id()) : 0;
            },
            [this](qint32&& aId) {
                // Only failure is handled here; a loaded member reaches the tab through the
                // MemberChanged connection.
                VM->GetMember(aId, true, [this](bool aOk, const QString& aMessage) {
                    if (!aOk) ShowBaseErrorMessage(aMessage);
                });
            });
    }
    TViewModelMemberCRUD* VM;
    TfrFrame* Tab;
};

// Two unchecked casts: the widget must be a TTabHost and TTab the type its factory used, such as
// TFrameIdent for Cards. The quick view and birthday widgets have no such host.
template <typename TTab>
TTab* TabOf(QWidget* w) {
    return static_cast<TTab*>(static_cast<TTabHost*>(w)->Tab);
}

// TTab has to be both a TfrFrame and an iMemberSubFrame, and constructible from a null parent. The
// company is set before the tab exists, so its constructor can already rely on it.
template <typename TTab>
QWidget* Tab(TGalleryContext& c, const QString& aHeading, const QString& aCode) {
    if (!c.SignIn()) return nullptr;
    TSysVarSettingsVantor::GetInstance().SetCompanyId(1);
    auto* tab = new TTab(nullptr);
    auto* host = new TTabHost(aHeading, tab, tab);
    // An empty code means a new member: QString() goes to NewMember, while S00004 goes to
    // LoadByCode.
    if (aCode.isEmpty()) host->VM->NewMember();
    else host->LoadByCode(aCode);
    return host;
}

QWidget* Staff(TGalleryContext& c) { return Tab<TFrameMemberAssocEntities>(c, QStringLiteral("Acompanhamento"), QStringLiteral("S00004")); }
QWidget* Cards(TGalleryContext& c) {
    // Set before Tab constructs the TFrameIdent, so the frame finds the check off from the start.
    TSysVarSettingsVantor::GetInstance().SetCheckFingerprint(false);
    return Tab<TFrameIdent>(c, QStringLiteral("Cartões"), QStringLiteral("S00004"));
}
QWidget* Activity(TGalleryContext& c) { return Tab<TFrameMemberDashboardV2>(c, QStringLiteral("Atividade"), QStringLiteral("S00004")); }
bool ActivityLoaded(QWidget* w) { return TabOf<TFrameMemberDashboardV2>(w)->IsLoaded(); }

// A summary as the agenda reads it, for the quick view.
TMemberDetailView* Summary(QObject* aOwner, int aStatus, int aLastEntryDays) {
    auto* v = new TMemberDetailView();
    // The record has no parent, so its life is tied to aOwner. A QWidget deletes its children
    // before destroyed is emitted, so a frame inside the owner is gone before the record it shows.
    QObject::connect(aOwner, &QObject::destroyed, [v] { delete v; });
    // The demo member's key, read once for the picture.
    TDBClientMember client;
    const TMember* m = client.GetByCustomerCode(QStringLiteral("S00004"), false);
    // Only the key comes from the database, 0 if the code is not found; the other fields are set
    // here and do not depend on the stored member.
    v->SetId(m ? qint32(m->Id()) : 0);
    v->SetName(QStringLiteral("Sofia Silva Ferreira"));
    v->SetCustomCod(QStringLiteral("S00004"));
    v->SetGenderId(1);
    v->SetBirthday(TDateTime::FromDate(1963, 4, 4));
    v->SetMemberStatus(aStatus);
    // Payment follows the status: 1 gives true, while 3 and 4, used by the legend and cancelled
    // shots, give false.
    v->SetPaymentOk(aStatus == 1);
    v->SetCellPhone(QStringLiteral("912345678"));
    v->SetEmail(QStringLiteral("socio4@exemplo.pt"));
    v->SetNewMemberStatus(1);
    // Counts back from today so the picture does not age: 3 gives the date three days ago plus
    // eight hours.
    v->SetLastEntryDate(TDateTime::Today().AddDays(-aLastEntryDays).AddHours(8));
    return v;
}

// Returns the outer frame, not the quick view inside it; the later steps reach the inner one
// through Quick.
QWidget* QuickView(TGalleryContext& c, int aStatus, int aDays) {
    if (!c.SignIn()) return nullptr;
    auto* w = new TfrFrame();
    w->resize(TGallery::ShotSize);
    auto* frame = new TFrameMemberDetail(w, false, true);
    // Quick finds the frame by this name, so both strings must stay equal.
    frame->setObjectName(QStringLiteral("quick"));
    frame->setGeometry(437, 24, 440, 600);  // inside the workspace a screen gets
    frame->RefreshFrame(Summary(w, aStatus, aDays));
    return w;
}

// Gives null for a widget without such a child, and the callers use the result unchecked, so pass
// only what QuickView returned.
TFrameMemberDetail* Quick(QWidget* w) { return w->findChild<TFrameMemberDetail*>(QStringLiteral("quick")); }

QWidget* Birthdays(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    TSysVarSettingsVantor::GetInstance().SetCompanyId(1);
    auto* w = new TFrameBirthdayMember(nullptr, false);
    w->resize(TGallery::ShotSize);
    // Most demo members have no status yet: every status.
    w->cbMemberStatus()->setCurrentIndex(0);
    // Called after the status filter is changed, so the list is loaded with it.
    w->LoadData();
    return w;
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("members-tab-staff-loaded"), &Staff)
VANTOR_GALLERY_SHOT(QStringLiteral("members-tab-staff-new"),
                    [](TGalleryContext& c) { return Tab<TFrameMemberAssocEntities>(c, QStringLiteral("Acompanhamento"), QString()); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-tab-staff-list"), &Staff, {}, [](QWidget* w) {
    TabOf<TFrameMemberAssocEntities>(w)->ButtonClick(TFrameMemberAssocEntities::skTrainer);
})

VANTOR_GALLERY_SHOT(QStringLiteral("members-tab-cards-loaded"), &Cards)
VANTOR_GALLERY_SHOT(QStringLiteral("members-tab-cards-popup"), &Cards, {}, [](QWidget* w) {
    TFrameIdent* tab = TabOf<TFrameIdent>(w);
    tab->btnNewClick();
    tab->lblShowMoreOptionsClick();
})
VANTOR_GALLERY_SHOT(QStringLiteral("members-tab-cards-delete"), &Cards, {}, [](QWidget* w) { TabOf<TFrameIdent>(w)->RemoveRow(0); })

VANTOR_GALLERY_SHOT(QStringLiteral("members-tab-code-new"),
                    [](TGalleryContext& c) { return Tab<TFrameCustom>(c, QStringLiteral("Código de cliente"), QString()); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-tab-code-saved"),
                    [](TGalleryContext& c) { return Tab<TFrameCustom>(c, QStringLiteral("Código de cliente"), QStringLiteral("S00004")); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-tab-health"), [](TGalleryContext& c) {
    return Tab<TFrameEntDocHealthSystem>(c, QStringLiteral("Subsistema de saúde"), QStringLiteral("S00004"));
})

VANTOR_GALLERY_SHOT(QStringLiteral("members-tab-activity-loaded"), &Activity, &ActivityLoaded)
VANTOR_GALLERY_SHOT(QStringLiteral("members-tab-activity-interest"), &Activity, &ActivityLoaded,
                    [](QWidget* w) { TabOf<TFrameMemberDashboardV2>(w)->OpenInterestDialog(1); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-tab-activity-empty"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    // Built without Tab because no member is to be loaded: the view model stays unused and the tab
    // is handed a made-up member directly.
    auto* tab = new TFrameMemberDashboardV2(nullptr);
    auto* host = new TTabHost(QStringLiteral("Atividade"), tab, tab);
    auto* nobody = new TMember();
    // The host does not own the member as a child, so it is deleted when the host is destroyed.
    QObject::connect(host, &QObject::destroyed, [nobody] { delete nobody; });
    nobody->SetId(999999);
    nobody->SetName(QStringLiteral("Sem dados"));
    tab->RefreshFrame(nobody, true);
    return host;
})

VANTOR_GALLERY_SHOT(QStringLiteral("members-quickview-active"), [](TGalleryContext& c) { return QuickView(c, 1, 3); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-quickview-cancelled"), [](TGalleryContext& c) { return QuickView(c, 4, 20); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-quickview-entries"), [](TGalleryContext& c) { return QuickView(c, 1, 10); }, {},
                    [](QWidget* w) { Quick(w)->ShowEntries(); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-quickview-legend"), [](TGalleryContext& c) { return QuickView(c, 3, 3); }, {},
                    [](QWidget* w) { Quick(w)->ShowLegend(); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-quickview-prospect"), [](TGalleryContext& c) -> QWidget* {
    QWidget* w = QuickView(c, 1, 3);
    // Without a sign-in there is no widget to tie the prospect to, nor a quick view to refresh.
    if (!w) return nullptr;
    auto* p = new TProspecView();
    QObject::connect(w, &QObject::destroyed, [p] { delete p; });
    p->SetId(31);
    p->SetName(QStringLiteral("Vera Lúcia Moreira"));
    p->SetProspectStatusId(int(TProspectStatus::psWin));
    p->SetCellPhone(QStringLiteral("935551234"));
    // Replaces the member summary that QuickView put in. That summary stays allocated until w is
    // destroyed, so the switch leaves no dangling record behind.
    Quick(w)->RefreshFrame(p);
    return w;
})

VANTOR_GALLERY_SHOT(QStringLiteral("members-birthdays-loaded"), &Birthdays)
VANTOR_GALLERY_SHOT(QStringLiteral("members-birthdays-selected"), &Birthdays, {},
                    [](QWidget* w) { static_cast<TFrameBirthdayMember*>(w)->chkSelectAll()->setChecked(true); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-birthdays-error"), &Birthdays, {}, [](QWidget* w) {
    auto* f = static_cast<TFrameBirthdayMember*>(w);
    // Puts the end one day before the start, for example 9 May against 10 May, and loads again so
    // that the reversed range is what gets asked for.
    f->deEnd()->setDate(f->deStart()->date().addDays(-1));
    f->LoadData();
})

VANTOR_GALLERY_SHOT(QStringLiteral("members-enrolment-sources"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    auto* w = new TfrFrame();
    w->resize(TGallery::ShotSize);
    auto* panel = new TFrameMbrStat(w);
    // The closing step looks the panel up by this name to click its lead source button, so the two
    // strings must match.
    panel->setObjectName(QStringLiteral("panel"));
    panel->setGeometry(24, 24, 640, 140);
    return w;
}, {}, [](QWidget* w) { w->findChild<TFrameMbrStat*>(QStringLiteral("panel"))->ffrmSmallSearchStatusR()->btnObjctId()->click(); })
