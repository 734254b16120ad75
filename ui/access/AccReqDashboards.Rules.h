#pragma once
// The pure rules of the access tab and its detail screens (QtCore only):
// the period checks, what each tile hands its screen, the bars of the
// entries per day and per hour, the links of the entries' grid, the tab's
// height, and the absence range check.

#include "DB.SchemaEnum.h"
#include "Frame.FilterParams.h"
#include "Sys.DateTime.h"

#include <QColor>
#include <QList>
#include <QString>

class TAccessEntriesPerDayView;

namespace AccReqDashboards {

inline const QString MonthTooLong = QStringLiteral("O intervalo selecionado é superior a 31 dias");
inline const QString EndBeforeStart = QStringLiteral("A data inicial é superior à data final");
inline const QString BadDates = QStringLiteral("Datas inválidas.");
inline const QString BadRange = QStringLiteral("O número de dias inicial é superior ao final.");

// The tab's "Atualizar" and "Ver resultados": 32 whole days or more, then
// an end before the start; empty when it loads.
QString TabPeriodRefusal(const TDateTime& aStart, const TDateTime& aEnd);
// The weekly averages' and top entries' "Ver resultados": an end day before the begin day.
QString ListPeriodRefusal(const TDateTime& aBegin, const TDateTime& aEnd);
// The absences: a lower bound above a non-zero upper bound.
QString RangeRefusal(int aFrom, int aTo);

// ------------------------------------------------------------ tiles

using TTile = TFramesResumeHeaderAccReqAccesses;
// The six tiles the tab places, top to bottom.
const QList<TTile>& PlacedTiles();
struct TTileLook {
    QString Value;        // the fixed value text (the absences show their count)
    QString Description;
    QColor Background, Text;
};
TTileLook LookOf(TTile aTile);
// The record a tile hands its screen, from the tab's record; aToday for the
// staff tile's whole day.
TFrameFilterParams TileParams(TTile aTile, TFrameFilterParams aParams, const TDateTime& aToday);
// What the tile shows of a summary (0 without one).
int TileCount(TTile aTile, int aAbsent7, int aAbsent14);

// ------------------------------------------------------------ entries per day and hour

struct TBar {
    QString Label;
    int Value = 0;
};
// A bar for each calendar day of the period ("d-MM"): the entries of the
// rows of that day, whatever time of day a row carries.
QList<TBar> DayBars(const QList<const TAccessEntriesPerDayView*>& aRows, const TDateTime& aStart, const TDateTime& aEnd);
// 24 bars ("0:00" .. "23:00") for each calendar day of the period: the
// entries of the rows of that day and hour.
QList<TBar> HourBars(const QList<const TAccessEntriesPerDayView*>& aRows, const TDateTime& aStart, const TDateTime& aEnd);
// The value axis's grid lines from 0 to at least the greatest bar, whole numbers.
QList<QPair<QString, double>> CountTicks(int aGreatest);

// The record a date link hands the access list: the row's day (per day) or
// hour (per hour), customers only, any person.
TFrameFilterParams DateLinkParams(TFrameFilterParams aParams, const TDateTime& aCheckIn, bool aPerHour);
// The detail glyph: the period's dates, today's whole day as the hours.
TFrameFilterParams DetailParams(TFrameFilterParams aParams, const TDateTime& aToday);
// The entries cell: "dd-mm-yyyy" per day, "dd-mm-yyyy hh:nn" per hour, as a link.
QString CheckInLink(const TDateTime& aCheckIn, bool aPerHour);

// The panel's height for its rows, and the tab's for the panel's.
int PanelHeight(int aRows);
int TabHeight(int aPanelHeight);

}  // namespace AccReqDashboards
