// The staff editors and the client wallets in the gallery, built by the
// program's own screen factory: a new trainer in the wizard, a trainer, a
// staff member and a manager read from the demo, the access tab, a refused
// save; the trainer's wallet loaded, empty, with its filters, the expired
// plans between dates, the hand-over box, the actions menu and as the
// training page's picker; the nutritionist's wallet.

#include "DB.Client.UserX.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.MemberWallet.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.StaffKind.CRUD.h"
#include "Gallery.h"
#include "Grid.Model.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Sys.TaskRunner.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

// Finds the person behind a demo login. A login that isn't found, or one without a person, gives
// 0, the same id the new-trainer shot uses, so a missing demo login reaches the editor as id 0 and
// not as an error. Only the id leaves the function, so nothing read through the local client is
// kept.
qint64 StaffGalleryPerson(const char* aEmail) {
    TDBClientUserX users;
    const TUserX* u = users.GetByUserEmail(QString::fromLatin1(aEmail), false);
    return u && u->EntityId() ? u->EntityId()->Id() : 0;
}

// Looks the screen up by its registered name and gives null when the name is unknown or the maker
// returns nothing; the null is passed on to the gallery as the shot's widget.
TfrFrame* StaffGalleryScreen(const char* aScreen, const TScreenArgs& aArgs) {
    const TScreenEntry* entry = TScreenFactory::Find(QString::fromLatin1(aScreen));
    if (!entry) return nullptr;
    // Lives only for this call: the makers of the editors and wallets take the container, the
    // callbacks and the opener pointer from it while Make runs.
    TScreenHost host;
    TfrFrame* frame = entry->Make(host, aArgs);
    if (frame) frame->resize(TGallery::ShotSize);
    return frame;
}

// TView must be the view row of the kind that aScreen edits. A null aEmail asks for a new record
// (id 0), otherwise the id comes from the person's login.
template <class TView>
QWidget* StaffGalleryEditor(TGalleryContext& c, const char* aScreen, const char* aEmail) {
    if (!c.SignIn()) return nullptr;
    // Static because the arguments carry only its address, which must stay valid after this
    // function returns. There is one object for each TView, so the trainer shots share theirs.
    static TView view;
    // Set on every call, also to 0, or a new trainer would open with the id left by an earlier
    // trainer shot.
    view.SetId(aEmail ? StaffGalleryPerson(aEmail) : 0);
    TScreenArgs args;
    args.SetRecord(&view);
    return StaffGalleryScreen(aScreen, args);
}

// The cast holds because every staff editor screen is made as a TFrameStaffKindCRUD. Outstanding
// is asked of the class, not of this frame's runner, so work started elsewhere also delays the
// shot; the frame's own loading flag must be down as well.
bool StaffGalleryEditorReady(QWidget* w) {
    auto* f = static_cast<TFrameStaffKindCRUD*>(w);
    return TTaskRunner::Outstanding() == 0 && !f->IsLoadingData();
}

VANTOR_GALLERY_SHOT(QStringLiteral("staff-editor-trainer-new"),
                    [](TGalleryContext& c) { return StaffGalleryEditor<TTrainerView>(c, "TFrameTrainerCRUD", nullptr); },
                    &StaffGalleryEditorReady)
VANTOR_GALLERY_SHOT(QStringLiteral("staff-editor-trainer-loaded"),
                    [](TGalleryContext& c) { return StaffGalleryEditor<TTrainerView>(c, "TFrameTrainerCRUD", "treinador@demo.vantor"); },
                    &StaffGalleryEditorReady)
VANTOR_GALLERY_SHOT(QStringLiteral("staff-editor-staff-loaded"),
                    [](TGalleryContext& c) { return StaffGalleryEditor<TStaffView>(c, "TFrameStaffCRUD", "limpeza@demo.vantor"); },
                    &StaffGalleryEditorReady)
VANTOR_GALLERY_SHOT(QStringLiteral("staff-editor-manager-loaded"),
                    [](TGalleryContext& c) { return StaffGalleryEditor<TManagerView>(c, "TFrameManagerCRUD", "gestor@demo.vantor"); },
                    &StaffGalleryEditorReady)
VANTOR_GALLERY_SHOT(
    QStringLiteral("staff-editor-access-tab"),
    [](TGalleryContext& c) { return StaffGalleryEditor<TTrainerView>(c, "TFrameTrainerCRUD", "treinador@demo.vantor"); },
    &StaffGalleryEditorReady,
    [](QWidget* w) { static_cast<TFrameStaffKindCRUD*>(w)->Tabs()->setCurrentIndex(TFrameStaffKindCRUD::tiCard); })
VANTOR_GALLERY_SHOT(
    QStringLiteral("staff-editor-refused"),
    [](TGalleryContext& c) { return StaffGalleryEditor<TSaleManView>(c, "TFrameSaleManCRUD", "comercial@demo.vantor"); },
    &StaffGalleryEditorReady, [](QWidget* w) {
        auto* f = static_cast<TFrameStaffKindCRUD*>(w);
        if (TEntity* e = f->ViewModel()->Record()) {
            // An e-mail without "@" and a two-digit phone, written to the record itself and not
            // typed into the inputs, before the save is asked for.
            e->SetEmail(QStringLiteral("sem-arroba"));
            e->SetCellPhone(QStringLiteral("12"));
        }
        f->SaveOption();
    })

// --------------------------------------------------------------------------- the wallets

