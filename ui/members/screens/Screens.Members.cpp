// The member editor as the main window opens it: new from the shortcut, or
// for a member record (a member, its list row, a trainer's or a
// nutritionist's member). Its sales and detail callbacks go through the
// host's opener, so they open whatever the factory builds for them (the
// sales screens' placeholder until they exist).

#include "DB.Schema.h"
#include "Frame.Member.CRUD.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Shell.Menu.h"
#include "Shell.Openers.h"

#include "MemberEditor.Callbacks.h"

namespace {

TfrFrame* MakeMemberEditor(const TScreenHost& h, const TScreenArgs& a) {
    // A new member made from a prospect (the editor reads its id at once).
    TProspecView prospect;
    const qint64 prospectId = a.Value(QStringLiteral("ProspecForConvert"), 0).toLongLong();
    prospect.SetId(prospectId);
    const TMemberEditorCallbacks c = MemberEditorCallbacks(h);
    // The "converted from" link opens the prospect like any record.
    return new TFrameMemberCRUD(h.Container, a.Record(), h.DestroyFrame, h.FrameShortcut, h.SetTitle, c.SalesPendProd, c.Sales,
                                c.OpenDashboarDetail, h.FrameShortcut, h.CreditsShortcut, prospectId > 0 ? &prospect : nullptr);
}

qint64 MemberShown(const TfrFrame& f) { return static_cast<const TFrameMemberCRUD&>(f).MemberId(); }

}  // namespace

TMemberEditorCallbacks MemberEditorCallbacks(const TScreenHost& aHost) {
    TMemberEditorCallbacks c;
    iScreenOpener* opener = aHost.Opener;
    if (!opener) return c;
    c.Sales = [opener](TDBObject* aCustomer, TDateTime aStart, TDateTime aEnd, const QList<int>& aQuotaIds) {
        QList<qint64> ids;
        for (int id : aQuotaIds) ids << id;
        opener->OpenScreen(TShellOpeners::SalesCRUDForQuotas(aCustomer, ids, aStart, aEnd));
    };
    c.SalesPendProd = [opener](TDBObject* aCustomer, const QList<int>& aPenProdIds) {
        QList<qint64> ids;
        for (int id : aPenProdIds) ids << id;
        opener->OpenScreen(TShellOpeners::SalesCRUDForPendingProducts(aCustomer, ids));
    };
    c.OpenDashboarDetail = [opener](TMember* aMember, TDateTime aStart, TDateTime aEnd, int aOpenType) {
        if (!aMember) return;
        TDetailMember member;
        member.Id = aMember->Id();
        member.Name = aMember->Name();
        member.CustomCod = aMember->CustomCod();
        const TOpenerResult r = TShellOpeners::MemberDashboardDetail(member, aStart, aEnd, aOpenType, TShellMenu::SettingsContext());
        if (r.Request) opener->OpenScreen(*r.Request);
        else if (!r.Info.isEmpty()) opener->ShowInfo(r.Info);
    };
    return c;
}

VANTOR_SCREEN(QStringLiteral("TFrameMemberCRUD"), &MakeMemberEditor, {}, {}, &MemberShown)
