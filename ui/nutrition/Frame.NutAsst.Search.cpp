/*
 * Sets up the shared member-record list for nutritional assessments: NasLook supplies the texts,
 * the status class and the pictures, and the constructor hands them to the base with a new view
 * model, then applies the wallet filter before Start gets the opener's parameters.
 */
#include "Frame.NutAsst.Search.h"

namespace {

TMemberRecordListLook NasLook() {
    auto l = TMemberRecordListLook::Assessments(QStringLiteral("nutricional"), TMemberRecordStaff::Nutritionist);
    l.StatusClass = QStringLiteral("TNutAsstAssignedSearch");
    l.ExportTitle = QStringLiteral("Avaliações nutricionais");
    l.SetPictures(TViewModelNutAsstSearch::StatusPictures());
    return l;
}

}  // namespace

TFrameNutAsstSearch::TFrameNutAsstSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut,
                                         TDBObject* aObjFilter, const TFrameFilterParams* aParams)
    : TFrameMemberRecordListOf<TViewModelNutAsstSearch>(aOwner, new TViewModelNutAsstSearch(), NasLook(), aDestroyFrame,
                                                        std::move(aFrameShortcut)) {
    setObjectName(QStringLiteral("TFrameNutAsstSearch"));
    FilterByWallet(aObjFilter, QStringLiteral("Todas"));
    Start(aParams);
}
