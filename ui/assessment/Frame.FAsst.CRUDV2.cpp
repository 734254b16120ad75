#include "Frame.FAsst.CRUDV2.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Frame.AsstForm.h"
#include "Frame.BodyComposition.h"
#include "Frame.EarlierAsst.h"
#include "Frame.HistoryStrip.h"
#include "Frame.MyDialog.h"
#include "Frame.RecordStripPopups.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Frame.TimeEdit.h"
#include "Screen.Open.h"
#include "SmallSearch.Load.h"
#include "Sys.VarPermissions.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.LevelChip.h"
#include "Ui.Widgets.h"
#include "ViewModel.FAsst.CRUDV2.h"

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

TFrameFAsstCRUDV2::TFrameFAsstCRUDV2(QWidget* aOwner, TReportPreview aReportPreview, std::function<void()> aParentRefresh,
                                     QWidget* aParentForSearch, iObserver* aObserver)
    : TfrFrame(aOwner),
      FVMFAsst(new TViewModelFAsstCRUDV2(this)),
      FReportPreview(std::move(aReportPreview)),
      FParentRefresh(std::move(aParentRefresh)),
      FiObserverParent(aObserver) {
    setObjectName(QStringLiteral("frmFAsstCRUDV2"));
    FVMFAsst->SetObserver(this);
    WatchTasks(&FVMFAsst->Tasks());
    BuildLayout();
    FPicker = new TFrameEarlierAsstPicker(aParentForSearch ? aParentForSearch : this);
    connect(FPicker, &TFrameEarlierAsstPicker::AsstChosen, this, &TFrameFAsstCRUDV2::EarlierChosen);

    connect(FVMFAsst, &TViewModelFAsstCRUDV2::CalcRefused, this, [this](const QString& aText) { ShowBaseErrorMessage(aText); });
    connect(FVMFAsst, &TViewModelFAsstCRUDV2::Loaded, this, [this](bool aOk, const QString& aError) {
        if (!aOk) ShowBaseErrorMessage(aError);
        else ShowRecord();
        Busy(false);
        Update(TStateObj::Unchanged);
    });
    connect(FVMFAsst, &TViewModelFAsstCRUDV2::Saved, this, [this](bool aOk, const QString& aMessage, bool aError) {
        if (aOk) {
            ShowRecord();
            btnOptPrint->setEnabled(true);
            btnOptEmail->setEnabled(true);
            if (!aMessage.isEmpty()) ShowBaseInfoMessage(aMessage);
            BroadcastRefreshGenericSearch(TSearchType::FAsst, 0, QStringLiteral("TFAsst"), TSearchUpdateType::Add);
            BroadcastRefreshGenericSearch(TSearchType::TrainerMemberWallet, 0, QStringLiteral("TTrainerMemberWalletView"),
                                          TSearchUpdateType::Add);
        } else if (aError) {
            ShowBaseErrorMessage(aMessage);
        } else {
            // A check that failed or the server's refusal.
            ShowBaseInfoMessage(aMessage);
        }
        Busy(false);
    });
    connect(FVMFAsst, &TViewModelFAsstCRUDV2::Deleted, this, [this](bool aOk, const QString& aMessage) {
        if (aOk) {
            ShowRecord();
            BroadcastRefreshGenericSearch(TSearchType::FAsst, 0, QStringLiteral("TFAsst"), TSearchUpdateType::Remove);
            BroadcastRefreshGenericSearch(TSearchType::TrainerMemberWallet, 0, QStringLiteral("TTrainerMemberWalletView"),
                                          TSearchUpdateType::Remove);
        } else {
            ShowBaseErrorMessage(aMessage);
        }
        Busy(false);
        Update(TStateObj::Unchanged);
    });
    connect(FVMFAsst, &TViewModelFAsstCRUDV2::Cancelled, this, [this](bool aOk, const QString& aError) {
        if (!aOk) ShowBaseErrorMessage(aError);
        ShowRecord();
        Busy(false);
        Update(TStateObj::Unchanged);
    });
    connect(FVMFAsst, &TViewModelFAsstCRUDV2::Printed, this, [this](const QString&) {
        if (FReportPreview) FReportPreview(FVMFAsst->LastPrinted());
    });
    connect(FVMFAsst, &TViewModelFAsstCRUDV2::Emailed, this, [this](bool aSent, const QString&) {
        if (aSent) ShowBaseInfoMessage(QStringLiteral("Enviado com sucesso!"));
    });
    connect(FVMFAsst, &TViewModelFAsstCRUDV2::PrintFailed, this, [this](const QString& aText) { ShowBaseErrorMessage(aText); });
    RefreshListState();
}

