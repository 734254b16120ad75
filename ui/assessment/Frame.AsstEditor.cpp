/*
 * Builds an assessment form and keeps it in step with its view model. The constructor makes the
 * empty form, the Build methods add sections to it, and FinishLayout comes last, adding the right
 * column, the popups and the signal wiring. An edit runs from a box through BoxEdited into the
 * view model, and its results come back through ShowResults. ShowRecord goes the other way and
 * fills the boxes, with FShowing set so that the filling is not taken for editing. Loading,
 * saving, deleting and cancelling end in signals, whose handlers in WireJobs update the form and
 * release the busy state.
 */
#include "Frame.AsstEditor.h"

#include "DB.Schema.h"
#include "Frame.BodyComposition.h"
#include "Frame.EarlierAsst.h"
#include "Frame.HistoryStrip.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Screen.Open.h"
#include "Ui.LevelChip.h"
#include "Ui.NumberBox.h"
#include "ViewModel.AsstEditor.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

// aSetup and aReportPreview are moved into the members, so the body must read FSetup; the
// parameters may be empty by then.
TFrameAsstEditor::TFrameAsstEditor(QWidget* aOwner, const QString& aName, TViewModelAsstEditor* aViewModel, TReportPreview aReportPreview,
                                   QWidget* aParentForSearch, iObserver* aObserver, TSetup aSetup)
    : TFrameMemberRecords(aOwner, aName, aViewModel, aObserver),
      FVM(aViewModel),
      FReportPreview(std::move(aReportPreview)),
      FSetup(std::move(aSetup)),
      FParentForSearch(aParentForSearch) {
    FSetup.Popups.Words = RecordStrip::AssessmentWords;
    // The strip at the top, then the scrolling form of sections and the
    // column at its right.
    QWidget* background = MakeBackground();
    auto* main = new QVBoxLayout(background);
    main->setContentsMargins(8, 8, 8, 8);
    main->addWidget(MakeStrip(FSetup.Strip));
    FColumns = new QHBoxLayout;
    main->addLayout(FColumns, 1);
    FForm = new QScrollArea(background);
    FForm->setObjectName(FSetup.Form);
    FForm->setWidgetResizable(true);
    FColumns->addWidget(FForm, FSetup.FormStretch);
    FDetail = new QWidget(FForm);
    FDetail->setObjectName(FSetup.Detail);
    // Given a widget as parent, the layout installs itself on it. FinishLayout relies on it being
    // a QVBoxLayout.
    new QVBoxLayout(FDetail);
    FForm->setWidget(FDetail);
}

TFrameAsstEditor::~TFrameAsstEditor() = default;

// Skips the three letters of "nmb" and puts "F" in front: "nmbWeight" becomes "FWeight". BoxEdited
// tests for these field names, so a renamed box can lose its recalculation.
QDoubleSpinBox* TFrameAsstEditor::AddBox(QWidget* aParent, const char* aName, double aMin, double aMax, bool aWhole) {
    // A box's name is "nmb" and its measure's name.
    return AddBox(aParent, aName, QStringLiteral("F") + QString::fromLatin1(aName + 3), aMin, aMax, aWhole);
}

// Takes the field by name where it does not follow from the box's, as for the water box. Being
// listed in FBoxes is what makes ShowRecord fill a box, so one created another way would stay out
// of step.
QDoubleSpinBox* TFrameAsstEditor::AddBox(QWidget* aParent, const char* aName, const QString& aField, double aMin, double aMax,
                                        bool aWhole) {
    auto* b = AsstForm::ValueBox(aParent, QString::fromLatin1(aName), aMin, aMax, aWhole, this);
    FBoxes.push_back({b, aField});
    // A copy for the lambdas: a reference into FBoxes could dangle once more boxes are added.
    const TBox box = FBoxes.back();
    // A single keystroke can change both the value and the text, so BoxEdited must bear being
    // called twice for one edit.
    connect(b, &QDoubleSpinBox::valueChanged, this, [this, box] { BoxEdited(box); });
    // A text the box refuses changes no value (the box says nothing of it)
    // but takes the figures made from it away: its editor is heard.
    if (auto* editor = b->findChild<QLineEdit*>())
        connect(editor, &QLineEdit::textChanged, this, [this, box] { BoxEdited(box); });
    return b;
}

