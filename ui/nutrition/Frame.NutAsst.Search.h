#pragma once
// The nutritional assessment list ("Avaliações nutricionais") on the shared
// screen of members' records: a row's link opens the member's nutrition
// record; one ticked assessment can be deleted.

#include "Frame.MemberRecordList.h"
#include "ViewModel.NutAsst.Search.h"

class TFrameNutAsstSearch : public TFrameMemberRecordListOf<TViewModelNutAsstSearch> {
    Q_OBJECT
public:
    // aObjFilter: a nutritionist-wallet row restricts the list to its
    // member; aParams (may be null): the opener's filters.
    TFrameNutAsstSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut, TDBObject* aObjFilter,
                        const TFrameFilterParams* aParams);
};
