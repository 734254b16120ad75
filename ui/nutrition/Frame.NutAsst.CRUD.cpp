#include "Frame.NutAsst.CRUD.h"

#include "BodyComposition.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.AsstForm.h"
#include "Frame.BodyComposition.h"
#include "Frame.EarlierAsst.h"
#include "Frame.HistoryStrip.h"
#include "Frame.MyDialog.h"
#include "Frame.RecordStripPopups.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Screen.Open.h"
#include "SmallSearch.Load.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.LevelChip.h"
#include "Ui.Widgets.h"
#include "ViewModel.NutAsst.CRUD.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// A box's name is "nmb" and its measure's name.
QString NutAsstField(const char* aName) { return QStringLiteral("F") + QString::fromLatin1(aName + 3); }

}  // namespace

TFrameNutAsstCRUD::TFrameNutAsstCRUD(QWidget* aOwner, TReportPreview aReportPreview, std::function<void()> aParentRefresh,
                                     QWidget* aParentForSearch, iObserver* aObserver)
    : TfrFrame(aOwner),
      FVMNutAsst(new TViewModelNutAsstCRUD(this)),
      FReportPreview(std::move(aReportPreview)),
      FParentRefresh(std::move(aParentRefresh)),
      FiObserverParent(aObserver) {
    setObjectName(QStringLiteral("frmNutAsstCRUD"));
    FVMNutAsst->SetObserver(this);
    WatchTasks(&FVMNutAsst->Tasks());
    BuildLayout();
    BuildPopups();
    // The picker covers the host (the whole record) when there is one.
    FPicker = new TFrameEarlierAsstPicker(aParentForSearch ? aParentForSearch : this);
    connect(FPicker, &TFrameEarlierAsstPicker::AsstChosen, this, &TFrameNutAsstCRUD::EarlierChosen);

    connect(FVMNutAsst, &TViewModelNutAsstCRUD::CalcRefused, this, [this](const QString& aText) { ShowBaseErrorMessage(aText); });
    connect(FVMNutAsst, &TViewModelNutAsstCRUD::Loaded, this, [this](bool aOk, const QString& aError) {
        if (!aOk) ShowBaseErrorMessage(aError);
        else ShowRecord();
        Busy(false);
        Update(TStateObj::Unchanged);
    });
    connect(FVMNutAsst, &TViewModelNutAsstCRUD::Saved, this, [this](bool aOk, const QString& aMessage, bool aError) {
        if (aOk) {
            ShowRecord();
            btnOptPrint->setEnabled(true);
            btnOptEmail->setEnabled(true);
            BroadcastRefreshGenericSearch(TSearchType::NutAsst, 0, QStringLiteral("TNutAsst"), TSearchUpdateType::Add);
            BroadcastRefreshGenericSearch(TSearchType::NutrioMemberWallet, 0, QStringLiteral("TNutrioMemberWalletView"),
                                          TSearchUpdateType::Add);
        } else if (aError) {
            ShowBaseErrorMessage(aMessage);
        } else {
            // A check that failed or the server's refusal.
            ShowBaseInfoMessage(aMessage);
        }
        Busy(false);
    });
    connect(FVMNutAsst, &TViewModelNutAsstCRUD::Deleted, this, [this](bool aOk, const QString& aMessage) {
        if (aOk) {
            ShowRecord();
            BroadcastRefreshGenericSearch(TSearchType::NutAsst, 0, QStringLiteral("TNutAsst"), TSearchUpdateType::Remove);
            BroadcastRefreshGenericSearch(TSearchType::NutrioMemberWallet, 0, QStringLiteral("TNutrioMemberWalletView"),
                                          TSearchUpdateType::Remove);
        } else {
            ShowBaseErrorMessage(aMessage);
        }
        Busy(false);
        Update(TStateObj::Unchanged);
    });
    connect(FVMNutAsst, &TViewModelNutAsstCRUD::Cancelled, this, [this](bool aOk, const QString& aError) {
        if (!aOk) ShowBaseErrorMessage(aError);
        ShowRecord();
        btnOptPrint->setEnabled(true);
        btnOptEmail->setEnabled(true);
        Busy(false);
        Update(TStateObj::Unchanged);
    });
    connect(FVMNutAsst, &TViewModelNutAsstCRUD::Printed, this, [this](const QString&) {
        if (FReportPreview) FReportPreview(FVMNutAsst->LastPrinted());
    });
    connect(FVMNutAsst, &TViewModelNutAsstCRUD::Emailed, this, [this](bool aSent) {
        if (aSent) ShowBaseInfoMessage(QStringLiteral("Enviado com sucesso!"));
    });
    connect(FVMNutAsst, &TViewModelNutAsstCRUD::PrintFailed, this, [this](const QString& aText) { ShowBaseErrorMessage(aText); });
    RefreshListState();
}

