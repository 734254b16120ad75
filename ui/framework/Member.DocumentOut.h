#pragma once
// Printing and e-mailing of a member's documents (workout plans, physical
// and nutrition assessments, meal plans, recommendations), one path for
// every kind:
// - print: the report server's PDF becomes a private temporary file
//   (TPrintedFile, owner-only, removed when the preview lets it go), shown by
//   the host's preview on the GUI thread; nothing goes to the data folder;
// - e-mail: the server is asked to send the PDF to the member
//   (ScheduleGenericEmail) under "<CustomCod>_<Word><n>.pdf", with the
//   template id of the kind; "Enviado com sucesso!" only when scheduled.
//
// A screen's job fetches the report with its own report client and hands
// the answer to Deliver (worker side); Run starts that job on the screen's
// task runner and applies the outcome on the GUI thread, so the results of
// an editor that has closed are dropped.

#include "Sys.PrintedFile.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class TDBClientEmail;
class TFrameReportPreview;
class TReportResponse;
class TTaskRunner;
class TfrFrame;

enum class TMemberDocumentKind { WorkoutPlan, PhysicalAssessment, NutritionAssessment, MealPlan, Recommendation };

// Who gets the document and how.
struct TMemberDocumentTarget {
    TMemberDocumentKind Kind = TMemberDocumentKind::WorkoutPlan;
    qint32 MemberId = 0;   // the e-mail's entity
    QString CustomCod;     // the member's code, first part of the attachment name
    bool SendByEMail = false;
    qint32 UserXId = -1;   // the sender; -1: the signed-in user
};

// What one print or e-mail produced.
struct TMemberDocumentOutcome {
    std::shared_ptr<TPrintedFile> File;  // print: the document to show
    bool Scheduled = false;              // e-mail: the server scheduled it
};

// The host's preview: shows the file (on the GUI thread).
using TMemberDocumentPreview = std::function<void(std::shared_ptr<TPrintedFile> aFile)>;
// A screen's job: fetches the report and calls Deliver with it.
using TMemberDocumentJob = std::function<TMemberDocumentOutcome()>;

namespace MemberDocumentOut {

inline const QString PrintError = QStringLiteral("Ocorreu um erro ao imprimir!");
inline const QString Sent = QStringLiteral("Enviado com sucesso!");

// "PlanoTreino", "AvaliacaoFisica", "AvaliacaoNutricional", "PlanoAlimentar", "Recomendacao".
QString Word(TMemberDocumentKind aKind);
// -40, -41, -41, -30, -31.
qint32 TemplateId(TMemberDocumentKind aKind);
// "<CustomCod>_<Word><aNumber>.pdf"; aNumber < 0: a random number 0..999999.
QString AttachmentName(TMemberDocumentKind aKind, const QString& aCustomCod, int aNumber = -1);

// Worker side. A report answer without success or without a file: ESysError
// "Ocorreu um erro ao imprimir!". Print: the file for the preview. E-mail:
// scheduled through aEmail (a client of its own when null); a refusal raises
// the server's message ("Entidade sem email!"), any other failure
// "Ocorreu um erro ao imprimir!".
TMemberDocumentOutcome Deliver(const TMemberDocumentTarget& aTarget, const TReportResponse* aAnswer,
                               TDBClientEmail* aEmail = nullptr);

// GUI side: runs aJob on aTasks (channel aChannel); on the GUI thread the
// file goes to aPreview, a scheduled e-mail shows "Enviado com sucesso!" in
// aFrame's information popup, a failure the mapped text in its error popup.
// aFrame may be null (the outcome then only reaches aPreview and aDone).
void Run(TTaskRunner& aTasks, const QString& aChannel, TMemberDocumentJob aJob, QPointer<TfrFrame> aFrame,
         TMemberDocumentPreview aPreview, std::function<void(const TMemberDocumentOutcome&)> aDone = {});

// A preview procedure that shows the file in aPreview under aTitle (nothing
// once aPreview is gone); the preview keeps the file until it closes.
TMemberDocumentPreview PreviewIn(TFrameReportPreview* aPreview, const QString& aTitle = QString());

}  // namespace MemberDocumentOut
