#include "Mailing.History.h"

#include "DB.Schema.h"
#include "SysMisc.h"

namespace MailingHistory {

QString FilterKey(const QString& aText) {
    qsizetype first = 0;
    while (first < aText.size() && aText.at(first).unicode() < 33) ++first;
    return TSysMisc::RemoveAccent(aText.mid(first).toLower());
}

bool MatchesFilter(const QString& aRowKey, const QString& aFilterKey) {
    if (aFilterKey.isEmpty()) return true;
    if (aFilterKey.contains(u'%')) return TSysMisc::MatchStringWithDelims(aRowKey, aFilterKey.split(u'%'));
    return aRowKey.contains(aFilterKey);
}

QList<int> FilterRows(const QStringList& aRowKeys, const QString& aFilter) {
    const QString key = FilterKey(aFilter);
    QList<int> kept;
    kept.reserve(aRowKeys.size());
    for (int i = 0; i < aRowKeys.size(); ++i)
        if (MatchesFilter(aRowKeys.at(i), key)) kept << i;
    return kept;
}

QString DateTimeText(const TDateTime& aValue) {
    return aValue.IsZero() ? QString() : aValue.ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
}

QString DateTimeText(const TNullable<TDateTime>& aValue) { return aValue.HasValue() ? DateTimeText(aValue.Value()) : QString(); }

QString WithoutCrLf(const QString& aText) {
    QString t = aText;
    return t.remove(QStringLiteral("\r\n"));
}

QString IdLink(const QString& aPrefix, qint64 aId, const QString& aColor) {
    const QString id = QString::number(aId);
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3%1</font></a>").arg(id, aColor.toHtmlEscaped(), aPrefix);
}

QString RecipientCode(const TEntity* aEntity, bool aAnyCustomer) {
    if (dynamic_cast<const TProspec*>(aEntity)) return QStringLiteral("PRS%1").arg(aEntity->Id());
    if (const auto* m = dynamic_cast<const TMember*>(aEntity)) return m->CustomCod();
    if (const auto* c = dynamic_cast<const TCustom*>(aEntity); c && aAnyCustomer) return c->CustomCod();
    return QString();
}

QString RecipientLine(const TEntity* aEntity) {
    if (!aEntity) return QStringLiteral("Cliente: ");
    const QString name = TSysMisc::GetFirstLastName(aEntity->Name());
    if (dynamic_cast<const TProspec*>(aEntity)) return QStringLiteral("Prospect: PRS%1 - %2").arg(aEntity->Id()).arg(name);
    return QStringLiteral("Cliente: %1 - %2").arg(RecipientCode(aEntity, true), name);
}

}  // namespace MailingHistory
