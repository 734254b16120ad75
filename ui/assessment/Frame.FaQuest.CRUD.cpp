#include "Frame.FaQuest.CRUD.h"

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
#include "ViewModel.FaQuest.CRUD.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using TQ = TViewModelFaQuestCRUD::TQuestion;
using TT = TViewModelFaQuestCRUD::TText;

}  // namespace

const QStringList& TFrameFaQuestCRUD::ParQQuestions() {
    static const QStringList texts = {
        QStringLiteral("Alguma vez  o seu médico lhe disse que tinha problemas cardíacos e que apenas devia praticar "
                       "actividades física recomendada por um médico?"),
        QStringLiteral("Sente dores no peito quando faz actividades físicas?"),
        QStringLiteral("No mês passado, sentiu dores no peito enquanto não fazia actividade física?"),
        QStringLiteral("Perde equilíbrio devido a tonturas ou alguma vez ficou inconsciente?"),
        QStringLiteral("Tem algum problema ósseo ou articular que pode piorar devido a uma mudança na sua actividade física?"),
        QStringLiteral("Actualmente o seu médico prescreveu-lhe algum medicamento para a pressão arterial ou para "
                       "problemas cardíacos?"),
        QStringLiteral("Conhece alguma outra razão pela qual não deve praticar actividade física?")};
    return texts;
}