TFrameNutAsstCRUD::~TFrameNutAsstCRUD() = default;

QDoubleSpinBox* TFrameNutAsstCRUD::AddBox(QWidget* aParent, const char* aName, double aMax, bool aWhole) {
    auto* b = AsstForm::ValueBox(aParent, QString::fromLatin1(aName), 0, aMax, aWhole, this);
    FBoxes.push_back({b, NutAsstField(aName)});
    const TBox box = FBoxes.back();
    connect(b, &QDoubleSpinBox::valueChanged, this, [this, box] { BoxEdited(box); });
    return b;
}

TFrameSearchWithButtonAndPopup* TFrameNutAsstCRUD::MakePicker(QWidget* aParent, const QString& aName, const QString& aClassName,
                                                              bool aByMethod) {
    auto* list = new TFrameSmallSearchForPopup(this, this, aByMethod ? QStringLiteral("Name") : QStringLiteral("Description"),
                                               false, QString(), false, false, QString(), 0, true);
    list->setObjectName(aName + QStringLiteral("List"));
    list->SetClassName(aClassName);
    auto* button = new TFrameSearchWithButtonAndPopup(aParent, true, true, 100, true, false, false);
    button->setObjectName(aName);
    button->ffrmObjectSearch = list;
    button->Init();
    button->setMinimumHeight(34);
    connect(button->btnObjctId, &QAbstractButton::clicked, this, [this, button, list, aByMethod] {
        button->StartSearch();
        if (aByMethod) list->RefreshFrame(TSmallSearchType::ByMethod, true, FVMNutAsst->GetNutrioId(), 0);
        else list->RefreshFrame(TSmallSearchType::ByEnum, true, TLookupId::None, TLookupId::None);
    });
    return button;
}

