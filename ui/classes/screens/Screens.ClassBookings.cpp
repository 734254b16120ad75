// The bookings screens of the program: the trainer's daily classes ("Lista
// de Horários", side menu, permission 713) with its member picker, and the
// member editor's enrolments tab ("Turmas").

#include "DB.Schema.Views.h"
#include "Frame.MemberSearch.h"
#include "Frame.TrainerDailyClasses.Search.h"
#include "Screen.Factory.h"

namespace {

// The member picker of the daily classes: members only, small search.
TDailyClassesMemberPicker MakeDailyClassesMemberPicker(QWidget* aParent, std::function<void(qint64)> aPicked) {
    auto* f = new TFrameMemberSearch(
        aParent, nullptr, QStringLiteral("TMemberView"),
        [aPicked](std::shared_ptr<TCustomView> aRecord) {
            if (const auto* member = dynamic_cast<const TMemberView*>(aRecord.get()); member && aPicked) aPicked(member->Id());
        },
        {}, true, false);
    f->setObjectName(QStringLiteral("ffrmMemberSearch"));
    return {f, [f] { f->RefreshFrame(QString(), nullptr); }};
}

const bool gClassBookingsInstalled = [] {
    TFrameTrainerDailyClassesSearch::SetMemberPickerMaker(&MakeDailyClassesMemberPicker);
    return true;
}();

}  // namespace

VANTOR_SCREEN(
    QStringLiteral("TFrameTrainerDailyClassesSearch"),
    [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* {
        return new TFrameTrainerDailyClassesSearch(h.Container, h.DestroyFrame, h.FrameShortcut, h.CreditsShortcut);
    },
    {}, [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameTrainerDailyClassesSearch&>(f).RefreshFrame(); })