TFrameFaQuestCRUD::TFrameFaQuestCRUD(QWidget* aOwner, iObserver* aObserver)
    : TfrFrame(aOwner), FVMFaQuest(new TViewModelFaQuestCRUD(this)), FiObserverParent(aObserver) {
    setObjectName(QStringLiteral("frmFaQuestCRUD"));
    FVMFaQuest->SetObserver(this);
    WatchTasks(&FVMFaQuest->Tasks());

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    rcBackground = new QWidget(this);
    rcBackground->setObjectName(QStringLiteral("rcBackground"));
    outer->addWidget(rcBackground);
    auto* columns = new QHBoxLayout(rcBackground);
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 3);

    lbFaQuest = new TFrameHistoryStrip(rcBackground);
    lbFaQuest->setObjectName(QStringLiteral("lbFaQuest"));
    btnNewFaQuest = lbFaQuest->NewButton();
    btnNewFaQuest->setObjectName(QStringLiteral("btnNewFaQuest"));
    btnFaQuestOptions = lbFaQuest->OptionsButton();
    btnFaQuestOptions->setObjectName(QStringLiteral("btnFaQuestOptions"));
    left->addWidget(lbFaQuest);

    auto* scroll = new QScrollArea(rcBackground);
    scroll->setWidgetResizable(true);
    left->addWidget(scroll, 1);
    gplFaQuestDetail = new QWidget(scroll);
    gplFaQuestDetail->setObjectName(QStringLiteral("gplFaQuestDetail"));
    scroll->setWidget(gplFaQuestDetail);
    auto* g = new QGridLayout(gplFaQuestDetail);
    g->setColumnStretch(0, 1);
    int row = 0;
    g->addWidget(RecordStrip::Title(gplFaQuestDetail, QStringLiteral("Anamnese")), row++, 0, 1, 2);
    auto question = [&](const QString& aText, QWidget* aAnswer) {
        auto* l = new QLabel(aText, gplFaQuestDetail);
        l->setWordWrap(true);
        g->addWidget(l, row, 0);
        g->addWidget(aAnswer, row++, 1);
        return l;
    };
    auto yesNo = [&](const QString& aName, TQ aQuestion) {
        auto search = std::make_unique<TBooleanSearch>(nullptr);
        TFrameSearchWithButtonAndPopup* picker =
            MakePicker(gplFaQuestDetail, aName, QStringLiteral("TBooleanAnswer"), search.get());
        search->SetSearch([this, picker, aQuestion](TSearchedObject& aObject) {
            if (!aObject.Entry || aObject.Entry->EnumName() != QLatin1String("TBooleanAnswer")) return;
            FVMFaQuest->SetAnswer(aQuestion, aObject.Entry->Id());
            picker->EndSearch();
            ShowRecord();
        });
        FBooleanSearches.push_back(std::move(search));
        FYesNo.push_back(picker);
        return picker;
    };
    auto edit = [&](const char* aName, int aMax, TT aField) {
        auto* e = new QLineEdit(gplFaQuestDetail);
        e->setObjectName(QString::fromLatin1(aName));
        e->setMaxLength(aMax);
        connect(e, &QLineEdit::textEdited, this, [this, aField](const QString& aText) { FVMFaQuest->SetText(aField, aText); });
        FEdits.push_back(e);
        return e;
    };
    ffrmSmallSearchFitnessLevelId =
        MakePicker(gplFaQuestDetail, QStringLiteral("ffrmSmallSearchFitnessLevelId"), QStringLiteral("TFitnessLevel"), this);
    question(QStringLiteral("Condição física?"), ffrmSmallSearchFitnessLevelId);
    question(QStringLiteral("Fumador?"), yesNo(QStringLiteral("ffrmSmallSearchSmoker"), TQ::Smoker));
    nmbCigarrettesPerDay = new QSpinBox(gplFaQuestDetail);
    nmbCigarrettesPerDay->setObjectName(QStringLiteral("nmbCigarrettesPerDay"));
    nmbCigarrettesPerDay->setRange(0, 1000);
    nmbCigarrettesPerDay->setButtonSymbols(QAbstractSpinBox::NoButtons);
    question(QStringLiteral("Cigarros por dia?"), nmbCigarrettesPerDay);
    question(QStringLiteral("Ex-fumador?"), yesNo(QStringLiteral("ffrmSmallSearchExSmoker"), TQ::ExSmoker));
    question(QStringLiteral("Há quanto tempo deixou de fumar?"), edit("edtHowLongNotSmoking", 20, TT::HowLongNotSmoking));
    question(QStringLiteral("Problema de saúde? Qual?"), edit("edtHealthProblem", 100, TT::HealthProblem));
    question(QStringLiteral("Toma medicação? Qual?"), edit("edtTakeSomeMedicine", 100, TT::TakeSomeMedicine));
    question(QStringLiteral("Cirurgia recente? Qual? Data?"), edit("edtRecentSurgery", 100, TT::RecentSurgery));
    ffrmSmallSearchTargetGoals =
        MakePicker(gplFaQuestDetail, QStringLiteral("ffrmSmallSearchTargetGoals"), QStringLiteral("TTargetGoals"), this);
    question(QStringLiteral("Objectivo:"), ffrmSmallSearchTargetGoals);
    question(QStringLiteral("Outro objectivo:"), edit("edtOtherGoals", 100, TT::OtherGoals));
    g->addWidget(RecordStrip::Title(gplFaQuestDetail, QStringLiteral("PAR-Q")), row++, 0, 1, 2);
    for (int i = 0; i < 7; ++i) {
        QLabel* l = question(ParQQuestions().at(i), yesNo(QStringLiteral("ffrmSmallSearchPARQ%1").arg(i + 1), TQ(int(TQ::ParQ1) + i)));
        l->setObjectName(QStringLiteral("lblPARQ%1").arg(i + 1));
    }
    g->setRowStretch(row, 1);

    auto* right = new QVBoxLayout;
    columns->addLayout(right, 2);
    gplTrainer = new QWidget(rcBackground);
    gplTrainer->setObjectName(QStringLiteral("gplTrainer"));
    auto* tl = new QVBoxLayout(gplTrainer);
    auto* trainerLabel = RecordStrip::Title(gplTrainer, QStringLiteral("Professor"));
    trainerLabel->setObjectName(QStringLiteral("lblTrainer"));
    tl->addWidget(trainerLabel);
    ffrmSmallSearchTrainer = MakePicker(gplTrainer, QStringLiteral("ffrmSmallSearchTrainer"), QStringLiteral("TTrainerView"), this);
    tl->addWidget(ffrmSmallSearchTrainer);
    right->addWidget(gplTrainer);
    gplFaQuestExtra = new QWidget(rcBackground);
    gplFaQuestExtra->setObjectName(QStringLiteral("gplFaQuestExtra"));
    auto* el = new QVBoxLayout(gplFaQuestExtra);
    auto* head = new QHBoxLayout;
    head->addWidget(RecordStrip::Title(gplFaQuestExtra, QStringLiteral("Observações")));
    head->addWidget(new QLabel(QStringLiteral("(privado)"), gplFaQuestExtra));
    head->addStretch(1);
    el->addLayout(head);
    mmRemarks = new QPlainTextEdit(gplFaQuestExtra);
    mmRemarks->setObjectName(QStringLiteral("mmRemarks"));
    mmRemarks->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    el->addWidget(mmRemarks, 1);
    right->addWidget(gplFaQuestExtra, 1);

    // The options popup and the date dialog.
    const RecordStrip::TOptions options = RecordStrip::MakeOptions(
        this, {QStringLiteral("pppFaQuestOptions"), QStringLiteral("lbiEditFaQuestDate"), QStringLiteral("lbiDeleteFaQuest"),
               QStringLiteral("Eliminar questionário")});
    pppOptions = options.Popup;
    lbiDeleteFaQuest = options.Delete;
    connect(options.EditDate, &QPushButton::clicked, this, [this] {
        pppOptions->Close();
        const TFaQuest* q = FVMFaQuest->FaQuest();
        if (!q) return;
        deCreated->setDate(q->Created().Date());
        gplDateEdit->Open();
    });
    connect(lbiDeleteFaQuest, &QPushButton::clicked, this, [this] {
        pppOptions->Close();
        RecordStrip::AskDelete(*this, RecordStrip::QuestionnaireDelete, [this] { DeleteFaQuest(); });
    });
    const RecordStrip::TDateDialog date = RecordStrip::MakeDateDialog(
        this, {QStringLiteral("gplDateEdit"), QStringLiteral("btnCreatedCancel"), QStringLiteral("deCreated"),
               QStringLiteral("btnCreatedConfirm"), QStringLiteral("QUESTIONÁRIO"), QStringLiteral("Data do questionário")});
    gplDateEdit = date.Popup;
    deCreated = date.Date;
    connect(date.Confirm, &QPushButton::clicked, this, [this] {
        if (FVMFaQuest->FaQuest()) {
            FVMFaQuest->SetCreated(TDateTime::FromDate(deCreated->date()));
            ShowRecord();
        }
        gplDateEdit->Close();
    });

    connect(lbFaQuest, &TFrameHistoryStrip::ChipClicked, this, [this](int aRow) {
        if (FShowing || aRow < 0) return;
        FVMFaQuest->Select(aRow);
        ShowRecord();
    });
    connect(lbFaQuest, &TFrameHistoryStrip::NewClicked, this, [this] {
        if (!FVMFaQuest->Member()) return;
        if (!FVMFaQuest->CanEdit()) {
            ShowBaseInfoMessage(TViewModelFaQuestCRUD::NoPermission);
            return;
        }
        FVMFaQuest->NewFaQuest(FVMFaQuest->Member());
        ShowRecord();
    });
    connect(lbFaQuest, &TFrameHistoryStrip::OptionsClicked, this,
            [this] { RecordStrip::Toggle(pppOptions, btnFaQuestOptions, QSize(220, 96)); });
    connect(nmbCigarrettesPerDay, &QSpinBox::valueChanged, this, [this](int aValue) {
        if (!FShowing) FVMFaQuest->SetCigarrettesPerDay(aValue);
    });
    connect(mmRemarks, &QPlainTextEdit::textChanged, this, [this] {
        if (!FShowing) FVMFaQuest->SetText(TT::Remarks, mmRemarks->toPlainText());
    });

    RecordOutcomes::Wire(this, this, FVMFaQuest, [this] { ShowRecord(); }, [this](bool aBusy) { Busy(aBusy); });
    ShowRecord();
}

