/*
 * Builds the questionnaire tab in one constructor and keeps its widgets and the view model in
 * step. An edit goes from a widget straight to a setter of the view model; a pick also ends in
 * ShowRecord, which writes the whole record back to the screen. FShowing is up during that refill,
 * so that change signals raised by it do not count as edits. The yes/no pickers and the line edits
 * are found again by their position in FYesNo and FEdits, so the order in which the constructor
 * creates them matters.
 */
#include "Frame.FaQuest.CRUD.h"

#include "DB.Schema.Views.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Frame.HistoryStrip.h"
#include "Frame.RecordOutcomes.h"
#include "Frame.RecordStripPopups.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "ViewModel.FaQuest.CRUD.h"
#include "Ui.NumberBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using TQ = TViewModelFaQuestCRUD::TQuestion;
using TT = TViewModelFaQuestCRUD::TText;

}  // namespace

// The constructor reads entries 0 to 6 with at() and pairs entry i with TQ::ParQ1 + i, so the
// texts must keep the order of those enumerators.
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
    : TFrameMemberRecords(aOwner, QStringLiteral("frmFaQuestCRUD"), new TViewModelFaQuestCRUD, aObserver) {
    QWidget* rcBackground = MakeBackground();
    auto* columns = new QHBoxLayout(rcBackground);
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 3);
    left->addWidget(MakeStrip({QStringLiteral("lbFaQuest"), QStringLiteral("btnNewFaQuest"), QStringLiteral("btnFaQuestOptions")}));

    auto* scroll = new QScrollArea(rcBackground);
    scroll->setWidgetResizable(true);
    left->addWidget(scroll, 1);
    auto* gplFaQuestDetail = new QWidget(scroll);
    gplFaQuestDetail->setObjectName(QStringLiteral("gplFaQuestDetail"));
    scroll->setWidget(gplFaQuestDetail);
    auto* g = new QGridLayout(gplFaQuestDetail);
    g->setColumnStretch(0, 1);
    int row = 0;
    g->addWidget(RecordStrip::Title(gplFaQuestDetail, QStringLiteral("Anamnese")), row++, 0, 1, 2);
    // Label and answer share a grid row: row advances only with the answer. The label is returned
    // so that the PAR-Q loop can name it.
    auto question = [&](const QString& aText, QWidget* aAnswer) {
        auto* l = new QLabel(aText, gplFaQuestDetail);
        l->setWordWrap(true);
        g->addWidget(l, row, 0);
        g->addWidget(aAnswer, row++, 1);
        return l;
    };
    auto lookup = [&](const QString& aName, const QString& aClassName, iSearchObject* aTarget = nullptr) {
        return MakePicker(gplFaQuestDetail, aName, aClassName, {.MinimumWidth = 160, .Target = aTarget});
    };
    // The yes/no pickers share the enumeration TBooleanAnswer, so an entry alone cannot tell which
    // question was answered. Each picker gets its own TBooleanSearch, whose function carries the
    // question. The search starts empty because the picker must exist before the function can
    // capture it.
    auto yesNo = [&](const QString& aName, TQ aQuestion) {
        auto search = std::make_unique<TBooleanSearch>(nullptr);
        TFrameSearchWithButtonAndPopup* picker = lookup(aName, QStringLiteral("TBooleanAnswer"), search.get());
        search->SetSearch([this, picker, aQuestion](TSearchedObject& aObject) {
            if (!aObject.Entry || aObject.Entry->EnumName() != QLatin1String("TBooleanAnswer")) return;
            ViewModel()->SetAnswer(aQuestion, aObject.Entry->Id());
            picker->EndSearch();
            ShowRecord();
        });
        // Moving the unique_ptr leaves the search object where it is, so the address given to the
        // picker stays valid while FBooleanSearches holds it.
        FBooleanSearches.push_back(std::move(search));
        // ShowRecord turns the position in FYesNo into a TQ. Smoker and ExSmoker are created
        // first, so the picker of ParQ1 sits at index 2 and TQ::ParQ1 must have the value 2. A new
        // yes/no question needs the same place here and in the enumeration.
        FYesNo.push_back(picker);
        return picker;
    };
    auto edit = [&](const char* aName, int aMax, TT aField) {
        auto* e = new QLineEdit(gplFaQuestDetail);
        e->setObjectName(QString::fromLatin1(aName));
        e->setMaxLength(aMax);
        // textEdited is emitted for typing and not for setText, so the refill in ShowRecord needs
        // no FShowing check here.
        connect(e, &QLineEdit::textEdited, this, [this, aField](const QString& aText) { ViewModel()->SetText(aField, aText); });
        FEdits.push_back(e);
        return e;
    };
    ffrmSmallSearchFitnessLevelId = lookup(QStringLiteral("ffrmSmallSearchFitnessLevelId"), QStringLiteral("TFitnessLevel"));
    question(QStringLiteral("Condição física?"), ffrmSmallSearchFitnessLevelId);
    question(QStringLiteral("Fumador?"), yesNo(QStringLiteral("ffrmSmallSearchSmoker"), TQ::Smoker));
    nmbCigarrettesPerDay = new TIntegerBox(gplFaQuestDetail);
    nmbCigarrettesPerDay->setObjectName(QStringLiteral("nmbCigarrettesPerDay"));
    nmbCigarrettesPerDay->setRange(0, 1000);
    nmbCigarrettesPerDay->setButtonSymbols(QAbstractSpinBox::NoButtons);
    question(QStringLiteral("Cigarros por dia?"), nmbCigarrettesPerDay);
    question(QStringLiteral("Ex-fumador?"), yesNo(QStringLiteral("ffrmSmallSearchExSmoker"), TQ::ExSmoker));
    question(QStringLiteral("Há quanto tempo deixou de fumar?"), edit("edtHowLongNotSmoking", 20, TT::HowLongNotSmoking));
    question(QStringLiteral("Problema de saúde? Qual?"), edit("edtHealthProblem", 100, TT::HealthProblem));
    question(QStringLiteral("Toma medicação? Qual?"), edit("edtTakeSomeMedicine", 100, TT::TakeSomeMedicine));
    question(QStringLiteral("Cirurgia recente? Qual? Data?"), edit("edtRecentSurgery", 100, TT::RecentSurgery));
    ffrmSmallSearchTargetGoals = lookup(QStringLiteral("ffrmSmallSearchTargetGoals"), QStringLiteral("TTargetGoals"));
    question(QStringLiteral("Objectivo:"), ffrmSmallSearchTargetGoals);
    question(QStringLiteral("Outro objectivo:"), edit("edtOtherGoals", 100, TT::OtherGoals));
    g->addWidget(RecordStrip::Title(gplFaQuestDetail, QStringLiteral("PAR-Q")), row++, 0, 1, 2);
    for (int i = 0; i < 7; ++i) {
        // For i = 6 this pairs the last text with TQ::ParQ1 + 6 and names the widgets
        // ffrmSmallSearchPARQ7 and lblPARQ7; the PAR-Q enumerators have to be consecutive.
        QLabel* l = question(ParQQuestions().at(i), yesNo(QStringLiteral("ffrmSmallSearchPARQ%1").arg(i + 1), TQ(int(TQ::ParQ1) + i)));
        l->setObjectName(QStringLiteral("lblPARQ%1").arg(i + 1));
    }
    // row is now one past the last question: 19, after rows 0 to 18. The stretch lets that empty
    // row take the spare height and keeps the questions together at the top.
    g->setRowStretch(row, 1);

    auto* right = new QVBoxLayout;
    columns->addLayout(right, 2);
    auto* gplTrainer = new QWidget(rcBackground);
    gplTrainer->setObjectName(QStringLiteral("gplTrainer"));
    auto* tl = new QVBoxLayout(gplTrainer);
    auto* trainerLabel = RecordStrip::Title(gplTrainer, QStringLiteral("Professor"));
    trainerLabel->setObjectName(QStringLiteral("lblTrainer"));
    tl->addWidget(trainerLabel);
    tl->addWidget(MakePicker(gplTrainer, QStringLiteral("ffrmSmallSearchTrainer"), QStringLiteral("TTrainerView"),
                             {.Staff = true, .MinimumWidth = 160}));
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
    AddBlocks({gplFaQuestDetail, gplTrainer});

    MakeStripPopups({RecordStrip::QuestionnaireWords, QStringLiteral("pppFaQuestOptions"), QStringLiteral("lbiEditFaQuestDate"),
                     QStringLiteral("lbiDeleteFaQuest"), QStringLiteral("gplDateEdit"), QStringLiteral("btnCreatedCancel"),
                     QStringLiteral("deCreated"), QStringLiteral("btnCreatedConfirm")});
    // valueChanged also fires for setValue. Without the check, moving from a record with 20
    // cigarettes to one with no number would write 0 into the second merely by showing it.
    connect(nmbCigarrettesPerDay, &QSpinBox::valueChanged, this, [this](int aValue) {
        if (!FShowing) ViewModel()->SetCigarrettesPerDay(aValue);
    });
    connect(mmRemarks, &QPlainTextEdit::textChanged, this, [this] {
        if (!FShowing) ViewModel()->SetText(TT::Remarks, mmRemarks->toPlainText());
    });

    RecordOutcomes::Wire(this, this, ViewModel(), [this] { ShowRecord(); }, [this](bool aBusy) { Busy(aBusy); });
    // Comes last, since ShowRecord uses the pickers, the number box and the remarks without
    // checking them for null.
    ShowRecord();
}

