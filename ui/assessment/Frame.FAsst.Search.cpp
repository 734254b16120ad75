/*
 * Sets up the shared member-record list for physical assessments: FasLook describes its texts,
 * export title and status pictures, and the constructor applies the wallet filter before starting
 * the list.
 */
#include "Frame.FAsst.Search.h"

namespace {

TMemberRecordListLook FasLook() {
    auto l = TMemberRecordListLook::Assessments(QStringLiteral("física"), TMemberRecordStaff::Trainer);
    l.StatusClass = QStringLiteral("TAssessmentAssignedWkt");
    l.ExportTitle = QStringLiteral("Avaliações físicas");
    l.SetPictures(TViewModelFAsstSearch::StatusPictures());
    return l;
}

}  // namespace

TFrameFAsstSearch::TFrameFAsstSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut, TDBObject* aObjFilter,
                                     const TFrameFilterParams* aParams)
    : TFrameMemberRecordListOf<TViewModelFAsstSearch>(aOwner, new TViewModelFAsstSearch(), FasLook(), aDestroyFrame,
                                                      std::move(aFrameShortcut)) {
    setObjectName(QStringLiteral("TFrameFAsstSearch"));
    // Start comes last, so the wallet restriction is already in place when the opener's parameters
    // are handled.
    FilterByWallet(aObjFilter);
    Start(aParams);
}
