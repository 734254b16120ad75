/*
 * Builds the physical-assessment form on top of the shared assessment editor and keeps its inputs,
 * pickers and level chips in step with the view model. FrameSetup gives the base class its names,
 * lists and tables; the constructor then adds the sections this kind needs. A picked method or a
 * typed VO2 time is written to the view model first, and ShowResults is called afterwards to
 * refresh what depends on it. FShowing separates values the frame puts into the time editor from
 * those the user enters.
 */
#include "Frame.FAsst.CRUDV2.h"

#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Frame.BodyComposition.h"
#include "Enum.Translator.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.TimeEdit.h"
#include "Sys.VarPermissions.h"
#include "Ui.LevelChip.h"
#include "ViewModel.FAsst.CRUDV2.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

// Static because its result is an argument of the base constructor, which runs before this class's
// own members are initialised. It may therefore not use the widgets declared here.
TFrameAsstEditor::TSetup TFrameFAsstCRUDV2::FrameSetup() {
    TSetup s;
    s.Strip = {QStringLiteral("lbFAsst"), QStringLiteral("btnNewFAsst"), QStringLiteral("btnFAsstOptions")};
    s.Form = QStringLiteral("sbFAsst");
    s.Detail = QStringLiteral("gplFAsstDetail");
    s.FormStretch = 3;
    s.SideStretch = 1;
    s.StaffBlock = QStringLiteral("gplTrainer");
    s.StaffTitle = QStringLiteral("Professor");
    s.StaffLine = QStringLiteral("lytTrainer");
    s.StaffPicker = QStringLiteral("ffrmSmallSearchTrainer");
    s.StaffClass = QStringLiteral("TTrainerView");
    s.Extra = {QStringLiteral("deNextFitAsstDate"), QStringLiteral("Notas (privadas)"), QStringLiteral("mmComment")};
    s.NewPopup = QStringLiteral("pppNewAsstOrAsstImport");
    s.NewItem = QStringLiteral("lbiNewAsst");
    s.ImportItem = QStringLiteral("lbiNewAsstImport");
    s.Popups = {{}, QStringLiteral("pppAsstOptions"), QStringLiteral("lbiEditAsstDate"), QStringLiteral("lbiDeleteAsst"),
                QStringLiteral("gplFAsstDateEdit"), QStringLiteral("btnFitAssDateCancel"), QStringLiteral("deFitAssDate"), QStringLiteral("btnFitAssDateConfirm")};
    s.PrintPlacement = TAnchoredPopup::TPlacement::Above;
    s.Composition = TBodyCompositionFields::Physical();
    s.WaterField = QStringLiteral("FBWPercent");
    s.MetabolicAgeFirst = true;
    s.AsstList = TSearchType::FAsst;
    s.AsstTable = QStringLiteral("TFAsst");
    s.WalletList = TSearchType::TrainerMemberWallet;
    s.WalletTable = QStringLiteral("TTrainerMemberWalletView");
    s.SavedMessage = true;
    return s;
}

TFrameFAsstCRUDV2::TFrameFAsstCRUDV2(QWidget* aOwner, TReportPreview aReportPreview, std::function<void()>,
                                     QWidget* aParentForSearch, iObserver* aObserver)
    : TFrameAsstEditor(aOwner, QStringLiteral("frmFAsstCRUDV2"), new TViewModelFAsstCRUDV2, std::move(aReportPreview), aParentForSearch, aObserver, FrameSetup()) {
    // The sections are built one after another, with FinishLayout after the last of them. The time
    // editor's callback is attached only once every widget it can lead to exists.
    BuildComposition();
    {
        // BuildBloodPressure returns the grid and hands back through body the widget that parents
        // the additional controls; rows 4 and 5 are this form's own additions to that grid.
        QWidget* body = nullptr;
        QGridLayout* g = BuildBloodPressure(body);
        AsstForm::Labelled(g, 4, 0, QStringLiteral("Frequência cardíaca em repouso (bpm)"),
                           AddBox(body, "nmbRestHeartRate", 0, 400, true));
        ffrmSmallSearchMHRMethId = MakePicker(body, QStringLiteral("ffrmSmallSearchMHRMethId"), QStringLiteral("TMHRMethods"), {});
        g->addWidget(ffrmSmallSearchMHRMethId, 5, 1, 1, 2);
        lblMaxHeartRate = new QLabel(body);
        lblMaxHeartRate->setObjectName(QStringLiteral("lblMaxHeartRate"));
        g->addWidget(lblMaxHeartRate, 5, 3);
    }
    BuildPerimeters();
    BuildTests();
    FinishLayout();
    ffrmTimEditVO2TimeSpent->Init([this] {
        // Showing a record also sets the time, and that must not be written back as if the user
        // had typed it. The second test does the same for the editor's own loading phase.
        if (FShowing || ffrmTimEditVO2TimeSpent->IsLoading()) return;
        ViewModel()->SetVO2TimeSeconds(int(ffrmTimEditVO2TimeSpent->GetSeconds()));
        ShowResults();
    });
}

TFrameFAsstCRUDV2::~TFrameFAsstCRUDV2() = default;