TFrameFaQuestCRUD::~TFrameFaQuestCRUD() = default;

// The cast is unchecked; it relies on the constructor having given the base a
// TViewModelFaQuestCRUD.
TViewModelFaQuestCRUD* TFrameFaQuestCRUD::ViewModel() const { return static_cast<TViewModelFaQuestCRUD*>(Records()); }

void TFrameFaQuestCRUD::SaveFaQuest() {
    if (!ViewModel()->FaQuest()) return;
    // Raised before the call, so that a Busy(false) arriving through the wired outcomes during
    // SaveUpdate is not overwritten.
    Busy(true);
    ViewModel()->SaveUpdate();
}

bool TFrameFaQuestCRUD::Editable() const { return ViewModel()->CanEdit(); }

// Gives null for an object that is not a TTrainerView.
TEntityView* TFrameFaQuestCRUD::PickedStaff(TDBObject* aObject) const { return dynamic_cast<TTrainerView*>(aObject); }

// The enumeration name is enough to tell these two pickers apart, as fitness level and goals have
// one picker each. An entry of another enumeration changes nothing and skips the refill.
void TFrameFaQuestCRUD::EntryPicked(const TEnumForBinding& aEntry) {
    const QString name = aEntry.EnumName();
    if (name == QLatin1String("TFitnessLevel")) {
        ViewModel()->SetFitnessLevel(aEntry.Id());
        ffrmSmallSearchFitnessLevelId->EndSearch();
    } else if (name == QLatin1String("TTargetGoals")) {
        ViewModel()->SetTargetGoals(aEntry.Id());
        ffrmSmallSearchTargetGoals->EndSearch();
    } else {
        return;
    }
    ShowRecord();
}

