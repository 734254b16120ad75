#pragma once
// The members' meal-plan list ("Planos alimentares") on the shared screen of
// members' records: a row's link opens the member's nutrition record; one
// ticked plan can be deleted.

#include "Frame.MemberRecordList.h"
#include "ViewModel.NutPMbr.Search.h"

class TFrameNutPMbrSearch : public TFrameMemberRecordListOf<TViewModelNutPMbrSearch> {
    Q_OBJECT
public:
    // aObjFilter: a nutritionist-wallet row restricts the list to its
    // member; aParams (may be null): the opener's filters.
    TFrameNutPMbrSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut, TDBObject* aObjFilter,
                        const TFrameFilterParams* aParams);
};
