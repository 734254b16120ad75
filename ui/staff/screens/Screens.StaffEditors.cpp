// The staff editors as the main window opens them: the five kinds, each
// under its own screen name, for a record or view row of the kind (or a new
// one). The header's "RGPD" button opens the data-protection screen of the
// record through the main window's opener.

#include "DB.Schema.h"
#include "Frame.StaffKind.CRUD.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Shell.Openers.h"

namespace {

TFrameStaffKindCRUD::TFrameShortcut RGPDOpener(const TScreenHost& aHost, TStaffKind aKind) {
    iScreenOpener* opener = aHost.Opener;
    if (!opener) return {};
    const TStaffKindInfo& info = TViewModelStaffKindCRUD::Info(aKind);
    return [opener, info](TDBObject* aRecord) {
        auto* person = dynamic_cast<TEntity*>(aRecord);
        if (!person) return;
        TScreenRequest r =
            TShellOpeners::ShowFrameRGPD(QString::fromUtf8(info.RGPDTitle), QString::fromLatin1(info.RecordClass), person->Id());
        r.Args.SetRecord(person);
        opener->OpenScreen(r);
    };
}

TfrFrame* MakeStaffEditor(TStaffKind aKind, const TScreenHost& aHost, const TScreenArgs& aArgs) {
    // The main window gives the editors no shortcut.
    return new TFrameStaffKindCRUD(aHost.Container, aKind, aArgs.Record(), aHost.DestroyFrame, {}, RGPDOpener(aHost, aKind));
}

qint64 StaffRecordShown(const TfrFrame& aFrame) { return static_cast<const TFrameStaffKindCRUD&>(aFrame).RecordId(); }

}  // namespace

VANTOR_SCREEN(
    QStringLiteral("TFrameTrainerCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) { return MakeStaffEditor(TStaffKind::Trainer, h, a); }, {}, {}, &StaffRecordShown)
VANTOR_SCREEN(
    QStringLiteral("TFrameStaffCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) { return MakeStaffEditor(TStaffKind::Staff, h, a); }, {}, {}, &StaffRecordShown)
VANTOR_SCREEN(
    QStringLiteral("TFrameManagerCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) { return MakeStaffEditor(TStaffKind::Manager, h, a); }, {}, {}, &StaffRecordShown)
VANTOR_SCREEN(
    QStringLiteral("TFrameNutrioCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) { return MakeStaffEditor(TStaffKind::Nutrio, h, a); }, {}, {}, &StaffRecordShown)
VANTOR_SCREEN(
    QStringLiteral("TFrameSaleManCRUD"),
    [](const TScreenHost& h, const TScreenArgs& a) { return MakeStaffEditor(TStaffKind::SaleMan, h, a); }, {}, {}, &StaffRecordShown)
