// The member's nutrition record as the program opens it, and the editors of
// this area that it hosts in its tabs (the meal plan and the
// recommendations).

#include "Frame.NutPMbr.CRUD.h"
#include "Frame.NutTMbr.CRUD.h"
#include "NutritionRecord.Tabs.h"

namespace {

TNutritionTabEditor MakeNutPMbrTab(const TNutritionTabContext& aContext) {
    auto* f = new TFrameNutPMbrCRUD(aContext.Page, aContext.Observer, aContext.ParentForSearch, aContext.ParentRefresh,
                                    aContext.ReportPreview);
    f->setObjectName(QStringLiteral("frmNutPMbrCRUD"));
    TNutritionTabEditor e;
    e.Frame = f;
    e.RefreshFrame = [f](const TMember* aMember) { f->RefreshFrame(aMember); };
    e.HasMemberSet = [f] { return f->HasMemberSet(); };
    e.Save = [f](bool aSendNotify) { f->SaveNutPMbr(aSendNotify); };
    e.CancelChanges = [f] { f->CancelChanges(); };
    return e;
}

TNutritionTabEditor MakeNutTMbrTab(const TNutritionTabContext& aContext) {
    auto* f = new TFrameNutTMbrCRUD(aContext.Page, aContext.Observer, aContext.ReportPreview);
    f->setObjectName(QStringLiteral("frmNutTMbrCRUD"));
    TNutritionTabEditor e;
    e.Frame = f;
    e.RefreshFrame = [f](const TMember* aMember) { f->RefreshFrame(aMember); };
    e.HasMemberSet = [f] { return f->HasMemberSet(); };
    e.Save = [f](bool) { f->SaveNutTMbr(); };
    e.CancelChanges = [f] { f->CancelChanges(); };
    return e;
}

const bool gNutritionRecordInstalled = [] {
    NutritionRecordTabs::SetTabMaker(TNutritionRecordTab::MealPlan, &MakeNutPMbrTab);
    NutritionRecordTabs::SetTabMaker(TNutritionRecordTab::Recommendations, &MakeNutTMbrTab);
    return true;
}();

}  // namespace
