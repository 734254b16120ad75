// The member's nutrition record in the gallery, built by the program's
// factory at 10:15 of the seed's day: the profile, each tab with its
// editor (a tab whose editor is not installed shows its placeholder), a
// meal plan being edited (the other tabs locked), a refused card, the client
// choice, the contracted plans and the agenda over the record ("Novo
// Agendamento").

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.NutPMbr.CRUD.h"
#include "Frame.Nutrition.CRUD.h"
#include "Frame.Nutrition.Profile.h"
#include "Gallery.h"
#include "NutritionRecord.Overlay.h"
#include "Screen.Factory.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

void GalleryNutRecordClock() { TDateTime::SetClock([] { return TDateTime::EncodeDateTime(2026, 1, 5, 10, 15); }); }

// The record of a demo member by code (nullptr: opened without member;
// an unknown code: a member id nobody has).
QWidget* GalleryNutRecord(TGalleryContext& c, const char* aCode) {
    if (!c.SignIn()) return nullptr;
    GalleryNutRecordClock();
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameNutritionCRUD"));
    if (!entry) {
        c.Fail(QStringLiteral("TFrameNutritionCRUD não está registado"));
        return nullptr;
    }
    static std::unique_ptr<TDBClientMember> members;
    static TMember nobody;
    members = std::make_unique<TDBClientMember>();
    TMember* member = aCode ? members->GetByCustomerCode(QString::fromLatin1(aCode), false) : nullptr;
    if (aCode && !member) {
        nobody.SetId(987654);
        member = &nobody;
    }
    TScreenHost host;
    TScreenArgs args;
    args.SetRecord(member);
    QWidget* frame = entry->Make(host, args);
    if (frame) frame->resize(TGallery::ShotSize);
    return frame;
}

// Every job back (they read the clock too): the clock goes back to the system's.
bool GalleryNutRecordSettled() {
    if (TTaskRunner::Outstanding() != 0) return false;
    TDateTime::SetClock({});
    return true;
}

bool GalleryNutRecordLoaded(QWidget* aWidget) {
    return static_cast<TFrameNutritionCRUD*>(aWidget)->MemberId() != 0 && GalleryNutRecordSettled();
}

// A tab shown, its editor loaded.
std::function<void(QWidget*)> GalleryNutRecordTab(TViewModelNutrition::TTab aTab) {
    return [aTab](QWidget* w) {
        GalleryNutRecordClock();
        static_cast<TFrameNutritionCRUD*>(w)->SelectTab(aTab);
    };
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-record-profile"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryNutRecord(c, "S00002"); }, GalleryNutRecordLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-record-questionnaires"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryNutRecord(c, "S00002"); }, GalleryNutRecordLoaded,
                    GalleryNutRecordTab(TViewModelNutrition::TTab::Questionnaires))

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-record-diary"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryNutRecord(c, "S00002"); }, GalleryNutRecordLoaded,
                    GalleryNutRecordTab(TViewModelNutrition::TTab::FoodDiary))

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-record-assessment"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryNutRecord(c, "S00002"); }, GalleryNutRecordLoaded,
                    GalleryNutRecordTab(TViewModelNutrition::TTab::Assessment))

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-record-mealplan"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryNutRecord(c, "S00002"); }, GalleryNutRecordLoaded,
                    GalleryNutRecordTab(TViewModelNutrition::TTab::MealPlan))

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-record-recommendations"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryNutRecord(c, "S00002"); }, GalleryNutRecordLoaded,
                    GalleryNutRecordTab(TViewModelNutrition::TTab::Recommendations))

// The meal plan edited: only its tab (and "Notas") can be chosen, "Cancelar" shows.
VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-record-locked"), [](TGalleryContext& c) -> QWidget* { return GalleryNutRecord(c, "S00002"); },
    [](QWidget* w) {
        auto* f = static_cast<TFrameNutritionCRUD*>(w);
        if (f->MemberId() == 0 || TTaskRunner::Outstanding() != 0) return false;
        if (f->ActiveTab() != TViewModelNutrition::TTab::MealPlan) {
            f->SelectTab(TViewModelNutrition::TTab::MealPlan);
            f->AutoHideDialog();
            return false;
        }
        const TNutritionTabEditor* e = f->Editor(TViewModelNutrition::TTab::MealPlan);
        auto* plan = e ? qobject_cast<TFrameNutPMbrCRUD*>(e->Frame) : nullptr;
        if (!plan || !plan->HasMemberSet() || TTaskRunner::Outstanding() != 0) return false;
        if (!f->HasUserChanges() && plan->edTitle->isEnabled()) {
            plan->edTitle->setText(plan->edTitle->text() + QStringLiteral(" (revisto)"));
            emit plan->edTitle->textEdited(plan->edTitle->text());
        }
        return f->HasUserChanges() && GalleryNutRecordSettled();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-record-refused"), [](TGalleryContext& c) -> QWidget* { return GalleryNutRecord(c, "S99999"); },
    [](QWidget*) { return GalleryNutRecordSettled(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("nutrition-record-select-member"), [](TGalleryContext& c) -> QWidget* { return GalleryNutRecord(c, nullptr); },
    [](QWidget*) { return GalleryNutRecordSettled(); })

VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-record-contracted-plans"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryNutRecord(c, "S00002"); }, GalleryNutRecordLoaded,
                    [](QWidget* w) {
                        GalleryNutRecordClock();
                        static_cast<TFrameNutritionCRUD*>(w)->Profile()->OpenContractedPlans();
                    })

// The new agenda on while the record lives.
VANTOR_GALLERY_SHOT(QStringLiteral("nutrition-record-agenda"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryNutRecord(c, "S00002"); }, GalleryNutRecordLoaded,
                    [](QWidget* w) {
                        auto& settings = TSysVarSettingsVantor::GetInstance();
                        const bool was = settings.NewCalendarEnabled();
                        settings.SetNewCalendarEnabled(true);
                        QObject::connect(w, &QObject::destroyed,
                                         [was] { TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(was); });
                        GalleryNutRecordClock();
                        TFrameNutritionProfile* p = static_cast<TFrameNutritionCRUD*>(w)->Profile();
                        p->ToggleAdd();
                        p->lbiNewEvent->click();
                    })
