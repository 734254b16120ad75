// Members' workout plans in the gallery: the plan editor (in a host of the
// gallery's own, as the training page will hold it) empty, with S00004's
// plan on each tab, with its done marks, the AI form and its wait layer;
// and the list of plans loaded, empty, refused by the server and in its
// select configuration. At 10:15 of the seed's day.

#include "DB.Client.Member.h"
#include "DB.Client.Club.h"
#include "DB.Schema.h"
#include "Frame.WktPMbr.AI.h"
#include "Frame.WktPMbr.CRUD.h"
#include "Frame.WktPlan.Structure.h"
#include "Frame.WktPMbr.Search.h"
#include "Frame.SearchParts.h"
#include "Gallery.h"
#include "Gallery.Screens.h"
#include "Screen.Factory.h"
#include "Sys.VarSettingsVantor.h"
#include "Sys.TaskRunner.h"
#include "ViewModel.WktPMbr.Search.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>

namespace {

void GalleryWplClock() { GalleryScreens::SeedClock(); }

void GalleryWplClub() {
    TSysVarSettingsVantor::GetInstance().SetEnableAI(true);
    GalleryScreens::UseFirstClub();
}

// The member of a code, read whole; kept for the life of the gallery.
TMember* GalleryWplMember(const char* aCode) {
    static TDBClientMember members;
    return members.GetByCustomerCode(QLatin1String(aCode), true);
}

TFrameWktPMbrCRUD* GalleryWplEditor(TGalleryContext& c, const char* aCode) {
    if (!c.SignIn()) return nullptr;
    GalleryWplClock();
    GalleryWplClub();
    auto* f = new TFrameWktPMbrCRUD(nullptr, nullptr, {});
    f->resize(TGallery::ShotSize);
    if (aCode) {
        TMember* m = GalleryWplMember(aCode);
        if (!m) {
            c.Fail(QStringLiteral("Sem o cliente %1").arg(QLatin1String(aCode)));
            return f;
        }
        f->RefreshFrame(m);
    }
    return f;
}

TFrameWktPMbrSearch* GalleryWplList(TGalleryContext& c, bool aSelect) {
    if (!c.SignIn()) return nullptr;
    GalleryWplClock();
    GalleryWplClub();
    const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameWktPMbrSearch"));
    if (!entry) {
        c.Fail(QStringLiteral("TFrameWktPMbrSearch não está registado"));
        return nullptr;
    }
    TScreenHost host;
    host.FrameShortcut = [](TDBObject*) {};
    TScreenArgs args;
    args.Set(QStringLiteral("PlanState"), aSelect ? QStringLiteral("waValidWorkout") : QStringLiteral("waWillExpireWorkout"))
        .Set(QStringLiteral("ForSelection"), aSelect);
    auto* frame = dynamic_cast<TFrameWktPMbrSearch*>(entry->Make(host, args));
    if (frame) frame->resize(TGallery::ShotSize);
    return frame;
}

// Every plan of the demo, whatever its state.
void GalleryWplAllPlans(QWidget* w) {
    auto* f = static_cast<TFrameWktPMbrSearch*>(w);
    f->ViewModel()->SetWorkoutAssigned(TViewModelWktPMbrSearch::kAll);
    f->ViewModel()->SetTrainer(TViewModelWktPMbrSearch::kAll, QStringLiteral("Todos"));
    f->LoadData();
}

}  // namespace

// A member past the thirty of the demo's plans: no plan yet.
VANTOR_GALLERY_SHOT(QStringLiteral("training-plan-empty"), [](TGalleryContext& c) -> QWidget* { return GalleryWplEditor(c, "S00100"); })

VANTOR_GALLERY_SHOT(QStringLiteral("training-plan-loaded"), [](TGalleryContext& c) -> QWidget* { return GalleryWplEditor(c, "S00004"); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("training-plan-loaded-detail"), [](TGalleryContext& c) -> QWidget* { return GalleryWplEditor(c, "S00004"); }, {},
    [](QWidget* w) { static_cast<TFrameWktPMbrCRUD*>(w)->frmStructure->tcExercise->setCurrentIndex(1); })

VANTOR_GALLERY_SHOT(
    QStringLiteral("training-plan-loaded-notes"), [](TGalleryContext& c) -> QWidget* { return GalleryWplEditor(c, "S00004"); }, {},
    [](QWidget* w) {
        auto* f = static_cast<TFrameWktPMbrCRUD*>(w);
        f->frmStructure->tcExercise->setCurrentIndex(f->frmStructure->tcExercise->count() - 1);
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("training-plan-done-marks"), [](TGalleryContext& c) -> QWidget* { return GalleryWplEditor(c, "S00004"); }, {},
    [](QWidget* w) {
        auto* f = static_cast<TFrameWktPMbrCRUD*>(w);
        f->frmStructure->SelectTraining(1);
        f->btnDoneMarks->click();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("training-plan-ai-form"), [](TGalleryContext& c) -> QWidget* { return GalleryWplEditor(c, "S00004"); }, {},
    [](QWidget* w) {
        auto* f = static_cast<TFrameWktPMbrCRUD*>(w);
        f->NewPlanClick();
        f->OpenAIForm();
        f->frmAI->cbxGoal->setCurrentIndex(2);
        f->frmAI->cbxLevel->setCurrentIndex(2);
        f->frmAI->spnDuration->setValue(60);
        f->frmAI->spnPerWeek->setValue(3);
        f->frmAI->edtInjuries->setText(QStringLiteral("Joelho direito"));
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("training-plan-ai-wait"), [](TGalleryContext& c) -> QWidget* { return GalleryWplEditor(c, "S00004"); }, {},
    [](QWidget* w) {
        auto* f = static_cast<TFrameWktPMbrCRUD*>(w);
        f->NewPlanClick();
        f->OpenAIForm();
        f->frmAI->ShowWait(QStringLiteral("A solicitar plano à IA..."));
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("training-plan-list-loaded"), [](TGalleryContext& c) -> QWidget* { return GalleryWplList(c, false); }, {},
    GalleryWplAllPlans)

VANTOR_GALLERY_SHOT(
    QStringLiteral("training-plan-list-empty"), [](TGalleryContext& c) -> QWidget* { return GalleryWplList(c, false); }, {},
    [](QWidget* w) {
        auto* f = static_cast<TFrameWktPMbrSearch*>(w);
        f->edtMember->setText(QStringLiteral("ninguém com este nome"));
        f->LoadData();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("training-plan-list-error"), [](TGalleryContext& c) -> QWidget* { return GalleryWplList(c, false); }, {},
    [](QWidget* w) {
        // A member text longer than the server takes in a request's path.
        auto* f = static_cast<TFrameWktPMbrSearch*>(w);
        f->edtMember->setText(QString(17000, QLatin1Char('x')));
        f->LoadData();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("training-plan-list-select"), [](TGalleryContext& c) -> QWidget* { return GalleryWplList(c, true); }, {},
    GalleryWplAllPlans)
