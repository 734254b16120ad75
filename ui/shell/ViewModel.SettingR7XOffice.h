#pragma once
// The local settings window's data: the account's clubs and the company's
// occupancy levels of classes, edited on a copy and saved one at a time.

#include "ViewModel.Base.h"

#include <QList>
#include <QString>

#include <functional>

struct TClubChoice {
    qint64 Id = 0;
    QString Name;
};

struct TOccupatLevel {
    qint64 Id = 0;
    int OccupationId = 0;  // 1 high, 2 moderate, 3 low
    double Start = 0;
    double End = 0;
    TDateTime RecVersion;
};

class TViewModelSettingR7XOffice : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString SaveFailedText = QStringLiteral("Ocorreu um erro na gravação!");

    explicit TViewModelSettingR7XOffice(QObject* aParent = nullptr);

    void GetAllClub(std::function<void(const QString& aError)> aDone);
    void GetAllOccupat(std::function<void(const QString& aError)> aDone);
    const QList<TClubChoice>& ClubList() const { return FClubs; }
    // Low, moderate, high; ties by id.
    const QList<TOccupatLevel>& OccupatList() const { return FLevels; }
    // The levels the list shows, by their index in OccupatList: those this
    // window names, in list order (no row without a name).
    QList<int> ShownLevels() const;

    // "Ocupação alta", "Ocupação moderada", "Ocupação baixa"; empty for another value.
    static QString OccupationText(int aOccupationId);
    // "entre 0,00% e 40,00%" (the locale's decimal separator).
    static QString RangeText(double aStart, double aEnd);
    // Two decimals, halves to the even one.
    static double RoundPerc(double aValue);
    // Why the bounds cannot be saved (0 <= start < end <= 100); empty when they can.
    static QString CheckBounds(double aStart, double aEnd);

    // Saves a copy of the level at aIndex with the new bounds; on success the
    // list is read again. aDone(message, success); the list is untouched on a failure.
    void SaveOccupat(int aIndex, double aStart, double aEnd, std::function<void(const QString&, bool)> aDone);

private:
    QList<TClubChoice> FClubs;
    QList<TOccupatLevel> FLevels;
};
