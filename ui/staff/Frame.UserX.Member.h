#pragma once
// The login panel as the member editor hosts it in "Dados de Acesso": it
// reads the member from the editor's view model and gives the editor the
// work its load and save jobs run.

#include "Frame.UserX.CRUD.h"
#include "iMember.SubFrame.h"

#include <QPointer>

class TViewModelMemberCRUD;

class TFrameMemberUserX : public TFrameUserXCRUD, public iMemberSubFrame, public iMemberUserX {
    Q_OBJECT
public:
    using TWork = iMemberUserX::TWork;
    using TShow = iMemberUserX::TShow;
    TFrameMemberUserX(QWidget* aParent, iObserver* aObserver, QWidget* aPopupHost);

    // iMemberSubFrame
    void SetMemberViewModel(TViewModelMemberCRUD* aViewModel) override;
    void ShowMember() override;
    // iMemberUserX
    TWork LoadDataWork() override;
    TWork SaveForNewUserWork() override;

private:
    // The work, with the editor's current member made the panel's person first.
    TWork WithCurrentMember(TWork aWork);
    QPointer<TViewModelMemberCRUD> FMemberViewModel;
};
