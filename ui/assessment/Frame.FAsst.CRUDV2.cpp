#include "Frame.FAsst.CRUDV2.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Frame.BodyComposition.h"
#include "Frame.EarlierAsst.h"
#include "Frame.HistoryStrip.h"
#include "Frame.MyDialog.h"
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

namespace {

QLabel* FAsstTitle(QWidget* aParent, const QString& aText) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QDate FAsstQDate(const TDateTime& aDate) { return aDate.IsZero() ? QDate(1899, 12, 30) : aDate.Date(); }

}  // namespace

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

QWidget* TFrameFAsstCRUDV2::Section(QWidget* aParent, const QString& aTitle) {
    auto* box = new QFrame(aParent);
    auto* lay = new QVBoxLayout(box);
    lay->setContentsMargins(0, 8, 0, 8);
    lay->addWidget(FAsstTitle(box, aTitle));
    auto* body = new QWidget(box);
    lay->addWidget(body);
    aParent->layout()->addWidget(box);
    return body;
}

QDoubleSpinBox* TFrameFAsstCRUDV2::AddBox(QWidget* aParent, const char* aName, const char* aField, double aMin, double aMax,
                                         bool aWhole, bool aTest) {
    auto* b = new QDoubleSpinBox(aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setRange(aMin, aMax);
    b->setDecimals(aWhole ? 0 : 2);
    b->setButtonSymbols(QAbstractSpinBox::NoButtons);
    b->setMinimumWidth(90);
    b->installEventFilter(this);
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
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    rcBackground = new QWidget(this);
    rcBackground->setObjectName(QStringLiteral("rcBackground"));
    outer->addWidget(rcBackground);
    auto* main = new QVBoxLayout(rcBackground);
    main->setContentsMargins(8, 8, 8, 8);

    // The history strip.
    lbFAsst = new TFrameHistoryStrip(rcBackground);
    lbFAsst->setObjectName(QStringLiteral("lbFAsst"));
    btnNewFAsst = lbFAsst->NewButton();
    btnNewFAsst->setObjectName(QStringLiteral("btnNewFAsst"));
    btnFAsstOptions = lbFAsst->OptionsButton();
    btnFAsstOptions->setObjectName(QStringLiteral("btnFAsstOptions"));
    main->addWidget(lbFAsst);

    auto* columns = new QHBoxLayout;
    main->addLayout(columns, 1);
    sbFAsst = new QScrollArea(rcBackground);
    sbFAsst->setObjectName(QStringLiteral("sbFAsst"));
    sbFAsst->setWidgetResizable(true);
    columns->addWidget(sbFAsst, 3);
    gplFAsstDetail = new QWidget(sbFAsst);
    gplFAsstDetail->setObjectName(QStringLiteral("gplFAsstDetail"));
    auto* detail = new QVBoxLayout(gplFAsstDetail);
    sbFAsst->setWidget(gplFAsstDetail);

    auto grid = [](QWidget* aBody) {
        auto* g = new QGridLayout(aBody);
        g->setContentsMargins(0, 0, 0, 0);
        g->setHorizontalSpacing(12);
        return g;
    };
    auto labelled = [](QGridLayout* aGrid, int aRow, int aCol, const QString& aCaption, QWidget* aWidget) {
        aGrid->addWidget(new QLabel(aCaption, aWidget->parentWidget()), aRow, aCol);
        aGrid->addWidget(aWidget, aRow + 1, aCol);
    };

    // Body composition.
    {
        QWidget* body = Section(gplFAsstDetail, QStringLiteral("Composição Corporal"));
        auto* g = grid(body);
        g->addWidget(new QLabel(QStringLiteral("IMC - Índice de Massa Corporal"), body), 0, 0, 1, 4);
        labelled(g, 1, 0, QStringLiteral("Altura (m)"), AddBox(body, "nmbHeight", "FHeight", 0, 3, false));
        nmbWeight = AddBox(body, "nmbWeight", "FWeight", 0, 500, false);
        labelled(g, 1, 1, QStringLiteral("Peso (kg)"), nmbWeight);
        rcBMIDesc = new TLevelChip(body, QStringLiteral("rcBMIDesc"), QStringLiteral("lblBMIDescription"));
        g->addWidget(rcBMIDesc, 2, 2, 1, 2);
        g->addWidget(FAsstTitle(body, QStringLiteral("Composição")), 3, 0, 1, 4);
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
        labelled(g, 7, 0, QStringLiteral("Massa muscular (kg)"), AddBox(body, "nmbBodyMuscleMass", "FBodyMuscleMass", 0, 300, false));
        labelled(g, 7, 1, QStringLiteral("Massa óssea (kg)"), AddBox(body, "nmbBodyBoneMass", "FBodyBoneMass", 0, 300, false));
        labelled(g, 7, 2, QStringLiteral("Água (%)"), AddBox(body, "nmbBodyWater", "FBWPercent", 0, 9999, false));
        labelled(g, 7, 3, QStringLiteral("Índice de gordura visceral"), AddBox(body, "nmbVisceralFat", "FVisceralFat", 0, 200, false));
        labelled(g, 9, 0, QStringLiteral("Idade metabólica"), AddBox(body, "nmbMetabolicAge", "FMetabolicAge", 0, 200, true));
        labelled(g, 9, 1, QStringLiteral("Taxa metabólica basal (Kcal)"),
                 AddBox(body, "nmbBasalMetabolicRate", "FBasalMetabolicRate", 0, 10000, true));
        g->addWidget(FAsstTitle(body, QStringLiteral("Pregas Cutâneas (mm)")), 11, 0, 1, 4);
        const std::pair<const char*, const char*> skins[] = {
            {"Subescapular", "SkinSubscapular"}, {"Tricipital", "SkinTricep"},   {"Bicipital", "SkinBicep"},
            {"Axilar média", "SkinAxilla"},      {"Abdominal", "SkinAbdominal"}, {"Suprailíaca", "SkinSuprailiac"},
            {"Peitoral", "SkinChest"},           {"Quadricipital", "SkinThigh"}, {"Geminal", "SkinLeg"}};
        int i = 0;
        for (const auto& [caption, field] : skins) {
            const QByteArray name = QByteArray("nmb") + field;
            const QByteArray f = QByteArray("F") + field;
            labelled(g, 12 + (i / 4) * 2, i % 4, QString::fromUtf8(caption), AddBox(body, name.constData(), f.constData(), 0, 100, true));
            ++i;
        }
    }
    // Analytic data.
    {
        QWidget* body = Section(gplFAsstDetail, QStringLiteral("Dados Analíticos"));
        auto* g = grid(body);
        g->addWidget(new QLabel(QStringLiteral("Pressão Arterial (mmHg)"), body), 0, 0, 1, 4);
        labelled(g, 1, 0, QStringLiteral("Sistólica (máxima)"), AddBox(body, "nmbBloodPressureSys", "FBloodPressureSys", 0, 250, true));
        labelled(g, 1, 1, QStringLiteral("Diastólica (mínima)"), AddBox(body, "nmbBloodPressureDia", "FBloodPressureDia", 0, 250, true));
        rcBlPrSIdDesc = new TLevelChip(body, QStringLiteral("rcBlPrSIdDesc"), QStringLiteral("lblBlPrSIdDescription"));
        rcBlPrDIdDesc = new TLevelChip(body, QStringLiteral("rcBlPrDIdDesc"), QStringLiteral("lblBlPrDIdDescription"));
        g->addWidget(rcBlPrSIdDesc, 3, 0);
        g->addWidget(rcBlPrDIdDesc, 3, 1);
        labelled(g, 4, 0, QStringLiteral("Frequência cardíaca em repouso (bpm)"),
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
        QWidget* body = Section(gplFAsstDetail, QStringLiteral("Perimetros"));
        auto* g = grid(body);
        g->addWidget(new QLabel(QStringLiteral("Índice Cintura/Anca (cm)"), body), 0, 0, 1, 4);
        labelled(g, 1, 0, QStringLiteral("Cintura"), AddBox(body, "nmbPerimWaist", "FPerimWaist", 0, 999, false));
        labelled(g, 1, 1, QStringLiteral("Anca"), AddBox(body, "nmbPerimHip", "FPerimHip", 0, 999, false));
        rcWHRIdDesc = new TLevelChip(body, QStringLiteral("rcWHRIdDesc"), QStringLiteral("lblWHRIddescription"));
        g->addWidget(rcWHRIdDesc, 2, 2, 1, 2);
        g->addWidget(FAsstTitle(body, QStringLiteral("Medições (cm)")), 3, 0, 1, 4);
        const std::pair<const char*, const char*> perims[] = {
            {"Pescoço", "PerimNeck"},
            {"Ombro", "PerimShoulder"},
            {"Torax", "PerimChest"},
            {"Abdómen", "PerimAbdomen"},
            {"Braço esquerdo relaxado", "PerimLeftArmRel"},
            {"Braço direito relaxado", "PerimRightArmRel"},
            {"Braço esquerdo contraído", "PerimLeftArmCon"},
            {"Braço direito contraído", "PerimRightArmCon"},
            {"Antebraço esquerdo", "PerimLeftLowerArm"},
            {"Antebraço direito", "PerimRightLowerArm"},
            {"Coxa esquerda", "PerimLeftThigh"},
            {"Coxa direita", "PerimRightThigh"},
            {"Perna esquerda", "PerimLeftCalf"},
            {"Perna direita", "PerimRightCalf"},
            {" Diâm. ósseo pulso", "DiamFist"},
            {" Diâm. ósseo fémur", "DiamFemur"},
            {" Diâm. ósseo úmero", "DiamUmeral"}};
        int i = 0;
        for (const auto& [caption, field] : perims) {
            const QByteArray name = QByteArray("nmb") + field;
            const QByteArray f = QByteArray("F") + field;
            labelled(g, 4 + (i / 4) * 2, i % 4, QString::fromUtf8(caption), AddBox(body, name.constData(), f.constData(), 0, 999, false));
            ++i;
        }
    }
    // Tests.
    {
        QWidget* body = Section(gplFAsstDetail, QStringLiteral("Testes"));
        auto* g = grid(body);
        g->addWidget(FAsstTitle(body, QStringLiteral("VO2")), 0, 0, 1, 4);
        g->addWidget(new QLabel(QStringLiteral("Protocolo"), body), 1, 0);
        ffrmSmallSearchVO2MethId =
            MakePicker(body, QStringLiteral("ffrmSmallSearchVO2MethId"), QStringLiteral("TVO2Methods"), TSmallSearchType::ByEnum, 130);
        g->addWidget(ffrmSmallSearchVO2MethId, 2, 0, 1, 2);
        nmbVO2Distance = AddBox(body, "nmbVO2Distance", "FVO2Distance", 0, 5000, true, true);
        labelled(g, 3, 0, QStringLiteral("Distância (m)"), nmbVO2Distance);
        auto* lytVO2TimeSpent = new QWidget(body);
        lytVO2TimeSpent->setObjectName(QStringLiteral("lytVO2TimeSpent"));
        auto* tl = new QHBoxLayout(lytVO2TimeSpent);
        tl->setContentsMargins(0, 0, 0, 0);
        ffrmTimEditVO2TimeSpent = new TFrameTimeEdit(lytVO2TimeSpent);
        ffrmTimEditVO2TimeSpent->setObjectName(QStringLiteral("ffrmTimEditVO2TimeSpent"));
        tl->addWidget(ffrmTimEditVO2TimeSpent);
        labelled(g, 3, 1, QStringLiteral("Tempo"), lytVO2TimeSpent);
        nmbVO2HeartRate = AddBox(body, "nmbVO2HeartRate", "FVO2HeartRate", 0, 350, true, true);
        labelled(g, 3, 2, QStringLiteral("Freq. cardíaca (bmp)"), nmbVO2HeartRate);
        nmbVO2Speed = AddBox(body, "nmbVO2Speed", "FVO2Speed", 0, 100, false, true);
        labelled(g, 3, 3, QStringLiteral("Velocidade (km/hora)"), nmbVO2Speed);
        rcVO2MaxDesc = new TLevelChip(body, QStringLiteral("rcVO2MaxDesc"), QStringLiteral("lblVO2MaxDescription"));
        g->addWidget(rcVO2MaxDesc, 5, 0, 1, 4);

        g->addWidget(FAsstTitle(body, QStringLiteral("Flexibilidade")), 6, 0, 1, 4);
        g->addWidget(new QLabel(QStringLiteral("Protocolo"), body), 7, 0);
        ffrmSmallSearchFlexMethId =
            MakePicker(body, QStringLiteral("ffrmSmallSearchFlexMethId"), QStringLiteral("TFlexMethods"), TSmallSearchType::ByEnum, 100);
        g->addWidget(ffrmSmallSearchFlexMethId, 8, 0, 1, 4);
        labelled(g, 9, 0, QStringLiteral("Alcance (cm)"), AddBox(body, "nmbFlexMaxReach", "FFlexMaxReach", -200, 200, false, true));
        rcFlexDesc = new TLevelChip(body, QStringLiteral("rcFlexDesc"), QStringLiteral("lblFlexDescription"));
        g->addWidget(rcFlexDesc, 10, 1, 1, 3);

        g->addWidget(FAsstTitle(body, QStringLiteral("Resistência Abdominal")), 11, 0, 1, 2);
        labelled(g, 12, 0, QStringLiteral("Abdominais (rep./min.)"), AddBox(body, "nmbEndAbdominal", "FEndAbdominal", 0, 5000, true, true));
        rcEndAbdominalDesc = new TLevelChip(body, QStringLiteral("rcEndAbdominalDesc"), QStringLiteral("lblEndAbdominalDescription"));
        g->addWidget(rcEndAbdominalDesc, 13, 1);
        g->addWidget(FAsstTitle(body, QStringLiteral("Resistência Braços")), 11, 2, 1, 2);
        labelled(g, 12, 2, QStringLiteral("Flexões de braços (rep./min.)"), AddBox(body, "nmbEndPushUps", "FEndPushUps", 0, 5000, true, true));
        rcEndPUDesc = new TLevelChip(body, QStringLiteral("rcEndPUDesc"), QStringLiteral("lblEndPUDescription"));
        g->addWidget(rcEndPUDesc, 13, 3);
    }
    detail->addStretch(1);

    // The right column: extra block and trainer.
    auto* right = new QVBoxLayout;
    columns->addLayout(right, 1);
    gplTrainer = new QWidget(rcBackground);
    gplTrainer->setObjectName(QStringLiteral("gplTrainer"));
    auto* tr = new QVBoxLayout(gplTrainer);
    tr->addWidget(FAsstTitle(gplTrainer, QStringLiteral("Professor")));
    auto* lytTrainer = new QWidget(gplTrainer);
    lytTrainer->setObjectName(QStringLiteral("lytTrainer"));
    auto* lt = new QHBoxLayout(lytTrainer);
    lt->setContentsMargins(0, 0, 0, 0);
    ffrmSmallSearchTrainer =
        MakePicker(lytTrainer, QStringLiteral("ffrmSmallSearchTrainer"), QStringLiteral("TTrainerView"), TSmallSearchType::ByMethod, 100);
    lt->addWidget(ffrmSmallSearchTrainer, 1);
    btnOptPrint = new QPushButton(QStringLiteral("Imprimir"), lytTrainer);
    btnOptPrint->setObjectName(QStringLiteral("btnOptPrint"));
    btnOptEmail = new QPushButton(QStringLiteral("eMail"), lytTrainer);
    btnOptEmail->setObjectName(QStringLiteral("btnOptEmail"));
    lt->addWidget(btnOptPrint);
    lt->addWidget(btnOptEmail);
    tr->addWidget(lytTrainer);
    right->addWidget(gplTrainer);

    gplFAsstExtra = new QWidget(rcBackground);
    gplFAsstExtra->setObjectName(QStringLiteral("gplFAsstExtra"));
    auto* ex = new QGridLayout(gplFAsstExtra);
    ex->addWidget(new QLabel(QStringLiteral("Válido até"), gplFAsstExtra), 0, 0);
    deNextFitAsstDate = new QDateEdit(gplFAsstExtra);
    deNextFitAsstDate->setObjectName(QStringLiteral("deNextFitAsstDate"));
    deNextFitAsstDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    deNextFitAsstDate->setCalendarPopup(true);
    // No assessment (or no date): the box shows nothing.
    deNextFitAsstDate->setMinimumDate(QDate(1899, 12, 30));
    deNextFitAsstDate->setSpecialValueText(QStringLiteral(" "));
    ex->addWidget(deNextFitAsstDate, 1, 0);
    ex->addWidget(new QLabel(QStringLiteral("Obj. peso (kg)"), gplFAsstExtra), 0, 1);
    ex->addWidget(AddBox(gplFAsstExtra, "nmbWeightGoal", "FWeightGoal", 0, 500, false), 1, 1);
    ex->addWidget(new QLabel(QStringLiteral("Notas (privadas)"), gplFAsstExtra), 2, 0, 1, 2);
    mmComment = new QPlainTextEdit(gplFAsstExtra);
    mmComment->setObjectName(QStringLiteral("mmComment"));
    ex->addWidget(mmComment, 3, 0, 1, 2);
    ex->addWidget(new QLabel(QStringLiteral("Notas (visível na APP do cliente)"), gplFAsstExtra), 4, 0, 1, 2);
    mmMemberRemarks = new QPlainTextEdit(gplFAsstExtra);
    mmMemberRemarks->setObjectName(QStringLiteral("mmMemberRemarks"));
    ex->addWidget(mmMemberRemarks, 5, 0, 1, 2);
    right->addWidget(gplFAsstExtra, 1);

    // Popups.
    pppNewAsstOrAsstImport = new TAnchoredPopup(this);
    pppNewAsstOrAsstImport->setObjectName(QStringLiteral("pppNewAsstOrAsstImport"));
    {
        auto* l = new QVBoxLayout(pppNewAsstOrAsstImport->Body());
        auto* a = new QPushButton(QStringLiteral("Nova avaliação"), pppNewAsstOrAsstImport->Body());
        a->setObjectName(QStringLiteral("lbiNewAsst"));
        auto* b = new QPushButton(QStringLiteral("Importar dados de avaliações anteriores"), pppNewAsstOrAsstImport->Body());
        b->setObjectName(QStringLiteral("lbiNewAsstImport"));
        l->addWidget(a);
        l->addWidget(b);
        connect(a, &QPushButton::clicked, this, &TFrameFAsstCRUDV2::NewAsst);
        connect(b, &QPushButton::clicked, this, &TFrameFAsstCRUDV2::LoadLastAsstData);
    }
    pppAsstOptions = new TAnchoredPopup(this);
    pppAsstOptions->setObjectName(QStringLiteral("pppAsstOptions"));
    {
        auto* l = new QVBoxLayout(pppAsstOptions->Body());
        auto* a = new QPushButton(QStringLiteral("Alterar data"), pppAsstOptions->Body());
        a->setObjectName(QStringLiteral("lbiEditAsstDate"));
        lbiDeleteAsst = new QPushButton(QStringLiteral("Eliminar avaliação"), pppAsstOptions->Body());
        lbiDeleteAsst->setObjectName(QStringLiteral("lbiDeleteAsst"));
        lbiDeleteAsst->setProperty("role", QStringLiteral("remove"));
        l->addWidget(a);
        l->addWidget(lbiDeleteAsst);
        connect(a, &QPushButton::clicked, this, [this] {
            pppAsstOptions->Close();
            const TFAsst* cur = FVMFAsst->Current();
            if (!cur) return;
            deFitAssDate->setDate(FAsstQDate(cur->FitAsstDate()));
            gplFAsstDateEdit->Open();
        });
        connect(lbiDeleteAsst, &QPushButton::clicked, this, [this] {
            pppAsstOptions->Close();
            if (!FVMFAsst->CanEdit()) {
                ShowBaseInfoMessage(TViewModelFAsstCRUDV2::NoPermission);
                return;
            }
            auto* d = ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Remover a avaliação?"),
                                   QStringLiteral("Quer mesmo remover a avaliação?\r\nAtenção: esta operação é irreversível."),
                                   QStringLiteral("Sim, remover avaliação"), QStringLiteral("Não, manter avaliação"),
                                   [this] { DeleteAsst(); }, {}, 160);
            (void)d;
        });
    }
    gplFAsstDateEdit = new TOverlayPopup(this, QSize(320, 190), true);
    gplFAsstDateEdit->setObjectName(QStringLiteral("gplFAsstDateEdit"));
    {
        auto* l = new QVBoxLayout(gplFAsstDateEdit->Body());
        auto* head = new QHBoxLayout;
        head->addWidget(FAsstTitle(gplFAsstDateEdit->Body(), QStringLiteral("AVALIAÇÃO")), 1);
        auto* close = new QPushButton(QStringLiteral("X"), gplFAsstDateEdit->Body());
        close->setObjectName(QStringLiteral("btnFitAssDateCancel"));
        head->addWidget(close);
        l->addLayout(head);
        l->addWidget(new QLabel(QStringLiteral("Data da avaliação"), gplFAsstDateEdit->Body()));
        deFitAssDate = new QDateEdit(gplFAsstDateEdit->Body());
        deFitAssDate->setObjectName(QStringLiteral("deFitAssDate"));
        deFitAssDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        l->addWidget(deFitAssDate);
        auto* ok = new QPushButton(QStringLiteral("Confirmar"), gplFAsstDateEdit->Body());
        ok->setObjectName(QStringLiteral("btnFitAssDateConfirm"));
        l->addWidget(ok);
        connect(close, &QPushButton::clicked, gplFAsstDateEdit, &TOverlayPopup::Close);
        connect(ok, &QPushButton::clicked, this, [this] {
            if (FVMFAsst->Current()) {
                FVMFAsst->SetFitAsstDate(TDateTime::FromDate(deFitAssDate->date()));
                RefreshChips();
            }
            gplFAsstDateEdit->Close();
        });
    }
    pppPrintOptions = new TAnchoredPopup(this);
    pppPrintOptions->setObjectName(QStringLiteral("pppPrintOptions"));
    {
        auto* l = new QVBoxLayout(pppPrintOptions->Body());
        l->addWidget(FAsstTitle(pppPrintOptions->Body(), QStringLiteral("Opções de impressão")));
        auto* a4 = new QRadioButton(QStringLiteral("Formato A4"), pppPrintOptions->Body());
        a4->setObjectName(QStringLiteral("rbA4"));
        a4->setChecked(true);
        rbA5 = new QRadioButton(QStringLiteral("Formato A5"), pppPrintOptions->Body());
        rbA5->setObjectName(QStringLiteral("rbA5"));
        l->addWidget(a4);
        l->addWidget(rbA5);
        auto* ok = new QPushButton(QStringLiteral("CONFIRMAR"), pppPrintOptions->Body());
        ok->setObjectName(QStringLiteral("btnPrintConfirm"));
        l->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, [this] { Print(false); });
    }

    // Wiring.
    connect(lbFAsst, &TFrameHistoryStrip::ChipClicked, this, [this](int aRow) {
        if (FShowing || aRow < 0) return;
        FVMFAsst->Select(aRow);
        ShowRecord();
        CalcSkinfoldComposition();
        ShowCalc();
    });
    connect(lbFAsst, &TFrameHistoryStrip::NewClicked, this, &TFrameFAsstCRUDV2::NewClick);
    connect(lbFAsst, &TFrameHistoryStrip::OptionsClicked, this, [this] {
        if (pppAsstOptions->IsOpen()) pppAsstOptions->Close();
        else pppAsstOptions->Open(btnFAsstOptions, QSize(200, 96), TAnchoredPopup::TPlacement::Below);
    });
    connect(btnOptPrint, &QPushButton::clicked, this, [this] {
        if (pppPrintOptions->IsOpen()) pppPrintOptions->Close();
        else pppPrintOptions->Open(btnOptPrint, QSize(220, 150), TAnchoredPopup::TPlacement::Above);
    });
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
    if (aEvent->type() == QEvent::Wheel && qobject_cast<QDoubleSpinBox*>(aWatched)) {
        auto* w = static_cast<QWheelEvent*>(aEvent);
        QScrollBar* bar = sbFAsst->verticalScrollBar();
        bar->setValue(bar->value() - w->angleDelta().y());
        return true;
    }
    return TfrFrame::eventFilter(aWatched, aEvent);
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
        deNextFitAsstDate->setDate(a ? FAsstQDate(a->NextFitAsstDate()) : QDate(1899, 12, 30));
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
    auto box = [this](const QString& aField) { return FVMFAsst->Measure(aField); };
    TSkinfolds s;
    s.Subscapular = box(QStringLiteral("FSkinSubscapular"));
    s.Tricep = box(QStringLiteral("FSkinTricep"));
    s.Bicep = box(QStringLiteral("FSkinBicep"));
    s.Axilla = box(QStringLiteral("FSkinAxilla"));
    s.Abdominal = box(QStringLiteral("FSkinAbdominal"));
    s.Suprailiac = box(QStringLiteral("FSkinSuprailiac"));
    s.Chest = box(QStringLiteral("FSkinChest"));
    s.Thigh = box(QStringLiteral("FSkinThigh"));
    s.Leg = box(QStringLiteral("FSkinLeg"));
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
        ShowBaseInfoMessage(QStringLiteral("Cliente sem interesse em realizar avaliação física/nutricional"));
        return;
    }
    if (pppNewAsstOrAsstImport->IsOpen()) pppNewAsstOrAsstImport->Close();
    else pppNewAsstOrAsstImport->Open(btnNewFAsst, QSize(320, 96), TAnchoredPopup::TPlacement::Below);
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

void TFrameFAsstCRUDV2::EmailClick() {
    const TMember* m = FVMFAsst->Member();
    const QString email = m ? m->Email().ValueOr(QString()).trimmed() : QString();
    if (email.isEmpty()) {
        ShowBaseInfoMessage(QStringLiteral("O cliente não tem eMail associado."));
        return;
    }
    ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Enviar eMail?"),
                 QStringLiteral("Será enviado um eMail para: %1\r\nPretende continuar?").arg(email),
                 QStringLiteral("Sim, enviar eMail"), QStringLiteral("Não, voltar ao formulário"), [this] { Print(true); }, {}, 160);
}

void TFrameFAsstCRUDV2::Print(bool aSendEmail) {
    pppPrintOptions->Close();
    const TFAsst* a = FVMFAsst->Current();
    if (!a) return;
    FVMFAsst->Print(a->Id(), rbA5->isChecked(), aSendEmail);
}
