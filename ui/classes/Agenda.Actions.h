#pragma once
// The rules of the agenda's creating actions, apart from the screen: the
// colours of its items, the period a converted task proposes, the name the
// responsible shows for a staff filter, whether a PT session may be booked,
// and the export's sheet per list.

#include "Sys.DateTime.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace AgendaActions {

// An opaque colour text made half transparent ("#FF..." and "$FF..." become "#80..." and "$80...").
QString HalfTransparentColor(const QString& aColor);

// The period of an appointment converted from a task due on aDeadline: on a
// later day it starts that day at the current rounded hour and ends an hour
// later; otherwise the default period of now.
std::pair<TDateTime, TDateTime> ConvertedTaskPeriod(TDateTime aDeadline, TDateTime aNow);

// The staff filter's name without its "X - " prefix (X: the upper-cased first
// letter of the entity type's text).
QString ResponsibleName(const QString& aFilterName, int aEntityTypeId);
// The responsible name of a new task: "Sem reponsável" for the filters of
// all staff (-9999999) and of none (-9999997).
QString TaskResponsibleName(qint64 aFilterId, const QString& aFilterName, int aEntityTypeId);

// An event type as the agenda lists them.
struct TEventTypeRow {
    qint64 Id = 0;
    std::optional<int> Category;
    int Enabled = 1;
};
// A PT session may be booked only with an active PT-session type.
bool PTSessionTypeActive(const QList<TEventTypeRow>& aTypes);
inline constexpr const char* kPTTypeDisabled = "A categoria associada a esta operação encontra-se desativada.\r\nNão é possível continuar.";

// The export of the two lists.
enum class TAgendaList { Events, Tasks, Other };
// The sheet title; none where nothing is exported.
std::optional<QString> ExportSheetTitle(TAgendaList aList);

}  // namespace AgendaActions
