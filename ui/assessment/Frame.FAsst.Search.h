#pragma once
// The physical assessment list ("Avaliações físicas") on the shared screen of
// members' records: a row's link opens the member's training page; one
// ticked assessment can be deleted.

#include "Frame.MemberRecordList.h"
#include "ViewModel.FAsst.Search.h"

class TFrameFAsstSearch : public TFrameMemberRecordListOf<TViewModelFAsstSearch> {
    Q_OBJECT
public:
    // aObjFilter: a trainer-wallet row restricts the list to its member;
    // aParams (may be null): the opener's filters.
    TFrameFAsstSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut, TDBObject* aObjFilter,
                      const TFrameFilterParams* aParams);
};