TFrameFAsstCRUDV2::~TFrameFAsstCRUDV2() = default;

QDoubleSpinBox* TFrameFAsstCRUDV2::AddBox(QWidget* aParent, const char* aName, const char* aField, double aMin, double aMax,
                                         bool aWhole, bool aTest) {
    auto* b = AsstForm::ValueBox(aParent, QString::fromLatin1(aName), aMin, aMax, aWhole, this);
    FBoxes.push_back({b, QString::fromLatin1(aField), aTest});
    const TBox box = FBoxes.back();
    connect(b, &QDoubleSpinBox::valueChanged, this, [this, box] { BoxEdited(box); });
    return b;
}

TFrameSearchWithButtonAndPopup* TFrameFAsstCRUDV2::MakePicker(QWidget* aParent, const QString& aName, const QString& aClassName,
                                                              TSmallSearchType aType, int aPopupHeight) {
    auto* list = new TFrameSmallSearchForPopup(this, this, aType == TSmallSearchType::ByMethod ? QStringLiteral("Name")
                                                                                              : QStringLiteral("Description"),
                                               false, QString(), false, false, QString(), 0, true);
    list->setObjectName(aName + QStringLiteral("List"));
    list->SetClassName(aClassName);
    auto* button = new TFrameSearchWithButtonAndPopup(aParent, true, true, aPopupHeight, true, false, false);
    button->setObjectName(aName);
    button->ffrmObjectSearch = list;
    button->Init();
    button->setMinimumHeight(34);
    FPickers.emplace_back(button, list);
    connect(button->btnObjctId, &QAbstractButton::clicked, this, [this, button, list, aType] {
        if (aType == TSmallSearchType::ByMethod) {
            // A saved assessment changes trainer only with 708.
            const TFAsst* a = FVMFAsst->Current();
            if (!(a && a->Id() == 0) && !TSysVarPermissions::HasRolesUIPermission(TViewModelFAsstCRUDV2::PermAnyTrainer)) {
                ShowBaseInfoMessage(TViewModelFAsstCRUDV2::NoPermission);
                return;
            }
            button->StartSearch();
            list->RefreshFrame(TSmallSearchType::ByMethod, true, FVMFAsst->GetTrainerId(), 0);
            return;
        }
        button->StartSearch();
        list->RefreshFrame(TSmallSearchType::ByEnum, true, TLookupId::None, TLookupId::None);
    });
    return button;
}