void TFrameNutAsstCRUD::BuildLayout() {
    const AsstForm::TFrameParts frame = AsstForm::MakeFrame(
        this, {QStringLiteral("lbNutAsst"), QStringLiteral("btnNewNutAsst"), QStringLiteral("btnNutAsstOptions"), QStringLiteral("sbNutAsst"),
               QStringLiteral("gplNutAsstDetail")},
        5);
    rcBackground = frame.Background;
    lbNutAsst = frame.Strip;
    btnNewNutAsst = frame.New;
    btnNutAsstOptions = frame.Options;
    sbNutAsst = frame.Form;
    gplNutAsstDetail = frame.Detail;
    QHBoxLayout* columns = frame.Columns;
    auto* detail = static_cast<QVBoxLayout*>(gplNutAsstDetail->layout());

    // Body composition and skinfolds.
    {
        QWidget* body = AsstForm::Section(gplNutAsstDetail, QStringLiteral("Composição Corporal"));
        auto* g = AsstForm::Grid(body);
        g->addWidget(new QLabel(QStringLiteral("IMC - Índice de Massa Corporal"), body), 0, 0, 1, 4);
        AsstForm::Labelled(g, 1, 0, QStringLiteral("Altura (m)"), AddBox(body, "nmbHeight", 3, false));
        nmbWeight = AddBox(body, "nmbWeight", 500, false);
        AsstForm::Labelled(g, 1, 1, QStringLiteral("Peso (kg)"), nmbWeight);
        rcBMIDesc = new TLevelChip(body, QStringLiteral("rcBMIDesc"), QStringLiteral("lblBMIDescription"));
        g->addWidget(rcBMIDesc, 2, 2, 1, 2);
        g->addWidget(RecordStrip::Title(body, QStringLiteral("Composição")), 3, 0, 1, 4);
        g->addWidget(new QLabel(QStringLiteral("Protocolo"), body), 4, 0);
        ffrmSmallSearchFBMMethId = MakePicker(body, QStringLiteral("ffrmSmallSearchFBMMethId"), QStringLiteral("TFBMMethods"), false);
        g->addWidget(ffrmSmallSearchFBMMethId, 5, 0, 1, 2);
        FComposition = new TFrameBodyComposition(body, TBodyCompositionFields::Nutrition());
        FComposition->SetWeightSource([this] { return nmbWeight->value(); });
        FComposition->SetFatTableSource([this] { return FVMNutAsst->FatTable(); });
        connect(FComposition, &TFrameBodyComposition::Modified, this, [this] {
            if (!FShowing) FVMNutAsst->MeasuresChanged();
            ShowCalc();
        });
        g->addWidget(FComposition, 6, 0, 1, 4);
        AsstForm::Labelled(g, 7, 0, QStringLiteral("Massa muscular (kg)"), AddBox(body, "nmbBodyMuscleMass", 300, false));
        AsstForm::Labelled(g, 7, 1, QStringLiteral("Massa óssea (kg)"), AddBox(body, "nmbBodyBoneMass", 300, false));
        AsstForm::Labelled(g, 7, 2, QStringLiteral("Água (%)"), AddBox(body, "nmbBodyWater", 9999, false));
        AsstForm::Labelled(g, 7, 3, QStringLiteral("Índice de gordura visceral"), AddBox(body, "nmbVisceralFat", 200, false));
        AsstForm::Labelled(g, 9, 0, QStringLiteral("Taxa metabólica basal (Kcal)"), AddBox(body, "nmbBasalMetabolicRate", 10000, true));
        AsstForm::Labelled(g, 9, 1, QStringLiteral("Idade metabólica"), AddBox(body, "nmbMetabolicAge", 200, true));
        g->addWidget(RecordStrip::Title(body, QStringLiteral("Pregas Cutâneas (mm)")), 11, 0, 1, 4);
        AsstForm::AddMeasures(g, 12, AsstForm::Skinfolds, [this, body](const AsstForm::TMeasureCaption& aM) {
            return AddBox(body, (QByteArray("nmb") + aM.Measure).constData(), 100, true);
        });
    }
    // Blood pressure, lipids and heart rate.
    {
        QWidget* body = AsstForm::Section(gplNutAsstDetail, QStringLiteral("Dados Analíticos"));
        auto* g = AsstForm::Grid(body);
        g->addWidget(new QLabel(QStringLiteral("Pressão Arterial (mmHg)"), body), 0, 0, 1, 4);
        AsstForm::Labelled(g, 1, 0, QStringLiteral("Sistólica (máxima)"), AddBox(body, "nmbBloodPressureSys", 250, true));
        AsstForm::Labelled(g, 1, 1, QStringLiteral("Diastólica (mínima)"), AddBox(body, "nmbBloodPressureDia", 250, true));
        rcBlPrSIdDesc = new TLevelChip(body, QStringLiteral("rcBlPrSIdDesc"), QStringLiteral("lblBlPrSIdDescription"));
        rcBlPrDIdDesc = new TLevelChip(body, QStringLiteral("rcBlPrDIdDesc"), QStringLiteral("lblBlPrDIdDescription"));
        g->addWidget(rcBlPrSIdDesc, 3, 0);
        g->addWidget(rcBlPrDIdDesc, 3, 1);
        g->addWidget(RecordStrip::Title(body, QStringLiteral("Colesterol e Triglicerídeos (mg/dL)")), 4, 0, 1, 4);
        AsstForm::Labelled(g, 5, 0, QStringLiteral("Colesterol total"), AddBox(body, "nmbTotalCholesterol", 600, true));
        AsstForm::Labelled(g, 5, 1, QStringLiteral("Colesterol HDL"), AddBox(body, "nmbHDLCholesterol", 600, true));
        AsstForm::Labelled(g, 5, 2, QStringLiteral("Colesterol LDL"), AddBox(body, "nmbLDLCholesterol", 600, true));
        AsstForm::Labelled(g, 5, 3, QStringLiteral("Triglicerídeos"), AddBox(body, "nmbTriglycerides", 600, true));
        AsstForm::Labelled(g, 7, 0, QStringLiteral("Frequência cardíaca em repouso (bpm)"), AddBox(body, "nmbRestHeartRate", 400, true));
    }
    // Perimeters and bone diameters.
    {
        QWidget* body = AsstForm::Section(gplNutAsstDetail, QStringLiteral("Perimetros"));
        auto* g = AsstForm::Grid(body);
        g->addWidget(new QLabel(QStringLiteral("Índice Cintura/Anca (cm)"), body), 0, 0, 1, 4);
        AsstForm::Labelled(g, 1, 0, QStringLiteral("Cintura"), AddBox(body, "nmbPerimWaist", 999, false));
        AsstForm::Labelled(g, 1, 1, QStringLiteral("Anca"), AddBox(body, "nmbPerimHip", 999, false));
        rcWHRIdDesc = new TLevelChip(body, QStringLiteral("rcWHRIdDesc"), QStringLiteral("lblWHRIddescription"));
        g->addWidget(rcWHRIdDesc, 2, 2, 1, 2);
        g->addWidget(RecordStrip::Title(body, QStringLiteral("Medições (cm)")), 3, 0, 1, 4);
        AsstForm::AddMeasures(g, 4, AsstForm::Perimeters, [this, body](const AsstForm::TMeasureCaption& aM) {
            return AddBox(body, (QByteArray("nmb") + aM.Measure).constData(), 999, false);
        });
    }
    detail->addStretch(1);

    // The right column: the nutritionist line, then the extra block.
    auto* right = new QVBoxLayout;
    columns->addLayout(right, 2);
    const AsstForm::TStaffLine staff = AsstForm::MakeStaffLine(
        rcBackground, QStringLiteral("gplNutrio"), QStringLiteral("Nutricionista"), QStringLiteral("lytNutrio"), [this](QWidget* aLine) {
            ffrmSmallSearchNutrio = MakePicker(aLine, QStringLiteral("ffrmSmallSearchNutrio"), QStringLiteral("TNutrioView"), true);
            return ffrmSmallSearchNutrio;
        });
    gplNutrio = staff.Block;
    btnOptPrint = staff.Print;
    btnOptEmail = staff.Email;
    right->addWidget(gplNutrio);

    const AsstForm::TExtra extra = AsstForm::MakeExtra(
        rcBackground, {QStringLiteral("deNextNutAsstDate"), QStringLiteral("Notas (privado)"), QStringLiteral("mmRemark")},
        [this](QWidget* aBlock) { return AddBox(aBlock, "nmbWeightGoal", 500, false); });
    gplFAsstExtra = extra.Block;
    deNextNutAsstDate = extra.NextDate;
    mmRemark = extra.Notes;
    mmMemberRemarks = extra.MemberNotes;
    right->addWidget(gplFAsstExtra, 1);

    connect(lbNutAsst, &TFrameHistoryStrip::ChipClicked, this, [this](int aRow) {
        if (FShowing || aRow < 0) return;
        FVMNutAsst->Select(aRow);
        ShowRecord();
        CalcSkinfoldComposition();
        ShowCalc();
    });
    connect(lbNutAsst, &TFrameHistoryStrip::NewClicked, this, &TFrameNutAsstCRUD::NewClick);
    connect(btnOptEmail, &QPushButton::clicked, this, &TFrameNutAsstCRUD::EmailClick);
    connect(deNextNutAsstDate, &QDateEdit::userDateChanged, this, [this](const QDate& aDate) {
        if (!FShowing) FVMNutAsst->SetNextNutAsstDate(TDateTime::FromDate(aDate));
    });
    connect(mmRemark, &QPlainTextEdit::textChanged, this, [this] {
        if (FShowing) return;
        // At most 2048 characters are kept; the box shows what is kept.
        if (mmRemark->toPlainText().size() > 2048) {
            const QSignalBlocker block(mmRemark);
            mmRemark->setPlainText(mmRemark->toPlainText().left(2048));
        }
        FVMNutAsst->SetRemarks(mmRemark->toPlainText());
    });
    connect(mmMemberRemarks, &QPlainTextEdit::textChanged, this, [this] {
        if (FShowing) return;
        if (mmMemberRemarks->toPlainText().size() > 2048) {
            const QSignalBlocker block(mmMemberRemarks);
            mmMemberRemarks->setPlainText(mmMemberRemarks->toPlainText().left(2048));
        }
        FVMNutAsst->SetMemberRemarks(mmMemberRemarks->toPlainText());
    });
}

