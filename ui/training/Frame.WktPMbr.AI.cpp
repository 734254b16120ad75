/*
 * Builds the AI form as three panels in one root layout: the input form, the wait panel and the
 * prompt editor, of which the form alone shows at the start. ResetForm brings back that first
 * state, CollectRequest turns the fields into a request and has FormRefusal judge it. The frame
 * runs no job itself: its buttons emit signals, and the host answers them by calling ShowWait,
 * SetWaitText, HideWait or ShowPromptEditor. The visibility of the two free-text rows is part of
 * the form's state, because CollectRequest reads it to decide which text counts.
 */
#include "Frame.WktPMbr.AI.h"
#include "Ui.PopupRule.h"

#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "Ui.NumberBox.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Background filling makes the panel opaque, which matters because the host lays this frame over
// the plan. The parent owns the panel.
QWidget* WaiPanel(QWidget* aParent, const char* aName) {
    auto* w = new QFrame(aParent);
    w->setObjectName(QLatin1String(aName));
    w->setAutoFillBackground(true);
    w->setFrameShape(QFrame::StyledPanel);
    return w;
}

// font() gives a read-only reference, so the font is copied, changed and set back; changing the
// copy alone would not alter the label.
QLabel* WaiTitle(const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setPixelSize(16);
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

TFrameWktPMbrAI::TFrameWktPMbrAI(QWidget* aParent) : TfrFrame(aParent) {
    setObjectName(QStringLiteral("frmWktPMbrAI"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);

    pnlForm = WaiPanel(this, "pnlAIForm");
    auto* form = new QVBoxLayout(pnlForm);
    auto* head = new QHBoxLayout();
    head->addWidget(WaiTitle(QStringLiteral("Gerar plano inteligente (AI)"), pnlForm), 1);
    btnClose = new QPushButton(QStringLiteral("✕"), pnlForm);
    btnClose->setObjectName(QStringLiteral("btnCloseAI"));
    btnClose->setFlat(true);
    head->addWidget(btnClose);
    form->addLayout(head);
    auto* fields = new QFormLayout();
    FFields = fields;
    cbxGoal = new QComboBox(pnlForm);
    cbxGoal->setObjectName(QStringLiteral("cbxGoal"));
    // The empty first row means nothing chosen: its blank text is refused by FormRefusal, and its
    // data -1 can't equal a value added by the loop below.
    cbxGoal->addItem(QString(), -1);
    // Runs from 0 up to and including oaiOther, so it counts on gapless enum values with oaiOther
    // as the last; a value placed after it would not be offered.
    for (int v = 0; v <= int(TObjectiveAI::oaiOther); ++v) cbxGoal->addItem(TEnumTranslator::Translate(TObjectiveAI(v)), v);
    edtOtherGoal = new QLineEdit(pnlForm);
    edtOtherGoal->setObjectName(QStringLiteral("edtOtherGoal"));
    edtOtherGoal->setPlaceholderText(QStringLiteral("ex: (reabilitação lombar, foco no core)"));
    cbxLevel = new QComboBox(pnlForm);
    cbxLevel->setObjectName(QStringLiteral("cbxLevel"));
    cbxLevel->addItem(QString(), -1);
    for (int v = 0; v <= int(TFitnessLevelAI::flaiOther); ++v) cbxLevel->addItem(TEnumTranslator::Translate(TFitnessLevelAI(v)), v);
    edtOtherLevel = new QLineEdit(pnlForm);
    edtOtherLevel->setObjectName(QStringLiteral("edtOtherLevel"));
    edtOtherLevel->setPlaceholderText(QStringLiteral("ex: ativo mas sedentário no trabalho"));
    spnDuration = new TIntegerBox(pnlForm);
    spnDuration->setObjectName(QStringLiteral("spnDuration"));
    // The box lets 0 to 180 in, with 0 standing for not filled. The real lower bound is 10 and
    // sits in FormRefusal, so 5 can be typed but is refused on generating.
    spnDuration->setRange(0, 180);
    spnPerWeek = new TIntegerBox(pnlForm);
    spnPerWeek->setObjectName(QStringLiteral("spnPerWeek"));
    spnPerWeek->setRange(0, 7);
    edtInjuries = new QLineEdit(pnlForm);
    edtInjuries->setObjectName(QStringLiteral("edtInjuries"));
    edtInjuries->setPlaceholderText(QStringLiteral("ex: Hérnia discal lombar"));
    spnHeight = new TNumberBox(pnlForm);
    spnHeight->setObjectName(QStringLiteral("spnHeight"));
    spnHeight->setRange(0, 3);
    spnHeight->setDecimals(2);
    spnHeight->setSingleStep(0.01);
    spnWeight = new TNumberBox(pnlForm);
    spnWeight->setObjectName(QStringLiteral("spnWeight"));
    spnWeight->setRange(0, 500);
    spnWeight->setDecimals(2);
    fields->addRow(QStringLiteral("Objetivo *"), cbxGoal);
    fields->addRow(QStringLiteral("Escreva o outro objetivo"), edtOtherGoal);
    fields->addRow(QStringLiteral("Nível *"), cbxLevel);
    fields->addRow(QStringLiteral("Escreva o outro nível"), edtOtherLevel);
    fields->addRow(QStringLiteral("Duração do Treino (min)"), spnDuration);
    fields->addRow(QStringLiteral("Treinos por Semana"), spnPerWeek);
    fields->addRow(QStringLiteral("Lesões"), edtInjuries);
    fields->addRow(QStringLiteral("Altura (m)"), spnHeight);
    fields->addRow(QStringLiteral("Peso Atual (kg)"), spnWeight);
    form->addLayout(fields);
    auto* foot = new QHBoxLayout();
    btnEditPrompt = new QPushButton(QStringLiteral("Editar Prompt"), pnlForm);
    btnEditPrompt->setObjectName(QStringLiteral("btnEditPrompt"));
    btnEditPrompt->setFlat(true);
    btnEditPrompt->hide();  // kept hidden, as the form has it
    foot->addWidget(btnEditPrompt);
    foot->addStretch(1);
    btnGenerate = new QPushButton(QStringLiteral("Gerar Plano"), pnlForm);
    btnGenerate->setObjectName(QStringLiteral("btnGenerate"));
    foot->addWidget(btnGenerate);
    form->addLayout(foot);
    root->addWidget(pnlForm);

    pnlWait = WaiPanel(this, "pnlAIWait");
    auto* wait = new QVBoxLayout(pnlWait);
    wait->addStretch(1);
    wait->addWidget(WaiTitle(QStringLiteral("A gerar o plano de treino..."), pnlWait), 0, Qt::AlignCenter);
    lblWait = new QLabel(pnlWait);
    lblWait->setObjectName(QStringLiteral("lblWaitStatus"));
    lblWait->setAlignment(Qt::AlignCenter);
    wait->addWidget(lblWait);
    wait->addStretch(1);
    pnlWait->hide();
    root->addWidget(pnlWait);

    pnlPrompt = WaiPanel(this, "pnlPrompt");
    auto* prompt = new QVBoxLayout(pnlPrompt);
    auto* promptHead = new QHBoxLayout();
    promptHead->addWidget(WaiTitle(QStringLiteral("Prompt"), pnlPrompt), 1);
    btnClosePrompt = new QPushButton(QStringLiteral("✕"), pnlPrompt);
    btnClosePrompt->setObjectName(QStringLiteral("btnClosePrompt"));
    btnClosePrompt->setFlat(true);
    promptHead->addWidget(btnClosePrompt);
    prompt->addLayout(promptHead);
    memPrompt = new QTextEdit(pnlPrompt);
    memPrompt->setObjectName(QStringLiteral("memPrompt"));
    memPrompt->setAcceptRichText(false);
    prompt->addWidget(memPrompt, 1);
    auto* promptFoot = new QHBoxLayout();
    btnResetPrompt = new QPushButton(QStringLiteral("Repor Prompt"), pnlPrompt);
    btnResetPrompt->setObjectName(QStringLiteral("btnResetPrompt"));
    btnSavePrompt = new QPushButton(QStringLiteral("Guardar"), pnlPrompt);
    btnSavePrompt->setObjectName(QStringLiteral("btnSavePrompt"));
    promptFoot->addWidget(btnResetPrompt);
    promptFoot->addStretch(1);
    promptFoot->addWidget(btnSavePrompt);
    prompt->addLayout(promptFoot);
    pnlPrompt->hide();
    root->addWidget(pnlPrompt);

    // Keeps a free-text row in step with its picker. Choosing the "other" value shows the row and
    // moves the focus there; a different choice hides it and clears its text, so that old wording
    // does not come back when "other" is chosen again.
    auto other = [this](QComboBox* aPicker, QLineEdit* aField, int aOtherValue) {
        const bool isOther = aPicker->currentData().toInt() == aOtherValue;
        ShowOther(aField, isOther);
        if (isOther) aField->setFocus();
        else aField->clear();
    };
    // Connected after the items were added, so filling the pickers does not run the handler on a
    // half-built form.
    connect(cbxGoal, &QComboBox::currentIndexChanged, this, [this, other] { other(cbxGoal, edtOtherGoal, int(TObjectiveAI::oaiOther)); });
    connect(cbxLevel, &QComboBox::currentIndexChanged, this,
            [this, other] { other(cbxLevel, edtOtherLevel, int(TFitnessLevelAI::flaiOther)); });
    connect(btnGenerate, &QPushButton::clicked, this, &TFrameWktPMbrAI::GenerateRequested);
    connect(btnClose, &QPushButton::clicked, this, &TFrameWktPMbrAI::CloseRequested);
    // Shown over the plan: Escape closes it as its close button does.
    PopupRule::FollowCloseButton(this, btnClose);
    connect(btnEditPrompt, &QPushButton::clicked, this, &TFrameWktPMbrAI::PromptEditorRequested);
    // Runs on program changes too, not just on typing, which is why ShowPromptEditor switches the
    // button off after it has set the text.
    connect(memPrompt, &QTextEdit::textChanged, this, [this] { btnSavePrompt->setEnabled(!memPrompt->toPlainText().trimmed().isEmpty()); });
    // Puts the default text in the editor without storing it; the user still has to press the save
    // button.
    connect(btnResetPrompt, &QPushButton::clicked, this, [this] { memPrompt->setPlainText(FDefaultPrompt); });
    connect(btnSavePrompt, &QPushButton::clicked, this, [this] { emit SavePromptRequested(memPrompt->toPlainText()); });
    connect(btnClosePrompt, &QPushButton::clicked, this, &TFrameWktPMbrAI::HidePromptEditor);
    // Comes last because it touches the pickers, the fields, the form rows and all three panels.
    ResetForm(0, 0);
}

TFrameWktPMbrAI::~TFrameWktPMbrAI() = default;

// The "other" rows are hidden here explicitly: setCurrentIndex(0) emits no change when the index
// is 0 already, so the picker handlers can't be relied on for it.
void TFrameWktPMbrAI::ResetForm(double aWeight, double aHeight) {
    cbxGoal->setCurrentIndex(0);
    cbxLevel->setCurrentIndex(0);
    edtOtherGoal->clear();
    ShowOther(edtOtherGoal, false);
    edtOtherLevel->clear();
    ShowOther(edtOtherLevel, false);
    edtInjuries->clear();
    spnDuration->setValue(0);
    spnPerWeek->setValue(0);
    // A zero or negative measure counts as unknown and shows 0. The box also rounds and clamps:
    // 1.756 becomes 1.76, and a value above 3 becomes 3.
    spnHeight->setValue(aHeight > 0 ? aHeight : 0);
    spnWeight->setValue(aWeight > 0 ? aWeight : 0);
    pnlForm->show();
    pnlWait->hide();
    pnlPrompt->hide();
}

// One text answers every failure. With goal and level filled, 45 minutes and 3 workouts pass,
// while 9 minutes or 0 workouts are refused. Blanks count as empty, and an empty result means
// accepted.
QString TFrameWktPMbrAI::FormRefusal(const QString& aGoal, const QString& aLevel, int aDuration, int aPerWeek) {
    if (aGoal.trimmed().isEmpty() || aLevel.trimmed().isEmpty() || aDuration < 10 || aDuration > 180 || aPerWeek < 1 || aPerWeek > 7)
        return QStringLiteral("Objetivos obrigatórios não preenchidos (*)");
    return {};
}

// Rounds to two decimals and drops the zeros at the end: 1.75 gives "1,75", 80.5 gives "80,5" and
// 70 gives "70". The loop stops once the point is gone, so the zero of 70 itself survives.
QString TFrameWktPMbrAI::NumberText(double aValue) {
    QString t = QString::number(std::round(aValue * 100) / 100, 'f', 2);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// Fills the request even when it is refused, so the caller must go by the return value. Injuries,
// height and weight are optional and not checked; a height left at 0 goes out as "0".
bool TFrameWktPMbrAI::CollectRequest(qint32 aGender, TAIWorkoutRequest& r, QString& aRefusal) const {
    r = {};
    // A shown "other" row replaces the picker's text, so leaving it blank is refused like an empty
    // goal. isVisibleTo asks about the row within the form and holds even while the frame is off
    // screen, where isVisible would say false.
    r.Goal = edtOtherGoal->isVisibleTo(pnlForm) ? edtOtherGoal->text().trimmed() : cbxGoal->currentText();
    r.FitnessLevel = edtOtherLevel->isVisibleTo(pnlForm) ? edtOtherLevel->text().trimmed() : cbxLevel->currentText();
    r.WorkoutTime = QString::number(spnDuration->value());
    r.Frequency = spnPerWeek->value();
    r.Injuries = edtInjuries->text().trimmed();
    r.Height = NumberText(spnHeight->value());
    r.WeightClient = NumberText(spnWeight->value());
    r.Gender = aGender;
    aRefusal = FormRefusal(r.Goal, r.FitnessLevel, spnDuration->value(), spnPerWeek->value());
    return aRefusal.isEmpty();
}

// The field's own visibility is set along with its row, since CollectRequest reads it from the
// field.
void TFrameWktPMbrAI::ShowOther(QLineEdit* aField, bool aVisible) {
    // The row with its caption.
    FFields->setRowVisible(aField, aVisible);
    aField->setVisible(aVisible);
}

// Leaves the form and its values untouched, so they are there again for another try after
// HideWait.
void TFrameWktPMbrAI::ShowWait(const QString& aText) {
    lblWait->setText(aText);
    pnlWait->show();
    pnlWait->raise();
}

void TFrameWktPMbrAI::SetWaitText(const QString& aText) { lblWait->setText(aText); }

void TFrameWktPMbrAI::HideWait() { pnlWait->hide(); }

// Measured against this frame, so the answer does not depend on the frame itself being on screen.
bool TFrameWktPMbrAI::IsWaiting() const { return pnlWait->isVisibleTo(const_cast<TFrameWktPMbrAI*>(this)); }

// The order matters: setPlainText fires textChanged, which would switch the save button on, so the
// button is disabled afterwards. The default is kept for the reset button.
void TFrameWktPMbrAI::ShowPromptEditor(const QString& aPrompt, const QString& aDefault) {
    FDefaultPrompt = aDefault;
    memPrompt->setPlainText(aPrompt);
    btnSavePrompt->setEnabled(false);
    pnlForm->hide();
    pnlPrompt->show();
}

// Unsaved edits are dropped in effect, as the next ShowPromptEditor overwrites the text.
void TFrameWktPMbrAI::HidePromptEditor() {
    pnlPrompt->hide();
    pnlForm->show();
}