void TFrameFAsstCRUDV2::BuildLayout() {
    const AsstForm::TFrameParts frame = AsstForm::MakeFrame(
        this, {QStringLiteral("lbFAsst"), QStringLiteral("btnNewFAsst"), QStringLiteral("btnFAsstOptions"), QStringLiteral("sbFAsst"),
               QStringLiteral("gplFAsstDetail")},
        3);
    rcBackground = frame.Background;
    lbFAsst = frame.Strip;
    btnNewFAsst = frame.New;
    btnFAsstOptions = frame.Options;
    sbFAsst = frame.Form;
    gplFAsstDetail = frame.Detail;
    QHBoxLayout* columns = frame.Columns;
    auto* detail = static_cast<QVBoxLayout*>(gplFAsstDetail->layout());

    // Body composition.
    {
        QWidget* body = AsstForm::Section(gplFAsstDetail, QStringLiteral("Composição Corporal"));
        auto* g = AsstForm::Grid(body);
        g->addWidget(new QLabel(QStringLiteral("IMC - Índice de Massa Corporal"), body), 0, 0, 1, 4);
        AsstForm::Labelled(g, 1, 0, QStringLiteral("Altura (m)"), AddBox(body, "nmbHeight", "FHeight", 0, 3, false));
        nmbWeight = AddBox(body, "nmbWeight", "FWeight", 0, 500, false);
        AsstForm::Labelled(g, 1, 1, QStringLiteral("Peso (kg)"), nmbWeight);
        rcBMIDesc = new TLevelChip(body, QStringLiteral("rcBMIDesc"), QStringLiteral("lblBMIDescription"));
        g->addWidget(rcBMIDesc, 2, 2, 1, 2);
        g->addWidget(RecordStrip::Title(body, QStringLiteral("Composição")), 3, 0, 1, 4);
        g->addWidget(new QLabel(QStringLiteral("Protocolo"), body), 4, 0);
        ffrmSmallSearchFBMMethId =
            MakePicker(body, QStringLiteral("ffrmSmallSearchFBMMethId"), QStringLiteral("TFBMMethods"), TSmallSearchType::ByEnum, 100);
        g->addWidget(ffrmSmallSearchFBMMethId, 5, 0, 1, 2);
        FComposition = new TFrameBodyComposition(body, TBodyCompositionFields::Physical());
        FComposition->SetWeightSource([this] { return nmbWeight->value(); });
        FComposition->SetFatTableSource([this] { return &FVMFAsst->MemberTables().FBM; });
        connect(FComposition, &TFrameBodyComposition::Modified, this, [this] {
            if (!FShowing) FVMFAsst->MeasuresChanged();
            ShowCalc();
        });
        g->addWidget(FComposition, 6, 0, 1, 4);
        AsstForm::Labelled(g, 7, 0, QStringLiteral("Massa muscular (kg)"), AddBox(body, "nmbBodyMuscleMass", "FBodyMuscleMass", 0, 300, false));
        AsstForm::Labelled(g, 7, 1, QStringLiteral("Massa óssea (kg)"), AddBox(body, "nmbBodyBoneMass", "FBodyBoneMass", 0, 300, false));
        AsstForm::Labelled(g, 7, 2, QStringLiteral("Água (%)"), AddBox(body, "nmbBodyWater", "FBWPercent", 0, 9999, false));
        AsstForm::Labelled(g, 7, 3, QStringLiteral("Índice de gordura visceral"), AddBox(body, "nmbVisceralFat", "FVisceralFat", 0, 200, false));
        AsstForm::Labelled(g, 9, 0, QStringLiteral("Idade metabólica"), AddBox(body, "nmbMetabolicAge", "FMetabolicAge", 0, 200, true));
        AsstForm::Labelled(g, 9, 1, QStringLiteral("Taxa metabólica basal (Kcal)"),
                 AddBox(body, "nmbBasalMetabolicRate", "FBasalMetabolicRate", 0, 10000, true));
        g->addWidget(RecordStrip::Title(body, QStringLiteral("Pregas Cutâneas (mm)")), 11, 0, 1, 4);
        AsstForm::AddMeasures(g, 12, AsstForm::Skinfolds, [this, body](const AsstForm::TMeasureCaption& aM) {
            const QByteArray field = QByteArray("F") + aM.Measure;
            return AddBox(body, (QByteArray("nmb") + aM.Measure).constData(), field.constData(), 0, 100, true);
        });
    }
    // Analytic data.
    {
        QWidget* body = AsstForm::Section(gplFAsstDetail, QStringLiteral("Dados Analíticos"));
        auto* g = AsstForm::Grid(body);
        g->addWidget(new QLabel(QStringLiteral("Pressão Arterial (mmHg)"), body), 0, 0, 1, 4);
        AsstForm::Labelled(g, 1, 0, QStringLiteral("Sistólica (máxima)"), AddBox(body, "nmbBloodPressureSys", "FBloodPressureSys", 0, 250, true));
        AsstForm::Labelled(g, 1, 1, QStringLiteral("Diastólica (mínima)"), AddBox(body, "nmbBloodPressureDia", "FBloodPressureDia", 0, 250, true));
        rcBlPrSIdDesc = new TLevelChip(body, QStringLiteral("rcBlPrSIdDesc"), QStringLiteral("lblBlPrSIdDescription"));
        rcBlPrDIdDesc = new TLevelChip(body, QStringLiteral("rcBlPrDIdDesc"), QStringLiteral("lblBlPrDIdDescription"));
        g->addWidget(rcBlPrSIdDesc, 3, 0);
        g->addWidget(rcBlPrDIdDesc, 3, 1);
        AsstForm::Labelled(g, 4, 0, QStringLiteral("Frequência cardíaca em repouso (bpm)"),
                 AddBox(body, "nmbRestHeartRate", "FRestHeartRate", 0, 400, true));
        ffrmSmallSearchMHRMethId =
            MakePicker(body, QStringLiteral("ffrmSmallSearchMHRMethId"), QStringLiteral("TMHRMethods"), TSmallSearchType::ByEnum, 100);
        g->addWidget(ffrmSmallSearchMHRMethId, 5, 1, 1, 2);
        lblMaxHeartRate = new QLabel(body);
        lblMaxHeartRate->setObjectName(QStringLiteral("lblMaxHeartRate"));
        g->addWidget(lblMaxHeartRate, 5, 3);
    }
    // Perimeters.
    {
        QWidget* body = AsstForm::Section(gplFAsstDetail, QStringLiteral("Perimetros"));
        auto* g = AsstForm::Grid(body);
        g->addWidget(new QLabel(QStringLiteral("Índice Cintura/Anca (cm)"), body), 0, 0, 1, 4);
        AsstForm::Labelled(g, 1, 0, QStringLiteral("Cintura"), AddBox(body, "nmbPerimWaist", "FPerimWaist", 0, 999, false));
        AsstForm::Labelled(g, 1, 1, QStringLiteral("Anca"), AddBox(body, "nmbPerimHip", "FPerimHip", 0, 999, false));
        rcWHRIdDesc = new TLevelChip(body, QStringLiteral("rcWHRIdDesc"), QStringLiteral("lblWHRIddescription"));
        g->addWidget(rcWHRIdDesc, 2, 2, 1, 2);
        g->addWidget(RecordStrip::Title(body, QStringLiteral("Medições (cm)")), 3, 0, 1, 4);
        AsstForm::AddMeasures(g, 4, AsstForm::Perimeters, [this, body](const AsstForm::TMeasureCaption& aM) {
            const QByteArray field = QByteArray("F") + aM.Measure;
            return AddBox(body, (QByteArray("nmb") + aM.Measure).constData(), field.constData(), 0, 999, false);
        });
    }
    // Tests.
    {
        QWidget* body = AsstForm::Section(gplFAsstDetail, QStringLiteral("Testes"));
        auto* g = AsstForm::Grid(body);
        g->addWidget(RecordStrip::Title(body, QStringLiteral("VO2")), 0, 0, 1, 4);
        g->addWidget(new QLabel(QStringLiteral("Protocolo"), body), 1, 0);
        ffrmSmallSearchVO2MethId =
            MakePicker(body, QStringLiteral("ffrmSmallSearchVO2MethId"), QStringLiteral("TVO2Methods"), TSmallSearchType::ByEnum, 130);
        g->addWidget(ffrmSmallSearchVO2MethId, 2, 0, 1, 2);
        nmbVO2Distance = AddBox(body, "nmbVO2Distance", "FVO2Distance", 0, 5000, true, true);
        AsstForm::Labelled(g, 3, 0, QStringLiteral("Distância (m)"), nmbVO2Distance);
        auto* lytVO2TimeSpent = new QWidget(body);
        lytVO2TimeSpent->setObjectName(QStringLiteral("lytVO2TimeSpent"));
        auto* tl = new QHBoxLayout(lytVO2TimeSpent);
        tl->setContentsMargins(0, 0, 0, 0);
        ffrmTimEditVO2TimeSpent = new TFrameTimeEdit(lytVO2TimeSpent);
        ffrmTimEditVO2TimeSpent->setObjectName(QStringLiteral("ffrmTimEditVO2TimeSpent"));
        tl->addWidget(ffrmTimEditVO2TimeSpent);
        AsstForm::Labelled(g, 3, 1, QStringLiteral("Tempo"), lytVO2TimeSpent);
        nmbVO2HeartRate = AddBox(body, "nmbVO2HeartRate", "FVO2HeartRate", 0, 350, true, true);
        AsstForm::Labelled(g, 3, 2, QStringLiteral("Freq. cardíaca (bmp)"), nmbVO2HeartRate);
        nmbVO2Speed = AddBox(body, "nmbVO2Speed", "FVO2Speed", 0, 100, false, true);
        AsstForm::Labelled(g, 3, 3, QStringLiteral("Velocidade (km/hora)"), nmbVO2Speed);
        rcVO2MaxDesc = new TLevelChip(body, QStringLiteral("rcVO2MaxDesc"), QStringLiteral("lblVO2MaxDescription"));
        g->addWidget(rcVO2MaxDesc, 5, 0, 1, 4);

        g->addWidget(RecordStrip::Title(body, QStringLiteral("Flexibilidade")), 6, 0, 1, 4);
        g->addWidget(new QLabel(QStringLiteral("Protocolo"), body), 7, 0);
        ffrmSmallSearchFlexMethId =
            MakePicker(body, QStringLiteral("ffrmSmallSearchFlexMethId"), QStringLiteral("TFlexMethods"), TSmallSearchType::ByEnum, 100);
        g->addWidget(ffrmSmallSearchFlexMethId, 8, 0, 1, 4);
        AsstForm::Labelled(g, 9, 0, QStringLiteral("Alcance (cm)"), AddBox(body, "nmbFlexMaxReach", "FFlexMaxReach", -200, 200, false, true));
        rcFlexDesc = new TLevelChip(body, QStringLiteral("rcFlexDesc"), QStringLiteral("lblFlexDescription"));
        g->addWidget(rcFlexDesc, 10, 1, 1, 3);

        g->addWidget(RecordStrip::Title(body, QStringLiteral("Resistência Abdominal")), 11, 0, 1, 2);
        AsstForm::Labelled(g, 12, 0, QStringLiteral("Abdominais (rep./min.)"), AddBox(body, "nmbEndAbdominal", "FEndAbdominal", 0, 5000, true, true));
        rcEndAbdominalDesc = new TLevelChip(body, QStringLiteral("rcEndAbdominalDesc"), QStringLiteral("lblEndAbdominalDescription"));
        g->addWidget(rcEndAbdominalDesc, 13, 1);
        g->addWidget(RecordStrip::Title(body, QStringLiteral("Resistência Braços")), 11, 2, 1, 2);
        AsstForm::Labelled(g, 12, 2, QStringLiteral("Flexões de braços (rep./min.)"), AddBox(body, "nmbEndPushUps", "FEndPushUps", 0, 5000, true, true));
        rcEndPUDesc = new TLevelChip(body, QStringLiteral("rcEndPUDesc"), QStringLiteral("lblEndPUDescription"));
        g->addWidget(rcEndPUDesc, 13, 3);
    }
    detail->addStretch(1);

    // The right column: extra block and trainer.
    auto* right = new QVBoxLayout;
    columns->addLayout(right, 1);
    const AsstForm::TStaffLine staff = AsstForm::MakeStaffLine(
        rcBackground, QStringLiteral("gplTrainer"), QStringLiteral("Professor"), QStringLiteral("lytTrainer"), [this](QWidget* aLine) {
            ffrmSmallSearchTrainer = MakePicker(aLine, QStringLiteral("ffrmSmallSearchTrainer"), QStringLiteral("TTrainerView"),
                                                TSmallSearchType::ByMethod, 100);
            return ffrmSmallSearchTrainer;
        });
    gplTrainer = staff.Block;
    btnOptPrint = staff.Print;
    btnOptEmail = staff.Email;
    right->addWidget(gplTrainer);

    const AsstForm::TExtra extra = AsstForm::MakeExtra(
        rcBackground, {QStringLiteral("deNextFitAsstDate"), QStringLiteral("Notas (privadas)"), QStringLiteral("mmComment")},
        [this](QWidget* aBlock) { return AddBox(aBlock, "nmbWeightGoal", "FWeightGoal", 0, 500, false); });
    gplFAsstExtra = extra.Block;
    deNextFitAsstDate = extra.NextDate;
    mmComment = extra.Notes;
    mmMemberRemarks = extra.MemberNotes;
    right->addWidget(gplFAsstExtra, 1);

    // Popups.
    const AsstForm::TNewOrImport added = AsstForm::MakeNewOrImport(this, QStringLiteral("pppNewAsstOrAsstImport"),
                                                                   QStringLiteral("lbiNewAsst"), QStringLiteral("lbiNewAsstImport"));
    pppNewAsstOrAsstImport = added.Popup;
    connect(added.New, &QPushButton::clicked, this, &TFrameFAsstCRUDV2::NewAsst);
    connect(added.Import, &QPushButton::clicked, this, &TFrameFAsstCRUDV2::LoadLastAsstData);

    const RecordStrip::TOptions options = RecordStrip::MakeOptions(
        this, {QStringLiteral("pppAsstOptions"), QStringLiteral("lbiEditAsstDate"), QStringLiteral("lbiDeleteAsst"),
               QStringLiteral("Eliminar avaliação")});
    pppAsstOptions = options.Popup;
    lbiDeleteAsst = options.Delete;
    connect(options.EditDate, &QPushButton::clicked, this, [this] {
        pppAsstOptions->Close();
        const TFAsst* cur = FVMFAsst->Current();
        if (!cur) return;
        deFitAssDate->setDate(AsstForm::ShownDate(cur->FitAsstDate()));
        gplFAsstDateEdit->Open();
    });
    connect(lbiDeleteAsst, &QPushButton::clicked, this, [this] {
        pppAsstOptions->Close();
        if (!FVMFAsst->CanEdit()) {
            ShowBaseInfoMessage(TViewModelFAsstCRUDV2::NoPermission);
            return;
        }
        RecordStrip::AskDelete(*this, RecordStrip::AssessmentDelete, [this] { DeleteAsst(); });
    });

    const RecordStrip::TDateDialog date = RecordStrip::MakeDateDialog(
        this, {QStringLiteral("gplFAsstDateEdit"), QStringLiteral("btnFitAssDateCancel"), QStringLiteral("deFitAssDate"),
               QStringLiteral("btnFitAssDateConfirm"), QStringLiteral("AVALIAÇÃO"), QStringLiteral("Data da avaliação")});
    gplFAsstDateEdit = date.Popup;
    deFitAssDate = date.Date;
    connect(date.Confirm, &QPushButton::clicked, this, [this] {
        if (FVMFAsst->Current()) {
            FVMFAsst->SetFitAsstDate(TDateTime::FromDate(deFitAssDate->date()));
            RefreshChips();
        }
        gplFAsstDateEdit->Close();
    });

    const AsstForm::TPrintOptions print = AsstForm::MakePrintOptions(this);
    pppPrintOptions = print.Popup;
    rbA5 = print.A5;
    connect(print.Confirm, &QPushButton::clicked, this, [this] { Print(false); });

    // Wiring.
    connect(lbFAsst, &TFrameHistoryStrip::ChipClicked, this, [this](int aRow) {
        if (FShowing || aRow < 0) return;
        FVMFAsst->Select(aRow);
        ShowRecord();
        CalcSkinfoldComposition();
        ShowCalc();
    });
    connect(lbFAsst, &TFrameHistoryStrip::NewClicked, this, &TFrameFAsstCRUDV2::NewClick);
    connect(lbFAsst, &TFrameHistoryStrip::OptionsClicked, this,
            [this] { RecordStrip::Toggle(pppAsstOptions, btnFAsstOptions, QSize(200, 96)); });
    connect(btnOptPrint, &QPushButton::clicked, this,
            [this] { RecordStrip::Toggle(pppPrintOptions, btnOptPrint, QSize(220, 150), TAnchoredPopup::TPlacement::Above); });
    connect(btnOptEmail, &QPushButton::clicked, this, &TFrameFAsstCRUDV2::EmailClick);
    connect(deNextFitAsstDate, &QDateEdit::userDateChanged, this, [this](const QDate& aDate) {
        if (!FShowing) FVMFAsst->SetNextFitAsstDate(TDateTime::FromDate(aDate));
    });
    connect(mmComment, &QPlainTextEdit::textChanged, this, [this] {
        if (!FShowing) FVMFAsst->SetComments(mmComment->toPlainText());
    });
    connect(mmMemberRemarks, &QPlainTextEdit::textChanged, this, [this] {
        if (!FShowing) FVMFAsst->SetMemberRemarks(mmMemberRemarks->toPlainText());
    });
    ffrmTimEditVO2TimeSpent->Init([this] {
        if (FShowing || ffrmTimEditVO2TimeSpent->IsLoading()) return;
        FVMFAsst->SetVO2TimeSeconds(int(ffrmTimEditVO2TimeSpent->GetSeconds()));
        ShowCalc();
    });
}

