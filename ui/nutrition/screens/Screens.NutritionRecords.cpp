// The nutrition questionnaires and food diaries as tabs of the member's
// nutrition record: their makers, installed at start-up.

#include "Frame.NutHabi.CRUD.h"
#include "Frame.NutQues.CRUD.h"
#include "NutritionRecord.Tabs.h"

namespace {

// This editor gets only the page and the observer, and leaves CheckSave, SelectedDate and
// OpenRecord unset, so a caller must allow for their absence.
TNutritionTabEditor MakeNutQuesTab(const TNutritionTabContext& aContext) {
    auto* f = new TFrameNutQuesCRUD(aContext.Page, aContext.Observer);
    TNutritionTabEditor e;
    e.Frame = f;
    e.RefreshFrame = [f](const TMember* aMember) { f->RefreshFrame(aMember); };
    e.HasMemberSet = [f] { return f->HasMemberSet(); };
    e.Save = [f](bool) { f->SaveNutQues(); };
    e.CancelChanges = [f] { f->CancelChanges(); };
    return e;
}

// Unlike the questionnaire editor, this one also receives the parent for its search. Its Save
// ignores the notify flag too, since SaveNutHabi takes no argument.
TNutritionTabEditor MakeNutHabiTab(const TNutritionTabContext& aContext) {
    auto* f = new TFrameNutHabiCRUD(aContext.Page, aContext.Observer, aContext.ParentForSearch);
    TNutritionTabEditor e;
    e.Frame = f;
    e.RefreshFrame = [f](const TMember* aMember) { f->RefreshFrame(aMember); };
    e.HasMemberSet = [f] { return f->HasMemberSet(); };
    e.Save = [f](bool) { f->SaveNutHabi(); };
    e.CancelChanges = [f] { f->CancelChanges(); };
    return e;
}

// Both makers are plain function pointers, so no editor is created until a tab asks for one.
const bool gNutritionRecordsInstalled = [] {
    NutritionRecordTabs::SetTabMaker(TNutritionRecordTab::Questionnaires, &MakeNutQuesTab);
    NutritionRecordTabs::SetTabMaker(TNutritionRecordTab::FoodDiary, &MakeNutHabiTab);
    return true;
}();

}  // namespace
