#include "Frame.NutQues.CRUD.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Frame.HistoryStrip.h"
#include "Frame.MyDialog.h"
#include "Frame.RecordOutcomes.h"
#include "Frame.RecordStripPopups.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "SmallSearch.Load.h"
#include "Ui.AnchoredPopup.h"
#include "Ui.Widgets.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimeEdit>
#include <QVBoxLayout>

TFrameNutQuesCRUD::TFrameNutQuesCRUD(QWidget* aOwner, iObserver* aObserver)
    : TfrFrame(aOwner), FVMNutQues(new TViewModelNutQuesCRUD(this)), FiObserverParent(aObserver) {
    setObjectName(QStringLiteral("frmNutQuesCRUD"));
    FVMNutQues->SetObserver(this);
    WatchTasks(&FVMNutQues->Tasks());

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    rcBackground = new QWidget(this);
    rcBackground->setObjectName(QStringLiteral("rcBackground"));
    outer->addWidget(rcBackground);
    auto* page = new QVBoxLayout(rcBackground);

    // Top row: the history at the left, the nutritionist at the right.
    auto* top = new QHBoxLayout;
    lbNutQues = new TFrameHistoryStrip(rcBackground);
    lbNutQues->setObjectName(QStringLiteral("lbNutQues"));
    btnNewNutQues = lbNutQues->NewButton();
    btnNewNutQues->setObjectName(QStringLiteral("btnNewNutQues"));
    btnNutQuesOptions = lbNutQues->OptionsButton();
    btnNutQuesOptions->setObjectName(QStringLiteral("btnNutQuesOptions"));
    top->addWidget(lbNutQues, 1);
    gplNutrio = new QWidget(rcBackground);
    gplNutrio->setObjectName(QStringLiteral("gplNutrio"));
    {
        auto* l = new QHBoxLayout(gplNutrio);
        l->addWidget(new QLabel(QStringLiteral("Nutricionista"), gplNutrio));
        ffrmSmallSearchNutrio = MakePicker(gplNutrio, QStringLiteral("ffrmSmallSearchNutrio"), QStringLiteral("TNutrioView"));
        ffrmSmallSearchNutrio->setMinimumWidth(220);
        l->addWidget(ffrmSmallSearchNutrio);
    }
    top->addWidget(gplNutrio);
    page->addLayout(top);

    auto* scroll = new QScrollArea(rcBackground);
    scroll->setObjectName(QStringLiteral("vsbNutQues"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    page->addWidget(scroll, 1);
    gplNutQuesDetail = new QWidget(scroll);
    gplNutQuesDetail->setObjectName(QStringLiteral("gplNutQuesDetail"));
    scroll->setWidget(gplNutQuesDetail);
    auto* columns = new QHBoxLayout(gplNutQuesDetail);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addSpacing(24);
    columns->addLayout(right, 1);

    auto label = [](QVBoxLayout* aColumn, QWidget* aParent, const QString& aText) {
        aColumn->addWidget(new QLabel(aText, aParent));
    };
    auto memo = [&](QVBoxLayout* aColumn, const QString& aText, const char* aName, TText aField, int aHeight) {
        label(aColumn, gplNutQuesDetail, aText);
        QPlainTextEdit* m = MakeMemo(gplNutQuesDetail, aName, aField);
        m->setFixedHeight(aHeight);
        aColumn->addWidget(m);
    };
    auto picker = [&](QVBoxLayout* aColumn, const QString& aText, TAnswer aAnswer, const char* aName) {
        auto* row = new QHBoxLayout;
        auto* l = new QLabel(aText, gplNutQuesDetail);
        l->setMinimumWidth(130);
        row->addWidget(l);
        TFrameSearchWithButtonAndPopup* p =
            MakePicker(gplNutQuesDetail, QString::fromLatin1(aName), TViewModelNutQuesCRUD::LookupName(aAnswer));
        FAnswerPickers[aAnswer] = p;
        row->addWidget(p, 1);
        aColumn->addLayout(row);
    };

    left->addWidget(RecordStrip::Title(gplNutQuesDetail, QStringLiteral("Motivações"), 1));
    memo(left, QStringLiteral("Motivo da consulta"), "mmConsultationReason", TText::ConsultationReason, 48);
    memo(left, QStringLiteral("Expetativas / Objetivos"), "mmExpectations", TText::Expectations, 64);
    memo(left, QStringLiteral("Mais informações"), "mmMotivationsRemark", TText::MotivationsRemark, 64);
    left->addWidget(RecordStrip::Title(gplNutQuesDetail, QStringLiteral("Historial Pessoal e Social"), 1));
    picker(left, QStringLiteral("Função intestinal"), TAnswer::BowelFunction, "ffrmSmallSearchBowelFunction");
    picker(left, QStringLiteral("Qualidade do sono"), TAnswer::SleepQuality, "ffrmSmallSearchSleepQuality");
    picker(left, QStringLiteral("Atividade física"), TAnswer::PhysicalActivity, "ffrmSmallSearchPhysicalActivity");
    picker(left, QStringLiteral("Fumador"), TAnswer::Smoker, "ffrmSmallSearchSmoker");
    picker(left, QStringLiteral("Bebe álcool"), TAnswer::DrinkAlcohol, "ffrmSmallSearchDrinkAlcohol");
    picker(left, QStringLiteral("Grávida"), TAnswer::Pregnant, "ffrmSmallSearchPregnant");
    picker(left, QStringLiteral("Raça"), TAnswer::HumanRace, "ffrmSmallSearchHumanRace");
    memo(left, QStringLiteral("Outras informações"), "mmPersonalSocialRemark", TText::PersonalSocialRemark, 64);
    left->addStretch(1);

    right->addWidget(RecordStrip::Title(gplNutQuesDetail, QStringLiteral("Historial Clínico"), 1));
    memo(right, QStringLiteral("Patologias"), "mmPathologies", TText::Pathologies, 46);
    memo(right, QStringLiteral("Medicação / Suplementos"), "mmMedication", TText::Medication, 46);
    memo(right, QStringLiteral("Antecedentes pessoais"), "mmPersonalBackground", TText::PersonalBackground, 46);
    memo(right, QStringLiteral("Antecedentes familiares"), "mmFamilyHistory", TText::FamilyHistory, 46);
    memo(right, QStringLiteral("Mais informações"), "mmMedicalRemark", TText::MedicalRemark, 46);
    right->addWidget(RecordStrip::Title(gplNutQuesDetail, QStringLiteral("Historial Alimentar"), 1));
    {
        auto* times = new QGridLayout;
        times->addWidget(new QLabel(QStringLiteral("Hora habitual de levantar"), gplNutQuesDetail), 0, 0);
        times->addWidget(new QLabel(QStringLiteral("Hora habitual de deitar"), gplNutQuesDetail), 0, 1);
        times->addWidget(MakeTime(gplNutQuesDetail, "tmeGetUpTime", TTime::GetUpTime), 1, 0);
        times->addWidget(MakeTime(gplNutQuesDetail, "tmeBedTime", TTime::BedTime), 1, 1);
        right->addLayout(times);
    }
    memo(right, QStringLiteral("Alimentos preferidos"), "mmPreferredFoods", TText::PreferredFoods, 46);
    memo(right, QStringLiteral("Alimentos preteridos"), "mmDefeatedFoods", TText::DefeatedFoods, 46);
    memo(right, QStringLiteral("Alergias e intolerâncias"), "mmAllergiesIintolerances", TText::AllergiesIintolerances, 46);
    picker(right, QStringLiteral("Ingestão de água"), TAnswer::WaterIntake, "ffrmSmallSearchWaterIntake");
    memo(right, QStringLiteral("Outras informações"), "mmFoodRemark", TText::FoodRemark, 64);
    right->addStretch(1);

    // The options popup, the date dialog.
    const RecordStrip::TOptions options = RecordStrip::MakeOptions(
        this, {QStringLiteral("pppNutQuesOptions"), QStringLiteral("lbiEditNutQuestDate"), QStringLiteral("lbiDeleteNutQues"),
               QStringLiteral("Eliminar questionário")});
    pppNutQuesOptions = options.Popup;
    lbiDeleteNutQues = options.Delete;
    connect(options.EditDate, &QPushButton::clicked, this, [this] {
        pppNutQuesOptions->Close();
        const TNutQues* q = FVMNutQues->NutQues();
        if (!q) return;
        deNutDate->setDate(q->NutQuestDate().Date());
        gplNutDateEdit->Open();
    });
    connect(lbiDeleteNutQues, &QPushButton::clicked, this, [this] {
        pppNutQuesOptions->Close();
        if (!FVMNutQues->NutQues()) return;
        RecordStrip::AskDelete(*this, RecordStrip::QuestionnaireDelete, [this] { DeleteNutQues(); });
    });
    const RecordStrip::TDateDialog date = RecordStrip::MakeDateDialog(
        this, {QStringLiteral("gplNutDateEdit"), QStringLiteral("btnNutDateCancel"), QStringLiteral("deNutDate"),
               QStringLiteral("btnNutDateConfirm"), QStringLiteral("QUESTIONÁRIO"), QStringLiteral("Data do questionário"), true, 1});
    gplNutDateEdit = date.Popup;
    deNutDate = date.Date;
    connect(date.Confirm, &QPushButton::clicked, this, [this] {
        if (FVMNutQues->NutQues()) {
            FVMNutQues->SetNutQuestDate(TDateTime::FromDate(deNutDate->date()));
            ShowRecord();
        }
        gplNutDateEdit->Close();
    });

    connect(lbNutQues, &TFrameHistoryStrip::ChipClicked, this, [this](int aRow) {
        if (FShowing || aRow < 0) return;
        FVMNutQues->Select(aRow);
        ShowRecord();
    });
    connect(lbNutQues, &TFrameHistoryStrip::NewClicked, this, [this] {
        if (!FVMNutQues->Member()) return;
        FVMNutQues->NewNutQues(FVMNutQues->Member());
        ShowRecord();
    });
    connect(lbNutQues, &TFrameHistoryStrip::OptionsClicked, this,
            [this] { RecordStrip::Toggle(pppNutQuesOptions, btnNutQuesOptions, QSize(220, 96)); });

    RecordOutcomes::Wire(this, this, FVMNutQues, [this] { ShowRecord(); }, [this](bool aBusy) { Busy(aBusy); });
    ShowRecord();
}

TFrameNutQuesCRUD::~TFrameNutQuesCRUD() = default;

TFrameSearchWithButtonAndPopup* TFrameNutQuesCRUD::MakePicker(QWidget* aParent, const QString& aName, const QString& aClassName) {
    const bool nutrio = aClassName == QLatin1String("TNutrioView");
    auto* list = new TFrameSmallSearchForPopup(this, this, nutrio ? QStringLiteral("Name") : QStringLiteral("Description"), false,
                                               QString(), false, false, QString(), 0, true);
    list->setObjectName(aName + QStringLiteral("List"));
    list->SetClassName(aClassName);
    auto* button = new TFrameSearchWithButtonAndPopup(aParent, true, true, nutrio ? 100 : 200, true, false, false);
    button->setObjectName(aName);
    button->ffrmObjectSearch = list;
    button->Init();
    button->setMinimumHeight(34);
    button->setMinimumWidth(160);
    connect(button->btnObjctId, &QAbstractButton::clicked, this, [this, button, list, nutrio] {
        button->StartSearch();
        if (nutrio) list->RefreshFrame(TSmallSearchType::ByMethod, true, FVMNutQues->GetNutrioId(), 0);
        else list->RefreshFrame(TSmallSearchType::ByEnum, true, TLookupId::None, TLookupId::None);
    });
    return button;
}

QPlainTextEdit* TFrameNutQuesCRUD::MakeMemo(QWidget* aParent, const char* aName, TText aField) {
    auto* m = new QPlainTextEdit(aParent);
    m->setObjectName(QString::fromLatin1(aName));
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m->setTabChangesFocus(true);
    const int max = TViewModelNutQuesCRUD::MaxLength(aField);
    connect(m, &QPlainTextEdit::textChanged, this, [this, m, aField, max] {
        if (FShowing) return;
        QString text = m->toPlainText();
        if (text.size() > max) {
            // The memo holds no more than the field keeps.
            text.truncate(max);
            FShowing = true;
            m->setPlainText(text);
            m->moveCursor(QTextCursor::End);
            FShowing = false;
        }
        FVMNutQues->SetText(aField, text);
    });
    FMemos[aField] = m;
    return m;
}

QTimeEdit* TFrameNutQuesCRUD::MakeTime(QWidget* aParent, const char* aName, TTime aField) {
    auto* t = new TTimeEdit(aParent);
    t->setObjectName(QString::fromLatin1(aName));
    t->setDisplayFormat(QStringLiteral("HH:mm"));
    // The lowest value stands for "not given".
    t->setMinimumTime(QTime(0, 0));
    t->setSpecialValueText(QStringLiteral("--:--"));
    connect(t, &QTimeEdit::timeChanged, this, [this, t, aField](const QTime& aTime) {
        if (FShowing) return;
        FVMNutQues->SetTime(aField, aTime == t->minimumTime() ? QTime() : aTime);
    });
    FTimes[aField] = t;
    return t;
}

void TFrameNutQuesCRUD::RefreshFrame(const TMember* aMember) {
    Busy(true);
    FVMNutQues->GetAllByMember(aMember);
    if (!aMember || aMember->Id() == 0) Busy(false);
}

bool TFrameNutQuesCRUD::HasMemberSet() const { return FVMNutQues && FVMNutQues->Member(); }

void TFrameNutQuesCRUD::SaveNutQues() {
    // Ignored while another operation runs (the host's button stays usable).
    if (!FVMNutQues->NutQues() || !rcBackground->isEnabled()) return;
    Busy(true);
    FVMNutQues->SaveUpdate();
    if (!FVMNutQues->IsSaving()) Busy(false);
}

void TFrameNutQuesCRUD::CancelChanges() {
    Busy(true);
    FVMNutQues->CancelChanges();
}

void TFrameNutQuesCRUD::DeleteNutQues() {
    Busy(true);
    FVMNutQues->Delete();
}

void TFrameNutQuesCRUD::Busy(bool aBusy) {
    rcBackground->setEnabled(!aBusy);
    if (aBusy) StartCursor();
    else StopCursor();
}

void TFrameNutQuesCRUD::Update(TStateObj aStateObj) {
    const bool unchanged = aStateObj == TStateObj::Unchanged;
    lbNutQues->SetLocked(!unchanged);
    lbiDeleteNutQues->setEnabled(unchanged);
    FStateObj = aStateObj;
    if (FiObserverParent) FiObserverParent->Update(aStateObj);
}

void TFrameNutQuesCRUD::SearchObject(TSearchedObject& aObject) {
    if (aObject.IsEmpty()) return;
    if (auto* n = dynamic_cast<TNutrioView*>(aObject.Object)) {
        FVMNutQues->SetNutrio(n->Id(), n->Name());
        ffrmSmallSearchNutrio->EndSearch();
        ShowRecord();
        return;
    }
    if (!aObject.Entry) return;
    const auto answer = TViewModelNutQuesCRUD::AnswerOfLookup(aObject.Entry->EnumName());
    if (!answer) return;
    FVMNutQues->SetAnswer(*answer, aObject.Entry);
    FAnswerPickers.at(*answer)->EndSearch();
    ShowRecord();
}

void TFrameNutQuesCRUD::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    pppNutQuesOptions->Close();
}

void TFrameNutQuesCRUD::ShowRecord() {
    FShowing = true;
    {
        QStringList texts;
        for (int i = 0; i < FVMNutQues->Count(); ++i) texts << TViewModelNutQuesCRUD::NutQuesDateDesc(FVMNutQues->At(i));
        lbNutQues->SetItems(texts, FVMNutQues->CurrentIndex());
    }
    const TNutQues* q = FVMNutQues->NutQues();
    ffrmSmallSearchNutrio->btnObjctId->setText(q && q->NutrioId() ? q->NutrioId()->Name() : QString());
    for (const auto& [answer, picker] : FAnswerPickers) picker->btnObjctId->setText(FVMNutQues->AnswerText(answer));
    for (const auto& [field, memo] : FMemos) {
        const QString text = FVMNutQues->Text(field);
        if (memo->toPlainText() != text) memo->setPlainText(text);
    }
    for (const auto& [field, edit] : FTimes) {
        const QTime t = FVMNutQues->Time(field);
        edit->setTime(t.isValid() ? t : edit->minimumTime());
    }
    FShowing = false;
    RefreshListState();
}

void TFrameNutQuesCRUD::RefreshListState() {
    const bool any = FVMNutQues->Count() > 0;
    gplNutQuesDetail->setEnabled(any);
    gplNutrio->setEnabled(any);
    lbNutQues->SetOptionsEnabled(any);
}