bool TFrameFAsstCRUDV2::eventFilter(QObject* aWatched, QEvent* aEvent) {
    // The wheel over a value box scrolls the form; the value stays.
    return AsstForm::Wheel(sbFAsst, aWatched, aEvent) || TfrFrame::eventFilter(aWatched, aEvent);
}

void TFrameFAsstCRUDV2::BoxEdited(const TBox& aBox) {
    if (FShowing) return;
    FVMFAsst->SetMeasure(aBox.Field, aBox.Box->value());
    if (aBox.Field.startsWith(QLatin1String("FSkin"))) CalcSkinfoldComposition();
    else if (aBox.Field == QLatin1String("FWeight")) ShowComposition();
    ShowCalc();
}

void TFrameFAsstCRUDV2::RefreshFrame(TMember* aMember) {
    ffrmSmallSearchTrainer->setEnabled(TSysVarPermissions::HasRolesUIPermission(TViewModelFAsstCRUDV2::PermAnyTrainer));
    Busy(true);
    FVMFAsst->GetAllByMember(aMember);
    if (!aMember || aMember->Id() == 0) Busy(false);
}

bool TFrameFAsstCRUDV2::HasMemberSet() const { return FVMFAsst && FVMFAsst->Member(); }

void TFrameFAsstCRUDV2::SaveFAsst(bool aSendNotify) {
    if (!FVMFAsst->CanEdit()) {
        ShowBaseInfoMessage(TViewModelFAsstCRUDV2::NoPermission);
        return;
    }
    if (!FVMFAsst->Current()) return;
    Busy(true);
    FVMFAsst->SaveUpdate(aSendNotify);
}

