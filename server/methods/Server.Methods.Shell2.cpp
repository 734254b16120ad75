// What the program's shell sends to support: the reason of a low rating.

#include "Server.Mail.h"
#include "Server.Methods.h"
#include "Server.Store.h"

#include "Sys.Response.Test.h"

namespace {

// Turns a subject and a text from the caller into one outbox mail to the help desk, answering with
// a refusal record if either is blank; the table at the end exposes it to back-office callers.
QByteArray ScheduleSupportEmail(TCallContext& c) {
    const QString subject = c.Arg(0).Text;
    const QString body = c.Arg(1).Text;
    // Trimming serves this test only: a subject of just spaces is refused, while accepted text is
    // mailed with its outer spaces kept.
    if (subject.trimmed().isEmpty() || body.trimmed().isEmpty())
        return ResponseRecord(false, TSysCRUDOperation::PSelected, 0, QStringLiteral("A mensagem não tem assunto ou texto."));
    SendOutboxMail(c, TOutboxMail{HelpDeskAddress(), subject, body, false, {}});
    return ResponseRecord(true, TSysCRUDOperation::PInserted, 0, QStringLiteral("Obrigado pela sua opinião."));
}

}  // namespace

VANTOR_SERVER_METHODS(Shell2) {
    using A = TAccessRule;
    aMethods.Write("TSMEmail.ScheduleSuportEmail", A::BackOffice(), &ScheduleSupportEmail);
}
