#pragma once
// The five occupation levels of the group classes (0 very high .. 4 very
// low), each a range of percentages; together they tile 0 to 100. The user
// edits the upper values; the levels next to the one edited follow so that
// the ranges stay joined. A save checks that the upper values rise from 0 to
// 100 before sending anything, writes the rows in order and stops at the
// first one refused.

#include "ViewModel.Base.h"

#include "Sys.DateTime.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

struct TOccupatRow {
    qint64 Id = 0;
    int OccupationId = 0;
    double Start = 0, End = 0;
    TDateTime RecVersion;
};

class TViewModelOccupatCRUD : public TViewModelBase {
    Q_OBJECT
public:
    enum TLevel { VeryHigh = 0, High = 1, Moderate = 2, Low = 3, VeryLow = 4 };
    struct TRange {
        double Lower = 0, Upper = 0;
    };

    explicit TViewModelOccupatCRUD(QObject* aParent = nullptr);

    // Reads the rows (sorted by level, then id) and puts them in the levels.
    void GetAllOccupat(std::function<void(const QString& aError)> aDone);
    const QList<TOccupatRow>& Rows() const { return FRows; }
    bool HasRows() const { return FHasRows; }

    const TRange& Range(int aLevel) const { return FLevels.at(aLevel); }
    // A typed upper value (very low, low, moderate, high): the level above
    // starts there, and the levels below give way when it falls under them.
    void SetUpper(int aLevel, double aValue);
    // Puts the rows' values into the levels, with no rule (a load).
    void SetRange(int aLevel, double aLower, double aUpper);
    // The width of a level in the bar: upper minus lower, two decimals, never below 0.
    double Width(int aLevel) const;

    // Empty when the upper values rise from 0 to 100, else the refusal.
    QString CheckLevels() const;
    // The ranges the rows get from the levels, two decimals half to even.
    TOccupatRow RowFor(const TOccupatRow& aRow) const;
    static double RoundPerc(double aValue);
    // Writes the rows in order; aDone(message, saved everything). A refused
    // row stops the rest: the message then ends with the note that the
    // following levels were not saved.
    void SaveOccupat(std::function<void(const QString& aMessage, bool aAllSaved)> aDone);

    static QString LevelText(int aLevel);

private:
    void SetLower(int aLevel, double aValue);
    std::array<TRange, 5> FLevels{};
    QList<TOccupatRow> FRows;
    bool FHasRows = false;
};
