/*
 * Builds the pieces of an assessment form as Qt widgets and hands back pointers to those a caller
 * has to wire; no click or edit is connected here. Section makes a titled body, Grid gives that
 * body its layout, and AddMeasures fills the grid through Labelled with boxes from the caller's
 * function. The widgets belong to their Qt parents, so the returned structs own nothing and must
 * not outlive them. No state is kept between calls, but ShownDate and MakeExtra have to agree on
 * one blank date.
 */
#include "Frame.AsstForm.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "Frame.MyDialog.h"
#include "Frame.RecordStripPopups.h"
#include "Frame.h"
#include "Ui.NumberBox.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

// AddMeasures places an entry by its index, so moving a line moves its box on the form.
// SkinfoldsOf spells out the same nine fields by itself: a name changed or added here has to be
// matched there.
const std::vector<AsstForm::TMeasureCaption> AsstForm::Skinfolds = {
    {"Subescapular", "SkinSubscapular"}, {"Tricipital", "SkinTricep"},   {"Bicipital", "SkinBicep"},
    {"Axilar média", "SkinAxilla"},      {"Abdominal", "SkinAbdominal"}, {"Suprailíaca", "SkinSuprailiac"},
    {"Peitoral", "SkinChest"},           {"Quadricipital", "SkinThigh"}, {"Geminal", "SkinLeg"}};