void TFrameNutAsstCRUD::BuildPopups() {
    const AsstForm::TNewOrImport added = AsstForm::MakeNewOrImport(
        this, QStringLiteral("pppNewNutAsstOrNutAsstImport"), QStringLiteral("lbiNewNutAsst"), QStringLiteral("lbiNewNutAsstImport"));
    pppNewNutAsstOrNutAsstImport = added.Popup;
    connect(added.New, &QPushButton::clicked, this, &TFrameNutAsstCRUD::NewAsst);
    connect(added.Import, &QPushButton::clicked, this, &TFrameNutAsstCRUD::LoadLastAsstData);

    const RecordStrip::TOptions options = RecordStrip::MakeOptions(
        this, {QStringLiteral("pppNutAsstOptions"), QStringLiteral("lbiEditNutAsstDate"), QStringLiteral("lbiDeleteNutAsst"),
               QStringLiteral("Eliminar avaliação")});
    pppNutAsstOptions = options.Popup;
    lbiDeleteNutAsst = options.Delete;
    connect(options.EditDate, &QPushButton::clicked, this, [this] {
        pppNutAsstOptions->Close();
        const TNutAsst* cur = FVMNutAsst->Current();
        if (!cur) return;
        deNutDate->setDate(AsstForm::ShownDate(cur->NutAsstDate()));
        gplNutDateEdit->Open();
    });
    connect(lbiDeleteNutAsst, &QPushButton::clicked, this, [this] {
        pppNutAsstOptions->Close();
        if (!FVMNutAsst->Current()) return;
        RecordStrip::AskDelete(*this, RecordStrip::AssessmentDelete, [this] { DeleteAsst(); });
    });

    const RecordStrip::TDateDialog date = RecordStrip::MakeDateDialog(
        this, {QStringLiteral("gplNutDateEdit"), QStringLiteral("btnNutDateCancel"), QStringLiteral("deNutDate"),
               QStringLiteral("btnNutDateConfirm"), QStringLiteral("AVALIAÇÃO"), QStringLiteral("Data da avaliação")});
    gplNutDateEdit = date.Popup;
    deNutDate = date.Date;
    connect(date.Confirm, &QPushButton::clicked, this, [this] {
        if (FVMNutAsst->Current()) {
            FVMNutAsst->SetNutAsstDate(TDateTime::FromDate(deNutDate->date()));
            RefreshChips();
            ShowCalc();
        }
        gplNutDateEdit->Close();
        RefreshListState();
    });

    const AsstForm::TPrintOptions print = AsstForm::MakePrintOptions(this);
    pppPrintOptions = print.Popup;
    rbA5 = print.A5;
    connect(print.Confirm, &QPushButton::clicked, this, [this] { Print(false); });

    connect(lbNutAsst, &TFrameHistoryStrip::OptionsClicked, this,
            [this] { RecordStrip::Toggle(pppNutAsstOptions, btnNutAsstOptions, QSize(200, 96)); });
    connect(btnOptPrint, &QPushButton::clicked, this, [this] { RecordStrip::Toggle(pppPrintOptions, btnOptPrint, QSize(220, 150)); });
}

