#include "Frame.UserX.Member.h"

#include "DB.Schema.h"
#include "ViewModel.Member.CRUD.h"

TFrameMemberUserX::TFrameMemberUserX(QWidget* aParent, iObserver* aObserver, QWidget* aPopupHost)
    : TFrameUserXCRUD(aParent, aObserver, aPopupHost) {}

void TFrameMemberUserX::SetMemberViewModel(TViewModelMemberCRUD* aViewModel) {
    if (FMemberViewModel) disconnect(FMemberViewModel, nullptr, this, nullptr);
    FMemberViewModel = aViewModel;
    // Every member object the editor shows becomes the panel's person at
    // once (a new member's tab is never "loaded": its logins wait here).
    if (aViewModel) connect(aViewModel, &TViewModelMemberCRUD::MemberChanged, this, [this](TMember*) { ShowMember(); });
}

void TFrameMemberUserX::ShowMember() {
    TMember* m = FMemberViewModel ? FMemberViewModel->Member() : nullptr;
    // A new member's pending logins stay while it is the same new member.
    if (ViewModel()->Entity() != m) {
        if (m && m->Id() == 0) ViewModel()->ShowUserX({});
        LoadData(m);
    }
    RefreshFrame();
}

iMemberUserX::TWork TFrameMemberUserX::WithCurrentMember(TWork aWork) {
    QPointer<TFrameMemberUserX> self(this);
    return [self, aWork](qint32 aMemberId) -> TShow {
        TShow show = aWork(aMemberId);
        return [self, show]() -> QString {
            // The editor's member object changed with the load: the panel's person is the new one.
            if (self) self->LoadData(self->FMemberViewModel ? self->FMemberViewModel->Member() : nullptr);
            return show ? show() : QString();
        };
    };
}

iMemberUserX::TWork TFrameMemberUserX::LoadDataWork() { return WithCurrentMember(TFrameUserXCRUD::LoadDataWork()); }

iMemberUserX::TWork TFrameMemberUserX::SaveForNewUserWork() { return WithCurrentMember(TFrameUserXCRUD::SaveForNewUserWork()); }