void TFrameFAsstCRUDV2::CancelChanges() {
    Busy(true);
    FVMFAsst->CancelChanges();
}

TDateTime TFrameFAsstCRUDV2::GetSelectedAsstDate() const {
    const TFAsst* a = FVMFAsst->Current();
    return a ? a->FitAsstDate() : TDateTime::Now();
}

void TFrameFAsstCRUDV2::Busy(bool aBusy) {
    rcBackground->setEnabled(!aBusy);
    if (aBusy) StartCursor();
    else StopCursor();
}

void TFrameFAsstCRUDV2::Update(TStateObj aStateObj) {
    const bool unchanged = aStateObj == TStateObj::Unchanged;
    lbFAsst->SetLocked(!unchanged);
    lbiDeleteAsst->setEnabled(unchanged);
    FStateObj = aStateObj;
    if (FiObserverParent) FiObserverParent->Update(aStateObj);
}

void TFrameFAsstCRUDV2::SearchObject(TSearchedObject& aObject) {
    if (aObject.IsEmpty()) return;
    if (auto* t = dynamic_cast<TTrainerView*>(aObject.Object)) {
        FVMFAsst->SetTrainer(t->Id(), t->Name());
        ffrmSmallSearchTrainer->EndSearch();
        ShowCalc();
        RefreshListState();
        return;
    }
    if (!aObject.Entry) return;
    const TEnumForBinding& e = *aObject.Entry;
    const QString name = e.EnumName();
    TFrameSearchWithButtonAndPopup* picker = nullptr;
    if (name == QLatin1String("TFBMMethods")) {
        FVMFAsst->SetFBMMethod(e.Id());
        EnableCompositionBoxes();
        FComposition->ShowFatLevel();
        picker = ffrmSmallSearchFBMMethId;
    } else if (name == QLatin1String("TMHRMethods")) {
        FVMFAsst->SetMHRMethod(e.Id());
        picker = ffrmSmallSearchMHRMethId;
    } else if (name == QLatin1String("TVO2Methods")) {
        FVMFAsst->SetVO2Method(e.Id());
        ShowVO2Inputs();
        picker = ffrmSmallSearchVO2MethId;
    } else if (name == QLatin1String("TFlexMethods")) {
        FVMFAsst->SetFlexMethod(e.Id());
        picker = ffrmSmallSearchFlexMethId;
    }
    if (!picker) return;
    picker->EndSearch();
    ShowCalc();
}

