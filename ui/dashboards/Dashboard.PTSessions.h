#pragma once
// Rules the PT sessions tab and the PT session lists share (QtCore and
// QtGui only): the rights, the trainer rule of the lists, the tiles' kinds
// and looks, the records a figure hands to the list behind it, the count
// lines and the trainer captions.

#include "Frame.FilterParams.h"
#include "Sys.DateTime.h"

#include <QColor>
#include <QList>
#include <QString>

namespace PTSessionsDash {

constexpr quint16 kTabPermission = 970;
constexpr quint16 kViewPermission = 2010;    // "Ver Sessões PT"
constexpr quint16 kWritePermission = 2011;
constexpr quint16 kAnyTrainerPermission = 2012;  // "Ver Sessões PT de qualquer professor"
constexpr int kAll = -9999999;
inline const QString NoTrainer = QStringLiteral("Sem professor");
inline const QString NoTrainerOwn = QStringLiteral("Sem Professor");

// The lists' trainer filter: with the right to see any trainer's sessions
// the record's trainer as it comes and the picker enabled; without it the
// signed-in trainer himself (anyone else: no trainer, 0) and the picker
// disabled.
struct TTrainerChoice {
    int Id = kAll;
    QString Name;
    bool Enabled = true;
};
TTrainerChoice TrainerRule(bool aAnyTrainer, int aRecordId, const QString& aRecordName, bool aCallerIsTrainer, qint64 aCallerId,
                           const QString& aCallerName);
// The same for the signed-in user and his rights.
TTrainerChoice TrainerRuleForCaller(int aRecordId, const QString& aRecordName);

// The tab's tiles (TFramesResumeHeaderPTSessions values).
enum class TTile : int { Predicted, Done, NewAdhesions, Canceled, Dropouts, NotScheduled, NotConfirmed };
struct TTileLook {
    QString Caption;
    QColor Background, Text;
};
TTileLook TileLook(TTile aTile);
// Left to right as the row shows them.
const QList<TTile>& TileOrder();

// The seven totals of a load.
struct TTotals {
    int Predicted = 0, Done = 0, Canceled = 0, NotScheduled = 0, NotConfirmed = 0, NewAdhesions = 0, Dropouts = 0;
    int Of(TTile aTile) const;
};

// What a figure opens: the record and the list's view (0 the adhesions or
// dropouts, 1 the sessions of a state).
struct TOpen {
    TFrameFilterParams Record;
    int View = 1;
};
// A tile's "more": its own copy of the last refresh's record, edited.
TOpen TileOpen(TTile aTile, TFrameFilterParams aRecord);
// A link of the grid by column (1 predicted ... 7 dropouts); none (View -1)
// for another column.
TOpen CellOpen(int aColumn, const TFrameFilterParams& aBase, int aTrainerId, const QString& aTrainerName);

// "AS" of "Ana Maria Silva", "R" of "Rui".
QString Initials(const QString& aName);
// "(AS) Ana Silva".
QString TrainerCaption(const QString& aName);
// Hours as "1,58h" (the locale's separator), value as "75,00 EUR".
QString HoursText(double aHours);
QString ValueText(double aValue);

// The penetration panel's global line over its rows' totals; "..." in place
// of the rate when there is no active member.
QString GlobalRateLine(qint64 aWithPT, qint64 aActive);
// A trainer's rate as the server gives it: "12,5 %".
QString RateText(double aRate);

}  // namespace PTSessionsDash