bool TFrameNutAsstCRUD::eventFilter(QObject* aWatched, QEvent* aEvent) {
    // The wheel over a value box scrolls the form; the value stays.
    return AsstForm::Wheel(sbNutAsst, aWatched, aEvent) || TfrFrame::eventFilter(aWatched, aEvent);
}

void TFrameNutAsstCRUD::BoxEdited(const TBox& aBox) {
    if (FShowing) return;
    FVMNutAsst->SetMeasure(aBox.Field, aBox.Box->value());
    if (aBox.Field.startsWith(QLatin1String("FSkin"))) CalcSkinfoldComposition();
    else if (aBox.Field == QLatin1String("FWeight")) ShowComposition();
    ShowCalc();
}

void TFrameNutAsstCRUD::RefreshFrame(const TMember* aMember) {
    Busy(true);
    FVMNutAsst->GetAllByMember(aMember);
    if (!aMember || aMember->Id() == 0) Busy(false);
}

bool TFrameNutAsstCRUD::HasMemberSet() const { return FVMNutAsst && FVMNutAsst->Member(); }

void TFrameNutAsstCRUD::SaveNutAsst(bool aSendNotify) {
    if (!FVMNutAsst->Current()) return;
    Busy(true);
    FVMNutAsst->SaveUpdate(aSendNotify);
}

