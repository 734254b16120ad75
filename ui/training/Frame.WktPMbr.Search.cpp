/*
 * Sets up the plan list in three steps: a look derived from the trainer variant of the shared
 * record list, a view model built for browsing or for selecting, and one initial filter, after
 * which the shared screen starts with the opener's parameters.
 */
#include "Frame.WktPMbr.Search.h"

namespace {

TMemberRecordListLook WpsLook() {
    auto l = TMemberRecordListLook::Plans(TMemberRecordStaff::Trainer);
    l.MemberLabel = QStringLiteral("Filtrar cliente");
    l.StatusClass = QStringLiteral("TWorkoutAssignedWkt");
    l.ExportTitle = QStringLiteral("Planos de treino");
    l.SetPictures(TWktPMbrRowsModel::StatusPictures());
    return l;
}

}  // namespace

TFrameWktPMbrSearch::TFrameWktPMbrSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                                         TDBObject* aObjFilter, const TFrameFilterParams* aParams, qint64 aWorkoutAssignedId,
                                         bool aConfigForSelect)
    : TFrameMemberRecordListOf<TViewModelWktPMbrSearch>(aOwner, new TViewModelWktPMbrSearch(aConfigForSelect), WpsLook(), aDestroyFrame,
                                                        std::move(aFrameShortcut)) {
    setObjectName(QStringLiteral("TFrameWktPMbrSearch"));
    if (aConfigForSelect) SetTicksShown(false);
    // The first filters: a client-wallet row, else the state given.
    if (!FilterByWallet(aObjFilter)) ViewModel()->SetWorkoutAssigned(aWorkoutAssignedId);
    // Comes last, so the view model already holds its wallet or state filter when the screen
    // starts.
    Start(aParams);
}
