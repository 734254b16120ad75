/*
 * Small stateless rules for the agenda: they turn values passed in by the caller into colours,
 * periods, names and titles, and keep nothing between calls. Period rounding and the PT category
 * come from EventRules, and the name rules build on the translated entity type text.
 */
#include "Agenda.Actions.h"

#include "DB.SchemaEnum.h"
#include "Enum.Translator.h"
#include "ViewModel.Event.CRUDV2.h"

namespace AgendaActions {

// The match is case-sensitive and needs full alpha: "#FF102030" becomes "#80102030", while
// "#ff102030" comes back unchanged.
QString HalfTransparentColor(const QString& aColor) {
    QString c = aColor;
    c.replace(QStringLiteral("#FF"), QStringLiteral("#80"));
    c.replace(QStringLiteral("$FF"), QStringLiteral("$80"));
    return c;
}

// Only the dates decide the branch, so a task due later today still gets the default period. If
// now rounds to 15:00, a task due in two days proposes that day from 15:00 to 16:00.
std::pair<TDateTime, TDateTime> ConvertedTaskPeriod(TDateTime aDeadline, TDateTime aNow) {
    if (aDeadline.DatePart() <= aNow.DatePart()) return EventRules::DefaultPeriod(aNow);
    const TDateTime start = aDeadline.DatePart().AddMs(EventRules::RoundedHour(aNow).MsOfDay());
    return {start, start.AddSeconds(3600)};
}

QString ResponsibleName(const QString& aFilterName, int aEntityTypeId) {
    const QString kind = TEnumTranslator::Translate(TEntityType(aEntityTypeId));
    const QString prefix = QStringLiteral("%1 - ").arg(kind.left(1).toUpper());
    QString name = aFilterName;
    // With no translated kind the prefix would be a bare " - ", and removing it would run together
    // a name that contains one.
    if (!kind.isEmpty()) name.replace(prefix, QString());
    return name;
}

QString TaskResponsibleName(qint64 aFilterId, const QString& aFilterName, int aEntityTypeId) {
    if (aFilterId == -9999999 || aFilterId == -9999997) return QStringLiteral("Sem reponsável");
    return ResponsibleName(aFilterName, aEntityTypeId);
}

bool PTSessionTypeActive(const QList<TEventTypeRow>& aTypes) {
    // A row without a category compares as 0, and only an Enabled of exactly 1 counts as active.
    for (const TEventTypeRow& t : aTypes)
        if (t.Category.value_or(0) == EventRules::kCatPTSession && t.Enabled == 1) return true;
    return false;
}

std::optional<QString> ExportSheetTitle(TAgendaList aList) {
    switch (aList) {
        case TAgendaList::Events: return QStringLiteral("Lista de Agendamentos");
        case TAgendaList::Tasks: return QStringLiteral("Lista de Tarefas");
        case TAgendaList::Other: break;
    }
    // Reached for Other, so callers must test the result before using a title.
    return std::nullopt;
}

}  // namespace AgendaActions