void TFrameNutAsstCRUD::CancelChanges() {
    Busy(true);
    FVMNutAsst->CancelChanges();
}

TDateTime TFrameNutAsstCRUD::GetSelectedAsstDate() const {
    const TNutAsst* a = FVMNutAsst->Current();
    return a ? a->NutAsstDate() : TDateTime();
}

void TFrameNutAsstCRUD::Busy(bool aBusy) {
    rcBackground->setEnabled(!aBusy);
    if (aBusy) StartCursor();
    else StopCursor();
}

void TFrameNutAsstCRUD::Update(TStateObj aStateObj) {
    const bool unchanged = aStateObj == TStateObj::Unchanged;
    lbNutAsst->SetLocked(!unchanged);
    lbiDeleteNutAsst->setEnabled(unchanged);
    FStateObj = aStateObj;
    if (FiObserverParent) FiObserverParent->Update(aStateObj);
}

void TFrameNutAsstCRUD::SearchObject(TSearchedObject& aObject) {
    if (aObject.IsEmpty()) return;
    if (auto* n = dynamic_cast<TNutrioView*>(aObject.Object)) {
        FVMNutAsst->SetNutrio(n->Id(), n->Name());
        ffrmSmallSearchNutrio->EndSearch();
        ShowCalc();
        RefreshListState();
        return;
    }
    if (!aObject.Entry || aObject.Entry->EnumName() != QLatin1String("TFBMMethods")) return;
    FVMNutAsst->SetFBMMethod(aObject.Entry->Id());
    EnableCompositionBoxes();
    CalcSkinfoldComposition();
    ffrmSmallSearchFBMMethId->EndSearch();
    ShowCalc();
}

void TFrameNutAsstCRUD::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    pppNutAsstOptions->Close();
    pppNewNutAsstOrNutAsstImport->Close();
}

// ---- showing the record

void TFrameNutAsstCRUD::RefreshChips() {
    QStringList texts;
    for (int i = 0; i < FVMNutAsst->Count(); ++i) texts << FVMNutAsst->ChipText(i);
    const bool showing = FShowing;
    FShowing = true;
    lbNutAsst->SetItems(texts, FVMNutAsst->CurrentIndex());
    FShowing = showing;
}

void TFrameNutAsstCRUD::ShowRecord() {
    FShowing = true;
    RefreshChips();
    const TNutAsst* a = FVMNutAsst->Current();
    for (const TBox& b : FBoxes) {
        const QSignalBlocker block(b.Box);
        b.Box->setValue(FVMNutAsst->Measure(b.Field));
    }
    {
        const QSignalBlocker b1(deNextNutAsstDate), b2(mmRemark), b3(mmMemberRemarks);
        deNextNutAsstDate->setDate(a ? AsstForm::ShownDate(a->NextNutAsstDate()) : QDate(1899, 12, 30));
        mmRemark->setPlainText(a ? a->Remarks().ValueOr(QString()) : QString());
        mmMemberRemarks->setPlainText(a ? a->MemberRemarks().ValueOr(QString()) : QString());
    }
    FShowing = false;
    ShowComposition();
    EnableCompositionBoxes();
    RefreshListState();
    ShowCalc();
}

