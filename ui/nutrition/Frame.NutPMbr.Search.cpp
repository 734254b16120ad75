/*
 * Sets up the shared member-record list for meal plans: NpsLook chooses its texts, pictures and
 * chip behaviour, and the constructor narrows it to a wallet's member before starting it.
 */
#include "Frame.NutPMbr.Search.h"

namespace {

TMemberRecordListLook NpsLook() {
    auto l = TMemberRecordListLook::Plans(TMemberRecordStaff::Nutritionist);
    l.StatusClass = QStringLiteral("TNutPlanAssignedSearch");
    l.ExportTitle = QStringLiteral("Planos alimentares");
    // A refresh without insertion dates keeps the tag chips.
    l.ClearTagsOnStateRefresh = false;
    l.SetPictures(TViewModelNutPMbrSearch::StatusPictures());
    return l;
}

}  // namespace

TFrameNutPMbrSearch::TFrameNutPMbrSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                                         TDBObject* aObjFilter, const TFrameFilterParams* aParams)
    : TFrameMemberRecordListOf<TViewModelNutPMbrSearch>(aOwner, new TViewModelNutPMbrSearch(), NpsLook(), aDestroyFrame,
                                                        std::move(aFrameShortcut)) {
    setObjectName(QStringLiteral("TFrameNutPMbrSearch"));
    // The wallet restriction goes in before Start, so it is already set when the list begins with
    // the opener's filters.
    FilterByWallet(aObjFilter);
    Start(aParams);
}
