/*
 * Maps each placeholder key to its fixed text and fills that text into a message. MergeMessage
 * handles one key per call, so a template with several placeholders is passed through it once for
 * each key.
 */
#include "PlaceHolders.h"

#include "Sys.Exceptions.h"
#include "SysMisc.h"

#include <iterator>

namespace {
// Indexed by the ordinal of TPlaceholdersKey, so both lists must change together and in the same
// order. The assertion below compares only the number of entries; two swapped lines would still
// compile and fill the wrong text.
const char* const kPlaceholders[] = {
    "{{Entity.FirstName}}",
    "{{Entity.LastName}}",
    "{{Entity.FirstLastName}}",
    "{{UserX.Email}}",
    "{{UserX.Password}}",
    "{{UserX.RecoverPass}}",
    "{{Club.Name}}",
    "{{Club.Contact}}",
    "{{Club.Local.Name}}",
    "{{Club.Email}}",
    "{{GymID}}",
    "{{R7X.App.Name}}",
    "{{D6Q.App.Name}}",
    "{{C9Z.App.Name}}",
    "{{Link.R7X.Google.Play}}",
    "{{Link.R7X.App.Store}}",
    "{{Link.D6Q.Google.Play}}",
    "{{Link.D6Q.App.Store}}",
    "{{OtherValue}}",
    "{{Email.Subject}}",
    "{{Email.Body}}",
    "{{Event.StartEvent}}",
    "{{Event.EventTypeDesc}}",
    "{{Event.EventStatusDesc}}",
    "{{OrderBy.Name}}",
    "{{Order.Note}}",
    "{{Order.Code}}",
    "{{Order.Value}}",
    "{{OrderBy.Email}}",
    "{{Attach.Description}}",
    "{{Attach.Link}}",
    "{{MBPay.Description}}",
    "{{MBPay.EndPointURL}}",
    "{{MBPay.Amount}}",
};
static_assert(std::size(kPlaceholders) == pkMBPayAmount + 1, "one placeholder per key");
}  // namespace

QString TPlaceholders::Placeholder(TPlaceholdersKey aKey) {
    // An integer cast to the enum may lie outside it, so the range is checked before the array is
    // indexed.
    if (int(aKey) < 0 || int(aKey) > int(pkMBPayAmount))
        throw ERangeError(QStringLiteral("Chave de marcador inválida: %1.").arg(int(aKey)));
    return QString::fromLatin1(kPlaceholders[aKey]);
}

QString TPlaceholders::MergeMessage(const QString& aMessage, const QString& aFieldValue,
                                    TPlaceholdersKey aPlaceholdersKey) {
    const QString placeholder = Placeholder(aPlaceholdersKey);
    // Without the placeholder the message comes back unchanged and the name is not reduced.
    if (!aMessage.contains(placeholder, Qt::CaseInsensitive)) return aMessage;
    QString value;
    switch (aPlaceholdersKey) {
    case pkEntityFirstName: value = TSysMisc::GetFirstName(aFieldValue); break;
    case pkEntityLastName: value = TSysMisc::GetLastName(aFieldValue); break;
    case pkEntityFirstLastName: value = TSysMisc::GetFirstLastName(aFieldValue); break;
    default: value = aFieldValue; break;
    }
    QString result = aMessage;
    // Inserted text is not searched again, so a value that contains its own placeholder does not
    // repeat.
    result.replace(placeholder, value, Qt::CaseInsensitive);
    return result;
}
