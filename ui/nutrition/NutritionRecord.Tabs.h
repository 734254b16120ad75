#pragma once
// The editors that the member's nutrition record (TFrameNutritionCRUD)
// hosts in its tabs. Each editor's area installs a maker for its tab from
// its screens/ file at start-up; the record makes the editor on the tab's
// first visit, hands it the member, and drives its save and cancel from its
// own option bar. A tab without a maker shows a placeholder page naming the
// editor's frame class.
//
// The record calls, per tab:
// - on every visit: RefreshFrame(member) when HasMemberSet() is false;
// - "Guardar": Save(aSendNotify) (the record asks "Guardar e notificar?" on
//   "Plano Alimentar" and "Avaliação Nutricional", after CheckSave() when the
//   editor gives one; the other editors are given false and save at once);
// - "Cancelar" (after its confirmation): CancelChanges();
// - "Tabelas" on "Avaliação Nutricional": SelectedDate();
// - AutoHideDialog of the frame when the main window asks.
// An editor reports every edit state (Unchanged, New, Modified, Deleted) to
// the context's Observer; while it reports changes the record locks the
// other tabs.

#include "Member.DocumentOut.h"
#include "Sys.DateTime.h"

#include <QString>

#include <functional>

class QWidget;
class TMember;
class TfrFrame;
class iObserver;

// The record's tabs that host an editor, in the tab order.
enum class TNutritionRecordTab { Questionnaires, FoodDiary, Assessment, MealPlan, Recommendations };
inline constexpr int NutritionRecordTabCount = 5;

// What the record gives an editor when it makes it.
struct TNutritionTabContext {
    // The tab's page: the editor's parent (the record lays it out in it).
    QWidget* Page = nullptr;
    // The record: told every edit state of the editor.
    iObserver* Observer = nullptr;
    // The record's background: pickers and panels that cover the whole record.
    QWidget* ParentForSearch = nullptr;
    // Reloads the member's appointments (the assessment and meal-plan
    // editors call it after a save); empty for the other tabs.
    std::function<void()> ParentRefresh;
    // Shows a printed file in the record's preview, under the tab's title
    // ("Plano Nutricional", "Avaliação Nutricional", "Recomendação"); empty
    // for the questionnaires and the food diary.
    TMemberDocumentPreview ReportPreview;
};

// One made editor, as the record drives it. Frame is required (the record
// parents and shows it); an empty call is skipped.
struct TNutritionTabEditor {
    TfrFrame* Frame = nullptr;
    std::function<void(const TMember* aMember)> RefreshFrame;
    std::function<bool()> HasMemberSet;
    std::function<void(bool aSendNotify)> Save;
    // The editor's checks before the record asks whether to notify: false
    // when it refused (and said why). None: nothing to check first.
    std::function<bool()> CheckSave;
    std::function<void()> CancelChanges;
    // The date of the assessment the editor shows (zero: none); only the
    // assessment editor gives it.
    std::function<TDateTime()> SelectedDate;
    // Shows the editor's record of that id (a list's row opened the record on
    // it); none: the editor shows what it shows.
    std::function<void(qint64 aRecordId)> OpenRecord;
};

using TNutritionTabMaker = std::function<TNutritionTabEditor(const TNutritionTabContext& aContext)>;

namespace NutritionRecordTabs {

// Installs (or replaces; an empty maker removes) the maker of a tab.
void SetTabMaker(TNutritionRecordTab aTab, TNutritionTabMaker aMaker);
// Empty while nobody installed one.
TNutritionTabMaker TabMaker(TNutritionRecordTab aTab);
bool HasTabMaker(TNutritionRecordTab aTab);

// "TFrameNutQuesCRUD", "TFrameNutHabiCRUD", "TFrameNutAsstCRUD",
// "TFrameNutPMbrCRUD", "TFrameNutTMbrCRUD".
QString FrameClass(TNutritionRecordTab aTab);
// "Questionários", "Diário Alimentar", "Avaliação Nutricional",
// "Plano Alimentar", "Recomendações".
QString Caption(TNutritionRecordTab aTab);

}  // namespace NutritionRecordTabs