void TFrameFAsstCRUDV2::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    pppAsstOptions->Close();
}

// ---- showing the record

void TFrameFAsstCRUDV2::RefreshChips() {
    QStringList texts;
    for (int i = 0; i < FVMFAsst->Count(); ++i) texts << FVMFAsst->ChipText(i);
    const bool showing = FShowing;
    FShowing = true;
    lbFAsst->SetItems(texts, FVMFAsst->CurrentIndex());
    FShowing = showing;
}

void TFrameFAsstCRUDV2::ShowRecord() {
    FShowing = true;
    RefreshChips();
    const TFAsst* a = FVMFAsst->Current();
    for (const TBox& b : FBoxes) {
        const QSignalBlocker block(b.Box);
        b.Box->setValue(FVMFAsst->Measure(b.Field));
    }
    {
        const QSignalBlocker b1(deNextFitAsstDate), b2(mmComment), b3(mmMemberRemarks);
        deNextFitAsstDate->setDate(a ? AsstForm::ShownDate(a->NextFitAsstDate()) : QDate(1899, 12, 30));
        mmComment->setPlainText(a ? a->Comments().ValueOr(QString()) : QString());
        mmMemberRemarks->setPlainText(a ? a->MemberRemarks().ValueOr(QString()) : QString());
    }
    ffrmSmallSearchTrainer->btnObjctId->setText(a && a->TrainerId() ? a->TrainerId()->Name() : QString());
    FShowing = false;
    ShowComposition();
    EnableCompositionBoxes();
    ShowVO2Inputs();
    RefreshListState();
    ShowCalc();
}

