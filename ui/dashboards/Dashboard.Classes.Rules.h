#pragma once
// The rules the group-class dashboards share: the occupancy bands each one
// reads once and the level of a percentage, the coloured occupancy, rating
// and rating-count texts, the charts' labels, the summaries' layout above
// six rows, and the records their tiles and links hand on.

#include "Frame.FilterParams.h"

#include <QList>
#include <QString>

#include <optional>

namespace ClassesRules {

constexpr int kAll = -9999999;
constexpr int kGuest = -8888888;
constexpr int kVeryHigh = 0;
constexpr int kVeryLow = 4;

struct TBand {
    qint64 Id = 0;
    int Level = kVeryLow;  // TOccupation: 0 very high .. 4 very low
    double Start = 0, End = 0;  // percent, start included, end not
};

// The bands a dashboard keeps from its first successful load; none until
// then (a failed request keeps none, so the next load asks again).
class TOccupancyBands {
public:
    bool Held() const { return FBands.has_value(); }
    // Sorted by level, then id (both as 32-bit numbers).
    void Set(QList<TBand> aBands);
    void Drop() { FBands.reset(); }
    // No bands: very low; 100 or more: very high; else the first band
    // holding the percentage, very low when none does (or not a number).
    int LevelOf(double aPercent) const;
    const QList<TBand>& Bands() const;
    // Worker: the server's bands (a failure raises).
    static QList<TBand> Fetch();

private:
    std::optional<QList<TBand>> FBands;
};

// "#506B24" .. "#9E191B" for levels 0..4; empty beyond.
QString LevelColor(int aLevel);
// "<font color=...>12,50</font>" in the number format PrinterRound; empty
// for a level beyond 4.
QString OccupancyText(int aLevel, double aPercent);
// The rating ladder's colour; empty for 0, below 0 or above 5.
QString RatingColor(double aAverage);
// "<b><font color=...> 4,2 </font></b>"; empty where the ladder has no colour.
QString RatingText(double aAverage);
// The count in digits; empty for 0.
QString RatingCountText(qint64 aCount);
// "<a href=id><font color=GridLinkColor>text</font></a>".
QString Link(qint64 aId, const QString& aText);

// The trainer link's text: "(AB) First Last", padded with blanks to 10.
QString TrainerLinkName(const QString& aName);
// A trainer's bar: the initials of the first and last names.
QString TrainerBarLabel(const QString& aName);
// A modality's bar: the name without blanks, cut to 7 characters.
QString ModalityBarLabel(const QString& aName);
// 1 "domingo" .. 7 "sábado"; any other "Todos os dias".
QString WeekdayName(int aDayWkId);
// 0 "Mostrar tudo", 1 "Não confirmadas", 2 "Confirmadas"; another id "Mostrar tudo".
QString ConfirmationName(int aId);

// How a summary panel sizes itself: up to six rows it fills its host, half
// chart and half grid; beyond, the chart is 280 high and the grid its
// margins plus 42 plus 40 a row, and the tab scrolls.
struct TSummaryLayout {
    bool Grows = false;
    int ChartHeight = 0, GridHeight = 0;
};
TSummaryLayout SummaryLayout(int aRows, int aGridMargins);

// The record a tile's "more" opens (TFramesResumeHeaderGroupClasses kinds).
TFrameFilterParams TileRecord(TFrameFilterParams aRecord, int aKind);
// The tile's caption and its colours (fill, text) as stored.
struct TTileLook {
    QString Caption, Fill, Text;
};
TTileLook TileLook(int aKind);
// A summary column's width: eight fit the workspace beside the side menu
// (about 1300 at 1366).
constexpr int kSummaryWidth = 160;
// The cost columns' money format: the settings' PrinterRound, or
// "###,##0.00" when it is empty.
QString MoneyFormat();

}  // namespace ClassesRules
