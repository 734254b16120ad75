#pragma once
// The plan-state filter of the member plan lists (workout plans, meal plans,
// assessments): its items and the window of end-of-validity dates each one
// asks the server for. The windows match the server's per-row state: a plan
// is "A expirar" within 168 hours of its end, "Válido" later, "Expirado" once
// it has ended.

#include "EnumHelper.h"
#include "Sys.DateTime.h"

#include <QList>
#include <QString>

struct TStatusFilterItem {
    qint32 Id = 0;
    QString Text;
};

// The window of one state: aBeginDate .. aEndDate of the list query.
struct TStatusWindow {
    TDateTime BeginDate;
    TDateTime EndDate;
};

namespace StatusFilter {

// The id of "Todos" (no restriction).
constexpr qint32 kAllId = -9999999;
// 168 hours: how long before its end a plan is about to expire.
constexpr qint64 kWillExpireHours = 168;
// 3600 months stands for "no upper bound".
constexpr int kNoBoundMonths = 3600;

// "Todos", "Expirado", "A expirar", "Válido" and, with aWithoutPlan, "Sem plano".
QList<TStatusFilterItem> Items(bool aWithoutPlan = false);
// The text of an item id ("Todos" for kAllId); empty for an unknown id.
QString Text(qint32 aId);
// The date window a list sends for the state aId at aNow: "Todos" 0 .. now
// plus 3600 months, "Expirado" 0 .. now, "Válido" now plus 168 h .. now plus
// 3600 months, "A expirar" now .. now plus 168 h, "Sem plano" 0 .. 0 (an
// unknown id is treated as "Todos").
TStatusWindow Window(qint32 aId, TDateTime aNow);

}  // namespace StatusFilter