TFrameFaQuestCRUD::~TFrameFaQuestCRUD() = default;

TFrameSearchWithButtonAndPopup* TFrameFaQuestCRUD::MakePicker(QWidget* aParent, const QString& aName, const QString& aClassName,
                                                              iSearchObject* aTarget) {
    const bool trainer = aClassName == QLatin1String("TTrainerView");
    auto* list = new TFrameSmallSearchForPopup(this, aTarget, trainer ? QStringLiteral("Name") : QStringLiteral("Description"),
                                               false, QString(), false, false, QString(), 0, true);
    list->setObjectName(aName + QStringLiteral("List"));
    list->SetClassName(aClassName);
    auto* button = new TFrameSearchWithButtonAndPopup(aParent, true, true, 100, true, false, false);
    button->setObjectName(aName);
    button->ffrmObjectSearch = list;
    button->Init();
    button->setMinimumHeight(34);
    button->setMinimumWidth(160);
    connect(button->btnObjctId, &QAbstractButton::clicked, this, [this, button, list, trainer] {
        button->StartSearch();
        if (trainer) list->RefreshFrame(TSmallSearchType::ByMethod, true, FVMFaQuest->GetTrainerId(), 0);
        else list->RefreshFrame(TSmallSearchType::ByEnum, true, TLookupId::None, TLookupId::None);
    });
    return button;
}

void TFrameFaQuestCRUD::RefreshFrame(TMember* aMember) {
    Busy(true);
    FVMFaQuest->GetAllByMember(aMember);
    if (!aMember || aMember->Id() == 0) Busy(false);
}

