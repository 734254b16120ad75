// The quota planner in the gallery: a member's quotas, an empty planner,
// several members, the point of sale's mode, the action menu and the panels
// of the quota and member-plan operations, the colour legend, the quota
// detail's four tabs and the club-wide shift.

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MyDialog.h"
#include "Frame.PerPayShiftRight.h"
#include "Frame.PerpayDetail.h"
#include "Frame.PerpayV2.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "Planner.Model.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Widgets.h"
#include "ViewModel.PerPayV2.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace {

// Builds the quota planner for demo members and drives it into the state each picture needs. A
// factory signs in, finds the member by customer code and refreshes the planner; the idle test
// then holds the shot until loading ends. After that a closing step marks bars, runs a menu action
// or opens a panel, since it needs the quotas already read. Quotas are picked by state and by
// having a bar in the planner model, not by fixed ids. The club-wide shift form has no member and
// is shown centred on a plain host.
struct TPerPayGalleryMember {
    qint64 Id = 0;
    qint64 Club = 0;
    std::shared_ptr<TDBClientMember> Client;  // owns Member
    TMember* Member = nullptr;
};

// Looks the member up by customer code and returns the client along with the pointer, because the
// client owns the record: dropping Client would leave Member dangling. An unknown code gives a
// null Member and Id 0, which callers test before they use the result.
TPerPayGalleryMember PerPayGalleryMember(const char* aCode) {
    TPerPayGalleryMember who;
    who.Client = std::make_shared<TDBClientMember>();
    who.Member = who.Client->GetByCustomerCode(QString::fromLatin1(aCode), true);
    if (!who.Member) return who;
    who.Id = who.Member->Id();
    // A member without a club gets 0 here rather than a null dereference.
    who.Club = who.Member->ClubId() ? who.Member->ClubId()->Id() : 0;
    return who;
}

// Signs in and makes sure a club is selected. A club already chosen is kept; club 1 is set just
// when the setting is zero or negative. False means the sign-in failed, and the factories then
// return no widget.
bool PerPayGallerySignIn(TGalleryContext& c) {
    if (!c.SignIn()) return false;
    auto& settings = TSysVarSettingsVantor::GetInstance();
    if (settings.ClubId() <= 0) settings.SetClubId(1);
    return true;
}

// Tells whether the picture can be taken: no frame below the widget is loading and the task runner
// has nothing outstanding. findChildren searches all levels below aWidget but not aWidget itself,
// so a load of the root frame shows up here through the runner's count.
bool PerPayGalleryIdle(QWidget* aWidget) {
    for (TfrFrame* f : aWidget->findChildren<TfrFrame*>())
        if (f->IsLoadingData()) return false;
    return TTaskRunner::Outstanding() == 0;
}

// Gives the planner when it is the shot's root widget. The cast does not search children, so a
// planner set inside a host or an editor yields null; the suspension shot therefore asks the
// editor for its sub-frame instead.
TFramePerpayV2* PerPayGalleryFrame(QWidget* aWidget) { return qobject_cast<TFramePerpayV2*>(aWidget); }

// The common factory of the single-member shots. It sets the planner up first and reads the quotas
// last, so the options are in place when the data arrives. Null comes back just for a failed
// sign-in.
QWidget* PerPayGalleryPlanner(TGalleryContext& c, const char* aCode) {
    if (!PerPayGallerySignIn(c)) return nullptr;
    const TPerPayGalleryMember who = PerPayGalleryMember(aCode);
    auto* f = new TFramePerpayV2(nullptr);
    f->InitFrame(nullptr, {}, {}, false);
    f->ShowEntProLogButton(true);
    f->SetPerProdIdA(QStringLiteral("Mensalidade livre"));
    // An unknown code is reported, yet the planner is still returned, set up but without a
    // member's quotas.
    if (who.Id <= 0) {
        c.Fail(QStringLiteral("member %1 not found").arg(QString::fromLatin1(aCode)));
        return f;
    }
    // The period is the planner's own default, read back from the frame, so the shots follow
    // whatever dates it starts with.
    f->RefreshFrame(who.Member, f->GetStartDate(), f->GetEndDate(), true);
    return f;
}

// Marks the first bars of a state (and of the member plan when asked).
void PerPayGalleryMark(TFramePerpayV2* f, int aState, int aCount, bool aWithPlan = true) {
    // Counts the bars clicked, not the quotas looked at. With aCount 2 and a list of paid, unpaid,
    // unpaid, unpaid, the second and third are clicked and the loop ends at the fourth. Fewer
    // matches simply mark fewer bars.
    int n = 0;
    for (const TPerPay* p : f->ViewModel()->PerPayList()) {
        if (n >= aCount) break;
        // A quota can be in the list and have no bar in the planner; it is passed over without
        // using up the count. The plan test applies unless aWithPlan is false.
        if (p->PPStateId() != aState || (aWithPlan && !p->Ent_ProId()) || !f->PlannerModel()->FindItem(p->Id())) continue;
        f->ClickBar(p->Id());
        ++n;
    }
}

