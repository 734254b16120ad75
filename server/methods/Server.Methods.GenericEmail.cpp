// A member's document (workout plan, assessment, meal plan, recommendation)
// e-mailed to the member: one .eml in the outbox with the report's PDF.

#include "Server.AreaKit.h"
#include "Server.Mail.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"

#include <QSqlQuery>

#include <algorithm>

using namespace ServerKit;

namespace {

// The subject of a template: the kind of document it carries.
QString GenericEmailSubject(qint32 aTemplateId) {
    // An id outside the four cases is not refused: the mail goes out under the neutral
    // "Documento".
    switch (aTemplateId) {
        case -40: return QStringLiteral("O seu plano de treino");
        case -41: return QStringLiteral("A sua avaliação");
        case -30: return QStringLiteral("O seu plano alimentar");
        case -31: return QStringLiteral("As suas recomendações");
        default: return QStringLiteral("Documento");
    }
}

// The attachment's name as a bare file name: no folders ("/" or "\"), no
// control characters, never "." or "..".
QString GenericEmailFileName(const QString& aName) {
    QString name = aName;
    // lastIndexOf gives -1 for a separator that is absent, so the larger of the two is the last
    // separator of either kind: "a/b\c.pdf" becomes "c.pdf", and a name with neither is kept
    // whole.
    const qsizetype cut = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    if (cut >= 0) name = name.mid(cut + 1);
    // Runs before the trim and the empty test, so a name made only of control characters and
    // blanks ends as "documento.pdf".
    name.removeIf([](QChar ch) { return ch.unicode() < 0x20 || ch.unicode() == 0x7f; });
    name = name.trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return QStringLiteral("documento.pdf");
    return name;
}

// Checks the member, then the address, then the document, and returns at the first refusal, so a
// mail reaches the outbox only when all three are there. Argument 1 is not read.
QByteArray ScheduleGenericEmail(TCallContext& c) {
    const qint64 entityId = c.Arg(0).Int;
    const qint32 templateId = qint32(c.Arg(2).Int);
    QString name, email;
    {
        QSqlQuery& q = c.Store.Run(QStringLiteral("SELECT \"Name\", \"Email\" FROM \"Entity\" WHERE \"Id\" = ?"), {entityId});
        if (q.next()) {
            name = q.value(0).toString();
            email = q.value(1).toString().trimmed();
        }
        q.finish();
    }
    if (name.isEmpty()) return Refused(QStringLiteral("A entidade %1 não existe.").arg(entityId));
    if (email.isEmpty()) return Refused(QStringLiteral("Entidade sem email!"));
    TDBJsonSerializer reader(true);
    // A null argument skips the parse and meets the same refusal as a report whose file is empty.
    const auto* file = c.Arg(3).Null ? nullptr : reader.FromJson<TReportResponse>(TJSONValue(c.Arg(3).Json));
    if (!file || file->ReportFile().isEmpty()) return Refused(QStringLiteral("O documento a enviar está vazio."));
    const QString attachment = GenericEmailFileName(c.Arg(4).Text);
    const QString subject = GenericEmailSubject(templateId);
    // The two-argument arg() fills both places in one pass, so a "%2" inside the member's name
    // stays as text; chained arg() calls would replace it.
    const QString body = QStringLiteral("Olá %1,\r\n\r\nSegue em anexo o documento %2.\r\n\r\nBons treinos!\r\n").arg(name, attachment);
    SendOutboxMail(c, TOutboxMail{email, subject, body, false,
                                  {TOutboxAttachment{attachment, file->ReportFile(), QByteArrayLiteral("application/pdf")}}, entityId});
    // The id in the answer is the member's, not one of the mail.
    return ResponseRecord(true, TSysCRUDOperation::PInserted, entityId, QStringLiteral("Email agendado para %1.").arg(email));
}

}  // namespace

VANTOR_SERVER_METHODS(GenericEmail) {
    using A = TAccessRule;
    // The handler reads its arguments by position: 0 the entity, 2 the template, 3 the report as
    // JSON, 4 the file name.
    aMethods.Write("TSMEmail.ScheduleGenericEmail", A::BackOffice(), &ScheduleGenericEmail);
}
