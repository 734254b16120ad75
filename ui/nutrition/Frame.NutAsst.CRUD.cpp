/*
 * Specialises the shared assessment editor for nutrition. FrameSetup hands the base its widget
 * names, list types and behaviour switches, and the constructor then adds the form's blocks in
 * order. The remaining methods are the points where nutrition types come in: the view model, the
 * staff view, the chosen body-fat method and the waist-hip result.
 */
#include "Frame.NutAsst.CRUD.h"

#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Ui.LevelChip.h"
#include "ViewModel.NutAsst.CRUD.h"

#include <QDoubleSpinBox>
#include <QGridLayout>

// Evaluated as an argument of the base constructor, before this frame's own part exists, so it
// must not touch any member.
TFrameAsstEditor::TSetup TFrameNutAsstCRUD::FrameSetup() {
    TSetup s;
    s.Strip = {QStringLiteral("lbNutAsst"), QStringLiteral("btnNewNutAsst"), QStringLiteral("btnNutAsstOptions")};
    s.Form = QStringLiteral("sbNutAsst");
    s.Detail = QStringLiteral("gplNutAsstDetail");
    s.FormStretch = 5;
    s.SideStretch = 2;
    s.StaffBlock = QStringLiteral("gplNutrio");
    s.StaffTitle = QStringLiteral("Nutricionista");
    s.StaffLine = QStringLiteral("lytNutrio");
    s.StaffPicker = QStringLiteral("ffrmSmallSearchNutrio");
    s.StaffClass = QStringLiteral("TNutrioView");
    s.Extra = {QStringLiteral("deNextNutAsstDate"), QStringLiteral("Notas (privado)"), QStringLiteral("mmRemark")};
    s.NewPopup = QStringLiteral("pppNewNutAsstOrNutAsstImport");
    s.NewItem = QStringLiteral("lbiNewNutAsst");
    s.ImportItem = QStringLiteral("lbiNewNutAsstImport");
    s.Popups = {{}, QStringLiteral("pppNutAsstOptions"), QStringLiteral("lbiEditNutAsstDate"), QStringLiteral("lbiDeleteNutAsst"),
                QStringLiteral("gplNutDateEdit"), QStringLiteral("btnNutDateCancel"), QStringLiteral("deNutDate"), QStringLiteral("btnNutDateConfirm")};
    s.Composition = TBodyCompositionFields::Nutrition();
    s.WaterField = QStringLiteral("FBodyWater");
    // At most 2048 characters are kept; the boxes show what is kept.
    s.NotesBoxLimit = 2048;
    s.AsstList = TSearchType::NutAsst;
    s.AsstTable = QStringLiteral("TNutAsst");
    s.WalletList = TSearchType::NutrioMemberWallet;
    s.WalletTable = QStringLiteral("TNutrioMemberWalletView");
    s.PrintAfterCancel = true;
    s.CopyComputesSkinfolds = true;
    s.NewDateShowsResults = true;
    s.HideClosesNewPopup = true;
    return s;
}

// The view model created here is the one ViewModel() later casts back to. The unnamed callback is
// accepted but not used.
TFrameNutAsstCRUD::TFrameNutAsstCRUD(QWidget* aOwner, TReportPreview aReportPreview, std::function<void()>,
                                     QWidget* aParentForSearch, iObserver* aObserver)
    : TFrameAsstEditor(aOwner, QStringLiteral("frmNutAsstCRUD"), new TViewModelNutAsstCRUD, std::move(aReportPreview), aParentForSearch, aObserver, FrameSetup()) {
    BuildComposition();
    {
        // The lipids and the heart rate under the blood pressure.
        QWidget* body = nullptr;
        // body goes in as null and comes back as the block's widget, so this call must precede
        // every use of it as a parent.
        QGridLayout* g = BuildBloodPressure(body);
        g->addWidget(RecordStrip::Title(body, QStringLiteral("Colesterol e Triglicerídeos (mg/dL)")), 4, 0, 1, 4);
        AsstForm::Labelled(g, 5, 0, QStringLiteral("Colesterol total"), AddBox(body, "nmbTotalCholesterol", 0, 600, true));
        AsstForm::Labelled(g, 5, 1, QStringLiteral("Colesterol HDL"), AddBox(body, "nmbHDLCholesterol", 0, 600, true));
        AsstForm::Labelled(g, 5, 2, QStringLiteral("Colesterol LDL"), AddBox(body, "nmbLDLCholesterol", 0, 600, true));
        AsstForm::Labelled(g, 5, 3, QStringLiteral("Triglicerídeos"), AddBox(body, "nmbTriglycerides", 0, 600, true));
        // Row 7 follows row 5, which keeps row 6 free beneath the four lipid fields.
        AsstForm::Labelled(g, 7, 0, QStringLiteral("Frequência cardíaca em repouso (bpm)"), AddBox(body, "nmbRestHeartRate", 0, 400, true));
    }
    BuildPerimeters();
    // Comes last, once all three blocks have been added.
    FinishLayout();
}

TFrameNutAsstCRUD::~TFrameNutAsstCRUD() = default;

// The static cast is valid because the constructor passes exactly this type to the base; another
// view model there would break it without a compile error.
TViewModelNutAsstCRUD* TFrameNutAsstCRUD::ViewModel() const { return static_cast<TViewModelNutAsstCRUD*>(Asst()); }

TDateTime TFrameNutAsstCRUD::GetSelectedAsstDate() const { return ViewModel()->CurrentDate(); }

// Gives null for a null object or one that is not a nutritionist view.
TEntityView* TFrameNutAsstCRUD::PickedStaff(TDBObject* aObject) const { return dynamic_cast<TNutrioView*>(aObject); }

void TFrameNutAsstCRUD::EntryPicked(const TEnumForBinding& aEntry) {
    // Picks from other enumerations are ignored. Only the body-fat method changes what is computed
    // here.
    if (aEntry.EnumName() != QLatin1String("TFBMMethods")) return;
    // The method is stored first because the steps after it depend on it: which boxes are enabled,
    // then the skinfold calculation, and at the end the display of the new results.
    ViewModel()->SetFBMMethod(aEntry.Id());
    EnableCompositionBoxes();
    CalcSkinfoldComposition();
    FBMPicker()->EndSearch();
    ShowResults();
}

// Computes nothing: it copies the waist-hip text and its colour from the view model's last
// calculation, so that must be up to date before the call.
void TFrameNutAsstCRUD::ShowKindResults() {
    const TNutAsstCalc& c = ViewModel()->Calc();
    WaistHipChip()->SetLevel(c.WHRIdDescription, c.WHRIdDescriptionColor);
}