// Centres a frame of fixed size on a grey background, as an overlay would look. The frame becomes
// a child of the host, which from then on owns it; the returned host is the shot's root, so later
// steps must search for the frame inside it.
QWidget* PerPayGalleryOverlayHost(QWidget* aFrame, const QSize& aSize) {
    auto* host = new QWidget();
    // A plain child widget does not paint its palette's window colour by itself; this makes the
    // grey show wherever the host is placed.
    host->setAutoFillBackground(true);
    QPalette pal = host->palette();
    pal.setColor(QPalette::Window, QColor(0x9E, 0xA4, 0xA8));
    host->setPalette(pal);
    auto* grid = new QGridLayout(host);
    aFrame->setParent(host);
    // The fixed size keeps the layout from stretching the frame when the host is resized.
    aFrame->setFixedSize(aSize);
    grid->addWidget(aFrame, 0, 0, Qt::AlignCenter);
    return host;
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("plans-perpay-member"), [](TGalleryContext& c) { return PerPayGalleryPlanner(c, "S00004"); },
                    &PerPayGalleryIdle)

// The member's suspension, opened from the planner's suspension chooser
// ("Suspender a inscrição") in the member editor.
VANTOR_GALLERY_SHOT(QStringLiteral("plans-perpay-member-suspension"), [](TGalleryContext& c) -> QWidget* {
    if (!PerPayGallerySignIn(c)) return nullptr;
    const TPerPayGalleryMember who = PerPayGalleryMember("S00014");
    if (!who.Member) {
        c.Fail(QStringLiteral("O cliente S00014 não existe."));
        return nullptr;
    }
    // Active for a year: only an active member is suspended.
    who.Client->Enable(qint32(who.Id), TDateTime::Today().AddDays(-365), 0);
    // The editor is handed a record with just the id set, not the member read above.
    TMember record;
    record.SetId(who.Id);
    TScreenArgs args;
    args.SetRecord(&record);
    return GalleryScreens::Make(c, QStringLiteral("TFrameMemberCRUD"), TScreenHost(), args);
}, &PerPayGalleryIdle, [](QWidget* w) {
    // The screen was made by name, so its type is checked here. Without a member editor or its
    // planner the step ends quietly and the picture shows whatever the editor displays.
    auto* editor = dynamic_cast<TFrameMemberCRUD*>(w);
    auto* planner = editor ? dynamic_cast<TFramePerpayV2*>(editor->SubFrame(TFrameMemberCRUD::sfPerPay)) : nullptr;
    if (!planner) return;
    // Brings forward the tab page that contains the planner, found by ancestry so that the order
    // of the tabs does not matter. Without it the chooser could open on a hidden page.
    for (int i = 0; i < editor->tcClient()->count(); ++i)
        if (editor->tcClient()->widget(i)->isAncestorOf(planner)) editor->tcClient()->setCurrentIndex(i);
    // The chooser has to be opened first; its button for suspending the membership is then looked
    // up by object name and clicked if it is there.
    planner->MenuAction(QStringLiteral("lbiSuspend"), QStringLiteral("lbiAddMouse"));
    if (auto* b = planner->findChild<QPushButton*>(QStringLiteral("btnAddMemberSuspention"))) b->click();
})

VANTOR_GALLERY_SHOT(QStringLiteral("plans-perpay-empty"), [](TGalleryContext& c) -> QWidget* {
    if (!PerPayGallerySignIn(c)) return nullptr;
    auto* f = new TFramePerpayV2(nullptr);
    f->InitFrame(nullptr, {}, {}, false);
    // The typed null stands for no member and matches the overload that takes an entity, as
    // opposed to the one that takes lists of ids.
    f->RefreshFrame(static_cast<const TEntity*>(nullptr), f->GetStartDate(), f->GetEndDate(), true);
    return f;
}, &PerPayGalleryIdle)

VANTOR_GALLERY_SHOT(QStringLiteral("plans-perpay-multimember"), [](TGalleryContext& c) -> QWidget* {
    if (!PerPayGallerySignIn(c)) return nullptr;
    const TPerPayGalleryMember a = PerPayGalleryMember("S00003"), b = PerPayGalleryMember("S00004");
    auto* f = new TFramePerpayV2(nullptr, nullptr, {}, {});
    // The same two ids are passed for both list arguments of the refresh.
    const QList<int> ids{int(a.Id), int(b.Id)};
    f->RefreshFrame(ids, ids, f->GetStartDate(), f->GetEndDate(), true);
    return f;
}, &PerPayGalleryIdle)

