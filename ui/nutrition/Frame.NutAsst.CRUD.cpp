#include "Frame.NutAsst.CRUD.h"

#include "BodyComposition.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"
#include "Frame.BodyComposition.h"
#include "Frame.EarlierAsst.h"
#include "Frame.HistoryStrip.h"
#include "Frame.MyDialog.h"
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

QLabel* NutAsstTitle(QWidget* aParent, const QString& aText) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QDate NutAsstQDate(const TDateTime& aDate) { return aDate.IsZero() ? QDate(1899, 12, 30) : aDate.Date(); }

QGridLayout* NutAsstGrid(QWidget* aBody) {
    auto* g = new QGridLayout(aBody);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(12);
    return g;
}

void NutAsstLabelled(QGridLayout* aGrid, int aRow, int aCol, const QString& aCaption, QWidget* aWidget) {
    aGrid->addWidget(new QLabel(aCaption, aWidget->parentWidget()), aRow, aCol);
    aGrid->addWidget(aWidget, aRow + 1, aCol);
}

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

QWidget* TFrameNutAsstCRUD::Section(QWidget* aParent, const QString& aTitle) {
    auto* box = new QFrame(aParent);
    auto* lay = new QVBoxLayout(box);
    lay->setContentsMargins(0, 8, 0, 8);
    lay->addWidget(NutAsstTitle(box, aTitle));
    auto* body = new QWidget(box);
    lay->addWidget(body);
    aParent->layout()->addWidget(box);
    return body;
}

