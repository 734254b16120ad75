#pragma once
// What the physical and the nutrition assessment view models share: a
// measure read and written by its field name, a note as stored, the check
// before a save, the appointment made for the member, and the print job
// (the report of a physical-assessment record, shown or e-mailed). QtCore
// only.

#include "Member.DocumentOut.h"
#include "Nullable.h"

#include <QString>

#include <functional>
#include <memory>

class TDBObject;
class TEventView;
class TFAsst;
class TGarbageCollector;
class TMember;
class TObjectArena;
class TPrintedFile;
class TTaskRunner;
struct TClassMeta;
struct TFieldMeta;

namespace AsstRecords {

inline const QString PrintError = QStringLiteral("Ocorreu um erro ao imprimir!");

// The field aField of aMeta when it is a number (Double or Int32).
const TFieldMeta* MeasureField(const TClassMeta& aMeta, const QString& aField);
// Writes aValue (a whole field truncated); false without the record or the field.
bool SetMeasure(TDBObject* aMeasures, const TClassMeta& aMeta, const QString& aField, double aValue);
// 0 without the record or the field.
double Measure(const TDBObject* aMeasures, const TClassMeta& aMeta, const QString& aField);

// A note as stored: an empty text is null, a longer one is cut at aMax.
TNullable<QString> Note(const QString& aText, int aMax);

// "Campos de preenchimento obrigatório: " and the missing items: aStaffLine
// ("- Professor\r\n") without the staff, the height and the weight (no
// measures: both missing); true when nothing is missing.
bool Validate(const QString& aStaffLine, bool aHasStaff, const double* aHeight, const double* aWeight, QString& aErrorMsg);

// An appointment for aMember (aEventType, the settings' advance notice),
// owned by the signed-in user when the session's entity is of aOwnerMeta;
// made in aGc.
TEventView* NewEvent(TGarbageCollector& aGc, const TMember* aMember, qint32 aEventType, const TClassMeta& aOwnerMeta);

// Runs on a worker, outside the guarded part: reads the assessment and
// returns the step that makes its printable record in the arena (an empty
// step: nothing to print).
using TPrintStep = std::function<const TFAsst*(TObjectArena&)>;
using TPrintRead = std::function<TPrintStep()>;

struct TPrintRequest {
    TMemberDocumentKind Kind = TMemberDocumentKind::PhysicalAssessment;
    // The member the e-mail goes to (0: the record's member).
    qint64 MemberId = 0;
    bool A5 = false;
    bool SendByEMail = false;
};
// GUI thread: what came of it.
struct TPrintSinks {
    std::function<void(const QString& aError)> Failed;
    std::function<void(bool aSent)> Emailed;
    std::function<void(std::shared_ptr<TPrintedFile> aFile)> Printed;
};
// The club's company, the record aRead finds, its report delivered: a file
// to Printed, or the e-mail's outcome to Emailed; a failure's text to Failed.
void Print(TTaskRunner& aTasks, const QString& aChannel, const TPrintRequest& aRequest, TPrintRead aRead, TPrintSinks aSinks);

}  // namespace AsstRecords