void TFrameNutAsstCRUD::ShowCalc() {
    const TNutAsstCalc& c = FVMNutAsst->Calc();
    rcBMIDesc->SetLevel(c.BMIDesc, c.BMIColor);
    rcBlPrSIdDesc->SetLevel(c.BloodPressureSysDesc, c.BloodPressureSysDescColor);
    rcBlPrDIdDesc->SetLevel(c.BloodPressureDiaDesc, c.BloodPressureDiaDescColor);
    rcWHRIdDesc->SetLevel(c.WHRIdDescription, c.WHRIdDescriptionColor);
    ffrmSmallSearchFBMMethId->btnObjctId->setText(c.FBMMethIdDesc);
    const TNutAsst* a = FVMNutAsst->Current();
    ffrmSmallSearchNutrio->btnObjctId->setText(a && a->NutrioId() ? a->NutrioId()->Name() : QString());
}

void TFrameNutAsstCRUD::ShowComposition() {
    FComposition->SetRecord(FVMNutAsst->CurrentMeasures());
    FComposition->ShowComposition();
}

void TFrameNutAsstCRUD::EnableCompositionBoxes() {
    const TNutAsst* a = FVMNutAsst->Current();
    FComposition->EnableCompositionBoxes(a != nullptr, a ? a->FBMMethId() : 0);
}

void TFrameNutAsstCRUD::CalcSkinfoldComposition() {
    TNutAsst* a = FVMNutAsst->Current();
    const TMember* member = FVMNutAsst->Member();
    if (!a || !member) return;
    const TSkinfolds s = AsstForm::SkinfoldsOf([this](const QString& aField) { return FVMNutAsst->Measure(aField); });
    TBodyCompositionSubject who;
    who.GenderId = member->GenderId();
    who.Birthday = member->Birthday();
    who.Date = a->NutAsstDate();
    if (FComposition->Logic().CalcSkinfoldComposition(a->NutMeasId(), a->FBMMethId(), s, who, nmbWeight->value()))
        FVMNutAsst->Recalculate();
    ShowComposition();
}

void TFrameNutAsstCRUD::RefreshListState() {
    const bool any = lbNutAsst->Count() > 0;
    gplNutAsstDetail->setEnabled(any);
    gplFAsstExtra->setEnabled(any);
    gplNutrio->setEnabled(any);
    lbNutAsst->SetOptionsEnabled(any);
}

// ---- new, copy, delete, print

void TFrameNutAsstCRUD::NewClick() {
    const TMember* m = FVMNutAsst->Member();
    if (!m) return;
    if (m->NoAssessment() != 0) {
        ShowBaseInfoMessage(AsstForm::NotInterested);
        return;
    }
    RecordStrip::Toggle(pppNewNutAsstOrNutAsstImport, btnNewNutAsst, QSize(320, 96));
}

void TFrameNutAsstCRUD::AfterNew() {
    ShowRecord();
    // A new assessment prints only once it is saved.
    btnOptPrint->setEnabled(false);
    btnOptEmail->setEnabled(false);
}

void TFrameNutAsstCRUD::NewAsst() {
    pppNewNutAsstOrNutAsstImport->Close();
    FVMNutAsst->NewNutAsst(FVMNutAsst->Member());
    AfterNew();
}

void TFrameNutAsstCRUD::LoadLastAsstData() {
    pppNewNutAsstOrNutAsstImport->Close();
    if (const TMember* m = FVMNutAsst->Member()) FPicker->Open(m->Id());
}

void TFrameNutAsstCRUD::EarlierChosen(TDBObject* aAsst) {
    FVMNutAsst->NewNutAsst(FVMNutAsst->Member(), aAsst);
    AfterNew();
    CalcSkinfoldComposition();
    ShowCalc();
}

void TFrameNutAsstCRUD::DeleteAsst() {
    Busy(true);
    FVMNutAsst->Delete();
}

void TFrameNutAsstCRUD::EmailClick() {
    AsstForm::AskEmail(*this, FVMNutAsst->Member(), [this] { Print(true); });
}

void TFrameNutAsstCRUD::Print(bool aSendEmail) {
    pppPrintOptions->Close();
    const TNutAsst* a = FVMNutAsst->Current();
    if (!a || a->Id() == 0) return;
    FVMNutAsst->Print(a->Id(), rbA5->isChecked(), aSendEmail);
}
