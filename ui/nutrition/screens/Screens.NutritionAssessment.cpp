// The nutrition assessment editor as the member's nutrition record hosts it
// in its tab "Avaliação Nutricional".

#include "Frame.NutAsst.CRUD.h"
#include "NutritionRecord.Tabs.h"
#include "Sys.DateTime.h"

namespace {

// Builds the editor on the tab's page and returns it as a set of callbacks, so the record can
// drive it without knowing its class. Each callback holds the raw frame pointer and may run only
// while that frame lives.
TNutritionTabEditor MakeNutAsstTab(const TNutritionTabContext& aContext) {
    auto* f = new TFrameNutAsstCRUD(aContext.Page, aContext.ReportPreview, aContext.ParentRefresh, aContext.ParentForSearch,
                                    aContext.Observer);
    TNutritionTabEditor e;
    e.Frame = f;
    e.RefreshFrame = [f](const TMember* aMember) { f->RefreshFrame(aMember); };
    e.HasMemberSet = [f] { return f->HasMemberSet(); };
    e.Save = [f](bool aSendNotify) { f->SaveNutAsst(aSendNotify); };
    e.CancelChanges = [f] { f->CancelChanges(); };
    e.SelectedDate = [f] { return f->GetSelectedAsstDate(); };
    e.OpenRecord = [f](qint64 aAsstId) { f->OpenRecord(aAsstId); };
    return e;
}

// Nothing here reads the value; initialising it is what registers the maker.
const bool gNutritionAssessmentInstalled = [] {
    NutritionRecordTabs::SetTabMaker(TNutritionRecordTab::Assessment, &MakeNutAsstTab);
    return true;
}();

}  // namespace
