// A member's billing data in the gallery, on the member editor's
// "Financeiro" tab: the payment section (paying itself, paid by the holder,
// the direct-debit details, the holder's billed customers), the invoice
// holder panel (itself, a company, the customer search), the recurring
// discount panel (none, individual, a group that reaches its minimum and
// one below it), the group editor (new, managing), and the company
// editor's payment tab. The demo members are found by their billing data.

#include "DB.Client.DiscGrp.h"
#include "DB.Client.Enterpr.h"
#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.CustomBIV2.h"
#include "Frame.DiscGrpCRUD.h"
#include "Frame.EntDoc.h"
#include "Frame.EntDocDiscounV2.h"
#include "Frame.EntDocV2.h"
#include "Frame.Enterpr.CRUD.h"
#include "Frame.Member.CRUD.h"
#include "Gallery.h"
#include "Gallery.Members.h"
#include "Sys.TaskRunner.h"
#include "Ui.Widgets.h"

#include <QHash>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>

#include <functional>

namespace {

// The first demo member past the others' codes whose record passes aTest.
qint32 BillingGalleryMember(const QString& aKey, const std::function<bool(const TMember&)>& aTest) {
    // Remembers the id found for each key, so shots with the same key share one search. A key must
    // therefore always go with the same test: with another test it would still return the first
    // one's member. Failed searches are not stored and run again.
    static QHash<QString, qint32> found;
    if (found.contains(aKey)) return found.value(aKey);
    TDBClientMember client;
    // Tries the codes S00031 to S00399 in order, one request each, and stops at the first match;
    // the number is padded with zeros to five digits, so 31 becomes S00031.
    for (int n = 31; n < 400; ++n) {
        const TMember* m = client.GetByCustomerCode(QStringLiteral("S%1").arg(n, 5, 10, QLatin1Char('0')), false);
        // A code without a member gives null and is skipped before the test sees it.
        if (m && aTest(*m)) {
            found.insert(aKey, qint32(m->Id()));
            return qint32(m->Id());
        }
    }
    // Zero stands for no match; BillingEditor turns it into a failed shot.
    return 0;
}

// A member with nothing set that the billing panels would show: no discount group, discount,
// billing customer or IBAN, and status id 1. Three shots start from it: the holder panel, the
// empty discount panel and the new group.
bool BillingIsFree(const TMember& m) {
    return !m.DiscGrpId() && !m.DiscounId() && !m.CustomIdBi() && m.IBAN().ValueOrDefault().isEmpty() && m.MemberStatusId() == 1;
}

// Builds the member editor for the first member that passes aTest. The sign-in and the choice of
// club come before the search, which already asks the server. Null means there is no editor to
// show. aKey is both the cache key and the text put into the failure message, so it is written to
// be read by people.
QWidget* BillingEditor(TGalleryContext& c, const QString& aKey, const std::function<bool(const TMember&)>& aTest) {
    if (!c.SignIn()) return nullptr;
    GalleryUseDemoClub(false);
    const qint32 id = BillingGalleryMember(aKey, aTest);
    if (id == 0) {
        c.Fail(QStringLiteral("Nenhum cliente de demonstração tem %1.").arg(aKey));
        return nullptr;
    }
    TMember record;
    record.SetId(id);
    auto* e = new TFrameMemberCRUD(nullptr, &record, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    e->resize(TGallery::ShotSize);
    return e;
}

// The cast is unchecked, so it may only be given widgets that BillingEditor made; the company shot
// at the end uses its own cast.
TFrameMemberCRUD* BillingEditorOf(QWidget* w) { return static_cast<TFrameMemberCRUD*>(w); }
bool BillingReady(QWidget* w) { return !BillingEditorOf(w)->IsLoadingData(); }

// The billing tab, scrolled to one of its frames.
template <typename TFrame>
TFrame* BillingShow(QWidget* w, TFrameMemberCRUD::TSubFrame aSlot) {
    // Returns the frame in aSlot, or null when the slot is empty or holds another type. Shots that
    // go on to click something in the frame must test the result.
    TFrameMemberCRUD* e = BillingEditorOf(w);
    QTabWidget* tabs = e->tcClient();
    // The tab is brought to the front first, so the scrolling below works on the page being shown.
    tabs->setCurrentIndex(TFrameMemberCRUD::tiFinancial);
    auto* f = dynamic_cast<TFrame*>(e->SubFrame(aSlot));
    // If the tab's page is not a scroll area, the frame is still returned, just without scrolling.
    if (auto* page = qobject_cast<QScrollArea*>(tabs->widget(TFrameMemberCRUD::tiFinancial)); page && f) {
        // The content takes its full size before scrolling, because the frame's position is worked
        // out from that layout.
        page->widget()->adjustSize();
        page->ensureWidgetVisible(f, 0, 0);
    }
    return f;
}

// Wants an IBAN, one given BIC, a DirectDebitBillId of 0 and a payment mechanism of the
// direct-debit type. PayMechId() is checked for null before its type is read, so the order of the
// last two conditions matters.
bool SelfPaysByDebit(const TMember& m) {
    return !m.IBAN().ValueOrDefault().isEmpty() && m.BICSWIFT().ValueOrDefault() == QLatin1String("CGDIPTPL") && m.DirectDebitBillId() == 0 &&
           m.PayMechId() && m.PayMechId()->PayMcTyId().ValueOrDefault() == int(TPayMcTy::pmtDD);
}
// Differs from CompanyHolds in DirectDebitBillId, 1 here and 0 there, so no member passes both
// tests.
bool HolderPays(const TMember& m) { return m.DirectDebitBillId() == 1 && m.CustomIdBi(); }
bool CompanyHolds(const TMember& m) { return m.CustomIdBi() && m.DirectDebitBillId() == 0 && m.IBAN().ValueOrDefault().isEmpty(); }
// Members with a group are left out even when they also have a discount of their own, because the
// group shots cover them.
bool Individual(const TMember& m) { return m.DiscounId() && !m.DiscGrpId(); }

// The group of a member and its count decide reaching or not: the first
// grouped member whose group has at least (or fewer than) its minimum.
bool GroupedReaching(const TMember& m, bool aReaching) {
    // Checked first because it needs no request of its own; only members with a group cost the two
    // further calls below.
    if (!m.DiscGrpId()) return false;
    TDBClientDiscGrp groups;
    const TDiscGrp* g = groups.Get(qint32(m.DiscGrpId()->Id()));
    // A group that cannot be read, or has no discount and so no minimum, fits neither shot: the
    // answer is false whatever aReaching is.
    if (!g || !g->DiscounId()) return false;
    const int count = TDBClientMember().GetCountMembersByDiscGrp(qint32(g->Id()));
    // Reaching includes the minimum itself. With a minimum of 5, a group of 5 passes for aReaching
    // true and a group of 4 passes for false.
    return (count >= g->DiscounId()->MinActiveMembers()) == aReaching;
}

}  // namespace

// The shots below share one pattern: a name, a function that makes the widget, a test that tells
// when it is ready, and a last step that brings it into the wanted state.
VANTOR_GALLERY_SHOT(QStringLiteral("members-billing-self"),
                    [](TGalleryContext& c) { return BillingEditor(c, QStringLiteral("débito direto próprio"), &SelfPaysByDebit); },
                    &BillingReady, [](QWidget* w) { BillingShow<TFrameEntDocV2>(w, TFrameMemberCRUD::sfEntDocV2); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-billing-holder-pays"),
                    [](TGalleryContext& c) { return BillingEditor(c, QStringLiteral("pagamento pelo titular"), &HolderPays); },
                    &BillingReady, [](QWidget* w) { BillingShow<TFrameEntDocV2>(w, TFrameMemberCRUD::sfEntDocV2); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-billing-dd-details"),
                    [](TGalleryContext& c) { return BillingEditor(c, QStringLiteral("débito direto próprio"), &SelfPaysByDebit); },
                    &BillingReady, [](QWidget* w) {
                        // Works on the same member as members-billing-self, since key and test are
                        // the same, and then opens the details.
                        if (auto* f = BillingShow<TFrameEntDocV2>(w, TFrameMemberCRUD::sfEntDocV2)) f->lblOpenDDDetailClick();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("members-billing-aggregates"),
                    [](TGalleryContext& c) { return BillingEditor(c, QStringLiteral("empresa titular"), &CompanyHolds); },
                    &BillingReady, [](QWidget* w) {
                        // The click opens the holder's detail on top of the scrolled panel; it is
                        // skipped when the slot has no such frame.
                        if (auto* f = BillingShow<TFrameCustomBIV2>(w, TFrameMemberCRUD::sfCustomBIV2)) f->btnShowDetailClick();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("members-holder-self"),
                    [](TGalleryContext& c) { return BillingEditor(c, QStringLiteral("sem dados de faturação"), &BillingIsFree); },
                    &BillingReady, [](QWidget* w) { BillingShow<TFrameCustomBIV2>(w, TFrameMemberCRUD::sfCustomBIV2); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-holder-other"),
                    [](TGalleryContext& c) { return BillingEditor(c, QStringLiteral("empresa titular"), &CompanyHolds); },
                    &BillingReady, [](QWidget* w) { BillingShow<TFrameCustomBIV2>(w, TFrameMemberCRUD::sfCustomBIV2); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-holder-search"),
                    [](TGalleryContext& c) { return BillingEditor(c, QStringLiteral("empresa titular"), &CompanyHolds); },
                    &BillingReady, [](QWidget* w) {
                        // Starts from the same member as members-holder-other, so the search opens
                        // over a panel that already has a holder.
                        if (auto* f = BillingShow<TFrameCustomBIV2>(w, TFrameMemberCRUD::sfCustomBIV2)) f->btnSearchClick();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("members-discount-none"),
                    [](TGalleryContext& c) { return BillingEditor(c, QStringLiteral("sem dados de faturação"), &BillingIsFree); },
                    &BillingReady, [](QWidget* w) { BillingShow<TFrameEntDocDiscounV2>(w, TFrameMemberCRUD::sfEntDocDiscounV2); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-discount-individual"),
                    [](TGalleryContext& c) { return BillingEditor(c, QStringLiteral("desconto individual"), &Individual); },
                    &BillingReady, [](QWidget* w) { BillingShow<TFrameEntDocDiscounV2>(w, TFrameMemberCRUD::sfEntDocDiscounV2); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-discount-group"),
                    [](TGalleryContext& c) {
                        // The lambda fixes aReaching, because the search passes only the member to
                        // its test.
                        return BillingEditor(c, QStringLiteral("grupo com o mínimo"), [](const TMember& m) { return GroupedReaching(m, true); });
                    },
                    &BillingReady, [](QWidget* w) { BillingShow<TFrameEntDocDiscounV2>(w, TFrameMemberCRUD::sfEntDocDiscounV2); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-discount-below-minimum"),
                    [](TGalleryContext& c) {
                        // Needs a key of its own: with the key of the reaching group, the cache
                        // would return that group's member.
                        return BillingEditor(c, QStringLiteral("grupo abaixo do mínimo"),
                                             [](const TMember& m) { return GroupedReaching(m, false); });
                    },
                    &BillingReady, [](QWidget* w) { BillingShow<TFrameEntDocDiscounV2>(w, TFrameMemberCRUD::sfEntDocDiscounV2); })
VANTOR_GALLERY_SHOT(QStringLiteral("members-discgrp-new"),
                    [](TGalleryContext& c) { return BillingEditor(c, QStringLiteral("sem dados de faturação"), &BillingIsFree); },
                    &BillingReady, [](QWidget* w) {
                        if (auto* f = BillingShow<TFrameEntDocDiscounV2>(w, TFrameMemberCRUD::sfEntDocDiscounV2)) {
                            // click() works like a user's click and sends the button's signals, so
                            // the panel has switched to the group choice before the new group is
                            // asked for.
                            f->rdbGroup->click();
                            f->btnNewGroupClick();
                        }
                    })
VANTOR_GALLERY_SHOT(
    QStringLiteral("members-discgrp-manage"),
    [](TGalleryContext& c) {
        // Same key and test as members-discount-group, so an id already found there is used again.
        return BillingEditor(c, QStringLiteral("grupo com o mínimo"), [](const TMember& m) { return GroupedReaching(m, true); });
    },
    [](QWidget* w) {
        // This test has to cope with being called many times. Until the editor has loaded it
        // answers false and touches nothing.
        if (!BillingReady(w)) return false;
        auto* f = dynamic_cast<TFrameEntDocDiscounV2*>(BillingEditorOf(w)->SubFrame(TFrameMemberCRUD::sfEntDocDiscounV2));
        // The management check runs on the server first: opened once, then ready when it shows.
        if (f && !f->property("galleryAsked").toBool() && !f->btnManageGroup->isHidden()) {
            // Marked before the click, so a further call of this test while the click is being
            // handled does not ask a second time.
            f->setProperty("galleryAsked", true);
            f->btnManageGroupClick();
        }
        // Ready only once the group editor exists and its popup is open. While the manage button
        // is hidden nothing is clicked, and the answer stays false unless the popup is open.
        return f && f->frmDiscGrpCRUD && f->gplDiscGrp->IsOpen();
    },
    [](QWidget* w) { BillingShow<TFrameEntDocDiscounV2>(w, TFrameMemberCRUD::sfEntDocDiscounV2); })
VANTOR_GALLERY_SHOT(
    QStringLiteral("members-enterpr-payment-holder"),
    [](TGalleryContext& c) -> QWidget* {
        // Repeats the sign-in and club steps of BillingEditor, which can only build member
        // editors. The lambda names its return type because it returns both nullptr and a frame
        // pointer.
        if (!c.SignIn()) return nullptr;
        GalleryUseDemoClub(false);
        // The company that holds demo members' invoices.
        TDBClientEnterpr companies;
        // Found by one fixed code instead of a search, so the shot depends on the demo data having
        // that company.
        const TEnterpr* holder = companies.GetByCustomerCode(QStringLiteral("E0001"), false);
        // A missing company becomes id 0, which ends the shot with a message before an editor is
        // built.
        const qint32 id = holder ? qint32(holder->Id()) : 0;
        if (id == 0) {
            c.Fail(QStringLiteral("Nenhuma empresa é titular de clientes."));
            return nullptr;
        }
        TEnterpr record;
        record.SetId(id);
        auto* e = new TFrameEnterprCRUD(nullptr, &record, nullptr, nullptr, nullptr);
        e->resize(TGallery::ShotSize);
        return e;
    },
    [](QWidget* w) { return static_cast<TFrameEnterprCRUD*>(w)->frmEntDoc()->IsLoaded(); },
    [](QWidget* w) { static_cast<TFrameEnterprCRUD*>(w)->tcEnterpr()->setCurrentIndex(1); })