void TFrameAsstEditor::BuildComposition() {
    QWidget* body = AsstForm::Section(FDetail, QStringLiteral("Composição Corporal"));
    auto* g = AsstForm::Grid(body);
    g->addWidget(new QLabel(QStringLiteral("IMC - Índice de Massa Corporal"), body), 0, 0, 1, 4);
    AsstForm::Labelled(g, 1, 0, QStringLiteral("Altura (m)"), AddBox(body, "nmbHeight", 0, 3, false));
    // Kept in a member because the composition block and the skinfold calculation read the weight
    // from the box, not from the record.
    FWeight = AddBox(body, "nmbWeight", 0, 500, false);
    AsstForm::Labelled(g, 1, 1, QStringLiteral("Peso (kg)"), FWeight);
    FBMIChip = new TLevelChip(body, QStringLiteral("rcBMIDesc"), QStringLiteral("lblBMIDescription"));
    g->addWidget(FBMIChip, 2, 2, 1, 2);
    g->addWidget(RecordStrip::Title(body, QStringLiteral("Composição")), 3, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Protocolo"), body), 4, 0);
    FFBMPicker = MakePicker(body, QStringLiteral("ffrmSmallSearchFBMMethId"), QStringLiteral("TFBMMethods"), {});
    g->addWidget(FFBMPicker, 5, 0, 1, 2);
    FComposition = new TFrameBodyComposition(body, FSetup.Composition);
    // Both sources are functions, so the block asks for the weight and the table when it needs
    // them and follows a change of record.
    FComposition->SetWeightSource([this] { return FWeight->value(); });
    FComposition->SetFatTableSource([this] { return FVM->FatTable(); });
    // The block writes the percentages into the measures record directly, not through SetMeasure,
    // so the view model has to be told here.
    connect(FComposition, &TFrameBodyComposition::Modified, this, [this] {
        if (!FShowing) FVM->MeasuresChanged();
        ShowResults();
    });
    g->addWidget(FComposition, 6, 0, 1, 4);
    AsstForm::Labelled(g, 7, 0, QStringLiteral("Massa muscular (kg)"), AddBox(body, "nmbBodyMuscleMass", 0, 300, false));
    AsstForm::Labelled(g, 7, 1, QStringLiteral("Massa óssea (kg)"), AddBox(body, "nmbBodyBoneMass", 0, 300, false));
    AsstForm::Labelled(g, 7, 2, QStringLiteral("Água (%)"), AddBox(body, "nmbBodyWater", FSetup.WaterField, 0, 9999, false));
    AsstForm::Labelled(g, 7, 3, QStringLiteral("Índice de gordura visceral"), AddBox(body, "nmbVisceralFat", 0, 200, false));
    struct TMetabolic {
        const char* Name;
        const char* Caption;
        double Max;
    };
    TMetabolic metabolic[] = {{"nmbMetabolicAge", "Idade metabólica", 200}, {"nmbBasalMetabolicRate", "Taxa metabólica basal (Kcal)", 10000}};
    // The whole entry is swapped, so each box keeps its name, caption and limit and only the
    // column changes.
    if (!FSetup.MetabolicAgeFirst) std::swap(metabolic[0], metabolic[1]);
    for (int col = 0; col < 2; ++col)
        AsstForm::Labelled(g, 9, col, QString::fromUtf8(metabolic[col].Caption), AddBox(body, metabolic[col].Name, 0, metabolic[col].Max, true));
    g->addWidget(RecordStrip::Title(body, QStringLiteral("Pregas Cutâneas (mm)")), 11, 0, 1, 4);
    AsstForm::AddMeasures(g, 12, AsstForm::Skinfolds, [this, body](const AsstForm::TMeasureCaption& aM) {
        // The temporary byte array lives until AddBox returns; AddBox copies the name and must not
        // keep the pointer.
        return AddBox(body, (QByteArray("nmb") + aM.Measure).constData(), 0, 100, true);
    });
}

// Hands back both the section's body and its grid so that the caller can add more measures. Rows 0
// to 3 are taken.
QGridLayout* TFrameAsstEditor::BuildBloodPressure(QWidget*& aBody) {
    aBody = AsstForm::Section(FDetail, QStringLiteral("Dados Analíticos"));
    auto* g = AsstForm::Grid(aBody);
    g->addWidget(new QLabel(QStringLiteral("Pressão Arterial (mmHg)"), aBody), 0, 0, 1, 4);
    AsstForm::Labelled(g, 1, 0, QStringLiteral("Sistólica (máxima)"), AddBox(aBody, "nmbBloodPressureSys", 0, 250, true));
    AsstForm::Labelled(g, 1, 1, QStringLiteral("Diastólica (mínima)"), AddBox(aBody, "nmbBloodPressureDia", 0, 250, true));
    FSysChip = new TLevelChip(aBody, QStringLiteral("rcBlPrSIdDesc"), QStringLiteral("lblBlPrSIdDescription"));
    FDiaChip = new TLevelChip(aBody, QStringLiteral("rcBlPrDIdDesc"), QStringLiteral("lblBlPrDIdDescription"));
    g->addWidget(FSysChip, 3, 0);
    g->addWidget(FDiaChip, 3, 1);
    return g;
}

// Waist and hip are laid out by hand with the chip of their ratio; the rest come from the
// Perimeters table, where a new entry gets its box and field without further code.
void TFrameAsstEditor::BuildPerimeters() {
    QWidget* body = AsstForm::Section(FDetail, QStringLiteral("Perimetros"));
    auto* g = AsstForm::Grid(body);
    g->addWidget(new QLabel(QStringLiteral("Índice Cintura/Anca (cm)"), body), 0, 0, 1, 4);
    AsstForm::Labelled(g, 1, 0, QStringLiteral("Cintura"), AddBox(body, "nmbPerimWaist", 0, 999, false));
    AsstForm::Labelled(g, 1, 1, QStringLiteral("Anca"), AddBox(body, "nmbPerimHip", 0, 999, false));
    FWHRChip = new TLevelChip(body, QStringLiteral("rcWHRIdDesc"), QStringLiteral("lblWHRIddescription"));
    g->addWidget(FWHRChip, 2, 2, 1, 2);
    g->addWidget(RecordStrip::Title(body, QStringLiteral("Medições (cm)")), 3, 0, 1, 4);
    AsstForm::AddMeasures(g, 4, AsstForm::Perimeters, [this, body](const AsstForm::TMeasureCaption& aM) {
        return AddBox(body, (QByteArray("nmb") + aM.Measure).constData(), 0, 999, false);
    });
}

// Call it once, after all sections are built: the stretch closes the form, and a section added
// later would land beneath it.
void TFrameAsstEditor::FinishLayout() {
    static_cast<QVBoxLayout*>(FDetail->layout())->addStretch(1);

    // The right column: the staff line, then the extra block.
    auto* right = new QVBoxLayout;
    FColumns->addLayout(right, FSetup.SideStretch);
    const AsstForm::TStaffLine staff =
        AsstForm::MakeStaffLine(Background(), FSetup.StaffBlock, FSetup.StaffTitle, FSetup.StaffLine, [this](QWidget* aLine) {
            return MakePicker(aLine, FSetup.StaffPicker, FSetup.StaffClass, {.Staff = true});
        });
    FPrint = staff.Print;
    FEmail = staff.Email;
    right->addWidget(staff.Block);
    // The weight goal goes through AddBox like the form's measures, so it is filled and stored
    // with them although it stands in the other column.
    const AsstForm::TExtra extra = AsstForm::MakeExtra(Background(), FSetup.Extra, [this](QWidget* aBlock) {
        return AddBox(aBlock, "nmbWeightGoal", 0, 500, false);
    });
    FNextDate = extra.NextDate;
    FNotes = extra.Notes;
    FMemberNotes = extra.MemberNotes;
    right->addWidget(extra.Block, 1);
    AddBlocks({FDetail, extra.Block, staff.Block});

    // The popups.
    const AsstForm::TNewOrImport added = AsstForm::MakeNewOrImport(this, FSetup.NewPopup, FSetup.NewItem, FSetup.ImportItem);
    FNewPopup = added.Popup;
    connect(added.New, &QPushButton::clicked, this, &TFrameAsstEditor::NewAsst);
    connect(added.Import, &QPushButton::clicked, this, &TFrameAsstEditor::LoadLastAsstData);
    MakeStripPopups(FSetup.Popups);
    const AsstForm::TPrintOptions print = AsstForm::MakePrintOptions(this);
    FPrintOptions = print.Popup;
    FA5 = print.A5;
    connect(print.Confirm, &QPushButton::clicked, this, [this] { Print(false); });

    connect(FPrint, &QPushButton::clicked, this,
            [this] { RecordStrip::Toggle(FPrintOptions, FPrint, QSize(220, 150), FSetup.PrintPlacement); });
    connect(FEmail, &QPushButton::clicked, this, &TFrameAsstEditor::EmailClick);
    // Filling in a record's date must not count as an edit; ShowRecord sets FShowing and blocks
    // this signal as well.
    connect(FNextDate, &QDateEdit::userDateChanged, this, [this](const QDate& aDate) {
        if (!FShowing) FVM->SetNextDate(TDateTime::FromDate(aDate));
    });
    WireNotes(FNotes, [this](const QString& aText) { FVM->SetNotes(aText); });
    WireNotes(FMemberNotes, [this](const QString& aText) { FVM->SetMemberRemarks(aText); });

    // The picker belongs to the search parent if there is one, otherwise to this frame.
    FPicker = new TFrameEarlierAsstPicker(FParentForSearch ? FParentForSearch : this);
    connect(FPicker, &TFrameEarlierAsstPicker::AsstChosen, this, &TFrameAsstEditor::EarlierChosen);
    // The handlers use the print buttons, the notes and the boxes, so the wiring waits until all
    // of them exist.
    WireJobs();
    RefreshListState();
}

// The setter is captured by copy, as the callers pass a temporary that is gone when the first text
// is typed.
void TFrameAsstEditor::WireNotes(QPlainTextEdit* aBox, const std::function<void(const QString&)>& aSet) {
    connect(aBox, &QPlainTextEdit::textChanged, this, [this, aBox, aSet] {
        if (FShowing) return;
        // The box shows what is kept.
        if (FSetup.NotesBoxLimit > 0 && aBox->toPlainText().size() > FSetup.NotesBoxLimit) {
            // Without the blocker, setPlainText would fire textChanged and enter this handler
            // again.
            const QSignalBlocker block(aBox);
            aBox->setPlainText(aBox->toPlainText().left(FSetup.NotesBoxLimit));
        }
        aSet(aBox->toPlainText());
    });
}

// The handlers of Loaded, Saved, Deleted and Cancelled each release Busy on success and on
// failure; a path that skipped it would leave the form busy. Printing and e-mailing do not touch
// it.
void TFrameAsstEditor::WireJobs() {
    connect(FVM, &TViewModelAsstEditor::CalcRefused, this, [this](const QString& aText) { ShowBaseErrorMessage(aText); });
    connect(FVM, &TViewModelAsstEditor::Loaded, this, [this](bool aOk, const QString& aError) {
        if (!aOk) ShowBaseErrorMessage(aError);
        else ShowRecord();
        Busy(false);
        Update(TStateObj::Unchanged);
    });
    connect(FVM, &TViewModelAsstEditor::Saved, this, [this](bool aOk, const QString& aMessage, bool aError) {
        // The record is shown again only after a success, so a refused save leaves the boxes as
        // typed, ready to be corrected.
        if (aOk) {
            ShowRecord();
            SetPrintEnabled(true);
            if (FSetup.SavedMessage && !aMessage.isEmpty()) ShowBaseInfoMessage(aMessage);
            BroadcastRefreshGenericSearch(FSetup.AsstList, 0, FSetup.AsstTable, TSearchUpdateType::Add);
            BroadcastRefreshGenericSearch(FSetup.WalletList, 0, FSetup.WalletTable, TSearchUpdateType::Add);
        } else if (aError) {
            ShowBaseErrorMessage(aMessage);
        } else {
            // A check that failed or the server's refusal.
            ShowBaseInfoMessage(aMessage);
        }
        Busy(false);
    });
    connect(FVM, &TViewModelAsstEditor::Deleted, this, [this](bool aOk, const QString& aMessage) {
        if (aOk) {
            ShowRecord();
            BroadcastRefreshGenericSearch(FSetup.AsstList, 0, FSetup.AsstTable, TSearchUpdateType::Remove);
            BroadcastRefreshGenericSearch(FSetup.WalletList, 0, FSetup.WalletTable, TSearchUpdateType::Remove);
        } else {
            ShowBaseErrorMessage(aMessage);
        }
        Busy(false);
        Update(TStateObj::Unchanged);
    });
    connect(FVM, &TViewModelAsstEditor::Cancelled, this, [this](bool aOk, const QString& aError) {
        if (!aOk) ShowBaseErrorMessage(aError);
        // Shown after a failed cancel too, so the boxes match what the view model holds.
        ShowRecord();
        if (FSetup.PrintAfterCancel) SetPrintEnabled(true);
        Busy(false);
        Update(TStateObj::Unchanged);
    });
    connect(FVM, &TViewModelAsstEditor::Printed, this, [this](const QString&) {
        if (FReportPreview) FReportPreview(FVM->LastPrinted());
    });
    connect(FVM, &TViewModelAsstEditor::Emailed, this, [this](bool aSent) {
        if (aSent) ShowBaseInfoMessage(QStringLiteral("Enviado com sucesso!"));
    });
    connect(FVM, &TViewModelAsstEditor::PrintFailed, this, [this](const QString& aText) { ShowBaseErrorMessage(aText); });
}

bool TFrameAsstEditor::eventFilter(QObject* aWatched, QEvent* aEvent) {
    // The wheel over a value box scrolls the form; the value stays.
    return AsstForm::Wheel(FForm, aWatched, aEvent) || TfrFrame::eventFilter(aWatched, aEvent);
}

// A box that is not a TNumberBox counts as not refused. While a text is refused the measure keeps
// its last accepted value; the next accepted text clears the mark and stores the new one.
void TFrameAsstEditor::BoxEdited(const TBox& aBox) {
    if (FShowing) return;
    const auto* guarded = dynamic_cast<const TNumberBox*>(aBox.Box);
    const bool refused = guarded && guarded->IsRefused();
    FVM->SetMeasureRefused(aBox.Field, refused);
    if (!refused) FVM->SetMeasure(aBox.Field, aBox.Box->value());
    // The value must be stored before this, because the calculation reads all the skinfolds back
    // from the view model. The weight is compared by its full name, so "FWeightGoal" does not
    // redraw the composition.
    if (aBox.Field.startsWith(QLatin1String("FSkin"))) CalcSkinfoldComposition();
    else if (aBox.Field == QLatin1String("FWeight")) ShowComposition();
    ShowResults();
}

// Both early returns come before Busy(true), since only the Saved handler releases it and no save
// has been started there.
void TFrameAsstEditor::SaveAsst(bool aSendNotify) {
    if (!FVM->CanEdit()) {
        ShowBaseInfoMessage(TViewModelMemberRecords::NoPermission);
        return;
    }
    if (FVM->CurrentIndex() < 0) return;
    Busy(true);
    FVM->SaveUpdate(aSendNotify);
}

void TFrameAsstEditor::AutoHideDialog() {
    TFrameMemberRecords::AutoHideDialog();
    if (FSetup.HideClosesNewPopup) FNewPopup->Close();
}

// ---- showing the record

void TFrameAsstEditor::ShowRecord() {
    // Blocking a box's signals does not silence the line edit inside it, whose textChanged also
    // leads to BoxEdited. This flag is what stops that second route.
    FShowing = true;
    // The marks belong to texts that are about to be overwritten; left in place, they would apply
    // to the record now shown.
    FVM->ClearRefusedMeasures();
    RefreshChips();
    for (const TBox& b : FBoxes) {
        const QSignalBlocker block(b.Box);
        b.Box->setValue(FVM->Measure(b.Field));
    }
    {
        const QSignalBlocker b1(FNextDate), b2(FNotes), b3(FMemberNotes);
        FNextDate->setDate(AsstForm::ShownDate(FVM->NextDate()));
        FNotes->setPlainText(FVM->Notes());
        FMemberNotes->setPlainText(FVM->MemberRemarks());
    }
    ShowStaff();
    // Everything that fills an input must come before this line, as from here on a change counts
    // as an edit. The composition follows because it reads the weight box, which now holds this
    // record's weight.
    FShowing = false;
    ShowComposition();
    EnableCompositionBoxes();
    ShowKindRecord();
    RefreshListState();
    ShowResults();
}

void TFrameAsstEditor::ShowResults() {
    const TAsstResults c = FVM->ShownResults();
    FBMIChip->SetLevel(c.BMIDesc, c.BMIColor);
    FSysChip->SetLevel(c.BloodPressureSysDesc, c.BloodPressureSysDescColor);
    FDiaChip->SetLevel(c.BloodPressureDiaDesc, c.BloodPressureDiaDescColor);
    ShowKindResults();
    FFBMPicker->btnObjctId->setText(c.FBMMethIdDesc);
    ShowStaff();
}

void TFrameAsstEditor::ShowComposition() {
    // Passed on at each call, since after a load, a delete or a new assessment the view model may
    // hold another record.
    FComposition->SetRecord(FVM->MeasuresRecord());
    FComposition->ShowComposition();
}

void TFrameAsstEditor::EnableCompositionBoxes() {
    FComposition->EnableCompositionBoxes(FVM->CurrentIndex() >= 0, FVM->FBMMethod());
}

// Does nothing without a subject. The folds come from the view model but the weight from its box,
// so the box must already show the current record.
void TFrameAsstEditor::CalcSkinfoldComposition() {
    const std::optional<TBodyCompositionSubject> who = FVM->CompositionSubject();
    if (!who) return;
    const TSkinfolds s = AsstForm::SkinfoldsOf([this](const QString& aField) { return FVM->Measure(aField); });
    // False means that the method is not a skinfold one or that there is no record; nothing was
    // written then, and the results need no recalculation.
    if (FComposition->Logic().CalcSkinfoldComposition(FVM->MeasuresRecord(), FVM->FBMMethod(), s, *who, FWeight->value()))
        FVM->Recalculate();
    ShowComposition();
}

// ShowRecord has to come first, as the calculation reads the weight box it fills. The results are
// shown a second time because the percentages may have changed since.
void TFrameAsstEditor::ChipChosen() {
    ShowRecord();
    CalcSkinfoldComposition();
    ShowResults();
}

// The chips follow the date in every editor; the results and the list are refreshed only where the
// setup asks for it.
void TFrameAsstEditor::DateChanged() {
    RefreshChips();
    if (!FSetup.NewDateShowsResults) return;
    ShowResults();
    RefreshListState();
}

void TFrameAsstEditor::StaffChanged() {
    ShowResults();
    RefreshListState();
}

// ---- new, copy, print

void TFrameAsstEditor::StartNew(const TMember& aMember) {
    // Any value other than 0 stops here with a message, before the popup offers a new or an
    // imported assessment.
    if (aMember.NoAssessment() != 0) {
        ShowBaseInfoMessage(AsstForm::NotInterested);
        return;
    }
    RecordStrip::Toggle(FNewPopup, NewButton(), QSize(320, 96));
}

void TFrameAsstEditor::SetPrintEnabled(bool aEnabled) {
    FPrint->setEnabled(aEnabled);
    FEmail->setEnabled(aEnabled);
}

// Shared by NewAsst and EarlierChosen. Printing comes back with a successful save, or with a
// cancel where PrintAfterCancel is set.
void TFrameAsstEditor::AfterNew() {
    ShowRecord();
    // A new assessment prints only once it is saved.
    SetPrintEnabled(false);
}

void TFrameAsstEditor::NewAsst() {
    FNewPopup->Close();
    FVM->New(FVM->Member());
    AfterNew();
}

// Only opens the picker; the copy is made in EarlierChosen, once an assessment is picked. Without
// a member nothing opens.
void TFrameAsstEditor::LoadLastAsstData() {
    FNewPopup->Close();
    if (const TMember* m = FVM->Member()) FPicker->Open(m->Id());
}

// AfterNew fills the weight box that the skinfold calculation reads, so it must run before it.
// Where the setup does not ask for the calculation, the copied percentages stay as NewFrom left
// them.
void TFrameAsstEditor::EarlierChosen(TDBObject* aAsst) {
    FVM->NewFrom(FVM->Member(), aAsst);
    AfterNew();
    if (!FSetup.CopyComputesSkinfolds) return;
    CalcSkinfoldComposition();
    ShowResults();
}

void TFrameAsstEditor::EmailClick() {
    AsstForm::AskEmail(*this, FVM->Member(), [this] { Print(true); });
}

// Serves both the print popup and the e-mail button. The paper size is read from the popup's A5
// choice in either case, so an e-mail follows the option last set there. With an id of 0 the popup
// closes and nothing is printed.
void TFrameAsstEditor::Print(bool aSendEmail) {
    FPrintOptions->Close();
    const qint64 id = FVM->CurrentId();
    if (id == 0) return;
    FVM->Print(id, FA5->isChecked(), aSendEmail);
}