QDoubleSpinBox* TFrameNutAsstCRUD::AddBox(QWidget* aParent, const char* aName, double aMax, bool aWhole) {
    auto* b = new QDoubleSpinBox(aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setRange(0, aMax);
    b->setDecimals(aWhole ? 0 : 2);
    b->setButtonSymbols(QAbstractSpinBox::NoButtons);
    b->setKeyboardTracking(true);
    b->setMinimumWidth(90);
    b->installEventFilter(this);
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
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    rcBackground = new QWidget(this);
    rcBackground->setObjectName(QStringLiteral("rcBackground"));
    outer->addWidget(rcBackground);
    auto* main = new QVBoxLayout(rcBackground);
    main->setContentsMargins(8, 8, 8, 8);

    lbNutAsst = new TFrameHistoryStrip(rcBackground);
    lbNutAsst->setObjectName(QStringLiteral("lbNutAsst"));
    btnNewNutAsst = lbNutAsst->NewButton();
    btnNewNutAsst->setObjectName(QStringLiteral("btnNewNutAsst"));
    btnNutAsstOptions = lbNutAsst->OptionsButton();
    btnNutAsstOptions->setObjectName(QStringLiteral("btnNutAsstOptions"));
    main->addWidget(lbNutAsst);

    auto* columns = new QHBoxLayout;
    main->addLayout(columns, 1);
    sbNutAsst = new QScrollArea(rcBackground);
    sbNutAsst->setObjectName(QStringLiteral("sbNutAsst"));
    sbNutAsst->setWidgetResizable(true);
    columns->addWidget(sbNutAsst, 5);
    gplNutAsstDetail = new QWidget(sbNutAsst);
    gplNutAsstDetail->setObjectName(QStringLiteral("gplNutAsstDetail"));
    auto* detail = new QVBoxLayout(gplNutAsstDetail);
    sbNutAsst->setWidget(gplNutAsstDetail);

    // Body composition and skinfolds.
    {
        QWidget* body = Section(gplNutAsstDetail, QStringLiteral("Composição Corporal"));
        auto* g = NutAsstGrid(body);
        g->addWidget(new QLabel(QStringLiteral("IMC - Índice de Massa Corporal"), body), 0, 0, 1, 4);
        NutAsstLabelled(g, 1, 0, QStringLiteral("Altura (m)"), AddBox(body, "nmbHeight", 3, false));
        nmbWeight = AddBox(body, "nmbWeight", 500, false);
        NutAsstLabelled(g, 1, 1, QStringLiteral("Peso (kg)"), nmbWeight);
        rcBMIDesc = new TLevelChip(body, QStringLiteral("rcBMIDesc"), QStringLiteral("lblBMIDescription"));
        g->addWidget(rcBMIDesc, 2, 2, 1, 2);
        g->addWidget(NutAsstTitle(body, QStringLiteral("Composição")), 3, 0, 1, 4);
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
        NutAsstLabelled(g, 7, 0, QStringLiteral("Massa muscular (kg)"), AddBox(body, "nmbBodyMuscleMass", 300, false));
        NutAsstLabelled(g, 7, 1, QStringLiteral("Massa óssea (kg)"), AddBox(body, "nmbBodyBoneMass", 300, false));
        NutAsstLabelled(g, 7, 2, QStringLiteral("Água (%)"), AddBox(body, "nmbBodyWater", 9999, false));
        NutAsstLabelled(g, 7, 3, QStringLiteral("Índice de gordura visceral"), AddBox(body, "nmbVisceralFat", 200, false));
        NutAsstLabelled(g, 9, 0, QStringLiteral("Taxa metabólica basal (Kcal)"), AddBox(body, "nmbBasalMetabolicRate", 10000, true));
        NutAsstLabelled(g, 9, 1, QStringLiteral("Idade metabólica"), AddBox(body, "nmbMetabolicAge", 200, true));
        g->addWidget(NutAsstTitle(body, QStringLiteral("Pregas Cutâneas (mm)")), 11, 0, 1, 4);
        const std::pair<const char*, const char*> skins[] = {
            {"Subescapular", "nmbSkinSubscapular"}, {"Tricipital", "nmbSkinTricep"},   {"Bicipital", "nmbSkinBicep"},
            {"Axilar média", "nmbSkinAxilla"},      {"Abdominal", "nmbSkinAbdominal"}, {"Suprailíaca", "nmbSkinSuprailiac"},
            {"Peitoral", "nmbSkinChest"},           {"Quadricipital", "nmbSkinThigh"}, {"Geminal", "nmbSkinLeg"}};
        int i = 0;
        for (const auto& [caption, name] : skins) {
            NutAsstLabelled(g, 12 + (i / 4) * 2, i % 4, QString::fromUtf8(caption), AddBox(body, name, 100, true));
            ++i;
        }
    }
    // Blood pressure, lipids and heart rate.
    {
        QWidget* body = Section(gplNutAsstDetail, QStringLiteral("Dados Analíticos"));
        auto* g = NutAsstGrid(body);
        g->addWidget(new QLabel(QStringLiteral("Pressão Arterial (mmHg)"), body), 0, 0, 1, 4);
        NutAsstLabelled(g, 1, 0, QStringLiteral("Sistólica (máxima)"), AddBox(body, "nmbBloodPressureSys", 250, true));
        NutAsstLabelled(g, 1, 1, QStringLiteral("Diastólica (mínima)"), AddBox(body, "nmbBloodPressureDia", 250, true));
        rcBlPrSIdDesc = new TLevelChip(body, QStringLiteral("rcBlPrSIdDesc"), QStringLiteral("lblBlPrSIdDescription"));
        rcBlPrDIdDesc = new TLevelChip(body, QStringLiteral("rcBlPrDIdDesc"), QStringLiteral("lblBlPrDIdDescription"));
        g->addWidget(rcBlPrSIdDesc, 3, 0);
        g->addWidget(rcBlPrDIdDesc, 3, 1);
        g->addWidget(NutAsstTitle(body, QStringLiteral("Colesterol e Triglicerídeos (mg/dL)")), 4, 0, 1, 4);
        NutAsstLabelled(g, 5, 0, QStringLiteral("Colesterol total"), AddBox(body, "nmbTotalCholesterol", 600, true));
        NutAsstLabelled(g, 5, 1, QStringLiteral("Colesterol HDL"), AddBox(body, "nmbHDLCholesterol", 600, true));
        NutAsstLabelled(g, 5, 2, QStringLiteral("Colesterol LDL"), AddBox(body, "nmbLDLCholesterol", 600, true));
        NutAsstLabelled(g, 5, 3, QStringLiteral("Triglicerídeos"), AddBox(body, "nmbTriglycerides", 600, true));
        NutAsstLabelled(g, 7, 0, QStringLiteral("Frequência cardíaca em repouso (bpm)"), AddBox(body, "nmbRestHeartRate", 400, true));
    }
    // Perimeters and bone diameters.
    {
        QWidget* body = Section(gplNutAsstDetail, QStringLiteral("Perimetros"));
        auto* g = NutAsstGrid(body);
        g->addWidget(new QLabel(QStringLiteral("Índice Cintura/Anca (cm)"), body), 0, 0, 1, 4);
        NutAsstLabelled(g, 1, 0, QStringLiteral("Cintura"), AddBox(body, "nmbPerimWaist", 999, false));
        NutAsstLabelled(g, 1, 1, QStringLiteral("Anca"), AddBox(body, "nmbPerimHip", 999, false));
        rcWHRIdDesc = new TLevelChip(body, QStringLiteral("rcWHRIdDesc"), QStringLiteral("lblWHRIddescription"));
        g->addWidget(rcWHRIdDesc, 2, 2, 1, 2);
        g->addWidget(NutAsstTitle(body, QStringLiteral("Medições (cm)")), 3, 0, 1, 4);
        const std::pair<const char*, const char*> perims[] = {
            {"Pescoço", "nmbPerimNeck"},
            {"Ombro", "nmbPerimShoulder"},
            {"Torax", "nmbPerimChest"},
            {"Abdómen", "nmbPerimAbdomen"},
            {"Braço esquerdo relaxado", "nmbPerimLeftArmRel"},
            {"Braço direito relaxado", "nmbPerimRightArmRel"},
            {"Braço esquerdo contraído", "nmbPerimLeftArmCon"},
            {"Braço direito contraído", "nmbPerimRightArmCon"},
            {"Antebraço esquerdo", "nmbPerimLeftLowerArm"},
            {"Antebraço direito", "nmbPerimRightLowerArm"},
            {"Coxa esquerda", "nmbPerimLeftThigh"},
            {"Coxa direita", "nmbPerimRightThigh"},
            {"Perna esquerda", "nmbPerimLeftCalf"},
            {"Perna direita", "nmbPerimRightCalf"},
            {" Diâm. ósseo pulso", "nmbDiamFist"},
            {" Diâm. ósseo fémur", "nmbDiamFemur"},
            {" Diâm. ósseo úmero", "nmbDiamUmeral"}};
        int i = 0;
        for (const auto& [caption, name] : perims) {
            NutAsstLabelled(g, 4 + (i / 4) * 2, i % 4, QString::fromUtf8(caption), AddBox(body, name, 999, false));
            ++i;
        }
    }
    detail->addStretch(1);

    // The right column: the nutritionist line, then the extra block.
    auto* right = new QVBoxLayout;
    columns->addLayout(right, 2);
    gplNutrio = new QWidget(rcBackground);
    gplNutrio->setObjectName(QStringLiteral("gplNutrio"));
    auto* nl = new QVBoxLayout(gplNutrio);
    nl->addWidget(NutAsstTitle(gplNutrio, QStringLiteral("Nutricionista")));
    auto* lytNutrio = new QWidget(gplNutrio);
    lytNutrio->setObjectName(QStringLiteral("lytNutrio"));
    auto* ln = new QHBoxLayout(lytNutrio);
    ln->setContentsMargins(0, 0, 0, 0);
    ffrmSmallSearchNutrio = MakePicker(lytNutrio, QStringLiteral("ffrmSmallSearchNutrio"), QStringLiteral("TNutrioView"), true);
    ln->addWidget(ffrmSmallSearchNutrio, 1);
    btnOptPrint = new QPushButton(QStringLiteral("Imprimir"), lytNutrio);
    btnOptPrint->setObjectName(QStringLiteral("btnOptPrint"));
    btnOptEmail = new QPushButton(QStringLiteral("eMail"), lytNutrio);
    btnOptEmail->setObjectName(QStringLiteral("btnOptEmail"));
    ln->addWidget(btnOptPrint);
    ln->addWidget(btnOptEmail);
    nl->addWidget(lytNutrio);
    right->addWidget(gplNutrio);

    gplFAsstExtra = new QWidget(rcBackground);
    gplFAsstExtra->setObjectName(QStringLiteral("gplFAsstExtra"));
    auto* ex = new QGridLayout(gplFAsstExtra);
    ex->addWidget(new QLabel(QStringLiteral("Válido até"), gplFAsstExtra), 0, 0);
    deNextNutAsstDate = new QDateEdit(gplFAsstExtra);
    deNextNutAsstDate->setObjectName(QStringLiteral("deNextNutAsstDate"));
    deNextNutAsstDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    deNextNutAsstDate->setCalendarPopup(true);
    // No assessment (or no date): the box shows nothing.
    deNextNutAsstDate->setMinimumDate(QDate(1899, 12, 30));
    deNextNutAsstDate->setSpecialValueText(QStringLiteral(" "));
    ex->addWidget(deNextNutAsstDate, 1, 0);
    ex->addWidget(new QLabel(QStringLiteral("Obj. peso (kg)"), gplFAsstExtra), 0, 1);
    ex->addWidget(AddBox(gplFAsstExtra, "nmbWeightGoal", 500, false), 1, 1);
    ex->addWidget(new QLabel(QStringLiteral("Notas (privado)"), gplFAsstExtra), 2, 0, 1, 2);
    mmRemark = new QPlainTextEdit(gplFAsstExtra);
    mmRemark->setObjectName(QStringLiteral("mmRemark"));
    ex->addWidget(mmRemark, 3, 0, 1, 2);
    ex->addWidget(new QLabel(QStringLiteral("Notas (visível na APP do cliente)"), gplFAsstExtra), 4, 0, 1, 2);
    mmMemberRemarks = new QPlainTextEdit(gplFAsstExtra);
    mmMemberRemarks->setObjectName(QStringLiteral("mmMemberRemarks"));
    ex->addWidget(mmMemberRemarks, 5, 0, 1, 2);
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
    pppNewNutAsstOrNutAsstImport = new TAnchoredPopup(this);
    pppNewNutAsstOrNutAsstImport->setObjectName(QStringLiteral("pppNewNutAsstOrNutAsstImport"));
    {
        auto* l = new QVBoxLayout(pppNewNutAsstOrNutAsstImport->Body());
        auto* a = new QPushButton(QStringLiteral("Nova avaliação"), pppNewNutAsstOrNutAsstImport->Body());
        a->setObjectName(QStringLiteral("lbiNewNutAsst"));
        auto* b = new QPushButton(QStringLiteral("Importar dados de avaliações anteriores"), pppNewNutAsstOrNutAsstImport->Body());
        b->setObjectName(QStringLiteral("lbiNewNutAsstImport"));
        l->addWidget(a);
        l->addWidget(b);
        connect(a, &QPushButton::clicked, this, &TFrameNutAsstCRUD::NewAsst);
        connect(b, &QPushButton::clicked, this, &TFrameNutAsstCRUD::LoadLastAsstData);
    }
    pppNutAsstOptions = new TAnchoredPopup(this);
    pppNutAsstOptions->setObjectName(QStringLiteral("pppNutAsstOptions"));
    {
        auto* l = new QVBoxLayout(pppNutAsstOptions->Body());
        auto* a = new QPushButton(QStringLiteral("Alterar data"), pppNutAsstOptions->Body());
        a->setObjectName(QStringLiteral("lbiEditNutAsstDate"));
        lbiDeleteNutAsst = new QPushButton(QStringLiteral("Eliminar avaliação"), pppNutAsstOptions->Body());
        lbiDeleteNutAsst->setObjectName(QStringLiteral("lbiDeleteNutAsst"));
        lbiDeleteNutAsst->setProperty("role", QStringLiteral("remove"));
        l->addWidget(a);
        l->addWidget(lbiDeleteNutAsst);
        connect(a, &QPushButton::clicked, this, [this] {
            pppNutAsstOptions->Close();
            const TNutAsst* cur = FVMNutAsst->Current();
            if (!cur) return;
            deNutDate->setDate(NutAsstQDate(cur->NutAsstDate()));
            gplNutDateEdit->Open();
        });
        connect(lbiDeleteNutAsst, &QPushButton::clicked, this, [this] {
            pppNutAsstOptions->Close();
            if (!FVMNutAsst->Current()) return;
            ShowQuestion(TMyDialogType::mdtYesNoDelete, QStringLiteral("Remover a avaliação?"),
                         QStringLiteral("Quer mesmo remover a avaliação?\r\nAtenção: esta operação é irreversível."),
                         QStringLiteral("Sim, remover avaliação"), QStringLiteral("Não, manter avaliação"), [this] { DeleteAsst(); },
                         {}, 160);
        });
    }
    gplNutDateEdit = new TOverlayPopup(this, QSize(320, 190), true);
    gplNutDateEdit->setObjectName(QStringLiteral("gplNutDateEdit"));
    {
        auto* l = new QVBoxLayout(gplNutDateEdit->Body());
        auto* head = new QHBoxLayout;
        head->addWidget(NutAsstTitle(gplNutDateEdit->Body(), QStringLiteral("AVALIAÇÃO")), 1);
        auto* close = new QPushButton(QStringLiteral("X"), gplNutDateEdit->Body());
        close->setObjectName(QStringLiteral("btnNutDateCancel"));
        head->addWidget(close);
        l->addLayout(head);
        l->addWidget(new QLabel(QStringLiteral("Data da avaliação"), gplNutDateEdit->Body()));
        deNutDate = new QDateEdit(gplNutDateEdit->Body());
        deNutDate->setObjectName(QStringLiteral("deNutDate"));
        deNutDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        l->addWidget(deNutDate);
        auto* ok = new QPushButton(QStringLiteral("Confirmar"), gplNutDateEdit->Body());
        ok->setObjectName(QStringLiteral("btnNutDateConfirm"));
        l->addWidget(ok);
        connect(close, &QPushButton::clicked, gplNutDateEdit, &TOverlayPopup::Close);
        connect(ok, &QPushButton::clicked, this, [this] {
            if (FVMNutAsst->Current()) {
                FVMNutAsst->SetNutAsstDate(TDateTime::FromDate(deNutDate->date()));
                RefreshChips();
                ShowCalc();
            }
            gplNutDateEdit->Close();
            RefreshListState();
        });
    }
    pppPrintOptions = new TAnchoredPopup(this);
    pppPrintOptions->setObjectName(QStringLiteral("pppPrintOptions"));
    {
        auto* l = new QVBoxLayout(pppPrintOptions->Body());
        l->addWidget(NutAsstTitle(pppPrintOptions->Body(), QStringLiteral("Opções de impressão")));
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
    connect(lbNutAsst, &TFrameHistoryStrip::OptionsClicked, this, [this] {
        if (pppNutAsstOptions->IsOpen()) pppNutAsstOptions->Close();
        else pppNutAsstOptions->Open(btnNutAsstOptions, QSize(200, 96), TAnchoredPopup::TPlacement::Below);
    });
    connect(btnOptPrint, &QPushButton::clicked, this, [this] {
        if (pppPrintOptions->IsOpen()) pppPrintOptions->Close();
        else pppPrintOptions->Open(btnOptPrint, QSize(220, 150), TAnchoredPopup::TPlacement::Below);
    });
}

bool TFrameNutAsstCRUD::eventFilter(QObject* aWatched, QEvent* aEvent) {
    // The wheel over a value box scrolls the form; the value stays.
    if (aEvent->type() == QEvent::Wheel && qobject_cast<QDoubleSpinBox*>(aWatched)) {
        auto* w = static_cast<QWheelEvent*>(aEvent);
        QScrollBar* bar = sbNutAsst->verticalScrollBar();
        bar->setValue(bar->value() - w->angleDelta().y());
        return true;
    }
    return TfrFrame::eventFilter(aWatched, aEvent);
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
        deNextNutAsstDate->setDate(a ? NutAsstQDate(a->NextNutAsstDate()) : QDate(1899, 12, 30));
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
    auto box = [this](const char* aField) { return FVMNutAsst->Measure(QString::fromLatin1(aField)); };
    TSkinfolds s;
    s.Subscapular = box("FSkinSubscapular");
    s.Tricep = box("FSkinTricep");
    s.Bicep = box("FSkinBicep");
    s.Axilla = box("FSkinAxilla");
    s.Abdominal = box("FSkinAbdominal");
    s.Suprailiac = box("FSkinSuprailiac");
    s.Chest = box("FSkinChest");
    s.Thigh = box("FSkinThigh");
    s.Leg = box("FSkinLeg");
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
        ShowBaseInfoMessage(NotInterested);
        return;
    }
    if (pppNewNutAsstOrNutAsstImport->IsOpen()) pppNewNutAsstOrNutAsstImport->Close();
    else pppNewNutAsstOrNutAsstImport->Open(btnNewNutAsst, QSize(320, 96), TAnchoredPopup::TPlacement::Below);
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
    const TMember* m = FVMNutAsst->Member();
    const QString email = m ? m->Email().ValueOr(QString()).trimmed() : QString();
    if (email.isEmpty()) {
        ShowBaseInfoMessage(NoEmail);
        return;
    }
    ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Enviar eMail?"),
                 QStringLiteral("Será enviado um eMail para: %1\r\nPretende continuar?").arg(email),
                 QStringLiteral("Sim, enviar eMail"), QStringLiteral("Não, voltar ao formulário"), [this] { Print(true); }, {}, 160);
}

void TFrameNutAsstCRUD::Print(bool aSendEmail) {
    pppPrintOptions->Close();
    const TNutAsst* a = FVMNutAsst->Current();
    if (!a || a->Id() == 0) return;
    FVMNutAsst->Print(a->Id(), rbA5->isChecked(), aSendEmail);
}
