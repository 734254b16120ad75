#pragma once
// The answer at the door: what the access-control program asks at each card
// read. The device's flags turn the checks on; each failed check marks its
// reason on the passage, and a failed check whose device flag blocks refuses
// it. One rule for the method and the demo data, so seeded passages read as
// the door would have written them. The rules are written in docs/access.md.

#include "Sys.DateTime.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

class TServerStore;

namespace AccessDoor {

struct TCardRead {
    QString CardNumber;  // as read, with the device's entry or exit prefix when it sends one
    QString Device;      // the device's key in decimal, or its name
    bool Force = false;  // let the person pass whatever the checks say (the reasons stay)
    int PassBackSeconds = 0;    // a second read of the card at the device within this time is refused
    bool DistinctDays = false;  // the plan's entries counted once per day
};

// Writes the passage of a card read at aAt (or closes the open one, for an
// exit read) and gives its key. A card number that is empty or malformed
// once its prefix is cut (CardRefusal) is a 400, and nothing is written.
qint64 Pass(TServerStore& aStore, const TCardRead& aRead, const TDateTime& aAt);

// The longest card number a card keeps.
constexpr int kCardLength = 20;
// Why a card number as read (its prefix cut) is none: empty, longer than a
// card keeps, or other than letters and digits. Empty when it is one.
QString CardRefusal(const QString& aCard);

// 1 Sunday .. 7 Saturday, as the schedules keep their weekdays.
int WeekdayOf(const TDateTime& aAt);

// The SQL condition on the passages "r" of a movement filter (the access
// list's, the entries per day's): 0 or -9999999 none (every passage), 1
// effective, 2 effective without exit, 3 effective with exit, 4 entry not
// refused, 5 entry or exit refused; another value is refused (400).
QString MovementCondition(qint64 aFilter);

// The passages a dashboard counts and the list it opens shows, so that both
// see the same rows: over "AccReq" r LEFT JOIN "Entity" e (the guard's
// views: a denied club's passage, or a person the caller may not read, is
// out of both). An id of 0 or -9999999 takes every one; aEntityType below 0
// every kind of person (a passage of no person among them).
struct TPassageFilter {
    qint64 Club = -9999999, Zone = -9999999, Device = -9999999, Person = -9999999;
    qint64 Movement = 0;
    qint64 EntityType = -1;
    TDateTime Start, End;
};
void PassageConditions(const TPassageFilter& aFilter, QStringList& aWhere, QVariantList& aValues);

}  // namespace AccessDoor
