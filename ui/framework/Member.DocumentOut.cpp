#include "Member.DocumentOut.h"

#include "DB.Client.Email.h"
#include "DB.Schema.Views.h"
#include "Frame.ReportPreview.h"
#include "Frame.h"
#include "Sys.Connection.h"
#include "Sys.Exceptions.h"
#include "Sys.TaskRunner.h"

#include <QRandomGenerator>

namespace MemberDocumentOut {

QString Word(TMemberDocumentKind aKind) {
    switch (aKind) {
        case TMemberDocumentKind::WorkoutPlan: return QStringLiteral("PlanoTreino");
        case TMemberDocumentKind::PhysicalAssessment: return QStringLiteral("AvaliacaoFisica");
        case TMemberDocumentKind::NutritionAssessment: return QStringLiteral("AvaliacaoNutricional");
        case TMemberDocumentKind::MealPlan: return QStringLiteral("PlanoAlimentar");
        case TMemberDocumentKind::Recommendation: return QStringLiteral("Recomendacao");
    }
    return QString();
}

qint32 TemplateId(TMemberDocumentKind aKind) {
    switch (aKind) {
        case TMemberDocumentKind::WorkoutPlan: return -40;
        case TMemberDocumentKind::PhysicalAssessment:
        case TMemberDocumentKind::NutritionAssessment: return -41;
        case TMemberDocumentKind::MealPlan: return -30;
        case TMemberDocumentKind::Recommendation: return -31;
    }
    return 0;
}

QString AttachmentName(TMemberDocumentKind aKind, const QString& aCustomCod, int aNumber) {
    const int n = aNumber >= 0 ? aNumber : int(QRandomGenerator::system()->bounded(1000000));
    return aCustomCod + u'_' + Word(aKind) + QString::number(n) + QStringLiteral(".pdf");
}

TMemberDocumentOutcome Deliver(const TMemberDocumentTarget& aTarget, const TReportResponse* aAnswer, TDBClientEmail* aEmail) {
    if (!aAnswer || !aAnswer->Success() || aAnswer->ReportFile().isEmpty()) throw ESysError(PrintError);
    TMemberDocumentOutcome outcome;
    if (!aTarget.SendByEMail) {
        outcome.File = TPrintedFile::FromBytes(aAnswer->ReportFile());
        if (!outcome.File) throw ESysError(PrintError);
        return outcome;
    }
    std::unique_ptr<TDBClientEmail> own;
    if (!aEmail) {
        own = std::make_unique<TDBClientEmail>();
        aEmail = own.get();
    }
    const qint32 user = aTarget.UserXId >= 0 ? aTarget.UserXId : qint32(TSysConnection::GetInstance().UserXId());
    std::unique_ptr<TSysResponseTest> sent;
    try {
        sent = aEmail->ScheduleGenericEmail(aTarget.MemberId, user, TemplateId(aTarget.Kind), aAnswer,
                                            AttachmentName(aTarget.Kind, aTarget.CustomCod));
    } catch (const std::exception&) {
        throw ESysError(PrintError);
    }
    if (!sent) throw ESysError(PrintError);
    if (!sent->Success()) throw ESysError(sent->MessageX().trimmed().isEmpty() ? PrintError : sent->MessageX());
    outcome.Scheduled = true;
    return outcome;
}

void Run(TTaskRunner& aTasks, const QString& aChannel, TMemberDocumentJob aJob, QPointer<TfrFrame> aFrame,
         TMemberDocumentPreview aPreview, std::function<void(const TMemberDocumentOutcome&)> aDone) {
    aTasks.Run(
        aChannel, [job = std::move(aJob)] { return job(); },
        [aFrame, preview = std::move(aPreview), done = std::move(aDone)](TMemberDocumentOutcome&& aOutcome) {
            if (aOutcome.File && preview) preview(aOutcome.File);
            if (aOutcome.Scheduled && aFrame) aFrame->ShowBaseInfoMessage(Sent);
            if (done) done(aOutcome);
        },
        [aFrame](const QString& aText) {
            if (aFrame) aFrame->ShowBaseErrorMessage(aText);
        });
}

TMemberDocumentPreview PreviewIn(TFrameReportPreview* aPreview, const QString& aTitle) {
    return [preview = QPointer<TFrameReportPreview>(aPreview), aTitle](std::shared_ptr<TPrintedFile> aFile) {
        if (preview) preview->RefreshFrame(std::move(aFile), aTitle);
    };
}

}  // namespace MemberDocumentOut
