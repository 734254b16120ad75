#include "Frame.NutQues.CRUD.h"

#include "Frame.DateBox.h"

#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Frame.HistoryStrip.h"
#include "Frame.RecordOutcomes.h"
#include "Frame.RecordStripPopups.h"
#include "Frame.SearchWithButtonAndPopup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTimeEdit>
#include <QVBoxLayout>

TFrameNutQuesCRUD::TFrameNutQuesCRUD(QWidget* aOwner, iObserver* aObserver)
    : TFrameMemberRecords(aOwner, QStringLiteral("frmNutQuesCRUD"), new TViewModelNutQuesCRUD, aObserver) {
    QWidget* rcBackground = MakeBackground();
    auto* page = new QVBoxLayout(rcBackground);

    // Top row: the history at the left, the nutritionist at the right.
    auto* top = new QHBoxLayout;
    top->addWidget(MakeStrip({QStringLiteral("lbNutQues"), QStringLiteral("btnNewNutQues"), QStringLiteral("btnNutQuesOptions")}), 1);
    auto* gplNutrio = new QWidget(rcBackground);
    gplNutrio->setObjectName(QStringLiteral("gplNutrio"));
    {
        auto* l = new QHBoxLayout(gplNutrio);
        l->addWidget(new QLabel(QStringLiteral("Nutricionista"), gplNutrio));
        l->addWidget(MakePicker(gplNutrio, QStringLiteral("ffrmSmallSearchNutrio"), QStringLiteral("TNutrioView"),
                                {.Staff = true, .MinimumWidth = 220}));
    }
    top->addWidget(gplNutrio);
    page->addLayout(top);

    auto* scroll = new QScrollArea(rcBackground);
    scroll->setObjectName(QStringLiteral("vsbNutQues"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    page->addWidget(scroll, 1);
    auto* gplNutQuesDetail = new QWidget(scroll);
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
        TFrameSearchWithButtonAndPopup* p = MakePicker(gplNutQuesDetail, QString::fromLatin1(aName), TViewModelNutQuesCRUD::LookupName(aAnswer),
                                                       {.PopupHeight = 200, .MinimumWidth = 160});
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

    AddBlocks({gplNutQuesDetail, gplNutrio});

    MakeStripPopups({RecordStrip::QuestionnaireWords, QStringLiteral("pppNutQuesOptions"), QStringLiteral("lbiEditNutQuestDate"),
                     QStringLiteral("lbiDeleteNutQues"), QStringLiteral("gplNutDateEdit"), QStringLiteral("btnNutDateCancel"),
                     QStringLiteral("deNutDate"), QStringLiteral("btnNutDateConfirm"), true, 1});

    RecordOutcomes::Wire(this, this, ViewModel(), [this] { ShowRecord(); }, [this](bool aBusy) { Busy(aBusy); });
    ShowRecord();
}

TFrameNutQuesCRUD::~TFrameNutQuesCRUD() = default;

TViewModelNutQuesCRUD* TFrameNutQuesCRUD::ViewModel() const { return static_cast<TViewModelNutQuesCRUD*>(Records()); }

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
        ViewModel()->SetText(aField, text);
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
        ViewModel()->SetTime(aField, aTime == t->minimumTime() ? QTime() : aTime);
    });
    FTimes[aField] = t;
    return t;
}

void TFrameNutQuesCRUD::SaveNutQues() {
    // Ignored while another operation runs (the host's button stays usable).
    if (!ViewModel()->NutQues() || !Background()->isEnabled()) return;
    Busy(true);
    ViewModel()->SaveUpdate();
    if (!ViewModel()->IsSaving()) Busy(false);
}

TEntityView* TFrameNutQuesCRUD::PickedStaff(TDBObject* aObject) const { return dynamic_cast<TNutrioView*>(aObject); }

void TFrameNutQuesCRUD::EntryPicked(const TEnumForBinding& aEntry) {
    const auto answer = TViewModelNutQuesCRUD::AnswerOfLookup(aEntry.EnumName());
    if (!answer) return;
    ViewModel()->SetAnswer(*answer, &aEntry);
    FAnswerPickers.at(*answer)->EndSearch();
    ShowRecord();
}

void TFrameNutQuesCRUD::ShowRecord() {
    FShowing = true;
    RefreshChips();
    ShowStaff();
    for (const auto& [answer, picker] : FAnswerPickers) picker->btnObjctId->setText(ViewModel()->AnswerText(answer));
    for (const auto& [field, memo] : FMemos) {
        const QString text = ViewModel()->Text(field);
        if (memo->toPlainText() != text) memo->setPlainText(text);
    }
    for (const auto& [field, edit] : FTimes) {
        const QTime t = ViewModel()->Time(field);
        edit->setTime(t.isValid() ? t : edit->minimumTime());
    }
    FShowing = false;
    RefreshListState();
}
