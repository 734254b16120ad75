// The trainer's page of a member as the main window opens it (the training
// opener: a member, a wallet row, a plan or an assessment, or none to pick
// one). One page per member: the opener finds an open page by the member it
// shows, which a page opened without one takes when a member is picked.

#include "DB.Schema.h"
#include "Frame.Training.CRUD.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Screen.Unbuilt.h"
#include "Shell.Menu.h"
#include "Shell.Openers.h"

namespace {

TfrFrame* MakeTrainingPage(const TScreenHost& h, const TScreenArgs& a) {
    TFrameTrainingCRUD::TOpenDashboarDetail openDetail;
    if (iScreenOpener* opener = h.Opener) {
        // The entries and group classes of the last 30 days, as the activity tab opens them.
        openDetail = [opener](TMember* aMember, TDateTime aStart, TDateTime aEnd, int aOpenType) {
            if (!aMember) return;
            TDetailMember member;
            member.Id = aMember->Id();
            member.Name = aMember->Name();
            member.CustomCod = aMember->CustomCod();
            const TOpenerResult r = TShellOpeners::MemberDashboardDetail(member, aStart, aEnd, aOpenType, TShellMenu::SettingsContext());
            if (r.Request) opener->OpenScreen(*r.Request);
            else if (!r.Info.isEmpty()) opener->ShowInfo(r.Info);
        };
    }
    return new TFrameTrainingCRUD(h.Container, a.Record(), h.DestroyFrame, h.SetTitle, std::move(openDetail), h.CreditsShortcut);
}

qint64 TrainingPageMember(const TfrFrame& f) { return static_cast<const TFrameTrainingCRUD&>(f).MemberId(); }

// What the page still shows as a placeholder, for `Vantor --unbuilt` (the
// page's own parts: the agenda screen exists, the page does not host it yet).
QList<TUnbuiltPlace> TrainingPagePlaces() {
    QList<TUnbuiltPlace> places;
    for (const TFrameTrainingCRUD::TPlaceholder& p : TFrameTrainingCRUD::Placeholders())
        places << TFrameTrainingCRUD::PlaceOf(p);
    return places;
}

const bool gTrainingPageReporter = [] {
    TUnbuilt::AddReporter(QStringLiteral("training page"), &TrainingPagePlaces);
    return true;
}();

}  // namespace

VANTOR_SCREEN(QStringLiteral("TFrameTrainingCRUD"), &MakeTrainingPage, {}, {}, &TrainingPageMember,
              [](TfrFrame& f, const TScreenArgs& a) { static_cast<TFrameTrainingCRUD&>(f).OpenOn(a.Record()); })