// The bone diameters close the list and flow on in the same grid. Seventeen entries laid four to a
// row make five rows, the last holding only index 16.
const std::vector<AsstForm::TMeasureCaption> AsstForm::Perimeters = {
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

// The blank works because this is also the minimum MakeExtra sets on its box, and Qt shows the
// special text only at the minimum. With an earlier minimum there, a zero date would read
// 30-12-1899.
QDate AsstForm::ShownDate(const TDateTime& aDate) { return aDate.IsZero() ? QDate(1899, 12, 30) : aDate.Date(); }

QWidget* AsstForm::Section(QWidget* aParent, const QString& aTitle) {
    auto* box = new QFrame(aParent);
    auto* lay = new QVBoxLayout(box);
    lay->setContentsMargins(0, 8, 0, 8);
    lay->addWidget(RecordStrip::Title(box, aTitle));
    auto* body = new QWidget(box);
    lay->addWidget(body);
    // aParent must already have a layout, since the block is appended to it. The body goes back
    // without one, ready for Grid.
    aParent->layout()->addWidget(box);
    return body;
}

QGridLayout* AsstForm::Grid(QWidget* aBody) {
    auto* g = new QGridLayout(aBody);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(12);
    return g;
}

// A pair takes two grid rows, so the next one below it starts at aRow + 2. The label takes its
// parent from aWidget, which therefore has to be created under its parent first.
void AsstForm::Labelled(QGridLayout* aGrid, int aRow, int aCol, const QString& aCaption, QWidget* aWidget) {
    aGrid->addWidget(new QLabel(aCaption, aWidget->parentWidget()), aRow, aCol);
    aGrid->addWidget(aWidget, aRow + 1, aCol);
}

QDoubleSpinBox* AsstForm::ValueBox(QWidget* aParent, const QString& aName, double aMin, double aMax, bool aWhole,
                                   QObject* aWheelFilter) {
    auto* b = new TNumberBox(aParent);
    b->setObjectName(aName);
    b->setRange(aMin, aMax);
    b->setDecimals(aWhole ? 0 : 2);
    b->setButtonSymbols(QAbstractSpinBox::NoButtons);
    b->setMinimumWidth(90);
    // The filter sees the wheel before the box does. Without one, the event goes to the box
    // itself, where a spin box would step its value.
    if (aWheelFilter) b->installEventFilter(aWheelFilter);
    return b;
}

bool AsstForm::Wheel(QScrollArea* aForm, QObject* aWatched, QEvent* aEvent) {
    if (aEvent->type() != QEvent::Wheel || !qobject_cast<QDoubleSpinBox*>(aWatched)) return false;
    auto* w = static_cast<QWheelEvent*>(aEvent);
    QScrollBar* bar = aForm->verticalScrollBar();
    // A notch away from the user is normally +120, so a bar at 300 goes to 180 and the form moves
    // up. The scroll bar clamps the result to its own range.
    bar->setValue(bar->value() - w->angleDelta().y());
    // Taken even when the bar is already at its end; otherwise the last notches would start
    // changing the value under the pointer.
    return true;
}

void AsstForm::AddMeasures(QGridLayout* aGrid, int aFirstRow, const std::vector<TMeasureCaption>& aMeasures,
                           const std::function<QWidget*(const TMeasureCaption&)>& aBox) {
    int i = 0;
    for (const TMeasureCaption& m : aMeasures) {
        // Integer division picks the row pair and the remainder the column: with aFirstRow 0,
        // index 5 has its caption at row 2, column 1 and its box at row 3. Index 8 starts the
        // third pair at row 4, column 0.
        Labelled(aGrid, aFirstRow + (i / 4) * 2, i % 4, QString::fromUtf8(m.Caption), aBox(m));
        ++i;
    }
}

// The reader is called once for each field and its result is stored unchanged, so what an unset
// measure counts as is decided by aMeasure.
TSkinfolds AsstForm::SkinfoldsOf(const std::function<double(const QString&)>& aMeasure) {
    TSkinfolds s;
    s.Subscapular = aMeasure(QStringLiteral("FSkinSubscapular"));
    s.Tricep = aMeasure(QStringLiteral("FSkinTricep"));
    s.Bicep = aMeasure(QStringLiteral("FSkinBicep"));
    s.Axilla = aMeasure(QStringLiteral("FSkinAxilla"));
    s.Abdominal = aMeasure(QStringLiteral("FSkinAbdominal"));
    s.Suprailiac = aMeasure(QStringLiteral("FSkinSuprailiac"));
    s.Chest = aMeasure(QStringLiteral("FSkinChest"));
    s.Thigh = aMeasure(QStringLiteral("FSkinThigh"));
    s.Leg = aMeasure(QStringLiteral("FSkinLeg"));
    return s;
}

AsstForm::TNewOrImport AsstForm::MakeNewOrImport(QWidget* aOwner, const QString& aPopup, const QString& aNew,
                                                 const QString& aImport) {
    TNewOrImport p;
    // The popup hangs on aOwner and the buttons on its body, so deleting the owner deletes them
    // all. The caller connects both buttons.
    p.Popup = new TAnchoredPopup(aOwner);
    p.Popup->setObjectName(aPopup);
    auto* l = new QVBoxLayout(p.Popup->Body());
    p.New = new QPushButton(QStringLiteral("Nova avaliação"), p.Popup->Body());
    p.New->setObjectName(aNew);
    p.Import = new QPushButton(QStringLiteral("Importar dados de avaliações anteriores"), p.Popup->Body());
    p.Import->setObjectName(aImport);
    l->addWidget(p.New);
    l->addWidget(p.Import);
    return p;
}

AsstForm::TPrintOptions AsstForm::MakePrintOptions(QWidget* aOwner) {
    TPrintOptions p;
    p.Popup = new TAnchoredPopup(aOwner);
    p.Popup->setObjectName(QStringLiteral("pppPrintOptions"));
    QWidget* body = p.Popup->Body();
    auto* l = new QVBoxLayout(body);
    l->addWidget(RecordStrip::Title(body, QStringLiteral("Opções de impressão")));
    auto* a4 = new QRadioButton(QStringLiteral("Formato A4"), body);
    a4->setObjectName(QStringLiteral("rbA4"));
    a4->setChecked(true);
    // Both radio buttons share one parent, which makes them exclude each other. That is why only
    // A5 is returned: unchecked means A4.
    p.A5 = new QRadioButton(QStringLiteral("Formato A5"), body);
    p.A5->setObjectName(QStringLiteral("rbA5"));
    l->addWidget(a4);
    l->addWidget(p.A5);
    p.Confirm = new QPushButton(QStringLiteral("CONFIRMAR"), body);
    p.Confirm->setObjectName(QStringLiteral("btnPrintConfirm"));
    l->addWidget(p.Confirm);
    return p;
}

// The block is only created under aParent, not added to a layout; the caller places it.
AsstForm::TStaffLine AsstForm::MakeStaffLine(QWidget* aParent, const QString& aBlockName, const QString& aTitle,
                                             const QString& aLineName, const std::function<QWidget*(QWidget*)>& aPicker) {
    TStaffLine s;
    s.Block = new QWidget(aParent);
    s.Block->setObjectName(aBlockName);
    auto* bl = new QVBoxLayout(s.Block);
    bl->addWidget(RecordStrip::Title(s.Block, aTitle));
    auto* line = new QWidget(s.Block);
    line->setObjectName(aLineName);
    // The picker has the column's width (a name in it shows whole in the
    // side column's quarter of the screen); print and e-mail below it.
    auto* ll = new QGridLayout(line);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(aPicker(line), 0, 0, 1, 3);
    s.Print = new QPushButton(QStringLiteral("Imprimir"), line);
    s.Print->setObjectName(QStringLiteral("btnOptPrint"));
    s.Email = new QPushButton(QStringLiteral("eMail"), line);
    s.Email->setObjectName(QStringLiteral("btnOptEmail"));
    ll->addWidget(s.Print, 1, 1);
    ll->addWidget(s.Email, 1, 2);
    // Column 0 is empty in the button row and takes the spare width, which pushes both buttons to
    // the right. The picker spans all three columns and is not narrowed by this.
    ll->setColumnStretch(0, 1);
    bl->addWidget(line);
    return s;
}

AsstForm::TExtra AsstForm::MakeExtra(QWidget* aParent, const TExtraNames& aNames, const std::function<QWidget*(QWidget*)>& aGoal) {
    TExtra x;
    x.Block = new QWidget(aParent);
    x.Block->setObjectName(QStringLiteral("gplFAsstExtra"));
    auto* ex = new QGridLayout(x.Block);
    ex->addWidget(new QLabel(QStringLiteral("Válido até"), x.Block), 0, 0);
    x.NextDate = new TDateEdit(x.Block);
    x.NextDate->setObjectName(aNames.NextDate);
    x.NextDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    x.NextDate->setCalendarPopup(true);
    // No assessment (or no date): the box shows nothing.
    x.NextDate->setMinimumDate(QDate(1899, 12, 30));
    // One space, not an empty text: Qt takes an empty special text as none and would show the
    // minimum as a date.
    x.NextDate->setSpecialValueText(QStringLiteral(" "));
    ex->addWidget(x.NextDate, 1, 0);
    ex->addWidget(new QLabel(QStringLiteral("Obj. peso (kg)"), x.Block), 0, 1);
    ex->addWidget(aGoal(x.Block), 1, 1);
    ex->addWidget(new QLabel(aNames.NotesCaption, x.Block), 2, 0, 1, 2);
    x.Notes = new QPlainTextEdit(x.Block);
    x.Notes->setObjectName(aNames.Notes);
    ex->addWidget(x.Notes, 3, 0, 1, 2);
    ex->addWidget(new QLabel(QStringLiteral("Notas (visível na APP do cliente)"), x.Block), 4, 0, 1, 2);
    x.MemberNotes = new QPlainTextEdit(x.Block);
    x.MemberNotes->setObjectName(QStringLiteral("mmMemberRemarks"));
    ex->addWidget(x.MemberNotes, 5, 0, 1, 2);
    return x;
}

// No member, no address and an address of spaces all end in the same message, and aSend is
// dropped. The format of the address is not checked.
void AsstForm::AskEmail(TfrFrame& aFrame, const TMember* aMember, std::function<void()> aSend) {
    const QString email = aMember ? aMember->Email().ValueOr(QString()).trimmed() : QString();
    if (email.isEmpty()) {
        aFrame.ShowBaseInfoMessage(NoEmail);
        return;
    }
    // aSend is handed over as the action of the question and is not called here. It gets no
    // address, so it has to find the recipient itself.
    aFrame.ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Enviar eMail?"),
                        QStringLiteral("Será enviado um eMail para: %1\r\nPretende continuar?").arg(email),
                        QStringLiteral("Sim, enviar eMail"), QStringLiteral("Não, voltar ao formulário"), std::move(aSend), {}, 160);
}