void TFrameFaQuestCRUD::ShowRecord() {
    FShowing = true;
    RefreshChips();
    // Null when there is no current questionnaire: the two lookups then get the text of an empty
    // value and the number box 0. A record whose cigarette count is null shows 0 as well.
    const TFaQuest* q = ViewModel()->FaQuest();
    ShowStaff();
    ffrmSmallSearchFitnessLevelId->btnObjctId->setText(
        TViewModelFaQuestCRUD::FitnessLevelText(q ? q->FitnessLevel() : TNullable<qint32>()));
    ffrmSmallSearchTargetGoals->btnObjctId->setText(TViewModelFaQuestCRUD::TargetGoalsText(q ? q->TargetGoals() : TNullable<qint32>()));
    for (size_t i = 0; i < FYesNo.size(); ++i)
        FYesNo[i]->btnObjctId->setText(TViewModelFaQuestCRUD::AnswerText(ViewModel()->Answer(TQ(int(i)))));
    nmbCigarrettesPerDay->setValue(q ? q->CigarrettesPerDay().ValueOr(0) : 0);
    // Same order as the edit() calls in the constructor, since FEdits[i] takes texts[i]. A sixth
    // edit without an entry here would make the loop read past the array.
    const TT texts[] = {TT::HowLongNotSmoking, TT::HealthProblem, TT::TakeSomeMedicine, TT::RecentSurgery, TT::OtherGoals};
    for (size_t i = 0; i < FEdits.size(); ++i) FEdits[i]->setText(ViewModel()->Text(texts[i]));
    mmRemarks->setPlainText(ViewModel()->Text(TT::Remarks));
    FShowing = false;
    RefreshListState();
}

void TFrameFaQuestCRUD::RefreshListState() {
    TFrameMemberRecords::RefreshListState();
    // The panel depends on there being a record, not on the right to edit. Without that right only
    // the memo turns read only, so long remarks can still be scrolled.
    gplFaQuestExtra->setEnabled(ViewModel()->Count() > 0);
    mmRemarks->setReadOnly(!ViewModel()->CanEdit());
}