// The cast holds because the constructor gives the base a TViewModelFAsstCRUDV2 and nothing else.
TViewModelFAsstCRUDV2* TFrameFAsstCRUDV2::ViewModel() const { return static_cast<TViewModelFAsstCRUDV2*>(Asst()); }

// One grid of four columns holds all the tests: VO2 in rows 0 to 5, flexibility in rows 6 to 10,
// and the abdominal and push-up tests side by side in rows 11 to 13, using columns 0-1 and 2-3. A
// row added in the middle means renumbering the ones below it. Only the inputs that ShowVO2Inputs
// switches on and off are kept in members; the other number boxes go straight into the grid.
void TFrameFAsstCRUDV2::BuildTests() {
    QWidget* body = AsstForm::Section(Detail(), QStringLiteral("Testes"));
    auto* g = AsstForm::Grid(body);
    g->addWidget(RecordStrip::Title(body, QStringLiteral("VO2")), 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Protocolo"), body), 1, 0);
    ffrmSmallSearchVO2MethId =
        MakePicker(body, QStringLiteral("ffrmSmallSearchVO2MethId"), QStringLiteral("TVO2Methods"), {.PopupHeight = 130});
    g->addWidget(ffrmSmallSearchVO2MethId, 2, 0, 1, 2);
    nmbVO2Distance = AddBox(body, "nmbVO2Distance", 0, 5000, true);
    AsstForm::Labelled(g, 3, 0, QStringLiteral("Distância (m)"), nmbVO2Distance);
    auto* lytVO2TimeSpent = new QWidget(body);
    lytVO2TimeSpent->setObjectName(QStringLiteral("lytVO2TimeSpent"));
    auto* tl = new QHBoxLayout(lytVO2TimeSpent);
    tl->setContentsMargins(0, 0, 0, 0);
    ffrmTimEditVO2TimeSpent = new TFrameTimeEdit(lytVO2TimeSpent);
    ffrmTimEditVO2TimeSpent->setObjectName(QStringLiteral("ffrmTimEditVO2TimeSpent"));
    tl->addWidget(ffrmTimEditVO2TimeSpent);
    AsstForm::Labelled(g, 3, 1, QStringLiteral("Tempo"), lytVO2TimeSpent);
    nmbVO2HeartRate = AddBox(body, "nmbVO2HeartRate", 0, 350, true);
    AsstForm::Labelled(g, 3, 2, QStringLiteral("Freq. cardíaca (bmp)"), nmbVO2HeartRate);
    nmbVO2Speed = AddBox(body, "nmbVO2Speed", 0, 100, false);
    AsstForm::Labelled(g, 3, 3, QStringLiteral("Velocidade (km/hora)"), nmbVO2Speed);
    rcVO2MaxDesc = new TLevelChip(body, QStringLiteral("rcVO2MaxDesc"), QStringLiteral("lblVO2MaxDescription"));
    g->addWidget(rcVO2MaxDesc, 5, 0, 1, 4);

    g->addWidget(RecordStrip::Title(body, QStringLiteral("Flexibilidade")), 6, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Protocolo"), body), 7, 0);
    ffrmSmallSearchFlexMethId = MakePicker(body, QStringLiteral("ffrmSmallSearchFlexMethId"), QStringLiteral("TFlexMethods"), {});
    g->addWidget(ffrmSmallSearchFlexMethId, 8, 0, 1, 4);
    // The one number box of this section whose lower bound is negative.
    AsstForm::Labelled(g, 9, 0, QStringLiteral("Alcance (cm)"), AddBox(body, "nmbFlexMaxReach", -200, 200, false));
    rcFlexDesc = new TLevelChip(body, QStringLiteral("rcFlexDesc"), QStringLiteral("lblFlexDescription"));
    g->addWidget(rcFlexDesc, 10, 1, 1, 3);

    g->addWidget(RecordStrip::Title(body, QStringLiteral("Resistência Abdominal")), 11, 0, 1, 2);
    AsstForm::Labelled(g, 12, 0, QStringLiteral("Abdominais (rep./min.)"), AddBox(body, "nmbEndAbdominal", 0, 5000, true));
    rcEndAbdominalDesc = new TLevelChip(body, QStringLiteral("rcEndAbdominalDesc"), QStringLiteral("lblEndAbdominalDescription"));
    g->addWidget(rcEndAbdominalDesc, 13, 1);
    g->addWidget(RecordStrip::Title(body, QStringLiteral("Resistência Braços")), 11, 2, 1, 2);
    AsstForm::Labelled(g, 12, 2, QStringLiteral("Flexões de braços (rep./min.)"), AddBox(body, "nmbEndPushUps", 0, 5000, true));
    rcEndPUDesc = new TLevelChip(body, QStringLiteral("rcEndPUDesc"), QStringLiteral("lblEndPUDescription"));
    g->addWidget(rcEndPUDesc, 13, 3);
}

void TFrameFAsstCRUDV2::RefreshFrame(const TMember* aMember) {
    // Asked again at each refresh, ahead of the base class's own refresh, so the picker's state is
    // set before the member's data is handled.
    StaffPicker()->setEnabled(TSysVarPermissions::HasRolesUIPermission(TViewModelFAsstCRUDV2::PermAnyTrainer));
    TFrameAsstEditor::RefreshFrame(aMember);
}

TDateTime TFrameFAsstCRUDV2::GetSelectedAsstDate() const {
    return ViewModel()->Current() ? ViewModel()->CurrentDate() : TDateTime::Now();
}

// An assessment with id 0 has not been saved yet, so its trainer may be chosen without the
// permission. In the other cases, including no current assessment at all, the permission decides,
// and a refusal tells the user why.
bool TFrameFAsstCRUDV2::MayPickStaff() {
    if (ViewModel()->Current() && ViewModel()->CurrentId() == 0) return true;
    if (TSysVarPermissions::HasRolesUIPermission(TViewModelFAsstCRUDV2::PermAnyTrainer)) return true;
    ShowBaseInfoMessage(TViewModelFAsstCRUDV2::NoPermission);
    return false;
}

// Gives nullptr when the picked object is not a trainer view, or when there is no object.
TEntityView* TFrameFAsstCRUDV2::PickedStaff(TDBObject* aObject) const { return dynamic_cast<TTrainerView*>(aObject); }

// The method pickers share this handler, and the entry's enum name tells which one was used. In
// each branch the view model is set first, because the calls that follow read the new method. For
// a "TVO2Methods" entry, SetVO2Method stores the id, ShowVO2Inputs then enables the inputs that
// method needs, and the common tail closes the search and shows the results.
void TFrameFAsstCRUDV2::EntryPicked(const TEnumForBinding& aEntry) {
    const QString name = aEntry.EnumName();
    TFrameSearchWithButtonAndPopup* picker = nullptr;
    if (name == QLatin1String("TFBMMethods")) {
        ViewModel()->SetFBMMethod(aEntry.Id());
        EnableCompositionBoxes();
        Composition()->ShowFatLevel();
        picker = FBMPicker();
    } else if (name == QLatin1String("TMHRMethods")) {
        ViewModel()->SetMHRMethod(aEntry.Id());
        picker = ffrmSmallSearchMHRMethId;
    } else if (name == QLatin1String("TVO2Methods")) {
        ViewModel()->SetVO2Method(aEntry.Id());
        ShowVO2Inputs();
        picker = ffrmSmallSearchVO2MethId;
    } else if (name == QLatin1String("TFlexMethods")) {
        ViewModel()->SetFlexMethod(aEntry.Id());
        picker = ffrmSmallSearchFlexMethId;
    }
    // An entry of another enum changes nothing here, so there is no search to end and no result to
    // show again.
    if (!picker) return;
    picker->EndSearch();
    ShowResults();
}

// Everything shown here comes from the view model's one calculation object, including the captions
// of three method pickers. EntryPicked therefore sets no caption itself and relies on the results
// being shown again.
void TFrameFAsstCRUDV2::ShowKindResults() {
    const TFAsstCalc& c = ViewModel()->Calc();
    WaistHipChip()->SetLevel(c.FaWHRIdDescription, c.FaWHRIdDescriptionColor);
    rcVO2MaxDesc->SetLevel(c.VO2MaxDescription, c.VO2MaxDescriptionColor);
    rcFlexDesc->SetLevel(c.FlexDescription, c.FlexDescriptionColor);
    rcEndAbdominalDesc->SetLevel(c.EndAbdominalDescription, c.EndAbdominalDescriptionColor);
    rcEndPUDesc->SetLevel(c.EndPUDescription, c.EndPUDescriptionColor);
    lblMaxHeartRate->setText(c.MaxHeartRate);
    ffrmSmallSearchMHRMethId->btnObjctId->setText(c.MHRMethIdDesc);
    ffrmSmallSearchVO2MethId->btnObjctId->setText(c.VO2MethIdDesc);
    ffrmSmallSearchFlexMethId->btnObjctId->setText(c.FlexMethIdDesc);
}

void TFrameFAsstCRUDV2::ShowVO2Inputs() {
    const TFAsst* a = ViewModel()->Current();
    // Without a record method 0 is used, so the inputs still get a defined enabled state.
    const TVO2Inputs in = TVO2Inputs::Of(a ? a->VO2MethId() : 0);
    nmbVO2Distance->setEnabled(in.Distance);
    ffrmTimEditVO2TimeSpent->setEnabled(in.Time);
    nmbVO2HeartRate->setEnabled(in.HeartRate);
    nmbVO2Speed->setEnabled(in.Speed);
    // The time editor keeps its last value when there is no record to read from.
    if (!a) return;
    // Mutes the callback given to the time editor in the constructor while the stored time is put
    // in.
    FShowing = true;
    const TFaMeasu* m = a->FaMeasuId();
    // An assessment without a measures record counts as a time of 0. The stored value is converted
    // to seconds first, the unit the callback also uses when it writes the time back.
    ffrmTimEditVO2TimeSpent->SetTime(quint32(TViewModelFAsstCRUDV2::VO2TimeSeconds(m ? m->VO2TimeSpent() : 0)));
    FShowing = false;
}