bool TFrameFaQuestCRUD::HasMemberSet() const { return FVMFaQuest && FVMFaQuest->Member(); }

void TFrameFaQuestCRUD::SaveFaQuest() {
    if (!FVMFaQuest->FaQuest()) return;
    Busy(true);
    FVMFaQuest->SaveUpdate();
}

void TFrameFaQuestCRUD::CancelChanges() {
    Busy(true);
    FVMFaQuest->CancelChanges();
}

void TFrameFaQuestCRUD::DeleteFaQuest() {
    Busy(true);
    FVMFaQuest->Delete();
}

void TFrameFaQuestCRUD::Busy(bool aBusy) {
    rcBackground->setEnabled(!aBusy);
    if (aBusy) StartCursor();
    else StopCursor();
}

void TFrameFaQuestCRUD::Update(TStateObj aStateObj) {
    const bool unchanged = aStateObj == TStateObj::Unchanged;
    lbFaQuest->SetLocked(!unchanged);
    lbiDeleteFaQuest->setEnabled(unchanged && FVMFaQuest->CanEdit());
    FStateObj = aStateObj;
    if (FiObserverParent) FiObserverParent->Update(aStateObj);
}

void TFrameFaQuestCRUD::SearchObject(TSearchedObject& aObject) {
    if (aObject.IsEmpty()) return;
    if (auto* t = dynamic_cast<TTrainerView*>(aObject.Object)) {
        FVMFaQuest->SetTrainer(t->Id(), t->Name());
        ffrmSmallSearchTrainer->EndSearch();
        ShowRecord();
        return;
    }
    if (!aObject.Entry) return;
    const QString name = aObject.Entry->EnumName();
    if (name == QLatin1String("TFitnessLevel")) {
        FVMFaQuest->SetFitnessLevel(aObject.Entry->Id());
        ffrmSmallSearchFitnessLevelId->EndSearch();
    } else if (name == QLatin1String("TTargetGoals")) {
        FVMFaQuest->SetTargetGoals(aObject.Entry->Id());
        ffrmSmallSearchTargetGoals->EndSearch();
    } else {
        return;
    }
    ShowRecord();
}

void TFrameFaQuestCRUD::AutoHideDialog() {
    TfrFrame::AutoHideDialog();
    pppOptions->Close();
}

void TFrameFaQuestCRUD::ShowRecord() {
    FShowing = true;
    {
        QStringList texts;
        for (int i = 0; i < FVMFaQuest->Count(); ++i) texts << TViewModelFaQuestCRUD::CreatedDesc(FVMFaQuest->At(i));
        lbFaQuest->SetItems(texts, FVMFaQuest->CurrentIndex());
    }
    const TFaQuest* q = FVMFaQuest->FaQuest();
    ffrmSmallSearchTrainer->btnObjctId->setText(q && q->TrainerId() ? q->TrainerId()->Name() : QString());
    ffrmSmallSearchFitnessLevelId->btnObjctId->setText(
        TViewModelFaQuestCRUD::FitnessLevelText(q ? q->FitnessLevel() : TNullable<qint32>()));
    ffrmSmallSearchTargetGoals->btnObjctId->setText(TViewModelFaQuestCRUD::TargetGoalsText(q ? q->TargetGoals() : TNullable<qint32>()));
    for (size_t i = 0; i < FYesNo.size(); ++i)
        FYesNo[i]->btnObjctId->setText(TViewModelFaQuestCRUD::AnswerText(FVMFaQuest->Answer(TQ(int(i)))));
    nmbCigarrettesPerDay->setValue(q ? q->CigarrettesPerDay().ValueOr(0) : 0);
    const TT texts[] = {TT::HowLongNotSmoking, TT::HealthProblem, TT::TakeSomeMedicine, TT::RecentSurgery, TT::OtherGoals};
    for (size_t i = 0; i < FEdits.size(); ++i) FEdits[i]->setText(FVMFaQuest->Text(texts[i]));
    mmRemarks->setPlainText(FVMFaQuest->Text(TT::Remarks));
    FShowing = false;
    RefreshListState();
}

void TFrameFaQuestCRUD::RefreshListState() {
    const bool any = FVMFaQuest->Count() > 0;
    const bool edit = FVMFaQuest->CanEdit();
    gplFaQuestDetail->setEnabled(any && edit);
    gplTrainer->setEnabled(any && edit);
    gplFaQuestExtra->setEnabled(any);
    mmRemarks->setReadOnly(!edit);
    lbFaQuest->SetOptionsEnabled(any && edit);
}