VANTOR_GALLERY_SHOT(QStringLiteral("plans-perpay-sales"), [](TGalleryContext& c) -> QWidget* {
    if (!PerPayGallerySignIn(c)) return nullptr;
    const TPerPayGalleryMember who = PerPayGalleryMember("S00004");
    auto* f = new TFramePerpayV2(nullptr, nullptr, {}, {});
    auto member = std::make_shared<TMember>();
    // The sales mode gets a member record that carries an id and nothing else.
    member->SetId(who.Id);
    f->RefreshFrame(member.get(), f->GetStartDate(), f->GetEndDate(), true);
    return f;
}, &PerPayGalleryIdle, [](QWidget* w) {
    TFramePerpayV2* f = PerPayGalleryFrame(w);
    // Loads the planner with a single quota, the first unpaid one that has a bar, then stops. If
    // none qualifies the planner stays as the factory left it.
    for (const TPerPay* p : f->ViewModel()->PerPayList())
        if (p->PPStateId() == int(TPPState::ppsUnpaid) && f->PlannerModel()->FindItem(p->Id())) {
            f->LoadPlanner({p->Id()});
            break;
        }
})

VANTOR_GALLERY_SHOT(QStringLiteral("plans-perpay-menu"), [](TGalleryContext& c) { return PerPayGalleryPlanner(c, "S00004"); },
                    &PerPayGalleryIdle, [](QWidget* w) {
                        TFramePerpayV2* f = PerPayGalleryFrame(w);
                        // The bars are marked before the menu opens, so the menu has a selection
                        // to work with.
                        PerPayGalleryMark(f, int(TPPState::ppsUnpaid), 2);
                        f->btnOption()->click();
                        if (QWidget* m = f->findChild<QPushButton*>(QStringLiteral("lbiSuspend"))) static_cast<QPushButton*>(m)->click();
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("plans-perpay-suspend"), [](TGalleryContext& c) { return PerPayGalleryPlanner(c, "S00004"); },
                    &PerPayGalleryIdle, [](QWidget* w) {
                        TFramePerpayV2* f = PerPayGalleryFrame(w);
                        PerPayGalleryMark(f, int(TPPState::ppsUnpaid), 2);
                        // Calls the menu action directly instead of clicking through the open
                        // menu, so this picture shows the suspension panel for two marked quotas.
                        f->MenuAction(QStringLiteral("lbiSuspend"), QStringLiteral("lbiAddMouse"));
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("plans-perpay-cancelplan"), [](TGalleryContext& c) { return PerPayGalleryPlanner(c, "S00004"); },
                    &PerPayGalleryIdle, [](QWidget* w) {
                        TFramePerpayV2* f = PerPayGalleryFrame(w);
                        PerPayGalleryMark(f, int(TPPState::ppsUnpaid), 1);
                        // One marked quota is enough to say which member plan the cancellation is
                        // about; the mark must come first.
                        f->MenuAction(QStringLiteral("lbiRemove"));
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("plans-perpay-enddate"), [](TGalleryContext& c) { return PerPayGalleryPlanner(c, "S00004"); },
                    &PerPayGalleryIdle, [](QWidget* w) {
                        TFramePerpayV2* f = PerPayGalleryFrame(w);
                        PerPayGalleryMark(f, int(TPPState::ppsUnpaid), 1);
                        // Works on the plan of the marked quota, as in the cancellation shot.
                        f->MenuAction(QStringLiteral("lbiSetEndDate"));
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("plans-perpay-directdebit"), [](TGalleryContext& c) { return PerPayGalleryPlanner(c, "S00003"); },
                    &PerPayGalleryIdle, [](QWidget* w) {
                        TFramePerpayV2* f = PerPayGalleryFrame(w);
                        // This shot uses another member than its neighbours, S00003, the one the
                        // debits tab of the quota detail is also taken from.
                        PerPayGalleryMark(f, int(TPPState::ppsUnpaid), 1);
                        f->MenuAction(QStringLiteral("lbiExcludedDirectDebit"));
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("plans-perpay-history"), [](TGalleryContext& c) { return PerPayGalleryPlanner(c, "S00004"); },
                    &PerPayGalleryIdle, [](QWidget* w) {
                        TFramePerpayV2* f = PerPayGalleryFrame(w);
                        // No bar is marked here. The factory has already turned the log button on,
                        // which is why it can be clicked.
                        f->findChild<QPushButton*>(QStringLiteral("btnEntProLog"))->click();
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("plans-perpay-legend"), [](TGalleryContext& c) { return PerPayGalleryPlanner(c, "S00004"); },
                    &PerPayGalleryIdle, [](QWidget* w) {
                        TFramePerpayV2* f = PerPayGalleryFrame(w);
                        // Searched as an abstract button, so the lookup matches whatever button
                        // class carries that name.
                        if (auto* b = f->findChild<QAbstractButton*>(QStringLiteral("btnInfoNew"))) b->click();
                    })

namespace {

// Picks a quota that has something to show on the tab, marks it, opens its detail and selects the
// tab. Tabs 0 to 3 are values, documents, debits and links.
void PerPayGalleryDetail(QWidget* w, int aTab, bool aDebits) {
    TFramePerpayV2* f = PerPayGalleryFrame(w);
    qint64 pick = 0;
    for (const TPerPay* p : f->ViewModel()->PerPayList()) {
        if (!f->PlannerModel()->FindItem(p->Id())) continue;
        // With aDebits the first unpaid quota is taken, otherwise the first one with remarks;
        // either way it must have a bar.
        if (aDebits ? p->PPStateId() == int(TPPState::ppsUnpaid) : !p->Remarks().ValueOrDefault().isEmpty()) {
            pick = p->Id();
            break;
        }
    }
    if (aTab == 3 || aTab == 0) {
        // The quota with payment links: the first unpaid one after the quotas in debt.
        int unpaid = 0;
        // The counter stands last in the condition, so it grows just for unpaid quotas that have
        // both a plan and a bar. The second such quota replaces the earlier pick; with fewer than
        // two, the quota with remarks stays.
        for (const TPerPay* p : f->ViewModel()->PerPayList())
            if (p->PPStateId() == int(TPPState::ppsUnpaid) && p->Ent_ProId() && f->PlannerModel()->FindItem(p->Id()) && ++unpaid == 2) {
                pick = p->Id();
                break;
            }
    }
    // Nothing was found, so no detail opens and the planner is shown as it is.
    if (!pick) return;
    f->ClickBar(pick);
    f->MenuAction(QStringLiteral("lbiShowDetail"));
    // The detail frame is asked for after the menu action that opens it and may still be null.
    if (TFramePerpayDetail* d = f->frmPerpayDetail()) d->tcPerPayDetails()->setCurrentIndex(aTab);
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("plans-perpaydetail-values"), [](TGalleryContext& c) { return PerPayGalleryPlanner(c, "S00004"); },
                    &PerPayGalleryIdle, [](QWidget* w) { PerPayGalleryDetail(w, 0, false); })
VANTOR_GALLERY_SHOT(QStringLiteral("plans-perpaydetail-documents"), [](TGalleryContext& c) { return PerPayGalleryPlanner(c, "S00004"); },
                    &PerPayGalleryIdle, [](QWidget* w) { PerPayGalleryDetail(w, 1, false); })
VANTOR_GALLERY_SHOT(QStringLiteral("plans-perpaydetail-debits"), [](TGalleryContext& c) { return PerPayGalleryPlanner(c, "S00003"); },
                    &PerPayGalleryIdle, [](QWidget* w) { PerPayGalleryDetail(w, 2, true); })
VANTOR_GALLERY_SHOT(QStringLiteral("plans-perpaydetail-links"), [](TGalleryContext& c) { return PerPayGalleryPlanner(c, "S00004"); },
                    &PerPayGalleryIdle, [](QWidget* w) { PerPayGalleryDetail(w, 3, false); })

VANTOR_GALLERY_SHOT(QStringLiteral("plans-shift-form"), [](TGalleryContext& c) -> QWidget* {
    if (!PerPayGallerySignIn(c)) return nullptr;
    // The frame is built without a parent and with an empty callback; the host adopts it.
    return PerPayGalleryOverlayHost(new TFramePerPayShiftRight(nullptr, [] {}), QSize(420, 400));
}, &PerPayGalleryIdle)

VANTOR_GALLERY_SHOT(QStringLiteral("plans-shift-confirm"), [](TGalleryContext& c) -> QWidget* {
    if (!PerPayGallerySignIn(c)) return nullptr;
    return PerPayGalleryOverlayHost(new TFramePerPayShiftRight(nullptr, [] {}), QSize(420, 400));
}, &PerPayGalleryIdle, [](QWidget* w) {
    auto* f = w->findChild<TFramePerPayShiftRight*>();
    // Moves the new date four days past the start date, so a start on 1 March asks for a shift to
    // 5 March. The date must be set before the click, since confirming uses the dates in the form.
    f->deNewDate()->setDate(f->deStartDate()->date().addDays(4));
    f->btnConfirm()->click();
})
