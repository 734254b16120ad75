#pragma once
// What the three lists of the message history (SMS, e-mail, app
// notifications) share: the recipient filter, the texts of their cells and
// of the detail, and the choice of a picker ("Todos"/"Todas" is
// -9999999, which the server takes as every value).

#include "Sys.DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

class TEntity;
template <typename T>
class TNullable;

namespace MailingHistory {

constexpr qint32 kAll = -9999999;
inline const QString AllM = QStringLiteral("Todos");
inline const QString AllF = QStringLiteral("Todas");

// A picker's choice: the id sent and the text its button shows.
struct TPick {
    qint32 Id = kAll;
    QString Description = AllM;
};

// The recipient filter. A text is compared as its key: leading characters
// below code 33 dropped, lower case, accents removed.
QString FilterKey(const QString& aText);
// Whether a row's key matches the filter's key: pieces split at "%" found in
// that order (anything before, between and after them), or else the whole
// key as a substring. An empty filter key matches every row.
bool MatchesFilter(const QString& aRowKey, const QString& aFilterKey);
// The rows kept by aFilter (indexes into aRowKeys, in their order).
QList<int> FilterRows(const QStringList& aRowKeys, const QString& aFilter);

// "dd-MM-yyyy hh:mm:ss"; empty for a zero or null date.
QString DateTimeText(const TDateTime& aValue);
QString DateTimeText(const TNullable<TDateTime>& aValue);
// The text with every CR LF pair removed (single breaks stay).
QString WithoutCrLf(const QString& aText);
// The id link of a row: aPrefix and the id in the grid's link colour; the
// href is the 64-bit id.
QString IdLink(const QString& aPrefix, qint64 aId, const QString& aColor);

// The recipient's code in a grid: "PRS" and the id for a prospect, the
// customer code of a member, empty otherwise (aAnyCustomer: of any customer).
QString RecipientCode(const TEntity* aEntity, bool aAnyCustomer = false);
// The recipient line of a detail: "Prospect: PRS<id> - <first last>",
// "Cliente: <code> - <first last>", or "Cliente: " without a recipient.
QString RecipientLine(const TEntity* aEntity);

}  // namespace MailingHistory
