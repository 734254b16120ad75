#pragma once
// The parts of a member's assessment form that the physical and the
// nutrition assessment editors (Frame.AsstEditor.h) build with: the titled
// sections and their grids, the measure boxes (the wheel scrolls the form,
// never the value), the skinfold and perimeter captions in the form's order,
// the new-or-import and print popups, the staff line with print and e-mail,
// the block with the next date, the weight goal and the two notes, and the
// question before an e-mail.

#include "BodyComposition.h"
#include "Ui.AnchoredPopup.h"

#include "Sys.DateTime.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

class QDateEdit;
class QDoubleSpinBox;
class QEvent;
class QGridLayout;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QWidget;
class TMember;
class TfrFrame;

namespace AsstForm {

inline const QString NoEmail = QStringLiteral("O cliente não tem eMail associado.");
inline const QString NotInterested = QStringLiteral("Cliente sem interesse em realizar avaliação física/nutricional");

// A date as a date box shows it (a zero date: the box's blank minimum).
QDate ShownDate(const TDateTime& aDate);

// A titled block added to aParent's layout; its body is returned.
QWidget* Section(QWidget* aParent, const QString& aTitle);
QGridLayout* Grid(QWidget* aBody);
// aCaption at (aRow, aCol), aWidget under it.
void Labelled(QGridLayout* aGrid, int aRow, int aCol, const QString& aCaption, QWidget* aWidget);

// A measure's value box; the wheel over it goes to aWheelFilter (see Wheel).
QDoubleSpinBox* ValueBox(QWidget* aParent, const QString& aName, double aMin, double aMax, bool aWhole, QObject* aWheelFilter);
// The wheel over a value box scrolls aForm; true when it was taken.
bool Wheel(QScrollArea* aForm, QObject* aWatched, QEvent* aEvent);

// A caption and its measure's name without the prefix ("SkinSubscapular":
// box "nmbSkinSubscapular", field "FSkinSubscapular").
struct TMeasureCaption {
    const char* Caption;
    const char* Measure;
};
// The skinfolds and the perimeters with the bone diameters, in order.
extern const std::vector<TMeasureCaption> Skinfolds;
extern const std::vector<TMeasureCaption> Perimeters;
// Lays aMeasures four to a row from aFirstRow, each box made by aBox.
void AddMeasures(QGridLayout* aGrid, int aFirstRow, const std::vector<TMeasureCaption>& aMeasures,
                 const std::function<QWidget*(const TMeasureCaption&)>& aBox);
// The skinfolds of a record, read by field name ("FSkinTricep").
TSkinfolds SkinfoldsOf(const std::function<double(const QString&)>& aMeasure);

struct TNewOrImport {
    TAnchoredPopup* Popup = nullptr;
    QPushButton* New = nullptr;
    QPushButton* Import = nullptr;
};
// "Nova avaliação" over "Importar dados de avaliações anteriores".
TNewOrImport MakeNewOrImport(QWidget* aOwner, const QString& aPopup, const QString& aNew, const QString& aImport);

struct TPrintOptions {
    TAnchoredPopup* Popup = nullptr;
    QRadioButton* A5 = nullptr;
    QPushButton* Confirm = nullptr;
};
// A4 (chosen) or A5, then "CONFIRMAR".
TPrintOptions MakePrintOptions(QWidget* aOwner);

struct TStaffLine {
    QWidget* Block = nullptr;
    QPushButton* Print = nullptr;
    QPushButton* Email = nullptr;
};
// The staff block: aTitle, then a line (aLineName) with the picker aPicker
// makes in it, "Imprimir" and "eMail".
TStaffLine MakeStaffLine(QWidget* aParent, const QString& aBlockName, const QString& aTitle, const QString& aLineName,
                         const std::function<QWidget*(QWidget* aLine)>& aPicker);

struct TExtraNames {
    QString NextDate;
    QString NotesCaption, Notes;
};
struct TExtra {
    QWidget* Block = nullptr;
    QDateEdit* NextDate = nullptr;
    QPlainTextEdit* Notes = nullptr;
    QPlainTextEdit* MemberNotes = nullptr;
};
// "Válido até", "Obj. peso (kg)" (the box aGoal makes), the private notes
// and the notes the member's app shows.
TExtra MakeExtra(QWidget* aParent, const TExtraNames& aNames, const std::function<QWidget*(QWidget* aBlock)>& aGoal);

// "Enviar eMail?" to the member's address, or NoEmail when there is none.
void AskEmail(TfrFrame& aFrame, const TMember* aMember, std::function<void()> aSend);

}  // namespace AsstForm