void TFrameFAsstCRUDV2::ShowCalc() {
    const TFAsstCalc& c = FVMFAsst->Calc();
    rcBMIDesc->SetLevel(c.BMIDesc, c.BMIColor);
    rcBlPrSIdDesc->SetLevel(c.BloodPressureSysDesc, c.BloodPressureSysDescColor);
    rcBlPrDIdDesc->SetLevel(c.BloodPressureDiaDesc, c.BloodPressureDiaDescColor);
    rcWHRIdDesc->SetLevel(c.FaWHRIdDescription, c.FaWHRIdDescriptionColor);
    rcVO2MaxDesc->SetLevel(c.VO2MaxDescription, c.VO2MaxDescriptionColor);
    rcFlexDesc->SetLevel(c.FlexDescription, c.FlexDescriptionColor);
    rcEndAbdominalDesc->SetLevel(c.EndAbdominalDescription, c.EndAbdominalDescriptionColor);
    rcEndPUDesc->SetLevel(c.EndPUDescription, c.EndPUDescriptionColor);
    lblMaxHeartRate->setText(c.MaxHeartRate);
    ffrmSmallSearchFBMMethId->btnObjctId->setText(c.FBMMethIdDesc);
    ffrmSmallSearchMHRMethId->btnObjctId->setText(c.MHRMethIdDesc);
    ffrmSmallSearchVO2MethId->btnObjctId->setText(c.VO2MethIdDesc);
    ffrmSmallSearchFlexMethId->btnObjctId->setText(c.FlexMethIdDesc);
    const TFAsst* a = FVMFAsst->Current();
    ffrmSmallSearchTrainer->btnObjctId->setText(a && a->TrainerId() ? a->TrainerId()->Name() : QString());
}

