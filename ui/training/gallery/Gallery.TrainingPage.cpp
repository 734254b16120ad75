// The trainer's page in the gallery, opened through the screen factory as
// the main window opens it: S00004's profile, each editor tab, a plan being
// edited (the other tabs locked), a member the page refuses (no gender),
// the member selection, the contracted plans of S00002 and the agenda over
// the page ("Novo Agendamento"). At 10:15 of the seed's day; the clock goes
// back when the page goes.

#include "DB.Client.Member.h"
#include "DB.Schema.h"
#include "Frame.Training.CRUD.h"
#include "Frame.WktPMbr.CRUD.h"
#include "Frame.WktPlan.Structure.h"
#include "Gallery.Screens.h"
#include "Gallery.h"
#include "Sys.VarSettingsVantor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The page of a member's code (none: the selection), as the opener makes it.
TFrameTrainingCRUD* GalleryTpgPage(TGalleryContext& c, const char* aCode) {
    if (!c.SignIn()) return nullptr;
    TMemberView member;
    TScreenArgs args;
    if (aCode) {
        TDBClientMember members;
        const TMember* found = members.GetByCustomerCode(QLatin1String(aCode), false);
        if (!found) {
            c.Fail(QStringLiteral("Sem o cliente %1").arg(QLatin1String(aCode)));
            return nullptr;
        }
        member.SetId(found->Id());
        args.SetRecord(&member);
    }
    return dynamic_cast<TFrameTrainingCRUD*>(GalleryScreens::MakeOnSeedDay(c, QStringLiteral("TFrameTrainingCRUD"), TScreenHost(), args));
}

bool GalleryTpgLoaded(QWidget* w) { return static_cast<TFrameTrainingCRUD*>(w)->IsLoaded(); }

void GalleryTpgTab(QWidget* w, int aTab) { static_cast<TFrameTrainingCRUD*>(w)->tcTraining()->setCurrentIndex(aTab); }

// The plan tab chosen once the page is loaded, with the member's plan in it.
bool GalleryTpgPlanShown(QWidget* w) {
    auto* page = static_cast<TFrameTrainingCRUD*>(w);
    if (!page->IsLoaded()) return false;
    if (page->tcTraining()->currentIndex() != 1) {
        GalleryTpgTab(w, 1);
        return false;
    }
    return page->PlanEditor() && page->PlanEditor()->HasMemberSet() && !page->PlanEditor()->edtTitle->text().isEmpty();
}

// The add menu's "Novo Agendamento" with the new agenda on while the page lives.
void GalleryTpgAgenda(QWidget* w) {
    auto& settings = TSysVarSettingsVantor::GetInstance();
    const bool was = settings.NewCalendarEnabled();
    settings.SetNewCalendarEnabled(true);
    QObject::connect(w, &QObject::destroyed, [was] { TSysVarSettingsVantor::GetInstance().SetNewCalendarEnabled(was); });
    auto* page = static_cast<TFrameTrainingCRUD*>(w);
    page->OpenAddMenu();
    if (auto* item = page->findChild<QPushButton*>(QStringLiteral("lbiNewEvent"))) item->click();
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("training-page-profile"), [](TGalleryContext& c) -> QWidget* { return GalleryTpgPage(c, "S00004"); },
                    GalleryTpgLoaded)

VANTOR_GALLERY_SHOT(
    QStringLiteral("training-page-plans"), [](TGalleryContext& c) -> QWidget* { return GalleryTpgPage(c, "S00004"); }, GalleryTpgLoaded,
    [](QWidget* w) { GalleryTpgTab(w, 1); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("training-page-assessments"), [](TGalleryContext& c) -> QWidget* { return GalleryTpgPage(c, "S00002"); }, GalleryTpgLoaded,
    [](QWidget* w) { GalleryTpgTab(w, 2); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("training-page-questionnaires"), [](TGalleryContext& c) -> QWidget* { return GalleryTpgPage(c, "S00002"); },
    GalleryTpgLoaded, [](QWidget* w) { GalleryTpgTab(w, 3); })

// A plan being edited: only its tab and the notes can be chosen. The plan
// tab is chosen once the page is loaded; the title is typed into once the
// plan is there.
VANTOR_GALLERY_SHOT(
    QStringLiteral("training-page-locked"), [](TGalleryContext& c) -> QWidget* { return GalleryTpgPage(c, "S00004"); },
    &GalleryTpgPlanShown,
    [](QWidget* w) {
        QLineEdit* title = static_cast<TFrameTrainingCRUD*>(w)->PlanEditor()->edtTitle;
        title->setText(title->text() + QStringLiteral(" (revisto)"));
        emit title->textEdited(title->text());
    })

// The workout tab with S00004's plan and the exercise picker over it:
// every column of the picker, its add column too.
VANTOR_GALLERY_SHOT(
    QStringLiteral("training-page-exercise-picker"), [](TGalleryContext& c) -> QWidget* { return GalleryTpgPage(c, "S00004"); },
    [](QWidget* w) {
        if (!GalleryTpgPlanShown(w)) return false;
        TFrameWktPMbrCRUD* editor = static_cast<TFrameTrainingCRUD*>(w)->PlanEditor();
        if (!editor->frmStructure->ExercisePicker()) {
            editor->frmStructure->btnAddExercise->click();
            return false;
        }
        return true;
    })

// The demo's member without gender.
VANTOR_GALLERY_SHOT(QStringLiteral("training-page-refused"), [](TGalleryContext& c) -> QWidget* { return GalleryTpgPage(c, "S00010"); },
                    GalleryTpgLoaded)

VANTOR_GALLERY_SHOT(QStringLiteral("training-page-select-member"),
                    [](TGalleryContext& c) -> QWidget* { return GalleryTpgPage(c, nullptr); }, GalleryTpgLoaded)

VANTOR_GALLERY_SHOT(
    QStringLiteral("training-page-contracted-plans"), [](TGalleryContext& c) -> QWidget* { return GalleryTpgPage(c, "S00002"); },
    GalleryTpgLoaded, [](QWidget* w) { static_cast<TFrameTrainingCRUD*>(w)->OpenContractedPlans(); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("training-page-agenda"), [](TGalleryContext& c) -> QWidget* { return GalleryTpgPage(c, "S00004"); }, GalleryTpgLoaded,
    &GalleryTpgAgenda)