TFrameFilterParams StaffGalleryWalletParams(qint64 aTrainer, const QString& aName, qint64 aFirstState = -9999999) {
    // Fills the trainer and nutrition fields alike, so one record serves both wallets. aFirstState
    // reaches only the workout and nutrition plan states; the two assessment states keep -9999999.
    // The ids are narrowed to int.
    TFrameFilterParams p;
    p.TrainerId = p.NutrioId = int(aTrainer);
    p.TrainerName = p.NutrioName = aName;
    p.WorkoutAssignedId = p.NutPlanAssignedId = int(aFirstState);
    p.AssessmentAssignedId = p.NutAsstAssignedId = -9999999;
    p.ClubId = -9999999;
    p.ClubName = QStringLiteral("Todos");
    p.TagOperator = 1;
    return p;
}

QWidget* StaffGalleryWallet(TGalleryContext& c, const char* aScreen, const TFrameFilterParams& aParams) {
    if (!c.SignIn()) return nullptr;
    TScreenArgs args;
    args.SetParams(aParams);
    return StaffGalleryScreen(aScreen, args);
}

QWidget* StaffGalleryTrainerWallet(TGalleryContext& c) {
    return StaffGalleryWallet(c, "TFrameTrainerMemberWallet", StaffGalleryWalletParams(-9999999, QStringLiteral("Todos")));
}

// Needs nothing from the widget: it is true whenever no task is outstanding, so the wallet's load
// must already have been started when this is first asked.
bool StaffGalleryWalletReady(QWidget* w) {
    Q_UNUSED(w);
    return TTaskRunner::Outstanding() == 0;
}

// The first rows ticked, as a user does before acting on them.
void StaffGalleryTick(QWidget* w, int aRows) {
    auto* wallet = static_cast<TFrameMemberWallet*>(w);
    TGridModel* m = wallet->ViewModel()->Model();
    // Stops at the last row, so a wallet with two rows and aRows 3 gets two ticks.
    for (int r = 0; r < aRows && r < wallet->ViewModel()->RowCount(); ++r) m->SetChecked(r, 0, true);
    // With no rows the count less one would be -1; qMax keeps the last row at 0.
    m->RowsChanged(0, qMax(0, wallet->ViewModel()->RowCount() - 1));
    // The button is brought in line with the ticks by hand: three ticked rows give "(3)
    // Selecionados", none leaves it disabled.
    wallet->btnSelected->setText(QStringLiteral("(%1) Selecionados").arg(wallet->ViewModel()->GetCountSelected()));
    wallet->btnSelected->setEnabled(wallet->ViewModel()->GetCountSelected() > 0);
}

VANTOR_GALLERY_SHOT(QStringLiteral("staff-wallet-trainer-loaded"), &StaffGalleryTrainerWallet, &StaffGalleryWalletReady)
VANTOR_GALLERY_SHOT(
    QStringLiteral("staff-wallet-trainer-empty"),
    [](TGalleryContext& c) {
        // Trainer 0 with first state 5: TrainerId and NutrioId become 0, WorkoutAssignedId and
        // NutPlanAssignedId 5.
        return StaffGalleryWallet(c, "TFrameTrainerMemberWallet", StaffGalleryWalletParams(0, QStringLiteral("Sem Professor"), 5));
    },
    &StaffGalleryWalletReady)
VANTOR_GALLERY_SHOT(QStringLiteral("staff-wallet-trainer-filters"), &StaffGalleryTrainerWallet, &StaffGalleryWalletReady,
                    [](QWidget* w) { static_cast<TFrameMemberWallet*>(w)->mtvFilter->Open(); })
VANTOR_GALLERY_SHOT(QStringLiteral("staff-wallet-trainer-between-dates"), &StaffGalleryTrainerWallet, &StaffGalleryWalletReady,
                    [](QWidget* w) {
                        auto* wallet = static_cast<TFrameMemberWallet*>(w);
                        wallet->mtvFilter->Open();
                        wallet->ffrmSmallSearchFirst->StartSearch();
                        // A local entry stands in for the user's pick in the search list. picked
                        // holds only its address, so SearchObject has to be done with it before
                        // the lambda ends.
                        TEnumForBinding between(4, QStringLiteral("Expirado entre datas"));
                        TSearchedObject picked;
                        picked.Entry = &between;
                        wallet->SearchObject(picked);
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("staff-wallet-trainer-handover"), &StaffGalleryTrainerWallet, &StaffGalleryWalletReady,
                    [](QWidget* w) {
                        // Ticked first, because the hand-over works on the selected rows.
                        StaffGalleryTick(w, 3);
                        static_cast<TFrameMemberWallet*>(w)->HandOverClick();
                    })
VANTOR_GALLERY_SHOT(QStringLiteral("staff-wallet-trainer-menu"), &StaffGalleryTrainerWallet, &StaffGalleryWalletReady,
                    [](QWidget* w) {
                        StaffGalleryTick(w, 2);
                        static_cast<TFrameMemberWallet*>(w)->ActionsClick();
                    })
VANTOR_GALLERY_SHOT(
    QStringLiteral("staff-wallet-trainer-select"),
    [](TGalleryContext& c) -> QWidget* {
        if (!c.SignIn()) return nullptr;
        // Built directly, since the registered maker passes false as the last argument and so
        // can't give the selection form. The sign-in test and the resize of the helpers are
        // therefore repeated here.
        auto* w = new TFrameTrainerMemberWallet(nullptr, nullptr, {}, {}, StaffGalleryWalletParams(-9999999, QStringLiteral("Todos")), {}, true);
        w->resize(TGallery::ShotSize);
        return w;
    },
    &StaffGalleryWalletReady)
VANTOR_GALLERY_SHOT(
    QStringLiteral("staff-wallet-nutrio-loaded"),
    [](TGalleryContext& c) {
        return StaffGalleryWallet(c, "TFrameNutrioMemberWallet", StaffGalleryWalletParams(-9999999, QStringLiteral("Todos")));
    },
    &StaffGalleryWalletReady)

}  // namespace
