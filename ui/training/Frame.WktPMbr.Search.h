#pragma once
// The member workout-plan list ("Planos de treino") on the shared screen of
// members' records. Browse configuration: a row's link opens the member's
// training page; select configuration (inside the plan editor's import
// panel): it hands the plan over, without ticks.

#include "Frame.MemberRecordList.h"
#include "ViewModel.WktPMbr.Search.h"

class TFrameWktPMbrSearch : public TFrameMemberRecordListOf<TViewModelWktPMbrSearch> {
    Q_OBJECT
public:
    // aObjFilter: a client-wallet row restricts the list to its member;
    // aParams (may be null): the opener's filters; aWorkoutAssignedId: the
    // first plan state (3 from the menu, 2 from the plan editor).
    TFrameWktPMbrSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut, TDBObject* aObjFilter,
                        const TFrameFilterParams* aParams, qint64 aWorkoutAssignedId, bool aConfigForSelect);
};
