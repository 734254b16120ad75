/*
 * Gives the text that refuses a message type, or an empty string; for marketing types the switch
 * is tested before the permission, so ComingSoon wins when both fail.
 */
#include "SendMailing.Gate.h"

#include "SendMailing.Recipient.h"
#include "Sys.VarPermissions.h"

namespace SendMailingGate {

QString Refusal(int aMailingType, bool aMarketingEnabled) {
    switch (aMailingType) {
    case smtSms: return TSysVarPermissions::HasRolesUIPermission(kSmsPermission) ? QString() : NoPermission;
    case smtEmailMarketing:
    case smtWhatsApp:
        if (!aMarketingEnabled) return ComingSoon;
        return TSysVarPermissions::HasRolesUIPermission(kMarketingPermission) ? QString() : NoPermission;
    default: return QString();
    }
}

}  // namespace SendMailingGate