void TFrameFAsstCRUDV2::ShowComposition() {
    FComposition->SetRecord(FVMFAsst->CurrentMeasures());
    FComposition->ShowComposition();
}

void TFrameFAsstCRUDV2::EnableCompositionBoxes() {
    const TFAsst* a = FVMFAsst->Current();
    FComposition->EnableCompositionBoxes(a != nullptr, a ? a->FBMMethId() : 0);
}

void TFrameFAsstCRUDV2::ShowVO2Inputs() {
    const TFAsst* a = FVMFAsst->Current();
    const TVO2Inputs in = TVO2Inputs::Of(a ? a->VO2MethId() : 0);
    nmbVO2Distance->setEnabled(in.Distance);
    ffrmTimEditVO2TimeSpent->setEnabled(in.Time);
    nmbVO2HeartRate->setEnabled(in.HeartRate);
    nmbVO2Speed->setEnabled(in.Speed);
    if (!a) return;
    FShowing = true;
    const TFaMeasu* m = a->FaMeasuId();
    ffrmTimEditVO2TimeSpent->SetTime(quint32(TViewModelFAsstCRUDV2::VO2TimeSeconds(m ? m->VO2TimeSpent() : 0)));
    FShowing = false;
}

void TFrameFAsstCRUDV2::CalcSkinfoldComposition() {
    TFAsst* a = FVMFAsst->Current();
    if (!a) return;
    const TSkinfolds s = AsstForm::SkinfoldsOf([this](const QString& aField) { return FVMFAsst->Measure(aField); });
    TBodyCompositionSubject who;
    if (const TMember* m = a->MemberId()) {
        who.GenderId = m->GenderId();
        who.Birthday = m->Birthday();
    }
    who.Date = a->FitAsstDate();
    if (FComposition->Logic().CalcSkinfoldComposition(a->FaMeasuId(), a->FBMMethId(), s, who, nmbWeight->value()))
        FVMFAsst->Recalculate();
    ShowComposition();
}

void TFrameFAsstCRUDV2::RefreshListState() {
    const bool any = lbFAsst->Count() > 0;
    gplFAsstDetail->setEnabled(any);
    gplFAsstExtra->setEnabled(any);
    gplTrainer->setEnabled(any);
    lbFAsst->SetOptionsEnabled(any);
}

// ---- new, copy, delete, print

void TFrameFAsstCRUDV2::NewClick() {
    TMember* m = FVMFAsst->Member();
    if (!m) return;
    if (!FVMFAsst->CanEdit()) {
        ShowBaseInfoMessage(TViewModelFAsstCRUDV2::NoPermission);
        return;
    }
    if (m->NoAssessment() != 0) {
        ShowBaseInfoMessage(AsstForm::NotInterested);
        return;
    }
    RecordStrip::Toggle(pppNewAsstOrAsstImport, btnNewFAsst, QSize(320, 96));
}

void TFrameFAsstCRUDV2::AfterNew() {
    ShowRecord();
    btnOptPrint->setEnabled(false);
    btnOptEmail->setEnabled(false);
}

void TFrameFAsstCRUDV2::NewAsst() {
    pppNewAsstOrAsstImport->Close();
    FVMFAsst->NewFAsst(FVMFAsst->Member());
    AfterNew();
}

void TFrameFAsstCRUDV2::LoadLastAsstData() {
    pppNewAsstOrAsstImport->Close();
    if (TMember* m = FVMFAsst->Member()) FPicker->Open(m->Id());
}

void TFrameFAsstCRUDV2::EarlierChosen(TDBObject* aAsst) {
    FVMFAsst->NewFAsst(FVMFAsst->Member(), aAsst);
    AfterNew();
}

void TFrameFAsstCRUDV2::DeleteAsst() {
    Busy(true);
    FVMFAsst->Delete();
}

void TFrameFAsstCRUDV2::EmailClick() { AsstForm::AskEmail(*this, FVMFAsst->Member(), [this] { Print(true); }); }

void TFrameFAsstCRUDV2::Print(bool aSendEmail) {
    pppPrintOptions->Close();
    const TFAsst* a = FVMFAsst->Current();
    if (!a) return;
    FVMFAsst->Print(a->Id(), rbA5->isChecked(), aSendEmail);
}
