// The bookings screens of the program: the trainer's daily classes ("Lista
// de Horários", side menu, permission 713) with its member picker, and the
// member editor's enrolments tab ("Turmas").

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.Member.CRUD.h"
#include "Frame.MemberSearch.h"
#include "Frame.SchCEnt.Search.h"
#include "Frame.TrainerDailyClasses.Search.h"
#include "Screen.Factory.h"
#include "Sys.VarPermissions.h"
#include "ViewModel.Member.CRUD.h"
#include "iMember.SubFrame.h"

#include <QPointer>

#include <memory>

namespace {

// The member picker of the daily classes: members only, small search.
TDailyClassesMemberPicker MakeDailyClassesMemberPicker(QWidget* aParent, std::function<void(const TDailyClassesPick&)> aPicked) {
    auto search = std::make_shared<QPointer<TFrameMemberSearch>>();
    auto* f = new TFrameMemberSearch(
        aParent, nullptr, QStringLiteral("TMemberView"),
        [aPicked, search](std::shared_ptr<TCustomView> aRecord) {
            const auto* member = dynamic_cast<const TMemberView*>(aRecord.get());
            if (!member || !aPicked) return;
            aPicked({member->Id(), member->Name(), *search && (*search)->LastChoiceWasOnlyMatch()});
        },
        {}, true, false);
    *search = f;
    f->setObjectName(QStringLiteral("ffrmMemberSearch"));
    return {f, [f] { f->RefreshFrame(QString(), nullptr); }};
}

// The member editor's "Turmas": the editor's member, and whether the user
// may act on the member's club, after each load of the editor.
class TMemberSchCEntTab : public TFrameSchCEntSearch, public iMemberSubFrame {
public:
    explicit TMemberSchCEntTab(QWidget* aParent) : TFrameSchCEntSearch(aParent) {}
    void SetMemberViewModel(TViewModelMemberCRUD* aViewModel) override { FMemberVM = aViewModel; }
    void ShowMember() override {
        const TMember* member = FMemberVM ? FMemberVM->Member() : nullptr;
        const TClub* club = member ? member->ClubId() : nullptr;
        SetEntityId(member ? member->Id() : 0);
        SetPermissionOnClub(!club || TSysVarPermissions::HasClubsUIPermission(qint32(club->Id())));
        RefreshFrame();
    }

private:
    QPointer<TViewModelMemberCRUD> FMemberVM;
};

const bool gClassBookingsInstalled = [] {
    TFrameTrainerDailyClassesSearch::SetMemberPickerMaker(&MakeDailyClassesMemberPicker);
    TFrameMemberCRUD::SetSubFrameMaker(TFrameMemberCRUD::sfSchCEnt, [](QWidget* aParent, TFrameMemberCRUD&) -> TfrFrame* {
        auto* f = new TMemberSchCEntTab(aParent);
        f->setObjectName(QStringLiteral("SchCEnt"));
        f->InitFrame();
        f->setMinimumHeight(420);
        return f;
    });
    return true;
}();

}  // namespace

VANTOR_SCREEN(
    QStringLiteral("TFrameTrainerDailyClassesSearch"),
    [](const TScreenHost& h, const TScreenArgs&) -> TfrFrame* {
        return new TFrameTrainerDailyClassesSearch(h.Container, h.DestroyFrame, h.FrameShortcut, h.CreditsShortcut);
    },
    {}, [](TfrFrame& f, const TListRefresh&) { static_cast<TFrameTrainerDailyClassesSearch&>(f).RefreshFrame(); })
